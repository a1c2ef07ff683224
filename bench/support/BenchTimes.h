#pragma once
// The times of a benchmark's passes summed up: the mean, and the median beside it, since a busy
// machine now and then stalls one pass.

#include <algorithm>
#include <vector>

inline double Mean(const std::vector<double>& times) {
  double sum = 0.0;
  for (double t : times) sum += t;
  return times.empty() ? 0.0 : sum / static_cast<double>(times.size());
}

inline double Median(std::vector<double> times) {
  if (times.empty()) return 0.0;
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}
