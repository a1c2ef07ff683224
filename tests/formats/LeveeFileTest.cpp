/*
 * Checks how levee files are read against the limits of a mesh and how they are written back. A
 * file holds a count and then, for each levee, a line with alignment and node range, a line with
 * the breaching model and, for models 1 and 2, a line of 6 or 10 values. Most reading cases go
 * through ReadBytes, while the writing cases compare exact bytes. Node numbers start at 1 in the
 * file and at 0 in the record, so both directions have to shift them.
 */
#include "formats/LeveeFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NodeRangePrint.h"
#include "TempFolder.h"

namespace {

constexpr MeshNodeLimits kMesh{5, 4};

const char kRefusal[] = "Invalid levee breaching file (.levee) !";

// The folder is local to this call, so the result must not depend on the file once it is returned.
FileRead<LeveeFileContent> ReadBytes(const std::string& bytes) {
  CTempFolder folder;
  return ReadLeveeFile(folder.Write("river.levee", bytes), kMesh);
}

TEST(LeveeFile, ReadsEachLeveeWithTheValuesOfItsModel) {
  // Tabs, blanks, LF and CR LF are mixed because values may be separated by any of them. The three
  // levees use models 1, 2 and 3, and each must consume exactly its own values or the next levee
  // would start at the wrong number.
  const FileRead<LeveeFileContent> read = ReadBytes(
      "3\n"
      "1\t2\t5\t1\t3\n1\n0.0001\t2.5\t3600\t7200\t0.5\t1\n"
      "2\t4\t5\t2\t4\r\n2\r\n1e-05 0.2 0.01 1.5 0.3\n2 0 100 0.5 1\n"
      "1\t1\t2\t3\t4\n3\n");
  ASSERT_TRUE(read.Ok()) << read.outcome.message;
  ASSERT_EQ(read.record.levees.size(), 3u);
  const LeveeRecord& incision = read.record.levees[0];
  EXPECT_EQ(incision.alignment, 1);
  // The file's 2 5 1 3 becomes I 1 to 4 and J 0 to 2. NodeRange lists the first corner and then
  // the second, so the file's order I1 I2 J1 J2 is regrouped too.
  EXPECT_EQ(incision.range, (NodeRange{1, 0, 4, 2})) << "I1 I2 J1 J2 in the file";
  EXPECT_EQ(incision.breachingModel, 1);
  EXPECT_EQ(incision.breachValues, (std::vector<double>{0.0001, 2.5, 3600, 7200, 0.5, 1}));
  const LeveeRecord& headcut = read.record.levees[1];
  EXPECT_EQ(headcut.alignment, 2);
  EXPECT_EQ(headcut.breachValues,
            (std::vector<double>{1e-05, 0.2, 0.01, 1.5, 0.3, 2, 0, 100, 0.5, 1}));
  EXPECT_EQ(read.record.levees[2].breachingModel, 3);
  EXPECT_TRUE(read.record.levees[2].breachValues.empty()) << "a model without values";
}

TEST(LeveeFile, EmptyFileAndZeroCountHoldNoLevees) {
  for (const char* bytes : {"", "0\n"}) {
    SCOPED_TRACE(bytes);
    const FileRead<LeveeFileContent> read = ReadBytes(bytes);
    ASSERT_TRUE(read.Ok());
    // Both files hold no levees, but the flag keeps a file of no bytes apart from one that says 0,
    // which the writer needs to reproduce either.
    EXPECT_EQ(read.record.empty, std::string(bytes).empty());
    EXPECT_TRUE(read.record.levees.empty());
  }
}

TEST(LeveeFile, MissingFileIsReportedWithoutAMessage) {
  CTempFolder folder;
  const FileRead<LeveeFileContent> read = ReadLeveeFile(folder.File("none.levee"), kMesh);
  EXPECT_EQ(read.outcome.status, FileStatus::Missing);
  EXPECT_FALSE(read.outcome.HasMessage());
}

TEST(LeveeFile, WrongCutShortOrOutsideTheMeshIsRefused) {
  // Every case must give one and the same refusal, whichever part is wrong. The lowest int is
  // there because taking 1 off it for the shift to zero-based nodes would overflow.
  const char* const cases[] = {
      "-2\n",
      "1\n1\t2\t5\t1\t3\n1\n0.1\t2\n",            // breach values cut short
      "1\n1\t2\t5\t1\t3\n2\n1\t2\t3\t4\t5\t6\n",  // six values for the model of ten
      "1\n1\t2\t5\t1\t3\n",                       // no model
      "2\n1\t2\t5\t1\t3\n3\n",                    // one levee short
      "1\n1\t2\t6\t1\t3\n3\n",                    // I beyond NI
      "1\n1\t2\t5\t0\t3\n3\n",                    // J 0
      "1\n1\t2\t5\t1\t-2147483648\n3\n",          // the lowest int
      "1\nleft\t2\t5\t1\t3\n3\n",
  };
  for (const char* bytes : cases) {
    SCOPED_TRACE(bytes);
    const FileRead<LeveeFileContent> read = ReadBytes(bytes);
    EXPECT_EQ(read.outcome.status, FileStatus::Refused);
    EXPECT_EQ(read.outcome.message, kRefusal);
    EXPECT_EQ(read.outcome.caption, "QOVA_GUI-File Error");
  }
}

TEST(LeveeFile, WritesTheModelsValueCountInGeneralNotation) {
  LeveeFileContent content;
  // The model decides how many values are written, not the length of the vector: missing ones
  // become 0, and the 9.0 given to model 3 is dropped. Six significant digits turn 1234567 into
  // 1.23457e+06, so such a value does not read back exactly.
  content.levees = {
      {2, {1, 0, 4, 2}, 1, {1234567.0, 0.00001, 2.5}},  // three values short of six
      {1, {0, 3, 1, 3}, 3, {9.0}},                      // a model without a value line
      {1, {2, 1, 3, 2}, 2, {}},                         // no parameters: zeros
  };
  CTempFolder folder;
  const std::string path = folder.File("river.levee");
  ASSERT_TRUE(WriteLeveeFile(path, content).Ok());
  EXPECT_EQ(CTempFolder::Read(path),
            "3\n"
            "2\t2\t5\t1\t3\n1\n1.23457e+06\t1e-05\t2.5\t0\t0\t0\n"
            "1\t1\t2\t4\t4\n3\n"
            "1\t3\t4\t2\t3\n2\n0\t0\t0\t0\t0\t0\t0\t0\t0\t0\n");
}

TEST(LeveeFile, RoundTripKeepsEveryLevee) {
  // Already in the writer's own form, with tabs, LF and short numbers; otherwise the bytes could
  // not come back unchanged.
  const std::string bytes =
      "2\n"
      "2\t4\t5\t2\t4\n2\n1e-05\t0.2\t0.01\t1.5\t0.3\t2\t0\t100\t0.5\t1\n"
      "1\t1\t2\t3\t4\n3\n";
  CTempFolder folder;
  const FileRead<LeveeFileContent> read = ReadLeveeFile(folder.Write("in.levee", bytes), kMesh);
  ASSERT_TRUE(read.Ok());
  const std::string out = folder.File("out.levee");
  ASSERT_TRUE(WriteLeveeFile(out, read.record).Ok());
  EXPECT_EQ(CTempFolder::Read(out), bytes);

  // The flag alone separates these two outputs: set, it gives a file of no bytes; clear, with no
  // levees, it gives "0".
  LeveeFileContent none;
  none.empty = true;
  ASSERT_TRUE(WriteLeveeFile(out, none).Ok());
  EXPECT_EQ(CTempFolder::Read(out), "");
  ASSERT_TRUE(WriteLeveeFile(out, LeveeFileContent{}).Ok());
  EXPECT_EQ(CTempFolder::Read(out), "0\n");
}

// The parent folder does not exist, so opening the file for writing fails.
TEST(LeveeFile, FileThatCannotBeCreatedIsMissing) {
  CTempFolder folder;
  EXPECT_EQ(WriteLeveeFile(folder.File("no-folder/river.levee"), LeveeFileContent{}).status,
            FileStatus::Missing);
}

}  // namespace
