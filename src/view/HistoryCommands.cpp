/*
 * Opens a case's history results, shows the playback dialog for them and passes the frame buttons
 * on to it. An opening command builds the file path from the settings, checks the file, activates
 * it as a data set, and only then shows the player and refreshes the display. The history type and
 * range mode live in the view state, so the player can be reopened on the same history later. The
 * update handlers read the result stages in the settings, and the dialog's notifications bring its
 * range mode back and redraw the view.
 */
#include "view/HistoryCommands.h"

#include "dialogs/HistoryPlayback.h"
#include "io/Paths.h"
#include "model/CaseData.h"
#include "model/GlobalSettings.h"
#include "model/MeshBlock.h"
#include "model/ModelMode.h"
#include "platform/Platform.h"
#include "platform/ProgressBar.h"
#include "project/HistoryFrames.h"
#include "project/Project.h"
#include "project/ProjectList.h"
#include "project/ResultsFileCheck.h"
#include "render/PlotLayer.h"
#include "render/Scene.h"
#include "view/CommandIds.h"
#include "view/CommandRouter.h"
#include "view/DataActivation.h"
#include "view/EditCounters.h"
#include "view/HistoryHost.h"
#include "view/VariableDisplay.h"
#include "view/ViewContext.h"
#include "view/ViewState.h"

namespace {

// These history types index the history-type table and differ from the kinds given to Activate:
// type 0 is opened as kind 2, 1 as 3, 6 as 7, 7 as 8 and 8 as 9. Mixing the two up would open one
// history and play another.
constexpr int kFlowType = 0, kSedimentType = 1, kBankErosionType = 2;
constexpr int kConcentration3DType = 7, kFlow3DType = 6, kSuspendedLoad3DType = 8;

void ShowFileError(const char* text) { ShowError(text, CHistoryCommands::kFileErrorCaption); }

}  // namespace

CHistoryCommands::CHistoryCommands(CViewContext& context, CViewState& state,
                                   const CEditCounters& edits, CDataActivation& activation,
                                   CVariableDisplay& display, IHistoryHost& host)
    : m_context(context),
      m_state(state),
      m_edits(edits),
      m_activation(activation),
      m_display(display),
      m_host(host) {}

// Zero means the data set was not opened, and callers that depend on the file stop there.
int CHistoryCommands::Activate(int kind, const std::string& file, int stage) {
  return m_activation.ActivateDataSet(kind, file, stage);
}

// The handlers capture this object, so it must outlive the router's use of them.
void CHistoryCommands::Register(CCommandRouter& router) {
  router.Register(kVisualizationFlowHistoryFile, [this] { OnVisualizationFlowHistoryFile(); });
  router.Register(kVisualizationSedimentHistoryFile,
                  [this] { OnVisualizationSedimentHistoryFile(); });
  router.Register(kVisualization3DConcentrationHistoryFile,
                  [this] { OnVisualization3DConcentrationHistoryFile(); });
  // The editor and the text export of a history share one update rule, so both are enabled
  // together.
  const auto flowEditor = [this](CCmdUI& ui) { OnUpdateFlowHistoryFileEditor(ui); };
  const auto sedimentEditor = [this](CCmdUI& ui) { OnUpdateSedimentHistoryFileEditor(ui); };
  router.Register(
      kVisualizationFlowHistoryFileEditor, [this] { OnVisualizationFlowHistoryFileEditor(); },
      flowEditor);
  router.Register(
      kVisualizationSedimentHistoryFileEditor,
      [this] { OnVisualizationSedimentHistoryFileEditor(); }, sedimentEditor);
  router.Register(
      kHistoryFileEditor, [this] { OnHistoryFileEditor(); },
      [this](CCmdUI& ui) { OnUpdateHistoryFileEditor(ui); });
  const auto playFrame = [this](CCmdUI& ui) { OnUpdatePlayFrame(ui); };
  router.Register(
      kPlayFrame, [this] { OnPlayFrame(); }, playFrame);
  router.Register(
      kNextFrame, [this] { OnNextFrame(); }, playFrame);
  router.Register(
      kPreviousFrame, [this] { OnPreviousFrame(); }, playFrame);
  router.Register(
      kLastFrame, [this] { OnLastFrame(); }, playFrame);
  router.Register(
      kFirstFrame, [this] { OnFirstFrame(); }, playFrame);
  // The frame exports are their own family's; they follow the same rule.
  for (const int id : {kExtractFrameData, kExportImage, kCreateAVI})
    router.RegisterUpdate(id, playFrame);
  router.Register(
      kExportFlowHistoryAsText, [this] { OnExportFlowHistoryAsText(); }, flowEditor);
  router.Register(
      kExportSedimentHistoryAsText, [this] { OnExportSedimentHistoryAsText(); }, sedimentEditor);
  router.Register(
      kExportBankErosionHistoryAsText, [this] { OnExportBankErosionHistoryAsText(); },
      [this](CCmdUI& ui) { OnUpdateBankErosionHistoryExport(ui); });
}

// Null when there is no project list; callers test the result before using it.
CProject* CHistoryCommands::CurrentProject() const {
  return m_context.projects ? m_context.projects->GetProject(m_context.settings->projectBasePath)
                            : nullptr;
}

// With base path /work/river, run name m1 and project name river, the extension .his gives
// /work/river_m1/river.his. The extension must bring its own dot.
std::string CHistoryCommands::CaseHistoryPath(const char* extension) const {
  const CGlobalSettings& settings = *m_context.settings;
  return settings.projectBasePath + "_" + settings.meshRunName + "/" + m_state.m_strProjectName +
         extension;
}

int CHistoryCommands::FrameCount(int historyType) const {
  CProject* project = CurrentProject();
  return project ? HistoryFrameCount(*project, historyType) : 0;
}

// An open player is switched to the new history rather than replaced, so there is one player at a
// time. The wizard and the data probe are closed in either case.
void CHistoryCommands::ShowHistoryPlayer(int historyType, int frameCount) {
  m_host.CloseWizard();
  m_host.CloseDataProbe();
  if (m_host.HistoryPlayer()) {
    // A type the table does not know leaves the player's frame count as it was.
    m_host.RetargetHistoryPlayer(historyType, FindHistoryType(historyType) ? frameCount : -1);
    return;
  }
  // A new player has no earlier count to keep, so an unknown type starts with 0 frames here
  // instead of -1. The range mode and limits come from the view state.
  m_host.OpenHistoryPlayer(historyType, m_state.m_nHistoryRange,
                           FindHistoryType(historyType) ? frameCount : 0, CurrentProject(),
                           m_state.m_dHistoryMin, m_state.m_dHistoryMax);
}

void CHistoryCommands::ShowPlayerFor(int historyType) {
  ShowHistoryPlayer(historyType, FrameCount(historyType));
}

void CHistoryCommands::OnVisualizationFlowHistoryFile() {
  CGlobalSettings& settings = *m_context.settings;
  // Set before any check, so a refused file still leaves flow as the current type. The 3D branch
  // moves on to its own type only after its file has opened.
  m_state.m_nHistoryType = kFlowType;
  if (IsThreeD(ModelModeOf(settings.modelMode))) {
    const std::string flow = CaseHistoryPath(".flw3d_his");
    if (!FileExists(flow)) {
      ShowFileError("The 3D Flow History Results File cannot be found!");
      return;
    }
    const std::string suspended = CaseHistoryPath(".sdm3d_his");
    // The suspended load is optional here: its result is ignored, and the flow history is
    // activated after it and decides whether the player opens.
    if (FileExists(suspended)) Activate(9, suspended, 3);
    // A history its opener refused opens no player.
    if (!Activate(7, flow, 3)) return;
    // The tree is rebuilt after the activation and before the player is shown.
    if (CProject* project = CurrentProject()) project->RebuildDataTree();
    m_state.m_nHistoryType = kFlow3DType;
    ShowPlayerFor(kFlow3DType);
    m_display.RefreshVariableDisplay();
    return;
  }
  const std::string path = CaseHistoryPath(".his");
  std::string folder;
  SplitPath(path, folder, 0);
  // The file must be confirmed as the same kind 4 that was asked for; any other answer ends the
  // command before the settings are touched.
  if (CResultsFileCheck(folder, m_state.m_strProjectName).CheckFlowResultsFile(4, path) != 4)
    return;
  // With the sediment stage at 0, the sediment editor and its text export are disabled.
  settings.sedimentResultStage = 0;
  settings.sedimentResultOption = 0;
  CProject* project = CurrentProject();
  CCaseData* caseData = m_context.dataStore ? m_context.dataStore->GetCaseData(0) : nullptr;
  const CMeshBlock* mesh = caseData ? caseData->PeekMeshBlock(settings.projectBasePath) : nullptr;
  // The file must match the mesh's ni and nj, and no edits may be counted: a mesh with moved nodes
  // can keep its sizes and still no longer fit the results. A missing project or mesh is refused
  // with the same message.
  if (!project || !mesh || project->CheckFlowHistoryMesh(mesh->ni, mesh->nj, path) != 1 ||
      m_edits.m_nEditCount != 0) {
    ShowFileError("The flow history results file is not compatiable with the current mesh.");
    return;
  }
  // A history its opener refused opens no player.
  if (!Activate(2, path, 4)) return;
  // The folder is remembered only once the history has opened, so a refusal keeps the previous
  // one.
  m_state.m_strHistoryFolder = folder;
  ShowPlayerFor(kFlowType);
  m_display.RefreshVariableDisplay();
}

void CHistoryCommands::OnVisualizationSedimentHistoryFile() {
  CGlobalSettings& settings = *m_context.settings;
  if (IsThreeD(ModelModeOf(settings.modelMode))) {
    m_state.m_nHistoryType = kSuspendedLoad3DType;
    const std::string suspended = CaseHistoryPath(".sdm3d_his");
    // An edited mesh is refused even when the file exists, and both cases share one message.
    if (!FileExists(suspended) || m_edits.m_nEditCount != 0) {
      ShowFileError(
          "The 3D Suspended Load Concentration history results file is not available or not "
          "compatiable with the current mesh.");
      return;
    }
    const std::string flow = CaseHistoryPath(".flw3d_his");
    // This mirrors the 3D flow command: here the flow history is the optional one, and the
    // suspended load is activated last and must succeed.
    if (FileExists(flow)) Activate(7, flow, 3);
    if (!Activate(9, suspended, 3)) return;
    SplitPath(suspended, m_state.m_strHistoryFolder, 0);
    ShowPlayerFor(kSuspendedLoad3DType);
    m_display.RefreshVariableDisplay();
    return;
  }
  m_state.m_nHistoryType = kSedimentType;
  const std::string path = CaseHistoryPath(".sed");
  std::string folder;
  SplitPath(path, folder, 0);
  // Unlike the flow check, any non-zero answer is accepted, and it is kept as the sediment option.
  // Zero is stored too, before the command gives up.
  const int mode =
      CResultsFileCheck(folder, m_state.m_strProjectName).CheckSedimentResultsFile(3, path);
  settings.sedimentResultOption = mode;
  if (mode == 0) return;
  if (!Activate(3, path, 3)) return;
  m_state.m_strHistoryFolder = folder;
  ShowPlayerFor(kSedimentType);
  m_display.RefreshVariableDisplay();
}

void CHistoryCommands::OnVisualization3DConcentrationHistoryFile() {
  const std::string path = CaseHistoryPath(".con3d_his");
  if (!FileExists(path)) {
    ShowFileError("The 3D Concentration History Results File cannot be found!");
    return;
  }
  // The current history type changes only after this succeeds, so a refused file leaves
  // HistoryFileEditor on the earlier history.
  if (!Activate(8, path, 4)) return;
  if (CProject* project = CurrentProject()) project->RebuildDataTree();
  m_state.m_nHistoryType = kConcentration3DType;
  ShowPlayerFor(kConcentration3DType);
  m_display.RefreshVariableDisplay();
}

// Shows the player without activating anything: the frames come from the history the project
// already holds, which is why the command is enabled only at flow stage 4.
void CHistoryCommands::OnVisualizationFlowHistoryFileEditor() {
  m_state.m_nHistoryType = kFlowType;
  ShowPlayerFor(kFlowType);
}

void CHistoryCommands::OnVisualizationSedimentHistoryFileEditor() {
  m_state.m_nHistoryType = kSedimentType;
  ShowPlayerFor(kSedimentType);
}

// Reopens the player on whichever type was last set, for histories of different kinds.
void CHistoryCommands::OnHistoryFileEditor() { ShowPlayerFor(m_state.m_nHistoryType); }

void CHistoryCommands::OnPlayFrame() {
  // The player can be closed while its commands remain registered, so each frame command looks it
  // up again and does nothing without one.
  if (CHistoryPlayback* player = m_host.HistoryPlayer()) player->Play();
}

void CHistoryCommands::OnNextFrame() {
  if (CHistoryPlayback* player = m_host.HistoryPlayer()) player->ShowNextFrame();
}

void CHistoryCommands::OnPreviousFrame() {
  if (CHistoryPlayback* player = m_host.HistoryPlayer()) player->ShowPreviousFrame();
}

void CHistoryCommands::OnLastFrame() {
  if (CHistoryPlayback* player = m_host.HistoryPlayer()) player->ShowLastFrame();
}

void CHistoryCommands::OnFirstFrame() {
  if (CHistoryPlayback* player = m_host.HistoryPlayer()) player->ShowFirstFrame();
}

// The three text exports differ only in the project method passed in. The project is checked
// before the dialog appears, and cancelling the dialog writes nothing.
void CHistoryCommands::ExportAsText(int (CProject::*exporter)(const std::string&)) {
  CProject* project = CurrentProject();
  if (!project) return;
  FileDialogRequest request;
  request.title = "Export as Text File";
  request.filter = "Text Files (*.txt)|*.txt||";
  request.defaultExtension = "txt";
  const std::optional<std::string> chosen = AskSaveFileName(request);
  if (!chosen) return;
  // Created after the dialog, so the wait cursor covers just the export and goes when the function
  // returns.
  CWaitCursor wait;
  (project->*exporter)(*chosen);
}

void CHistoryCommands::OnExportFlowHistoryAsText() {
  ExportAsText(&CProject::ExportFlowHistoryAsText);
}

void CHistoryCommands::OnExportSedimentHistoryAsText() {
  ExportAsText(&CProject::ExportSedimentHistoryAsText);
}

void CHistoryCommands::OnExportBankErosionHistoryAsText() {
  ExportAsText(&CProject::ExportBankErosionHistoryAsText);
}

void CHistoryCommands::OnUpdatePlayFrame(CCmdUI& ui) const {
  const CGlobalSettings& settings = *m_context.settings;
  // Either stage is enough by itself, with or without a player. The test below is for other
  // histories: it asks about the type in the player, not the one in the view state.
  bool enabled = settings.flowResultStage == 4 || settings.sedimentResultStage == 3;
  const CHistoryPlayback* player = m_host.HistoryPlayer();
  CProject* project = CurrentProject();
  const HistoryTypeEntry* entry = player ? FindHistoryType(player->HistoryType()) : nullptr;
  // The type needs a reader as well as an open stream holding frames. A player on type 7 with 12
  // frames enables the buttons even at flow stage 0, while an open history with no frames does
  // not.
  if (!enabled && entry && entry->reader && project) {
    const HistoryStream& history = project->History(entry->kind);
    enabled = history.stream.IsOpen() && history.frameCount > 0;
  }
  ui.Enable(enabled);
}

void CHistoryCommands::OnUpdateHistoryFileEditor(CCmdUI& ui) const {
  const CGlobalSettings& settings = *m_context.settings;
  // Wider than the frame buttons' rule: sediment stage 4 and the two other result stages also
  // count, since this command can reopen the player for any current type.
  ui.Enable(settings.flowResultStage == 4 || settings.sedimentResultStage == 3 ||
            settings.sedimentResultStage == 4 || settings.wqResultStage == 3 ||
            settings.chemResultStage == 3);
}

void CHistoryCommands::OnUpdateFlowHistoryFileEditor(CCmdUI& ui) const {
  ui.Enable(m_context.settings->flowResultStage == 4);
}

void CHistoryCommands::OnUpdateSedimentHistoryFileEditor(CCmdUI& ui) const {
  ui.Enable(m_context.settings->sedimentResultStage == 3);
}

void CHistoryCommands::OnUpdateBankErosionHistoryExport(CCmdUI& ui) const {
  // Stage 4 stands for bank erosion here, as stage 3 does for the sediment history, so the two
  // exports are never enabled together.
  ui.Enable(m_context.settings->sedimentResultStage == 4);
}

int CHistoryCommands::OnHistoryDialogNotify(int /*wParam*/) {
  CHistoryPlayback* player = m_host.HistoryPlayer();
  // Copied on each notification, so that a player opened later starts in the same range mode.
  if (player) m_state.m_nHistoryRange = player->RangeMode();
  // The mesh has to take the frame's shape before the refresh, or the new values would be drawn on
  // the previous frame's mesh.
  if (player && m_state.m_nHistoryType == kBankErosionType)
    FollowBankErosionFrame(player->CurrentFrame());
  m_display.RefreshVariableDisplay();
  return 0;
}

int CHistoryCommands::OnHistoryDialogClosed() {
  if (CHistoryPlayback* player = m_host.HistoryPlayer()) {
    // The mode must be read before the player is destroyed, as the pointer is no use afterwards.
    m_state.m_nHistoryRange = player->RangeMode();
    m_host.DestroyHistoryPlayer();
  }
  return 0;
}

void CHistoryCommands::FollowBankErosionFrame(int frame) {
  CCaseData* caseData = m_context.dataStore ? m_context.dataStore->GetCaseData(0) : nullptr;
  if (!caseData || !m_context.scene) return;
  // Frame meshes are stored under negative ids, so frame 12 is looked up as -12. A frame without a
  // stored mesh leaves the current mesh alone.
  CMeshBlock* bank = caseData->PeekMeshBlockById(-frame);
  CMeshBlock* mesh = caseData->PeekMeshBlock(m_context.settings->projectBasePath);
  if (!bank || !mesh || bank == mesh) return;
  // The project's own mesh block is overwritten, so code that peeks it by base path sees the
  // frame's nodes from now on. The test above keeps a block from being copied onto itself.
  mesh->CopyFrom(*bank);
  CScene& scene = *m_context.scene;
  // The extent is computed from the nodes just copied, so this must follow the copy.
  scene.ComputeDataExtent(mesh->Nodes().data(), mesh->ni, mesh->nj, 1, m_context.settings->originZ);
  // The layer is given a pointer to the mesh's cells and their count, and both are set again
  // because the copied mesh may have a different number of cells. The mesh must outlive that use.
  if (CPlotLayer* layer = scene.GetCurrentPlotLayer())
    layer->SetCells(&mesh->cells, mesh->cellCount);
}
