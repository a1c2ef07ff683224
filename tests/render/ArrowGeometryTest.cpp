/*
 * Checks how one velocity arrow is drawn. ComputeArrow turns a base point, a direction and a shape
 * into the tip, the head base and four head corners, or returns false when there is nothing to
 * draw. AddArrow then puts the shaft into a line batch and the head into the line or triangle
 * batch, depending on the head type. The expected points are worked out here with small vector
 * helpers, and points read back from a batch are compared more loosely than computed ones.
 */
#include "render/ArrowGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kTolerance = 1e-12;

Vertex3 Minus(const Vertex3& a, const Vertex3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
double Dot(const Vertex3& a, const Vertex3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double Length(const Vertex3& a) { return std::sqrt(Dot(a, a)); }
// Zero for parallel vectors, which the direction check uses. Swapping the arguments flips the
// sign, so their order matters where normals are compared.
Vertex3 Cross(const Vertex3& a, const Vertex3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

void ExpectNear(const Vertex3& actual, const Vertex3& expected, double tolerance = kTolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Positions are packed three to a vertex, so vertex 2 starts at index 6.
Vertex3 VertexOf(const CGeometryBatch& batch, std::size_t n) {
  const auto& p = batch.Positions();
  return {p[3 * n], p[3 * n + 1], p[3 * n + 2]};
}

// Away from zero on every axis, so a result that left out the base would not pass by chance.
const Vertex3 kBase{3.0, -2.0, 1.5};

TEST(ArrowGeometry, UniformArrowsAreAllOneLengthAlongTheirDirection) {
  ArrowShape shape;
  shape.sizingType = 0;
  shape.length = 0.5 * 4.0;  // scale x spacing
  for (const Vertex3& direction :
       {Vertex3{0.01, 0.02, 0.0}, Vertex3{3.0, -4.0, 0.5}, Vertex3{-70.0, 10.0, -2.0}}) {
    SCOPED_TRACE(direction.x);
    ArrowPoints arrow;
    ASSERT_TRUE(ComputeArrow(kBase, direction, shape, nullptr, arrow));
    const Vertex3 shaft = Minus(arrow.tip, kBase);
    EXPECT_NEAR(Length(shaft), 2.0, kTolerance);
    // The cross product grows with the direction, whose length reaches about 71 here, and its
    // rounding error grows too; hence the wider tolerance.
    EXPECT_NEAR(Length(Cross(shaft, direction)), 0.0, 1e-9);  // parallel
    EXPECT_GT(Dot(shaft, direction), 0.0);                    // and the same way
  }
}

TEST(ArrowGeometry, ScaledArrowsAreFullLengthAtTheMeanSpeedAndInProportionBesides) {
  ArrowShape shape;
  shape.sizingType = 1;
  shape.length = 0.5 * 4.0;
  shape.magnitude = 2.5;  // the mean speed
  // The factor is length / magnitude = 2.0 / 2.5 = 0.8, the one used for the tip below. Speeds of
  // 2.5, 0.5 and 5.0 therefore give lengths of 2.0, 0.4 and 4.0; a fast arrow is not cut off at
  // the full length.
  const struct {
    Vertex3 direction;
    double length;
  } cases[] = {{{1.5, 2.0, 0.0}, 2.0}, {{0.3, -0.4, 0.0}, 0.4}, {{0.0, 0.0, -5.0}, 4.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    ArrowPoints arrow;
    ASSERT_TRUE(ComputeArrow(kBase, c.direction, shape, nullptr, arrow));
    ExpectNear(arrow.tip, {kBase.x + c.direction.x * 0.8, kBase.y + c.direction.y * 0.8,
                           kBase.z + c.direction.z * 0.8});
    EXPECT_NEAR(Length(Minus(arrow.tip, kBase)), c.length, kTolerance);
  }
}

TEST(ArrowGeometry, NoArrowWithoutDirectionOrWithoutAMeanSpeed) {
  // Keeps the default sizing type, which has to be the scaled one for the case with a mean of 0 to
  // give no arrow.
  ArrowShape scaled;
  scaled.magnitude = 1.0;
  ArrowShape noMean = scaled;
  noMean.magnitude = 0.0;
  ArrowShape uniform;
  uniform.sizingType = 0;
  const struct {
    const char* name;
    Vertex3 direction;
    ArrowShape shape;
  } cases[] = {
      {"zero velocity", {0.0, 0.0, 0.0}, scaled},
      {"at the threshold", {1e-15, 0.0, 0.0}, uniform},
      {"scaled against a mean of 0", {1.0, 1.0, 0.0}, noMean},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ArrowPoints arrow;
    EXPECT_FALSE(ComputeArrow(kBase, c.direction, c.shape, nullptr, arrow));
  }
  ArrowPoints arrow;
  // The limit itself is excluded: 1e-15 above gives no arrow, while 2e-15 is enough for one of
  // full length.
  EXPECT_TRUE(ComputeArrow(kBase, {2e-15, 0.0, 0.0}, uniform, nullptr, arrow));
}

TEST(ArrowGeometry, HeadBaseAtEightyPercentAndHalfWidthFromTheHeadAngle) {
  ArrowShape shape;
  shape.sizingType = 0;
  shape.length = 5.0;
  shape.zScale = 2.0;
  const Vertex3 direction{3.0, 4.0, 0.0};  // off the axes: sine and cosine both count
  ArrowPoints arrow;
  ASSERT_TRUE(ComputeArrow(kBase, direction, shape, nullptr, arrow));
  ASSERT_TRUE(arrow.hasHead);
  // The direction is 5 long, like the shape, so the tip is simply the base plus (3, 4, 0).
  ExpectNear(arrow.tip, {6.0, 2.0, 1.5});
  ExpectNear(arrow.headBase, {kBase.x + 0.8 * 3.0, kBase.y + 0.8 * 4.0, 1.5});
  // tan(20 degrees) x 0.2 x 5 = 0.364, from the default head angle and head length. The factor
  // must equal the one used by the geometry: pi / 180 differs from it by about 3e-10, which would
  // already exceed the 1e-12 tolerance here.
  const double halfWidth = std::tan(20.0 * 0.017453292222222222) * 0.2 * 5.0;
  // Beside the shaft in the plan, to its right (H1) and left (H2).
  ExpectNear(arrow.h1,
             {arrow.headBase.x + 0.8 * halfWidth, arrow.headBase.y - 0.6 * halfWidth, 1.5});
  // The shaft's unit direction in the plan is (0.6, 0.8). A right turn makes it (0.8, -0.6) for
  // H1, and a left turn (-0.8, 0.6) for H2.
  ExpectNear(arrow.h2,
             {arrow.headBase.x - 0.8 * halfWidth, arrow.headBase.y + 0.6 * halfWidth, 1.5});
  // Above and below the head base, as high as wide once the scene scales z by 2.
  ExpectNear(arrow.v1, {arrow.headBase.x, arrow.headBase.y, 1.5 + halfWidth / 2.0});
  ExpectNear(arrow.v2, {arrow.headBase.x, arrow.headBase.y, 1.5 - halfWidth / 2.0});
}

TEST(ArrowGeometry, RisingArrowHasItsVerticalCornersSquareToTheShaft) {
  ArrowShape shape;
  shape.sizingType = 0;
  shape.length = 2.0;
  shape.headLength = 0.25;
  shape.headAngle = 30.0;
  const Vertex3 direction{1.0, -2.0, 1.5};
  ArrowPoints arrow;
  ASSERT_TRUE(ComputeArrow(kBase, direction, shape, nullptr, arrow));
  ASSERT_TRUE(arrow.hasHead);
  const Vertex3 shaft = Minus(arrow.tip, kBase);
  const double halfWidth = std::tan(30.0 * kArrowDegreesToRadians) * 0.25 * 2.0;
  // With the default z scale all four corners lie at the same distance, tan(30 degrees) x 0.25 x 2
  // = 0.289, in the plane through the head base square to the shaft. The vertical pair must
  // therefore lean back as the arrow rises.
  for (const Vertex3& corner : {arrow.v1, arrow.v2, arrow.h1, arrow.h2}) {
    const Vertex3 out = Minus(corner, arrow.headBase);
    EXPECT_NEAR(Dot(out, shaft), 0.0, 1e-12);
    EXPECT_NEAR(Length(out), halfWidth, 1e-12);
  }
  EXPECT_GT(arrow.v1.z, arrow.headBase.z);
  EXPECT_LT(arrow.v2.z, arrow.headBase.z);
}

TEST(ArrowGeometry, ArrowStraightUpOrDownIsItsShaftOnly) {
  ArrowShape shape;
  shape.sizingType = 0;
  shape.length = 1.0;
  // The last direction is not exactly vertical: a plan part of 1e-12 is still too small to give
  // the head a sideways direction.
  for (const Vertex3& direction :
       {Vertex3{0.0, 0.0, 3.0}, Vertex3{0.0, 0.0, -1.0}, Vertex3{1e-12, 0.0, 1.0}}) {
    SCOPED_TRACE(direction.z);
    ArrowPoints arrow;
    ASSERT_TRUE(ComputeArrow(kBase, direction, shape, nullptr, arrow));
    EXPECT_FALSE(arrow.hasHead);
    CGeometryBatch lines(CGeometryBatch::kLines);
    CGeometryBatch triangles(CGeometryBatch::kTriangles, CGeometryBatch::kNormals);
    AddArrow(arrow, kFilledArrowHead, Rgba{}, lines, triangles);
    AddArrow(arrow, kLineArrowHead, Rgba{}, lines, triangles);
    // Two vertices for the shaft from each of the two calls; neither head type adds anything when
    // hasHead is false.
    ASSERT_EQ(lines.VertexCount(), 4u);
    EXPECT_EQ(triangles.VertexCount(), 0u);
    ExpectNear(VertexOf(lines, 0), kBase, 1e-6);
    ExpectNear(VertexOf(lines, 1), arrow.headBase, 1e-6);
    // Dividing by a plan length of zero would leave values here that are not finite.
    for (std::size_t n = 0; n < 4; ++n) {
      EXPECT_TRUE(std::isfinite(lines.Positions()[3 * n]));
      EXPECT_TRUE(std::isfinite(lines.Positions()[3 * n + 2]));
    }
  }
}

TEST(ArrowGeometry, ProjectedArrowLiesInThePlaneOfItsNeighbours) {
  ArrowShape shape;
  shape.sizingType = 0;
  shape.length = 1.0;
  // Taking away the part along the normal can leave a rounding remainder instead of an exact zero,
  // so the velocity straight across the plane needs a suitable threshold to count as nothing.
  shape.tolerance = kProjectedArrowTolerance;
  const Vertex3 base{0.0, 0.0, 0.0};
  // A plane rising 1 in x: z = x.
  const ArrowPlane plane{{1.0, 0.0, 1.0}, {0.0, 1.0, 0.0}};
  ArrowPoints arrow;
  ASSERT_TRUE(ComputeArrow(base, {1.0, 0.0, 0.0}, shape, &plane, arrow));
  // (1, 0, 0) less its part along the normal (-1, 0, 1) / sqrt 2.
  ExpectNear(arrow.tip, {0.5, 0.0, 0.5});
  // The projected arrow is about 0.707 long, not 1: it is not stretched back to the shape's length
  // after losing its part along the normal.
  EXPECT_TRUE(arrow.hasHead);

  // A velocity straight across the plane leaves nothing to draw.
  EXPECT_FALSE(ComputeArrow(base, {-1.0, 0.0, 1.0}, shape, &plane, arrow));

  // Collinear neighbours span no plane: the arrow is drawn as it is.
  const ArrowPlane line{{1.0, 1.0, 1.0}, {2.0, 2.0, 2.0}};
  // The cross product of these neighbours is (0, 0, 0), which cannot be scaled to a unit normal.
  ASSERT_TRUE(ComputeArrow(base, {1.0, 0.0, 0.0}, shape, &line, arrow));
  ExpectNear(arrow.tip, {1.0, 0.0, 0.0});
}

TEST(ArrowGeometry, HeadTypesAddTheirLinesOrTrianglesAfterTheShaft) {
  ArrowShape shape;
  shape.sizingType = 0;
  shape.length = 2.0;
  ArrowPoints arrow;
  ASSERT_TRUE(ComputeArrow(kBase, {1.0, 2.0, 0.5}, shape, nullptr, arrow));
  const Rgba colour{10, 20, 30, 255};
  // The counts are vertices. The shaft takes 2; the plain head adds 12 line segments, the filled
  // head 4 triangles and the line head 4 barbs. An unknown type, such as 7 or -1, still draws the
  // shaft.
  const struct {
    int type;
    std::size_t lines, triangles;
  } cases[] = {{kPlainArrowHead, 2 + 24, 0},
               {kFilledArrowHead, 2, 12},
               {kLineArrowHead, 2 + 8, 0},
               {7, 2, 0},
               {-1, 2, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    CGeometryBatch lines(CGeometryBatch::kLines);
    CGeometryBatch triangles(CGeometryBatch::kTriangles, CGeometryBatch::kNormals);
    AddArrow(arrow, c.type, colour, lines, triangles);
    EXPECT_EQ(lines.VertexCount(), c.lines);
    EXPECT_EQ(triangles.VertexCount(), c.triangles);
    ExpectNear(VertexOf(lines, 0), kBase, 1e-6);
    ExpectNear(VertexOf(lines, 1), arrow.headBase, 1e-6);  // the shaft stops at the head
    // Colours are packed four to a vertex, so index 4 starts the second vertex. Alpha is filled in
    // as 255 here, so only red, green and blue are compared.
    EXPECT_EQ((Rgba{lines.Colours()[4], lines.Colours()[5], lines.Colours()[6], 255}), colour);
  }

  // "Line": barbs from the tip to V1, V2, H1, H2.
  CGeometryBatch lines(CGeometryBatch::kLines);
  CGeometryBatch triangles(CGeometryBatch::kTriangles, CGeometryBatch::kNormals);
  AddArrow(arrow, kLineArrowHead, colour, lines, triangles);
  const Vertex3 barbs[] = {arrow.v1, arrow.v2, arrow.h1, arrow.h2};
  for (int n = 0; n < 4; ++n) {
    // The shaft occupies vertices 0 and 1, so barb n starts at 2 + 2n.
    ExpectNear(VertexOf(lines, 2 + 2 * n), arrow.tip, 1e-6);
    ExpectNear(VertexOf(lines, 3 + 2 * n), barbs[n], 1e-6);
  }

  // "Filled": the triangles (T, H1, V1), (T, V1, H2), (T, H2, V2), (T, V2, H1), each with the
  // normal (T - first) x (first - second).
  lines.Clear();
  // The triangle batch is still empty, because the line head added none, so the first triangle
  // starts at vertex 0.
  AddArrow(arrow, kFilledArrowHead, colour, lines, triangles);
  const Vertex3 corners[] = {arrow.h1, arrow.v1, arrow.h2, arrow.v2};
  for (int n = 0; n < 4; ++n) {
    const Vertex3& first = corners[n];
    // The remainder wraps the last triangle round to H1, which closes the head on all four sides.
    const Vertex3& second = corners[(n + 1) % 4];
    ExpectNear(VertexOf(triangles, 3 * n), arrow.tip, 1e-6);
    ExpectNear(VertexOf(triangles, 3 * n + 1), first, 1e-6);
    ExpectNear(VertexOf(triangles, 3 * n + 2), second, 1e-6);
    const Vertex3 normal = Cross(Minus(arrow.tip, first), Minus(first, second));
    const auto& normals = triangles.Normals();
    // A triangle has nine normal components, three for each vertex; the first vertex's are
    // compared. The normal keeps the length of the cross product and is not scaled to 1.
    EXPECT_NEAR(normals[9 * n], normal.x, 1e-6);
    EXPECT_NEAR(normals[9 * n + 1], normal.y, 1e-6);
    EXPECT_NEAR(normals[9 * n + 2], normal.z, 1e-6);
  }
}

}  // namespace
