/*
 * Pins down the arithmetic that turns a world extent and a window with margins into a viewport, a
 * fitted extent and an orthographic projection. Each test gives the window to a fresh projection
 * with SetWindow, then calls Compute with a request, and only then reads results or sends points
 * through WorldToWindow and WindowToWorld. The inputs are small round numbers, so the expected
 * values can be worked out by hand. Degenerate input, such as a single point or a window without
 * size, has its own cases.
 */
#include "render/SceneProjection.h"

#include <gtest/gtest.h>

namespace {

// The model size of 100 x 100 gives a depth range of at least 1000 on either side of the data's
// middle, so near and far differ unless a test sets the sizes to zero itself. Fields not set here
// keep the defaults of ProjectionRequest, and tests that need others change them on the returned
// copy.
ProjectionRequest Extent(double xMin, double xMax, double yMin, double yMax) {
  ProjectionRequest request;
  request.xMin = xMin, request.xMax = xMax, request.yMin = yMin, request.yMax = yMax;
  request.modelWidth = 100.0;
  request.modelHeight = 100.0;
  return request;
}

// The checks are non-fatal, so a failing case reports each side that is off and not just the
// first.
void ExpectExtent(const FittedExtent& fitted, double xMin, double xMax, double yMin, double yMax) {
  EXPECT_DOUBLE_EQ(fitted.xMin, xMin);
  EXPECT_DOUBLE_EQ(fitted.xMax, xMax);
  EXPECT_DOUBLE_EQ(fitted.yMin, yMin);
  EXPECT_DOUBLE_EQ(fitted.yMax, yMax);
}

// The shorter side of the extent first grows about its centre until the extent is square; then one
// side is stretched by the viewport's aspect ratio. Neither step shrinks a side, so the requested
// extent stays visible. The visible size is the longer fitted side, as in -40 to 120, which gives
// 160.
TEST(SceneProjection, ExtentIsSquaredAndFittedToTheViewportShape) {
  // Margins that differ on every side, so that the viewport is not the window.
  struct Case {
    const char* name;
    // The order is width, height, then the left, right, bottom and top margins. The first row
    // leaves 230 - 10 - 20 = 200 by 270 - 30 - 40 = 200 pixels.
    WindowMargins window;
    ProjectionRequest extent;
    FittedExtent fitted;
    double visible;
  } cases[] = {
      // twice as wide as high, square viewport (200 x 200): y widened about its centre
      {"wide extent, square viewport",
       {230, 270, 10, 20, 30, 40},
       Extent(0, 100, 10, 60),
       {0, 100, -15, 85},
       100},
      // square extent, viewport twice as wide as high (400 x 200): x doubles about its centre
      {"square extent, wide viewport",
       {430, 270, 10, 20, 30, 40},
       Extent(0, 100, 0, 100),
       {-50, 150, 0, 100},
       200},
      // tall extent, viewport twice as high as wide (100 x 200): squared in x, then y doubles
      {"tall extent, tall viewport",
       {130, 270, 10, 20, 30, 40},
       Extent(20, 40, 0, 80),
       {-10, 70, -40, 120},
       160},
      // one point passes both steps unchanged
      {"one point", {230, 270, 10, 20, 30, 40}, Extent(5, 5, 7, 7), {5, 5, 7, 7}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CSceneProjection projection;
    projection.SetWindow(c.window);
    projection.Compute(c.extent);
    ExpectExtent(projection.GetFittedExtent(), c.fitted.xMin, c.fitted.xMax, c.fitted.yMin,
                 c.fitted.yMax);
    EXPECT_DOUBLE_EQ(projection.VisibleWorldSize(), c.visible);
    const Viewport& viewport = projection.GetViewport();
    EXPECT_EQ(viewport[0], 10);  // left margin
    EXPECT_EQ(viewport[1], 30);  // bottom margin
    // The 30 is the left margin 10 plus the right margin 20, which the rows share.
    EXPECT_EQ(viewport[2], c.window.width - 30);
    EXPECT_EQ(viewport[3], 200);
  }
}

TEST(SceneProjection, ZeroWindowSidesBecomeOnePixelAndTinyViewportsOnePixel) {
  CSceneProjection projection;
  // The sides become 1 first, and the margins then leave 1 - 20 and 1 - 10 pixels. Both are
  // negative, so the viewport is held at 1 x 1 while its corner still follows the margins.
  projection.SetWindow({0, 0, 10, 10, 5, 5});
  projection.Compute(Extent(0, 10, 0, 10));
  EXPECT_EQ(projection.Window().width, 1);
  EXPECT_EQ(projection.Window().height, 1);
  EXPECT_EQ(projection.GetViewport(), (Viewport{10, 5, 1, 1}));
}

TEST(SceneProjection, DepthRangeSpansTenTimesTheLargestModelSizeAboutTheDataMiddle) {
  struct Case {
    const char* name;
    double modelWidth, modelHeight, zMin, zMax;
    // Both planes are written as the middle of the data's z range minus and plus ten times the
    // largest of model width, model height and z range. In the third row the range 30 - 10 = 20
    // beats 5 and 8, hence 200 about 20.
    double nearPlane, farPlane;
  } cases[] = {
      {"model width rules", 100, 50, -3, 7, 2 - 1000, 2 + 1000},
      {"model height rules", 40, 60, -3, 7, 2 - 600, 2 + 600},
      {"data z range rules", 5, 8, 10, 30, 20 - 200, 20 + 200},
      // before any data extent the z range is negative and the middle 0
      {"no data yet", 30, 20, 1e20, -1e20, -300, 300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProjectionRequest request = Extent(0, 10, 0, 10);
    request.modelWidth = c.modelWidth, request.modelHeight = c.modelHeight;
    request.dataZMin = c.zMin, request.dataZMax = c.zMax;
    CSceneProjection projection;
    projection.SetWindow({100, 100, 0, 0, 0, 0});
    projection.Compute(request);
    // glOrtho's depth terms: -2 / (far - near) and -(far + near) / (far - near).
    const Matrix4& p = projection.GetProjection();
    // In the first row the planes are -998 and 1002, so the two terms are -2 / 2000 = -0.001 and
    // -4 / 2000 = -0.002.
    EXPECT_NEAR(p.At(2, 2), -2.0 / (c.farPlane - c.nearPlane), 1e-15);
    EXPECT_NEAR(p.At(2, 3), -(c.farPlane + c.nearPlane) / (c.farPlane - c.nearPlane), 1e-12);
  }
}

// glOrtho rejects a volume whose opposite planes coincide and leaves the matrix as it was; the
// projection does the same instead of dividing by zero.
TEST(SceneProjection, WhereOrthoWouldBeRefusedTheProjectionStaysTheIdentity) {
  struct Case {
    const char* name;
    ProjectionRequest request;
  } cases[] = {{"one point", Extent(5, 5, 7, 7)}, {"no depth", Extent(0, 10, 0, 10)}};
  // With no model size and a z range of 4 - 4 = 0, near and far both fall on 4, although x and y
  // are sound.
  cases[1].request.modelWidth = cases[1].request.modelHeight = 0.0;
  cases[1].request.dataZMin = cases[1].request.dataZMax = 4.0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CSceneProjection projection;
    projection.SetWindow({100, 100, 0, 0, 0, 0});
    projection.Compute(c.request);
    EXPECT_EQ(projection.GetProjection().m, Matrix4::Identity().m);
  }
}

TEST(SceneProjection, PlainProjectionPutsTheFittedCornersOnTheViewportCorners) {
  CSceneProjection projection;
  projection.SetWindow({430, 270, 10, 20, 30, 40});
  projection.Compute(Extent(0, 100, 0, 100));  // fitted to x -50 ... 150
  // The viewport is 400 x 200 pixels from (10, 30), so the fitted corners must land on (10, 30)
  // and (410, 230).
  const std::optional<Point3> lowerLeft = projection.WorldToWindow({-50, 0, 0});
  const std::optional<Point3> upperRight = projection.WorldToWindow({150, 100, 0});
  ASSERT_TRUE(lowerLeft && upperRight);
  EXPECT_NEAR(lowerLeft->x, 10, 1e-9);
  EXPECT_NEAR(lowerLeft->y, 30, 1e-9);
  EXPECT_NEAR(upperRight->x, 410, 1e-9);
  EXPECT_NEAR(upperRight->y, 230, 1e-9);
  EXPECT_NEAR(lowerLeft->z, 0.5, 1e-12);  // the middle of the depth range
}

TEST(SceneProjection, TurnsAndExaggerationActAboutTheCentreOfTheFittedExtent) {
  // Squaring widens y from 20 ... 80 to 0 ... 100, which leaves the centre where it was.
  ProjectionRequest request = Extent(0, 100, 20, 80);  // centre (50, 50)
  request.dataZMin = 2.0, request.dataZMax = 6.0;      // centre height 4
  request.rotationX = -45.0, request.rotationY = 10.0, request.rotationZ = -30.0;
  request.zScale = 3.0;
  CSceneProjection projection;
  projection.SetWindow({230, 270, 10, 20, 30, 40});
  projection.Compute(request);
  // The centre is the fixed point of the turns and of the z scale, so it lands in the middle of
  // the 200 x 200 viewport whatever their values.
  const std::optional<Point3> centre = projection.WorldToWindow({50, 50, 4});
  ASSERT_TRUE(centre);
  EXPECT_NEAR(centre->x, 10 + 100, 1e-9);
  EXPECT_NEAR(centre->y, 30 + 100, 1e-9);
  // Off the centre the turn moves the point: x turned -30 degrees about z ends lower right.
  const std::optional<Point3> east = projection.WorldToWindow({100, 50, 4});
  ASSERT_TRUE(east);
  EXPECT_GT(east->x, centre->x);
  EXPECT_LT(east->y, centre->y);
}

TEST(SceneProjection, ConversionsInvertEachOther) {
  ProjectionRequest request = Extent(-120, 380, 40, 290);
  request.dataZMin = -3.0, request.dataZMax = 9.0;
  request.rotationX = -45.0, request.rotationZ = -30.0;
  request.zScale = 3.0;
  CSceneProjection projection;
  projection.SetWindow({640, 480, 100, 10, 50, 50});
  projection.Compute(request);
  // The points lie inside the requested extent, the last one close to its right and lower edges.
  for (const Point3& world : {Point3{-100, 50, 0}, Point3{200, 250, 7.5}, Point3{377, 41, -2}}) {
    const std::optional<Point3> window = projection.WorldToWindow(world);
    ASSERT_TRUE(window);
    // The whole window point goes back, its depth included: in a turned view a pixel alone stands
    // for a line of world points.
    const std::optional<Point3> back = projection.WindowToWorld(*window);
    ASSERT_TRUE(back);
    EXPECT_NEAR(back->x, world.x, 1e-8);
    EXPECT_NEAR(back->y, world.y, 1e-8);
    EXPECT_NEAR(back->z, world.z, 1e-8);
  }
}

}  // namespace
