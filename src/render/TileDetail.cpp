#include "render/TileDetail.h"

#include <algorithm>
#include <cmath>

#include "render/LayerTiles.h"

namespace {

constexpr int kMaxStep = CLayerTiles::kTileCells;
// Coarse cells cover at most this many pixels each way.
constexpr double kCoarseCellPixels = 2.0;
// Mesh lines stand at least this many of their footprints apart: a smooth line darkens by more
// than half the pixels within half a pixel of its edges, its width and one pixel across. Lines
// 3.5 footprints apart each way darken less than half the pixels.
constexpr double kLineSpacingFootprints = 3.5;
// Lines and the edges of smooth fills reach this far beyond the nodes of a tile.
constexpr double kCullMarginPixels = 16.0;

bool Overlaps(const PlanBox& box, double originX, double originY, const PlanViewScale& view) {
  return !box.IsEmpty() && box.xMax - originX >= view.xMin && box.xMin - originX <= view.xMax &&
         box.yMax - originY >= view.yMin && box.yMin - originY <= view.yMax;
}

}  // namespace

std::optional<PlanViewScale> PlanViewScaleOf(const FrameSettings& frame) {
  const WindowMargins& window = frame.window;
  if (window.width <= 0 || window.height <= 0) return std::nullopt;
  const int w = std::max(1, window.width - window.right - window.left);
  const int h = std::max(1, window.height - window.top - window.bottom);
  const double side = std::max(frame.xMax - frame.xMin, frame.yMax - frame.yMin);
  if (!(side > 0.0) || !std::isfinite(side)) return std::nullopt;
  PlanViewScale view;
  view.pixelsPerUnit = std::min(w, h) / side;
  // The circle round the viewport: the plan may be turned about the extent's centre.
  const double reach = (std::hypot(w, h) / 2 + kCullMarginPixels) / view.pixelsPerUnit;
  const double cx = (frame.xMin + frame.xMax) / 2, cy = (frame.yMin + frame.yMax) / 2;
  view.xMin = cx - reach, view.xMax = cx + reach;
  view.yMin = cy - reach, view.yMax = cy + reach;
  return view;
}

int ShadingStep(double edgePixels) {
  int step = 1;
  while (step < kMaxStep && 2 * step * edgePixels <= kCoarseCellPixels) step *= 2;
  return step;
}

int MeshLineStep(double spacingPixels, double lineWidthPixels) {
  const double spacing = kLineSpacingFootprints * (lineWidthPixels + 1.0);
  int step = 1;
  while (step < kMaxStep && step * spacingPixels < spacing) step *= 2;
  return step;
}

TileDetail FullTileDetail(const CLayerTiles& tiles) {
  TileDetail detail;
  detail.visible.assign(std::size_t(tiles.TileCount()) + 1, 1);
  detail.shading.assign(std::size_t(tiles.TileCount()), GridStep{});
  detail.meshLines = detail.shading;
  return detail;
}

TileDetail PlanTileDetail(const CLayerTiles& tiles, const PlanViewScale& view, double originX,
                          double originY, double lineWidthPixels) {
  TileDetail detail;
  const std::size_t count = std::size_t(tiles.TileCount());
  detail.visible.assign(count + 1, 1);
  std::vector<double> longestI(std::size_t(tiles.TilesI()), 0.0);
  std::vector<double> longestJ(std::size_t(tiles.TilesJ()), 0.0);
  for (int b = 0; b < tiles.TilesJ(); ++b)
    for (int a = 0; a < tiles.TilesI(); ++a) {
      const LayerTile& tile = tiles.Tile(a, b);
      const bool seen = Overlaps(tile.box, originX, originY, view);
      detail.visible[std::size_t(b * tiles.TilesI() + a)] = seen ? 1 : 0;
      if (!seen) continue;
      longestI[std::size_t(a)] = std::max(longestI[std::size_t(a)], tile.longestI);
      longestJ[std::size_t(b)] = std::max(longestJ[std::size_t(b)], tile.longestJ);
    }
  const double scale = view.pixelsPerUnit;
  detail.shading.resize(count);
  detail.meshLines.resize(count);
  for (int b = 0; b < tiles.TilesJ(); ++b)
    for (int a = 0; a < tiles.TilesI(); ++a) {
      const std::size_t t = std::size_t(b * tiles.TilesI() + a);
      const double alongI = longestI[std::size_t(a)] * scale;
      const double alongJ = longestJ[std::size_t(b)] * scale;
      detail.shading[t] = {ShadingStep(alongI), ShadingStep(alongJ)};
      detail.meshLines[t] = {MeshLineStep(alongI, lineWidthPixels),
                             MeshLineStep(alongJ, lineWidthPixels)};
    }
  return detail;
}
