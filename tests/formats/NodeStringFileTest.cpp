/*
 * Covers the node-string file: a count, then for each string ten header numbers and, depending on
 * its kind and boundary types, further numbers and series file paths. Numbers are read across line
 * ends, but paths are bound to lines, and much of the testing is about where one stops and the
 * other starts. Indices are 0-based in the file and in the records, and 1-based in messages.
 * Reading checks them against the mesh given in the limits and hands on either all strings or
 * none.
 */
#include "formats/NodeStringFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TempFolder.h"

namespace {

const char* const kFileErrorCaption = "QOVA_GUI-File Error";
// Closes the message of each refused file; it brings its own line break, so the reasons below end
// without one.
const char* const kNotLoaded = "\nThe boundary conditions won't be loaded!";

// The records of a file holding these bytes, which must read in full.
std::vector<NodeStringRecord> RecordsOf(const std::string& bytes) {
  // Default limits carry no mesh, so these tests can use any index. The check is not fatal because
  // a function with a return value cannot use ASSERT.
  CTempFolder folder;
  const FileRead<NodeStringFileContent> read =
      ReadNodeStringFile(folder.Write("case.nsg", bytes), NodeStringFileLimits());
  EXPECT_TRUE(read.Ok()) << read.outcome.message;
  return read.record.strings;
}

// The ten header numbers are split after the third, and the tidal flag follows a blank line;
// neither may disturb the reading. In order they are I1, J1, I2, J2, the kind, the flow type, the
// sediment type and three reals. Sediment type 5 then brings one path, for the suspended load.
TEST(NodeStringFile, ReadsNumbersAcrossLineEnds) {
  const std::vector<NodeStringRecord> records = RecordsOf(
      "1\r\n"
      "0 0 0\r\n10 2 4 5 0.25 0 0\r\n"
      "7.5\tout.shg\r\n"
      "\r\n  1\r\n"
      "b.sbc\r\n");
  ASSERT_EQ(records.size(), 1u);
  const NodeStringRecord& outlet = records[0];
  EXPECT_EQ(outlet.J2, 10);
  EXPECT_EQ(outlet.kind, 2);
  EXPECT_EQ(outlet.flowBCType, 4);
  EXPECT_EQ(outlet.sedimentBCType, 5);
  EXPECT_EQ(outlet.headerReals[0], 0.25);
  EXPECT_EQ(outlet.flowAngle, 7.5);
  EXPECT_EQ(outlet.flowSeriesFile, "out.shg");
  EXPECT_EQ(outlet.tidalFlag, 1);
  EXPECT_EQ(outlet.suspendedLoadFile, "b.sbc") << "a whole-line path starts after the numbers";
}

// A path after a number runs to the end of its line, so it may contain blanks; the two in the file
// come back as one. Whole-line paths lose the blanks around them. Sediment type 3 brings two
// paths, bedload first. The 230 characters are cut to 200, and the 30 left over must not run into
// the next string, whose values are checked for that reason.
TEST(NodeStringFile, TakesAPathAsTheRestOfItsLineOrAsAWholeLine) {
  const std::vector<NodeStringRecord> records = RecordsOf(
      "2\r\n"
      "0 0 0 10 1 3 3 0 0 0\r\n"
      "0.5\tin  flow.dhg\r\n"
      "  a.bbc \r\n" +
      std::string(230, 'p') +
      "\r\n"
      "4 0 4 10 2 4 0 0 0 0\r\n"
      "1\tout.shg\r\n"
      "1\r\n");
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].flowSeriesFile, "in flow.dhg");
  EXPECT_EQ(records[0].bedloadFile, "a.bbc");
  EXPECT_EQ(records[0].suspendedLoadFile, std::string(200, 'p')) << "at most 200 characters";
  EXPECT_EQ(records[1].flowSeriesFile, "out.shg");
  EXPECT_EQ(records[1].tidalFlag, 1);
}

// An empty file and a count of 0 are treated alike. The read succeeds and yet carries a message,
// so a caller cannot take a message as a sign of failure.
TEST(NodeStringFile, AFileOfNoStringsIsReadWithItsNotice) {
  CTempFolder folder;
  for (const char* bytes : {"0\n", ""}) {
    SCOPED_TRACE(bytes);
    const FileRead<NodeStringFileContent> read =
        ReadNodeStringFile(folder.Write("case.nsg", bytes), NodeStringFileLimits::Mesh(5, 4));
    EXPECT_TRUE(read.Ok());
    EXPECT_TRUE(read.record.strings.empty());
    EXPECT_EQ(read.outcome.message, "No boundary condition is found!");
    EXPECT_EQ(read.outcome.caption, kFileErrorCaption);
  }
}

TEST(NodeStringFile, AMissingFileIsMissingWithoutAMessage) {
  CTempFolder folder;
  const FileRead<NodeStringFileContent> read =
      ReadNodeStringFile(folder.File("none.nsg"), NodeStringFileLimits::Mesh(5, 4));
  EXPECT_EQ(read.outcome.status, FileStatus::Missing);
  EXPECT_FALSE(read.outcome.HasMessage());
}

TEST(NodeStringFile, RefusesAFileCutShortOrOffTheMeshWithItsMessage) {
  struct Case {
    const char* what;
    std::string bytes;
    // Must contain <path>: without it the find below returns npos and the replace throws.
    std::string why;  // the message before its last line, with <path> for the file
  } cases[] = {
      {"fewer blocks than announced", "3\n0\t0\t0\t3\t0\t0\t0\t0\t0\t0\n",
       "The node-string file\n<path>\nannounces 3 node strings but holds only 1 complete ones."},
      {"a block cut short", "1\n0\t0\t0\t3\t1\t2\t0\t0\t0\t0\n45.0\n",
       "The node-string file\n<path>\nannounces 1 node strings but holds only 0 complete ones."},
      {"a negative count", "-2\n",
       "The node-string file\n<path>\nannounces -2 node strings but holds only 0 complete ones."},
      {"an I index of NI", "1\n4\t0\t5\t0\t0\t0\t0\t0\t0\t0\n",
       "The node string From (I,J) = 5, 1;  To (I,J) = 6, 1 of the file\n<path>\n"
       "lies outside the mesh."},
      {"a J index of NJ", "1\n0\t1\t0\t4\t0\t0\t0\t0\t0\t0\n",
       "The node string From (I,J) = 1, 2;  To (I,J) = 1, 5 of the file\n<path>\n"
       "lies outside the mesh."},
      {"a negative index", "1\n0\t-1\t0\t3\t0\t0\t0\t0\t0\t0\n",
       "The node string From (I,J) = 1, 0;  To (I,J) = 1, 4 of the file\n<path>\n"
       "lies outside the mesh."},
      // The largest int as an index: its 1-based form in the message is one more.
      {"an index of the largest int", "1\n2147483647\t4\t0-1\t3\t2\t1.3\t2\t0",
       "The node string From (I,J) = 2147483648, 5;  To (I,J) = 1, 0 of the file\n<path>\n"
       "lies outside the mesh."},
  };
  CTempFolder folder;
  const std::string path = folder.File("river.nsg");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The same path is overwritten for each case, so one file name fits all the expected messages.
    folder.Write("river.nsg", c.bytes);
    const FileRead<NodeStringFileContent> read =
        ReadNodeStringFile(path, NodeStringFileLimits::Mesh(5, 4));
    EXPECT_EQ(read.outcome.status, FileStatus::Refused);
    std::string why = c.why;
    why.replace(why.find("<path>"), 6, path);
    EXPECT_EQ(read.outcome.message, why + kNotLoaded);
    EXPECT_EQ(read.outcome.caption, kFileErrorCaption);
    EXPECT_TRUE(read.record.strings.empty()) << "nothing of a refused file is handed on";
  }
}

// Without mesh limits neither the largest int nor a negative index is refused, and both reach the
// record unchanged.
TEST(NodeStringFile, WithoutAMeshAnyRangeIsTakenAsItIs) {
  const std::vector<NodeStringRecord> records =
      RecordsOf("1\n2147483647\t0\t-5\t0\t0\t0\t0\t0\t0\t0\n");
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].I1, 2147483647);
  EXPECT_EQ(records[0].I2, -5);
}

// The four records take different branches of the format: an inlet with both sediment files, an
// outlet with a tidal flag and only a suspended load, a string with a plain boundary value, and
// one of kind 0, which is written as its header alone even though its flow type is 3.
TEST(NodeStringFile, WrittenRecordsReadBackAsTheyWere) {
  NodeStringRecord inlet;
  inlet.I1 = 0, inlet.J1 = 2, inlet.I2 = 0, inlet.J2 = 7;
  inlet.kind = 1, inlet.flowBCType = 3, inlet.sedimentBCType = 3;
  inlet.headerReals = {0.5, -1.25, 2.0};
  inlet.flowAngle = 12.5;
  inlet.flowSeriesFile = "in flow.dhg";
  inlet.bedloadFile = "a.bbc";
  inlet.suspendedLoadFile = "b.sbc";
  NodeStringRecord outlet;
  outlet.I1 = 3, outlet.J1 = 9, outlet.I2 = 6, outlet.J2 = 9;
  outlet.kind = 2, outlet.flowBCType = 4, outlet.sedimentBCType = 5;
  outlet.flowAngle = -30.0;
  outlet.tidalFlag = 1;
  outlet.flowSeriesFile = "out.shg";
  outlet.suspendedLoadFile = "c.sbc";
  NodeStringRecord level;
  level.I1 = 7, level.J1 = 0, level.I2 = 7, level.J2 = 4;
  level.kind = 2, level.flowBCType = 1, level.bcValue = 101.75;
  NodeStringRecord none;
  none.kind = 0, none.flowBCType = 3, none.sedimentBCType = 1;

  CTempFolder folder;
  const std::string path = folder.File("case.nsg");
  const NodeStringFileContent written{{inlet, outlet, level, none}};
  ASSERT_TRUE(WriteNodeStringFile(path, written).Ok());
  const FileRead<NodeStringFileContent> read =
      ReadNodeStringFile(path, NodeStringFileLimits::Mesh(8, 10));
  ASSERT_TRUE(read.Ok()) << read.outcome.message;
  ASSERT_EQ(read.record.strings.size(), 4u);
  const NodeStringRecord& i = read.record.strings[0];
  EXPECT_EQ(i.J1, 2);
  EXPECT_EQ(i.J2, 7);
  EXPECT_EQ(i.headerReals, inlet.headerReals);
  EXPECT_EQ(i.flowAngle, 12.5);
  EXPECT_EQ(i.flowSeriesFile, "in flow.dhg");
  EXPECT_EQ(i.bedloadFile, "a.bbc");
  EXPECT_EQ(i.suspendedLoadFile, "b.sbc");
  const NodeStringRecord& o = read.record.strings[1];
  EXPECT_EQ(o.I2, 6);
  EXPECT_EQ(o.flowAngle, -30.0);
  EXPECT_EQ(o.tidalFlag, 1);
  EXPECT_EQ(o.flowSeriesFile, "out.shg");
  EXPECT_EQ(o.suspendedLoadFile, "c.sbc");
  EXPECT_EQ(read.record.strings[2].bcValue, 101.75);
  EXPECT_EQ(read.record.strings[3].flowBCType, 3) << "no lines follow a string of no kind";

  // Writing what was read must give the same bytes, which also covers the written fields that are
  // not compared one by one above.
  const std::string first = CTempFolder::Read(path);
  ASSERT_TRUE(WriteNodeStringFile(path, read.record).Ok());
  EXPECT_EQ(CTempFolder::Read(path), first);
}

TEST(NodeStringFile, AFileThatCannotBeWrittenGivesTheSaveMessage) {
  CTempFolder folder;
  // A folder already has the file's name, so opening it for writing fails whatever rights the user
  // has.
  std::filesystem::create_directory(folder.File("case.nsg"));
  const FileOutcome outcome = WriteNodeStringFile(folder.File("case.nsg"), {});
  EXPECT_FALSE(outcome.Ok());
  EXPECT_EQ(outcome.message,
            "The \".nsg\" file may be write protected or used by other application.");
  EXPECT_EQ(outcome.caption, "QOVA_GUI-File Save Error");
}

// The step to 1-based numbers has to be done in a type wider than int: 2147483647 becomes
// 2147483648 instead of overflowing. An index of -1 is shown as 0.
TEST(NodeStringFile, MessagesNameARangeOneBasedEvenAtTheLargestIndex) {
  EXPECT_EQ(DescribeBoundaryConditionFile(0, 0, 0, 10),
            "The boundary condition defined at\nFrom (I,J) = 1, 1;  To (I,J) = 1, 11\n"
            " requires the file\n");
  EXPECT_EQ(NodeRangeText(2147483647, 3, -1, 2147483647),
            "From (I,J) = 2147483648, 4;  To (I,J) = 0, 2147483648");
}

}  // namespace
