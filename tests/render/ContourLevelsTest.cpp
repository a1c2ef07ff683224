/*
 * Checks how contour levels are derived from a value range, a mode and a stored pair of interval
 * and count. ComputeContourLevels takes the pair by reference: mode 0 works out the interval from
 * the count, another mode the count from the interval. The outcome lands both in the caller's
 * variables and in the returned ContourLevels, so the tables compare both. Further cases cover
 * input that allows no derivation, the limit of 1000 levels and what HasLevels accepts.
 */
#include "render/ContourLevels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(ContourLevels, OneOfIntervalAndCountFollowsFromTheOtherAndIsStored) {
  // With a count, the range is split into count - 1 steps: 0 to 10 with 11 levels gives 10 / 10 =
  // 1, and the stored interval of 7 is overwritten.
  struct Case {
    const char* name;
    double min, max;
    int mode;
    double interval;
    int count;
    double expectedInterval;
    int expectedCount;
  } cases[] = {
      {"count given: last level is the maximum", 0.0, 10.0, 0, 7.0, 11, 1.0, 11},
      {"count given, range off zero", -2.0, 4.0, 0, 0.0, 4, 2.0, 4},
      {"interval given: 10 / 3 truncated, plus one", 0.0, 10.0, 1, 3.0, 15, 3.0, 4},
      {"interval given, range a multiple", 0.0, 10.0, 1, 2.5, 15, 2.5, 5},
      {"any mode but 0 gives the interval", 0.0, 10.0, 2, 5.0, 15, 5.0, 3},
      // An inverted range truncates towards zero: trunc(-10 / 3) + 1.
      {"interval given, inverted range", 10.0, 0.0, 1, 3.0, 15, 3.0, -2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The call writes to its last two arguments, so each row works on copies and the table keeps
    // its input for the comparison.
    double interval = c.interval;
    int count = c.count;
    const ContourLevels levels = ComputeContourLevels(c.min, c.max, c.mode, interval, count);
    EXPECT_DOUBLE_EQ(interval, c.expectedInterval);
    EXPECT_EQ(count, c.expectedCount);
    EXPECT_DOUBLE_EQ(levels.minimum, c.min);
    EXPECT_DOUBLE_EQ(levels.interval, c.expectedInterval);
    EXPECT_EQ(levels.count, c.expectedCount);
  }
}

TEST(ContourLevels, WhatCannotBeDerivedKeepsTheStoredValue) {
  struct Case {
    const char* name;
    double min, max;
    int mode;
    double interval;
    int count;
  } cases[] = {
      {"one level: no interval between levels", 0.0, 10.0, 0, 2.5, 1},
      {"no level", 0.0, 10.0, 0, 2.5, 0},
      {"negative count", 0.0, 10.0, 0, 2.5, -3},
      {"zero interval", 0.0, 10.0, 1, 0.0, 15},
      {"negative interval", 0.0, 10.0, 1, -3.0, 15},
      {"interval not a number", 0.0, 10.0, 1, kNaN, 15},
      {"infinite interval", 0.0, 10.0, 1, kInfinity, 15},
      {"infinite range", 0.0, kInfinity, 1, 1.0, 15},
      {"range not a number", kNaN, 10.0, 1, 1.0, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    double interval = c.interval;
    int count = c.count;
    const ContourLevels levels = ComputeContourLevels(c.min, c.max, c.mode, interval, count);
    EXPECT_EQ(count, c.count);
    // NaN compares unequal even to itself, so the row with a NaN interval needs its own check that
    // the value was kept.
    if (std::isnan(c.interval))
      EXPECT_TRUE(std::isnan(interval));
    else
      EXPECT_EQ(interval, c.interval);
    EXPECT_EQ(levels.count, c.count);
  }
}

// However the number comes (typed, read from a project, derived from a fine interval) no more
// levels are drawn than there are colours to tell them apart; the interval then spreads them
// over the range.
TEST(ContourLevels, NoMoreLevelsThanCanBeDrawnAreTaken) {
  // The limit applies after the derivation: 0 to 1000 by 1 would give 1001 levels, so the count
  // becomes 1000 and the interval widens to 1000 / 999.
  struct Case {
    const char* name;
    double max;
    int mode;
    double interval;
    int count;
    double expectedInterval;
    int expectedCount;
  } cases[] = {
      {"interval giving the most there can be", 999.0, 1, 1.0, 15, 1.0, 1000},
      {"interval giving one more", 1000.0, 1, 1.0, 15, 1000.0 / 999, 1000},
      {"interval giving as many as an int holds", 2147483646.0, 1, 1.0, 15, 2147483646.0 / 999,
       1000},
      {"interval giving more than an int holds", 10.0, 1, 1e-300, 15, 10.0 / 999, 1000},
      {"count given, the most there can be", 10.0, 0, 0.0, 1000, 10.0 / 999, 1000},
      {"count given, as many as an int holds", 10.0, 0, 0.0, 2147483647, 10.0 / 999, 1000},
      // The interval cannot give the number; the stored one is bounded all the same.
      {"interval of 0 and a stored count beyond", 10.0, 1, 0.0, 5000, 0.0, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    double interval = c.interval;
    int count = c.count;
    const ContourLevels levels = ComputeContourLevels(0.0, c.max, c.mode, interval, count);
    EXPECT_EQ(count, c.expectedCount);
    EXPECT_DOUBLE_EQ(interval, c.expectedInterval);
    EXPECT_EQ(levels.count, c.expectedCount);
    // Once the interval is spread anew, level 999 falls on the maximum. With a stored interval of
    // 0 nothing is spread, and the last level stays at the minimum, 0.
    EXPECT_DOUBLE_EQ(levels.Level(levels.count - 1),
                     c.mode == 1 && c.interval == 0.0 ? 0.0 : c.max);
  }
}

TEST(ContourLevels, LevelsRunFromTheMinimumByTheInterval) {
  double interval = 3.0;
  int count = 0;
  const ContourLevels levels = ComputeContourLevels(0.5, 10.5, 1, interval, count);
  // The span of 10 holds three whole steps of 3, giving 0.5, 3.5, 6.5 and 9.5; the last level may
  // stop short of the maximum, here 10.5.
  ASSERT_EQ(levels.count, 4);
  EXPECT_DOUBLE_EQ(levels.Level(0), 0.5);
  EXPECT_DOUBLE_EQ(levels.Level(3), 9.5);
}

// A zero interval still counts as usable, since HasLevels asks for a finite interval and at least
// one level, not for distinct levels.
TEST(ContourLevels, LevelsAreUsableOnlyWithALevelAndAFiniteInterval) {
  EXPECT_TRUE((ContourLevels{0.0, 1.0, 1}).HasLevels());
  EXPECT_TRUE((ContourLevels{0.0, 0.0, 15}).HasLevels());
  EXPECT_FALSE((ContourLevels{0.0, 1.0, 0}).HasLevels());
  EXPECT_FALSE((ContourLevels{0.0, 1.0, -2}).HasLevels());
  EXPECT_FALSE((ContourLevels{0.0, kInfinity, 15}).HasLevels());
  EXPECT_FALSE((ContourLevels{0.0, kNaN, 15}).HasLevels());
  // An infinite range spreads finitely many levels over an infinite interval.
  double interval = 1.0;
  int count = 15;
  EXPECT_FALSE(ComputeContourLevels(0.0, kInfinity, 0, interval, count).HasLevels());
}

}  // namespace
