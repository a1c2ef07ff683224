#pragma once
// One entry per node of a plot layer's grid, as its grid buffers hold them: the positions (model
// coordinates less the origin), the ramp colours of the displayed values and the dry flags that
// keep whole triangles out of the shading where it is cut at the dry line. Plain code.

#include <cstdint>
#include <vector>

#include "render/GeometryBatch.h"
#include "render/LayerCellGeometry.h"

// x, y and the node's z or, onSurface, its surface height, every coordinate less the origin.
std::vector<float> NodePositions(const LayerCellInput& input, bool onSurface);
// The ramp colour of each node's value over the display range, with the alpha.
std::vector<Rgba> NodeColours(const LayerCellInput& input, float alpha);
// 1 for a node whose depth is below the threshold.
std::vector<std::uint8_t> DryNodes(const LayerCellInput& input);
