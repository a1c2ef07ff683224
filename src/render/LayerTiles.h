#pragma once
// A plot layer's cells laid onto its structured grid and cut into tiles of kTileCells x
// kTileCells cells, so that a frame draws only the tiles it sees and each tile at the detail its
// pixels can show. Plain code, built once per grid.
//
// A cell of the list is structured when its corners are the nodes (i, j), (i + 1, j),
// (i + 1, j + 1), (i, j + 1) of the grid, as the mesh block builds them; those are placed at
// (i, j) and belong to the tile holding that place. Any other cell (and a second cell at a place
// already taken) is loose: it belongs to no tile and is drawn whole in every frame. A cell that
// names a node outside the grid is left out, as the cell pass leaves it out.
//
// The tiles are kept row by row (tile (a, b) is entry b * TilesI() + a, a along I); the cells
// of each tile keep the order of the cell list, and the loose cells follow the last tile: the
// groups in which per-cell geometry is built and drawn.

#include <cstdint>
#include <vector>

#include "model/IntArray.h"
#include "model/LargeArrays.h"
#include "render/LayerGrid.h"

struct PlanBox {
  double xMin = 1e300, xMax = -1e300, yMin = 1e300, yMax = -1e300;
  bool IsEmpty() const { return xMin > xMax; }
  void Add(double x, double y);
};

struct LayerTile {
  // The node lines the tile spans, both ends included: i0 to i1 along I, j0 to j1 along J.
  int i0 = 0, i1 = 0, j0 = 0, j1 = 0;
  // The plan extent of the nodes its cells use on those lines (model coordinates); empty for a
  // tile without cells.
  PlanBox box;
  // The longest plan length of its cells' edges along I (from node (i, j) to (i + 1, j)) and
  // along J.
  double longestI = 0.0, longestJ = 0.0;
};

class CLayerTiles {
 public:
  static constexpr int kTileCells = 32;

  void Build(const LayerGrid& grid, int nodeCount, const LargeVector<CIntArray>& cells,
             int cellCount);

  int NI() const { return m_ni; }
  int NJ() const { return m_nj; }
  int TilesI() const { return m_tilesI; }
  int TilesJ() const { return m_tilesJ; }
  int TileCount() const { return m_tilesI * m_tilesJ; }
  const LayerTile& Tile(int a, int b) const { return m_tiles[std::size_t(b * m_tilesI + a)]; }
  const std::vector<LayerTile>& Tiles() const { return m_tiles; }

  // Cell list indices, tile after tile, then the loose cells; GroupEnds() gives where in this
  // order each tile's cells end, and last where the loose cells end.
  const std::vector<int>& CellOrder() const { return m_cellOrder; }
  const std::vector<int>& GroupEnds() const { return m_groupEnds; }
  int LooseGroup() const { return TileCount(); }

  // The cell list index of the structured cell at (i, j), -1 where the list holds none.
  int CellAt(int i, int j) const {
    return m_cellAt[std::size_t(j) * std::size_t(m_ni - 1) + std::size_t(i)];
  }
  bool HasCell(int i, int j) const { return CellAt(i, j) >= 0; }
  // Whether a structured cell has node (i, j) as a corner: only such nodes have a place that
  // means something (a dead node's coordinates may be anything).
  bool IsNodeUsed(int i, int j) const {
    return m_nodeUsed[std::size_t(j) * std::size_t(m_ni) + std::size_t(i)] != 0;
  }
  // Whether a structured cell has the edge from node (i, j) to (i + 1, j), or to (i, j + 1).
  bool HasEdgeAlongI(int i, int j) const;
  bool HasEdgeAlongJ(int i, int j) const;

 private:
  // Each cell's group: its tile, the loose group, or none when it is left out.
  void PlaceCells(const LayerGrid& grid, int nodeCount, const LargeVector<CIntArray>& cells,
                  int cellCount, std::vector<int>& tileOfCell);
  void OrderCells(const std::vector<int>& tileOfCell);
  void MeasureTile(const LayerGrid& grid, LayerTile& tile) const;

  int m_ni = 0, m_nj = 0;
  int m_tilesI = 0, m_tilesJ = 0;
  std::vector<LayerTile> m_tiles;
  std::vector<int> m_cellOrder;
  std::vector<int> m_groupEnds;
  std::vector<int> m_cellAt;
  std::vector<std::uint8_t> m_nodeUsed;
};
