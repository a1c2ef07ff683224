/*
 * Builds the heights in one vector, first as weights, then as their normalised running sum.
 */
#include "project/VerticalStretching.h"

#include <cmath>

std::vector<double> StretchedHeights(int n, int exponent, double centre, double factor) {
  std::vector<double> weights(static_cast<std::size_t>(n));
  for (int k = 0; k < n; ++k) {
    const double x = (static_cast<double>(k) / n - centre) * factor;
    weights[k] = std::pow(2.0 / (std::exp(-x) + std::exp(x)), exponent);
  }
  // Needs n of at least 1; n 4 with exponent 0 ends as 0, 1/3, 2/3, 1.
  weights[0] = 0.0;
  double sum = 0.0;
  for (double w : weights) sum += w;
  double running = 0.0;
  for (double& w : weights) {
    running += sum > 0.0 ? w / sum : 0.0;
    w = running;
  }
  return weights;
}
