// The background image's own projection and point conversions, worked out without a drawing
// context for the client area the view gives, and its control points.

#include <gtest/gtest.h>

#include "render/BackgroundImage.h"

namespace {

class BackgroundImageProjectionTest : public ::testing::Test {
 protected:
  // A client of 420 x 260 with margins left 10, right 10, bottom 10, top 50: a viewport of
  // 400 x 200 at (10, 10).
  const WindowMargins client{420, 260, 10, 10, 10, 50};
  CBackgroundImage image;
};

}  // namespace

TEST_F(BackgroundImageProjectionTest, StartsHiddenOverAHundredSquare) {
  EXPECT_EQ(image.GetShown(), 0);
  EXPECT_EQ(image.GetExtent(), (std::array<double, 4>{0, 100, 0, 100}));
  EXPECT_EQ(image.GetLastWindow(), (std::array<double, 4>{0, 100, 0, 100}));
  EXPECT_EQ(image.GetControlPointCount(), 0);
}

TEST_F(BackgroundImageProjectionTest, ControlPointIndicesAboveOneCountAsOneAndBelowZeroAsZero) {
  image.SetControlPoint(5, 3.0, 4.0);
  EXPECT_EQ(image.GetControlPointCount(), 2);
  EXPECT_DOUBLE_EQ(image.GetControlPointX(1), 3.0);
  EXPECT_DOUBLE_EQ(image.GetControlPointY(1), 4.0);
  image.SetControlPoint(-3, 7.0, 8.0);
  EXPECT_EQ(image.GetControlPointCount(), 1);
  EXPECT_DOUBLE_EQ(image.GetControlPointX(0), 7.0);
  EXPECT_DOUBLE_EQ(image.GetControlPointY(0), 8.0);
}

TEST_F(BackgroundImageProjectionTest, TheWindowIsSquaredAndFittedToTheViewportAsTheScenesIs) {
  image.ComputeProjection(0.0, 100.0, 0.0, 50.0, client, 0.0);  // squared, fitted to 2 : 1
  EXPECT_EQ(image.GetLastWindow(), (std::array<double, 4>{0, 100, 0, 50}));
  const FittedExtent& fitted = image.GetProjection().GetFittedExtent();
  EXPECT_DOUBLE_EQ(fitted.xMin, -50.0);
  EXPECT_DOUBLE_EQ(fitted.xMax, 150.0);
  EXPECT_DOUBLE_EQ(fitted.yMin, -25.0);
  EXPECT_DOUBLE_EQ(fitted.yMax, 75.0);
  EXPECT_EQ(image.GetProjection().GetViewport(), (Viewport{10, 10, 400, 200}));
}

TEST_F(BackgroundImageProjectionTest, ConversionsUseTheLastWindowAndNeedNoContext) {
  // Squared to (0, 200) x (-50, 150), fitted to (-100, 300) x (-50, 150): a unit a pixel.
  image.ComputeProjection(0.0, 200.0, 0.0, 100.0, client, 0.0);
  double wx = 0, wy = 0;
  ASSERT_EQ(image.WorldToScreen(50.0, 20.0, wx, wy), 1);
  EXPECT_NEAR(wx, 10 + 150.0, 1e-9);
  EXPECT_NEAR(wy, 10 + 70.0, 1e-9);  // from the bottom
  double ix = 0, iy = 0;
  // A window point counted from the top of the client area.
  ASSERT_EQ(image.ScreenToWorld(160.0, 260.0 - 80.0, ix, iy), 1);
  EXPECT_NEAR(ix, 50.0, 1e-9);
  EXPECT_NEAR(iy, 20.0, 1e-9);
}

TEST_F(BackgroundImageProjectionTest, TheImageAngleTurnsTheImageAboutTheWindowCentre) {
  image.ComputeProjection(0.0, 200.0, 0.0, 100.0, client, 90.0);  // centre (100, 50)
  double wx = 0, wy = 0;
  ASSERT_EQ(image.WorldToScreen(150.0, 50.0, wx, wy), 1);  // 50 east of the centre turns north
  EXPECT_NEAR(wx, 10 + 200.0, 1e-9);  // (100, 100) in the fitted (-100, 300) x (-50, 150)
  EXPECT_NEAR(wy, 10 + 150.0, 1e-9);
}

TEST_F(BackgroundImageProjectionTest, AZeroClientSizeCountsAsOnePixel) {
  image.ComputeProjection(0.0, 10.0, 0.0, 10.0, {0, 0, 10, 10, 10, 50}, 0.0);
  EXPECT_EQ(image.GetProjection().Window().width, 1);
  EXPECT_EQ(image.GetProjection().Window().height, 1);
  EXPECT_EQ(image.GetProjection().GetViewport(), (Viewport{10, 10, 1, 1}));
  // A window point counts from the top of that one pixel.
  double ix = 0, iy = 0;
  ASSERT_EQ(image.ScreenToWorld(10.0, 1.0 - 10.0, ix, iy), 1);
  EXPECT_NEAR(ix, 0.0, 1e-9);
  EXPECT_NEAR(iy, 0.0, 1e-9);
}
