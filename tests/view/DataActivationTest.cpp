#include "view/DataActivation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ActivationFixture.h"
#include "MessageExpectations.h"
#include "model/DataSet.h"
#include "model/Variable.h"
#include "render/SimulationTime.h"

namespace {

// A case with its 3 x 3 mesh shown, and results rows whose readers only record the file and, if
// asked, add the variable "Water Surface" at one hour.
class DataActivation : public ActivationTest {
 protected:
  void SetUp() override {
    WriteMesh(GeometryPath(), Mesh2D(3, 3));
    ASSERT_EQ(activation.ActivateDataSet(1, GeometryPath(), 1), 1);
    host.calls.clear();
    // The frame is tried on rows of its own: only the mesh row stays.
    activation.Rows().resize(1);
  }

  ActivationRow ResultsRow(int kind, std::vector<int> stages, ActivationCheck check) {
    ActivationRow row;
    row.kind = kind;
    row.stages = std::move(stages);
    row.check = check;
    row.reader = [this](CProject&, const std::string& file, const std::string&) {
      reads.push_back(file);
      activatingWhileReading = state.m_bActivating;
      if (readerMakesWaterSurface && !Data()->PeekVariable("Water Surface")) {
        Data()->AddVariable("Water Surface", 40, 3, 3, 1);
        Data()->PeekVariable("Water Surface")->SetTime(3600.0);
      }
      return 1;
    };
    row.setResultsState = [this](CGlobalSettings&, int stage) { resultsState = stage; };
    row.defaultVariable = "Water Surface";
    row.fileMember = &CViewState::m_strFlowResultsFile;
    return row;
  }

  // The case copy of the geometry that the results were computed on.
  void WriteCaseMesh(int ni, int nj) { WriteMesh(CaseFile(".geo"), Mesh2D(ni, nj)); }
  std::string ResultsFile() const { return CaseFile(".mdw"); }

  std::vector<std::string> reads;
  int resultsState = -1;
  int activatingWhileReading = 0;
  bool readerMakesWaterSurface = true;
};

// Results of a run on a mesh of another size, or asked for while the shown mesh has unsaved
// size edits, are refused with the kind's own text: nothing is read, no state changes, and the
// variable chosen before the click is shown again.
TEST_F(DataActivation, MeshCheckRefusesResultsThatDoNotFitTheShownMesh) {
  struct Case {
    int kind;
    const char* text;
  } kinds[] = {
      {2, "The flow results file is not compatiable with the current mesh."},
      {3, "The sediment results file is not compatiable with the current mesh."},
      {4, "The water quality results file is not compatiable with the current mesh."},
      {5, "The chemical results file is not compatiable with the current mesh."},
      {6, "The cohesive intermediate results file is not compatiable with the current mesh."},
  };
  for (const bool sizeEdited : {false, true}) {
    for (const Case& c : kinds) {
      SCOPED_TRACE(std::to_string(c.kind) + (sizeEdited ? " after a size edit" : " other size"));
      WriteCaseMesh(sizeEdited ? 3 : 4, 3);
      counters.m_bMeshSizeChanged = sizeEdited ? 1 : 0;
      activation.Rows().push_back(ResultsRow(c.kind, {1, 2, 3}, ActivationCheck::Mesh));
      settings.variableName = "Velocity Magnitude";
      settings.variableParent = "Flow";
      settings.previousVariableName = "Initial Bed Elevation";
      settings.previousVariableParent = "Initial Conditions";
      const std::size_t shown = platform.Messages().size();
      platform.ExpectNotice();

      EXPECT_EQ(activation.ActivateDataSet(c.kind, ResultsFile(), 2), 0);
      ExpectMessage(platform, shown, c.text, "QOVA_GUI-File Error");
      EXPECT_TRUE(reads.empty());
      EXPECT_EQ(resultsState, -1);
      EXPECT_EQ(settings.variableName, "Initial Bed Elevation");
      EXPECT_EQ(settings.variableParent, "Initial Conditions");
      EXPECT_EQ(state.m_strFlowResultsFile, "");
      EXPECT_EQ(state.m_strCaseFolder, CaseFolder());
      EXPECT_EQ(settings.dataKind, 1);
      EXPECT_EQ(host.casePane, "Case-1_Run-1");  // the closing steps still run
      activation.Rows().pop_back();
    }
  }
}

TEST_F(DataActivation, FittingResultsAreReadAndTheirDefaultVariableTitled) {
  WriteCaseMesh(3, 3);
  activation.Rows().push_back(ResultsRow(2, {2, 3}, ActivationCheck::Mesh));
  settings.variableName = "Initial Water Surface";  // the mesh's, not the results'
  settings.flowRunName = "Run-2";

  ASSERT_EQ(activation.ActivateDataSet(2, ResultsFile(), 3), 1);
  EXPECT_EQ(reads, std::vector<std::string>{ResultsFile()});
  EXPECT_EQ(resultsState, 3);
  EXPECT_EQ(settings.dataKind, 2);
  EXPECT_EQ(settings.dataStage, 3);
  EXPECT_EQ(state.m_strFlowResultsFile, ResultsFile());
  // The data set has the variable: the name stays, and the layer shows it at once (the mesh
  // activation had bound the bed).
  EXPECT_EQ(settings.variableName, "Initial Water Surface");
  EXPECT_EQ(scene.GetCurrentPlotLayer()->GetVariable(),
            Data()->PeekVariable("Initial Water Surface"));
  CTextLabelList* titles = scene.GetTextLabelList("Title");
  EXPECT_EQ(titles->GetLabel(0)->GetText(), "Initial Water Surface");
  EXPECT_EQ(host.casePane, "Case-1_Run-2");
  EXPECT_EQ(host.calls.front(), "CloseHistoryPlayer");
  EXPECT_EQ(activatingWhileReading, 1);
  EXPECT_EQ(state.m_bActivating, 0);
}

TEST_F(DataActivation, MissingVariableFallsBackToTheDefaultBoundToTheLayer) {
  WriteCaseMesh(3, 3);
  activation.Rows().push_back(ResultsRow(2, {2, 3}, ActivationCheck::Mesh));
  settings.variableName = "Froude Number";
  ASSERT_EQ(activation.ActivateDataSet(2, ResultsFile(), 3), 1);
  EXPECT_EQ(settings.variableName, "Water Surface");
  EXPECT_EQ(scene.GetCurrentPlotLayer()->GetVariable(), Data()->PeekVariable("Water Surface"));
  CTextLabelList* titles = scene.GetTextLabelList("Title");
  EXPECT_EQ(titles->GetLabel(0)->GetText(), "Water Surface");
  EXPECT_EQ(titles->GetLabel(1)->GetText(), FormatSimulationTime(3600.0));
  EXPECT_DOUBLE_EQ(state.m_dShownTime, 3600.0);
}

// A history sets its state before its reader runs, closes only the Data Probe and keeps no file.
TEST_F(DataActivation, HistoryRowSetsItsStateBeforeReadingAndLeavesThePlayerOpen) {
  ActivationRow history = ResultsRow(2, {4}, ActivationCheck::None);
  history.dialogs = ActivationDialogs::ProbeOnly;
  history.stateTiming = ResultsStateTiming::BeforeReader;
  history.fileMember = nullptr;
  int stateWhileReading = -1;
  history.reader = [&](CProject&, const std::string& file, const std::string&) {
    stateWhileReading = resultsState;
    reads.push_back(file);
    return 1;
  };
  activation.Rows().push_back(history);
  ASSERT_EQ(activation.ActivateDataSet(2, ResultsFile(), 4), 1);
  EXPECT_EQ(stateWhileReading, 4);
  EXPECT_FALSE(host.Called("CloseHistoryPlayer"));
  EXPECT_TRUE(host.Called("CloseDataProbe"));
  EXPECT_EQ(state.m_strFlowResultsFile, "");
}

// Kinds and stages without a row load nothing; the closing steps still run.
TEST_F(DataActivation, KindOrStageWithoutARowOnlyRunsTheClosingSteps) {
  activation.Rows().push_back(ResultsRow(2, {2, 3}, ActivationCheck::Mesh));
  CPlotLayer* layer = scene.GetCurrentPlotLayer();
  layer->SetDisplayRange(-1.5, 7.25);
  for (const auto& [kind, stage] : std::vector<std::pair<int, int>>{{0, 0}, {10, 1}, {2, 1}}) {
    SCOPED_TRACE(std::to_string(kind) + "/" + std::to_string(stage));
    host.calls.clear();
    state.m_dValueMin = state.m_dValueMax = 0.0;
    EXPECT_EQ(activation.ActivateDataSet(kind, ResultsFile(), stage), 1);
    EXPECT_TRUE(reads.empty());
    EXPECT_EQ(host.calls, std::vector<std::string>{"SetCasePaneText"});
    EXPECT_EQ(host.casePane, "Case-1_Run-1");
    EXPECT_DOUBLE_EQ(state.m_dValueMin, -1.5);
    EXPECT_DOUBLE_EQ(state.m_dValueMax, 7.25);
    EXPECT_EQ(settings.dataKind, 1);
  }
}

// 3D results over unsaved mesh edits go through the save question instead, and nothing else
// happens: no reading, no case pane.
TEST_F(DataActivation, EditsCheckAsksToSaveAndReturnsWithoutTheClosingSteps) {
  activation.Rows().push_back(ResultsRow(7, {1, 2}, ActivationCheck::Edits));
  counters.m_bMeshSizeChanged = 1;
  // No to the current case, then No to a new one: nothing is saved.
  platform.QueueAnswer(MessageAnswer::No);
  platform.QueueAnswer(MessageAnswer::No);
  EXPECT_EQ(activation.ActivateDataSet(7, ResultsFile(), 2), 0);
  EXPECT_TRUE(reads.empty());
  EXPECT_EQ(host.calls, (std::vector<std::string>{"CloseHistoryPlayer", "CloseDataProbe"}));
  ASSERT_EQ(platform.Messages().size(), 2u);
  EXPECT_EQ(platform.Messages()[0].caption, "QOVA-GUI-Save Changes");
  EXPECT_EQ(platform.Messages()[0].text.rfind("WARNING: The mesh size", 0), 0u);
  EXPECT_EQ(counters.m_bMeshSizeChanged, 1);
  EXPECT_EQ(platform.WaitCursorDepth(), 0);
}

TEST_F(DataActivation, ReaderThatFailsLeavesTheResultsStepsForTheClosingSteps) {
  WriteCaseMesh(3, 3);
  ActivationRow sediment = ResultsRow(3, {1, 2}, ActivationCheck::Mesh);
  sediment.readerResultCounts = true;
  sediment.reader = [](CProject&, const std::string&, const std::string&) { return 0; };
  activation.Rows().push_back(sediment);
  settings.variableName = "Froude Number";
  EXPECT_EQ(activation.ActivateDataSet(3, ResultsFile(), 2), 1);
  EXPECT_EQ(resultsState, -1);
  EXPECT_EQ(settings.variableName, "Froude Number");
  EXPECT_EQ(state.m_strFlowResultsFile, "");
  EXPECT_EQ(host.calls.back(), "SetCasePaneText");
}

// Results need a shown mesh to be read onto; before one, nothing is read.
TEST(DataActivationWithoutMesh, ResultsBeforeAnyMeshReadNothing) {
  CSettingsScope settings;
  CTestPlatform platform;
  CCaseDataList store;
  CProjectList projects(&store);
  CScene scene;
  CViewState state;
  CEditCounters counters;
  CViewContext context{&*settings, &store, &projects, &scene, nullptr, nullptr};
  CPlaneLayers planeLayers(context, state);
  CPlaneCommands planeCommands(context, state, planeLayers);
  CBoundaryReload reload(context, state);
  CQuietVariableDisplayHost displayHost;
  CVariableDisplay display(context, state, planeCommands, displayHost);
  CRecordingCaseSaveHost saveHost;
  CToolState toolState;
  CCaseSave caseSave(context, state, toolState, counters, display, saveHost);
  CRecordingSectionBeds sectionBeds;
  CRecordingActivationHost host;
  CDataActivation activation(context, state, toolState, planeLayers, planeCommands, reload,
                             caseSave, sectionBeds, host);
  settings->projectBasePath = "/nowhere/river";
  projects.AddProject(settings->projectBasePath, settings->projectBasePath);
  int reads = 0;
  ActivationRow row;
  row.kind = 2;
  row.reader = [&](CProject&, const std::string&, const std::string&) { return ++reads; };
  activation.Rows().push_back(row);
  EXPECT_EQ(activation.ActivateDataSet(2, "/nowhere/river.mdw", 3), 0);
  EXPECT_EQ(reads, 0);
  EXPECT_EQ(platform.WaitCursorDepth(), 0);
}

}  // namespace
