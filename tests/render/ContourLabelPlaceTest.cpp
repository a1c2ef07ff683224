#include "render/ContourLabelPlace.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

const Vertex3 kUnitCell[4] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};

struct Label {
  int result = -1;
  double level = -99.0, angle = -99.0, x = -99.0, y = -99.0, z = -99.0;
  double interval = 0.0;
  int levelCount = 3;
};

Label Place(const double values[4], double x, double y, double displayMin = 0.0,
            double displayMax = 1.0, int rangeMode = 0, double interval = 0.0, int levelCount = 3,
            const Vertex3* corners = kUnitCell) {
  Label label;
  label.interval = interval;
  label.levelCount = levelCount;
  label.result =
      PlaceContourLabel(corners, values, x, y, displayMin, displayMax, rangeMode, label.interval,
                        label.levelCount, label.level, label.angle, label.x, label.y, label.z);
  return label;
}

TEST(ContourLabelPlace, TheNearestLevelIsLabelledWhereItEntersTheCellAlongTheLine) {
  // Value at (0.1, 0.1) about 0.7025: nearest level 0.5, entering on e01 and leaving on e30.
  const double values[4] = {1, 0, 0, 0};
  const Label label = Place(values, 0.1, 0.1);
  EXPECT_EQ(label.result, 1);
  EXPECT_DOUBLE_EQ(label.level, 0.5);
  EXPECT_DOUBLE_EQ(label.x, 0.5);
  EXPECT_DOUBLE_EQ(label.y, 0.0);
  EXPECT_DOUBLE_EQ(label.z, 0.0);
  EXPECT_NEAR(label.angle, 134.977, 0.0005);
  EXPECT_DOUBLE_EQ(label.interval, 0.5);
}

TEST(ContourLabelPlace, TheLabelPointTakesTheCellsHeightsAndCoordinates) {
  // A cell off the origin with heights: the level's point is interpolated in x, y and z.
  const Vertex3 corners[4] = {{100, 200, 2}, {104, 200, 6}, {104, 202, 6}, {100, 202, 2}};
  const double values[4] = {0.0, 4.0, 4.0, 0.0};  // rising along x
  const Label label = Place(values, 101.1, 201.0, 0.0, 4.0, 0, 0.0, 5, corners);
  ASSERT_EQ(label.result, 1);
  EXPECT_DOUBLE_EQ(label.level, 1.0);
  EXPECT_DOUBLE_EQ(label.x, 101.0);  // on e01
  EXPECT_DOUBLE_EQ(label.y, 200.0);
  EXPECT_DOUBLE_EQ(label.z, 3.0);
  // Q on e23 at (101, 202): the line points straight down, turned by the label tool's factor.
  EXPECT_DOUBLE_EQ(label.angle, std::atan2(-2.0, 0.0) * 57.324840764331206 + 180.0);
}

TEST(ContourLabelPlace, SaddleCellsPairTheFirstEdgeByTheFirstCornersSide) {
  struct Case {
    const char* name;
    double values[4];
    double qx, qy;  // where Q lies
  } cases[] = {
      {"c0 above: Q on e30", {1, 0, 1, 0}, 0.0, 0.5},
      {"c0 below: Q on e12", {0, 1, 0, 1}, 1.0, 0.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Label label = Place(c.values, 0.5, 0.5);
    ASSERT_EQ(label.result, 1);
    EXPECT_DOUBLE_EQ(label.level, 0.5);
    EXPECT_DOUBLE_EQ(label.x, 0.5);
    EXPECT_DOUBLE_EQ(label.y, 0.0);
    EXPECT_DOUBLE_EQ(label.angle, std::atan2(0.0 - c.qy, 0.5 - c.qx) * 57.324840764331206 + 180.0);
  }
}

TEST(ContourLabelPlace, NoLabelWhereTheLevelMeetsACornerOrMissesTheCell) {
  struct Case {
    const char* name;
    double values[4];
    double x, y;
    double level;  // written even without a label
  } cases[] = {
      {"at corner c0 the value is 1, a level on that corner", {1, 0, 0, 0}, 0.0, 0.0, 1.0},
      {"every corner above the nearest level", {0.6, 0.7, 0.65, 0.7}, 0.5, 0.5, 0.5},
      {"every corner below the nearest level", {0.9, 0.8, 0.85, 0.95}, 0.5, 0.5, 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Label label = Place(c.values, c.x, c.y);
    EXPECT_EQ(label.result, 0);
    EXPECT_DOUBLE_EQ(label.level, c.level);
    EXPECT_EQ(label.angle, -99.0);
    EXPECT_EQ(label.x, -99.0);
  }
}

TEST(ContourLabelPlace, AValueExactlyBetweenTwoLevelsTakesTheLowerOne) {
  // Levels 0, 0.5, 1; the middle of the cell has the value 0.25.
  const double values[4] = {0.25, 0.25, 0.25, 0.25};
  const Label rising = Place(values, 0.5, 0.5);
  EXPECT_DOUBLE_EQ(rising.level, 0.0);
  // Falling levels 1, 0.5, 0 (an inverted range): the lower index, here the higher level.
  const Label falling = Place(values, 0.5, 0.5, 1.0, 0.0);
  EXPECT_DOUBLE_EQ(falling.level, 0.5);
}

TEST(ContourLabelPlace, TheLevelsAreDerivedAndStoredAsTheDrawingDerivesThem) {
  const double values[4] = {10, 0, 0, 0};
  const Label byInterval = Place(values, 0.1, 0.1, 0.0, 10.0, 1, 3.0, 15);
  EXPECT_EQ(byInterval.levelCount, 4);  // 0, 3, 6, 9
  EXPECT_DOUBLE_EQ(byInterval.interval, 3.0);
  EXPECT_EQ(byInterval.result, 1);
  EXPECT_DOUBLE_EQ(byInterval.level, 6.0);  // the value there is about 7.0
  // Far beyond the last level the last one is nearest.
  const double high[4] = {40, 0, 0, 0};
  EXPECT_DOUBLE_EQ(Place(high, 0.01, 0.01, 0.0, 10.0, 1, 3.0, 15).level, 9.0);
  const double low[4] = {-40, -50, -50, -50};
  EXPECT_DOUBLE_EQ(Place(low, 0.5, 0.5, 0.0, 10.0, 1, 3.0, 15).level, 0.0);
}

TEST(ContourLabelPlace, NoLabelWhenTheLevelsCannotBeComputed) {
  const double values[4] = {1, 0, 0, 0};
  struct Case {
    const char* name;
    double min, max;
    int mode;
    double interval;
    int count;
  } cases[] = {
      {"no level", 0.0, 1.0, 0, 0.5, 0},
      {"a zero interval keeps a count below one", 0.0, 1.0, 1, 0.0, 0},
      {"an inverted range by interval", 1.0, 0.0, 1, 0.3, 15},
      {"an infinite range", 0.0, std::numeric_limits<double>::infinity(), 0, 0.5, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Label label = Place(values, 0.1, 0.1, c.min, c.max, c.mode, c.interval, c.count);
    EXPECT_EQ(label.result, 0);
    EXPECT_EQ(label.level, -99.0);
    EXPECT_EQ(label.x, -99.0);
  }
  // A corner without a value gives no value at the point and no label.
  const double missing[4] = {1, std::numeric_limits<double>::quiet_NaN(), 0, 0};
  EXPECT_EQ(Place(missing, 0.1, 0.1).result, 0);
}

}  // namespace
