// The flow results loader against bare std::from_chars over the same bytes: a 1000 x 1000
// channel with one dead node in 50 and its final results file of about 120 MB. The loader
// parses every number, derives the thirteen flow values, fills seventeen node arrays and
// moves the nodes onto the results' bed; it should keep at least half of the bare throughput.
// OfBare: the reloads' throughput as a share of the bare passes timed beside them (0.5 is
// half); BareMs and LoadMs their mean times, the Median counters the same from the medians.
// FirstLoadMs, FirstOfBare: the first load of the file in the process, whose seventeen arrays
// are all new memory, against the first bare pass; a reload takes over the memory of most of
// the arrays it replaces. FirstOfFreshBare: the first load against a bare pass that also
// writes as much new memory as the seventeen arrays hold (on a virtual machine first touching
// memory is dear, whoever does it).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "BareNumbers.h"
#include "BenchRiver.h"
#include "io/NumberFormat.h"
#include "io/TextFields.h"
#include "model/CaseData.h"
#include "model/GlobalSettings.h"
#include "model/LargeArrays.h"
#include "project/Project.h"

namespace {

constexpr int kSide = 1000;
constexpr int kDeadEvery = 50;

std::filesystem::path BenchFolder() {
  static const std::filesystem::path folder = MakeBenchFolder("qova-bench-flow");
  return folder;
}

CGlobalSettings& Settings() {
  static CGlobalSettings settings;
  static const bool installed = (InstallBenchSettings(settings, BenchFolder()), true);
  (void)installed;
  return settings;
}

bool IsDead(int n) { return n % kDeadEvery == kDeadEvery - 1; }

// The channel of the other file benchmarks with every fiftieth node dead.
const std::string& GeometryFile() {
  static const std::string path = [] {
    const std::string file = (BenchFolder() / "river.geo").string();
    if (IsBenchFileMade(file)) return file;
    std::mt19937 random(11);
    std::uniform_real_distribution<double> jitter(-0.25, 0.25);
    std::string text = std::to_string(kSide) + "\t" + std::to_string(kSide) + "\n";
    text.reserve(64u * kSide * kSide);
    for (int j = 0, n = 0; j < kSide; ++j)
      for (int i = 0; i < kSide; ++i, ++n) {
        AppendFixed8(text, 1000.0 + i + jitter(random));
        text += '\t';
        AppendFixed8(text, 2000.0 + j + jitter(random));
        text += '\t';
        AppendFixed8(text, 12.5);
        text += '\t';
        AppendFixed8(text, 10.0 + jitter(random));
        text += IsDead(n) ? "\t-10000\t" : "\t0\t";
        AppendFixed8(text, 0.03);
        text += '\n';
      }
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }();
  return path;
}

// The solver's final results over that channel, in the writer's layout; a node in ten is dry.
const std::string& FlowFile() {
  static const std::string path = [] {
    const std::string file = (BenchFolder() / "river.flw").string();
    if (IsBenchFileMade(file)) return file;
    std::mt19937 random(17);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    std::string text = "3600.00000000\t120.00000000\t1\r\n";
    text.reserve(125u * kSide * kSide);
    const auto tab = [&text](double value) {
      AppendFixed8(text, value);
      text += '\t';
    };
    for (int j = 0, n = 0; j < kSide; ++j)
      for (int i = 0; i < kSide; ++i, ++n) {
        if (IsDead(n)) continue;
        const std::string index = std::to_string(n + 1);
        for (const std::string& field : {index, index, std::to_string(j + 1)})
          text.append(field).append("\t");
        text.append(std::to_string(i + 1)).append("\r\n");
        tab(unit(random));
        tab(unit(random));
        AppendFixed8(text, 0.01 + 0.001 * unit(random));
        text += "\r\n";
        const double bed = 10.0 + 0.25 * unit(random);
        tab(n % 10 == 0 ? bed : bed + 1.5 + unit(random));
        tab(bed);
        tab(2.0 * unit(random));
        tab(2.0 * unit(random));
        AppendFixed8(text, 0.0);
        text += "\r\n";
      }
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }();
  return path;
}

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration time) {
  return std::chrono::duration<double, std::milli>(time).count();
}

double Median(std::vector<double> times) {
  std::sort(times.begin(), times.end());
  const std::size_t middle = times.size() / 2;
  return times.size() % 2 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
}

double Sum(const std::vector<double>& times) {
  double sum = 0;
  for (double time : times) sum += time;
  return sum;
}

// This machine's speed drifts while a benchmark runs, so every load is timed next to a bare
// pass over the same bytes, the two taking turns in going first.
void LoadFlowResults(benchmark::State& state) {
  CGlobalSettings& settings = Settings();
  const std::string geometry = GeometryFile();
  const std::string flow = FlowFile();
  const std::string bytes = ReadWholeFile(flow);
  CCaseDataList store;
  store.AddCaseData(settings.projectBasePath, 0);
  CProject project;
  project.SetDataStore(&store);
  if (!project.LoadMesh(geometry, settings.projectBasePath)) {
    state.SkipWithError("mesh not loaded");
    return;
  }
  const auto timeLoad = [&] {
    const auto start = Clock::now();
    if (!project.LoadFlowResults(flow, settings.projectBasePath)) state.SkipWithError("not loaded");
    return Milliseconds(Clock::now() - start);
  };
  const auto timeBare = [&] {
    const auto start = Clock::now();
    benchmark::DoNotOptimize(SumWithFromChars(bytes));
    return Milliseconds(Clock::now() - start);
  };
  constexpr std::size_t kFlowArrays = 17;
  const std::size_t freshBytes = kFlowArrays * sizeof(double) * kSide * kSide;
  // The load goes first, so that its memory is new to the process.
  const double firstBare = timeBare();
  const double firstLoad = timeLoad();
  const auto freshStart = Clock::now();
  benchmark::DoNotOptimize(BareLoad(bytes, freshBytes));
  const double freshBare = Milliseconds(Clock::now() - freshStart);
  std::vector<double> bares, loads;
  bool bareFirst = true;
  for (auto _ : state) {
    if (bareFirst) bares.push_back(timeBare());
    loads.push_back(timeLoad());
    if (!bareFirst) bares.push_back(timeBare());
    bareFirst = !bareFirst;
  }
  state.counters["FirstLoadMs"] = firstLoad;
  state.counters["FirstOfBare"] = firstBare / firstLoad;
  state.counters["FirstOfFreshBare"] = freshBare / firstLoad;
  state.counters["OfBare"] = Sum(bares) / Sum(loads);
  state.counters["BareMs"] = Sum(bares) / static_cast<double>(bares.size());
  state.counters["LoadMs"] = Sum(loads) / static_cast<double>(loads.size());
  state.counters["OfBareMedian"] = Median(bares) / Median(loads);
  state.counters["BareMedianMs"] = Median(bares);
  state.counters["LoadMedianMs"] = Median(loads);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(LoadFlowResults)->Unit(benchmark::kMillisecond)->Iterations(6);

}  // namespace
