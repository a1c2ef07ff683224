/*
 * Reads and writes the text form of chemical results: a header with time and layer count, then for
 * each node its number, four water values, its own layer count and as many lines of five bed
 * values. The Read helper writes a text to a temporary file and loads it with fixed node settings,
 * so a test varies only the text and the layer limit. Results are checked by status as well as by
 * content, because a header out of range is skipped while a faulty body is refused.
 */
#include "formats/ChemicalResultsFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "TempFolder.h"

namespace {

// These are zero-based positions among three nodes; Body numbers the same nodes 1 and 3.
const std::vector<std::uint32_t> kTwoActive = {0, 2};
constexpr int kMaxLayers = 5;

// Node one with a single layer line, node two with none.
std::string Body() {
  return "1\r\n1\t2\t3\t4\r\n1\r\n5\t6\t7\t8\t9\r\n"
         "3\r\n11\t12\t13\t14\r\n0\r\n";
}

// Each call writes the same file name again, so a test can try several texts in one folder.
FileRead<ChemicalResultsContent> Read(const CTempFolder& folder, const std::string& text,
                                      int maxLayers = kMaxLayers) {
  return ReadChemicalResultsFile(folder.Write("river.ch_mdw", text), kTwoActive, 3, maxLayers);
}

TEST(ChemicalResultsFile, ReadsEachNodesWaterValuesAndItsOwnCountOfLayerLines) {
  CTempFolder folder;
  const auto read = Read(folder, "3600\t3\r\n" + Body());
  ASSERT_TRUE(read.Ok()) << read.outcome.message;
  const ChemicalResultsContent& content = read.record;
  EXPECT_EQ(content.time, 3600.0);
  EXPECT_EQ(content.layerCount, 3);
  EXPECT_EQ(content.index, (std::vector<std::int64_t>{1, 3}));
  EXPECT_EQ(content.water, (std::vector<double>{1, 2, 3, 4, 11, 12, 13, 14}));
  EXPECT_EQ(content.layers, (std::vector<std::int32_t>{1, 0}));
  EXPECT_EQ(content.bed, (std::vector<double>{5, 6, 7, 8, 9}));
}

TEST(ChemicalResultsFile, AHeaderBeyondTheLimitsIsPassedOverSilentlyAndABadBodyIsRefused) {
  CTempFolder folder;
  struct Case {
    const char* header;
    FileStatus status;
  };
  // The limit on the time is inclusive: 1e40 is still read, while 1e41 of either sign is skipped,
  // as is a layer count of -1.
  for (const Case& c : {Case{"1e41\t3", FileStatus::Skipped},
                        {"-1e41\t3", FileStatus::Skipped},
                        {"0\t-1", FileStatus::Skipped},
                        {"1e40\t3", FileStatus::Done}}) {
    const auto read = Read(folder, std::string(c.header) + "\r\n" + Body());
    EXPECT_EQ(read.outcome.status, c.status) << c.header;
    EXPECT_FALSE(read.outcome.HasMessage()) << c.header;
  }
  // The first text ends after the 7 of node one's layer line, since the first 20 characters of
  // Body include its line ends. The second has a letter among the water values, and the third asks
  // for 6 layers where 5 are allowed.
  for (const std::string& bad :
       std::vector<std::string>{"0\t3\r\n" + Body().substr(0, 20),
                                "0\t3\r\n1\r\n1\t2\tx\t4\r\n0\r\n3\r\n1\t2\t3\t4\r\n0\r\n",
                                "0\t3\r\n1\r\n1\t2\t3\t4\r\n6\r\n"}) {
    const auto read = Read(folder, bad);
    EXPECT_EQ(read.outcome.status, FileStatus::Refused) << bad;
    EXPECT_EQ(read.outcome.message, "Fail to load chemical results file !");
  }
  // The body that loads elsewhere fails here because node one has one layer and the limit is 0.
  EXPECT_EQ(Read(folder, "0\t3\r\n" + Body(), 0).outcome.status, FileStatus::Refused);
}

TEST(ChemicalResultsFile, WritesTheHeaderTheNodesAndTheirLayerLinesInEitherNotation) {
  ChemicalResultsContent content;
  content.time = 0.5;
  // Differs on purpose from the node's own count of 1: the header gets this value as it is, and
  // only the node's count decides how many layer lines follow.
  content.layerCount = 2;
  content.index = {7};
  content.water = {1, 2, 3, 4};
  content.layers = {1};
  // One third has no exact decimal form, so it shows the precision of each notation: six
  // significant digits in general, eight decimals in scientific.
  content.bed = {5, 6, 7, 8, 1.0 / 3.0};
  CTempFolder folder;
  const std::string general = folder.File("general.ch_mdw");
  ASSERT_TRUE(WriteChemicalResultsFile(general, content, ChemicalNumbers::General).Ok());
  EXPECT_EQ(CTempFolder::Read(general),
            "0.5\t2\r\n7\r\n1\t2\t3\t4\r\n1\r\n5\t6\t7\t8\t0.333333\r\n");
  const std::string scientific = folder.File("scientific.ch_mdw");
  ASSERT_TRUE(WriteChemicalResultsFile(scientific, content, ChemicalNumbers::Scientific8).Ok());
  EXPECT_NE(CTempFolder::Read(scientific).find("3.33333333e-01"), std::string::npos);
  // The node is numbered 7 in the file while the list of active nodes holds only position 0, and
  // the read still succeeds.
  const auto back = ReadChemicalResultsFile(general, {0}, 1, kMaxLayers);
  ASSERT_TRUE(back.Ok());
  EXPECT_EQ(back.record.bed[3], 8.0);
}

}  // namespace
