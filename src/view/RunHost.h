#pragma once
// What the run commands ask of the window: the Run Simulation and Case Properties dialogs run
// modally over the view, and the one modeless wizard. The view forwards
// to its dialogs and panels; tests give a recording host.

#include <optional>
#include <string>

#include "project/RunChoice.h"
#include "view/CaseSaveHost.h"

class CProject;

class IRunHost : public ICaseSaveHost {
 public:
  // "Run Simulation": the run chosen after its checks passed, nothing after Cancel.
  virtual std::optional<RunChoice> RunSimulationDialog(const std::string& projectName,
                                                       CProject* project) = 0;
  // "Case Properties" of case `caseNumber` of the project (null for none).
  virtual void RunCaseProperties(CProject* project, const std::string& projectName,
                                 int caseNumber) = 0;

  // --- The wizard: at most one, owned by the window.
  virtual bool HasWizard() const = 0;
  // Made modeless over the view and shown.
  virtual void OpenWizard() = 0;
  virtual void FocusWizard() = 0;
  // Closed and deleted; nothing without one.
  virtual void DestroyWizard() = 0;
  // Its simulation kind and current step (0 for none); 0 and 0 without a wizard.
  virtual int WizardKind() const = 0;
  virtual int WizardStep() const = 0;
  virtual void UpdateWizardStepStatus() = 0;
  // The modeless dialogs the wizard takes the place of.
  virtual void CloseHistoryPlayer() = 0;
  virtual void CloseDataProbe() = 0;
};
