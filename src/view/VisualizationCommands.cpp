/*
 * Loads flow and sediment results for the current case and brings the rest of the window into line
 * with them. Each handler gets a path, either built by CaseFileBase or picked through the host,
 * and then branches on Model3D. The 2D branches need CModelFileLoader to accept the main file
 * before anything is activated, while the 3D branches use existence tests or pass the chosen path
 * straight on. Handlers and menu updates meet in the shared settings, whose stage numbers decide
 * the check marks. Whatever a handler refreshes comes after its first Activate, since the tree,
 * plot and labels belong to the data shown.
 */
#include "view/VisualizationCommands.h"

#include "io/Paths.h"
#include "model/GlobalSettings.h"
#include "model/ModelMode.h"
#include "platform/Platform.h"
#include "project/ModelFileLoader.h"
#include "project/Project.h"
#include "project/ProjectList.h"
#include "render/Scene.h"
#include "view/CommandIds.h"
#include "view/CommandRouter.h"
#include "view/CrossSectionCommands.h"
#include "view/DataActivation.h"
#include "view/PlaneResultsBinding.h"
#include "view/VariableDisplay.h"
#include "view/ViewContext.h"
#include "view/ViewProject.h"
#include "view/ViewState.h"
#include "view/VisualizationHost.h"

namespace {

// Data kinds of the activation.
constexpr int kFlow2D = 2;
constexpr int kSediment2D = 3;
constexpr int kFlow3D = 7;
constexpr int kSuspended3D = 9;

// Stages of the flow results (settings) and of the activation.
constexpr int kFlowIntermediate = 2;
constexpr int kFlowFinal = 3;
// Flow and sediment stages are numbered differently and must not be mixed: 2 means intermediate
// for flow but final for sediment.
constexpr int kSedimentIntermediate = 1;
constexpr int kSedimentFinal = 2;

// Run 3 becomes "Run-3", with no padding.
std::string RunName(int runNumber) { return "Run-" + std::to_string(runNumber); }

}  // namespace

// The lambdas capture this, so the object has to live as long as the router can call them.
void CVisualizationCommands::Register(CCommandRouter& router) {
  router.Register(
      kVisualizationFlowIntermediateFile, [this] { OnVisualizationFlowIntermediateFile(); },
      [this](CCmdUI& ui) { OnUpdateVisualizationFlowIntermediateFile(ui); });
  router.Register(
      kVisualizationFlowFinalFile, [this] { OnVisualizationFlowFinalFile(); },
      [this](CCmdUI& ui) { OnUpdateVisualizationFlowFinalFile(ui); });
  router.Register(
      kVisualizationSedimentIntermediateFile, [this] { OnVisualizationSedimentIntermediateFile(); },
      [this](CCmdUI& ui) { OnUpdateVisualizationSedimentIntermediateFile(ui); });
  router.Register(
      kVisualizationSedimentFinalFile, [this] { OnVisualizationSedimentFinalFile(); },
      [this](CCmdUI& ui) { OnUpdateVisualizationSedimentFinalFile(ui); });
}

// With base path "C:/work/river" and mesh run "Case1" the result is "C:/work/river_Case1/river".
// There is no extension, so each handler appends its own, such as ".mdw".
std::string CVisualizationCommands::CaseFileBase() const {
  const CGlobalSettings& settings = *m_context.settings;
  std::string projectName;
  SplitPath(settings.projectBasePath, projectName, 1);
  return settings.projectBasePath + "_" + settings.meshRunName + "/" + projectName;
}

bool CVisualizationCommands::Model3D() const {
  return IsThreeD(ModelModeOf(m_context.settings->modelMode));
}

// Without loaded data the item is only disabled; its check mark is not touched, whatever the
// caller passed.
void CVisualizationCommands::UpdateStage(CCmdUI& ui, bool check) const {
  const bool enabled = m_context.settings->dataLoaded != 0;
  ui.Enable(enabled);
  if (enabled) ui.SetCheck(check ? 1 : 0);
}

void CVisualizationCommands::RemoveContourLabels() {
  CPlotLayer* layer = m_context.scene ? m_context.scene->GetCurrentPlotLayer() : nullptr;
  CTextLabelList* labels = layer ? layer->GetContourLabels() : nullptr;
  if (!labels) return;
  // Labels are numbered 0 to count - 1 as they are added; the count is taken once.
  const int count = labels->GetCount();
  // Removal goes by number, so counting up works although the list shrinks. Asking for the count
  // on each pass would end early: with 4 labels it would stop after removing 0 and 1.
  for (int n = 0; n < count; ++n) labels->RemoveLabel(n);
}

// The time is read from the view state at the moment of the call, so handlers call this after
// activating.
void CVisualizationCommands::ShowTimeInXYPlot() {
  m_sections.ShowTimeInXYPlot(m_state.m_dShownTime);
}

void CVisualizationCommands::Activate(int kind, const std::string& file, int stage) {
  m_activation.ActivateDataSet(kind, file, stage);
}

// The project is looked up afresh by its base path on each call; with no project list or no match
// nothing happens.
void CVisualizationCommands::RebuildDataTree() {
  const CGlobalSettings& settings = *m_context.settings;
  if (CProject* project =
          m_context.projects ? m_context.projects->GetProject(settings.projectBasePath) : nullptr)
    project->RebuildDataTree();
}

// --- Flow ---------------------------------------------------------------------------------------

void CVisualizationCommands::OnVisualizationFlowIntermediateFile() {
  CGlobalSettings& settings = *m_context.settings;
  const std::string base = CaseFileBase();
  if (!Model3D()) {
    const std::string flow = base + ".mdw";
    // The check has to return exactly the stage asked for. Any other value ends the command before
    // a data set is activated.
    if (CModelFileLoader(ViewGeometryReads(m_context))
            .CheckFlowResultsFile(kFlowIntermediate, flow) != kFlowIntermediate)
      return;
    Activate(kFlow2D, flow, kFlowIntermediate);
    const std::string sediment = base + ".mds";
    // The sediment file is optional beside the flow. When it is absent the stage becomes 0, which
    // equals neither sediment stage, so both sediment items lose their check marks.
    if (FileExists(sediment))
      Activate(kSediment2D, sediment, kSedimentIntermediate);
    else
      settings.sedimentResultStage = 0;
    // The tree is rebuilt once, after both activations, so that it covers flow and sediment
    // together.
    RebuildDataTree();
    ShowTimeInXYPlot();
    RemoveContourLabels();
    m_display.RefreshVariableDisplay();
    return;
  }
  const std::string flow = base + ".mdw3d";
  if (!FileExists(flow)) {
    ShowMessage("The 3D Flow Intermediate Results File cannot be found!", "QOVA_GUI-File Error",
                MessageButtons::Ok, MessageIcon::Exclamation);
    return;
  }
  // The 3D kinds take 1 for intermediate and 2 for final, not the 2D flow stages 2 and 3.
  Activate(kFlow3D, flow, 1);
  RebuildDataTree();
  ShowTimeInXYPlot();
  RemoveContourLabels();
  ::Load3DConcentrationResults(m_context, m_state, m_display.PlaneLayers(), base + ".con3d");
  // Suspended sediment is optional and its absence is not reported. The display refresh comes last
  // so that it follows the concentration load and this one.
  const std::string suspended = base + ".sdm_mdw3d";
  if (FileExists(suspended)) Activate(kSuspended3D, suspended, 1);
  m_display.RefreshVariableDisplay();
}

void CVisualizationCommands::OnUpdateVisualizationFlowIntermediateFile(CCmdUI& ui) const {
  UpdateStage(ui, m_context.settings->flowResultStage == kFlowIntermediate);
}

void CVisualizationCommands::OnVisualizationFlowFinalFile() {
  int count = 0, runNumber = 0;
  std::string path;
  // Cancel and an empty list both end here, before any setting changes; path and run number count
  // only when at least one file was offered.
  if (!m_host.ChooseFlowFinalResults(count, path, runNumber) || count < 1) return;
  CGlobalSettings& settings = *m_context.settings;
  settings.flowRunName = RunName(runNumber);
  if (!Model3D()) {
    if (CModelFileLoader(ViewGeometryReads(m_context)).CheckFlowResultsFile(kFlowFinal, path) !=
        kFlowFinal)
      return;
    Activate(kFlow2D, path, kFlowFinal);
    m_context.surface->Redraw();
    ShowTimeInXYPlot();
    return;
  }
  Activate(kFlow3D, path, 2);
  RebuildDataTree();
  ShowTimeInXYPlot();
  // For mesh run "Case1" and run 3 the pane reads "Case1_Run-3".
  m_host.SetCasePaneText(settings.meshRunName + "_" + settings.flowRunName);
  RemoveContourLabels();
  m_display.RefreshVariableDisplay();
}

void CVisualizationCommands::OnUpdateVisualizationFlowFinalFile(CCmdUI& ui) const {
  UpdateStage(ui, m_context.settings->flowResultStage == kFlowFinal);
}

// --- Sediment -----------------------------------------------------------------------------------

void CVisualizationCommands::OnVisualizationSedimentIntermediateFile() {
  CGlobalSettings& settings = *m_context.settings;
  const std::string base = CaseFileBase();
  // In 3D each file is loaded on its own if it exists, flow before suspended sediment, and a
  // missing one is passed over silently.
  if (Model3D()) {
    settings.sediment3DResultStage = 1;
    const std::string flow = base + ".mdw3d";
    if (FileExists(flow)) Activate(kFlow3D, flow, 1);
    const std::string suspended = base + ".sdm_mdw3d";
    if (FileExists(suspended)) Activate(kSuspended3D, suspended, 1);
    return;
  }
  const std::string sediment = base + ".mds";
  // Here 0 is the failure value, unlike the flow check, whose result is compared with the stage
  // requested.
  if (CModelFileLoader(ViewGeometryReads(m_context))
          .CheckSedimentResultsFile(kSedimentIntermediate, sediment) == 0)
    return;
  settings.sedimentResultStage = kSedimentIntermediate;
  const std::string flow = base + ".mdw";
  // This mirrors the flow command: a missing companion file sets its stage to 0 and clears its
  // check marks. Flow is activated first in both commands, so sediment is the last data set
  // activated.
  if (FileExists(flow))
    Activate(kFlow2D, flow, kFlowIntermediate);
  else
    settings.flowResultStage = 0;
  Activate(kSediment2D, sediment, kSedimentIntermediate);
  RebuildDataTree();
  RemoveContourLabels();
  m_display.RefreshVariableDisplay();
  ShowTimeInXYPlot();
}

void CVisualizationCommands::OnUpdateVisualizationSedimentIntermediateFile(CCmdUI& ui) const {
  UpdateStage(ui, m_context.settings->sedimentResultStage == kSedimentIntermediate);
}

void CVisualizationCommands::OnVisualizationSedimentFinalFile() {
  int count = 0, runNumber = 0;
  std::string path;
  if (!m_host.ChooseSedimentFinalResults(count, path, runNumber) || count < 1) return;
  CGlobalSettings& settings = *m_context.settings;
  if (Model3D()) {
    settings.sediment3DResultStage = 2;
    if (FileExists(path)) Activate(kSuspended3D, path, 2);
    return;
  }
  // The result is kept for later because the run name and the case pane change whether or not the
  // file passes; only the stage and the activation depend on it.
  const int found =
      CModelFileLoader(ViewGeometryReads(m_context)).CheckSedimentResultsFile(kSedimentFinal, path);
  settings.sedimentRunName = RunName(runNumber);
  m_host.SetCasePaneText(settings.meshRunName + "_" + settings.sedimentRunName);
  if (found == 0) return;
  settings.sedimentResultStage = kSedimentFinal;
  Activate(kSediment2D, path, kSedimentFinal);
  m_context.surface->Redraw();
  ShowTimeInXYPlot();
}

void CVisualizationCommands::OnUpdateVisualizationSedimentFinalFile(CCmdUI& ui) const {
  UpdateStage(ui, m_context.settings->sedimentResultStage == kSedimentFinal);
}
