#pragma once
// "Run Simulation": the kind of run, the earlier result it starts from and the log of the
// pre-run checks, bound over CRunSimulationValues. "Start Simulation" runs the checks (which
// rewrite the case's input files) and ends the dialog with OK only when they all passed; the
// Run Simulation command then reads the choice.

#include <QDialog>
#include <string>

#include "dialogs/RunSimulationValues.h"

class CProject;
class QComboBox;
class QGroupBox;
class QListWidget;
class QPushButton;

class CDLGRunSimulation : public QDialog {
  Q_OBJECT

 public:
  // projectName: the file-name part of the project base path. The project is not owned.
  CDLGRunSimulation(const std::string& projectName, CProject* project, QWidget* parent = nullptr);

  // What the run is: read after exec() returned Accepted.
  RunChoice Choice() const { return m_values.Choice(); }

  void OnSelchangeSimulationOption(int position);
  void OnSelchangeFlowField(int index);
  void OnSelchangeSedimentResult(int index);
  // "Start Simulation".
  void OnOK();

 private:
  void MakeControls();
  static void FillList(QComboBox* list, const std::vector<std::string>& texts, int selected);
  void ShowLists();
  void ShowNewLogLines();

  CRunSimulationValues m_values;
  QGroupBox* m_runGroup = nullptr;
  QComboBox* m_optionList = nullptr;
  QComboBox* m_flowList = nullptr;
  QComboBox* m_sedimentList = nullptr;
  QListWidget* m_checkLog = nullptr;
  QPushButton* m_startButton = nullptr;
};
