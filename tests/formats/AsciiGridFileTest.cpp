#include "formats/AsciiGridFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "formats/ReadProgress.h"

namespace {

class CCountingProgress : public IReadProgress {
 public:
  void Begin(int steps) override { begun = steps; }
  void Step() override { ++steps; }
  int begun = -1;
  int steps = 0;
};

const char* const kFourByThree =
    "ncols         4\n"
    "nrows 3\n"
    "xllcorner     100.5\n"
    "yllcorner     200\n"
    "cellsize      10\n"
    "NODATA_value  -9999\n"
    "5 6 7 8\n"
    "6 -9999 8 9\n"
    "7 8 9 6\n";

TEST(AsciiGridFile, HeaderAndValuesRowByRowFromTheNorth) {
  CTempFolder folder;
  CCountingProgress progress;
  const FileRead<AsciiGridFileContent> read =
      ReadAsciiGridFile(folder.Write("dem.asc", kFourByThree), &progress);
  ASSERT_TRUE(read.Ok());
  const AsciiGridFileContent& grid = read.record;
  EXPECT_EQ(grid.columns, 4);
  EXPECT_EQ(grid.rows, 3);
  EXPECT_DOUBLE_EQ(grid.noData, -9999.0);
  ASSERT_EQ(grid.values.size(), 12u);
  EXPECT_DOUBLE_EQ(grid.values[3], 8.0);
  EXPECT_DOUBLE_EQ(grid.values[5], -9999.0);
  EXPECT_DOUBLE_EQ(grid.values[11], 6.0);
  // Row 0 is the northernmost: yllcorner + 2 cells; column 3 lies three cells east.
  EXPECT_DOUBLE_EQ(grid.Y(0), 220.0);
  EXPECT_DOUBLE_EQ(grid.Y(2), 200.0);
  EXPECT_DOUBLE_EQ(grid.X(3), 130.5);
  EXPECT_EQ(progress.begun, 3);
  EXPECT_EQ(progress.steps, 3);
}

TEST(AsciiGridFile, OnlyTheLastFieldOfAHeaderLineCounts) {
  CTempFolder folder;
  const FileRead<AsciiGridFileContent> read = ReadAsciiGridFile(
      folder.Write("dem.asc", "2\nrows are\t1\nx 1 2\ny\t-3\n\t0.5 \nn -1\n1.5 2.5"));
  ASSERT_TRUE(read.Ok());
  EXPECT_EQ(read.record.columns, 2);
  EXPECT_EQ(read.record.rows, 1);
  EXPECT_DOUBLE_EQ(read.record.xLowerLeft, 2.0);
  EXPECT_DOUBLE_EQ(read.record.yLowerLeft, -3.0);
  EXPECT_DOUBLE_EQ(read.record.cellSize, 0.5);
  EXPECT_DOUBLE_EQ(read.record.X(1), 2.5);
  EXPECT_DOUBLE_EQ(read.record.values[1], 2.5);
}

// The fuzzing find: 0 columns and 718 million rows fit a 10-byte file (0 x rows values), and
// the loader then stepped its progress and sized the mesh per row.
TEST(AsciiGridFile, GridWithoutValuesIsRefusedBeforeAnyRowIsCounted) {
  CTempFolder folder;
  CCountingProgress progress;
  const FileRead<AsciiGridFileContent> read =
      ReadAsciiGridFile(folder.Write("river.asc", "\n718214748"), &progress);
  EXPECT_EQ(read.outcome.status, FileStatus::Refused);
  EXPECT_EQ(read.outcome.message, "File cannot be loaded!");
  EXPECT_EQ(read.outcome.caption, "QOVA_MESH-Error");
  EXPECT_EQ(progress.begun, -1);
  EXPECT_TRUE(read.record.values.empty());
}

TEST(AsciiGridFile, BadGridsAreRefusedWithTheTerrainMessage) {
  CTempFolder folder;
  std::string shortGrid = kFourByThree;
  shortGrid.resize(shortGrid.size() - 4);
  const std::string header = "a 0\nb 0\nc 1\nd 0\n";
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"a header of no numbers", "ncols\nnrows\n"},
      {"no columns", "ncols 0\nnrows 3\n" + header + "1 2 3\n"},
      {"no rows", "ncols 3\nnrows 0\n" + header + "1 2 3\n"},
      {"negative columns", "ncols -4\nnrows 3\n" + header},
      {"negative rows", "ncols 4\nnrows -3\n" + header},
      {"more values than the file holds", "ncols 100000\nnrows 100000\n" + header + "1 2 3\n"},
      {"columns times rows beyond an int", "ncols 65536\nnrows 65536\n" + header},
      {"values cut short", shortGrid},
      {"a word among the values", "ncols 2\nnrows 1\n" + header + "1 two\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const FileRead<AsciiGridFileContent> read = ReadAsciiGridFile(folder.Write("bad.asc", c.bytes));
    EXPECT_EQ(read.outcome.status, FileStatus::Refused);
    EXPECT_EQ(read.outcome.message, "File cannot be loaded!");
  }
  EXPECT_EQ(ReadAsciiGridFile(folder.File("missing.asc")).outcome.message,
            "File cannot be loaded!");
}

// The NODATA_value a GIS converter writes for a grid of 16-bit values.
const std::string kShortGrid = std::to_string(-(1 << 15));

// As a GIS converter writes them: keywords padded with blanks, long decimals, value rows that
// begin with a blank, LF or CR LF line ends.
TEST(AsciiGridFile, ReadsGridsAsAConverterWritesThem) {
  for (const char* end : {"\n", "\r\n"}) {
    SCOPED_TRACE(end[0] == '\r' ? "CR LF" : "LF");
    const std::string e = end;
    const std::string bytes = "ncols        3" + e + "nrows        2" + e +
                              "xllcorner    600200.000000000000" + e +
                              "yllcorner    4100100.000000000000" + e +
                              "cellsize     5.000000000000" + e + "NODATA_value " + kShortGrid + e +
                              " 101.5 101.25 " + kShortGrid + e + " 100 99.75 99.5" + e;
    CTempFolder folder;
    const FileRead<AsciiGridFileContent> read = ReadAsciiGridFile(folder.Write("reach.asc", bytes));
    ASSERT_TRUE(read.Ok());
    EXPECT_EQ(read.record.columns, 3);
    EXPECT_DOUBLE_EQ(read.record.xLowerLeft, 600200.0);
    EXPECT_DOUBLE_EQ(read.record.noData, -(1 << 15));
    EXPECT_EQ(read.record.values,
              (std::vector<double>{101.5, 101.25, -(1 << 15), 100, 99.75, 99.5}));
  }
}

// NODATA_value is optional: a grid without gaps may leave it out, and its first row then
// follows cellsize. Every value counts, whatever it is.
TEST(AsciiGridFile, AHeaderWithoutNoDataValueStartsTheValuesOnItsSixthLine) {
  CTempFolder folder;
  CCountingProgress progress;
  const std::string wide(150, ' ');  // a row longer than a header line may take
  const FileRead<AsciiGridFileContent> read =
      ReadAsciiGridFile(folder.Write("reach.asc",
                                     "ncols 3\r\nnrows 2\r\nxllcorner 10\r\nyllcorner 20\r\n"
                                     "cellsize 1\r\n 7.5" +
                                         wide + "-9999 8\r\n 9 10 11\r\n"),
                        &progress);
  ASSERT_TRUE(read.Ok());
  EXPECT_TRUE(std::isnan(read.record.noData));
  EXPECT_EQ(read.record.values, (std::vector<double>{7.5, -9999, 8, 9, 10, 11}));
  EXPECT_EQ(progress.begun, 2);
  EXPECT_EQ(progress.steps, 2);
  // A single row is the whole grid.
  const auto single = ReadAsciiGridFile(
      folder.Write("row.asc", "ncols 2\nnrows 1\nxllcorner 0\nyllcorner 0\ncellsize 1\n4 5\n"));
  ASSERT_TRUE(single.Ok());
  EXPECT_EQ(single.record.values, (std::vector<double>{4, 5}));
}

}  // namespace
