/*
 * Builds parallel x and y arrays for plotting from a mesh grid line, from surveyed points, or from
 * sampled points measured against another section's start. Small helpers size and limit the choice
 * of grid line and widen a value range to whole numbers.
 */
#include "analysis/SectionProfile.h"

#include <algorithm>
#include <cmath>

#include "model/CrossSectionLine.h"
#include "model/MeshBlock.h"

int SectionLineCount(const CMeshBlock& mesh, int direction) {
  return direction == 0 ? mesh.ni : mesh.nj;
}

int SectionPointCount(const CMeshBlock& mesh, int direction) {
  return direction == 0 ? mesh.nj : mesh.ni;
}

// The inner max keeps the upper bound from falling below 1, which std::clamp does not allow.
int HoldToLines(int line, int lineCount) { return std::clamp(line, 1, std::max(lineCount, 1)); }

bool MeshSectionPoints(const CMeshBlock& mesh, const double* values, std::size_t valueCount,
                       int direction, int line, bool distance, SectionPoints& points) {
  points.x.clear();
  points.y.clear();
  return ForEachMeshSectionPoint(mesh, values, valueCount, direction, line, distance,
                                 [&](int, double x, double y) {
                                   points.x.push_back(x);
                                   points.y.push_back(y);
                                 });
}

SectionPoints MeasuredSectionPoints(const CCrossSectionLine& section, bool distance) {
  SectionPoints points;
  if (section.points.empty()) return points;
  const CCrossSectionPoint& start = section.points.front();
  for (std::size_t p = 0; p < section.points.size(); ++p) {
    const CCrossSectionPoint& point = section.points[p];
    // The distance is straight from the first point, not summed along the section.
    points.x.push_back(distance ? std::hypot(point.x - start.x, point.y - start.y)
                                : static_cast<double>(p));
    points.y.push_back(point.z);
  }
  return points;
}

// Measuring from the other section's start gives both profiles a common zero.
SectionPoints DistancesFromFirstPoint(const CCrossSectionLine& from,
                                      const CCrossSectionLine& sampled) {
  SectionPoints points;
  if (from.points.empty()) return points;
  const CCrossSectionPoint& start = from.points.front();
  for (const CCrossSectionPoint& point : sampled.points) {
    points.x.push_back(std::hypot(point.x - start.x, point.y - start.y));
    points.y.push_back(point.z);
  }
  return points;
}

void OutwardWholeRange(double minimum, double maximum, double& low, double& high) {
  // A range of 0 to 10 gets a margin of 0.5 and becomes -1 to 11.
  const double margin = 0.05 * (maximum - minimum);
  low = std::floor(minimum - margin);
  high = std::ceil(maximum + margin);
}
