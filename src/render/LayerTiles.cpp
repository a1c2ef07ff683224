/*
 * Sorts a layer's cell list into square tiles of the structured grid and measures each tile. Build
 * sizes the arrays from the grid and then runs its passes in a fixed order: PlaceCells records
 * which places and nodes are taken and gives each cell a group, OrderCells turns the groups into
 * one index list, and MeasureTile reads the recorded places and nodes. The edge queries read the
 * same places, so they need a finished Build.
 */
#include "render/LayerTiles.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kB = CLayerTiles::kTileCells;
constexpr int kNoTile = -1;  // a cell left out

// Rounds up over the cells, one fewer than the nodes: 33 nodes give 31 / 32 + 1 = 1 tile, 34 nodes
// give 32 / 32 + 1 = 2.
int TilesAlong(int nodes) { return nodes >= 2 ? (nodes - 2) / kB + 1 : 0; }

double PlanLength(const CMeshNode& a, const CMeshNode& b) {
  return std::hypot(b.x - a.x, b.y - a.y);
}

// The cell's corners when they lie in the grid, and its place when it is structured.
enum class CellKind { kOutside, kLoose, kStructured };

// The first corner fixes the place and the others must match it: with ni = 5, corner 7 gives i =
// 2, j = 1 and needs 8, 13 and 12 after it. Use i and j only when the result is kStructured.
CellKind KindOf(const CIntArray& cell, int ni, int nj, int nodeCount, int& i, int& j) {
  if (cell.count < 4) return CellKind::kOutside;
  int k[4];
  for (int m = 0; m < 4; ++m) {
    k[m] = cell.GetAt(m);
    if (k[m] < 0 || k[m] >= nodeCount) return CellKind::kOutside;
  }
  if (ni < 2 || nj < 2) return CellKind::kLoose;
  i = k[0] % ni;
  j = k[0] / ni;
  // The test on i stops a wrap between rows: with ni = 5, node 4 ends row 0 and node 5 starts row
  // 1, yet they differ by 1.
  const bool structured =
      i < ni - 1 && j < nj - 1 && k[1] == k[0] + 1 && k[2] == k[0] + ni + 1 && k[3] == k[0] + ni;
  return structured ? CellKind::kStructured : CellKind::kLoose;
}

}  // namespace

// The box starts inverted, so the first point sets both ends. A NaN coordinate fails the
// comparisons and changes nothing.
void PlanBox::Add(double x, double y) {
  xMin = std::min(xMin, x), xMax = std::max(xMax, x);
  yMin = std::min(yMin, y), yMax = std::max(yMax, y);
}

void CLayerTiles::Build(const LayerGrid& grid, int nodeCount, const LargeVector<CIntArray>& cells,
                        int cellCount) {
  m_ni = grid.ni, m_nj = grid.nj;
  m_tilesI = TilesAlong(m_ni), m_tilesJ = TilesAlong(m_nj);
  m_tiles.assign(std::size_t(TileCount()), LayerTile{});
  for (int b = 0; b < m_tilesJ; ++b)
    for (int a = 0; a < m_tilesI; ++a) {
      LayerTile& tile = m_tiles[std::size_t(b * m_tilesI + a)];
      tile.i0 = a * kB, tile.i1 = std::min(tile.i0 + kB, m_ni - 1);
      tile.j0 = b * kB, tile.j1 = std::min(tile.j0 + kB, m_nj - 1);
    }
  const bool hasPlaces = m_ni >= 2 && m_nj >= 2;
  m_cellAt.assign(hasPlaces ? std::size_t(m_ni - 1) * std::size_t(m_nj - 1) : 0, -1);
  m_nodeUsed.assign(hasPlaces ? std::size_t(m_ni) * std::size_t(m_nj) : 0, 0);
  std::vector<int> tileOfCell;
  PlaceCells(grid, nodeCount, cells, std::min<int>(cellCount, int(cells.size())), tileOfCell);
  OrderCells(tileOfCell);
  for (LayerTile& tile : m_tiles) MeasureTile(grid, tile);
}

void CLayerTiles::PlaceCells(const LayerGrid& grid, int nodeCount,
                             const LargeVector<CIntArray>& cells, int cellCount,
                             std::vector<int>& tileOfCell) {
  tileOfCell.assign(std::size_t(cellCount), kNoTile);
  for (int n = 0; n < cellCount; ++n) {
    int i = 0, j = 0;
    const CellKind kind = KindOf(cells[std::size_t(n)], grid.ni, grid.nj, nodeCount, i, j);
    if (kind == CellKind::kOutside) continue;
    // The kind is tested first because a loose cell's i and j may name no valid place.
    if (kind == CellKind::kLoose || HasCell(i, j)) {
      tileOfCell[std::size_t(n)] = LooseGroup();
      continue;
    }
    m_cellAt[std::size_t(j) * std::size_t(m_ni - 1) + std::size_t(i)] = n;
    for (const auto& [di, dj] : {std::pair{0, 0}, {1, 0}, {1, 1}, {0, 1}})
      m_nodeUsed[std::size_t(j + dj) * std::size_t(m_ni) + std::size_t(i + di)] = 1;
    tileOfCell[std::size_t(n)] = (j / kB) * m_tilesI + i / kB;
  }
}

// A counting sort: counts of 2, 0 and 3 become starts 0, 2, 2 and ends 2, 2, 5.
void CLayerTiles::OrderCells(const std::vector<int>& tileOfCell) {
  // Counted first, then placed in the order of the list.
  m_groupEnds.assign(std::size_t(TileCount()) + 1, 0);
  for (const int group : tileOfCell)
    if (group != kNoTile) ++m_groupEnds[std::size_t(group)];
  std::vector<int> next(m_groupEnds.size(), 0);
  int end = 0;
  for (std::size_t g = 0; g < m_groupEnds.size(); ++g) {
    next[g] = end;
    m_groupEnds[g] = end += m_groupEnds[g];
  }
  m_cellOrder.assign(std::size_t(end), 0);
  for (std::size_t n = 0; n < tileOfCell.size(); ++n)
    if (tileOfCell[n] != kNoTile)
      m_cellOrder[std::size_t(next[std::size_t(tileOfCell[n])]++)] = int(n);
}

void CLayerTiles::MeasureTile(const LayerGrid& grid, LayerTile& tile) const {
  for (int j = tile.j0; j < tile.j1; ++j)
    for (int i = tile.i0; i < tile.i1; ++i) {
      if (!HasCell(i, j)) continue;
      const double bottom = PlanLength(grid.Node(i, j), grid.Node(i + 1, j));
      const double top = PlanLength(grid.Node(i, j + 1), grid.Node(i + 1, j + 1));
      const double left = PlanLength(grid.Node(i, j), grid.Node(i, j + 1));
      const double right = PlanLength(grid.Node(i + 1, j), grid.Node(i + 1, j + 1));
      tile.longestI = std::max({tile.longestI, bottom, top});
      tile.longestJ = std::max({tile.longestJ, left, right});
    }
  // The nodes on the tile's lines that any cell uses: an edge on its first line may be drawn for
  // the cell below it.
  for (int j = tile.j0; j <= tile.j1; ++j)
    for (int i = tile.i0; i <= tile.i1; ++i)
      if (IsNodeUsed(i, j)) tile.box.Add(grid.Node(i, j).x, grid.Node(i, j).y);
}

// The bounds tests must precede HasCell: there is one row of cells fewer than of node lines.
bool CLayerTiles::HasEdgeAlongI(int i, int j) const {
  return (j < m_nj - 1 && HasCell(i, j)) || (j > 0 && HasCell(i, j - 1));
}

// Without the bounds tests, i = m_ni - 1 would read the first place of the next row.
bool CLayerTiles::HasEdgeAlongJ(int i, int j) const {
  return (i < m_ni - 1 && HasCell(i, j)) || (i > 0 && HasCell(i - 1, j));
}
