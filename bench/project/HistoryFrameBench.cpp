// Playing a 1000 x 1000 flow history (.his, every node active, four frames, about 190 MB in the
// temporary folder): a frame read through ReadFlowHistoryFrame (local range) against a bare seek
// and read of the same record, both ways through the history, and the open (one pass over the
// file for its ranges, the first frame shown) against one bare sequential read of the file.
// NextOverBare, PreviousOverBare and OpenOverRead should stay at or below 2. The file is in the
// page cache for both roads, which take turns in going first.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BenchRiver.h"
#include "BenchTimes.h"
#include "io/BinaryReader.h"
#include "model/CaseData.h"
#include "model/GlobalSettings.h"
#include "project/Project.h"

namespace fs = std::filesystem;

namespace {

constexpr int kSide = 1000;
constexpr int kFrames = 4;
constexpr std::uint64_t kRecord = 16 + 48ull * kSide * kSide;

using Seconds = std::chrono::duration<double>;

void Put32(std::string& bytes, std::uint32_t value) {
  for (int b = 0; b < 4; ++b) bytes.push_back(static_cast<char>((value >> (8 * b)) & 0xFF));
}

void Put64(std::string& bytes, std::uint64_t value) {
  for (int b = 0; b < 8; ++b) bytes.push_back(static_cast<char>((value >> (8 * b)) & 0xFF));
}

// Frame k: the water rises by k x 0.1 m over a bed of 10 m; the velocity follows J.
std::string MakeHistory(const fs::path& folder) {
  const std::string path = (folder / "river.his").string();
  std::error_code error;
  if (fs::file_size(path, error) == kRecord * kFrames && !error) return path;
  std::ofstream out(path, std::ios::binary);
  std::string bytes;
  bytes.reserve(kRecord);
  for (int frame = 1; frame <= kFrames; ++frame) {
    bytes.clear();
    Put64(bytes, std::bit_cast<std::uint64_t>(600.0 * frame));
    Put64(bytes, std::bit_cast<std::uint64_t>(600.0 * frame));
    for (int n = 0; n < kSide * kSide; ++n) {
      for (const int index : {n + 1, n + 1, n / kSide + 1, n % kSide + 1})
        Put32(bytes, static_cast<std::uint32_t>(index));
      const float values[] = {0.5f + 0.001f * static_cast<float>(n / kSide),
                              0.1f,
                              0.01f,
                              12.0f + 0.1f * static_cast<float>(frame),
                              10.0f,
                              0.2f,
                              0.1f,
                              0.0f};
      for (const float value : values) Put32(bytes, std::bit_cast<std::uint32_t>(value));
    }
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  return path;
}

double Time(const auto& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return Seconds(std::chrono::steady_clock::now() - start).count();
}

void BM_HistoryFrames(benchmark::State& state) {
  const fs::path folder = MakeBenchFolder("qova-bench-history");
  CGlobalSettings settings;
  InstallBenchSettings(settings, folder);
  const std::string geometry = MakeChannelGeometry(folder, kSide);
  const std::string history = MakeHistory(folder);
  CCaseDataList store;
  store.AddCaseData(settings.projectBasePath, 0);
  CProject project;
  project.SetDataStore(&store);
  if (!project.LoadMesh(geometry, settings.projectBasePath)) {
    state.SkipWithError("the mesh did not load");
    return;
  }
  std::vector<std::uint8_t> buffer(kRecord);
  CBinaryReader bare(history);
  const auto bareFrame = [&](int frame) {
    bare.Seek(static_cast<std::uint64_t>(frame - 1) * kRecord);
    bare.ReadBytes(buffer.data(), buffer.size());
    benchmark::DoNotOptimize(buffer.data());
  };
  const auto readAll = [&] {
    CBinaryReader file(history);
    std::vector<std::uint8_t> chunk(8u << 20);
    std::uint64_t left = file.Size();
    while (left > 0) {
      const std::size_t count =
          static_cast<std::size_t>(std::min<std::uint64_t>(left, chunk.size()));
      file.ReadBytes(chunk.data(), count);
      left -= count;
    }
    benchmark::DoNotOptimize(chunk.data());
  };
  const auto frameRead = [&](int frame) {
    project.ReadFlowHistoryFrame({0, frame, std::string(), 0, 0.0, 0.0});
  };
  std::vector<double> next, nextBare, previous, previousBare, open, all;
  project.OpenFlowHistory(history);  // warms the page cache
  bool ownFirst = true;
  for (auto _ : state) {
    const auto opening = [&] { open.push_back(Time([&] { project.OpenFlowHistory(history); })); };
    const auto reading = [&] { all.push_back(Time(readAll)); };
    if (ownFirst) {
      opening();
      reading();
    } else {
      reading();
      opening();
    }
    for (int frame = 1; frame <= kFrames; ++frame) {
      const double own = Time([&] { frameRead(frame); });
      const double raw = Time([&] { bareFrame(frame); });
      next.push_back(own);
      nextBare.push_back(raw);
    }
    for (int frame = kFrames; frame >= 1; --frame) {
      const double raw = Time([&] { bareFrame(frame); });
      const double own = Time([&] { frameRead(frame); });
      previous.push_back(own);
      previousBare.push_back(raw);
    }
    ownFirst = !ownFirst;
  }
  state.counters["NextMs"] = 1000.0 * Median(next);
  state.counters["BareFrameMs"] = 1000.0 * Median(nextBare);
  state.counters["NextOverBare"] = Median(next) / Median(nextBare);
  state.counters["PreviousMs"] = 1000.0 * Median(previous);
  state.counters["PreviousOverBare"] = Median(previous) / Median(previousBare);
  state.counters["OpenMs"] = 1000.0 * Median(open);
  state.counters["ReadAllMs"] = 1000.0 * Median(all);
  state.counters["OpenOverRead"] = Median(open) / Median(all);
}

}  // namespace

BENCHMARK(BM_HistoryFrames)->Unit(benchmark::kMillisecond)->Iterations(5);
