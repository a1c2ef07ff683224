// Opening a geometry named on the command line, as the window does it, against the mesh load
// alone, on a 1000 x 1000 mesh whose case folder holds the same mesh and the final flow results
// of its run: the document's vetting of the file, then the view's initial update through the
// view's own families (the project's mesh shown, Run > Load of the case, its newest results,
// the variable shown), without drawing. The geometry is parsed once and the case's copy read
// raw, so what the open costs beyond the load is the parse of the results, which hold more
// numbers than the mesh, and the building of the case shown: OfLoad should stay below 5.
// OpenMs, LoadMs: medians of the timed runs; OfLoad: OpenMs over LoadMs; GeometryReads and
// CaseGeometryReads: how often an open opened the project's geometry file and the case's copy
// (line 1 for the case tree, then the bytes compared). Each timed run starts from a program
// that has read nothing, and the two roads take turns in going first.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BenchRiver.h"
#include "WindowlessOpen.h"
#include "io/NumberFormat.h"
#include "model/CaseData.h"
#include "model/GlobalSettings.h"
#include "platform/Platform.h"
#include "project/Project.h"
#include "project/ProjectList.h"

namespace fs = std::filesystem;

namespace {

constexpr int kSide = 1000;

using Seconds = std::chrono::duration<double>;

// The case's final flow results at one hour, one entry per node in node order.
void MakeFlowResults(const fs::path& path) {
  if (IsBenchFileMade(path.string())) return;
  std::string text = "3600.0\t7.5\t4\r\n";
  text.reserve(96u * kSide * kSide);
  for (int n = 0; n < kSide * kSide; ++n) {
    const std::string number = std::to_string(n + 1);
    text += number + '\t' + number + '\t' + std::to_string(n / kSide + 1) + '\t' +
            std::to_string(n % kSide + 1) + "\r\n0.0\t0.5\t0.01\r\n";
    AppendFixed8(text, 11.5);
    text += '\t';
    AppendFixed8(text, 10.0);
    text += "\t0.1\t0.2\t0\r\n";
  }
  std::ofstream(path, std::ios::binary) << text;
}

// Counts the files the readers open; no message boxes, so every message takes its default.
class COpenCounter : public IFileOpens {
 public:
  COpenCounter() : m_previous(g_pPlatform) {
    m_platform.fileOpens = this;
    g_pPlatform = &m_platform;
  }
  ~COpenCounter() override { g_pPlatform = m_previous; }
  void Opened(const std::string& path) override { ++m_opens[fs::path(path).lexically_normal()]; }
  int Count(const std::string& path) const {
    const auto found = m_opens.find(fs::path(path).lexically_normal());
    return found == m_opens.end() ? 0 : found->second;
  }
  void Forget() { m_opens.clear(); }

 private:
  CPlatform m_platform;
  CPlatform* m_previous;
  std::map<fs::path, int> m_opens;
};

double Median(std::vector<Seconds> times) {
  std::sort(times.begin(), times.end());
  return times.empty() ? 0.0 : times[times.size() / 2].count();
}

void OpenProjectAgainstLoad(benchmark::State& state) {
  const fs::path folder = MakeBenchFolder("qova-bench-open-geometry");
  CGlobalSettings settings;
  CGlobalSettings* previous = g_pGlobalSettings;
  InstallBenchSettings(settings, folder);
  const fs::path caseFolder = folder / "river_Case-1";
  fs::create_directories(caseFolder);
  const std::string geometry = MakeChannelGeometry(folder, kSide);
  const std::string caseGeometry = (caseFolder / "river.geo").string();
  if (!IsBenchFileMade(caseGeometry)) fs::copy_file(geometry, caseGeometry);
  const fs::path flowResults = caseFolder / "river_Run-1(0).flw";
  MakeFlowResults(flowResults);
  COpenCounter counter;

  const auto timed = [](auto&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return Seconds(std::chrono::steady_clock::now() - start);
  };
  const auto load = [&] {
    CCaseDataList store;
    CProjectList projects(&store);
    InstallBenchSettings(settings, folder);
    projects.AddProject(settings.projectBasePath, settings.projectBasePath);
    store.AddCaseData(settings.projectBasePath, 0);
    Seconds taken = timed([&] {
      if (!projects.GetProject(settings.projectBasePath)
               ->LoadMesh(geometry, settings.projectBasePath))
        state.SkipWithError("not loaded");
    });
    return taken;
  };
  int geometryReads = 0, caseGeometryReads = 0;
  const auto open = [&] {
    counter.Forget();
    auto program = std::make_unique<CWindowlessOpen>(settings);
    Seconds taken = timed([&] {
      if (!program->Open(geometry)) state.SkipWithError("not opened");
    });
    if (program->state.m_strFlowResultsFile != flowResults.string())
      state.SkipWithError("the newest results are not shown");
    geometryReads = counter.Count(geometry);
    caseGeometryReads = counter.Count(caseGeometry);
    return taken;
  };

  std::vector<Seconds> loads, opens;
  bool loadFirst = true;
  for (auto _ : state) {
    for (int turn = 0; turn < 2; ++turn) {
      if ((turn == 0) == loadFirst)
        loads.push_back(load());
      else
        opens.push_back(open());
    }
    loadFirst = !loadFirst;
  }
  const double loadSeconds = Median(loads);
  state.counters["LoadMs"] = 1000.0 * loadSeconds;
  state.counters["OpenMs"] = 1000.0 * Median(opens);
  state.counters["OfLoad"] = Median(opens) / loadSeconds;
  state.counters["GeometryReads"] = geometryReads;
  state.counters["CaseGeometryReads"] = caseGeometryReads;
  g_pGlobalSettings = previous;
}
BENCHMARK(OpenProjectAgainstLoad)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
