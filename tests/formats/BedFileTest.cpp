#include "formats/BedFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "TempFolder.h"

namespace {

// A 3 x 2 mesh whose node 3 (i 0, j 1) is dead.
const std::vector<std::uint8_t> kThreeByTwoWet = {1, 1, 1, 0, 1, 1};
constexpr int kTableSize = 500;

BedFileLimits ThreeByTwo() { return {3, 2, kThreeByTwoWet, kTableSize}; }

std::string LayerLines(const std::string& first, const std::string& second) {
  return "1\t" + first + "\t1.00000000\r\n2\t" + second + "\t2.00000000\r\n";
}

// Two classes, two layers and two samples over the five wet nodes, as the writer writes them.
std::string TwoSampleFile() {
  std::string text =
      "2\t2\r\n0.10000000\r\n2\r\n"
      "1\t0.35000000\t0.30000000\t0.70000000\t\r\n"
      "2\t0.45000000\t0.60000000\t0.40000000\t\r\n";
  const char* nodes[] = {"1\t1\t1", "1\t2\t-1", "1\t3\t2", "2\t2\t0", "2\t3\t7"};
  for (int m = 0; m < 5; ++m)
    text += std::string(nodes[m]) + "\t-0.50000000\t0.75000000\r\n" +
            LayerLines("0.0" + std::to_string(m + 1) + "000000", "0.25000000");
  return text;
}

void ExpectNotLoaded(const FileOutcome& outcome, FileStatus status = FileStatus::Refused) {
  EXPECT_EQ(outcome.status, status);
  EXPECT_EQ(outcome.message, "Fail to load .bed file !");
  EXPECT_EQ(outcome.caption, "QOVA_GUI-File Error");
}

TEST(BedFile, ReadsSamplesAndTheWetNodesInTheMeshOrder) {
  CTempFolder folder;
  const FileRead<BedFileContent> read =
      ReadBedFile(folder.Write("river.bed", TwoSampleFile()), ThreeByTwo());
  ASSERT_TRUE(read.Ok()) << read.outcome.message;
  const BedFileContent& bed = read.record;
  EXPECT_EQ(bed.classes, 2);
  EXPECT_EQ(bed.layers, 2);
  EXPECT_EQ(bed.minThickness, 0.1);
  ASSERT_EQ(bed.samples.size(), 2u);
  EXPECT_EQ(bed.samples[1].porosity, 0.45);
  EXPECT_EQ(bed.samples[1].fractions, (std::vector<double>{0.6, 0.4}));
  EXPECT_EQ(bed.LastFractions(), (std::vector<double>{0.6, 0.4}));
  ASSERT_EQ(bed.nodes.size(), 5u);
  // The fourth wet node is node 4 (i 1, j 1): the dead node has no lines.
  EXPECT_EQ(bed.nodes[3].i, 1);
  EXPECT_EQ(bed.nodes[3].j, 1);
  EXPECT_EQ(bed.nodes[1].erodibility, -1);
  EXPECT_EQ(bed.nodes[4].erodibility, 7);
  EXPECT_EQ(bed.nodes[4].maxErosion, -0.5);
  EXPECT_EQ(bed.nodes[4].maxDeposition, 0.75);
  ASSERT_EQ(bed.layerValues.size(), 5u * 2 * 2);
  EXPECT_EQ(bed.layerValues[3 * 4 + 0], 0.04);  // node 4, layer 1: thickness
  EXPECT_EQ(bed.layerValues[3 * 4 + 3], 2.0);   // node 4, layer 2: sample
}

// The node, sample and layer numbers are there for the eye: the reader goes by the order.
TEST(BedFile, NumbersForTheEyeAreNotLookedAt) {
  CTempFolder folder;
  const std::string text =
      "1\t1\r\n0.05\r\n1\r\n9\t0.4\t1\t\r\n"
      "7\t7\t1\t-1\t1\r\n3\t0.5\t1\r\n"
      "0\t0\t2\t-2\t2\r\n3\t0.6\t1\r\n";
  const FileRead<BedFileContent> read =
      ReadBedFile(folder.Write("river.bed", text), {2, 1, std::vector<std::uint8_t>{1, 1}, 500});
  ASSERT_TRUE(read.Ok()) << read.outcome.message;
  ASSERT_EQ(read.record.nodes.size(), 2u);
  EXPECT_EQ(read.record.nodes[1].i, 1);
  EXPECT_EQ(read.record.nodes[1].erodibility, 2);
  EXPECT_EQ(read.record.layerValues[2], 0.6);
}

TEST(BedFile, MissingShortAndWrongFilesAreNotLoaded) {
  CTempFolder folder;
  ExpectNotLoaded(ReadBedFile(folder.File("river.bed"), ThreeByTwo()).outcome, FileStatus::Missing);
  const std::string good = TwoSampleFile();
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"the last layer line cut", good.substr(0, good.size() - 20)},
      {"a sample line short", good.substr(0, good.find("2\t0.45"))},
      {"more samples than the table holds", "2\t2\r\n0.1\r\n501\r\n"},
      {"a negative class count", "-1\t2\r\n0.1\r\n0\r\n"},
      {"a negative layer count", "1\t-2\r\n0.1\r\n0\r\n"},
      {"no number", "2\tx\r\n"},
      {"no header at all", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectNotLoaded(ReadBedFile(folder.Write("river.bed", c.bytes), ThreeByTwo()).outcome);
  }
}

// A bed of the table's full size reads; one sample more does not.
TEST(BedFile, FullSampleTableIsReadWhole) {
  CTempFolder folder;
  BedFileContent bed;
  bed.classes = 1;
  bed.layers = 1;
  bed.minThickness = 0.05;
  for (int k = 0; k < kTableSize; ++k) bed.samples.push_back({0.3 + k / 10000.0, {k / 1000.0}});
  const std::vector<std::uint8_t> wet = {1};
  bed.nodes.push_back({0, 0, 1, -90.0, 90.0});
  bed.layerValues = {0.05, 500.0};
  const std::string path = folder.File("river.bed");
  ASSERT_TRUE(WriteBedFile(path, bed).Ok());
  const FileRead<BedFileContent> read = ReadBedFile(path, {1, 1, wet, kTableSize});
  ASSERT_TRUE(read.Ok()) << read.outcome.message;
  ASSERT_EQ(read.record.samples.size(), 500u);
  EXPECT_DOUBLE_EQ(read.record.samples[499].porosity, 0.3499);
  EXPECT_DOUBLE_EQ(read.record.LastFractions()[0], 0.499);
  EXPECT_EQ(read.record.layerValues[1], 500.0);
  ExpectNotLoaded(ReadBedFile(path, {1, 1, wet, kTableSize - 1}).outcome);
}

// Counts are checked against the file's size as products before anything is sized by them.
TEST(BedFile, CountsTheFileCannotHoldAreRefusedBeforeAnythingIsSized) {
  CTempFolder folder;
  // 500 samples of 140,000 classes under 280,000 blanks: a table of 70 million fractions.
  ExpectNotLoaded(
      ReadBedFile(folder.Write("classes.bed", "140000 0 0 500\n" + std::string(280000, ' ')),
                  ThreeByTwo())
          .outcome);
  // 40,000 layers on a 40 x 50 mesh of dead nodes: no node line needed, yet 80,000 layer
  // values would be kept for every node.
  const std::vector<std::uint8_t> dead(40 * 50, 0);
  const std::string layers = folder.Write("layers.bed", "0 40000 0 0\n" + std::string(80000, ' '));
  ExpectNotLoaded(ReadBedFile(layers, {40, 50, dead, kTableSize}).outcome);
  // An ordinary bed on the same mesh needs no per-node value from the file.
  const FileRead<BedFileContent> ordinary =
      ReadBedFile(folder.Write("ordinary.bed", "1\t3\r\n0.05\r\n0\r\n"), {40, 50, dead, 500});
  EXPECT_TRUE(ordinary.Ok()) << ordinary.outcome.message;
  EXPECT_EQ(ordinary.record.layers, 3);
}

TEST(BedFile, WrittenFileHasCrLfLinesAndATabAfterEveryFraction) {
  CTempFolder folder;
  const FileRead<BedFileContent> read =
      ReadBedFile(folder.Write("river.bed", TwoSampleFile()), ThreeByTwo());
  ASSERT_TRUE(read.Ok());
  const std::string copy = folder.File("copy.bed");
  ASSERT_TRUE(WriteBedFile(copy, read.record).Ok());
  EXPECT_EQ(CTempFolder::Read(copy), TwoSampleFile());
  EXPECT_EQ(WriteBedFile(folder.File("none/copy.bed"), read.record).status, FileStatus::Missing);
}

TEST(BedFile, FirstLineDecidesWhetherTheFileIsUsed) {
  CTempFolder folder;
  EXPECT_FALSE(BedFileHasEntries(folder.File("river.bed")));
  EXPECT_FALSE(BedFileHasEntries(folder.Write("river.bed", " \t\r\n2\t2\r\n")));
  EXPECT_TRUE(BedFileHasEntries(folder.Write("river.bed", "x\r\n")));
}

}  // namespace
