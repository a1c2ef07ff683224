#include <gtest/gtest.h>

#include <array>
#include <span>
#include <utility>

#include "MeshFixtures.h"
#include "model/MeshBlock.h"

namespace {

constexpr int N = 0;
// Code expected on the outer ring of nodes; the nodes inside carry N.
constexpr int S = -20000;

// Corners in both turning senses give the same mesh: J along the longer first side.
TEST(QuadrilateralMeshGenerator, FollowsTheLongerFirstSide) {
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
    // Six nodes along the side of length 10 are 2 apart, so j = 3 lies at y = 6.
    EXPECT_NEAR(block.Node(1, 3).y, 6.0, 1e-12);
    // One cell fewer than nodes in each direction: (3 - 1) * (6 - 1) = 10.
    EXPECT_EQ(block.cellCount, 10);
    // Cells run counterclockwise: a point inside is found.
    EXPECT_EQ(block.LocatePoint(0.25, 0.5), 1);
  }
}

TEST(QuadrilateralMeshGenerator, EachTurnAndSideCaseStartsRowsAtItsCorner) {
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
    // With three nodes in I, node (2, 0) ends the first row; together with node (0, 0) it fixes
    // the direction of I.
    EXPECT_NEAR(block.Node(2, 0).x, c.lastIX, 1e-12);
    EXPECT_NEAR(block.Node(2, 0).y, c.lastIY, 1e-12);
  }
}

TEST(QuadrilateralMeshGenerator, TheRingIsSpecialTheInsideNormalTheBedFlat) {
  const double x[] = {0, 4, 4, 0}, y[] = {0, 0, 3, 3};
  CMeshBlock block;
  ASSERT_EQ(block.GenerateFromQuadrilateral(x, y, 4, 3), 1);
  for (int j = 0; j < block.nj; ++j) {
    for (int i = 0; i < block.ni; ++i) {
      // Of the 4 x 3 nodes only (1, 1) and (2, 1) lie inside.
      const bool ring = i == 0 || j == 0 || i == block.ni - 1 || j == block.nj - 1;
      EXPECT_EQ(block.Node(i, j).code, ring ? S : N);
      EXPECT_EQ(block.Node(i, j).z, 0.0);
    }
  }
}

TEST(QuadrilateralMeshGenerator, RefusedArgumentsLeaveTheBlock) {
  const double x[] = {0, 0, 1, 1}, y[] = {0, 10, 10, 0};
  CMeshBlock block;
  // An existing mesh of 16 nodes, so that a refused call that had cleared or resized the block
  // would show.
  MakeRectangle(block, 4, 4);
  // Two nodes in either direction are too few; three are accepted in the tests above.
  EXPECT_EQ(block.GenerateFromQuadrilateral(x, y, 2, 5), 0);
  EXPECT_EQ(block.GenerateFromQuadrilateral(x, y, 5, 2), 0);
  EXPECT_EQ(block.GenerateFromQuadrilateral({}, y, 5, 5), 0);
  EXPECT_EQ(block.GenerateFromQuadrilateral(std::span<const double>(x, 3), y, 5, 5), 0);
  EXPECT_EQ(block.ni, 4);
  EXPECT_EQ(block.Nodes().size(), 16u);
}

TEST(QuadrilateralMeshGenerator, TheShownRangeStaysInsideTheNewMesh) {
  const double x[] = {0, 0, 1, 1}, y[] = {0, 10, 10, 0};
  CMeshBlock block;
  MakeRectangle(block, 20, 20);
  block.dispI1 = 2;
  block.dispI2 = 15;
  ASSERT_EQ(block.GenerateFromQuadrilateral(x, y, 4, 30), 1);
  EXPECT_EQ(block.dispI1, 2);
  // The displayed range counts from 1, so its end drops from 15 to the new NI of 4. The J end
  // stays at 20 and does not grow to the new 30.
  EXPECT_EQ(block.dispI2, 4);
  EXPECT_EQ(block.dispJ1, 1);
  EXPECT_EQ(block.dispJ2, 20) << "kept where it fits";
}

}  // namespace
