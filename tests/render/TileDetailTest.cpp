#include "render/TileDetail.h"

#include <gtest/gtest.h>

#include <vector>

#include "render/LayerTiles.h"

namespace {

// Steps at the edges of their ranges: every cell of 2 pixels or more is drawn as it is, coarse
// cells cover at most 2 pixels; mesh lines are never closer than 3.5 times their width and a
// pixel.
TEST(TileDetail, StepsFromThePixelsOfAnEdge) {
  const struct {
    double pixels;
    int shading;
  } shading[] = {{2.0, 1}, {1.99, 1}, {1.0, 2},  {0.9, 2},
                 {0.5, 4}, {0.26, 4}, {0.25, 8}, {0.0, CLayerTiles::kTileCells}};
  for (const auto& c : shading) EXPECT_EQ(ShadingStep(c.pixels), c.shading) << c.pixels;

  const struct {
    double spacing, width;
    int step;
  } lines[] = {{3.5, 0.0, 1},
               {3.4, 0.0, 2},
               {1.0, 0.0, 4},  // 3.5 pixels for the thinnest
               {7.4, 1.1, 1},
               {7.3, 1.1, 2},
               {2.0, 1.1, 4},  // 3.5 x 2.1 for the default
               {0.0, 1.0, CLayerTiles::kTileCells}};
  for (const auto& c : lines)
    EXPECT_EQ(MeshLineStep(c.spacing, c.width), c.step) << c.spacing << " wide " << c.width;
}

// The bench's window: 800 x 600 with margins left 100, right 10, bottom and top 50, a viewport of
// 690 x 500 pixels; the extent 1000 wide and 400 high is squared to 1000, fitted to the height.
TEST(TileDetail, PixelsPerUnitFollowTheFittedExtent) {
  FrameSettings frame;
  frame.window = {800, 600, 100, 10, 50, 50};
  frame.xMin = -200, frame.xMax = 800, frame.yMin = 100, frame.yMax = 500;
  const std::optional<PlanViewScale> view = PlanViewScaleOf(frame);
  ASSERT_TRUE(view);
  EXPECT_DOUBLE_EQ(view->pixelsPerUnit, 0.5);
  // The circle round the viewport, centred on the extent's centre (300, 300).
  EXPECT_NEAR((view->xMin + view->xMax) / 2, 300.0, 1e-9);
  EXPECT_NEAR((view->yMin + view->yMax) / 2, 300.0, 1e-9);
  EXPECT_GT(view->xMax - 300.0, std::hypot(690.0, 500.0) / 2 / 0.5);

  frame.xMax = frame.xMin, frame.yMax = frame.yMin;
  EXPECT_FALSE(PlanViewScaleOf(frame));  // an extent of no size
  frame.xMax = 800, frame.window.width = 0;
  EXPECT_FALSE(PlanViewScaleOf(frame));  // no window yet
}

// A grid of 3 x 2 tiles whose cells along I are 4 units long in the first tile column and 0.25
// in the others, 1 unit along J; at 1 pixel a unit the first column is drawn as it is along I,
// the others coarser; every tile of a column shares its step along I, every tile of a row its
// step along J.
class CDetailGrid {
 public:
  CDetailGrid(double originX, double originY) : m_nodes(std::size_t(kNI * kNJ)) {
    for (int j = 0; j < kNJ; ++j)
      for (int i = 0; i < kNI; ++i) {
        const double x = i <= 32 ? 4.0 * i : 128.0 + 0.25 * (i - 32);
        m_nodes[std::size_t(j * kNI + i)].Set(originX + x, originY + j, 0.0, 0);
      }
    for (int j = 0; j + 1 < kNJ; ++j)
      for (int i = 0; i + 1 < kNI; ++i)
        m_cells.emplace_back(std::array<int, 4>{j * kNI + i, j * kNI + i + 1, (j + 1) * kNI + i + 1,
                                                (j + 1) * kNI + i});
    tiles.Build({m_nodes.data(), kNI, kNJ}, kNI * kNJ, m_cells, int(m_cells.size()));
  }

  static constexpr int kNI = 90, kNJ = 50;
  CLayerTiles tiles;

 private:
  std::vector<CMeshNode> m_nodes;
  LargeVector<CIntArray> m_cells;
};

PlanViewScale ViewOf(double pixelsPerUnit, double xMin, double xMax, double yMin, double yMax) {
  PlanViewScale view;
  view.pixelsPerUnit = pixelsPerUnit;
  view.xMin = xMin, view.xMax = xMax, view.yMin = yMin, view.yMax = yMax;
  return view;
}

TEST(TileDetail, ColumnsShareTheirStepAlongIAndRowsAlongJ) {
  const CDetailGrid grid(0.0, 0.0);
  ASSERT_EQ(grid.tiles.TilesI(), 3);
  ASSERT_EQ(grid.tiles.TilesJ(), 2);
  const TileDetail detail = PlanTileDetail(grid.tiles, ViewOf(1.0, -1e9, 1e9, -1e9, 1e9), 0, 0, 1);
  for (int b = 0; b < 2; ++b)
    for (int a = 0; a < 3; ++a) {
      const GridStep step = detail.shading[std::size_t(b * 3 + a)];
      SCOPED_TRACE(testing::Message() << "tile " << a << ", " << b);
      EXPECT_EQ(step.i, a == 0 ? 1 : 8);  // 4 pixels, and 0.25 pixels: 8 x 0.25 = 2
      EXPECT_EQ(step.j, 2);               // 1 pixel
      const GridStep lines = detail.meshLines[std::size_t(b * 3 + a)];
      EXPECT_EQ(lines.i, a == 0 ? 2 : 32);  // 3.5 x 2 pixels apart: 2 x 4, and 32 x 0.25 = 8
      EXPECT_EQ(lines.j, 8);
    }
}

// Only the tiles whose nodes reach into the view are drawn; their boxes are in model
// coordinates, the view in the origin's frame. The origin differs along x and y, so that
// taking either from the other shows.
TEST(TileDetail, TilesOutsideTheViewAreLeftOut) {
  const double originX = 5000.0, originY = -300.0;
  const CDetailGrid grid(originX, originY);
  // x from 130 to 135 in the origin's frame: the second tile column (128 to 136); y 0 to 10: the
  // first row.
  const TileDetail detail =
      PlanTileDetail(grid.tiles, ViewOf(10.0, 130.0, 135.0, 0.0, 10.0), originX, originY, 1);
  const std::vector<std::uint8_t> expected{0, 1, 0, 0, 0, 0, 1};  // the loose cells always
  EXPECT_EQ(detail.visible, expected);
  EXPECT_EQ(detail.shading[1].i, 1);  // 2.5 pixels a cell once the far tiles are out of sight
}

}  // namespace
