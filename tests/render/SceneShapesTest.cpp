// What the scene keeps of the shapes and the scatter points the view binds, without drawing.

#include <gtest/gtest.h>

#include <vector>

#include "model/ColorRamp.h"
#include "model/MeshNode.h"
#include "model/ShapeObject.h"
#include "render/Scene.h"

namespace {

// Only the vertex count matters to these tests; the coordinates are left as SetVertexCount makes
// them.
CShapeObject ShapeOf(int vertices) {
  CShapeObject shape;
  shape.shapeType = 5;
  shape.SetVertexCount(vertices);
  return shape;
}

// Colours lie as four bytes per vertex, red first, so vertex 2 takes bytes 8 to 11. The index is
// not checked and must be below the batch's vertex count.
Rgba ColourOf(const CGeometryBatch& batch, std::size_t i) {
  const std::vector<std::uint8_t>& c = batch.Colours();
  return {c[4 * i], c[4 * i + 1], c[4 * i + 2], c[4 * i + 3]};
}

Rgba Ramp(double value, double min, double max) {
  float r, g, b;
  ValueToRampColor(value, min, max, kBlueToRedColorMap, 0, r, g, b);
  return ToRgba(r, g, b);
}

// GoogleTest builds a new fixture for each test, so no binding or switch carries over from one to
// the next.
class SceneShapesTest : public ::testing::Test {
 protected:
  FrameSettings frame;  // the origin at 0
  CScene scene;
};

}  // namespace

TEST_F(SceneShapesTest, ShapesAreShownWithAVertexStoreOfTheLargestAndACountOfZeroOnlyDropsThem) {
  EXPECT_EQ(scene.GetShapesShown(), 0);
  std::vector<CShapeObject> shapes = {ShapeOf(3), ShapeOf(12), ShapeOf(7)};
  scene.SetShapes(shapes.data(), 3);
  EXPECT_EQ(scene.GetShapesShown(), 1);
  EXPECT_EQ(scene.GetShapeCount(), 3);
  // The store has room for the largest single shape, 12, and not for the sum of 22.
  EXPECT_EQ(scene.GetShapeVertexStoreSize(), 12u);

  // Hidden first, so that the 1 read below can only come from the new binding.
  scene.SetShapesShown(0);
  scene.SetShapes(shapes.data(), 1);  // a new binding shows them again
  EXPECT_EQ(scene.GetShapesShown(), 1);
  EXPECT_EQ(scene.GetShapeVertexStoreSize(), 3u);

  scene.SetShapes(shapes.data(), 0);
  EXPECT_EQ(scene.GetShapeCount(), 0);
  // Binding no shapes leaves the switch as it was; picking then finds nothing and gives -1.
  EXPECT_EQ(scene.GetShapesShown(), 1);
  EXPECT_EQ(scene.PickShape(0.0, 0.0, 0, frame), -1);
}

TEST_F(SceneShapesTest, ScatterPointsAreColouredWhenBoundAndDrawnLessTheFramesOrigin) {
  frame.originX = 1000, frame.originY = 2000, frame.originZ = 10;
  std::vector<CMeshNode> points(5);
  const double z[] = {12.0, 4.0, 8.0, 6.0, 10.0};  // range 4 to 12, quarter points 6, 8, 10
  for (int i = 0; i < 5; ++i) points[i].Set(1000.0 + i, 2001.5 + i, z[i], 0);
  scene.SetScatterPoints(points.data(), 5);
  EXPECT_EQ(scene.GetScatterShown(), 1);
  // The range stays in world elevations; the frame's origin of 10 is taken off the drawn positions
  // only.
  EXPECT_DOUBLE_EQ(scene.GetScatterZMin(), 4.0);
  EXPECT_DOUBLE_EQ(scene.GetScatterZMax(), 12.0);

  const CGeometryBatch& batch = scene.GetScatterBatch(frame);
  ASSERT_EQ(batch.GetPrimitive(), CGeometryBatch::kPoints);
  ASSERT_EQ(batch.VertexCount(), 5u);
  // Three floats per vertex: point 2 is at (1002, 2003.5, 8), less the origin (2, 3.5, -2).
  EXPECT_FLOAT_EQ(batch.Positions()[3 * 2 + 0], 2.0f);
  EXPECT_FLOAT_EQ(batch.Positions()[3 * 2 + 1], 3.5f);
  EXPECT_FLOAT_EQ(batch.Positions()[3 * 2 + 2], -2.0f);
  const Rgba expected[] = {
      {255, 0, 0, 255}, {0, 0, 255, 255}, {0, 255, 0, 255}, {0, 255, 255, 255}, {255, 255, 0, 255}};
  for (std::size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(ColourOf(batch, i), expected[i]);
    EXPECT_EQ(ColourOf(batch, i), Ramp(z[i], 4.0, 12.0));
  }

  // One colour for all once the switch is off, and the ramp again when it is back on.
  scene.SetScatterByElevation(0);
  // The batch is asked for again after each change, so one kept with the old colours would fail
  // here.
  EXPECT_EQ(ColourOf(scene.GetScatterBatch(frame), 0), (Rgba{255, 0, 255, 255}));
  scene.SetScatterColour(0x00ff80);  // red 0x80, green 0xff
  EXPECT_EQ(ColourOf(scene.GetScatterBatch(frame), 3), (Rgba{0x80, 0xff, 0, 255}));
  scene.SetScatterByElevation(1);
  EXPECT_EQ(ColourOf(scene.GetScatterBatch(frame), 1), (Rgba{0, 0, 255, 255}));
}

// With equal lowest and highest elevations there is no span to divide by, and the points take the
// ramp's lowest colour.
TEST_F(SceneShapesTest, ScatterPointsAtOneElevationAreAllBlueAndAnEmptySetKeepsTheStartRange) {
  std::vector<CMeshNode> flat(3);
  for (int i = 0; i < 3; ++i) flat[i].Set(i, i, 7.5, 0);
  scene.SetScatterPoints(flat.data(), 3);
  EXPECT_DOUBLE_EQ(scene.GetScatterZMin(), 7.5);
  EXPECT_DOUBLE_EQ(scene.GetScatterZMax(), 7.5);
  for (std::size_t i = 0; i < 3; ++i)
    EXPECT_EQ(ColourOf(scene.GetScatterBatch(frame), i), (Rgba{0, 0, 255, 255}));

  scene.SetScatterPoints(flat.data(), 0);
  // The start range is inverted, lowest above highest, which marks that no point has been seen.
  EXPECT_DOUBLE_EQ(scene.GetScatterZMin(), 1e20);
  EXPECT_DOUBLE_EQ(scene.GetScatterZMax(), -1e20);
  EXPECT_EQ(scene.GetScatterShown(), 1);
  EXPECT_TRUE(scene.GetScatterBatch(frame).IsEmpty());

  // Points are bound again so that the clear has something to drop. Unlike binding zero points, it
  // also turns the scatter display off.
  scene.SetScatterPoints(flat.data(), 3);
  scene.ClearScatterPoints();
  EXPECT_EQ(scene.GetScatterShown(), 0);
  EXPECT_EQ(scene.GetScatterCount(), 0);
  EXPECT_TRUE(scene.GetScatterBatch(frame).IsEmpty());
}
