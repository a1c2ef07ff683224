/*
 * Finds the node nearest to a point with a grid of buckets, searched in growing square rings
 * around the point's own bucket. The constructor stores node numbers by bucket but no coordinates,
 * so each search is given the node array again. Nodes reported through NodeMoved are ignored in
 * their old buckets and compared one by one at the end. Equal distances go to the lower index, so
 * the order in which buckets are visited does not matter.
 */
#include "model/MeshNodeSearch.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr std::size_t kMostMovedNodes = 64;

bool IsFinite(const CMeshNode& node) { return std::isfinite(node.x) && std::isfinite(node.y); }

// floor((value - origin) / size) as a bucket number in 0..count - 1; NaN goes to 0.
int ClampedBucket(double value, double origin, double size, int count) {
  const double bucket = std::floor((value - origin) / size);
  if (!(bucket >= 0.0)) return 0;
  // Compared as a double first, because converting a value beyond the int range is undefined.
  if (bucket >= count - 1) return count - 1;
  return static_cast<int>(bucket);
}

}  // namespace

// Works with squared distances. A NaN distance fails both comparisons, so such a node is never
// taken.
void CMeshNodeSearch::CBest::Offer(const CMeshNode& node, int nodeIndex, double x, double y) {
  const double d = (x - node.x) * (x - node.x) + (y - node.y) * (y - node.y);
  if (d < distance || (d == distance && index >= 0 && nodeIndex < index)) {
    distance = d;
    index = nodeIndex;
  }
}

CMeshNodeSearch::CMeshNodeSearch(std::span<const CMeshNode> nodes) : m_moved(nodes.size(), 0) {
  double maxX = -std::numeric_limits<double>::infinity();
  double maxY = maxX;
  m_minX = std::numeric_limits<double>::infinity();
  m_minY = m_minX;
  std::size_t finite = 0;
  for (const CMeshNode& node : nodes) {
    if (!IsFinite(node)) continue;
    ++finite;
    m_minX = std::min(m_minX, node.x);
    m_minY = std::min(m_minY, node.y);
    maxX = std::max(maxX, node.x);
    maxY = std::max(maxY, node.y);
  }
  // Without a finite node no grid is built, and FindNearest skips the ring search.
  if (finite == 0) return;

  // About two nodes to a bucket, the buckets shaped like the extent.
  const double buckets = std::max<double>(1.0, static_cast<double>(finite / 2));
  const double width = maxX - m_minX;
  const double height = maxY - m_minY;
  // For 200 nodes over 400 by 100 there are 100 buckets: sqrt(100 * 4) = 20 columns and 5 rows,
  // each bucket 20 by 20.
  double columns = 1.0;
  if (width > 0.0 && height > 0.0)
    columns = std::round(std::sqrt(buckets * (width / height)));
  else if (width > 0.0)
    columns = buckets;
  columns = std::clamp(columns, 1.0, buckets);
  double rows = std::clamp(std::floor(buckets / columns), 1.0, buckets);
  // When all nodes share one point, columns is 1 and rows would otherwise be the full bucket
  // count.
  if (!(height > 0.0)) rows = 1.0;
  m_columns = static_cast<int>(columns);
  m_rows = static_cast<int>(rows);
  m_bucketWidth = width / m_columns;
  m_bucketHeight = height / m_rows;
  // A flat extent would make the bucket size 0 and the bucket number a division by zero. With size
  // 1 those nodes all fall in bucket 0 of that direction.
  if (!(m_bucketWidth > 0.0) || !std::isfinite(m_bucketWidth)) m_bucketWidth = 1.0;
  if (!(m_bucketHeight > 0.0) || !std::isfinite(m_bucketHeight)) m_bucketHeight = 1.0;
  // Allows for rounding in the bucket edges. It is taken off the gap in FindNearest, so a doubtful
  // case searches another ring instead of stopping early.
  m_margin = 1e-9 * (m_bucketWidth + m_bucketHeight) +
             1e-12 * (std::fabs(m_minX) + std::fabs(m_minY) + std::fabs(maxX) + std::fabs(maxY));

  const std::size_t bucketCount = static_cast<std::size_t>(m_columns) * m_rows;
  std::vector<int> bucketOf(nodes.size(), -1);
  // Counts are stored one place up, so that the running sum turns entry b into the start of bucket
  // b and entry b + 1 into its end. Counts 2, 0, 3 become 0, 2, 2, 5.
  m_bucketStart.assign(bucketCount + 1, 0);
  for (std::size_t n = 0; n < nodes.size(); ++n) {
    if (!IsFinite(nodes[n])) continue;
    bucketOf[n] = BucketRow(nodes[n].y) * m_columns + BucketColumn(nodes[n].x);
    ++m_bucketStart[static_cast<std::size_t>(bucketOf[n]) + 1];
  }
  for (std::size_t b = 0; b < bucketCount; ++b) m_bucketStart[b + 1] += m_bucketStart[b];
  m_bucketNodes.resize(finite);
  // The next free place in each bucket; a copy, because the starts must stay intact for the
  // searches.
  std::vector<int> fill(m_bucketStart.begin(), m_bucketStart.end() - 1);
  for (std::size_t n = 0; n < nodes.size(); ++n)
    if (bucketOf[n] >= 0)
      m_bucketNodes[static_cast<std::size_t>(fill[static_cast<std::size_t>(bucketOf[n])]++)] =
          static_cast<int>(n);
}

int CMeshNodeSearch::BucketColumn(double x) const {
  return ClampedBucket(x, m_minX, m_bucketWidth, m_columns);
}

int CMeshNodeSearch::BucketRow(double y) const {
  return ClampedBucket(y, m_minY, m_bucketHeight, m_rows);
}

int CMeshNodeSearch::ScanNearest(std::span<const CMeshNode> nodes, double x, double y) {
  CBest best;
  for (std::size_t n = 0; n < nodes.size(); ++n) best.Offer(nodes[n], static_cast<int>(n), x, y);
  return best.index;
}

// False means an index outside the array or more than kMostMovedNodes different nodes moved. The
// node over the limit is still recorded, so searches stay correct but compare a longer list.
// Reporting a node twice adds it once.
bool CMeshNodeSearch::NodeMoved(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= m_moved.size()) return false;
  if (!m_moved[static_cast<std::size_t>(index)]) {
    m_moved[static_cast<std::size_t>(index)] = 1;
    m_movedNodes.push_back(index);
  }
  return m_movedNodes.size() <= kMostMovedNodes;
}

void CMeshNodeSearch::SearchBucket(std::span<const CMeshNode> nodes, int column, int row, double x,
                                   double y, CBest& best) const {
  const std::size_t bucket = static_cast<std::size_t>(row) * m_columns + column;
  for (int b = m_bucketStart[bucket]; b < m_bucketStart[bucket + 1]; ++b) {
    const int n = m_bucketNodes[static_cast<std::size_t>(b)];
    // A moved node may no longer lie in this bucket; FindNearest offers it separately.
    if (static_cast<std::size_t>(n) >= nodes.size() || m_moved[static_cast<std::size_t>(n)])
      continue;
    best.Offer(nodes[static_cast<std::size_t>(n)], n, x, y);
  }
}

// The distance from the point to the nearest side of the searched square that still has buckets
// behind it, or infinity when none has. With ten columns of width 10 from 0, x = 52 and ring 1,
// the sides at 40 and 70 give 12 and 18, so 12 counts.
double CMeshNodeSearch::GapOutsideRing(int column, int row, int ring, double x, double y) const {
  double gap = std::numeric_limits<double>::infinity();
  if (column - ring > 0) gap = std::min(gap, x - (m_minX + (column - ring) * m_bucketWidth));
  if (column + ring < m_columns - 1)
    gap = std::min(gap, m_minX + (column + ring + 1) * m_bucketWidth - x);
  if (row - ring > 0) gap = std::min(gap, y - (m_minY + (row - ring) * m_bucketHeight));
  if (row + ring < m_rows - 1) gap = std::min(gap, m_minY + (row + ring + 1) * m_bucketHeight - y);
  return gap;
}

int CMeshNodeSearch::FindNearest(std::span<const CMeshNode> nodes, double x, double y) const {
  // The buckets hold indices into an array of the original size, so another size falls back to the
  // full scan, as does a point that is not finite.
  if (!std::isfinite(x) || !std::isfinite(y) || nodes.size() != m_moved.size())
    return ScanNearest(nodes, x, y);
  CBest best;
  if (m_columns > 0) {
    const int column = BucketColumn(x);
    const int row = BucketRow(y);
    const int lastRing = std::max(m_columns, m_rows);
    for (int ring = 0; ring <= lastRing; ++ring) {
      // The top and bottom rows of the ring are searched whole, the rows between only at their two
      // end columns, so no bucket is visited twice.
      for (int r = std::max(row - ring, 0); r <= std::min(row + ring, m_rows - 1); ++r) {
        if (r == row - ring || r == row + ring) {
          for (int c = std::max(column - ring, 0); c <= std::min(column + ring, m_columns - 1); ++c)
            SearchBucket(nodes, c, r, x, y, best);
          continue;
        }
        if (column - ring >= 0) SearchBucket(nodes, column - ring, r, x, y, best);
        if (column + ring < m_columns) SearchBucket(nodes, column + ring, r, x, y, best);
      }
      // Stop once nothing outside the rings can be as near as the best (ties included).
      const double gap = GapOutsideRing(column, row, ring, x, y) - m_margin;
      // The sign is tested first, since a negative gap would look large once squared.
      if (gap > 0.0 && gap * gap > best.distance) break;
    }
  }
  for (int n : m_movedNodes) best.Offer(nodes[static_cast<std::size_t>(n)], n, x, y);
  return best.index;
}
