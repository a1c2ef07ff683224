/*
 * Checks how contour bands cut a triangle at the levels and colour the pieces. Corner values
 * become fixed-point integers through K, with the levels on multiples of kLevelStep, and
 * AddTriangle writes the cut pieces to a batch. The helpers read that batch back as triangles and
 * compare it with a reference worked out in plain floating point from the display range and the
 * level count. The later tests cover the colour table, rounding, saturation and ranges or corners
 * that cannot be cut normally.
 */
#include "render/ContourBands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "render/RampColours.h"

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Levels include both ends of the display range, so there are levels - 1 steps between them. The
// data range is kept apart because it affects colours only: data beyond a display end changes the
// outermost inner band's colour.
struct Range {
  double displayMin, displayMax, dataMin, dataMax;
  int levels;
};

CContourBands MakeBands(const Range& r, int mapType = kBlueToRedColorMap, int reverse = 0) {
  return CContourBands(r.displayMin, r.displayMax, r.dataMin, r.dataMax,
                       ContourLevels{r.displayMin, 0.0, r.levels}, mapType, reverse);
}

struct Point {
  double x, y, value;
};

// The fixed-point value must come from the same bands that will cut the triangle, since its scale
// depends on their display range and level count.
ContourCorner Corner(const CContourBands& bands, const Point& p) {
  return {p.x, p.y, 0.0, p.value, bands.K(p.value)};
}

struct Triangle {
  double x[3], y[3];
  Rgba colour;
  // Positive when the corners run counterclockwise: (0,0), (1,0), (0,1) gives 0.5, and swapping
  // two corners gives -0.5. The sign is what reveals a piece whose winding was flipped.
  double SignedArea() const {
    return 0.5 * ((x[1] - x[0]) * (y[2] - y[0]) - (x[2] - x[0]) * (y[1] - y[0]));
  }
};

std::vector<Triangle> TrianglesOf(const CGeometryBatch& batch) {
  std::vector<Triangle> triangles;
  const auto& p = batch.Positions();
  const auto& c = batch.Colours();
  // Three positions and four colour channels are stored per vertex. Testing v + 2 rather than
  // subtracting from the unsigned count keeps an empty batch from wrapping around. The triangle
  // takes the colour of its first vertex.
  for (std::size_t v = 0; v + 2 < batch.VertexCount(); v += 3) {
    Triangle t;
    for (int i = 0; i < 3; ++i) {
      t.x[i] = p[3 * (v + i)];
      t.y[i] = p[3 * (v + i) + 1];
    }
    t.colour = {c[4 * v], c[4 * v + 1], c[4 * v + 2], c[4 * v + 3]};
    triangles.push_back(t);
  }
  return triangles;
}

std::vector<Triangle> Bands(const CContourBands& bands, const Point& a, const Point& b,
                            const Point& c) {
  CGeometryBatch batch(CGeometryBatch::kTriangles);
  bands.AddTriangle(Corner(bands, a), Corner(bands, b), Corner(bands, c), batch);
  return TrianglesOf(batch);
}

// The band a value belongs to, from the levels alone: band k holds the values above level k - 1
// up to and including level k.
int BandOf(const Range& r, double value) {
  // With levels 0, 1, 2 there are n = 2 steps: 1.0 gives t = 1 and band 1, 1.2 rounds up to band
  // 2, 0.0 is band 0 and 2.1 is band 3. For an inverted range both differences change sign, so t
  // still counts from the display minimum.
  const int n = r.levels - 1;
  const double t = (value - r.displayMin) / (r.displayMax - r.displayMin) * n;
  if (t <= 0.0) return 0;
  if (t > n) return n + 1;
  return static_cast<int>(std::ceil(t));
}

// The value of the triangle's linear field at (x, y).
double ValueAt(const Point& a, const Point& b, const Point& c, double x, double y) {
  // Solves for the weights u and v of corners b and c by Cramer's rule. The determinant is twice
  // the signed area, so the corners must not lie on one line.
  const double det = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
  const double u = ((x - a.x) * (c.y - a.y) - (c.x - a.x) * (y - a.y)) / det;
  const double v = ((b.x - a.x) * (y - a.y) - (x - a.x) * (b.y - a.y)) / det;
  return a.value + u * (b.value - a.value) + v * (c.value - a.value);
}

// The pieces cover the triangle exactly, each turned as the corners were passed and each in the
// colour of the band its middle lies in.
void ExpectBandsCover(const Range& r, const CContourBands& bands, const Point& a, const Point& b,
                      const Point& c) {
  const std::vector<Triangle> pieces = Bands(bands, a, b, c);
  const double area = 0.5 * ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
  // Signed areas are summed: a gap makes the total too small and pieces that overlap with the same
  // winding make it too large, so one comparison at the end catches both.
  double covered = 0.0;
  for (const Triangle& t : pieces) {
    const double pieceArea = t.SignedArea();
    covered += pieceArea;
    // Slivers still count towards the area, but rounding can decide their sign and the band of
    // their middle, so neither is checked.
    if (std::fabs(pieceArea) < 1e-9) continue;
    EXPECT_GT(pieceArea * area, 0.0) << "a piece turns against the triangle";
    // The field is linear, so the mean of a piece's corners lies strictly inside its band and away
    // from the levels, where the choice of band would be delicate.
    const double middle =
        ValueAt(a, b, c, (t.x[0] + t.x[1] + t.x[2]) / 3, (t.y[0] + t.y[1] + t.y[2]) / 3);
    EXPECT_EQ(t.colour, bands.GetColour(BandOf(r, middle))) << "piece with middle " << middle;
  }
  EXPECT_NEAR(covered, area, 1e-6);
}

TEST(ContourBands, ATriangleInOneBandIsOnePolygonInThatBandsColour) {
  // Levels 0, 1, 2; data beyond both ends, so that every band has a colour of its own.
  const Range range{0.0, 2.0, -1.0, 3.0, 3};
  const CContourBands bands = MakeBands(range);
  struct Case {
    const char* name;
    double a, b, c;
    int band;
  } cases[] = {
      {"one band", 0.2, 0.9, 0.5, 1},
      {"top on a level, bottom in the band below", 0.3, 1.0, 0.6, 1},
      {"flat on a level: the band below it", 1.0, 1.0, 1.0, 1},
      {"flat on the minimum", 0.0, 0.0, 0.0, 0},
      {"flat on the maximum", 2.0, 2.0, 2.0, 2},
      {"below the minimum, top on it", -0.5, 0.0, -0.2, 0},
      {"above the maximum", 2.1, 3.0, 2.5, 3},
      {"bottom on a level, top in the band above", 1.0, 1.5, 1.2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<Triangle> pieces = Bands(bands, {0, 0, c.a}, {1, 0, c.b}, {0, 1, c.c});
    // A corner exactly on a level must not split off an empty piece, which is why the count is
    // checked as well as the colour.
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0].colour, bands.GetColour(c.band));
    // Drawn as passed: corners in their order.
    EXPECT_EQ(std::make_tuple(pieces[0].x[1], pieces[0].y[1], pieces[0].x[2], pieces[0].y[2]),
              std::make_tuple(1.0, 0.0, 0.0, 1.0));
  }
}

TEST(ContourBands, ATriangleAcrossLevelsIsCutExactlyAtThem) {
  const Range range{0.0, 2.0, -1.0, 3.0, 3};
  const CContourBands bands = MakeBands(range);
  struct Case {
    const char* name;
    double a, b, c;
  } cases[] = {
      {"across one level, middle below it", 0.5, 0.7, 1.5},
      {"across one level, middle above it", 0.5, 1.3, 1.5},
      {"across both levels, middle between", 0.5, 1.4, 1.8},
      {"from below the minimum to above the maximum", -0.8, 1.1, 2.7},
      {"middle on a level", 0.2, 1.0, 1.9},
      {"two corners equal, top above", 0.4, 0.4, 1.6},
      {"two corners equal, bottom below", 0.4, 1.6, 1.6},
      {"bottom on the minimum", 0.0, 0.5, 1.5},
      {"bottom on the maximum, top above", 2.0, 2.5, 2.0},
      {"top on a level two bands up", -0.5, 0.5, 1.0},
  };
  const Point corners[3] = {{0.0, 0.0, 0.0}, {3.0, 0.5, 0.0}, {0.5, 2.0, 0.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const double values[3] = {c.a, c.b, c.c};
    // Every order and both windings of the same triangle.
    for (int first = 0; first < 3; ++first)
      for (int step : {1, 2}) {
        SCOPED_TRACE("order " + std::to_string(first) + "/" + std::to_string(step));
        Point p[3];
        for (int i = 0; i < 3; ++i) {
          // Step 1 keeps the winding and step 2 reverses it: from first = 0 the corners come as 0,
          // 1, 2 or 0, 2, 1. Each value stays with its corner, so the same field is cut in all six
          // orders.
          const int k = (first + i * step) % 3;
          p[i] = {corners[k].x, corners[k].y, values[k]};
        }
        ExpectBandsCover(range, bands, p[0], p[1], p[2]);
      }
  }
}

TEST(ContourBands, NeighbouringTrianglesCutTheirSharedEdgeAtTheSamePoints) {
  // A cell split into (c2, c1, c0) and (c3, c2, c0) as the layer splits it; the shared edge is
  // c2 to c0.
  const Range range{0.0, 1.0, 0.0, 1.0, 8};
  const CContourBands bands = MakeBands(range);
  const Point c0{0, 0, 0.03}, c1{1, 0, 0.55}, c2{1, 1, 0.97}, c3{0, 1, 0.31};
  const auto onDiagonal = [](const std::vector<Triangle>& pieces) {
    std::set<std::pair<double, double>> points;
    // Both triangles lie in the unit square, where x equals y only on the shared edge, so an exact
    // comparison picks out its points.
    for (const Triangle& t : pieces)
      for (int i = 0; i < 3; ++i)
        if (t.x[i] == t.y[i]) points.insert({t.x[i], t.y[i]});
    return points;
  };
  const auto first = onDiagonal(Bands(bands, c2, c1, c0));
  const auto second = onDiagonal(Bands(bands, c3, c2, c0));
  // The sets hold exact coordinates with no tolerance. The two triangles pass the edge in opposite
  // directions, so a cut computed from whichever corner comes first could differ in the last bit
  // and leave a crack.
  EXPECT_EQ(first, second);
  EXPECT_EQ(first.size(), 2u + 6u);  // the two corners and levels 1/7 to 6/7
}

TEST(ContourBands, OneLevelDrawsEveryTriangleInColourZero) {
  const Range range{0.0, 2.0, -1.0, 3.0, 1};
  const CContourBands bands = MakeBands(range);
  // T is the fixed-point value of the display maximum, levels - 1 steps of kLevelStep. With one
  // level it is 0 and there is nothing to cut at, even for corners from -1 to 3.
  EXPECT_EQ(bands.GetT(), 0);
  const std::vector<Triangle> pieces = Bands(bands, {0, 0, -1.0}, {1, 0, 1.0}, {0, 1, 3.0});
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_EQ(pieces[0].colour, bands.GetColour(0));
}

TEST(ContourBands, TwentyFiveLevelsCutBeyondThirtyTwoBits) {
  const Range range{0.0, 24.0, -1.0, 25.0, 25};
  const CContourBands bands = MakeBands(range);
  // 24 steps of 100000000 exceed 2147483647, the largest signed 32-bit value, so the fixed point
  // and the level multiples need a wider type.
  EXPECT_EQ(bands.GetT(), 2400000000);
  EXPECT_EQ(bands.K(24.0), 2400000000);
  EXPECT_EQ(bands.K(22.0), 2200000000);
  EXPECT_EQ(bands.BandOfLevelMultiple(2300000000), 23);
  ExpectBandsCover(range, bands, {0, 0, 0.5}, {4, 0, 23.7}, {0, 4, 12.3});
  // One corner sits exactly on level 22 and another lies above the maximum of 24, so the cuts at
  // 22, 23 and 24 are all exercised.
  ExpectBandsCover(range, bands, {0, 0, 21.6}, {4, 0, 24.6}, {0, 4, 22.0});
  std::set<std::tuple<int, int, int>> colours;
  for (const Triangle& t : Bands(bands, {0, 0, 0.5}, {4, 0, 23.7}, {0, 4, 12.3}))
    colours.insert({t.colour.r, t.colour.g, t.colour.b});
  // 0.5 lies in band 1 and 23.7 in band 24. Data beyond both ends lets those two keep the colours
  // of their own middles, so all 24 differ.
  EXPECT_EQ(colours.size(), 24u);  // bands 1 to 24
}

TEST(ContourBands, TheColourTableShowsEachBandsMiddle) {
  // Display 0 to 4 with five levels: step 1, band k in the middle of (k - 1, k].
  const CRampColours ramp(0.0, 4.0, kBlueToRedColorMap, 0);
  const CContourBands beyond = MakeBands({0.0, 4.0, -1.0, 5.0, 5});
  // Bands 0 and 5 lie outside the levels and have no middle, so they take the ramp's end colours.
  const double middles[6] = {0.0, 0.5, 1.5, 2.5, 3.5, 4.0};
  for (int k = 0; k < 6; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(beyond.GetColour(k), ramp(middles[k]));
    EXPECT_EQ(beyond.GetColour(k).a, 255);
  }
  // Without data beyond an end, the outermost inner band takes that end's colour.
  const CContourBands inside = MakeBands({0.0, 4.0, 0.0, 4.0, 5});
  // Band 1 would otherwise show 0.5 and band 4 would show 3.5; bands 2 and 3 keep their middles
  // either way.
  EXPECT_EQ(inside.GetColour(1), ramp(0.0));
  EXPECT_EQ(inside.GetColour(2), ramp(1.5));
  EXPECT_EQ(inside.GetColour(4), ramp(4.0));
  // Within 1e-9 of the display range counts as inside it.
  const CContourBands nearly = MakeBands({0.0, 4.0, -0.5e-9, 4.0 + 0.5e-9, 5});
  EXPECT_EQ(nearly.GetColour(1), ramp(0.0));
  EXPECT_EQ(nearly.GetColour(4), ramp(4.0));
  // Five levels give bands 0 to 5; an index outside the table yields a fully transparent colour.
  EXPECT_EQ(beyond.GetColour(-1).a, 0);
  EXPECT_EQ(beyond.GetColour(6).a, 0);
}

TEST(ContourBands, DataBeyondTheDisplayRangeMakesTheFirstBandCyanNotBlue) {
  // Three levels over 0 to 4: the first band's middle is 1, a quarter up the ramp.
  const CContourBands beyond = MakeBands({0.0, 4.0, -1.0, 4.0, 3});
  const CContourBands inside = MakeBands({0.0, 4.0, 0.0, 4.0, 3});
  EXPECT_EQ(beyond.GetColour(1), (Rgba{0, 255, 255, 255}));
  EXPECT_EQ(inside.GetColour(1), (Rgba{0, 0, 255, 255}));
  // At the top the same: yellow, not red.
  const CContourBands above = MakeBands({0.0, 4.0, 0.0, 5.0, 3});
  // Band 2 runs from 2 to 4 with its middle at 3, three quarters up the ramp. Each end is decided
  // on its own, by the data beyond that end.
  EXPECT_EQ(above.GetColour(2), (Rgba{255, 255, 0, 255}));
  EXPECT_EQ(inside.GetColour(2), (Rgba{255, 0, 0, 255}));
}

TEST(ContourBands, TheLayersGreyAndTheReverseFlagColourTheTable) {
  const CContourBands grey = MakeBands({0.0, 4.0, 0.0, 4.0, 3}, kGrayColorMap, 0);
  EXPECT_EQ(grey.GetColour(0), (Rgba{51, 51, 51, 255}));
  const CContourBands reversed = MakeBands({0.0, 4.0, 0.0, 4.0, 3}, kBlueToRedColorMap, 1);
  // The flag turns the ramp round but not the band numbers: band 0 still holds the lowest values
  // and is now red, while band 3 above the maximum is blue.
  EXPECT_EQ(reversed.GetColour(0), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(reversed.GetColour(3), (Rgba{0, 0, 255, 255}));
}

TEST(ContourBands, FixedPointRoundsHalfAwayFromZeroAndPutsLevelsOnMultiples) {
  // One band over 0 to 1e8: the fixed point is the value itself.
  const CContourBands unit = MakeBands({0.0, 1e8, 0.0, 1e8, 2});
  // Rounding half to even would give 2 here, and rounding half up would give -2 for the negative
  // value below.
  EXPECT_EQ(unit.K(2.5), 3);
  EXPECT_EQ(unit.K(-2.5), -3);
  EXPECT_EQ(unit.K(2.4999), 2);
  EXPECT_EQ(unit.K(-2.4999), -2);
  // Levels of a range that is not exact in binary still land on the multiples.
  const CContourBands tenths = MakeBands({0.1, 0.7, 0.1, 0.7, 7});
  for (int k = 0; k < 7; ++k) {
    SCOPED_TRACE(k);
    // A sum such as 0.1 + 2 * 0.1 may miss the level by a few binary digits. That error is far
    // below one fixed-point unit, a hundred millionth of a step, so rounding puts the value
    // exactly on the multiple.
    EXPECT_EQ(tenths.K(0.1 + k * (0.6 / 6)), k * CContourBands::kLevelStep);
  }
  // A value on level k belongs to band k. Multiples below the minimum fall to band 0, and the one
  // past the last level, 6, gives band 7.
  EXPECT_EQ(tenths.BandOfLevelMultiple(0), 0);
  EXPECT_EQ(tenths.BandOfLevelMultiple(-CContourBands::kLevelStep), 0);
  EXPECT_EQ(tenths.BandOfLevelMultiple(6 * CContourBands::kLevelStep), 6);
  EXPECT_EQ(tenths.BandOfLevelMultiple(7 * CContourBands::kLevelStep), 7);
}

TEST(ContourBands, FixedPointSaturatesFarOutsideTheRange) {
  const CContourBands bands = MakeBands({0.0, 1.0, 0.0, 1.0, 25});
  EXPECT_EQ(bands.K(1e300), CContourBands::kSaturation);
  EXPECT_EQ(bands.K(-1e300), -CContourBands::kSaturation);
  // Unclamped this would be 1e12 * 24 * 1e8 = 2.4e21, beyond a signed 64-bit integer. The next
  // value, 1e8, gives 2.4e17 and must still come through exactly.
  EXPECT_EQ(bands.K(1e12), CContourBands::kSaturation);
  EXPECT_EQ(bands.K(1e8), 240000000000000000);
  // A triangle from far below to far above is still cut: colour 0 and n + 1 at its ends, every
  // point inside it.
  const std::vector<Triangle> pieces = Bands(bands, {0, 0, -1e300}, {1, 0, 1e300}, {0, 1, 0.5});
  ASSERT_FALSE(pieces.empty());
  double area = 0.0;
  std::set<std::tuple<int, int, int>> colours;
  for (const Triangle& t : pieces) {
    area += t.SignedArea();
    colours.insert({t.colour.r, t.colour.g, t.colour.b});
    for (int i = 0; i < 3; ++i) {
      // Saturated corners keep their positions, so every cut must stay between them; the small
      // margin allows for rounding on the slanted edge.
      EXPECT_TRUE(t.x[i] >= 0.0 && t.y[i] >= 0.0 && t.x[i] + t.y[i] <= 1.0 + 1e-6)
          << t.x[i] << ", " << t.y[i];
    }
  }
  EXPECT_NEAR(area, 0.5, 1e-6);
  const Rgba bottom = bands.GetColour(0), top = bands.GetColour(25);
  EXPECT_TRUE(colours.count({bottom.r, bottom.g, bottom.b}));
  EXPECT_TRUE(colours.count({top.r, top.g, top.b}));
}

TEST(ContourBands, AZeroWidthDisplayRangeDrawsEverythingInColourZero) {
  const CContourBands bands = MakeBands({1.0, 1.0, 0.0, 2.0, 15});
  // Minimum equals maximum, so a value has no place between them; K gives 0 for it instead of
  // dividing by zero.
  EXPECT_EQ(bands.K(2.0), 0);
  for (const auto& values : {std::make_tuple(0.0, 1.0, 2.0), std::make_tuple(1.0, 1.0, 1.0),
                             std::make_tuple(5.0, 6.0, 7.0)}) {
    const std::vector<Triangle> pieces =
        Bands(bands, {0, 0, std::get<0>(values)}, {1, 0, std::get<1>(values)},
              {0, 1, std::get<2>(values)});
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0].colour, bands.GetColour(0));
  }
}

TEST(ContourBands, ATriangleWithACornerWithoutAValueDrawsNoBand) {
  const CContourBands bands = MakeBands({0.0, 2.0, 0.0, 2.0, 3});
  // Unlike the huge but finite values that saturate, NaN and the infinities drop the whole
  // triangle, even when its other two corners have values.
  for (double bad : {kNaN, kInfinity, -kInfinity}) {
    SCOPED_TRACE(bad);
    EXPECT_TRUE(Bands(bands, {0, 0, 0.5}, {1, 0, bad}, {0, 1, 1.5}).empty());
    EXPECT_TRUE(Bands(bands, {0, 0, bad}, {1, 0, bad}, {0, 1, bad}).empty());
  }
  // Nor does the zero-width range colour it.
  const CContourBands flat = MakeBands({1.0, 1.0, 0.0, 2.0, 3});
  EXPECT_TRUE(Bands(flat, {0, 0, 0.5}, {1, 0, kNaN}, {0, 1, 1.5}).empty());
}

TEST(ContourBands, WithoutALevelNothingIsDrawn) {
  // No level differs from one level: one level still fills triangles with colour 0, while a count
  // of zero or less leaves the table empty, so even band 0 is transparent.
  for (int levels : {0, -2}) {
    const CContourBands bands = MakeBands({0.0, 2.0, 0.0, 2.0, levels});
    EXPECT_TRUE(Bands(bands, {0, 0, 0.5}, {1, 0, 1.0}, {0, 1, 1.5}).empty());
    EXPECT_EQ(bands.GetColour(0).a, 0);
  }
}

TEST(ContourBands, AnInvertedDisplayRangeIsCutWithinTheTriangle) {
  // Minimum 2, maximum 0: levels 2, 1, 0 and the ramp runs the other way.
  const Range range{2.0, 0.0, -1.0, 3.0, 3};
  const CContourBands bands = MakeBands(range);
  ExpectBandsCover(range, bands, {0, 0, 0.5}, {3, 0.5, 1.5}, {0.5, 2, 1.8});
  // The corners lie beyond both ends, so all three levels cut this triangle.
  ExpectBandsCover(range, bands, {0, 0, -0.8}, {3, 0.5, 2.7}, {0.5, 2, 1.1});
  const std::vector<Triangle> pieces = Bands(bands, {0, 0, 0.2}, {1, 0, 0.9}, {0, 1, 0.5});
  ASSERT_EQ(pieces.size(), 1u);
  // Counted from the minimum of 2 downwards, 0.2, 0.9 and 0.5 lie 1.8, 1.1 and 1.5 steps along,
  // all in band 2.
  EXPECT_EQ(pieces[0].colour, bands.GetColour(2));
}

}  // namespace
