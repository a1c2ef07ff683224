// The Run Simulation dialog's checks for a sediment run from a flow result on a 1000 x 1000
// case against the same readers and writers called directly, in the same run: the checks
// should cost at most a tenth more (OfWriters). The two take turns in going first; the means
// are reported beside the ratio. (The wizard's rebuild is measured in WizardStepsBench.)

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "BenchRiver.h"
#include "dialogs/RunSimulationValues.h"
#include "formats/GeometryFile.h"
#include "formats/ModelParameterSet.h"
#include "model/CaseData.h"
#include "model/GlobalSettings.h"
#include "platform/Platform.h"
#include "project/Project.h"
#include "project/ProjectList.h"

namespace {

namespace fs = std::filesystem;
using Seconds = std::chrono::duration<double>;

constexpr int kSide = 1000;

template <typename Work>
Seconds Timed(Work&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return Seconds(std::chrono::steady_clock::now() - start);
}

// Every question is answered Yes; nothing else is asked of the platform.
class CYesMessages : public IMessageBoxes {
 public:
  MessageAnswer Show(const std::string&, const std::string&, MessageButtons buttons,
                     MessageIcon) override {
    return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Yes;
  }
};

struct CBenchProject {
  explicit CBenchProject(const fs::path& folder) : projects(&store) {
    previous = g_pGlobalSettings;
    InstallBenchSettings(settings, folder);
    settings.meshRunName = "Case-1";
    settings.caseNumber = 1;
    settings.dataLoaded = 1;
    caseFolder = (folder / "river_Case-1").string();
    fs::create_directories(caseFolder);
    projects.AddProject(settings.projectBasePath, settings.projectBasePath);
  }
  ~CBenchProject() { g_pGlobalSettings = previous; }
  CProject& Project() { return *projects.GetProject(settings.projectBasePath); }

  CGlobalSettings settings;
  CGlobalSettings* previous = nullptr;
  CCaseDataList store;
  CProjectList projects;
  std::string caseFolder;
};

// The case's mesh: a channel whose border nodes are dry banks, with one size class.
void MakeSedimentCase(CBenchProject& bench) {
  const std::string stem = bench.caseFolder + "/river";
  if (!IsBenchFileMade(stem + ".geo")) {
    GeometryFileContent content;
    content.header.entries = 2;
    content.header.ni = content.header.nj = kSide;
    content.nodes.resize(static_cast<std::size_t>(kSide) * kSide);
    for (int j = 0; j < kSide; ++j)
      for (int i = 0; i < kSide; ++i) {
        GeometryNode& node = content.nodes[static_cast<std::size_t>(j) * kSide + i];
        node.x = 1000.0 + i;
        node.y = 2000.0 + j;
        node.waterSurface = 12.5;
        node.bedElevation = 10.0 - 0.001 * j;
        node.code = i == 0 || j == 0 || i == kSide - 1 || j == kSide - 1 ? -20000 : 0;
        node.roughness = 0.03;
      }
    WriteGeometryFile(stem + ".geo", content);
  }
  std::ofstream(stem + ".sgp") << "1\n0.5\t1.0\n";
  std::ofstream(bench.caseFolder + "/river_Run-1(0).flw") << "0 0 0\n";
}

void CheckAgainstWriters(benchmark::State& state) {
  CBenchProject bench(MakeBenchFolder("qova-bench-run"));
  MakeSedimentCase(bench);
  CYesMessages messages;
  CPlatform platform;
  platform.messageBoxes = &messages;
  CPlatform* previousPlatform = g_pPlatform;
  g_pPlatform = &platform;
  CProject& project = bench.Project();
  const std::string stem = bench.caseFolder + "/river";
  if (!project.ActivateMesh(stem + ".geo")) {
    state.SkipWithError("the case's mesh did not load");
    g_pPlatform = previousPlatform;
    return;
  }
  bench.settings.bedloadBcFile = stem + ".bbc";
  bench.settings.suspendedBcFile = stem + ".sbc";

  const auto direct = [&] {
    project.LoadNodeStringFile(stem + ".nsg");
    if (!project.LoadOneLineDikes(stem + ".ldk")) project.SaveOneLineDikes(stem + ".ldk");
    project.SavePointDischarges(stem + ".pdis");
    project.WriteSolverBoundaryFiles(stem + ".bnd");
    CModelParameterSet& record = project.ModelParameters();
    record.caseFolder = bench.caseFolder;
    record.ReadAll();
    record.WriteAll(0);
    record.WriteAll(0);
    project.SaveBedProperties(stem + ".bed", bench.settings.projectBasePath);
  };
  const auto checks = [&] {
    CRunSimulationValues values("river", &project);
    values.OnInitDialog();
    values.OnSelchangeSimulationOption(2);
    values.CheckInputs();
  };
  Seconds writers{0}, checked{0};
  bool directFirst = true;
  for (auto _ : state) {
    for (int turn = 0; turn < 2; ++turn)
      if ((turn == 0) == directFirst)
        writers += Timed(direct);
      else
        checked += Timed(checks);
    directFirst = !directFirst;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["WritersMs"] = 1000.0 * writers.count() / n;
  state.counters["ChecksMs"] = 1000.0 * checked.count() / n;
  state.counters["OfWriters"] = checked.count() / writers.count();
  g_pPlatform = previousPlatform;
}
BENCHMARK(CheckAgainstWriters)->Unit(benchmark::kMillisecond)->Iterations(4);

}  // namespace
