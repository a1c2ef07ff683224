#pragma once
// The bytes of the water-quality (.wq_his1), chemical (.ch_his) and cohesive histories as the
// solver writes them, little-endian, for fixtures over a few active nodes.

#include <string>
#include <vector>

#include "FlowHistoryBytes.h"

// One water-quality record: the time, the numbers, then per node one float per number.
inline std::string WaterQualityRecordBytes(double time, const std::vector<int>& numbers,
                                           const std::vector<std::vector<float>>& nodes) {
  std::string bytes;
  AppendDouble(bytes, time);
  for (const int n : numbers) AppendInt32(bytes, n);
  for (const std::vector<float>& values : nodes)
    for (const float value : values) AppendFloat(bytes, value);
  return bytes;
}

// One chemical node: the stored index, the four water values, then Ln groups of five.
struct ChemicalNodeBytes {
  int index = 0;
  float water[4] = {0, 0, 0, 0};
  std::vector<std::vector<float>> layers;  // five values each
};

inline std::string ChemicalRecordBytes(double time, int layerCount,
                                       const std::vector<ChemicalNodeBytes>& nodes) {
  std::string bytes;
  AppendDouble(bytes, time);
  AppendInt32(bytes, layerCount);
  for (const ChemicalNodeBytes& node : nodes) {
    AppendInt32(bytes, node.index);
    for (const float w : node.water) AppendFloat(bytes, w);
    AppendInt32(bytes, static_cast<int>(node.layers.size()));
    for (const std::vector<float>& layer : node.layers)
      for (const float value : layer) AppendFloat(bytes, value);
  }
  return bytes;
}

// One cohesive node of C classes and L layers.
struct CohesiveNodeBytes {
  int first = 0, second = 0;
  float total = 0;
  std::vector<float> fractions, skipped;  // C each
  struct Layer {
    int index = 0;
    float thickness = 0, dryDensity = 0, shearStrength = 0;
    std::vector<float> fractions;  // C
  };
  std::vector<Layer> layers;  // L
};

inline std::string CohesiveRecordBytes(double time, int classes,
                                       const std::vector<CohesiveNodeBytes>& nodes) {
  std::string bytes;
  AppendDouble(bytes, time);
  AppendInt32(bytes, classes);
  for (const CohesiveNodeBytes& node : nodes) {
    AppendInt32(bytes, node.first);
    AppendFloat(bytes, node.total);
    for (const float f : node.fractions) AppendFloat(bytes, f);
    AppendInt32(bytes, node.second);
    for (const float f : node.skipped) AppendFloat(bytes, f);
    for (const CohesiveNodeBytes::Layer& layer : node.layers) {
      AppendInt32(bytes, layer.index);
      AppendFloat(bytes, layer.thickness);
      AppendFloat(bytes, layer.dryDensity);
      AppendFloat(bytes, layer.shearStrength);
      for (const float f : layer.fractions) AppendFloat(bytes, f);
    }
  }
  return bytes;
}
