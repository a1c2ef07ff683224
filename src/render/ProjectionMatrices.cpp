#include "render/ProjectionMatrices.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>

CProjectionMatrices ReadCurrentProjection() {
  CProjectionMatrices matrices;
  glGetDoublev(GL_MODELVIEW_MATRIX, matrices.modelView);
  glGetDoublev(GL_PROJECTION_MATRIX, matrices.projection);
  glGetIntegerv(GL_VIEWPORT, matrices.viewport);
  return matrices;
}

bool ProjectToWindow(const CProjectionMatrices& matrices, double x, double y, double z,
                     double& windowX, double& windowY, double& windowZ) {
  GLdouble sx, sy, sz;
  if (gluProject(x, y, z, matrices.modelView, matrices.projection, matrices.viewport, &sx, &sy,
                 &sz) != GL_TRUE)
    return false;
  windowX = sx;
  windowY = sy;
  windowZ = sz;
  return true;
}

bool UnProjectFromWindow(const CProjectionMatrices& matrices, double windowX, double windowY,
                         double windowZ, double& x, double& y, double& z) {
  // GLU divides by the viewport's size without asking: nothing drawn yet is no answer.
  if (matrices.viewport[2] == 0 || matrices.viewport[3] == 0) return false;
  GLdouble wx, wy, wz;
  if (gluUnProject(windowX, windowY, windowZ, matrices.modelView, matrices.projection,
                   matrices.viewport, &wx, &wy, &wz) != GL_TRUE)
    return false;
  if (!std::isfinite(wx) || !std::isfinite(wy) || !std::isfinite(wz)) return false;
  x = wx;
  y = wy;
  z = wz;
  return true;
}
