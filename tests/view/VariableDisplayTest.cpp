// The variable display: what a click in the Variable View (or new results) shows on the current
// plot layer, the legend, the title lines, the XY plot and, in the 3D model, the planes.

#include "view/VariableDisplay.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "FakeViewSurface.h"
#include "FixedAdvanceFonts.h"
#include "ScriptedPlatform.h"
#include "SettingsWindow.h"
#include "dialogs/GraphModel.h"
#include "model/CaseData.h"
#include "model/DataSet.h"
#include "model/Field.h"
#include "model/GlobalSettings.h"
#include "model/MeshBlock.h"
#include "model/ModelMode.h"
#include "model/Variable.h"
#include "render/ColorLegend.h"
#include "render/PlotLayer.h"
#include "render/PlotLayerGroup.h"
#include "render/Scene.h"
#include "render/TextLabel.h"
#include "render/TextLabelList.h"
#include "view/PlaneCommands.h"
#include "view/PlaneLayers.h"
#include "view/VariableDisplayHost.h"
#include "view/ViewContext.h"
#include "view/ViewState.h"

namespace {

constexpr const char* kProject = "/data/river";
constexpr int kNI = 4, kNJ = 3, kNK = 3;
// Node (i, j) lies at x = i (1 + j), y = 4 j: the longest line of constant I is i = 3 (two
// steps of 5, 10 long), the longest of constant J is j = 2 (three steps of 3, 9 long).
constexpr double kLongestILine = 10.0, kLongestJLine = 9.0;

// The graph of the XY Plot panel as a real model, the bar's slider and name field as records.
class RecordingHost : public IVariableDisplayHost {
 public:
  CGraphModel graph;
  std::vector<int> sliderPositions;
  std::string planeName = "(untouched)";

  int GetXYSeriesCount() override { return graph.InvokeMethod45(); }
  void AddXYSeries(const std::string& name, int series) override {
    graph.InvokeMethod41(name, series);
  }
  void SetXYGraphTitle(const std::string& title) override { graph.SetGraphTitle(title); }
  void SetXYXAxisTitle(const std::string& title) override { graph.SetXAxisTitle(title); }
  void SetXYYAxisTitle(const std::string& title) override { graph.SetYAxisTitle(title); }
  void SetXYRightAxisTitle(const std::string& title) override { graph.InvokeMethod15(title); }
  void SetXYRanges(double xMin, double xMax, double yMin, double yMax) override {
    graph.InvokeMethod2(xMin, xMax, yMin, yMax);
  }
  void SetXYPointCount(int series, int count) override { graph.InvokeMethod42(series, count); }
  void SetPlaneSliderPosition(int position) override { sliderPositions.push_back(position); }
  void SetPlaneNameText(const std::string& text) override { planeName = text; }
};

constexpr const char* kNoVerticalLayerFile = "Warning: The vertical distribution file";

void FillMesh(CMeshBlock& mesh) {
  {
    CMeshNodeEdit nodes = mesh.EditNodes();
    for (int j = 0; j < mesh.nj; ++j)
      for (int i = 0; i < mesh.ni; ++i) nodes.Node(i, j).Set(i * (1.0 + j), 4.0 * j, 0.0, 0);
  }
  mesh.BuildCellList();
}

// Values from lo to hi over the nodes, at time t.
void Fill(CVariable& variable, double lo, double hi, double t = 0.0) {
  const int n = static_cast<int>(variable.GetValues().size());
  for (int k = 0; k < n; ++k) variable.SetValue(k, lo + (hi - lo) * k / (n - 1));
  variable.SetTime(t);
}

// A loaded 2D case: the main mesh of 4 x 3 nodes, its data set with results and mesh variables,
// two fields with components, and a scene whose current layer is the mesh layer.
class DisplayWorld {
 public:
  DisplayWorld() {
    settings.projectBasePath = kProject;
    scene.Initialize(&fonts, SettingsWindow());
    caseData = cases.AddCaseData(kProject, 0);
    caseData->AddMeshBlock(kProject, 0, kNI, kNJ, 1);
    mesh = caseData->GetMeshBlock(kProject);
    FillMesh(*mesh);
    layer = scene.AddLayerGroup(kProject, 0)->AddLayer(kProject, 0);
    layer->SetGrid(mesh->Nodes().data(), kNI, kNJ, 1);
    layer->SetDisplayRange(-50.0, 50.0);

    caseData->AddDataSet(kProject, 0, kNI, kNJ, 1);
    dataSet = caseData->GetDataSet(kProject);
    int id = 0;
    for (const char* name : {"Water Depth", "Water Surface", "Velocity Magnitude",
                             "Initial Bed Elevation", "Bed Roughness", "Ammonia Nitrogen (NH3)"}) {
      dataSet->AddVariable(name, id++, kNI, kNJ, 1);
      Fill(*dataSet->GetVariable(name), -0.3, 2.5, 3725.0);
    }
    AddField("Layer Thickness", {"Layer Thickness 1", "Layer Thickness 2", "Layer Thickness 3"});
    AddField("Bed Load Fractional Transport Rate", {"Class 1", "Class 2"});
    Title(0)->SetText("before");
    Title(1)->SetText("before");
  }

  void AddField(const std::string& name, const std::vector<std::string>& components) {
    dataSet->AddField(name, 0, static_cast<int>(components.size()), kNI, kNJ, 1);
    CField* field = dataSet->GetField(name);
    for (int c = 0; c < field->GetComponentCount(); ++c) {
      field->GetComponent(c)->SetName(components[static_cast<std::size_t>(c)]);
      Fill(*field->GetComponent(c), c, 10.0 + c, 60.0 * (c + 1));
    }
  }

  void Show(const std::string& name, const std::string& parent) {
    settings.variableName = name;
    settings.variableParent = parent;
  }
  void Refresh() {
    CVariableDisplay display(context, state, planeCommands, host);
    display.RefreshVariableDisplay();
  }
  // The plane number changes the plane commands were asked for: the case has no vertical-layer
  // file, so each is refused with its warning.
  int PlaneNumberChanges() const {
    int changes = 0;
    for (const MessageRecord& message : platform.Messages())
      changes += message.text.rfind(kNoVerticalLayerFile, 0) == 0 ? 1 : 0;
    return changes;
  }

  CVariable* Variable(const std::string& name) { return dataSet->GetVariable(name); }
  CVariable* Component(const std::string& field, int c) {
    return dataSet->GetField(field)->GetComponent(c);
  }
  CTextLabel* Title(int number) { return scene.GetTextLabelList("Title")->GetLabel(number); }
  CColorLegend& Legend() { return *scene.GetColorLegend(); }
  CPlotLayer* Current() { return scene.GetCurrentPlotLayer(); }

  CGlobalSettings settings;
  CFixedAdvanceFonts fonts;
  CScene scene;
  CCaseDataList cases;
  CViewState state;
  RecordingHost host;
  CFakeViewSurface surface;
  CViewContext context{&settings, &cases, nullptr, &scene, &surface, &fonts};
  CPlaneLayers planeLayers{context, state};
  CPlaneState& planeState = planeLayers.State();
  CPlaneCommands planeCommands{context, state, planeLayers};
  // Any message but the plane commands' refusal fails the test.
  CScriptedPlatform platform{[](const std::string& failure) {
    if (failure.find(kNoVerticalLayerFile) == std::string::npos) ADD_FAILURE() << failure;
  }};
  CCaseData* caseData = nullptr;
  CMeshBlock* mesh = nullptr;
  CDataSet* dataSet = nullptr;
  CPlotLayer* layer = nullptr;
};

void ExpectShownRange(DisplayWorld& w, double lo, double hi) {
  EXPECT_DOUBLE_EQ(w.layer->GetDisplayMin(), lo);
  EXPECT_DOUBLE_EQ(w.layer->GetDisplayMax(), hi);
  EXPECT_DOUBLE_EQ(w.Legend().GetMinimum(), lo);
  EXPECT_DOUBLE_EQ(w.Legend().GetMaximum(), hi);
  EXPECT_DOUBLE_EQ(w.state.m_dValueMin, lo);
  EXPECT_DOUBLE_EQ(w.state.m_dValueMax, hi);
}

TEST(VariableDisplay, ShowsTheVariableOnTheCurrentLayerWithItsRangeTitleAndTime) {
  struct Case {
    const char* name;
    double shownMin;
    const char* title;
  };
  // Depth below the bed is shown from 0; any other variable keeps its negative minimum.
  const Case cases[] = {{"Water Depth", 0.0, "Water Depth (m)"},
                        {"Water Surface", -0.3, "Water Surface (m)"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DisplayWorld w;
    w.Show(c.name, "Flow Results");
    w.Refresh();
    CVariable* variable = w.Variable(c.name);
    EXPECT_EQ(w.layer->GetVariable(), variable);
    EXPECT_EQ(w.state.m_pVariable, variable);
    EXPECT_EQ(w.state.m_pValues, variable->GetValues().data());
    ExpectShownRange(w, c.shownMin, 2.5);
    // The variable's own range is the data's.
    EXPECT_DOUBLE_EQ(variable->GetRangeMin(), -0.3);
    EXPECT_EQ(w.Title(0)->GetText(), c.title);
    EXPECT_EQ(w.Title(1)->GetText(), "Time = 0(d): 1(h): 2(m): 5(s)");
    EXPECT_EQ(w.surface.redraws, 1);
  }
}

TEST(VariableDisplay, KeepRangeHoldsTheUserRangeOnlyForTheVariableItWasSetFor) {
  struct Case {
    int keepRange;
    const char* keepRangeName;
    bool kept;
  };
  const Case cases[] = {
      {1, "Water Surface", true},
      {1, "Water Depth", false},  // another variable: its own range
      {0, "Water Surface", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.keepRange << " " << c.keepRangeName);
    DisplayWorld w;
    w.layer->Style().keepRange = c.keepRange;
    w.settings.keepRangeName = c.keepRangeName;
    w.layer->SetDisplayRange(1.0, 2.0);
    w.Legend().SetRange(1.0, 2.0);
    w.Show("Water Surface", "Flow Results");
    w.Refresh();
    // New values are bound either way.
    EXPECT_EQ(w.layer->GetVariable(), w.Variable("Water Surface"));
    if (c.kept)
      ExpectShownRange(w, 1.0, 2.0);
    else
      ExpectShownRange(w, -0.3, 2.5);
  }
}

TEST(VariableDisplay, GlobalRangeModeShowsTheWholeHistoryRangeOfTheHistoriesThatHaveOne) {
  struct Case {
    const char* what;
    std::function<void(CGlobalSettings&)> shown;
    int rangeMode;
    bool global;
  };
  const Case cases[] = {
      {"flow history", [](CGlobalSettings& s) { s.flowResultStage = 4; }, 1, true},
      {"sediment history", [](CGlobalSettings& s) { s.sedimentResultStage = 3; }, 1, true},
      {"bank erosion history", [](CGlobalSettings& s) { s.sedimentResultStage = 4; }, 1, true},
      {"water quality history", [](CGlobalSettings& s) { s.wqResultStage = 3; }, 1, true},
      {"chemical history", [](CGlobalSettings& s) { s.chemResultStage = 3; }, 1, true},
      {"flow history, Local", [](CGlobalSettings& s) { s.flowResultStage = 4; }, 0, false},
      {"flow history, Customized", [](CGlobalSettings& s) { s.flowResultStage = 4; }, 2, false},
      {"final flow results", [](CGlobalSettings& s) { s.flowResultStage = 3; }, 1, false},
      {"cohesive history", [](CGlobalSettings& s) { s.cohesiveResultStage = 3; }, 1, false},
      {"3D flow history", [](CGlobalSettings& s) { s.flow3DResultStage = 3; }, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DisplayWorld w;
    c.shown(w.settings);
    w.state.m_nHistoryRange = c.rangeMode;
    w.Variable("Water Depth")->SetInitialRange(-1.0, 7.0);
    // The keep-range rule holds, and the global range still wins.
    w.layer->Style().keepRange = 1;
    w.settings.keepRangeName = "Water Depth";
    w.layer->SetDisplayRange(1.0, 2.0);
    w.Legend().SetRange(1.0, 2.0);
    w.Show("Water Depth", "Flow Results");
    w.Refresh();
    if (c.global)
      ExpectShownRange(w, -1.0, 7.0);
    else
      ExpectShownRange(w, 1.0, 2.0);
  }
}

TEST(VariableDisplay, TitlesCarryTheUnitOfTheVariableOrOfItsField) {
  struct Case {
    const char* name;
    const char* parent;
    const char* title;
  };
  const Case cases[] = {
      // Written exactly: some units follow the name without a blank.
      {"Ammonia Nitrogen (NH3)", "Water Quality Results", "Ammonia Nitrogen (NH3)(mg/l)"},
      {"Velocity Magnitude", "Flow Results", "Velocity Magnitude (m/s)"},
      {"Initial Bed Elevation", "Mesh", "Initial Bed Elevation (m)"},
      {"Bed Roughness", "Mesh", "Bed Roughness"},
      {"Class 2", "Bed Load Fractional Transport Rate",
       "Bed Load Fractional Transport Rate (kg/s): Class 2"},
      {"Layer Thickness 2", "Layer Thickness", "Layer Thickness (m): Layer Thickness 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DisplayWorld w;
    w.Show(c.name, c.parent);
    w.Refresh();
    EXPECT_EQ(w.Title(0)->GetText(), c.title);
    // The settings keep the bare name.
    EXPECT_EQ(w.settings.variableName, c.name);
  }
}

TEST(VariableDisplay, FieldComponentIsBoundWithItsRangeAndTime) {
  struct Case {
    const char* name;
    const char* parent;
    int component;
    const char* title;
  };
  const Case cases[] = {
      {"Class 2", "Bed Load Fractional Transport Rate", 1,
       "Bed Load Fractional Transport Rate (kg/s): Class 2"},
      // A name the field does not hold shows its first component, titled by what it shows.
      {"Layer Thickness 9", "Layer Thickness", 0, "Layer Thickness (m): Layer Thickness 1"},
      {"Class 7", "Bed Load Fractional Transport Rate", 0,
       "Bed Load Fractional Transport Rate (kg/s): Class 7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DisplayWorld w;
    w.Show(c.name, c.parent);
    w.Refresh();
    CVariable* component = w.Component(c.parent, c.component);
    EXPECT_EQ(w.layer->GetVariable(), component);
    EXPECT_EQ(w.state.m_pVariable, component);
    ExpectShownRange(w, c.component, 10.0 + c.component);
    EXPECT_EQ(w.Title(0)->GetText(), c.title);
    EXPECT_EQ(w.Title(1)->GetText(), c.component == 0 ? "Time = 0(d): 0(h): 0(m): 60(s)"
                                                      : "Time = 0(d): 0(h): 2(m): 0(s)");
  }
}

TEST(VariableDisplay, NothingToShowLeavesLayerLabelsAndPlotButSetsTheSwitchesAndRedraws) {
  struct Case {
    const char* what;
    const char* name;
    const char* parent;
  };
  const Case cases[] = {
      // A click on a field's own node.
      {"parent node", "Bed Load Fractional Transport Rate", "Bed Load Fractional Transport Rate"},
      {"unknown variable", "Pressure", "Flow Results"},
      {"component of a missing field", "Class 1", "Suspended Load Concentration"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DisplayWorld w;
    CVariable* before = w.Variable("Bed Roughness");
    w.layer->SetVariableValues(before);
    w.layer->RecordTable().SetVisible(1);
    w.Show(c.name, c.parent);
    w.Refresh();
    EXPECT_EQ(w.layer->GetVariable(), before);
    EXPECT_EQ(w.state.m_pVariable, nullptr);
    EXPECT_DOUBLE_EQ(w.layer->GetDisplayMin(), -50.0);
    EXPECT_EQ(w.Title(0)->GetText(), "before");
    EXPECT_EQ(w.Title(1)->GetText(), "before");
    EXPECT_EQ(w.host.graph.InvokeMethod45(), 0);
    EXPECT_EQ(w.host.graph.GraphTitle(), "");
    // A results name hides the boundary markers; the picture is drawn again.
    EXPECT_EQ(w.layer->GetRecordTable().GetVisible(), 0);
    EXPECT_EQ(w.surface.redraws, 1);
  }
}

TEST(VariableDisplay, WithoutCaseOrCurrentLayerNothingIsBoundAndTheViewStillRedraws) {
  {
    SCOPED_TRACE("no current layer");
    DisplayWorld w;
    w.scene.RemoveLayerGroup(0);
    ASSERT_EQ(w.Current(), nullptr);
    w.Show("Water Depth", "Flow Results");
    w.Refresh();
    // The view's range comes from the variable itself.
    EXPECT_DOUBLE_EQ(w.state.m_dValueMin, 0.0);
    EXPECT_DOUBLE_EQ(w.state.m_dValueMax, 2.5);
    EXPECT_EQ(w.Title(0)->GetText(), "Water Depth (m)");
    EXPECT_EQ(w.surface.redraws, 1);
  }
  {
    SCOPED_TRACE("no case data");
    DisplayWorld w;
    w.cases.RemoveById(0);
    w.Show("Water Depth", "Flow Results");
    w.Refresh();
    EXPECT_EQ(w.layer->GetVariable(), nullptr);
    EXPECT_EQ(w.Title(0)->GetText(), "before");
    EXPECT_EQ(w.surface.redraws, 1);
  }
  {
    SCOPED_TRACE("no scene");
    DisplayWorld w;
    w.context.scene = nullptr;
    w.Show("Layer Thickness 2", "Layer Thickness");
    w.Refresh();
    EXPECT_EQ(w.state.m_pVariable, w.Component("Layer Thickness", 1));
    EXPECT_EQ(w.surface.redraws, 1);
  }
}

TEST(VariableDisplay, LayerSwitchesFollowTheKindOfVariable) {
  struct Case {
    const char* name;
    const char* parent;
    int onElevation;  // mesh lines and shading on the elevation values
    int dryArea;
    int markers;  // the boundary-condition markers
  };
  const Case cases[] = {
      {"Initial Bed Elevation", "Mesh", 0, 0, 1},
      {"Bed Roughness", "Mesh", 0, 0, 1},
      {"Layer Thickness 2", "Layer Thickness", 1, 0, 1},
      {"Layer Sample 1", "Layer Sample", 1, 0, 1},
      // Results leave the dry-area switch as the user set it.
      {"Water Depth", "Flow Results", 1, 1, 0},
      {"Class 2", "Bed Load Fractional Transport Rate", 1, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DisplayWorld w;
    PlotLayerStyle& style = w.layer->Style();
    style.meshLinesOnSurface = style.shadingOnSurface = 1 - c.onElevation;
    style.dryArea = 1;
    w.layer->RecordTable().SetVisible(1 - c.markers);
    w.Show(c.name, c.parent);
    w.Refresh();
    EXPECT_EQ(style.meshLinesOnSurface, c.onElevation);
    EXPECT_EQ(style.shadingOnSurface, c.onElevation);
    EXPECT_EQ(style.dryArea, c.dryArea);
    EXPECT_EQ(w.layer->GetRecordTable().GetVisible(), c.markers);
  }
}

TEST(VariableDisplay, CrossSectionPlotFollowsDirectionAndDistanceMode) {
  struct Case {
    int direction;
    int distance;
    const char* graphTitle;
    const char* xTitle;
    double xMax;
    int points;
  };
  const Case cases[] = {
      {0, 0, "Water Depth in I Direction", "Cross Section Number in I Direction", kNJ, kNJ},
      {0, 1, "Water Depth in I Direction", "Distance in I Direction", kLongestILine, kNJ},
      {1, 0, "Water Depth in J Direction", "Cross Section Number in J Direction", kNI, kNI},
      {1, 1, "Water Depth in J Direction", "Distance in J Direction", kLongestJLine, kNI},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.xTitle);
    DisplayWorld w;
    w.state.m_nSectionDirection = c.direction;
    w.state.m_bXAxisDistance = c.distance;
    w.Show("Water Depth", "Flow Results");
    w.Refresh();
    const CGraphModel& graph = w.host.graph;
    ASSERT_NE(graph.FindSeries(0), nullptr);
    EXPECT_EQ(graph.FindSeries(0)->name, "CS");
    EXPECT_EQ(graph.GraphTitle(), c.graphTitle);
    EXPECT_EQ(graph.Axis(CGraphModel::EAxis::X).title, c.xTitle);
    EXPECT_EQ(graph.Axis(CGraphModel::EAxis::Left).title, "Water Depth");
    EXPECT_EQ(graph.Axis(CGraphModel::EAxis::Right).title, "Water Depth");
    const SGraphAxis& x = graph.Axis(CGraphModel::EAxis::X);
    EXPECT_DOUBLE_EQ(x.min, 0.0);
    EXPECT_DOUBLE_EQ(x.max, c.xMax);
    // The y range is the shown range, clamp included.
    EXPECT_DOUBLE_EQ(graph.Axis(CGraphModel::EAxis::Left).min, 0.0);
    EXPECT_DOUBLE_EQ(graph.Axis(CGraphModel::EAxis::Left).max, 2.5);
    EXPECT_EQ(graph.SectionPointCount(), c.points);
    EXPECT_EQ(graph.FindSeries(0)->points.size(), static_cast<std::size_t>(c.points));
  }
}

TEST(VariableDisplay, CrossSectionOfAComponentIsTitledByItsField) {
  DisplayWorld w;
  w.Show("Layer Thickness 3", "Layer Thickness");
  w.Refresh();
  EXPECT_EQ(w.host.graph.GraphTitle(), "Layer Thickness 3 in I Direction");
  EXPECT_EQ(w.host.graph.Axis(CGraphModel::EAxis::Left).title, "Layer Thickness");
  EXPECT_EQ(w.host.graph.Axis(CGraphModel::EAxis::Right).title, "Layer Thickness");
}

TEST(VariableDisplay, OtherXYPlotsKeepTheirTitlesAndOnlyAnEmptyGraphGetsTheSectionSeries) {
  DisplayWorld w;
  w.state.m_nXYDataType = 1;  // "Flow Hydrograph"
  w.host.graph.SetGraphTitle("Inlet 1");
  w.host.graph.InvokeMethod46("Q", 3);
  w.Show("Water Depth", "Flow Results");
  w.Refresh();
  EXPECT_EQ(w.host.graph.InvokeMethod45(), 1);
  EXPECT_EQ(w.host.graph.FindSeries(0), nullptr);
  EXPECT_EQ(w.host.graph.GraphTitle(), "Inlet 1");
  EXPECT_FALSE(w.host.graph.Axis(CGraphModel::EAxis::X).rangeSet);

  DisplayWorld empty;
  empty.state.m_nXYDataType = 1;
  empty.Show("Water Depth", "Flow Results");
  empty.Refresh();
  ASSERT_NE(empty.host.graph.FindSeries(0), nullptr);
  EXPECT_EQ(empty.host.graph.FindSeries(0)->name, "CS");
  EXPECT_EQ(empty.host.graph.GraphTitle(), "");
}

// --- 3D model ------------------------------------------------------------------------------

// A 3D case of 4 x 3 columns and 3 levels: the plane meshes, the plane variables of
// "Velocity Magnitude" and of the suspended load (3 size classes), and the scene's three plane
// groups with their working planes and, in each, the added plane of index 1. The plane commands
// are the real ones: I-J makes its group current; the case has no vertical-layer file, so a plane
// number change is refused and the working plane is the one the display binds.
class Display3DWorld : public DisplayWorld {
 public:
  static constexpr const char* kGroups[3] = {"Plane_IJ", "Plane_JK", "Plane_KI"};
  static constexpr const char* kInfixes[3] = {"_IJ_", "_JK_", "_KI_"};

  Display3DWorld() {
    settings.modelMode = NumberOf(ModelMode::ThreeD);
    settings.levelCount = kNK;
    scene.RemoveLayerGroup(0);
    const int workingNumbers[3] = {55555, 66666, 77777};
    const char* workingNames[3] = {"Working Plane_IJ", "Working Plane_JK", "Working Plane_KI"};
    CPlotLayer** workingPlanes[3] = {&planeState.m_pWorkingPlaneIJ, &planeState.m_pWorkingPlaneJK,
                                     &planeState.m_pWorkingPlaneKI};
    const int planeCounts[3] = {kNK, kNI, kNJ};
    for (int o = 2; o >= 0; --o) {
      CPlotLayerGroup* group = scene.AddLayerGroup(kGroups[o], o);
      for (int k = 0; k < planeCounts[o]; ++k) {
        const std::string meshName = std::string("Mesh") + kInfixes[o] + std::to_string(k);
        const int ni = o == 0 ? kNI : kNK, nj = o == 0 ? kNJ : o == 1 ? kNJ : kNI;
        caseData->AddMeshBlock(meshName, k, ni, nj, 1);
        FillMesh(*caseData->GetMeshBlock(meshName));
        AddPlaneVariable("Velocity Magnitude" + std::string(kInfixes[o]) + std::to_string(k),
                         ni * nj, 10.0 * o + k);
        dataSet->AddField(
            "Suspended Load Concentration" + std::string(kInfixes[o]) + std::to_string(k), 0, 3, ni,
            nj, 1);
      }
      added[o] = group->AddLayer(std::string(kGroups[o]) + "_1", 1);
      *workingPlanes[o] = group->AddLayer(workingNames[o], workingNumbers[o]);
    }
    // The 2D mesh layer sits in the I-J group, in front.
    layer = scene.GetLayerGroup("Plane_IJ")->AddLayer(kProject, kWholeMeshLayer);
    layer->SetGrid(mesh->Nodes().data(), kNI, kNJ, 1);
    for (int o = 0; o < 3; ++o) settings.planeColorRed[o] = 0;
    settings.planeColorRed[1] = 10, settings.planeColorGreen[1] = 20,
    settings.planeColorBlue[1] = 30;
    settings.planeColorRed[5] = 1, settings.planeColorGreen[5] = 2, settings.planeColorBlue[5] = 3;
    settings.planeColorRed[13] = 4, settings.planeColorGreen[13] = 5,
    settings.planeColorBlue[13] = 6;
    // As a 3D mesh activation leaves it: the working plane follows the Variable View.
    planeState.m_bPlanesShown = 1;
  }

  void AddPlaneVariable(const std::string& name, int n, double offset) {
    dataSet->AddSeriesVariable(name, 0, n);
    CVariable* variable = dataSet->GetVariable(name);
    for (int k = 0; k < n; ++k) variable->SetValue(k, offset + k);
  }
  CPlotLayer* Working(int o) {
    return o == 0   ? planeState.m_pWorkingPlaneIJ
           : o == 1 ? planeState.m_pWorkingPlaneJK
                    : planeState.m_pWorkingPlaneKI;
  }
  std::string CurrentGroup() { return scene.GetFirstLayerGroup()->GetListName(); }

  CPlotLayer* added[3] = {};
};

TEST(VariableDisplay3D, SurfaceAndBedQuantitiesMoveToTheTopOrBottomIJPlane) {
  struct Case {
    const char* name;
    int plane;
    const char* title;
  };
  const Case cases[] = {{"Water Depth", kNK, "Water Depth (m)"},
                        {"Total Shear Stress", 1, "Total Shear Stress (N/m^2)"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Display3DWorld w;
    if (std::string(c.name) == "Total Shear Stress") {
      w.dataSet->AddVariable(c.name, 40, kNI, kNJ, 1);
      Fill(*w.Variable(c.name), 0.0, 4.0);
    }
    w.planeState.m_nPlaneOrientation = 2;  // K-I shown before
    w.planeState.m_nPlaneIJ = 2;
    w.Show(c.name, "Flow Results");
    w.Refresh();
    // I-J became the working orientation.
    EXPECT_EQ(w.planeState.m_nPlaneOrientation, 0);
    EXPECT_EQ(w.planeState.m_nPlaneIJ, c.plane);
    EXPECT_EQ(w.host.sliderPositions, std::vector<int>{c.plane});
    EXPECT_EQ(w.PlaneNumberChanges(), 1);
    // The 2D variable goes onto the working plane, which is the current layer.
    CVariable* variable = w.Variable(c.name);
    EXPECT_EQ(w.CurrentGroup(), "Plane_IJ");
    EXPECT_EQ(w.Current(), w.Working(0));
    EXPECT_EQ(w.Working(0)->GetVariable(), variable);
    EXPECT_EQ(w.Working(0)->GetVariableName(), c.name);
    EXPECT_EQ(w.host.planeName, c.name);
    // The 2D mesh layer is not rebound in the 3D model.
    EXPECT_EQ(w.layer->GetVariable(), nullptr);
    EXPECT_DOUBLE_EQ(w.Working(0)->GetDisplayMin(),
                     variable->GetRangeMin() < 0 ? 0.0 : variable->GetRangeMin());
    EXPECT_EQ(w.Title(0)->GetText(), c.title);
    EXPECT_EQ(w.Legend().GetTitle(), c.title);
  }
}

TEST(VariableDisplay3D, WithoutWorkingPlaneModeTheAddedPlaneTakesValuesRangeAndColour) {
  Display3DWorld w;
  // A plane chosen in the plane combo, and no vertical-layer file: the plane command refuses.
  w.planeState.m_bPlanesShown = 0;
  CPlotLayer* top = w.scene.GetLayerGroup("Plane_IJ")->AddLayer("Plane_IJ_2", 2);
  w.scene.GetLayerGroup("Plane_IJ")->GetLayer(kProject);
  w.Show("Water Depth", "Flow Results");
  w.Refresh();
  CVariable* depth = w.Variable("Water Depth");
  EXPECT_EQ(top->GetVariable(), depth);
  EXPECT_EQ(top->GetVariableName(), "Water Depth");
  EXPECT_EQ(w.Working(0)->GetVariable(), nullptr);
  EXPECT_EQ(w.added[0]->GetVariable(), nullptr);
  // Found by name, the added plane is the current layer now.
  EXPECT_EQ(w.Current(), top);
  EXPECT_DOUBLE_EQ(top->GetDisplayMin(), 0.0);
  EXPECT_DOUBLE_EQ(top->GetDisplayMax(), 2.5);
  EXPECT_EQ(top->GetStyle().meshLineColour, 10 | (20 << 8) | (30 << 16));
  EXPECT_EQ(w.host.planeName, "Water Depth");
}

TEST(VariableDisplay3D, OtherQuantitiesShowTheirPlaneVariableOnTheCurrentOrientation) {
  struct Case {
    int orientation;
    const char* variable;
    int points;  // along the profile mesh's J
  };
  // Plane number 2 of each orientation: index 1, which has an added plane layer.
  const Case cases[] = {{0, "Velocity Magnitude_IJ_1", kNJ},
                        {1, "Velocity Magnitude_JK_1", kNJ},
                        {2, "Velocity Magnitude_KI_1", kNI}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.variable);
    Display3DWorld w;
    w.planeState.m_nPlaneOrientation = c.orientation;
    w.planeState.m_nPlaneIJ = w.planeState.m_nPlaneJK = w.planeState.m_nPlaneKI = 2;
    w.scene.GetLayerGroup(Display3DWorld::kGroups[c.orientation]);
    w.Show("Velocity Magnitude", "Flow Results");
    w.Refresh();
    CVariable* variable = w.Variable(c.variable);
    // The orientation stays, and the slider's plane is shown on it.
    EXPECT_EQ(w.planeState.m_nPlaneOrientation, c.orientation);
    EXPECT_EQ(w.PlaneNumberChanges(), 1);
    EXPECT_EQ(w.host.sliderPositions, std::vector<int>{2});
    EXPECT_EQ(w.added[c.orientation]->GetVariable(), variable);
    EXPECT_EQ(w.added[c.orientation]->GetVariableName(), "Velocity Magnitude");
    EXPECT_EQ(w.Working(c.orientation)->GetVariable(), variable);
    EXPECT_EQ(w.Current(), w.Working(c.orientation));
    EXPECT_EQ(w.CurrentGroup(), Display3DWorld::kGroups[c.orientation]);
    // Working plane mode: the working plane is the plane layer and takes range and colour.
    EXPECT_DOUBLE_EQ(w.Working(c.orientation)->GetDisplayMin(), variable->GetRangeMin());
    EXPECT_EQ(w.Working(c.orientation)->GetStyle().meshLineColour, 1 | (2 << 8) | (3 << 16));
    EXPECT_EQ(w.Title(0)->GetText(), "Velocity Magnitude (m/s)");
    EXPECT_EQ(w.Legend().GetTitle(), "Velocity Magnitude (m/s)");
    // The XY plot runs along the plane's own mesh.
    EXPECT_EQ(w.host.graph.SectionPointCount(), c.points);
  }
}

TEST(VariableDisplay3D, SuspendedLoadShowsTheClassOfItsNumberAndNothingBeyondTheClasses) {
  struct Case {
    const char* name;
    const char* shownName;  // the settings' name afterwards
    int component;          // -1: nothing shown
  };
  const Case cases[] = {
      {"Suspended Load Concentration", "Class 1", 0},  // the field's own node
      {"Class 3", "Class 3", 2},
      {"Class 0", "Class 0", 0},
      {"Class 4", "Class 4", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Display3DWorld w;
    w.settings.sediment3DResultStage = 1;
    w.planeState.m_nPlaneIJ = 1;
    w.Show(c.name, "Suspended Load Concentration");
    w.Refresh();
    EXPECT_EQ(w.settings.variableName, c.shownName);
    CField* field = w.dataSet->GetField("Suspended Load Concentration_IJ_0");
    if (c.component < 0) {
      EXPECT_EQ(w.Working(0)->GetVariable(), nullptr);
      EXPECT_EQ(w.state.m_pVariable, nullptr);
      EXPECT_EQ(w.Title(0)->GetText(), "before");
      EXPECT_EQ(w.host.planeName, "(untouched)");
      continue;
    }
    EXPECT_EQ(w.Working(0)->GetVariable(), field->GetComponent(c.component));
    EXPECT_EQ(w.Working(0)->GetVariableName(), "Suspended Load Concentration");
    EXPECT_EQ(w.host.planeName, "Suspended Load Concentration");
    EXPECT_EQ(w.Title(0)->GetText(), c.shownName);
    EXPECT_EQ(w.Legend().GetTitle(), "Suspended Load Concentration(kg/m^3)");
    EXPECT_EQ(w.Working(0)->GetStyle().meshLineColour, 4 | (5 << 8) | (6 << 16));
  }
}

TEST(VariableDisplay3D, PlanesMissingFromTheCaseShowNothingAndBreakNothing) {
  {
    SCOPED_TRACE("a 3D mode over a 2D case: no plane groups, meshes or variables");
    DisplayWorld w;
    w.settings.modelMode = NumberOf(ModelMode::ThreeD);
    w.settings.levelCount = 0;
    w.planeState.m_nPlaneOrientation = 1;
    w.Show("Velocity Magnitude", "Flow Results");
    w.Refresh();
    EXPECT_EQ(w.layer->GetVariable(), nullptr);
    EXPECT_EQ(w.host.planeName, "(untouched)");
    EXPECT_EQ(w.surface.redraws, 1);
    w.Show("Water Depth", "Flow Results");
    w.Refresh();
    // The top plane of no levels is plane 1.
    EXPECT_EQ(w.planeState.m_nPlaneIJ, 1);
    EXPECT_EQ(w.Title(0)->GetText(), "Water Depth (m)");
  }
  {
    SCOPED_TRACE("a plane number without its plane mesh");
    Display3DWorld w;
    w.planeState.m_nPlaneOrientation = 2;
    w.planeState.m_nPlaneKI = 2;
    w.caseData->RemoveMeshBlockByName("Mesh_KI_1");
    w.Show("Velocity Magnitude", "Flow Results");
    w.Refresh();
    EXPECT_EQ(w.Working(2)->GetVariable(), w.Variable("Velocity Magnitude_KI_1"));
    // Titled, but with no sections to count.
    EXPECT_EQ(w.host.graph.GraphTitle(), "Velocity Magnitude in I Direction");
    EXPECT_FALSE(w.host.graph.Axis(CGraphModel::EAxis::X).rangeSet);
    EXPECT_EQ(w.host.graph.SectionPointCount(), 0);
  }
}

}  // namespace
