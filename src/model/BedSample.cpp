/*
 * Sizes a sample's value array, fills it by index and checks the sum of its fractions.
 */
#include "model/BedSample.h"

#include <algorithm>
#include <cmath>

void CBedSample::SetSizeClassCount(int n) {
  n = std::max(n, 0);
  // The porosity sits behind the n fractions, hence n + 1 values; a negative count leaves just the
  // porosity.
  values.assign(static_cast<std::size_t>(n) + 1, 0.0);
  values[n] = kDefaultPorosity;
  classCount = n;
  hasValues = 1;
}

void CBedSample::SetValue(int index, double value) {
  if (index < 0 || static_cast<std::size_t>(index) >= values.size()) return;
  values[index] = value;
}

bool CBedSample::IsFractionSumOne() const {
  if (classCount < 1) return false;
  double sum = 0.0;
  for (int c = 0; c < classCount; ++c) sum += values[c];
  return std::fabs(sum - 1.0) <= 0.00001;
}
