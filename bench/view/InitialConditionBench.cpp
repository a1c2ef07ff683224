// The initial-condition edits on a 1000 x 1000 river shown in a scene (nothing drawn), each
// against the bare operations it is made of, in the same run:
//   WholeDomainPlus: For Whole Domain with Plus, its undo record included, over two copies of
//     the array and one pass of the operator; OfBare should stay at most 1.5.
//   InterpolateInI: Interpolate in I over the whole mesh over a bare cumulative-distance pass
//     plus two copies.
//   PolygonPlus: a value set inside a 200-vertex polygon over a bare inside test of every node
//     plus the operator.
// The whole and the bare runs take turns being first.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "BenchSettings.h"
#include "BenchTimes.h"
#include "DisplayFamilies.h"
#include "FixedAdvanceFonts.h"
#include "SettingsWindow.h"
#include "dialogs/InitialConditionDialogsHost.h"
#include "model/CaseData.h"
#include "model/DataSet.h"
#include "model/GlobalSettings.h"
#include "model/MeshBlock.h"
#include "model/Polygon.h"
#include "render/LayerPolygons.h"
#include "render/PlotLayer.h"
#include "render/Scene.h"
#include "view/BoundaryReload.h"
#include "view/CommandIds.h"
#include "view/CommandRouter.h"
#include "view/InitialConditionTools.h"
#include "view/MonitorPointIndexing.h"
#include "view/PlaneCommands.h"
#include "view/PlaneLayers.h"
#include "view/PlaneRebuildHost.h"
#include "view/UndoHistory.h"
#include "view/VariableDisplay.h"
#include "view/VariableDisplayHost.h"
#include "view/ViewContext.h"
#include "view/ViewState.h"
#include "view/tools/ToolEvent.h"

namespace {

// The side length doubles as the client size that CQuietSurface reports, so changing it resizes
// both the mesh and the pretended window.
constexpr int kSide = 1000;
constexpr int kNodes = kSide * kSide;
constexpr const char* kRiver = "river";
constexpr const char* kShown = "Bed Roughness";

// Window and world coordinates are the same numbers here, so a conversion costs next to nothing in
// a timed run. Going back to pixels cuts the fraction off: 12.9 becomes 12.
class CQuietSurface : public IViewSurface {
 public:
  void Redraw() override {}
  void ScreenToWorld(int x, int y, double& worldX, double& worldY) override {
    worldX = x, worldY = y;
  }
  void WorldToScreen(double worldX, double worldY, int& x, int& y) override {
    x = static_cast<int>(worldX), y = static_cast<int>(worldY);
  }
  int ClientWidth() const override { return kSide; }
  int ClientHeight() const override { return kSide; }
  void MakeCurrent() override {}
};

// Plus 0.001 to whatever is asked.
class CPlusHost : public IInitialConditionDialogsHost {
 public:
  // The answer comes back at once, whatever the arguments, so a timed command never waits for
  // input.
  std::optional<InputValueChoice> RunInputValue(const std::string&, int) override {
    return InputValueChoice{0.001, 1};
  }
  void RunBedChangeVolume(double, double, double) override {}
};

// A river of slightly uneven spacing, its banks special, with the displayed roughness.
struct CRiverWorld {
  // Members are built in the order of their declarations below, not in the order of this list. The
  // store, scene, surface and fonts must stay declared above context, and each host or family
  // above the members that receive it.
  explicit CRiverWorld(CGlobalSettings& settings)
      : context{&settings, &store, nullptr, &scene, &surface, &fonts},
        planeLayers(context, state),
        planeCommands(context, state, planeLayers),
        reload(context, state),
        display(context, state, planeCommands, displayHost),
        monitors(context, state),
        history(context, state, toolState, monitors, reload, display, planes),
        tools(context, state, toolState, history, display, host) {
    caseData = store.AddCaseData(kRiver, 0);
    caseData->AddMeshBlock(kRiver, 0, kSide, kSide, 1);
    mesh = caseData->PeekMeshBlock(kRiver);
    {
      // The edit object lives only in this block, so it is gone before the scene measures the
      // nodes and the layer takes the cells.
      CMeshNodeEdit nodes = mesh->EditNodes();
      for (int j = 0; j < kSide; ++j)
        for (int i = 0; i < kSide; ++i) {
          // The outermost node on each of the four sides counts as bank, the two ends of the river
          // included.
          const bool bank = i == 0 || j == 0 || i == kSide - 1 || j == kSide - 1;
          // The shift depends on j alone: a whole row moves by up to 0.1, while neighbours within
          // a row stay 1 apart in x.
          nodes.Node(i, j).Set(i + 0.1 * std::sin(0.01 * j), j, 10.0 - 0.001 * j,
                               bank ? mesh->specialCode : 0);
        }
    }
    caseData->AddDataSet(kRiver, 0, kSide, kSide, 1);
    CDataSet* data = caseData->PeekDataSet(kRiver);
    data->AddVariable(kShown, 2, kSide, kSide, 1);
    values = data->PeekVariable(kShown);
    // The pattern repeats after 997 nodes, not 1000, so it slips by three from row to row: node 0
    // of row 0 gets 0.03, node 0 of row 1 (n = 1000) gets 0.030003.
    for (int n = 0; n < kNodes; ++n) values->WriteValueInPlace(n, 0.03 + 1e-6 * (n % 997));
    caseData->AddNodeStringGroup(kRiver, 0);
    // The setting names the same variable that is handed to the layer below; Bound() later tells
    // whether the layer still holds it.
    settings.variableName = kShown;
    settings.variableParent = "";
    scene.Initialize(&fonts, SettingsWindow());
    scene.AddLayerGroup("Plane_IJ", 0)->AddLayer(kRiver, 0);
    CPlotLayer* layer = scene.GetCurrentPlotLayer();
    layer->Initialize("Plane_IJ", 0, 0);
    scene.ComputeDataExtent(mesh->Nodes().data(), kSide, kSide, 1, 0.0);
    layer->SetCells(&mesh->cells, mesh->cellCount);
    layer->SetVariableValues(values);
    tools.Register(router);
  }
  bool Bound() { return scene.GetCurrentPlotLayer()->GetVariable() == values; }
  // Model and world coordinates are set alike, taken from the node itself, so the event falls
  // exactly on the mesh point (i, j).
  CToolEvent AtNode(int i, int j) const {
    CToolEvent event;
    event.modelX = event.worldX = mesh->Node(i, j).x;
    event.modelY = event.worldY = mesh->Node(i, j).y;
    return event;
  }

  CFixedAdvanceFonts fonts;
  CCaseDataList store;
  CCaseData* caseData = nullptr;
  CMeshBlock* mesh = nullptr;
  CVariable* values = nullptr;
  CScene scene;
  CQuietSurface surface;
  CViewContext context;
  CViewState state;
  CToolState toolState;
  CPlaneLayers planeLayers;
  CPlaneCommands planeCommands;
  CBoundaryReload reload;
  CQuietVariableDisplayHost displayHost;
  CVariableDisplay display;
  CMonitorPointIndexing monitors;
  CNoPlaneRebuild planes;
  CUndoHistory history;
  CPlusHost host;
  CInitialConditionTools tools;
  CCommandRouter router;
};

// The bare copies an undo record takes, around a bare edit of the array.
template <typename Edit>
Seconds BareRecorded(std::vector<double>& array, Edit&& edit) {
  // Both vectors start empty, so their allocation falls inside the timed work, while their release
  // on return falls outside it.
  std::vector<double> before, after;
  return Timed([&] {
    before = array;
    edit();
    after = array;
    // Nothing reads the copies afterwards; without these two calls the compiler would be free to
    // drop them and the bare time would shrink.
    benchmark::DoNotOptimize(before.data());
    benchmark::DoNotOptimize(after.data());
  });
}

// Runs whole() and bare() in turn for every iteration, each measured by the caller.
template <typename Whole, typename Bare>
void TakeTurns(benchmark::State& state, CRiverWorld& world, Whole&& whole, Bare&& bare) {
  // With the ten iterations registered below, each side goes first five times, so a gain from warm
  // caches or memory is shared evenly.
  bool wholeFirst = true;
  for (auto _ : state) {
    if (wholeFirst) {
      whole();
      bare();
    } else {
      bare();
      whole();
    }
    wholeFirst = !wholeFirst;
    world.history.Forget();  // the records of earlier turns are not kept
  }
}

void WholeDomainPlus(benchmark::State& state) {
  // The scope is declared before the world, which holds a reference to its settings, and is
  // therefore destroyed after it.
  CBenchSettings scope(kRiver);
  CRiverWorld world(scope.settings);
  std::vector<double> array(kNodes, 0.03);
  Seconds whole{0}, bare{0};
  TakeTurns(
      state, world,
      [&] { whole += Timed([&] { world.router.Execute(kSetValuesForWholeDomain); }); },
      [&] {
        bare += BareRecorded(array, [&] {
          // Each turn adds to what the last one left: ten turns take an element from 0.03 to about
          // 0.04, and the work per turn stays the same.
          for (double& v : array) v += 0.001;
        });
      });
  // Checked once after the loop, outside the timings: if the layer ended up on another variable,
  // the figures would not be for an edit of the shown one.
  if (!world.Bound()) state.SkipWithError("the roughness is not shown");
  Report(state, whole, bare);
}
BENCHMARK(WholeDomainPlus)->Unit(benchmark::kMillisecond)->Iterations(10);

void InterpolateInI(benchmark::State& state) {
  CBenchSettings scope(kRiver);
  CRiverWorld world(scope.settings);
  // The bare side works on its own copy of the roughness, taken before the first turn, so both
  // sides start from equal values.
  std::vector<double> array(world.values->GetValues().begin(), world.values->GetValues().end());
  // The bare pass reads the world's own nodes through this pointer in each turn, so nothing in the
  // loop may replace them.
  const CMeshNode* nodes = world.mesh->Nodes().data();
  Seconds whole{0}, bare{0};
  TakeTurns(
      state, world,
      [&] {
        whole += Timed([&] {
          // The two picks are opposite corners, (0, 0) and (999, 999), so the range between them
          // is the whole mesh. Both calls belong to one edit and are timed together.
          world.tools.InterpolateAt(world.AtNode(0, 0), 0);
          world.tools.InterpolateAt(world.AtNode(kSide - 1, kSide - 1), 0);
        });
      },
      [&] {
        bare += BareRecorded(array, [&] {
          for (int j = 0; j < kSide; ++j) {
            const int row = j * kSide;
            // The row's full length is needed before the first fraction can be formed, hence one
            // pass to sum it and a second to interpolate.
            double length = 0.0;
            for (int i = 0; i + 1 < kSide; ++i)
              length += std::hypot(nodes[row + i + 1].x - nodes[row + i].x,
                                   nodes[row + i + 1].y - nodes[row + i].y);
            // The row's end values fix the line between them. In row 0 of the first turn they are
            // 0.03 and 0.030002 (n = 999 leaves 2), the length is 999, and node 500 becomes 0.03 +
            // 0.000002 * 500 / 999, about 0.030001.
            const double vs = array[row], ve = array[row + kSide - 1];
            double s = 0.0;
            for (int i = 0; i + 1 < kSide; ++i) {
              s += std::hypot(nodes[row + i + 1].x - nodes[row + i].x,
                              nodes[row + i + 1].y - nodes[row + i].y);
              // Neighbours are 1 apart, so length is never zero. At the last node s equals length,
              // which gives ve back apart from rounding.
              array[row + i + 1] = vs + (ve - vs) * s / length;
            }
          }
        });
      });
  Report(state, whole, bare);
}
BENCHMARK(InterpolateInI)->Unit(benchmark::kMillisecond)->Iterations(10);

// A 200-vertex ring over most of the river.
CPolygon Ring() {
  CPolygon polygon;
  // Steps of 1.8 degrees around (500, 500) with radius 450: vertex 0 is (950, 500), vertex 50 is
  // (500, 950). The first vertex is not repeated at the end. The ring stays about 50 clear of the
  // banks and holds some 636,000 of the million nodes.
  for (int v = 0; v < 200; ++v) {
    const double a = 2.0 * M_PI * v / 200.0;
    polygon.AddVertex(v, 500.0 + 450.0 * std::cos(a), 500.0 + 450.0 * std::sin(a));
  }
  return polygon;
}

void PolygonPlus(benchmark::State& state) {
  CBenchSettings scope(kRiver);
  CRiverWorld world(scope.settings);
  CPlotLayer& layer = *world.scene.GetCurrentPlotLayer();
  // The polygon must be added first, because the next line overwrites the current one with the
  // ring.
  layer.AddPolygon();
  *layer.Polygons().GetCurrent() = Ring();
  const CPolygon ring = Ring();
  const CMeshNode* nodes = world.mesh->Nodes().data();
  std::vector<double> array(kNodes, 0.03);
  Seconds whole{0}, bare{0};
  // The whole side picks the polygon at node (500, 500), close to the ring's centre and so well
  // inside it.
  TakeTurns(
      state, world,
      [&] { whole += Timed([&] { world.tools.SelectPolygonAt(world.AtNode(500, 500)); }); },
      [&] {
        // Unlike the other two benchmarks, the bare side takes no before and after copies here, so
        // the whole edit's record counts fully against it.
        bare += Timed([&] {
          for (int n = 0; n < kNodes; ++n)
            if (PolygonContains(ring, nodes[n].x, nodes[n].y)) array[n] += 0.001;
          benchmark::DoNotOptimize(array.data());
        });
      });
  Report(state, whole, bare);
}
BENCHMARK(PolygonPlus)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
