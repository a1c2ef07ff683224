#pragma once
// A small plane mesh for the window tests: nodes 10 m apart from an origin, the water surface at
// 12 m (or rising along I), the bed falling along J and rising 0.3 m a node along I, so that
// every picture of it shows colours across both directions.

#include <cstddef>

#include "formats/GeometryFile.h"

struct SlopingMeshShape {
  double x0 = 100.0;
  double y0 = 50.0;
  double surfaceRiseI = 0.0;  // per node along I
  double bedFallJ = 1.0;      // per node along J
};

inline GeometryFileContent SlopingMesh(int ni, int nj, const SlopingMeshShape& shape = {}) {
  GeometryFileContent content;
  content.header.entries = 2;
  content.header.ni = ni;
  content.header.nj = nj;
  content.nodes.resize(static_cast<std::size_t>(ni) * nj);
  for (int j = 0; j < nj; ++j)
    for (int i = 0; i < ni; ++i) {
      GeometryNode& node = content.nodes[static_cast<std::size_t>(j) * ni + i];
      node.x = shape.x0 + 10.0 * i;
      node.y = shape.y0 + 10.0 * j;
      node.waterSurface = 12.0 + shape.surfaceRiseI * i;
      node.bedElevation = 10.0 - shape.bedFallJ * j + 0.3 * i;
      node.roughness = 0.03;
    }
  return content;
}
