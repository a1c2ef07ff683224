// Showing a case's 1000 x 1000 mesh (ActivateDataSet of kind 1, without drawing) against the
// loader alone on the same file in the same run: the activation builds the scene, reloads the
// boundary data and resets the side files around the load, and should cost at most a quarter
// more than the load itself.
// OfLoad: the activation's mean time over the load's; LoadMs, ActivationMs: the mean times.
// Each timed run starts with the case before released, and the two take turns in going first.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "ActivationFamilies.h"
#include "BenchRiver.h"
#include "formats/GeometryFile.h"
#include "model/CaseData.h"
#include "model/GlobalSettings.h"
#include "project/Project.h"
#include "project/ProjectList.h"
#include "render/Scene.h"
#include "view/DataActivation.h"
#include "view/ViewContext.h"
#include "view/ViewState.h"

namespace {

constexpr int kSide = 1000;

// "river.geo" written by the geometry writer: a channel whose border nodes are dry banks.
std::string MakeCase(const std::filesystem::path& folder) {
  const std::string path = (folder / "river.geo").string();
  std::filesystem::create_directories(folder / "river_Case1");
  if (IsBenchFileMade(path)) return path;
  GeometryFileContent content;
  content.header.entries = 2;
  content.header.ni = content.header.nj = kSide;
  content.nodes.resize(static_cast<std::size_t>(kSide) * kSide);
  for (int j = 0; j < kSide; ++j)
    for (int i = 0; i < kSide; ++i) {
      GeometryNode& node = content.nodes[static_cast<std::size_t>(j) * kSide + i];
      node.x = 1000.0 + i + 0.001 * j;
      node.y = 2000.0 + j;
      node.waterSurface = 12.5;
      node.bedElevation = 10.0 - 0.001 * j + 0.002 * ((i * 7) % 13);
      node.code = i == 0 || j == 0 || i == kSide - 1 || j == kSide - 1 ? -20000 : 0;
      node.roughness = 0.03;
    }
  WriteGeometryFile(path, content);
  return path;
}

using Seconds = std::chrono::duration<double>;

void MeshActivationAgainstLoad(benchmark::State& state) {
  const std::filesystem::path folder = MakeBenchFolder("qova-bench-activation");
  CGlobalSettings settings;
  CGlobalSettings* previous = g_pGlobalSettings;
  InstallBenchSettings(settings, folder);
  const std::string path = MakeCase(folder);
  CCaseDataList store;
  CProjectList projects(&store);
  projects.AddProject(settings.projectBasePath, settings.projectBasePath);
  CProject& project = *projects.GetProject(settings.projectBasePath);
  CScene scene;
  CViewState view;
  CViewContext context{&settings, &store, &projects, &scene, nullptr, nullptr};
  // The window's side of an activation without a window; the families it holds are the real ones.
  CActivationFamilies families(context, view);
  CDataActivation& activation = families.activation;

  const auto release = [&] {
    scene.Clear();
    store.RemoveById(0);
    store.AddCaseData(settings.projectBasePath, 0);
  };
  Seconds loads{0}, activations{0};
  const auto timed = [](auto&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return Seconds(std::chrono::steady_clock::now() - start);
  };
  const auto load = [&] {
    if (!project.LoadMesh(path, settings.projectBasePath)) state.SkipWithError("not loaded");
  };
  const auto activate = [&] {
    if (!activation.ActivateDataSet(1, path, 1)) state.SkipWithError("not activated");
  };
  bool loadFirst = true;
  for (auto _ : state) {
    for (int turn = 0; turn < 2; ++turn) {
      release();
      if ((turn == 0) == loadFirst)
        loads += timed(load);
      else
        activations += timed(activate);
    }
    loadFirst = !loadFirst;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["LoadMs"] = 1000.0 * loads.count() / n;
  state.counters["ActivationMs"] = 1000.0 * activations.count() / n;
  state.counters["OfLoad"] = activations.count() / loads.count();
  release();
  g_pGlobalSettings = previous;
}
BENCHMARK(MeshActivationAgainstLoad)->Unit(benchmark::kMillisecond)->Iterations(6);

}  // namespace
