#pragma once
// The structured grid of a plot layer as GL draws it unlit: one vertex per node (positions and
// colours in buffers of their own, so that new values rewrite the colours alone) and, per step
// of detail, the shading triangles and mesh-line segments of every tile as indices into them.
// A frame draws each visible tile from the indices of its step; the steps it needs are built
// once and kept until the grid (or, for the shading, the dry nodes) change.
// Needs a current context; Release (or the destructor) frees the buffers with it current.

#include <cstdint>
#include <map>
#include <vector>

#include "render/GeometryBatch.h"
#include "render/GlBufferObject.h"
#include "render/TileDetail.h"
#include "render/TileIndices.h"

class CLayerGridBuffers {
 public:
  // The heights the nodes are drawn at: their own z or the layer's surface heights.
  enum Heights { kNodeHeights, kSurfaceHeights };
  // The shading's colours (with the layer's alpha) or the mesh lines' (opaque).
  enum Colours { kShadingColours, kLineColours };

  ~CLayerGridBuffers() { Release(); }

  // x, y, z of every node, already reduced by the origin.
  void UploadPositions(Heights heights, const std::vector<float>& positions);
  void UploadColours(Colours colours, const std::vector<Rgba>& nodeColours);

  bool HasShadingStep(GridStep step) const { return m_shading.count(step) != 0; }
  bool HasMeshLineStep(GridStep step) const { return m_meshLines.count(step) != 0; }
  void UploadShadingStep(GridStep step, const TileIndices& indices);
  void UploadMeshLineStep(GridStep step, const TileIndices& indices);
  void DropShadingSteps() { m_shading.clear(); }
  void DropMeshLineSteps() { m_meshLines.clear(); }

  // The visible tiles of the detail, each at its step; the steps must have been uploaded.
  void DrawShading(Heights heights, Colours colours, const TileDetail& detail) const;
  // In the nodes' colours, or in `colour` when none is given.
  void DrawMeshLines(Heights heights, const Colours* colours, Rgba colour,
                     const TileDetail& detail) const;

  void Release();

 private:
  struct StepIndices {
    CGlBufferObject buffer{CGlBufferObject::kIndices};
    std::vector<std::size_t> groupEnds;
  };

  void DrawSteps(unsigned int mode, const std::map<GridStep, StepIndices>& steps,
                 const std::vector<GridStep>& tileSteps,
                 const std::vector<std::uint8_t>& visible) const;

  CGlBufferObject m_positions[2];
  CGlBufferObject m_colours[2];
  std::map<GridStep, StepIndices> m_shading, m_meshLines;
};

// The steps the visible tiles are drawn at, each once; step 1 when no tile is visible (the loose
// cells are drawn from it).
std::vector<GridStep> StepsInUse(const std::vector<GridStep>& tileSteps,
                                 const std::vector<std::uint8_t>& visible);
