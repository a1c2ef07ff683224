#include "analysis/NearestNode.h"

#include <cmath>

#include "model/MeshBlock.h"

namespace {

// The node search starts from this squared distance and takes only nearer nodes.
constexpr double kSearchReachSquared = 1e20;

}  // namespace

int NearestNodeOf(CMeshBlock& mesh, double x, double y) {
  if (!std::isfinite(x) || !std::isfinite(y) || mesh.LayerNodeCount() == 0) return -1;
  mesh.LocatePoint(x, y);
  const int nearest = mesh.nearestIndex;
  if (nearest < 0 || nearest >= mesh.LayerNodeCount()) return -1;
  const CMeshNode& node = mesh.Nodes()[static_cast<std::size_t>(nearest)];
  const double dx = node.x - x, dy = node.y - y;
  return dx * dx + dy * dy < kSearchReachSquared ? nearest : -1;
}
