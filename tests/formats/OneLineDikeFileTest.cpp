/*
 * Checks reading and writing of a file with two counted lists of node ranges, dikes first and
 * brink lines second. Most reading tests pass literal bytes through ReadBytes, which writes them
 * to a temporary file and reads that against the 5 x 4 mesh. The results come back as a record
 * plus an outcome, whose status separates a file that is missing from one that is refused with a
 * message. The writing tests compare exact bytes and then read the file back, so both directions
 * must agree on the order of indices and on the step between 1-based and 0-based.
 */
#include "formats/OneLineDikeFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NodeRangePrint.h"
#include "TempFolder.h"

namespace {

// A mesh of 5 x 4 nodes: indices up to 5 along I and 4 along J are nodes.
constexpr MeshNodeLimits kMesh{5, 4};

const char kRefusal[] = "Invalid one line dike file (.ldk) !";

FileRead<OneLineDikeFileContent> ReadBytes(const std::string& bytes) {
  CTempFolder folder;
  return ReadOneLineDikeFile(folder.Write("river.ldk", bytes), kMesh);
}

TEST(OneLineDikeFile, ReadsDikesThenBrinkLinesAsIThenJMadeZeroBased) {
  // Four different indices per range, so that any exchange shows; line breaks do not matter.
  const FileRead<OneLineDikeFileContent> read = ReadBytes(
      "2\r\n"
      "2\t5\t1\t4\r\n"
      "1 3\n 2 2\n"
      "1\n"
      "5\t1\t4\t3\n");
  ASSERT_TRUE(read.Ok()) << read.outcome.message;
  EXPECT_FALSE(read.record.empty);
  EXPECT_EQ(read.record.dikes, (std::vector<NodeRange>{{1, 0, 4, 3}, {0, 1, 2, 1}}));
  EXPECT_EQ(read.record.brinkLines, (std::vector<NodeRange>{{4, 3, 0, 2}}))
      << "the ends stay in the file's order";
}

TEST(OneLineDikeFile, EmptyFileIsACaseWithoutLineStructures) {
  struct Case {
    const char* bytes;
    bool empty;
  } cases[] = {{"", true}, {" \n\n", true}, {"0\n0\n", false}, {"0\n", false}};
  // The empty flag stands for a file without any number, not for empty lists: blank lines set it,
  // a written zero does not. A lone "0" is also accepted, with the absent second count giving no
  // brink lines.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    const FileRead<OneLineDikeFileContent> read = ReadBytes(c.bytes);
    ASSERT_TRUE(read.Ok());
    EXPECT_EQ(read.record.empty, c.empty);
    EXPECT_TRUE(read.record.dikes.empty());
    EXPECT_TRUE(read.record.brinkLines.empty());
  }
}

TEST(OneLineDikeFile, MissingFileIsReportedWithoutAMessage) {
  CTempFolder folder;
  const FileRead<OneLineDikeFileContent> read = ReadOneLineDikeFile(folder.File("none.ldk"), kMesh);
  EXPECT_EQ(read.outcome.status, FileStatus::Missing);
  EXPECT_FALSE(read.outcome.HasMessage());
}

TEST(OneLineDikeFile, RangesOnTheLastNodesAreTakenAndOneBeyondIsRefused) {
  struct Case {
    const char* bytes;
    bool taken;
  } cases[] = {
      {"1\n1\t5\t1\t4\n0\n", true},   // the first and the last node
      {"1\n0\t3\t2\t2\n0\n", false},  // 0 is no 1-based index
      {"1\n1\t6\t2\t2\n0\n", false},  // I beyond NI
      {"1\n1\t3\t5\t2\n0\n", false},  // J beyond NJ
      {"1\n1\t3\t2\t-1\n0\n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    const FileRead<OneLineDikeFileContent> read = ReadBytes(c.bytes);
    EXPECT_EQ(read.Ok(), c.taken);
    if (!c.taken) {
      EXPECT_EQ(read.outcome.status, FileStatus::Refused);
      EXPECT_EQ(read.outcome.message, kRefusal);
      EXPECT_EQ(read.outcome.caption, "QOVA_GUI-File Error");
    }
  }
}

// Text that is no number is refused, unlike a blank file, which counts as empty. A first list that
// is complete does not save a file whose second list is wrong.
TEST(OneLineDikeFile, WrongOrCutShortFilesAreRefused) {
  const char* const cases[] = {
      "one\n",
      "-1\n",                 // negative count
      "1\n1\t3\t2\t2\n-2\n",  // negative second count
      "2\n1\t3\t2\t2\n0\n",   // one range short, the next count read as a range start
      "2\n1\t3\t2\t2\n",      // the file ends inside the list
      "1\n1\t3\t2\n",         // a range cut short
      "0\n2\n1\t3\t2\t2\n",   // brink lines cut short
      "1\n1\t3\tx\t2\n0\n",
  };
  for (const char* bytes : cases) {
    SCOPED_TRACE(bytes);
    const FileRead<OneLineDikeFileContent> read = ReadBytes(bytes);
    EXPECT_EQ(read.outcome.status, FileStatus::Refused);
    EXPECT_EQ(read.outcome.message, kRefusal);
  }
}

// The minus sign ends the 8 and starts the next number, so the count is 8 and the first index is
// -10000316480, far below INT_MIN. Subtracting 1 from INT_MIN overflows a signed int, so the range
// check has to come before the shift to 0-based.
TEST(OneLineDikeFile, IndexBelowTheIntRangeIsRefusedWithoutWrappingAround) {
  // The index reads as INT_MIN; making it 0-based must not step below it.
  const FileRead<OneLineDikeFileContent> read = ReadBytes("8-10000316480\n2\n2\n1");
  EXPECT_EQ(read.outcome.status, FileStatus::Refused);
  EXPECT_EQ(read.outcome.message, kRefusal);
}

TEST(OneLineDikeFile, WritesCountsAndRangesOneBasedWithIBeforeJ) {
  CTempFolder folder;
  OneLineDikeFileContent content;
  content.dikes = {{1, 0, 4, 3}, {0, 1, 2, 1}};
  content.brinkLines = {{4, 3, 0, 2}};
  const std::string path = folder.File("river.ldk");
  ASSERT_TRUE(WriteOneLineDikeFile(path, content).Ok());
  const std::string bytes = "2\n2\t5\t1\t4\n1\t3\t2\t2\n1\n5\t1\t4\t3\n";
  EXPECT_EQ(CTempFolder::Read(path), bytes);

  const FileRead<OneLineDikeFileContent> read = ReadOneLineDikeFile(path, kMesh);
  ASSERT_TRUE(read.Ok());
  EXPECT_EQ(read.record.dikes, content.dikes);
  EXPECT_EQ(read.record.brinkLines, content.brinkLines);
}

TEST(OneLineDikeFile, EmptyContentWritesNothingAndNoStructuresTwoZeros) {
  CTempFolder folder;
  const std::string path = folder.File("river.ldk");
  OneLineDikeFileContent content;
  ASSERT_TRUE(WriteOneLineDikeFile(path, content).Ok());
  EXPECT_EQ(CTempFolder::Read(path), "0\n0\n") << "line structures, but all of them levees";
  content.empty = true;
  // The path still holds "0\n0\n" from the first write, so this also shows that writing empty
  // content replaces the old bytes with none.
  ASSERT_TRUE(WriteOneLineDikeFile(path, content).Ok());
  EXPECT_EQ(CTempFolder::Read(path), "");
  EXPECT_TRUE(ReadOneLineDikeFile(path, kMesh).record.empty) << "and reads back as such";
}

TEST(OneLineDikeFile, FileThatCannotBeCreatedIsMissing) {
  CTempFolder folder;
  const FileOutcome outcome =
      WriteOneLineDikeFile(folder.File("no-folder/river.ldk"), OneLineDikeFileContent{});
  EXPECT_EQ(outcome.status, FileStatus::Missing);
  EXPECT_FALSE(outcome.HasMessage());
}

}  // namespace
