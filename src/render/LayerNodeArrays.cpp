/*
 * Lays out a layer's nodes as flat arrays with one entry per node in grid order, so that one index
 * fits positions, colours and dry flags alike.
 */
#include "render/LayerNodeArrays.h"

#include "render/RampColours.h"

std::vector<float> NodePositions(const LayerCellInput& input, bool onSurface) {
  std::vector<float> positions(3 * std::size_t(input.nodeCount));
  const double* heights = onSurface ? input.surface : nullptr;
  for (int k = 0; k < input.nodeCount; ++k) {
    const CMeshNode& node = input.grid.nodes[k];
    float* p = positions.data() + 3 * std::size_t(k);
    // The origin comes off in double, before narrowing: as a float 4500000.3 would become
    // 4500000.5, while the remainder 0.3 keeps its digits.
    p[0] = float(node.x - input.originX);
    p[1] = float(node.y - input.originY);
    p[2] = float((heights ? heights[k] : node.z) - input.originZ);
  }
  return positions;
}

std::vector<Rgba> NodeColours(const LayerCellInput& input, float alpha) {
  std::vector<Rgba> colours(std::size_t(input.nodeCount));
  // Without values the array still has its full length, in default colours.
  if (!input.values) return colours;
  const CRampColours ramp(input.displayMin, input.displayMax, input.style.colorMapType,
                          input.style.reverse);
  for (int k = 0; k < input.nodeCount; ++k) colours[std::size_t(k)] = ramp(input.values[k], alpha);
  return colours;
}

std::vector<std::uint8_t> DryNodes(const LayerCellInput& input) {
  std::vector<std::uint8_t> dry(std::size_t(input.nodeCount), 0);
  for (int k = 0; k < input.nodeCount; ++k) dry[std::size_t(k)] = IsDryNode(input, k) ? 1 : 0;
  return dry;
}
