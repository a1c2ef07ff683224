/*
 * Sizes the point and section arrays of a set and moves its points between local frames. A frame
 * change takes each point to global coordinates with the old frame and back with the new one, so
 * the frame fields are overwritten only after the loop.
 */
#include "model/ScatterPointSet.h"

#include <cmath>

int CScatterPointSet::SetUp(const std::string& name, int id, int n) {
  if (n < 0) return 0;
  SetName(name);
  SetId(id);
  pointCount = n;
  points.assign(static_cast<std::size_t>(n), CMeshNode{});
  return 1;
}

int CScatterPointSet::AllocateLines(int n) {
  if (n < 0) return 0;
  lineCount = n;
  lines.assign(static_cast<std::size_t>(n), CCrossSectionLine{});
  return 1;
}

double CScatterPointSet::LocalToGlobalX(double localX, double localY) const {
  return cosA * localX - sinA * localY + x0;
}

double CScatterPointSet::LocalToGlobalY(double localX, double localY) const {
  return sinA * localX + cosA * localY + y0;
}

int CScatterPointSet::ChangeLocalFrame(double newX0, double newY0, double newCosA, double newSinA) {
  const double d = newCosA * newCosA + newSinA * newSinA;
  // Written as a negated test so that NaN is refused as well.
  if (!(d > 0.0) || !std::isfinite(d)) return 0;
  for (CMeshNode& point : points) {
    const double gx = LocalToGlobalX(point.x, point.y);
    const double gy = LocalToGlobalY(point.x, point.y);
    // Dividing by d undoes the frame's scale when cosA and sinA are not of unit length.
    point.x = (newCosA * (gx - newX0) + newSinA * (gy - newY0)) / d;
    point.y = (newCosA * (gy - newY0) - newSinA * (gx - newX0)) / d;
  }
  x0 = newX0;
  y0 = newY0;
  cosA = newCosA;
  sinA = newSinA;
  return 1;
}
