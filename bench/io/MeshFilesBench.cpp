// The mesh and scatter-point files against bare std::from_chars (and std::to_chars for the
// writer) over the same bytes: a 1000 x 1000 geometry file of about 60 MB and a scatter-point
// file of ten million points. The readers should keep at least half of the bare throughput.
// The loads also fill node and variable arrays; where first touching new memory is dear (a
// virtual machine), that shows in LoadMesh and LoadScatterPoints but not in the number path
// alone (GeometryExtraction, ScatterExtraction).
//
// LoadMesh is what a user waits for when opening a project: every timed load takes memory that
// the process does not hold (the mesh before is unmapped first), and its bare yardstick parses
// the same bytes with from_chars into as much fresh memory as the loaded mesh keeps, writing
// all of it. The two take turns in going first, each with nothing else held. Run it alone
// (--benchmark_filter=^LoadMesh/) for a fresh process.
// OfBare: a load's throughput as a share of the bare pass timed beside it (0.5 is half).
// BareMs, LoadMs: the mean times of the two; OfBareMedian, BareMedianMs, LoadMedianMs the same
// from the median times.
// FirstLoadMs: the first load of the file in the process, before any bare pass. On a virtual
// machine the first touch of memory the system has not lent out before can cost far more than
// the later ones, whoever makes it; this shows it.
// MeshBytesRatio: resident memory taken by that first load over the bytes of the mesh's arrays
// (nodes, cells, variables and field components).
//
// FirstLoadMeshInFreshProcesses is that first load as a user meets it, in a process of its own
// that holds nothing yet, against its yardstick in another fresh process: the file read in
// blocks, every number parsed with from_chars into as much fresh memory as the loaded mesh
// keeps. OfBare is the load's share of the bare throughput (at least 0.5); FirstLoadMs and
// FirstBareMs are the medians of the two, each timed inside its process around the work alone;
// LoadPeakMB and BarePeakMB the processes' peak resident memory.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "BareNumbers.h"
#include "BenchRiver.h"
#include "BenchTimes.h"
#include "ChildProcess.h"
#include "io/LineReader.h"
#include "io/NumberFormat.h"
#include "io/TextFields.h"
#include "model/CaseData.h"
#include "model/GlobalSettings.h"
#include "model/LargeArrays.h"
#include "project/Project.h"

namespace {

constexpr int kMeshSide = 1000;
constexpr int kScatterPoints = 10'000'000;

std::filesystem::path BenchFolder() {
  static const std::filesystem::path folder = MakeBenchFolder("qova-bench-mesh");
  return folder;
}

CGlobalSettings& Settings() {
  static CGlobalSettings settings;
  static const bool installed = (InstallBenchSettings(settings, BenchFolder()), true);
  (void)installed;
  return settings;
}

void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

const std::string& GeometryFile() {
  static const std::string path = MakeChannelGeometry(BenchFolder(), kMeshSide);
  return path;
}

const std::string& ScatterFile() {
  static const std::string path = [] {
    const std::string file = (BenchFolder() / "points.mesh_xyz").string();
    if (IsBenchFileMade(file)) return file;
    std::mt19937 random(5);
    std::uniform_int_distribution<int> hundredths(0, 9'999'999);
    std::string text = std::to_string(kScatterPoints) + "\n";
    text.reserve(30u * kScatterPoints);
    char buffer[32];
    const auto append = [&](double value) {
      const auto end =
          std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2).ptr;
      text.append(buffer, end);
    };
    for (int n = 0; n < kScatterPoints; ++n) {
      append(hundredths(random) / 100.0);
      text += ' ';
      append(hundredths(random) / 100.0);
      text += ' ';
      append((hundredths(random) % 10000) / 100.0);
      text += '\n';
    }
    WriteFile(file, text);
    return file;
  }();
  return path;
}

void BareFromChars(benchmark::State& state, const std::string& path) {
  const std::string bytes = ReadWholeFile(path);
  for (auto _ : state) benchmark::DoNotOptimize(SumWithFromChars(bytes));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

void GeometryBareFromChars(benchmark::State& state) { BareFromChars(state, GeometryFile()); }
BENCHMARK(GeometryBareFromChars)->Unit(benchmark::kMillisecond);

void ScatterBareFromChars(benchmark::State& state) { BareFromChars(state, ScatterFile()); }
BENCHMARK(ScatterBareFromChars)->Unit(benchmark::kMillisecond)->Iterations(3);

// The readers' number path alone: every number of the file through the shared reader.
void Extraction(benchmark::State& state, const std::string& path) {
  for (auto _ : state) {
    CLineReader reader(path);
    double sum = 0, value = 0;
    while (reader.ReadDouble(value)) sum += value;
    benchmark::DoNotOptimize(sum);
  }
  state.SetBytesProcessed(
      static_cast<int64_t>(state.iterations() * std::filesystem::file_size(path)));
}

void GeometryExtraction(benchmark::State& state) { Extraction(state, GeometryFile()); }
BENCHMARK(GeometryExtraction)->Unit(benchmark::kMillisecond);

void ScatterExtraction(benchmark::State& state) { Extraction(state, ScatterFile()); }
BENCHMARK(ScatterExtraction)->Unit(benchmark::kMillisecond)->Iterations(3);

double ResidentBytes() {
  long pages = 0, resident = 0;
  if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

// Nodes and cells plus every variable and field component of the main data set.
double ArrayBytes(CCaseData& caseData, const std::string& name) {
  const CMeshBlock* mesh = caseData.PeekMeshBlock(name);
  CDataSet* data = caseData.PeekDataSet(name);
  double values = 0;
  for (const auto& variable : data->Variables()) values += variable->GetCount();
  for (const auto& field : data->Fields())
    for (int c = 0; c < field->GetComponentCount(); ++c)
      values += field->GetComponent(c)->GetCount();
  return mesh->Nodes().size() * sizeof(CMeshNode) + mesh->cells.size() * sizeof(CIntArray) +
         values * sizeof(double);
}

// This machine's speed drifts while a benchmark runs, so every load is timed next to a bare
// from_chars pass over the same bytes, and OfBare gives the load's share of the bare
// throughput over the pairs. Clearing away the previous load is not timed.
class CPairedWithBare {
 public:
  explicit CPairedWithBare(const std::string& path) : m_bytes(ReadWholeFile(path)) {}

  // Times the bare pass with the benchmark's clock stopped: the numbers alone, or with
  // freshBytes of new memory written.
  void TimeBare(benchmark::State& state, std::size_t freshBytes = 0) {
    state.PauseTiming();
    const auto start = Clock::now();
    benchmark::DoNotOptimize(freshBytes ? BareLoad(m_bytes, freshBytes)
                                        : SumWithFromChars(m_bytes));
    m_bares.push_back(Clock::now() - start);
    state.ResumeTiming();
  }
  // The first load of the benchmark, shown on its own.
  template <typename Load>
  void TimeFirstLoad(benchmark::State& state, Load load) const {
    const auto start = Clock::now();
    load();
    state.counters["FirstLoadMs"] =
        std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  }
  template <typename Load>
  void TimeLoad(Load load) {
    const auto start = Clock::now();
    load();
    m_loads.push_back(Clock::now() - start);
  }
  // Means, and medians beside them: a virtual machine now and then stalls one pass for many
  // times its length, which the median leaves out.
  void Report(benchmark::State& state) const {
    state.counters["OfBare"] = Sum(m_bares) / Sum(m_loads);
    state.counters["BareMs"] = 1000 * Sum(m_bares) / state.iterations();
    state.counters["LoadMs"] = 1000 * Sum(m_loads) / state.iterations();
    state.counters["OfBareMedian"] = Median(m_bares) / Median(m_loads);
    state.counters["BareMedianMs"] = 1000 * Median(m_bares);
    state.counters["LoadMedianMs"] = 1000 * Median(m_loads);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * m_bytes.size()));
  }

 private:
  using Clock = std::chrono::steady_clock;
  using Seconds = std::chrono::duration<double>;
  static double Sum(const std::vector<Seconds>& times) {
    double sum = 0;
    for (Seconds time : times) sum += time.count();
    return sum;
  }
  static double Median(std::vector<Seconds> times) {
    if (times.empty()) return 0;
    std::sort(times.begin(), times.end());
    const std::size_t middle = times.size() / 2;
    return times.size() % 2 ? times[middle].count()
                            : (times[middle - 1].count() + times[middle].count()) / 2;
  }

  std::string m_bytes;
  std::vector<Seconds> m_bares, m_loads;
};

void LoadMesh(benchmark::State& state) {
  CGlobalSettings& settings = Settings();
  const std::string path = GeometryFile();
  CCaseDataList store;
  CProject project;
  project.SetDataStore(&store);
  CPairedWithBare paired(path);
  const auto load = [&] {
    if (!project.LoadMesh(path, settings.projectBasePath)) state.SkipWithError("not loaded");
  };
  store.AddCaseData(settings.projectBasePath, 0);
  const double before = ResidentBytes();
  paired.TimeFirstLoad(state, load);
  const double arrayBytes = ArrayBytes(*store.GetCaseData(0), settings.projectBasePath);
  state.counters["MeshBytesRatio"] = (ResidentBytes() - before) / arrayBytes;
  const auto freshBytes = static_cast<std::size_t>(arrayBytes);
  // The mesh before goes back to the system, so that nothing is held.
  const auto release = [&] {
    store.RemoveById(0);
    store.AddCaseData(settings.projectBasePath, 0);
  };
  bool bareFirst = true;
  for (auto _ : state) {
    state.PauseTiming();
    release();
    state.ResumeTiming();
    if (bareFirst) paired.TimeBare(state, freshBytes);
    paired.TimeLoad(load);
    if (!bareFirst) {
      state.PauseTiming();
      release();
      state.ResumeTiming();
      paired.TimeBare(state, freshBytes);
    }
    bareFirst = !bareFirst;
  }
  paired.Report(state);
}
BENCHMARK(LoadMesh)->Unit(benchmark::kMillisecond)->Iterations(8);

// The same values formatted with std::to_chars into a buffer that is written out.
void GeometryBareToChars(benchmark::State& state) {
  const std::string out = (BenchFolder() / "bare.geo").string();
  for (auto _ : state) {
    std::string text;
    text.reserve(64u * kMeshSide * kMeshSide);
    char buffer[48];
    for (int n = 0; n < kMeshSide * kMeshSide; ++n) {
      for (int v = 0; v < 6; ++v) {
        const double value = v == 4 ? 0.0 : 1000.0 + n * 1e-3 + v;
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, value,
                                       std::chars_format::fixed, v == 4 ? 0 : 8)
                             .ptr;
        text.append(buffer, end);
        text += v == 5 ? '\n' : '\t';
      }
    }
    WriteFile(out, text);
  }
  state.SetBytesProcessed(
      static_cast<int64_t>(state.iterations() * std::filesystem::file_size(out)));
}
BENCHMARK(GeometryBareToChars)->Unit(benchmark::kMillisecond);

// A project over its own data store, named as the settings say.
struct SBenchProject {
  SBenchProject() {
    store.AddCaseData(Settings().projectBasePath, 0);
    project.SetDataStore(&store);
  }
  CCaseDataList store;
  CProject project;
};

void SaveMesh(benchmark::State& state) {
  SBenchProject bench;
  bench.project.LoadMesh(GeometryFile(), Settings().projectBasePath);
  const std::string out = (BenchFolder() / "saved.geo").string();
  for (auto _ : state)
    if (!bench.project.SaveMesh(out)) state.SkipWithError("not saved");
  state.SetBytesProcessed(
      static_cast<int64_t>(state.iterations() * std::filesystem::file_size(out)));
}
BENCHMARK(SaveMesh)->Unit(benchmark::kMillisecond);

void LoadScatterPoints(benchmark::State& state) {
  SBenchProject bench;
  CPairedWithBare paired(ScatterFile());
  const auto load = [&] {
    if (!bench.project.LoadScatterPoints(ScatterFile())) state.SkipWithError("not loaded");
  };
  paired.TimeFirstLoad(state, load);
  for (auto _ : state) {
    paired.TimeBare(state);
    paired.TimeLoad(load);
  }
  paired.Report(state);
}
BENCHMARK(LoadScatterPoints)->Unit(benchmark::kMillisecond)->Iterations(3);

// --- the first load in a fresh process ---------------------------------------------------

double MillisecondsOf(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

int FirstMeshLoadChild(const std::vector<std::string>&) {
  CGlobalSettings& settings = Settings();
  const std::string path = GeometryFile();
  CCaseDataList store;
  CProject project;
  project.SetDataStore(&store);
  store.AddCaseData(settings.projectBasePath, 0);
  int loaded = 0;
  const double milliseconds =
      MillisecondsOf([&] { loaded = project.LoadMesh(path, settings.projectBasePath); });
  if (!loaded) return 1;
  ReportToParent("ArrayBytes", ArrayBytes(*store.GetCaseData(0), settings.projectBasePath));
  ReportToParent("LoadMs", milliseconds);
  EndChild();
}
const bool kFirstMeshLoadChild = RegisterChildRole("mesh-first-load", FirstMeshLoadChild);

int FirstBareLoadChild(const std::vector<std::string>& arguments) {
  if (arguments.size() != 1) return 2;
  const auto freshBytes = static_cast<std::size_t>(std::stod(arguments[0]));
  const std::string path = GeometryFile();
  double sum = 0;
  const double milliseconds = MillisecondsOf([&] { sum = BareLoadFromFile(path, freshBytes); });
  benchmark::DoNotOptimize(sum);
  ReportToParent("BareMs", milliseconds);
  EndChild();
}
const bool kFirstBareLoadChild = RegisterChildRole("mesh-first-bare", FirstBareLoadChild);

void FirstLoadMeshInFreshProcesses(benchmark::State& state) {
  GeometryFile();  // made here, so that neither child makes it
  std::vector<double> loads, bares, loadPeaks, barePeaks;
  double arrayBytes = 0;
  const auto runLoad = [&] {
    const ChildRun load = RunChild("mesh-first-load", {});
    if (!load.Has("LoadMs")) return state.SkipWithError("the mesh did not load");
    arrayBytes = load.Value("ArrayBytes");
    loads.push_back(load.Value("LoadMs"));
    loadPeaks.push_back(load.peakResidentKb / 1024.0);
  };
  const auto runBare = [&] {
    const ChildRun bare = RunChild("mesh-first-bare", {std::to_string(arrayBytes)});
    if (!bare.Has("BareMs")) return state.SkipWithError("the bare pass did not run");
    bares.push_back(bare.Value("BareMs"));
    barePeaks.push_back(bare.peakResidentKb / 1024.0);
  };
  // The load goes first once, for the size of what it keeps; then the two take turns.
  bool loadFirst = true;
  for (auto _ : state) {
    if (loadFirst || arrayBytes == 0) {
      runLoad();
      runBare();
    } else {
      runBare();
      runLoad();
    }
    loadFirst = !loadFirst;
  }
  if (loads.empty() || bares.empty()) return;
  state.counters["FirstLoadMs"] = Median(loads);
  state.counters["FirstBareMs"] = Median(bares);
  state.counters["OfBare"] = Median(bares) / Median(loads);
  state.counters["LoadPeakMB"] = Median(loadPeaks);
  state.counters["BarePeakMB"] = Median(barePeaks);
  std::printf(
      "First mesh load in a fresh process: %.0f ms against a fresh bare pass of %.0f ms: "
      "%.2f of the bare throughput (target at least 0.5); peak memory %.0f MB against "
      "%.0f MB\n",
      Median(loads), Median(bares), Median(bares) / Median(loads), Median(loadPeaks),
      Median(barePeaks));
}
BENCHMARK(FirstLoadMeshInFreshProcesses)->Unit(benchmark::kMillisecond)->Iterations(4);

}  // namespace
