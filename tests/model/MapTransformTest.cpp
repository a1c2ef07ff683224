#include "model/MapTransform.h"

#include <gtest/gtest.h>

namespace {

struct TwoPointCase {
  const char* name;
  double x1, y1, x2, y2, mapX1, mapY1, mapX2, mapY2;
};

// Scaled, turned and shifted fits, and one that mirrors nothing but moves far away.
const TwoPointCase kFits[] = {
    {"identity", 0, 0, 100, 100, 0, 0, 100, 100},
    {"shift", 0, 0, 1200, 900, 600200, 4100300, 601400, 4101200},
    {"scale and turn", 10, 20, 300, 50, 500000.5, 4200000.25, 500120.0, 4200480.0},
    {"quarter turn", 0, 0, 0, 10, 5, 5, -15, 5},
};

TEST(MapTransformTwoPoints, MapsBothImagePointsOntoTheirTargets) {
  for (const TwoPointCase& c : kFits) {
    SCOPED_TRACE(c.name);
    const auto fit =
        MapTransform::FromTwoPoints(c.x1, c.y1, c.x2, c.y2, c.mapX1, c.mapY1, c.mapX2, c.mapY2);
    ASSERT_TRUE(fit.has_value());
    double X = 0.0, Y = 0.0;
    fit->ToMap(c.x1, c.y1, X, Y);
    EXPECT_NEAR(X, c.mapX1, 1e-6);
    EXPECT_NEAR(Y, c.mapY1, 1e-6);
    fit->ToMap(c.x2, c.y2, X, Y);
    EXPECT_NEAR(X, c.mapX2, 1e-6);
    EXPECT_NEAR(Y, c.mapY2, 1e-6);
    // And back: the map points come home to their pixels.
    double x = 0.0, y = 0.0;
    fit->ToModel(c.mapX2, c.mapY2, x, y);
    EXPECT_NEAR(x, c.x2, 1e-6);
    EXPECT_NEAR(y, c.y2, 1e-6);
  }
}

TEST(MapTransformTwoPoints, CarriesTheScaleInCosineAndSine) {
  // Image distance 10, map distance 20 along a quarter turn: cos 0, sin 2.
  const auto fit = MapTransform::FromTwoPoints(0, 0, 10, 0, 0, 0, 0, 20);
  ASSERT_TRUE(fit.has_value());
  EXPECT_DOUBLE_EQ(fit->cosine, 0.0);
  EXPECT_DOUBLE_EQ(fit->sine, 2.0);
}

TEST(MapTransformTwoPoints, GivesNothingForPointsCloserThanATenThousandth) {
  EXPECT_FALSE(MapTransform::FromTwoPoints(5, 5, 5, 5, 0, 0, 10, 10).has_value());
  EXPECT_FALSE(MapTransform::FromTwoPoints(5, 5, 5.00007, 5.00007, 0, 0, 10, 10).has_value());
  EXPECT_TRUE(MapTransform::FromTwoPoints(5, 5, 5.0002, 5, 0, 0, 10, 10).has_value());
}

}  // namespace
