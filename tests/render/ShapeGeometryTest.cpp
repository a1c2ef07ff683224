// The shapes' geometry as the scene compiles it: pieces in drawing order, the fill through the
// tessellator from five vertices on, the colours by measure and by layer, the markers and the
// highlighted shape.

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "model/ColorRamp.h"
#include "model/ShapeObject.h"
#include "render/ShapeDrawing.h"

namespace {

using Points = std::vector<std::pair<double, double>>;

CShapeObject Shape(int type, const Points& points) {
  CShapeObject shape;
  shape.shapeType = type;
  shape.SetVertexCount(static_cast<int>(points.size()));
  for (std::size_t i = 0; i < points.size(); ++i) {
    shape.x[i] = points[i].first;
    shape.y[i] = points[i].second;
    shape.z[i] = 1.0;
  }
  return shape;
}

Rgba Ramp(double value, double min, double max) {
  float r, g, b;
  ValueToRampColor(value, min, max, kBlueToRedColorMap, 0, r, g, b);
  return ToRgba(r, g, b);
}

Vertex3 VertexOf(const CGeometryBatch& batch, std::size_t i) {
  const std::vector<float>& p = batch.Positions();
  return {p[3 * i], p[3 * i + 1], p[3 * i + 2]};
}

Rgba ColourOf(const CGeometryBatch& batch, std::size_t i) {
  const std::vector<std::uint8_t>& c = batch.Colours();
  return {c[4 * i], c[4 * i + 1], c[4 * i + 2], c[4 * i + 3]};
}

double TriangleArea(const CGeometryBatch& batch) {
  double area = 0.0;
  for (std::size_t i = 0; i + 2 < batch.VertexCount(); i += 3) {
    const Vertex3 a = VertexOf(batch, i), b = VertexOf(batch, i + 1), c = VertexOf(batch, i + 2);
    area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
  }
  return area;
}

class ShapeGeometryTest : public ::testing::Test {
 protected:
  ShapeGeometryTest() {
    frame.originX = 100, frame.originY = 200, frame.originZ = 1;
    frame.modelWidth = 600, frame.modelHeight = 400;  // marker radius 0.2 x scale
    frame.sizes = {1.0f, 0.5f, 1.0f, 0.25f};
  }
  std::vector<ShapePiece> Build(const std::vector<CShapeObject>& shapes) {
    return BuildShapeGeometry(shapes.data(), static_cast<int>(shapes.size()), frame, store);
  }
  ShapeDrawFrame frame;
  std::vector<CVector3D> store;
};

}  // namespace

TEST_F(ShapeGeometryTest, FilledPolygonIsItsFillAtSevenTenthsThenItsOutline) {
  CShapeObject square = Shape(5, {{100, 200}, {110, 200}, {110, 210}, {100, 210}});
  square.fillColour = 0x204080;  // red 0x80, green 0x40, blue 0x20
  square.lineColour = 0x0000ff;
  square.size = 8;
  const std::vector<ShapePiece> pieces = Build({square});
  ASSERT_EQ(pieces.size(), 2u);
  const CGeometryBatch& fill = pieces[0].batch;
  ASSERT_EQ(fill.GetPrimitive(), CGeometryBatch::kTriangles);
  // Four vertices: one fan, no tessellator; origin-relative.
  ASSERT_EQ(fill.VertexCount(), 6u);
  EXPECT_DOUBLE_EQ(VertexOf(fill, 0).x, 0.0);
  EXPECT_DOUBLE_EQ(VertexOf(fill, 0).z, 0.0);
  EXPECT_DOUBLE_EQ(TriangleArea(fill), 100.0);
  EXPECT_EQ(ColourOf(fill, 0), (Rgba{0x80, 0x40, 0x20, 179}));

  const ShapePiece& outline = pieces[1];
  ASSERT_EQ(outline.batch.GetPrimitive(), CGeometryBatch::kLines);
  EXPECT_FLOAT_EQ(outline.lineWidth, 8 * 0.25f + 1.0f);
  ASSERT_EQ(outline.batch.VertexCount(), 8u);  // a loop: four sides, the last one closing
  EXPECT_DOUBLE_EQ(VertexOf(outline.batch, 7).x, 0.0);
  EXPECT_DOUBLE_EQ(VertexOf(outline.batch, 7).y, 0.0);
  EXPECT_EQ(ColourOf(outline.batch, 0), (Rgba{255, 0, 0, 255}));

  square.filled = 0;
  const std::vector<ShapePiece> unfilled = Build({square});
  ASSERT_EQ(unfilled.size(), 1u);
  EXPECT_EQ(unfilled[0].batch.GetPrimitive(), CGeometryBatch::kLines);
}

TEST_F(ShapeGeometryTest, FourVerticesAreFannedAndFiveGoThroughTheTessellator) {
  // The same concave outline once with four vertices, once with a fifth that closes the ring
  // as shapefiles do. Its reflex corner (5, 2) follows the first, so a fan from the first
  // corner reaches outside.
  const Points dart = {{110, 200}, {105, 202}, {105, 210}, {100, 200}};
  Points ring = dart;
  ring.push_back(dart.front());
  const CGeometryBatch fan = Build({Shape(5, dart)})[0].batch;
  const CGeometryBatch cut = Build({Shape(5, ring)})[0].batch;
  EXPECT_EQ(fan.VertexCount(), 6u);
  EXPECT_NEAR(TriangleArea(fan), 70.0, 1e-4);  // the fan, the outside included
  EXPECT_NEAR(TriangleArea(cut), 30.0, 1e-4);  // the outline's own area
  EXPECT_EQ(cut.VertexCount() % 3, 0u);
  EXPECT_GE(store.size(), 5u);
}

TEST_F(ShapeGeometryTest, AllRingsOfAPolygonAreFilledTogetherSoHolesStayOpen) {
  // Outer ring clockwise, hole counter-clockwise, an island beside them: one shape of three
  // parts, as a GIS converter writes it.
  CShapeObject county = Shape(5, {{100, 200},
                                  {100, 210},
                                  {110, 210},
                                  {110, 200},
                                  {100, 200},
                                  {103, 203},
                                  {107, 203},
                                  {107, 207},
                                  {103, 207},
                                  {103, 203},
                                  {120, 200},
                                  {120, 204},
                                  {124, 204},
                                  {124, 200},
                                  {120, 200}});
  county.SetPartCount(3);
  county.partStarts = {0, 5, 10};
  const std::vector<ShapePiece> pieces = Build({county});
  ASSERT_FALSE(pieces.empty());
  // 100 of the outer ring less the hole's 16, and the island's 16.
  EXPECT_NEAR(TriangleArea(pieces[0].batch), 100.0 - 16.0 + 16.0, 1e-4);
  EXPECT_GE(store.size(), 15u);
  // No triangle covers the hole's centre (5, 5 from the origin).
  const CGeometryBatch& fill = pieces[0].batch;
  for (std::size_t i = 0; i + 2 < fill.VertexCount(); i += 3) {
    const Vertex3 a = VertexOf(fill, i), b = VertexOf(fill, i + 1), c = VertexOf(fill, i + 2);
    const auto side = [](const Vertex3& p, const Vertex3& q) {
      return (q.x - p.x) * (5.0 - p.y) - (q.y - p.y) * (5.0 - p.x);
    };
    const double s1 = side(a, b), s2 = side(b, c), s3 = side(c, a);
    EXPECT_FALSE((s1 > 0 && s2 > 0 && s3 > 0) || (s1 < 0 && s2 < 0 && s3 < 0)) << i;
  }
}

TEST_F(ShapeGeometryTest, MeasuresColourTheOutlineAndLinesByTheirLayer) {
  CShapeObject polygon = Shape(25, {{100, 200}, {110, 200}, {110, 210}});
  polygon.filled = 0;
  polygon.m = {0.0, 5.0, 10.0};
  polygon.bounds[3] = 0.0, polygon.bounds[7] = 10.0;
  CShapeObject measured = Shape(23, {{100, 200}, {110, 200}});
  measured.bounds[3] = 1.0, measured.bounds[7] = 2.0;
  measured.layerNumber = 1;
  CShapeObject plain = Shape(3, {{100, 200}, {110, 200}});
  plain.lineColour = 0x00ff00;
  frame.layerCount = 4;

  const std::vector<ShapePiece> pieces = Build({polygon, measured, plain});
  ASSERT_EQ(pieces.size(), 1u);  // one width: everything in one run of lines
  const CGeometryBatch& lines = pieces[0].batch;
  ASSERT_EQ(lines.VertexCount(), 6u + 2u + 2u);
  EXPECT_EQ(ColourOf(lines, 0), Ramp(0, 0, 10));
  EXPECT_EQ(ColourOf(lines, 1), Ramp(5, 0, 10));
  EXPECT_EQ(ColourOf(lines, 5), Ramp(0, 0, 10));  // the closing side ends at the first vertex
  // Layers less the layer number over 0 to layers - 1: (4 - 1) of 3 is the top of the ramp.
  EXPECT_EQ(ColourOf(lines, 6), Ramp(3, 0, 3));
  EXPECT_EQ(ColourOf(lines, 6), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(ColourOf(lines, 8), (Rgba{0, 255, 0, 255}));
}

TEST_F(ShapeGeometryTest, PassesArePolygonsThenLinesThenPointsWhateverTheArrayOrder) {
  CShapeObject point = Shape(1, {{105, 205}});
  point.markerIndex = 8;  // filled square
  const CShapeObject line = Shape(3, {{100, 200}, {110, 210}});
  CShapeObject polygon = Shape(5, {{100, 200}, {110, 200}, {110, 210}});
  polygon.size = 4;
  CShapeObject hidden = Shape(5, {{0, 0}, {10, 0}, {10, 10}});
  hidden.shown = 0;
  const std::vector<ShapePiece> pieces = Build({point, line, hidden, polygon});
  ASSERT_EQ(pieces.size(), 4u);
  EXPECT_EQ(pieces[0].batch.GetPrimitive(), CGeometryBatch::kTriangles);  // the fill
  EXPECT_EQ(pieces[1].batch.GetPrimitive(), CGeometryBatch::kLines);      // its outline
  EXPECT_FLOAT_EQ(pieces[1].lineWidth, 2.0f);
  EXPECT_EQ(pieces[2].batch.GetPrimitive(), CGeometryBatch::kLines);  // the line, width 1.5
  EXPECT_FLOAT_EQ(pieces[2].lineWidth, 1.5f);
  EXPECT_EQ(pieces[3].batch.GetPrimitive(), CGeometryBatch::kTriangles);  // the marker
  EXPECT_DOUBLE_EQ(TriangleArea(pieces[0].batch), 50.0);  // the hidden one adds nothing
}

TEST_F(ShapeGeometryTest, MarkersByCodeAroundEveryVertex) {
  const double r = 0.2 * 2.0;  // (600 + 400) x scale 2 x 0.0002
  struct Case {
    int code;
    CGeometryBatch::Primitive primitive;
    std::size_t vertices;  // for the two vertices of the multipoint
  };
  const std::vector<Case> cases = {
      {0, CGeometryBatch::kLines, 2 * 2 * 42},      // circle: 42 steps of 0.15
      {6, CGeometryBatch::kTriangles, 2 * 3 * 40},  // the same, filled
      {1, CGeometryBatch::kLines, 2 * 2 * 3},
      {7, CGeometryBatch::kTriangles, 2 * 3},
      {2, CGeometryBatch::kLines, 2 * 2 * 4},
      {8, CGeometryBatch::kTriangles, 2 * 6},
      {5, CGeometryBatch::kLines, 2 * 2 * 4},
      {11, CGeometryBatch::kTriangles, 2 * 6},
      {12, CGeometryBatch::kLines, 2 * 4},
      {-1, CGeometryBatch::kLines, 0},
      {13, CGeometryBatch::kLines, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    CShapeObject multipoint = Shape(8, {{105, 205}, {120, 230}});
    multipoint.markerIndex = c.code;
    multipoint.pointSizeScale = 2.0;
    multipoint.pointColour = 0xff0000;  // blue
    const std::vector<ShapePiece> pieces = Build({multipoint});
    if (c.vertices == 0) {
      EXPECT_TRUE(pieces.empty());
      continue;
    }
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0].batch.GetPrimitive(), c.primitive);
    EXPECT_EQ(pieces[0].batch.VertexCount(), c.vertices);
    EXPECT_EQ(ColourOf(pieces[0].batch, 0), (Rgba{0, 0, 255, 255}));
    // Each marker lies within r of its own vertex: no polygon joins the two markers.
    const std::size_t half = c.vertices / 2;
    for (std::size_t i = 0; i < c.vertices; ++i) {
      const Vertex3 p = VertexOf(pieces[0].batch, i);
      const double cx = i < half ? 5 : 20, cy = i < half ? 5 : 30;
      EXPECT_LE(std::hypot(p.x - cx, p.y - cy), r * std::sqrt(2.0) + 1e-6);
    }
  }
}

TEST_F(ShapeGeometryTest, TheLastHighlightedShownShapeIsDrawnAgainInMagentaOnTop) {
  CShapeObject first = Shape(5, {{100, 200}, {110, 200}, {110, 210}});
  first.highlighted = 1;
  first.filled = 0;
  CShapeObject second = Shape(15, {{120, 200}, {130, 200}, {130, 210}});
  second.highlighted = 1;
  second.filled = 0;
  CShapeObject hidden = Shape(3, {{0, 0}, {1, 1}});
  hidden.highlighted = 1;
  hidden.shown = 0;
  const std::vector<ShapePiece> pieces = Build({first, second, hidden});
  ASSERT_EQ(pieces.size(), 2u);
  const ShapePiece& highlight = pieces.back();
  EXPECT_FLOAT_EQ(highlight.lineWidth, 0.25f * 50 + 1.0f);
  ASSERT_EQ(highlight.batch.VertexCount(), 6u);
  EXPECT_DOUBLE_EQ(VertexOf(highlight.batch, 0).x, 20.0);  // the second shape
  for (std::size_t i = 0; i < 6; ++i)
    EXPECT_EQ(ColourOf(highlight.batch, i), (Rgba{255, 0, 255, 255}));

  // A multipatch is filled like a polygon but has no highlight of its own.
  CShapeObject patch = Shape(31, {{100, 200}, {110, 200}, {110, 210}});
  patch.highlighted = 1;
  EXPECT_EQ(Build({patch}).size(), 2u);
}

TEST_F(ShapeGeometryTest, DamagedPartsDrawOnlyTheirSoundRuns) {
  CShapeObject polygon =
      Shape(5, {{100, 200}, {110, 200}, {110, 210}, {120, 200}, {130, 200}, {130, 210}});
  polygon.SetPartCount(3);
  polygon.partStarts = {0, 3, 99};
  polygon.filled = 0;
  polygon.vertexCount = 500;
  const std::vector<ShapePiece> pieces = Build({polygon});
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_EQ(pieces[0].batch.VertexCount(), 12u);  // two triangles' outlines
}
