#include "render/LayerCellGeometry.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/MeshBlock.h"
#include "render/LayerNodeArrays.h"
#include "render/LayerTiles.h"
#include "render/TileIndices.h"

namespace {

// An NI x NJ grid of unit cells, optionally with special border nodes, values i, bed 0, and
// the input of a plan-view frame over it. Placed at `at` (its node (0, 0) and bed), the frame's
// origin is `at` as well, so that every piece lies where it would without it.
class CGrid {
 public:
  CGrid(int ni, int nj, bool specialBorder = false, Vertex3 at = {})
      : values(static_cast<std::size_t>(ni * nj)),
        bed(values.size(), at.z),
        depth(values.size(), 1.0) {
    mesh.SetUp("mesh", 0, ni, nj, 1);
    {
      CMeshNodeEdit nodes = mesh.EditNodes();
      for (int j = 0; j < nj; ++j)
        for (int i = 0; i < ni; ++i) {
          const bool border = i == 0 || j == 0 || i == ni - 1 || j == nj - 1;
          nodes.Node(i, j).Set(at.x + i, at.y + j, at.z,
                               specialBorder && border ? mesh.specialCode : 0);
        }
    }
    input.originX = at.x, input.originY = at.y, input.originZ = at.z;
    mesh.BuildCellList();
    for (int k = 0; k < ni * nj; ++k) values[static_cast<std::size_t>(k)] = k % ni;
    diagonals.assign(static_cast<std::size_t>(mesh.cellCount), 1);
    input.grid = {mesh.Nodes().data(), ni, nj, mesh.normalCode, mesh.deadCode, mesh.specialCode};
    input.nodeCount = ni * nj;
    input.cells = &mesh.cells;
    input.cellCount = mesh.cellCount;
    input.values = values.data();
    input.surface = bed.data();
    input.diagonals = &diagonals;
    input.displayMin = 0.0, input.displayMax = ni - 1.0;
    input.dataMin = 0.0, input.dataMax = ni - 1.0;
    input.style.meshLines = 0;
  }

  // The whole triangles the plan view draws from the grid, at full detail.
  TileIndices GridShading() const {
    CLayerTiles tiles;
    tiles.Build(input.grid, input.nodeCount, *input.cells, input.cellCount);
    const std::vector<std::uint8_t> dry = DryNodes(input);
    return BuildShadingIndices(tiles, *input.cells, GridStep{},
                               CutsAtDryLine(input) ? &dry : nullptr);
  }

  CMeshBlock mesh;
  std::vector<double> values, bed, depth;
  std::vector<std::uint8_t> diagonals;
  LayerCellInput input;
};

std::size_t Triangles(const CGeometryBatch& batch) { return batch.VertexCount() / 3; }
std::size_t Triangles(const TileIndices& indices) { return indices.indices.size() / 3; }

void ExpectNear(const Vertex3& seen, const Vertex3& expected) {
  EXPECT_NEAR(seen.x, expected.x, 1e-6);
  EXPECT_NEAR(seen.y, expected.y, 1e-6);
  EXPECT_NEAR(seen.z, expected.z, 1e-6);
}

std::vector<Vertex3> VerticesOf(const CGeometryBatch& batch) {
  std::vector<Vertex3> vertices;
  for (std::size_t v = 0; v < batch.VertexCount(); ++v) vertices.push_back(batch.Position(v));
  return vertices;
}

TEST(LayerCellGeometry, DrawsOnlyGridsWithCellsAndMoreThanOneLine) {
  CGrid grid(3, 3);
  EXPECT_TRUE(HasDrawableCells(grid.input));
  LayerCellInput input = grid.input;
  input.cellCount = 0;
  EXPECT_FALSE(HasDrawableCells(input));
  input = grid.input;
  input.grid.ni = 1, input.grid.nj = 1;
  EXPECT_FALSE(HasDrawableCells(input));
  input.grid.nj = 2;  // one I line, two J lines: its cells are drawn
  EXPECT_TRUE(HasDrawableCells(input));
}

TEST(LayerCellGeometry, ShadesTwoTrianglesPerCellUnlessBandsCoverThemInPlanView) {
  CGrid grid(4, 3);
  LayerCellBatches shaded;
  BuildCellGeometry(grid.input, shaded);
  EXPECT_TRUE(ShadesCells(grid.input));
  EXPECT_EQ(Triangles(grid.GridShading()), 2u * 6u);  // the plan view's from the grid
  EXPECT_TRUE(shaded.shading.IsEmpty());
  EXPECT_TRUE(shaded.bands.IsEmpty());

  grid.input.style.contour = 1;
  grid.input.style.contourType = 2;
  grid.input.style.contourLevels = 3;  // a level at 1.5, between the nodes
  LayerCellBatches covered;
  BuildCellGeometry(grid.input, covered);
  EXPECT_FALSE(ShadesCells(grid.input));
  EXPECT_TRUE(covered.shading.IsEmpty());
  EXPECT_GE(Triangles(covered.bands), 2u * 6u);
  EXPECT_FALSE(covered.contourLines.IsEmpty());

  grid.input.planView = false;  // in 3D the bands lie on the shading
  LayerCellBatches view3D;
  BuildCellGeometry(grid.input, view3D);
  EXPECT_TRUE(ShadesCells(grid.input));
  EXPECT_EQ(Triangles(view3D.shading), 2u * 6u);
  EXPECT_TRUE(view3D.shading.HasNormals());  // lit
}

TEST(LayerCellGeometry, NothingButBoundaryWallsWithoutValuesOrSurface) {
  CGrid grid(3, 3, true);
  grid.input.values = nullptr;
  LayerCellBatches batches;
  BuildCellGeometry(grid.input, batches);
  BuildBoundaryWalls(grid.input, batches);
  EXPECT_TRUE(batches.shading.IsEmpty());
  EXPECT_FALSE(HasCellValues(grid.input));                  // no grid shading or mesh lines either
  EXPECT_EQ(batches.boundaryLines.VertexCount(), 2u * 8u);  // the eight border edges
}

TEST(LayerCellGeometry, BoundaryWallsStandOnlyWithTheFrame) {
  CGrid grid(3, 3, true);
  LayerCellBatches flat, framed;
  BuildBoundaryWalls(grid.input, flat);
  EXPECT_TRUE(flat.boundaryWalls.IsEmpty());
  grid.input.frame3D = true;
  BuildBoundaryWalls(grid.input, framed);
  EXPECT_EQ(Triangles(framed.boundaryWalls), 2u * 8u);
}

TEST(LayerCellGeometry, DryPatchesOnlyWhereANodeIsDry) {
  CGrid grid(4, 4);
  grid.input.depth = grid.depth.data();
  LayerCellBatches wet;
  BuildDryPatches(grid.input, wet);
  EXPECT_TRUE(wet.dryPatches.IsEmpty());

  grid.depth[5] = 0.0;  // node (1, 1): the four cells around it
  LayerCellBatches dry;
  BuildDryPatches(grid.input, dry);
  EXPECT_FALSE(dry.dryPatches.IsEmpty());
  for (std::size_t v = 0; v < dry.dryPatches.VertexCount(); ++v) {
    const float x = dry.dryPatches.Positions()[3 * v], y = dry.dryPatches.Positions()[3 * v + 1];
    EXPECT_LE(x, 2.0f);
    EXPECT_LE(y, 2.0f);
  }
  grid.input.style.transparentDry = 1;  // cut away instead
  LayerCellBatches cut;
  BuildCellGeometry(grid.input, cut);
  BuildDryPatches(grid.input, cut);
  EXPECT_TRUE(cut.dryPatches.IsEmpty());
  // The triangles around the dry node are cut at the dry line: none keeps the node itself.
  EXPECT_FALSE(cut.shading.IsEmpty());
  for (std::size_t v = 0; v < cut.shading.VertexCount(); ++v)
    EXPECT_FALSE(cut.shading.Positions()[3 * v] == 1.0f &&
                 cut.shading.Positions()[3 * v + 1] == 1.0f);
  // Nor does any whole triangle of the grid: the six around the node are cut.
  const TileIndices whole = grid.GridShading();
  EXPECT_EQ(Triangles(whole), 2u * 9u - 6u);
  for (const std::uint32_t node : whole.indices) EXPECT_NE(node, 5u);
}

TEST(LayerCellGeometry, ACellNamingANodeOutsideTheGridIsSkipped) {
  CGrid grid(3, 3);
  grid.input.nodeCount = 5;  // fewer nodes than the cells name
  // Only the first cell's corners are all below 5.
  EXPECT_EQ(Triangles(grid.GridShading()), 2u);
  grid.input.planView = false;
  LayerCellBatches batches;
  BuildCellGeometry(grid.input, batches);
  EXPECT_EQ(Triangles(batches.shading), 2u);
}

TEST(LayerCellGeometry, TexturedSurfaceByModeAndDraping) {
  CGrid grid(3, 3);
  grid.input.depth = grid.depth.data();
  grid.depth[0] = 0.0;  // a dry corner in the first cell
  const struct {
    int mode;
    bool draped;
    std::size_t fans, patches;  // triangles
  } cases[] = {
      {0, false, 4 * 4, 0},  // four triangles to each cell's centre, no patches
      {0, true, 0, 0},       // a draped image takes the surface's place
      {1, false, 4 * 4, 2},  // the whole 3D mesh, with the dry corner patched in both triangles
      {1, true, 4 * 4, 2},  {2, false, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << (c.draped ? " draped" : ""));
    CGeometryBatch surface(CGeometryBatch::kTriangles,
                           CGeometryBatch::kNormals | CGeometryBatch::kTexCoords);
    CGeometryBatch patches(CGeometryBatch::kTriangles, CGeometryBatch::kTexCoords);
    BuildTexturedSurface(grid.input, c.mode, c.draped, surface, patches);
    EXPECT_EQ(Triangles(surface), c.fans);
    EXPECT_EQ(Triangles(patches), c.patches);
  }
}

// A grid far from 0 with the origin at its first node: every piece the drawing builds lies on
// the grid as if the model sat at 0, each coordinate reduced by its own part of the origin.
TEST(LayerCellGeometry, EveryPieceIsReducedByTheOrigin) {
  const Vertex3 at{1000.0, -50.0, 7.0};
  CGrid grid(3, 3, true, at);
  for (double& height : grid.bed) height = at.z + 0.5;  // the water surface half a unit up
  grid.input.depth = grid.depth.data();
  grid.depth[0] = 0.0;  // a dry patch in the first cell
  grid.input.style.contour = 1;
  grid.input.style.contourLevels = 4;  // levels between the nodes' values 0, 1, 2
  grid.input.frame3D = true;
  grid.input.surfaceMin = at.z, grid.input.surfaceMax = at.z + 0.5;

  const std::vector<float> nodes = NodePositions(grid.input, false);
  const std::vector<float> surface = NodePositions(grid.input, true);
  for (int k = 0; k < 9; ++k) {
    const Vertex3 expected{double(k % 3), double(k / 3), 0.0};
    ExpectNear({nodes[3 * k], nodes[3 * k + 1], nodes[3 * k + 2]}, expected);
    ExpectNear({surface[3 * k], surface[3 * k + 1], surface[3 * k + 2]},
               {expected.x, expected.y, 0.5});
  }

  LayerCellBatches batches;
  BuildCellGeometry(grid.input, batches);
  BuildDryPatches(grid.input, batches);
  BuildBoundaryWalls(grid.input, batches);
  const struct {
    const char* piece;
    const CGeometryBatch& batch;
    double zLow, zHigh;
  } pieces[] = {
      {"bands", batches.bands, 0.5, 0.5},  // the plan view's contours lie on the surface
      {"contour lines", batches.contourLines, 0.5, 0.5},
      {"dry patches", batches.dryPatches, 0.0, 0.0},
      {"boundary lines", batches.boundaryLines, 0.0, 0.0},
      {"boundary walls", batches.boundaryWalls, -0.05, 0.0},  // down to the base below the bed
  };
  for (const auto& p : pieces) {
    SCOPED_TRACE(p.piece);
    ASSERT_FALSE(p.batch.IsEmpty());
    for (const Vertex3& v : VerticesOf(p.batch)) {
      EXPECT_GE(v.x, -1e-6);
      EXPECT_LE(v.x, 2.0 + 1e-6);
      EXPECT_GE(v.y, -1e-6);
      EXPECT_LE(v.y, 2.0 + 1e-6);
      EXPECT_GE(v.z, p.zLow - 1e-6);
      EXPECT_LE(v.z, p.zHigh + 1e-6);
    }
  }
}

// One cell whose corner c1 is dry (depth 0, threshold 0.04: the water begins 0.04 along each
// edge from it). Flag 1 splits the cell along c0-c2, so only the triangle (c0, c1, c2) holds
// c1; flag 0 splits it along c1-c3 and both triangles hold it. In the 3D model the patches float
// a tenth of the mesh's z span (1 to 6) above the bed.
TEST(LayerCellGeometry, DryPatchesFollowTheCellDiagonal) {
  const struct {
    std::uint8_t flag;
    bool model3D;
    std::vector<Vertex3> patch;
  } cases[] = {
      {1, false, {{1, 0, 0}, {1, 0.04, 0}, {0.96, 0, 0}}},
      {0,
       false,
       {{1, 0, 0},
        {0.96, 0.04, 0},
        {0.96, 0, 0},  // (c0, c1, c3): towards c3, then c0
        {1, 0, 0},
        {1, 0.04, 0},
        {0.96, 0.04, 0}}},  // (c1, c2, c3): towards c2, then c3
      {1, true, {{1, 0, 0.5}, {1, 0.04, 0.5}, {0.96, 0, 0.5}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "diagonal flag " << int(c.flag) << (c.model3D ? " in the 3D model" : ""));
    CGrid grid(2, 2);
    grid.input.depth = grid.depth.data();
    grid.input.meshZMin = 1.0, grid.input.meshZMax = 6.0;
    grid.input.model3D = c.model3D;
    grid.depth[1] = 0.0;
    grid.diagonals[0] = c.flag;
    LayerCellBatches batches;
    BuildDryPatches(grid.input, batches);
    const std::vector<Vertex3> seen = VerticesOf(batches.dryPatches);
    ASSERT_EQ(seen.size(), c.patch.size());
    for (std::size_t v = 0; v < seen.size(); ++v) ExpectNear(seen[v], c.patch[v]);
  }
}

// In a 3D view the water is closed along the edges whose two ends are special and wet: on a
// 3 x 3 grid with a special border, the eight border edges less the two at the dry corner
// (2, 0); a depth exactly at the threshold, at (0, 2), is wet. No wall stands on an edge with
// one normal end (every edge to the centre node).
TEST(LayerCellGeometry, SideWallsStandWhereBothEndsAreSpecialAndWet) {
  CGrid grid(3, 3, true);
  grid.input.planView = false;
  grid.input.depth = grid.depth.data();
  grid.depth[2] = 0.0;
  grid.depth[6] = grid.input.threshold;
  for (double& height : grid.bed) height = 1.0;  // the surface a unit above the bed
  LayerCellBatches batches;
  BuildCellGeometry(grid.input, batches);
  EXPECT_EQ(Triangles(batches.sideWalls), 2u * 6u);
  for (const Vertex3& v : VerticesOf(batches.sideWalls)) {
    const bool onBorder = v.x == 0.0 || v.x == 2.0 || v.y == 0.0 || v.y == 2.0;
    EXPECT_TRUE(onBorder) << v.x << ", " << v.y;
    EXPECT_FALSE(v.x == 2.0 && v.y == 0.0);  // the dry corner
  }

  grid.input.depth = nullptr;  // no water: no walls
  LayerCellBatches dry;
  BuildCellGeometry(grid.input, dry);
  EXPECT_TRUE(dry.sideWalls.IsEmpty());
}

// A depth exactly at the threshold: dry for the grey patch, wet for the cut of the shading.
TEST(LayerCellGeometry, ADepthAtTheThresholdIsGreyedButNotCut) {
  const struct {
    double depth;
    bool greyed, cut;
  } cases[] = {{0.04, true, false}, {0.039, true, true}, {0.041, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "depth " << c.depth);
    CGrid grid(3, 3);
    grid.input.depth = grid.depth.data();
    grid.depth[4] = c.depth;  // the centre node, in every cell
    LayerCellBatches greyed;
    BuildDryPatches(grid.input, greyed);
    EXPECT_EQ(!greyed.dryPatches.IsEmpty(), c.greyed);

    grid.input.style.transparentDry = 1;
    LayerCellBatches cut;
    BuildCellGeometry(grid.input, cut);
    EXPECT_EQ(!cut.shading.IsEmpty(), c.cut);
    EXPECT_EQ(Triangles(grid.GridShading()), c.cut ? 2u : 8u);  // six of the eight hold it
  }
}

// The boundary walls reach from the nodes down to a tenth of the surface-height span below its
// minimum, less the origin: surface heights 2 to 12 and origin z 7 put the base at -6.
TEST(LayerCellGeometry, BoundaryWallsReachBelowTheLowestSurface) {
  CGrid grid(3, 3, true, {0.0, 0.0, 7.0});
  grid.input.frame3D = true;
  grid.input.surfaceMin = 2.0, grid.input.surfaceMax = 12.0;
  LayerCellBatches batches;
  BuildBoundaryWalls(grid.input, batches);
  ASSERT_EQ(Triangles(batches.boundaryWalls), 2u * 8u);
  int atBase = 0, atNodes = 0;
  for (const Vertex3& v : VerticesOf(batches.boundaryWalls)) {
    if (v.z == -6.0) ++atBase;
    if (v.z == 0.0) ++atNodes;  // node z 7 less the origin
  }
  EXPECT_EQ(atBase, 3 * 8);
  EXPECT_EQ(atNodes, 3 * 8);
}

}  // namespace
