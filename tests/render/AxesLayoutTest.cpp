#include "render/AxesLayout.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(AxesLayout, DecimalsFollowTheSpanOfTheAxis) {
  struct Case {
    double span;
    int decimals;
  } cases[] = {
      {0.005, 5}, {0.01, 5}, {0.0100001, 4}, {0.1, 4},   {1, 4},    {1.5, 3}, {5, 3},
      {10, 3},    {10.5, 2}, {100, 2},       {100.5, 1}, {1000, 1}, {0, 5},   {-50, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.span);
    EXPECT_EQ(TickDecimals(c.span), c.decimals);
  }
}

TEST(AxesLayout, SixTicksRunFromTheMinimumToTheMaximumAndCarryOnBeyond) {
  struct Case {
    double min, max;
    const char* texts[6];
  } cases[] = {
      {0, 1000, {"0.0", "200.0", "400.0", "600.0", "800.0", "1000.0"}},
      {0, 100, {"0.00", "20.00", "40.00", "60.00", "80.00", "100.00"}},
      {0, 10, {"0.000", "2.000", "4.000", "6.000", "8.000", "10.000"}},
      {2, 7, {"2.000", "3.000", "4.000", "5.000", "6.000", "7.000"}},
      {0, 1, {"0.0000", "0.2000", "0.4000", "0.6000", "0.8000", "1.0000"}},
      {0, 0.1, {"0.0000", "0.0200", "0.0400", "0.0600", "0.0800", "0.1000"}},
      {5, 5.01, {"5.00000", "5.00200", "5.00400", "5.00600", "5.00800", "5.01000"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.min) + " to " + std::to_string(c.max));
    for (int n = kFirstSpanningTick; n <= kLastSpanningTick; ++n)
      EXPECT_EQ(TickText(c.min, c.max, n), c.texts[n - kFirstSpanningTick]) << "tick " << n;
  }
  EXPECT_DOUBLE_EQ(TickValue(0, 1000, 46), -200.0);
  EXPECT_DOUBLE_EQ(TickValue(0, 1000, 0), -9400.0);
  EXPECT_DOUBLE_EQ(TickValue(0, 1000, 99), 10400.0);
}

TEST(AxesLayout, TicksSpanThePlotAreaAndFollowThePan) {
  AxesWindow window;
  window.width = 600, window.height = 400;
  window.left = 100, window.right = 10, window.top = 50, window.bottom = 50;
  // 47 at the lower-left corner of the plot area, 52 at its right and upper end.
  EXPECT_DOUBLE_EQ(TickX(window, 0, 47), 100);
  EXPECT_DOUBLE_EQ(TickX(window, 0, 52), 590);
  EXPECT_DOUBLE_EQ(TickY(window, 0, 47), 50);
  EXPECT_DOUBLE_EQ(TickY(window, 0, 52), 350);
  // Panning 30 pixels right and 20 down moves the labels with the picture.
  EXPECT_DOUBLE_EQ(TickX(window, 30, 49), 100 + 30 + 2 * 98);
  EXPECT_DOUBLE_EQ(TickY(window, 20, 49), 50 - 20 + 2 * 60);
  EXPECT_TRUE(window.HoldsX(100));
  EXPECT_TRUE(window.HoldsX(590));
  EXPECT_FALSE(window.HoldsX(590.5));
  EXPECT_FALSE(window.HoldsY(49));
  EXPECT_TRUE(window.HoldsY(350));
  EXPECT_FALSE(window.HoldsY(351));
}

TEST(AxesLayout, WorldWindowIsTheMappedExtentScaledToThePlotArea) {
  AxesWindow window;
  window.width = 520, window.height = 360;  // plot area 500 x 300
  const MapTransform plain{};
  // Without the extent's pixel size: the corners themselves.
  WorldWindow world = ComputeWorldWindow(0, 0, 1000, 600, plain, 0, 0, window);
  EXPECT_DOUBLE_EQ(world.xMin, 0);
  EXPECT_DOUBLE_EQ(world.xMax, 1000);
  EXPECT_DOUBLE_EQ(world.yMin, 0);
  EXPECT_DOUBLE_EQ(world.yMax, 600);
  // A size below one pixel truncates to 0 and counts as unknown too.
  world = ComputeWorldWindow(0, 0, 1000, 600, plain, 0.5, 300, window);
  EXPECT_DOUBLE_EQ(world.xMax, 1000);
  // Known: centred on the extent, half-sizes scaled by plot area over pixel size.
  world = ComputeWorldWindow(0, 0, 1000, 600, plain, 250, 600, window);
  EXPECT_DOUBLE_EQ(world.xMin, 500 - 1000);
  EXPECT_DOUBLE_EQ(world.xMax, 500 + 1000);
  EXPECT_DOUBLE_EQ(world.yMin, 300 - 150);
  EXPECT_DOUBLE_EQ(world.yMax, 300 + 150);
  // The georeference moves and turns the corners first.
  MapTransform shifted{};
  shifted.x0 = 10, shifted.y0 = 20, shifted.cosine = 0.0, shifted.sine = 1.0;
  world = ComputeWorldWindow(0, 0, 100, 50, shifted, 0, 0, window);
  EXPECT_DOUBLE_EQ(world.xMin, 10);   // x cos - y sin + x0 at (0, 0)
  EXPECT_DOUBLE_EQ(world.xMax, -40);  // at (100, 50)
  EXPECT_DOUBLE_EQ(world.yMin, 20);
  EXPECT_DOUBLE_EQ(world.yMax, 120);
}

TEST(AxesLayout, BoxSurroundsTheModelWithAHeightHeldToItsPlanSize) {
  AxesBox box = ComputeAxesBox(0, 100, 0, 50, 10, 12);
  EXPECT_DOUBLE_EQ(box.depth, 2);
  EXPECT_DOUBLE_EQ(box.height, 40);  // 20 x the z span, below the larger plan span
  EXPECT_DOUBLE_EQ(box.x0, -5);
  EXPECT_DOUBLE_EQ(box.x1, 105);
  EXPECT_DOUBLE_EQ(box.y1, 52.5);
  EXPECT_NEAR(box.y0, 52.5 - 55, 1e-9);
  EXPECT_DOUBLE_EQ(box.zBottom, 11 - 20);
  EXPECT_DOUBLE_EQ(box.zTop, 11 + 20);
  EXPECT_DOUBLE_EQ(box.floorZ, box.zBottom + 0.1);
  EXPECT_DOUBLE_EQ(box.leftX, -5 + 0.1);
  EXPECT_DOUBLE_EQ(box.backY, 52.5 - 0.05);
  // A flat model: the depth is a hundredth of the smaller plan span, the box has no height.
  box = ComputeAxesBox(0, 100, 0, 50, 3, 3);
  EXPECT_DOUBLE_EQ(box.depth, 0.5);
  EXPECT_DOUBLE_EQ(box.height, 0);
  // A tall model: the height stops at the larger plan span.
  box = ComputeAxesBox(0, 100, 0, 50, 0, 30);
  EXPECT_DOUBLE_EQ(box.height, 100);
}

}  // namespace
