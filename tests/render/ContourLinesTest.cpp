/*
 * Checks the segments that CContourLines::AddTriangle appends to a geometry batch for the levels
 * crossing a triangle. A level is drawn where one corner lies strictly on one side and the other
 * two strictly on the other, with both ends interpolated from that lone corner. Small hand-worked
 * triangles fix coordinates, heights and colours, while random triangles are compared with
 * AddEveryLevel, a plain loop over the levels. That comparison is exact, so the order of levels
 * and of segment ends counts as well.
 */
#include "render/ContourLines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr int kBlack = 0x000000;
constexpr int kLineColour = 0x3399cc;  // red 0xcc, green 0x99, blue 0x33

// Height is tied to x, so a test can tell from z alone whether heights are interpolated along with
// the position.
ContourCorner Corner(double x, double y, double value) { return {x, y, 0.5 * x, value, 0}; }

CContourLines Lines(const ContourLevels& levels, int colourMode = 0, int colour = kBlack) {
  return CContourLines(levels, colourMode, colour, CRampColours(0.0, 1.0, kBlueToRedColorMap, 0));
}

struct Segment {
  double x0, y0, x1, y1;
};

// Positions hold three numbers per vertex and a line takes two vertices, so a segment starts at 3
// * v and ends at 3 * v + 3; z is left out. Writing the bound as v + 1 avoids subtracting from an
// unsigned count, which would wrap round for an empty batch.
std::vector<Segment> SegmentsOf(const CGeometryBatch& batch) {
  std::vector<Segment> segments;
  const auto& p = batch.Positions();
  for (std::size_t v = 0; v + 1 < batch.VertexCount(); v += 2)
    segments.push_back({p[3 * v], p[3 * v + 1], p[3 * v + 3], p[3 * v + 4]});
  return segments;
}

// Every level in turn, as the lines were first drawn: the yardstick for the visit of only the
// levels inside a triangle's range.
void AddEveryLevel(const ContourLevels& levels, const CRampColours& ramp, int colourMode,
                   int lineColour, const ContourCorner& a, const ContourCorner& b,
                   const ContourCorner& c, CGeometryBatch& lines) {
  // An infinite corner has to be refused too: with a finite lone corner, t towards it would be 0
  // and the segment would end on the lone corner itself.
  if (!std::isfinite(a.value) || !std::isfinite(b.value) || !std::isfinite(c.value)) return;
  const ContourCorner* corners[3] = {&a, &b, &c};
  for (int n = 0; n < levels.count; ++n) {
    const double level = levels.Level(n);
    for (int lone = 0; lone < 3; ++lone) {
      const ContourCorner& x = *corners[lone];
      // The other two corners are taken in index order: 1 and 2 for lone corner 0, 0 and 2 for 1,
      // 0 and 1 for 2. This fixes which end of the segment comes first.
      const ContourCorner& y1 = *corners[lone == 0 ? 1 : 0];
      const ContourCorner& y2 = *corners[lone == 2 ? 1 : 2];
      // Both comparisons are strict, so a level equal to a corner's value draws nothing, and at
      // most one corner can be the lone one for a given level.
      const bool crosses = (x.value > level && y1.value < level && y2.value < level) ||
                           (x.value < level && y1.value > level && y2.value > level);
      if (!crosses) continue;
      const auto at = [&](const ContourCorner& y) {
        // The divisor cannot be zero, because the level lies strictly between the two values. From
        // x = 1 to y = 0 at level 0.75, t is 0.25, a quarter of the way from the lone corner.
        const double t = (x.value - level) / (x.value - y.value);
        return Vertex3{x.x + (y.x - x.x) * t, x.y + (y.y - x.y) * t, x.z + (y.z - x.z) * t};
      };
      lines.AddLine(at(y1), at(y2), colourMode == 0 ? PackedToRgba(lineColour) : ramp(level));
    }
  }
}

TEST(ContourLines, ALevelThroughANodeLeavesAGapThere) {
  // A cell of value (x + y) / 2 split as the layer splits it: level 0.5 runs along the diagonal
  // c1 to c3 through two nodes and is drawn in neither triangle; 0.25 and 0.75 are drawn.
  const CContourLines lines = Lines({0.0, 0.25, 5});
  const ContourCorner c0 = Corner(0, 0, 0.0), c1 = Corner(1, 0, 0.5), c2 = Corner(1, 1, 1.0),
                      c3 = Corner(0, 1, 0.5);
  CGeometryBatch first(CGeometryBatch::kLines), second(CGeometryBatch::kLines);
  lines.AddTriangle(c2, c1, c0, first);
  lines.AddTriangle(c3, c2, c0, second);
  const std::vector<Segment> a = SegmentsOf(first), b = SegmentsOf(second);
  ASSERT_EQ(a.size(), 2u);
  ASSERT_EQ(b.size(), 2u);
  // Level 0.25 in (c2, c1, c0): the lone corner c0, towards c2 and then c1.
  EXPECT_DOUBLE_EQ(a[0].x0, 0.25);
  EXPECT_DOUBLE_EQ(a[0].y0, 0.25);
  EXPECT_DOUBLE_EQ(a[0].x1, 0.5);
  EXPECT_DOUBLE_EQ(a[0].y1, 0.0);
  // Level 0.75 there: the lone corner c2, towards c1 and then c0.
  EXPECT_DOUBLE_EQ(a[1].x0, 1.0);
  EXPECT_DOUBLE_EQ(a[1].y0, 0.5);
  EXPECT_DOUBLE_EQ(a[1].x1, 0.75);
  EXPECT_DOUBLE_EQ(a[1].y1, 0.75);
  for (const auto& segments : {a, b})
    for (const Segment& s : segments) {
      // With the value (x + y) / 2, both ends of a segment at level L must have x + y = 2L, so a
      // sum of 1 would mean level 0.5.
      EXPECT_DOUBLE_EQ(s.x0 + s.y0, s.x1 + s.y1) << "a segment off its level";
      EXPECT_NE(s.x0 + s.y0, 1.0) << "level 0.5 drawn";
    }
  // Heights are interpolated too: z is half of x here.
  EXPECT_DOUBLE_EQ(first.Positions()[2], 0.125f);
}

TEST(ContourLines, LevelsInsideTheRangeGiveTheSameSegmentsAsEveryLevel) {
  // The rows stress the step from a value to a level index: a falling or zero interval, steps that
  // binary cannot hold exactly, and 1e9, where neighbouring doubles are about 1.2e-7 apart and an
  // interval of 1e-6 spans only some eight of them.
  struct Case {
    const char* name;
    ContourLevels levels;
    double low, high;  // the spread of the values
    int triangles;
  } cases[] = {
      {"fifteen levels", {0.0, 1.0 / 14, 15}, -0.3, 1.3, 2000},
      {"levels not exact in binary", {0.1, 0.1, 30}, 0.0, 3.2, 2000},
      {"falling levels", {1.0, -0.125, 9}, -0.2, 1.2, 2000},
      {"one level", {0.5, 0.0, 1}, 0.0, 1.0, 500},
      {"a zero interval repeats the level", {0.5, 0.0, 4}, 0.0, 1.0, 500},
      {"far from zero, small interval", {1e9, 1e-6, 2000}, 1e9 - 1e-4, 1e9 + 3e-3, 200},
      {"many levels", {-50.0, 0.1, 2001}, -60.0, 160.0, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int colourMode : {0, 1}) {
      const CRampColours ramp(c.low, c.high, kBlueToRedColorMap, 0);
      const CContourLines lines(c.levels, colourMode, kLineColour, ramp);
      // The fixed seed makes a failure repeatable and gives both colour modes the same triangles.
      std::mt19937 random(17);
      std::uniform_real_distribution<double> spread(c.low, c.high);
      std::uniform_int_distribution<int> level(0, c.levels.count - 1);
      CGeometryBatch visited(CGeometryBatch::kLines), every(CGeometryBatch::kLines);
      for (int t = 0; t < c.triangles; ++t) {
        double v[3];
        for (double& value : v) {
          // Corners on a level or a hair beside it, and now and then all three equal.
          const double onLevel = c.levels.Level(level(random));
          // Three draws in eight put the corner on a level or on the double next to it, where a
          // rounded index would be off by one; the rest fall anywhere in the spread.
          switch (random() % 8) {
            case 0:
              value = onLevel;
              break;
            case 1:
              value = std::nextafter(onLevel, -1e300);
              break;
            case 2:
              value = std::nextafter(onLevel, 1e300);
              break;
            default:
              value = spread(random);
          }
        }
        // Equal corners leave a value range of zero width, in which no level can lie strictly
        // between two corners.
        if (t % 97 == 0) v[1] = v[2] = v[0];
        const ContourCorner a = Corner(0, 0, v[0]), b = Corner(2, 0.5, v[1]),
                            d = Corner(0.5, 1.5, v[2]);
        lines.AddTriangle(a, b, d, visited);
        AddEveryLevel(c.levels, ramp, colourMode, kLineColour, a, b, d, every);
      }
      // Two empty batches would also compare equal, so the yardstick must have drawn something.
      EXPECT_GT(every.VertexCount(), 0u);
      EXPECT_EQ(visited.Positions(), every.Positions());
      EXPECT_EQ(visited.Colours(), every.Colours());
    }
  }
}

TEST(ContourLines, LinesTakeTheLineColourOrTheirLevelsRampColour) {
  const ContourLevels levels{0.0, 0.25, 5};
  // Only corner b is above 0.25, 0.5 and 0.75, so each gives one segment. Levels 0 and 1 coincide
  // with the values of a and b and are not drawn.
  const ContourCorner a = Corner(0, 0, 0.0), b = Corner(1, 0, 1.0), c = Corner(0, 1, 0.1);
  CGeometryBatch constant(CGeometryBatch::kLines), byLevel(CGeometryBatch::kLines);
  Lines(levels, 0, kLineColour).AddTriangle(a, b, c, constant);
  Lines(levels, 1, kLineColour).AddTriangle(a, b, c, byLevel);
  ASSERT_EQ(constant.VertexCount(), 6u);  // levels 0.25, 0.5, 0.75
  ASSERT_EQ(byLevel.VertexCount(), 6u);
  for (std::size_t v = 0; v < 6; ++v) {
    SCOPED_TRACE(v);
    const auto& k = constant.Colours();
    EXPECT_EQ((Rgba{k[4 * v], k[4 * v + 1], k[4 * v + 2], k[4 * v + 3]}),
              (Rgba{0xcc, 0x99, 0x33, 255}));
  }
  // Over the ramp 0 to 1: 0.25 cyan, 0.5 green, 0.75 yellow.
  const Rgba expected[3] = {{0, 255, 255, 255}, {0, 255, 0, 255}, {255, 255, 0, 255}};
  for (int s = 0; s < 3; ++s) {
    SCOPED_TRACE(s);
    const auto& k = byLevel.Colours();
    for (int end = 0; end < 2; ++end) {
      // Segments follow the levels upwards and both ends share a colour: segment 2, level 0.75,
      // owns vertices 4 and 5, whose colours start at entries 16 and 20.
      const std::size_t v = 2 * s + end;
      EXPECT_EQ((Rgba{k[4 * v], k[4 * v + 1], k[4 * v + 2], k[4 * v + 3]}), expected[s]);
    }
  }
}

TEST(ContourLines, NothingIsDrawnWithoutValuesOrLevels) {
  // Corners a and b already span 0 to 1, so with a finite third corner and usable levels lines
  // would appear; each row spoils just one of the two.
  const ContourCorner a = Corner(0, 0, 0.0), b = Corner(1, 0, 1.0), c = Corner(0, 1, kNaN);
  struct Case {
    const char* name;
    ContourLevels levels;
    ContourCorner last;
  } cases[] = {
      {"a corner without a value", {0.0, 0.25, 5}, c},
      {"an infinite corner", {0.0, 0.25, 5}, Corner(0, 1, std::numeric_limits<double>::infinity())},
      {"no level", {0.0, 0.25, 0}, Corner(0, 1, 0.5)},
      {"a negative count", {0.0, 0.25, -2}, Corner(0, 1, 0.5)},
      {"an interval that is not a number", {0.0, kNaN, 5}, Corner(0, 1, 0.5)},
      {"an infinite interval",
       {0.0, std::numeric_limits<double>::infinity(), 5},
       Corner(0, 1, 0.5)},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    CGeometryBatch batch(CGeometryBatch::kLines);
    Lines(k.levels).AddTriangle(a, b, k.last, batch);
    EXPECT_TRUE(batch.IsEmpty());
  }
}

}  // namespace
