#include "model/SegmentsIntersect.h"

#include <cmath>

int SegmentsIntersect(const double& px, const double& py, const double& ax, const double& ay,
                      const double& bx, const double& by) {
  // Where the line through A and B meets the horizontal through the point.
  double xi;
  if (std::fabs(ax - bx) <= 1e-6) {
    xi = ax;
  } else if (std::fabs(ay - by) <= 1e-6) {
    xi = px;
  } else {
    const double m = (ay - by) / (ax - bx);
    xi = (py - (ay - m * ax)) / m;
  }

  // That meeting point must lie on the edge itself.
  const double length = std::hypot(bx - ax, by - ay);
  if (length == 0.0) return 0;
  const double toA = std::hypot(xi - ax, py - ay);
  const double toB = std::hypot(xi - bx, py - by);
  if (std::fabs(length - toA - toB) / length > 1e-10) return 0;

  if (xi < px) return 0;  // behind the point
  if (std::fabs(xi - ax) <= 1e-10 && std::fabs(py - ay) <= 1e-10) return by < py ? 1 : 0;
  if (std::fabs(xi - bx) <= 1e-10 && std::fabs(py - by) <= 1e-10) return ay < py ? 1 : 0;
  return 1;
}
