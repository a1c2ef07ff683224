#include "render/BoundaryRecordTable.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A grid of ni x nj nodes at x = 10 i, y = ys[j] (or 10 j), z = 1, all normal.
struct Mesh {
  std::vector<CMeshNode> nodes;
  LayerGrid grid;

  Mesh(int ni, int nj, std::vector<double> ys = {}) {
    for (int j = 0; j < nj; ++j)
      for (int i = 0; i < ni; ++i) {
        CMeshNode node;
        node.Set(10.0 * i, ys.empty() ? 10.0 * j : ys[j], 1.0, 0);
        nodes.push_back(node);
      }
    grid.nodes = nodes.data();
    grid.ni = ni;
    grid.nj = nj;
  }
  CMeshNode& At(int i, int j) { return nodes[grid.Index(i, j)]; }
};

std::vector<BoundaryRecordShape> Shapes(const Mesh& mesh, std::vector<CLayerRecord> records,
                                        double spacing = 10.0) {
  return BuildBoundaryRecordShapes(records, mesh.grid, spacing, 0.0, 0.0, 0.0);
}

CLayerRecord Record(int kind, int i1, int j1, int i2, int j2) {
  CLayerRecord record;
  record.Set(kind, i1, j1, i2, j2);
  return record;
}

void ExpectAt(const Vertex3& point, double x, double y, double z) {
  EXPECT_DOUBLE_EQ(point.x, x);
  EXPECT_DOUBLE_EQ(point.y, y);
  EXPECT_DOUBLE_EQ(point.z, z);
}

TEST(BoundaryRecordTable, TableIsAllocatedToItsCountAndIgnoresIndicesOutsideIt) {
  CBoundaryRecordTable table;
  EXPECT_EQ(table.GetCount(), 0);
  EXPECT_EQ(table.GetVisible(), 1);
  table.AllocRecordTable(3);
  ASSERT_EQ(table.GetCount(), 3);
  table.SetRecord(1, 2, 4, 5, 6, 7);
  table.SetRecord(3, 1, 1, 1, 1, 1);
  table.SetRecord(-1, 1, 1, 1, 1, 1);
  EXPECT_EQ(table.GetRecords()[0], CLayerRecord());
  EXPECT_EQ(table.GetRecords()[1], Record(2, 4, 5, 6, 7));
  EXPECT_EQ(table.GetRecords()[2], CLayerRecord());

  table.AllocRecordTable(2);  // a new fill starts empty
  EXPECT_EQ(table.GetRecords()[1], CLayerRecord());
  table.AllocRecordTable(0);
  EXPECT_EQ(table.GetCount(), 0);
  table.AllocRecordTable(-4);
  EXPECT_EQ(table.GetCount(), 0);
  table.SetRecord(0, 1, 1, 1, 1, 1);
}

TEST(BoundaryRecordTable, BlockOfThreeByTwoNodesIsSevenSegmentsWithoutArrow) {
  Mesh mesh(5, 4);
  // Given in reverse: the range is ordered first. A discharge kind, and an inlet kind, which
  // gets no arrow on a block either.
  for (const int kind : {-4, 1}) {
    SCOPED_TRACE(kind);
    const std::vector<BoundaryRecordShape> shapes = Shapes(mesh, {Record(kind, 3, 2, 1, 1)});
    ASSERT_EQ(shapes.size(), 1u);
    const BoundaryRecordShape& block = shapes[0];
    EXPECT_FALSE(block.hasArrow);
    EXPECT_TRUE(block.points.empty());
    const double expected[7][4] = {
        {10, 10, 20, 10}, {20, 10, 30, 10}, {10, 20, 20, 20}, {20, 20, 30, 20},  // along I
        {10, 10, 10, 20}, {20, 10, 20, 20}, {30, 10, 30, 20}};                   // along J
    ASSERT_EQ(block.segments.size(), 14u);
    for (int n = 0; n < 7; ++n) {
      SCOPED_TRACE(n);
      ExpectAt(block.segments[2 * n], expected[n][0], expected[n][1], 1.0);
      ExpectAt(block.segments[2 * n + 1], expected[n][2], expected[n][3], 1.0);
    }
  }
}

TEST(BoundaryRecordTable, InletOnTheWestEdgePointsEastAndEndsAtTheMiddleNode) {
  Mesh mesh(4, 5);
  const std::vector<BoundaryRecordShape> shapes = BuildBoundaryRecordShapes(
      {Record(kInletRecord, 0, 4, 0, 0)}, mesh.grid, 7.5, 100.0, 200.0, 0.5);
  ASSERT_EQ(shapes.size(), 1u);
  const BoundaryRecordShape& inlet = shapes[0];
  ASSERT_EQ(inlet.segments.size(), 8u);  // four segments up the string, less the origin
  ExpectAt(inlet.segments[0], -100.0, -200.0, 0.5);
  ExpectAt(inlet.segments[7], -100.0, -160.0, 0.5);
  ASSERT_TRUE(inlet.hasArrow);
  // NJ = 5: one mean spacing (7.5) west of the middle node (0, 20).
  ExpectAt(inlet.arrowBase, -7.5 - 100.0, 20.0 - 200.0, 0.0);
  ExpectAt(inlet.arrowDirection, 7.5, 0.0, 0.0);
}

TEST(BoundaryRecordTable, OutletPointsOutOfTheDomainFromTheMiddleNode) {
  Mesh mesh(5, 3);
  // Along the north edge J = 2 from I = 0 to 4; the node below is normal, the outside has none.
  const std::vector<BoundaryRecordShape> shapes = Shapes(mesh, {Record(kOutletRecord, 0, 2, 4, 2)});
  ASSERT_TRUE(shapes[0].hasArrow);
  ExpectAt(shapes[0].arrowBase, 20.0, 20.0, 0.0);
  ExpectAt(shapes[0].arrowDirection, 0.0, 10.0, 0.0);

  // On the south edge the outside is below.
  const std::vector<BoundaryRecordShape> south = Shapes(mesh, {Record(kOutletRecord, 0, 0, 4, 0)});
  ExpectAt(south[0].arrowDirection, 0.0, -10.0, 0.0);
}

TEST(BoundaryRecordTable, ArrowStandsAtTheNodeNearestHalfTheStringsLength) {
  // Rows at y = 0, 40, 50, 60, 70: half of 70 is nearest 40, not the index middle (50).
  Mesh mesh(3, 5, {0.0, 40.0, 50.0, 60.0, 70.0});
  const std::vector<BoundaryRecordShape> shapes = Shapes(mesh, {Record(kInletRecord, 2, 0, 2, 4)});
  ASSERT_TRUE(shapes[0].hasArrow);
  // From the east edge: the outside is east and the arrow points west, to (20, 40).
  ExpectAt(shapes[0].arrowBase, 30.0, 40.0, 0.0);
  ExpectAt(shapes[0].arrowDirection, -10.0, 0.0, 0.0);
}

TEST(BoundaryRecordTable, ArrowNeedsANormalNeighbourAcrossTheString) {
  Mesh mesh(3, 5);
  // An inner string: of two normal neighbours the one taken last (I - 1) decides.
  const std::vector<BoundaryRecordShape> inner = Shapes(mesh, {Record(kInletRecord, 1, 0, 1, 4)});
  ASSERT_TRUE(inner[0].hasArrow);
  ExpectAt(inner[0].arrowBase, 20.0, 20.0, 0.0);
  ExpectAt(inner[0].arrowDirection, -10.0, 0.0, 0.0);

  // Dead on one side, special on the other: lines only.
  mesh.At(0, 2).code = mesh.grid.deadCode;
  mesh.At(2, 2).code = mesh.grid.specialCode;
  const std::vector<BoundaryRecordShape> none = Shapes(mesh, {Record(kOutletRecord, 1, 0, 1, 4)});
  EXPECT_FALSE(none[0].hasArrow);
  EXPECT_EQ(none[0].segments.size(), 8u);

  // A neighbour on the middle node itself gives no side.
  mesh.At(0, 2).code = mesh.grid.normalCode;
  mesh.At(0, 2).x = mesh.At(1, 2).x;
  mesh.At(0, 2).y = mesh.At(1, 2).y;
  EXPECT_FALSE(Shapes(mesh, {Record(kInletRecord, 1, 0, 1, 4)})[0].hasArrow);
}

TEST(BoundaryRecordTable, OnlyInletAndOutletStringsCarryArrows) {
  Mesh mesh(4, 4);
  for (const int kind : {0, -1, -2, -3, -5, 3}) {
    SCOPED_TRACE(kind);
    const std::vector<BoundaryRecordShape> shapes = Shapes(mesh, {Record(kind, 0, 0, 0, 3)});
    EXPECT_FALSE(shapes[0].hasArrow);
    EXPECT_EQ(shapes[0].segments.size(), 6u);
  }
}

TEST(BoundaryRecordTable, SingleNodeIsAPoint) {
  Mesh mesh(4, 4);
  const std::vector<BoundaryRecordShape> shapes = Shapes(mesh, {Record(kInletRecord, 2, 3, 2, 3)});
  ASSERT_EQ(shapes[0].points.size(), 1u);
  ExpectAt(shapes[0].points[0], 20.0, 30.0, 1.0);
  EXPECT_TRUE(shapes[0].segments.empty());
  EXPECT_FALSE(shapes[0].hasArrow);
}

TEST(BoundaryRecordTable, RecordOffTheMeshIsSkippedAndLaterOnesAreStillShown) {
  Mesh mesh(4, 4);
  const std::vector<BoundaryRecordShape> shapes =
      Shapes(mesh, {Record(-1, -1, 0, -1, 3), Record(-1, 0, 0, 4, 0), Record(-1, 0, 0, 0, 4),
                    Record(0, 1, 1, 1, 1)});
  ASSERT_EQ(shapes.size(), 4u);
  for (int n = 0; n < 3; ++n) {
    EXPECT_TRUE(shapes[n].segments.empty());
    EXPECT_TRUE(shapes[n].points.empty());
  }
  ASSERT_EQ(shapes[3].points.size(), 1u);
}

TEST(BoundaryRecordTable, ArrowLengthIsOneTwentiethOfNJInSpacingsFromOneToTwenty) {
  const struct {
    int nj;
    double spacings;
  } cases[] = {{3, 1}, {39, 1}, {40, 2}, {59, 2}, {60, 3}, {400, 20}, {1000, 20}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nj);
    Mesh mesh(2, c.nj);
    const std::vector<BoundaryRecordShape> shapes =
        Shapes(mesh, {Record(kOutletRecord, 0, 0, 0, c.nj - 1)}, 2.5);
    ASSERT_TRUE(shapes[0].hasArrow);
    EXPECT_DOUBLE_EQ(shapes[0].arrowDirection.x, -2.5 * c.spacings);
  }
}

}  // namespace
