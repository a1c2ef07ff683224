#pragma once
// The live (not dead) node of a grid plane nearest to a point, found through buckets of a
// regular grid laid over the nodes instead of a scan of every node: what the status bar's
// read-out asks at every mouse move. Ties go to the lowest node index, as a scan in index order
// would give them. The index is built for one grid (its nodes, sizes, dead code and revision)
// and built again when asked about another.

#include <cstdint>
#include <vector>

#include "render/LayerGrid.h"

class CNearestNodeIndex {
 public:
  // The live node nearest to (x, y), model coordinates; -1 without a live node.
  int Nearest(const LayerGrid& grid, std::uint64_t gridRevision, double x, double y);

 private:
  struct Key {
    const CMeshNode* nodes = nullptr;
    int ni = 0, nj = 0, deadCode = 0;
    std::uint64_t revision = 0;
    bool operator==(const Key&) const = default;
  };

  void Build(const LayerGrid& grid);
  // The bucket column (row) of a coordinate, clamped into the buckets.
  int Column(double x) const;
  int Row(double y) const;
  void Visit(const LayerGrid& grid, int column, int row, double x, double y, int& best,
             double& bestDistance) const;

  bool m_built = false;
  Key m_key;
  // Live nodes of finite coordinates; the first in index order of all the others (-1 for none).
  int m_firstLive = -1;
  double m_xMin = 0.0, m_yMin = 0.0, m_cellWidth = 1.0, m_cellHeight = 1.0;
  int m_columns = 0, m_rows = 0;
  // Bucket b holds m_nodes[m_starts[b]] to m_nodes[m_starts[b + 1] - 1], in index order.
  std::vector<int> m_starts;
  std::vector<int> m_nodes;
};
