#pragma once
// The stretching of the levels of a column between its bed and its water surface: level k of n
// gets the weight sech((k / n - centre) x factor) ^ exponent (exponent 0 even spacing, -1
// crowded around the relative height centre, 1 moved away from it), the first weight 0, and
// the result is the running sum of the weights over their total: 0 at the bed, 1 at the
// surface. The vertical-layer file and the vertical distribution editor's preview share it.

#include <vector>

std::vector<double> StretchedHeights(int n, int exponent, double centre, double factor);
