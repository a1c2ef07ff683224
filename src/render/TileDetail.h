#pragma once
// Which tiles of a plot layer a plan-view frame sees and at which step each is drawn, from the
// frame's window and displayed extent. Plain code, worked out every frame from the tiles' kept
// boxes and edge lengths; it builds nothing.
//
// The projection shows the displayed extent squared and fitted to the viewport inside the
// margins, so a world unit covers min(viewport width, height) / (larger side of the extent)
// pixels in both directions.
//
// Shading: a tile column takes the step along I of the longest edge along I of its visible
// tiles, a tile row the step along J of the longest edge along J: the largest power of two k
// with k x edge <= 2 pixels, so every cell that covers at least 2 x 2 pixels is drawn as it is
// and coarse cells cover at most 2 x 2 pixels. Because a whole column shares its step along I
// and a whole row its step along J, two neighbouring tiles put the same nodes on their common
// side and no crack opens between tiles of different steps.
//
// Mesh lines: the same per column and row, the smallest power of two
// m with m x spacing >= 3.5 x (line width + 1 pixel): a smooth line darkens by
// more than half the pixels of its width and one pixel more, so lines that far apart never
// cover half of the picture, however far the view is zoomed out (lines of 1.1 pixels stand at
// least 7.35 pixels apart; closer cells show every second line or fewer). Where the cells of a
// column differ in size, its shorter edges bring their lines closer than that.

#include <cstdint>
#include <optional>
#include <vector>

#include "render/FrameSettings.h"
#include "render/TileIndices.h"

class CLayerTiles;

struct PlanViewScale {
  double pixelsPerUnit = 0.0;
  // A world rectangle (model coordinates less the origin) holding all that the viewport shows,
  // however the plan is turned about the centre of the extent.
  double xMin = 0.0, xMax = 0.0, yMin = 0.0, yMax = 0.0;
};

// None when the extent or the viewport has no size: nothing is known of the pixels.
std::optional<PlanViewScale> PlanViewScaleOf(const FrameSettings& frame);

int ShadingStep(double edgePixels);
int MeshLineStep(double spacingPixels, double lineWidthPixels);

struct TileDetail {
  std::vector<std::uint8_t> visible;  // per tile, then the loose cells (always 1)
  std::vector<GridStep> shading;      // per tile
  std::vector<GridStep> meshLines;    // per tile
};

// Every tile at step 1.
TileDetail FullTileDetail(const CLayerTiles& tiles);
// The tiles whose box (less the origin) lies within the view, each at the steps of its column
// and row.
TileDetail PlanTileDetail(const CLayerTiles& tiles, const PlanViewScale& view, double originX,
                          double originY, double lineWidthPixels);
