/*
 * Draws one plot layer with OpenGL and keeps the built geometry between frames. A group of buffers
 * has a key holding the inputs that shape it; Refresh compares this frame's key with the kept one,
 * and a difference leads to a new build and upload. A full frame goes from the tiles through
 * shading, contours, mesh lines and dry patches to the boundary, the arrows and the extras, while
 * an interactive frame leaves out the cell passes and the arrows. The tiles come first, because
 * the cell order, the visible groups and the index steps refer to them. A GL context must be
 * current for drawing and for Release.
 */
#include "render/PlotLayerDrawing.h"

#include <GL/gl.h>

#include <algorithm>
#include <optional>

#include "model/Variable.h"
#include "render/BoundaryRecordTable.h"
#include "render/ContourLevels.h"
#include "render/GeometryBuffer.h"
#include "render/GlSizes.h"
#include "render/LayerNodeArrays.h"
#include "render/ListDrawing.h"
#include "render/MarkedNodes.h"
#include "render/PlotLayer.h"
#include "render/TileDetail.h"
#include "render/VectorFieldGeometry.h"

namespace {

// Which variable is bound, and at which revision of its values.
struct VariableKey {
  // The serial tells a new variable from an old one at the same address, and the revision tells
  // changed values of the same variable.
  std::uint64_t serial = 0, revision = 0;
  bool operator==(const VariableKey&) const = default;
};

// The key depends on the values pointer too: the layer's getters return null for a variable
// shorter than the grid, so such a variable gets the key of an unbound one, and the key changes
// again once it covers the grid.
VariableKey KeyOf(const CVariable* variable, const double* values) {
  if (!variable || !values) return {};
  return {variable->Serial(), variable->Revision()};
}

// The settings that place the pieces of a build.
struct PlacementKey {
  double originX = 0.0, originY = 0.0, originZ = 0.0;
  double threshold = 0.0;
  double meshZMin = 0.0, meshZMax = 0.0;
  bool model3D = false;
  bool operator==(const PlacementKey&) const = default;
};

// The initialiser is matched by position, and neighbouring members share the type double. The
// order here must follow the declaration, since two swapped values would still compile.
PlacementKey PlacementOf(const LayerCellInput& in) {
  return {in.originX, in.originY, in.originZ, in.threshold, in.meshZMin, in.meshZMax, in.model3D};
}

// The settings the cell pass reads, and nothing that only a frame reads (widths, the mesh
// lines, the vectors).
struct CellStyleKey {
  // A setting that starts to shape the cell geometry has to be added both here and in CellStyleOf.
  // Without that, changing it gives an equal key and the old buffers stay on screen.
  int transparentDry = 0, dryArea = 0;
  float alpha = 0.0f;
  int colorMapType = 0, reverse = 0;
  int shading = 0, shadingOnSurface = 0;
  int contour = 0, contourType = 0, contourRangeMode = 0, contourLevels = 0;
  double contourInterval = 0.0;
  int contourColourMode = 0, contourLineColour = 0;
  bool operator==(const CellStyleKey&) const = default;
};

CellStyleKey CellStyleOf(const PlotLayerStyle& s) {
  return {s.transparentDry,    s.dryArea,          s.alpha,
          s.colorMapType,      s.reverse,          s.shading,
          s.shadingOnSurface,  s.contour,          s.contourType,
          s.contourRangeMode,  s.contourLevels,    s.contourInterval,
          s.contourColourMode, s.contourLineColour};
}

// The arrows' line width is absent because DrawVectors sets it with glLineWidth in each frame, so
// a new width needs no rebuild.
struct VectorStyleKey {
  int projectedVectors = 0, vectorsOnSurface = 0, iStep = 0, jStep = 0, vectorType = 0;
  double vectorScale = 0.0, headAngle = 0.0, headLength = 0.0;
  int vectorColourMode = 0, vectorColour = 0, headType = 0, colorMapType = 0, reverse = 0;
  bool operator==(const VectorStyleKey&) const = default;
};

VectorStyleKey VectorStyleOf(const PlotLayerStyle& s) {
  return {s.projectedVectors, s.vectorsOnSurface, s.iStep,     s.jStep,
          s.vectorType,       s.vectorScale,      s.headAngle, s.headLength,
          s.vectorColourMode, s.vectorColour,     s.headType,  s.colorMapType,
          s.reverse};
}

struct RangeKey {
  double displayMin = 0.0, displayMax = 0.0, dataMin = 0.0, dataMax = 0.0;
  double surfaceMin = 0.0, surfaceMax = 0.0;
  bool operator==(const RangeKey&) const = default;
};

RangeKey RangesOf(const LayerCellInput& in) {
  return {in.displayMin, in.displayMax, in.dataMin, in.dataMax, in.surfaceMin, in.surfaceMax};
}

// One key describes one set of heights. The surface entry stays empty for the nodes' own heights,
// so binding another elevation variable does not upload those positions again.
struct PositionKey {
  std::uint64_t grid = 0;
  double originX = 0.0, originY = 0.0, originZ = 0.0;
  VariableKey surface;  // only for the surface heights
  bool operator==(const PositionKey&) const = default;
};

// Alpha belongs to the key because it is stored in the vertex colours. The data range is absent: a
// new display range recolours the nodes, a new data range alone does not.
struct ColourKey {
  std::uint64_t grid = 0;
  VariableKey values;
  double displayMin = 0.0, displayMax = 0.0;
  int colorMapType = 0, reverse = 0;
  float alpha = 0.0f;
  bool operator==(const ColourKey&) const = default;
};

// Without a cut, depth and threshold keep their defaults, so a new water depth leaves the key
// equal and the shading indices in place.
struct DryNodesKey {
  std::uint64_t grid = 0;
  bool cut = false;
  VariableKey depth;
  double threshold = 0.0;
  bool operator==(const DryNodesKey&) const = default;
};

struct CellKey {
  std::uint64_t grid = 0;
  VariableKey values, surface, depth;
  CellStyleKey style;
  RangeKey ranges;
  PlacementKey placement;
  bool planView = true;
  bool operator==(const CellKey&) const = default;
};

// The patches depend on whether values are bound, not on what they are: a new time step of the
// displayed variable keeps them, while a new revision of the depth rebuilds them.
struct DryPatchKey {
  std::uint64_t grid = 0;
  VariableKey depth;
  bool valuesBound = false;
  PlacementKey placement;
  float alpha = 0.0f;
  int dryArea = 0, transparentDry = 0;
  bool planView = true;
  bool operator==(const DryPatchKey&) const = default;
};

// No variable takes part, so changing values or depth does not rebuild the boundary; the surface
// height range does, as does switching between a plan and a 3D frame.
struct BoundaryKey {
  std::uint64_t grid = 0;
  PlacementKey placement;
  double surfaceMin = 0.0, surfaceMax = 0.0;
  bool frame3D = false;
  int lineColour = 0, wallColour = 0;
  bool operator==(const BoundaryKey&) const = default;
};

// The phase is part of the key, so each new phase builds and uploads the arrows again, even when
// the field itself has not changed.
struct VectorKey {
  std::uint64_t grid = 0;
  VariableKey u, v, w, surface;
  VectorStyleKey style;
  double vectorMin = 0.0, vectorMax = 0.0, vectorMean = 0.0, spacing = 0.0, zScale = 0.0;
  double geoCos = 1.0, geoSin = 0.0;
  PlacementKey placement;
  int phase = 0;
  bool operator==(const VectorKey&) const = default;
};

struct SurfaceKey {
  std::uint64_t grid = 0;
  bool valuesBound = false;
  VariableKey surface, depth;
  RangeKey ranges;
  PlacementKey placement;
  float alpha = 0.0f;
  int dryArea = 0, mode = 0, draped = 0;
  bool operator==(const SurfaceKey&) const = default;
};

// Whether `now` differs from what was kept, keeping it.
template <typename Key>
bool Refresh(std::optional<Key>& kept, const Key& now) {
  // An empty key counts as different, so the first call asks for a build. The new key is stored
  // before the caller has built anything: a caller that gets true must build in the same pass, or
  // the old buffers would pass for current from then on.
  if (kept && *kept == now) return false;
  kept = now;
  return true;
}

void BindTexture(unsigned int name) {
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, name);
}

}  // namespace

// Positions and colours have two keys each, indexed by the Heights and Colours enumerators, so
// that both versions can stay on the GPU at once. The enumerators used as indices must stay 0 and
// 1.
struct CPlotLayerDrawing::Keys {
  std::optional<std::uint64_t> tiles;
  std::optional<PositionKey> positions[2];
  std::optional<ColourKey> colours[2];
  std::optional<DryNodesKey> dryNodes;
  std::optional<CellKey> cells;
  std::optional<DryPatchKey> dryPatches;
  std::optional<BoundaryKey> boundary;
  std::optional<VectorKey> vectors;
  std::optional<SurfaceKey> surface;
};

struct CPlotLayerDrawing::Buffers {
  CGeometryBuffer shading, wetWalls, sideWalls, bands, contourLines, dryPatches;
  CGeometryBuffer boundaryLines, boundaryWalls;
  CGeometryBuffer vectorLines, vectorHeads;
  CGeometryBuffer surface, surfaceDryPatches;

  // The list is kept by hand: a buffer added to the struct is released here only if it is named
  // too.
  void Release() {
    for (CGeometryBuffer* buffer :
         {&shading, &wetWalls, &sideWalls, &bands, &contourLines, &dryPatches, &boundaryLines,
          &boundaryWalls, &vectorLines, &vectorHeads, &surface, &surfaceDryPatches})
      buffer->Release();
  }
};

// Collects what the builders read from the layer and the frame. The style is copied, so later
// changes to the layer's style do not show in it, while the cells, values and diagonals are
// pointers into data owned elsewhere and must not be kept past the frame. Values, surface and
// depth are null when unbound or shorter than the grid.
LayerCellInput MakeLayerCellInput(const CPlotLayer& layer, const FrameSettings& s, bool planView,
                                  bool frame3D) {
  LayerCellInput in;
  in.grid = layer.GetGrid();
  in.nodeCount = layer.GetNodeCount();
  in.cells = layer.GetCells();
  in.cellCount = layer.GetCellCount();
  in.values = layer.GetValues();
  in.surface = layer.GetSurfaceHeights();
  in.depth = layer.GetWaterDepth();
  in.diagonals = &layer.GetCellDiagonals();
  in.style = layer.GetStyle();
  in.displayMin = layer.GetDisplayMin(), in.displayMax = layer.GetDisplayMax();
  in.dataMin = layer.GetDataMin(), in.dataMax = layer.GetDataMax();
  in.surfaceMin = layer.GetSurfaceHeightMin(), in.surfaceMax = layer.GetSurfaceHeightMax();
  in.planView = planView;
  in.frame3D = frame3D;
  in.model3D = s.IsModel3D();
  in.threshold = s.dryDepth;
  in.originX = s.originX, in.originY = s.originY, in.originZ = s.originZ;
  in.meshZMin = s.modelZMin, in.meshZMax = s.modelZMax;
  return in;
}

CPlotLayerDrawing::CPlotLayerDrawing()
    : m_keys(std::make_unique<Keys>()), m_buffers(std::make_unique<Buffers>()) {}

// Frees GL objects, so the context that drew the layer must be current here as well.
CPlotLayerDrawing::~CPlotLayerDrawing() { Release(); }

// The keys are emptied together with the buffers. If they stayed, the next frame would find them
// equal and draw from released buffers. The tiles are left as they are, but their key is gone, so
// they are built again too.
void CPlotLayerDrawing::Release() {
  m_buffers->Release();
  m_grid.Release();
  m_dryNodes.clear();
  *m_keys = Keys{};
}

void CPlotLayerDrawing::Draw(CPlotLayer& layer, const FrameSettings& frame,
                             const LayerFrameFlags& flags) {
  // A first input, taken only to find out whether there is anything to draw, so that a layer
  // without drawable cells returns before its contour levels are touched.
  const LayerCellInput probe =
      MakeLayerCellInput(layer, frame, flags.planView != 0, flags.frame3D != 0);
  if (!HasDrawableCells(probe)) return;
  // The levels are worked out before the input is taken: storing them is part of every frame.
  PlotLayerStyle& style = layer.Style();
  ComputeContourLevels(layer.GetDisplayMin(), layer.GetDisplayMax(), style.contourRangeMode,
                       style.contourInterval, style.contourLevels);
  // Taken again because the style inside the input is a copy: the probe still holds the contour
  // interval and level count from before the call above, and the cell key would be compared with
  // those.
  const LayerCellInput in =
      MakeLayerCellInput(layer, frame, flags.planView != 0, flags.frame3D != 0);
  // The Ensure functions set this flag, so the build count rises by at most one per call however
  // many buffers were rebuilt.
  m_builtThisFrame = false;
  PrepareState(frame, flags);
  // Skipping the passes leaves their keys and buffers alone, so the first full frame after an
  // interactive one reuses whatever is still current.
  if (!flags.interactive) DrawCellPasses(layer, in, frame, flags);
  DrawBoundary(layer, in, flags);
  // The dry patches and walls may leave the bed texture on; nothing after them has texture
  // coordinates.
  glDisable(GL_TEXTURE_2D);
  if (layer.GetStyle().vectors && !flags.interactive) DrawVectors(layer, frame, flags.vectorPhase);
  DrawExtras(layer, frame, flags);
  if (m_builtThisFrame) ++m_buildCount;
}

void CPlotLayerDrawing::PrepareState(const FrameSettings& frame,
                                     const LayerFrameFlags& flags) const {
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_LINE_SMOOTH);
  glEnable(GL_POINT_SMOOTH);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // In the plan view of a 2D model nothing is sorted by depth: what is drawn later lies on top,
  // which makes the order of the passes part of the picture. In the other case lighting stays as
  // the caller set it and the depth test is turned on.
  if (flags.planView && !frame.IsModel3D()) {
    glDisable(GL_LIGHTING);
    glDisable(GL_LIGHT0);
    glDisable(GL_COLOR_MATERIAL);
    glDisable(GL_NORMALIZE);
    glDisable(GL_DEPTH_TEST);
  } else {
    glEnable(GL_DEPTH_TEST);
  }
}

// --- what a frame builds ------------------------------------------------------------------------

void CPlotLayerDrawing::EnsureTiles(const CPlotLayer& layer, const LayerCellInput& in) {
  // The index steps are made from the tiles, so both kinds are dropped when the tiles change.
  // Positions and colours need no dropping, since their keys hold the grid revision themselves.
  // The cells are dereferenced below and must not be null.
  if (!Refresh(m_keys->tiles, layer.GetGridRevision())) return;
  m_tiles.Build(in.grid, in.nodeCount, *in.cells, in.cellCount);
  m_grid.DropShadingSteps();
  m_grid.DropMeshLineSteps();
  m_builtThisFrame = true;
}

// Coarser steps are used only in the plan view of a 2D model, where the scale tells how large a
// tile appears. A 3D model, a 3D frame, the full-detail switch or a frame without a plan scale
// gets the full detail.
TileDetail CPlotLayerDrawing::DetailOf(const LayerCellInput& in, const FrameSettings& frame) const {
  if (m_fullDetail || !in.planView || in.model3D) return FullTileDetail(m_tiles);
  const std::optional<PlanViewScale> view = PlanViewScaleOf(frame);
  if (!view) return FullTileDetail(m_tiles);
  return PlanTileDetail(m_tiles, *view, in.originX, in.originY,
                        LineWidthOfSteps(in.style.meshLineWidth));
}

// One key covers five buffers, so a change to any input rebuilds all of them. The cell order and
// group ends in the input are not compared: they come from the tiles, which change only with the
// grid revision held in the key.
void CPlotLayerDrawing::EnsureCellBatches(const CPlotLayer& layer, const LayerCellInput& in) {
  CellKey key;
  key.grid = layer.GetGridRevision();
  key.values = KeyOf(layer.GetVariable(), in.values);
  key.surface = KeyOf(layer.GetElevationVariable(), in.surface);
  key.depth = KeyOf(layer.GetWaterDepthVariable(), in.depth);
  key.style = CellStyleOf(in.style);
  key.ranges = RangesOf(in);
  key.placement = PlacementOf(in);
  key.planView = in.planView;
  if (!Refresh(m_keys->cells, key)) return;
  LayerCellBatches batches;
  BuildCellGeometry(in, batches);
  Buffers& b = *m_buffers;
  b.shading.Upload(batches.shading);
  b.wetWalls.Upload(batches.wetWalls);
  b.sideWalls.Upload(batches.sideWalls);
  b.bands.Upload(batches.bands);
  b.contourLines.Upload(batches.contourLines);
  m_builtThisFrame = true;
}

void CPlotLayerDrawing::EnsureDryPatches(const CPlotLayer& layer, const LayerCellInput& in) {
  DryPatchKey key;
  key.grid = layer.GetGridRevision();
  key.depth = KeyOf(layer.GetWaterDepthVariable(), in.depth);
  key.valuesBound = HasCellValues(in);
  key.placement = PlacementOf(in);
  key.alpha = in.style.alpha;
  key.dryArea = in.style.dryArea, key.transparentDry = in.style.transparentDry;
  key.planView = in.planView;
  if (!Refresh(m_keys->dryPatches, key)) return;
  LayerCellBatches batches;
  BuildDryPatches(in, batches);
  m_buffers->dryPatches.Upload(batches.dryPatches);
  m_builtThisFrame = true;
}

// The surface switches of the shading and the mesh lines therefore take effect for 3D frames and
// 3D models. In the flat plan both passes share one set of positions.
CLayerGridBuffers::Heights CPlotLayerDrawing::GridHeights(const LayerCellInput& in,
                                                          int onSurface) const {
  // Seen from above without depth test, the heights change nothing in the picture: the plan
  // view of a 2D model keeps the nodes' own, whatever variable is shown.
  if (in.planView && !in.model3D) return CLayerGridBuffers::kNodeHeights;
  return onSurface ? CLayerGridBuffers::kSurfaceHeights : CLayerGridBuffers::kNodeHeights;
}

// Each kind of heights has its own slot. Shading on the surface and mesh lines at the nodes can be
// drawn in the same frame without replacing each other's positions.
void CPlotLayerDrawing::EnsurePositions(const CPlotLayer& layer, const LayerCellInput& in,
                                        CLayerGridBuffers::Heights heights) {
  PositionKey key{layer.GetGridRevision(), in.originX, in.originY, in.originZ, {}};
  if (heights == CLayerGridBuffers::kSurfaceHeights)
    key.surface = KeyOf(layer.GetElevationVariable(), in.surface);
  if (!Refresh(m_keys->positions[heights], key)) return;
  m_grid.UploadPositions(heights, NodePositions(in, heights == CLayerGridBuffers::kSurfaceHeights));
  ++m_positionBuildCount;
  m_builtThisFrame = true;
}

void CPlotLayerDrawing::EnsureColours(const CPlotLayer& layer, const LayerCellInput& in,
                                      CLayerGridBuffers::Colours colours, float alpha) {
  const ColourKey key{layer.GetGridRevision(),
                      KeyOf(layer.GetVariable(), in.values),
                      in.displayMin,
                      in.displayMax,
                      in.style.colorMapType,
                      in.style.reverse,
                      alpha};
  if (!Refresh(m_keys->colours[colours], key)) return;
  m_grid.UploadColours(colours, NodeColours(in, alpha));
  ++m_colourBuildCount;
  m_builtThisFrame = true;
}

// Must run before EnsureShadingSteps: the shading indices are built with these flags, so a changed
// mask drops the steps and the next call builds them anew. The mesh line indices do not use the
// mask and stay. An empty mask stands for no cut and is passed on as null.
void CPlotLayerDrawing::EnsureDryNodes(const CPlotLayer& layer, const LayerCellInput& in) {
  DryNodesKey key{layer.GetGridRevision(), CutsAtDryLine(in), {}, 0.0};
  if (key.cut)
    key.depth = KeyOf(layer.GetWaterDepthVariable(), in.depth), key.threshold = in.threshold;
  if (!Refresh(m_keys->dryNodes, key)) return;
  m_dryNodes = key.cut ? DryNodes(in) : std::vector<std::uint8_t>{};
  m_grid.DropShadingSteps();
}

// Builds only the steps that the visible tiles use and that are not there yet. Steps from earlier
// zoom levels are kept, so zooming back costs no build until the tiles or the dry mask change.
void CPlotLayerDrawing::EnsureShadingSteps(const LayerCellInput& in, const TileDetail& detail) {
  for (const GridStep& step : StepsInUse(detail.shading, detail.visible)) {
    if (m_grid.HasShadingStep(step)) continue;
    m_grid.UploadShadingStep(step, BuildShadingIndices(m_tiles, *in.cells, step,
                                                       m_dryNodes.empty() ? nullptr : &m_dryNodes));
    ++m_stepBuildCount;
    m_builtThisFrame = true;
  }
}

void CPlotLayerDrawing::EnsureMeshLineSteps(const LayerCellInput& in, const TileDetail& detail) {
  for (const GridStep& step : StepsInUse(detail.meshLines, detail.visible)) {
    if (m_grid.HasMeshLineStep(step)) continue;
    m_grid.UploadMeshLineStep(step, BuildMeshLineIndices(m_tiles, *in.cells, step));
    ++m_stepBuildCount;
    m_builtThisFrame = true;
  }
}

// --- the passes -------------------------------------------------------------------------------

void CPlotLayerDrawing::DrawCellPasses(const CPlotLayer& layer, const LayerCellInput& plain,
                                       const FrameSettings& frame, const LayerFrameFlags& flags) {
  // The order matters: the input receives pointers into the tiles, so these must be up to date
  // before the pointers are taken, and the cell batches are grouped by them. The visibility list
  // in the detail then selects the groups to draw.
  EnsureTiles(layer, plain);
  LayerCellInput in = plain;
  in.cellOrder = &m_tiles.CellOrder();
  in.groupEnds = &m_tiles.GroupEnds();
  const TileDetail detail = DetailOf(in, frame);
  const PlotLayerStyle& style = in.style;
  const bool model3D = in.model3D;
  const bool flatPlan = in.planView && !model3D;
  const Buffers& b = *m_buffers;

  EnsureCellBatches(layer, in);
  glDisable(GL_TEXTURE_2D);
  glPolygonMode(GL_FRONT, GL_FILL);
  // A plan view draws its shading from the shared node arrays with indices, which lets panning and
  // zooming reuse the uploaded positions and colours. The batches drawn next hold what the cell
  // pass built separately.
  if (in.planView && HasCellValues(in) && ShadesCells(in)) DrawGridShading(layer, in, detail);
  b.shading.DrawGroups(detail.visible);
  b.wetWalls.DrawGroups(detail.visible);
  b.sideWalls.DrawGroups(detail.visible);
  if (style.contour) {
    glLineWidth(LineWidthOfSteps(style.contourLineWidth));
    b.bands.DrawGroups(detail.visible);
    // In a 3D model the lines lie at the height of faces already drawn, and the depth test could
    // hide them in part. It goes back on for the passes that follow.
    if (model3D) glDisable(GL_DEPTH_TEST);
    b.contourLines.DrawGroups(detail.visible);
    if (model3D) glEnable(GL_DEPTH_TEST);
  }
  if (style.meshLines && HasCellValues(in)) {
    glLineWidth(LineWidthOfSteps(style.meshLineWidth));
    // The condition differs from the contour lines': a 2D model in a 3D frame also draws its mesh
    // lines without depth test, while its contour lines keep it. The flat plan is left out because
    // its test is already off, and restoring it afterwards would switch it on for the rest of the
    // frame.
    if (!flatPlan) glDisable(GL_DEPTH_TEST);
    DrawGridMeshLines(layer, in, detail);
    if (!flatPlan) glEnable(GL_DEPTH_TEST);
  }
  // Drawn last among the cell passes, so in the flat plan the patches lie over shading, contours
  // and mesh lines.
  EnsureDryPatches(layer, in);
  if (flags.texturing) BindTexture(flags.bedTextureName);
  b.dryPatches.DrawGroups(detail.visible);
}

// All three parts of an indexed draw are brought up to date first: positions, colours and index
// steps, with the dry mask before the steps that are built from it.
void CPlotLayerDrawing::DrawGridShading(const CPlotLayer& layer, const LayerCellInput& in,
                                        const TileDetail& detail) {
  const CLayerGridBuffers::Heights heights = GridHeights(in, in.style.shadingOnSurface);
  EnsurePositions(layer, in, heights);
  EnsureColours(layer, in, CLayerGridBuffers::kShadingColours, in.style.alpha);
  EnsureDryNodes(layer, in);
  EnsureShadingSteps(in, detail);
  m_grid.DrawShading(heights, CLayerGridBuffers::kShadingColours, detail);
}

void CPlotLayerDrawing::DrawGridMeshLines(const CPlotLayer& layer, const LayerCellInput& in,
                                          const TileDetail& detail) {
  const PlotLayerStyle& style = in.style;
  const CLayerGridBuffers::Heights heights = GridHeights(in, style.meshLinesOnSurface);
  EnsurePositions(layer, in, heights);
  EnsureMeshLineSteps(in, detail);
  // With one constant colour no colour array is needed; the null pointer says so, and the colour
  // is given with the draw call.
  if (!style.meshColourMode) {
    m_grid.DrawMeshLines(heights, nullptr, PackedToRgba(style.meshLineColour), detail);
    return;
  }
  // Lines by value are opaque: they share the shading's colours when those are opaque too.
  const CLayerGridBuffers::Colours colours =
      style.alpha == 1.0f ? CLayerGridBuffers::kShadingColours : CLayerGridBuffers::kLineColours;
  // At a style alpha of 1 this key equals the one the shading has just stored, so nothing is
  // uploaded. At 0.5 the lines use their own slot with alpha 1; in a shared slot the two passes
  // would replace each other's colours and upload twice in every frame.
  EnsureColours(layer, in, colours, 1.0f);
  m_grid.DrawMeshLines(heights, &colours, Rgba{}, detail);
}

void CPlotLayerDrawing::DrawBoundary(const CPlotLayer& layer, const LayerCellInput& in,
                                     const LayerFrameFlags& flags) {
  const PlotLayerStyle& style = in.style;
  // Kept up to date while hidden, so that the first interactive frame finds them built.
  const BoundaryKey key{layer.GetGridRevision(), PlacementOf(in), in.surfaceMin,
                        in.surfaceMax,           in.frame3D,      style.boundaryLineColour,
                        style.boundaryWallColour};
  if (Refresh(m_keys->boundary, key)) {
    LayerCellBatches batches;
    BuildBoundaryWalls(in, batches);
    m_buffers->boundaryLines.Upload(batches.boundaryLines);
    m_buffers->boundaryWalls.Upload(batches.boundaryWalls);
    m_builtThisFrame = true;
  }
  // An interactive frame shows the boundary even when it is switched off, since the cells are not
  // drawn and the outline is what remains of the mesh.
  if (!style.boundary && !flags.interactive) return;
  glLineWidth(LineWidthOfSteps(style.boundaryLineWidth));
  // The lines carry no texture coordinates: they are drawn untextured, the walls textured.
  glDisable(GL_TEXTURE_2D);
  m_buffers->boundaryLines.Draw();
  if (flags.texturing) BindTexture(flags.bedTextureName);
  m_buffers->boundaryWalls.Draw();
}

void CPlotLayerDrawing::DrawVectors(const CPlotLayer& layer, const FrameSettings& s,
                                    int vectorPhase) {
  VectorKey key;
  key.grid = layer.GetGridRevision();
  key.u = KeyOf(layer.GetUVariable(), layer.GetU());
  key.v = KeyOf(layer.GetVVariable(), layer.GetV());
  key.w = KeyOf(layer.GetWVariable(), layer.GetW());
  key.surface = KeyOf(layer.GetElevationVariable(), layer.GetSurfaceHeights());
  key.style = VectorStyleOf(layer.GetStyle());
  key.vectorMin = layer.GetVectorMin(), key.vectorMax = layer.GetVectorMax();
  key.vectorMean = layer.GetVectorMean();
  key.spacing = layer.GetMeanGridSpacing();
  key.zScale = layer.GetZScale();
  key.geoCos = s.geoCos, key.geoSin = s.geoSin;
  // Only the origin is filled in. The arrows read neither the dry depth nor the mesh heights, so
  // the remaining members are constant and a change of those settings does not rebuild the field.
  key.placement = {s.originX, s.originY, s.originZ, 0.0, 0.0, 0.0, false};
  key.phase = vectorPhase;
  if (Refresh(m_keys->vectors, key)) {
    VectorFieldInput in;
    in.grid = layer.GetGrid();
    in.u = layer.GetU(), in.v = layer.GetV(), in.w = layer.GetW();
    in.surfaceHeights = layer.GetSurfaceHeights();
    in.magnitudeMin = key.vectorMin, in.magnitudeMax = key.vectorMax;
    in.meanMagnitude = key.vectorMean;
    in.meanGridSpacing = key.spacing;
    in.zScale = key.zScale;
    in.vectorPhase = key.phase;
    in.originX = s.originX, in.originY = s.originY, in.originZ = s.originZ;
    in.geoCos = s.geoCos, in.geoSin = s.geoSin;
    VectorFieldGeometry arrows = BuildVectorField(in, layer.GetStyle());
    m_buffers->vectorLines.Upload(arrows.lines);
    m_buffers->vectorHeads.Upload(arrows.triangles);
    m_builtThisFrame = true;
  }
  // Arrows inside a 3D model would otherwise be hidden by faces in front of them. Turning the test
  // back on is right there because PrepareState enables it for every 3D model.
  if (s.IsModel3D()) glDisable(GL_DEPTH_TEST);
  glLineWidth(LineWidthOfSteps(layer.GetStyle().arrowLineWidth));
  m_buffers->vectorLines.Draw();
  m_buffers->vectorHeads.Draw();
  if (s.IsModel3D()) glEnable(GL_DEPTH_TEST);
}

// Nothing here is cached: markers, node lists, polygons, marked nodes and records are read from
// the layer in each frame, so edits show at once without a key. The layer is not const because
// looking up a node list is not.
void CPlotLayerDrawing::DrawExtras(CPlotLayer& layer, const FrameSettings& s,
                                   const LayerFrameFlags& flags) const {
  const PlotLayerStyle& style = layer.GetStyle();
  const LayerGrid grid = layer.GetGrid();
  if (style.markers && layer.GetValues()) {
    // The block is 1-based with both ends included. From 1 to 3 on a grid of 10 nodes visits
    // indices 0, 1 and 2; from 8 to 12 visits 7, 8 and 9. The initial block of zeros runs from 0
    // to -1 and marks nothing.
    const int iFrom = layer.GetIFrom(), iTo = layer.GetITo();
    const int jFrom = layer.GetJFrom(), jTo = layer.GetJTo();
    // A block reaching past the grid marks the nodes the grid has.
    for (int j = std::max(jFrom - 1, 0); j <= std::min(jTo - 1, grid.nj - 1); ++j)
      for (int i = std::max(iFrom - 1, 0); i <= std::min(iTo - 1, grid.ni - 1); ++i) {
        const int k = grid.Index(i, j);
        const CMeshNode& node = grid.nodes[k];
        layer.GetPointMarkerStyle()->Draw(node.x - s.originX, node.y - s.originY,
                                          node.z - s.originZ, layer.GetValues()[k],
                                          layer.GetDisplayMin(), layer.GetDisplayMax());
      }
  }
  if (style.nodeLists) {
    // A list that does not exist comes back as null and is skipped.
    if (const CNodeList* list = layer.GetNodeList("Monitor")) DrawPoints(*list);
    if (const CNodeList* list = layer.GetNodeList("Probe")) DrawPoints(*list);
    if (const CNodeList* list = layer.GetNodeList("ExtractData")) DrawPointsAndLines(*list);
  }
  const CLayerPolygons& polygons = layer.GetPolygons();
  if (polygons.GetVisible()) {
    // The first polygon of the list is drawn in the highlight colour and the others in black, so
    // the order of the list decides which one stands out.
    bool current = true;
    for (const auto& polygon : polygons.Polygons()) {
      ::Draw(*polygon, current ? 0x960096 : 0x000000);
      current = false;
    }
  }
  if (style.markedNodes) DrawMarkedNodes(grid, layer.GetNodeMask(), s);
  const CBoundaryRecordTable& records = layer.GetRecordTable();
  if (flags.planView && records.GetCount() > 0 && records.GetVisible())
    records.Draw(grid, layer.GetMeanGridSpacing(), s);
}

// A path of its own beside Draw, with its own key and buffers and neither tiles nor detail steps.
// Because Draw's per-frame flag is not used here, the build count is raised directly.
void CPlotLayerDrawing::DrawTexturedSurface(CPlotLayer& layer, const FrameSettings& frame,
                                            unsigned int bedTextureName, int mode, int bedTexture,
                                            int draped) {
  const LayerCellInput in = MakeLayerCellInput(layer, frame, false, false);
  SurfaceKey key;
  key.grid = layer.GetGridRevision();
  // Whether values are bound matters to the surface, not their revision, so editing the displayed
  // variable keeps the geometry unless one of the ranges in the key moves too.
  key.valuesBound = in.values != nullptr;
  key.surface = KeyOf(layer.GetElevationVariable(), in.surface);
  key.depth = KeyOf(layer.GetWaterDepthVariable(), in.depth);
  key.ranges = RangesOf(in);
  key.placement = PlacementOf(in);
  key.alpha = in.style.alpha;
  key.dryArea = in.style.dryArea, key.mode = mode, key.draped = draped;
  if (Refresh(m_keys->surface, key)) {
    // Texture coordinates are built whether or not the bed texture is on, so switching the texture
    // needs no rebuild and is absent from the key.
    CGeometryBatch surface(CGeometryBatch::kTriangles,
                           CGeometryBatch::kNormals | CGeometryBatch::kTexCoords);
    CGeometryBatch patches(CGeometryBatch::kTriangles, CGeometryBatch::kTexCoords);
    BuildTexturedSurface(in, mode, draped != 0, surface, patches);
    m_buffers->surface.Upload(surface);
    m_buffers->surfaceDryPatches.Upload(patches);
    ++m_buildCount;
  }
  // Checked after the refresh, so the key and the buffers follow the layer even when nothing is
  // shown. Without values or surface heights, or with a mode other than 0 and 1, the GL state is
  // left untouched.
  if (!layer.GetValues() || !layer.GetSurfaceHeights()) return;
  if (mode != 0 && mode != 1) return;
  glEnable(GL_DEPTH_TEST);
  glPolygonMode(GL_FRONT, GL_FILL);
  glShadeModel(GL_SMOOTH);
  if (bedTexture) BindTexture(bedTextureName);
  m_buffers->surface.Draw();
  m_buffers->surfaceDryPatches.Draw();
  if (bedTexture) glDisable(GL_TEXTURE_2D);
}
