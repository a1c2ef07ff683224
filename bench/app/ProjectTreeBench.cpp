// The File View of a project of 200 cases, each with 20 flow runs and 10 model files, rebuilt
// from the disk into the real tree panel (RebuildProjectTree) against a bare pass over the same
// disk: the project folder and every case folder listed, and the first line of each case's
// ".cif" and ".geo" read. The rebuild should cost at most twice the bare pass.
// The two take turns in going first within each iteration. TreeMs, BareMs: their mean times;
// OfBare: TreeMs over BareMs.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "OffscreenApplication.h"
#include "app/TreeViewBar.h"
#include "model/GlobalSettings.h"
#include "project/Project.h"

namespace {

constexpr int kCases = 200;
constexpr int kRuns = 20;

namespace fs = std::filesystem;

// The project "reach" under the temporary folder, written once.
const fs::path& ProjectFolder() {
  static const fs::path folder = [] {
    const fs::path made = fs::temp_directory_path() / "qova-bench-project-tree";
    fs::remove_all(made);
    fs::create_directories(made);
    std::ofstream(made / "reach.geo") << "3 3\n";
    const char* files[] = {".geo", ".nsg", ".flw_pmt", ".his",    ".sed_pmt",
                           ".sed", ".mdw", ".wq_opt",  ".ch_opt", ".cif"};
    for (int n = 1; n <= kCases; ++n) {
      const fs::path caseFolder = made / ("reach_Case-" + std::to_string(n));
      fs::create_directories(caseFolder);
      for (const char* extension : files)
        std::ofstream(caseFolder / (std::string("reach") + extension)) << "3 3\n";
      for (int run = 1; run <= kRuns; ++run)
        std::ofstream(caseFolder / ("reach_Run-" + std::to_string(run) + "(0).flw")) << "x\n";
    }
    return made;
  }();
  return folder;
}

std::string FirstLine(const fs::path& path) {
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  return line;
}

// What any File View must do at least: list the folders, read the first lines.
std::size_t BarePass(const fs::path& folder) {
  std::size_t seen = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (!entry.is_directory()) continue;
    for (const fs::directory_entry& file : fs::directory_iterator(entry.path()))
      seen += file.path().filename().string().size();
    seen += FirstLine(entry.path() / "reach.cif").size();
    seen += FirstLine(entry.path() / "reach.geo").size();
  }
  return seen;
}

double Milliseconds(std::chrono::steady_clock::duration duration) {
  return std::chrono::duration<double, std::milli>(duration).count();
}

// With panel false the tree goes to no panel: what the disk and the model cost alone.
void RebuildAgainstBareListing(benchmark::State& state, bool panelShown) {
  OffscreenApplication();
  const fs::path& folder = ProjectFolder();
  CGlobalSettings settings;
  CGlobalSettings* previous = g_pGlobalSettings;
  g_pGlobalSettings = &settings;
  settings.projectBasePath = (folder / "reach").string();

  CTreeViewBar panel("File View", 130);
  panel.resize(300, 800);
  panel.show();
  CProject project;
  project.SetProjectTreePanel(panelShown ? panel.Tree() : nullptr);
  project.RebuildProjectTree();
  QApplication::processEvents();
  benchmark::DoNotOptimize(BarePass(folder));

  double treeMs = 0.0;
  double bareMs = 0.0;
  bool treeFirst = true;
  for (auto _ : state) {
    for (int turn = 0; turn < 2; ++turn) {
      const bool isTree = treeFirst == (turn == 0);
      const auto start = std::chrono::steady_clock::now();
      if (isTree)
        project.RebuildProjectTree();
      else
        benchmark::DoNotOptimize(BarePass(folder));
      (isTree ? treeMs : bareMs) += Milliseconds(std::chrono::steady_clock::now() - start);
    }
    treeFirst = !treeFirst;
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["TreeMs"] = treeMs / runs;
  state.counters["BareMs"] = bareMs / runs;
  state.counters["OfBare"] = treeMs / bareMs;
  project.SetProjectTreePanel(nullptr);
  g_pGlobalSettings = previous;
}
void BM_RebuildProjectTreeAgainstBareListing(benchmark::State& state) {
  RebuildAgainstBareListing(state, true);
}
void BM_RebuildProjectTreeWithoutPanel(benchmark::State& state) {
  RebuildAgainstBareListing(state, false);
}
BENCHMARK(BM_RebuildProjectTreeAgainstBareListing)->Unit(benchmark::kMillisecond)->MinTime(5.0);
BENCHMARK(BM_RebuildProjectTreeWithoutPanel)->Unit(benchmark::kMillisecond)->MinTime(5.0);

}  // namespace
