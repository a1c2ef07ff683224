#pragma once
// The simulation wizard: a modeless window that lists the steps of a flow or sediment
// simulation with what the case already holds of each, shows the chosen step's instruction and
// asks the view to run the step. It talks to the view only through its two signals, and never
// deletes itself: the view deletes it after closeRequested.

#include <QDialog>

#include "dialogs/WizardSteps.h"

class CProjectList;
class QComboBox;
class QGroupBox;
class QKeyEvent;
class QPushButton;
class QTableWidget;
class QTextEdit;

class CDLGWizard : public QDialog {
  Q_OBJECT

 public:
  // The current project is looked up in `projects` (not owned) at each rebuild.
  explicit CDLGWizard(CProjectList* projects, QWidget* parent = nullptr);

  // The step list of the current kind read again from the case, then the instruction; the
  // view calls it after a step has changed what the case holds.
  void UpdateStepStatus();
  // 0 flow, 1 sediment.
  int SimulationKind() const { return m_steps.SimulationKind(); }
  // 1 for the first step; 0 while none has been chosen.
  int CurrentStep() const { return m_steps.CurrentStep(); }

 signals:
  // Run the current step: 1 from "Execute", 1202 from a double click on the step list.
  void stepRequested(int wParam);
  // Cancel, Escape or the close box (2): the view closes and deletes the wizard.
  void closeRequested(int wParam);

 public slots:
  void reject() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildControls();
  void OnInitDialog();
  void OnSelectSimulation(int index);
  void OnClickStep();
  void OnDoubleClickStep();
  void OnNext();
  void OnBack();
  void OnOK();
  int LastSelectedRow() const;
  void FillList();
  void ShowState();
  // Every control of the wizard hands its Enter keys to eventFilter, which drops them.
  void SwallowEnterKeys();

  CWizardSteps m_steps;
  QComboBox* m_simulationList = nullptr;
  QTableWidget* m_stepList = nullptr;
  QGroupBox* m_instructionGroup = nullptr;
  QTextEdit* m_instruction = nullptr;
  QPushButton* m_backButton = nullptr;
  QPushButton* m_nextButton = nullptr;
  QPushButton* m_executeButton = nullptr;
  QPushButton* m_cancelButton = nullptr;
};
