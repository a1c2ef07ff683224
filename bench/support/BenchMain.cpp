// The main of the benchmark programs: the benchmarks, or in a child that one of them started
// (ChildProcess.h), the child's role.

#include <benchmark/benchmark.h>

#include "ChildProcess.h"

int main(int argc, char** argv) {
  if (const std::optional<int> status = RunChildRoleIfAsked(argc, argv)) return *status;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
