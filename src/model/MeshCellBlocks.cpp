#include "model/MeshCellBlocks.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kEpsilon = std::numeric_limits<double>::epsilon();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

}  // namespace

CMeshCellBlocks::CRun CMeshCellBlocks::SumUp(std::span<const CIntArray> cells,
                                             std::span<const CMeshNode> nodes) const {
  CRun run{kInfinity, -kInfinity, kInfinity, -kInfinity, 0.0, true};
  double smallestArea = kInfinity;
  for (const CIntArray& cell : cells) {
    if (cell.count != 4) continue;  // never tested by the location
    const CMeshNode* corner[4];
    double minX = kInfinity, maxX = -kInfinity, minY = kInfinity, maxY = -kInfinity;
    for (int k = 0; k < 4; ++k) {
      const int n = cell.GetAt(k);
      const bool usable = n >= 0 && static_cast<std::size_t>(n) < nodes.size() &&
                          std::isfinite(nodes[static_cast<std::size_t>(n)].x) &&
                          std::isfinite(nodes[static_cast<std::size_t>(n)].y);
      if (!usable) return {0.0, 0.0, 0.0, 0.0, 0.0, false};  // never passed over
      corner[k] = &nodes[static_cast<std::size_t>(n)];
      minX = std::min(minX, corner[k]->x);
      maxX = std::max(maxX, corner[k]->x);
      minY = std::min(minY, corner[k]->y);
      maxY = std::max(maxY, corner[k]->y);
    }
    const double ax = corner[1]->x - corner[0]->x, ay = corner[1]->y - corner[0]->y;
    const double bx = corner[2]->x - corner[0]->x, by = corner[2]->y - corner[0]->y;
    const double cx = corner[3]->x - corner[0]->x, cy = corner[3]->y - corner[0]->y;
    smallestArea = std::min(smallestArea, std::fabs((ax * by - ay * bx) + (bx * cy - by * cx)));
    run = Join(run, {minX, maxX, minY, maxY, (maxX - minX) + (maxY - minY), true});
  }
  // Twice the area stays above 1e-7 even with the rounding of its own sum.
  run.noFlatCell = smallestArea > 1e-7 &&
                   32.0 * kEpsilon * run.largestCell * run.largestCell < 1e-8;
  return run;
}

CMeshCellBlocks::CRun CMeshCellBlocks::Join(const CRun& a, const CRun& b) {
  return {std::min(a.minX, b.minX),         std::max(a.maxX, b.maxX),
          std::min(a.minY, b.minY),         std::max(a.maxY, b.maxY),
          std::max(a.largestCell, b.largestCell), a.noFlatCell && b.noFlatCell};
}

CMeshCellBlocks::CMeshCellBlocks(std::span<const CIntArray> cells,
                                 std::span<const CMeshNode> nodes) {
  m_firstCorners.reserve(cells.size());
  for (const CIntArray& cell : cells) m_firstCorners.push_back(cell.count > 0 ? cell.GetAt(0) : -1);
  for (std::size_t first = 0; first < cells.size(); first += kShortRun) {
    const std::size_t count = std::min<std::size_t>(kShortRun, cells.size() - first);
    m_shortRuns.push_back(SumUp(cells.subspan(first, count), nodes));
  }
  constexpr std::size_t kShortPerLong = kLongRun / kShortRun;
  for (std::size_t first = 0; first < m_shortRuns.size(); first += kShortPerLong) {
    CRun run = m_shortRuns[first];
    for (std::size_t k = first + 1; k < std::min(m_shortRuns.size(), first + kShortPerLong); ++k)
      run = Join(run, m_shortRuns[k]);
    m_longRuns.push_back(run);
  }
}

bool CMeshCellBlocks::CannotHold(const CRun& run, double x, double y) {
  if (!run.noFlatCell) return false;
  const bool outside = x < run.minX || x > run.maxX || y < run.minY || y > run.maxY;
  if (!outside) return false;
  // The rounding of a cross product grows with the side length and the distance to the point.
  const double farX = std::max(std::fabs(x - run.minX), std::fabs(x - run.maxX));
  const double farY = std::max(std::fabs(y - run.minY), std::fabs(y - run.maxY));
  return 16.0 * kEpsilon * run.largestCell * (farX + farY) < 1e-9;
}

int CMeshCellBlocks::CellsToPassOver(int cell, double x, double y) const {
  // The cells from this one to the end of its run are part of the run.
  if (CannotHold(m_longRuns[static_cast<std::size_t>(cell / kLongRun)], x, y))
    return kLongRun - cell % kLongRun;
  if (CannotHold(m_shortRuns[static_cast<std::size_t>(cell / kShortRun)], x, y))
    return kShortRun - cell % kShortRun;
  return 0;
}

void CMeshCellBlocks::Forget(int cell) {
  if (cell < 0 || static_cast<std::size_t>(cell) >= m_firstCorners.size()) return;
  m_shortRuns[static_cast<std::size_t>(cell / kShortRun)].noFlatCell = false;
  m_longRuns[static_cast<std::size_t>(cell / kLongRun)].noFlatCell = false;
}

int CMeshCellBlocks::FirstCellFrom(int n) const {
  return static_cast<int>(std::lower_bound(m_firstCorners.begin(), m_firstCorners.end(), n) -
                          m_firstCorners.begin());
}
