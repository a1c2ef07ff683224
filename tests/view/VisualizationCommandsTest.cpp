// The Visualization menu's loads over a case folder on disk with the real families: the
// results files are checked for real; the activation's readers are rows that behave as the
// readers do (they write the stage of what they loaded and the time shown); the final-results
// chooser is scripted. One log keeps the order of what happens: each activation, each rebuild of
// the Variable View by the commands (not by the activation), each time marked in the XY plot,
// each redraw and whether the variable display ran before it.

#include "view/VisualizationCommands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ActivationFixture.h"
#include "MemoryTreeControl.h"
#include "MessageExpectations.h"
#include "dialogs/GraphModel.h"
#include "model/ModelMode.h"
#include "view/CommandIds.h"
#include "view/CommandRouter.h"
#include "view/CrossSectionCommands.h"
#include "view/VisualizationHost.h"

namespace {

using Calls = std::vector<std::string>;

// Keeps the temporary folder's path out of the log, so the expected lines can be written as fixed
// text.
std::string Name(const std::string& path) {
  return std::filesystem::path(path).filename().string();
}

// Each question is logged before it is answered, so a cancelled choice still leaves its line in
// the log.
class CRecordingVisualizationHost : public IVisualizationHost {
 public:
  explicit CRecordingVisualizationHost(Calls& calls) : m_calls(calls) {}

  // What the chooser answers: false for Cancel.
  bool chooserAnswers = true;
  // Zero means the chooser was confirmed with nothing chosen, which the commands must treat like
  // Cancel.
  int chooserCount = 1;
  std::string chooserPath;
  int chooserRun = 0;

  void SetCasePaneText(const std::string& text) override { m_calls.push_back("pane " + text); }
  bool ChooseFlowFinalResults(int& count, std::string& path, int& runNumber) override {
    m_calls.push_back("choose flow");
    return Choose(count, path, runNumber);
  }
  bool ChooseSedimentFinalResults(int& count, std::string& path, int& runNumber) override {
    m_calls.push_back("choose sediment");
    return Choose(count, path, runNumber);
  }

 private:
  // On Cancel the three outputs stay untouched, so a command may not rely on them after a false
  // answer.
  bool Choose(int& count, std::string& path, int& runNumber) const {
    if (!chooserAnswers) return false;
    count = chooserCount;
    path = chooserPath;
    runNumber = chooserRun;
    return true;
  }

  Calls& m_calls;
};

// The Variable View: each rebuild starts by emptying it.
class CLoggedTree : public CMemoryTreeControl {
 public:
  explicit CLoggedTree(std::function<void()> onRebuild) : m_onRebuild(std::move(onRebuild)) {}
  // Empties the tree before reporting, so the callback runs once per rebuild, when the old items
  // are already gone.
  void DeleteAllItems() override {
    CMemoryTreeControl::DeleteAllItems();
    m_onRebuild();
  }

 private:
  std::function<void()> m_onRebuild;
};

// Adds the Visualization commands to the activation fixture and routes their effects into one log.
// The tests compare whole logs, so an extra, missing or reordered step fails them. The constructor
// first activates a real 2 x 2 mesh, then swaps the result readers for logged rows and clears the
// traces of its own activation.
class VisualizationCommandsTest : public ActivationTest {
 protected:
  // What the variable display writes into the layer's style instead.
  static constexpr int kNotShown = 7;

  VisualizationCommandsTest() {
    EXPECT_EQ(activation.ActivateDataSet(1, WriteMesh(GeometryPath(), Mesh2D(2, 2)), 1), 1);
    // The case keeps the vertical layers that the planes of the 3D model look for.
    VerticalLayerFileContent layers;
    layers.levelCount = 2;
    // One entry for each of the four nodes of the 2 x 2 mesh, numbered from 1, and two elevations
    // per node to match levelCount, which makes eight values in all.
    for (int node = 0; node < 4; ++node) {
      layers.entries.push_back({node + 1, 1});
      layers.elevations.insert(layers.elevations.end(), {9.0, 12.0});
    }
    EXPECT_TRUE(WriteVerticalLayerFile(CaseFile(".fuz"), layers).Ok());
    settings.dataLoaded = 1;
    settings.flowRunName.clear();
    // Only the first row stays as it was; the rows for the results kinds the commands load are
    // replaced by logged ones. This must follow the mesh activation above, which ran with the full
    // set.
    activation.Rows().resize(1);
    for (int kind : {2, 3, 7, 9}) activation.Rows().push_back(LoggedRow(kind));
    layer = scene.GetCurrentPlotLayer();
    labels = layer->GetContourLabels();
    // Three labels, "0.5" to "2.5", are there to be counted: 3 after a load means that it kept
    // them, 0 that it removed them.
    for (int n = 0; n < 3; ++n) labels->AddLabel(nullptr, std::to_string(n) + ".5", n);
    // The variable display overwrites this style value. If it still is 7 when a redraw comes, the
    // display did not run and the log says "redraw"; otherwise it says "refresh".
    layer->Style().meshLinesOnSurface = kNotShown;
    Project().SetDataTreeCtrl(&dataTree);
    sections.SetGraph(&graph);
    graph.SetChangeHandler(
        [this] { calls.push_back("time " + std::to_string(static_cast<int>(graph.Time()))); });
    surface.onRedraw = [this] {
      calls.push_back(layer->Style().meshLinesOnSurface == kNotShown ? "redraw" : "refresh");
      // Set back after each redraw, so that the next one is judged by itself and not by an earlier
      // display.
      layer->Style().meshLinesOnSurface = kNotShown;
    };
    // Drops the redraws made while the fixture was being set up, so tests count from zero.
    surface.redraws = 0;
    commands.Register(router);
  }

  // A reader of the kind that reads nothing; the stage goes onto its log line.
  ActivationRow LoggedRow(int kind) {
    ActivationRow row;
    row.kind = kind;
    // Returning 1 reports success without opening the file, so whether a file exists or is well
    // formed is decided by the commands' own checks alone.
    row.reader = [this, kind](CProject&, const std::string& file, const std::string&) {
      calls.push_back("activate " + std::to_string(kind) + " " + Name(file));
      return 1;
    };
    // Completes the line the reader has just logged, giving for example "activate 2 river.mdw 2".
    // It needs that line to be the last one, so nothing may be logged between the reader and this
    // call.
    row.setResultsState = [this, kind](CGlobalSettings& s, int stage) {
      calls.back() += " " + std::to_string(stage);
      if (kind == 2) s.flowResultStage = stage;
      if (kind == 3) s.sedimentResultStage = stage;
      // The time tells which kind was loaded last: 7200 for kind 2, 10800 for kind 3 and 25200 for
      // kind 7.
      state.m_dShownTime = 3600.0 * kind;
    };
    return row;
  }

  void WriteInCase(const std::string& name, const std::string& bytes) {
    folder.Write("river_Case-1/" + name, bytes);
  }
  // The fatal assertion leaves only this helper: after an unknown command the test itself goes on.
  void Run(int id) { ASSERT_TRUE(router.Execute(id)); }
  // Asks the router as a menu would when it opens, so the mark comes from the registered update
  // handler and not from the settings directly.
  bool Checked(int id) {
    CCmdUI ui(id);
    router.Update(ui);
    return ui.IsChecked();
  }

  // Declared before the tree and the host, which write into it, so that it is built first and
  // destroyed last.
  Calls calls;
  CPlotLayer* layer = nullptr;
  CTextLabelList* labels = nullptr;
  // The activation rebuilds the tree too, but with m_bActivating set; those rebuilds are left out
  // so the log shows only the commands' own.
  CLoggedTree dataTree{[this] {
    if (!state.m_bActivating) calls.push_back("data tree");
  }};
  CGraphModel graph;
  CCrossSectionCommands sections{context, state};
  CRecordingVisualizationHost host{calls};
  CVisualizationCommands commands{context, state, activation, display, sections, host};
  CCommandRouter router;
};

TEST_F(VisualizationCommandsTest, CaseFilesAreNamedInTheCaseFolderAfterTheProject) {
  // The commands append an extension to this base, which gives names such as
  // river_Case-1/river.mdw.
  EXPECT_EQ(commands.CaseFileBase(), folder.File("river") + "_Case-1/river");
}

// --- Flow intermediate
// ----------------------------------------------------------------------------

TEST_F(VisualizationCommandsTest, FlowIntermediateWithoutSedimentFileClearsTheSedimentStage) {
  WriteInCase("river.mdw", "0.5 3 4\n");
  settings.sedimentResultStage = 1;
  Run(kVisualizationFlowIntermediateFile);
  // The view is rebuilt and the time marked before the refresh. The time is 3600 x 2, from the
  // only kind that was activated.
  EXPECT_EQ(calls, (Calls{"activate 2 river.mdw 2", "data tree", "time 7200", "refresh"}));
  EXPECT_EQ(settings.flowResultStage, 2);
  // The stage of 1 set above belonged to an earlier load; with no sediment file beside the flow
  // file it must not go on being shown as current.
  EXPECT_EQ(settings.sedimentResultStage, 0);
  EXPECT_TRUE(Checked(kVisualizationFlowIntermediateFile));
  EXPECT_FALSE(Checked(kVisualizationSedimentIntermediateFile));
  EXPECT_EQ(labels->GetCount(), 0);
  EXPECT_TRUE(platform.Messages().empty());
}

TEST_F(VisualizationCommandsTest, FlowIntermediateLoadsTheSedimentFileBesideIt) {
  WriteInCase("river.mdw", "0.5 3 4\n");
  WriteInCase("river.mds", "anything\n");
  Run(kVisualizationFlowIntermediateFile);
  // Both files are activated before the single rebuild, and 10800 is the sediment's time because
  // its row wrote last.
  EXPECT_EQ(calls, (Calls{"activate 2 river.mdw 2", "activate 3 river.mds 1", "data tree",
                          "time 10800", "refresh"}));
  EXPECT_TRUE(Checked(kVisualizationSedimentIntermediateFile));
}

TEST_F(VisualizationCommandsTest, FlowIntermediateRefusesAHeadWithoutExactlyThreeFields) {
  struct Case {
    const char* head;  // null: no file
    const char* message;
  } cases[] = {{"0.5 3\n", "Intermediate flow results file is empty."},
               {"0.5 3 4 5\n", "Intermediate flow results file is empty."},
               {nullptr, "Intermediate flow results file is not present."}};
  // Messages pile up over the cases, so this index moves on to the newest one each time.
  std::size_t shown = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // Removes the file of the case before, without which the last case would find one and never
    // reach its "not present" message.
    std::filesystem::remove(folder.File("river_Case-1/river.mdw"));
    if (c.head) WriteInCase("river.mdw", c.head);
    platform.ExpectNotice();
    Run(kVisualizationFlowIntermediateFile);
    ExpectMessage(platform, shown++, c.message, "QOVA_GUI-Flow Results File Open Error");
    // A refused file stops the command before the activation, so the log stays empty and the
    // labels stay in place.
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(labels->GetCount(), 3);
  }
}

TEST_F(VisualizationCommandsTest, ThreeDFlowIntermediateNeedsItsFileAndSkipsTheOthers) {
  settings.modelMode = NumberOf(ModelMode::ThreeD);
  platform.ExpectNotice();
  Run(kVisualizationFlowIntermediateFile);
  ExpectMessage(platform, 0, "The 3D Flow Intermediate Results File cannot be found!",
                "QOVA_GUI-File Error");
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(labels->GetCount(), 3);

  // Without the suspended-load file the flow and the concentrations still come: the case's
  // concentration file is read too (this one is refused with its message).
  WriteInCase("river.mdw3d", "3d flow\n");
  WriteInCase("river.con3d", "no concentrations\n");
  platform.ExpectNotice();
  Run(kVisualizationFlowIntermediateFile);
  // The refused concentration file costs only its message: the rebuild, the time and the refresh
  // still follow, and the labels are removed.
  EXPECT_EQ(calls, (Calls{"activate 7 river.mdw3d 1", "data tree", "time 25200", "refresh"}));
  ExpectMessage(platform, 1, "Fail to load 3D concentration results file !", "QOVA_GUI-File Error");
  EXPECT_EQ(labels->GetCount(), 0);

  // A missing concentration file is passed over without a word.
  calls.clear();
  std::filesystem::remove(folder.File("river_Case-1/river.con3d"));
  WriteInCase("river.sdm_mdw3d", "suspended\n");
  Run(kVisualizationFlowIntermediateFile);
  // The suspended load is activated after the time is marked, so the plot keeps the flow's 25200
  // and not the 32400 that kind 9 writes.
  EXPECT_EQ(calls, (Calls{"activate 7 river.mdw3d 1", "data tree", "time 25200",
                          "activate 9 river.sdm_mdw3d 1", "refresh"}));
  // The two messages are those of the earlier runs; this one added none.
  EXPECT_EQ(platform.Messages().size(), 2u);
}

// --- Sediment intermediate -----------------------------------------------------------------------

TEST_F(VisualizationCommandsTest, SedimentIntermediateWithoutFlowFileClearsTheFlowStage) {
  WriteInCase("river.bed", "bed\n");
  WriteInCase("river.mds", "0.0\n4\n");
  settings.flowResultStage = 2;
  Run(kVisualizationSedimentIntermediateFile);
  // Here the refresh comes before the time is marked, the reverse of the flow command's order.
  EXPECT_EQ(calls, (Calls{"activate 3 river.mds 1", "data tree", "refresh", "time 10800"}));
  EXPECT_EQ(settings.flowResultStage, 0);
  EXPECT_EQ(settings.sedimentResultStage, 1);
  EXPECT_FALSE(Checked(kVisualizationFlowIntermediateFile));
  EXPECT_TRUE(Checked(kVisualizationSedimentIntermediateFile));

  calls.clear();
  WriteInCase("river.mdw", "0.5 3 4\n");
  Run(kVisualizationSedimentIntermediateFile);
  // With a flow file present the flow is activated first and the sediment last, so the time shown
  // is still the sediment's.
  EXPECT_EQ(calls, (Calls{"activate 2 river.mdw 2", "activate 3 river.mds 1", "data tree",
                          "refresh", "time 10800"}));
}

TEST_F(VisualizationCommandsTest, SedimentIntermediateWithNothingToShowLoadsNothing) {
  WriteInCase("river.bed", "bed\n");
  // The second line is the count the check looks at: 4 in the test above lets the load go on, 0
  // here stops it.
  WriteInCase("river.mds", "0.0\n0\n");
  WriteInCase("river.mdw", "0.5 3 4\n");
  Run(kVisualizationSedimentIntermediateFile);
  // The flow file alone would pass its own check, but the empty sediment file ends the command
  // before either is activated.
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(settings.sedimentResultStage, 0);
}

// --- Final results
// ---------------------------------------------------------------------------------

TEST_F(VisualizationCommandsTest, CancelOrAnEmptyChoiceChangesNothingNotEvenTheRunName) {
  settings.flowRunName = "Run-1";
  settings.sedimentRunName = "Run-1";
  host.chooserPath = folder.File("river_Case-1/river_Run-4(0).flw");
  host.chooserRun = 4;
  for (ModelMode mode : {ModelMode::TwoD, ModelMode::ThreeD}) {
    settings.modelMode = NumberOf(mode);
    host.chooserAnswers = false;
    Run(kVisualizationFlowFinalFile);
    Run(kVisualizationSedimentFinalFile);
    host.chooserAnswers = true;
    // The path and the run number are still filled in, so it is the count alone that must stop the
    // load.
    host.chooserCount = 0;
    Run(kVisualizationFlowFinalFile);
    Run(kVisualizationSedimentFinalFile);
  }
  // Two modes with two cancelled and two empty choices each make eight questions. The loop below
  // then checks that each line starts with "choose", so nothing else was logged.
  EXPECT_EQ(calls.size(), 8u);
  for (const std::string& call : calls) EXPECT_EQ(call.rfind("choose", 0), 0u) << call;
  EXPECT_EQ(settings.flowRunName, "Run-1");
  EXPECT_EQ(settings.sedimentRunName, "Run-1");
  EXPECT_EQ(settings.sediment3DResultStage, 0);
}

TEST_F(VisualizationCommandsTest, TwoDFinalLoadsNameTheRunEvenWhenTheFileFails) {
  host.chooserPath = folder.File("river_Case-1/river_Run-4(0).flw");
  host.chooserRun = 4;
  platform.ExpectNotice();
  Run(kVisualizationFlowFinalFile);
  ExpectMessage(platform, 0, "Final flow results file is not present.",
                "QOVA_GUI-Flow Results File Open Error");
  // The run is named from the chosen number before the file is checked, so the name stays although
  // the load failed.
  EXPECT_EQ(settings.flowRunName, "Run-4");
  EXPECT_EQ(calls, (Calls{"choose flow"}));

  // The sediment check needs the case's bed file first.
  calls.clear();
  host.chooserPath = folder.File("river_Case-1/river_Run-5(0).sdm");
  host.chooserRun = 5;
  platform.ExpectNotice();
  Run(kVisualizationSedimentFinalFile);
  ExpectMessage(platform, 1, "File could not be opened.",
                "QOVA_GUI-Sediment Results File Open Error");
  EXPECT_EQ(settings.sedimentRunName, "Run-5");
  // The sediment command also writes the case pane before its check; the flow command above left
  // the pane alone.
  EXPECT_EQ(calls, (Calls{"choose sediment", "pane Case-1_Run-5"}));
  EXPECT_EQ(settings.sedimentResultStage, 0);
}

TEST_F(VisualizationCommandsTest, TwoDFinalLoadsActivateAndRedrawWithoutTheRefresh) {
  WriteInCase("river_Run-4(0).flw", "1\t2\t3\n");
  WriteInCase("river_Run-5(0).sdm", "0.0\n4\n");
  WriteInCase("river.bed", "bed\n");
  host.chooserPath = folder.File("river_Case-1/river_Run-4(0).flw");
  host.chooserRun = 4;
  Run(kVisualizationFlowFinalFile);
  // The line reads "redraw", since the variable display did not run, and no "data tree" appears
  // because the command does not rebuild the view itself. Stage 3 marks the final flow results.
  EXPECT_EQ(calls,
            (Calls{"choose flow", "activate 2 river_Run-4(0).flw 3", "redraw", "time 7200"}));
  EXPECT_TRUE(Checked(kVisualizationFlowFinalFile));
  EXPECT_FALSE(Checked(kVisualizationFlowIntermediateFile));
  EXPECT_EQ(surface.redraws, 1);

  calls.clear();
  host.chooserPath = folder.File("river_Case-1/river_Run-5(0).sdm");
  host.chooserRun = 5;
  Run(kVisualizationSedimentFinalFile);
  // The same path for the sediment, with the pane text first and stage 2 for its final results.
  EXPECT_EQ(calls, (Calls{"choose sediment", "pane Case-1_Run-5", "activate 3 river_Run-5(0).sdm 2",
                          "redraw", "time 10800"}));
  EXPECT_TRUE(Checked(kVisualizationSedimentFinalFile));
  EXPECT_EQ(surface.redraws, 2);
}

TEST_F(VisualizationCommandsTest, ThreeDFinalFlowShowsTheRunInTheCasePane) {
  settings.modelMode = NumberOf(ModelMode::ThreeD);
  host.chooserPath = folder.File("river_Case-1/river_Run-2(0).flw3d");
  host.chooserRun = 2;
  Run(kVisualizationFlowFinalFile);
  // Unlike the 2D final load, this one rebuilds the view and runs the variable display, and it
  // sets the pane text only after the time is marked.
  EXPECT_EQ(calls, (Calls{"choose flow", "activate 7 river_Run-2(0).flw3d 2", "data tree",
                          "time 25200", "pane Case-1_Run-2", "refresh"}));
  EXPECT_EQ(settings.flowRunName, "Run-2");
}

TEST_F(VisualizationCommandsTest, ThreeDSedimentLoadsOnlyTheFilesThatExist) {
  settings.modelMode = NumberOf(ModelMode::ThreeD);
  Run(kVisualizationSedimentIntermediateFile);
  EXPECT_TRUE(calls.empty());
  // The stage is written even though there was no file to activate, and no message is shown.
  EXPECT_EQ(settings.sediment3DResultStage, 1);
  EXPECT_TRUE(platform.Messages().empty());

  WriteInCase("river_Run-3(0).sdm3d", "3d\n");
  host.chooserPath = folder.File("river_Case-1/river_Run-3(0).sdm3d");
  host.chooserRun = 3;
  Run(kVisualizationSedimentFinalFile);
  // The activation is the only step logged: this command adds no rebuild, time mark or redraw of
  // its own.
  EXPECT_EQ(calls, (Calls{"choose sediment", "activate 9 river_Run-3(0).sdm3d 2"}));
  EXPECT_EQ(settings.sediment3DResultStage, 2);
}

// --- Contour labels and check marks -----------------------------------------------------------

TEST_F(VisualizationCommandsTest, OnlyTheLoadsThatRefreshRemoveTheContourLabels) {
  WriteInCase("river.mdw", "0.5 3 4\n");
  WriteInCase("river.mds", "0.0\n4\n");
  WriteInCase("river.bed", "bed\n");
  WriteInCase("river.mdw3d", "3d flow\n");
  WriteInCase("river.sdm_mdw3d", "suspended\n");
  WriteInCase("river_Run-1(0).flw", "1 2 3\n");
  WriteInCase("river_Run-1(0).sdm", "0.0\n4\n");
  using enum ModelMode;
  struct Case {
    ModelMode modelMode;
    int command;
    const char* final;  // the chosen file of a final load
    bool removes;
  } cases[] = {
      {TwoD, kVisualizationFlowIntermediateFile, nullptr, true},
      {TwoD, kVisualizationSedimentIntermediateFile, nullptr, true},
      {TwoD, kVisualizationFlowFinalFile, "river_Run-1(0).flw", false},
      {TwoD, kVisualizationSedimentFinalFile, "river_Run-1(0).sdm", false},
      {ThreeD, kVisualizationFlowIntermediateFile, nullptr, true},
      {ThreeD, kVisualizationFlowFinalFile, "river.mdw3d", true},
      {ThreeD, kVisualizationSedimentIntermediateFile, nullptr, false},
      {ThreeD, kVisualizationSedimentFinalFile, "river.sdm_mdw3d", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "mode " << NumberOf(c.modelMode) << " command " << c.command);
    while (labels->GetCount() < 3) labels->AddLabel(nullptr, "1.5", labels->GetCount());
    // The mode is set for each case because the same four commands take different paths in 2D and
    // 3D.
    settings.modelMode = NumberOf(c.modelMode);
    // Each final load is given a file written above, so that it cannot stop at the check for a
    // missing file.
    if (c.final) host.chooserPath = folder.File(std::string("river_Case-1/") + c.final);
    calls.clear();
    Run(c.command);
    // Without this, a load that was refused early would also keep its three labels and pass as one
    // that does not remove them.
    EXPECT_FALSE(calls.empty()) << "the load ran";
    EXPECT_EQ(labels->GetCount(), c.removes ? 0 : 3);
  }
  EXPECT_TRUE(platform.Messages().empty());
}

TEST_F(VisualizationCommandsTest, CheckMarksShowTheStagesWhileDataIsLoaded) {
  // Flow stage 2 marks the intermediate item and 3 the final one, while for sediment the numbers
  // are 1 and 2. Stages outside these, such as 4 and 3 in the last row, mark neither.
  struct Case {
    int flowStage, sedimentStage;
    bool flowIntermediate, flowFinal, sedimentIntermediate, sedimentFinal;
  } cases[] = {{0, 0, false, false, false, false},
               {2, 1, true, false, true, false},
               {3, 2, false, true, false, true},
               {4, 3, false, false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.flowStage << " " << c.sedimentStage);
    settings.flowResultStage = c.flowStage;
    settings.sedimentResultStage = c.sedimentStage;
    EXPECT_EQ(Checked(kVisualizationFlowIntermediateFile), c.flowIntermediate);
    EXPECT_EQ(Checked(kVisualizationFlowFinalFile), c.flowFinal);
    EXPECT_EQ(Checked(kVisualizationSedimentIntermediateFile), c.sedimentIntermediate);
    EXPECT_EQ(Checked(kVisualizationSedimentFinalFile), c.sedimentFinal);
  }
  // The stages still hold 4 and 3 from the last row, but without data the items are disabled
  // whatever the stages say.
  settings.dataLoaded = 0;
  for (int id : {kVisualizationFlowIntermediateFile, kVisualizationFlowFinalFile,
                 kVisualizationSedimentIntermediateFile, kVisualizationSedimentFinalFile}) {
    // The item starts out checked, and the update must leave that mark alone: without data it only
    // disables the item.
    CCmdUI ui(id, true);
    router.Update(ui);
    EXPECT_FALSE(ui.IsEnabled());
    EXPECT_TRUE(ui.IsChecked());
  }
}

}  // namespace
