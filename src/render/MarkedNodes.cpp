/*
 * Draws a black point for each marked node, reading mask and grid nodes by the same index.
 */
#include "render/MarkedNodes.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstddef>

#include "render/GlSizes.h"

void DrawMarkedNodes(const LayerGrid& grid, const std::vector<int>& mask,
                     const FrameSettings& frame) {
  if (!grid.IsBound()) return;
  // The shorter of mask and grid bounds the loop, so an empty mask draws nothing.
  const std::size_t nodes =
      std::min(mask.size(), static_cast<std::size_t>(grid.ni) * static_cast<std::size_t>(grid.nj));
  const double x0 = frame.originX, y0 = frame.originY, z0 = frame.originZ;

  glPointSize(PointSizeOfSteps(50.0f));
  glColor3f(0.0f, 0.0f, 0.0f);
  glBegin(GL_POINTS);
  for (std::size_t k = 0; k < nodes; ++k) {
    if (mask[k] == 0) continue;
    const CMeshNode& node = grid.nodes[k];
    glVertex3d(node.x - x0, node.y - y0, node.z - z0);
  }
  glEnd();
}
