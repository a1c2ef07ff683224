#include "render/TriangleNormal.h"

#include <gtest/gtest.h>

namespace {

TEST(TriangleNormal, IsTheProductOfTheFirstTwoEdgesInTheirOrder) {
  // Corners off every axis, so each component has both of its terms.
  double nx, ny, nz;
  TriangleNormal(0.0, 0.0, 0.0, 2.0, 0.0, 1.0, 0.0, 3.0, 2.0, nx, ny, nz);
  EXPECT_DOUBLE_EQ(nx, -3.0);
  EXPECT_DOUBLE_EQ(ny, -4.0);
  EXPECT_DOUBLE_EQ(nz, 6.0);  // anticlockwise seen from above: up

  // The other winding turns it over; it is not normalised.
  TriangleNormal(0.0, 0.0, 0.0, 0.0, 3.0, 2.0, 2.0, 0.0, 1.0, nx, ny, nz);
  EXPECT_DOUBLE_EQ(nx, 3.0);
  EXPECT_DOUBLE_EQ(ny, 4.0);
  EXPECT_DOUBLE_EQ(nz, -6.0);
}

TEST(CrossProduct, GivesAxBAndMayWriteOverItsInput) {
  double cx, cy, cz;
  CrossProduct(1.0, 2.0, 3.0, 4.0, 5.0, 6.0, cx, cy, cz);
  EXPECT_DOUBLE_EQ(cx, -3.0);
  EXPECT_DOUBLE_EQ(cy, 6.0);
  EXPECT_DOUBLE_EQ(cz, -3.0);

  double x = 1.0, y = 2.0, z = 3.0;
  CrossProduct(x, y, z, 4.0, 5.0, 6.0, x, y, z);
  EXPECT_DOUBLE_EQ(x, -3.0);
  EXPECT_DOUBLE_EQ(y, 6.0);
  EXPECT_DOUBLE_EQ(z, -3.0);
}

}  // namespace
