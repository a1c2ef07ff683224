#include "model/ColorRamp.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Rgb {
  float r, g, b;
};

Rgb Ramp(double v, double min, double max, int type, int reverse, double floor = kFullGreyFloor) {
  Rgb c{-1, -1, -1};
  ValueToRampColor(v, min, max, type, reverse, c.r, c.g, c.b, floor);
  return c;
}

void ExpectColour(const Rgb& got, const Rgb& want) {
  EXPECT_NEAR(got.r, want.r, 1e-6);
  EXPECT_NEAR(got.g, want.g, 1e-6);
  EXPECT_NEAR(got.b, want.b, 1e-6);
}

TEST(ColorRamp, BlueToRedRunsThroughCyanGreenAndYellowAtTheQuarterPoints) {
  struct Case {
    double value;
    Rgb plain, reversed;
  } cases[] = {
      {-5.0, {0, 0, 1}, {1, 0, 0}},    {0.0, {0, 0, 1}, {1, 0, 0}},
      {0.5, {0, 0.5, 1}, {1, 0.5, 0}}, {1.0, {0, 1, 1}, {1, 1, 0}},
      {1.5, {0, 1, 0.5}, {0.5, 1, 0}}, {2.0, {0, 1, 0}, {0, 1, 0}},
      {3.0, {1, 1, 0}, {0, 1, 1}},     {3.5, {1, 0.5, 0}, {0, 0.5, 1}},
      {4.0, {1, 0, 0}, {0, 0, 1}},     {9.0, {1, 0, 0}, {0, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    ExpectColour(Ramp(c.value, 0, 4, kBlueToRedColorMap, 0), c.plain);
    ExpectColour(Ramp(c.value, 0, 4, kBlueToRedColorMap, 1), c.reversed);
  }
}

TEST(ColorRamp, GreyRunsFromTheFloorToNineTenths) {
  struct Case {
    double value;
    double floor;
    float plain, reversed;
  } cases[] = {
      // the legend's and the markers' grey, from black
      {-1, kFullGreyFloor, 0.0f, 0.9f},
      {0, kFullGreyFloor, 0.0f, 0.9f},
      {5, kFullGreyFloor, 0.45f, 0.45f},
      {10, kFullGreyFloor, 0.9f, 0.0f},
      {11, kFullGreyFloor, 0.9f, 0.0f},
      // the plot layer's grey, from a dark grey: reversed it runs from 0.7 down to 0
      {-1, kLayerGreyFloor, 0.2f, 0.7f},
      {0, kLayerGreyFloor, 0.2f, 0.7f},
      {5, kLayerGreyFloor, 0.55f, 0.35f},
      {10, kLayerGreyFloor, 0.9f, 0.0f},
      {11, kLayerGreyFloor, 0.9f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.value) + " floor " + std::to_string(c.floor));
    ExpectColour(Ramp(c.value, 0, 10, kGrayColorMap, 0, c.floor), {c.plain, c.plain, c.plain});
    ExpectColour(Ramp(c.value, 0, 10, kGrayColorMap, 1, c.floor),
                 {c.reversed, c.reversed, c.reversed});
  }
}

TEST(ColorRamp, EmptyAndInvertedRangesTakeTheEndColoursWithoutDividing) {
  // min = max: at or below it blue, above it red; nothing is a division by zero (no NaN).
  ExpectColour(Ramp(3, 3, 3, kBlueToRedColorMap, 0), {0, 0, 1});
  ExpectColour(Ramp(2, 3, 3, kBlueToRedColorMap, 0), {0, 0, 1});
  ExpectColour(Ramp(3.5, 3, 3, kBlueToRedColorMap, 0), {1, 0, 0});
  ExpectColour(Ramp(3, 3, 3, kGrayColorMap, 0), {0, 0, 0});
  ExpectColour(Ramp(4, 3, 3, kGrayColorMap, 0), {0.9f, 0.9f, 0.9f});
  // min > max: the rules go on past the first, so a value above max is red even when it is at
  // or below min; one below both is red too, as it is above max.
  ExpectColour(Ramp(7, 10, 0, kBlueToRedColorMap, 0), {1, 0, 0});
  ExpectColour(Ramp(-1, 10, 0, kBlueToRedColorMap, 0), {0, 0, 1});
  ExpectColour(Ramp(12, 10, 0, kBlueToRedColorMap, 0), {1, 0, 0});
}

TEST(ColorRamp, AnyTypeButGreyIsBlueToRed) {
  ExpectColour(Ramp(2, 0, 4, 7, 0), {0, 1, 0});
  ExpectColour(Ramp(0.5, 0, 4, -1, 0), {0, 0.5, 1});
}

}  // namespace
