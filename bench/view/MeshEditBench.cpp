// The mesh edits on a 1000 x 1000 river with eight variables and a three-component field, no
// drawing, each against the bare operations it is made of, in the same run:
//   AddILine: the whole Add I Line edit (location, insertion, data set, strings, record,
//     snapshots, display re-binding) over a bare LocatePoint, InsertILineAtPoint and
//     CDataSet::InsertILine; OfBare should stay at most 1.5.
//   UndoAddILine: its Undo over a bare DeleteLocatedILine and CDataSet::DeleteILine.
//   ExtendDownstream: Extend Mesh Downstream by 10 rows with its record over a bare
//     ExtendDownstream and AppendRows plus two copies of the nodes and the data set.
// The whole and the bare runs take turns being first.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BenchSettings.h"
#include "BenchTimes.h"
#include "DisplayFamilies.h"
#include "model/CaseData.h"
#include "model/GlobalSettings.h"
#include "model/MeshBlock.h"
#include "view/BoundaryReload.h"
#include "view/CommandIds.h"
#include "view/CommandRouter.h"
#include "view/MeshEditCommands.h"
#include "view/MeshEditHost.h"
#include "view/PlaneCommands.h"
#include "view/PlaneLayers.h"
#include "view/PlaneRebuildHost.h"
#include "view/VariableDisplay.h"
#include "view/VariableDisplayHost.h"
#include "view/ViewContext.h"
#include "view/ViewState.h"

namespace {

constexpr int kSide = 1000;
constexpr const char* kRiver = "river";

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

// The extension answer must stay in step with the bare ExtendDownstream(10, 0.001) and
// AppendRows(10) below, or the two sides would do different work. A question about the mesh size
// is declined with an empty answer.
class CExtensionHost : public IMeshEditHost {
 public:
  std::optional<MeshExtensionChoice> AskMeshExtension() override {
    return MeshExtensionChoice{0.001, 10};
  }
  std::optional<MeshSizeChoice> AskMeshSize() override { return std::nullopt; }
};

// One river in a data store of its own.
struct CRiver {
  // Built twice in each benchmark, once inside CEditWorld and once bare, so both sides begin with
  // equal data but never share a store.
  CRiver() {
    caseData = store.AddCaseData(kRiver, 0);
    caseData->AddMeshBlock(kRiver, 0, kSide, kSide, 1);
    mesh = caseData->PeekMeshBlock(kRiver);
    {
      CMeshNodeEdit nodes = mesh->EditNodes();
      for (int j = 0; j < kSide; ++j)
        for (int i = 0; i < kSide; ++i) {
          const bool bank = i == 0 || j == 0 || i == kSide - 1 || j == kSide - 1;
          nodes.Node(i, j).Set(i + 0.001 * j, j, 10.0 - 0.001 * j, bank ? mesh->specialCode : 0);
        }
    }
    caseData->AddDataSet(kRiver, 0, kSide, kSide, 1);
    data = caseData->PeekDataSet(kRiver);
    for (int v = 0; v < 8; ++v) {
      const std::string name = "Variable " + std::to_string(v);
      data->AddVariable(name, v, kSide, kSide, 1);
      CVariable* variable = data->PeekVariable(name);
      for (int n = 0; n < kSide * kSide; ++n) variable->WriteValueInPlace(n, v + 0.001 * n);
    }
    // The field has three components of full mesh size, so a line edit has eleven arrays of a
    // million values to cut along with the nodes.
    data->AddField("Layer Thickness", 0, 3, kSide, kSide, 1);
    for (int c = 0; c < 3; ++c)
      for (int n = 0; n < kSide * kSide; ++n)
        data->PeekField("Layer Thickness")->GetComponent(c)->WriteValueInPlace(n, c + 0.5);
    caseData->AddNodeStringGroup(kRiver, 0);
    CNodeStringSegment* inlet = caseData->PeekNodeStringGroupById(0)->AddSegment();
    inlet->SetIndexRange(0, 0, kSide - 1, 0);
    inlet->kind = 1;
  }
  CCaseDataList store;
  CCaseData* caseData = nullptr;
  CMeshBlock* mesh = nullptr;
  CDataSet* data = nullptr;
};

// The families of the edits over a river, with no scene: nothing is drawn.
struct CEditWorld {
  // The river is the first member, so its store exists before context takes the address. The scene
  // pointer stays null.
  explicit CEditWorld(CGlobalSettings& settings)
      : context{&settings, &river.store, nullptr, nullptr, &surface, nullptr},
        planeLayers(context, state),
        planeCommands(context, state, planeLayers),
        reload(context, state),
        display(context, state, planeCommands, displayHost),
        commands(context, state, toolState, reload, display, planes, host) {
    // This is the only registration on the router, so both the extension command and kUndo are
    // answered through it.
    commands.Register(router);
  }
  CRiver river;
  CQuietSurface surface;
  CViewContext context;
  CViewState state;
  CToolState toolState;
  CPlaneLayers planeLayers;
  CPlaneCommands planeCommands;
  CBoundaryReload reload;
  CQuietVariableDisplayHost displayHost;
  CVariableDisplay display;
  CNoPlaneRebuild planes;
  CExtensionHost host;
  CMeshEditCommands commands;
  CCommandRouter router;
};

// A point a third of the way across the cell (i, 500).
CPoint3 InCell(int i) { return {i + 0.33 + 0.5, 500.5, 0.0}; }

void AddILineAndItsUndo(benchmark::State& state) {
  CBenchSettings scope(kRiver);
  CEditWorld world(scope.settings);
  CRiver bare;
  Seconds addWhole{0}, addBare{0}, undoWhole{0}, undoBare{0};
  int column = 100;
  bool wholeFirst = true;
  for (auto _ : state) {
    const CPoint3 at = InCell(column);
    // Moves seven columns on from turn to turn: 100, 107, 114. The result is at most 799 + 7 =
    // 806, so the point never leaves the mesh however many turns are run.
    column = column % 800 + 7;
    // The undo is part of each turn because it brings the river back to 1000 columns for the next
    // one; it is timed apart from the addition.
    const auto whole = [&] {
      addWhole += Timed([&] { world.commands.LineEdit().AddLine(MeshDirection::I, at); });
      undoWhole += Timed([&] { world.router.Execute(kUndo); });
    };
    const auto bareRun = [&] {
      addBare += Timed([&] {
        bare.mesh->LocatePoint(at.x, at.y);
        // LocatePoint leaves its result in the mesh, so the cell and fraction are saved before the
        // insertion changes that mesh. The data set is then cut at the same place as the nodes.
        const int cell = bare.mesh->cellI;
        const double t = bare.mesh->xi;
        bare.mesh->InsertILineAtPoint(at.x, at.y);
        bare.data->InsertILine(cell, t);
      });
      undoBare += Timed([&] {
        // The point now lies on the inserted line, so the nearest line is the new one: 101 after a
        // cut in cell 100. Its index is read before the deletion, since the data set needs it
        // afterwards.
        bare.mesh->LocatePoint(at.x, at.y);
        const int line = bare.mesh->nearestI;
        bare.mesh->DeleteLocatedILine(at.x, at.y);
        bare.data->DeleteILine(line);
      });
    };
    if (wholeFirst) {
      whole();
      bareRun();
    } else {
      bareRun();
      whole();
    }
    wholeFirst = !wholeFirst;
  }
  // An addition that was not taken back would make the mesh wider in each turn and the later times
  // meaningless.
  if (world.river.mesh->ni != kSide || bare.mesh->ni != kSide) state.SkipWithError("size changed");
  Report(state, addWhole, addBare);
  const double n = static_cast<double>(state.iterations());
  state.counters["UndoMs"] = 1e3 * undoWhole.count() / n;
  state.counters["BareDeleteMs"] = 1e3 * undoBare.count() / n;
  // Both sums cover the same turns, so their ratio needs no division by the iteration count.
  state.counters["UndoOfBare"] = undoWhole.count() / undoBare.count();
}
BENCHMARK(AddILineAndItsUndo)->Unit(benchmark::kMillisecond)->Iterations(10);

void ExtendDownstreamAgainstBare(benchmark::State& state) {
  CBenchSettings scope(kRiver);
  CEditWorld world(scope.settings);
  CRiver bare;
  // Taken before the first extension; each bare turn is reset from this copy.
  const std::vector<CMeshNode> startNodes(bare.mesh->Nodes().begin(), bare.mesh->Nodes().end());
  Seconds whole{0}, bareTime{0};
  bool wholeFirst = true;
  for (auto _ : state) {
    const auto wholeRun = [&] {
      whole += Timed([&] { world.router.Execute(kExtendMeshDownstream); });
      // The undo stands outside Timed: here it only restores the river and is not measured.
      world.router.Execute(kUndo);
    };
    const auto bareRun = [&] {
      // New in each turn and declared outside the timed work, so the copies pay for their
      // allocation inside the timing but are freed outside it.
      std::vector<CMeshNode> before, after;
      CDataSet dataBefore, dataAfter;
      bareTime += Timed([&] {
        before.assign(bare.mesh->Nodes().begin(), bare.mesh->Nodes().end());
        dataBefore.CopyFrom(*bare.data);
        bare.mesh->ExtendDownstream(10, 0.001);
        bare.data->AppendRows(10);
        // The second copy is the larger one, 1010 rows against 1000, as the rows have been added
        // by then.
        after.assign(bare.mesh->Nodes().begin(), bare.mesh->Nodes().end());
        dataAfter.CopyFrom(*bare.data);
      });
      bare.mesh->ReplaceNodes(LargeVector<CMeshNode>(startNodes.begin(), startNodes.end()), kSide,
                              kSide);
      // The appended rows are 1000 to 1009. Deleting row 1000 moves the next one into its place,
      // so the same index ten times removes exactly those ten.
      for (int r = 0; r < 10; ++r) bare.data->DeleteJLine(kSide);
    };
    if (wholeFirst) {
      wholeRun();
      bareRun();
    } else {
      bareRun();
      wholeRun();
    }
    // Six iterations are registered, so each side goes first three times.
    wholeFirst = !wholeFirst;
  }
  if (world.river.mesh->nj != kSide) state.SkipWithError("the extension was not undone");
  Report(state, whole, bareTime);
}
BENCHMARK(ExtendDownstreamAgainstBare)->Unit(benchmark::kMillisecond)->Iterations(6);

}  // namespace
