#pragma once
// One record of the solver's chemical history (.ch_his): the time T (double) and the layer
// count K (int32), then per active node in mesh order its stored index (int32), the four water
// values W1 .. W4 (floats), its layer count Ln (int32) and Ln groups of the five layer values
// B1 .. B5 (floats). Little-endian; records follow each other with nothing between them. The
// size of a record follows from its nodes' layer counts.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "formats/ChemicalResultsFile.h"
#include "formats/LittleEndianBytes.h"

class CBinaryReader;

inline constexpr std::uint64_t kChemicalHistoryHeaderBytes = 12;

// 24 + 20 Ln.
inline std::uint64_t ChemicalHistoryNodeBytes(std::int32_t layers) {
  return 24 + 20 * static_cast<std::uint64_t>(layers);
}

struct ChemicalHistoryHeader {
  double time = 0.0;
  std::int32_t layerCount = 0;
};

inline ChemicalHistoryHeader DecodeChemicalHistoryHeader(const std::uint8_t* record) {
  return {LoadLittleEndianDouble(record), LoadLittleEndianInt32(record + 8)};
}

// The layer counts of the nodes of the record that starts at `offset`, read node by node from
// the file; nothing when the file ends inside it or a count lies outside 0 .. maxLayers.
std::optional<std::vector<std::int32_t>> ReadChemicalHistoryLayers(CBinaryReader& file,
                                                                   std::uint64_t offset,
                                                                   std::size_t activeNodes,
                                                                   int maxLayers);

// 12 plus every node's bytes.
std::uint64_t ChemicalHistoryRecordBytes(const std::vector<std::int32_t>& layers);

// Whether a whole record's nodes hold these layer counts.
bool ChemicalRecordHasLayers(const std::uint8_t* record, const std::vector<std::int32_t>& layers);

// Calls visit(m, index, water, layers, bed) for every node m of a record of those layer
// counts: water points at the four water floats, bed at the 5 Ln layer floats.
template <typename Visit>
void ForEachChemicalNode(const std::uint8_t* record, const std::vector<std::int32_t>& layers,
                         Visit visit) {
  const std::uint8_t* node = record + kChemicalHistoryHeaderBytes;
  for (std::size_t m = 0; m < layers.size(); ++m) {
    visit(m, LoadLittleEndianInt32(node), node + 4, layers[m], node + 24);
    node += ChemicalHistoryNodeBytes(layers[m]);
  }
}

// The record as results file content, its own K and indices included.
ChemicalResultsContent DecodeChemicalHistoryRecord(const std::uint8_t* record,
                                                   const std::vector<std::int32_t>& layers);
