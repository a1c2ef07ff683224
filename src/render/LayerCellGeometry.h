#pragma once
// The cell pass of a plot layer, built once per change into batches: the shaded surface, the
// water side walls, the contour bands and lines, the mesh lines, the grey dry patches and the
// boundary walls. Plain code; the layer drawing compiles the batches and draws them pass after
// pass, in the order of the members below.
//
// Passes replace the cell-by-cell drawing: the same pieces, drawn layer-wide in the same order
// of kinds. The two differ only where a later cell's fill overlaps an earlier cell's thick line.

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
};

struct LayerCellBatches {
  CGeometryBatch shading{CGeometryBatch::kTriangles, CGeometryBatch::kNormals};
  CGeometryBatch wetWalls{CGeometryBatch::kTriangles, CGeometryBatch::kNormals};
  CGeometryBatch sideWalls{CGeometryBatch::kTriangles, CGeometryBatch::kNormals};
  CGeometryBatch bands{CGeometryBatch::kTriangles};
  CGeometryBatch contourLines{CGeometryBatch::kLines};
  CGeometryBatch meshLines{CGeometryBatch::kLines};
  CGeometryBatch dryPatches{CGeometryBatch::kTriangles, CGeometryBatch::kTexCoords};
  CGeometryBatch boundaryLines{CGeometryBatch::kLines};
  CGeometryBatch boundaryWalls{CGeometryBatch::kTriangles,
                               CGeometryBatch::kNormals | CGeometryBatch::kTexCoords};
};

// Whether the layer has anything to draw: cells, and more than one line in I or J.
bool HasDrawableCells(const LayerCellInput& input);

// Everything but the boundary walls, which BuildBoundaryWalls makes apart because interactive
// frames draw them alone.
void BuildCellGeometry(const LayerCellInput& input, LayerCellBatches& batches);
void BuildBoundaryWalls(const LayerCellInput& input, LayerCellBatches& batches);

// The surface of a whole mesh or of a 3D view of a 2D model, mode 1 or 0 (any other: nothing).
// With dry patches in mode 1 when the depth is bound and the dry area is on.
void BuildTexturedSurface(const LayerCellInput& input, int mode, bool draped,
                          CGeometryBatch& surface, CGeometryBatch& dryPatches);
