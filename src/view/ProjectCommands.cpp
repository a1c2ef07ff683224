#include "view/ProjectCommands.h"

#include "io/Paths.h"
#include "io/TextFields.h"
#include "model/CaseData.h"
#include "model/GlobalSettings.h"
#include "model/MeshBlock.h"
#include "model/ModelMode.h"
#include "platform/Platform.h"
#include "platform/ProgressBar.h"
#include "project/Project.h"
#include "project/ProjectList.h"
#include "render/Scene.h"
#include "view/CommandIds.h"
#include "view/CommandRouter.h"
#include "view/DataSetActivator.h"
#include "view/EditCounters.h"
#include "view/ImagePlacement.h"
#include "view/NodeStringSnapshots.h"
#include "view/PlaneLayers.h"
#include "view/ProjectFileReading.h"
#include "view/ProjectFileWriting.h"
#include "view/ProjectHost.h"
#include "view/RunLoading.h"
#include "view/VariableRefresh.h"
#include "view/ViewContext.h"
#include "view/ViewState.h"
#include "view/XYPlotReset.h"

namespace {

constexpr const char* kQuestionCaption = "QOVA-GUI-Question";
constexpr const char* kNewProjectQuestion =
    "Do you want to create a new project ?\n The current project will be closed.";
constexpr const char* kProjectExtension = ".qova";
// The elevation-grid model: the project is built on the grid beside the project file.
// Where the grid reader keeps the grid among the case's mesh blocks.
constexpr int kDemMeshBlock = 1000;

// A chosen project file stands for its base path: the path without ".qova". A name chosen
// without the extension is its own base path.
std::string BasePathOf(const std::string& projectFile) {
  const std::string extension = kProjectExtension;
  std::string base = projectFile;
  if (base.size() > extension.size() &&
      base.compare(base.size() - extension.size(), extension.size(), extension) == 0)
    base.resize(base.size() - extension.size());
  return base;
}

// A new project's name takes "_" for its blanks, as a geometry's does when it is opened: the
// project element of its file, and every file named after it, must not hold a blank.
std::string NewProjectBasePath(const std::string& projectFile) {
  const std::string base = BasePathOf(projectFile);
  std::string folder;
  SplitPath(base, folder, 0);
  std::string name = FileNameOf(base);
  ReplaceBlanksWithUnderscores(name, name);
  return folder == base ? name : folder + "/" + name;
}

}  // namespace

void ClearLoadedState(CGlobalSettings& settings) {
  settings.dataLoaded = 0;
  settings.flowResultStage = 0;
  settings.chemResultStage = 0;
  settings.cohesiveResultStage = 0;
  settings.wqResultStage = 0;
  settings.hasShapeFiles = 0;
  settings.shapeFileCount = 0;
  settings.wqConstituentCount = 0;
  settings.chemBedLayerCount = 0;
  settings.cohesiveBedLayerCount = 0;
  settings.cohesiveClassCount = 0;
  settings.sedimentResultOption = 0;
  settings.sedimentResultStage = 0;
  settings.hasScatterPoints = 0;
  settings.hasImage = 0;
  settings.extentValid = 0;
}

void CProjectCommands::Register(CCommandRouter& router) {
  router.Register(kFileNew, [this] { OnFileNew(); });
  router.Register(kFileOpenProjectFile, [this] { OnFileOpenProjectFile(); });
  router.Register(kFileSaveAsGeometryFile, [this] { OnFileSaveAsGeometryFile(); });
}

// --- After a new or opened document -------------------------------------------------------

void CProjectCommands::OnInitialUpdate() {
  CGlobalSettings& settings = *m_context.settings;
  ClearLoadedState(settings);
  if (settings.projectBasePath.empty()) return;
  // The project shown so far was written by the open, before the settings were reset for
  // this document: written here, it would lose its case, runs and variable.
  const std::string geometry = ChooseGeometry();
  m_host.SetDocumentTitle(settings.projectBasePath);
  TakeProjectNames(settings.projectBasePath);
  RegisterProject(settings.projectBasePath);

  ForgetShownFiles();
  m_host.CloseWizard();
  if (CScene* scene = m_context.scene) {
    scene->ClearScatterPoints();
    scene->SetShapes(nullptr, 0);
    scene->SetZScale(1.0);
    scene->SetImageMapping(0);
  }
  m_state.m_strGeometryFile = geometry;
  m_state.m_bAnimateStreamlines = 0;

  if (!m_reader.ReadProjectFile(settings.projectBasePath + kProjectExtension)) {
    m_activation.ActivateDataSet(1, m_state.m_strGeometryFile, 1);
    // The newest case becomes current and is loaded with its newest run.
    settings.meshRunName = "Case-" + std::to_string(m_state.m_nCaseCount);
    settings.treeCaseName = settings.meshRunName;
    settings.treeCaseNumber = m_state.m_nCaseCount;
    m_caseLoading.OnRunLoad();
  }
  if (m_context.scene && !m_context.scene->GetBackgroundImage())
    m_context.scene->SetImageMapping(0);
  FinishOpening();
  m_display.RefreshVariableDisplay();
}

std::string CProjectCommands::ChooseGeometry() {
  CGlobalSettings& settings = *m_context.settings;
  const std::string chosen = settings.projectBasePath + ".geo";
  const std::string& newProject = m_state.m_strOpenProject;
  if (!settings.projectOpen || FileExists(settings.projectBasePath + kProjectExtension) ||
      newProject.empty() || newProject == settings.projectBasePath)
    return chosen;
  // A geometry opened after New Project becomes the new project's mesh; a different mesh
  // already there is replaced only when the user says so, else the geometry opens as its own
  // project.
  const std::string target = newProject + ".geo";
  if (FileExists(target) && !IsSameFile(chosen, target) &&
      !AskYesNo("The file " + target + " already exists.\nDo you want to replace it?",
                "QOVA_GUI-Question"))
    return chosen;
  if (!IsSameFile(chosen, target) && !CopyFileSafely(chosen, target)) {
    ShowMessage("The geometry could not be copied to " + target + ".", "QOVA-GUI-File Save Error",
                MessageButtons::Ok, MessageIcon::Exclamation);
    return chosen;
  }
  settings.projectBasePath = newProject;
  return target;
}

void CProjectCommands::FinishOpening() {
  CGlobalSettings& settings = *m_context.settings;
  m_state.m_strFlowParameterCase = settings.meshRunName;
  m_state.m_strSedimentParameterCase = settings.meshRunName;
  m_state.m_strBoundaryCase = settings.meshRunName;
  m_xyPlot.ResetXYPlot();
  settings.treeItemPath = m_state.m_strGeometryFile;
}

// --- The shared steps ----------------------------------------------------------------------

void CProjectCommands::TakeBasePath(const std::string& basePath) {
  m_context.settings->projectBasePath = basePath;
  m_state.m_strOpenProject = basePath;
  m_host.SetDocumentTitle(basePath);
}

void CProjectCommands::TakeProjectNames(const std::string& basePath) {
  SplitPath(basePath, m_state.m_strProjectName, 1);
  SplitPath(basePath, m_state.m_strCaseFolder, 0);
}

CProject* CProjectCommands::RegisterProject(const std::string& basePath) {
  if (!m_context.projects) return nullptr;
  m_context.projects->AddProject(basePath, basePath);
  CProject* project = m_context.projects->GetProject(basePath);
  if (!project) return nullptr;
  m_host.AttachTrees(*project);
  project->RebuildProjectTree();
  m_state.m_nCaseCount = project->CaseList().m_nCaseCount;
  m_context.settings->caseCount = m_state.m_nCaseCount;
  return project;
}

void CProjectCommands::ForgetShownFiles() {
  m_state.m_strGeometryFile.clear();
  m_state.m_strFlowResultsFile.clear();
  m_state.m_strSedimentResultsFile.clear();
  m_image.m_strImageFile.clear();
  m_state.m_strPointDataFile.clear();
  m_state.m_nSectionMarker = 0;
}

void CProjectCommands::ForgetCaseDataPointers() {
  m_state.m_pValues = nullptr;
  m_state.m_pVariable = nullptr;
  m_state.m_pMeshBlock = nullptr;
  m_state.m_pMeshDataSet = nullptr;
  m_state.m_pBoundaryGroup = nullptr;
  // The plane layers belong to the scene, which goes as well.
  CPlaneState& planes = m_planes.State();
  planes.m_ppPlaneLayersIJ.clear();
  planes.m_ppPlaneLayersJK.clear();
  planes.m_ppPlaneLayersKI.clear();
  planes.m_pWorkingPlaneIJ = nullptr;
  planes.m_pWorkingPlaneJK = nullptr;
  planes.m_pWorkingPlaneKI = nullptr;
}

void CProjectCommands::CloseCurrentProject() {
  CGlobalSettings& settings = *m_context.settings;
  m_host.CloseWizard();
  m_host.CloseHistoryPlayer();
  m_host.CloseDataProbe();
  if (!m_state.m_strOpenProject.empty())
    m_writer.WriteProjectFile(m_state.m_strOpenProject + kProjectExtension);

  // The histories read from the old case's files, which go with it.
  if (m_context.projects)
    if (CProject* old = m_context.projects->GetProject(m_state.m_strOpenProject))
      old->Histories().CloseAll();
  ForgetCaseDataPointers();
  if (m_context.dataStore) {
    m_context.dataStore->RemoveByName(m_state.m_strOpenProject);
    m_context.dataStore->RemoveByName(settings.projectBasePath);
  }
  m_host.ReplaceScene();
  m_host.EmptyTrees();
  m_host.SetCursorPaneText(std::string());
  m_host.SetCasePaneText(std::string());
  ClearLoadedState(settings);
  m_host.ClearWindow();
}

void CProjectCommands::WriteOpenProjectFile() {
  if (m_state.m_strOpenProject.empty()) return;
  m_writer.WriteProjectFile(m_state.m_strOpenProject + kProjectExtension);
}

// --- File commands ------------------------------------------------------------------------

void CProjectCommands::OnFileNew() {
  CGlobalSettings& settings = *m_context.settings;
  if (settings.projectOpen && !AskYesNo(kNewProjectQuestion, kQuestionCaption)) return;
  CloseCurrentProject();

  FileDialogRequest request;
  request.title = "Create New Project";
  request.filter = "QOVA Project Files (*.qova)|*.qova||";
  request.defaultName = "*.qova";
  request.defaultExtension = "qova";
  const std::optional<std::string> chosen = AskSaveFileName(request);
  if (!chosen) return;

  const std::string basePath = NewProjectBasePath(*chosen);
  TakeBasePath(basePath);
  TakeProjectNames(basePath);
  // The fresh scene has no layer: the writer leaves the file to the first save with data.
  m_writer.WriteProjectFile(basePath + kProjectExtension);
  settings.projectOpen = 1;
}

void CProjectCommands::OnFileOpenProjectFile() {
  FileDialogRequest request;
  request.title = "Open a QOVA Project";
  request.filter = "QOVA Project File (*.qova)|*.qova||";
  const std::optional<std::string> chosen = AskOpenFileName(request);
  if (!chosen) return;
  CloseCurrentProject();

  CGlobalSettings& settings = *m_context.settings;
  const std::string basePath = BasePathOf(*chosen);
  TakeBasePath(basePath);
  if (m_context.scene) m_context.scene->ClearScatterPoints();
  RegisterProject(basePath);
  TakeProjectNames(basePath);

  if (m_reader.ReadProjectFile(*chosen)) {
    m_display.RefreshVariableDisplay();
    FinishOpening();
    if (ModelModeOf(settings.modelMode) == ModelMode::DigitalElevationModel)
      if (CProject* project = m_context.projects->GetProject(basePath))
        LoadElevationGridProject(*project);
    return;
  }

  // No readable project file: the project opens from its geometry and its newest run.
  ClearLoadedState(settings);
  m_host.SetDocumentTitle(basePath);
  ForgetShownFiles();
  m_host.CloseWizard();
  if (m_context.scene) m_context.scene->ClearScatterPoints();
  m_state.m_strGeometryFile = basePath + ".geo";
  m_activation.ActivateDataSet(1, m_state.m_strGeometryFile, 1);
  m_caseLoading.LoadLatestRunResults(basePath + "_" + settings.meshRunName + "/" +
                                     m_state.m_strProjectName + ".geo");
  FinishOpening();
  m_display.RefreshVariableDisplay();
}

void CProjectCommands::LoadElevationGridProject(CProject& project) {
  CGlobalSettings& settings = *m_context.settings;
  m_state.m_strPointDataFile = settings.projectBasePath + ".asc";
  project.LoadDemAsciiGrid(m_state.m_strPointDataFile);
  settings.hasDem = 1;
  settings.hasScatterPoints = 1;
  project.RebuildProjectTree();
  CCaseData* caseData = m_context.dataStore ? m_context.dataStore->GetCaseData(0) : nullptr;
  CMeshBlock* grid = caseData ? caseData->GetMeshBlockById(kDemMeshBlock) : nullptr;
  if (grid && m_context.scene)
    m_context.scene->SetScatterPoints(grid->Nodes().data(), static_cast<int>(grid->Nodes().size()));
}

void CProjectCommands::OnFileSaveAsGeometryFile() {
  FileDialogRequest request;
  request.title = "Save as Geo File";
  request.filter = "Geo Files (*.geo)|*.geo||";
  request.defaultName = "*.geo";
  request.defaultExtension = "geo";
  const std::optional<std::string> chosen = AskSaveFileName(request);
  if (!chosen) return;

  CWaitCursor wait;
  if (m_context.projects)
    if (CProject* project = m_context.projects->GetProject(m_context.settings->projectBasePath))
      project->SaveMesh(*chosen);
  // The saved mesh is the new starting point: every edit snapshot goes.
  // They are the edit records and the node-string snapshots; the case's mesh blocks and data
  // sets (the elevation grid is block 1000) are no snapshots and stay.
  if (CCaseData* caseData = m_context.dataStore ? m_context.dataStore->GetCaseData(0) : nullptr) {
    for (int k = 1; k <= m_edits.m_nEditCount; ++k) caseData->RemoveUndoRecordById(k);
    NodeStringSnapshots::DropAll(*caseData, m_edits.m_nEditCount + 1);
  }
  m_edits.m_nRedoEdit = 0;
  m_edits.m_nCurrentEdit = 0;
  m_edits.m_nEditCount = 0;
  m_edits.m_bMeshSizeChanged = 0;
  m_toolState.m_nToolMode = kToolPan;
}
