// The data set's series and fields at the counts the loaders reach, from 1250 to 20,000: adding
// and looking up each, replacing each as a file read again does, adding and removing fields, and
// copying a long set. Each should grow linearly with the count (BigO "N", RMS near 0); a walk of
// the list per operation grows with its square, and took seconds for 20,000.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "model/DataSet.h"

namespace {

std::vector<std::string> Names(const char* stem, int count) {
  std::vector<std::string> names;
  names.reserve(static_cast<std::size_t>(count));
  for (int j = 0; j < count; ++j) names.push_back(stem + std::to_string(j));
  return names;
}

void Counted(benchmark::internal::Benchmark* benchmark) {
  benchmark->RangeMultiplier(2)->Range(1250, 20000)->Complexity(benchmark::oN);
  benchmark->Unit(benchmark::kMillisecond);
}

void AddAndLookUpSeries(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  const std::vector<std::string> names = Names("WQPROFILE", count);
  for (auto _ : state) {
    CDataSet set;
    for (int j = 0; j < count; ++j) set.AddSeriesVariable(names[j], j, 2);
    for (int j = 0; j < count; ++j) benchmark::DoNotOptimize(set.GetVariable(names[j]));
  }
  state.SetComplexityN(count);
}
BENCHMARK(AddAndLookUpSeries)->Apply(Counted);

void ReplaceSeriesOneByOne(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  const std::vector<std::string> names = Names("WQPROFILE", count);
  CDataSet set;
  for (int j = 0; j < count; ++j) set.AddSeriesVariable(names[j], j, 2);
  for (auto _ : state) {
    for (int j = 0; j < count; ++j) {
      set.RemoveVariableByName(names[j]);
      set.AddSeriesVariable(names[j], set.GetVariableCount(), 2);
    }
  }
  state.SetComplexityN(count);
}
BENCHMARK(ReplaceSeriesOneByOne)->Apply(Counted);

void AddAndRemoveFields(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  const std::vector<std::string> names = Names("CURVE", count);
  for (auto _ : state) {
    CDataSet set;
    for (int j = 0; j < count; ++j) set.AddSeriesField(names[j], j, 1, 2);
    for (int j = 0; j < count; ++j) set.RemoveFieldById(j);
  }
  state.SetComplexityN(count);
}
BENCHMARK(AddAndRemoveFields)->Apply(Counted);

void CopyLongSet(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  const std::vector<std::string> names = Names("CURVE", count);
  CDataSet set;
  for (int j = 0; j < count; ++j) set.AddSeriesVariable(names[j], j, 2);
  for (auto _ : state) {
    CDataSet copy;
    copy.CopyFrom(set);
    benchmark::DoNotOptimize(copy.GetVariableHead());
  }
  state.SetComplexityN(count);
}
BENCHMARK(CopyLongSet)->Apply(Counted);

}  // namespace
