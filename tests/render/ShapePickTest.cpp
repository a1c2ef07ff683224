#include "render/ShapePick.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "model/ShapeObject.h"
#include "render/Scene.h"

namespace {

using Points = std::vector<std::pair<double, double>>;

// Model coordinates: the pick takes the origin off them.
CShapeObject Shape(int type, const Points& points, std::vector<int> starts = {}) {
  CShapeObject shape;
  shape.shapeType = type;
  shape.SetVertexCount(static_cast<int>(points.size()));
  for (std::size_t i = 0; i < points.size(); ++i) {
    shape.x[i] = points[i].first;
    shape.y[i] = points[i].second;
  }
  if (!starts.empty()) {
    shape.SetPartCount(static_cast<int>(starts.size()));
    shape.partStarts = std::move(starts);
  }
  return shape;
}

struct Probe {
  double x, y;
  int expected;
};

// An origin of (100, 200) and a model of 1000 x 1000: the tolerance is 0.4 model units.
class ShapePickTest : public ::testing::Test {
 protected:
  int Pick(const std::vector<CShapeObject>& shapes, double px, double py,
           int kind = kPickAnyShape) {
    return FindShapeAt(shapes.data(), static_cast<int>(shapes.size()), px, py, kind, frame);
  }
  void ExpectPicks(const std::vector<CShapeObject>& shapes, const std::vector<Probe>& probes) {
    for (const Probe& probe : probes) {
      SCOPED_TRACE(testing::Message() << "at (" << probe.x << ", " << probe.y << ")");
      EXPECT_EQ(Pick(shapes, probe.x, probe.y), probe.expected);
    }
  }
  ShapePickFrame frame{100.0, 200.0, 1000.0, 1000.0};
};

}  // namespace

TEST_F(ShapePickTest, PointsHitWithinHalfTheirScaledSize) {
  CShapeObject point = Shape(1, {{150, 260}});  // (50, 60) less the origin
  point.pointSizeScale = 2.5;                   // half size 0.4 x 2.5 = 1
  CShapeObject multipoint = Shape(28, {{300, 300}, {400, 210}});
  ExpectPicks({point, multipoint}, {{50.99, 60, 0},
                                    {49.01, 59.01, 0},
                                    {51.01, 60, -1},
                                    {50, 61.01, -1},
                                    {150, 260, -1},  // the model point is not the drawn one
                                    {300.39, 10.39, 1},
                                    {300, 10.41, -1}});
}

TEST_F(ShapePickTest, LineSegmentsHitInsideTheirBoxWithBothEnds) {
  const CShapeObject line = Shape(3, {{100, 200}, {110, 205}, {110, 215}});
  ExpectPicks({line}, {{0, 0, 0},
                       {10, 5, 0},
                       {4, 4, 0},  // off the segment but inside its box: no tolerance, no distance
                       {10, 15, 0},
                       {10.01, 5, -1},
                       {-0.01, 0, -1},
                       {5, 6, -1}});
}

TEST_F(ShapePickTest, AHorizontalSegmentIsPickedOnlyOnItsExactY) {
  const CShapeObject line = Shape(13, {{100, 203.25}, {110, 203.25}});
  ExpectPicks({line}, {{5, 3.25, 0}, {5, 3.2500001, -1}, {5, 3.2499999, -1}});
}

TEST_F(ShapePickTest, LineVerticesAreOneRunAcrossParts) {
  // Two parts: (0, 0)-(2, 0) and (8, 4)-(10, 4); the step between them picks as well.
  const CShapeObject line = Shape(23, {{100, 200}, {102, 200}, {108, 204}, {110, 204}}, {0, 2});
  ExpectPicks({line}, {{1, 0, 0}, {5, 2, 0}, {9, 4, 0}, {5, 5, -1}});
}

TEST_F(ShapePickTest, PolygonsByTheParityOfRayCrossings) {
  // A U open at the top, not closed in its vertices: the closing edge counts.
  const CShapeObject u = Shape(5, {{100, 200},
                                   {130, 200},
                                   {130, 230},
                                   {120, 230},
                                   {120, 210},
                                   {110, 210},
                                   {110, 230},
                                   {100, 230}});
  CShapeObject multipatch = Shape(31, {{200, 200}, {210, 200}, {210, 210}, {200, 210}});
  ExpectPicks({u, multipatch}, {{5, 20, 0},     // left arm
                                {25, 20, 0},    // right arm
                                {15, 5, 0},     // the base
                                {15, 20, -1},   // in the notch: two crossings
                                {35, 5, -1},    // right of it
                                {105, 5, 1},    // the multipatch is a polygon
                                {-5, 5, -1}});  // left of it: the ray crosses twice
}

TEST_F(ShapePickTest, KindsPickTheirOwnShapesInPassOrder) {
  // All three lie over (5, 5); the polygon comes first in the array, the point last.
  const CShapeObject polygon = Shape(15, {{100, 200}, {110, 200}, {110, 210}, {100, 210}});
  const CShapeObject line = Shape(3, {{100, 200}, {110, 210}});
  const CShapeObject point = Shape(11, {{105, 205}});
  const std::vector<CShapeObject> shapes = {polygon, line, point};
  EXPECT_EQ(Pick(shapes, 5, 5, kPickAnyShape), 2);  // points are looked at first
  EXPECT_EQ(Pick(shapes, 5, 5, kPickPoints), 2);
  EXPECT_EQ(Pick(shapes, 5, 5, kPickLines), 1);
  EXPECT_EQ(Pick(shapes, 5, 5, kPickPolygons), 0);
  // Off the line but inside its box: lines are looked at before polygons.
  EXPECT_EQ(Pick(shapes, 2, 8, kPickAnyShape), 1);
  EXPECT_EQ(Pick(shapes, 2, 8, kPickPoints), -1);
  EXPECT_EQ(Pick(shapes, 2, 8, kPickPolygons), 0);
}

TEST_F(ShapePickTest, HiddenShapesAreNeverPicked) {
  CShapeObject hidden = Shape(5, {{100, 200}, {110, 200}, {110, 210}, {100, 210}});
  hidden.shown = 0;
  const CShapeObject below = Shape(5, {{100, 200}, {120, 200}, {120, 220}, {100, 220}});
  CShapeObject hiddenPoint = Shape(1, {{105, 205}});
  hiddenPoint.shown = 0;
  EXPECT_EQ(Pick({hidden, below, hiddenPoint}, 5, 5), 1);
  EXPECT_EQ(Pick({hidden, hiddenPoint}, 5, 5), -1);
}

TEST_F(ShapePickTest, AVertexCountBeyondTheArraysReadsOnlyWhatIsThere) {
  CShapeObject polygon = Shape(5, {{100, 200}, {110, 200}, {110, 210}, {100, 210}});
  polygon.vertexCount = 1000;
  CShapeObject line = Shape(3, {{100, 200}, {110, 210}});
  line.vertexCount = 50;
  EXPECT_EQ(Pick({polygon}, 5, 5), 0);
  EXPECT_EQ(Pick({line}, 5, 5), 0);
}

TEST(ScenePickShapeTest, AHitNamesTheShapeAndItsLayerForTheFramesOriginAndExtent) {
  FrameSettings frame;
  frame.originX = 100, frame.originY = 200;
  frame.modelXMin = 0, frame.modelXMax = 1000;
  frame.modelYMin = 0, frame.modelYMax = 1000;
  std::vector<CShapeObject> shapes = {Shape(5, {{100, 200}, {110, 200}, {110, 210}}),
                                      Shape(1, {{150, 250}})};
  shapes[0].layerNumber = 3;
  shapes[1].layerNumber = 1;
  CScene scene;
  EXPECT_EQ(scene.PickShape(8, 1, kPickAnyShape, frame), -1);  // nothing bound yet
  scene.SetShapes(shapes.data(), static_cast<int>(shapes.size()));

  EXPECT_EQ(scene.PickShape(8, 1, kPickAnyShape, frame), 0);
  EXPECT_EQ(scene.GetShapeLayerNumber(0), 3);
  EXPECT_EQ(scene.PickShape(50, 50, kPickAnyShape, frame), 1);
  EXPECT_EQ(scene.GetShapeLayerNumber(1), 1);
  EXPECT_EQ(scene.PickShape(500, 500, kPickAnyShape, frame), -1);
  EXPECT_EQ(scene.GetShapeLayerNumber(-1), -1);
  EXPECT_EQ(scene.GetShapeLayerNumber(2), -1);
  EXPECT_EQ(scene.PickShape(8, 1, kPickPoints, frame), -1);
  // The same point with the origin elsewhere lies off the shapes.
  frame.originX = 0;
  EXPECT_EQ(scene.PickShape(8, 1, kPickAnyShape, frame), -1);
}
