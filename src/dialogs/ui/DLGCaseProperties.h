#pragma once
// The "Case Properties" dialog of one case: its mesh numbers, its runs with the status, option
// and origin of the chosen one, the buttons that open the chosen run's boundary conditions and
// parameters, and the case's notes. OK keeps the notes; OK, Cancel, Escape and the close box
// all rewrite the case information file (see CCasePropertiesValues).

#include <QDialog>
#include <string>

#include "dialogs/CasePropertiesValues.h"

class CCaseDataList;
class CProject;
class IBoundaryDialogsHost;
class IParameterSheetHost;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTextEdit;

class CDLGCaseProperties : public QDialog {
  Q_OBJECT

 public:
  // Nothing is owned; the case number is copied. The boundary list and the parameter sheets
  // run through the two hosts.
  CDLGCaseProperties(CProject* project, const std::string& projectName, CCaseDataList* dataStore,
                     const int* caseNumber, IBoundaryDialogsHost& boundaryDialogs,
                     IParameterSheetHost& parameterSheets, QWidget* parent = nullptr);

  CCasePropertiesValues& Values() { return m_values; }

  void OnInitDialog();
  // The selected run's four rows, as the values hold them.
  void ShowRunInfo();
  void OnSelchangeRun();
  void OnViewEditBC();
  void OnViewEditFlowParameters();
  void OnViewEditSedimentParameters();

  // OK stores the notes typed and writes the case information file; Cancel writes it as it was.
  void accept() override;
  void reject() override;

 private:
  void BuildControls();
  QWidget* BuildMeshGroup();
  QWidget* BuildRunGroup();
  QWidget* BuildNotesGroup();
  void ShowNumbers();

  CCasePropertiesValues m_values;
  QLineEdit* m_imax = nullptr;
  QLineEdit* m_jmax = nullptr;
  QLineEdit* m_changes = nullptr;
  QLineEdit* m_from = nullptr;
  QComboBox* m_runList = nullptr;
  QTableWidget* m_runInfo = nullptr;
  QPushButton* m_bcButton = nullptr;
  QPushButton* m_flowButton = nullptr;
  QPushButton* m_sedimentButton = nullptr;
  QTextEdit* m_notes = nullptr;
  QPushButton* m_okButton = nullptr;
  QPushButton* m_cancelButton = nullptr;
};
