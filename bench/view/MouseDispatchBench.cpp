// A mouse move with the button up over a 1000 x 1000 river (the window point converted, the
// read-out of the node under it written for pane 3, the cursor asked for) against a bare
// CMeshBlock::LocatePoint of the same model point, in the same run: the move should cost at
// most three times the location.
// OfLocate: the move's time over the location's; MoveUs, LocateUs: the mean times of one.
// The points walk across the river so that neither side finds its answer where it left off.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "model/CaseData.h"
#include "model/GlobalSettings.h"
#include "model/MeshBlock.h"
#include "render/PlotLayer.h"
#include "render/PlotLayerGroup.h"
#include "render/Scene.h"
#include "view/ImagePlacement.h"
#include "view/MouseDispatch.h"
#include "view/MouseHost.h"
#include "view/ViewContext.h"
#include "view/ViewState.h"
#include "view/ZoomCommands.h"
#include "view/tools/ToolTable.h"

namespace {

constexpr int kSide = 1000;
constexpr int kPoints = 4096;

// One pixel a metre, the river's corner at the window's bottom left, as an unturned plan view.
class CBenchSurface : public IViewSurface, public IMouseHost {
 public:
  void Redraw() override {}
  void ScreenToWorld(int x, int y, double& worldX, double& worldY) override {
    worldX = x, worldY = kSide - y;
  }
  void WorldToScreen(double worldX, double worldY, int& x, int& y) override {
    x = static_cast<int>(worldX), y = static_cast<int>(kSide - worldY);
  }
  int ClientWidth() const override { return kSide; }
  int ClientHeight() const override { return kSide; }
  void MakeCurrent() override {}

  bool WindowToWorld(int x, int y, double& worldX, double& worldY, double& worldZ) override {
    ScreenToWorld(x, y, worldX, worldY);
    worldZ = 0.0;
    return true;
  }
  void SetCursorPaneText(const std::string& text) override { pane = text; }
  void UpdateCursor() override {}
  void RepaintOverlay() override {}

  std::string pane;
};

using Seconds = std::chrono::duration<double>;

void ButtonUpMoveAgainstLocatePoint(benchmark::State& state) {
  CGlobalSettings settings;
  CGlobalSettings* previous = g_pGlobalSettings;
  g_pGlobalSettings = &settings;
  settings.projectBasePath = "river";
  settings.dataLoaded = 1;
  settings.dataKind = 1;
  settings.originX = 1000.0, settings.originY = 2000.0;

  CCaseDataList store;
  CCaseData& data = *store.AddCaseData("river", 0);
  data.AddMeshBlock("river", 0, kSide, kSide, 1);
  CMeshBlock& mesh = *data.PeekMeshBlock("river");
  {
    CMeshNodeEdit nodes = mesh.EditNodes();
    for (int j = 0; j < kSide; ++j)
      for (int i = 0; i < kSide; ++i) {
        const bool bank = i == 0 || j == 0 || i == kSide - 1 || j == kSide - 1;
        nodes.Node(i, j).Set(1000.0 + i + 0.001 * j, 2000.0 + j, 10.0 - 0.001 * j,
                             bank ? mesh.deadCode : 0);
      }
  }
  mesh.BuildCellList();

  CScene scene;
  CPlotLayer& layer = *scene.AddLayerGroup("river", 0)->AddLayer("river", 0);
  layer.Initialize("Plane_IJ", 0, 0);
  layer.SetGrid(mesh.Nodes().data(), kSide, kSide, 1);
  layer.SetNodeCodes(mesh.normalCode, mesh.deadCode, mesh.specialCode);

  CBenchSurface surface;
  CViewContext context{&settings, &store, nullptr, &scene, &surface, nullptr};
  CViewState view;
  CToolState tools;
  CToolTable table;
  CImagePlacement placement;
  CZoomCommands zoom(context, view, placement, tools);
  zoom.RegisterTools(table);
  CMouseDispatch dispatch(context, view, tools, table, zoom, surface);

  std::vector<std::pair<int, int>> points;
  for (int k = 0; k < kPoints; ++k)
    points.emplace_back(3 + (k * 617) % (kSide - 6), 3 + (k * 331) % (kSide - 6));
  // The index is built by the first read-out of the grid, as by the first move over it.
  dispatch.OnMouseMove(points[0].first, points[0].second, false);

  const auto timed = [](auto&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return Seconds(std::chrono::steady_clock::now() - start);
  };
  Seconds moves{0}, locates{0};
  int found = 0;
  bool moveFirst = true;
  for (auto _ : state) {
    const auto move = [&] {
      for (const auto& [x, y] : points) dispatch.OnMouseMove(x, y, false);
    };
    const auto locate = [&] {
      for (const auto& [x, y] : points) found += mesh.LocatePoint(1000.0 + x, 2000.0 + kSide - y);
    };
    if (moveFirst) {
      moves += timed(move);
      locates += timed(locate);
    } else {
      locates += timed(locate);
      moves += timed(move);
    }
    moveFirst = !moveFirst;
  }
  benchmark::DoNotOptimize(found);
  if (surface.pane.empty()) state.SkipWithError("no read-out");
  const double n = static_cast<double>(state.iterations()) * kPoints;
  state.counters["MoveUs"] = 1e6 * moves.count() / n;
  state.counters["LocateUs"] = 1e6 * locates.count() / n;
  state.counters["OfLocate"] = moves.count() / locates.count();
  g_pGlobalSettings = previous;
}
BENCHMARK(ButtonUpMoveAgainstLocatePoint)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
