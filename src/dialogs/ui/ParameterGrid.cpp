/*
 * Shows a CCellGrid in a table widget and gives the edited texts back as a new one. Fill sets the
 * size and the fixed header cells, whose counts are kept so that Cells can rebuild the same
 * layout. Changes made by Fill and SetCellText are silenced through m_filling, while typing, Cut
 * and Paste reach listeners as CellEdited. The clipboard methods leave the text format and the
 * placing to the shared grid functions.
 */
#include "dialogs/ui/ParameterGrid.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QSignalBlocker>

#include "dialogs/ui/GridKeyRule.h"

CParameterGrid::CParameterGrid(QWidget* parent) : QTableWidget(parent) {
  horizontalHeader()->hide();
  verticalHeader()->hide();
  // Keeps the selection to one rectangle, which is why SelectedRange can take the first range for
  // the whole.
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                  QAbstractItemView::AnyKeyPressed);
  // The cell editor's keys pass the grid on their way to the dialog: the grid keeps them.
  CGridKeyRule::InstallOn(this);
  // itemChanged also fires when code sets a text, so the flag is what tells a user's edit from a
  // fill.
  connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    if (!m_filling) emit CellEdited(item->row(), item->column());
  });
}

// Fixed cells lose only their editable flag: they can still be selected and copied, and Cut tests
// this same flag to pass them over.
void CParameterGrid::StyleCell(QTableWidgetItem* item, bool fixed) const {
  if (!fixed) return;
  item->setFlags(item->flags() & ~Qt::ItemIsEditable);
  item->setBackground(palette().button());
  item->setForeground(palette().buttonText());
}

void CParameterGrid::Fill(const CCellGrid& cells) {
  m_filling = true;
  // Stops the table's own signals for the whole fill, which would otherwise come for each cell.
  // The view still follows, because its model is a separate object that is not blocked.
  const QSignalBlocker quiet(this);
  setUpdatesEnabled(false);
  clearContents();
  setRowCount(cells.Rows());
  setColumnCount(cells.Columns());
  // Remembered because the table itself has no notion of fixed cells; Cells and SetCellText depend
  // on these counts.
  m_fixedRows = cells.FixedRows();
  m_fixedColumns = cells.FixedColumns();
  for (int r = 0; r < cells.Rows(); ++r)
    for (int c = 0; c < cells.Columns(); ++c) {
      auto* item = new QTableWidgetItem(QString::fromStdString(cells.Text(r, c)));
      StyleCell(item, cells.IsFixed(r, c));
      setItem(r, c, item);
    }
  // Done once after the last cell and while updates are still off, so the columns are not measured
  // or painted for each text.
  SizeToContent();
  setUpdatesEnabled(true);
  m_filling = false;
}

CCellGrid CParameterGrid::Cells() const {
  CCellGrid cells(rowCount(), columnCount(), m_fixedRows, m_fixedColumns);
  for (int r = 0; r < rowCount(); ++r)
    for (int c = 0; c < columnCount(); ++c) cells.SetText(r, c, CellText(r, c).toStdString());
  return cells;
}

// A cell without an item reads as an empty text, so callers need not tell the two apart.
QString CParameterGrid::CellText(int row, int column) const {
  const QTableWidgetItem* cell = item(row, column);
  return cell ? cell->text() : QString();
}

// A position outside the table is ignored. A missing item is made and styled by the fixed counts
// before it gets its text, and CellEdited stays silent throughout.
void CParameterGrid::SetCellText(int row, int column, const QString& text) {
  if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return;
  m_filling = true;
  QTableWidgetItem* cell = item(row, column);
  if (!cell) {
    cell = new QTableWidgetItem;
    StyleCell(cell, row < m_fixedRows || column < m_fixedColumns);
    setItem(row, column, cell);
  }
  cell->setText(text);
  m_filling = false;
}

// The cells hold one line each: the rows keep their height and only the columns follow the
// texts (sizing every row would cost more than filling them).
void CParameterGrid::SizeToContent() { resizeColumnsToContents(); }

bool CParameterGrid::CanCopy() const { return !selectedRanges().isEmpty(); }

bool CParameterGrid::CanPaste() const { return !QApplication::clipboard()->text().isEmpty(); }

CellRange CParameterGrid::SelectedRange() const {
  const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
  if (ranges.isEmpty()) return {};
  const QTableWidgetSelectionRange& range = ranges.front();
  return {range.topRow(), range.leftColumn(), range.bottomRow(), range.rightColumn()};
}

void CParameterGrid::Copy() const {
  const CellRange range = SelectedRange();
  if (range.IsEmpty()) return;
  QApplication::clipboard()->setText(QString::fromStdString(CopiedText(Cells(), range)));
}

// Copies first, as the texts are gone afterwards. Fixed and already empty cells are skipped, so
// CellEdited comes only for cells that really lose a text.
void CParameterGrid::Cut() {
  Copy();
  for (const QTableWidgetSelectionRange& range : selectedRanges())
    for (int r = range.topRow(); r <= range.bottomRow(); ++r)
      for (int c = range.leftColumn(); c <= range.rightColumn(); ++c) {
        QTableWidgetItem* cell = item(r, c);
        if (cell && (cell->flags() & Qt::ItemIsEditable) && !cell->text().isEmpty()) {
          cell->setText(QString());
        }
      }
}

// The paste is first worked out on a copy of the cells, and only the differences are then written
// to the table. If a 2 by 2 paste meets one cell that already holds its text, three cells are
// written and the fourth reports no edit. m_filling stays false here, so listeners see the paste
// as the user's edit.
void CParameterGrid::Paste() {
  const PastedTable table = SplitPastedText(QApplication::clipboard()->text().toStdString());
  if (table.empty()) return;
  CCellGrid cells = Cells();
  const CellPosition start = PasteStart(cells, SelectedRange(), {currentRow(), currentColumn()});
  const CellRange written = PasteIntoCells(cells, start, table);
  if (written.IsEmpty()) return;
  for (int r = written.top; r <= written.bottom; ++r)
    for (int c = written.left; c <= written.right; ++c)
      if (!cells.IsFixed(r, c) && cells.Text(r, c) != CellText(r, c).toStdString()) {
        QTableWidgetItem* cell = item(r, c);
        if (!cell) {
          cell = new QTableWidgetItem;
          setItem(r, c, cell);
        }
        cell->setText(QString::fromStdString(cells.Text(r, c)));
      }
  clearSelection();
  setRangeSelected({written.top, written.left, written.bottom, written.right}, true);
}

// A key taken as a clipboard command stops here; the others go on to the table, which moves the
// current cell or opens an editor.
void CParameterGrid::keyPressEvent(QKeyEvent* event) {
  if (!HandleClipboardKey(*this, event)) QTableWidget::keyPressEvent(event);
}
