#include "formats/AsciiGridFile.h"

#include <gtest/gtest.h>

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

}  // namespace
