#include "render/MarkedNodes.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstddef>

#include "model/GlobalSettings.h"
#include "render/GlSizes.h"

void DrawMarkedNodes(const LayerGrid& grid, const std::vector<int>& mask) {
  if (!grid.IsBound()) return;
  const std::size_t nodes =
      std::min(mask.size(), static_cast<std::size_t>(grid.ni) * static_cast<std::size_t>(grid.nj));
  const double x0 = g_pGlobalSettings ? g_pGlobalSettings->originX : 0.0;
  const double y0 = g_pGlobalSettings ? g_pGlobalSettings->originY : 0.0;
  const double z0 = g_pGlobalSettings ? g_pGlobalSettings->originZ : 0.0;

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
