/*
 * Run > Load starts from the case right-clicked in the tree, makes it current in the shared
 * settings and view state, and then hands one file after another to the activation object. The
 * order matters: the case number and project name must be in place before the results step, which
 * looks up runs and builds paths from them. Results come after the mesh, and the display refresh
 * and pane text come last because they use what the earlier steps left. The results step can also
 * be called alone, with the path of a geometry file.
 */
#include "view/CaseLoading.h"

#include <functional>

#include "formats/ModelParameterSet.h"
#include "io/Paths.h"
#include "model/CaseInfo.h"
#include "model/GlobalSettings.h"
#include "model/ModelMode.h"
#include "platform/Platform.h"
#include "platform/ProgressBar.h"
#include "project/CaseFolders.h"
#include "project/LatestRunResults.h"
#include "project/ModelFileLoader.h"
#include "project/Project.h"
#include "project/ProjectList.h"
#include "render/Scene.h"
#include "view/BackgroundImageLoading.h"
#include "view/CommandIds.h"
#include "view/CommandRouter.h"
#include "view/DataSetActivator.h"
#include "view/ImagePlacement.h"
#include "view/PointDataLoading.h"
#include "view/ProjectHost.h"
#include "view/VariableRefresh.h"
#include "view/ViewContext.h"
#include "view/ViewProject.h"
#include "view/ViewState.h"

namespace {

// The kinds handed to ActivateDataSet for the mesh and the water models; flow and sediment kinds
// come with the chosen results instead.
constexpr int kMeshKind = 1;
constexpr int kChemicalKind = 5;
constexpr int kWaterQualityKind = 4;
constexpr int kFinalFlowStage = 3;
// Also stored in sedimentResultStage, where CCaseSave takes 1 or 2 as results it may write.
constexpr int kFinalSedimentStage = 2;

void ShowLoadingImageProgress(const std::function<void()>& load) {
  // A local, so the bar's lifetime spans the whole load call.
  CProgressBar bar("Loading Image...", 95, 0, true, 0);
  load();
}

}  // namespace

void CCaseLoading::Register(CCommandRouter& router) {
  // The lambda keeps this, so the object must outlive the router's use of the command.
  router.Register(kRunLoad, [this] { OnRunLoad(); });
}

CProject* CCaseLoading::CurrentProject() const {
  if (!m_context.projects) return nullptr;
  return m_context.projects->GetProject(m_context.settings->projectBasePath);
}

void CCaseLoading::LoadLatestRunResults(const std::string& geometryFile) {
  std::string folder;
  SplitPath(geometryFile, folder, 0);
  ActivateNewestResults(folder);
  if (!IsThreeD(ModelModeOf(m_context.settings->modelMode)))
    ReadCaseParametersAndWaterModels(folder);
}

void CCaseLoading::ActivateNewestResults(const std::string& folder) {
  CGlobalSettings& settings = *m_context.settings;
  const bool threeD = IsThreeD(ModelModeOf(settings.modelMode));
  // Listing and choosing get the same threeD flag, so both go by one model mode.
  const LatestRunResults chosen =
      ChooseLatestRunResults(ListRunResultsFiles(folder, m_state.m_strProjectName, threeD), threeD);

  CProject* project = CurrentProject();
  // Without a project or a matching case only the statuses are skipped; the results are still
  // activated. A run name the case does not know is passed over.
  if (CCaseInfo* caseInfo = project ? project->FindCase(settings.caseNumber) : nullptr) {
    for (const auto& [runName, status] : chosen.runStatuses)
      if (CRunInfo* run = caseInfo->GetRunByName(runName)) run->SetRunStatus(status);
  }
  if (chosen.flowRunName) settings.flowRunName = *chosen.flowRunName;
  if (chosen.sedimentRunName) settings.sedimentRunName = *chosen.sedimentRunName;

  if (!chosen.flowFile.empty()) {
    const std::string path = folder + "/" + chosen.flowFile;
    const ResultsActivation& flow = chosen.flowActivation;
    // The check must give back exactly 3; a 2, for example, leaves the flow file unactivated.
    // Without checkBeforeActivation no loader is built at all.
    if (!chosen.checkBeforeActivation ||
        CModelFileLoader(ViewGeometryReads(m_context))
                .CheckFlowResultsFile(kFinalFlowStage, path) == kFinalFlowStage)
      m_activation.ActivateDataSet(flow.dataKind, path, flow.stage);
  }
  // Tried whatever became of the flow file. Here any non-zero check result is enough, and the
  // stage is set before the activation.
  if (!chosen.sedimentFile.empty()) {
    const std::string path = folder + "/" + chosen.sedimentFile;
    const ResultsActivation& sediment = chosen.sedimentActivation;
    if (!chosen.checkBeforeActivation) {
      m_activation.ActivateDataSet(sediment.dataKind, path, sediment.stage);
    } else if (CModelFileLoader(ViewGeometryReads(m_context))
                   .CheckSedimentResultsFile(kFinalSedimentStage, path) != 0) {
      settings.sedimentResultStage = kFinalSedimentStage;
      m_activation.ActivateDataSet(sediment.dataKind, path, sediment.stage);
    }
  }
}

void CCaseLoading::ReadCaseParametersAndWaterModels(const std::string& folder) {
  if (CProject* project = CurrentProject()) {
    CModelParameterSet& parameters = project->ModelParameters();
    // ReadAll takes no arguments, so the folder and name have to be set first.
    parameters.caseFolder = folder;
    parameters.caseName = m_state.m_strProjectName;
    parameters.ReadAll();
  }
  // For project Base and folder Base_Case-2 the chemical file is Base_Case-2/Base.ch_mdw; a file
  // that is absent is simply skipped.
  const std::string base = folder + "/" + m_state.m_strProjectName;
  if (FileExists(base + ".ch_mdw"))
    m_activation.ActivateDataSet(kChemicalKind, base + ".ch_mdw", 1);
  if (FileExists(base + ".wq_mdw"))
    m_activation.ActivateDataSet(kWaterQualityKind, base + ".wq_mdw", 1);
}

void CCaseLoading::OnRunLoad() {
  CGlobalSettings& settings = *m_context.settings;
  if (settings.dataLoaded == 0) return;
  const CCaseFolders folders(settings.projectBasePath);
  // A case numbered outside 1 to 999 has no folder to load from.
  const std::string geometryFile = folders.CaseFile(settings.treeCaseNumber, ".geo");
  if (geometryFile.empty()) return;

  settings.meshRunName = settings.treeCaseName;
  // Must precede LoadLatestRunResults, which finds the case to mark by this number.
  settings.caseNumber = settings.treeCaseNumber;
  settings.flow3DResultStage = 0;
  // CCaseSave writes results to these paths when they are not empty, so a path left from the
  // previous case would send a save into that case's file.
  m_state.m_strGeometryFile.clear();
  m_state.m_strFlowResultsFile.clear();
  m_state.m_strSedimentResultsFile.clear();
  SplitPath(geometryFile, m_state.m_strCaseFolder, 0);

  CModelFileLoader loader(ViewGeometryReads(m_context));
  loader.meshActivationFollows = 1;
  if (!loader.CheckGeometryFile(m_state.m_strCaseFolder + "/" + m_state.m_strProjectName)) return;
  m_activation.ActivateDataSet(kMeshKind, geometryFile, 1);
  LoadLatestRunResults(geometryFile);

  ReloadPointData();
  ReloadBackgroundImage();
  if (m_context.scene) {
    // Fetched after the reload, so the stored extent goes to whichever image the scene holds now.
    if (CBackgroundImage* image = m_context.scene->GetBackgroundImage()) {
      const auto& extent = m_placement.m_dImageExtent;
      image->SetExtent(extent[0], extent[1], extent[2], extent[3]);
    }
  }
  m_display.RefreshVariableDisplay();
  // Built after the results step, which may have replaced flowRunName.
  m_host.SetCasePaneText(settings.meshRunName + "_" + settings.flowRunName);
  m_state.m_strFlowParameterCase = settings.meshRunName;
  m_state.m_strSedimentParameterCase = settings.meshRunName;
}

bool CCaseLoading::AskToSearch(const std::string& path) {
  return AskYesNo("The file " + path + " can't be found! \nDo you want to search it?",
                  "QOVA-GUI-Question");
}

void CCaseLoading::ReloadPointData() {
  const CGlobalSettings& settings = *m_context.settings;
  const std::string& path = m_state.m_strPointDataFile;
  if (path.empty()) return;
  if (FileExists(path)) {
    // Scatter points win when both flags are set. With neither flag set an existing file is left
    // unread, and no question follows.
    if (settings.hasScatterPoints != 0) {
      m_pointData.LoadPointDataFile(path);
    } else if (settings.hasDem != 0) {
      if (CProject* project = CurrentProject()) project->LoadDemAsciiGrid(path);
    }
    return;
  }
  // Answering No keeps the path, so the next load asks again while the file is missing.
  if (!AskToSearch(path)) return;
  if (settings.hasScatterPoints != 0)
    m_pointData.OnFileImportScatterPoints();
  else if (settings.hasDem != 0)
    m_pointData.OnFileImportDem();
}

void CCaseLoading::ReloadBackgroundImage() {
  // A reference to the stored path: clearing it after a No makes later loads stop at the empty
  // test instead of asking again.
  std::string& path = m_placement.m_strImageFile;
  if (path.empty()) return;
  if (FileExists(path)) {
    ShowLoadingImageProgress([&] { m_image.LoadBackgroundImage(path); });
  } else if (AskToSearch(path)) {
    ShowLoadingImageProgress([&] { m_image.OnFileImportBitmapImage(); });
  } else {
    path.clear();
  }
}
