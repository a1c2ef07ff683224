// The mouse dispatch over a fake window with a coordinate origin: what every mode shares (the
// press, the drag, the release tail, the double click, the right button, the read-out in pane
// 3), seen by a recording tool, and the saves a press makes for the navigation tools.

#include "view/MouseDispatch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeMouseHost.h"
#include "FakeViewSurface.h"
#include "ProbeCase.h"
#include "SettingsScope.h"
#include "model/MapTransform.h"
#include "render/PlotLayer.h"
#include "render/PlotLayerGroup.h"
#include "render/Scene.h"
#include "view/ImagePlacement.h"
#include "view/ViewContext.h"
#include "view/ViewState.h"
#include "view/ZoomCommands.h"
#include "view/tools/IMouseTool.h"
#include "view/tools/ToolTable.h"

namespace {

// Three different values that are not zero, so that a model point which lacks the origin, or takes
// it from the wrong axis, differs from the expected one.
constexpr double kOriginX = 90.0, kOriginY = 190.0, kOriginZ = 5.0;

// Writes down every call with the event's points and the state's press point at the time.
class CRecordingTool : public IMouseTool {
 public:
  // The tool state is held by reference and must outlive the recorder.
  explicit CRecordingTool(const CToolState& tools) : m_tools(tools) {}

  // Event and press point are copies, so later calls cannot change what was recorded.
  struct Call {
    std::string what;
    CToolEvent event;
    CPixelPoint press;
  };

  void OnPress(const CToolEvent& e) override { Record("press", e); }
  void OnDrag(const CToolEvent& e) override { Record("drag", e); }
  // The result tells the dispatch whether to go on with the shared end of a release; a test sets
  // runTail to false to play a tool that ends the release itself.
  bool OnRelease(const CToolEvent& e) override {
    Record("release", e);
    return runTail;
  }
  void OnDoubleClick(const CToolEvent& e) override { Record("double", e); }
  // A key has no event, so its points stay at their defaults. The code is written in decimal: 0x25
  // becomes "key 37".
  void OnKey(int key) override { calls.push_back({"key " + std::to_string(key), {}, {}}); }

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const Call& call : calls) names.push_back(call.what);
    return names;
  }

  bool runTail = true;
  std::vector<Call> calls;

 private:
  void Record(const std::string& what, const CToolEvent& e) {
    calls.push_back({what, e, m_tools.m_ptPress});
  }
  const CToolState& m_tools;
};

// The order of the declarations is the order of construction: the context needs the store, scene
// and surface, the zoom commands need the context, states and placement, and the dispatch takes
// all of these with the table and the host. Keep a member below those it is built from.
class MouseDispatchTest : public testing::Test {
 protected:
  MouseDispatchTest()
      : settings(*m_scope),
        probeCase(*store.AddCaseData("river", 0), "river"),
        context{&settings, &store, nullptr, &scene, &surface, nullptr},
        zoom(context, state, placement, toolState),
        host(surface),
        dispatch(context, state, toolState, table, zoom, host),
        tool(toolState) {
    settings.projectBasePath = "river";
    settings.dataLoaded = 1;
    settings.dataKind = 1;
    settings.originX = kOriginX, settings.originY = kOriginY, settings.originZ = kOriginZ;
    layer = scene.AddLayerGroup("river", 0)->AddLayer("river", 0);
    layer->Initialize("Plane_IJ", 0, 0);
    layer->SetGrid(probeCase.mesh->Nodes().data(), CProbeCase::kNI, CProbeCase::kNJ, 1);
    layer->SetNodeCodes(probeCase.mesh->normalCode, probeCase.mesh->deadCode,
                        probeCase.mesh->specialCode);
    layer->SetVariableValues(&probeCase.AddVariable("Depth", 3.0));
    // The table refers to this very recorder and does not copy it, so a test can read the calls
    // from the member afterwards.
    table.Register(kToolSelect, tool);
    toolState.m_nToolMode = kToolSelect;
  }

  CSettingsScope m_scope;
  CGlobalSettings& settings;
  CCaseDataList store;
  CProbeCase probeCase;
  CScene scene;
  CFakeViewSurface surface;
  CViewContext context;
  CViewState state;
  CToolState toolState;
  CImagePlacement placement;
  CToolTable table;
  CZoomCommands zoom;
  CFakeMouseHost host;
  CMouseDispatch dispatch;
  CRecordingTool tool;
  CPlotLayer* layer = nullptr;
};

TEST_F(MouseDispatchTest, AToolGetsEachEventWithItsWindowWorldAndModelPoints) {
  dispatch.OnLButtonDown(30, 100);
  // The move counts as a drag because the press before it set the button state; the flag passed
  // here is not enough on its own.
  dispatch.OnMouseMove(50, 90, true);
  dispatch.OnLButtonUp(70, 80);
  dispatch.OnLButtonDblClk(70, 80);
  ASSERT_EQ(tool.Names(), (std::vector<std::string>{"press", "drag", "release", "double"}));
  struct Expected {
    int x, y;
    bool left;
  };
  // The button is reported up for the release, since it has just been let go, and down for the
  // double click, which is itself a press.
  const Expected expected[] = {{30, 100, true}, {50, 90, true}, {70, 80, false}, {70, 80, true}};
  for (std::size_t k = 0; k < tool.calls.size(); ++k) {
    SCOPED_TRACE(tool.calls[k].what);
    const CToolEvent& e = tool.calls[k].event;
    EXPECT_EQ(e.window, (CPixelPoint{expected[k].x, expected[k].y}));
    EXPECT_EQ(e.leftButton, expected[k].left);
    // The fake window: world = (x - 10) / 2 across, (480 - y - 20) / 2 upwards.
    EXPECT_DOUBLE_EQ(e.worldX, (expected[k].x - 10) / 2.0);
    // For the press at (30, 100) this gives world (10, 180) and, with the origin added, model
    // (100, 370). Window y grows downwards, hence the subtraction.
    EXPECT_DOUBLE_EQ(e.worldY, (460 - expected[k].y) / 2.0);
    EXPECT_DOUBLE_EQ(e.worldZ, 0.0);
    EXPECT_DOUBLE_EQ(e.modelX, e.worldX + kOriginX);
    EXPECT_DOUBLE_EQ(e.modelY, e.worldY + kOriginY);
    EXPECT_DOUBLE_EQ(e.modelZ, kOriginZ);
  }
}

TEST_F(MouseDispatchTest, APressInAToolHoldsTheButtonFromThePressPointUntilTheRelease) {
  dispatch.OnLButtonDown(30, 100);
  EXPECT_EQ(toolState.m_bLButtonDown, 1);
  EXPECT_EQ(toolState.m_ptPress, (CPixelPoint{30, 100}));
  EXPECT_EQ(toolState.m_ptLast, (CPixelPoint{30, 100}));
  dispatch.OnLButtonUp(31, 101);
  EXPECT_EQ(toolState.m_bLButtonDown, 0);
  // The press point outlives the release; only the button state is cleared.
  EXPECT_EQ(toolState.m_ptPress, (CPixelPoint{30, 100}));
}

TEST_F(MouseDispatchTest, WithoutDataOrInModeZeroNothingHappensButTheCursorStays) {
  struct Case {
    int dataLoaded, mode;
  };
  for (const Case c : {Case{0, kToolSelect}, Case{1, kToolNone}}) {
    SCOPED_TRACE(c.mode);
    settings.dataLoaded = c.dataLoaded;
    toolState.m_nToolMode = c.mode;
    // The recorder is registered for mode 0 as well, so its silence there must come from the
    // dispatch and not from an empty place in the table.
    table.Register(kToolNone, tool);
    tool.calls.clear();
    host.paneTexts.clear();
    dispatch.OnLButtonDown(30, 100);
    dispatch.OnMouseMove(40, 100, true);
    EXPECT_EQ(toolState.m_bLButtonDown, 0);
    EXPECT_EQ(toolState.m_ptPress, (CPixelPoint{}));
    for (const auto& call : tool.calls) EXPECT_NE(call.what, "press");
    for (const auto& call : tool.calls) EXPECT_NE(call.what, "drag");
    // The read-out depends on the data alone: mode 0 with data still writes it, a tool without
    // data does not.
    EXPECT_EQ(host.paneTexts.empty(), c.dataLoaded == 0);
  }
  // Without data not even the release reaches the tool; the wheel does nothing either.
  settings.dataLoaded = 0;
  tool.calls.clear();
  dispatch.OnLButtonUp(30, 100);
  dispatch.OnLButtonDblClk(30, 100);
  dispatch.OnMouseWheel(120);
  EXPECT_TRUE(tool.calls.empty());
  // Nothing in this test sets the extent, so 100 is its starting value, which a wheel step that
  // took effect would have changed.
  EXPECT_DOUBLE_EQ(state.m_dXMax, 100.0);
  EXPECT_EQ(surface.redraws, 0);
}

TEST_F(MouseDispatchTest, AMoveWithTheButtonUpOnlyWritesPane3InEveryMode) {
  // One recorder per mode, so a call can be traced to the mode that made it. The table keeps their
  // addresses, so the vector must not grow once they are registered.
  std::vector<CRecordingTool> tools(kToolModeLimit, CRecordingTool(toolState));
  for (int mode = 0; mode < kToolModeLimit; ++mode) table.Register(mode, tools[mode]);
  for (int mode = 0; mode < kToolModeLimit; ++mode) {
    SCOPED_TRACE(mode);
    toolState.m_nToolMode = mode;
    host.paneTexts.clear();
    const double xMin = state.m_dXMin, rotation = scene.GetRotationZ();
    dispatch.OnMouseMove(60 + mode, 200, false);
    // A button held without a press in the tool is no drag either.
    dispatch.OnMouseMove(61 + mode, 200, true);
    EXPECT_TRUE(tools[mode].calls.empty());
    // One text for each of the two moves, whether or not the button is reported as held.
    EXPECT_EQ(host.paneTexts.size(), 2u);
    EXPECT_EQ(toolState.m_bLButtonDown, 0);
    EXPECT_EQ(state.m_dXMin, xMin);
    EXPECT_EQ(scene.GetRotationZ(), rotation);
  }
  EXPECT_EQ(surface.redraws, 0);
}

TEST_F(MouseDispatchTest, ReadOutIsTheCurrentLayersTextOfTheModelPointInMapCoordinates) {
  // The cosine and sine belong to one angle (0.36 + 0.64 = 1) and the offsets are not zero, so a
  // read-out in plain model coordinates would differ from the expected text.
  settings.geoCos = 0.6, settings.geoSin = 0.8, settings.geoX0 = 1000.0, settings.geoY0 = -50.0;
  // Near node (2, 1): model (103.6, 205.2), world (13.6, 15.2), window (37.2, 429.6).
  dispatch.OnMouseMove(37, 430, false);
  ASSERT_EQ(host.paneTexts.size(), 1u);
  const MapTransform map{0.6, 0.8, 1000.0, -50.0};
  // Whole pixels shift the point slightly: (37 - 10) / 2 = 13.5 and (460 - 430) / 2 = 15.0, which
  // is why these numbers stand here and not 13.6 and 15.2.
  EXPECT_EQ(host.paneTexts[0], layer->FormatProbeText(13.5 + kOriginX, 15.0 + kOriginY, 1, map));
  // Checks the node by itself, as the comparison above would also hold if both texts named a wrong
  // one. Node (2, 1) counted from 0 is I = 3, J = 2.
  EXPECT_NE(host.paneTexts[0].find("I = 3  J = 2"), std::string::npos) << host.paneTexts[0];
  // The drag work comes first, then the read-out.
  dispatch.OnLButtonDown(35, 430);
  dispatch.OnMouseMove(37, 432, true);
  EXPECT_EQ(tool.calls.back().what, "drag");
  // One text from the first move and one from the drag; the press between them writes none.
  EXPECT_EQ(host.paneTexts.size(), 2u);
}

TEST_F(MouseDispatchTest, AReleaseWithoutAPressRunsTheToolWithTheStoredPressPoint) {
  // Set by hand with no press before it, so the tool must see this point unchanged and not the
  // place of the release.
  toolState.m_ptPress = {12, 34};
  dispatch.OnLButtonUp(50, 60);
  ASSERT_EQ(tool.Names(), (std::vector<std::string>{"release"}));
  EXPECT_EQ(tool.calls[0].press, (CPixelPoint{12, 34}));
  EXPECT_EQ(tool.calls[0].event.window, (CPixelPoint{50, 60}));
}

TEST_F(MouseDispatchTest, TheReleaseTailEndsInteractiveModeUnlessTheToolEndsTheRelease) {
  for (const bool tail : {true, false}) {
    SCOPED_TRACE(tail);
    tool.runTail = tail;
    // Set again in each round, because the round with the tail ends the mode.
    scene.SetInteractive(1);
    surface.redraws = 0;
    dispatch.OnLButtonDown(30, 100);
    dispatch.OnLButtonUp(30, 100);
    EXPECT_EQ(scene.GetInteractive(), tail ? 0 : 1);
    EXPECT_EQ(surface.redraws, tail ? 1 : 0);
  }
  // Outside interactive mode the tail draws nothing; the overlay of the press goes.
  tool.runTail = true;
  scene.SetInteractive(0);
  surface.redraws = 0;
  // Overlay repaints are counted apart from scene redraws: here the overlay is cleared once while
  // the scene is not drawn again.
  host.overlayRepaints = 0;
  dispatch.OnLButtonDown(30, 100);
  dispatch.OnLButtonUp(30, 100);
  EXPECT_EQ(surface.redraws, 0);
  EXPECT_EQ(host.overlayRepaints, 1);
  // Mode 0 has no tool, but its release still ends the interactive mode of a wheel step.
  toolState.m_nToolMode = kToolNone;
  scene.SetInteractive(1);
  dispatch.OnLButtonUp(30, 100);
  EXPECT_EQ(scene.GetInteractive(), 0);
  // The counter still stood at 0 from the check above, so this one redraw belongs to the release
  // in mode 0.
  EXPECT_EQ(surface.redraws, 1);
}

TEST_F(MouseDispatchTest, ADoubleClickRunsPressAndReleaseOfTheFirstClickAndReleaseOfTheSecond) {
  // As the window reports it: press, release, double click, release.
  dispatch.OnLButtonDown(30, 100);
  dispatch.OnLButtonUp(30, 100);
  dispatch.OnLButtonDblClk(30, 100);
  dispatch.OnLButtonUp(30, 100);
  EXPECT_EQ(tool.Names(), (std::vector<std::string>{"press", "release", "double", "release"}));
  EXPECT_EQ(toolState.m_bLButtonDown, 0);
}

TEST_F(MouseDispatchTest, TheRightButtonAndKeysChangeNoToolState) {
  dispatch.OnLButtonDown(30, 100);
  // The right button comes up far from the press while the left one is still held, so a dispatch
  // that mixed up the two would move the press point or end the drag.
  dispatch.OnRButtonUp(200, 200);
  EXPECT_EQ(toolState.m_bLButtonDown, 1);
  EXPECT_EQ(toolState.m_ptPress, (CPixelPoint{30, 100}));
  EXPECT_EQ(toolState.m_nToolMode, kToolSelect);
  dispatch.OnKeyDown(0x25);
  EXPECT_EQ(tool.Names(), (std::vector<std::string>{"press", "key 37"}));
}

TEST_F(MouseDispatchTest, APressSavesWhatTheNavigationToolsMoveFrom) {
  scene.SetRotationX(15.0), scene.SetRotationY(-5.0), scene.SetRotationZ(40.0);
  // All fourteen limits set here and below are different numbers, so a value saved in the wrong
  // place or order shows up.
  state.m_dXMin = 1, state.m_dXMax = 2, state.m_dYMin = 3, state.m_dYMax = 4;
  state.m_dZMin = 5, state.m_dZMax = 6;
  placement.m_dImageRect = {7, 8, 9, 10};
  placement.m_dImageExtent = {11, 12, 13, 14};
  const std::array<double, 6> extent{1, 2, 3, 4, 5, 6};
  const std::array<double, 4> window{7, 8, 9, 10}, home{11, 12, 13, 14}, untouched{};
  struct Case {
    int mode;
    bool extentSaved, imageSaved;
  };
  // Panning saves the extent and the image placement, panning the image saves the placement alone,
  // and selecting saves neither. The fixture registers a tool for kToolSelect alone, so in the two
  // pan modes the saving is done without any tool.
  for (const Case c : {Case{kToolPan, true, true}, Case{kToolPanImage, false, true},
                       Case{kToolSelect, false, false}}) {
    SCOPED_TRACE(c.mode);
    toolState.m_nToolMode = c.mode;
    // Cleared in each round, or the values saved by the round before would still be there and hide
    // a missing or unwanted save.
    toolState.m_dPressExtent = {};
    toolState.m_dPressImageRect = {};
    toolState.m_dPressImageExtent = {};
    toolState.m_dPressAngles = {};
    dispatch.OnLButtonDown(30, 100);
    dispatch.OnLButtonUp(30, 100);
    const std::array<double, 6> noExtent{};
    EXPECT_EQ(toolState.m_dPressExtent, c.extentSaved ? extent : noExtent);
    EXPECT_EQ(toolState.m_dPressImageRect, c.imageSaved ? window : untouched);
    EXPECT_EQ(toolState.m_dPressImageExtent, c.imageSaved ? home : untouched);
    // The angles are expected in all three modes, unlike the extent and the image.
    EXPECT_EQ(toolState.m_dPressAngles, (std::array<double, 3>{15.0, -5.0, 40.0}));
  }
}

TEST(ToolTable, KeepsOneToolPerModeAndRefusesModesOutsideTheNumbering) {
  CToolState state;
  CRecordingTool first(state), second(state);
  CToolTable table;
  EXPECT_EQ(table.Find(kToolZoomBox), nullptr);
  EXPECT_TRUE(table.Register(kToolZoomBox, first));
  // Registering a mode again succeeds and replaces the tool; the comparison by address shows that
  // the table refers to the tool it was given.
  EXPECT_TRUE(table.Register(kToolZoomBox, second));
  EXPECT_EQ(table.Find(kToolZoomBox), &second);
  EXPECT_TRUE(table.Register(kToolSelectHydraulicStructure, first));
  EXPECT_EQ(table.Find(kToolSelectHydraulicStructure), &first);
  // The limit is one past the last valid mode. It and negative modes are refused, and looking them
  // up gives null and does not read outside the table.
  EXPECT_FALSE(table.Register(kToolModeLimit, first));
  EXPECT_FALSE(table.Register(-1, first));
  EXPECT_EQ(table.Find(kToolModeLimit), nullptr);
  EXPECT_EQ(table.Find(-1), nullptr);
}

}  // namespace
