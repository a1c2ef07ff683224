/*
 * Copies the matrices and viewport out of the current GL context into a plain struct, then
 * converts points with the Point3 functions of the same names. After that copy the conversions
 * make no GL call.
 */
#include "render/ProjectionMatrices.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "render/Matrix4.h"

namespace {

Matrix4 FromColumns(const double (&columns)[16]) {
  // GL and Matrix4 take the 16 values in the same order here, so they are copied straight across
  // without a transpose.
  Matrix4 matrix;
  std::copy(std::begin(columns), std::end(columns), matrix.m.begin());
  return matrix;
}

Viewport ViewportOf(const CProjectionMatrices& matrices) {
  return {matrices.viewport[0], matrices.viewport[1], matrices.viewport[2], matrices.viewport[3]};
}

bool IsFinite(const Point3& point) {
  return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
}

}  // namespace

CProjectionMatrices ReadCurrentProjection() {
  CProjectionMatrices matrices;
  glGetDoublev(GL_MODELVIEW_MATRIX, matrices.modelView);
  glGetDoublev(GL_PROJECTION_MATRIX, matrices.projection);
  glGetIntegerv(GL_VIEWPORT, matrices.viewport);
  return matrices;
}

bool ProjectToWindow(const CProjectionMatrices& matrices, double x, double y, double z,
                     double& windowX, double& windowY, double& windowZ) {
  const std::optional<Point3> window =
      ProjectToWindow(Point3{x, y, z}, FromColumns(matrices.modelView),
                      FromColumns(matrices.projection), ViewportOf(matrices));
  // The outputs are written after this test, so a caller's values survive a failure.
  if (!window) return false;
  windowX = window->x;
  windowY = window->y;
  windowZ = window->z;
  return true;
}

bool UnProjectFromWindow(const CProjectionMatrices& matrices, double windowX, double windowY,
                         double windowZ, double& x, double& y, double& z) {
  const std::optional<Point3> world =
      UnProjectFromWindow(Point3{windowX, windowY, windowZ}, FromColumns(matrices.modelView),
                          FromColumns(matrices.projection), ViewportOf(matrices));
  // An inversion can yield a point with an infinite or NaN coordinate; that counts as a failure
  // too, before an output is touched.
  if (!world || !IsFinite(*world)) return false;
  x = world->x;
  y = world->y;
  z = world->z;
  return true;
}
