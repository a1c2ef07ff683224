#pragma once
// The "Boundary Conditions" dialog: the case's inlets and outlets in a report list, the sheet of
// the clicked string opened with "Edit BC", the string removed with "Delete BC". "Save BC" and
// "Exit" end it with OK and Cancel; the opener writes the files after OK.

#include <QDialog>
#include <string>

#include "dialogs/BoundaryListValues.h"

class CCaseDataList;
class CNodeStringGroup;
class CProject;
class IBoundarySheetRunner;
class QPushButton;
class QTableWidget;

class CDLGBoundaryConditions : public QDialog {
  Q_OBJECT

 public:
  // Nothing is owned; the sheet of "Edit BC" runs through `sheetRunner`.
  CDLGBoundaryConditions(CNodeStringGroup* group, const std::string& caseName,
                         const std::string& projectName, CProject* project, CCaseDataList* caseData,
                         IBoundarySheetRunner& sheetRunner, QWidget* parent = nullptr);

  CBoundaryListValues& Values() { return m_values; }

  void OnInitDialog();
  // Rows of the group as it is now; the selected string's row stays highlighted.
  void FillList();
  // The mouse went up over the list: the selected row decides the selected string.
  void OnClickList();
  void OnEditBC();
  void OnDeleteBC();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void EnableButtons();

  CBoundaryListValues m_values;
  IBoundarySheetRunner& m_sheetRunner;
  QTableWidget* m_list = nullptr;
  QPushButton* m_editButton = nullptr;
  QPushButton* m_deleteButton = nullptr;
  QPushButton* m_saveButton = nullptr;
};
