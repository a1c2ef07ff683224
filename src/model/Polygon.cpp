/*
 * Edits the corners of a polygon held as two parallel arrays and stores its volume figures. Each
 * edit changes both arrays alike, so one index names the same vertex in both and the X array's
 * length serves as the vertex count. MakeRectangle reads the corners by position, so they must
 * follow the outline.
 */
#include "model/Polygon.h"

#include <cmath>

int CPolygon::AddVertex(const int& index, const double& x, const double& y) {
  if (index < 0 || index > GetVertexCount()) return 0;
  m_xs.insert(m_xs.begin() + index, x);
  m_ys.insert(m_ys.begin() + index, y);
  return 1;
}

void CPolygon::TruncateVertices(const int& n) {
  if (n < 0 || n > GetVertexCount()) return;
  m_xs.resize(n);
  m_ys.resize(n);
}

void CPolygon::MakeRectangle() {
  if (GetVertexCount() != 4) return;
  std::vector<double>& x = m_xs;
  std::vector<double>& y = m_ys;
  // Corners (0,0), (4,0), (4,2), (0,2) give the middles (0,1) and (4,1), and h = 1.
  const double px = 0.5 * (x[0] + x[3]), py = 0.5 * (y[0] + y[3]);
  const double qx = 0.5 * (x[1] + x[2]), qy = 0.5 * (y[1] + y[2]);
  const double side03 = std::hypot(x[3] - x[0], y[3] - y[0]);
  const double side12 = std::hypot(x[2] - x[1], y[2] - y[1]);
  const double h = 0.5 * (side03 > side12 ? side03 : side12);
  const double dx = px - qx, dy = py - qy;

  // Tested first because the slope dy / dx below needs a nonzero dx; coinciding middles end here
  // too.
  if (std::fabs(dx) < 1e-8) {
    x = {px - h, px - h, px + h, px + h};
    y = {py, qy, qy, py};
  } else if (std::fabs(dy) < 1e-8) {
    x = {px, qx, qx, px};
    y = {py + h, py + h, py - h, py - h};
  } else {
    const double a = std::atan(dy / dx);
    const double s = h * std::sin(a), c = h * std::cos(a);
    x = {px + s, qx + s, qx - s, px - s};
    y = {py - c, qy - c, qy + c, py + c};
  }
}

void CPolygon::SetVolumes(const double& erosionVolume, const double& depositionVolume,
                          const double& area) {
  m_erosionVolume = erosionVolume;
  m_depositionVolume = depositionVolume;
  // A plain sum: each volume counts with the sign it was passed with.
  m_netVolume = erosionVolume + depositionVolume;
  m_area = area + 1e-20;
  m_meanBedChange = m_netVolume / m_area;
}
