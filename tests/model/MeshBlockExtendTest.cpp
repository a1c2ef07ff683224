/*
 * Checks how a mesh block gains rows at either end and how it is generated from four corners. Most
 * tests build a small block with the fixtures, call one operation, then compare coordinates, node
 * codes and counts with values worked out by hand. An extension repeats the step between the two
 * rows at that end and changes the bed by slope times step length. Both operations return 1 on
 * success and 0 on refusal, and a refusal must leave the block as it was.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "MeshFixtures.h"
#include "model/MeshBlock.h"

namespace {

// Node codes: normal, dead and special, short so that the expected code lists below read as a map
// of the mesh, four nodes to a row.
constexpr int N = 0;
constexpr int D = -10000;
constexpr int S = -20000;

// A straight channel: 4 nodes across (x = 0..3), rows 10 m apart along y, the bed at 5 m on
// the first row falling 0.01 m per row, the outer ring special.
void MakeChannel(CMeshBlock& block, int rows = 3) {
  MakeRingedRectangle(block, 4, rows, 1.0, 10.0);
  for (int j = 0; j < rows; ++j)
    for (int i = 0; i < 4; ++i) block.Node(i, j).z = 5.0 - 0.01 * j;
}

TEST(MeshBlockExtend, UpstreamAddsRowsBeforeTheFirstRow) {
  CMeshBlock block;
  MakeChannel(block);
  // The slope 0.001 over a 10 m step raises the bed by 0.01 m per added row, so from 5.0 the new
  // rows lie at 5.01 and 5.02, the outermost highest.
  ASSERT_EQ(block.ExtendUpstream(2, 0.001), 1);
  ASSERT_EQ(block.nj, 5);
  EXPECT_EQ(block.nodeCount, 20);
  EXPECT_EQ(block.dispJ2, 5);
  // The 12 nodes are the 4 by 3 mesh from before the extension.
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
  const std::vector<int> codes = {S, S, S, S,  S, N, N, S,  S, N, N, S,  S, N, N, S,  S, S, S, S};
  EXPECT_EQ(Codes(block), codes);
  EXPECT_EQ(block.cellCount, 12);
}

TEST(MeshBlockExtend, DownstreamAddsRowsAfterTheLastRow) {
  CMeshBlock block;
  MakeChannel(block);
  ASSERT_EQ(block.ExtendDownstream(2, 0.001), 1);
  ASSERT_EQ(block.nj, 5);
  const double y[] = {0.0, 10.0, 20.0, 30.0, 40.0};
  for (int j = 0; j < 5; ++j) EXPECT_NEAR(block.Node(1, j).y, y[j], 1e-12);
  // Downstream the bed falls: the old last row is at 5.0 - 2 * 0.01 = 4.98, and each new row lies
  // 0.01 lower.
  EXPECT_NEAR(block.Node(2, 3).z, 4.98 - 0.01, 1e-12);
  EXPECT_NEAR(block.Node(2, 4).z, 4.98 - 0.02, 1e-12);
  const std::vector<int> codes = {S, S, S, S,  S, N, N, S,  S, N, N, S,  S, N, N, S,  S, S, S, S};
  EXPECT_EQ(Codes(block), codes);
}

TEST(MeshBlockExtend, DeadBoundaryNodesGiveDeadColumns) {
  CMeshBlock block;
  MakeChannel(block);
  block.Node(0, 0).code = D;
  block.Node(0, 1).code = D;
  // The codes were written straight into the nodes, so the cell list is rebuilt to match them
  // before the extension.
  block.BuildCellList();
  ASSERT_EQ(block.ExtendUpstream(2, 0.0), 1);
  EXPECT_EQ(block.Node(0, 0).code, D);
  EXPECT_EQ(block.Node(0, 1).code, D);
  // The step comes from the live stretch (columns 1..3) only: still 10 m along y.
  EXPECT_NEAR(block.Node(2, 1).y, -10.0, 1e-12);
}

TEST(MeshBlockExtend, TheStepFollowsTheMeanOfTheLiveStretch) {
  CMeshBlock block;
  MakeChannel(block);
  // Moving one of four nodes by 0.4 shifts the row's mean x from 1.5 to 1.6. The step back to the
  // first row is then (-0.1, -10), which carries node (0, 0) to x = -0.1.
  block.Node(1, 1).x = 1.4;  // the second row leans: its mean moves by 0.1 in x
  block.BuildCellList();
  ASSERT_EQ(block.ExtendUpstream(1, 0.0), 1);
  EXPECT_NEAR(block.Node(0, 0).x, -0.1, 1e-12);
  EXPECT_NEAR(block.Node(0, 0).y, -10.0, 1e-12);
}

TEST(MeshBlockExtend, RefusedExtensionsChangeNothing) {
  struct Case {
    const char* what;
    int rows;
    int meshRows;
    bool deadEnd;
  };
  // A single row gives no second row to take a step from. In the last case the row total still
  // fits an int, but four times it does not, so the node count must be tested before anything is
  // resized.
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
      // The dead row is the one to be extended: the first going upstream, the last going
      // downstream.
      if (c.deadEnd)
        for (int i = 0; i < 4; ++i) block.Node(i, upstream ? 0 : c.meshRows - 1).code = D;
      const auto before = block.nodes;
      const int result = upstream ? block.ExtendUpstream(c.rows, 0.001)
                                  : block.ExtendDownstream(c.rows, 0.001);
      EXPECT_EQ(result, 0) << c.what;
      EXPECT_EQ(block.nj, c.meshRows) << c.what;
      ASSERT_EQ(block.nodes.size(), before.size()) << c.what;
      for (std::size_t n = 0; n < before.size(); ++n) {
        EXPECT_EQ(block.nodes[n].y, before[n].y);
        EXPECT_EQ(block.nodes[n].code, before[n].code);
      }
      EXPECT_TRUE(block.savedNodes.empty()) << c.what;
    }
  }
}

// Corners in both turning senses give the same mesh: J along the longer first side.
TEST(MeshBlockGenerate, FollowsTheLongerFirstSide) {
  const std::array<double, 4> clockwiseX = {0, 0, 1, 1}, clockwiseY = {0, 10, 10, 0};
  const std::array<double, 4> counterX = {0, 1, 1, 0}, counterY = {0, 0, 10, 10};
  for (const auto& [x, y] : {std::pair{clockwiseX, clockwiseY}, std::pair{counterX, counterY}}) {
    CMeshBlock block;
    ASSERT_EQ(block.GenerateFromQuadrilateral(x, y, 3, 6), 1);
    EXPECT_EQ(block.ni, 3);
    EXPECT_EQ(block.nj, 6);
    EXPECT_EQ(block.nodeCount, 18);
    EXPECT_NEAR(block.Node(0, 0).x, 0.0, 1e-12);
    EXPECT_NEAR(block.Node(0, 0).y, 0.0, 1e-12);
    EXPECT_NEAR(block.Node(2, 0).x, 1.0, 1e-12);
    EXPECT_NEAR(block.Node(2, 0).y, 0.0, 1e-12);
    EXPECT_NEAR(block.Node(0, 5).x, 0.0, 1e-12);
    EXPECT_NEAR(block.Node(0, 5).y, 10.0, 1e-12);
    // Six rows make five steps over 10 m, so row 3 lies at 3 * 10 / 5 = 6.
    EXPECT_NEAR(block.Node(1, 3).y, 6.0, 1e-12);
    EXPECT_EQ(block.cellCount, 10);
    // Cells run counterclockwise: a point inside is found.
    EXPECT_EQ(block.LocatePoint(0.25, 0.5), 1);
  }
}

TEST(MeshBlockGenerate, CasesOfTheCornerTable) {
  struct Case {
    std::array<double, 4> x, y;
    double firstX, firstY, lastIX, lastIY;  // node (0, 0) and node (NI - 1, 0)
  };
  const Case cases[] = {
      // clockwise, first side shorter: rows run from c1 to c0
      {{0, 0, 10, 10}, {0, 1, 1, 0}, 0, 1, 0, 0},
      // counterclockwise, first side longer: rows run from c1 to c2
      {{0, 10, 10, 0}, {0, 0, 1, 1}, 10, 0, 10, 1},
  };
  for (const Case& c : cases) {
    CMeshBlock block;
    ASSERT_EQ(block.GenerateFromQuadrilateral(c.x, c.y, 3, 3), 1);
    EXPECT_NEAR(block.Node(0, 0).x, c.firstX, 1e-12);
    EXPECT_NEAR(block.Node(0, 0).y, c.firstY, 1e-12);
    EXPECT_NEAR(block.Node(2, 0).x, c.lastIX, 1e-12);
    EXPECT_NEAR(block.Node(2, 0).y, c.lastIY, 1e-12);
  }
}

TEST(MeshBlockGenerate, RingSpecialInsideNormalBedFlat) {
  const double x[] = {0, 4, 4, 0}, y[] = {0, 0, 3, 3};
  CMeshBlock block;
  ASSERT_EQ(block.GenerateFromQuadrilateral(x, y, 4, 3), 1);
  for (int j = 0; j < block.nj; ++j) {
    for (int i = 0; i < block.ni; ++i) {
      // In this 4 by 3 mesh only nodes (1, 1) and (2, 1) lie inside the ring.
      const bool ring = i == 0 || j == 0 || i == block.ni - 1 || j == block.nj - 1;
      EXPECT_EQ(block.Node(i, j).code, ring ? S : N);
      EXPECT_EQ(block.Node(i, j).z, 0.0);
    }
  }
}

TEST(MeshBlockGenerate, RefusedArgumentsLeaveTheBlock) {
  const double x[] = {0, 0, 1, 1}, y[] = {0, 10, 10, 0};
  CMeshBlock block;
  MakeRectangle(block, 4, 4);
  // Three nodes each way is the smallest mesh the tests above accept; two is refused in either
  // direction, as are fewer than four x values.
  EXPECT_EQ(block.GenerateFromQuadrilateral(x, y, 2, 5), 0);
  EXPECT_EQ(block.GenerateFromQuadrilateral(x, y, 5, 2), 0);
  EXPECT_EQ(block.GenerateFromQuadrilateral({}, y, 5, 5), 0);
  EXPECT_EQ(block.GenerateFromQuadrilateral(std::span<const double>(x, 3), y, 5, 5), 0);
  EXPECT_EQ(block.ni, 4);
  EXPECT_EQ(block.nodes.size(), 16u);
}

TEST(MeshBlockGenerate, TheShownRangeStaysInsideTheNewMesh) {
  const double x[] = {0, 0, 1, 1}, y[] = {0, 10, 10, 0};
  CMeshBlock block;
  MakeRectangle(block, 20, 20);
  block.dispI1 = 2;
  block.dispI2 = 15;
  ASSERT_EQ(block.GenerateFromQuadrilateral(x, y, 4, 30), 1);
  // The shown range counts from 1, so dispI2 = 15 is cut to the 4 columns of the new mesh, while a
  // last row of 20 fits within 30 and is not stretched.
  EXPECT_EQ(block.dispI1, 2);
  EXPECT_EQ(block.dispI2, 4);
  EXPECT_EQ(block.dispJ1, 1);
  EXPECT_EQ(block.dispJ2, 20) << "kept where it fits";
}

}  // namespace
