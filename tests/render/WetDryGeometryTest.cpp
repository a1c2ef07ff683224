#include "render/WetDryGeometry.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

constexpr double kThreshold = 0.1;
constexpr double kTolerance = 1e-5;  // positions are stored as floats

struct Point {
  double x, y, z;
};

Vertex3 PositionOf(const CGeometryBatch& batch, std::size_t k) {
  const std::vector<float>& p = batch.Positions();
  return {p[3 * k], p[3 * k + 1], p[3 * k + 2]};
}
Rgba ColourOf(const CGeometryBatch& batch, std::size_t k) {
  const std::vector<std::uint8_t>& c = batch.Colours();
  return {c[4 * k], c[4 * k + 1], c[4 * k + 2], c[4 * k + 3]};
}
std::array<float, 3> NormalOf(const CGeometryBatch& batch, std::size_t k) {
  const std::vector<float>& n = batch.Normals();
  return {n[3 * k], n[3 * k + 1], n[3 * k + 2]};
}
std::array<float, 2> TexCoordOf(const CGeometryBatch& batch, std::size_t k) {
  const std::vector<float>& t = batch.TexCoords();
  return {t[2 * k], t[2 * k + 1]};
}

void ExpectPositions(const CGeometryBatch& batch, const std::vector<Point>& expected) {
  ASSERT_EQ(batch.VertexCount(), expected.size());
  for (std::size_t k = 0; k < expected.size(); ++k) {
    SCOPED_TRACE("vertex " + std::to_string(k));
    const Vertex3 p = PositionOf(batch, k);
    EXPECT_NEAR(p.x, expected[k].x, kTolerance);
    EXPECT_NEAR(p.y, expected[k].y, kTolerance);
    EXPECT_NEAR(p.z, expected[k].z, kTolerance);
  }
}

void ExpectTexCoords(const CGeometryBatch& batch, const std::vector<std::array<float, 2>>& uv) {
  ASSERT_EQ(batch.VertexCount(), uv.size());
  for (std::size_t k = 0; k < uv.size(); ++k) {
    SCOPED_TRACE("vertex " + std::to_string(k));
    EXPECT_EQ(TexCoordOf(batch, k), uv[k]);
  }
}

// An anticlockwise triangle with every quantity different at each corner, so that a crossing
// point read from the wrong corner or with the wrong parameter shows in every coordinate.
struct TriangleFixture {
  LayerCorner a{0.0, 0.0, 1.0, 1.5, 2.0, 0.0};
  LayerCorner b{4.0, 0.0, 2.0, 2.6, 5.0, 0.0};
  LayerCorner c{0.0, 4.0, 3.0, 3.4, 10.0, 0.0};
  void SetDepths(double da, double db, double dc) {
    a.depth = da;
    b.depth = db;
    c.depth = dc;
  }
};

const CRampColours kRamp(0.0, 10.0, kBlueToRedColorMap, 0);

TEST(WetDryGeometry, CrossingPointCarriesOneParameterThroughEveryQuantity) {
  const LayerCorner a{0.0, 0.0, 1.0, 1.0, 2.0, 0.0};
  const LayerCorner b{4.0, 2.0, 3.0, 3.4, 6.0, 0.4};
  // t = (0.1 - 0) / (0.4 - 0) = 0.25 from a, and the same point walked from b.
  for (const auto& [from, to] : {std::pair{a, b}, std::pair{b, a}}) {
    SCOPED_TRACE(from.depth == 0.0 ? "from a" : "from b");
    const LayerCorner p = CrossingPoint(from, to, kThreshold);
    EXPECT_DOUBLE_EQ(p.x, 1.0);
    EXPECT_DOUBLE_EQ(p.y, 0.5);
    EXPECT_DOUBLE_EQ(p.z, 1.5);
    EXPECT_DOUBLE_EQ(p.surface, 1.6);
    EXPECT_DOUBLE_EQ(p.value, 3.0);
    EXPECT_DOUBLE_EQ(p.depth, kThreshold);
  }
}

TEST(WetDryGeometry, CrossingBetweenEqualBedHeightsLiesExactlyAtThatHeight) {
  const LayerCorner dry{0.0, 0.0, 0.7, 0.72, 1.0, 0.02};
  const LayerCorner wet{3.0, 1.0, 0.7, 1.3, 4.0, 0.6};
  const LayerCorner p = CrossingPoint(dry, wet, 0.04);
  EXPECT_EQ(p.z, 0.7);
  EXPECT_GT(p.surface, dry.surface);
  EXPECT_LT(p.surface, wet.surface);
}

TEST(WetDryGeometry, CrossingOnAnEdgeOfOneDepthIsItsStart) {
  const LayerCorner a{1.0, 2.0, 3.0, 4.0, 5.0, 0.3};
  const LayerCorner b{7.0, 8.0, 9.0, 10.0, 11.0, 0.3};
  const LayerCorner p = CrossingPoint(a, b, kThreshold);
  EXPECT_EQ(p.x, 1.0);
  EXPECT_EQ(p.value, 5.0);
}

struct WetCutCase {
  const char* name;
  double depths[3];
  std::vector<Point> bedVertices;  // x, y and the interpolated bed height
};

TEST(WetDryGeometry, WetPartIsCutAtTheDryLineInTheTrianglesWinding) {
  const std::vector<WetCutCase> cases = {
      // P on a-b at t 0.25, Q on a-c at t 0.125: the quad (Q, P, b, c).
      {"first corner dry",
       {0.0, 0.4, 0.8},
       {{0, 0.5, 1.25}, {1, 0, 1.25}, {4, 0, 2}, {0, 0.5, 1.25}, {4, 0, 2}, {0, 4, 3}}},
      // The dry corner b is followed by c: P on b-c at 0.125, Q on b-a at 0.25: (Q, P, c, a).
      {"second corner dry",
       {0.4, 0.0, 0.8},
       {{3, 0, 1.75}, {3.5, 0.5, 2.125}, {0, 4, 3}, {3, 0, 1.75}, {0, 4, 3}, {0, 0, 1}}},
      // Wet c alone: crossings at t 0.8 from c towards a and towards b.
      {"two corners dry", {0.0, 0.0, 0.5}, {{0, 4, 3}, {0, 0.8, 1.4}, {3.2, 0.8, 2.2}}},
      // a at the threshold is wet: one dry corner (b), its crossing towards a is a itself.
      {"depth at the threshold is wet",
       {0.1, 0.0, 0.5},
       {{0, 0, 1}, {3.2, 0.8, 2.2}, {0, 4, 3}, {0, 0, 1}, {0, 4, 3}, {0, 0, 1}}},
      {"all wet", {0.2, 0.3, 0.1}, {}},
      {"all dry", {0.0, 0.05, 0.09}, {}},
  };
  for (const WetCutCase& test : cases) {
    SCOPED_TRACE(test.name);
    TriangleFixture t;
    t.SetDepths(test.depths[0], test.depths[1], test.depths[2]);
    CGeometryBatch triangles(CGeometryBatch::kTriangles, CGeometryBatch::kNormals);
    CGeometryBatch walls(CGeometryBatch::kTriangles, CGeometryBatch::kNormals);
    AddWetPart(t.a, t.b, t.c, kThreshold, false, kRamp, 0.5f, triangles, walls);
    ExpectPositions(triangles, test.bedVertices);
    EXPECT_TRUE(walls.IsEmpty());  // no water face on the bed
    for (std::size_t k = 0; k < triangles.VertexCount(); ++k)
      EXPECT_EQ(NormalOf(triangles, k), (std::array<float, 3>{-4.0f, -8.0f, 16.0f}));
  }
}

TEST(WetDryGeometry, WetPartOnTheSurfaceTakesInterpolatedHeightsValuesAndTheSteepenedNormal) {
  TriangleFixture t;
  t.SetDepths(0.0, 0.4, 0.8);
  CGeometryBatch triangles(CGeometryBatch::kTriangles, CGeometryBatch::kNormals);
  CGeometryBatch walls(CGeometryBatch::kTriangles, CGeometryBatch::kNormals);
  AddWetPart(t.a, t.b, t.c, kThreshold, true, kRamp, 0.5f, triangles, walls);

  // P = a + 0.25 (b - a), Q = a + 0.125 (c - a).
  const double pSurface = 1.775, qSurface = 1.7375, pValue = 2.75, qValue = 3.0;
  ExpectPositions(triangles, {{0, 0.5, qSurface},
                              {1, 0, pSurface},
                              {4, 0, 2.6},
                              {0, 0.5, qSurface},
                              {4, 0, 2.6},
                              {0, 4, 3.4}});
  const std::vector<double> values = {qValue, pValue, 5.0, qValue, 5.0, 10.0};
  for (std::size_t k = 0; k < values.size(); ++k) {
    SCOPED_TRACE("vertex " + std::to_string(k));
    EXPECT_EQ(ColourOf(triangles, k), kRamp(values[k], 0.5f));
    // TriangleNormal of (a, b, c) at 15 x surface: (0, 0, 22.5), (4, 0, 39), (0, 4, 51).
    const std::array<float, 3> n = NormalOf(triangles, k);
    EXPECT_FLOAT_EQ(n[0], -66.0f);
    EXPECT_FLOAT_EQ(n[1], -114.0f);
    EXPECT_FLOAT_EQ(n[2], 16.0f);
  }
  ASSERT_NE(ColourOf(triangles, 0), ColourOf(triangles, 1));  // the fixture tells P from Q

  // The water's face along the dry line: P at its surface and bed, then Q at its bed and surface.
  ExpectPositions(walls, {{1, 0, pSurface},
                          {1, 0, 1.25},
                          {0, 0.5, 1.25},
                          {1, 0, pSurface},
                          {0, 0.5, 1.25},
                          {0, 0.5, qSurface}});
  const std::vector<double> wallValues = {pValue, pValue, qValue, pValue, qValue, qValue};
  for (std::size_t k = 0; k < wallValues.size(); ++k)
    EXPECT_EQ(ColourOf(walls, k), kRamp(wallValues[k], 0.5f));
}

TEST(WetDryGeometry, WetPartOfOneWetCornerHasItsFaceBetweenTheTwoCrossings) {
  TriangleFixture t;
  t.SetDepths(0.0, 0.0, 0.5);
  CGeometryBatch triangles(CGeometryBatch::kTriangles, CGeometryBatch::kNormals);
  CGeometryBatch walls(CGeometryBatch::kTriangles, CGeometryBatch::kNormals);
  AddWetPart(t.a, t.b, t.c, kThreshold, true, kRamp, 1.0f, triangles, walls);

  // Crossings at t 0.8 from c: towards a (0, 0.8), towards b (3.2, 0.8).
  const Point towardsA{0, 0.8, 1.5 + 0.2 * 1.9}, towardsB{3.2, 0.8, 2.6 + 0.2 * 0.8};
  ExpectPositions(triangles, {{0, 4, 3.4}, towardsA, towardsB});
  const double bedA = 1.0 + 0.2 * 2.0, bedB = 2.0 + 0.2 * 1.0;
  ExpectPositions(walls,
                  {towardsB, {3.2, 0.8, bedB}, {0, 0.8, bedA}, towardsB, {0, 0.8, bedA}, towardsA});
}

TEST(WetDryGeometry, WetPartAddsToTheBatchesItIsGiven) {
  TriangleFixture t;
  t.SetDepths(0.0, 0.4, 0.8);
  CGeometryBatch triangles(CGeometryBatch::kTriangles, CGeometryBatch::kNormals);
  CGeometryBatch walls(CGeometryBatch::kTriangles, CGeometryBatch::kNormals);
  AddWetPart(t.a, t.b, t.c, kThreshold, true, kRamp, 1.0f, triangles, walls);
  AddWetPart(t.b, t.c, t.a, kThreshold, true, kRamp, 1.0f, triangles, walls);
  EXPECT_EQ(triangles.VertexCount(), 12u);
  EXPECT_EQ(walls.VertexCount(), 12u);
  // The same cut, begun at another corner of the same winding.
  for (std::size_t k = 0; k < 6; ++k) {
    const Vertex3 first = PositionOf(triangles, k), second = PositionOf(triangles, 6 + k);
    EXPECT_FLOAT_EQ(first.x, second.x);
    EXPECT_FLOAT_EQ(first.y, second.y);
    EXPECT_FLOAT_EQ(first.z, second.z);
  }
}

struct PatchCase {
  const char* name;
  double depths[3];
  std::vector<Point> bedVertices;  // before the lift
  std::vector<std::array<float, 2>> texCoords;
};

TEST(WetDryGeometry, DryPatchCoversTheDryPartWithItsTextureCorners) {
  const std::vector<std::array<float, 2>> triangleUv = {{0, 0}, {1, 0}, {1, 1}};
  const std::vector<std::array<float, 2>> quadUv = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};
  const std::vector<PatchCase> cases = {
      {"no dry corner", {0.2, 0.3, 0.4}, {}, {}},
      // From the dry corner a towards b (t 0.25), then towards c (t 0.125).
      {"one dry corner", {0.0, 0.4, 0.8}, {{0, 0, 1}, {1, 0, 1.25}, {0, 0.5, 1.25}}, triangleUv},
      // The dry corners a and b, then where the water begins on c's edges (t 0.8 from c).
      {"two dry corners",
       {0.0, 0.0, 0.5},
       {{0, 0, 1}, {4, 0, 2}, {3.2, 0.8, 2.2}, {0, 0, 1}, {3.2, 0.8, 2.2}, {0, 0.8, 1.4}},
       quadUv},
      // Wet a: the dry b and c in the winding, then towards c and towards b from a.
      {"two dry corners after the wet one",
       {0.5, 0.0, 0.0},
       {{4, 0, 2}, {0, 4, 3}, {0, 3.2, 2.6}, {4, 0, 2}, {0, 3.2, 2.6}, {3.2, 0, 1.8}},
       quadUv},
      {"three dry corners", {0.0, 0.05, 0.09}, {{0, 0, 1}, {4, 0, 2}, {0, 4, 3}}, triangleUv},
      // The same depths are wet for the cut: the shading draws the whole triangle, and the
      // patch covers it whole.
      {"three corners at the threshold",
       {0.1, 0.1, 0.1},
       {{0, 0, 1}, {4, 0, 2}, {0, 4, 3}},
       triangleUv},
  };
  const double lift = 0.5;
  for (const PatchCase& test : cases) {
    SCOPED_TRACE(test.name);
    TriangleFixture t;
    t.SetDepths(test.depths[0], test.depths[1], test.depths[2]);
    CGeometryBatch patches(CGeometryBatch::kTriangles, CGeometryBatch::kTexCoords);
    AddDryPatch(t.a, t.b, t.c, kThreshold, lift, 0.5f, patches);
    std::vector<Point> lifted = test.bedVertices;
    for (Point& p : lifted) p.z += lift;
    ExpectPositions(patches, lifted);
    ExpectTexCoords(patches, test.texCoords);
    for (std::size_t k = 0; k < patches.VertexCount(); ++k)
      EXPECT_EQ(ColourOf(patches, k), (Rgba{204, 204, 204, 128}));
  }
}

TEST(WetDryGeometry, ThresholdDepthsAreWetForTheCutAndDryForThePatch) {
  TriangleFixture t;
  t.SetDepths(kThreshold, kThreshold, kThreshold);
  CGeometryBatch triangles(CGeometryBatch::kTriangles, CGeometryBatch::kNormals);
  CGeometryBatch walls(CGeometryBatch::kTriangles, CGeometryBatch::kNormals);
  CGeometryBatch patches(CGeometryBatch::kTriangles, CGeometryBatch::kTexCoords);
  AddWetPart(t.a, t.b, t.c, kThreshold, true, kRamp, 1.0f, triangles, walls);
  AddDryPatch(t.a, t.b, t.c, kThreshold, 0.0, 1.0f, patches);
  EXPECT_TRUE(triangles.IsEmpty());  // wholly wet: the caller shades it whole
  EXPECT_EQ(patches.VertexCount(), 3u);
}

TEST(WetDryGeometry, SideWallRunsFromTheSurfaceInValueColoursToTheBedInHeightColours) {
  const LayerCorner a{0.0, 0.0, 1.0, 2.0, 2.0, 1.0};
  const LayerCorner b{4.0, 2.0, 3.0, 3.5, 8.0, 0.5};
  const CRampColours heights(0.0, 4.0, kGrayColorMap, 0);
  CGeometryBatch quads(CGeometryBatch::kTriangles, CGeometryBatch::kNormals);
  AddSideWall(a, b, kRamp, heights, 0.5f, quads);

  ExpectPositions(quads, {{0, 0, 2}, {0, 0, 1}, {4, 2, 3}, {0, 0, 2}, {4, 2, 3}, {4, 2, 3.5}});
  const std::vector<Rgba> colours = {kRamp(2.0, 0.5f), heights(1.0, 0.5f), heights(3.0, 0.5f),
                                     kRamp(2.0, 0.5f), heights(3.0, 0.5f), kRamp(8.0, 0.5f)};
  for (std::size_t k = 0; k < colours.size(); ++k) {
    SCOPED_TRACE("vertex " + std::to_string(k));
    EXPECT_EQ(ColourOf(quads, k), colours[k]);
  }
  // Distinct colours at every vertex of an edge, so that a swapped ramp would show.
  ASSERT_NE(kRamp(2.0, 0.5f), heights(1.0, 0.5f));
  ASSERT_NE(heights(3.0, 0.5f), kRamp(8.0, 0.5f));
  // Horizontal, to the right of a -> b: outwards for a cell's anticlockwise border edge.
  EXPECT_EQ(NormalOf(quads, 0), (std::array<float, 3>{2.0f, -4.0f, 0.0f}));
}

TEST(WetDryGeometry, BoundaryWallIsALineAndWithTheFrameAWallDownToTheBase) {
  const Vertex3 a{1.0, 2.0, 3.0}, b{4.0, 6.0, 5.0};
  const int red = 0x0000FF, green = 0x00FF00;
  for (const bool frame3D : {false, true}) {
    SCOPED_TRACE(frame3D ? "3D frame" : "lines only");
    CGeometryBatch lines(CGeometryBatch::kLines);
    CGeometryBatch walls(CGeometryBatch::kTriangles,
                         CGeometryBatch::kNormals | CGeometryBatch::kTexCoords);
    AddBoundaryWall(a, b, -1.0, frame3D, red, green, lines, walls);

    ExpectPositions(lines, {{1, 2, 3}, {4, 6, 5}});
    EXPECT_EQ(ColourOf(lines, 0), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(ColourOf(lines, 1), (Rgba{255, 0, 0, 255}));
    if (!frame3D) {
      EXPECT_TRUE(walls.IsEmpty());
      continue;
    }
    // a, b, b at the base, a at the base as two triangles.
    ExpectPositions(walls, {{1, 2, 3}, {4, 6, 5}, {4, 6, -1}, {1, 2, 3}, {4, 6, -1}, {1, 2, -1}});
    ExpectTexCoords(walls, {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}});
    // dx 3, dy 4, h = 5 - (-1) = 6: (dy h, -h dx, 0).
    for (std::size_t k = 0; k < walls.VertexCount(); ++k) {
      EXPECT_EQ(NormalOf(walls, k), (std::array<float, 3>{24.0f, -18.0f, 0.0f}));
      EXPECT_EQ(ColourOf(walls, k), (Rgba{0, 255, 0, 255}));
    }
  }
}

TEST(WetDryGeometry, SurfaceFanRunsFromReddishGreyAtTheTopToAlmostWhiteAtTheBottom) {
  EXPECT_EQ(SurfaceFanColour(5.0, 0.0, 5.0), (Rgba{175, 125, 125, 255}));
  EXPECT_EQ(SurfaceFanColour(0.0, 0.0, 5.0), (Rgba{250, 250, 250, 255}));
  EXPECT_EQ(SurfaceFanColour(2.0, 0.0, 5.0), (Rgba{220, 200, 200, 255}));
  // Far below the range it stays at full components instead of wrapping round.
  EXPECT_EQ(SurfaceFanColour(-50.0, 0.0, 5.0), (Rgba{255, 255, 255, 255}));
  // A flat range divides by nothing: every height takes the top colour.
  EXPECT_EQ(SurfaceFanColour(3.0, 3.0, 3.0), (Rgba{175, 125, 125, 255}));
}

TEST(WetDryGeometry, SurfaceFanIsFourTrianglesToTheCellCentreLoweredByMode) {
  // Corners at heights 1, 2, 4, 1: the centre (1, 1) at their mean 2.
  const LayerCorner corners[4] = {{0.0, 0.0, 1.0, 0.0, 0.0, 0.0},
                                  {2.0, 0.0, 2.0, 0.0, 0.0, 0.0},
                                  {2.0, 2.0, 4.0, 0.0, 0.0, 0.0},
                                  {0.0, 2.0, 1.0, 0.0, 0.0, 0.0}};
  const double d = 0.04, meshZSpan = 10.0, sMin = 0.0, sMax = 5.0;
  struct ModeCase {
    int mode;
    double drop;
  };
  for (const ModeCase& test : {ModeCase{0, 0.04}, ModeCase{1, 0.14}}) {
    SCOPED_TRACE("mode " + std::to_string(test.mode));
    CGeometryBatch triangles(CGeometryBatch::kTriangles,
                             CGeometryBatch::kNormals | CGeometryBatch::kTexCoords);
    AddSurfaceFan(corners, test.mode, d, meshZSpan, sMin, sMax, triangles);

    const double h = test.drop;
    ExpectPositions(triangles, {{0, 0, 1 - h},
                                {2, 0, 2 - h},
                                {1, 1, 2 - h},
                                {2, 0, 2 - h},
                                {2, 2, 4 - h},
                                {1, 1, 2 - h},
                                {2, 2, 4 - h},
                                {0, 2, 1 - h},
                                {1, 1, 2 - h},
                                {0, 2, 1 - h},
                                {0, 0, 1 - h},
                                {1, 1, 2 - h}});
    // Heights 1, 2 and 4 of the range 0..5 (the centre at 2).
    const Rgba at1{235, 225, 225, 255}, at2{220, 200, 200, 255}, at4{190, 150, 150, 255};
    const std::vector<Rgba> colours = {at1, at2, at2, at2, at4, at2, at4, at1, at2, at1, at1, at2};
    for (std::size_t k = 0; k < colours.size(); ++k) {
      SCOPED_TRACE("vertex " + std::to_string(k));
      EXPECT_EQ(ColourOf(triangles, k), colours[k]);
      const std::array<float, 2> uv = TexCoordOf(triangles, k);
      EXPECT_EQ(
          uv,
          (std::array<std::array<float, 2>, 3>{{{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}}}[k % 3]));
    }
    // The first triangle's normal from its unlowered corners: (0,0,1), (2,0,2), (1,1,2).
    EXPECT_EQ(NormalOf(triangles, 0), (std::array<float, 3>{-1.0f, -1.0f, 2.0f}));
  }

  CGeometryBatch none(CGeometryBatch::kTriangles, CGeometryBatch::kNormals);
  AddSurfaceFan(corners, 2, d, meshZSpan, sMin, sMax, none);
  EXPECT_TRUE(none.IsEmpty());
}

}  // namespace
