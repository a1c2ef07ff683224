#include "model/MeshCellBlocks.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kEpsilon = std::numeric_limits<double>::epsilon();

}  // namespace

CMeshCellBlocks::CMeshCellBlocks(std::span<const CIntArray> cells,
                                 std::span<const CMeshNode> nodes) {
  const std::size_t runs = (cells.size() + kCellsPerRun - 1) / kCellsPerRun;
  m_runs.reserve(runs);
  m_firstCorners.reserve(cells.size());
  for (const CIntArray& cell : cells) m_firstCorners.push_back(cell.count > 0 ? cell.GetAt(0) : -1);
  for (std::size_t r = 0; r < runs; ++r) {
    const double inf = std::numeric_limits<double>::infinity();
    CRun run{inf, -inf, inf, -inf, 0.0, true};
    bool usable = true;
    double smallestArea = inf;
    const std::size_t end = std::min(cells.size(), (r + 1) * kCellsPerRun);
    for (std::size_t c = r * kCellsPerRun; c < end && usable; ++c) {
      const CIntArray& cell = cells[c];
      if (cell.count != 4) continue;  // never tested by the location
      const CMeshNode* corner[4];
      double minX = inf, maxX = -inf, minY = inf, maxY = -inf;
      for (int k = 0; k < 4 && usable; ++k) {
        const int n = cell.GetAt(k);
        usable = n >= 0 && static_cast<std::size_t>(n) < nodes.size() &&
                 std::isfinite(nodes[static_cast<std::size_t>(n)].x) &&
                 std::isfinite(nodes[static_cast<std::size_t>(n)].y);
        if (!usable) break;
        corner[k] = &nodes[static_cast<std::size_t>(n)];
        minX = std::min(minX, corner[k]->x);
        maxX = std::max(maxX, corner[k]->x);
        minY = std::min(minY, corner[k]->y);
        maxY = std::max(maxY, corner[k]->y);
      }
      if (!usable) break;
      const double ax = corner[1]->x - corner[0]->x, ay = corner[1]->y - corner[0]->y;
      const double bx = corner[2]->x - corner[0]->x, by = corner[2]->y - corner[0]->y;
      const double cx = corner[3]->x - corner[0]->x, cy = corner[3]->y - corner[0]->y;
      smallestArea = std::min(smallestArea, std::fabs((ax * by - ay * bx) + (bx * cy - by * cx)));
      run.minX = std::min(run.minX, minX);
      run.maxX = std::max(run.maxX, maxX);
      run.minY = std::min(run.minY, minY);
      run.maxY = std::max(run.maxY, maxY);
      run.largestCell = std::max(run.largestCell, (maxX - minX) + (maxY - minY));
    }
    // Twice the area stays above 1e-7 even with the rounding of its own sum.
    run.noFlatCell = usable && smallestArea > 1e-7 &&
                     32.0 * kEpsilon * run.largestCell * run.largestCell < 1e-8;
    if (!usable) run.minX = std::numeric_limits<double>::quiet_NaN();  // never passed over
    m_runs.push_back(run);
  }
}

bool CMeshCellBlocks::CannotHold(int runIndex, double x, double y) const {
  const CRun& run = m_runs[static_cast<std::size_t>(runIndex)];
  if (!run.noFlatCell) return false;
  const bool outside = x < run.minX || x > run.maxX || y < run.minY || y > run.maxY;
  if (!outside) return false;
  // The rounding of a cross product grows with the side length and the distance to the point.
  const double farX = std::max(std::fabs(x - run.minX), std::fabs(x - run.maxX));
  const double farY = std::max(std::fabs(y - run.minY), std::fabs(y - run.maxY));
  const double rounding = 16.0 * kEpsilon * run.largestCell * (farX + farY);
  return rounding < 1e-9;
}

void CMeshCellBlocks::Forget(int runIndex) {
  if (runIndex >= 0 && static_cast<std::size_t>(runIndex) < m_runs.size())
    m_runs[static_cast<std::size_t>(runIndex)].noFlatCell = false;
}

int CMeshCellBlocks::FirstCellFrom(int n) const {
  return static_cast<int>(std::lower_bound(m_firstCorners.begin(), m_firstCorners.end(), n) -
                          m_firstCorners.begin());
}
