#pragma once
// The points the XY plot draws along one grid line of the mesh or one measured cross section:
// the shown variable's values against the node number along the line or the running distance
// from its first node, and the bed of a measured section against the distance from its first
// survey point.

#include <cstddef>
#include <vector>

class CCrossSectionLine;
class CMeshBlock;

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
