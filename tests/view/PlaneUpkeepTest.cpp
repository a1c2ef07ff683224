// The 3D line and level edits over a 6 x 4 mesh with 5 levels built in memory as the mesh reader
// builds it: plane meshes, the level variables, "Pressure" on every plane, a two-class
// suspended-load field on every plane, "3D_ID" and three 2D entries. The edits run through the
// real undo history; states are compared value for value before and after.

#include "view/PlaneUpkeep.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "DisplayFamilies.h"
#include "FakeViewSurface.h"
#include "FixedAdvanceFonts.h"
#include "SettingsScope.h"
#include "SettingsWindow.h"
#include "TempFolder.h"
#include "TestPlatform.h"
#include "model/CaseData.h"
#include "model/DataSet.h"
#include "model/GlobalSettings.h"
#include "model/IdList.h"
#include "model/ModelMode.h"
#include "project/MeshPlanes.h"
#include "project/ProjectList.h"
#include "render/Scene.h"
#include "view/MonitorPointIndexing.h"
#include "view/PlaneLayers.h"
#include "view/UndoHistory.h"
#include "view/VerticalDistributionHost.h"
#include "view/ViewContext.h"
#include "view/ViewState.h"

namespace {

// Answers the dialog with what the test put in; Cancel when nothing.
class CScriptedVerticalDistribution : public IVerticalDistributionHost {
 public:
  // The levels are recorded before the answer is looked at, so a test can tell a dialog that was
  // cancelled from one that never opened.
  std::optional<VerticalDistributionChoice> AskVerticalDistribution(
      const std::vector<double>& levels) override {
    asked.push_back(levels);
    // The exchange uses the answer up. A test that asks twice without setting a new one gets
    // Cancel the second time.
    return std::exchange(answer, std::nullopt);
  }
  std::optional<VerticalDistributionChoice> answer;
  std::vector<std::vector<double>> asked;
};

// These four tables share one index, the orientation: 0 for I-J, 1 for J-K and 2 for K-I. Count,
// the tables of CCaseState and the layer calls use the same order, so a reordering here has to be
// made there too.
const char* const kGroups[3] = {"Plane_IJ", "Plane_JK", "Plane_KI"};
const char* const kInfix[3] = {"_IJ_", "_JK_", "_KI_"};
const char* const kMesh[3] = {"Mesh_IJ_", "Mesh_JK_", "Mesh_KI_"};
const int kWorkingNumbers[3] = {55555, 66666, 77777};

// Everything an edit may change, by name.
struct CCaseState {
  // Values and ids are keyed by name and not by position, so a renumbering that gives a plane's
  // values the wrong name shows up as a difference.
  std::map<std::string, std::vector<double>> values;  // variables, and field components as "name#c"
  std::map<std::string, int> ids;
  std::map<std::string, std::vector<double>> meshes;  // x, y, z, code of every node
  std::map<std::string, int> meshIds;
  // One list for each orientation, with "name/number" of the layers present in that plane table.
  std::vector<std::string> tables[3];
  int ni = 0, nj = 0, nk = 0;
  std::vector<double> levels;
  bool operator==(const CCaseState&) const = default;
};

// The fields of two states that differ, by name; empty when they are equal.
std::string Diff(const CCaseState& a, const CCaseState& b) {
  // The result is text rather than a bool, so a failed comparison with "" prints which entries are
  // wrong.
  std::string out;
  auto maps = [&](const auto& x, const auto& y, const char* what) {
    // This pass reports names that are absent from y or hold another value there. The second pass
    // finds names that exist in y alone, so an entry left over by an undo is caught as well as a
    // lost one.
    for (const auto& [name, value] : x)
      if (!y.count(name) || y.at(name) != value) out += std::string(what) + " " + name + "; ";
    for (const auto& [name, value] : y)
      if (!x.count(name)) out += std::string(what) + " missing " + name + "; ";
  };
  maps(a.values, b.values, "values");
  maps(a.ids, b.ids, "id");
  maps(a.meshes, b.meshes, "mesh");
  maps(a.meshIds, b.meshIds, "mesh id");
  for (int o = 0; o < 3; ++o)
    if (a.tables[o] != b.tables[o]) out += "table " + std::to_string(o) + "; ";
  if (a.ni != b.ni || a.nj != b.nj || a.nk != b.nk) out += "counts; ";
  if (a.levels != b.levels) out += "levels; ";
  return out;
}

class PlaneUpkeepTest : public testing::Test {
 protected:
  static constexpr int kNI = 6, kNJ = 4, kNK = 5;

  // The steps build on each other: settings first, then the case and its 2D mesh, the level
  // variables, the plane meshes made from them, the values on those planes, and last the scene and
  // the view objects.
  PlaneUpkeepTest() {
    settings.projectBasePath = folder.File("River");
    settings.meshRunName = "Case-1";
    settings.dataLoaded = 1;
    settings.modelMode = NumberOf(ModelMode::ThreeD);
    settings.levelCount = kNK;
    settings.planeCountJK = kNI;
    settings.planeCountKI = kNJ;
    settings.variableName = "Pressure";
    settings.AllocateVerticalLevels(kNK);
    // Five evenly spaced levels: 0, 0.25, 0.5, 0.75 and 1.
    for (int k = 0; k < kNK; ++k) settings.levels[k] = k * 0.25;
    const std::string& base = settings.projectBasePath;
    projects.AddProject(base, base);
    caseData = store.AddCaseData(base, 0);
    caseData->AddMeshBlock(base, 0, kNI, kNJ, 1);
    CMeshBlock& main = *caseData->GetMeshBlock(base);
    caseData->AddDataSet(base, 0, kNI, kNJ, 1);
    data = caseData->GetDataSet(base);
    const SLevelVariables levels = AddLevelVariables(*data, kNI, kNJ, kNK);
    for (int k = 0; k < kNK; ++k)
      for (int j = 0; j < kNJ; ++j)
        for (int i = 0; i < kNI; ++i) levels.levels[k]->SetValue(j * kNI + i, 10.0 * k + i + j);
    {
      CMeshNodeEdit nodes = main.EditNodes();
      for (int j = 0; j < kNJ; ++j)
        for (int i = 0; i < kNI; ++i) nodes[j * kNI + i].Set(100.0 * i, 50.0 * j, 0.0, 0);
      BuildPlaneMeshes(*caseData, main, nodes, levels, kNK, 10.0 * kNK);
    }
    // The variable is added only if the steps above have not already made it.
    if (!data->PeekVariable("3D_ID")) data->AddVariable("3D_ID", 99, kNI, kNJ, 1);
    CVariable* ids = data->PeekVariable("3D_ID");
    // The pattern is six long and so is a row, so each J row repeats it. It holds entries below,
    // at and above 2, which lets the surface test see where the renumbering starts.
    const int bedLevels[6] = {0, 1, 2, 4, 5, 2};
    for (int n = 0; n < kNI * kNJ; ++n) ids->WriteValueInPlace(n, bedLevels[n % 6]);
    // The values were written in place, so the ranges are brought up to date once after the loop.
    ids->RecomputeRanges();
    Add2D("Initial Bed Elevation", 0, 1.0);
    Add2D("Water Surface", 1, 7.0);
    Add2D("Bed Roughness", 2, 0.02);
    // This has to follow BuildPlaneMeshes, because AddPlaneValues takes the size of each plane
    // from its mesh.
    for (int o = 0; o < 3; ++o)
      for (int k = 0; k < Count(o); ++k) AddPlaneValues(o, k);

    scene.Initialize(&fonts, SettingsWindow());
    for (int o = 0; o < 3; ++o) {
      CPlotLayerGroup* group = scene.AddLayerGroup(kGroups[o], o);
      // Only the I-J group gets the base layer, named after the project. The working plane layer
      // is added to all three groups.
      if (o == 0) group->AddLayer(base, 88888)->Initialize(base, 0, 88888);
      group->AddLayer(std::string("Working Plane") + kInfix[o], kWorkingNumbers[o])
          ->Initialize("Working", o, kWorkingNumbers[o]);
    }
    // The display families, monitors, upkeep and history were constructed with this context before
    // the constructor body ran, so it must be filled before the first call that uses it.
    context.settings = &settings;
    context.dataStore = &store;
    context.projects = &projects;
    context.scene = &scene;
    context.surface = &surface;
    context.fonts = &fonts;
    families.planeLayers.RenewPlaneState();
    // The history takes the upkeep in its constructor, and the upkeep needs the history to record
    // edits. The setter closes that circle once both exist.
    upkeep.SetEditing(&history, &monitors);
  }

  // The count is read from the live settings, so it follows an edit. Before one it gives 5, 6 and
  // 4.
  int Count(int o) const {
    return o == 0 ? settings.levelCount : o == 1 ? settings.planeCountJK : settings.planeCountKI;
  }

  void Add2D(const std::string& name, int id, double first) {
    data->AddVariable(name, id, kNI, kNJ, 1);
    CVariable* v = data->PeekVariable(name);
    for (int n = 0; n < kNI * kNJ; ++n) v->SetValue(n, first + 0.5 * n);
  }
  // Pressure and two suspended-load classes on plane k, different at every node and plane.
  void AddPlaneValues(int o, int k) {
    const CMeshBlock* mesh = caseData->PeekMeshBlock(kMesh[o] + std::to_string(k));
    const std::string suffix = kInfix[o] + std::to_string(k);
    data->AddVariable("Pressure" + suffix, k, mesh->ni, mesh->nj, 1);
    data->AddField("Suspended Load Concentration" + suffix, k, 2, mesh->ni, mesh->nj, 1);
    CVariable* p = data->PeekVariable("Pressure" + suffix);
    CField* f = data->PeekField("Suspended Load Concentration" + suffix);
    // A plane has at most 30 nodes, so the steps of 100 and 1000 keep the pressures apart. Node 2
    // of J-K plane 4 holds 1000 + 400 + 2 = 1402, and a value that lands on the wrong plane cannot
    // pass unnoticed.
    for (int n = 0; n < mesh->ni * mesh->nj; ++n) {
      p->SetValue(n, 1000.0 * o + 100.0 * k + n);
      f->GetComponent(0)->SetValue(n, 0.1 * k + 0.001 * n);
      f->GetComponent(1)->SetValue(n, 2.0 * k - 0.01 * n);
    }
  }

  CCaseState State() const {
    CCaseState s;
    for (const auto& v : data->Variables()) {
      s.values[v->GetName()].assign(v->GetValues().begin(), v->GetValues().end());
      s.ids[v->GetName()] = v->GetId();
    }
    for (const auto& f : data->Fields()) {
      // The prefix keeps a field's id apart from the id of a variable with the same name.
      s.ids["field " + f->GetName()] = f->GetId();
      for (int c = 0; c < f->GetComponentCount(); ++c) {
        const auto& values = f->GetComponent(c)->GetValues();
        s.values[f->GetName() + "#" + std::to_string(c)].assign(values.begin(), values.end());
      }
    }
    for (const auto& m : caseData->MeshBlocks()) {
      std::vector<double>& nodes = s.meshes[m->GetName()];
      for (const CMeshNode& n : m->Nodes())
        nodes.insert(nodes.end(), {n.x, n.y, n.z, double(n.code)});
      s.meshIds[m->GetName()] = m->GetId();
    }
    // Pointers to the three tables, in orientation order, let one loop read them all. Empty slots
    // are skipped below, so the snapshot holds the layers and their order but not their slot
    // positions.
    const std::vector<CPlotLayer*>* tables[3] = {&planeState.m_ppPlaneLayersIJ,
                                                 &planeState.m_ppPlaneLayersJK,
                                                 &planeState.m_ppPlaneLayersKI};
    for (int o = 0; o < 3; ++o)
      for (const CPlotLayer* layer : *tables[o])
        if (layer)
          s.tables[o].push_back(layer->GetName() + "/" + std::to_string(layer->GetNumber()));
    s.ni = settings.planeCountJK;
    s.nj = settings.planeCountKI;
    s.nk = settings.levelCount;
    // The table keeps its room when a level goes: only the first levelCount count.
    s.levels.assign(settings.levels.begin(),
                    settings.levels.begin() +
                        std::min<std::size_t>(settings.levels.size(), settings.levelCount));
    return s;
  }

  CPoint3 InCell(int i, int j, double a, double b) const {
    return {100.0 * (i + a), 50.0 * (j + b), 0.0};
  }
  void AddI(const CPoint3& p) { upkeep.Rebuild3DPlanesAfterAddILine(&p.x, &p.y, &p.z, &kTool); }
  void DeleteI(const CPoint3& p) {
    upkeep.Rebuild3DPlanesAfterDeleteILine(&p.x, &p.y, &p.z, &kTool);
  }
  void AddJ(const CPoint3& p) { upkeep.Rebuild3DPlanesAfterAddJLine(&p.x, &p.y, &p.z, &kTool); }
  void DeleteJ(const CPoint3& p) {
    upkeep.Rebuild3DPlanesAfterDeleteJLine(&p.x, &p.y, &p.z, &kTool);
  }
  // As the vertical distribution editor does on OK.
  void AddSurface(int c, double t) {
    // The level table is changed before the planes are rebuilt, and DeleteSurface keeps the same
    // order.
    settings.InsertVerticalLevel(c, t);
    upkeep.Rebuild3DPlanesAfterAddSurface(&c, &t, &kTool);
  }
  void DeleteSurface(int d) {
    const double t = 0.5;
    // The first and last levels stay in the table. The rebuild is still called for them, with the
    // table untouched.
    if (d > 0 && d < settings.levelCount - 1) settings.RemoveVerticalLevel(d);
    upkeep.Rebuild3DPlanesAfterDeleteSurface(&d, &t, &kTool);
  }
  // An added layer for plane number n of the orientation.
  CPlotLayer* AddPlaneLayer(int o, int n) {
    // The layer is made through the user's path: choose the orientation, set its current plane
    // number, then run the add command. Numbers count from 1, while the plane index in names
    // counts from 0, so number 5 is "Plane_JK_4".
    planeState.m_nPlaneOrientation = o;
    *families.planeLayers.CurrentPlane(o) = n;
    families.planeCommands.OnAddAPlane();
    return families.planeLayers.TableEntry(o, n);
  }
  const CVariable* Var(const std::string& name) const { return data->PeekVariable(name); }
  const CMeshBlock* Mesh(const std::string& name) const { return caseData->PeekMeshBlock(name); }

  static constexpr int kTool = 0;
  // Members are constructed in the order of declaration. The settings reference needs the scope,
  // projects needs the store, planeState needs the families, and the history comes last because it
  // takes most of the others.
  CSettingsScope scope;
  CGlobalSettings& settings = *scope;
  CTestPlatform platform;
  CTempFolder folder;
  CFixedAdvanceFonts fonts;
  CCaseDataList store;
  CProjectList projects{&store};
  CCaseData* caseData = nullptr;
  CDataSet* data = nullptr;
  CScene scene;
  CFakeViewSurface surface;
  CViewContext context;
  CViewState state;
  CToolState toolState;
  CDisplayFamilies families{context, state};
  CPlaneState& planeState = families.planeLayers.State();
  CMonitorPointIndexing monitors{context, state};
  CPlaneUpkeep upkeep{context, state, families.planeLayers, families.planeCommands,
                      families.reload};
  CUndoHistory history{context,          state, toolState, monitors, families.reload,
                       families.display, upkeep};
};

// The point lies at x = 325. Planes 0 to 3 keep their index, the new one becomes 4, and the former
// 4 and 5 move up by one.
TEST_F(PlaneUpkeepTest, AnILineInCellThreeAtAQuarterMakesJKPlaneFourBetweenItsNeighbours) {
  const CCaseState before = State();
  AddI(InCell(3, 1, 0.25, 0.5));
  EXPECT_EQ(settings.planeCountJK, 7);
  EXPECT_EQ(history.Counters().m_nEditCount, 1);
  // The former planes 4 and 5 are 5 and 6 in every name.
  EXPECT_EQ(Var("Pressure_JK_5")->GetValues()[0], before.values.at("Pressure_JK_4")[0]);
  EXPECT_EQ(Var("Pressure_JK_6")->GetValues()[3], before.values.at("Pressure_JK_5")[3]);
  // A level variable on a plane carries the id -(plane + 1), so plane 6 has -7. "Pressure" and the
  // mesh carry the plane index itself, and the renumbering has to keep both schemes.
  EXPECT_EQ(Var("Initial Bed Elevation_JK_6")->GetId(), -7);
  EXPECT_EQ(Var("Pressure_JK_6")->GetId(), 6);
  EXPECT_EQ(Mesh("Mesh_JK_6")->GetId(), 6);
  EXPECT_EQ(before.meshes.at("Mesh_JK_5"), State().meshes.at("Mesh_JK_6"));
  // The new plane 4.
  const CMeshBlock* added = Mesh("Mesh_JK_4");
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->GetId(), 4);
  const std::vector<double>& left = before.meshes.at("Mesh_JK_3");
  const std::vector<double>& right = before.meshes.at("Mesh_JK_4");
  const std::vector<double> now = State().meshes.at("Mesh_JK_4");
  ASSERT_EQ(now.size(), left.size());
  // A node takes four entries: x, y, z and code. The coordinates are blended, but a code is a
  // label and cannot be averaged, so it is compared with one neighbour.
  for (std::size_t n = 0; n < now.size(); n += 4) {
    for (int c = 0; c < 3; ++c)
      EXPECT_NEAR(now[n + c], 0.75 * left[n + c] + 0.25 * right[n + c], 1e-9);
    EXPECT_EQ(now[n + 3], left[n + 3]);  // the codes of plane 3
  }
  const CVariable* pressure = Var("Pressure_JK_4");
  const auto& l = before.values.at("Pressure_JK_3");
  const auto& r = before.values.at("Pressure_JK_4");
  // Minimum and maximum are gathered from the blended values themselves. This shows that the
  // ranges stored with the new plane belong to it and were not carried over from a neighbour.
  double low = 1e300, high = -1e300;
  for (int n = 0; n < pressure->GetCount(); ++n) {
    // The nearer line has the larger weight. At node 2 the neighbours hold 1302 and 1402, which
    // gives 0.75 x 1302 + 0.25 x 1402 = 1327.
    EXPECT_NEAR(pressure->GetValue(n), 0.75 * l[n] + 0.25 * r[n], 1e-9);
    low = std::min(low, pressure->GetValue(n));
    high = std::max(high, pressure->GetValue(n));
  }
  EXPECT_EQ(pressure->GetValueMin(), low);
  EXPECT_EQ(pressure->GetRangeMax(), high);
  // The second class is checked because a field has to be blended component by component. Node 2
  // goes from 5.98 and 7.98 to 6.48.
  EXPECT_NEAR(data->PeekField("Suspended Load Concentration_JK_4")->GetComponent(1)->GetValue(2),
              0.75 * before.values.at("Suspended Load Concentration_JK_3#1")[2] +
                  0.25 * before.values.at("Suspended Load Concentration_JK_4#1")[2],
              1e-9);
  // The 2D mesh, the I-J planes and the K-I planes have NI + 1 columns.
  EXPECT_EQ(Mesh(settings.projectBasePath)->ni, 7);
  EXPECT_EQ(Mesh("Mesh_IJ_2")->ni, 7);
  EXPECT_EQ(Mesh("Mesh_KI_1")->nj, 7);
  EXPECT_EQ(Var("Pressure_KI_1")->GetNJ(), 7);
  EXPECT_EQ(Var("Pressure_IJ_4")->GetNI(), 7);
  EXPECT_EQ(Var("3D_ID")->GetNI(), 7);
  EXPECT_EQ(Var("Water Surface")->GetNI(), 7);
  // The project list keeps its own copy of the mesh size, which has to follow the edit too.
  EXPECT_EQ(projects.GetProject(settings.projectBasePath)->CaseMesh().m_nI, 7);
}

TEST_F(PlaneUpkeepTest, AnAddedLayerMovesWithItsPlaneAndTheNewPlaneHasNone) {
  CPlotLayer* layer = AddPlaneLayer(1, 5);  // plane index 4
  ASSERT_NE(layer, nullptr);
  AddI(InCell(3, 1, 0.25, 0.5));
  EXPECT_EQ(layer->GetName(), "Plane_JK_5");
  EXPECT_EQ(layer->GetNumber(), 5);
  // Slot 5 now stands for the inserted plane, which has no layer. The former occupant is found one
  // slot higher, and the list of added planes holds 6 in place of 5.
  EXPECT_EQ(families.planeLayers.TableEntry(1, 5), nullptr);
  EXPECT_EQ(families.planeLayers.TableEntry(1, 6), layer);
  EXPECT_EQ(planeState.m_pPlaneListJK->values, std::vector<int>{6});
}

TEST_F(PlaneUpkeepTest, AnInsertionInTheLastCellMovesOnlyTheLastPlane) {
  const CCaseState before = State();
  AddI(InCell(4, 0, 0.5, 0.5));
  EXPECT_EQ(State().values.at("Pressure_JK_6"), before.values.at("Pressure_JK_5"));
  EXPECT_EQ(State().values.at("Pressure_JK_4"), before.values.at("Pressure_JK_4"));
}

TEST_F(PlaneUpkeepTest, AnInsertionOutsideEveryCellChangesAndRecordsNothing) {
  const CCaseState before = State();
  AddI({-50.0, 20.0, 0.0});
  AddJ({900.0, 20.0, 0.0});
  EXPECT_EQ(Diff(State(), before), "");
  EXPECT_EQ(history.Counters().m_nEditCount, 0);
  EXPECT_EQ(caseData->UndoRecords().GetCount(), 0);
}

TEST_F(PlaneUpkeepTest, ADeletionTakesTheNearestNodesLineInsideOrOutsideEveryCell) {
  const CCaseState before = State();
  DeleteI(InCell(2, 1, 0.4, 0.5));  // nearest node on I = 2
  EXPECT_EQ(settings.planeCountJK, 5);
  EXPECT_EQ(State().values.at("Pressure_JK_2"), before.values.at("Pressure_JK_3"));
  EXPECT_EQ(Var("Pressure_JK_5"), nullptr);
  EXPECT_EQ(Mesh("Mesh_JK_5"), nullptr);
  // A fresh snapshot is needed because the K-I planes have just lost a column. The next deletion
  // is compared with this state and not with the first one.
  const CCaseState cut = State();
  DeleteJ({150.0, 500.0, 0.0});  // far beyond the last J line
  EXPECT_EQ(settings.planeCountKI, 3);
  // The last J line went, so planes 0 to 2 keep both their names and their values.
  EXPECT_EQ(State().values.at("Pressure_KI_2"), cut.values.at("Pressure_KI_2"));
  EXPECT_EQ(Var("Pressure_KI_3"), nullptr);
  EXPECT_EQ(history.Counters().m_nEditCount, 2);
}

TEST_F(PlaneUpkeepTest, ADroppedPlaneLeavesTheAddedListAndTheCurrentNumberIsClamped) {
  CPlotLayer* kept = AddPlaneLayer(1, 6);
  AddPlaneLayer(1, 3);
  // The current number is put on the last plane. With one plane fewer, 6 would point past the end,
  // so it has to come down to 5.
  planeState.m_nPlaneJK = 6;
  DeleteI(InCell(2, 1, 0.1, 0.5));  // plane index 2, number 3
  // Of the numbers 6 and 3, the 3 belonged to the deleted plane and is dropped, and the 6 becomes
  // 5. The surviving layer object is the same one, renamed from "Plane_JK_5".
  EXPECT_EQ(planeState.m_pPlaneListJK->values, std::vector<int>{5});
  EXPECT_EQ(families.planeLayers.TableEntry(1, 5), kept);
  EXPECT_EQ(kept->GetName(), "Plane_JK_4");
  EXPECT_EQ(scene.LayerGroups()
                .PeekFirst([](const CPlotLayerGroup& g) { return g.GetName() == "Plane_JK"; })
                ->Layers()
                .PeekFirst([](const CPlotLayer& l) { return l.GetName() == "Plane_JK_2"; }),
            nullptr);
  EXPECT_EQ(planeState.m_nPlaneJK, 5);
}

TEST_F(PlaneUpkeepTest, UndoAndRestoreOfLineEditsGiveBackEveryValue) {
  const CCaseState before = State();
  AddI(InCell(3, 1, 0.25, 0.5));
  const CCaseState added = State();
  history.OnUndo();
  EXPECT_EQ(Diff(State(), before), "");
  history.OnRestorePreviousUndo();
  EXPECT_EQ(Diff(State(), added), "");
  // A second undo checks that the restore left a record from which the edit can be taken back
  // again.
  history.OnUndo();
  EXPECT_EQ(Diff(State(), before), "");

  DeleteJ(InCell(1, 2, 0.5, 0.3));
  EXPECT_EQ(settings.planeCountKI, 3);
  history.OnUndo();
  EXPECT_EQ(Diff(State(), before), "");
}

TEST_F(PlaneUpkeepTest, UndoOfDeletedFirstAndLastLinesPutsThemBack) {
  const CCaseState before = State();
  DeleteI({-30.0, 60.0, 0.0});
  history.OnUndo();
  EXPECT_EQ(Diff(State(), before), "");
  DeleteJ({120.0, 170.0, 0.0});
  history.OnUndo();
  EXPECT_EQ(Diff(State(), before), "");
}

TEST_F(PlaneUpkeepTest, ASurfaceAtIndexTwoRenumbersLevelsAndPlanes) {
  const CCaseState before = State();
  AddSurface(2, 0.5);
  EXPECT_EQ(settings.levelCount, 6);
  // Entries of 2 and more rise by one, and 0 and 1 stay: the row 0, 1, 2, 4, 5, 2 becomes 0, 1, 3,
  // 5, 6, 3.
  const int expected[6] = {0, 1, 3, 5, 6, 3};
  for (int n = 0; n < 6; ++n) EXPECT_EQ(Var("3D_ID")->GetValue(n), expected[n]) << n;
  EXPECT_EQ(State().values.at("Pressure_IJ_4"), before.values.at("Pressure_IJ_3"));
  EXPECT_EQ(Mesh("Mesh_JK_0")->ni, 6);
  EXPECT_EQ(Var("Pressure_KI_1")->GetNI(), 6);
  // Beyond the data, a surface edit leaves the K-I orientation selected and the mesh size flag
  // raised in the history.
  EXPECT_EQ(planeState.m_nPlaneOrientation, 2);
  EXPECT_EQ(history.Counters().m_bMeshSizeChanged, 1);
  history.OnUndo();
  EXPECT_EQ(Diff(State(), before), "");

  DeleteSurface(2);
  EXPECT_EQ(settings.levelCount, 4);
  // The reverse rule: entries of 2 and more fall by one, so 2, 4 and 5 become 1, 3 and 4. Plane 2
  // is gone and the former plane 3 takes its name.
  const int lowered[6] = {0, 1, 1, 3, 4, 1};
  for (int n = 0; n < 6; ++n) EXPECT_EQ(Var("3D_ID")->GetValue(n), lowered[n]) << n;
  EXPECT_EQ(State().values.at("Pressure_IJ_2"), before.values.at("Pressure_IJ_3"));
  EXPECT_EQ(Var("Pressure_IJ_4"), nullptr);
  history.OnUndo();
  EXPECT_EQ(Diff(State(), before), "");
  // Restoring the undone deletion carries it out again, so the count is back at 4.
  history.OnRestorePreviousUndo();
  EXPECT_EQ(settings.levelCount, 4);
}

TEST_F(PlaneUpkeepTest, UndoOfASurfaceAtIndexFourTakesAwayTheInsertedLevel) {
  const CCaseState before = State();
  settings.levels = {0.0, 0.25, 0.5, 0.75, 1.0};
  const CCaseState levelsSet = State();
  AddSurface(3, 0.3);  // the last layer: a new level 4
  // The fraction is measured within the picked layer: 0.75 + 0.3 x (1.0 - 0.75) = 0.825. The top
  // level, 1.0, moves up to index 5.
  EXPECT_NEAR(settings.levels[4], 0.825, 1e-12);
  history.OnUndo();
  EXPECT_EQ(Diff(State(), levelsSet), "");
  (void)before;
}

TEST_F(PlaneUpkeepTest, RefusedEditsRecordNothing) {
  const CCaseState before = State();
  const double t = 0.5;
  // The rebuild is called directly, without the helper that changes the level table first. The
  // first, the last and a negative level must all be refused.
  for (int d : {0, kNK - 1, -1}) upkeep.Rebuild3DPlanesAfterDeleteSurface(&d, &t, &kTool);
  const int negative = -1;
  upkeep.Rebuild3DPlanesAfterAddSurface(&negative, &t, &kTool);
  EXPECT_EQ(Diff(State(), before), "");
  EXPECT_EQ(history.Counters().m_nEditCount, 0);
  // Down to two lines, then a third deletion is refused.
  for (int n = 0; n < 2; ++n) DeleteJ({0.0, 0.0, 0.0});
  EXPECT_EQ(settings.planeCountKI, 2);
  DeleteJ({0.0, 0.0, 0.0});
  EXPECT_EQ(settings.planeCountKI, 2);
  EXPECT_EQ(history.Counters().m_nEditCount, 2);
}

TEST_F(PlaneUpkeepTest, WithoutSuspendedLoadResultsAnInsertionUpdatesTheRest) {
  // All planes lose the field before the edit, so the rebuild has to get by with the remaining
  // variables.
  for (int o = 0; o < 3; ++o)
    for (int k = 0; k < Count(o); ++k)
      data->RemoveFieldByName("Suspended Load Concentration" + std::string(kInfix[o]) +
                              std::to_string(k));
  AddJ(InCell(2, 1, 0.5, 0.5));
  EXPECT_EQ(settings.planeCountKI, 5);
  ASSERT_NE(Var("Pressure_KI_2"), nullptr);
  EXPECT_EQ(Var("Pressure_JK_0")->GetNJ(), 5);
}

TEST_F(PlaneUpkeepTest, TheBaseLayerFollowsTheWaterSurfaceWhenThereIsOne) {
  CVariable* shown = data->PeekVariable("Bed Roughness");
  state.m_pVariable = shown;
  // The view holds a raw pointer into the values. The regridding changes their number from 24 to
  // 28, so a pointer that was not renewed could refer to freed storage.
  state.m_pValues = shown->GetValues().data();
  AddI(InCell(1, 1, 0.5, 0.5));
  EXPECT_EQ(state.m_pValues, shown->GetValues().data());  // the shown values were regridded
  CPlotLayer* base = scene.LayerGroups()
                         .PeekFirst([](const CPlotLayerGroup& g) { return g.GetId() == 0; })
                         ->Layers()
                         .PeekFirst([this](const CPlotLayer& l) {
                           return l.GetName() == settings.projectBasePath;
                         });
  EXPECT_EQ(base->GetStyle().dryArea, 0);
  EXPECT_EQ(base->GetElevationVariable(), Var("Water Surface"));
  // Without the water surface the next insertion has to fall back on the bed elevation for the
  // base layer.
  data->RemoveVariableByName("Water Surface");
  AddI(InCell(0, 1, 0.5, 0.5));
  EXPECT_EQ(settings.planeCountJK, 8);
  EXPECT_EQ(base->GetElevationVariable(), Var("Initial Bed Elevation"));
}

TEST_F(PlaneUpkeepTest, VerticalDistributionWithoutTheLayerFileWarnsAndOpensNothing) {
  CScriptedVerticalDistribution dialog;
  families.planeCommands.SetVerticalDistribution(&dialog, &upkeep);
  // The notice is announced before the command that raises it. No layer file was written in this
  // test, so the command must stop before it asks the dialog.
  platform.ExpectNotice();
  families.planeCommands.OnVerticalDistribution();
  ASSERT_EQ(platform.Messages().size(), 1u);
  EXPECT_EQ(platform.Messages()[0].text,
            "Warning: The vertical distribution file can't be found! ");
  EXPECT_EQ(platform.Messages()[0].caption, "QOVA-GUI-Error");
  EXPECT_EQ(platform.Messages()[0].icon, MessageIcon::Exclamation);
  EXPECT_TRUE(dialog.asked.empty());
}

TEST_F(PlaneUpkeepTest, VerticalDistributionAddsThePickedSurfaceAndUndoTakesItAway) {
  // The folder name joins the project path and the mesh run name set in the fixture. It must exist
  // before the stream below can create the layer file in it.
  std::filesystem::create_directories(settings.projectBasePath + "_Case-1");
  std::ofstream(families.planeLayers.VerticalLayerFile()) << "0\n";
  CScriptedVerticalDistribution dialog;
  families.planeCommands.SetVerticalDistribution(&dialog, &upkeep);
  const CCaseState before = State();
  VerticalDistributionChoice add;
  add.action = 1;
  // Layer 1 runs from 0.25 to 0.5, so the fraction 0.5 gives 0.375. The answer already carries the
  // full table with that level, as the dialog hands it back.
  add.picked = 1;
  add.fraction = 0.5;
  add.applies = true;
  add.levels = {0.0, 0.25, 0.375, 0.5, 0.75, 1.0};
  dialog.answer = add;
  families.planeCommands.OnVerticalDistribution();
  EXPECT_EQ(dialog.asked.at(0), before.levels);
  EXPECT_EQ(settings.levelCount, 6);
  EXPECT_EQ(settings.levels, add.levels);
  EXPECT_EQ(history.Counters().m_nEditCount, 1);
  history.OnUndo();
  EXPECT_EQ(Diff(State(), before), "");

  // Cancel, and OK without a pick, change nothing.
  families.planeCommands.OnVerticalDistribution();
  VerticalDistributionChoice unpicked;
  unpicked.action = 2;
  dialog.answer = unpicked;
  families.planeCommands.OnVerticalDistribution();
  EXPECT_EQ(Diff(State(), before), "");
  EXPECT_EQ(history.Counters().m_nEditCount, 1);
}

TEST_F(PlaneUpkeepTest, NewLevelsMoveEveryPlaneToThem) {
  for (int k = 0; k < kNK; ++k) {
    CVariable* level = data->PeekVariable("Initial Bed Elevation_IJ_" + std::to_string(k));
    // The term in n makes the level differ between nodes, so a mistake in the node order of a
    // plane shows up and not just a wrong level.
    for (int n = 0; n < kNI * kNJ; ++n) level->SetValue(n, 3.0 * k + 0.01 * n);
  }
  upkeep.Rebuild3DPlanesAfterNewLevels();
  // Column (i 2, j 1) at level 3: node j NI + i of I-J plane 3, node j NK + k of J-K plane 2,
  // node i NK + k of K-I plane 1.
  const double z = 9.0 + 0.01 * (1 * kNI + 2);
  EXPECT_DOUBLE_EQ(Mesh("Mesh_IJ_3")->Nodes()[1 * kNI + 2].z, z);
  EXPECT_DOUBLE_EQ(Mesh("Mesh_JK_2")->Nodes()[1 * kNK + 3].z, z);
  EXPECT_DOUBLE_EQ(Mesh("Mesh_KI_1")->Nodes()[2 * kNK + 3].z, z);
  EXPECT_DOUBLE_EQ(Var("Initial Bed Elevation_JK_2")->GetValue(1 * kNK + 3), z);
  EXPECT_DOUBLE_EQ(Var("Initial Bed Elevation_KI_1")->GetValue(2 * kNK + 3), z);
}

}  // namespace
