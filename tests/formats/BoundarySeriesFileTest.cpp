/*
 * Reads and writes boundary series files of three kinds in a temporary folder and compares records
 * and bytes. A file starts with a count and a bound, goes on with header lines that depend on the
 * kind, and then has blocks: four node indices and a number of points, followed by a time and a
 * load for each point. Indices are 1-based in the file and 0-based in the record. One bad block
 * refuses the whole file.
 */
#include "formats/BoundarySeriesFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TempFolder.h"

namespace {

// A mesh of 10 x 8 nodes bounds the ranges.
constexpr BoundarySeriesFileLimits kLimits{10, 8};

// The folder lives only for this call, so the returned record must not need the file any more.
FileRead<BoundarySeriesFileContent> Read(BoundarySeriesFileKind kind, const std::string& bytes) {
  CTempFolder folder;
  return ReadBoundarySeriesFile(folder.Write("in" + kind.Extension(), bytes), kind, kLimits);
}

TEST(BoundarySeriesFile, EachKindReadsItsOwnHeader) {
  // The block is the same in each case: 2 3 2 7 in the file becomes I1 1, J1 2, I2 1, J2 6. The
  // cohesive header has no value of its own, yet headerValue comes back as 1.
  struct Case {
    const char* what;
    BoundarySeriesFileKind kind;
    const char* bytes;
    double headerValue;
  } cases[] = {
      {"cohesive", BoundarySeriesFileKind::Cohesive(), "1\t3\n2\t3\t2\t7\t1\n0\t4.5\n", 1.0},
      {"chemical", BoundarySeriesFileKind::Chemical(), "1\t3\n1\n2\t3\t2\t7\t1\n0\t4.5\n", 1.0},
      {"water quality", BoundarySeriesFileKind::WaterQuality(2),
       "1\t3\n2.5\n1\n2\t3\t2\t7\t1\n0\t4.5\n", 2.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const FileRead<BoundarySeriesFileContent> read = Read(c.kind, c.bytes);
    ASSERT_TRUE(read.Ok()) << read.outcome.message;
    EXPECT_EQ(read.record.count, 1);
    EXPECT_EQ(read.record.bound, 3);
    EXPECT_EQ(read.record.headerValue, c.headerValue);
    ASSERT_EQ(read.record.blocks.size(), 1u);
    const BoundarySeriesBlock& block = read.record.blocks[0];
    EXPECT_EQ(block.I1, 1);
    EXPECT_EQ(block.J1, 2);
    EXPECT_EQ(block.I2, 1);
    EXPECT_EQ(block.J2, 6);
    EXPECT_EQ(block.times, (std::vector<double>{0}));
    EXPECT_EQ(block.loads, (std::vector<double>{4.5}));
  }
}

TEST(BoundarySeriesFile, AHeaderWithoutStringsOrWaterQualityBoundIsReadAlone) {
  // Both files carry a well-formed block after the header, so an empty block list shows that the
  // reader stopped there and did not just run out of data.
  struct Case {
    const char* what;
    BoundarySeriesFileKind kind;
    const char* bytes;
  } cases[] = {
      {"count 0", BoundarySeriesFileKind::Cohesive(), "0\t5\n1\t1\t1\t5\t1\n0\t1\n"},
      {"water-quality bound 0", BoundarySeriesFileKind::WaterQuality(0),
       "1\t0\n4.5\n1\n1\t1\t1\t5\t1\n0\t1\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const FileRead<BoundarySeriesFileContent> read = Read(c.kind, c.bytes);
    ASSERT_TRUE(read.Ok());
    EXPECT_FALSE(read.record.empty);
    EXPECT_TRUE(read.record.blocks.empty());
  }
  // A blank file is a success with the empty flag set, which tells it apart from a header without
  // blocks.
  const FileRead<BoundarySeriesFileContent> empty = Read(BoundarySeriesFileKind::Chemical(), " \n");
  ASSERT_TRUE(empty.Ok());
  EXPECT_TRUE(empty.record.empty) << "a file of no number holds not even a header";

  CTempFolder folder;
  EXPECT_EQ(ReadBoundarySeriesFile(folder.File("none.cs_hyd"), BoundarySeriesFileKind::Cohesive(),
                                   kLimits)
                .outcome.status,
            FileStatus::Missing);
}

TEST(BoundarySeriesFile, ABlockOffTheMeshOrCutShortRefusesTheWholeFile) {
  // The mesh ends at I 10 and J 8. The largest J is the largest 32-bit int, where adding 1 would
  // overflow, and a billion points must be refused when the file holds one.
  const std::vector<std::pair<const char*, std::string>> badBlocks = {
      {"I index 0", "0\t1\t1\t5\t1\n0\t1\n"},
      {"I beyond NI", "11\t1\t11\t5\t1\n0\t1\n"},
      {"J beyond NJ", "1\t1\t1\t9\t1\n0\t1\n"},
      {"the largest J", "1\t1\t1\t2147483647\t1\n0\t1\n"},
      {"a negative number of points", "1\t1\t1\t5\t-1\n"},
      {"points missing from the file", "1\t1\t1\t5\t1000000000\n0\t1\n"},
      {"a point cut short", "1\t1\t1\t5\t1\n0\n"},
  };
  for (const auto& [what, bad] : badBlocks) {
    SCOPED_TRACE(what);
    // A good block first: nothing of the file is kept.
    const FileRead<BoundarySeriesFileContent> read =
        Read(BoundarySeriesFileKind::WaterQuality(4), "2\t1\n1\n2\n10\t3\t10\t7\t1\n0\t1\n" + bad);
    EXPECT_EQ(read.outcome.status, FileStatus::Refused);
    // The kind counts from 0 and the text from 1, so index 4 is named 5.
    EXPECT_EQ(read.outcome.message, "Invaid CBOD boundary file (.wq_hyd5CBOD) !");
    EXPECT_EQ(read.outcome.caption, "QOVA_GUI-File Error");
    EXPECT_TRUE(read.record.blocks.empty());
    // The header gives a valid bound of 1, so 0 shows that the record comes back blank after a
    // refusal.
    EXPECT_EQ(read.record.bound, 0);
  }
}

TEST(BoundarySeriesFile, WrittenFilesReadBackAsTheyWere) {
  BoundarySeriesFileContent content;
  content.count = 2;
  content.bound = 4;
  content.headerValue = 0.125;
  // The first block becomes 10 3 10 7 2 and two point lines. The second has no points and is
  // written as its index line alone, ending in 0.
  content.blocks = {{9, 2, 9, 6, {0, 3600.5}, {1.5e-07, 20}}, {0, 0, 0, 4, {}, {}}};
  const std::string blocks = "10\t3\t10\t7\t2\n0\t1.5e-07\n3600.5\t20\n1\t1\t1\t5\t0\n";
  // The 0.125 is written for water quality only. The other two kinds read back 1, so headerValue
  // does not survive a round trip there.
  struct Case {
    const char* what;
    BoundarySeriesFileKind kind;
    std::string bytes;
    double headerValue;  // as read back
  } cases[] = {
      {"cohesive", BoundarySeriesFileKind::Cohesive(), "2\t4\n" + blocks, 1.0},
      {"chemical", BoundarySeriesFileKind::Chemical(), "2\t4\n1\n" + blocks, 1.0},
      {"water quality", BoundarySeriesFileKind::WaterQuality(7), "2\t4\n0.125\n2\n" + blocks,
       0.125},
  };
  CTempFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = folder.File("out" + c.kind.Extension());
    ASSERT_TRUE(WriteBoundarySeriesFile(path, c.kind, content).Ok());
    EXPECT_EQ(CTempFolder::Read(path), c.bytes);
    const FileRead<BoundarySeriesFileContent> read = ReadBoundarySeriesFile(path, c.kind, kLimits);
    ASSERT_TRUE(read.Ok());
    EXPECT_EQ(read.record.headerValue, c.headerValue);
    ASSERT_EQ(read.record.blocks.size(), 2u);
    EXPECT_EQ(read.record.blocks[0].loads, content.blocks[0].loads);
    EXPECT_EQ(read.record.blocks[1].J2, 4);
  }
  // A folder under the file's name keeps the file from being opened for writing.
  std::filesystem::create_directory(folder.File("taken.cs_hyd"));
  EXPECT_EQ(WriteBoundarySeriesFile(folder.File("taken.cs_hyd"), BoundarySeriesFileKind::Cohesive(),
                                    content)
                .status,
            FileStatus::Missing);
}

}  // namespace
