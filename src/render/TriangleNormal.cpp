/*
 * Computes a cross product, and from it a triangle's normal out of two of its edges.
 */
#include "render/TriangleNormal.h"

void TriangleNormal(const double& x0, const double& y0, const double& z0, const double& x1,
                    const double& y1, const double& z1, const double& x2, const double& y2,
                    const double& z2, double& nx, double& ny, double& nz) {
  // For (0, 0, 0), (1, 0, 0), (0, 1, 0) the edges are (-1, 0, 0) and (1, -1, 0), and the normal is
  // (0, 0, 1). Corners on one line give a zero vector.
  CrossProduct(x0 - x1, y0 - y1, z0 - z1, x1 - x2, y1 - y2, z1 - z2, nx, ny, nz);
}

void CrossProduct(const double& ax, const double& ay, const double& az, const double& bx,
                  const double& by, const double& bz, double& cx, double& cy, double& cz) {
  // Through locals, so that a result may alias an input.
  const double x = ay * bz - az * by;
  const double y = az * bx - ax * bz;
  const double z = ax * by - ay * bx;
  cx = x;
  cy = y;
  cz = z;
}
