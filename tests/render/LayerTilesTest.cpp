#include "render/LayerTiles.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// 40 x 35 nodes (39 x 34 cells) far from 0, 2 units apart along I and half a unit along J,
// with one node that no cell uses (its cells are left out) placed at 0.
class CTiledGrid {
 public:
  CTiledGrid() : m_nodes(std::size_t(kNI * kNJ)) {
    for (int j = 0; j < kNJ; ++j)
      for (int i = 0; i < kNI; ++i)
        m_nodes[Node(i, j)].Set(9000.0 + 2.0 * i, 500.0 + 0.5 * j, 0, 0);
    m_nodes[Node(kLoneI, kLoneJ)].Set(0.0, 0.0, 0, 0);
    for (int j = 0; j + 1 < kNJ; ++j)
      for (int i = 0; i + 1 < kNI; ++i) {
        const bool touchesLone =
            (i == kLoneI || i + 1 == kLoneI) && (j == kLoneJ || j + 1 == kLoneJ);
        if (touchesLone) continue;
        m_cells.emplace_back(std::array<int, 4>{int(Node(i, j)), int(Node(i + 1, j)),
                                                int(Node(i + 1, j + 1)), int(Node(i, j + 1))});
      }
    // A cell with its corners in another order: loose.
    m_cells.emplace_back(
        std::array<int, 4>{int(Node(3, 3)), int(Node(3, 4)), int(Node(4, 4)), int(Node(4, 3))});
    tiles.Build({m_nodes.data(), kNI, kNJ}, kNI * kNJ, m_cells, int(m_cells.size()));
  }

  static constexpr int kNI = 40, kNJ = 35, kLoneI = 36, kLoneJ = 34;
  static std::size_t Node(int i, int j) { return std::size_t(j * kNI + i); }
  int CellCount() const { return int(m_cells.size()); }
  CLayerTiles tiles;

 private:
  std::vector<CMeshNode> m_nodes;
  LargeVector<CIntArray> m_cells;
};

TEST(LayerTiles, TilesSpanBlocksOf32CellsAndTheRestAtTheEnd) {
  const CTiledGrid grid;
  ASSERT_EQ(grid.tiles.TilesI(), 2);
  ASSERT_EQ(grid.tiles.TilesJ(), 2);
  const LayerTile& last = grid.tiles.Tile(1, 1);
  EXPECT_EQ(last.i0, 32);
  EXPECT_EQ(last.i1, 39);
  EXPECT_EQ(last.j0, 32);
  EXPECT_EQ(last.j1, 34);
  EXPECT_DOUBLE_EQ(last.longestI, 2.0);
  EXPECT_DOUBLE_EQ(last.longestJ, 0.5);
  // The box holds the nodes of the tile's cells, not the node that no cell uses.
  EXPECT_DOUBLE_EQ(last.box.xMin, 9064.0);
  EXPECT_DOUBLE_EQ(last.box.xMax, 9078.0);
  EXPECT_DOUBLE_EQ(last.box.yMin, 516.0);
  EXPECT_DOUBLE_EQ(last.box.yMax, 517.0);
}

TEST(LayerTiles, CellsComeTileByTileInTheListsOrderAndTheLooseOnesLast) {
  const CTiledGrid grid;
  const std::vector<int>& order = grid.tiles.CellOrder();
  const std::vector<int>& ends = grid.tiles.GroupEnds();
  ASSERT_EQ(ends.size(), 5u);
  EXPECT_EQ(ends.back(), grid.CellCount());
  EXPECT_EQ(ends[3] + 1, ends[4]);  // the loose cell
  EXPECT_EQ(order.back(), grid.CellCount() - 1);
  EXPECT_EQ(ends[0], 32 * 32);
  for (int n = 1; n < ends[0]; ++n) EXPECT_LT(order[std::size_t(n - 1)], order[std::size_t(n)]);
  EXPECT_FALSE(grid.tiles.HasCell(35, 33));  // round the lone node
  EXPECT_FALSE(grid.tiles.IsNodeUsed(CTiledGrid::kLoneI, CTiledGrid::kLoneJ));
  EXPECT_TRUE(grid.tiles.HasEdgeAlongI(35, 33));  // the cell below it has it
  EXPECT_FALSE(grid.tiles.HasEdgeAlongI(35, 34));
}

}  // namespace
