#pragma once
// The bytes of a flow history (.his) as the solver writes it: one record per frame, the two
// times then one 48-byte block per active node (four index integers, eight floats), all
// little-endian. The node blocks carry the node's 1-based index and a water surface of 1.

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

inline void AppendLittleEndian(std::string& bytes, std::uint64_t value, int size) {
  for (int b = 0; b < size; ++b) bytes.push_back(static_cast<char>((value >> (8 * b)) & 0xFF));
}

inline void AppendDouble(std::string& bytes, double value) {
  AppendLittleEndian(bytes, std::bit_cast<std::uint64_t>(value), 8);
}

// One record per time; the second time of each record is the first plus 0.5.
inline std::string FlowHistoryBytes(int activeNodes, const std::vector<double>& times) {
  std::string bytes;
  for (const double time : times) {
    AppendDouble(bytes, time);
    AppendDouble(bytes, time + 0.5);
    for (int node = 0; node < activeNodes; ++node) {
      for (const int index : {node + 1, node + 1, 1, 1})
        AppendLittleEndian(bytes, static_cast<std::uint32_t>(index), 4);
      for (int value = 0; value < 8; ++value)
        AppendLittleEndian(bytes, std::bit_cast<std::uint32_t>(value == 3 ? 1.0f : 0.0f), 4);
    }
  }
  return bytes;
}

inline void AppendFloat(std::string& bytes, float value) {
  AppendLittleEndian(bytes, std::bit_cast<std::uint32_t>(value), 4);
}

inline void AppendInt32(std::string& bytes, std::int32_t value) {
  AppendLittleEndian(bytes, static_cast<std::uint32_t>(value), 4);
}

// One node block of a flow (.his) or bank-erosion (.geo_his) record: its stored linear index
// (1-based, written as the second integer), the eight floats, and for the bank erosion the
// node's world position.
struct HistoryNodeBytes {
  int index = 1;
  float u = 0, v = 0, eddy = 0, surface = 0, bed = 0, shearX = 0, shearY = 0, fifth = 0;
  float bankX = 0, bankY = 0;
};

inline std::string FlowHistoryRecordBytes(double time, double secondTime,
                                          const std::vector<HistoryNodeBytes>& nodes,
                                          bool bank = false) {
  std::string bytes;
  AppendDouble(bytes, time);
  AppendDouble(bytes, secondTime);
  for (const HistoryNodeBytes& node : nodes) {
    for (const int value : {node.index, node.index, 1, 1}) AppendInt32(bytes, value);
    for (const float value :
         {node.u, node.v, node.eddy, node.surface, node.bed, node.shearX, node.shearY, node.fifth})
      AppendFloat(bytes, value);
    if (bank) {
      AppendFloat(bytes, node.bankX);
      AppendFloat(bytes, node.bankY);
    }
  }
  return bytes;
}

// One active node of a sediment history (.sed) record: its stored linear index, the layers'
// thicknesses, the final bed fractions, D50, the bed change and the two loads with their
// fractions.
struct SedimentNodeBytes {
  int index = 1;
  std::vector<float> thickness;    // L
  std::vector<float> composition;  // C
  float d50 = 0, change = 0;
  float bedLoad = 0, suspendedLoad = 0;
  std::vector<float> bedLoadFractions, suspendedFractions;  // C each
};

// The loads present follow the transport mode: bed load unless 2, 5 or 6, suspended load
// unless 1 or 4.
inline std::string SedimentHistoryRecordBytes(double time, int mode, float thickness, int layers,
                                              int classes,
                                              const std::vector<SedimentNodeBytes>& nodes) {
  std::string bytes;
  AppendDouble(bytes, time);
  AppendInt32(bytes, mode);
  AppendFloat(bytes, thickness);
  AppendInt32(bytes, layers);
  AppendInt32(bytes, classes);
  const auto classLine = [&](const std::vector<float>& values) {
    for (int c = 0; c < classes; ++c)
      AppendFloat(bytes, c < static_cast<int>(values.size()) ? values[c] : 0.0f);
  };
  for (const SedimentNodeBytes& node : nodes)
    for (int l = 0; l < layers; ++l) {
      for (const int value : {node.index, 1, 1, l + 1}) AppendInt32(bytes, value);
      AppendFloat(bytes, l < static_cast<int>(node.thickness.size()) ? node.thickness[l] : 0.0f);
      classLine(l == 0 ? node.composition : std::vector<float>());
    }
  for (const SedimentNodeBytes& node : nodes) {
    for (const int value : {node.index, 1, 1}) AppendInt32(bytes, value);
    AppendFloat(bytes, node.d50);
    AppendFloat(bytes, node.change);
    classLine({});
  }
  const bool bedLoad = mode != 2 && mode != 5 && mode != 6;
  const bool suspended = mode != 1 && mode != 4;
  for (const SedimentNodeBytes& node : nodes)
    for (int part = 0; part < 2; ++part) {
      if ((part == 0 && !bedLoad) || (part == 1 && !suspended)) continue;
      for (const int value : {node.index, 1, 1}) AppendInt32(bytes, value);
      AppendFloat(bytes, part == 0 ? node.bedLoad : node.suspendedLoad);
      classLine(part == 0 ? node.bedLoadFractions : node.suspendedFractions);
      for (const int value : {node.index, 1, 1}) AppendInt32(bytes, value);
      AppendFloat(bytes, node.thickness.empty() ? 0.0f : node.thickness[0]);
      classLine({});
    }
  return bytes;
}
