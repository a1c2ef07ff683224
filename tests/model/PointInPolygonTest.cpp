#include "model/PointInPolygon.h"

#include <gtest/gtest.h>

namespace {

struct Case {
  double x, y;
  int inside;
};

TEST(PointInPolygon, ConcaveOutlineByEvenOddCrossing) {
  // An L: the square 0..4 x 0..4 without its upper right quarter 2..4 x 2..4.
  const double xs[] = {0, 4, 4, 2, 2, 0};
  const double ys[] = {0, 0, 2, 2, 4, 4};
  const Case cases[] = {
      {1, 1, 1},   {3, 1, 1}, {1, 3, 1},  // the three arms
      {3, 3, 0},                          // the notch
      {-1, 1, 0},  {5, 1, 0}, {1, 5, 0},
      {1, -1, 0},  {1, 2, 1},  // level with a corner: the corner is counted once
      {3, 2.5, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(IsPointInPolygon(6, c.x, c.y, xs, ys), c.inside) << c.x << ", " << c.y;
}

TEST(PointInPolygon, RotatedSquareAndEmptyPolygon) {
  const double xs[] = {0, 2, 0, -2};
  const double ys[] = {-2, 0, 2, 0};
  EXPECT_EQ(IsPointInPolygon(4, 0.0, 0.0, xs, ys), 1);
  EXPECT_EQ(IsPointInPolygon(4, 1.5, 1.5, xs, ys), 0);
  EXPECT_EQ(IsPointInPolygon(4, 0.9, 0.9, xs, ys), 1);
  EXPECT_EQ(IsPointInPolygon(0, 0.0, 0.0, xs, ys), 0);
  EXPECT_EQ(IsPointInPolygon(-3, 0.0, 0.0, xs, ys), 0);
}

}  // namespace
