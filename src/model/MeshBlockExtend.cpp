// Whole-block changes of a mesh block: extension by rows and generation inside four corners.

#include <algorithm>
#include <cmath>

#include "model/MeshBlock.h"

namespace {

struct CRowMean {
  double x = 0.0;
  double y = 0.0;
};

}  // namespace

int CMeshBlock::ExtendRows(int rows, double bedSlope, bool upstream) {
  if (rows < 1 || nj < 2 || LayerNodeCount() == 0) return 0;
  if (!IsNodeCountInRange(ni, static_cast<long long>(nj) + rows)) return 0;
  const int endRow = upstream ? 0 : nj - 1;
  const int innerRow = upstream ? 1 : nj - 2;
  int first = -1;
  int last = -1;
  for (int i = 0; i < ni; ++i) {
    if (Node(i, endRow).code == deadCode) continue;
    if (first < 0) first = i;
    last = i;
  }
  if (first < 0) return 0;

  // The row step, pointing into the mesh, from the mean of the live stretch of the end row
  // (dead nodes inside it included) to the mean of the same columns one row in.
  auto rowMean = [&](int j) {
    CRowMean mean;
    for (int i = first; i <= last; ++i) {
      mean.x += Node(i, j).x;
      mean.y += Node(i, j).y;
    }
    mean.x /= last - first + 1;
    mean.y /= last - first + 1;
    return mean;
  };
  const CRowMean end = rowMean(endRow);
  const CRowMean inner = rowMean(innerRow);
  const double stepX = inner.x - end.x;
  const double stepY = inner.y - end.y;

  savedNodes = nodes;
  const int newNj = nj + rows;
  LargeVector<CMeshNode> fresh(static_cast<std::size_t>(ni) * newNj);
  auto at = [this](int i, int j) { return static_cast<std::size_t>(j) * ni + i; };
  auto innerColumn = [this](int i) { return i > 0 && i < ni - 1; };
  const int shift = upstream ? rows : 0;
  for (int j = 0; j < nj; ++j) {
    for (int i = 0; i < ni; ++i) {
      CMeshNode node = savedNodes[at(i, j)];
      if (j == endRow && node.code == specialCode && innerColumn(i)) node.code = normalCode;
      fresh[at(i, j + shift)] = node;
    }
  }
  for (int k = 0; k < rows; ++k) {
    // Steps away from the old end row (negative: outwards), and the new row's place.
    const int steps = upstream ? k - rows : -(k + 1);
    const int newJ = upstream ? k : nj + k;
    const bool outermost = upstream ? k == 0 : newJ == newNj - 1;
    for (int i = 0; i < ni; ++i) {
      const CMeshNode& base = savedNodes[at(i, endRow)];
      CMeshNode& node = fresh[at(i, newJ)];
      node.x = base.x + steps * stepX;
      node.y = base.y + steps * stepY;
      const double distance =
          std::sqrt((node.x - base.x) * (node.x - base.x) + (node.y - base.y) * (node.y - base.y));
      node.z = upstream ? base.z + bedSlope * distance : base.z - bedSlope * distance;
      node.code = base.code;
      if (node.code == specialCode && innerColumn(i) && !outermost) node.code = normalCode;
    }
  }
  nodes = std::move(fresh);
  nj = newNj;
  FinishResize();
  return 1;
}

int CMeshBlock::ExtendUpstream(int rows, double bedSlope) {
  return ExtendRows(rows, bedSlope, true);
}

int CMeshBlock::ExtendDownstream(int rows, double bedSlope) {
  return ExtendRows(rows, bedSlope, false);
}

int CMeshBlock::GenerateFromQuadrilateral(std::span<const double> cornerX,
                                          std::span<const double> cornerY, int newNi,
                                          int newNj) {
  if (cornerX.size() < 4 || cornerY.size() < 4 || newNi < 3 || newNj < 3) return 0;
  if (!IsNodeCountInRange(newNi, newNj)) return 0;
  const double* x = cornerX.data();
  const double* y = cornerY.data();
  const double twiceArea = (x[0] * y[1] - x[1] * y[0]) + (x[1] * y[2] - x[2] * y[1]) +
                           (x[2] * y[3] - x[3] * y[2]) + (x[3] * y[0] - x[0] * y[3]);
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

  LargeVector<CMeshNode> fresh(static_cast<std::size_t>(newNi) * newNj);
  for (int j = 0; j < newNj; ++j) {
    const double t = static_cast<double>(j) / (newNj - 1);
    const double startX = x[startFrom] + (x[startTo] - x[startFrom]) * t;
    const double startY = y[startFrom] + (y[startTo] - y[startFrom]) * t;
    const double endX = x[endFrom] + (x[endTo] - x[endFrom]) * t;
    const double endY = y[endFrom] + (y[endTo] - y[endFrom]) * t;
    for (int i = 0; i < newNi; ++i) {
      const double s = static_cast<double>(i) / (newNi - 1);
      const bool ring = i == 0 || i == newNi - 1 || j == 0 || j == newNj - 1;
      fresh[static_cast<std::size_t>(j) * newNi + i].Set(
          startX + (endX - startX) * s, startY + (endY - startY) * s, 0.0,
          ring ? specialCode : normalCode);
    }
  }
  nodes = std::move(fresh);
  ni = newNi;
  nj = newNj;
  nodeCount = ni * nj;
  // The shown range is kept, but never beyond the new mesh.
  dispI2 = std::clamp(dispI2, 1, ni);
  dispI1 = std::clamp(dispI1, 1, dispI2);
  dispJ2 = std::clamp(dispJ2, 1, nj);
  dispJ1 = std::clamp(dispJ1, 1, dispJ2);
  BuildCellList();
  return 1;
}
