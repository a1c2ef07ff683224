// The view's probe commands over a small turned case with a coordinate origin: Data > Probe...
// and Data > Extract from Polyline... with their update rules, the probe's three messages, the
// probe marker, and what the probe and polyline tools hand over. The probe is a recording host.

#include "view/ProbeCommands.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "FakeViewSurface.h"
#include "ProbeCase.h"
#include "SettingsScope.h"
#include "TestPlatform.h"
#include "model/NodeList.h"
#include "render/PlotLayer.h"
#include "render/PlotLayerGroup.h"
#include "render/Scene.h"
#include "view/CommandIds.h"
#include "view/CommandRouter.h"
#include "view/ProbeHost.h"
#include "view/ViewContext.h"
#include "view/ViewState.h"

namespace {

// The display works relative to this origin. It differs from zero on all three axes, so a marker
// placed without the subtraction fails the test.
constexpr double kOriginX = 90.0, kOriginY = 190.0, kOriginZ = 5.0;

// Each call is logged in order, so a test can check the sequence as well as what was called. The
// host also keeps the last node, which lets it answer a read like a real probe.
class CRecordingProbeHost : public IProbeHost {
 public:
  bool HasProbe() const override { return open; }
  void OpenProbe(CCaseData* data, CNodeList* list, int i, int j, int g) override {
    calls.push_back("open");
    caseData = data;
    polyline = list;
    // The node is stored as g, i, j, although the arguments come as i, j, g.
    fields = {g, i, j};
    open = true;
  }
  void FocusProbe() override { calls.push_back("focus"); }
  void DestroyProbe() override {
    calls.push_back("destroy");
    open = false;
  }
  std::optional<ProbeNode> ReadProbeNode() override {
    calls.push_back("read");
    // A closed probe has no node to give, and the caller has to cope with the empty result.
    return open ? std::optional<ProbeNode>(fields) : std::nullopt;
  }
  void ShowProbeNode(const ProbeNode& node) override {
    calls.push_back("show");
    fields = node;
  }
  void AddProbePolylinePoint(const std::string& name, int number, int id, double, double,
                             double) override {
    calls.push_back("point " + name + " " + std::to_string(number) + " " + std::to_string(id));
  }
  void CloseWizard() override { calls.push_back("close wizard"); }
  void CloseHistoryPlayer() override { calls.push_back("close history"); }

  // Tests set this directly to start with an open probe, without an "open" entry in the log.
  bool open = false;
  CCaseData* caseData = nullptr;
  CNodeList* polyline = nullptr;
  ProbeNode fields;
  std::vector<std::string> calls;
};

class ProbeCommandsTest : public testing::Test {
 protected:
  // The context carries null for the parts that these commands do not need here. It is bound to
  // settings, store, scene and surface, so those are declared before it.
  ProbeCommandsTest()
      : settings(*m_scope),
        probeCase(*store.AddCaseData("river", 0), "river"),
        context{&settings, &store, nullptr, &scene, &surface, nullptr},
        commands(context, state, toolState, host) {
    settings.projectBasePath = "river";
    settings.dataLoaded = 1;
    settings.originX = kOriginX, settings.originY = kOriginY, settings.originZ = kOriginZ;
    layer = scene.AddLayerGroup("river", 0)->AddLayer("river", 0);
    layer->Initialize("river", 0, 0);
    // One node in each list makes a list that was emptied differ from one that was left alone. The
    // "Probe" list is not filled here because it already holds the marker on node 1.
    for (const char* name : {"Monitor", "ExtractData"}) List(name).AddNode(2, 2, 1, 6);
    commands.Register(router);
  }

  CNodeList& List(const char* name) { return *layer->GetNodeList(name); }
  // The list must not be empty, so a test that removes the marker checks the count before it reads
  // it.
  const CNodePoint& Marker() { return *List("Probe").GetHead(); }
  void ExpectMarkerAt(int node) {
    const int i = node % CProbeCase::kNI, j = node / CProbeCase::kNI;
    EXPECT_DOUBLE_EQ(Marker().GetX(), CProbeCase::X(i, j) - kOriginX);
    EXPECT_DOUBLE_EQ(Marker().GetY(), CProbeCase::Y(i, j) - kOriginY);
    EXPECT_DOUBLE_EQ(Marker().GetZ(), CProbeCase::Z(i, j) - kOriginZ);
  }
  // Runs the update rule through the router, so the registration of the command is tested along
  // with the rule.
  CCmdUI Update(int id) {
    CCmdUI ui(id);
    router.Update(ui);
    return ui;
  }

  CTestPlatform platform;
  CSettingsScope m_scope;
  CGlobalSettings& settings;
  CCaseDataList store;
  CProbeCase probeCase;
  CScene scene;
  CFakeViewSurface surface;
  CViewState state;
  CToolState toolState;
  CViewContext context;
  CRecordingProbeHost host;
  CProbeCommands commands;
  CCommandRouter router;
  CPlotLayer* layer = nullptr;
};

TEST_F(ProbeCommandsTest, ProbeOpensTheProbeOnNodeOneWithTheProbeToolAndTheListsShown) {
  EXPECT_TRUE(router.Execute(kDataProbe));
  EXPECT_EQ(toolState.m_nToolMode, kToolProbe);
  EXPECT_EQ(List("Monitor").GetCount(), 0);
  EXPECT_EQ(List("ExtractData").GetCount(), 0);
  EXPECT_EQ(List("Probe").GetCount(), 1) << "the marker stays";
  EXPECT_EQ(layer->GetStyle().nodeLists, 1);
  // The wizard and the history player are closed before the probe opens, and the order is part of
  // the check.
  EXPECT_EQ(host.calls, (std::vector<std::string>{"close wizard", "close history", "open"}));
  EXPECT_EQ(host.caseData, store.GetCaseData(0));
  // The probe gets the layer's own list and not a copy, so both see the same points.
  EXPECT_EQ(host.polyline, layer->GetNodeList("ExtractData"));
  EXPECT_EQ(host.fields.g, 1);
  EXPECT_EQ(host.fields.i, 1);
  EXPECT_EQ(host.fields.j, 1);
  EXPECT_EQ(surface.redraws, 1);
}

// The open probe keeps its node and source; the points of the polyline go.
TEST_F(ProbeCommandsTest, ProbeAgainBringsTheOpenProbeForwardAndEmptiesThePolyline) {
  host.open = true;
  toolState.m_nToolMode = kToolPolyline;
  commands.OnDataProbe();
  // An open probe is brought forward and not opened a second time, so its node is not set back to
  // 1.
  EXPECT_EQ(host.calls, (std::vector<std::string>{"close wizard", "close history", "focus"}));
  EXPECT_EQ(List("ExtractData").GetCount(), 0);
  EXPECT_EQ(toolState.m_nToolMode, kToolProbe);
}

TEST_F(ProbeCommandsTest, ExtractFromPolylineOpensTheProbeWithThePolylineToolAndNoMarker) {
  EXPECT_TRUE(router.Execute(kDataExtractFromPolyline));
  EXPECT_EQ(toolState.m_nToolMode, kToolPolyline);
  EXPECT_EQ(List("Monitor").GetCount(), 0);
  // The two commands clear opposite lists: this one drops the marker and keeps the polyline
  // points, while Probe keeps the marker and drops the points. Both clear the monitor list.
  EXPECT_EQ(List("Probe").GetCount(), 0);
  EXPECT_EQ(List("ExtractData").GetCount(), 1) << "the points clicked so far stay";
  EXPECT_EQ(layer->GetStyle().nodeLists, 1);
  EXPECT_EQ(host.calls, (std::vector<std::string>{"close wizard", "close history", "open"}));
  EXPECT_EQ(host.polyline, layer->GetNodeList("ExtractData"));
}

TEST_F(ProbeCommandsTest, EachCommandIsEnabledWithDataAndCheckedInItsOwnToolMode) {
  struct Case {
    int loaded;
    int toolMode;
    bool probeChecked;
    bool polylineChecked;
  };
  // The last row shows that the two rules are independent: without data the command is disabled,
  // yet it keeps its check mark as long as its tool is active.
  for (const Case& c : {Case{1, kToolProbe, true, false}, Case{1, kToolPolyline, false, true},
                        Case{1, kToolPan, false, false}, Case{0, kToolProbe, true, false}}) {
    settings.dataLoaded = c.loaded;
    toolState.m_nToolMode = c.toolMode;
    const CCmdUI probe = Update(kDataProbe);
    const CCmdUI polyline = Update(kDataExtractFromPolyline);
    EXPECT_EQ(probe.IsEnabled(), c.loaded != 0);
    EXPECT_EQ(polyline.IsEnabled(), c.loaded != 0);
    EXPECT_EQ(probe.IsChecked(), c.probeChecked) << c.toolMode;
    EXPECT_EQ(polyline.IsChecked(), c.polylineChecked) << c.toolMode;
  }
}

// I was typed as 1 after the probe moved to G = 7 (I = 3, J = 2): G decides the place.
TEST_F(ProbeCommandsTest, TheNodeMessageMovesTheMarkerToNodeGInDisplayCoordinates) {
  host.open = true;
  host.fields = {7, 1, 2};
  // With the marker gone, the message has to create one and cannot just move it.
  List("Probe").RemoveAll();
  EXPECT_EQ(commands.OnProbeNodeChanged(), 0);
  ASSERT_EQ(List("Probe").GetCount(), 1) << "the marker is made again";
  EXPECT_EQ(Marker().GetGridIndex(), 7);
  EXPECT_EQ(Marker().GetI(), 1);
  EXPECT_EQ(Marker().GetJ(), 2);
  ExpectMarkerAt(6);
  EXPECT_EQ(layer->GetStyle().nodeLists, 1);
  EXPECT_EQ(surface.redraws, 1);

  // This G is one past the last node. The message must leave the marker where it was, with its old
  // index.
  host.fields = {CProbeCase::kNodes + 1, 1, 4};
  commands.OnProbeNodeChanged();
  ExpectMarkerAt(6);
  EXPECT_EQ(Marker().GetGridIndex(), 7) << "nothing is read past the mesh";
}

TEST_F(ProbeCommandsTest, TheNodeMessageWithoutAProbeShowsTheListsAndRedraws) {
  // The lists are hidden first, so the 1 below can only come from the message. With no probe to
  // read from, the marker stays on node 1.
  layer->Style().nodeLists = 0;
  commands.OnProbeNodeChanged();
  EXPECT_EQ(layer->GetStyle().nodeLists, 1);
  EXPECT_EQ(Marker().GetGridIndex(), 1);
  EXPECT_EQ(surface.redraws, 1);
}

TEST_F(ProbeCommandsTest, TheCloseMessagePansAgainAndRestartsThePolylineCount) {
  host.open = true;
  toolState.m_nToolMode = kToolPolyline;
  // A count left at 3 would make the next polyline go on from the old numbering, so closing has to
  // set it back to 0.
  toolState.m_nToolStage = 3;
  layer->Style().nodeLists = 1;
  EXPECT_EQ(commands.OnProbeDialogClosed(), 0);
  EXPECT_EQ(host.calls, std::vector<std::string>{"destroy"});
  EXPECT_EQ(toolState.m_nToolMode, kToolPan);
  EXPECT_EQ(toolState.m_nToolStage, 0);
  EXPECT_EQ(layer->GetStyle().nodeLists, 0);
  EXPECT_EQ(surface.redraws, 1);
}

TEST_F(ProbeCommandsTest, ThePolylineMessageTakesUpThePolylineToolWithoutTheMarker) {
  toolState.m_nToolMode = kToolProbe;
  toolState.m_nToolStage = 2;
  EXPECT_EQ(commands.OnProbePolylineTool(), 0);
  EXPECT_EQ(toolState.m_nToolMode, kToolPolyline);
  // Unlike the close message, this one leaves the stage as it is, so points clicked before the
  // change of tool keep their numbers. It also leaves the redraw to others.
  EXPECT_EQ(toolState.m_nToolStage, 2) << "the count goes on";
  EXPECT_EQ(List("Probe").GetCount(), 0);
  EXPECT_EQ(surface.redraws, 0);
}

TEST_F(ProbeCommandsTest, AProbePressMarksTheNearestNodeAndShowsItInTheProbe) {
  host.open = true;
  // The press is a little off the node on both axes, so the nearest node has to be searched for.
  // Node i = 3, j = 2 has index 2 x 4 + 3 = 11 and therefore G = 12.
  commands.ProbeNodeAt(CProbeCase::X(3, 2) + 0.4, CProbeCase::Y(3, 2) - 0.3);
  EXPECT_EQ(Marker().GetI(), 4);
  EXPECT_EQ(Marker().GetJ(), 3);
  EXPECT_EQ(Marker().GetK(), 1);
  EXPECT_EQ(Marker().GetGridIndex(), 12);
  ExpectMarkerAt(11);
  EXPECT_EQ(host.calls, std::vector<std::string>{"show"});
  EXPECT_EQ(host.fields.g, 12);
  EXPECT_EQ(host.fields.i, 4);
  EXPECT_EQ(host.fields.j, 3);
  EXPECT_EQ(surface.redraws, 1);

  // The dead node is a node like any other; a point that is no number changes nothing.
  commands.ProbeNodeAt(CProbeCase::X(1, 2), CProbeCase::Y(1, 2));
  EXPECT_EQ(Marker().GetGridIndex(), CProbeCase::kDeadNode + 1);
  // A coordinate that is not a number has no nearest node, so the marker and the probe keep the
  // previous one. The view is still redrawn, which is why there are three redraws but two "show"
  // calls.
  commands.ProbeNodeAt(std::numeric_limits<double>::quiet_NaN(), 0.0);
  EXPECT_EQ(Marker().GetGridIndex(), CProbeCase::kDeadNode + 1);
  EXPECT_EQ(host.calls.size(), 2u);
  EXPECT_EQ(surface.redraws, 3);
}

TEST_F(ProbeCommandsTest, AProbePressWithoutAProbeMovesTheMarkerOnly) {
  commands.ProbeNodeAt(CProbeCase::X(1, 0), CProbeCase::Y(1, 0));
  EXPECT_EQ(Marker().GetGridIndex(), 2);
  // The marker belongs to the view and moves with or without a probe, but nothing is sent to a
  // host that has none open.
  EXPECT_TRUE(host.calls.empty());
}

TEST_F(ProbeCommandsTest, AClickedPolylinePointGoesToAnOpenProbeAndRaisesTheCount) {
  // False means that no probe took the point, so the count must not move either.
  EXPECT_FALSE(commands.AddClickedPolylinePoint("Poly_0", 0, 0, 1.0, 2.0, 3.0));
  EXPECT_TRUE(host.calls.empty());
  EXPECT_EQ(toolState.m_nToolStage, 0);
  host.open = true;
  EXPECT_TRUE(commands.AddClickedPolylinePoint("Poly_2", 2, 40, 1.0, 2.0, 3.0));
  EXPECT_EQ(host.calls, std::vector<std::string>{"point Poly_2 2 40"});
  // The stage is the number of the point plus one, 2 + 1 = 3. It started at 0 here, so it was set
  // from the number and not just raised by one.
  EXPECT_EQ(toolState.m_nToolStage, 3);
  EXPECT_EQ(surface.redraws, 1);
}

// An activation or a project opening replaces the data: the probe goes and nothing else moves.
TEST_F(ProbeCommandsTest, ClosingTheProbeForNewDataLeavesTheToolAlone) {
  host.open = true;
  toolState.m_nToolMode = kToolPolyline;
  toolState.m_nToolStage = 2;
  commands.CloseDataProbe();
  // Compare the close message, which also goes back to panning, resets the count and redraws. Here
  // the tool and the count must survive the change of data.
  EXPECT_EQ(host.calls, std::vector<std::string>{"destroy"});
  EXPECT_EQ(toolState.m_nToolMode, kToolPolyline);
  EXPECT_EQ(toolState.m_nToolStage, 2);
  EXPECT_EQ(surface.redraws, 0);
}

}  // namespace
