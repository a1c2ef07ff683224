// The case information file with up to 20,000 runs and the monitor-point file with up to 50,000
// points on a 1000 x 1000 mesh, each read and written again as a session does. Both should grow
// linearly with the count (BigO "N", RMS near 0): each run or point once looked the whole list
// up, which grew with the square of the count and took seconds at these lengths.

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "BenchRiver.h"
#include "formats/CaseInfoFile.h"
#include "formats/MonitorPointFile.h"
#include "model/CaseInfo.h"
#include "model/NodeList.h"

namespace {

constexpr int kMeshSide = 1000;

std::string BenchFile(const std::string& name, const std::string& text) {
  const std::string path = (MakeBenchFolder("qova-bench-lists") / name).string();
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

void CaseInfoRuns(benchmark::State& state) {
  const auto runs = static_cast<int>(state.range(0));
  const std::string path =
      BenchFile("river.cif", "0 0 0 0 " + std::to_string(runs) + "\n" +
                                 std::string(8 * static_cast<std::size_t>(runs), ' '));
  const std::string again = BenchFile("again.cif", "");
  for (auto _ : state) {
    CCaseInfo caseInfo("Case-1", 1);
    if (ReadCaseInfoFile(caseInfo, path) != 1 || WriteCaseInfoFile(caseInfo, again) != 1)
      state.SkipWithError("not read or not written");
  }
  state.SetComplexityN(runs);
}
BENCHMARK(CaseInfoRuns)
    ->RangeMultiplier(2)
    ->Range(2500, 20000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

void MonitorPoints(benchmark::State& state) {
  const auto points = static_cast<int>(state.range(0));
  std::string text = std::to_string(points) + "\n";
  for (int n = 0; n < points; ++n)
    text += std::to_string(n % kMeshSide + 1) + "\t" + std::to_string(n / kMeshSide + 1) + "\n";
  const std::string path = BenchFile("river.mon", text);
  const std::string again = BenchFile("again.mon", "");
  for (auto _ : state) {
    CNodeList list;
    list.SetName("Monitor");
    if (LoadFromFile(list, path, kMeshSide, kMeshSide) != 1 || SaveToFile(list, again) != 1)
      state.SkipWithError("not loaded or not saved");
  }
  state.SetComplexityN(points);
}
BENCHMARK(MonitorPoints)
    ->RangeMultiplier(2)
    ->Range(6250, 50000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

}  // namespace
