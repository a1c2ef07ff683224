#pragma once
// A long series drawn into a plot a few hundred pixels wide: of the points that fall into one
// column of the plot only the first, the lowest, the highest and the last can show, so the line
// through them covers the same pixels as the line through all of them. A hydrograph of 100,000
// points is drawn through a few thousand.

#include <vector>

#include "dialogs/GraphModel.h"

// True when no point lies left of the one before it: the only order a column-wise thinning keeps.
bool IsInXOrder(const std::vector<SGraphPoint>& points);

// The points that show in `columns` columns spanning xMin to xMax (points outside fall into the
// end columns), in their order: per column the first, the lowest, the highest and the last, each
// once. The points must be in x order; fewer than four per column are returned as they are.
std::vector<SGraphPoint> ThinToColumns(const std::vector<SGraphPoint>& points, double xMin,
                                       double xMax, int columns);
