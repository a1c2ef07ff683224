// Playing a 1000 x 1000 water-quality history (.wq_his1, all eight constituents, four frames)
// in step with its flow history (.his) beside it, about 320 MB in the temporary folder: a
// water-quality frame read through ReadWaterQualityHistoryFrame (both records) against a bare
// seek and read of both records' bytes; NextOverBare should stay at or below 2. And the load of
// a 1000 x 1000 water-quality results file (.wq_mdw) against every number of the same bytes
// read with bare std::from_chars into fresh memory; OfBare should stay at or above 0.5. The
// roads take turns in going first. FlowFrameMs is the flow frame alone, for the share of NextMs
// that is the flow stream's.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../io/BareNumbers.h"
#include "BenchRiver.h"
#include "BenchTimes.h"
#include "io/BinaryReader.h"
#include "io/NumberFormat.h"
#include "model/CaseData.h"
#include "model/GlobalSettings.h"
#include "project/Project.h"

namespace fs = std::filesystem;

namespace {

// Two benchmarks share one fixture, QualityRiver, which loads the channel mesh before any timing
// begins. Input files are generated in its folder on first use and reused by later runs, so the
// expensive writing stays outside the measured loops. The measured lambdas append one sample each
// to vectors, and the counters are medians of those. The record sizes below must match what the
// Make functions write, since they serve as reuse check, seek stride and buffer size alike.
constexpr int kSide = 1000;
constexpr std::uint64_t kNodes = static_cast<std::uint64_t>(kSide) * kSide;
constexpr int kFrames = 4;
constexpr int kConstituents = 8;
// 16 bytes hold the time twice as doubles; a node's 48 are four 32-bit indexes and eight floats.
// One record is 48,000,016 bytes.
constexpr std::uint64_t kFlowRecord = 16 + 48 * kNodes;
// 8 bytes of time, a 32-bit number per constituent, then a float per constituent and node: 40 +
// 32,000,000 bytes.
constexpr std::uint64_t kQualityRecord = 8 + 4 * kConstituents + 4 * kConstituents * kNodes;

using Seconds = std::chrono::duration<double>;

// Shifting puts the low byte first whatever the host's byte order: 0x01020304 is stored as 04 03
// 02 01.
void Put32(std::string& bytes, std::uint32_t value) {
  for (int b = 0; b < 4; ++b) bytes.push_back(static_cast<char>((value >> (8 * b)) & 0xFF));
}

void Put64(std::string& bytes, std::uint64_t value) {
  for (int b = 0; b < 8; ++b) bytes.push_back(static_cast<char>((value >> (8 * b)) & 0xFF));
}

// Only the length is compared, so a half-written file is made again, but a change to the generated
// values that keeps the record size needs the old file deleted by hand. A missing file reports an
// error and counts as not made.
bool Made(const std::string& path, std::uint64_t size) {
  std::error_code error;
  return fs::file_size(path, error) == size && !error;
}

std::string MakeFlowHistory(const fs::path& folder) {
  const std::string path = (folder / "river.his").string();
  if (Made(path, kFlowRecord * kFrames)) return path;
  std::ofstream out(path, std::ios::binary);
  std::string bytes;
  for (int frame = 1; frame <= kFrames; ++frame) {
    bytes.clear();
    Put64(bytes, std::bit_cast<std::uint64_t>(600.0 * frame));
    Put64(bytes, std::bit_cast<std::uint64_t>(600.0 * frame));
    for (std::uint32_t n = 0; n < kNodes; ++n) {
      // The last two are the 1-based row and column: n = 1234 gives 1235, 1235, 2, 235.
      for (const std::uint32_t index : {n + 1, n + 1, n / kSide + 1, n % kSide + 1})
        Put32(bytes, index);
      const float values[] = {0.5f,  0.1f, 0.01f, 12.0f + 0.1f * static_cast<float>(frame),
                              10.0f, 0.2f, 0.1f,  0.0f};
      for (const float value : values) Put32(bytes, std::bit_cast<std::uint32_t>(value));
    }
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  return path;
}

// Frame k: every constituent c at node n is c + k + n / 10^6.
std::string MakeQualityHistory(const fs::path& folder) {
  const std::string path = (folder / "river.wq_his1").string();
  if (Made(path, kQualityRecord * kFrames)) return path;
  std::ofstream out(path, std::ios::binary);
  std::string bytes;
  for (int frame = 1; frame <= kFrames; ++frame) {
    bytes.clear();
    // The same times as in the flow history, 600 s apart, so frame k of one file belongs to frame
    // k of the other.
    Put64(bytes, std::bit_cast<std::uint64_t>(600.0 * frame));
    for (int c = 1; c <= kConstituents; ++c) Put32(bytes, static_cast<std::uint32_t>(c));
    // Constituents vary fastest, so a node's eight values lie together. Frame 2, constituent 3, n
    // = 500,000 holds about 5.5.
    for (std::uint32_t n = 0; n < kNodes; ++n)
      for (int c = 1; c <= kConstituents; ++c)
        Put32(bytes, std::bit_cast<std::uint32_t>(static_cast<float>(c + frame) +
                                                  static_cast<float>(n) * 1e-6f));
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  return path;
}

std::string MakeQualityResults(const fs::path& folder) {
  const std::string path = (folder / "river.wq_mdw").string();
  if (IsBenchFileMade(path)) return path;
  std::string text = "3600\r\n";
  text.reserve(80 * kNodes);
  for (std::uint64_t n = 0; n < kNodes; ++n) {
    for (int c = 1; c <= kConstituents; ++c) {
      // The remainder keeps the fraction below 1 while varying the digits to parse: n = 10,000
      // leaves 27, so constituent 3 is 3.0027.
      AppendGeneral(text, c + static_cast<double>(n % 9973) * 1e-4);
      text += '\t';
    }
    text += "\r\n";
  }
  // The temporary stream closes at the end of this statement, so the file is complete before its
  // path is returned.
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

double Time(const auto& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return Seconds(std::chrono::steady_clock::now() - start).count();
}

// Member order matters: the folder exists before the constructor body uses it, and the project,
// which is handed a pointer to the store, is destroyed before it.
struct QualityRiver {
  fs::path folder = MakeBenchFolder("qova-bench-quality");
  CGlobalSettings settings;
  CCaseDataList store;
  CProject project;
  bool loaded = false;

  QualityRiver() {
    InstallBenchSettings(settings, folder);
    // Set after the bench settings are installed and before the mesh loads, to agree with the
    // eight constituents in the generated files.
    settings.wqConstituentCount = kConstituents;
    store.AddCaseData(settings.projectBasePath, 0);
    project.SetDataStore(&store);
    loaded = project.LoadMesh(MakeChannelGeometry(folder, kSide), settings.projectBasePath) == 1;
  }
};

void BM_WaterQualityFrames(benchmark::State& state) {
  QualityRiver river;
  if (!river.loaded) {
    state.SkipWithError("the mesh did not load");
    return;
  }
  // The returned path is not needed, but the file must lie beside the quality history before that
  // is opened.
  MakeFlowHistory(river.folder);
  const std::string quality = MakeQualityHistory(river.folder);
  if (!river.project.OpenWaterQualityHistory(quality)) {
    state.SkipWithError("the history did not open");
    return;
  }
  CBinaryReader bareFlow((river.folder / "river.his").string());
  CBinaryReader bareQuality(quality);
  std::vector<std::uint8_t> flowBytes(kFlowRecord), qualityBytes(kQualityRecord);
  // Frames count from 1: frame 3 starts at byte 96,000,032 of the flow file and 64,000,080 of the
  // quality file. The buffers are allocated once, so no allocation enters the bare time.
  const auto bareFrame = [&](int frame) {
    bareFlow.Seek(static_cast<std::uint64_t>(frame - 1) * kFlowRecord);
    bareFlow.ReadBytes(flowBytes.data(), flowBytes.size());
    bareQuality.Seek(static_cast<std::uint64_t>(frame - 1) * kQualityRecord);
    bareQuality.ReadBytes(qualityBytes.data(), qualityBytes.size());
    benchmark::DoNotOptimize(flowBytes.data());
    benchmark::DoNotOptimize(qualityBytes.data());
  };
  const auto frameRead = [&](int frame) {
    if (!river.project.ReadWaterQualityHistoryFrame({0, frame, std::string(), 0, 0.0, 0.0}))
      state.SkipWithError("a frame was not read");
  };
  // The flow frame alone, as the flow history's player reads it: the share of NextMs that is
  // the flow stream's.
  const auto flowRead = [&](int frame) {
    if (!river.project.ReadFlowHistoryFrame({0, frame, std::string(), 0, 0.0, 0.0}))
      state.SkipWithError("a flow frame was not read");
  };
  for (int frame = 1; frame <= kFrames; ++frame) frameRead(frame);  // warms the page cache
  std::vector<double> next, bare, flow;
  bool ownFirst = true;
  for (auto _ : state) {
    for (int frame = 1; frame <= kFrames; ++frame) {
      if (ownFirst) {
        next.push_back(Time([&] { frameRead(frame); }));
        bare.push_back(Time([&] { bareFrame(frame); }));
      } else {
        bare.push_back(Time([&] { bareFrame(frame); }));
        next.push_back(Time([&] { frameRead(frame); }));
      }
      // Timed after the pair, so it never comes between the two roads being compared.
      flow.push_back(Time([&] { flowRead(frame); }));
    }
    ownFirst = !ownFirst;
  }
  state.counters["NextMs"] = 1000.0 * Median(next);
  state.counters["FlowFrameMs"] = 1000.0 * Median(flow);
  state.counters["BareBothMs"] = 1000.0 * Median(bare);
  // A ratio of medians over 20 samples each (5 iterations of 4 frames), which a single stalled
  // read hardly moves.
  state.counters["NextOverBare"] = Median(next) / Median(bare);
}

void BM_LoadWaterQualityResults(benchmark::State& state) {
  QualityRiver river;
  if (!river.loaded) {
    state.SkipWithError("the mesh did not load");
    return;
  }
  const std::string path = MakeQualityResults(river.folder);
  // Read once before the loop, so the bare road is timed on bytes already in memory.
  const std::string bytes = ReadWholeFile(path);
  // One double per constituent and node: 64,000,000 bytes.
  const std::size_t freshBytes = kConstituents * sizeof(double) * kNodes;
  std::vector<double> loads, bares;
  bool loadFirst = true;
  for (auto _ : state) {
    const auto load = [&] {
      loads.push_back(Time([&] {
        if (!river.project.LoadWaterQualityResults(path, river.settings.projectBasePath))
          state.SkipWithError("not loaded");
      }));
    };
    const auto bareRead = [&] {
      bares.push_back(Time([&] { benchmark::DoNotOptimize(BareLoad(bytes, freshBytes)); }));
    };
    if (loadFirst) {
      load();
      bareRead();
    } else {
      bareRead();
      load();
    }
    loadFirst = !loadFirst;
  }
  state.counters["LoadMs"] = 1000.0 * Median(loads);
  state.counters["BareMs"] = 1000.0 * Median(bares);
  // Bare over load, the reverse of NextOverBare, so higher is better: 0.5 means the load takes
  // twice as long as the bare parse.
  state.counters["OfBare"] = Median(bares) / Median(loads);
}

}  // namespace

BENCHMARK(BM_WaterQualityFrames)->Unit(benchmark::kMillisecond)->Iterations(5);
// An even count lets each road go first equally often, three times here.
BENCHMARK(BM_LoadWaterQualityResults)->Unit(benchmark::kMillisecond)->Iterations(6);
