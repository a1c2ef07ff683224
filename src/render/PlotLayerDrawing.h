#pragma once
// The draw pass of a plot layer. The layer's geometry is built once per change and kept by GL
// in buffer objects; a frame only draws it, with the state each pass needs, and draws the few
// per-node extras (block markers, node lists, polygons, marked nodes, boundary records) at once.
//
// Each piece is rebuilt from what it depends on, and only from that:
// - the grid's tiles and their index sets: the layer's grid (its grid revision); the shading's
//   index sets also by the dry nodes, where the shading is cut at the dry line;
// - node positions: the grid, the origin and, where the nodes are drawn at the surface heights
//   (views other than the plan view of a 2D model), those heights;
// - node colours: the displayed values, the display range and the ramp; so binding another
//   variable of the same grid rewrites the colours alone;
// - the cut wet parts, the walls and the contours: the values, heights, depth, ranges and
//   settings they are made of;
// - the dry patches: the depth, its threshold and the grid; the boundary walls: the grid, the
//   surface-height range and the 3D frame.
// Nothing depends on the displayed extent: a zoom or a pan rebuilds nothing (a step of detail
// that no frame needed before is built the first time one does, and kept).
//
// In the plan view of a 2D model the shading and the mesh lines are drawn tile by tile, each
// tile at the step of detail its pixels need, and the tiles outside the view are left out,
// with the per-cell pieces of those tiles (TileDetail.h). Other views draw every cell.
// Interactive frames draw the boundary walls alone and build nothing else.
//
// Needs a current context; the buffers are freed by Release (or the destructor) with the
// context that built them current.

#include <cstdint>
#include <memory>
#include <vector>

#include "render/FrameSettings.h"
#include "render/LayerCellGeometry.h"
#include "render/LayerGridBuffers.h"
#include "render/LayerTiles.h"

class CPlotLayer;
struct TileDetail;

class CPlotLayerDrawing {
 public:
  CPlotLayerDrawing();
  ~CPlotLayerDrawing();
  CPlotLayerDrawing(const CPlotLayerDrawing&) = delete;
  CPlotLayerDrawing& operator=(const CPlotLayerDrawing&) = delete;

  void Draw(CPlotLayer& layer, const FrameSettings& frame, const LayerFrameFlags& flags);
  // The mesh as a coloured surface, mode 1 (whole 3D mesh) or 0 (3D view of a 2D model), with
  // the bed texture while the bed texture switch is on.
  void DrawTexturedSurface(CPlotLayer& layer, const FrameSettings& frame,
                           unsigned int bedTextureName, int mode, int bedTexture, int draped);
  void Release();

  // Draws every cell at full detail whatever the frame's pixels, as the reference a coarser
  // picture is compared with.
  void SetFullDetail(bool full) { m_fullDetail = full; }

  // How many frames built geometry of any kind: a frame with nothing changed builds nothing.
  int GetBuildCount() const { return m_buildCount; }
  // How many times the node positions, the node colours and an index set of one step of detail
  // were built.
  int GetPositionBuildCount() const { return m_positionBuildCount; }
  int GetColourBuildCount() const { return m_colourBuildCount; }
  int GetStepBuildCount() const { return m_stepBuildCount; }

 private:
  struct Keys;
  struct Buffers;

  void PrepareState(const FrameSettings& frame, const LayerFrameFlags& flags) const;
  void DrawCellPasses(const CPlotLayer& layer, const LayerCellInput& in, const FrameSettings& frame,
                      const LayerFrameFlags& flags);
  void DrawBoundary(const CPlotLayer& layer, const LayerCellInput& in,
                    const LayerFrameFlags& flags);
  void DrawVectors(const CPlotLayer& layer, const FrameSettings& frame, int vectorPhase);
  void DrawExtras(CPlotLayer& layer, const FrameSettings& frame,
                  const LayerFrameFlags& flags) const;
  void DrawGridShading(const CPlotLayer& layer, const LayerCellInput& in, const TileDetail& detail);
  void DrawGridMeshLines(const CPlotLayer& layer, const LayerCellInput& in,
                         const TileDetail& detail);

  TileDetail DetailOf(const LayerCellInput& in, const FrameSettings& frame) const;
  void EnsureTiles(const CPlotLayer& layer, const LayerCellInput& in);
  void EnsureCellBatches(const CPlotLayer& layer, const LayerCellInput& in);
  void EnsureDryPatches(const CPlotLayer& layer, const LayerCellInput& in);
  CLayerGridBuffers::Heights GridHeights(const LayerCellInput& in, int onSurface) const;
  void EnsurePositions(const CPlotLayer& layer, const LayerCellInput& in,
                       CLayerGridBuffers::Heights heights);
  void EnsureColours(const CPlotLayer& layer, const LayerCellInput& in,
                     CLayerGridBuffers::Colours colours, float alpha);
  void EnsureDryNodes(const CPlotLayer& layer, const LayerCellInput& in);
  void EnsureShadingSteps(const LayerCellInput& in, const TileDetail& detail);
  void EnsureMeshLineSteps(const LayerCellInput& in, const TileDetail& detail);

  std::unique_ptr<Keys> m_keys;
  std::unique_ptr<Buffers> m_buffers;
  CLayerTiles m_tiles;
  CLayerGridBuffers m_grid;
  std::vector<std::uint8_t> m_dryNodes;  // empty unless the shading is cut at the dry line
  bool m_fullDetail = false;
  bool m_builtThisFrame = false;
  int m_buildCount = 0;
  int m_positionBuildCount = 0;
  int m_colourBuildCount = 0;
  int m_stepBuildCount = 0;
};

// What the cell pass of a layer reads, for the layer, settings and flags of a frame.
LayerCellInput MakeLayerCellInput(const CPlotLayer& layer, const FrameSettings& frame,
                                  bool planView, bool frame3D);
