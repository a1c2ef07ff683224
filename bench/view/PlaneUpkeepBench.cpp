// The 3D Add I Line edit on a 200 x 100 river with 10 levels and 3D flow results on every plane,
// no drawing, against the bare operations it is made of, in the same run:
//   Whole: the tool's whole edit (location, checks, record, mesh and entry cuts, the new J-K
//     plane, renaming, rebinding) over the mesh and variable line operations, the K-I cuts and
//     one J-K plane interpolated; OfBare should stay at most 1.5.
//   Undo: its Undo over the bare deletion of the same lines and the plane; UndoOfBare at most
//     1.5.
// The whole and the bare runs take turns being first.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "BenchTimes.h"
#include "DisplayFamilies.h"
#include "model/CaseData.h"
#include "model/DataSet.h"
#include "model/GlobalSettings.h"
#include "model/MeshBlock.h"
#include "model/ModelMode.h"
#include "project/MeshPlanes.h"
#include "project/ProjectList.h"
#include "view/GridLineChange.h"
#include "view/MonitorPointIndexing.h"
#include "view/PlaneUpkeep.h"
#include "view/UndoHistory.h"
#include "view/ViewContext.h"
#include "view/ViewState.h"

namespace {

constexpr int kNI = 200, kNJ = 100, kNK = 10;
constexpr const char* kRiver = "river";
constexpr const char* kFlow[3] = {"Pressure", "Velocity Magnitude", "Turbulent Viscosity"};
// Shares its index with kMeshPrefix: 0 for the I-J planes, 1 for J-K, 2 for K-I. The loops below
// rely on the two arrays keeping the same order.
constexpr const char* kInfix[3] = {"_IJ_", "_JK_", "_KI_"};
constexpr const char* kMeshPrefix[3] = {"Mesh_IJ_", "Mesh_JK_", "Mesh_KI_"};

// A 3D case as the mesh reader and the 3D results reader leave it, in a store of its own.
struct CRiver3D {
  CRiver3D() {
    // Construction points the global at this river's settings. With two rivers the last one built
    // wins, so the benchmark sets the global again before each run.
    g_pGlobalSettings = &settings;
    settings.projectBasePath = kRiver;
    settings.dataLoaded = 1;
    settings.modelMode = NumberOf(ModelMode::ThreeD);
    settings.levelCount = kNK;
    settings.planeCountJK = kNI;
    settings.planeCountKI = kNJ;
    settings.AllocateVerticalLevels(kNK);
    // Dividing by the double 9.0 avoids integer division and spreads the levels evenly from 0 at k
    // = 0 to 1 at k = 9.
    for (int k = 0; k < kNK; ++k) settings.levels[k] = k / (kNK - 1.0);
    projects.AddProject(kRiver, kRiver);
    caseData = store.AddCaseData(kRiver, 0);
    caseData->AddMeshBlock(kRiver, 0, kNI, kNJ, 1);
    mesh = caseData->GetMeshBlock(kRiver);
    caseData->AddDataSet(kRiver, 0, kNI, kNJ, 1);
    data = caseData->GetDataSet(kRiver);
    const SLevelVariables levels = AddLevelVariables(*data, kNI, kNJ, kNK);
    // At a given node each level lies exactly 1 above the one below it, so the levels never cross.
    for (int k = 0; k < kNK; ++k)
      for (int n = 0; n < kNI * kNJ; ++n) levels.levels[k]->SetValue(n, k + 0.0001 * n);
    {
      CMeshNodeEdit nodes = mesh->EditNodes();
      for (int j = 0; j < kNJ; ++j)
        for (int i = 0; i < kNI; ++i) nodes[j * kNI + i].Set(10.0 * i, 5.0 * j + 0.01 * i, 0.0, 0);
      // Must come before the flow results below, which look up the plane meshes by name and take
      // their sizes from them.
      BuildPlaneMeshes(*caseData, *mesh, nodes, levels, kNK, 10.0);
    }
    // The variable is added only if an earlier step has not already done so; either way its values
    // are then set to zero.
    if (!data->PeekVariable("3D_ID")) data->AddVariable("3D_ID", 99, kNI, kNJ, 1);
    for (int n = 0; n < kNI * kNJ; ++n) data->PeekVariable("3D_ID")->WriteValueInPlace(n, 0);
    data->AddVariable("Water Surface", 1, kNI, kNJ, 1);
    data->AddVariable("Bed Roughness", 2, kNI, kNJ, 1);
    for (int o = 0; o < 3; ++o) {
      // 10 I-J, 200 J-K and 100 K-I planes make 310, and with three results each 930 plane
      // variables.
      const int count = o == 0 ? kNK : o == 1 ? kNI : kNJ;
      for (int k = 0; k < count; ++k) {
        const CMeshBlock* plane = caseData->PeekMeshBlock(kMeshPrefix[o] + std::to_string(k));
        for (int s = 0; s < 3; ++s) {
          // The inner brackets are needed: they build a std::string first, since two plain
          // character pointers cannot be added. A result is named, for example, Pressure_JK_17.
          const std::string name = kFlow[s] + (kInfix[o] + std::to_string(k));
          // These numbers are not unique: result 0 on plane 10 and result 1 on plane 0 both get
          // 10. The benchmark finds variables by name instead.
          data->AddVariable(name, 10 * s + k, plane->ni, plane->nj, 1);
          CVariable* v = data->PeekVariable(name);
          for (int n = 0; n < plane->ni * plane->nj; ++n) v->WriteValueInPlace(n, s + 0.001 * n);
        }
      }
    }
    // The member initialisers have already run with context by now; its pointers are filled in
    // here, before any edit is made.
    context.settings = &settings;
    context.dataStore = &store;
    context.projects = &projects;
    // History and upkeep need each other. History receives upkeep when it is built, so upkeep can
    // be given history only afterwards.
    upkeep.SetEditing(&history, &monitors);
  }
  CGlobalSettings settings;
  CCaseDataList store;
  CProjectList projects{&store};
  CCaseData* caseData = nullptr;
  CMeshBlock* mesh = nullptr;
  CDataSet* data = nullptr;
  CViewContext context;
  CViewState state;
  CToolState toolState;
  CDisplayFamilies families{context, state};
  CMonitorPointIndexing monitors{context, state};
  CPlaneUpkeep upkeep{context, state, families.planeLayers, families.planeCommands,
                      families.reload};
  // Must stay declared after toolState, families, monitors and upkeep, which it receives at
  // construction.
  CUndoHistory history{context,          state, toolState, monitors, families.reload,
                       families.display, upkeep};
};

// The bare insertion: the cuts and one interpolated J-K plane under a name of its own.
void BareInsert(CRiver3D& r, int cell, double t) {
  GridLineChange::InsertMeshLine(*r.mesh, MeshDirection::I, cell, t);
  for (int k = 0; k < kNK; ++k)
    GridLineChange::InsertMeshLine(*r.caseData->PeekMeshBlock("Mesh_IJ_" + std::to_string(k)),
                                   MeshDirection::I, cell, t);
  for (int j = 0; j < kNJ; ++j)
    GridLineChange::InsertMeshLine(*r.caseData->PeekMeshBlock("Mesh_KI_" + std::to_string(j)),
                                   MeshDirection::J, cell, t);
  for (CVariable* v : r.data->VariableIndex()) {
    const std::string& name = v->GetName();
    if (name.find("_KI_") != std::string::npos)
      v->InsertJLine(cell, t);
    else if (name.find("_JK_") == std::string::npos && v->GetNI() == kNI && v->GetNJ() == kNJ)
      v->InsertILine(cell, t);
  }
  const CMeshBlock* left = r.caseData->PeekMeshBlock("Mesh_JK_" + std::to_string(cell));
  const CMeshBlock* right = r.caseData->PeekMeshBlock("Mesh_JK_" + std::to_string(cell + 1));
  r.caseData->AddMeshBlock("Bare_JK", 9999, left->ni, left->nj, 1);
  CMeshBlock* plane = r.caseData->PeekMeshBlock("Bare_JK");
  // The plane starts as a copy of the left neighbour and is then moved towards the right one by
  // the fraction t: with t = 0.3, coordinates 1 and 2 give 1.3. The two planes must have equally
  // many nodes.
  plane->CopyFrom(*left);
  {
    CMeshNodeEdit nodes = plane->EditNodes();
    for (std::size_t p = 0; p < nodes.size(); ++p) {
      const CMeshNode& b = right->Nodes()[p];
      nodes[p].x += t * (b.x - nodes[p].x);
      nodes[p].y += t * (b.y - nodes[p].y);
      nodes[p].z += t * (b.z - nodes[p].z);
    }
  }
  // The cells are built once the edit object is gone and the nodes have their final places.
  plane->BuildCellList();
  for (int s = 0; s < 3; ++s) {
    const CVariable* a = r.data->PeekVariable(kFlow[s] + ("_JK_" + std::to_string(cell)));
    const CVariable* b = r.data->PeekVariable(kFlow[s] + ("_JK_" + std::to_string(cell + 1)));
    const std::string name = std::string("Bare_JK ") + kFlow[s];
    // The pointers a and b are held across this call, so adding a variable must not move the
    // existing ones.
    r.data->AddVariable(name, 9999 + s, a->GetNI(), a->GetNJ(), 1);
    CVariable* into = r.data->PeekVariable(name);
    for (int n = 0; n < a->GetNI() * a->GetNJ(); ++n)
      into->WriteValueInPlace(n, a->GetValue(n) + t * (b->GetValue(n) - a->GetValue(n)));
  }
}

// The bare deletion of that line and plane.
void BareDelete(CRiver3D& r, int line) {
  GridLineChange::DeleteMeshLine(*r.mesh, MeshDirection::I, line);
  for (int k = 0; k < kNK; ++k)
    GridLineChange::DeleteMeshLine(*r.caseData->PeekMeshBlock("Mesh_IJ_" + std::to_string(k)),
                                   MeshDirection::I, line);
  for (int j = 0; j < kNJ; ++j)
    GridLineChange::DeleteMeshLine(*r.caseData->PeekMeshBlock("Mesh_KI_" + std::to_string(j)),
                                   MeshDirection::J, line);
  // The mirror of the loop in BareInsert: the full-size variables are now 201 wide, hence the test
  // for kNI + 1. The interpolated results are kept out by their prefix, because their names have a
  // space after JK and so miss the _JK_ test.
  for (CVariable* v : r.data->VariableIndex()) {
    const std::string& name = v->GetName();
    if (name.find("_KI_") != std::string::npos)
      v->DeleteJLine(line);
    else if (name.find("_JK_") == std::string::npos && name.rfind("Bare_JK", 0) != 0 &&
             v->GetNI() == kNI + 1 && v->GetNJ() == kNJ)
      v->DeleteILine(line);
  }
  // The temporary plane and its three results go too, so their names are free for the next
  // insertion.
  r.caseData->RemoveMeshBlockByName("Bare_JK");
  for (int s = 0; s < 3; ++s) r.data->RemoveVariableByName(std::string("Bare_JK ") + kFlow[s]);
}

void PlaneUpkeepAddILineAndItsUndo(benchmark::State& state) {
  // Saved before the rivers are built, as each of them redirects the global.
  CGlobalSettings* previous = g_pGlobalSettings;
  CRiver3D whole;
  CRiver3D bare;
  Seconds addWhole{0}, addBare{0}, undoWhole{0}, undoBare{0};
  int cell = 20;
  bool wholeFirst = true;
  for (auto _ : state) {
    const double x = 10.0 * (cell + 0.3), y = 5.0 * 50.5 + 0.01 * (cell + 0.3), z = 0.0;
    const auto wholeRun = [&] {
      // The global is switched outside the timed work, so each side runs with the settings of its
      // own river.
      g_pGlobalSettings = &whole.settings;
      addWhole += Timed([&] {
        const int tool = 0;
        whole.upkeep.Rebuild3DPlanesAfterAddILine(&x, &y, &z, &tool);
      });
      undoWhole += Timed([&] { whole.history.OnUndo(); });
    };
    const auto bareRun = [&] {
      g_pGlobalSettings = &bare.settings;
      addBare += Timed([&] { BareInsert(bare, cell, 0.3); });
      undoBare += Timed([&] { BareDelete(bare, cell + 1); });
    };
    if (wholeFirst) {
      wholeRun();
      bareRun();
    } else {
      bareRun();
      wholeRun();
    }
    wholeFirst = !wholeFirst;
    // Runs 20, 33, 46 and so on. The largest possible cell is 149 + 13 = 162, so planes cell and
    // cell + 1 both exist.
    cell = cell % 150 + 13;
  }
  // Restored before the rivers go out of scope, so the global is not left pointing at destroyed
  // settings.
  g_pGlobalSettings = previous;
  // The plane count in the settings is checked as well as the mesh width, since the whole edit has
  // to take back both.
  if (whole.mesh->ni != kNI || bare.mesh->ni != kNI || whole.settings.planeCountJK != kNI)
    state.SkipWithError("the insertion was not undone");
  const double n = static_cast<double>(state.iterations());
  state.counters["WholeMs"] = 1e3 * addWhole.count() / n;
  state.counters["BareMs"] = 1e3 * addBare.count() / n;
  state.counters["OfBare"] = addWhole.count() / addBare.count();
  state.counters["UndoMs"] = 1e3 * undoWhole.count() / n;
  state.counters["BareDeleteMs"] = 1e3 * undoBare.count() / n;
  state.counters["UndoOfBare"] = undoWhole.count() / undoBare.count();
}
// Eight turns, so each side goes first four times.
BENCHMARK(PlaneUpkeepAddILineAndItsUndo)->Unit(benchmark::kMillisecond)->Iterations(8);

}  // namespace
