#include "render/PlotLayerDrawing.h"

#include <GL/gl.h>

#include <algorithm>

#include "model/Variable.h"
#include "render/BoundaryRecordTable.h"
#include "render/ContourLevels.h"
#include "render/GlSizes.h"
#include "render/ListDrawing.h"
#include "render/MarkedNodes.h"
#include "render/PlotLayer.h"
#include "render/VectorFieldGeometry.h"

namespace {

std::uint64_t RevisionOf(const CVariable* variable) { return variable ? variable->Revision() : 0; }

// The settings that place the pieces of every build.
struct PlacementKey {
  double originX = 0.0, originY = 0.0, originZ = 0.0;
  double threshold = 0.0;
  double meshZMin = 0.0, meshZMax = 0.0;
  bool model3D = false;
  bool operator==(const PlacementKey&) const = default;
};

PlacementKey PlacementOf(const FrameSettings& f) {
  return {f.originX, f.originY, f.originZ, f.dryDepth, f.modelZMin, f.modelZMax, f.IsModel3D()};
}

// What every build of a layer reads of the layer itself.
struct LayerKey {
  std::uint64_t binding = 0;
  std::uint64_t values = 0, surface = 0, depth = 0;
  PlotLayerStyle style;
  double displayMin = 0.0, displayMax = 0.0, dataMin = 0.0, dataMax = 0.0;
  double surfaceMin = 0.0, surfaceMax = 0.0;
  PlacementKey placement;
  bool operator==(const LayerKey&) const = default;
};

LayerKey KeyOf(const CPlotLayer& layer, const FrameSettings& frame) {
  LayerKey key;
  key.binding = layer.GetBindingRevision();
  key.values = RevisionOf(layer.GetVariable());
  key.surface = RevisionOf(layer.GetElevationVariable());
  key.depth = RevisionOf(layer.GetWaterDepthVariable());
  key.style = layer.GetStyle();
  key.displayMin = layer.GetDisplayMin(), key.displayMax = layer.GetDisplayMax();
  key.dataMin = layer.GetDataMin(), key.dataMax = layer.GetDataMax();
  key.surfaceMin = layer.GetSurfaceHeightMin(), key.surfaceMax = layer.GetSurfaceHeightMax();
  key.placement = PlacementOf(frame);
  return key;
}

// A batch compiled into its list; the vertices go once GL holds them.
void CompileInto(CCompiledGeometry& list, CGeometryBatch& batch) {
  list.Compile(batch);
  batch = CGeometryBatch(batch.GetPrimitive(),
                         (batch.HasNormals() ? CGeometryBatch::kNormals : 0) |
                             (batch.HasTexCoords() ? CGeometryBatch::kTexCoords : 0));
}

void BindTextureSlot(const FrameSettings& frame, int slot) {
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, frame.textureNames[static_cast<std::size_t>(slot)]);
}

}  // namespace

struct CPlotLayerDrawing::CellKey {
  LayerKey layer;
  bool planView = true, frame3D = false;
  bool operator==(const CellKey&) const = default;
};

struct CPlotLayerDrawing::VectorKey {
  LayerKey layer;
  std::uint64_t u = 0, v = 0, w = 0;
  double vectorMin = 0.0, vectorMax = 0.0, vectorMean = 0.0, spacing = 0.0, zScale = 0.0;
  double geoCos = 1.0, geoSin = 0.0;
  int phase = 0;
  bool operator==(const VectorKey&) const = default;
};

struct CPlotLayerDrawing::SurfaceKey {
  LayerKey layer;
  int mode = 0, draped = 0;
  bool operator==(const SurfaceKey&) const = default;
};

struct CPlotLayerDrawing::Lists {
  CCompiledGeometry shading, wetWalls, sideWalls, bands, contourLines, meshLines, dryPatches;
  CCompiledGeometry boundaryLines, boundaryWalls;
  CCompiledGeometry vectorLines, vectorHeads;
  CCompiledGeometry surface, surfaceDryPatches;

  void Release() {
    for (CCompiledGeometry* list :
         {&shading, &wetWalls, &sideWalls, &bands, &contourLines, &meshLines, &dryPatches,
          &boundaryLines, &boundaryWalls, &vectorLines, &vectorHeads, &surface, &surfaceDryPatches})
      list->Release();
  }
};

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

CPlotLayerDrawing::CPlotLayerDrawing() : m_lists(std::make_unique<Lists>()) {}

CPlotLayerDrawing::~CPlotLayerDrawing() { Release(); }

void CPlotLayerDrawing::Release() {
  m_lists->Release();
  m_cellKey.reset();
  m_vectorKey.reset();
  m_surfaceKey.reset();
}

void CPlotLayerDrawing::Draw(CPlotLayer& layer, const FrameSettings& frame,
                             const LayerFrameFlags& flags) {
  const LayerCellInput probe =
      MakeLayerCellInput(layer, frame, flags.planView != 0, flags.frame3D != 0);
  if (!HasDrawableCells(probe)) return;
  // The levels are worked out before the key is taken: storing them is part of every frame.
  PlotLayerStyle& style = layer.Style();
  ComputeContourLevels(layer.GetDisplayMin(), layer.GetDisplayMax(), style.contourRangeMode,
                       style.contourInterval, style.contourLevels);
  PrepareState(frame, flags);
  EnsureCells(layer, frame, flags);
  DrawCellPasses(layer, frame, flags);
  // The dry patches and walls may leave the bed texture on; nothing after them has texture
  // coordinates.
  glDisable(GL_TEXTURE_2D);
  if (layer.GetStyle().vectors && !flags.interactive) DrawVectors(layer, frame, flags.vectorPhase);
  DrawExtras(layer, frame, flags);
}

void CPlotLayerDrawing::PrepareState(const FrameSettings& frame,
                                     const LayerFrameFlags& flags) const {
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_LINE_SMOOTH);
  glEnable(GL_POINT_SMOOTH);
  glEnable(GL_POLYGON_OFFSET_FILL);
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

void CPlotLayerDrawing::EnsureCells(const CPlotLayer& layer, const FrameSettings& frame,
                                    const LayerFrameFlags& flags) {
  CellKey key{KeyOf(layer, frame), flags.planView != 0, flags.frame3D != 0};
  if (m_cellKey && *m_cellKey == key) return;
  const LayerCellInput in = MakeLayerCellInput(layer, frame, key.planView, key.frame3D);
  LayerCellBatches batches;
  BuildCellGeometry(in, batches);
  BuildBoundaryWalls(in, batches);
  Lists& l = *m_lists;
  CompileInto(l.shading, batches.shading);
  CompileInto(l.wetWalls, batches.wetWalls);
  CompileInto(l.sideWalls, batches.sideWalls);
  CompileInto(l.bands, batches.bands);
  CompileInto(l.contourLines, batches.contourLines);
  CompileInto(l.meshLines, batches.meshLines);
  CompileInto(l.dryPatches, batches.dryPatches);
  CompileInto(l.boundaryLines, batches.boundaryLines);
  CompileInto(l.boundaryWalls, batches.boundaryWalls);
  m_cellKey = std::make_unique<CellKey>(key);
  ++m_buildCount;
}

void CPlotLayerDrawing::DrawCellPasses(const CPlotLayer& layer, const FrameSettings& frame,
                                       const LayerFrameFlags& flags) {
  const PlotLayerStyle& style = layer.GetStyle();
  const bool model3D = frame.IsModel3D();
  const bool flatPlan = flags.planView && !model3D;
  const Lists& l = *m_lists;
  if (!flags.interactive) {
    glDisable(GL_TEXTURE_2D);
    glPolygonMode(GL_FRONT, GL_FILL);
    l.shading.Call();
    l.wetWalls.Call();
    l.sideWalls.Call();
    if (style.contour) {
      glLineWidth(LineWidthOfSteps(style.contourLineWidth));
      l.bands.Call();
      if (model3D) glDisable(GL_DEPTH_TEST);
      l.contourLines.Call();
      if (model3D) glEnable(GL_DEPTH_TEST);
    }
    if (style.meshLines) {
      glLineWidth(LineWidthOfSteps(style.meshLineWidth));
      if (!flatPlan) glDisable(GL_DEPTH_TEST);
      l.meshLines.Call();
      if (!flatPlan) glEnable(GL_DEPTH_TEST);
    }
    if (flags.texturing) BindTextureSlot(frame, 0);
    l.dryPatches.Call();
  }
  if (style.boundary || flags.interactive) {
    glLineWidth(LineWidthOfSteps(style.boundaryLineWidth));
    // The lines carry no texture coordinates: they are drawn untextured, the walls textured.
    glDisable(GL_TEXTURE_2D);
    l.boundaryLines.Call();
    if (flags.texturing) BindTextureSlot(frame, 0);
    l.boundaryWalls.Call();
  }
}

void CPlotLayerDrawing::DrawVectors(const CPlotLayer& layer, const FrameSettings& s,
                                    int vectorPhase) {
  VectorKey key;
  key.layer = KeyOf(layer, s);
  key.u = RevisionOf(layer.GetUVariable());
  key.v = RevisionOf(layer.GetVVariable());
  key.w = RevisionOf(layer.GetWVariable());
  key.vectorMin = layer.GetVectorMin(), key.vectorMax = layer.GetVectorMax();
  key.vectorMean = layer.GetVectorMean();
  key.spacing = layer.GetMeanGridSpacing();
  key.zScale = layer.GetZScale();
  key.geoCos = s.geoCos, key.geoSin = s.geoSin;
  key.phase = vectorPhase;
  if (!m_vectorKey || !(*m_vectorKey == key)) {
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
    CompileInto(m_lists->vectorLines, arrows.lines);
    CompileInto(m_lists->vectorHeads, arrows.triangles);
    m_vectorKey = std::make_unique<VectorKey>(key);
    ++m_buildCount;
  }
  if (s.IsModel3D()) glDisable(GL_DEPTH_TEST);
  glLineWidth(LineWidthOfSteps(layer.GetStyle().arrowLineWidth));
  m_lists->vectorLines.Call();
  m_lists->vectorHeads.Call();
  if (s.IsModel3D()) glEnable(GL_DEPTH_TEST);
}

void CPlotLayerDrawing::DrawExtras(CPlotLayer& layer, const FrameSettings& s,
                                   const LayerFrameFlags& flags) const {
  const PlotLayerStyle& style = layer.GetStyle();
  const LayerGrid grid = layer.GetGrid();
  if (style.markers && layer.GetValues()) {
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
    if (const CNodeList* list = layer.GetNodeList("Monitor")) DrawPoints(*list);
    if (const CNodeList* list = layer.GetNodeList("Probe")) DrawPoints(*list);
    if (const CNodeList* list = layer.GetNodeList("ExtractData")) DrawPointsAndLines(*list);
  }
  const CLayerPolygons& polygons = layer.GetPolygons();
  if (polygons.GetVisible()) {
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

void CPlotLayerDrawing::DrawTexturedSurface(CPlotLayer& layer, const FrameSettings& frame, int mode,
                                            int bedTexture, int draped) {
  SurfaceKey key{KeyOf(layer, frame), mode, draped};
  if (!m_surfaceKey || !(*m_surfaceKey == key)) {
    const LayerCellInput in = MakeLayerCellInput(layer, frame, false, false);
    CGeometryBatch surface(CGeometryBatch::kTriangles,
                           CGeometryBatch::kNormals | CGeometryBatch::kTexCoords);
    CGeometryBatch patches(CGeometryBatch::kTriangles, CGeometryBatch::kTexCoords);
    BuildTexturedSurface(in, mode, draped != 0, surface, patches);
    CompileInto(m_lists->surface, surface);
    CompileInto(m_lists->surfaceDryPatches, patches);
    m_surfaceKey = std::make_unique<SurfaceKey>(key);
    ++m_buildCount;
  }
  if (!layer.GetValues() || !layer.GetSurfaceHeights()) return;
  if (mode != 0 && mode != 1) return;
  glEnable(GL_DEPTH_TEST);
  glPolygonMode(GL_FRONT, GL_FILL);
  glShadeModel(GL_SMOOTH);
  if (bedTexture) BindTextureSlot(frame, 0);
  m_lists->surface.Call();
  m_lists->surfaceDryPatches.Call();
  if (bedTexture) glDisable(GL_TEXTURE_2D);
}
