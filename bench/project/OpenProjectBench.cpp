// The core half of opening a project against the mesh load alone, on a 1000 x 1000 case with 30
// runs' results: the project file read, the case scan, the newest-run choice over the case
// folder and the mesh load should cost at most a fifth more than loading the mesh by itself.
// The geometry check, which reads the whole mesh file once more, is timed apart.
// OpenMs, LoadMs, CheckMs: medians of the timed runs; OfLoad: OpenMs over LoadMs; CheckOfLoad:
// CheckMs over LoadMs. Each timed run starts with the mesh released, and the two roads take
// turns in going first.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BenchRiver.h"
#include "model/CaseData.h"
#include "model/GlobalSettings.h"
#include "project/LatestRunResults.h"
#include "project/ModelFileLoader.h"
#include "project/Project.h"
#include "project/ProjectFile.h"
#include "project/ProjectList.h"

namespace fs = std::filesystem;

namespace {

constexpr int kSide = 1000;
constexpr int kRuns = 30;

using Seconds = std::chrono::duration<double>;

// The case folder with its mesh and the final flow and sediment results of every run, the
// newest run written last; the results are short, since only their names and times are read.
void MakeRuns(const fs::path& caseFolder) {
  const auto start = fs::file_time_type::clock::now() - std::chrono::hours(1);
  for (int k = 1; k <= kRuns; ++k) {
    for (const char* extension : {".flw", ".sdm"}) {
      const fs::path path = caseFolder / ("river_Run-" + std::to_string(k) + "(0)" + extension);
      if (!IsBenchFileMade(path.string())) std::ofstream(path, std::ios::binary) << "0 1 2\n";
      fs::last_write_time(path, start + std::chrono::seconds(k));
    }
  }
}

std::string MakeProjectFile(const std::string& basePath, const std::string& meshPath) {
  CProjectFileContent content;
  content.files.meshPath = meshPath;
  content.files.flowPath = fs::path(meshPath).parent_path().string() + "/river_Run-30(0).flw";
  content.view = {0.0, 1000.0, 0.0, 1000.0, 0.0, 0.0, 0.0};
  content.general.mesh = content.general.boundary = content.general.shading = 1;
  content.contour.currentMax = 12.5;
  content.contour.lineNumber = 10;
  content.variable.variableName = "Bed Elevation";
  content.variable.meshRun = "Case-1";
  content.variable.flowRun = "Run-30";
  const std::string path = basePath + ".qova";
  if (!WriteProjectFile(content, "river", path)) return std::string();
  return path;
}

double Median(std::vector<Seconds> times) {
  std::sort(times.begin(), times.end());
  return times.empty() ? 0.0 : times[times.size() / 2].count();
}

void OpenProjectAgainstLoad(benchmark::State& state) {
  const fs::path folder = MakeBenchFolder("qova-bench-open-project");
  CGlobalSettings settings;
  CGlobalSettings* previous = g_pGlobalSettings;
  InstallBenchSettings(settings, folder);
  settings.meshRunName = "Case-1";
  const fs::path caseFolder = folder / "river_Case-1";
  fs::create_directories(caseFolder);
  const std::string meshPath = MakeChannelGeometry(caseFolder, kSide);
  MakeRuns(caseFolder);
  const std::string projectFile = MakeProjectFile(settings.projectBasePath, meshPath);
  if (projectFile.empty()) state.SkipWithError("project file not written");

  CCaseDataList store;
  CProjectList projects(&store);
  projects.AddProject(settings.projectBasePath, settings.projectBasePath);
  CProject& project = *projects.GetProject(settings.projectBasePath);

  const auto release = [&] {
    store.RemoveById(0);
    store.AddCaseData(settings.projectBasePath, 0);
  };
  const auto timed = [](auto&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return Seconds(std::chrono::steady_clock::now() - start);
  };
  const auto load = [&] {
    if (!project.LoadMesh(meshPath, settings.projectBasePath)) state.SkipWithError("not loaded");
  };
  const auto open = [&] {
    const auto content = ReadProjectFile(projectFile, "river");
    if (!content || content->variable.caseNumber != 1) state.SkipWithError("project file");
    project.ScanCases();
    if (project.Cases().GetCount() != 1) state.SkipWithError("cases not found");
    const LatestRunResults newest =
        ChooseLatestRunResults(ListRunResultsFiles(caseFolder.string(), "river", false), false);
    if (newest.flowRunName != "Run-30") state.SkipWithError("newest run not found");
    load();
  };
  const auto check = [&] {
    CModelFileLoader loader;
    loader.importNodeStrings = 0;
    if (!loader.CheckGeometryFile((caseFolder / "river").string()))
      state.SkipWithError("geometry check failed");
  };

  std::vector<Seconds> loads, opens, checks;
  bool loadFirst = true;
  for (auto _ : state) {
    for (int turn = 0; turn < 2; ++turn) {
      release();
      if ((turn == 0) == loadFirst)
        loads.push_back(timed(load));
      else
        opens.push_back(timed(open));
    }
    checks.push_back(timed(check));
    loadFirst = !loadFirst;
  }
  const double loadSeconds = Median(loads);
  state.counters["LoadMs"] = 1000.0 * loadSeconds;
  state.counters["OpenMs"] = 1000.0 * Median(opens);
  state.counters["CheckMs"] = 1000.0 * Median(checks);
  state.counters["OfLoad"] = Median(opens) / loadSeconds;
  state.counters["CheckOfLoad"] = Median(checks) / loadSeconds;
  release();
  g_pGlobalSettings = previous;
}
BENCHMARK(OpenProjectAgainstLoad)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
