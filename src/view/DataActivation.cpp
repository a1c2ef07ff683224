/*
 * Turns a data kind, a stage and a file into a change of the data shown. A table of ActivationRow
 * entries describes each supported kind and stage: the check before reading, the project reader,
 * the settings stage to write, the default variable and the extra layer steps. ActivateDataSet
 * looks up the row and hands a mesh to CMeshActivation and other data to RunResultsSteps, then
 * finishes with the closing steps unless the outcome rules them out. The rows and steps share the
 * global settings and the view state, so the order of check, stage, reader and variable choice
 * decides what a refused file leaves behind.
 */
#include "view/DataActivation.h"

#include <algorithm>

#include "io/Paths.h"
#include "model/CaseData.h"
#include "model/GlobalSettings.h"
#include "platform/Platform.h"
#include "platform/ProgressBar.h"
#include "project/Project.h"
#include "project/ProjectList.h"
#include "render/Scene.h"
#include "render/SimulationTime.h"
#include "view/ActivationHost.h"
#include "view/CaseSave.h"
#include "view/DisplayOptionsFollowUp.h"
#include "view/EditCounters.h"
#include "view/MeshActivation.h"
#include "view/PlaneResultsBinding.h"
#include "view/ResultsLayers.h"
#include "view/SectionBedSampling.h"
#include "view/ViewContext.h"
#include "view/ViewState.h"

namespace {

// Pairs a row kind with the message shown when its mesh check fails.
struct MeshCheckText {
  int kind;
  const char* text;
};

// Kinds 2 to 6 are the ones whose rows use ActivationCheck::Mesh. Another kind given that check
// needs an entry here, or its message box comes up empty.
constexpr MeshCheckText kMeshCheckTexts[] = {
    {2, "The flow results file is not compatiable with the current mesh."},
    {3, "The sediment results file is not compatiable with the current mesh."},
    {4, "The water quality results file is not compatiable with the current mesh."},
    {5, "The chemical results file is not compatiable with the current mesh."},
    {6, "The cohesive intermediate results file is not compatiable with the current mesh."},
};

// The paint routine and timer 2 stay away from the scene while the data under it changes; a
// reader's modal question runs the event loop.
class CActivationInProgress {
 public:
  // Counts up instead of setting a flag, so an activation started inside another leaves the mark
  // standing until the outer one ends.
  explicit CActivationInProgress(CViewState& state) : m_state(state) { ++m_state.m_bActivating; }
  ~CActivationInProgress() { --m_state.m_bActivating; }
  // A copy would count down a second time without having counted up, so copying is ruled out.
  CActivationInProgress(const CActivationInProgress&) = delete;
  CActivationInProgress& operator=(const CActivationInProgress&) = delete;

 private:
  CViewState& m_state;
};

// Water quality, chemicals and cohesive sediment: results with the mesh check, histories
// opened with their state set first. Results that cannot be taken change nothing; a chemical
// file of no readable header clears the chemical state.
void AddQualityRows(std::vector<ActivationRow>& rows) {
  // What differs between the three families. One of load and loadAlone is set and the other is
  // null: load also takes the project base path, loadAlone takes just the file.
  struct Quality {
    int kind;
    int CGlobalSettings::*state;
    const char* defaultVariable;
    std::string CViewState::*fileMember;
    int (CProject::*load)(const std::string&, const std::string&);
    int (CProject::*loadAlone)(const std::string&);
    int (CProject::*open)(const std::string&);
    bool clearsState;
  };
  const Quality families[] = {
      {4, &CGlobalSettings::wqResultStage, "Ammonia Nitrogen (NH3)",
       &CViewState::m_strWaterQualityFile, &CProject::LoadWaterQualityResults, nullptr,
       &CProject::OpenWaterQualityHistory, false},
      {5, &CGlobalSettings::chemResultStage, "Concentration in mg/l (water)",
       &CViewState::m_strChemicalFile, &CProject::LoadChemicalResults, nullptr,
       &CProject::OpenChemicalHistory, true},
      // Cohesive results are kept under the chemical file's name.
      {6, &CGlobalSettings::cohesiveResultStage, "Cohesive Total Concentration",
       &CViewState::m_strChemicalFile, nullptr, &CProject::LoadCohesiveResults,
       &CProject::OpenCohesiveHistory, false},
  };
  for (const Quality& family : families) {
    // The member pointers are copied into locals for the lambdas to capture by value. The rows
    // outlive this function, while the families array ends with it, so capturing family by
    // reference would leave the lambdas dangling.
    const auto state = family.state;
    ActivationRow results;
    results.kind = family.kind;
    results.stages = {1};
    results.check = ActivationCheck::Mesh;
    const auto load = family.load;
    const auto loadAlone = family.loadAlone;
    results.reader = [load, loadAlone](CProject& project, const std::string& file,
                                       const std::string& basePath) {
      // A null load selects loadAlone, as for kind 6, and the base path is then dropped.
      return load ? (project.*load)(file, basePath) : (project.*loadAlone)(file);
    };
    results.readerResultCounts = true;
    results.refusalClearsState = family.clearsState;
    // The setter must write the stage it is given: a refused chemical file calls it with 0 to
    // clear the state, where a successful activation passes 1.
    results.setResultsState = [state](CGlobalSettings& settings, int stage) {
      settings.*state = stage;
    };
    results.defaultVariable = family.defaultVariable;
    results.fileMember = family.fileMember;
    rows.push_back(std::move(results));

    ActivationRow history;
    history.kind = family.kind;
    history.stages = {3};
    history.dialogs = ActivationDialogs::ProbeOnly;
    const auto open = family.open;
    history.reader = [open](CProject& project, const std::string& file, const std::string&) {
      return (project.*open)(file);
    };
    history.readerResultCounts = true;
    history.refusalFails = true;
    history.stateTiming = ResultsStateTiming::BeforeReader;
    // The stage argument is ignored because the row matches stage 3 alone. Such a setter cannot
    // serve refusalClearsState, which relies on passing 0.
    history.setResultsState = [state](CGlobalSettings& settings, int) { settings.*state = 3; };
    history.defaultVariable = family.defaultVariable;
    rows.push_back(std::move(history));
  }
}

}  // namespace

namespace {

// The 3D results: over unsaved size edits of the mesh they ask to save them first; a file that
// is refused (or missing) leaves the results state as it was and opens no player.
ActivationRow ThreeDRow(int kind, std::vector<int> stages, ActivationReader reader) {
  // Sets what the 3D rows have in common; the callers add the state setter and, where the file
  // name is to be remembered, the file member. No default variable is needed, since the Planes
  // steps return before a variable is chosen.
  ActivationRow row;
  row.kind = kind;
  row.stages = std::move(stages);
  row.check = ActivationCheck::Edits;
  row.reader = std::move(reader);
  row.readerResultCounts = true;
  row.refusalFails = true;
  row.steps = ActivationSteps::Planes;
  return row;
}

// Kinds 7 and 8 write flow3DResultStage and kind 9 writes sediment3DResultStage. Single results
// carry stage 1 or 2, histories 3, and the concentration history 4, which keeps it apart from the
// flow's own stages in the shared setting.
void AddThreeDRows(std::vector<ActivationRow>& rows) {
  ActivationRow flow =
      ThreeDRow(7, {1, 2}, [](CProject& project, const std::string& file, const std::string&) {
        return project.Load3DFlowResults(file);
      });
  flow.setResultsState = [](CGlobalSettings& settings, int stage) {
    settings.flow3DResultStage = stage;
  };
  flow.fileMember = &CViewState::m_strFlowResultsFile;
  rows.push_back(std::move(flow));

  ActivationRow flowHistory =
      ThreeDRow(7, {3}, [](CProject& project, const std::string& file, const std::string& base) {
        return project.Open3DFlowHistory(file, base);
      });
  flowHistory.setResultsState = [](CGlobalSettings& settings, int) {
    settings.flow3DResultStage = 3;
  };
  flowHistory.fileMember = &CViewState::m_strFlowResultsFile;
  rows.push_back(std::move(flowHistory));

  // The concentration shares the flow's results state: the later activation wins.
  ActivationRow concentration =
      ThreeDRow(8, {4}, [](CProject& project, const std::string& file, const std::string&) {
        return project.Open3DConcentrationHistory(file);
      });
  concentration.setResultsState = [](CGlobalSettings& settings, int) {
    settings.flow3DResultStage = 4;
  };
  // No file member is set for this row, so activating it leaves the remembered flow results file
  // name as it was.
  rows.push_back(std::move(concentration));

  ActivationRow suspended =
      ThreeDRow(9, {1, 2}, [](CProject& project, const std::string& file, const std::string&) {
        return project.Load3DSSConcentrationResults(file);
      });
  suspended.setResultsState = [](CGlobalSettings& settings, int stage) {
    settings.sediment3DResultStage = stage;
  };
  suspended.fileMember = &CViewState::m_strSedimentResultsFile;
  rows.push_back(std::move(suspended));

  ActivationRow suspendedHistory =
      ThreeDRow(9, {3}, [](CProject& project, const std::string& file, const std::string&) {
        return project.Open3DSSConcentrationHistory(file);
      });
  suspendedHistory.setResultsState = [](CGlobalSettings& settings, int) {
    settings.sediment3DResultStage = 3;
  };
  suspendedHistory.fileMember = &CViewState::m_strSedimentResultsFile;
  rows.push_back(std::move(suspendedHistory));
}

}  // namespace

// An empty stage list accepts every stage. The mesh row (kind 1, no stages) matches kind 1 at
// stage 7 as well as at 0, while the flow row with {2, 3} matches kind 2 at 3 but not at 4.
bool ActivationRow::Matches(int k, int stage) const {
  return k == kind &&
         (stages.empty() || std::find(stages.begin(), stages.end(), stage) != stages.end());
}

// Builds the table FindRow searches from the front. The kind and stage pairs do not overlap, so
// the order has no effect now; a new row that overlaps an earlier one would be hidden by it for
// the shared stages.
std::vector<ActivationRow> DefaultActivationRows() {
  std::vector<ActivationRow> rows;
  ActivationRow mesh;
  mesh.kind = 1;
  mesh.reader = [](CProject& project, const std::string& file, const std::string& basePath) {
    return project.LoadMesh(file, basePath);
  };
  // Results belong to the mesh they were read onto, so the mesh setter puts the flow and sediment
  // stages to 0 whatever stage it is given.
  mesh.setResultsState = [](CGlobalSettings& settings, int) {
    settings.flowResultStage = 0;
    settings.sedimentResultStage = 0;
  };
  mesh.defaultVariable = "Initial Bed Elevation";
  mesh.fileMember = &CViewState::m_strGeometryFile;
  // Sends the row to CMeshActivation instead of RunResultsSteps.
  mesh.steps = ActivationSteps::Mesh;
  rows.push_back(std::move(mesh));

  // The results files are read whole before anything changes: a file that cannot be taken
  // leaves the picture as it was.
  ActivationRow flow;
  flow.kind = 2;
  flow.stages = {2, 3};
  flow.check = ActivationCheck::Mesh;
  flow.reader = [](CProject& project, const std::string& file, const std::string& basePath) {
    return project.LoadFlowResults(file, basePath);
  };
  flow.readerResultCounts = true;
  flow.setResultsState = [](CGlobalSettings& settings, int stage) {
    settings.flowResultStage = stage;
  };
  flow.defaultVariable = "Water Surface";
  flow.fileMember = &CViewState::m_strFlowResultsFile;
  // The last argument tells the binding whether a history is being bound: false here, true in the
  // row for stage 4.
  flow.kindSteps = [](CDataSet& data, CPlotLayer& layer, ISectionBedSampling&) {
    BindFlowResults(data, layer, false);
  };
  rows.push_back(std::move(flow));

  ActivationRow sediment;
  sediment.kind = 3;
  sediment.stages = {1, 2};
  sediment.check = ActivationCheck::Mesh;
  sediment.reader = [](CProject& project, const std::string& file, const std::string& basePath) {
    return project.LoadSedimentResults(file, basePath);
  };
  sediment.readerResultCounts = true;
  sediment.setResultsState = [](CGlobalSettings& settings, int stage) {
    settings.sedimentResultStage = stage;
  };
  sediment.defaultVariable = "Bed Elevation";
  sediment.fileMember = &CViewState::m_strSedimentResultsFile;
  // Runs after the sediment reader has succeeded and the variable is chosen, so the interpolation
  // works on the newly read results.
  sediment.kindSteps = [](CDataSet&, CPlotLayer&, ISectionBedSampling& sections) {
    sections.InterpolateBedFromCrossSections();
  };
  rows.push_back(std::move(sediment));

  // The histories: the results state is set before the opener runs; a history the opener
  // refuses leaves it as it was.
  ActivationRow flowHistory;
  flowHistory.kind = 2;
  flowHistory.stages = {4};
  // A history row leaves the history player open and closes just the data probe; see CloseDialogs.
  flowHistory.dialogs = ActivationDialogs::ProbeOnly;
  flowHistory.reader = [](CProject& project, const std::string& file, const std::string& basePath) {
    return project.OpenFlowHistory(file, basePath);
  };
  flowHistory.readerResultCounts = true;
  flowHistory.refusalFails = true;
  // With this timing the stage is already 4 while the opener runs. It has to go together with
  // refusalFails, because that is the path on which RunResultsSteps puts the earlier stages back.
  flowHistory.stateTiming = ResultsStateTiming::BeforeReader;
  flowHistory.setResultsState = [](CGlobalSettings& settings, int) {
    settings.flowResultStage = 4;
  };
  flowHistory.defaultVariable = "Water Surface";
  flowHistory.kindSteps = [](CDataSet& data, CPlotLayer& layer, ISectionBedSampling&) {
    BindFlowResults(data, layer, true);
  };
  rows.push_back(std::move(flowHistory));

  ActivationRow sedimentHistory;
  sedimentHistory.kind = 3;
  sedimentHistory.stages = {3};
  sedimentHistory.dialogs = ActivationDialogs::ProbeOnly;
  sedimentHistory.reader = [](CProject& project, const std::string& file,
                              const std::string& basePath) {
    return project.OpenSedimentHistory(file, basePath);
  };
  sedimentHistory.readerResultCounts = true;
  sedimentHistory.refusalFails = true;
  sedimentHistory.stateTiming = ResultsStateTiming::BeforeReader;
  sedimentHistory.setResultsState = [](CGlobalSettings& settings, int) {
    settings.sedimentResultStage = 3;
  };
  sedimentHistory.defaultVariable = "Bed Elevation";
  rows.push_back(std::move(sedimentHistory));

  ActivationRow bankHistory;
  bankHistory.kind = 3;
  bankHistory.stages = {4};
  bankHistory.dialogs = ActivationDialogs::ProbeOnly;
  bankHistory.reader = [](CProject& project, const std::string& file, const std::string& basePath) {
    return project.OpenBankErosionHistory(file, basePath);
  };
  bankHistory.readerResultCounts = true;
  bankHistory.refusalFails = true;
  bankHistory.stateTiming = ResultsStateTiming::BeforeReader;
  bankHistory.setResultsState = [](CGlobalSettings& settings, int) {
    settings.sedimentResultStage = 4;
  };
  bankHistory.defaultVariable = "Water Surface";
  // Replaces the shown variable even when the data set still has it, unlike the other rows, which
  // keep a variable that can be found.
  bankHistory.defaultAlways = true;
  // Takes the frame count from the project's bank erosion history, so it must run after the opener
  // has filled that history. Without a case or a scene no layers are built.
  bankHistory.sceneSteps = [](CViewContext& context, CProject& project, CDataSet& data) {
    CCaseData* caseData = context.dataStore->GetCaseData(0);
    if (!caseData || !context.scene) return;
    BuildBankErosionLayers(*context.scene, *caseData,
                           project.History(HistoryKind::BankErosion).frameCount,
                           data.PeekVariable("Water Surface"));
  };
  rows.push_back(std::move(bankHistory));
  AddThreeDRows(rows);
  AddQualityRows(rows);
  return rows;
}

// Gives an empty string for a kind that has no entry.
std::string MeshCheckMessage(int kind) {
  for (const MeshCheckText& entry : kMeshCheckTexts)
    if (entry.kind == kind) return entry.text;
  return std::string();
}

CDataActivation::CDataActivation(CViewContext& context, CViewState& state, CToolState& toolState,
                                 CPlaneLayers& planeLayers, CPlaneCommands& planeCommands,
                                 CBoundaryReload& boundaryReload, CCaseSave& caseSave,
                                 ISectionBedSampling& sectionBeds, IActivationHost& host)
    : m_context(context),
      m_state(state),
      m_toolState(toolState),
      m_planeLayers(planeLayers),
      m_planeCommands(planeCommands),
      m_boundaryReload(boundaryReload),
      m_caseSave(caseSave),
      m_sectionBeds(sectionBeds),
      m_host(host),
      m_rows(DefaultActivationRows()) {}

// Returns the first matching row or null. The pointer refers into m_rows and holds as long as that
// vector is not changed.
const ActivationRow* CDataActivation::FindRow(int kind, int stage) const {
  for (const ActivationRow& row : m_rows)
    if (row.Matches(kind, stage)) return &row;
  return nullptr;
}

// Returns 1 when the activation is answered and 0 when it is refused. The closing steps also
// follow some refusals: a failed mesh check gives 0 with them, a failed mesh load gives 0 without
// them.
int CDataActivation::ActivateDataSet(const int& kind, const std::string& file, const int& stage) {
  CWaitCursor wait;
  CActivationInProgress inProgress(m_state);
  const ActivationRow* row = FindRow(kind, stage);
  // Stays 1 when no row matches: nothing is read, but the closing steps still run.
  int result = 1;
  if (row && row->steps == ActivationSteps::Mesh) {
    // A mesh that could not be loaded leaves the case shown before, case pane included.
    if (!CMeshActivation(m_context, m_state, m_toolState, m_caseSave.Edits(), m_planeLayers,
                         m_planeCommands, m_boundaryReload, m_host)
             .Activate(*row, file, stage))
      return 0;
  } else if (row) {
    result = RunResultsSteps(*row, file, stage);
    // The sentinel must be tested before the negative case and turned into 1, so that it does not
    // reach the caller as a result.
    if (result == kAnsweredWithoutClosing) return 1;
    if (result < 0) return 0;
  }
  RunClosingSteps();
  return result;
}

void CDataActivation::CloseDialogs(const ActivationRow& row) {
  if (row.dialogs == ActivationDialogs::Both) m_host.CloseHistoryPlayer();
  m_host.CloseDataProbe();
}

// Passes when the case has a mesh, the header check accepts its ni and nj, and no size edit is
// pending. A pending edit fails even a matching file, since the mesh in memory may no longer have
// the size on disk.
bool CDataActivation::PassesMeshCheck(const ActivationRow& row, const std::string& file) {
  CGlobalSettings& settings = *m_context.settings;
  CCaseData* caseData = m_context.dataStore->GetCaseData(0);
  CMeshBlock* mesh = caseData ? caseData->GetMeshBlock(settings.projectBasePath) : nullptr;
  CProject* project = m_context.projects->GetProject(settings.projectBasePath);
  // The case folder has to come from the new file before the header check below, which receives
  // it. It keeps the new value when the check fails.
  SplitPath(file, m_state.m_strCaseFolder, 0);
  if (mesh && project &&
      project->CheckCaseMeshHeader(mesh->ni, mesh->nj, m_state.m_strProjectName,
                                   m_state.m_strCaseFolder) != 0 &&
      m_caseSave.Edits().m_bMeshSizeChanged == 0)
    return true;
  ShowMessage(MeshCheckMessage(row.kind), kFileErrorCaption, MessageButtons::Ok,
              MessageIcon::Exclamation);
  // Undoes the choice of variable, so the settings name the previous one again after the refusal.
  settings.variableName = settings.previousVariableName;
  settings.variableParent = settings.previousVariableParent;
  return false;
}

// 1 or 0 as ActivateDataSet returns it with the closing steps to follow; -1 for a return of 0
// without them, kAnsweredWithoutClosing for a return of 1 without them.
int CDataActivation::RunResultsSteps(const ActivationRow& row, const std::string& file, int stage) {
  CGlobalSettings& settings = *m_context.settings;
  CCaseData* caseData = m_context.dataStore->GetCaseData(0);
  CDataSet* data = caseData ? caseData->GetDataSet(settings.projectBasePath) : nullptr;
  CProject* project = m_context.projects->GetProject(settings.projectBasePath);
  CPlotLayer* layer = m_context.scene ? m_context.scene->GetCurrentPlotLayer() : nullptr;
  // Results are read onto a shown mesh; before one there is nothing to read them onto.
  if (!data || !project || !layer) return 0;

  CloseDialogs(row);
  // With size edits pending, this call ends after the question whatever the answer. The file is
  // not read, and the results have to be activated again.
  if (row.check == ActivationCheck::Edits && m_caseSave.Edits().m_bMeshSizeChanged != 0) {
    m_caseSave.OnSaveChangesToCurrentRun();
    return -1;
  }
  if (row.check == ActivationCheck::Mesh && !PassesMeshCheck(row, file)) return 0;

  const bool before = row.stateTiming == ResultsStateTiming::BeforeReader;
  // Saved before any setter runs, for the refusal path below. The 3D stages are not among the
  // five, so a row that sets its stage before the reader must not write those.
  const int flowState = settings.flowResultStage, sedimentState = settings.sedimentResultStage;
  const int qualityStates[] = {settings.wqResultStage, settings.chemResultStage,
                               settings.cohesiveResultStage};
  if (before && row.setResultsState) row.setResultsState(settings, stage);
  // A row without a reader counts as read. A zero from a reader matters just when
  // readerResultCounts is set.
  const int read = row.reader ? row.reader(*project, file, settings.projectBasePath) : 1;
  if (row.readerResultCounts && read == 0) {
    // Handled before refusalFails: a refused chemical results file puts chemResultStage to 0 and
    // ActivateDataSet returns 1 without the closing steps.
    if (row.refusalClearsState && row.setResultsState) {
      row.setResultsState(settings, 0);
      return kAnsweredWithoutClosing;
    }
    // For plain results a refusal still counts as answered: 1 is returned before any stage has
    // been written, and the closing steps follow.
    if (!row.refusalFails) return 1;
    // Puts back what a setter wrote before the reader. With chemResultStage at 1, opening a
    // chemical history sets it to 3; if the opener returns 0, it is 1 again and the activation
    // returns 0.
    settings.flowResultStage = flowState;
    settings.sedimentResultStage = sedimentState;
    settings.wqResultStage = qualityStates[0];
    settings.chemResultStage = qualityStates[1];
    settings.cohesiveResultStage = qualityStates[2];
    return 0;
  }
  // Written after the refusal exits, so the kind and stage keep describing the last data that was
  // taken.
  settings.dataKind = row.kind;
  settings.dataStage = stage;
  // Plane results end here: their layers are bound by CPlaneResultsBinding, and the variable
  // choice and titles below are skipped.
  if (row.steps == ActivationSteps::Planes) {
    if (row.setResultsState) row.setResultsState(settings, stage);
    CPlaneResultsBinding(m_context, m_state, m_planeLayers).Bind(row.kind, *data);
    project->RebuildDataTree();
    if (row.fileMember) m_state.*row.fileMember = file;
    return 1;
  }

  // The variable comes first because the titles read its name and time, and the layer should hold
  // the new values before the kind's own steps work on it.
  ChooseVariable(row, *data);
  if (row.kindSteps) row.kindSteps(*data, *layer, m_sectionBeds);
  if (row.sceneSteps) row.sceneSteps(m_context, *project, *data);
  WriteTitles(*data);
  // Rows set before the reader already have their stage. For the others it is written now, ahead
  // of the rebuilding of the data tree.
  if (!before && row.setResultsState) row.setResultsState(settings, stage);
  project->RebuildDataTree();
  if (row.fileMember) m_state.*row.fileMember = file;
  return 1;
}

// Keeps the shown variable if the data set has it. With "Water Surface" shown, sediment results
// leave it in place when it is found and change to "Bed Elevation" when it is not. The scene must
// exist, which RunResultsSteps has checked through its layer.
void CDataActivation::ChooseVariable(const ActivationRow& row, CDataSet& data) {
  // A reference into the settings, so the assignment below changes the variable that
  // FindDisplayedVariable then looks up.
  std::string& name = m_context.settings->variableName;
  if (row.defaultAlways || name.empty() || !data.PeekVariable(name)) name = row.defaultVariable;
  // A reader may have replaced the arrays the layer shows, and not every caller refreshes the
  // display after it: the layer takes the displayed variable as it now is.
  CPlotLayer* layer = m_context.scene->GetCurrentPlotLayer();
  CVariable* shown = FindDisplayedVariable(*m_context.dataStore, *m_context.settings).variable;
  if (layer && shown) layer->SetVariableValues(shown);
}

void CDataActivation::WriteTitles(CDataSet& data) {
  const std::string& name = m_context.settings->variableName;
  const CVariable* variable = data.PeekVariable(name);
  // If the variable is not found, the earlier time stays and is what the second title shows.
  if (variable) m_state.m_dShownTime = variable->GetTime();
  CTextLabelList* titles = m_context.scene->GetTextLabelList("Title");
  if (!titles) return;
  if (CTextLabel* label = titles->GetLabel(0)) label->SetText(name);
  if (CTextLabel* label = titles->GetLabel(1))
    label->SetText(FormatSimulationTime(m_state.m_dShownTime));
}

// Copies the layer's display range into the view state after the layer has its new values; without
// a scene or layer the earlier range stays.
void CDataActivation::RunClosingSteps() {
  if (CPlotLayer* layer = m_context.scene ? m_context.scene->GetCurrentPlotLayer() : nullptr) {
    m_state.m_dValueMin = layer->GetDisplayMin();
    m_state.m_dValueMax = layer->GetDisplayMax();
  }
  const CGlobalSettings& settings = *m_context.settings;
  // Joins the two run names: "m1" and "f2" give "m1_f2". The underscore is there even when one of
  // the names is empty.
  m_host.SetCasePaneText(settings.meshRunName + "_" + settings.flowRunName);
}
