#include "model/SegmentsIntersect.h"

#include <gtest/gtest.h>

#include <array>

namespace {

struct Point {
  double x, y;
};

int CrossingsOfSquare(const Point& p, const std::array<Point, 4>& corners) {
  int count = 0;
  for (int k = 0; k < 4; ++k) {
    const Point& a = corners[k];
    const Point& b = corners[(k + 1) % 4];
    count += SegmentsIntersect(p.x, p.y, a.x, a.y, b.x, b.y);
  }
  return count;
}

TEST(SegmentsIntersect, RayToTheRightCountsEdgesAheadOfThePointOnly) {
  struct Case {
    const char* name;
    Point p, a, b;
    int crossing;
  } cases[] = {
      {"vertical edge ahead", {0, 0}, {5, -1}, {5, 1}, 1},
      {"vertical edge behind", {6, 0}, {5, -1}, {5, 1}, 0},
      {"slanted edge ahead", {0, 0}, {2, -2}, {4, 2}, 1},
      {"slanted edge passed above", {0, 3}, {2, -2}, {4, 2}, 0},
      {"edge beside the ray's line", {0, 5}, {2, -2}, {4, 2}, 0},
      {"horizontal edge on the ray", {0, 0}, {2, 0}, {4, 0}, 0},
      {"point edge", {0, 0}, {3, 0}, {3, 0}, 0},
      {"through the lower end: counted at the upper edge", {0, 0}, {3, 0}, {3, 2}, 0},
      {"through the upper end: counted where the other end is below", {0, 0}, {3, -2}, {3, 0}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SegmentsIntersect(c.p.x, c.p.y, c.a.x, c.a.y, c.b.x, c.b.y), c.crossing);
  }
}

TEST(SegmentsIntersect, OddCountMeansInsideAClosedOutline) {
  // A diamond, so that some rays pass through its corners.
  const std::array<Point, 4> diamond{{{0, -2}, {-2, 0}, {0, 2}, {2, 0}}};
  struct Case {
    Point p;
    bool inside;
  } cases[] = {
      {{0, 0}, true},   {{1, 0.5}, true},  {{-1.9, 0}, true},    {{3, 0}, false},
      {{-3, 0}, false}, {{0, 2.5}, false}, {{-1.5, 1.5}, false}, {{0, -1}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.p.x) + ", " + std::to_string(c.p.y));
    EXPECT_EQ(CrossingsOfSquare(c.p, diamond) % 2 == 1, c.inside);
  }
}

}  // namespace
