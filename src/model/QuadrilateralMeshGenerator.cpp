/*
 * Fills a mesh block with nodes interpolated between four corners. The winding of the corners and
 * the lengths of the two sides at corner 0 decide which corners the rows start and end on. The
 * nodes are built in a separate array and handed over in one call after all checks, so a refused
 * request leaves the block untouched.
 */
#include "model/QuadrilateralMeshGenerator.h"

#include <algorithm>
#include <utility>

#include "model/MeshBlock.h"

int CQuadrilateralMeshGenerator::Generate(std::span<const double> cornerX,
                                          std::span<const double> cornerY, int newNi, int newNj) {
  if (cornerX.size() < 4 || cornerY.size() < 4 || newNi < 3 || newNj < 3) return 0;
  if (!CMeshBlock::IsNodeCountInRange(newNi, newNj)) return 0;
  const double* x = cornerX.data();
  const double* y = cornerY.data();
  // Shoelace sum, positive for counterclockwise corners: the unit square (0,0), (1,0), (1,1),
  // (0,1) gives 0 + 1 + 1 + 0 = 2.
  const double twiceArea = (x[0] * y[1] - x[1] * y[0]) + (x[1] * y[2] - x[2] * y[1]) +
                           (x[2] * y[3] - x[3] * y[2]) + (x[3] * y[0] - x[0] * y[3]);
  // Squared lengths are enough, as they are only compared.
  const double side01 = (x[1] - x[0]) * (x[1] - x[0]) + (y[1] - y[0]) * (y[1] - y[0]);
  const double side03 = (x[3] - x[0]) * (x[3] - x[0]) + (y[3] - y[0]) * (y[3] - y[0]);

  // Rows run from the corner pair (startFrom -> startTo) to (endFrom -> endTo), so that J
  // follows the longer side at the first corner and every cell runs counterclockwise.
  int startFrom = 0, startTo = 3, endFrom = 1, endTo = 2;
  if (twiceArea <= 0.0 && side01 > side03) {
    startFrom = 0, startTo = 1, endFrom = 3, endTo = 2;
  } else if (twiceArea <= 0.0) {
    startFrom = 1, startTo = 2, endFrom = 0, endTo = 3;
  } else if (side01 > side03) {
    startFrom = 1, startTo = 0, endFrom = 2, endTo = 3;
  }

  CMeshBlock& mesh = m_mesh;
  // The cast comes before the product, which is then not computed in int.
  LargeVector<CMeshNode> fresh(static_cast<std::size_t>(newNi) * newNj);
  for (int j = 0; j < newNj; ++j) {
    const double t = static_cast<double>(j) / (newNj - 1);
    const double startX = x[startFrom] + (x[startTo] - x[startFrom]) * t;
    const double startY = y[startFrom] + (y[startTo] - y[startFrom]) * t;
    const double endX = x[endFrom] + (x[endTo] - x[endFrom]) * t;
    const double endY = y[endFrom] + (y[endTo] - y[endFrom]) * t;
    for (int i = 0; i < newNi; ++i) {
      // Reaches exactly 1 at the last node, so the outer nodes meet the picked sides.
      const double s = static_cast<double>(i) / (newNi - 1);
      const bool ring = i == 0 || i == newNi - 1 || j == 0 || j == newNj - 1;
      fresh[static_cast<std::size_t>(j) * newNi + i].Set(startX + (endX - startX) * s,
                                                         startY + (endY - startY) * s, 0.0,
                                                         ring ? mesh.specialCode : mesh.normalCode);
    }
  }
  mesh.ReplaceNodes(std::move(fresh), newNi, newNj);
  // The shown range is kept, but never beyond the new mesh.
  mesh.dispI2 = std::clamp(mesh.dispI2, 1, newNi);
  // The upper end is clamped first because it bounds the lower one: 20 to 50 on 10 nodes becomes
  // 10 to 10.
  mesh.dispI1 = std::clamp(mesh.dispI1, 1, mesh.dispI2);
  mesh.dispJ2 = std::clamp(mesh.dispJ2, 1, newNj);
  mesh.dispJ1 = std::clamp(mesh.dispJ1, 1, mesh.dispJ2);
  return 1;
}
