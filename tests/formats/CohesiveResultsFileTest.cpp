/*
 * Covers the text files for cohesive results and for bed ids, written and read back. The results
 * keep their values in flat arrays, while the node indices are passed to the writer separately.
 * The reader is told the node and layer counts by its caller and takes only the class count from
 * the file, so the same text may be complete for one pair of counts and too short for another.
 */
#include "formats/CohesiveResultsFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "TempFolder.h"

namespace {

// Two classes and one layer over two nodes, as the writer writes them.
CohesiveResultsContent TwoNodes() {
  // The fractions run node by node and class by class: 0.25 and 0.75 belong to the first node, the
  // two halves to the second.
  CohesiveResultsContent content;
  content.time = 60;
  content.classes = 2;
  content.layers = 1;
  content.total = {1.5, 2.5};
  content.fractions = {0.25, 0.75, 0.5, 0.5};
  content.thickness = {0.1, 0.2};
  content.dryDensity = {500, 600};
  content.shearStrength = {0.3, 0.4};
  content.layerFractions = {0.6, 0.4, 0.9, 0.1};
  return content;
}

TEST(CohesiveResultsFile, RoundTripsWithTheNodesZeroBasedIndices) {
  CTempFolder folder;
  const std::string path = folder.File("river.cs_mdw");
  ASSERT_TRUE(WriteCohesiveResultsFile(path, TwoNodes(), {0, 4}).Ok());
  const std::string text = CTempFolder::Read(path);
  // After the total and the fractions, a node repeats its index and adds one zero for each class.
  // Its layer line begins with the index again, which makes the second node's lines start with 4.
  EXPECT_EQ(text,
            "60\t2\r\n"
            "0\t1.5\r\n0.25\t0.75\t\r\n0\r\n0\r\n0\r\n0\t0.1\t500\t0.3\r\n0.6\t0.4\t\r\n"
            "4\t2.5\r\n0.5\t0.5\t\r\n4\r\n0\r\n0\r\n4\t0.2\t600\t0.4\r\n0.9\t0.1\t\r\n");
  const auto read = ReadCohesiveResultsFile(path, 2, 1);
  ASSERT_TRUE(read.Ok()) << read.outcome.message;
  EXPECT_EQ(read.record.classes, 2);
  EXPECT_EQ(read.record.total, TwoNodes().total);
  EXPECT_EQ(read.record.fractions, TwoNodes().fractions);
  EXPECT_EQ(read.record.dryDensity, TwoNodes().dryDensity);
  EXPECT_EQ(read.record.layerFractions, TwoNodes().layerFractions);
}

TEST(CohesiveResultsFile, NoLayersNegativeClassesAndShortFiles) {
  CTempFolder folder;
  // Total and fraction share a line here although the writer puts them on two, so line breaks do
  // not matter to the reader. With one class, a single zero follows the repeated index.
  const auto none =
      ReadCohesiveResultsFile(folder.Write("none.cs_mdw", "0\t1\r\n0\t3\t1\t\r\n0\r\n0\r\n"), 1, 0);
  ASSERT_TRUE(none.Ok()) << none.outcome.message;
  EXPECT_TRUE(none.record.thickness.empty());
  EXPECT_EQ(none.record.total, (std::vector<double>{3}));
  // These are a negative class count, a file that ends one value short, and a letter in place of
  // the total.
  for (const char* bad :
       {"0\t-1\r\n", "0\t1\r\n0\t3\t1\t\r\n0\r\n", "0\t1\r\n0\tx\t1\t\r\n0\r\n0\r\n"}) {
    const auto read = ReadCohesiveResultsFile(folder.Write("bad.cs_mdw", bad), 1, 0);
    EXPECT_EQ(read.outcome.status, FileStatus::Refused) << bad;
    EXPECT_EQ(read.outcome.message, "Fail to load cohesive results file !");
  }
  // An absent file has a status of its own, apart from one that cannot be read.
  EXPECT_EQ(ReadCohesiveResultsFile(folder.File("absent"), 1, 0).outcome.status,
            FileStatus::Missing);
}

TEST(CohesiveResultsFile, BedIdsAreWrittenTruncatedAndReadTwoANode) {
  CTempFolder folder;
  const std::string path = folder.File("river.id_bed");
  // The two lists become columns, one line a node. Fractions are cut towards zero, so 2.9 becomes
  // 2 and -1.5 becomes -1 rather than -2.
  ASSERT_TRUE(WriteCohesiveBedIdsFile(path, {{2.9, -1.5}, {3, 4}}).Ok());
  EXPECT_EQ(CTempFolder::Read(path), "2\t3\r\n-1\t4\r\n");
  const auto read = ReadCohesiveBedIdsFile(path, 2);
  ASSERT_TRUE(read.Ok());
  EXPECT_EQ(read.record.sample, (std::vector<double>{2, -1}));
  EXPECT_EQ(read.record.cohesive, (std::vector<double>{3, 4}));
  // The file has lines for two nodes, too few for three.
  EXPECT_EQ(ReadCohesiveBedIdsFile(path, 3).outcome.status, FileStatus::Refused);
}

}  // namespace
