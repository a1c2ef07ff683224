#pragma once
// The draw pass of a plot layer. The layer's geometry is built once per change and kept in
// display lists; a frame only calls them, with the state each pass needs, and draws the few
// per-node extras (block markers, node lists, polygons, marked nodes, boundary records) at once.
//
// What a build depends on is its key: the layer's bindings and the revisions of the bound
// variables, the layer's drawing settings and ranges, the frame flags that change the pieces
// (plan view, 3D frame) and the settings that place them (origin, dry threshold, model mode).
// Interactive frames draw the cached boundary walls and nothing is rebuilt for them.
//
// Needs a current context; the lists are freed by Release (or the destructor) with the context
// that built them current.

#include <cstdint>
#include <memory>

#include "render/FrameSettings.h"
#include "render/GeometrySubmit.h"
#include "render/LayerCellGeometry.h"

class CPlotLayer;

class CPlotLayerDrawing {
 public:
  CPlotLayerDrawing();
  ~CPlotLayerDrawing();
  CPlotLayerDrawing(const CPlotLayerDrawing&) = delete;
  CPlotLayerDrawing& operator=(const CPlotLayerDrawing&) = delete;

  void Draw(CPlotLayer& layer, const FrameSettings& frame, const LayerFrameFlags& flags);
  // The mesh as a coloured surface, mode 1 (whole 3D mesh) or 0 (3D view of a 2D model).
  void DrawTexturedSurface(CPlotLayer& layer, const FrameSettings& frame, int mode, int bedTexture,
                           int draped);
  void Release();

  // How many times geometry was built: a frame with nothing changed builds nothing.
  int GetBuildCount() const { return m_buildCount; }

 private:
  struct CellKey;
  struct VectorKey;
  struct SurfaceKey;
  struct Lists;

  void PrepareState(const FrameSettings& frame, const LayerFrameFlags& flags) const;
  void DrawCellPasses(const CPlotLayer& layer, const FrameSettings& frame,
                      const LayerFrameFlags& flags);
  void DrawVectors(const CPlotLayer& layer, const FrameSettings& frame, int vectorPhase);
  void DrawExtras(CPlotLayer& layer, const FrameSettings& frame,
                  const LayerFrameFlags& flags) const;
  void EnsureCells(const CPlotLayer& layer, const FrameSettings& frame,
                   const LayerFrameFlags& flags);

  std::unique_ptr<CellKey> m_cellKey;
  std::unique_ptr<VectorKey> m_vectorKey;
  std::unique_ptr<SurfaceKey> m_surfaceKey;
  std::unique_ptr<Lists> m_lists;
  int m_buildCount = 0;
};

// What the cell pass of a layer reads, for the layer, settings and flags of a frame.
LayerCellInput MakeLayerCellInput(const CPlotLayer& layer, const FrameSettings& frame,
                                  bool planView, bool frame3D);
