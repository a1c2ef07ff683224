/*
 * Carries out the run, save and wizard commands by passing requests between the router, the host's
 * dialogs and the solver hand-over. A run goes from the dialog's choice to a filled request, then
 * to the hand-over, and its outcome decides whether the view is refreshed. Wizard steps come back
 * through the router kept at registration, so they obey the same enabling rules as the menu. The
 * settings and the view state are shared with the rest of the view, and a run resets parts of
 * both.
 */
#include "view/RunCommands.h"

#include <optional>

#include "dialogs/WizardSteps.h"
#include "io/Paths.h"
#include "model/GlobalSettings.h"
#include "model/ModelMode.h"
#include "platform/Platform.h"
#include "project/CaseFolders.h"
#include "project/Project.h"
#include "project/ProjectList.h"
#include "project/SolverHandOver.h"
#include "view/BoundaryReload.h"
#include "view/CommandIds.h"
#include "view/CommandRouter.h"
#include "view/CommandUpdates.h"
#include "view/CrossSectionCommands.h"
#include "view/RunHost.h"
#include "view/VariableDisplay.h"
#include "view/ViewContext.h"
#include "view/ViewProject.h"
#include "view/ViewState.h"

namespace {

constexpr int kRescanCase = 0;
constexpr const char* kShownAfterRun = "Initial Bed Elevation";

void ReportHandOver(HandOverOutcome outcome) {
  if (outcome == HandOverOutcome::CaseFileRefused)
    ShowError("The \"case\" file may be write protected or used by other application.",
              "QOVA_GUI-File Save Error");
  else if (outcome == HandOverOutcome::StartFailed)
    ShowError("Could not run the QOVA2D model.", "QOVA_GUI-QOVA2D Model Run Error");
}

// No results of any module are shown once a run has started.
void ClearResultStages(CGlobalSettings& settings) {
  settings.flowResultStage = 0;
  settings.sedimentResultStage = 0;
  settings.wqResultStage = 0;
  settings.chemResultStage = 0;
  settings.cohesiveResultStage = 0;
}

}  // namespace

CRunCommands::CRunCommands(CViewContext& context, CViewState& state, CCaseSave& save,
                           CBoundaryReload& boundaryReload, CVariableDisplay& display,
                           CCrossSectionCommands& sections, IRunHost& host)
    : m_context(context),
      m_state(state),
      m_host(host),
      m_save(save),
      m_boundaryReload(boundaryReload),
      m_display(display),
      m_sections(sections) {}

void CRunCommands::Register(CCommandRouter& router) {
  // Kept for OnWizardStep, which does nothing until this has been set; the router must therefore
  // outlive the wizard's use of it.
  m_router = &router;
  // Registered without an update rule: they keep the shared "needs data" rule.
  router.Register(kRunSimulation, [this] { OnRunSimulation(); });
  router.Register(kRunProperties, [this] { OnRunProperties(); });
  router.Register(kSimulationWizard, [this] { OnSimulationWizard(); });
  router.Register(kRunCaseProperties, [this] { OnRunCaseProperties(); });
  // One rule serves both save entries, so they are enabled and disabled together.
  const auto saveRule = [this](CCmdUI& ui) { OnUpdateSaveChanges(ui); };
  router.Register(
      kSaveChangesToCurrentRun, [this] { OnSaveChangesToCurrentRun(); }, saveRule);
  router.Register(
      kSaveChangesToANewRun, [this] { OnSaveChangesToANewRun(); }, saveRule);
}

CProject* CRunCommands::CurrentProject() const { return LoadedProject(m_context); }

std::string CRunCommands::ProjectName() const { return ViewProjectName(m_context, m_state); }

// One case per run: the current case gives the paths, the run record and the .cif, whatever
// case number the File View last left in the settings.
void CRunCommands::OnRunSimulation() {
  CProject* project = CurrentProject();
  if (!project) return;
  const std::string projectName = ProjectName();
  const std::optional<RunChoice> choice = m_host.RunSimulationDialog(projectName, project);
  // Cancel ends here, before any setting, counter or file is touched.
  if (!choice) return;

  CGlobalSettings& settings = *m_context.settings;
  // Copied, so that the folder, the case looked up and the number refreshed later all come from
  // the same name.
  const std::string caseName = settings.meshRunName;
  SolverHandOverRequest request;
  // With base path "work/river", run name "case_2" and project name "river", the folder is
  // "work/river_case_2" and the stem passed to the refresh is "work/river_case_2/river".
  request.caseFolder = settings.projectBasePath + "_" + caseName;
  request.projectName = projectName;
  request.modelMode = ModelModeOf(settings.modelMode);
  request.choice = *choice;
  // Without a platform or its profile, solverPath keeps its default and the hand-over still goes
  // ahead.
  if (g_pPlatform && g_pPlatform->profile)
    request.solverPath =
        g_pPlatform->profile->GetString(kSolverProfileSection, kSolverProfileKey, std::string());
  // Runs with sand bags start counting them again.
  if (choice->runCode == kRunWithSandBags) m_state.m_nSandBagSteps = 0;

  const HandOverOutcome outcome = HandOverToSolver(request, project->FindCaseByName(caseName));
  ReportHandOver(outcome);
  // Only a refused case file leaves the view as it was; a solver that failed to start still gets
  // the refresh below.
  if (outcome == HandOverOutcome::CaseFileRefused) return;
  RefreshAfterRun(*project, request.caseFolder + "/" + projectName,
                  CCaseFolders::CaseNumberOfName(caseName));
}

void CRunCommands::RefreshAfterRun(CProject& project, const std::string& caseStem, int caseNumber) {
  CGlobalSettings& settings = *m_context.settings;
  settings.projectMigrated = 0;
  m_boundaryReload.ReloadBoundaryData(caseStem + ".nsg", 1);
  m_sections.ResetXYPlotAfterRun();
  // A case number of 0 or less skips the case's own tree update, but the data tree is still
  // rebuilt.
  if (caseNumber > 0) project.UpdateCaseTree(caseNumber, kRescanCase);
  // Cleared before the tree is rebuilt and the picture refreshed, so neither step runs with stages
  // left from the earlier run.
  ClearResultStages(settings);
  project.RebuildDataTree();
  // The name and its parent are set as a pair before the refresh; a parent left from a vector
  // component would not belong to the bed elevation.
  settings.variableName = kShownAfterRun;
  settings.variableParent.clear();  // a plain variable, not a field's component
  m_display.RefreshVariableDisplay();
}

void CRunCommands::OnRunProperties() {
  const CGlobalSettings& settings = *m_context.settings;
  m_host.RunCaseProperties(CurrentProject(), ProjectName(), settings.caseNumber);
}

void CRunCommands::OnRunCaseProperties() {
  const CGlobalSettings& settings = *m_context.settings;
  m_host.RunCaseProperties(CurrentProject(), ProjectName(), settings.treeCaseNumber);
}

void CRunCommands::OnSimulationWizard() {
  // The player and the probe are closed even when a wizard is already open and only gets the
  // focus.
  m_host.CloseHistoryPlayer();
  m_host.CloseDataProbe();
  if (m_host.HasWizard()) {
    m_host.FocusWizard();
    return;
  }
  m_host.OpenWizard();
}

// A step's commands go through the menu's own entries: one not built, or not enabled now, does
// what its menu entry would do, nothing.
int CRunCommands::OnWizardStep() {
  if (!m_host.HasWizard() || !m_router) return 0;
  // The list is obtained once, before the first command runs, so a command that moves the wizard
  // to another step does not change which ids follow.
  for (const int id : WizardStepCommands(m_host.WizardKind(), m_host.WizardStep())) {
    // Each id gets a fresh state, asked for just before it runs, so a command can depend on what
    // the previous one of the same step changed.
    CCmdUI ui(id);
    m_router->Update(ui);
    if (ui.IsEnabled()) m_router->Execute(id);
  }
  return 0;
}

int CRunCommands::OnWizardClose() {
  m_host.DestroyWizard();
  return 0;
}

void CRunCommands::RefreshWizard() {
  if (!m_host.HasWizard()) return;
  // The focus moves to the wizard at each refresh, not only when its step status changes.
  m_host.FocusWizard();
  m_host.UpdateWizardStepStatus();
}
