/*
 * Finds its way through history records whose nodes vary in length. ReadChemicalHistoryLayers
 * collects the layer counts from the file, and those counts then give the record's size and the
 * place of each node for the functions that work on a record in memory.
 * DecodeChemicalHistoryRecord relies on the counts it is given, so they must be those of that
 * record; ChemicalRecordHasLayers is the test for this.
 */
#include "formats/ChemicalHistoryRecord.h"

#include "io/BinaryReader.h"

std::optional<std::vector<std::int32_t>> ReadChemicalHistoryLayers(CBinaryReader& file,
                                                                   std::uint64_t offset,
                                                                   std::size_t activeNodes,
                                                                   int maxLayers) {
  std::vector<std::int32_t> layers;
  layers.reserve(activeNodes);
  std::uint64_t at = offset + kChemicalHistoryHeaderBytes;
  // The fixed part of a node: index at byte 0, four water floats from byte 4, layer count at byte
  // 20.
  std::uint8_t head[24];
  for (std::size_t m = 0; m < activeNodes; ++m) {
    if (!file.Seek(at) || !file.ReadBytes(head, sizeof head)) return std::nullopt;
    const std::int32_t count = LoadLittleEndianInt32(head + 20);
    // Checked before the count is used as a step, because a negative count turned unsigned would
    // throw the offset far off.
    if (count < 0 || count > maxLayers) return std::nullopt;
    layers.push_back(count);
    // The layer values are passed over unread: a count of 3 moves on by 24 + 60 = 84 bytes.
    at += ChemicalHistoryNodeBytes(count);
  }
  // The loop reads only the fixed parts, so a file cut off within the last node's layer values is
  // noticed only here.
  if (at > file.Size()) return std::nullopt;
  return layers;
}

std::uint64_t ChemicalHistoryRecordBytes(const std::vector<std::int32_t>& layers) {
  std::uint64_t bytes = kChemicalHistoryHeaderBytes;
  for (const std::int32_t count : layers) bytes += ChemicalHistoryNodeBytes(count);
  return bytes;
}

bool ChemicalRecordHasLayers(const std::uint8_t* record, const std::vector<std::int32_t>& layers) {
  const std::uint8_t* node = record + kChemicalHistoryHeaderBytes;
  for (const std::int32_t count : layers) {
    // Stopping at the first difference keeps the walk on real node starts. The record must hold at
    // least ChemicalHistoryRecordBytes(layers) bytes.
    if (LoadLittleEndianInt32(node + 20) != count) return false;
    node += ChemicalHistoryNodeBytes(count);
  }
  return true;
}

ChemicalResultsContent DecodeChemicalHistoryRecord(const std::uint8_t* record,
                                                   const std::vector<std::int32_t>& layers) {
  const ChemicalHistoryHeader header = DecodeChemicalHistoryHeader(record);
  ChemicalResultsContent content;
  content.time = header.time;
  content.layerCount = header.layerCount;
  content.layers = layers;
  ForEachChemicalNode(record, layers,
                      [&content](std::size_t, std::int32_t index, const std::uint8_t* water,
                                 std::int32_t count, const std::uint8_t* bed) {
                        content.index.push_back(index);
                        for (int w = 0; w < 4; ++w)
                          content.water.push_back(LoadLittleEndianFloat(water + 4 * w));
                        // A node with count 0 adds nothing, so a node's place in bed follows from
                        // the counts of the nodes before it.
                        for (int b = 0; b < 5 * count; ++b)
                          content.bed.push_back(LoadLittleEndianFloat(bed + 4 * b));
                      });
  return content;
}
