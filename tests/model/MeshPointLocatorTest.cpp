#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "MeshFixtures.h"
#include "model/MeshBlock.h"

namespace {

// Point location as a scan over every node and every cell, to hold the indexed search to.
struct CScanResult {
  int nearest = 0;
  int cell = -1;
};

CScanResult ScanLocate(const CMeshBlock& block, double x, double y) {
  CScanResult result;
  double best = 1e20;
  for (int n = 0; n < block.ni * block.nj; ++n) {
    const CMeshNode& node = block.Nodes()[n];
    const double d = (x - node.x) * (x - node.x) + (y - node.y) * (y - node.y);
    if (d < best) {
      best = d;
      result.nearest = n;
    }
  }
  for (int c = 0; c < block.cellCount; ++c) {
    const std::vector<int> corner = block.cells[c].ToVector();
    bool near = false;
    for (int k : corner) near = near || std::abs(k - result.nearest) <= block.ni;
    if (!near) continue;
    int side[4];
    for (int s = 0; s < 4; ++s) {
      const CMeshNode& a = block.Nodes()[corner[s]];
      const CMeshNode& b = block.Nodes()[corner[(s + 1) % 4]];
      side[s] = CMeshBlock::SideOfLine(x, y, a.x, a.y, b.x, b.y);
    }
    if (side[1] == side[0] && side[2] == side[0] && side[3] == side[0]) {
      result.cell = c;
      break;
    }
  }
  return result;
}

void ExpectSameAsScan(CMeshBlock& block, double x, double y) {
  const CScanResult expected = ScanLocate(block, x, y);
  const int found = block.LocatePoint(x, y);
  ASSERT_EQ(block.nearestIndex, expected.nearest) << x << ", " << y;
  ASSERT_EQ(block.locatedCell, expected.cell) << x << ", " << y;
  ASSERT_EQ(found, expected.cell >= 0 ? 1 : 0);
  EXPECT_EQ(block.nearestI, expected.nearest % block.ni);
  EXPECT_EQ(block.nearestJ, expected.nearest / block.ni);
}

TEST(MeshPointLocator, SideOfLineToleratesACrossProductUpTo1e8) {
  struct Case {
    double px, py;
    int side;
  };
  // Against (0, 0) -> (1, 0); the tolerance is on the cross product, not on a distance.
  const Case cases[] = {{0.5, 1.0, -1},   {0.5, -1.0, 1},    {7.0, 0.0, 0},
                        {0.5, 0.9e-8, 0}, {0.5, 1.1e-8, -1}, {0.5, -1.1e-8, 1}};
  for (const Case& c : cases)
    EXPECT_EQ(CMeshBlock::SideOfLine(c.px, c.py, 0, 0, 1, 0), c.side) << c.px << ", " << c.py;
  // A long base scales the cross product: the same offset is no longer on the line.
  EXPECT_EQ(CMeshBlock::SideOfLine(0.5, 0.9e-8, 0, 0, 100, 0), -1);
}

// Cross products of exactly +-1e-8 are on the line; the next double beyond is off it. Bases
// along x and along y, so that each term of the cross product carries the offset once.
TEST(MeshPointLocator, SideOfLineCountsACrossProductOfExactly1e8AsOnTheLine) {
  const double beyond = std::nextafter(1e-8, 1.0);
  struct Case {
    const char* what;
    double px, py, ax, ay, bx, by;
    int side;
  };
  const Case cases[] = {
      {"+1e-8 above a base along x", 0.5, 1e-8, 0, 0, 1, 0, 0},
      {"-1e-8 below it", 0.5, -1e-8, 0, 0, 1, 0, 0},
      {"just beyond above", 0.5, beyond, 0, 0, 1, 0, -1},
      {"just beyond below", 0.5, -beyond, 0, 0, 1, 0, 1},
      {"a base of length 2: half the offset", 3.0, 0.5e-8, 1, 0, 3, 0, 0},
      {"+1e-8 left of a base along y", -1e-8, 0.5, 0, 0, 0, 1, 0},
      {"-1e-8 right of it", 1e-8, 0.5, 0, 0, 0, 1, 0},
      {"just beyond on the left", -beyond, 0.5, 0, 0, 0, 1, -1},
      {"just beyond on the right", beyond, 0.5, 0, 0, 0, 1, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CMeshBlock::SideOfLine(c.px, c.py, c.ax, c.ay, c.bx, c.by), c.side) << c.what;
}

TEST(MeshPointLocator, IntersectTwoLinesTakesTheFirstCaseThatApplies) {
  struct Case {
    double l[8];
    double x, y;
  };
  const Case cases[] = {
      {{0, 2, 5, 2, 1, 0, 3, 4}, 2.0, 2.0},      // line 1 horizontal
      {{3, 0, 3, 5, 0, 0, 1, 1}, 3.0, 3.0},      // line 1 vertical
      {{0, 0, 1, 1, 0, 4, 9, 4}, 4.0, 4.0},      // line 2 horizontal
      {{0, 0, 1, 2, -1, 0, -1, 7}, -1.0, -2.0},  // line 2 vertical
      {{0, 0, 1, 1, 0, 2, 2, 0}, 1.0, 1.0},      // general
  };
  for (const Case& c : cases) {
    double x = 0, y = 0;
    CMeshBlock::IntersectTwoLines(c.l[0], c.l[1], c.l[2], c.l[3], c.l[4], c.l[5], c.l[6], c.l[7], x,
                                  y);
    EXPECT_NEAR(x, c.x, 1e-12);
    EXPECT_NEAR(y, c.y, 1e-12);
  }
}

TEST(MeshPointLocator, IntersectWithSlopeLineHandlesUprightAndLevelSegments) {
  struct Case {
    double x1, y1, x2, y2, slope, intercept, x, y;
  };
  const Case cases[] = {
      {2, 0, 2, 5, 1.0, 1.0, 2.0, 3.0},   // vertical segment line
      {0, 3, 5, 3, 2.0, -1.0, 2.0, 3.0},  // horizontal segment line
      {0, 0, 1, 1, -1.0, 4.0, 2.0, 2.0},  // general
  };
  for (const Case& c : cases) {
    double x = 0, y = 0;
    CMeshBlock::IntersectWithSlopeLine(c.x1, c.y1, c.x2, c.y2, c.slope, c.intercept, x, y);
    EXPECT_NEAR(x, c.x, 1e-12);
    EXPECT_NEAR(y, c.y, 1e-12);
  }
}

TEST(MeshPointLocator, InsideARectangularCell) {
  CMeshBlock block;
  MakeRectangle(block, 4, 3, 2.0, 1.0);
  ASSERT_EQ(block.LocatePoint(2.5, 1.25), 1);
  EXPECT_EQ(block.locatedCell, 4);
  EXPECT_EQ(block.cellI, 1);
  EXPECT_EQ(block.cellJ, 1);
  EXPECT_NEAR(block.xi, 0.25, 1e-12);  // 0.5 from the low-I side of a cell 2 wide
  EXPECT_NEAR(block.eta, 0.25, 1e-12);
  EXPECT_EQ(block.nearestIndex, block.NodeIndex(1, 1));
}

TEST(MeshPointLocator, LocalCoordinatesInASkewedCell) {
  CMeshBlock block;
  block.SetUp("mesh", 0, 2, 2, 1);
  {
    auto nodes = block.EditNodes();
    nodes[0].Set(0, 0, 0, 0);
    nodes[1].Set(4, 1, 0, 0);
    nodes[2].Set(1, 3, 0, 0);
    nodes[3].Set(5, 4, 0, 0);  // a parallelogram: xi and eta are its affine coordinates
  }
  ASSERT_EQ(block.LocatePoint(0.25 * 4 + 0.5 * 1, 0.25 * 1 + 0.5 * 3), 1);
  EXPECT_NEAR(block.xi, 0.25, 1e-12);
  EXPECT_NEAR(block.eta, 0.5, 1e-12);
}

TEST(MeshPointLocator, PointsOnSidesAndCornersAreInNoCell) {
  CMeshBlock block;
  MakeRectangle(block, 3, 3);
  const double points[][2] = {{1.0, 0.5}, {0.5, 1.0}, {1.0, 1.0}, {0.0, 0.5}};
  for (const auto& p : points) {
    block.cellI = 5;
    EXPECT_EQ(block.LocatePoint(p[0], p[1]), 0) << p[0] << ", " << p[1];
    EXPECT_EQ(block.locatedCell, -1);
    EXPECT_EQ(block.cellI, 5) << "the cell record keeps its old values";
  }
  block.LocatePoint(1.0, 0.5);
  EXPECT_EQ(block.nearestIndex, 1) << "(1, 0) and (1, 1) are equally near; the first wins";
  EXPECT_EQ(block.nearestI, 1);
  EXPECT_EQ(block.nearestJ, 0);
}

TEST(MeshPointLocator, OutsideTheMeshNamesTheNearestNode) {
  CMeshBlock block;
  MakeRectangle(block, 3, 3);
  EXPECT_EQ(block.LocatePoint(10.0, 1.2), 0);
  EXPECT_EQ(block.nearestIndex, block.NodeIndex(2, 1));
  EXPECT_EQ(block.LocatePoint(1e30, 0.0), 0);
  EXPECT_EQ(block.nearestIndex, 0) << "nothing is nearer than the scan's start distance";
}

TEST(MeshPointLocator, ASpecialTwoByTwoBlockLocates) {
  CMeshBlock block;
  MakeRectangle(block, 2, 2);
  for (CMeshNode& node : block.EditNodes()) node.code = block.specialCode;
  EXPECT_EQ(block.LocatePoint(0.3, 0.6), 1);
  EXPECT_EQ(block.locatedCell, 0);
}

TEST(MeshPointLocator, ClockwiseCellsLocateToo) {
  CMeshBlock block;
  MakeRectangle(block, 3, 3);
  for (CMeshNode& node : block.EditNodes()) node.x = -node.x;  // mirrored: every cell clockwise
  EXPECT_EQ(block.LocatePoint(-1.5, 0.5), 1);
  EXPECT_EQ(block.cellI, 1);
  EXPECT_NEAR(block.xi, 0.5, 1e-12);
}

TEST(MeshPointLocator, AnEmptyBlockLocatesNothing) {
  CMeshBlock block;
  EXPECT_EQ(block.LocatePoint(0.0, 0.0), 0);
  EXPECT_EQ(block.locatedCell, -1);
}

TEST(MeshPointLocator, DeadCellsAreSkipped) {
  CMeshBlock block;
  MakeRectangle(block, 3, 3);
  block.EditNodes().Node(0, 0).code = block.deadCode;
  EXPECT_EQ(block.LocatePoint(0.5, 0.5), 0);
  EXPECT_EQ(block.LocatePoint(1.5, 0.5), 1);
  EXPECT_EQ(block.locatedCell, 0);
}

// A curved, uneven mesh with a dead patch; points on a fine lattice hit nodes, sides and ties.
TEST(MeshPointLocator, SameResultAsAFullScan) {
  CMeshBlock block;
  const int ni = 23, nj = 17;
  block.SetUp("mesh", 0, ni, nj, 1);
  {
    auto nodes = block.EditNodes();
    for (int j = 0; j < nj; ++j)
      for (int i = 0; i < ni; ++i)
        nodes.Node(i, j).Set(i + 0.25 * std::sin(j * 0.7), j * 0.8 + 0.125 * (i % 3), 0.0, 0);
  }
  block.SetNodeCodeInRange(5, 4, 9, 8, block.specialCode);
  for (double y = -1.0; y <= nj; y += 0.2)
    for (double x = -1.5; x <= ni + 1.0; x += 0.25) ExpectSameAsScan(block, x, y);

  std::mt19937 random(11);
  std::uniform_real_distribution<double> u(-3.0, 26.0);
  for (int k = 0; k < 3000; ++k) ExpectSameAsScan(block, u(random), u(random));
}

// Meshes where passing over runs of cells could go wrong: a fold that lays later cells over
// earlier ones, cells too small for the side tests' tolerance, map coordinates far from the
// origin, and nodes dragged across other cells.
TEST(MeshPointLocator, SameResultAsAFullScanOnAwkwardMeshes) {
  struct Case {
    const char* what;
    double scale, originX, originY;
    bool fold;
  };
  const Case cases[] = {
      {"fold", 1.0, 0.0, 0.0, true},
      {"tiny cells", 2e-5, 0.0, 0.0, false},
      {"map coordinates", 1.0, 5.5e6, 4.2e6, true},
      {"tiny cells far out", 1e-4, 3.0e5, 6.0e5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CMeshBlock block;
    const int ni = 40, nj = 30;
    block.SetUp("mesh", 0, ni, nj, 1);
    {
      auto nodes = block.EditNodes();
      for (int j = 0; j < nj; ++j) {
        for (int i = 0; i < ni; ++i) {
          // The fold turns the rows from j = 15 on back over the first half.
          const double along = (c.fold && j >= 15) ? 30.0 - j : j;
          nodes.Node(i, j).Set(c.originX + c.scale * (i + 0.3 * std::sin(j * 0.5)),
                               c.originY + c.scale * (along + 0.2 * std::cos(i * 0.4)), 0.0, 0);
        }
      }
    }
    std::mt19937 random(17);
    std::uniform_real_distribution<double> u(-2.0, 42.0);
    auto randomX = [&] { return c.originX + c.scale * u(random); };
    auto randomY = [&] { return c.originY + c.scale * 0.75 * u(random); };
    for (int k = 0; k < 4000; ++k) ExpectSameAsScan(block, randomX(), randomY());
    for (int k = 0; k < 30; ++k) {
      const double x = randomX(), y = randomY();
      block.MoveNodeNearPoint(x, y, x + c.scale * 3.0, y - c.scale * 2.0);
      for (int m = 0; m < 40; ++m) ExpectSameAsScan(block, randomX(), randomY());
    }
  }
}

TEST(MeshPointLocator, MovedNodesAreFoundWhereTheyWent) {
  CMeshBlock block;
  MakeRectangle(block, 12, 12);
  ASSERT_EQ(block.LocatePoint(3.2, 3.3), 1);
  // More moves than the search keeps aside, then one far outside the mesh.
  for (int k = 0; k < 80; ++k) {
    const double x = (k % 11) + 0.4;
    const double y = (k / 11) + 0.6;
    block.MoveNodeNearPoint(x, y, x + 0.3, y - 0.2);
    ExpectSameAsScan(block, x + 0.25, y - 0.25);
  }
  block.MoveNodeNearPoint(0.0, 0.0, 500.0, 500.0);
  ExpectSameAsScan(block, 499.0, 499.0);
  EXPECT_EQ(block.nearestIndex, 0);
}

TEST(MeshPointLocator, MoveNodeNearPointKeepsElevationAndCode) {
  CMeshBlock block;
  MakeRingedRectangle(block, 3, 3, 1.0, 1.0, 2.5);
  const int cells = block.cellCount;
  EXPECT_EQ(block.MoveNodeNearPoint(2.1, 0.1, 2.4, -0.3), 1);
  const CMeshNode& node = block.Node(2, 0);
  EXPECT_EQ(node.x, 2.4);
  EXPECT_EQ(node.y, -0.3);
  EXPECT_EQ(node.z, 2.5);
  EXPECT_EQ(node.code, block.specialCode);
  EXPECT_EQ(block.cellCount, cells);
}

// A cell whose corners coincide finds every point on its sides (four zeros count as inside),
// but a local coordinate across it measures 0 / 0: that comes out 0, never NaN.
TEST(MeshPointLocator, ACellWithCoincidentCornersGivesNoNaNLocalCoordinate) {
  struct Case {
    const char* what;
    CMeshNode nodes[4];  // of a 2 x 2 block
    double x, y;
    double xi, eta;
  };
  const Case cases[] = {
      {"four corners in one point",
       {{2, 3, 0, 0}, {2, 3, 0, 0}, {2, 3, 0, 0}, {2, 3, 0, 0}},
       2,
       3,
       0.0,
       0.0},
      // Both J sides shrink to a point, so the I sides are one segment and xi is 0 / 0; eta
      // still measures along it.
      {"a cell folded onto one segment",
       {{2, 3, 0, 0}, {2, 3, 0, 0}, {4, 5, 0, 0}, {4, 5, 0, 0}},
       3,
       4,
       0.0,
       0.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CMeshBlock block;
    block.SetUp("mesh", 0, 2, 2, 1);
    block.SetNodes(c.nodes);
    ASSERT_EQ(block.LocatePoint(c.x, c.y), 1);
    EXPECT_EQ(block.locatedCell, 0);
    EXPECT_EQ(block.xi, c.xi);
    EXPECT_NEAR(block.eta, c.eta, 1e-12);
  }
}

TEST(MeshPointLocator, SetLocateResultStoresTheRecord) {
  CMeshBlock block;
  block.SetLocateResult(1, 2, 3, 4, 5, 6, 0.25, 0.75);
  EXPECT_EQ(block.nearestI, 1);
  EXPECT_EQ(block.nearestJ, 2);
  EXPECT_EQ(block.nearestIndex, 3);
  EXPECT_EQ(block.locatedCell, 4);
  EXPECT_EQ(block.cellI, 5);
  EXPECT_EQ(block.cellJ, 6);
  EXPECT_EQ(block.xi, 0.25);
  EXPECT_EQ(block.eta, 0.75);
}

TEST(MeshPointLocator, SetNodesReplacesTheArray) {
  CMeshBlock block;
  MakeRectangle(block, 3, 3);
  std::vector<CMeshNode> copy(4);
  copy[3].Set(7, 7, 1, block.specialCode);
  block.SetNodes({});
  EXPECT_EQ(block.Nodes().size(), 9u) << "an empty copy changes nothing";
  block.SetNodes(copy);
  ASSERT_EQ(block.Nodes().size(), 4u);
  EXPECT_EQ(block.Nodes()[3].x, 7.0);
  // Until the caller sets the dimensions, nothing reads past the shorter array.
  EXPECT_EQ(block.LocatePoint(0.5, 0.5), 0);
  block.BuildCellList();
  EXPECT_EQ(block.cellCount, 0);
  block.ni = 2;
  block.nj = 2;
  block.nodeCount = 4;
  block.BuildCellList();
  EXPECT_EQ(block.cellCount, 1);
  EXPECT_EQ(block.LocatePoint(6.9, 6.9), 1) << "a cell collapsed to a line holds the points on it";
  EXPECT_EQ(block.LocatePoint(6.9, 6.0), 0);
  EXPECT_EQ(block.nearestIndex, 3);
}

}  // namespace
