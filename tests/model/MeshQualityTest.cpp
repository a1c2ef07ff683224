#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "MeshFixtures.h"
#include "model/MeshBlock.h"

namespace {

bool AllFinite(const CMeshBlock& b) {
  const double values[] = {
      b.maxAngleDeviation, b.meanAngleDeviation, b.maxAspectRatio, b.meanAspectRatio,
      b.maxJEdge,          b.minJEdge,           b.maxIEdge,       b.minIEdge};
  for (double v : values)
    if (!std::isfinite(v)) return false;
  return true;
}

TEST(MeshQuality, AUniformRingedMeshIsOrthogonalWithTheSpacingsAsAspectRatio) {
  CMeshBlock block;
  MakeRingedRectangle(block, 6, 5, 2.0, 3.0);
  block.EvaluateQuality();
  // A right angle differs from 1.5707963 by 2.68e-8 rad.
  EXPECT_NEAR(block.maxAngleDeviation, 1.535e-6, 1e-9);
  EXPECT_NEAR(block.meanAngleDeviation, 1.535e-6, 1e-9);
  EXPECT_DOUBLE_EQ(block.maxAspectRatio, 1.5);
  EXPECT_DOUBLE_EQ(block.meanAspectRatio, 1.5);
  EXPECT_DOUBLE_EQ(block.minIEdge, 2.0);
  EXPECT_DOUBLE_EQ(block.maxIEdge, 2.0);
  EXPECT_DOUBLE_EQ(block.minJEdge, 3.0);
  EXPECT_DOUBLE_EQ(block.maxJEdge, 3.0);
}

TEST(MeshQuality, ASkewedNodeAndEdgesToADeadNodeLeftOut) {
  CMeshBlock block;
  MakeRingedRectangle(block, 3, 3);
  {
    auto nodes = block.EditNodes();
    nodes.Node(2, 1).y = 2.0;
    nodes.Node(1, 0).x = 1.5;
    nodes.Node(0, 0).code = block.deadCode;
  }
  block.EvaluateQuality();
  // At the centre, the only normal node: aI = ((2, 2) - (0, 1)) / 2, aJ = ((1, 2) - (1.5, 0)) / 2.
  const double aIx = 1.0, aIy = 0.5, aJx = -0.25, aJy = 1.0;
  const double lengthI = std::sqrt(aIx * aIx + aIy * aIy);
  const double lengthJ = std::sqrt(aJx * aJx + aJy * aJy);
  const double cosine = (aIx * aJx + aIy * aJy) / (lengthI * lengthJ);
  const double deviation = std::fabs(std::acos(cosine) - 1.5707963) * 57.295780490442965;
  EXPECT_DOUBLE_EQ(block.maxAngleDeviation, deviation);
  EXPECT_DOUBLE_EQ(block.meanAngleDeviation, deviation);
  EXPECT_DOUBLE_EQ(block.maxAspectRatio, lengthI / lengthJ);
  // Row 0: (1.5, 0) to (2, 0); the edge to the dead corner is left out.
  EXPECT_DOUBLE_EQ(block.minIEdge, 0.5);
  EXPECT_DOUBLE_EQ(block.maxIEdge, std::sqrt(2.0));  // (1, 1) to (2, 2)
}

// Meshes whose statistics cannot be formed everywhere stay defined.
TEST(MeshQuality, WithoutANormalNodeTheMeansStayZero) {
  CMeshBlock block;
  MakeRingedRectangle(block, 2, 2);
  block.EvaluateQuality();
  EXPECT_TRUE(AllFinite(block));
  EXPECT_EQ(block.meanAspectRatio, 0.0);
  EXPECT_EQ(block.meanAngleDeviation, 0.0);
  EXPECT_EQ(block.maxAspectRatio, 1.0);
  EXPECT_DOUBLE_EQ(block.maxIEdge, 1.0);
}

TEST(MeshQuality, ANodeWithACollapsedSpacingIsNotCounted) {
  CMeshBlock block;  // zero spacing in I at the centre
  MakeRingedRectangle(block, 3, 3);
  {
    auto nodes = block.EditNodes();
    for (int j = 0; j < 3; ++j) nodes.Node(2, j).x = nodes.Node(0, j).x;
  }
  block.EvaluateQuality();
  EXPECT_TRUE(AllFinite(block));
  EXPECT_EQ(block.meanAspectRatio, 0.0) << "the only normal node has no ratio";
}

TEST(MeshQuality, ParallelGridDirectionsDeviateByARightAngle) {
  // Parallel grid directions along (0.1, 0.7): the cosine rounds to 1.0000000000000002.
  CMeshBlock block;
  MakeRingedRectangle(block, 3, 3);
  {
    auto nodes = block.EditNodes();
    nodes.Node(0, 1).Set(-0.1, -0.7, 0, block.specialCode);
    nodes.Node(2, 1).Set(0.1, 0.7, 0, block.specialCode);
    nodes.Node(1, 0).Set(-0.1, -0.7, 0, block.specialCode);
    nodes.Node(1, 2).Set(0.1, 0.7, 0, block.specialCode);
    nodes.Node(1, 1).Set(0, 0, 0, block.normalCode);
  }
  block.EvaluateQuality();
  EXPECT_TRUE(AllFinite(block));
  EXPECT_NEAR(block.maxAngleDeviation, 90.0, 1e-4);
}

TEST(MeshQuality, AnAllDeadMeshKeepsTheStartValues) {
  CMeshBlock block;  // no edge, no node
  MakeRectangle(block, 3, 3);
  for (CMeshNode& node : block.EditNodes()) node.code = block.deadCode;
  block.EvaluateQuality();
  EXPECT_EQ(block.maxIEdge, -1e20);
  EXPECT_EQ(block.minJEdge, 1e20);
  EXPECT_EQ(block.meanAspectRatio, 0.0);
}

// A normal node on the last column or the last row has no neighbour beyond it: the grid
// direction there is the one-sided difference inside the mesh, never a node of the next row
// (index k + 1) or past the array (k + NI). One normal node at a time on an uneven 3 x 3 mesh.
TEST(MeshQuality, NodesOnTheLastColumnAndRowUseTheNeighbourInside) {
  struct Case {
    const char* what;
    int i, j;
    double aIx, aIy, aJx, aJy;  // the grid directions expected there
  };
  const Case cases[] = {
      {"last column", 2, 1, 3.0, 0.0, 0.0, 1.0},    // (5, 1) - (2, 1); ((4, 2) - (4, 0)) / 2
      {"last row", 1, 2, 2.0, 0.0, 0.0, 1.5},       // ((4, 2) - (0, 2)) / 2; (2, 2.5) - (2, 1)
      {"last corner", 2, 2, 2.0, -0.5, -1.0, 1.0},  // (4, 2) - (2, 2.5); (4, 2) - (5, 1)
      {"first column", 0, 1, 2.0, 0.0, 0.0, 1.0},   // (2, 1) - (0, 1); ((0, 2) - (0, 0)) / 2
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CMeshBlock block;
    MakeRectangle(block, 3, 3, 2.0, 1.0);
    {
      auto nodes = block.EditNodes();
      for (CMeshNode& node : nodes) node.code = block.specialCode;
      nodes.Node(2, 1).x = 5.0;
      nodes.Node(1, 2).y = 2.5;
      nodes.Node(c.i, c.j).code = block.normalCode;
    }
    block.EvaluateQuality();
    const double lengthI = std::hypot(c.aIx, c.aIy);
    const double lengthJ = std::hypot(c.aJx, c.aJy);
    const double ratio = std::max(lengthI / lengthJ, lengthJ / lengthI);
    const double cosine = (c.aIx * c.aJx + c.aIy * c.aJy) / (lengthI * lengthJ);
    const double deviation = std::fabs(std::acos(cosine) - 1.5707963) * 57.295780490442965;
    EXPECT_DOUBLE_EQ(block.meanAspectRatio, ratio);
    EXPECT_NEAR(block.meanAngleDeviation, deviation, 1e-9);
  }
}

// Normal nodes on the outer ring use the neighbour they have (and never read outside).
TEST(MeshQuality, RingNodesUseOneSidedDifferences) {
  CMeshBlock block;
  MakeRectangle(block, 2, 2);
  {
    auto nodes = block.EditNodes();
    nodes.Node(0, 0).Set(0, 0, 0, 0);
    nodes.Node(1, 0).Set(2, 0, 0, 0);
    nodes.Node(0, 1).Set(0, 1, 0, 0);
    nodes.Node(1, 1).Set(3, 1, 0, 0);
  }
  block.EvaluateQuality();
  // Per node: aI, aJ and their ratio; the two right nodes meet at 45 degrees.
  const double ratios[] = {2.0, 2.0 / std::sqrt(2.0), 3.0, 3.0 / std::sqrt(2.0)};
  EXPECT_DOUBLE_EQ(block.maxAspectRatio, 3.0);
  EXPECT_NEAR(block.meanAspectRatio, (ratios[0] + ratios[1] + ratios[2] + ratios[3]) / 4, 1e-12);
  EXPECT_NEAR(block.maxAngleDeviation, 45.0, 1e-4);
  EXPECT_NEAR(block.meanAngleDeviation, 22.5, 1e-4);
}

TEST(MeshQuality, SingleLinesMeasureOnlyEdges) {
  CMeshBlock block;
  MakeRectangle(block, 1, 4, 1.0, 2.5);
  block.EvaluateQuality();
  EXPECT_TRUE(!std::isnan(block.meanAspectRatio));
  EXPECT_EQ(block.meanAspectRatio, 0.0);
  EXPECT_DOUBLE_EQ(block.maxJEdge, 2.5);
  EXPECT_EQ(block.maxIEdge, -1e20);
}

}  // namespace
