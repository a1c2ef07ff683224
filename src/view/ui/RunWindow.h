#pragma once
// The run commands' way to the window: the Run Simulation and Case Properties dialogs modal over
// the view, and the one modeless wizard, which the window keeps and
// deletes once it asked to be closed.

#include <QPointer>

#include "view/RunHost.h"

class CDLGWizard;
class CQOVA_GUIView;
class CRunCommands;
class IBoundaryDialogsHost;
class IParameterSheetHost;

class CRunWindow : public IRunHost {
 public:
  CRunWindow(CQOVA_GUIView& view, IBoundaryDialogsHost& boundaryDialogs,
             IParameterSheetHost& parameterSheets);
  ~CRunWindow() override;
  CRunWindow(const CRunWindow&) = delete;
  CRunWindow& operator=(const CRunWindow&) = delete;

  // Where the wizard's Execute and close requests go.
  void SetCommands(CRunCommands* commands) { m_commands = commands; }

  std::optional<RunChoice> RunSimulationDialog(const std::string& projectName,
                                               CProject* project) override;
  void RunCaseProperties(CProject* project, const std::string& projectName,
                         int caseNumber) override;
  // The save-changes commands take edits back through the edit history, not the window.
  void OnUndo() override {}

  bool HasWizard() const override { return !m_wizard.isNull(); }
  void OpenWizard() override;
  void FocusWizard() override;
  void DestroyWizard() override;
  int WizardKind() const override;
  int WizardStep() const override;
  void UpdateWizardStepStatus() override;
  void CloseHistoryPlayer() override;
  void CloseDataProbe() override;

 private:
  CQOVA_GUIView& m_view;
  IBoundaryDialogsHost& m_boundaryDialogs;
  IParameterSheetHost& m_parameterSheets;
  CRunCommands* m_commands = nullptr;
  QPointer<CDLGWizard> m_wizard;
};
