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

}  // namespace
