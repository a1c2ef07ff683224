#pragma once
// The shading triangles and mesh-line segments of a plot layer's tiles as indices into the
// layer's node vertices, at one step of detail: every step.i-th line along I and step.j-th line
// along J of each tile (and the tile's last lines), with the values at those nodes. Step 1 is
// the layer's own cells; a frame draws each tile at the step its pixels need. Plain code.
//
// Step 1 holds every cell's triangles (c0, c1, c2) and (c0, c2, c3) and every edge of the cells
// once, whatever the number of cells that share it. A triangle with a dry corner (when dry
// nodes are given) is left to the cut wet parts.
//
// Coarser steps and holes: a coarse cell stands for the fine cells it covers. It is drawn whole
// when fewer than a quarter of them are missing (not in the cell list, or cut by the dry line
// when dry nodes are given) and its four corners are nodes of the layer's cells; otherwise it is
// left out. So a coarse cell never spans a hole that holds a whole coarse cell, every hole
// wider than a coarse cell each way leaves at least one coarse cell out, and the outline of a
// hole or a dry area moves by at most one coarse cell (at most two pixels); only holes smaller
// than a quarter of a coarse cell can be painted over. A coarse segment of a mesh line is drawn
// when its two ends are such nodes and at least half of the fine edges it stands for are there.
//
// The indices come tile after tile in the tiles' order, then the loose cells (always at step
// 1); the group ends say where each tile's indices end.

#include <cstdint>
#include <vector>

#include "model/IntArray.h"
#include "model/LargeArrays.h"

class CLayerTiles;

struct GridStep {
  int i = 1, j = 1;
  bool operator==(const GridStep&) const = default;
  auto operator<=>(const GridStep&) const = default;
};

struct TileIndices {
  std::vector<std::uint32_t> indices;
  std::vector<std::size_t> groupEnds;  // one per tile, then one for the loose cells
};

// Three indices a triangle. dryNodes, when given, holds one flag per node (1: dry).
TileIndices BuildShadingIndices(const CLayerTiles& tiles, const LargeVector<CIntArray>& cells,
                                GridStep step, const std::vector<std::uint8_t>* dryNodes);
// Two indices a segment.
TileIndices BuildMeshLineIndices(const CLayerTiles& tiles, const LargeVector<CIntArray>& cells,
                                 GridStep step);

// The lines a tile spanning node lines `from` to `to` draws at `step`: every step-th from
// `from`, and `to`.
std::vector<int> CoarseLines(int from, int to, int step);
