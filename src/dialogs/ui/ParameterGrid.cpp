#include "dialogs/ui/ParameterGrid.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <algorithm>

namespace {

bool IsDialogKey(const QKeyEvent& key) {
  return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter || key.key() == Qt::Key_Escape;
}

}  // namespace

CParameterGrid::CParameterGrid(QWidget* parent) : QTableWidget(parent) {
  horizontalHeader()->hide();
  verticalHeader()->hide();
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                  QAbstractItemView::AnyKeyPressed);
  // The cell editor's keys pass the grid on their way to the dialog: the grid keeps them.
  installEventFilter(this);
  connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    if (!m_filling) emit CellEdited(item->row(), item->column());
  });
}

void CParameterGrid::StyleCell(QTableWidgetItem* item, bool fixed) const {
  if (!fixed) return;
  item->setFlags(item->flags() & ~Qt::ItemIsEditable);
  item->setBackground(palette().button());
  item->setForeground(palette().buttonText());
}

void CParameterGrid::Fill(const CCellGrid& cells) {
  m_filling = true;
  const QSignalBlocker quiet(this);
  setUpdatesEnabled(false);
  clearContents();
  setRowCount(cells.Rows());
  setColumnCount(cells.Columns());
  m_fixedRows = cells.FixedRows();
  m_fixedColumns = cells.FixedColumns();
  for (int r = 0; r < cells.Rows(); ++r)
    for (int c = 0; c < cells.Columns(); ++c) {
      auto* item = new QTableWidgetItem(QString::fromStdString(cells.Text(r, c)));
      StyleCell(item, cells.IsFixed(r, c));
      setItem(r, c, item);
    }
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

QString CParameterGrid::CellText(int row, int column) const {
  const QTableWidgetItem* cell = item(row, column);
  return cell ? cell->text() : QString();
}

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

void CParameterGrid::Copy() const {
  const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
  if (ranges.isEmpty()) return;
  const QTableWidgetSelectionRange& range = ranges.front();
  QStringList lines;
  for (int r = range.topRow(); r <= range.bottomRow(); ++r) {
    QStringList cells;
    for (int c = range.leftColumn(); c <= range.rightColumn(); ++c) cells << CellText(r, c);
    lines << cells.join('\t');
  }
  QApplication::clipboard()->setText(lines.join('\n') + '\n');
}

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

void CParameterGrid::Paste() {
  QString text = QApplication::clipboard()->text();
  text.replace("\r\n", "\n");
  if (text.endsWith('\n')) text.chop(1);
  if (text.isEmpty()) return;
  const int top = std::max(currentRow(), m_fixedRows);
  const int left = std::max(currentColumn(), m_fixedColumns);
  const QStringList lines = text.split('\n');
  for (int line = 0; line < lines.size(); ++line) {
    const QStringList cells = lines[line].split('\t');
    for (int column = 0; column < cells.size(); ++column) {
      const int r = top + line, c = left + column;
      if (r >= rowCount() || c >= columnCount()) continue;
      QTableWidgetItem* cell = item(r, c);
      if (!cell) {
        cell = new QTableWidgetItem;
        setItem(r, c, cell);
      }
      if (cell->flags() & Qt::ItemIsEditable) cell->setText(cells[column].trimmed());
    }
  }
}

bool CParameterGrid::eventFilter(QObject* watched, QEvent* event) {
  if (watched == this && event->type() == QEvent::KeyPress &&
      IsDialogKey(*static_cast<QKeyEvent*>(event))) {
    // Reaching the grid itself: start editing on Enter; coming up from the cell editor (which
    // has ended its edit already): stop here.
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Escape && state() != QAbstractItemView::EditingState && hasFocus() &&
        currentIndex().isValid())
      edit(currentIndex());
    key->accept();
    return true;
  }
  return QTableWidget::eventFilter(watched, event);
}

void CParameterGrid::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    Copy();
  } else if (event->matches(QKeySequence::Cut)) {
    Cut();
  } else if (event->matches(QKeySequence::Paste)) {
    Paste();
  } else {
    QTableWidget::keyPressEvent(event);
    return;
  }
  event->accept();
}
