// The flow-history frame scan that the water-quality sheet runs before it opens, on the
// history of a 1000 x 1000 mesh with 200 frames (a sparse file of about 9.6 GB with only the
// record times written): it reads two times at their offsets, and should cost no more than
// three times a bare open and 16-byte read of the same file. OfBare: the scan's mean time as a
// multiple of the bare reads' timed beside it; BareUs and ScanUs the mean times.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "BenchRiver.h"
#include "formats/FlowHistoryScan.h"

namespace {

constexpr std::int64_t kActiveNodes = 1000 * 1000;
constexpr int kFrames = 200;

// The history with the times 60 k of its records k; the node blocks are holes.
std::string SparseHistory() {
  static const std::string path = [] {
    const std::string file = (MakeBenchFolder("qova-bench-history") / "river.his").string();
    const auto record = static_cast<off_t>(FlowHistoryRecordSize(kActiveNodes));
    const int fd = ::open(file.c_str(), O_CREAT | O_TRUNC | O_WRONLY, 0644);
    if (fd < 0) return file;
    for (int k = 0; k < kFrames; ++k) {
      const double times[2] = {60.0 * k, 60.0 * k};
      if (::pwrite(fd, times, sizeof times, k * record) != sizeof times) break;
    }
    if (::ftruncate(fd, kFrames * record) != 0) std::perror("ftruncate");
    ::close(fd);
    return file;
  }();
  return path;
}

double Microseconds(std::chrono::steady_clock::duration elapsed) {
  return std::chrono::duration<double, std::micro>(elapsed).count();
}

// The least any look at the file costs: open it and read the first record's two times.
bool BareRead(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  double times[2];
  const bool read = std::fread(times, sizeof times, 1, file) == 1;
  std::fclose(file);
  return read;
}

void BM_FlowHistoryFrameScan(benchmark::State& state) {
  const std::string path = SparseHistory();
  double bare = 0.0, scan = 0.0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(BareRead(path));
    const auto middle = std::chrono::steady_clock::now();
    const auto frames = ScanFlowHistoryFrames(path, kActiveNodes);
    const auto end = std::chrono::steady_clock::now();
    if (!frames || frames->frameCount != kFrames || frames->lastTime != 60.0 * (kFrames - 1)) {
      state.SkipWithError("the scan did not find the 200 frames");
      return;
    }
    bare += Microseconds(middle - start);
    scan += Microseconds(end - middle);
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["BareUs"] = bare / runs;
  state.counters["ScanUs"] = scan / runs;
  state.counters["OfBare"] = scan / bare;
}
BENCHMARK(BM_FlowHistoryFrameScan)->Unit(benchmark::kMicrosecond);

}  // namespace
