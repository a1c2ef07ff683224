#pragma once
// The Simulation menu's run commands: Run Simulation (the run dialog, the hand-over to the
// solver and the view brought up to date while the solver works on), saving the edits into the
// current case or a new one, the Case Properties of a case, and the simulation wizard, whose
// steps run the menu's own commands.

#include <string>

#include "view/CaseSave.h"
#include "view/WizardRefresh.h"

class CBoundaryReload;
class CCmdUI;
class CCommandRouter;
class CCrossSectionCommands;
class CProject;
class CVariableDisplay;
class IRunHost;
struct CViewContext;
struct CViewState;

class CRunCommands : public IWizardRefresh {
 public:
  // The saves of the edits are the case save's, which the wizard's steps reach too; after a run
  // the boundary data are reloaded, the XY plot of `sections` starts over and the display shows
  // the case again.
  CRunCommands(CViewContext& context, CViewState& state, CCaseSave& save,
               CBoundaryReload& boundaryReload, CVariableDisplay& display,
               CCrossSectionCommands& sections, IRunHost& host);

  // The wizard's steps run through the same router.
  void Register(CCommandRouter& router);

  void OnRunSimulation();

  void OnSaveChangesToCurrentRun() { m_save.OnSaveChangesToCurrentRun(); }
  void OnSaveChangesToANewRun() { m_save.OnSaveChangesToANewRun(); }
  void OnUpdateSaveChanges(CCmdUI& ui) const { m_save.OnUpdateSaveChanges(ui); }

  // The current case's properties, and those of the case the File View's menu was opened on.
  void OnRunProperties();
  void OnRunCaseProperties();

  // Opens the wizard, or brings the open one to the front.
  void OnSimulationWizard();
  // The wizard's Execute (or a double click): the commands of its current step.
  int OnWizardStep();
  int OnWizardClose();
  // What changed a step's files tells the wizard, while there is one.
  void RefreshWizard() override;

 private:
  // The project the settings name while data is loaded; null otherwise.
  CProject* CurrentProject() const;
  std::string ProjectName() const;
  // After the solver was started, or failed to start: the boundaries, the XY plot, the trees
  // and the picture show the case without results.
  void RefreshAfterRun(CProject& project, const std::string& caseStem, int caseNumber);

  CViewContext& m_context;
  CViewState& m_state;
  IRunHost& m_host;
  CCaseSave& m_save;
  CBoundaryReload& m_boundaryReload;
  CVariableDisplay& m_display;
  CCrossSectionCommands& m_sections;
  const CCommandRouter* m_router = nullptr;
};
