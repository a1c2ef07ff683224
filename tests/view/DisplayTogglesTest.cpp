// The View menu's display switches over a real scene with a title, a legend and one mesh layer,
// a fake window and the scripted platform. Angles, scales and margins start away from the values
// the commands set, so that each assignment shows.

#include "view/DisplayToggles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "FakeViewSurface.h"
#include "FixedAdvanceFonts.h"
#include "MessageExpectations.h"
#include "SettingsWindow.h"
#include "TestPlatform.h"
#include "model/CaseData.h"
#include "model/DataSet.h"
#include "model/GlobalSettings.h"
#include "model/ModelMode.h"
#include "render/Scene.h"
#include "view/CommandIds.h"
#include "view/CommandRouter.h"
#include "view/CrossSectionCommands.h"
#include "view/ImagePlacement.h"
#include "view/PlaneLayers.h"
#include "view/ViewContext.h"
#include "view/ViewFrame.h"
#include "view/ViewState.h"
#include "view/ZoomCommands.h"

namespace {

using T = CDisplayToggles;

// One name serves as the project path, the layer group, the layer, and in some tests the case and
// its data set. The dry-area tests depend on that match: the mesh layer is found by the project's
// name, so changing `projectBasePath` alone makes the lookup fail.
const char* const kProject = "/data/river";

// Each test gets its own scene, window and router, and drives the switches through command ids as
// the menu would. Keys and label changes have no command id here and are called on `toggles`
// directly.
class DisplayTogglesTest : public testing::Test {
 protected:
  // The old global pointer is saved in the initializer list, before the body points the global at
  // this fixture's settings. Saving it later would store the address of `settings` itself.
  DisplayTogglesTest() : m_previous(g_pGlobalSettings) {
    g_pGlobalSettings = &settings;
    settings.projectBasePath = kProject;
    settings.dataLoaded = 1;
    // The client size comes from the fake window, so layout done from the settings and drawing
    // done on the surface agree on one size.
    settings.clientWidth = surface.width;
    settings.clientHeight = surface.height;
    settings.margin1 = 1, settings.margin2 = 2, settings.margin3 = 3, settings.margin4 = 4;
    scene.Initialize(&fonts, SettingsWindow());
    layer = scene.AddLayerGroup(kProject, 0)->AddLayer(kProject, 0);
    layer->Initialize(kProject, 0, 0);
    context.settings = &settings;
    context.dataStore = &dataStore;
    context.scene = &scene;
    context.surface = &surface;
    context.fonts = &fonts;
    // After this call the router knows the command ids. Without it `Run` would fail and `Update`
    // would leave the marks as they were given.
    toggles.Register(router);
  }
  // `settings` dies with the fixture, so the global must go back first or it would point at a
  // destroyed object when the next test starts.
  ~DisplayTogglesTest() override { g_pGlobalSettings = m_previous; }

  // What the window would show for the command: enabled and checked; a disabled command keeps
  // the check mark it had (given here as `before`).
  struct Shown {
    bool enabled, checked;
  };
  // The starting check mark matters. Passing true proves that a rule clears the mark, and passing
  // false proves that it sets it. A result equal to `before` may also mean that the rule did not
  // touch the mark.
  Shown Update(int id, bool before = false) {
    CCmdUI ui(id, before);
    router.Update(ui);
    return {ui.IsEnabled(), ui.IsChecked()};
  }
  bool Enabled(int id) { return Update(id).enabled; }
  // Starts from an unchecked mark, so false here can mean cleared or left alone. Tests that need
  // to see the mark cleared call `Update(id, true)` instead.
  bool Checked(int id) { return Update(id).checked; }

  // Asserts that some handler took the command, not that it was enabled: the tests below also run
  // disabled commands through it. A failed ASSERT leaves this helper but not the calling test.
  void Run(int id) { ASSERT_TRUE(router.Execute(id)) << id; }

  // Gathers the four margins in order, so one comparison covers them all and a failure prints the
  // whole set.
  std::vector<int> Margins() const {
    return {settings.margin1, settings.margin2, settings.margin3, settings.margin4};
  }

  // The view shows a part of the model, which Zoom to Full Size shows whole.
  void ShowPartOfTheModel() {
    // The view, 300 to 400 both ways, lies strictly inside the model's 100 to 900 by 200 to 700.
    // All four limits differ, so `ShowsTheWholeModel` cannot hold until something zooms out.
    settings.modelXMin = 100.0, settings.modelXMax = 900.0;
    settings.modelYMin = 200.0, settings.modelYMax = 700.0;
    settings.viewXMin = settings.viewYMin = 300.0;
    settings.viewXMax = settings.viewYMax = 400.0;
  }
  // Compares without a tolerance: the limits must be equal to the bit, not just cover the same
  // area.
  bool ShowsTheWholeModel() const {
    return settings.viewXMin == settings.modelXMin && settings.viewXMax == settings.modelXMax &&
           settings.viewYMin == settings.modelYMin && settings.viewYMax == settings.modelYMax;
  }

  // Sets the scene directly instead of running `kView3D`, so angles and margins stay as the test
  // left them and no redraw is added to the count.
  void Enter3DView() {
    scene.SetPlanView(0);
    scene.SetLighting(1);
  }

  CGlobalSettings settings;
  CTestPlatform platform;
  CFixedAdvanceFonts fonts;
  CCaseDataList dataStore;
  CScene scene;
  CPlotLayer* layer = nullptr;
  CViewState state;
  CToolState toolState;
  CImagePlacement placement;
  CFakeViewSurface surface;
  CViewContext context;
  // Without a mesh or a graph, each plot the switch draws shows as one more section marker.
  CCrossSectionCommands sections{context, state};
  CZoomCommands zoom{context, state, placement, toolState};
  CPlaneLayers planeLayers{context, state};
  // Refers to the state inside `planeLayers`, so a plane orientation set by a test is the one the
  // commands read. It has to be declared after `planeLayers`.
  CPlaneState& planeState = planeLayers.State();
  // Members are built in declaration order. `toggles` takes `zoom`, `planeLayers` and `sections`,
  // which themselves take `context` and `state`, so moving it above them would hand it objects not
  // yet constructed.
  CDisplayToggles toggles{context, state, toolState, zoom, planeLayers, sections};
  CCommandRouter router;

 private:
  CGlobalSettings* m_previous;
};

// --- Z scale -------------------------------------------------------------------------------------

TEST_F(DisplayTogglesTest, ZScaleStepsByHalfIn2DAndByOneIn3DAndStopsAtAFifth) {
  using enum ModelMode;
  // The rows cover plain steps and the lower stop. In 2D, 0.5 less 0.5 gives 0, which is raised to
  // 0.2; in 3D, 1.0 less 1 does the same. From 1.2 a step of 1 lands on the stop itself, give or
  // take rounding.
  struct Case {
    ModelMode modelMode;
    double start;
    int command;
    double expected;
  } cases[] = {
      {TwoD, 0.5, kViewDecreaseZScale, 0.2},   {TwoD, 0.2, kViewDecreaseZScale, 0.2},
      {TwoD, 0.2, kViewIncreaseZScale, 0.7},   {TwoD, 0.7, kViewDecreaseZScale, 0.2},
      {TwoD, 3.0, kViewDecreaseZScale, 2.5},   {ThreeD, 3.0, kViewIncreaseZScale, 4.0},
      {ThreeD, 3.0, kViewDecreaseZScale, 2.0}, {ThreeD, 1.0, kViewDecreaseZScale, 0.2},
      {ThreeD, 1.2, kViewDecreaseZScale, 0.2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << NumberOf(c.modelMode) << " from " << c.start
                                    << " command " << c.command);
    settings.modelMode = NumberOf(c.modelMode);
    scene.SetZScale(c.start);
    // The surface lives through all rows, so redraws are counted from here. Even a step that
    // leaves the scale at 0.2 has to redraw once.
    const int redraws = surface.redraws;
    Run(c.command);
    // The tolerance absorbs binary rounding: 1.2 minus 1.0, for example, is not exactly 0.2.
    EXPECT_NEAR(scene.GetZScale(), c.expected, 1e-12);
    // The background image draws with its own copy.
    EXPECT_NEAR(scene.GetBackgroundImage()->GetZScale(), c.expected, 1e-12);
    EXPECT_EQ(surface.redraws, redraws + 1);
  }
}

// --- View 3D
// ---------------------------------------------------------------------------------------

TEST_F(DisplayTogglesTest, View3DFromPlanViewTurnsAndLightsTheViewKeepingTheYTurn) {
  scene.SetLighting(0);
  scene.SetRotationX(5.0), scene.SetRotationY(12.0), scene.SetRotationZ(7.0);
  // Axis ticks are on deliberately. In plan view they would ask for margins of 50 and 100, so the
  // plain 10s expected below show that the 3D view ignores the setting.
  settings.showAxes = 1;
  ShowPartOfTheModel();
  EXPECT_FALSE(Checked(kView3D));
  Run(kView3D);
  EXPECT_EQ(scene.GetPlanView(), 0);
  EXPECT_EQ(scene.GetLighting(), 1);
  EXPECT_EQ(scene.GetRotationX(), -45.0);
  EXPECT_EQ(scene.GetRotationY(), 12.0);
  EXPECT_EQ(scene.GetRotationZ(), -30.0);
  // No tick values in the 3D view, so no room for them either.
  EXPECT_EQ(Margins(), (std::vector<int>{50, 10, 10, 10}));
  // Entering the 3D view leaves the zoom alone, hence the single redraw. The way back also zooms,
  // and that adds a second one.
  EXPECT_FALSE(ShowsTheWholeModel());
  EXPECT_EQ(surface.redraws, 1);
  EXPECT_TRUE(Checked(kView3D));
}

TEST_F(DisplayTogglesTest, View3DBackToPlanViewTakesTheImageTurnAndZoomsToFullSize) {
  struct Case {
    // The second and third margins depend on the ticks: 10 and 10 without them, 50 and 100 with
    // them. The first and fourth are the same in both rows.
    int showAxes;
    std::vector<int> margins;
  } cases[] = {{0, {50, 10, 10, 10}}, {1, {50, 50, 100, 10}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "axis ticks " << c.showAxes);
    // Running the command ends in plan view, so every row has to enter the 3D view again, or the
    // second row would test the opposite direction.
    Enter3DView();
    scene.SetRotationX(-45.0), scene.SetRotationY(12.0), scene.SetRotationZ(-30.0);
    // The z turn in plan view comes from the image angle, not from zero and not from the turn held
    // before. 17.5 differs from both 0 and -30, so the source is plain.
    settings.imageAngle = 17.5;
    settings.showAxes = c.showAxes;
    ShowPartOfTheModel();
    Run(kView3D);
    EXPECT_EQ(scene.GetPlanView(), 1);
    EXPECT_EQ(scene.GetLighting(), 0);
    EXPECT_EQ(scene.GetRotationX(), 0.0);
    EXPECT_EQ(scene.GetRotationY(), 0.0);
    EXPECT_EQ(scene.GetRotationZ(), 17.5);
    EXPECT_EQ(Margins(), c.margins);
    EXPECT_TRUE(ShowsTheWholeModel());
    EXPECT_FALSE(Checked(kView3D));
  }
}

TEST_F(DisplayTogglesTest, View3DLeavesTheThreeDModelUnlitInBothDirections) {
  settings.modelMode = NumberOf(ModelMode::ThreeD);
  // The scene starts in plan view, so the first run enters the 3D view and the second leaves it.
  Run(kView3D);
  EXPECT_EQ(scene.GetPlanView(), 0);
  EXPECT_EQ(scene.GetLighting(), 0);
  // Lit by hand, because the light is already off after the first run and the second could
  // otherwise pass without writing anything.
  scene.SetLighting(1);
  Run(kView3D);
  EXPECT_EQ(scene.GetPlanView(), 1);
  EXPECT_EQ(scene.GetLighting(), 0);
}

// --- Axes and margins --------------------------------------------------------------------------

TEST_F(DisplayTogglesTest, XYZAxisMakesRoomForTickValuesOnlyInPlanView) {
  // The steps form a chain: `showAxes` carries over from one to the next, giving 1, 0, 1, 0, 1,
  // while the view is set afresh. Reordering the rows changes what each one should expect.
  struct Step {
    bool planView;
    int showAxes;
    std::vector<int> margins;
  } steps[] = {
      {true, 1, {50, 50, 100, 10}}, {true, 0, {50, 10, 10, 10}},  {true, 1, {50, 50, 100, 10}},
      {false, 0, {50, 10, 10, 10}}, {false, 1, {50, 10, 10, 10}},
  };
  int step = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(testing::Message() << "step " << step++);
    scene.SetPlanView(s.planView ? 1 : 0);
    // Reset on every step, since consecutive steps can expect equal margins and a command that set
    // none would go unnoticed.
    settings.margin1 = 1, settings.margin2 = 2, settings.margin3 = 3, settings.margin4 = 4;
    Run(kShowHideXYZAxis);
    EXPECT_EQ(settings.showAxes, s.showAxes);
    EXPECT_EQ(Margins(), s.margins);
    EXPECT_EQ(Checked(kShowHideXYZAxis), s.showAxes == 1);
  }
  // Switched on in the 3D view, the ticks get their room at the way back to the plan view.
  Run(kView3D);
  EXPECT_EQ(Margins(), (std::vector<int>{50, 50, 100, 10}));
  // Five toggles, the way back and its zoom to full size: each draws once.
  EXPECT_EQ(surface.redraws, 7);
}

// --- Update rules --------------------------------------------------------------------------------

TEST_F(DisplayTogglesTest, ThreeDSwitchesAreDisabledInPlanViewAndTexturesInTheThreeDModel) {
  // These five depend on the view, not on the model mode: the same 2D model has them disabled in
  // plan view and enabled once the view is 3D.
  const int threeDOnly[] = {kViewIncreaseZScale, kViewDecreaseZScale, kViewRotate, kViewLightEffect,
                            kView3DFrame};
  for (int id : threeDOnly) {
    SCOPED_TRACE(id);
    // Checked from a set mark, so that a rule which cleared the mark of a disabled command would
    // show on the next line.
    EXPECT_FALSE(Update(id, true).enabled);
    EXPECT_TRUE(Update(id, true).checked) << "a disabled command keeps its check mark";
  }
  EXPECT_TRUE(Enabled(kViewTextureEffect));
  EXPECT_TRUE(Enabled(kView3D));

  Enter3DView();
  for (int id : threeDOnly) EXPECT_TRUE(Enabled(id)) << id;
  EXPECT_TRUE(Checked(kViewLightEffect));
  EXPECT_TRUE(Checked(kView3DFrame));
  // The z scale commands carry no check mark: the window's stays as it is.
  EXPECT_TRUE(Update(kViewIncreaseZScale, true).checked);
  EXPECT_FALSE(Update(kViewDecreaseZScale, false).checked);

  // Textures follow the model mode instead of the view, so they stay disabled both in the 3D view
  // and back in plan view.
  settings.modelMode = NumberOf(ModelMode::ThreeD);
  EXPECT_FALSE(Enabled(kViewTextureEffect));
  scene.SetPlanView(1);
  EXPECT_FALSE(Enabled(kViewTextureEffect));
}

TEST_F(DisplayTogglesTest, WithNothingLoadedEveryCommandIsDisabledAndKeepsItsCheckMark) {
  settings.dataLoaded = 0;
  // In the 3D view the 3D switches would be enabled if data were loaded, which leaves `dataLoaded`
  // as the one reason for them to be disabled here.
  Enter3DView();
  const int ids[] = {kViewSelect,
                     kView3D,
                     kViewRotate,
                     kViewIncreaseZScale,
                     kViewLightEffect,
                     kViewTextureEffect,
                     kView3DFrame,
                     kShowHideMesh,
                     kShowHideVelocityField,
                     kShowHideContourLine,
                     kShowHideColorShading,
                     kShowHideLegend,
                     kShowHideTitle,
                     kShowHideSimulationTime,
                     kShowHideXYZAxis,
                     kShowHidePoints,
                     kSwitchXAxisToDistance,
                     kShowHideBCVectors,
                     kAddContourLabel,
                     kDeleteContourLabel};
  for (int id : ids) {
    SCOPED_TRACE(id);
    const Shown shown = Update(id, true);
    EXPECT_FALSE(shown.enabled);
    EXPECT_TRUE(shown.checked);
  }
}

TEST_F(DisplayTogglesTest, LayerCommandsWithoutACurrentLayerAreDisabledAndDoNothing) {
  // A shapefile alone counts as loaded, but gives the scene no layer.
  CScene empty;
  // Initialized like the fixture's scene but given no layer group, so there is no current plot
  // layer to switch.
  empty.Initialize(&fonts, SettingsWindow());
  // The commands reach the scene through `context`, so replacing the pointer is enough and nothing
  // has to be registered again.
  context.scene = &empty;
  const int ids[] = {
      kShowHideMesh,         kShowHideBCVectors,        kShowHideVelocityField,
      kShowHideContourLine,  kShowHideFloodedContour,   kShowContourFloodAndLine,
      kShowHideColorShading, kShowUniformVelocityField, kShowContourLinesVariedColors};
  for (int id : ids) {
    SCOPED_TRACE(id);
    EXPECT_FALSE(Enabled(id));
    // `Execute` does not consult the enabled state: the handler still runs and reports the command
    // as taken. The handler itself therefore has to cope with having no layer.
    Run(id);
  }
  EXPECT_EQ(surface.redraws, 0);

  // Without a scene at all nothing is switched, and nothing breaks.
  context.scene = nullptr;
  // No values are compared from here on. The test passes if each handler checks for the null scene
  // before using it.
  for (int id : {kView3D, kViewIncreaseZScale, kShowHideLegend, kShowHideTitle, kShowHidePoints,
                 kShowHideXYZAxis})
    Run(id);
  toggles.OnKeyDown(kKeyLeft);
  toggles.OnDeleteKey();
  toggles.OnTextLabelChanged();
}

// --- Layer switches
// ----------------------------------------------------------------------------------

TEST_F(DisplayTogglesTest, LayerSwitchesFlipAndShowTheirState) {
  // The member pointer names the style field behind each command, so one loop can write and read
  // either field.
  struct Case {
    int id;
    int PlotLayerStyle::*field;
  } cases[] = {{kShowHideMesh, &PlotLayerStyle::meshLines},
               {kShowHideVelocityField, &PlotLayerStyle::vectors}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // Any non-zero value counts as on.
    layer->Style().*c.field = 3;
    EXPECT_TRUE(Checked(c.id));
    // Switching goes from 3 to 0 and then to 1, so the former value is not remembered: on is
    // stored as 1.
    Run(c.id);
    EXPECT_EQ(layer->GetStyle().*c.field, 0);
    EXPECT_FALSE(Update(c.id, true).checked);
    Run(c.id);
    EXPECT_EQ(layer->GetStyle().*c.field, 1);
  }
}

TEST_F(DisplayTogglesTest, BoundaryConditionVectorsSwitchTheMarkerTable) {
  // This switch lives in the layer's record table and not in its style, but follows the same rule:
  // 3 goes to 0, then to 1.
  layer->RecordTable().SetVisible(3);
  EXPECT_TRUE(Checked(kShowHideBCVectors));
  Run(kShowHideBCVectors);
  EXPECT_EQ(layer->GetRecordTable().GetVisible(), 0);
  EXPECT_FALSE(Update(kShowHideBCVectors, true).checked);
  Run(kShowHideBCVectors);
  EXPECT_EQ(layer->GetRecordTable().GetVisible(), 1);
}

TEST_F(DisplayTogglesTest, UniformVelocityFieldNeedsShownVectorsAndIsCheckedWhenUniform) {
  // With vectors hidden the command is disabled whatever the vector type.
  layer->Style().vectors = 0;
  layer->Style().vectorType = 1;
  EXPECT_FALSE(Enabled(kShowUniformVelocityField));
  layer->Style().vectors = 1;
  // Vector type 1 is not uniform, so the mark passed in as set has to be cleared. The command then
  // changes the type to 0, which is what the mark stands for.
  EXPECT_EQ(Update(kShowUniformVelocityField, true).checked, false);
  Run(kShowUniformVelocityField);
  EXPECT_EQ(layer->GetStyle().vectorType, 0);
  EXPECT_TRUE(Checked(kShowUniformVelocityField));
}

TEST_F(DisplayTogglesTest, VelocityFieldBindsTheDataSetsVelocitiesAgainEachTime) {
  CAxesFrame* axes = nullptr;
  const CMeshNode nodes[4] = {};
  // The axes frame is fetched after the extent has been computed from these four zeroed nodes, 2
  // by 2 by 1, and the test cannot go on without it.
  scene.ComputeDataExtent(nodes, 2, 2, 1, settings.originZ);
  axes = scene.GetAxesFrame();
  ASSERT_NE(axes, nullptr);
  // Moved off the origin so that the reset at the end of the test can be seen.
  axes->SetPosition(40, 30);

  // No data set: only the switch.
  Run(kShowHideVelocityField);
  EXPECT_EQ(layer->GetStyle().vectors, 1);
  EXPECT_EQ(layer->GetUVariable(), nullptr);

  CCaseData* caseData = dataStore.AddCaseData(kProject, 0);
  caseData->AddDataSet(kProject, 0, 2, 2, 1);
  CDataSet* dataSet = caseData->GetDataSet(kProject);
  dataSet->AddVariable("U Velocity (x)", 0, 2, 2, 1);
  // One of the pair alone is not a field.
  Run(kShowHideVelocityField);
  EXPECT_EQ(layer->GetUVariable(), nullptr);

  dataSet->AddVariable("V Velocity (y)", 1, 2, 2, 1);
  Run(kShowHideVelocityField);
  EXPECT_EQ(layer->GetStyle().vectors, 1);
  // Pointer comparison: the layer must refer to the data set's own variables. W stays null because
  // no such variable was added.
  EXPECT_EQ(layer->GetUVariable(), dataSet->GetVariable("U Velocity (x)"));
  EXPECT_EQ(layer->GetVVariable(), dataSet->GetVariable("V Velocity (y)"));
  EXPECT_EQ(layer->GetWVariable(), nullptr);
  // The layout has to be computed again before the position is read. After it the frame is back at
  // 0, 0 from the 40, 30 set above.
  axes->UpdateLayout(ClientWindow(settings));
  EXPECT_EQ(axes->GetPositionX(), 0);
  EXPECT_EQ(axes->GetPositionY(), 0);
  EXPECT_TRUE(Checked(kShowHideVelocityField));
}

// --- The contour family
// ------------------------------------------------------------------------------

TEST_F(DisplayTogglesTest, ContourFamilyShareOneStyleAndSwitchEachOther) {
  // `style` is the contour type: -1 for none, 0 for lines, 1 for flooded, 2 for both. It is held
  // apart from `contour`, which says whether contours are drawn, and the two can disagree.
  struct Look {
    int contour, style, shading, variedColours;
  };
  // The commands decide by style, not by `contour`. Shading turns {1, 2, 0, 0} into {0, 2, 1, 0}:
  // contours hidden, style kept. Flood and lines then finds its own style 2 and switches off,
  // giving {0, -1, 1, 0}, although nothing was being drawn.
  struct Case {
    const char* what;
    Look start;
    std::vector<int> commands;
    Look end;
  } cases[] = {
      {"lines on from nothing", {0, -1, 1, 1}, {kShowHideContourLine}, {1, 0, 1, 1}},
      {"lines off again",
       {0, -1, 1, 1},
       {kShowHideContourLine, kShowHideContourLine},
       {0, -1, 1, 1}},
      {"flooded after lines, then lines again",
       {1, 0, 1, 1},
       {kShowHideFloodedContour, kShowHideContourLine},
       {1, 0, 0, 1}},
      {"flooded off", {1, 1, 0, 0}, {kShowHideFloodedContour}, {0, -1, 0, 0}},
      {"flood and lines on", {0, -1, 1, 1}, {kShowContourFloodAndLine}, {1, 2, 0, 0}},
      {"shading on hides contours and keeps the style",
       {1, 2, 0, 0},
       {kShowHideColorShading},
       {0, 2, 1, 0}},
      {"then flood and lines finds its style and switches off",
       {1, 2, 0, 0},
       {kShowHideColorShading, kShowContourFloodAndLine},
       {0, -1, 1, 0}},
      {"shading off leaves contours alone", {1, 1, 1, 0}, {kShowHideColorShading}, {1, 1, 0, 0}},
      {"varied colours of lines", {1, 0, 0, 0}, {kShowContourLinesVariedColors}, {1, 0, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A reference into the layer, so the checks after the commands read the changed values without
    // fetching the style again.
    PlotLayerStyle& style = layer->Style();
    style.contour = c.start.contour;
    style.contourType = c.start.style;
    style.shading = c.start.shading;
    style.contourColourMode = c.start.variedColours;
    for (int id : c.commands) Run(id);
    EXPECT_EQ(style.contour, c.end.contour);
    EXPECT_EQ(style.contourType, c.end.style);
    EXPECT_EQ(style.shading, c.end.shading);
    EXPECT_EQ(style.contourColourMode, c.end.variedColours);
    // The check marks read the same state back.
    EXPECT_EQ(Checked(kShowHideContourLine), c.end.style == 0);
    EXPECT_EQ(Checked(kShowHideFloodedContour), c.end.style == 1);
    // Lines and flooded are marked by style alone, but this one also needs contours to be drawn.
    // After shading hides them, {0, 2, 1, 0} shows no mark here even though the style is still 2.
    EXPECT_EQ(Checked(kShowContourFloodAndLine), c.end.style == 2 && c.end.contour != 0);
    EXPECT_EQ(Checked(kShowHideColorShading), c.end.shading != 0);
    EXPECT_EQ(Enabled(kShowContourLinesVariedColors), c.end.contour != 0);
  }
}

// --- Legend, titles, points --------------------------------------------------------------------

TEST_F(DisplayTogglesTest, LegendTitleAndTimeAreOnOnlyAtExactlyOne) {
  // Unlike the layer switches above, where any non-zero value is on, these compare with 1. The
  // title and the time are labels 0 and 1 of the same list, so each must change without touching
  // the other.
  CColorLegend& legend = *scene.GetColorLegend();
  CTextLabelList& titles = *scene.GetTextLabelList("Title");
  CTextLabel& title = *titles.GetLabel(0);
  CTextLabel& time = *titles.GetLabel(1);

  // A value other than 1 reads as off: the command turns it on.
  legend.SetVisible(2);
  EXPECT_FALSE(Checked(kShowHideLegend));
  Run(kShowHideLegend);
  EXPECT_EQ(legend.GetVisible(), 1);
  Run(kShowHideLegend);
  EXPECT_EQ(legend.GetVisible(), 0);

  Run(kShowHideTitle);
  EXPECT_EQ(title.GetShown(), 0);
  EXPECT_EQ(time.GetShown(), 1);
  EXPECT_FALSE(Checked(kShowHideTitle));
  EXPECT_TRUE(Checked(kShowHideSimulationTime));
  Run(kShowHideSimulationTime);
  EXPECT_EQ(time.GetShown(), 0);
  EXPECT_EQ(title.GetShown(), 0);
  Run(kShowHideTitle);
  EXPECT_TRUE(Checked(kShowHideTitle));
  // Two legend runs, two title runs and one for the time, each drawing once.
  EXPECT_EQ(surface.redraws, 5);
}

TEST_F(DisplayTogglesTest, PointsSwitchTheScenesScatterPoints) {
  EXPECT_FALSE(Checked(kShowHidePoints));
  Run(kShowHidePoints);
  EXPECT_EQ(scene.GetScatterShown(), 1);
  EXPECT_TRUE(Checked(kShowHidePoints));
  Run(kShowHidePoints);
  EXPECT_EQ(scene.GetScatterShown(), 0);
}

// --- Mouse tools -------------------------------------------------------------------------------

TEST_F(DisplayTogglesTest, SelectAndRotateSwitchThemselvesOffTheOtherToolsStay) {
  // Rotate is disabled in plan view and its mark would stay unchecked, so the test needs the 3D
  // view.
  Enter3DView();
  struct Case {
    int id;
    int mode;
    bool togglesOff;
  } cases[] = {{kViewSelect, kToolSelect, true},
               {kViewRotate, kToolRotate, true},
               {kAddText, kToolAddText, false},
               {kAddContourLabel, kToolAddContourLabel, false},
               {kDeleteContourLabel, kToolDeleteContourLabel, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // Starts each row from a tool that is not in the table, so the first run has to replace it.
    toolState.m_nToolMode = kToolPan;
    Run(c.id);
    EXPECT_EQ(toolState.m_nToolMode, c.mode);
    // The mark of the add text command is left out of this test; its mode is still compared.
    if (c.id != kAddText) {
      EXPECT_TRUE(Checked(c.id));
    }
    Run(c.id);
    // A second run takes select and rotate back to no tool, while the other three set their own
    // mode again.
    EXPECT_EQ(toolState.m_nToolMode, c.togglesOff ? kToolNone : c.mode);
  }
  EXPECT_EQ(surface.redraws, 0);
}

// --- Keys ----------------------------------------------------------------------------------------

TEST_F(DisplayTogglesTest, ArrowKeysTurnOnlyTheThreeDViewByOneDegree) {
  scene.SetRotationX(-45.0), scene.SetRotationZ(-30.0);
  for (int key : {kKeyLeft, kKeyRight, kKeyUp, kKeyDown}) toggles.OnKeyDown(key);
  EXPECT_EQ(scene.GetRotationX(), -45.0);
  EXPECT_EQ(scene.GetRotationZ(), -30.0);
  EXPECT_EQ(surface.redraws, 0);

  Enter3DView();
  struct Case {
    int key;
    // The rows build on each other. Z goes from -30 to -31, -32 and back to -31 with left, left,
    // right; X goes to -46 with up, then -45 and -44 with down. A letter key changes nothing.
    double x, z;
  } cases[] = {{kKeyLeft, -45.0, -31.0}, {kKeyLeft, -45.0, -32.0}, {kKeyRight, -45.0, -31.0},
               {kKeyUp, -46.0, -31.0},   {kKeyDown, -45.0, -31.0}, {kKeyDown, -44.0, -31.0},
               {'A', -44.0, -31.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    toggles.OnKeyDown(c.key);
    EXPECT_EQ(scene.GetRotationX(), c.x);
    EXPECT_EQ(scene.GetRotationY(), 0.0);
    EXPECT_EQ(scene.GetRotationZ(), c.z);
  }
  // Seven keys but six redraws: the letter is not an arrow and does not draw.
  EXPECT_EQ(surface.redraws, 6);

  // The view is still 3D here, so it is the missing data alone that makes the arrow key do
  // nothing.
  settings.dataLoaded = 0;
  toggles.OnKeyDown(kKeyLeft);
  EXPECT_EQ(scene.GetRotationZ(), -31.0);
}

// Adds selectable texts to the base fixture. `Select` sets the selection through the labels' own
// hit test, and `OnDeleteKey` then works on whatever is selected.
class DeleteKeyTest : public DisplayTogglesTest {
 protected:
  // Three texts in a row in world coordinates, each a unit box; the press at `x` selects the
  // one it falls in, as the select tool's hit test does.
  DeleteKeyTest() {
    texts = scene.GetTextLabelList("Text");
    for (int n = 0; n < 3; ++n) {
      CTextLabel* label = texts->AddLabel(&fonts, "note " + std::to_string(n), n);
      label->SetWorldCoordinates(kWorldPosition);
      const double left = 10.0 * n;
      // Corners run from bottom left over top left and top right to bottom right. The boxes start
      // at x = 0, 10 and 20, which leaves wide gaps between them.
      label->SetCorner(left, 0.0, 0), label->SetCorner(left, 1.0, 1);
      label->SetCorner(left + 1.0, 1.0, 2), label->SetCorner(left + 1.0, 0.0, 3);
    }
  }
  // Every label gets a press of its own, inside its box if wanted, such as 20.5 for label 2, and
  // otherwise at -5, left of all boxes.
  void Select(std::vector<int> numbers) {
    for (int n = 0; n < 3; ++n) {
      const bool wanted = std::find(numbers.begin(), numbers.end(), n) != numbers.end();
      texts->GetLabel(n)->HitTest(wanted ? 10.0 * n + 0.5 : -5.0, 0.5);
    }
  }
  CTextLabelList* texts = nullptr;
};

TEST_F(DeleteKeyTest, TwoSelectedTextsAreAskedForOneByOneAndOnlyTheYesIsHidden) {
  Select({1, 2});
  // Answers are queued before the key and used in label order: No goes to label 1 and Yes to label
  // 2.
  platform.QueueAnswer(MessageAnswer::No);
  platform.QueueAnswer(MessageAnswer::Yes);
  toggles.OnDeleteKey();
  // Asserted rather than expected, because the loop below indexes both messages.
  ASSERT_EQ(platform.Messages().size(), 2u);
  for (std::size_t i = 0; i < 2; ++i)
    ExpectMessage(platform, i, "Are you sure you want to delete the selected text?",
                  "QOVA-GUI-Question", MessageButtons::YesNo, MessageIcon::Question);
  EXPECT_EQ(texts->GetLabel(0)->GetShown(), 1);
  EXPECT_EQ(texts->GetLabel(1)->GetShown(), 1);
  EXPECT_EQ(texts->GetLabel(2)->GetShown(), 0);
  // Hidden, not removed: the numbers stay as they were.
  EXPECT_EQ(texts->GetCount(), 3);
  EXPECT_EQ(surface.redraws, 1);
}

TEST_F(DeleteKeyTest, NothingSelectedAsksNothingAndStillRedraws) {
  Select({});
  toggles.OnDeleteKey();
  EXPECT_TRUE(platform.Messages().empty());
  EXPECT_EQ(surface.redraws, 1);
  // Without the list there is nothing to search, yet the key still redraws, so the count goes on
  // to 2.
  scene.RemoveTextLabelList("Text");
  toggles.OnDeleteKey();
  EXPECT_EQ(surface.redraws, 2);
}

TEST_F(DisplayTogglesTest, AChangedTextLabelGetsItsWorldCornersFromItsWindowBox) {
  CTextLabelList* texts = scene.GetTextLabelList("Text");
  // The older label is there to show that a call without an argument takes the newest one and
  // leaves the others alone.
  CTextLabel* older = texts->AddLabel(&fonts, "old", 0);
  CTextLabel* newest = texts->AddLabel(&fonts, "Bridge", 1);
  // 6 letters of 8 pixels by a height of 16 from (110, 220), y up.
  newest->SetFontHeight(16);
  newest->SetPosition(110.0, 220.0, 0.0);
  newest->MeasureText();
  newest->UpdateCorners();
  // Copied, so the expected values stay those from before the call.
  const Corners window = newest->GetWindowCorners();
  // Guards the test itself: a box without width or height would put the corners on top of each
  // other and the loop would prove little.
  ASSERT_NE(window.x[0], window.x[2]);
  ASSERT_NE(window.y[0], window.y[1]);

  toggles.OnTextLabelChanged();
  const Corners& world = newest->GetWorldCorners();
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    // The fake window: 2 pixels a unit from (10, 20) at the bottom left.
    EXPECT_NEAR(world.x[i], (window.x[i] - 10.0) / 2.0, 0.5);
    EXPECT_NEAR(world.y[i], (window.y[i] - 20.0) / 2.0, 0.5);
  }
  EXPECT_EQ(older->GetWorldCorners().x, (std::array<double, 4>{}));
  EXPECT_EQ(surface.redraws, 1);
}

TEST_F(DisplayTogglesTest, TheLabelTheDialogEditsGetsItsCornersEvenWhenANewerOneExists) {
  CTextLabelList* texts = scene.GetTextLabelList("Text");
  CTextLabel* edited = texts->AddLabel(&fonts, "Weir", 0);
  CTextLabel* newest = texts->AddLabel(&fonts, "Bridge", 1);
  edited->SetFontHeight(16);
  edited->SetPosition(110.0, 220.0, 0.0);
  edited->MeasureText();
  edited->UpdateCorners();
  const Corners window = edited->GetWindowCorners();

  // The label passed in wins over the newest. Falling back to the last one in the list would give
  // the corners to "Bridge" and leave the edited "Weir" with zeros.
  toggles.OnTextLabelChanged(edited);
  EXPECT_NEAR(edited->GetWorldCorners().x[2], (window.x[2] - 10.0) / 2.0, 0.5);
  EXPECT_NEAR(edited->GetWorldCorners().y[1], (window.y[1] - 20.0) / 2.0, 0.5);
  EXPECT_EQ(newest->GetWorldCorners().x, (std::array<double, 4>{}));
  EXPECT_EQ(surface.redraws, 1);
}

// --- The cross-section plot's x axis -------------------------------------------------------------

TEST_F(DisplayTogglesTest, DistanceAxisSwitchIsOnlyForCrossSectionsAndRemembersItsState) {
  EXPECT_TRUE(Enabled(kSwitchXAxisToDistance));
  EXPECT_FALSE(Update(kSwitchXAxisToDistance, true).checked);
  Run(kSwitchXAxisToDistance);
  EXPECT_EQ(state.m_bXAxisDistance, 1);
  // One more marker means that the section plot was drawn again with the new axis.
  EXPECT_EQ(state.m_nSectionMarker, 1);
  EXPECT_TRUE(Checked(kSwitchXAxisToDistance));

  // A hydrograph has no distance along it.
  state.m_nXYDataType = 1;
  EXPECT_FALSE(Update(kSwitchXAxisToDistance, false).enabled);
  // Disabled, the command leaves the mark as given even though the switch is still on underneath.
  // That is why the mark returns as soon as the data type is 0 again.
  EXPECT_FALSE(Update(kSwitchXAxisToDistance, false).checked);
  state.m_nXYDataType = 0;
  EXPECT_TRUE(Checked(kSwitchXAxisToDistance));

  Run(kSwitchXAxisToDistance);
  EXPECT_EQ(state.m_bXAxisDistance, 0);
  EXPECT_EQ(state.m_nSectionMarker, 2);
}

// --- Dry areas ----------------------------------------------------------------------------------

TEST_F(DisplayTogglesTest, DryAreaFlipsTheMeshLayerAndItsCheckMarkFollows) {
  // A layer starts with dry areas shown. The run below relies on that, so a different default has
  // to stop the test here.
  ASSERT_EQ(layer->GetStyle().dryArea, 1);
  EXPECT_TRUE(Checked(kShowHideDryArea));
  const int redraws = surface.redraws;
  Run(kShowHideDryArea);
  EXPECT_EQ(layer->GetStyle().dryArea, 0);
  EXPECT_FALSE(Checked(kShowHideDryArea));
  Run(kShowHideDryArea);
  EXPECT_EQ(layer->GetStyle().dryArea, 1);
  EXPECT_EQ(surface.redraws, redraws + 2);
  settings.dataLoaded = 0;
  EXPECT_FALSE(Enabled(kShowHideDryArea));
}

TEST_F(DisplayTogglesTest, DryAreaInThreeDSwitchesMeshAndWorkingPlaneToThePlanesOpposite) {
  settings.modelMode = NumberOf(ModelMode::ThreeD);
  CPlotLayer* plane = scene.AddLayerGroup("Plane_JK", 5)->AddLayer("Working Plane_JK", 66666);
  plane->Initialize("Working Plane_JK", 0, 66666);
  // Set opposite to the mesh layer's 1. The new value is taken from the plane, so both end at 1;
  // flipping each layer separately would leave the mesh at 0.
  plane->Style().dryArea = 0;
  planeState.m_nPlaneOrientation = 1;
  Run(kShowHideDryArea);
  EXPECT_EQ(plane->GetStyle().dryArea, 1);
  EXPECT_EQ(layer->GetStyle().dryArea, 1);
  // The working plane has to remain the current layer although the mesh layer was changed too. The
  // second run then takes both from 1 to 0.
  EXPECT_EQ(scene.GetCurrentPlotLayer(), plane);
  Run(kShowHideDryArea);
  EXPECT_EQ(plane->GetStyle().dryArea, 0);
  EXPECT_EQ(layer->GetStyle().dryArea, 0);
}

TEST_F(DisplayTogglesTest, DryAreaWithoutTheMeshLayerStillTogglesTheCurrentLayer) {
  CPlotLayer* other = scene.AddLayerGroup("results", 7)->AddLayer("results", 3);
  other->Initialize("results", 0, 3);
  // Breaks the match between the project and the layer's name, so the lookup of the mesh layer
  // finds nothing.
  settings.projectBasePath = "/data/elsewhere";
  // Group 0 becomes current; its layer is not named after the project.
  Run(kShowHideDryArea);
  EXPECT_EQ(scene.GetCurrentPlotLayer(), layer);
  EXPECT_EQ(layer->GetStyle().dryArea, 0);
  // The second layer keeps its starting value: the fallback flips the current layer and does not
  // reach into other groups.
  EXPECT_EQ(other->GetStyle().dryArea, 1);
}

}  // namespace
