/*
 * Reads node string files written line by line in the tests and compares the records that
 * ReadNodeStringFile fills in. Numbers are taken as one stream in which line ends count as blanks,
 * whereas paths depend on the line they stand in. The values in a record's header decide which
 * angle, flag and path entries follow it, so one misread entry would shift the ones after it.
 */
#include "io/NodeStringFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TempFolder.h"

namespace {

// The ten header values are spread over two lines: 0 0 0, then 10 as J2, 2 as kind, 4 and 5 as the
// flow and sediment types, and 0.25 as the first of the reals.
TEST(NodeStringFile, ReadsNumbersAcrossLineEnds) {
  CTempFolder folder;
  const std::string path = folder.Write("case.nsg",
                                        "1\r\n"
                                        "0 0 0\r\n10 2 4 5 0.25 0 0\r\n"
                                        "7.5\tout.shg\r\n"
                                        "\r\n  1\r\n"
                                        "b.sbc\r\n");
  std::vector<NodeStringRecord> records;
  int announced = 0;
  ASSERT_EQ(ReadNodeStringFile(path, records, announced), NodeStringFileResult::Read);
  EXPECT_EQ(announced, 1);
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
  // The first record has three paths after its header, the second one path and a flag. Blanks
  // around a path are dropped, and the double blank inside the first one comes back as a single
  // blank.
  CTempFolder folder;
  const std::string longPath = std::string(230, 'p');
  const std::string path = folder.Write("case.nsg",
                                        "2\r\n"
                                        "0 0 0 10 1 3 3 0 0 0\r\n"
                                        "0.5\tin  flow.dhg\r\n"
                                        "  a.bbc \r\n" +
                                            longPath +
                                            "\r\n"
                                            "4 0 4 10 2 4 0 0 0 0\r\n"
                                            "1\tout.shg\r\n"
                                            "1\r\n");
  std::vector<NodeStringRecord> records;
  int announced = 0;
  ASSERT_EQ(ReadNodeStringFile(path, records, announced), NodeStringFileResult::Read);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].flowSeriesFile, "in flow.dhg");
  EXPECT_EQ(records[0].bedloadFile, "a.bbc");
  // The 30 characters beyond the limit must be skipped as well; left unread, they would stand
  // where the second record's numbers are expected.
  EXPECT_EQ(records[0].suspendedLoadFile, std::string(200, 'p')) << "at most 200 characters";
  EXPECT_EQ(records[1].flowSeriesFile, "out.shg");
  EXPECT_EQ(records[1].tidalFlag, 1);
}

}  // namespace
