/*
 * Checks the sediment history file in three ways: the exact bytes WriteSedimentResultsFile puts
 * out, what ReadSedimentResultsFile takes back, and how ResetSedimentResultsTime zeroes the time
 * at the head. A file opens with time, mode, minimum thickness, layers and classes; then follow
 * section A by node and layer, B by node, and C for each load the mode carries. The reader gets
 * the mesh size, wet pattern and class count from the caller and refuses a file that disagrees
 * with them. ThreeByTwoContent builds the record that the round trip and the refusal cases start
 * from.
 */
#include "formats/SedimentResultsFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "TempFolder.h"

namespace {

// A 3 x 2 mesh whose node 3 (i 0, j 1) is dead.
const std::vector<std::uint8_t> kThreeByTwoWet = {1, 1, 1, 0, 1, 1};
// The record's arrays are indexed by position in this list, not by node number. The two differ
// from position 3 on, which holds node 4 because the dead node is left out.
const std::vector<int> kThreeByTwoNodes = {0, 1, 2, 4, 5};

SedimentResultsLimits ThreeByTwo(int classes = 0) { return {3, 2, kThreeByTwoWet, classes}; }

// Values that 8 decimals keep exactly, different for every node, class and array.
double Value(std::size_t m, int c, int array) { return array + 0.125 * (m + 1) + 0.0078125 * c; }

SedimentResultsContent ThreeByTwoContent(int mode, int layers, int classes) {
  SedimentResultsContent content;
  content.header = {7200.25, mode, 0.05, layers, classes};
  content.bedLoad = CarriesBedLoad(mode);
  content.suspendedLoad = CarriesSuspendedLoad(mode);
  content.nodes = kThreeByTwoNodes;
  for (std::size_t m = 0; m < content.nodes.size(); ++m) {
    for (int l = 0; l < layers; ++l) content.layerThickness.push_back(Value(m, l, 1));
    // The quotient still fits 8 decimals: 2.125 / 1000 is written as 0.00212500 and parses back to
    // the same double, so the round trip can compare exactly.
    content.d50.push_back(Value(m, 0, 2) / 1000.0);
    content.bedChange.push_back(-Value(m, 0, 3));
    if (content.bedLoad) content.bedLoadRate.push_back(Value(m, 0, 4));
    if (content.suspendedLoad) content.suspendedRate.push_back(Value(m, 0, 5));
    // Classes run fastest, so the fraction of class c at position m lies at m * classes + c.
    // Arrays of a load that the mode lacks stay empty.
    for (int c = 0; c < classes; ++c) {
      content.finalFractions.push_back(Value(m, c, 6));
      if (content.bedLoad) content.bedLoadFractions.push_back(Value(m, c, 7));
      if (content.suspendedLoad) content.suspendedFractions.push_back(Value(m, c, 8));
    }
  }
  return content;
}

void ExpectNotLoaded(const FileOutcome& outcome, FileStatus status = FileStatus::Refused) {
  EXPECT_EQ(outcome.status, status);
  EXPECT_EQ(outcome.message, "Fail to load sediment history file !");
  EXPECT_EQ(outcome.caption, "QOVA_GUI-File Error");
}

TEST(SedimentResultsFile, TransportModeChoosesTheLoadParts) {
  struct Case {
    int mode;
    bool bedLoad, suspendedLoad;
  } cases[] = {{0, true, true},  {1, true, false}, {2, false, true}, {3, true, true},
               {4, true, false}, {5, false, true}, {6, false, true}, {7, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    EXPECT_EQ(CarriesBedLoad(c.mode), c.bedLoad);
    EXPECT_EQ(CarriesSuspendedLoad(c.mode), c.suspendedLoad);
  }
}

// Two wet nodes of a 2 x 2 mesh, nodes 1 (i 1, j 0) and 2 (i 0, j 1): n, j and i differ.
TEST(SedimentResultsFile, WritesTheLayoutByteForByte) {
  CTempFolder folder;
  SedimentResultsContent content;
  content.header = {3600.5, 1, 0.05, 2, 2};
  content.bedLoad = true;
  content.suspendedLoad = false;
  content.nodes = {1, 2};
  content.layerThickness = {0.1, 0.2, 0.3, 0.4};
  content.finalFractions = {0.25, 0.75, 0.5, 0.5};
  content.d50 = {0.001, 0.002};
  content.bedChange = {-0.125, 0.0625};
  content.bedLoadRate = {1.5, 2.5};
  content.bedLoadFractions = {0.1, 0.9, 0.2, 0.8};
  const std::string path = folder.File("river_Run-1.sdm");
  // The 2 is the number of nodes in a mesh row, from which the 1-based columns n, j and i are
  // derived: node 2 gives n = 3, j = 2 / 2 + 1 = 2 and i = 2 % 2 + 1 = 1.
  ASSERT_TRUE(WriteSedimentResultsFile(path, 2, content).Ok());
  // Fractions are written for the first layer alone; the deeper layer's line and the second line
  // of each node in section B hold zeros. A load in section C takes four lines per node: the rate,
  // its fractions, the first layer's thickness again (0.1 for the first node, 0.3 for the second)
  // and zeros.
  const std::string zeros = "0.00000000\t0.00000000\t\r\n";
  const std::string expected =
      "3600.50000000\r\n1\r\n0.05000000\t2\t2\r\n"
      // section A
      "2\t1\t2\t1\t0.10000000\r\n0.25000000\t0.75000000\t\r\n2\t1\t2\t2\t0.20000000\r\n" +
      zeros + "3\t2\t1\t1\t0.30000000\r\n0.50000000\t0.50000000\t\r\n3\t2\t1\t2\t0.40000000\r\n" +
      zeros +
      // section B
      "2\t1\t2\t0.00100000\t-0.12500000\r\n" + zeros + "3\t2\t1\t0.00200000\t0.06250000\r\n" +
      zeros +
      // section C: the bed load alone
      "2\t1\t2\t1.50000000\r\n0.10000000\t0.90000000\t\r\n2\t1\t2\t0.10000000\r\n" + zeros +
      "3\t2\t1\t2.50000000\r\n0.20000000\t0.80000000\t\r\n3\t2\t1\t0.30000000\r\n" + zeros;
  EXPECT_EQ(CTempFolder::Read(path), expected);
}

TEST(SedimentResultsFile, EveryWrittenValueReadsBack) {
  struct Case {
    int mode, layers;
  } cases[] = {{1, 1}, {1, 3}, {3, 1}, {3, 3}, {5, 1}, {5, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", L " << c.layers);
    CTempFolder folder;
    const SedimentResultsContent written = ThreeByTwoContent(c.mode, c.layers, 2);
    const std::string path = folder.File("river_Run-2.sdm");
    ASSERT_TRUE(WriteSedimentResultsFile(path, 3, written).Ok());

    // Section A has two lines per layer and node, B two per node, C four per load and node.
    const std::string text = CTempFolder::Read(path);
    const int loads = int{written.bedLoad} + int{written.suspendedLoad};
    // The 3 is the header and the 5 the wet nodes. Mode 3 with three layers gives 3 + 5 * (6 + 2 +
    // 8) = 83 lines.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3 + 5 * (2 * c.layers + 2 + 4 * loads));

    const FileRead<SedimentResultsContent> read = ReadSedimentResultsFile(path, ThreeByTwo(2));
    ASSERT_TRUE(read.Ok()) << read.outcome.message;
    const SedimentResultsContent& back = read.record;
    EXPECT_EQ(back.header.time, 7200.25);
    EXPECT_EQ(back.header.transportMode, c.mode);
    EXPECT_EQ(back.header.minThickness, 0.05);
    EXPECT_EQ(back.header.layers, c.layers);
    EXPECT_EQ(back.header.classes, 2);
    EXPECT_EQ(back.bedLoad, written.bedLoad);
    EXPECT_EQ(back.suspendedLoad, written.suspendedLoad);
    EXPECT_EQ(back.nodes, kThreeByTwoNodes);
    EXPECT_EQ(back.finalFractions, written.finalFractions);
    EXPECT_EQ(back.d50, written.d50);
    EXPECT_EQ(back.bedChange, written.bedChange);
    EXPECT_EQ(back.bedLoadRate, written.bedLoadRate);
    EXPECT_EQ(back.bedLoadFractions, written.bedLoadFractions);
    EXPECT_EQ(back.suspendedRate, written.suspendedRate);
    EXPECT_EQ(back.suspendedFractions, written.suspendedFractions);
    // Thickness is written but not kept by the reader, so this array does not come back.
    EXPECT_TRUE(back.layerThickness.empty());
  }
}

// The solver's files may carry more digits, other spacing and overlong lines than the writer:
// numbers are read past whatever their lines look like.
TEST(SedimentResultsFile, ReadsPastTheNumbersKeptForTheEyeWhateverTheirForm) {
  CTempFolder folder;
  // One node, one class and two layers. The time in exponent form is 3600, spaces stand in for
  // tabs, and 300 zeros pad the second layer's thickness. That layer's fraction 0 must not end up
  // in finalFractions, which keeps the first layer's 0.25 alone.
  std::string text = "0.360000000000000E+004\r\n1\r\n0.05 2 1\r\n";
  text += "1 1 1 1 0.1\r\n0.25\r\n1 1 1 2 " + std::string(300, '0') + "0.2\r\n0\r\n";
  text += "1 1 1 0.003 -0.5\r\n0\r\n";
  text += "1 1 1 4.5\r\n1.0\t\r\n1 1 1 0.1\r\n0.0\t\r\n";
  const std::vector<std::uint8_t> wet = {1};
  const FileRead<SedimentResultsContent> read =
      ReadSedimentResultsFile(folder.Write("one.sdm", text), {1, 1, wet, 1});
  ASSERT_TRUE(read.Ok()) << read.outcome.message;
  EXPECT_EQ(read.record.header.time, 3600.0);
  EXPECT_EQ(read.record.finalFractions, std::vector<double>{0.25});
  EXPECT_EQ(read.record.d50, std::vector<double>{0.003});
  EXPECT_EQ(read.record.bedChange, std::vector<double>{-0.5});
  EXPECT_EQ(read.record.bedLoadRate, std::vector<double>{4.5});
  EXPECT_TRUE(read.record.suspendedRate.empty());
}

TEST(SedimentResultsFile, FilesThatCannotBeTakenAreRefused) {
  CTempFolder folder;
  const std::string path = folder.File("good.sdm");
  ASSERT_TRUE(WriteSedimentResultsFile(path, 3, ThreeByTwoContent(3, 2, 2)).Ok());
  const std::string good = CTempFolder::Read(path);
  // The last line that begins with node 5's n, j and i is the repeated thickness of the suspended
  // load, so only this line and the zeros after it are cut off.
  const std::string lastNodeCut = good.substr(0, good.rfind("6\t2\t3\t"));
  std::string letter = good;
  // The new text is as long as the old, so the letter alone causes the refusal.
  letter.replace(letter.find("-3.12500000"), 11, "-3.1x500000");  // the first bed change
  // The "no layer" and "no class" cases put a new header before the good file's data, so only the
  // count can be the reason. For "no class" the caller's count is 0 too, which rules out a mere
  // mismatch.
  struct Case {
    const char* what;
    std::string text;
    int classes;
  } cases[] = {
      {"the last node missing", lastNodeCut, 2},
      {"the last class value cut", good.substr(0, good.size() - 14), 2},
      {"a letter in a number", letter, 2},
      {"no layer", "0.0\r\n3\r\n0.05\t0\t2\r\n" + good.substr(good.find("1\t1\t1")), 2},
      {"no class", "0.0\r\n3\r\n0.05\t2\t0\r\n" + good.substr(good.find("1\t1\t1")), 0},
      {"other classes than the bed's", good, 3},
      {"more layers than the file can hold", "0.0\r\n3\r\n0.05\t2000000000\t2\r\n", 2},
      {"more classes than the file can hold", "0.0\r\n3\r\n0.05\t2\t2000000000\r\n", 0},
      {"a header without numbers", "time\r\n", 2},
      {"an empty file", "", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectNotLoaded(
        ReadSedimentResultsFile(folder.Write("bad.sdm", c.text), ThreeByTwo(c.classes)).outcome);
  }
  // A pattern that is not the mesh's.
  ExpectNotLoaded(ReadSedimentResultsFile(path, {2, 2, kThreeByTwoWet, 2}).outcome);
  ExpectNotLoaded(ReadSedimentResultsFile(folder.File("missing.sdm"), ThreeByTwo()).outcome,
                  FileStatus::Missing);
}

TEST(SedimentResultsFile, ResetZeroesTheSolverTimeInPlace) {
  CTempFolder folder;
  const std::string rest = "\r\n3\r\n0.500000000000000E-001\t1\t1\r\n1\t1\t1\t1\t0.1\r\n";
  // The old exponent's last digit stays behind the new one and gives E+0004; with a zero mantissa
  // the number is zero all the same, and the file keeps its length.
  const std::string path = folder.Write("river_Run-4.sdm", "  0.123456789012345E+04" + rest);
  ASSERT_TRUE(ResetSedimentResultsTime(path).Ok());
  // 22 bytes change; the 23rd character of the longer time and everything after stay.
  EXPECT_EQ(CTempFolder::Read(path), "0.000000000000000E+0004" + rest);
}

// A time shorter than those 22 bytes has no room for the long form, so 0.00000000 replaces it and
// the rest moves: 12.5 grows by six bytes, the writer's 13-character time shrinks by three. The
// 21-character case lies just below the limit.
TEST(SedimentResultsFile, ResetRewritesAShortTimeAndKeepsEveryLaterByte) {
  struct Case {
    const char* what;
    std::string head, rest;
  } cases[] = {
      {"the writer's header", "7200.25000000", "\r\n3\r\n0.05000000\t1\t1\r\n1\t1\t1\t1\t0.1\r\n"},
      {"a line end of LF", "12.5", "\n1\n0.05 1 1\n"},
      {"21 characters", std::string(20, '1') + ".", "\r\nlater bytes \x01\x02 kept"},
      {"a single line", "12.5", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CTempFolder folder;
    const std::string path = folder.Write("river_Run-4.sdm", c.head + c.rest);
    ASSERT_TRUE(ResetSedimentResultsTime(path).Ok());
    EXPECT_EQ(CTempFolder::Read(path), "0.00000000" + c.rest);
  }
}

TEST(SedimentResultsFile, ResetOfAMissingFileCreatesNothing) {
  CTempFolder folder;
  const std::string path = folder.File("river_Run-4.sdm");
  EXPECT_EQ(ResetSedimentResultsTime(path).status, FileStatus::Missing);
  // A reset that opened the path for plain writing would leave a new empty file behind.
  EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
