/*
 * Adds rows at one end of a structured mesh by repeating the mean spacing between its last two
 * rows. Extend makes its checks before it changes anything, copies the old nodes to savedNodes,
 * fills a larger array from that copy and hands it to ReplaceNodes.
 */
#include "model/MeshExtension.h"

#include <cmath>
#include <utility>

#include "model/MeshBlock.h"

namespace {

struct CRowMean {
  double x = 0.0;
  double y = 0.0;
};

}  // namespace

int CMeshExtension::Extend(int rows, double bedSlope) {
  CMeshBlock& mesh = m_mesh;
  const int ni = mesh.ni;
  const int nj = mesh.nj;
  if (rows < 1 || nj < 2 || mesh.LayerNodeCount() == 0) return 0;
  // The sum is formed in long long, so a huge row count cannot overflow int before the check.
  if (!CMeshBlock::IsNodeCountInRange(ni, static_cast<long long>(nj) + rows)) return 0;
  const int endRow = m_upstream ? 0 : nj - 1;
  const int innerRow = m_upstream ? 1 : nj - 2;
  int first = -1;
  int last = -1;
  for (int i = 0; i < ni; ++i) {
    if (mesh.Node(i, endRow).code == mesh.deadCode) continue;
    if (first < 0) first = i;
    last = i;
  }
  if (first < 0) return 0;

  auto rowMean = [&](int j) {
    CRowMean mean;
    for (int i = first; i <= last; ++i) {
      mean.x += mesh.Node(i, j).x;
      mean.y += mesh.Node(i, j).y;
    }
    mean.x /= last - first + 1;
    mean.y /= last - first + 1;
    return mean;
  };
  const CRowMean end = rowMean(endRow);
  const CRowMean inner = rowMean(innerRow);
  // The step points from the end row into the mesh, so negative multiples of it lead outwards.
  const double stepX = inner.x - end.x;
  const double stepY = inner.y - end.y;

  mesh.savedNodes = mesh.Nodes();
  const LargeVector<CMeshNode>& old = mesh.savedNodes;
  const int newNj = nj + rows;
  LargeVector<CMeshNode> fresh(static_cast<std::size_t>(ni) * newNj);
  auto at = [ni](int i, int j) { return static_cast<std::size_t>(j) * ni + i; };
  auto innerColumn = [ni](int i) { return i > 0 && i < ni - 1; };
  // Upstream rows go in front, so the old rows move up by that many places.
  const int shift = m_upstream ? rows : 0;
  for (int j = 0; j < nj; ++j) {
    for (int i = 0; i < ni; ++i) {
      CMeshNode node = old[at(i, j)];
      if (j == endRow && node.code == mesh.specialCode && innerColumn(i))
        node.code = mesh.normalCode;
      fresh[at(i, j + shift)] = node;
    }
  }
  for (int k = 0; k < rows; ++k) {
    // Steps away from the old end row (negative: outwards), and the new row's place.
    const int steps = m_upstream ? k - rows : -(k + 1);
    // For 3 rows upstream, k = 0, 1, 2 gives steps -3, -2, -1, so row 0 is the farthest.
    // Downstream the steps run -1, -2, -3 from row nj on.
    const int newJ = m_upstream ? k : nj + k;
    const bool outermost = m_upstream ? k == 0 : newJ == newNj - 1;
    for (int i = 0; i < ni; ++i) {
      const CMeshNode& base = old[at(i, endRow)];
      CMeshNode& node = fresh[at(i, newJ)];
      node.x = base.x + steps * stepX;
      node.y = base.y + steps * stepY;
      const double distance =
          std::sqrt((node.x - base.x) * (node.x - base.x) + (node.y - base.y) * (node.y - base.y));
      // The distance is measured from the old end-row node of the same column, so the bed changes
      // linearly: slope 0.01 over a distance of 30 changes z by 0.3.
      node.z = m_upstream ? base.z + bedSlope * distance : base.z - bedSlope * distance;
      node.code = base.code;
      if (node.code == mesh.specialCode && innerColumn(i) && !outermost)
        node.code = mesh.normalCode;
    }
  }
  mesh.ReplaceNodes(std::move(fresh), ni, newNj);
  mesh.ShowWholeMesh();
  return 1;
}
