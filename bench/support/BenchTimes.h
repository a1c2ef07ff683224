#pragma once
// The times of a benchmark's passes summed up: the mean, and the median beside it, since a busy
// machine now and then stalls one pass; one pass timed; and a whole operation reported against
// its bare work.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

using Seconds = std::chrono::duration<double>;

template <typename Work>
Seconds Timed(Work&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return Seconds(std::chrono::steady_clock::now() - start);
}

// Milliseconds per iteration of the whole and of the bare work, and their ratio ("OfBare").
inline void Report(benchmark::State& state, Seconds whole, Seconds bare) {
  const double n = static_cast<double>(state.iterations());
  state.counters["WholeMs"] = 1e3 * whole.count() / n;
  state.counters["BareMs"] = 1e3 * bare.count() / n;
  state.counters["OfBare"] = whole.count() / bare.count();
}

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
