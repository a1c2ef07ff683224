#pragma once
// A 5 x 4 mesh, 10 m apart from (100, 50), its bed falling along J, and a flow history over it
// in which the water stands 2 m higher at each frame and flows faster along I: for the window
// tests that play, export or draw history frames.

#include <cstddef>
#include <string>
#include <vector>

#include "FlowHistoryBytes.h"
#include "formats/GeometryFile.h"

namespace rising_water {

constexpr int kNi = 5, kNj = 4;

inline double Bed(int i, int j) { return 10.0 - j + 0.3 * i; }

inline GeometryFileContent Mesh() {
  GeometryFileContent content;
  content.header.entries = 2;
  content.header.ni = kNi;
  content.header.nj = kNj;
  content.nodes.resize(static_cast<std::size_t>(kNi) * kNj);
  for (int j = 0; j < kNj; ++j)
    for (int i = 0; i < kNi; ++i) {
      GeometryNode& node = content.nodes[static_cast<std::size_t>(j) * kNi + i];
      node.x = 100.0 + 10.0 * i;
      node.y = 50.0 + 10.0 * j;
      node.waterSurface = 12.0;
      node.bedElevation = Bed(i, j);
      node.roughness = 0.03;
    }
  return content;
}

// Frames 1 .. frames, 600 s apart.
inline std::string History(int frames) {
  std::string bytes;
  for (int k = 1; k <= frames; ++k) {
    std::vector<HistoryNodeBytes> nodes;
    for (int j = 0; j < kNj; ++j)
      for (int i = 0; i < kNi; ++i) {
        HistoryNodeBytes node;
        node.index = j * kNi + i + 1;
        node.u = 0.5f * static_cast<float>(k);
        node.v = 0.1f;
        node.bed = static_cast<float>(Bed(i, j));
        node.surface = static_cast<float>(10.0 + 2.0 * k);
        nodes.push_back(node);
      }
    bytes += FlowHistoryRecordBytes(600.0 * k, 600.0 * k, nodes);
  }
  return bytes;
}

}  // namespace rising_water
