// The Visualization menu's loads over a case folder on disk: the results files are checked for
// real, the loading is a recording host whose activation behaves as the readers do (it writes
// the stage of what it loaded and the time shown), and the final-results chooser is scripted.

#include "view/VisualizationCommands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "FakeViewSurface.h"
#include "MessageExpectations.h"
#include "TempFolder.h"
#include "TestPlatform.h"
#include "model/GlobalSettings.h"
#include "model/ModelMode.h"
#include "render/Scene.h"
#include "view/CommandIds.h"
#include "view/CommandRouter.h"
#include "view/ViewContext.h"
#include "view/ViewState.h"
#include "view/VisualizationHost.h"

namespace {

using V = CVisualizationCommands;
using Calls = std::vector<std::string>;

class CRecordingVisualizationHost : public IVisualizationHost {
 public:
  CRecordingVisualizationHost(CGlobalSettings& settings, CViewState& state)
      : m_settings(settings), m_state(state) {}

  // What the chooser answers: false for Cancel.
  bool chooserAnswers = true;
  int chooserCount = 1;
  std::string chooserPath;
  int chooserRun = 0;

  Calls calls;

  void ActivateDataSet(int kind, const std::string& file, int stage) override {
    calls.push_back("activate " + std::to_string(kind) + " " + Name(file) + " " +
                    std::to_string(stage));
    // The readers' part: the stage of the family loaded and the time of its results.
    if (kind == 2) m_settings.flowResultStage = stage;
    if (kind == 3) m_settings.sedimentResultStage = stage;
    m_state.m_dShownTime = 3600.0 * kind;
  }
  void RefreshVariableDisplay() override { calls.push_back("refresh"); }
  void RebuildDataTree() override { calls.push_back("data tree"); }
  void Load3DConcentrationResults(const std::string& path) override {
    calls.push_back("concentrations " + Name(path));
  }
  void ShowTimeInXYPlot(double time) override {
    calls.push_back("time " + std::to_string(static_cast<int>(time)));
  }
  void SetCasePaneText(const std::string& text) override { calls.push_back("pane " + text); }
  bool ChooseFlowFinalResults(int& count, std::string& path, int& runNumber) override {
    calls.push_back("choose flow");
    return Choose(count, path, runNumber);
  }
  bool ChooseSedimentFinalResults(int& count, std::string& path, int& runNumber) override {
    calls.push_back("choose sediment");
    return Choose(count, path, runNumber);
  }

 private:
  static std::string Name(const std::string& path) {
    return std::filesystem::path(path).filename().string();
  }
  bool Choose(int& count, std::string& path, int& runNumber) const {
    if (!chooserAnswers) return false;
    count = chooserCount;
    path = chooserPath;
    runNumber = chooserRun;
    return true;
  }

  CGlobalSettings& m_settings;
  CViewState& m_state;
};

class VisualizationCommandsTest : public testing::Test {
 protected:
  VisualizationCommandsTest() : m_previous(g_pGlobalSettings) {
    g_pGlobalSettings = &settings;
    settings.projectBasePath = folder.File("river");
    settings.meshRunName = "Case-1";
    settings.dataLoaded = 1;
    std::filesystem::create_directory(folder.File("river_Case-1"));
    folder.Write("river.geo",
                 "2\t2\n0 0 1 1 0 0.03\n1 0 1 1 0 0.03\n0 1 1 1 0 0.03\n1 1 1 1 0 0.03\n");
    CPlotLayer* layer = scene.AddLayerGroup("river", 0)->AddLayer("river", 0);
    layer->Initialize("river", 0, 0);
    labels = layer->GetContourLabels();
    for (int n = 0; n < 3; ++n) labels->AddLabel(nullptr, std::to_string(n) + ".5", n);
    context.settings = &settings;
    context.scene = &scene;
    context.surface = &surface;
    commands.Register(router);
  }
  ~VisualizationCommandsTest() override { g_pGlobalSettings = m_previous; }

  void WriteInCase(const std::string& name, const std::string& bytes) {
    folder.Write("river_Case-1/" + name, bytes);
  }
  void Run(int id) { ASSERT_TRUE(router.Execute(id)); }
  bool Checked(int id) {
    CCmdUI ui(id);
    router.Update(ui);
    return ui.IsChecked();
  }

  CGlobalSettings settings;
  CTestPlatform platform;
  CTempFolder folder;
  CScene scene;
  CTextLabelList* labels = nullptr;
  CViewState state;
  CFakeViewSurface surface;
  CViewContext context;
  CRecordingVisualizationHost host{settings, state};
  CVisualizationCommands commands{context, state, host};
  CCommandRouter router;

 private:
  CGlobalSettings* m_previous;
};

TEST_F(VisualizationCommandsTest, CaseFilesAreNamedInTheCaseFolderAfterTheProject) {
  EXPECT_EQ(commands.CaseFileBase(), folder.File("river") + "_Case-1/river");
}

// --- Flow intermediate
// ----------------------------------------------------------------------------

TEST_F(VisualizationCommandsTest, FlowIntermediateWithoutSedimentFileClearsTheSedimentStage) {
  WriteInCase("river.mdw", "0.5 3 4\n");
  settings.sedimentResultStage = 1;
  Run(kVisualizationFlowIntermediateFile);
  EXPECT_EQ(host.calls, (Calls{"activate 2 river.mdw 2", "data tree", "time 7200", "refresh"}));
  EXPECT_EQ(settings.flowResultStage, 2);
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
  EXPECT_EQ(host.calls, (Calls{"activate 2 river.mdw 2", "activate 3 river.mds 1", "data tree",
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
  std::size_t shown = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    std::filesystem::remove(folder.File("river_Case-1/river.mdw"));
    if (c.head) WriteInCase("river.mdw", c.head);
    platform.ExpectNotice();
    Run(kVisualizationFlowIntermediateFile);
    ExpectMessage(platform, shown++, c.message, "QOVA_GUI-Flow Results File Open Error");
    EXPECT_TRUE(host.calls.empty());
    EXPECT_EQ(labels->GetCount(), 3);
  }
}

TEST_F(VisualizationCommandsTest, ThreeDFlowIntermediateNeedsItsFileAndSkipsTheOthers) {
  settings.modelMode = NumberOf(ModelMode::ThreeD);
  platform.ExpectNotice();
  Run(kVisualizationFlowIntermediateFile);
  ExpectMessage(platform, 0, "The 3D Flow Intermediate Results File cannot be found!",
                "QOVA_GUI-File Error");
  EXPECT_TRUE(host.calls.empty());
  EXPECT_EQ(labels->GetCount(), 3);

  // Without the suspended-load file the flow and the concentrations still come.
  WriteInCase("river.mdw3d", "3d flow\n");
  Run(kVisualizationFlowIntermediateFile);
  EXPECT_EQ(host.calls, (Calls{"activate 7 river.mdw3d 1", "data tree", "time 25200",
                               "concentrations river.con3d", "refresh"}));
  EXPECT_EQ(labels->GetCount(), 0);

  host.calls.clear();
  WriteInCase("river.sdm_mdw3d", "suspended\n");
  Run(kVisualizationFlowIntermediateFile);
  EXPECT_EQ(host.calls,
            (Calls{"activate 7 river.mdw3d 1", "data tree", "time 25200",
                   "concentrations river.con3d", "activate 9 river.sdm_mdw3d 1", "refresh"}));
}

// --- Sediment intermediate -----------------------------------------------------------------------

TEST_F(VisualizationCommandsTest, SedimentIntermediateWithoutFlowFileClearsTheFlowStage) {
  WriteInCase("river.bed", "bed\n");
  WriteInCase("river.mds", "0.0\n4\n");
  settings.flowResultStage = 2;
  Run(kVisualizationSedimentIntermediateFile);
  EXPECT_EQ(host.calls, (Calls{"activate 3 river.mds 1", "data tree", "refresh", "time 10800"}));
  EXPECT_EQ(settings.flowResultStage, 0);
  EXPECT_EQ(settings.sedimentResultStage, 1);
  EXPECT_FALSE(Checked(kVisualizationFlowIntermediateFile));
  EXPECT_TRUE(Checked(kVisualizationSedimentIntermediateFile));

  host.calls.clear();
  WriteInCase("river.mdw", "0.5 3 4\n");
  Run(kVisualizationSedimentIntermediateFile);
  EXPECT_EQ(host.calls, (Calls{"activate 2 river.mdw 2", "activate 3 river.mds 1", "data tree",
                               "refresh", "time 10800"}));
}

TEST_F(VisualizationCommandsTest, SedimentIntermediateWithNothingToShowLoadsNothing) {
  WriteInCase("river.bed", "bed\n");
  WriteInCase("river.mds", "0.0\n0\n");
  WriteInCase("river.mdw", "0.5 3 4\n");
  Run(kVisualizationSedimentIntermediateFile);
  EXPECT_TRUE(host.calls.empty());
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
    host.chooserCount = 0;
    Run(kVisualizationFlowFinalFile);
    Run(kVisualizationSedimentFinalFile);
  }
  EXPECT_EQ(host.calls.size(), 8u);
  for (const std::string& call : host.calls) EXPECT_EQ(call.rfind("choose", 0), 0u) << call;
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
  EXPECT_EQ(settings.flowRunName, "Run-4");
  EXPECT_EQ(host.calls, (Calls{"choose flow"}));

  // The sediment check needs the case's bed file first.
  host.calls.clear();
  host.chooserPath = folder.File("river_Case-1/river_Run-5(0).sdm");
  host.chooserRun = 5;
  platform.ExpectNotice();
  Run(kVisualizationSedimentFinalFile);
  ExpectMessage(platform, 1, "File could not be opened.",
                "QOVA_GUI-Sediment Results File Open Error");
  EXPECT_EQ(settings.sedimentRunName, "Run-5");
  EXPECT_EQ(host.calls, (Calls{"choose sediment", "pane Case-1_Run-5"}));
  EXPECT_EQ(settings.sedimentResultStage, 0);
}

TEST_F(VisualizationCommandsTest, TwoDFinalLoadsActivateAndRedrawWithoutTheRefresh) {
  WriteInCase("river_Run-4(0).flw", "1\t2\t3\n");
  WriteInCase("river_Run-5(0).sdm", "0.0\n4\n");
  WriteInCase("river.bed", "bed\n");
  host.chooserPath = folder.File("river_Case-1/river_Run-4(0).flw");
  host.chooserRun = 4;
  Run(kVisualizationFlowFinalFile);
  EXPECT_EQ(host.calls, (Calls{"choose flow", "activate 2 river_Run-4(0).flw 3", "time 7200"}));
  EXPECT_TRUE(Checked(kVisualizationFlowFinalFile));
  EXPECT_FALSE(Checked(kVisualizationFlowIntermediateFile));
  EXPECT_EQ(surface.redraws, 1);

  host.calls.clear();
  host.chooserPath = folder.File("river_Case-1/river_Run-5(0).sdm");
  host.chooserRun = 5;
  Run(kVisualizationSedimentFinalFile);
  EXPECT_EQ(host.calls, (Calls{"choose sediment", "pane Case-1_Run-5",
                               "activate 3 river_Run-5(0).sdm 2", "time 10800"}));
  EXPECT_TRUE(Checked(kVisualizationSedimentFinalFile));
  EXPECT_EQ(surface.redraws, 2);
}

TEST_F(VisualizationCommandsTest, ThreeDFinalFlowShowsTheRunInTheCasePane) {
  settings.modelMode = NumberOf(ModelMode::ThreeD);
  host.chooserPath = folder.File("river_Case-1/river_Run-2(0).flw3d");
  host.chooserRun = 2;
  Run(kVisualizationFlowFinalFile);
  EXPECT_EQ(host.calls, (Calls{"choose flow", "activate 7 river_Run-2(0).flw3d 2", "data tree",
                               "time 25200", "pane Case-1_Run-2", "refresh"}));
  EXPECT_EQ(settings.flowRunName, "Run-2");
}

TEST_F(VisualizationCommandsTest, ThreeDSedimentLoadsOnlyTheFilesThatExist) {
  settings.modelMode = NumberOf(ModelMode::ThreeD);
  Run(kVisualizationSedimentIntermediateFile);
  EXPECT_TRUE(host.calls.empty());
  EXPECT_EQ(settings.sediment3DResultStage, 1);
  EXPECT_TRUE(platform.Messages().empty());

  WriteInCase("river_Run-3(0).sdm3d", "3d\n");
  host.chooserPath = folder.File("river_Case-1/river_Run-3(0).sdm3d");
  host.chooserRun = 3;
  Run(kVisualizationSedimentFinalFile);
  EXPECT_EQ(host.calls, (Calls{"choose sediment", "activate 9 river_Run-3(0).sdm3d 2"}));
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
    settings.modelMode = NumberOf(c.modelMode);
    if (c.final) host.chooserPath = folder.File(std::string("river_Case-1/") + c.final);
    host.calls.clear();
    Run(c.command);
    EXPECT_FALSE(host.calls.empty()) << "the load ran";
    EXPECT_EQ(labels->GetCount(), c.removes ? 0 : 3);
  }
  EXPECT_TRUE(platform.Messages().empty());
}

TEST_F(VisualizationCommandsTest, CheckMarksShowTheStagesWhileDataIsLoaded) {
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
  settings.dataLoaded = 0;
  for (int id : {kVisualizationFlowIntermediateFile, kVisualizationFlowFinalFile,
                 kVisualizationSedimentIntermediateFile, kVisualizationSedimentFinalFile}) {
    CCmdUI ui(id, true);
    router.Update(ui);
    EXPECT_FALSE(ui.IsEnabled());
    EXPECT_TRUE(ui.IsChecked());
  }
}

}  // namespace
