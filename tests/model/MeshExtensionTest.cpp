/*
 * Checks ExtendUpstream and ExtendDownstream, which add rows of nodes before the first or after
 * the last row of a mesh. Each test builds a channel with MakeChannel, extends it and reads
 * positions, elevations and codes. New rows repeat the mean step between the two end rows, and
 * their elevation changes by the slope argument times the distance. Upstream rows push the old
 * ones to higher j; downstream rows leave the old indexes alone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "MeshFixtures.h"
#include "model/MeshBlock.h"

namespace {

constexpr int N = 0;
constexpr int D = -10000;
constexpr int S = -20000;

// A straight channel: 4 nodes across (x = 0..3), rows 10 m apart along y, the bed at 5 m on
// the first row falling 0.01 m per row, the outer ring special.
void MakeChannel(CMeshBlock& block, int rows = 3) {
  MakeRingedRectangle(block, 4, rows, 1.0, 10.0);
  // Writes z only, so the special ring stays; with three rows just (1, 1) and (2, 1) are normal.
  auto nodes = block.EditNodes();
  for (int j = 0; j < rows; ++j)
    for (int i = 0; i < 4; ++i) nodes.Node(i, j).z = 5.0 - 0.01 * j;
}

TEST(MeshExtension, UpstreamAddsRowsBeforeTheFirstRow) {
  CMeshBlock block;
  MakeChannel(block);
  // Old row j moves to j + 2. A slope of 0.001 over 10 m raises each new row by 0.01: 5.01, then
  // 5.02 at the far end. The shown range grows along, and savedNodes keeps the 12 nodes from
  // before.
  ASSERT_EQ(block.ExtendUpstream(2, 0.001), 1);
  ASSERT_EQ(block.nj, 5);
  EXPECT_EQ(block.nodeCount, 20);
  EXPECT_EQ(block.dispJ2, 5);
  EXPECT_EQ(block.savedNodes.size(), 12u);
  const double y[] = {-20.0, -10.0, 0.0, 10.0, 20.0};
  const double z[] = {5.02, 5.01, 5.0};
  for (int j = 0; j < 5; ++j) {
    for (int i = 0; i < 4; ++i) {
      EXPECT_NEAR(block.Node(i, j).y, y[j], 1e-12) << i << ", " << j;
      EXPECT_NEAR(block.Node(i, j).x, i, 1e-12);
      if (j < 3) {
        EXPECT_NEAR(block.Node(i, j).z, z[j], 1e-12) << i << ", " << j;
      }
    }
  }
  // The new outermost row and the side columns stay special; the rest becomes normal.
  const std::vector<int> codes = {S, S, S, S, S, N, N, S, S, N, N, S, S, N, N, S, S, S, S, S};
  // Four codes to a row. The old first row is now inside the mesh, so its two middle nodes turn
  // normal.
  EXPECT_EQ(Codes(block), codes);
  EXPECT_EQ(block.cellCount, 12);
}

TEST(MeshExtension, DownstreamAddsRowsAfterTheLastRow) {
  CMeshBlock block;
  MakeChannel(block);
  ASSERT_EQ(block.ExtendDownstream(2, 0.001), 1);
  ASSERT_EQ(block.nj, 5);
  const double y[] = {0.0, 10.0, 20.0, 30.0, 40.0};
  for (int j = 0; j < 5; ++j) EXPECT_NEAR(block.Node(1, j).y, y[j], 1e-12);
  // The old last row lies at 5 - 2 * 0.01 = 4.98, and each new row falls by 0.001 * 10 = 0.01.
  EXPECT_NEAR(block.Node(2, 3).z, 4.98 - 0.01, 1e-12);
  EXPECT_NEAR(block.Node(2, 4).z, 4.98 - 0.02, 1e-12);
  const std::vector<int> codes = {S, S, S, S, S, N, N, S, S, N, N, S, S, N, N, S, S, S, S, S};
  EXPECT_EQ(Codes(block), codes);
}

TEST(MeshExtension, DeadBoundaryNodesGiveDeadColumns) {
  CMeshBlock block;
  MakeChannel(block);
  {
    auto nodes = block.EditNodes();
    // Both rows that define the step lose column 0, and both new rows inherit the dead column.
    nodes.Node(0, 0).code = D;
    nodes.Node(0, 1).code = D;
  }
  ASSERT_EQ(block.ExtendUpstream(2, 0.0), 1);
  EXPECT_EQ(block.Node(0, 0).code, D);
  EXPECT_EQ(block.Node(0, 1).code, D);
  // The step comes from the live stretch (columns 1..3) only: still 10 m along y.
  EXPECT_NEAR(block.Node(2, 1).y, -10.0, 1e-12);
}

TEST(MeshExtension, TheStepFollowsTheMeanOfTheLiveStretch) {
  CMeshBlock block;
  MakeChannel(block);
  // The mean x of row 1 becomes (0 + 1.4 + 2 + 3) / 4 = 1.6 against 1.5 in row 0. Upstream
  // subtracts the step (0.1, 10) from the first row.
  block.EditNodes().Node(1, 1).x = 1.4;  // the second row leans: its mean moves by 0.1 in x
  ASSERT_EQ(block.ExtendUpstream(1, 0.0), 1);
  EXPECT_NEAR(block.Node(0, 0).x, -0.1, 1e-12);
  EXPECT_NEAR(block.Node(0, 0).y, -10.0, 1e-12);
}

TEST(MeshExtension, RefusedExtensionsChangeNothing) {
  struct Case {
    const char* what;
    int rows;
    int meshRows;
    bool deadEnd;
  };
  // One row gives no step to repeat. In the last case the row count alone still fits an int; it is
  // the product with 4 columns that does not.
  const Case cases[] = {
      {"no row", 0, 3, false},
      {"a negative count", -2, 3, false},
      {"a mesh of one row", 1, 1, false},
      {"an end row without live nodes", 1, 3, true},
      {"more rows than a node count holds", 2147483600, 3, false},
  };
  for (const Case& c : cases) {
    for (bool upstream : {true, false}) {
      CMeshBlock block;
      MakeChannel(block, c.meshRows);
      if (c.deadEnd) {
        auto nodes = block.EditNodes();
        // Kills the row the extension would start from, which depends on the direction.
        for (int i = 0; i < 4; ++i) nodes.Node(i, upstream ? 0 : c.meshRows - 1).code = D;
      }
      const auto before = block.Nodes();
      const int result =
          upstream ? block.ExtendUpstream(c.rows, 0.001) : block.ExtendDownstream(c.rows, 0.001);
      EXPECT_EQ(result, 0) << c.what;
      EXPECT_EQ(block.nj, c.meshRows) << c.what;
      ASSERT_EQ(block.Nodes().size(), before.size()) << c.what;
      for (std::size_t n = 0; n < before.size(); ++n) {
        EXPECT_EQ(block.Nodes()[n].y, before[n].y);
        EXPECT_EQ(block.Nodes()[n].code, before[n].code);
      }
      // A refused call must not leave a saved copy either.
      EXPECT_TRUE(block.savedNodes.empty()) << c.what;
    }
  }
}

}  // namespace
