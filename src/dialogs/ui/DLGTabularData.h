#pragma once
// The Tabular Data dialog: the data-set choice, "Export ..." and "Exit" above a table of the
// chosen data set, one row per mesh node. The table asks the grid logic for the cells in view
// only; its header rows (name over unit) and node numbers stay in view while it scrolls. A click
// on a row hands the row to the view, which marks its node before the click returns.

#include <QDialog>
#include <functional>

#include "dialogs/TabularDataGrid.h"

class CCaseData;
class QComboBox;
class QPushButton;
class QTableView;
class CTabularDataModel;

class CDLGTabularData : public QDialog {
  Q_OBJECT

 public:
  // `rowSelected` is the view's handler of a clicked row (the row is in the settings by then).
  CDLGTabularData(CCaseData* caseData, std::function<void()> rowSelected,
                  QWidget* parent = nullptr);
  ~CDLGTabularData() override;

  const CTabularDataGrid& Grid() const { return m_grid; }
  QTableView* Table() const { return m_table; }
  QComboBox* DataSetCombo() const { return m_combo; }

  void OnSelchangeDataSet();
  void OnExport();
  // A click on grid row `row` (0 and 1 are the header rows).
  void OnGridClick(int row);

 protected:
  // Enter and Escape go to the control with the focus and close nothing.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildControls();
  void SetUpGrid();

  CTabularDataGrid m_grid;
  std::function<void()> m_rowSelected;
  QComboBox* m_combo = nullptr;
  QTableView* m_table = nullptr;
  CTabularDataModel* m_model = nullptr;
};
