#include "render/VectorFieldGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "render/ArrowGeometry.h"
#include "render/PlotLayerStyle.h"

namespace {

// A unit grid of ni x nj nodes at x = i, y = j, z = 0.5, with one velocity for every node.
struct Field {
  std::vector<CMeshNode> nodes;
  std::vector<double> u, v, w, heights;
  // Holds raw pointers into the vectors above, so a copied Field would still read the original's
  // storage, and the Field has to outlive any use of its input.
  VectorFieldInput input;

  Field(int ni, int nj, double uAll, double vAll, double wAll = 0.0) {
    // J is the outer loop, so node (i, j) sits at j * ni + i; the tests' literal indices depend on
    // it, such as 3 for (1, 1) on a 2 x 2 grid.
    for (int j = 0; j < nj; ++j)
      for (int i = 0; i < ni; ++i) {
        CMeshNode node;
        node.Set(i, j, 0.5, 0);
        nodes.push_back(node);
      }
    u.assign(nodes.size(), uAll);
    v.assign(nodes.size(), vAll);
    w.assign(nodes.size(), wAll);
    // Differs from the nodes' z of 0.5, so a base height shows whether it came from the surface or
    // from the node.
    heights.assign(nodes.size(), 2.0);
    // Pointers are taken only once the vectors are full, since push_back may move the storage.
    input.grid.nodes = nodes.data();
    input.grid.ni = ni;
    input.grid.nj = nj;
    input.u = u.data();
    input.v = v.data();
    input.w = w.data();
    input.surfaceHeights = heights.data();
    input.meanMagnitude = 1.0;
    input.magnitudeMin = 0.0;
    input.magnitudeMax = 2.0;
  }
};

PlotLayerStyle UniformLines() {
  PlotLayerStyle style;
  style.vectorType = 0;
  // Line heads keep the whole arrow in the lines batch, which the stride of ten in the helpers
  // below needs.
  style.headType = kLineArrowHead;
  return style;
}

// Each arrow of a "Line" head is its shaft and four barbs: ten vertices, the base first.
constexpr std::size_t kLineArrowVertices = 10;

Vertex3 VertexOf(const CGeometryBatch& batch, std::size_t n) {
  const auto& p = batch.Positions();
  return {p[3 * n], p[3 * n + 1], p[3 * n + 2]};
}

// Takes every tenth vertex, which is a base only when the geometry was built with line heads.
std::vector<Vertex3> Bases(const VectorFieldGeometry& geometry) {
  std::vector<Vertex3> bases;
  for (std::size_t n = 0; n < geometry.lines.VertexCount(); n += kLineArrowVertices)
    bases.push_back(VertexOf(geometry.lines, n));
  return bases;
}

std::set<std::pair<int, int>> NodesWithArrows(const VectorFieldGeometry& geometry) {
  // A remainder means that the stride does not fit, and the bases read below would be arbitrary
  // vertices.
  EXPECT_EQ(geometry.lines.VertexCount() % kLineArrowVertices, 0u);
  // Being a set, it hides a second arrow at the same node; rounding recovers i and j only while
  // the input's origin is zero.
  std::set<std::pair<int, int>> nodes;
  for (const Vertex3& base : Bases(geometry))
    nodes.insert({static_cast<int>(std::lround(base.x)), static_cast<int>(std::lround(base.y))});
  return nodes;
}

std::set<std::pair<int, int>> Grid(std::vector<int> is, std::vector<int> js) {
  std::set<std::pair<int, int>> nodes;
  for (int i : is)
    for (int j : js) nodes.insert({i, j});
  return nodes;
}

// The direction of the first arrow's shaft in the plan, as a unit vector.
std::pair<double, double> FirstDirection(const VectorFieldGeometry& geometry) {
  // Vertices 0 and 1 are the two ends of the shaft, so the batch must hold at least one arrow of
  // non-zero length in the plan.
  const Vertex3 base = VertexOf(geometry.lines, 0), end = VertexOf(geometry.lines, 1);
  const double length = std::hypot(end.x - base.x, end.y - base.y);
  return {(end.x - base.x) / length, (end.y - base.y) / length};
}

TEST(VectorFieldGeometry, StepsVisitEveryStepthLineFromTheFirst) {
  Field field(10, 10, 1.0, 0.5);
  PlotLayerStyle style = UniformLines();
  style.iStep = 2;
  style.jStep = 3;
  EXPECT_EQ(NodesWithArrows(BuildVectorField(field.input, style)),
            Grid({0, 2, 4, 6, 8}, {0, 3, 6, 9}));

  // Steps below 1 are taken as 1.
  style.iStep = 0;
  style.jStep = -2;
  EXPECT_EQ(NodesWithArrows(BuildVectorField(field.input, style)).size(), 100u);
}

TEST(VectorFieldGeometry, VectorPhaseLeavesOutOddOrEvenRows) {
  Field field(3, 6, 1.0, 0.0);
  PlotLayerStyle style = UniformLines();
  // With every row visited, the phase alone decides which rows are missing.
  style.jStep = 1;
  const struct {
    int phase;
    std::vector<int> rows;
  } cases[] = {{0, {0, 1, 2, 3, 4, 5}}, {1, {0, 2, 4}}, {2, {1, 3, 5}}, {5, {1, 3, 5}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.phase);
    field.input.vectorPhase = c.phase;
    EXPECT_EQ(NodesWithArrows(BuildVectorField(field.input, style)), Grid({0, 1, 2}, c.rows));
  }
}

TEST(VectorFieldGeometry, DeadNodesAndStillWaterCarryNoArrow) {
  Field field(4, 3, 1.0, 1.0);
  field.nodes[field.input.grid.Index(1, 0)].code = field.input.grid.deadCode;
  field.nodes[field.input.grid.Index(2, 2)].code = field.input.grid.specialCode;  // still drawn
  // w is 0 already, so clearing u and v leaves this node with no speed at all.
  field.u[field.input.grid.Index(3, 1)] = 0.0;
  field.v[field.input.grid.Index(3, 1)] = 0.0;
  const std::set<std::pair<int, int>> nodes =
      NodesWithArrows(BuildVectorField(field.input, UniformLines()));
  // Twelve nodes less the dead one and the still one.
  EXPECT_EQ(nodes.size(), 10u);
  EXPECT_FALSE(nodes.contains({1, 0}));
  EXPECT_FALSE(nodes.contains({3, 1}));
  EXPECT_TRUE(nodes.contains({2, 2}));

  // Unbound components count as 0: with none bound there is no arrow at all.
  field.input.u = field.input.v = field.input.w = nullptr;
  EXPECT_TRUE(BuildVectorField(field.input, UniformLines()).lines.IsEmpty());
}

TEST(VectorFieldGeometry, GeoreferenceRotationIsTurnedBackIntoTheModelFrame) {
  const struct {
    const char* name;
    double cosine, sine, u, v;
    double x, y;  // the model direction
  } cases[] = {
      {"90 degrees", 0.0, 1.0, 1.0, 0.0, 0.0, -1.0},
      // 30 degrees with a scale of 2: the direction turns back by 30 degrees
      {"30 degrees, scaled", 2.0 * std::cos(M_PI / 6), 2.0 * std::sin(M_PI / 6), 0.0, 3.0,
       std::sin(M_PI / 6), std::cos(M_PI / 6)},
      {"none", 1.0, 0.0, 0.6, -0.8, 0.6, -0.8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A single node gives a single arrow, the one FirstDirection reads. The expected values follow
    // x = u cos + v sin, y = v cos - u sin: at 90 degrees (1, 0) becomes (0, -1).
    Field field(1, 1, c.u, c.v);
    field.input.geoCos = c.cosine;
    field.input.geoSin = c.sine;
    const auto [x, y] = FirstDirection(BuildVectorField(field.input, UniformLines()));
    EXPECT_NEAR(x, c.x, 1e-6);
    EXPECT_NEAR(y, c.y, 1e-6);
  }
}

TEST(VectorFieldGeometry, BaseStandsOnTheSurfaceOrAtTheNodeLessTheOrigin) {
  Field field(2, 2, 1.0, 0.0);
  field.input.originX = 100.0;
  field.input.originY = -50.0;
  field.input.originZ = 0.25;
  // Only node (1, 1) stands at 7, so a height taken from another node would give 1.75 instead of
  // 6.75.
  field.heights[3] = 7.0;
  PlotLayerStyle style = UniformLines();
  const struct {
    const char* name;
    int onSurface;
    bool heightsBound;
    double z;
  } cases[] = {{"on the surface", 1, true, 7.0 - 0.25},
               {"at the node", 0, true, 0.5 - 0.25},
               {"no surface heights", 1, false, 0.5 - 0.25}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    style.vectorsOnSurface = c.onSurface;
    // The last case still asks for the surface, but with no heights bound the base falls back to
    // the node's own z.
    field.input.surfaceHeights = c.heightsBound ? field.heights.data() : nullptr;
    const std::vector<Vertex3> bases = Bases(BuildVectorField(field.input, style));
    ASSERT_EQ(bases.size(), 4u);
    EXPECT_NEAR(bases[3].x, 1.0 - 100.0, 1e-4);
    EXPECT_NEAR(bases[3].y, 1.0 + 50.0, 1e-4);
    EXPECT_NEAR(bases[3].z, c.z, 1e-6);
  }
}

TEST(VectorFieldGeometry, ScaledArrowsFollowTheMeanSpeedAndNoneWithoutIt) {
  Field field(2, 1, 0.0, 0.0);
  field.u = {3.0, 1.5};
  // Assigning a list may move the vector's storage, so the input is pointed at it again.
  field.input.u = field.u.data();
  field.input.meanMagnitude = 1.5;
  field.input.meanGridSpacing = 4.0;
  PlotLayerStyle style;
  style.vectorType = 1;
  style.vectorScale = 0.5;
  style.headType = kLineArrowHead;
  const VectorFieldGeometry geometry = BuildVectorField(field.input, style);
  // Length is speed / mean x scale x spacing: 3 / 1.5 x 0.5 x 4 = 4 for the first arrow and 1.5 /
  // 1.5 x 0.5 x 4 = 2 for the second.
  ASSERT_EQ(geometry.lines.VertexCount(), 2 * kLineArrowVertices);
  // The tip is where the barbs start: twice the mean speed, twice the length.
  EXPECT_NEAR(VertexOf(geometry.lines, 2).x, 0.0 + 4.0, 1e-6);
  EXPECT_NEAR(VertexOf(geometry.lines, kLineArrowVertices + 2).x, 1.0 + 2.0, 1e-6);

  // Speeds are measured against the mean, so a mean of 0 leaves no length to draw, even though
  // both nodes are moving.
  field.input.meanMagnitude = 0.0;
  EXPECT_TRUE(BuildVectorField(field.input, style).lines.IsEmpty());
}

TEST(VectorFieldGeometry, ColourIsTheVectorColourOrTheRampOfTheSpeed) {
  Field field(2, 1, 0.0, 0.0);
  field.u = {0.0, 2.0};
  // The speeds are 0.5 and 2: the first node moves only in v and the second only in u, so the ramp
  // has to use the magnitude rather than one component.
  field.v = {0.5, 0.0};
  field.input.u = field.u.data();
  field.input.v = field.v.data();
  PlotLayerStyle style = UniformLines();
  style.vectorColour = 0x30A010;  // red 0x10, green 0xA0, blue 0x30
  const VectorFieldGeometry constant = BuildVectorField(field.input, style);
  const auto& colours = constant.lines.Colours();
  EXPECT_EQ(colours[0], 0x10);
  EXPECT_EQ(colours[1], 0xA0);
  EXPECT_EQ(colours[2], 0x30);

  style.vectorColourMode = 1;  // over the magnitude range 0 to 2: a quarter is cyan, 2 is red
  const VectorFieldGeometry ramp = BuildVectorField(field.input, style);
  const auto& ramped = ramp.lines.Colours();
  EXPECT_EQ((std::vector<int>{ramped[0], ramped[1], ramped[2]}), (std::vector<int>{0, 255, 255}));
  // Colours take four bytes a vertex, so this is the red byte of the second arrow's base.
  const std::size_t second = 4 * kLineArrowVertices;
  EXPECT_EQ((std::vector<int>{ramped[second], ramped[second + 1], ramped[second + 2]}),
            (std::vector<int>{255, 0, 0}));
}

TEST(VectorFieldGeometry, ProjectedArrowsLieInTheSurfaceWithTheLastLinesLookingBack) {
  // Surface height y squared: between rows 1 and 2 it rises 3 in y, between 0 and 1 only 1.
  Field field(3, 3, 0.0, 1.0);
  // Heights follow the node order, giving 0, 1 and 4 along rows 0, 1 and 2.
  for (int k = 0; k < 9; ++k) field.heights[k] = field.nodes[k].y * field.nodes[k].y;
  PlotLayerStyle style = UniformLines();
  style.projectedVectors = 1;
  // Scale 1 on unit spacing makes the plain arrow one unit long, the (0, 1, 0) that the worked
  // values start from.
  style.vectorScale = 1.0;
  const VectorFieldGeometry geometry = BuildVectorField(field.input, style);
  const std::vector<Vertex3> bases = Bases(geometry);
  ASSERT_EQ(bases.size(), 9u);
  // The corner (2, 2) on the last I and J lines uses (1, 2) and (2, 1): the unit arrow (0, 1, 0)
  // laid into the plane of normal (0, -3, 1) is (0, 0.1, 0.3).
  const std::size_t corner = 8 * kLineArrowVertices;
  // The projection removes the part along the normal: (0, 1, 0) + 3/10 x (0, -3, 1) = (0, 0.1,
  // 0.3). The arrow is therefore shortened, not turned at full length.
  const Vertex3 base = VertexOf(geometry.lines, corner), tip = VertexOf(geometry.lines, corner + 2);
  EXPECT_NEAR(base.z, 4.0, 1e-6);
  EXPECT_NEAR(tip.x - base.x, 0.0, 1e-6);
  EXPECT_NEAR(tip.y - base.y, 0.1, 1e-6);
  EXPECT_NEAR(tip.z - base.z, 0.3, 1e-6);
  // Row 0 looks forward to row 1: a rise of 1, (0, 0.5, 0.5).
  const Vertex3 first = VertexOf(geometry.lines, 0), firstTip = VertexOf(geometry.lines, 2);
  // Here the normal is (0, -1, 1), so the arrow becomes (0, 1, 0) + 1/2 x (0, -1, 1).
  EXPECT_NEAR(firstTip.y - first.y, 0.5, 1e-6);
  EXPECT_NEAR(firstTip.z - first.z, 0.5, 1e-6);

  // Without surface heights there is no surface: plain arrows at the node.
  field.input.surfaceHeights = nullptr;
  const VectorFieldGeometry plain = BuildVectorField(field.input, style);
  ASSERT_EQ(plain.lines.VertexCount(), 9 * kLineArrowVertices);
  EXPECT_NEAR(VertexOf(plain.lines, corner).z, 0.5, 1e-6);
  // Unprojected, the arrow keeps its full length of 1 along y.
  EXPECT_NEAR(VertexOf(plain.lines, corner + 2).y - VertexOf(plain.lines, corner).y, 1.0, 1e-6);
}

TEST(VectorFieldGeometry, ProjectedArrowsOnAGridOneNodeWideAreDrawnPlain) {
  Field field(1, 4, 1.0, 0.0);
  PlotLayerStyle style = UniformLines();
  style.projectedVectors = 1;
  const VectorFieldGeometry geometry = BuildVectorField(field.input, style);
  ASSERT_EQ(geometry.lines.VertexCount(), 4 * kLineArrowVertices);
  EXPECT_NEAR(VertexOf(geometry.lines, 2).x, 0.5, 1e-6);  // scale 0.5 x spacing 1, along u
}

TEST(VectorFieldGeometry, FilledHeadsGoToTheTriangles) {
  Field field(2, 2, 1.0, 1.0);
  PlotLayerStyle style = UniformLines();
  style.headType = kFilledArrowHead;
  const VectorFieldGeometry geometry = BuildVectorField(field.input, style);
  // Only the two shaft vertices of each arrow remain in the lines; the head's 12 vertices are four
  // triangles. The stride of ten does not hold here, so counts are compared directly.
  EXPECT_EQ(geometry.lines.VertexCount(), 4u * 2);
  EXPECT_EQ(geometry.triangles.VertexCount(), 4u * 12);
  EXPECT_TRUE(geometry.triangles.HasNormals());
}

}  // namespace
