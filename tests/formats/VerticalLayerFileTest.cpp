#include "formats/VerticalLayerFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TempFolder.h"

namespace {

const char* const kNotEveryNode =
    "The vertical layer file does not hold an entry for every wet node of the mesh.";

// Two wet nodes of three levels each, as the writers write them.
const char* const kTwoEntries =
    "1\t1\t0\t1\t0\n"
    "1.50000000\n2.25000000\n3.00000000\n"
    "5\t3\t0\t1\t0\n"
    "-0.50000000\n-0.50000000\n4.75000000\n";

constexpr VerticalLayerLimits kTwoOfThree{2, 3, 6};

void ExpectRefused(const FileOutcome& outcome) {
  EXPECT_EQ(outcome.status, FileStatus::Refused);
  EXPECT_EQ(outcome.message, kNotEveryNode);
  EXPECT_EQ(outcome.caption, "QOVA_GUI-Geometry File Reading Error");
}

TEST(VerticalLayerFile, EntriesReadAsNumbersWhereverTheLinesBreak) {
  CTempFolder folder;
  const std::string packed = "1 1 0 1 0 1.5\t2.25\r\n3 5\r\n3 0 1 0 -0.5 -0.5 4.75";
  for (const std::string& bytes : {std::string(kTwoEntries), packed}) {
    SCOPED_TRACE(bytes);
    const FileRead<VerticalLayerFileContent> read =
        ReadVerticalLayerFile(folder.Write("river.fuz", bytes), kTwoOfThree);
    ASSERT_TRUE(read.Ok()) << read.outcome.message;
    ASSERT_EQ(read.record.entries.size(), 2u);
    EXPECT_EQ(read.record.entries[1].nodeNumber, 5);
    EXPECT_EQ(read.record.entries[1].bedLevel, 3);
    EXPECT_EQ(std::vector<double>(read.record.Column(0).begin(), read.record.Column(0).end()),
              (std::vector<double>{1.5, 2.25, 3.0}));
    EXPECT_EQ(read.record.Column(1)[2], 4.75);
  }
}

TEST(VerticalLayerFile, MissingFileIsNoErrorToReport) {
  CTempFolder folder;
  const FileRead<VerticalLayerFileContent> read =
      ReadVerticalLayerFile(folder.File("river.fuz"), kTwoOfThree);
  EXPECT_EQ(read.outcome.status, FileStatus::Missing);
  EXPECT_FALSE(read.outcome.HasMessage());
}

TEST(VerticalLayerFile, ShortOrWrongEntriesAreRefused) {
  CTempFolder folder;
  const std::string entries = kTwoEntries;
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"the last elevation missing", entries.substr(0, entries.rfind("4.75"))},
      {"a word for an elevation", "1 1 0 1 0 1.5 x 3\n5 3 0 1 0 1 2 3\n"},
      {"no second entry", entries.substr(0, entries.find("5\t3"))},
      // The loader keeps the level less one and the writers add it back: INT_MIN would wrap
      // round to a node dead on every level, saved as INT_MIN again.
      {"a bed level of INT_MIN", "1 -2147483648 0 1 0 1.5 2.25 3\n5 3 0 1 0 1 2 3\n"},
      {"a bed level below 0", "1 -1 0 1 0 1.5 2.25 3\n5 3 0 1 0 1 2 3\n"},
      {"a bed level above the top level", "1 4 0 1 0 1.5 2.25 3\n5 3 0 1 0 1 2 3\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectRefused(ReadVerticalLayerFile(folder.Write("river.fuz", c.bytes), kTwoOfThree).outcome);
  }
  // The bounds of the bed level themselves are taken: 0 (no raised bed) and the top level.
  const FileRead<VerticalLayerFileContent> edges = ReadVerticalLayerFile(
      folder.Write("river.fuz", "1 0 0 1 0 1 2 3\n5 3 0 1 0 1 2 3\n"), kTwoOfThree);
  EXPECT_TRUE(edges.Ok()) << edges.outcome.message;
}

// The levels the loader will keep for the whole mesh, dead nodes included, must be backed by
// the file before anything is sized by them: 50 x 50 nodes of 10,000 levels against 20,000
// blanks would be 25 million values of every level family.
TEST(VerticalLayerFile, LevelsThatTheFileCannotHoldAreRefusedBeforeAnyEntryIsRead) {
  CTempFolder folder;
  const std::string blanks = folder.Write("blank.fuz", std::string(20000, ' '));
  ExpectRefused(ReadVerticalLayerFile(blanks, {2500, 10000, 2500}).outcome);
  // One wet node among many dead ones: its entry fits, but not the levels of the whole mesh.
  const std::string one = folder.Write("one.fuz", "1 1 0 1 0\n" + std::string(9, '7') + "\n");
  ExpectRefused(ReadVerticalLayerFile(one, {1, 2, 100}).outcome);
  EXPECT_EQ(ReadVerticalLayerFile(one, {1, 1, 10}).outcome.status, FileStatus::Done);
  ExpectRefused(ReadVerticalLayerFile(one, {1, 0, 1}).outcome);
}

TEST(VerticalLayerFile, WrittenFileIsTheOneItWasReadFrom) {
  CTempFolder folder;
  const FileRead<VerticalLayerFileContent> read =
      ReadVerticalLayerFile(folder.Write("river.fuz", kTwoEntries), kTwoOfThree);
  ASSERT_TRUE(read.Ok());
  const std::string copy = folder.File("copy.fuz");
  ASSERT_TRUE(WriteVerticalLayerFile(copy, read.record).Ok());
  EXPECT_EQ(CTempFolder::Read(copy), kTwoEntries);
  EXPECT_EQ(WriteVerticalLayerFile(folder.File("none/copy.fuz"), read.record).status,
            FileStatus::Missing);
}

}  // namespace
