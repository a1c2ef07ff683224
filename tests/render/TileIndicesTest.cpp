#include "render/TileIndices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "render/LayerTiles.h"

namespace {

using Edge = std::pair<std::uint32_t, std::uint32_t>;

// An NI x NJ grid of unit cells holding a cell at each place the predicate keeps, in the mesh
// block's order (row by row), and its tiles.
class CTileGrid {
 public:
  CTileGrid(int ni, int nj, std::function<bool(int, int)> hasCell = nullptr)
      : m_ni(ni), nodes(std::size_t(ni * nj)) {
    for (int j = 0; j < nj; ++j)
      for (int i = 0; i < ni; ++i) nodes[std::size_t(j * ni + i)].Set(i, j, 0.0, 0);
    for (int j = 0; j + 1 < nj; ++j)
      for (int i = 0; i + 1 < ni; ++i)
        if (!hasCell || hasCell(i, j))
          AddCell({Node(i, j), Node(i + 1, j), Node(i + 1, j + 1), Node(i, j + 1)});
    Build();
  }

  void AddCell(const std::array<int, 4>& corners) { cells.emplace_back(corners); }
  void Build() {
    tiles.Build({nodes.data(), m_ni, int(nodes.size()) / m_ni}, int(nodes.size()), cells,
                int(cells.size()));
  }
  int Node(int i, int j) const { return j * m_ni + i; }

  std::vector<std::array<std::uint32_t, 3>> Triangles(GridStep step) const {
    const TileIndices built = BuildShadingIndices(tiles, cells, step, nullptr);
    std::vector<std::array<std::uint32_t, 3>> triangles;
    for (std::size_t n = 0; n + 2 < built.indices.size(); n += 3)
      triangles.push_back({built.indices[n], built.indices[n + 1], built.indices[n + 2]});
    return triangles;
  }
  std::vector<Edge> Segments(GridStep step) const {
    const TileIndices built = BuildMeshLineIndices(tiles, cells, step);
    std::vector<Edge> segments;
    for (std::size_t n = 0; n + 1 < built.indices.size(); n += 2)
      segments.emplace_back(std::min(built.indices[n], built.indices[n + 1]),
                            std::max(built.indices[n], built.indices[n + 1]));
    return segments;
  }
  // The I and J lines of a node.
  std::pair<int, int> Place(std::uint32_t node) const {
    return {int(node) % m_ni, int(node) / m_ni};
  }

  int m_ni;
  std::vector<CMeshNode> nodes;
  LargeVector<CIntArray> cells;
  CLayerTiles tiles;
};

// Every edge of the cells, each once.
std::set<Edge> CellEdges(const CTileGrid& grid) {
  std::set<Edge> edges;
  for (const CIntArray& cell : grid.cells)
    for (int m = 0; m < 4; ++m) {
      const auto a = std::uint32_t(cell.GetAt(m)), b = std::uint32_t(cell.GetAt((m + 1) % 4));
      edges.emplace(std::min(a, b), std::max(a, b));
    }
  return edges;
}

// Grids of one tile, of several with a part tile at the end, of exactly two tiles, and with a
// hole: at full detail every cell's two triangles and every edge once, shared or not.
TEST(TileIndices, FullDetailDrawsEveryCellAndEveryEdgeOnce) {
  const struct {
    int ni, nj;
    std::function<bool(int, int)> hasCell;
  } cases[] = {
      {3, 3, nullptr},
      {40, 35, nullptr},
      {65, 33, nullptr},
      {40, 35, [](int i, int j) { return !(i >= 30 && i < 36 && j >= 2 && j < 34); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ni << " x " << c.nj << (c.hasCell ? " with a hole" : ""));
    const CTileGrid grid(c.ni, c.nj, c.hasCell);
    const auto triangles = grid.Triangles(GridStep{});
    ASSERT_EQ(triangles.size(), 2 * grid.cells.size());
    std::set<std::array<std::uint32_t, 3>> expected;
    for (const CIntArray& cell : grid.cells) {
      const auto k = [&](int m) { return std::uint32_t(cell.GetAt(m)); };
      expected.insert({k(0), k(1), k(2)});
      expected.insert({k(0), k(2), k(3)});
    }
    EXPECT_EQ(std::set(triangles.begin(), triangles.end()), expected);

    const std::vector<Edge> segments = grid.Segments(GridStep{});
    const std::set<Edge> unique(segments.begin(), segments.end());
    EXPECT_EQ(unique.size(), segments.size());  // none twice
    EXPECT_EQ(unique, CellEdges(grid));
  }
}

// Within a tile the cells keep the order of the list: a list whose rows come top down gives
// the triangles top down.
TEST(TileIndices, FullDetailKeepsTheListsOrderWithinATile) {
  CTileGrid grid(3, 4);
  std::reverse(grid.cells.begin(), grid.cells.end());
  grid.Build();
  const auto triangles = grid.Triangles(GridStep{});
  ASSERT_EQ(triangles.size(), 12u);
  for (std::size_t n = 0; n < grid.cells.size(); ++n)
    EXPECT_EQ(triangles[2 * n][0], std::uint32_t(grid.cells[n].GetAt(0)));
}

// Step 4 along I and 2 along J over 9 x 5 cells: the lines 0, 4, 8 and the last, 9, along I;
// 0, 2, 4 and 5 along J.
TEST(TileIndices, ACoarseStepKeepsEveryStepthLineAndTheLast) {
  const CTileGrid grid(10, 6);
  const GridStep step{4, 2};
  const auto triangles = grid.Triangles(step);
  EXPECT_EQ(triangles.size(), 2u * 3u * 3u);
  std::set<int> is, js;
  for (const auto& t : triangles)
    for (const std::uint32_t k : t) is.insert(grid.Place(k).first), js.insert(grid.Place(k).second);
  EXPECT_EQ(is, (std::set<int>{0, 4, 8, 9}));
  EXPECT_EQ(js, (std::set<int>{0, 2, 4, 5}));
  for (const Edge& e : grid.Segments(step)) {
    EXPECT_TRUE(is.count(grid.Place(e.first).first) && is.count(grid.Place(e.second).first));
    EXPECT_TRUE(js.count(grid.Place(e.first).second) && js.count(grid.Place(e.second).second));
  }
}

// 8 x 8 cells at step 4: four coarse cells of 16. The first is left out when a quarter of its
// cells are missing, or when its corner node is no cell's.
TEST(TileIndices, ACoarseCellIsLeftOutWhenAQuarterOfItsCellsIsMissing) {
  const struct {
    const char* missing;
    std::set<std::pair<int, int>> places;
    std::size_t coarseCells;
  } cases[] = {
      {"three inner cells", {{1, 1}, {2, 1}, {1, 2}}, 4},
      {"four inner cells", {{1, 1}, {2, 1}, {1, 2}, {2, 2}}, 3},
      {"the corner cell", {{0, 0}}, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.missing);
    const CTileGrid grid(9, 9, [&](int i, int j) { return c.places.count({i, j}) == 0; });
    EXPECT_EQ(grid.Triangles({4, 4}).size(), 2 * c.coarseCells);
  }
}

// A hole of 5 x 5 cells, wider than a coarse cell of 4, wherever it lies, leaves at least one
// coarse cell out; a hole of 1 x 1 cell is painted over.
TEST(TileIndices, AHoleWiderThanACoarseCellAlwaysShows) {
  for (int offset = 0; offset < 4; ++offset)
    for (const int size : {1, 5}) {
      SCOPED_TRACE(testing::Message() << "hole of " << size << " at " << 9 + offset);
      const int from = 9 + offset;
      const CTileGrid grid(33, 33, [&](int i, int j) {
        return !(i >= from && i < from + size && j >= from && j < from + size);
      });
      const std::size_t coarse = grid.Triangles({4, 4}).size() / 2;
      if (size == 1)
        EXPECT_EQ(coarse, 64u);
      else
        EXPECT_LT(coarse, 64u);
    }
}

// A coarse segment of four fine edges along the first line, with some of them missing (cells
// of the first row left out): drawn while at least half of the edges are there and both its
// ends are nodes of cells (without the first cell, node (0, 0) is no cell's).
TEST(TileIndices, ACoarseMeshSegmentNeedsHalfOfItsEdgesAndItsEnds) {
  const struct {
    std::set<int> missing;  // places along I in the first row
    bool drawn;
  } cases[] = {{{}, true}, {{1, 2}, true}, {{1, 2, 3}, false}, {{0}, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.missing.size() << " edges missing");
    const CTileGrid grid(9, 3, [&](int i, int j) { return !(j == 0 && c.missing.count(i)); });
    const std::vector<Edge> segments = grid.Segments({4, 4});
    const Edge first{std::uint32_t(grid.Node(0, 0)), std::uint32_t(grid.Node(4, 0))};
    EXPECT_EQ(std::count(segments.begin(), segments.end(), first), c.drawn ? 1 : 0);
  }
}

// Two tiles side by side drawn at different steps along I and one along J (as a tile row is):
// both put the same nodes on their common line, so no crack opens between them.
TEST(TileIndices, NeighbouringTilesShareTheNodesOfTheirCommonLine) {
  const CTileGrid grid(65, 20);
  const int seam = CLayerTiles::kTileCells;
  const auto nodesOnSeam = [&](GridStep step, int tile) {
    const TileIndices built = BuildShadingIndices(grid.tiles, grid.cells, step, nullptr);
    const std::size_t from = tile > 0 ? built.groupEnds[std::size_t(tile - 1)] : 0;
    std::set<int> js;
    for (std::size_t n = from; n < built.groupEnds[std::size_t(tile)]; ++n)
      if (grid.Place(built.indices[n]).first == seam)
        js.insert(grid.Place(built.indices[n]).second);
    return js;
  };
  for (const int stepJ : {1, 2, 8}) {
    SCOPED_TRACE(testing::Message() << "step along J " << stepJ);
    const std::set<int> left = nodesOnSeam({1, stepJ}, 0);
    EXPECT_FALSE(left.empty());
    EXPECT_EQ(left, nodesOnSeam({8, stepJ}, 1));
  }
}

// A cell that is not the grid's own (corners in another order) is drawn as it is at every step.
TEST(TileIndices, ALooseCellIsDrawnWholeAtEveryStep) {
  CTileGrid grid(5, 5, [](int i, int j) { return i != 2 || j != 2; });
  grid.AddCell({grid.Node(2, 2), grid.Node(2, 3), grid.Node(3, 3), grid.Node(3, 2)});
  grid.Build();
  EXPECT_EQ(grid.tiles.CellOrder().back(), int(grid.cells.size()) - 1);
  for (const GridStep step : {GridStep{1, 1}, GridStep{4, 4}}) {
    SCOPED_TRACE(testing::Message() << "step " << step.i);
    const TileIndices built = BuildShadingIndices(grid.tiles, grid.cells, step, nullptr);
    const std::size_t looseFrom = built.groupEnds[built.groupEnds.size() - 2];
    ASSERT_EQ(built.indices.size() - looseFrom, 6u);
    EXPECT_EQ(built.indices[looseFrom], std::uint32_t(grid.Node(2, 2)));
    EXPECT_EQ(built.indices[looseFrom + 1], std::uint32_t(grid.Node(2, 3)));
  }
}

}  // namespace
