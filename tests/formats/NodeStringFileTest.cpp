#include "formats/NodeStringFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TempFolder.h"

namespace {

// The records of a file holding these bytes, which must read in full.
std::vector<NodeStringRecord> RecordsOf(const std::string& bytes) {
  CTempFolder folder;
  std::vector<NodeStringRecord> records;
  int announced = 0;
  EXPECT_EQ(ReadNodeStringFile(folder.Write("case.nsg", bytes), records, announced),
            NodeStringFileResult::Read);
  EXPECT_EQ(announced, static_cast<int>(records.size()));
  return records;
}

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

}  // namespace
