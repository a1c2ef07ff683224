#pragma once
// The time-series editor's grid: the sheet's model shown with its header row and row-number
// column as cells (Qt's headers hidden). A click on a header cell selects its column, on a row
// number its row, on the corner every cell; dragging a header cell's right edge sizes the column,
// down to nothing. Cells are edited in place; Enter and Escape stay in the grid. Ctrl+C, Ctrl+X
// and Ctrl+V copy, cut and paste the selection in the clipboard form of every grid; Delete
// empties it. A cell too narrow for its text shows the text as a tip.

#include <QTableView>

#include "dialogs/GridClipboard.h"

class CSpreadSheetModel;

class CSpreadSheetView : public QTableView {
  Q_OBJECT

 public:
  explicit CSpreadSheetView(QWidget* parent = nullptr);

  void SetSheetModel(CSpreadSheetModel* model);
  CSpreadSheetModel* SheetModel() const { return m_model; }

  // Columns to their texts (a sample of the rows, as a sheet may have 100,000 of them), rows to
  // the height of a line.
  void SizeToContents();

  CellRange SelectedRange() const;
  void SelectRange(const CellRange& range);
  bool IsEditing() const { return state() == QAbstractItemView::EditingState; }

  void Copy() const;
  void Cut();
  void Paste();
  void ClearSelected();
  bool CanCopy() const { return !SelectedRange().IsEmpty(); }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  bool viewportEvent(QEvent* event) override;

 private:
  enum class EHeaderDrag { kNone, kColumns, kRows, kWidth };

  // The column whose right edge lies under x in the header row, -1 for none.
  int ColumnEdgeAt(const QPoint& position) const;
  void SelectHeaderSpan(int anchor, int to);
  void ShowClippedText(const QPoint& position, const QPoint& globalPosition);

  CSpreadSheetModel* m_model = nullptr;
  EHeaderDrag m_drag = EHeaderDrag::kNone;
  int m_dragAnchor = -1;
  int m_widthStart = 0;
  int m_pressX = 0;
};
