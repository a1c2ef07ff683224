#include "view/ParameterCommands.h"

#include <cstdint>
#include <optional>

#include "dialogs/ParameterSheetHost.h"
#include "dialogs/pages/ParameterSheetPlan.h"
#include "formats/FlowHistoryScan.h"
#include "formats/GeometryFile.h"
#include "formats/ModelParameterSet.h"
#include "io/Paths.h"
#include "model/CaseData.h"
#include "model/GlobalSettings.h"
#include "model/ModelMode.h"
#include "platform/Platform.h"
#include "platform/ProgressBar.h"
#include "project/CaseFolders.h"
#include "project/Project.h"
#include "project/ProjectList.h"
#include "project/TreeClickRules.h"
#include "view/CommandIds.h"
#include "view/CommandRouter.h"
#include "view/CommandUpdates.h"
#include "view/ViewContext.h"
#include "view/ViewProject.h"
#include "view/ViewState.h"
#include "view/WizardRefresh.h"

namespace {

constexpr int kRescanCase = 0;
// The node code of a dead node in a geometry file, as a mesh block reads it.
constexpr int kDeadNodeCode = -10000;

// The nodes of a case's geometry file that are not dead: one block each in a record of the flow
// history the solver wrote from that mesh.
class CActiveNodeCount : public IGeometryNodeSink {
 public:
  void TakeNode(int /*n*/, const GeometryNode& node) override {
    active += node.code != kDeadNodeCode;
  }
  std::int64_t active = 0;
};

// The water-quality run follows the frames of the case's flow history: their number and the
// times of the first and last go into the record, which the options page shows. The records are
// sized by the case's own mesh, read from its geometry file, whatever case the view shows; only
// the two times are read of the history, and the mesh, its data and the project's open history
// stay as they are. Without a history or a geometry to size its records the option file's frame
// count stands, and no times of another case's history are shown.
void TakeFlowHistoryFrames(CModelParameterSet& record) {
  record.wqFlowStartTime = record.wqFlowEndTime = 0.0;
  CWaitCursor wait;
  CActiveNodeCount nodes;
  if (!ReadGeometryFile(record.FilePath(".geo"), {GeometryLines::Numbers}, nodes).Ok()) return;
  const auto frames = ScanFlowHistoryFrames(record.FilePath(".his"), nodes.active);
  if (!frames) return;
  record.wqFlowFrameCount = frames->frameCount;
  record.wqFlowStartTime = frames->firstTime;
  record.wqFlowEndTime = frames->lastTime;
}

}  // namespace

struct CParameterCommands::Opening {
  int mode;
  const char* captionStart;
};

void CParameterCommands::Register(CCommandRouter& router) {
  router.Register(kSetFlowParameters, [this] { OnSetFlowParameters(); });
  router.Register(kSetSedimentParameters, [this] { OnSetSedimentParameters(); });
  router.Register(kSetWaterQualityParameters, [this] { OnSetWaterQualityParameters(); });
  CGlobalSettings* settings = m_context.settings;
  router.Register(
      kSetChemicalParameters, [this] { OnSetChemicalParameters(); },
      [settings](CCmdUI& ui) {
        if (settings) OnUpdateNeedsData(*settings, ui);
      });
  router.Register(kImportChemicalProperties, [this] { OnImportChemicalProperties(); });
}

CProject* CParameterCommands::CurrentProject() const { return LoadedProject(m_context); }

std::string CParameterCommands::ProjectName() const { return ViewProjectName(m_context, m_state); }

void CParameterCommands::SetTargetCase(int itemType, const std::string& caseName) {
  switch (itemType) {
    case TreeItemFlowParameters:
      m_state.m_strFlowParameterCase = caseName;
      break;
    case TreeItemSedimentParameters:
      m_state.m_strSedimentParameterCase = caseName;
      break;
    case TreeItemWaterQualityOptions:
      m_state.m_strWaterQualityCase = caseName;
      break;
    case TreeItemChemicalOptions:
      m_state.m_strChemicalCase = caseName;
      break;
    default:
      break;
  }
}

void CParameterCommands::OnSetFlowParameters() {
  const bool threeD = m_context.settings && IsThreeD(ModelModeOf(m_context.settings->modelMode));
  OpenSheet({threeD ? k3DFlowMode : kFlowMode, "Set Flow Parameters ("},
            m_state.m_strFlowParameterCase);
}

void CParameterCommands::OnSetSedimentParameters() {
  OpenSheet({kSedimentMode, "Set Sediment Parameters ("}, m_state.m_strSedimentParameterCase);
}

void CParameterCommands::OnSetWaterQualityParameters() {
  OpenSheet({kWaterQualityMode, "Set Water Quality Parameters ("}, m_state.m_strWaterQualityCase);
}

void CParameterCommands::OnSetChemicalParameters() {
  OpenSheet({kChemicalMode, "Set Chemical Parameters ("}, m_state.m_strChemicalCase);
}

void CParameterCommands::OnImportChemicalProperties() {
  CProject* project = CurrentProject();
  if (!project) return;
  FileDialogRequest request;
  request.title = "Import Chemical properties";
  request.filter = "Chemical Properties Files (*.txt)|*.txt||";
  request.defaultExtension = "Chemical Properties";
  const std::optional<std::string> chosen = AskOpenFileName(request);
  if (!chosen) return;
  // The constants file goes into the case the chemical sheet would open, wherever the set last
  // pointed; the table is read where it was chosen, whatever the current folder is.
  const std::string& target = m_state.m_strChemicalCase;
  const std::string caseName = target.empty() ? m_context.settings->meshRunName : target;
  PointAtCase(*project, caseName).ImportChemicalProperties(*chosen);
}

// The bed of the case's mesh follows its sediment parameters; a case shown without a mesh has
// no bed to write.
void CParameterCommands::SaveBed(CProject& project, const std::string& path) const {
  const std::string& basePath = m_context.settings->projectBasePath;
  CCaseData* caseData = m_context.dataStore ? m_context.dataStore->GetCaseData(0) : nullptr;
  if (!caseData || !caseData->PeekMeshBlock(basePath)) return;
  if (project.SaveBedProperties(path, basePath) == 1) return;
  ShowError("The \".bed\" file may be write protected or used by other application.",
            "QOVA_GUI-File Save Error");
}

CModelParameterSet& CParameterCommands::PointAtCase(CProject& project,
                                                    const std::string& caseName) const {
  CModelParameterSet& record = project.ModelParameters();
  record.caseFolder = m_context.settings->projectBasePath + "_" + caseName;
  record.caseName = ProjectName();
  return record;
}

// The sheet reads, names and writes one case: the command's target, the current case until a
// File View item names another.
void CParameterCommands::OpenSheet(const Opening& opening, std::string& targetCase) {
  CProject* project = CurrentProject();
  if (!project) return;
  CGlobalSettings& settings = *m_context.settings;
  if (targetCase.empty()) targetCase = settings.meshRunName;
  const std::string caseName = targetCase;

  CModelParameterSet& record = PointAtCase(*project, caseName);
  const std::string caseFolder = record.caseFolder;
  const std::string name = record.caseName;
  m_state.m_strCaseFolder = caseFolder;

  switch (opening.mode) {
    case kFlowMode:
      record.ReadFlowParameters();
      break;
    case k3DFlowMode:
      record.ReadFlowParameters();
      record.Read3DParameters();
      break;
    case kSedimentMode:
      record.ReadSedimentParameters();
      break;
    case kWaterQualityMode:
      record.ReadWaterQualityFiles();
      TakeFlowHistoryFrames(record);
      break;
    case kChemicalMode:
      record.ReadChemicalFiles();
      break;
    default:
      break;
  }

  const std::string caption = opening.captionStart + caseName + ")";
  if (!m_host.RunParameterSheet(caption, caseName, opening.mode, record)) return;

  const int caseNumber = CCaseFolders::CaseNumberOfName(caseName);
  project->UpdateCaseTree(caseNumber > 0 ? caseNumber : settings.caseNumber, kRescanCase);
  const std::string base = caseFolder + "/" + name;
  if (opening.mode == kSedimentMode) SaveBed(*project, base + ".bed");
  if (opening.mode == k3DFlowMode)
    project->WriteVerticalLayers(base + ".fuz", 0, 0.5, 0.0);
  else
    m_wizard.RefreshWizard();
}
