/*
 * Turns the displayed extent, the window margins and the rotation into a viewport and two
 * matrices, and converts points through them. Compute reads the window stored by SetWindow, so a
 * new window takes effect only at the next Compute. The conversions use whatever matrices and
 * viewport were stored last.
 */
#include "render/SceneProjection.h"

#include <algorithm>

namespace {

// The shorter side is widened about its centre to the longer one.
void Square(double& x0, double& x1, double& y0, double& y1) {
  const double dx = x1 - x0, dy = y1 - y0;
  if (dx > dy) {
    // An extent 100 wide with y from 0 to 40 becomes y from -30 to 70.
    y0 = y0 + dy / 2 - dx / 2;
    y1 = y1 - dy / 2 + dx / 2;
  } else if (dy > dx) {
    x0 = x0 + dx / 2 - dy / 2;
    x1 = x1 - dx / 2 + dy / 2;
  }
}

// The squared extent widened along one side to the viewport's aspect a = W / H.
void FitToAspect(double a, double& x0, double& x1, double& y0, double& y1) {
  const double dx = x1 - x0, dy = y1 - y0;
  if (dy == 0.0) return;  // a single point: no shape to fit
  const double r = dx / dy;
  if (r > a) {
    // A square 100 by 100 in a viewport of aspect 0.5 gets half = 50 / 0.5 = 100, so it becomes
    // 200 high and keeps its width.
    const double centre = (y0 + y1) / 2, half = (r * dy / 2) / a;
    y0 = centre - half;
    y1 = centre + half;
  } else if (r < a) {
    const double centre = (x0 + x1) / 2, half = (a * dx / 2) / r;
    x0 = centre - half;
    x1 = centre + half;
  }
}

}  // namespace

void CSceneProjection::Compute(const ProjectionRequest& request) {
  if (m_window.height == 0) m_window.height = 1;
  if (m_window.width == 0) m_window.width = 1;
  const int w = std::max(1, m_window.width - m_window.right - m_window.left);
  const int h = std::max(1, m_window.height - m_window.top - m_window.bottom);
  m_viewport = {m_window.left, m_window.bottom, w, h};

  double x0 = request.xMin, x1 = request.xMax, y0 = request.yMin, y1 = request.yMax;
  Square(x0, x1, y0, y1);
  FitToAspect(static_cast<double>(w) / h, x0, x1, y0, y1);
  m_fitted = {x0, x1, y0, y1};

  // With the request's default z range of 1e20 to -1e20 the difference is negative, so the model's
  // size decides the depth and zCentre is 0.
  const double depth =
      std::max({request.modelWidth, request.modelHeight, request.dataZMax - request.dataZMin});
  const double zCentre = (request.dataZMin + request.dataZMax) / 2;
  const double nearPlane = zCentre - 10 * depth, farPlane = zCentre + 10 * depth;
  if (x0 != x1 && y0 != y1 && nearPlane != farPlane)
    m_projection = Matrix4::Ortho(x0, x1, y0, y1, nearPlane, farPlane);
  else
    m_projection = Matrix4::Identity();

  const double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
  // The product applies from right to left: the centre moves to zero, z is stretched, the turns
  // about z, y and x follow, and the centre moves back. Stretching before turning keeps the
  // exaggeration along the model's own vertical.
  m_modelView = Matrix4::Translation(cx, cy, zCentre) *
                Matrix4::Rotation(request.rotationX, 1, 0, 0) *
                Matrix4::Rotation(request.rotationY, 0, 1, 0) *
                Matrix4::Rotation(request.rotationZ, 0, 0, 1) *
                Matrix4::Scaling(1, 1, request.zScale) * Matrix4::Translation(-cx, -cy, -zCentre);

  m_visibleWorldSize = std::max(x1 - x0, y1 - y0);
}

std::optional<Point3> CSceneProjection::WorldToWindow(const Point3& world) const {
  return ProjectToWindow(world, m_modelView, m_projection, m_viewport);
}

std::optional<Point3> CSceneProjection::WindowToWorld(const Point3& window) const {
  return UnProjectFromWindow(window, m_modelView, m_projection, m_viewport);
}
