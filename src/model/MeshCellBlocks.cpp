/*
 * Sums up a cell list in short runs of 8 cells and long runs of 64, and uses the sums to tell how
 * many cells a search for a point may skip. Construction sizes the tables and notes first corners
 * but reads no nodes. The first query that reaches a long run sums up its eight short runs and
 * joins them, so even the const queries write to the mutable tables. Once a run is summed up, a
 * moved node is not noticed until Forget is called for its cells.
 */
#include "model/MeshCellBlocks.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kEpsilon = std::numeric_limits<double>::epsilon();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

}  // namespace

// An empty range gives an inside-out box and a set flag, which Join leaves without effect on the
// other runs.
CMeshCellBlocks::CRun CMeshCellBlocks::SumUp(std::size_t first, std::size_t count) const {
  const std::span<const CMeshNode> nodes = m_nodes;
  CRun run{kInfinity, -kInfinity, kInfinity, -kInfinity, 0.0, true};
  double smallestArea = kInfinity;
  for (const CIntArray& cell : m_cells.subspan(first, count)) {
    if (cell.count != 4) continue;  // never tested by the location
    const CMeshNode* corner[4];
    double minX = kInfinity, maxX = -kInfinity, minY = kInfinity, maxY = -kInfinity;
    for (int k = 0; k < 4; ++k) {
      const int n = cell.GetAt(k);
      const bool usable = n >= 0 && static_cast<std::size_t>(n) < nodes.size() &&
                          std::isfinite(nodes[static_cast<std::size_t>(n)].x) &&
                          std::isfinite(nodes[static_cast<std::size_t>(n)].y);
      // The cleared flag survives every Join, so one unusable corner also keeps the whole long run
      // from being skipped.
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
    // Two cross products from corner 0 add up to twice the area: a unit square gives 1 + 1 = 2.
    smallestArea = std::min(smallestArea, std::fabs((ax * by - ay * bx) + (bx * cy - by * cx)));
    // The flag passed here is provisional and is set from the smallest area after the loop. That
    // test also fails once a cell's width plus height exceeds about 1186, because 32 * epsilon *
    // 1186 * 1186 reaches 1e-8.
    run = Join(run, {minX, maxX, minY, maxY, (maxX - minX) + (maxY - minY), true});
  }
  // Twice the area stays above 1e-7 even with the rounding of its own sum.
  run.noFlatCell =
      smallestArea > 1e-7 && 32.0 * kEpsilon * run.largestCell * run.largestCell < 1e-8;
  return run;
}

CMeshCellBlocks::CRun CMeshCellBlocks::Join(const CRun& a, const CRun& b) {
  return {std::min(a.minX, b.minX),
          std::max(a.maxX, b.maxX),
          std::min(a.minY, b.minY),
          std::max(a.maxY, b.maxY),
          std::max(a.largestCell, b.largestCell),
          a.noFlatCell && b.noFlatCell};
}

CMeshCellBlocks::CMeshCellBlocks(std::span<const CIntArray> cells, std::span<const CMeshNode> nodes)
    : m_cells(cells), m_nodes(nodes) {
  m_firstCorners.reserve(cells.size());
  // An empty cell gets -1, so positions here stay equal to cell numbers.
  for (const CIntArray& cell : cells) m_firstCorners.push_back(cell.count > 0 ? cell.GetAt(0) : -1);
  // Rounded up: 65 cells give 2 long runs and 16 short ones.
  const std::size_t longRuns = (cells.size() + kLongRun - 1) / kLongRun;
  m_longRuns.resize(longRuns);
  m_shortRuns.resize(longRuns * (kLongRun / kShortRun));
  m_summedUp.assign(longRuns, 0);
}

const CMeshCellBlocks::CRun& CMeshCellBlocks::LongRun(int cell) const {
  const std::size_t longRun = static_cast<std::size_t>(cell / kLongRun);
  if (!m_summedUp[longRun]) {
    constexpr std::size_t kShortPerLong = kLongRun / kShortRun;
    for (std::size_t k = 0; k < kShortPerLong; ++k) {
      const std::size_t first = (longRun * kShortPerLong + k) * kShortRun;
      const std::size_t count =
          first < m_cells.size() ? std::min<std::size_t>(kShortRun, m_cells.size() - first) : 0;
      CRun& run = m_shortRuns[longRun * kShortPerLong + k];
      // Short runs past the list end start at its size with count 0, since subspan must not start
      // beyond the end. With 70 cells, the run starting at 72 is such a case.
      run = SumUp(first < m_cells.size() ? first : m_cells.size(), count);
      // The first short run is assigned, not joined, because the zeroed entry would pull the box
      // to the origin and clear the flag.
      m_longRuns[longRun] = k == 0 ? run : Join(m_longRuns[longRun], run);
    }
    m_summedUp[longRun] = 1;
  }
  return m_longRuns[longRun];
}

// True only when the skip is certain. A NaN coordinate fails all four comparisons, counts as not
// outside, and so skips nothing.
bool CMeshCellBlocks::CannotHold(const CRun& run, double x, double y) {
  if (!run.noFlatCell) return false;
  const bool outside = x < run.minX || x > run.maxX || y < run.minY || y > run.maxY;
  if (!outside) return false;
  // The rounding of a cross product grows with the side length and the distance to the point.
  const double farX = std::max(std::fabs(x - run.minX), std::fabs(x - run.maxX));
  const double farY = std::max(std::fabs(y - run.minY), std::fabs(y - run.maxY));
  return 16.0 * kEpsilon * run.largestCell * (farX + farY) < 1e-9;
}

// The result counts to the end of the run, which may lie past the list: for cell 70 it is 58 (to
// 128) or 2 (to 72).
int CMeshCellBlocks::CellsToPassOver(int cell, double x, double y) const {
  // The cells from this one to the end of its run are part of the run.
  if (CannotHold(LongRun(cell), x, y)) return kLongRun - cell % kLongRun;
  // Valid only after the LongRun call above, which fills the short runs.
  if (CannotHold(m_shortRuns[static_cast<std::size_t>(cell / kShortRun)], x, y))
    return kShortRun - cell % kShortRun;
  return 0;
}

void CMeshCellBlocks::Forget(int cell) {
  if (cell < 0 || static_cast<std::size_t>(cell) >= m_firstCorners.size()) return;
  // A run not summed up yet will read the node where it is now.
  if (!m_summedUp[static_cast<std::size_t>(cell / kLongRun)]) return;
  // The boxes are left stale; the cleared flag alone stops their use. The other short runs of the
  // long run can still be skipped.
  m_shortRuns[static_cast<std::size_t>(cell / kShortRun)].noFlatCell = false;
  m_longRuns[static_cast<std::size_t>(cell / kLongRun)].noFlatCell = false;
}

// Returns the number of cells when no first corner reaches n.
int CMeshCellBlocks::FirstCellFrom(int n) const {
  return static_cast<int>(std::lower_bound(m_firstCorners.begin(), m_firstCorners.end(), n) -
                          m_firstCorners.begin());
}
