#pragma once
// What the parameter commands ask of the run commands (CRunCommands implements it) after a
// sheet's files were written: the wizard, while there is one, shows the case's files anew.

class IWizardRefresh {
 public:
  virtual ~IWizardRefresh() = default;
  virtual void RefreshWizard() = 0;
};
