#include "model/Polygon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

CPolygon MakePolygon(const std::vector<std::pair<double, double>>& vertices) {
  CPolygon polygon;
  for (const auto& [x, y] : vertices) polygon.AddVertex(polygon.GetVertexCount(), x, y);
  return polygon;
}

void ExpectVertices(const CPolygon& polygon,
                    const std::vector<std::pair<double, double>>& expected) {
  ASSERT_EQ(polygon.GetVertexCount(), static_cast<int>(expected.size()));
  for (std::size_t k = 0; k < expected.size(); ++k) {
    EXPECT_NEAR(polygon.GetXs()[k], expected[k].first, 1e-9) << "vertex " << k;
    EXPECT_NEAR(polygon.GetYs()[k], expected[k].second, 1e-9) << "vertex " << k;
  }
}

TEST(Polygon, VerticesAppendInsertAndTruncate) {
  CPolygon polygon = MakePolygon({{0, 0}, {1, 0}, {1, 1}});
  ExpectVertices(polygon, {{0, 0}, {1, 0}, {1, 1}});

  EXPECT_EQ(polygon.AddVertex(5, 9, 9), 0);  // beyond the count: nothing changes
  EXPECT_EQ(polygon.AddVertex(-1, 9, 9), 0);
  EXPECT_EQ(polygon.AddVertex(1, 0.5, -1), 1);  // inside: the later vertices are kept
  ExpectVertices(polygon, {{0, 0}, {0.5, -1}, {1, 0}, {1, 1}});

  polygon.TruncateVertices(5);
  polygon.TruncateVertices(-1);
  EXPECT_EQ(polygon.GetVertexCount(), 4);
  polygon.TruncateVertices(2);
  ExpectVertices(polygon, {{0, 0}, {0.5, -1}});
  polygon.AddVertex(2, 7, 8);
  ExpectVertices(polygon, {{0, 0}, {0.5, -1}, {7, 8}});
}

TEST(Polygon, RectangleNeedsFourVertices) {
  for (int count : {3, 5}) {
    CPolygon polygon = MakePolygon({{0, 0}, {0, 2}, {4, 3}, {4, 0}, {2, -1}});
    polygon.TruncateVertices(count);
    const std::vector<double> xs = polygon.GetXs(), ys = polygon.GetYs();
    polygon.MakeRectangle();
    EXPECT_EQ(polygon.GetXs(), xs);
    EXPECT_EQ(polygon.GetYs(), ys);
  }
}

TEST(Polygon, RectangleAlongEachKindOfAxis) {
  // Axis along y (P and Q share x): the sides 0-3 and 1-2 are equal, h = 2.
  CPolygon vertical = MakePolygon({{0, 0}, {0, 2}, {4, 2}, {4, 0}});
  vertical.MakeRectangle();
  ExpectVertices(vertical, {{0, 0}, {0, 2}, {4, 2}, {4, 0}});

  // Axis along x; the longer side (0-3, length 4) sets the width: P = (0, 2), Q = (5, 2), h = 2.
  CPolygon horizontal = MakePolygon({{0, 0}, {5, 1}, {5, 3}, {0, 4}});
  horizontal.MakeRectangle();
  ExpectVertices(horizontal, {{0, 4}, {5, 4}, {5, 0}, {0, 0}});

  // A slanted quadrilateral: P = (0, 0), Q = (3, 4), h = 1, the axis at atan(4/3).
  CPolygon slanted = MakePolygon({{0.6, -0.8}, {3.6, 3.2}, {2.4, 4.8}, {-0.6, 0.8}});
  slanted.MakeRectangle();
  const double s = 0.8, c = 0.6;  // sin and cos of the axis angle
  ExpectVertices(slanted, {{s, -c}, {3 + s, 4 - c}, {3 - s, 4 + c}, {-s, c}});
  // It is a rectangle: opposite sides equal and parallel, the axis across is 2h.
  EXPECT_NEAR(
      std::hypot(slanted.GetXs()[3] - slanted.GetXs()[0], slanted.GetYs()[3] - slanted.GetYs()[0]),
      2.0, 1e-9);
}

TEST(Polygon, VolumesAndAnEmptyArea) {
  CPolygon polygon;
  polygon.SetVolumes(-3.0, 5.0, 4.0);
  EXPECT_DOUBLE_EQ(polygon.GetNetVolume(), 2.0);
  EXPECT_DOUBLE_EQ(polygon.GetArea(), 4.0 + 1e-20);
  EXPECT_DOUBLE_EQ(polygon.GetMeanBedChange(), 0.5);
  EXPECT_DOUBLE_EQ(polygon.GetErosionVolume(), -3.0);
  EXPECT_DOUBLE_EQ(polygon.GetDepositionVolume(), 5.0);

  polygon.SetVolumes(0.0, 1.0, 0.0);
  EXPECT_EQ(polygon.GetArea(), 1e-20);
  EXPECT_TRUE(std::isfinite(polygon.GetMeanBedChange()));
  EXPECT_DOUBLE_EQ(polygon.GetMeanBedChange(), 1e20);
}

}  // namespace
