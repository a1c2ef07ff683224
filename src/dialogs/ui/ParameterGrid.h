#pragma once
// The grid of the parameter pages and their series dialogs: the cells of a CCellGrid shown in a
// table whose fixed rows and columns are headers in the header colours (Qt's own headers are
// hidden, so cell (row, column) is the grid's), filled at once and sized to its content once
// per fill. Enter and Escape belong to the grid and its cell editor: they never reach the
// dialog's OK or Cancel. Copy, Cut and Paste work on the selected cells in the clipboard form of
// every grid (dialogs/GridClipboard.h).

#include <QTableWidget>

#include "dialogs/GridClipboard.h"
#include "dialogs/pages/CellGrid.h"

class CParameterGrid : public QTableWidget {
  Q_OBJECT

 public:
  explicit CParameterGrid(QWidget* parent = nullptr);

  // Shows the cells (rows, columns and headers as the grid has them).
  void Fill(const CCellGrid& cells);
  // The texts as the user left them (an open editor commits as the focus leaves the grid).
  CCellGrid Cells() const;
  QString CellText(int row, int column) const;
  void SetCellText(int row, int column, const QString& text);
  void SizeToContent();
  // A cell's editor is open.
  bool IsEditing() const { return state() == QAbstractItemView::EditingState; }

  // The selected cells to the clipboard; Cut empties the editable ones. Paste writes the
  // clipboard's table from the selection's top-left cell (or the current cell) on, into editable
  // cells inside the grid, and selects what it wrote.
  void Copy() const;
  void Cut();
  void Paste();
  bool CanCopy() const;
  bool CanPaste() const;

 signals:
  // A cell's text was changed by the user (typing or pasting).
  void CellEdited(int row, int column);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void StyleCell(QTableWidgetItem* item, bool fixed) const;
  CellRange SelectedRange() const;

  int m_fixedRows = 0, m_fixedColumns = 0;
  bool m_filling = false;
};
