/*
 * Builds binary history records from node descriptions and checks how a record's layer counts fix
 * its size and its decoding. The counts are read from the file first and then handed to the size,
 * layer check and decode functions, which take them as given.
 */
#include "formats/ChemicalHistoryRecord.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "QualityHistoryBytes.h"
#include "TempFolder.h"
#include "io/BinaryReader.h"

namespace {

const std::uint8_t* Bytes(const std::string& bytes) {
  return reinterpret_cast<const std::uint8_t*>(bytes.data());
}

// Node 1 with one layer, node 2 with none: 12 + 44 + 24 bytes.
std::vector<ChemicalNodeBytes> TwoNodes() {
  // A node takes 24 bytes without layers, and a layer's five values add 20, which gives the 44 of
  // node 1.
  return {{7, {1, 2, 3, 4}, {{5, 6, 7, 8, 9}}}, {9, {11, 12, 13, 14}, {}}};
}

TEST(ChemicalHistoryRecord, ReadsEachNodesLayerCountFromTheFileAndSizesTheRecordByThem) {
  CTempFolder folder;
  const std::string second = ChemicalRecordBytes(1200, 3, TwoNodes());
  // Both records are 80 bytes long, so second.size() is also the offset at which the second one
  // starts.
  const std::string path =
      folder.Write("river.ch_his", ChemicalRecordBytes(600, 3, TwoNodes()) + second);
  CBinaryReader file(path);
  const auto layers = ReadChemicalHistoryLayers(file, second.size(), 2, 3);
  ASSERT_TRUE(layers);
  EXPECT_EQ(*layers, (std::vector<std::int32_t>{1, 0}));
  EXPECT_EQ(ChemicalHistoryRecordBytes(*layers), 80u);
  EXPECT_TRUE(ChemicalRecordHasLayers(Bytes(second), *layers));
  // The record holds a count of 1 for its first node, so counts of zero do not fit it.
  EXPECT_FALSE(ChemicalRecordHasLayers(Bytes(second), {0, 0}));
  // A count beyond the largest allowed, or a record the file ends inside, gives nothing.
  EXPECT_FALSE(ReadChemicalHistoryLayers(file, 0, 2, 0));
  EXPECT_FALSE(ReadChemicalHistoryLayers(file, second.size() + 12, 2, 3));
  // A third node would begin at byte 80, where the next record's header stands.
  EXPECT_FALSE(ReadChemicalHistoryLayers(file, 0, 3, 3));
}

// The decoded arrays are flat and in node order, with four water values a node and five bed values
// a layer. Where a node's bed values start therefore depends on the layer counts of the nodes
// before it.
TEST(ChemicalHistoryRecord, DecodesARecordAsResultsContentWithItsOwnHeaderAndIndices) {
  const std::string record = ChemicalRecordBytes(600, 3, TwoNodes());
  const ChemicalHistoryHeader header = DecodeChemicalHistoryHeader(Bytes(record));
  EXPECT_EQ(header.time, 600.0);
  EXPECT_EQ(header.layerCount, 3);
  const ChemicalResultsContent content = DecodeChemicalHistoryRecord(Bytes(record), {1, 0});
  EXPECT_EQ(content.time, 600.0);
  EXPECT_EQ(content.layerCount, 3);
  EXPECT_EQ(content.index, (std::vector<std::int64_t>{7, 9}));
  EXPECT_EQ(content.water, (std::vector<double>{1, 2, 3, 4, 11, 12, 13, 14}));
  EXPECT_EQ(content.layers, (std::vector<std::int32_t>{1, 0}));
  EXPECT_EQ(content.bed, (std::vector<double>{5, 6, 7, 8, 9}));
}

}  // namespace
