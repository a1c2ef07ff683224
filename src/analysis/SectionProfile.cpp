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

int HoldToLines(int line, int lineCount) { return std::clamp(line, 1, std::max(lineCount, 1)); }

bool MeshSectionPoints(const CMeshBlock& mesh, const double* values, std::size_t valueCount,
                       int direction, int line, bool distance, SectionPoints& points) {
  points.x.clear();
  points.y.clear();
  const int ni = mesh.ni, nj = mesh.nj;
  const std::size_t nodeCount =
      static_cast<std::size_t>(std::max(ni, 0)) * static_cast<std::size_t>(std::max(nj, 0));
  if ((direction != 0 && direction != 1) || !values || valueCount != nodeCount ||
      mesh.Nodes().size() < nodeCount || line < 1 || line > SectionLineCount(mesh, direction))
    return false;

  const int count = SectionPointCount(mesh, direction);
  // I lines step a whole row per node, J lines one node.
  const std::size_t first =
      direction == 0 ? static_cast<std::size_t>(line - 1) : static_cast<std::size_t>(line - 1) * ni;
  const std::size_t step = direction == 0 ? static_cast<std::size_t>(ni) : 1;
  points.x.resize(static_cast<std::size_t>(count));
  points.y.resize(static_cast<std::size_t>(count));
  const auto& nodes = mesh.Nodes();
  double run = 0.0;
  for (int p = 0; p < count; ++p) {
    const std::size_t n = first + step * static_cast<std::size_t>(p);
    if (distance && p > 0) {
      const CMeshNode& a = nodes[n - step];
      const CMeshNode& b = nodes[n];
      run += std::hypot(b.x - a.x, b.y - a.y);
    }
    points.x[static_cast<std::size_t>(p)] = distance ? run : static_cast<double>(p);
    points.y[static_cast<std::size_t>(p)] = values[n];
  }
  return true;
}

SectionPoints MeasuredSectionPoints(const CCrossSectionLine& section, bool distance) {
  SectionPoints points;
  if (section.points.empty()) return points;
  const CCrossSectionPoint& start = section.points.front();
  for (std::size_t p = 0; p < section.points.size(); ++p) {
    const CCrossSectionPoint& point = section.points[p];
    points.x.push_back(distance ? std::hypot(point.x - start.x, point.y - start.y)
                                : static_cast<double>(p));
    points.y.push_back(point.z);
  }
  return points;
}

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
  const double margin = 0.05 * (maximum - minimum);
  low = std::floor(minimum - margin);
  high = std::ceil(maximum + margin);
}
