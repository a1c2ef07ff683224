/*
 * Drives the history commands directly, through the router and through the player, over history
 * files written to a temporary case folder, and checks the results stages, host calls, redraws and
 * node values that follow. The fixture activates a 3 x 2 mesh before any history is opened, and
 * gives the commands and the recording host to each other. Frame and node numbers are built into
 * the sample values, so a single value tells which frame is loaded.
 */
#include "view/HistoryCommands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ActivationFixture.h"
#include "FlowHistoryBytes.h"
#include "MessageExpectations.h"
#include "RecordingHistoryHost.h"
#include "dialogs/HistoryPlayback.h"
#include "view/CommandIds.h"
#include "view/CommandRouter.h"
#include "view/HistoryHost.h"
#include "view/ResultsLayers.h"

namespace {

// The 3 x 2 mesh's six nodes, all wet, frame k's surface 10 k + m.
std::string FlowHistory(int frames, bool bank = false) {
  std::string bytes;
  for (int frame = 1; frame <= frames; ++frame) {
    std::vector<HistoryNodeBytes> nodes;
    for (int m = 0; m < 6; ++m) {
      HistoryNodeBytes node;
      node.index = m + 1;
      node.bed = 1.0f;
      node.surface = 10.0f * static_cast<float>(frame) + static_cast<float>(m);
      // Node m sits in column m % 3 and row m / 3, so node 4 of frame 2 gets x = 1000 + 10 + 2 =
      // 1012 and y = 2010.
      node.bankX = static_cast<float>(1000 + 10 * (m % 3) + frame);
      node.bankY = static_cast<float>(2000 + 10 * (m / 3));
      nodes.push_back(node);
    }
    bytes += FlowHistoryRecordBytes(60.0 * frame, 60.0 * frame, nodes, bank);
  }
  return bytes;
}

class HistoryCommands : public ActivationTest {
 protected:
  HistoryCommands() : commands(context, state, counters, activation, display, history) {
    history.commands = &commands;
    commands.Register(router);
    state.m_strProjectName = "river";
    EXPECT_EQ(activation.ActivateDataSet(1, WriteMesh(GeometryPath(), Mesh2D(3, 2)), 1), 1);
    // Drops whatever setting up the mesh has counted, so Refreshes sees only what the test does.
    surface.redraws = 0;
  }

  // Each showing of the variable ends in one redraw.
  int Refreshes() const { return surface.redraws; }

  bool Enabled(int id) {
    CCmdUI ui(id);
    router.Update(ui);
    return ui.IsEnabled();
  }
  double Surface(int n) { return Data()->GetVariable("Water Surface")->GetValue(n); }

  CRecordingHistoryHost history;
  CHistoryCommands commands;
  CCommandRouter router;
};

TEST_F(HistoryCommands, FlowHistoryFileOpensTheHistoryAndItsPlayerAndEnablesItsCommands) {
  folder.Write("river_Case-1/river.his", FlowHistory(3));
  // Stands for sediment results already open; opening the flow history has to clear it to 0.
  settings.sedimentResultStage = 2;
  commands.OnVisualizationFlowHistoryFile();
  EXPECT_EQ(settings.flowResultStage, 4);
  EXPECT_EQ(settings.sedimentResultStage, 0);
  EXPECT_EQ(history.calls, (std::vector<std::string>{"CloseWizard", "CloseDataProbe", "Open 0 3"}));
  EXPECT_EQ(state.m_strHistoryFolder, CaseFolder());
  for (const int id : {kPlayFrame, kNextFrame, kFirstFrame, kVisualizationFlowHistoryFileEditor,
                       kHistoryFileEditor, kExportFlowHistoryAsText})
    EXPECT_TRUE(Enabled(id)) << id;
  EXPECT_FALSE(Enabled(kVisualizationSedimentHistoryFileEditor));
  router.Execute(kLastFrame);
  // The last frame is 3, so node 5 holds 10 * 3 + 5 = 35; the two redraws are one for opening the
  // history and one for this step.
  EXPECT_DOUBLE_EQ(Surface(5), 35.0);
  EXPECT_EQ(Refreshes(), 2);
  // A second history command retargets the player.
  commands.OnVisualizationFlowHistoryFile();
  EXPECT_EQ(history.calls.back(), "Retarget 0 3");
}

TEST_F(HistoryCommands, AnEditOrAMissingHistoryOpensNothing) {
  platform.ExpectNotice();
  commands.OnVisualizationFlowHistoryFile();
  ExpectMessage(platform, 0, "Flow history file is not present.",
                "QOVA_GUI-Flow Results File Open Error");
  folder.Write("river_Case-1/river.his", FlowHistory(2));
  // The file is now present, so the edit count alone makes the command refuse it.
  counters.m_nEditCount = 1;
  platform.ExpectNotice();
  commands.OnVisualizationFlowHistoryFile();
  ExpectMessage(platform, 1,
                "The flow history results file is not compatiable with the current mesh.",
                "QOVA_GUI-File Error");
  EXPECT_EQ(settings.flowResultStage, 0);
  EXPECT_EQ(history.player, nullptr);
  EXPECT_FALSE(Enabled(kPlayFrame));
}

TEST_F(HistoryCommands, ARefusedHistoryPutsTheResultsStateBackAndOpensNoPlayer) {
  settings.flowResultStage = 3;
  platform.ExpectNotice();
  // Eight bytes are too short for a record, so loading fails after stage 4 was asked for, and the
  // earlier 3 has to be there afterwards.
  EXPECT_EQ(activation.ActivateDataSet(2, folder.Write("river_Case-1/river.his", "12345678"), 4),
            0);
  EXPECT_EQ(settings.flowResultStage, 3);
  ExpectMessage(platform, 0, "Failed to load flow history file !", "QOVA_GUI-File Error");
}

TEST_F(HistoryCommands, ARadioRedrawsWithTheNewModeWithoutReadingAFrame) {
  folder.Write("river_Case-1/river.his", FlowHistory(3));
  commands.OnVisualizationFlowHistoryFile();
  router.Execute(kLastFrame);
  const int refreshes = Refreshes();
  history.player->OnLocalRange();
  EXPECT_EQ(state.m_nHistoryRange, 0);
  EXPECT_EQ(Refreshes(), refreshes + 1);
  EXPECT_DOUBLE_EQ(Surface(0), 30.0);
  EXPECT_EQ(Project().History(HistoryKind::Flow2D).currentFrame, 3);
}

TEST_F(HistoryCommands, EachBankFrameMovesTheMainMeshAndThePlayerPlaysIt) {
  // A zero origin, sine 0 and cosine 1 make the coordinate transform an identity, so the mesh
  // shows the file's bank positions unchanged.
  settings.geoX0 = settings.geoY0 = settings.geoSin = 0.0;
  settings.geoCos = 1.0;
  const std::string path = folder.Write("river_Case-1/river.geo_his", FlowHistory(3, true));
  settings.sedimentResultStage = 0;
  ASSERT_EQ(activation.ActivateDataSet(3, path, 4), 1);
  EXPECT_EQ(settings.sedimentResultStage, 4);
  CPlotLayerGroup* bank = scene.GetLayerGroupByNumber(3);
  ASSERT_NE(bank, nullptr);
  std::vector<int> reds;
  // The low byte of the colour is its red part; three frames spread it evenly from 255 to 0, with
  // 127.5 cut to 127.
  for (const auto& layer : bank->Layers()) reds.push_back(layer->Style().boundaryLineColour & 0xff);
  EXPECT_EQ(reds.size(), 3u);
  for (const int red : {255, 127, 0})
    EXPECT_NE(std::find(reds.begin(), reds.end(), red), reds.end()) << red;

  state.m_nHistoryType = 2;
  commands.ShowHistoryPlayer(2, Project().History(HistoryKind::BankErosion).frameCount);
  // The bank erosion is no flow or sediment history: its own open history enables the frames.
  EXPECT_TRUE(Enabled(kPlayFrame));
  // Out of order, so each frame must set the positions outright instead of adding to the previous
  // one: x is 1012, then 1013, then 1011.
  for (const int frame : {2, 3, 1}) {
    history.player->OnSlider(frame);
    EXPECT_DOUBLE_EQ(Mesh()->Nodes()[4].x, 1010.0 + frame) << frame;
    EXPECT_EQ(Mesh()->Nodes()[4].code, -20000);
  }
  // The history itself stays loaded, yet without a player the frame commands are disabled.
  history.player.reset();
  EXPECT_FALSE(Enabled(kPlayFrame));
}

TEST_F(HistoryCommands, TheEditorBeforeAnyHistoryShowsTheFlowTypeWithNoFrames) {
  commands.OnHistoryFileEditor();
  EXPECT_EQ(history.calls.back(), "Open 0 0");
  state.m_nHistoryType = 12;
  commands.OnHistoryFileEditor();
  // Type 12 has no history, which gives a count of -1; the player holds that as 0 frames.
  EXPECT_EQ(history.calls.back(), "Retarget 12 -1");
  EXPECT_EQ(history.player->GetFields().frameCount, 0);
}

}  // namespace
