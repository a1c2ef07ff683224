#pragma once
// Runs of consecutive cells of a cell list, each summed up by its bounding box and the size of
// its cells, so that point location can pass over runs that cannot hold a point. Runs come in
// two lengths: short runs, and long runs of several short ones.
//
// A cell holds a point only when the four side tests agree. When they agree on one side, the
// point lies in the convex hull of the corners, so inside their bounding box; when all four
// find it on the line, the cell's area is at most 2e-8 (the four cross products sum to twice
// the area). A run is passed over only where the rounding of those cross products stays far
// below the test's tolerance of 1e-8, so the result is that of testing every cell.
//
// A long run is summed up the first time a location reaches it. The cells and nodes are read
// then, so the object lives no longer than the cell list and node array it was made for.

#include <span>
#include <vector>

#include "model/IntArray.h"
#include "model/MeshNode.h"

class CMeshCellBlocks {
 public:
  static constexpr int kShortRun = 8;
  static constexpr int kLongRun = 64;

  CMeshCellBlocks(std::span<const CIntArray> cells, std::span<const CMeshNode> nodes);

  // How many cells from this one on cannot hold (x, y): 0, or the rest of its run.
  int CellsToPassOver(int cell, double x, double y) const;
  // A corner of this cell has moved: its runs are tested cell by cell from now on.
  void Forget(int cell);
  // The first cell whose first corner is at least n (the list is ordered by first corners).
  int FirstCellFrom(int n) const;

 private:
  struct CRun {
    double minX, maxX, minY, maxY;
    double largestCell;  // the largest width + height of a cell's corners
    bool noFlatCell;     // every cell far too large to find a point on all four sides
  };
  static CRun Join(const CRun& a, const CRun& b);
  static bool CannotHold(const CRun& run, double x, double y);
  CRun SumUp(std::size_t first, std::size_t count) const;
  const CRun& LongRun(int cell) const;

  std::span<const CIntArray> m_cells;
  std::span<const CMeshNode> m_nodes;
  mutable std::vector<CRun> m_shortRuns;
  mutable std::vector<CRun> m_longRuns;
  mutable std::vector<char> m_summedUp;  // per long run
  std::vector<int> m_firstCorners;       // of every cell, in list order
};
