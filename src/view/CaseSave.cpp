#include "view/CaseSave.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "io/Paths.h"
#include "model/CaseData.h"
#include "model/CaseInfo.h"
#include "model/GlobalSettings.h"
#include "model/MeshBlock.h"
#include "model/ModelMode.h"
#include "platform/Platform.h"
#include "platform/ProgressBar.h"
#include "project/CaseFolders.h"
#include "project/CaseResultsRule.h"
#include "project/Project.h"
#include "project/ProjectList.h"
#include "view/CaseSaveHost.h"
#include "view/CommandRouter.h"
#include "view/EditCounters.h"
#include "view/NodeStringSnapshots.h"
#include "view/VariableDisplay.h"
#include "view/ViewContext.h"
#include "view/ViewProject.h"
#include "view/ViewState.h"

namespace {

// The variables hold the loaded results only while no history is shown: a flow history, or a
// sediment, bank-erosion or water-quality history with its flow frames, leaves its frame in
// them, and the results file keeps what it holds.
bool WritesFlowResults(const CGlobalSettings& settings) {
  return (settings.flowResultStage == 2 || settings.flowResultStage == 3) &&
         settings.sedimentResultStage != 3 && settings.sedimentResultStage != 4 &&
         settings.wqResultStage != 3;
}

// The 3D flow results of the run, loaded and not a history frame: a 3D flow history (3) or the
// concentration history (4) leaves a frame in the variables, never the run's results.
bool Writes3DFlowResults(const CGlobalSettings& settings) {
  return IsThreeD(ModelModeOf(settings.modelMode)) &&
         (settings.flow3DResultStage == 1 || settings.flow3DResultStage == 2);
}

bool WritesSedimentResults(const CGlobalSettings& settings) {
  return settings.sedimentResultStage == 1 || settings.sedimentResultStage == 2;
}

namespace fs = std::filesystem;

constexpr const char* kQuestionCaption = "QOVA-GUI-Save Changes";
constexpr const char* kSaveErrorCaption = "QOVA_GUI-File Save Error";
constexpr int kCaseAdded = 1;

// Parameter files a new case takes over from the current one as they are on disk.
constexpr const char* kCopiedParameterFiles[] = {".sgp", ".flw_pmt", ".sed_pmt", ".bank"};

void Note(bool written, const std::string& path, std::vector<std::string>& failed) {
  if (!written) failed.push_back(path);
}

// A file the current case does not have is no failure: the new case goes without it too.
void CopyCaseFile(const std::string& source, const std::string& target,
                  std::vector<std::string>& failed) {
  if (FileExists(source)) Note(CopyFileSafely(source, target), target, failed);
}

void ReportFailedWrites(const std::vector<std::string>& failed) {
  std::string text = "These files could not be written:";
  for (const std::string& path : failed) text += "\n" + path;
  text += "\nThe changes are kept; save them again once the files can be written.";
  ShowError(text, kSaveErrorCaption);
}

// The first case number from `first` on whose folder did not exist and could be made; 0 when
// there is none up to the last case number. The folder is made here, before the user is
// asked, so that the question names the case the files will go to.
int MakeNewCaseFolder(const std::string& basePath, int first, std::string& folder) {
  const CCaseFolders folders(basePath);
  for (int number = std::max(first, CCaseFolders::kFirstCaseNumber);
       number <= CCaseFolders::kLastCaseNumber; ++number) {
    folder = folders.CaseFolder(number);
    std::error_code error;
    if (fs::exists(fs::symlink_status(folder, error))) continue;
    if (fs::create_directory(folder, error)) return number;
  }
  folder.clear();
  return 0;
}

}  // namespace

CProject* CCaseSave::CurrentProject() const { return LoadedProject(m_context); }

CMeshBlock* CCaseSave::MainMesh() const {
  CCaseData* caseData = m_context.dataStore ? m_context.dataStore->GetCaseData(0) : nullptr;
  return caseData ? caseData->PeekMeshBlock(m_context.settings->projectBasePath) : nullptr;
}

std::string CCaseSave::ProjectName() const { return ViewProjectName(m_context, m_state); }

void CCaseSave::OnUpdateSaveChanges(CCmdUI& ui) const {
  const CGlobalSettings* settings = m_context.settings;
  ui.Enable(settings && settings->dataLoaded != 0 && m_edits.m_nEditCount > 0);
}

void CCaseSave::OnSaveChangesToCurrentRun() {
  CProject* project = CurrentProject();
  if (!project || !MainMesh()) return;
  const CGlobalSettings& settings = *m_context.settings;
  const std::string& caseName = settings.meshRunName;
  const bool sizeChanged = m_edits.m_bMeshSizeChanged != 0;
  const std::string question = "Do you want to save the changes to " + caseName + " ?";
  if (!sizeChanged) {
    if (!AskYesNo(question, kQuestionCaption)) return;
  } else if (!AskYesNo("WARNING: The mesh size (Imax * Jmax) is changed. Saving the changes to "
                       "the current " +
                           caseName + " will DELETE all the results ! \n" + question,
                       kQuestionCaption)) {
    OnSaveChangesToANewRun();
    return;
  }

  CWaitCursor wait;
  const std::string caseFolder = settings.projectBasePath + "_" + caseName;
  const std::string name = ProjectName();
  // Results of the old mesh size are not written: they go with the others below.
  const FailedWrites failed = WriteCurrentCase(*project, caseFolder + "/" + name, !sizeChanged);
  if (!failed.empty()) {
    ReportFailedWrites(failed);
    return;
  }
  const int edits = m_edits.m_nEditCount;
  DropSnapshots(edits, true);
  RecordCaseInfo(*project, edits);
  ClearEditState(kToolPan);
  if (sizeChanged) DeleteCaseResultsFiles(caseFolder, name);
}

void CCaseSave::OnSaveChangesToANewRun() {
  CProject* project = CurrentProject();
  if (!project || !MainMesh()) return;
  CGlobalSettings& settings = *m_context.settings;
  std::string folder;
  const int number = MakeNewCaseFolder(settings.projectBasePath, m_state.m_nCaseCount + 1, folder);
  if (number == 0) {
    ShowError("No folder for a new case can be made beside " + settings.projectBasePath + ".",
              kSaveErrorCaption);
    return;
  }
  if (!AskYesNo("Do you want to save the changes to " + CCaseFolders::CaseName(number) + " ?",
                kQuestionCaption)) {
    std::error_code error;
    fs::remove(folder, error);  // still empty: made above
    return;
  }
  SplitPath(settings.projectBasePath, m_state.m_strProjectName, 1);

  CWaitCursor wait;
  const FailedWrites failed = WriteNewCase(*project, folder);
  if (!failed.empty()) {
    ReportFailedWrites(failed);
    return;
  }
  // Only now that the new case holds the edits may memory go back to the current case's files.
  const int edits = m_edits.m_nEditCount;
  for (int i = 0; i < edits; ++i) m_host.OnUndo();
  // The node-string snapshots stay: a later edit of the same number takes its group over.
  DropSnapshots(edits, false);
  ClearEditState(kToolNone);
  m_display.RefreshVariableDisplay();
  project->UpdateCaseTree(number, kCaseAdded);
  m_state.m_nCaseCount = settings.caseCount = project->CaseList().m_nCaseCount;
  // The tree update read the cases back from disk; the current case learns of the save after.
  RecordCaseInfo(*project, edits);
}

CCaseSave::FailedWrites CCaseSave::WriteCurrentCase(CProject& project, const std::string& stem,
                                                    bool withResults) {
  const CGlobalSettings& settings = *m_context.settings;
  const std::string& base = settings.projectBasePath;
  FailedWrites failed;
  Note(project.SaveMesh(stem + ".geo") == 1, stem + ".geo", failed);
  const std::string& flow = m_state.m_strFlowResultsFile;
  if (withResults && WritesFlowResults(settings) && !flow.empty())
    Note(project.SaveFlowResults(flow, base, 0) == 1, flow, failed);
  const std::string& sediment = m_state.m_strSedimentResultsFile;
  if (withResults && WritesSedimentResults(settings) && !sediment.empty())
    Note(project.SaveSedimentResults(sediment, base, 0) == 1, sediment, failed);
  Note(project.SaveBedProperties(stem + ".bed", base) == 1, stem + ".bed", failed);
  WriteBoundaryFiles(project, stem, failed);
  if (withResults && Writes3DFlowResults(settings))
    Note(project.Save3DFlowResults(stem + ".flw3d") == 1, stem + ".flw3d", failed);
  return failed;
}

CCaseSave::FailedWrites CCaseSave::WriteNewCase(CProject& project, const std::string& folder) {
  const CGlobalSettings& settings = *m_context.settings;
  const std::string& base = settings.projectBasePath;
  const std::string name = ProjectName();
  const std::string stem = folder + "/" + name;
  const std::string current = base + "_" + settings.meshRunName + "/" + name;
  FailedWrites failed;
  Note(project.SaveMesh(stem + ".geo") == 1, stem + ".geo", failed);
  const std::string& flow = m_state.m_strFlowResultsFile;
  if (WritesFlowResults(settings) && !flow.empty()) {
    const std::string target = folder + "/" + FileNameOf(flow);
    Note(project.SaveFlowResults(target, base, 0) == 1, target, failed);
  }
  for (const char* extension : kCopiedParameterFiles)
    CopyCaseFile(current + extension, stem + extension, failed);
  if (IsThreeD(ModelModeOf(settings.modelMode)))
    CopyCaseFile(current + ".pmt3d", stem + ".pmt3d", failed);
  if (Writes3DFlowResults(settings))
    Note(project.Save3DFlowResults(stem + ".flw3d") == 1, stem + ".flw3d", failed);
  Note(project.SaveBedProperties(stem + ".bed", base) == 1, stem + ".bed", failed);
  const std::string& sediment = m_state.m_strSedimentResultsFile;
  if (WritesSedimentResults(settings) && !sediment.empty()) {
    const std::string target = folder + "/" + FileNameOf(sediment);
    Note(project.SaveSedimentResults(target, base, 0) == 1, target, failed);
  }
  // The water-quality, chemical and cohesive results shown (a history's frame among them) go
  // into the new case's own files.
  if (settings.wqResultStage != 0)
    Note(project.SaveWaterQualityResults(stem + ".wq_mdw") == 1, stem + ".wq_mdw", failed);
  if (settings.chemResultStage != 0)
    Note(project.SaveChemicalResults(stem + ".ch_mdw") == 1, stem + ".ch_mdw", failed);
  if (settings.cohesiveResultStage != 0)
    Note(project.SaveCohesiveResults(stem + ".cs_mdw") == 1, stem + ".cs_mdw", failed);
  WriteBoundaryFiles(project, stem, failed);
  return failed;
}

void CCaseSave::WriteBoundaryFiles(CProject& project, const std::string& stem,
                                   FailedWrites& failed) {
  // Not written at all (no strings, and the user said so) is no failure.
  Note(project.SaveNodeStringFile(stem + ".nsg") != 0, stem + ".nsg", failed);
  Note(project.SaveOneLineDikes(stem + ".ldk") == 1, stem + ".ldk", failed);
  Note(project.SavePointDischarges(stem + ".pdis") == 1, stem + ".pdis", failed);
}

void CCaseSave::DropSnapshots(int edits, bool withNodeStrings) {
  CCaseData* caseData = m_context.dataStore ? m_context.dataStore->GetCaseData(0) : nullptr;
  if (!caseData) return;
  for (int i = 1; i <= edits; ++i) caseData->RemoveUndoRecordById(i);
  // Each number owns six snapshot groups, and the one after the last edit is numbered past it.
  if (withNodeStrings) NodeStringSnapshots::DropAll(*caseData, edits + 1);
}

void CCaseSave::RecordCaseInfo(CProject& project, int edits) {
  CCaseInfo* caseInfo = project.FindCaseByName(m_context.settings->meshRunName);
  const CMeshBlock* mesh = MainMesh();
  if (!caseInfo || !mesh) return;
  caseInfo->changes = edits;
  caseInfo->imax = mesh->ni;
  caseInfo->jmax = mesh->nj;
}

void CCaseSave::ClearEditState(int toolMode) {
  m_edits.m_nRedoEdit = m_edits.m_nCurrentEdit = m_edits.m_nEditCount = 0;
  m_edits.m_bMeshSizeChanged = 0;
  m_toolState.m_nToolMode = toolMode;
  if (const CMeshBlock* mesh = MainMesh()) {
    m_context.settings->savedMeshNI = mesh->ni;
    m_context.settings->savedMeshNJ = mesh->nj;
  }
}
