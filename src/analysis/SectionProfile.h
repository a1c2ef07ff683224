#pragma once
// The points the XY plot draws along one grid line of the mesh or one measured cross section:
// the shown variable's values against the node number along the line or the running distance
// from its first node, and the bed of a measured section against the distance from its first
// survey point.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "model/MeshBlock.h"

class CCrossSectionLine;

struct SectionPoints {
  std::vector<double> x, y;
  int Count() const { return static_cast<int>(x.size()); }
};

// Direction 0 walks I line `line` (1-based) along J, direction 1 walks J line `line` along I.
// x is the 0-based node number along the line, or with `distance` the sum of the straight
// distances between consecutive nodes from the first one. False, with `points` emptied, when
// the line is not in the mesh or the values do not hold one number per node: nothing is read
// past the arrays.
bool MeshSectionPoints(const CMeshBlock& mesh, const double* values, std::size_t valueCount,
                       int direction, int line, bool distance, SectionPoints& points);

// The same points handed one by one, in order, to point(p, x, y), for a caller that puts them
// straight where they go; false, with no call, where MeshSectionPoints is false.
template <class PointFn>
bool ForEachMeshSectionPoint(const CMeshBlock& mesh, const double* values, std::size_t valueCount,
                             int direction, int line, bool distance, PointFn&& point);

// The number of lines of a direction (NI for I lines, NJ for J lines) and the number of nodes
// along each.
int SectionLineCount(const CMeshBlock& mesh, int direction);
int SectionPointCount(const CMeshBlock& mesh, int direction);

// A 1-based line number held to 1 .. lineCount (a slider left from before a mesh edit).
int HoldToLines(int line, int lineCount);

// The measured bed along a surveyed section: x the 0-based point number, or with `distance`
// each point's straight distance from the section's first point.
SectionPoints MeasuredSectionPoints(const CCrossSectionLine& section, bool distance);
// The bed sampled along a section (the interpolated mesh bed) against each point's straight
// distance from `from`'s first point.
SectionPoints DistancesFromFirstPoint(const CCrossSectionLine& from,
                                      const CCrossSectionLine& sampled);

// The y range of a comparison plot: 5 % of the span added on either side, then rounded outward
// to whole numbers (down for the minimum, up for the maximum) so that no point falls off it.
void OutwardWholeRange(double minimum, double maximum, double& low, double& high);

template <class PointFn>
bool ForEachMeshSectionPoint(const CMeshBlock& mesh, const double* values, std::size_t valueCount,
                             int direction, int line, bool distance, PointFn&& point) {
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
  const double* y = values + first;
  if (!distance) {
    for (int p = 0; p < count; ++p)
      point(p, static_cast<double>(p), y[step * static_cast<std::size_t>(p)]);
    return true;
  }
  const CMeshNode* nodes = mesh.Nodes().data() + first;
  double run = 0.0;
  for (int p = 0; p < count; ++p) {
    const std::size_t at = step * static_cast<std::size_t>(p);
    if (p > 0)
      run += std::hypot(nodes[at].x - nodes[at - step].x, nodes[at].y - nodes[at - step].y);
    point(p, run, y[at]);
  }
  return true;
}
