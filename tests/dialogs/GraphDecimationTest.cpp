// Thinning a long line to the plot's columns: what shows of each column (its first, lowest,
// highest and last point) is kept in order, and lines that cannot be thinned come back whole.

#include "dialogs/GraphDecimation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

std::vector<SGraphPoint> Wave(int n) {
  std::vector<SGraphPoint> points;
  for (int k = 0; k < n; ++k) points.push_back({0.5 * k, std::sin(0.37 * k) + 0.001 * k});
  return points;
}

int ColumnOf(double x, double xMin, double xMax, int columns) {
  return std::min(columns - 1, static_cast<int>(std::floor((x - xMin) / (xMax - xMin) * columns)));
}

}  // namespace

TEST(GraphDecimation, EachColumnKeepsItsFirstLowestHighestAndLastPointInOrder) {
  const std::vector<SGraphPoint> points = Wave(5000);
  const double xMin = 0.0, xMax = points.back().x;
  const int columns = 37;
  const std::vector<SGraphPoint> kept = ThinToColumns(points, xMin, xMax, columns);
  ASSERT_LE(kept.size(), 4u * columns);
  EXPECT_TRUE(IsInXOrder(kept));
  EXPECT_EQ(kept.front().x, points.front().x);
  EXPECT_EQ(kept.back().x, points.back().x);
  for (int column = 0; column < columns; ++column) {
    SCOPED_TRACE(column);
    double low = 1e9, high = -1e9, lowKept = 1e9, highKept = -1e9;
    for (const SGraphPoint& p : points)
      if (ColumnOf(p.x, xMin, xMax, columns) == column) {
        low = std::min(low, p.y);
        high = std::max(high, p.y);
      }
    for (const SGraphPoint& p : kept)
      if (ColumnOf(p.x, xMin, xMax, columns) == column) {
        lowKept = std::min(lowKept, p.y);
        highKept = std::max(highKept, p.y);
      }
    EXPECT_EQ(lowKept, low);
    EXPECT_EQ(highKept, high);
  }
}

TEST(GraphDecimation, PointsOutsideTheRangeFallIntoTheEndColumnsAndFewPointsStayWhole) {
  // A zoomed plot: the spike past the right edge still leads the line out of the last column.
  std::vector<SGraphPoint> points = Wave(400);
  points.push_back({1000.0, 50.0});
  const std::vector<SGraphPoint> kept = ThinToColumns(points, 0.0, 100.0, 10);
  ASSERT_LE(kept.size(), 40u);
  EXPECT_EQ(kept.back().y, 50.0);

  const std::vector<SGraphPoint> few = Wave(40);
  EXPECT_EQ(ThinToColumns(few, 0.0, 20.0, 10).size(), 40u);
  EXPECT_EQ(ThinToColumns(points, 5.0, 5.0, 10).size(), points.size());
  EXPECT_FALSE(IsInXOrder({{0, 0}, {2, 0}, {1, 0}}));
  EXPECT_TRUE(IsInXOrder({{0, 0}, {1, 5}, {1, 2}}));
}
