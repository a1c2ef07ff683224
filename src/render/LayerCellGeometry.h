#pragma once
// The cell pass of a plot layer, built once per change into batches: the shaded surface of the
// lit 3D view, the wet parts of triangles cut at the dry line, the water side walls, the contour
// bands and lines, the grey dry patches and the boundary walls. Plain code; the layer drawing
// puts the batches into buffer objects and draws them pass after pass, in the order of the
// members below.
//
// In the plan view, which is drawn unlit, the whole triangles of the shading and the mesh lines
// are not built here: they are drawn from the layer's grid (LayerGridBuffers.h), one vertex per
// node. The batches then hold only what the grid cannot: the cut wet parts and the per-cell
// pieces.
//
// Passes replace the cell-by-cell drawing: the same pieces, drawn layer-wide in the same order
// of kinds. The two differ only where a later cell's fill overlaps an earlier cell's thick line.
//
// Given a cell order in groups (the layer's tiles), the pass visits the cells in that order and
// marks the end of each group in every batch, so that a frame can draw the groups it sees.

#include <cstdint>
#include <vector>

#include "model/IntArray.h"
#include "model/LargeArrays.h"
#include "render/GeometryBatch.h"
#include "render/LayerGrid.h"
#include "render/PlotLayerStyle.h"

struct LayerCellInput {
  LayerGrid grid;
  int nodeCount = 0;  // of the node array and of every value array; cells name nodes below it
  const LargeVector<CIntArray>* cells = nullptr;
  int cellCount = 0;
  const double* values = nullptr;                        // displayed variable
  const double* surface = nullptr;                       // surface heights
  const double* depth = nullptr;                         // water depth
  const std::vector<std::uint8_t>* diagonals = nullptr;  // 1: split along c0-c2
  PlotLayerStyle style;
  double displayMin = 0.0, displayMax = 0.0;
  double dataMin = 0.0, dataMax = 0.0;
  double surfaceMin = 0.0, surfaceMax = 0.0;
  // The frame
  bool planView = true;
  bool frame3D = false;
  // The settings
  bool model3D = false;
  double threshold = 0.04;  // dry below it
  double originX = 0.0, originY = 0.0, originZ = 0.0;
  double meshZMin = 0.0, meshZMax = 0.0;
  // The cells in groups: cell list indices, and where in them each group ends. Without them the
  // cells are visited in the list's order, in one group.
  const std::vector<int>* cellOrder = nullptr;
  const std::vector<int>* groupEnds = nullptr;
};

// The batches of one build. The plan view is drawn unlit, so its shading, wet parts and walls
// carry no normals: BuildCellGeometry gives them the attributes of the view.
struct LayerCellBatches {
  CGeometryBatch shading{CGeometryBatch::kTriangles, CGeometryBatch::kNormals};
  CGeometryBatch wetWalls{CGeometryBatch::kTriangles, CGeometryBatch::kNormals};
  CGeometryBatch sideWalls{CGeometryBatch::kTriangles, CGeometryBatch::kNormals};
  CGeometryBatch bands{CGeometryBatch::kTriangles};
  CGeometryBatch contourLines{CGeometryBatch::kLines};
  CGeometryBatch dryPatches{CGeometryBatch::kTriangles, CGeometryBatch::kTexCoords};
  CGeometryBatch boundaryLines{CGeometryBatch::kLines};
  CGeometryBatch boundaryWalls{CGeometryBatch::kTriangles,
                               CGeometryBatch::kNormals | CGeometryBatch::kTexCoords};
};

// Whether the layer has anything to draw: cells, and more than one line in I or J.
bool HasDrawableCells(const LayerCellInput& input);
// Whether the cells are shaded, drawn with mesh lines or greyed at all: the displayed values and
// the surface heights are bound.
bool HasCellValues(const LayerCellInput& input);
// Whether the shading is drawn: its switch is on and, in the plan view, no filled bands cover
// it.
bool ShadesCells(const LayerCellInput& input);
// Whether a shaded triangle with a dry corner is cut at the dry line: in a 3D view whenever the
// water depth is bound, in the plan view only with the dry area shown transparent.
bool CutsAtDryLine(const LayerCellInput& input);
// Whether a node is dry: its depth is below the threshold.
bool IsDryNode(const LayerCellInput& input, int node);

// The pieces that the displayed values colour or place: shading (in the plan view only the cut
// wet parts), walls and contours. The dry patches and the boundary walls, which do not depend
// on the values, are built apart: a new variable leaves them as they are, and interactive
// frames draw the boundary walls alone.
void BuildCellGeometry(const LayerCellInput& input, LayerCellBatches& batches);
void BuildDryPatches(const LayerCellInput& input, LayerCellBatches& batches);
void BuildBoundaryWalls(const LayerCellInput& input, LayerCellBatches& batches);

// The surface of a whole mesh or of a 3D view of a 2D model, mode 1 or 0 (any other: nothing).
// With dry patches in mode 1 when the depth is bound and the dry area is on.
void BuildTexturedSurface(const LayerCellInput& input, int mode, bool draped,
                          CGeometryBatch& surface, CGeometryBatch& dryPatches);
