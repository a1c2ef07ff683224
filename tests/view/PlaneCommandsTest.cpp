// The 3D Plot Control bar's commands over a case built in memory: a 3D mesh whose plane meshes
// "Mesh_IJ_k", "Mesh_JK_i" and "Mesh_KI_j" are made as the mesh reader makes them, the three
// plane groups with their working planes, and a recording bar that behaves as the real one
// does (a selection past the entries is none, nothing set by the program notifies).

#include "view/PlaneCommands.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "FakeViewSurface.h"
#include "MessageExpectations.h"
#include "ScriptedPlatform.h"
#include "TempFolder.h"
#include "model/CaseData.h"
#include "model/GlobalSettings.h"
#include "model/IdList.h"
#include "model/ModelMode.h"
#include "project/MeshPlanes.h"
#include "render/Scene.h"
#include "view/CommandIds.h"
#include "view/CommandRouter.h"
#include "view/PlaneBarHost.h"
#include "view/PlaneLayers.h"
#include "view/ViewContext.h"
#include "view/ViewState.h"

namespace {

// Each setter stores its argument in a public field and each getter reads it back, so tests check
// what a command set by looking at the field. Tests also write fields such as sliderPos to stand
// for the user's action, then execute the command themselves, because changing a field triggers
// nothing.
class CRecordingPlaneBar : public IPlaneBarHost {
 public:
  // The range starts at 0 to 100, which no orientation uses (they run from 1), so a test can tell
  // that a command really set it.
  int sliderMin = 0, sliderMax = 100, ticks = 1, sliderPos = 1;
  std::vector<std::string> entries;
  int selection = -1;
  bool checks[3] = {false, false, false};
  std::string numberText, nameText;
  // Counts resets, because a refill with the same entries would leave the list looking untouched.
  int comboResets = 0;

  void SetPlaneSliderRange(int minimum, int maximum) override {
    sliderMin = minimum;
    sliderMax = maximum;
  }
  void SetPlaneSliderTicks(int frequency) override { ticks = frequency; }
  void SetPlaneSliderPos(int position) override { sliderPos = position; }
  int GetPlaneSliderPos() const override { return sliderPos; }
  void ResetPlaneCombo() override {
    entries.clear();
    selection = -1;
    ++comboResets;
  }
  void AddPlaneComboEntry(const std::string& text) override { entries.push_back(text); }
  int GetPlaneComboCount() const override { return static_cast<int>(entries.size()); }
  // The count is taken at the moment of the call, so selecting 0 on a list just reset and not yet
  // filled leaves -1. Entries must be added before one is selected.
  void SetPlaneComboSelection(int index) override {
    selection = index >= 0 && index < GetPlaneComboCount() ? index : -1;
  }
  int GetPlaneComboSelection() const override { return selection; }
  std::string GetPlaneComboText(int index) const override {
    return index >= 0 && index < GetPlaneComboCount() ? entries[index] : std::string();
  }
  // The orientation indexes the array directly, so it must be 0, 1 or 2.
  void SetPlaneButtonCheck(int orientation, bool checked) override {
    checks[orientation] = checked;
  }
  void SetPlaneNumberText(const std::string& text) override { numberText = text; }
  std::string GetPlaneNumberText() const override { return numberText; }
  void SetPlaneNameText(const std::string& text) override { nameText = text; }
  std::string GetPlaneNameText() const override { return nameText; }

  // The user picks entry `index`.
  void Pick(int index) { selection = index; }
};

// These four arrays share one index, the orientation: 0 for I-J, 1 for J-K and 2 for K-I. Their
// order must stay the same as the orientation numbers the commands use.
const char* const kGroups[3] = {"Plane_IJ", "Plane_JK", "Plane_KI"};
const char* const kWorking[3] = {"Working Plane_IJ", "Working Plane_JK", "Working Plane_KI"};
const int kWorkingNumbers[3] = {55555, 66666, 77777};
// A plane's variable is named by the plain name, this infix and the plane's zero-based index, as
// in "Pressure_JK_2".
const char* const kInfix[3] = {"_IJ_", "_JK_", "_KI_"};

// Builds the case, scene and settings in the constructor, then wires the plane layers, commands
// and router over them, so a test starts with an activated 3D case and drives it through
// router.Execute. Two numberings meet here: plane numbers in the bar, the lists and the tables
// start at 1, while mesh, variable and layer names carry the index k, which starts at 0. Plane 3
// is therefore "Mesh_JK_2".
class PlaneCommandsTest : public testing::Test {
 protected:
  PlaneCommandsTest() : PlaneCommandsTest(3, 3, 3) {}

  // A case of ni x nj columns with nk levels: level k of column (i, j) at 10 k + i + j.
  PlaneCommandsTest(int ni, int nj, int nk) : ni(ni), nj(nj), nk(nk) {
    // The same path names the main mesh block, its data set and the layer of the main mesh, and it
    // is the stem of the case folder.
    base = folder.File("River");
    settings.projectBasePath = base;
    settings.meshRunName = "Case-1";
    settings.dataLoaded = 1;
    settings.modelMode = NumberOf(ModelMode::ThreeD);
    settings.levelCount = nk;
    // A J-K plane stands at one fixed i, so there are as many of them as columns in i. K-I planes
    // are counted by nj in the same way, and I-J planes by the levels.
    settings.planeCountJK = ni;
    settings.planeCountKI = nj;
    settings.variableName = "Pressure";
    // The global pointer is redirected to the fixture's own settings before any model object is
    // made. The earlier pointer was already saved by the initializer of previousSettings, which
    // runs before this body.
    g_pGlobalSettings = &settings;

    caseData = store.AddCaseData("Case-1", 0);
    caseData->AddMeshBlock(base, 0, ni, nj, 1);
    CMeshBlock& main = *caseData->GetMeshBlock(base);
    caseData->AddDataSet(base, 0, ni, nj, 1);
    data = caseData->GetDataSet(base);
    const SLevelVariables levels = AddLevelVariables(*data, ni, nj, nk);
    for (int k = 0; k < nk; ++k)
      for (int j = 0; j < nj; ++j)
        for (int i = 0; i < ni; ++i) levels.levels[k]->SetValue(j * ni + i, 10.0 * k + i + j);
    {
      // The inner block ends the node edit's lifetime before the layers and commands are set up.
      CMeshNodeEdit nodes = main.EditNodes();
      for (int j = 0; j < nj; ++j)
        for (int i = 0; i < ni; ++i) nodes[j * ni + i].Set(100.0 * i, 50.0 * j, 0.0, 0);
      // Makes the plane meshes of all three orientations from the main mesh and the level
      // elevations. The tests later look these up by name through PlaneMesh.
      BuildPlaneMeshes(*caseData, main, nodes, levels, nk, 10.0 * nk);
    }

    for (int o = 0; o < 3; ++o) {
      CPlotLayerGroup* group = scene.AddLayerGroup(kGroups[o], o);
      // Only the I-J group also holds the layer of the main mesh, so it starts with two layers and
      // the other groups with one. The layer counts in the tests rest on this.
      if (o == 0) group->AddLayer(base, 88888)->Initialize(base, 0, 88888);
      CPlotLayer* working = group->AddLayer(kWorking[o], kWorkingNumbers[o]);
      working->Initialize(kWorking[o], o, kWorkingNumbers[o]);
      working->SetVariableName("Initial Bed Elevation");
    }
    context.settings = &settings;
    context.dataStore = &store;
    context.scene = &scene;
    context.surface = &surface;
    // This has to follow the settings, scene and context above: the tables take their size from
    // the plane counts, and the working planes are found in the scene's groups.
    planes.RenewPlaneState();
    commands.SetBar(&bar);
    commands.Register(router);
    // The variable display's handler of the combo: a chosen plane is shown.
    router.Register(kPlaneCombo, [this] {
      // The command's result says whether a plane was really shown, and only then does the count
      // go up. A test can thus tell an ignored choice from a handled one.
      if (commands.OnSelchangePlaneCombo()) ++displayRefreshes;
    });
  }
  // The body runs before the members are destroyed, so the global pointer never refers to
  // destroyed settings.
  ~PlaneCommandsTest() override { g_pGlobalSettings = previousSettings; }

  // The folder name joins the base path and the run name, "River_Case-1". Tests call this only
  // where a command or button depends on the file being there.
  void WriteVerticalLayerFile() {
    std::filesystem::create_directories(base + "_Case-1");
    std::ofstream(base + "_Case-1/River.fuz") << "1 1 1 1 1\n0.0\n";
  }
  // A plane variable whose values are `first`, `first` + 1, ... over the plane's nodes.
  CVariable* AddPlaneVariable(const std::string& name, int orientation, int k, double first) {
    // The node count follows from the two directions that span the plane. With 10 x 3 columns and
    // 3 levels it is 30 for I-J, 9 for J-K and 30 for K-I.
    const int count = orientation == 0 ? ni * nj : orientation == 1 ? nk * nj : nk * ni;
    const std::string full = name + kInfix[orientation] + std::to_string(k);
    // The number grows with the variables already in the data set, so planes added one after
    // another get different ones.
    data->AddVariable(full, 1000 + data->GetVariableCount(), count, 1, 1);
    CVariable* variable = data->GetVariable(full);
    for (int n = 0; n < count; ++n) variable->SetValue(n, first + n);
    return variable;
  }
  // Takes the zero-based index, so the mesh of plane number n is PlaneMesh(orientation, n - 1).
  const CMeshBlock* PlaneMesh(int orientation, int k) {
    const char* prefix[3] = {"Mesh_IJ_", "Mesh_JK_", "Mesh_KI_"};
    return caseData->PeekMeshBlock(prefix[orientation] + std::to_string(k));
  }
  CPlotLayer* Working(int o) { return planes.WorkingPlane(o); }
  // Searches by name and not by position, because choosing an orientation brings its group to the
  // front of the scene.
  CPlotLayerGroup* Group(int o) {
    return scene.LayerGroups().PeekFirst(
        [o](const CPlotLayerGroup& g) { return g.GetName() == kGroups[o]; });
  }
  bool Enabled(int id) {
    CCmdUI ui(id);
    router.Update(ui);
    return ui.IsEnabled();
  }
  // Writes each number into the current plane of the active orientation and runs the add command,
  // without going through the slider. The orientation must be chosen first, and the last number
  // stays the current plane.
  void AddPlanes(std::initializer_list<int> numbers) {
    for (int n : numbers) {
      *planes.CurrentPlane(planeState.m_nPlaneOrientation) = n;
      router.Execute(kAddAPlane);
    }
  }

  int ni, nj, nk;
  // Initialized before the constructor body runs, so it holds the pointer from before this fixture
  // changed it.
  CGlobalSettings* previousSettings = g_pGlobalSettings;
  CTempFolder folder;
  std::string base;
  // Anything the scripted platform reports as a failure becomes a failure of the running test.
  CScriptedPlatform platform{[](const std::string& failure) { ADD_FAILURE() << failure; }};
  CGlobalSettings settings;
  CCaseDataList store;
  CCaseData* caseData = nullptr;
  CDataSet* data = nullptr;
  CScene scene;
  CFakeViewSurface surface;
  // The order of these members matters. The plane layers hold on to the context and the state, and
  // the commands to the plane layers, so each must be declared after what it refers to.
  CViewContext context;
  CViewState state;
  CPlaneLayers planes{context, state};
  CPlaneState& planeState = planes.State();
  CPlaneCommands commands{context, state, planes};
  CRecordingPlaneBar bar;
  int displayRefreshes = 0;
  CCommandRouter router;
};

// Enough J-K planes to add planes 5, 2 and 9.
class WidePlaneCommandsTest : public PlaneCommandsTest {
 protected:
  WidePlaneCommandsTest() : PlaneCommandsTest(10, 3, 3) {}
};

// --- the plane state at activation ---------------------------------------------------------

TEST_F(PlaneCommandsTest, ActivationGivesTablesTheirRoomOfNullEntriesAndEmptyLists) {
  // With three planes in each direction, the I-J table has 12 entries and the other two have 6
  // each.
  EXPECT_EQ(planeState.m_ppPlaneLayersIJ.size(), 4u * 3);
  EXPECT_EQ(planeState.m_ppPlaneLayersJK.size(), 2u * 3);
  EXPECT_EQ(planeState.m_ppPlaneLayersKI.size(), 2u * 3);
  for (const auto* table : {&planeState.m_ppPlaneLayersIJ, &planeState.m_ppPlaneLayersJK,
                            &planeState.m_ppPlaneLayersKI})
    for (CPlotLayer* entry : *table) EXPECT_EQ(entry, nullptr);
  for (int o = 0; o < 3; ++o) {
    ASSERT_NE(planes.AddedPlanes(o), nullptr);
    EXPECT_TRUE(planes.AddedPlanes(o)->values.empty());
    ASSERT_NE(Working(o), nullptr);
    EXPECT_EQ(Working(o)->GetNumber(), kWorkingNumbers[o]);
  }
  EXPECT_EQ(planeState.m_bPlanesShown, 1);
  // The table is never read or written past its room.
  EXPECT_EQ(planes.TableEntry(0, 13), nullptr);
  // Plane numbers start at 1, so 0 must give null just as a number past the end does.
  EXPECT_EQ(planes.TableEntry(1, 0), nullptr);
  // Number 7 lies past the six entries of the K-I table, so the write must be dropped and the read
  // that follows gives null.
  planes.SetTableEntry(2, 7, Working(2));
  EXPECT_EQ(planes.TableEntry(2, 7), nullptr);
}

// A renewed state keeps the current plane numbers but forces them into 1 to the plane count, and
// it empties lists and tables. With three planes, 0, 7 and -3 become 1, 3 and 1.
TEST_F(PlaneCommandsTest, ActivationClampsCurrentPlaneNumbersAndDropsEarlierPlanes) {
  // No orientation button has been pressed, so the plane goes to I-J, the orientation the state
  // starts with.
  AddPlanes({2});
  ASSERT_NE(planes.TableEntry(0, 2), nullptr);
  struct Case {
    int before[3];
    int after[3];
  };
  const Case cases[] = {{{0, 7, -3}, {1, 3, 1}}, {{3, 1, 2}, {3, 1, 2}}, {{9, 4, 3}, {3, 3, 3}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.before[0] << " " << c.before[1] << " " << c.before[2]);
    planeState.m_nPlaneIJ = c.before[0], planeState.m_nPlaneJK = c.before[1],
    planeState.m_nPlaneKI = c.before[2];
    planes.RenewPlaneState();
    EXPECT_EQ(planeState.m_nPlaneIJ, c.after[0]);
    EXPECT_EQ(planeState.m_nPlaneJK, c.after[1]);
    EXPECT_EQ(planeState.m_nPlaneKI, c.after[2]);
    EXPECT_TRUE(planes.AddedPlanes(0)->values.empty());
    EXPECT_EQ(planes.TableEntry(0, 2), nullptr);
  }
}

// --- binding a plane --------------------------------------------------------------------------

TEST_F(PlaneCommandsTest, BuildPlaneLayerBindsThePlanesGridValuesAndBedAndMakesItCurrent) {
  // Mode 0 binds the orientation's working plane, mode 1 the added layer named after the plane.
  // The index k counts from 0 here.
  struct Case {
    int orientation, mode, k;
    std::string layer;
  };
  const Case cases[] = {{0, 0, 2, "Working Plane_IJ"},
                        {1, 0, 1, "Working Plane_JK"},
                        {2, 0, 0, "Working Plane_KI"},
                        {2, 1, 2, "Plane_KI_2"}};
  // The layer is put straight into the group and no table entry is set for it, so mode 1 has to
  // find it without the table.
  Group(2)->AddLayer("Plane_KI_2", 2)->Initialize("Plane_KI_2", 2, 2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layer);
    // The start value depends on the plane, so that the display range shows which values were
    // bound: plane index 2 holds 300 to 308, index 0 holds 100 to 108.
    CVariable* values = AddPlaneVariable("Pressure", c.orientation, c.k, 100.0 * (c.k + 1));
    planes.BuildPlaneLayer(c.k, "Pressure", c.orientation, c.mode);
    CPlotLayer* current = scene.GetCurrentPlotLayer();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->GetName(), c.layer);
    EXPECT_EQ(scene.GetFirstLayerGroup()->GetName(), kGroups[c.orientation]);
    const CMeshBlock* mesh = PlaneMesh(c.orientation, c.k);
    EXPECT_EQ(current->GetNodes(), mesh->Nodes().data());
    EXPECT_EQ(current->GetNI(), mesh->ni);
    EXPECT_EQ(current->GetNJ(), mesh->nj);
    EXPECT_EQ(current->GetCellCount(), mesh->cellCount);
    EXPECT_EQ(current->GetVariable(), values);
    EXPECT_EQ(current->GetDisplayMin(), values->GetValueMin());
    EXPECT_EQ(current->GetDisplayMax(), values->GetValueMax());
    // The bed comes from the plane's own elevation variable, for instance "Initial Bed
    // Elevation_IJ_2", and not from the variable that was asked for.
    EXPECT_EQ(current->GetElevationVariable(),
              data->PeekVariable("Initial Bed Elevation" + std::string(kInfix[c.orientation]) +
                                 std::to_string(c.k)));
  }
}

// Only plane index 0 gets a pressure variable. Moving the working plane to index 2 must still
// change its grid, while the variable and its range stay as they were.
TEST_F(PlaneCommandsTest, BuildPlaneLayerWithoutThePlanesVariableKeepsValuesAndRangeOnTheNewGrid) {
  CVariable* first = AddPlaneVariable("Pressure", 1, 0, 5.0);
  planes.BuildPlaneLayer(0, "Pressure", 1, 0);
  // A range set by hand, unlike the variable's own 5 to 13, shows whether the second build resets
  // it.
  Working(1)->SetDisplayRange(-1.0, 1.0);
  planes.BuildPlaneLayer(2, "Pressure", 1, 0);
  EXPECT_EQ(Working(1)->GetVariable(), first);
  EXPECT_EQ(Working(1)->GetDisplayMin(), -1.0);
  EXPECT_EQ(Working(1)->GetNodes(), PlaneMesh(1, 2)->Nodes().data());
}

// Each round makes exactly one of the three arguments invalid and leaves the others good, so a
// failure points at the check that is missing.
TEST_F(PlaneCommandsTest, BuildPlaneLayerBindsNothingForAPlaneOrModeOrOrientationThatIsNotThere) {
  AddPlaneVariable("Pressure", 0, 1, 5.0);
  planes.BuildPlaneLayer(1, "Pressure", 0, 0);
  const CMeshNode* bound = Working(0)->GetNodes();
  for (int args : {0, 1, 2}) {
    SCOPED_TRACE(args);
    const int k = args == 0 ? 3 : 1;     // level 3 of three
    const int mode = args == 1 ? 2 : 0;  // neither working nor added
    const int orientation = args == 2 ? 3 : 0;
    planes.BuildPlaneLayer(k, "Pressure", orientation, mode);
    EXPECT_EQ(Working(0)->GetNodes(), bound);
  }
  // No added layer of that plane.
  planes.BuildPlaneLayer(1, "Pressure", 0, 1);
  EXPECT_EQ(Working(0)->GetNodes(), bound);
}

// "Class n" selects component n - 1 of the field, so "Class 3" gives component 2. The parent's own
// name and a class without a readable number give component 0. A class beyond the four components,
// or stage 0, leaves the layer's variable alone.
TEST_F(PlaneCommandsTest, SuspendedLoadClassesShowTheirComponentOnceSuspendedResultsAreLoaded) {
  data->AddField("Suspended Load Concentration_IJ_0", 500, 4, ni, nj, 1);
  CField* field = data->GetField("Suspended Load Concentration_IJ_0");
  for (int c = 0; c < 4; ++c)
    for (int n = 0; n < ni * nj; ++n) field->GetComponent(c)->SetValue(n, 10.0 * c + n);
  CVariable* marker = AddPlaneVariable("Marker", 0, 0, 0.0);
  settings.variableParent = "Suspended Load Concentration";
  struct Case {
    std::string name;
    int stage;
    int component;  // -1: the layer keeps what it had
  };
  const Case cases[] = {
      {"Class 3", 1, 2}, {"Class 1", 2, 0},  {"Suspended Load Concentration", 1, 0},
      {"Class x", 1, 0}, {"Class 3", 0, -1}, {"Class 5", 1, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + " stage " + std::to_string(c.stage));
    // Binding the marker again in each round makes "kept what it had" visible. Otherwise the
    // component left by an earlier case could pass for the result of this one.
    planes.BuildPlaneLayer(0, "Marker", 0, 0);
    settings.sediment3DResultStage = c.stage;
    planes.BuildPlaneLayer(0, c.name, 0, 0);
    EXPECT_EQ(Working(0)->GetVariable(),
              c.component < 0 ? marker : field->GetComponent(c.component));
  }
}

// No velocities are bound while the flow stage is 0, and the layer keeps its own scaling. Once
// flow results are loaded, the view's three factors go onto the plane. The test adds no pressure
// for this plane, so the velocities must not depend on it.
TEST_F(PlaneCommandsTest, FlowResultsGiveEveryPlaneTheViewsVectorScaling) {
  AddPlaneVariable("U Velocity (x)", 1, 1, 1.0);
  AddPlaneVariable("V Velocity (y)", 1, 1, 2.0);
  AddPlaneVariable("W Velocity (z)", 1, 1, 0.0);
  planeState.m_dPlaneFactors = {0.75, 12.0, 40.0};
  const std::array<double, 3> own = Working(1)->GetVectorScaling();

  planes.BuildPlaneLayer(1, "Pressure", 1, 0);
  EXPECT_EQ(Working(1)->GetUVariable(), nullptr);
  EXPECT_EQ(Working(1)->GetVectorScaling(), own);

  settings.flow3DResultStage = 2;
  planes.BuildPlaneLayer(1, "Pressure", 1, 0);
  EXPECT_EQ(Working(1)->GetUVariable(), data->PeekVariable("U Velocity (x)_JK_1"));
  EXPECT_EQ(Working(1)->GetWVariable(), data->PeekVariable("W Velocity (z)_JK_1"));
  // The plane's own mean magnitude (a few units) is replaced.
  EXPECT_EQ(Working(1)->GetVectorScaling(), (std::array<double, 3>{0.75, 12.0, 40.0}));
}

// --- the orientation buttons and the slider ----------------------------------------------------

TEST_F(PlaneCommandsTest, OrientationsSetSliderChecksGroupAndWorkingPlane) {
  settings.planeCountJK = 7;  // counts that differ show which one the slider takes
  settings.planeCountKI = 9;
  // All three numbers differ and lie within their counts, so the slider's position shows which
  // orientation it was taken from.
  planeState.m_nPlaneIJ = 2, planeState.m_nPlaneJK = 6, planeState.m_nPlaneKI = 8;
  // No case has 4 as its position, so a command that rewrote the number text would be noticed.
  bar.numberText = "4";
  struct Case {
    int id, orientation, count, ticks, position;
  };
  // I-J comes last because the state starts with it; by then another orientation is active and the
  // change can be seen.
  const Case cases[] = {{kPlaneJK, 1, 7, 5, 6}, {kPlaneKI, 2, 9, 5, 8}, {kPlaneIJ, 0, 3, 1, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(kGroups[c.orientation]);
    router.Execute(c.id);
    EXPECT_EQ(planeState.m_nPlaneOrientation, c.orientation);
    EXPECT_EQ(bar.sliderMin, 1);
    EXPECT_EQ(bar.sliderMax, c.count);
    EXPECT_EQ(bar.ticks, c.ticks);
    EXPECT_EQ(bar.sliderPos, c.position);
    for (int o = 0; o < 3; ++o) {
      EXPECT_EQ(bar.checks[o], o == c.orientation);
      EXPECT_EQ(Working(o)->GetVisible(), o == c.orientation ? 1 : 0);
    }
    EXPECT_EQ(scene.GetFirstLayerGroup()->GetName(), kGroups[c.orientation]);
    // The number keeps its text and the working plane is not rebuilt.
    EXPECT_EQ(bar.numberText, "4");
    // The working planes have not been bound to a mesh in this test, so null nodes mean that the
    // button did not build one.
    EXPECT_EQ(Working(c.orientation)->GetNodes(), nullptr);
  }
  EXPECT_EQ(surface.redraws, 0);
}

// Slider position 3 becomes plane number 3 of the active orientation and index 2 in the names, so
// the working plane gets "Mesh_JK_2" and "Pressure_JK_2". The variable's name comes from the
// settings.
TEST_F(PlaneCommandsTest, PlaneNumberPutsTheSlidersPlaneOnTheWorkingPlaneAndRedraws) {
  WriteVerticalLayerFile();
  CVariable* values = AddPlaneVariable("Pressure", 1, 2, 7.0);
  router.Execute(kPlaneJK);
  // Cleared first, so that the check for 1 below proves the command sets it.
  planeState.m_bPlanesShown = 0;
  bar.sliderPos = 3;
  router.Execute(kPlaneNumber);
  EXPECT_EQ(planeState.m_nPlaneJK, 3);
  EXPECT_EQ(planeState.m_nPlaneIJ, 1);
  EXPECT_EQ(Working(1)->GetNodes(), PlaneMesh(1, 2)->Nodes().data());
  EXPECT_EQ(Working(1)->GetVariable(), values);
  EXPECT_EQ(scene.GetCurrentPlotLayer(), Working(1));
  for (int o = 0; o < 3; ++o) {
    EXPECT_EQ(Working(o)->GetVisible(), o == 1 ? 1 : 0);
    EXPECT_EQ(Working(o)->GetStyle().boundary, o == 1 ? 1 : 0);
  }
  EXPECT_EQ(planeState.m_bPlanesShown, 1);
  EXPECT_EQ(surface.redraws, 1);
  EXPECT_TRUE(platform.Messages().empty());
}

// The file check comes before everything else the command does. Slider position 3 and the pressure
// on index 2 would otherwise give a visible change, so the untouched number, nodes and flag show
// that it stopped in time.
TEST_F(PlaneCommandsTest, PlaneNumberWithoutVerticalLayerFileWarnsAndChangesNothing) {
  AddPlaneVariable("Pressure", 0, 2, 7.0);
  planeState.m_bPlanesShown = 0;
  bar.sliderPos = 3;
  platform.ExpectNotice();
  router.Execute(kPlaneNumber);
  ExpectMessage(platform, 0,
                "Warning: The vertical distribution file \n" + base + "_Case-1/River.fuz" +
                    " can't be found! ",
                "QOVA-GUI-Error", MessageButtons::Ok, MessageIcon::Exclamation);
  EXPECT_EQ(planeState.m_nPlaneIJ, 1);
  EXPECT_EQ(Working(0)->GetNodes(), nullptr);
  EXPECT_EQ(Working(0)->GetVisible(), 1);
  EXPECT_EQ(planeState.m_bPlanesShown, 0);
  EXPECT_EQ(surface.redraws, 0);
}

// --- added planes ------------------------------------------------------------------------------

TEST_F(WidePlaneCommandsTest, AddedPlanesListInTheOrderAddedWithTheFirstSelected) {
  router.Execute(kPlaneJK);
  // The second 2 is a duplicate and must leave the list, the combo and the group as they are.
  AddPlanes({5, 2, 9, 2});
  EXPECT_EQ(bar.entries, (std::vector<std::string>{"5", "2", "9"}));
  EXPECT_EQ(bar.selection, 0);
  EXPECT_EQ(planes.AddedPlanes(1)->values, (std::vector<int>{5, 2, 9}));
  // One layer per plane, in the table at its number, bound to its own plane mesh.
  CPlotLayerGroup* group = Group(1);
  // The working plane and the three added ones.
  EXPECT_EQ(group->GetCount(), 4);
  for (int n : {2, 5, 9}) {
    SCOPED_TRACE(n);
    CPlotLayer* layer = planes.TableEntry(1, n);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->GetName(), "Plane_JK_" + std::to_string(n - 1));
    EXPECT_EQ(layer->GetNumber(), n - 1);
    EXPECT_EQ(layer->GetPlaneIndex(), 1);
    EXPECT_EQ(layer->GetNodes(), PlaneMesh(1, n - 1)->Nodes().data());
  }
  // Number 20 is the end of the table's room, twice the ten J-K planes, and is empty like the
  // numbers in between.
  for (int n : {1, 3, 4, 6, 7, 8, 10, 20}) EXPECT_EQ(planes.TableEntry(1, n), nullptr) << n;
  // The working plane is current again, nothing was drawn, the other orientations untouched.
  EXPECT_EQ(scene.GetCurrentPlotLayer(), Working(1));
  EXPECT_EQ(surface.redraws, 0);
  EXPECT_TRUE(planes.AddedPlanes(0)->values.empty());
  EXPECT_EQ(Group(0)->GetCount(), 2);
}

// The switches and the variable name are set on the working plane before the add, because a new
// layer takes them over at that point. Pressure exists for index 1 only, so plane 2 gets values
// and plane 3 does not.
TEST_F(PlaneCommandsTest, AddedPlaneTakesItsValuesAndTheWorkingPlanesSwitches) {
  CVariable* values = AddPlaneVariable("Pressure", 2, 1, 3.0);
  Working(2)->Style().meshLines = 0;
  Working(2)->Style().vectors = 1;
  Working(2)->SetVariableName("Pressure");
  router.Execute(kPlaneKI);
  AddPlanes({2, 3});
  CPlotLayer* withValues = planes.TableEntry(2, 2);
  ASSERT_NE(withValues, nullptr);
  EXPECT_EQ(withValues->GetVariable(), values);
  EXPECT_EQ(withValues->GetDisplayMin(), values->GetValueMin());
  EXPECT_EQ(withValues->GetDisplayMax(), values->GetValueMax());
  EXPECT_EQ(withValues->GetStyle().meshLines, 0);
  EXPECT_EQ(withValues->GetStyle().vectors, 1);
  EXPECT_EQ(withValues->GetVariableName(), "Pressure");
  EXPECT_EQ(withValues->GetElevationVariable(), data->PeekVariable("Initial Bed Elevation_KI_1"));
  // Plane 3 has no pressure: only its elevations and mesh.
  CPlotLayer* bare = planes.TableEntry(2, 3);
  ASSERT_NE(bare, nullptr);
  EXPECT_EQ(bare->GetVariable(), nullptr);
  EXPECT_EQ(bare->GetElevationVariable(), data->PeekVariable("Initial Bed Elevation_KI_2"));
  // A plane the mesh does not have gets nothing.
  AddPlanes({4});
  EXPECT_EQ(planes.AddedPlanes(2)->values, (std::vector<int>{2, 3}));
  EXPECT_EQ(Group(2)->GetCount(), 3);
}

// The plane to delete is the one selected in the combo, not the one under the slider: entry 1 is
// "2" while the slider stands at 7. The deleted number becomes the current plane, which is why the
// add at the end brings back plane 2, now at the end of the list.
TEST_F(WidePlaneCommandsTest, DeleteRemovesTheCombosPlaneAndLeavesTheSliderWhereItWas) {
  router.Execute(kPlaneJK);
  AddPlanes({5, 2, 9});
  bar.sliderPos = 7;
  bar.Pick(1);  // "2"
  router.Execute(kDeleteAPlane);
  EXPECT_EQ(bar.entries, (std::vector<std::string>{"5", "9"}));
  EXPECT_EQ(planes.AddedPlanes(1)->values, (std::vector<int>{5, 9}));
  EXPECT_EQ(planes.TableEntry(1, 2), nullptr);
  EXPECT_NE(planes.TableEntry(1, 5), nullptr);
  EXPECT_EQ(Group(1)->Layers().PeekByName("Plane_JK_1"), nullptr);
  EXPECT_EQ(planeState.m_nPlaneJK, 2);
  EXPECT_EQ(bar.sliderPos, 7);
  EXPECT_EQ(scene.GetCurrentPlotLayer(), Working(1));
  EXPECT_EQ(surface.redraws, 0);
  // The next add brings the deleted plane back.
  router.Execute(kAddAPlane);
  EXPECT_EQ(bar.entries, (std::vector<std::string>{"5", "9", "2"}));
  EXPECT_NE(planes.TableEntry(1, 2), nullptr);
}

// Without a selection the command must not fall back on the current plane number, and it must
// leave that number as it is.
TEST_F(PlaneCommandsTest, DeleteWithoutASelectedEntryDoesNothing) {
  router.Execute(kPlaneIJ);
  AddPlanes({2});
  bar.Pick(-1);
  planeState.m_nPlaneIJ = 3;
  router.Execute(kDeleteAPlane);
  EXPECT_EQ(planes.AddedPlanes(0)->values, (std::vector<int>{2}));
  EXPECT_NE(planes.TableEntry(0, 2), nullptr);
  EXPECT_EQ(planeState.m_nPlaneIJ, 3);
}

// With no data loaded, neither refilling nor choosing may act. The shown flag staying 1 confirms
// it, since a handled choice clears that flag.
TEST_F(PlaneCommandsTest, ComboAndListsWaitForData) {
  router.Execute(kPlaneIJ);
  AddPlanes({2});
  settings.dataLoaded = 0;
  const int resets = bar.comboResets;
  commands.FillPlaneCombo();
  bar.Pick(0);
  router.Execute(kPlaneCombo);
  EXPECT_EQ(bar.comboResets, resets);
  EXPECT_EQ(displayRefreshes, 0);
  EXPECT_EQ(planeState.m_bPlanesShown, 1);
}

// --- choosing an added plane in the combo ------------------------------------------------------

TEST_F(PlaneCommandsTest, ChosenPlaneBecomesCurrentAndShowsItsVariableInItsColourAndRange) {
  // The channels are i, 2i and 3i and the range is -i to 100 + i, so each result reveals the table
  // entry it came from. Entry 11 gives red 11, green 22, blue 33 and the range -11 to 111.
  for (int i = 0; i < CGlobalSettings::kPaletteSize; ++i) {
    settings.planeColorRed[i] = i, settings.planeColorGreen[i] = 2 * i;
    settings.planeColorBlue[i] = 3 * i;
  }
  for (int i = 0; i < CGlobalSettings::kValue3DCount; ++i)
    settings.value3DMin[i] = -i, settings.value3DMax[i] = 100 + i;
  struct Case {
    int orientation;
    std::string variable;
    int entry;  // -1: no colour or range of the table
  };
  // The variable alone does not decide the entry: "Flw Bed Elevation" uses entry 13 on an I-J
  // plane but none on a K-I plane.
  const Case cases[] = {{0, "Pressure", 11},
                        {1, "Velocity Magnitude", 5},
                        {0, "Flw Bed Elevation", 13},
                        {2, "Flw Bed Elevation", -1},
                        {1, "Initial Bed Elevation", -1}};
  const int ids[3] = {kPlaneIJ, kPlaneJK, kPlaneKI};
  int refreshes = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.variable + " on " + kGroups[c.orientation]);
    router.Execute(ids[c.orientation]);
    Working(c.orientation)->SetVariableName(c.variable);
    // The third and fifth cases return to an orientation that already has plane 2. The variable
    // reported afterwards must be the one just set on the working plane, not that of the earlier
    // case.
    AddPlanes({2});
    CPlotLayer* layer = planes.TableEntry(c.orientation, 2);
    ASSERT_NE(layer, nullptr);
    layer->Style().boundary = 0;
    layer->SetDisplayRange(0.5, 0.75);
    // Read at this point because the layer may already carry a colour from an earlier case;
    // without a table entry that colour must stay.
    const int colour = layer->GetStyle().boundaryLineColour;
    planeState.m_bPlanesShown = 1;
    bar.Pick(0);
    router.Execute(kPlaneCombo);
    EXPECT_EQ(scene.GetCurrentPlotLayer(), layer);
    EXPECT_EQ(scene.GetFirstLayerGroup()->GetName(), kGroups[c.orientation]);
    EXPECT_EQ(layer->GetStyle().boundary, 1);
    EXPECT_EQ(planeState.m_bPlanesShown, 0);
    EXPECT_EQ(bar.nameText, c.variable);
    EXPECT_EQ(settings.variableName, c.variable);
    if (c.entry < 0) {
      EXPECT_EQ(layer->GetStyle().boundaryLineColour, colour);
      EXPECT_EQ(layer->GetDisplayMin(), 0.5);
    } else {
      EXPECT_EQ(layer->GetStyle().boundaryLineColour,
                c.entry | (2 * c.entry) << 8 | (3 * c.entry) << 16);
      EXPECT_EQ(layer->GetDisplayMin(), -c.entry);
      EXPECT_EQ(layer->GetDisplayMax(), 100 + c.entry);
    }
    EXPECT_EQ(displayRefreshes, ++refreshes);
  }
}

// The same entry is chosen twice. At stage 0 the layer gets no velocities; at stage 1 it gets
// those of index 1 and the view's factors, so choosing a plane again brings its velocities up to
// date.
TEST_F(PlaneCommandsTest, ChosenPlaneTakesItsVelocitiesWithTheViewsScalingOnceFlowIsLoaded) {
  AddPlaneVariable("U Velocity (x)", 0, 1, 1.0);
  AddPlaneVariable("V Velocity (y)", 0, 1, 1.0);
  AddPlaneVariable("W Velocity (z)", 0, 1, 1.0);
  router.Execute(kPlaneIJ);
  AddPlanes({2});
  CPlotLayer* layer = planes.TableEntry(0, 2);
  planeState.m_dPlaneFactors = {2.0, 3.0, 4.0};
  bar.Pick(0);
  router.Execute(kPlaneCombo);
  EXPECT_EQ(layer->GetUVariable(), nullptr);
  settings.flow3DResultStage = 1;
  router.Execute(kPlaneCombo);
  EXPECT_EQ(layer->GetUVariable(), data->PeekVariable("U Velocity (x)_IJ_1"));
  EXPECT_EQ(layer->GetVectorScaling(), (std::array<double, 3>{2.0, 3.0, 4.0}));
}

TEST_F(PlaneCommandsTest, ComboEntryWhosePlaneIsGoneIsIgnored) {
  router.Execute(kPlaneIJ);
  AddPlanes({2});
  // Removing the layer straight from the group leaves the combo and the list still naming plane 2,
  // which is the mismatch the command has to survive.
  Group(0)->RemoveLayer("Plane_IJ_1");
  settings.variableName = "Pressure";
  bar.Pick(0);
  router.Execute(kPlaneCombo);
  EXPECT_EQ(displayRefreshes, 0);
  EXPECT_EQ(settings.variableName, "Pressure");
  EXPECT_EQ(bar.nameText, "");
}

// --- update rules -------------------------------------------------------------------------------

TEST_F(PlaneCommandsTest, PlaneCommandsNeedTheLoaded3DModelAndTheButtonsTheVerticalLayerFile) {
  using enum ModelMode;
  struct Case {
    int loaded;
    ModelMode mode;
    bool fuz;
    bool planeCommands, buttons;
  };
  // The plane commands depend on loaded data and the 3D model only. The orientation buttons need
  // the vertical layer file as well, as the second case shows.
  const Case cases[] = {{1, ThreeD, true, true, true},
                        {1, ThreeD, false, true, false},
                        {0, ThreeD, true, false, false},
                        {1, TwoD, true, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.loaded << " " << NumberOf(c.mode) << " " << c.fuz);
    settings.dataLoaded = c.loaded;
    settings.modelMode = NumberOf(c.mode);
    // The folder is cleared in each round, so a file written for one case cannot enable the
    // buttons in the next.
    std::filesystem::remove_all(base + "_Case-1");
    if (c.fuz) WriteVerticalLayerFile();
    for (int id : {kAddAPlane, kDeleteAPlane, kVerticalDistribution})
      EXPECT_EQ(Enabled(id), c.planeCommands) << id;
    for (int id : {kPlaneIJ, kPlaneJK, kPlaneKI}) EXPECT_EQ(Enabled(id), c.buttons) << id;
  }
}

}  // namespace
