#pragma once
// The bundled meander made a 3D case for the window tests: its geometry with five levels, the
// layer file of those levels and a run's final 3D flow whose velocity grows along I, with the
// level and with the frame, so that every J-K plane and every frame looks its own.

#include <cstddef>
#include <string>
#include <utility>

#include "formats/GeometryFile.h"
#include "formats/VerticalLayerFile.h"
#include "io/NumberFormat.h"

namespace meander3d {

constexpr int kLevels = 5;
constexpr int kDead = -10000;

inline float U(int frame, int i, int k) { return 0.1f + 0.02f * i + 0.05f * k + 0.3f * frame; }

// The sample's geometry as read, its header now carrying the levels.
inline GeometryFileContent Geometry(const std::string& path) {
  FileRead<GeometryFileContent> read = ReadGeometryFile(path, GeometryFileLimits{});
  GeometryFileContent content = std::move(read.record);
  content.header.entries = 3;
  content.header.layers = kLevels - 1;
  return content;
}

// Five evenly spaced levels from the bed up to 1 m above the initial water surface, for every
// wet node.
inline VerticalLayerFileContent Layers(const GeometryFileContent& mesh) {
  VerticalLayerFileContent layers;
  layers.levelCount = kLevels;
  for (std::size_t n = 0; n < mesh.nodes.size(); ++n) {
    const GeometryNode& node = mesh.nodes[n];
    if (node.code == kDead) continue;
    layers.entries.push_back({static_cast<int>(n) + 1, 1});
    const double top = node.waterSurface + 1.0;
    for (int k = 0; k < kLevels; ++k)
      layers.elevations.push_back(node.bedElevation +
                                  (top - node.bedElevation) * k / (kLevels - 1));
  }
  return layers;
}

// The text of a final 3D flow file at `frame`.
inline std::string FlowText(const GeometryFileContent& mesh, int frame) {
  const int ni = mesh.header.ni;
  std::string text = "600.0\t0.0\t0\t0\t0\n";
  for (std::size_t n = 0; n < mesh.nodes.size(); ++n) {
    const GeometryNode& node = mesh.nodes[n];
    if (node.code == kDead) continue;
    const int i = static_cast<int>(n) % ni, j = static_cast<int>(n) / ni;
    text += std::to_string(n) + "\t" + std::to_string(i + 1) + "\t" + std::to_string(j + 1) + "\n";
    for (int k = 0; k < kLevels; ++k) text += FormatFixed8(U(frame, i, k)) + "\t0.1\t0.01\t0.5\n";
    text += FormatFixed8(node.waterSurface) + "\t" + FormatFixed8(node.bedElevation) +
            "\t0.1\t0.1\t0.0\n";
  }
  return text;
}

}  // namespace meander3d
