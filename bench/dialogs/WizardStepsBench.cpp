// The wizard's rebuild of its step list against one bare listing of the case folder, in a case
// folder of 5000 files (runs' results and copies, none of them a step's file): the rebuild
// should cost at most twice the listing, whatever the kind.
// ListMs, RebuildMs: medians of the timed passes; OfListing: RebuildMs over ListMs. The two take
// turns in going first.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BenchRiver.h"
#include "BenchTimes.h"
#include "dialogs/WizardSteps.h"
#include "model/CaseData.h"
#include "project/CaseFolders.h"
#include "project/ProjectList.h"

namespace fs = std::filesystem;

namespace {

constexpr int kFiles = 5000;

void MakeCaseFiles(const fs::path& caseFolder) {
  const char* extensions[] = {".flw_pmt", ".sdm", ".bnd", ".his_pmt", ".sed_pmt0"};
  for (int k = 0; k < kFiles; ++k) {
    const std::string name = "river_Run-" + std::to_string(k / 5 + 1) + "(0)" + extensions[k % 5];
    const fs::path path = caseFolder / name;
    if (!fs::exists(path)) std::ofstream(path) << "1\n";
  }
}

void WizardRebuildAgainstListing(benchmark::State& state) {
  const fs::path folder = MakeBenchFolder("qova-bench-wizard");
  CGlobalSettings settings;
  CGlobalSettings* previous = g_pGlobalSettings;
  InstallBenchSettings(settings, folder);
  settings.meshRunName = "Case-1";
  const fs::path caseFolder = folder / "river_Case-1";
  fs::create_directories(caseFolder);
  MakeCaseFiles(caseFolder);
  CCaseDataList store;
  CProjectList projects(&store);
  projects.AddProject(settings.projectBasePath, settings.projectBasePath + ".qova");
  const int kind = static_cast<int>(state.range(0));

  const auto timed = [](auto&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  std::vector<double> listings, rebuilds;
  bool listFirst = true;
  for (auto _ : state) {
    for (int turn = 0; turn < 2; ++turn) {
      if ((turn == 0) == listFirst)
        listings.push_back(timed(
            [&] { benchmark::DoNotOptimize(CCaseFolders::ListFolder(caseFolder.string())); }));
      else
        rebuilds.push_back(timed([&] {
          const std::vector<WizardStepRow> rows = WizardStepRows(kind, &settings, &projects);
          if (rows.size() < 2 || rows[1].status != kWizardMissing)
            state.SkipWithError("a step's file found among the runs' files");
        }));
    }
    listFirst = !listFirst;
  }
  state.counters["ListMs"] = 1000.0 * Median(listings);
  state.counters["RebuildMs"] = 1000.0 * Median(rebuilds);
  state.counters["OfListing"] = Median(rebuilds) / Median(listings);
  g_pGlobalSettings = previous;
}
BENCHMARK(WizardRebuildAgainstListing)
    ->Arg(0)
    ->Arg(1)
    ->Arg(3)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(15);

}  // namespace
