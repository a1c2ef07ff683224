#include "render/NearestNodeIndex.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// About this many live nodes fall into a bucket on average.
constexpr double kNodesPerBucket = 2.0;
// A node on a bucket's edge may be sorted into its neighbour by rounding: the distance that
// rings already searched are known to cover is taken this fraction of a bucket short.
constexpr double kEdgeMargin = 1e-6;

bool IsFinite(const CMeshNode& node) { return std::isfinite(node.x) && std::isfinite(node.y); }

}  // namespace

void CNearestNodeIndex::Build(const LayerGrid& grid) {
  m_key = {grid.nodes, grid.ni, grid.nj, grid.deadCode, m_key.revision};
  m_built = true;
  m_firstLive = -1;
  m_starts.clear();
  m_nodes.clear();
  m_columns = m_rows = 0;
  const int count = grid.IsBound() ? grid.ni * grid.nj : 0;
  double xMax = 0.0, yMax = 0.0;
  int live = 0;
  for (int n = 0; n < count; ++n) {
    const CMeshNode& node = grid.nodes[n];
    if (node.code == grid.deadCode || !IsFinite(node)) continue;
    if (live == 0) m_xMin = xMax = node.x, m_yMin = yMax = node.y;
    m_xMin = std::min(m_xMin, node.x), xMax = std::max(xMax, node.x);
    m_yMin = std::min(m_yMin, node.y), yMax = std::max(yMax, node.y);
    ++live;
  }
  if (live == 0) return;
  // Buckets about square, about kNodesPerBucket nodes each.
  const double width = std::max(xMax - m_xMin, 0.0), height = std::max(yMax - m_yMin, 0.0);
  const double area = std::max(width * height, 1e-300);
  const double side = std::sqrt(area * kNodesPerBucket / live);
  const double limit = std::sqrt(static_cast<double>(live)) + 1.0;
  m_columns = static_cast<int>(std::clamp(width / side, 1.0, limit));
  m_rows = static_cast<int>(std::clamp(height / side, 1.0, limit));
  m_cellWidth = width > 0.0 ? width / m_columns : 1.0;
  m_cellHeight = height > 0.0 ? height / m_rows : 1.0;

  std::vector<int> bucketOf(static_cast<std::size_t>(count), -1);
  m_starts.assign(static_cast<std::size_t>(m_columns) * m_rows + 1, 0);
  for (int n = 0; n < count; ++n) {
    const CMeshNode& node = grid.nodes[n];
    if (node.code == grid.deadCode || !IsFinite(node)) continue;
    if (m_firstLive < 0) m_firstLive = n;
    bucketOf[n] = Row(node.y) * m_columns + Column(node.x);
    ++m_starts[bucketOf[n] + 1];
  }
  for (std::size_t b = 1; b < m_starts.size(); ++b) m_starts[b] += m_starts[b - 1];
  m_nodes.resize(static_cast<std::size_t>(live));
  std::vector<int> next(m_starts.begin(), m_starts.end() - 1);
  for (int n = 0; n < count; ++n)
    if (bucketOf[n] >= 0) m_nodes[next[bucketOf[n]]++] = n;
}

int CNearestNodeIndex::Column(double x) const {
  const double column = std::floor((x - m_xMin) / m_cellWidth);
  return static_cast<int>(std::clamp(column, 0.0, static_cast<double>(m_columns - 1)));
}

int CNearestNodeIndex::Row(double y) const {
  const double row = std::floor((y - m_yMin) / m_cellHeight);
  return static_cast<int>(std::clamp(row, 0.0, static_cast<double>(m_rows - 1)));
}

void CNearestNodeIndex::Visit(const LayerGrid& grid, int column, int row, double x, double y,
                              int& best, double& bestDistance) const {
  if (column < 0 || column >= m_columns || row < 0 || row >= m_rows) return;
  const int bucket = row * m_columns + column;
  for (int k = m_starts[bucket]; k < m_starts[bucket + 1]; ++k) {
    const int n = m_nodes[k];
    const double dx = grid.nodes[n].x - x, dy = grid.nodes[n].y - y;
    const double distance = dx * dx + dy * dy;
    if (distance < bestDistance || (distance == bestDistance && n < best))
      best = n, bestDistance = distance;
  }
}

int CNearestNodeIndex::Nearest(const LayerGrid& grid, std::uint64_t gridRevision, double x,
                               double y) {
  const Key key{grid.nodes, grid.ni, grid.nj, grid.deadCode, gridRevision};
  if (!m_built || !(key == m_key)) {
    m_key.revision = gridRevision;
    Build(grid);
  }
  if (m_firstLive < 0) return -1;
  // A scan would keep its first node against a point it cannot measure.
  if (!std::isfinite(x) || !std::isfinite(y)) return m_firstLive;

  const int column = Column(x), row = Row(y);
  int best = -1;
  double bestDistance = std::numeric_limits<double>::infinity();
  const int rings = std::max(m_columns, m_rows);
  for (int r = 0; r <= rings; ++r) {
    // The ring of buckets at distance r around (column, row).
    for (int c = column - r; c <= column + r; ++c) {
      Visit(grid, c, row - r, x, y, best, bestDistance);
      if (r > 0) Visit(grid, c, row + r, x, y, best, bestDistance);
    }
    for (int q = row - r + 1; q <= row + r - 1; ++q) {
      Visit(grid, column - r, q, x, y, best, bestDistance);
      if (r > 0) Visit(grid, column + r, q, x, y, best, bestDistance);
    }
    // Every node not yet seen lies beyond one of the searched square's sides that has buckets
    // beyond it; the nearest such side bounds how near it can be.
    double reach = std::numeric_limits<double>::infinity();
    if (column - r > 0) reach = std::min(reach, x - (m_xMin + (column - r) * m_cellWidth));
    if (column + r < m_columns - 1)
      reach = std::min(reach, m_xMin + (column + r + 1) * m_cellWidth - x);
    if (row - r > 0) reach = std::min(reach, y - (m_yMin + (row - r) * m_cellHeight));
    if (row + r < m_rows - 1) reach = std::min(reach, m_yMin + (row + r + 1) * m_cellHeight - y);
    if (reach == std::numeric_limits<double>::infinity()) break;  // every bucket searched
    reach -= kEdgeMargin * std::max(m_cellWidth, m_cellHeight);
    if (best >= 0 && reach > 0.0 && reach * reach > bestDistance) break;
  }
  return best;
}
