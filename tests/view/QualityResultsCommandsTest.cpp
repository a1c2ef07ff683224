/*
 * Runs the water-quality and chemical menu commands through a command router, on top of an
 * activation that reads files written by the test. A test puts the files beside the case, executes
 * a command id and then looks at the result stages, the values in the data set, the contour labels
 * and the calls the history host recorded. The fixture must have activated the 3 x 2 geometry and
 * registered the commands before the first Execute. The generated histories encode frame and node
 * in each value, so a number read back tells which frame was loaded.
 */
#include "view/QualityResultsCommands.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "ActivationFixture.h"
#include "FixedAdvanceFonts.h"
#include "MessageExpectations.h"
#include "QualityHistoryBytes.h"
#include "RecordingHistoryHost.h"
#include "model/DataSet.h"
#include "render/PlotLayer.h"
#include "view/CommandIds.h"
#include "view/CommandRouter.h"
#include "view/CrossSectionCommands.h"
#include "view/VisualizationCommands.h"
#include "view/VisualizationHost.h"

namespace {

constexpr int kNodes = 6;  // the 3 x 2 mesh, every node wet

// Needed only to construct the visualization commands. Both choosers answer false, so no final
// results are picked through it.
class CIdleVisualizationHost : public IVisualizationHost {
 public:
  void SetCasePaneText(const std::string&) override {}
  bool ChooseFlowFinalResults(int&, std::string&, int&) override { return false; }
  bool ChooseSedimentFinalResults(int&, std::string&, int&) override { return false; }
};

// Water-quality frame f holds NH3 = 10 f + m at node m; the flow frame beside it a surface of
// 100 f + m.
std::string WaterQualityHistory(int frames) {
  std::string bytes;
  for (int f = 1; f <= frames; ++f) {
    std::vector<std::vector<float>> nodes;
    for (int m = 0; m < kNodes; ++m) nodes.push_back({static_cast<float>(10 * f + m)});
    // The frame time is 60 f seconds, and {1} gives the record one constituent, in step with
    // wqConstituentCount in the fixture.
    bytes += WaterQualityRecordBytes(60.0 * f, {1}, nodes);
  }
  return bytes;
}

// Uses the same times, 60 f, as the water-quality history, so that frame f of one file belongs to
// frame f of the other.
std::string FlowHistory(int frames) {
  std::string bytes;
  for (int f = 1; f <= frames; ++f) {
    std::vector<HistoryNodeBytes> nodes;
    for (int m = 0; m < kNodes; ++m) {
      HistoryNodeBytes node;
      // Node numbers in the record start at 1, while m and the values count from 0.
      node.index = m + 1;
      node.surface = static_cast<float>(100 * f + m);
      nodes.push_back(node);
    }
    bytes += FlowHistoryRecordBytes(60.0 * f, 60.0 * f, nodes);
  }
  return bytes;
}

// The members are built in the order they are declared further down, and each command object takes
// references to earlier ones. Moving a declaration up or down can hand a constructor something not
// yet built.
class QualityResultsCommands : public ActivationTest {
 protected:
  QualityResultsCommands()
      : historyCommands(context, state, counters, activation, display, history),
        sections(context, state),
        visualization(context, state, activation, display, sections, visualizationHost),
        commands(context, state, activation, display, historyCommands, visualization) {
    // The host and the history commands need each other. The commands take the host in their
    // constructor, so the way back can be set only here.
    history.commands = &historyCommands;
    commands.Register(router);
    state.m_strProjectName = "river";
    settings.wqConstituentCount = 1;
    settings.chemBedLayerCount = 1;
    // EXPECT and not ASSERT, because a fatal assertion returns from its function and gtest does
    // not allow it in a constructor.
    EXPECT_EQ(activation.ActivateDataSet(1, WriteMesh(GeometryPath(), Mesh2D(3, 2)), 1), 1);
    WriteMesh(CaseFile(".geo"), Mesh2D(3, 2));
    settings.variableName.clear();
    // Redraws made while the geometry was activated must not count in Refreshes().
    surface.redraws = 0;
  }

  // Each showing of the variable ends in one redraw.
  int Refreshes() const { return surface.redraws; }

  // Text and position do not matter here; the labels exist to be counted before and after a
  // command.
  void AddContourLabels(int count) {
    CPlotLayer* layer = scene.GetCurrentPlotLayer();
    for (int n = 0; n < count; ++n) layer->GetContourLabels()->AddLabel(&fonts, "2.5", n);
  }
  int ContourLabels() { return scene.GetCurrentPlotLayer()->GetContourLabels()->GetCount(); }
  std::string WriteCaseFile(const std::string& extension, const std::string& text) {
    std::ofstream(CaseFile(extension), std::ios::binary) << text;
    return CaseFile(extension);
  }
  double Value(const std::string& name, int n) { return Data()->GetVariable(name)->GetValue(n); }

  CFixedAdvanceFonts fonts;
  CRecordingHistoryHost history;
  CHistoryCommands historyCommands;
  CCrossSectionCommands sections;
  CIdleVisualizationHost visualizationHost;
  CVisualizationCommands visualization;
  CQualityResultsCommands commands;
  CCommandRouter router;
};

TEST_F(QualityResultsCommands, WaterQualityIntermediateFileWithoutAFileSaysSoAndChangesNothing) {
  // The five labels show that nothing is taken away before the file is known to exist.
  AddContourLabels(5);
  platform.ExpectNotice();
  router.Execute(kWaterQualityIntermediateFile);
  ExpectMessage(platform, 0, "The intermediate file doesn't exist!", "QOVA_GUI-File Error");
  EXPECT_EQ(settings.wqResultStage, 0);
  EXPECT_EQ(ContourLabels(), 5);
  EXPECT_EQ(Refreshes(), 0);
}

TEST_F(QualityResultsCommands, AnIntermediateFileLoadsAndTakesEveryContourLabelAway) {
  std::string text = "3600\n";
  // The first column is the node number and becomes NH3, so node 4 must read 4.0 below.
  for (int m = 0; m < kNodes; ++m) text += std::to_string(m) + " 2 3 4 5 6 7 8\n";
  WriteCaseFile(".wq_mdw", text);
  AddContourLabels(5);
  router.Execute(kWaterQualityIntermediateFile);
  EXPECT_EQ(settings.wqResultStage, 1);
  EXPECT_EQ(settings.variableName, "Ammonia Nitrogen (NH3)");
  EXPECT_DOUBLE_EQ(Value("Ammonia Nitrogen (NH3)", 4), 4.0);
  EXPECT_EQ(ContourLabels(), 0);
  // Loading, switching the variable and dropping the labels together cost a single redraw.
  EXPECT_EQ(Refreshes(), 1);

  std::string chemical = "60\t1\n";
  for (int m = 0; m < kNodes; ++m) chemical += std::to_string(m) + "\n1 2 3 4\n1\n5 6 7 8 9\n";
  WriteCaseFile(".ch_mdw", chemical);
  // The first load emptied the list, so new labels are needed to see the chemical command clear it
  // too.
  AddContourLabels(4);
  router.Execute(kChemicalIntermediateFile);
  EXPECT_EQ(settings.chemResultStage, 1);
  EXPECT_EQ(ContourLabels(), 0);
  // The third number of the node's last line, "5 6 7 8 9".
  EXPECT_DOUBLE_EQ(Value("Particulate Fraction (bed)", 0), 7.0);
}

TEST_F(QualityResultsCommands, TheWaterQualityHistoryPlaysWithTheFlowOfTheSameFrame) {
  platform.ExpectNotice();
  router.Execute(kWaterQualityHistoryFile);
  ExpectMessage(platform, 0, "The history file doesn't exist!", "QOVA_GUI-File Error");
  // Without a file the command stops before it closes a dialog, so even CloseWizard is absent.
  EXPECT_TRUE(history.calls.empty());

  WriteCaseFile(".wq_his1", WaterQualityHistory(3));
  WriteCaseFile(".his", FlowHistory(3));
  router.Execute(kWaterQualityHistoryFile);
  EXPECT_EQ(settings.wqResultStage, 3);
  EXPECT_EQ(state.m_nHistoryType, 3);
  // "Open 3 3" is history type 3 with three frames. The open dialogs are closed first.
  EXPECT_EQ(history.calls, (std::vector<std::string>{"CloseWizard", "CloseDataProbe", "Open 3 3"}));
  // The first frame is shown on opening: 10 * 1 + 5 = 15 for NH3, and 100 * 1 + 5 = 105 for the
  // water surface.
  EXPECT_DOUBLE_EQ(Value("Ammonia Nitrogen (NH3)", 5), 15.0);
  EXPECT_DOUBLE_EQ(Value("Water Surface", 5), 105.0);
  history.player->ShowLastFrame();
  // The player moves both files together: frame 3 gives 10 * 3 + 5 = 35 and 100 * 3 + 5 = 305.
  EXPECT_DOUBLE_EQ(Value("Ammonia Nitrogen (NH3)", 5), 35.0);
  EXPECT_DOUBLE_EQ(Value("Water Surface", 5), 305.0);

  // The editor shows the player for the history open, opening nothing.
  router.Execute(kWaterQualityHistoryFileEditor);
  EXPECT_EQ(history.calls.back(), "Retarget 3 3");
  // Still the value of frame 3, so showing the player again does not go back to the first frame.
  EXPECT_DOUBLE_EQ(Value("Ammonia Nitrogen (NH3)", 5), 35.0);
}

TEST_F(QualityResultsCommands, TheChemicalHistoryGetsItsOwnPlayerType) {
  std::vector<ChemicalNodeBytes> nodes(kNodes);
  WriteCaseFile(".ch_his", ChemicalRecordBytes(30, 1, nodes) + ChemicalRecordBytes(60, 1, nodes));
  router.Execute(kChemicalHistoryFile);
  EXPECT_EQ(settings.chemResultStage, 3);
  EXPECT_EQ(state.m_nHistoryType, 4);
  // Type 4, and 2 for the two records written above.
  EXPECT_EQ(history.calls.back(), "Open 4 2");
}

TEST_F(QualityResultsCommands, TheTextExportsAskForAFileAndWriteTheHistory) {
  WriteCaseFile(".wq_his1", WaterQualityHistory(2));
  router.Execute(kWaterQualityHistoryFile);
  const std::string path = folder.File("export.txt");
  // The answer of the file dialog has to be queued before the command, which asks for it while it
  // executes.
  platform.QueueFileName(path);
  router.Execute(kExportWaterQualityHistoryAsText);
  // The text begins with 2, for a history of two frames, and its lines end in CR LF.
  EXPECT_EQ(CTempFolder::Read(path).substr(0, 3), "2\r\n");
  platform.QueueFileName(std::nullopt);
  router.Execute(kExportChemicalHistoryAsText);  // cancelled: nothing
}

}  // namespace

namespace {

TEST_F(QualityResultsCommands, ARefusedHistoryOpensNoPlayerAndLeavesTheStateAsItWas) {
  WriteCaseFile(".wq_his1", "too short for a record");
  // Stage 1 differs both from the 3 of an open history and from the cleared 0, so only a stage put
  // back passes the check below.
  settings.wqResultStage = 1;
  platform.ExpectNotice();
  router.Execute(kWaterQualityHistoryFile);
  ExpectMessage(platform, 0, "Failed to load the water quality history file !",
                "QOVA_GUI-File Error");
  EXPECT_EQ(settings.wqResultStage, 1);
  EXPECT_EQ(history.player, nullptr);
}

}  // namespace
