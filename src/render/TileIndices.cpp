/*
 * Turns a tiled grid's cells into index lists for triangles and line segments at a chosen step.
 * Both public builders give two callbacks to one shared walk, which visits tile after tile and
 * then the loose cells, and notes after each group where its indices end. Shading at step 1
 * follows the cell list itself; coarser shading tests whole blocks of places against a table of
 * sums made once per call. Mesh lines follow the grid's node lines at every step and count the
 * fine edges behind each segment.
 */
#include "render/TileIndices.h"

#include <array>

#include "render/LayerTiles.h"

namespace {

std::array<std::uint32_t, 4> CornersOf(const CIntArray& cell) {
  return {std::uint32_t(cell.GetAt(0)), std::uint32_t(cell.GetAt(1)), std::uint32_t(cell.GetAt(2)),
          std::uint32_t(cell.GetAt(3))};
}

// Without flags nothing is dry. The flags are read unchecked, so they must reach the highest node
// index of the cells.
bool AnyDry(const std::vector<std::uint8_t>* dry, std::initializer_list<std::uint32_t> nodes) {
  if (!dry) return false;
  for (const std::uint32_t k : nodes)
    if ((*dry)[k]) return true;
  return false;
}

// The two triangles of a cell of the list, less those with a dry corner.
void AddCellTriangles(const CIntArray& cell, const std::vector<std::uint8_t>* dry,
                      std::vector<std::uint32_t>& out) {
  const auto c = CornersOf(cell);
  // Each triangle is judged by its own corners: with only c[3] dry, the first triangle is still
  // added and the second is not.
  for (const auto& t : {std::array{c[0], c[1], c[2]}, std::array{c[0], c[2], c[3]}})
    if (!AnyDry(dry, {t[0], t[1], t[2]})) out.insert(out.end(), t.begin(), t.end());
}

// Counts of drawn fine cells over any block of places, from a table of sums.
class CDrawnCellCounts {
 public:
  // Row 0 and column 0 of the table stay 0 and serve as its border. The rows must be filled
  // upwards and from left to right, because each entry is made from the ones to its left, below it
  // and diagonally between.
  CDrawnCellCounts(const CLayerTiles& tiles, const LargeVector<CIntArray>& cells,
                   const std::vector<std::uint8_t>* dry)
      : m_width(std::size_t(tiles.NI())), m_sums(m_width * std::size_t(tiles.NJ()), 0) {
    for (int j = 0; j + 1 < tiles.NJ(); ++j)
      for (int i = 0; i + 1 < tiles.NI(); ++i) {
        const int n = tiles.CellAt(i, j);
        int drawn = 0;
        if (n >= 0) {
          const auto c = CornersOf(cells[std::size_t(n)]);
          // One dry corner makes the whole cell count as missing here, although at step 1 one of
          // its triangles may still be drawn.
          drawn = AnyDry(dry, {c[0], c[1], c[2], c[3]}) ? 0 : 1;
        }
        At(i + 1, j + 1) = drawn + At(i, j + 1) + At(i + 1, j) - At(i, j);
      }
  }

  // Drawn cells at places [i0, i1) x [j0, j1).
  int Count(int i0, int i1, int j0, int j1) const {
    // With every place drawn, Count(2, 4, 0, 2) is 8 - 4 - 0 + 0 = 4: the sum up to the far
    // corner, less the strips to the left and below, plus the part taken off twice.
    return Sum(i1, j1) - Sum(i0, j1) - Sum(i1, j0) + Sum(i0, j0);
  }

 private:
  int& At(int i, int j) { return m_sums[std::size_t(j) * m_width + std::size_t(i)]; }
  int Sum(int i, int j) const { return m_sums[std::size_t(j) * m_width + std::size_t(i)]; }

  std::size_t m_width;
  std::vector<int> m_sums;  // drawn cells below and left of each node
};

class CIndexBuilder {
 public:
  CIndexBuilder(const CLayerTiles& tiles, const LargeVector<CIntArray>& cells, GridStep step)
      : m_tiles(tiles), m_cells(cells), m_step(step) {}

  std::uint32_t Node(int i, int j) const { return std::uint32_t(j * m_tiles.NI() + i); }
  bool Used(int i, int j) const { return m_tiles.IsNodeUsed(i, j); }
  // A step that is coarse in one direction only is not fine, and goes through the block test.
  bool IsFine() const { return m_step == GridStep{}; }

  // The tile's own lines of one direction at the step: its last one only on the grid's last.
  std::vector<int> OwnLines(int from, int to, int step, bool last) const {
    std::vector<int> lines = CoarseLines(from, to, step);
    if (!last) lines.pop_back();
    return lines;
  }

  template <typename AddTile, typename AddLoose>
  TileIndices Build(AddTile addTile, AddLoose addLoose) const {
    TileIndices out;
    out.groupEnds.reserve(std::size_t(m_tiles.TileCount()) + 1);
    for (int b = 0; b < m_tiles.TilesJ(); ++b)
      for (int a = 0; a < m_tiles.TilesI(); ++a) {
        addTile(a, b, out.indices);
        // Pushed for a tile without indices too, so that entry b * TilesI + a stays that tile's
        // end.
        out.groupEnds.push_back(out.indices.size());
      }
    const std::vector<int>& order = m_tiles.CellOrder();
    // The loose cells follow the last tile's group in the cell order; without tiles they start at
    // 0.
    const int looseFrom =
        m_tiles.TileCount() > 0 ? m_tiles.GroupEnds()[std::size_t(m_tiles.TileCount() - 1)] : 0;
    for (std::size_t n = std::size_t(looseFrom); n < order.size(); ++n)
      addLoose(m_cells[std::size_t(order[n])], out.indices);
    out.groupEnds.push_back(out.indices.size());
    return out;
  }

  // The tile's cells of the list, in the list's order.
  template <typename Visit>
  void ForTileCells(int a, int b, Visit visit) const {
    const int t = b * m_tiles.TilesI() + a;
    const std::vector<int>& ends = m_tiles.GroupEnds();
    // A group starts where the one before it ends, and the first at 0.
    const int from = t > 0 ? ends[std::size_t(t - 1)] : 0;
    for (int n = from; n < ends[std::size_t(t)]; ++n)
      visit(m_cells[std::size_t(m_tiles.CellOrder()[std::size_t(n)])]);
  }

  // References only: the tiles and the cells must outlive the builder.
  const CLayerTiles& m_tiles;
  const LargeVector<CIntArray>& m_cells;
  GridStep m_step;
};

}  // namespace

std::vector<int> CoarseLines(int from, int to, int step) {
  std::vector<int> lines;
  for (int line = from; line < to; line += step) lines.push_back(line);
  lines.push_back(to);
  return lines;
}

TileIndices BuildShadingIndices(const CLayerTiles& tiles, const LargeVector<CIntArray>& cells,
                                GridStep step, const std::vector<std::uint8_t>* dryNodes) {
  const CIndexBuilder builder(tiles, cells, step);
  const auto addLoose = [&](const CIntArray& cell, std::vector<std::uint32_t>& out) {
    AddCellTriangles(cell, dryNodes, out);
  };
  if (builder.IsFine())
    return builder.Build(
        [&](int a, int b, std::vector<std::uint32_t>& out) {
          builder.ForTileCells(
              a, b, [&](const CIntArray& cell) { AddCellTriangles(cell, dryNodes, out); });
        },
        addLoose);

  const CDrawnCellCounts drawn(tiles, cells, dryNodes);
  const auto addTile = [&](int a, int b, std::vector<std::uint32_t>& out) {
    const LayerTile& tile = tiles.Tile(a, b);
    const std::vector<int> is = CoarseLines(tile.i0, tile.i1, step.i);
    const std::vector<int> js = CoarseLines(tile.j0, tile.j1, step.j);
    for (std::size_t q = 0; q + 1 < js.size(); ++q)
      for (std::size_t p = 0; p + 1 < is.size(); ++p) {
        const int i0 = is[p], i1 = is[p + 1], j0 = js[q], j1 = js[q + 1];
        const int area = (i1 - i0) * (j1 - j0);
        // The area is that of this block, which is smaller where the tile's end cuts the step
        // short. Of 16 places 3 may be missing (12 < 16) but not 4 (16 >= 16); of 8 places only 1.
        const int missing = area - drawn.Count(i0, i1, j0, j1);
        if (4 * missing >= area) continue;
        // A nearly full block can still have an unused corner, where the one missing cell was the
        // only one to touch that node.
        if (!builder.Used(i0, j0) || !builder.Used(i1, j0) || !builder.Used(i1, j1) ||
            !builder.Used(i0, j1))
          continue;
        const std::uint32_t c0 = builder.Node(i0, j0), c1 = builder.Node(i1, j0),
                            c2 = builder.Node(i1, j1), c3 = builder.Node(i0, j1);
        // Split along c0 to c2, the same diagonal as the cells of step 1.
        out.insert(out.end(), {c0, c1, c2, c0, c2, c3});
      }
  };
  return builder.Build(addTile, addLoose);
}

// Step 1 needs no path of its own here: each segment then stands for one fine edge. The cell list
// is read only for the loose cells.
TileIndices BuildMeshLineIndices(const CLayerTiles& tiles, const LargeVector<CIntArray>& cells,
                                 GridStep step) {
  const CIndexBuilder builder(tiles, cells, step);
  const auto addTile = [&](int a, int b, std::vector<std::uint32_t>& out) {
    const LayerTile& tile = tiles.Tile(a, b);
    const std::vector<int> is = CoarseLines(tile.i0, tile.i1, step.i);
    const std::vector<int> js = CoarseLines(tile.j0, tile.j1, step.j);
    const bool lastColumn = a == tiles.TilesI() - 1, lastRow = b == tiles.TilesJ() - 1;
    // A segment stands for the fine edges between its ends; `has` tells one of them.
    const auto addSegment = [&](int iFrom, int jFrom, int iTo, int jTo, int fineEdges,
                                int presentEdges) {
      // Of 4 fine edges 2 are enough (4 < 4 fails) and 1 is not (2 < 4). At step 1 an absent edge
      // gives 0 < 1 and is left out.
      if (2 * presentEdges < fineEdges) return;
      if (!builder.Used(iFrom, jFrom) || !builder.Used(iTo, jTo)) return;
      out.push_back(builder.Node(iFrom, jFrom));
      out.push_back(builder.Node(iTo, jTo));
    };
    // Only the choice of lines leaves out the tile's last one; the segments along each line still
    // run to the tile's far side, so that they meet the next tile's.
    for (const int j : builder.OwnLines(tile.j0, tile.j1, step.j, lastRow))
      for (std::size_t p = 0; p + 1 < is.size(); ++p) {
        int present = 0;
        for (int i = is[p]; i < is[p + 1]; ++i) present += tiles.HasEdgeAlongI(i, j) ? 1 : 0;
        addSegment(is[p], j, is[p + 1], j, is[p + 1] - is[p], present);
      }
    for (const int i : builder.OwnLines(tile.i0, tile.i1, step.i, lastColumn))
      for (std::size_t q = 0; q + 1 < js.size(); ++q) {
        int present = 0;
        for (int j = js[q]; j < js[q + 1]; ++j) present += tiles.HasEdgeAlongJ(i, j) ? 1 : 0;
        addSegment(i, js[q], i, js[q + 1], js[q + 1] - js[q], present);
      }
  };
  const auto addLoose = [](const CIntArray& cell, std::vector<std::uint32_t>& out) {
    const auto c = CornersOf(cell);
    out.insert(out.end(), {c[0], c[1], c[1], c[2], c[2], c[3], c[3], c[0]});
  };
  return builder.Build(addTile, addLoose);
}
