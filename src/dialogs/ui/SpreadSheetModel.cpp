/*
 * Answers the views straight from m_sheet and turns each change of the sheet into the signals Qt
 * expects. Single cells are changed through setData, blocks through Paste, which a drop also uses;
 * a drop then emits Pasted, while a direct caller gets the range as the result. Since rowCount
 * reads the sheet live, a change of its size has to sit between the matching begin and end calls.
 */
#include "dialogs/ui/SpreadSheetModel.h"

#include <QApplication>
#include <QMimeData>
#include <QPalette>

const QColor CSpreadSheetModel::kCellColour(255, 255, 224);

CSpreadSheetModel::CSpreadSheetModel(CSpreadSheetGrid& sheet, QObject* parent)
    : QAbstractTableModel(parent), m_sheet(sheet) {}

// A valid parent is a cell, and cells of a table have no children, hence 0.
int CSpreadSheetModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : m_sheet.Cells().Rows();
}

int CSpreadSheetModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : m_sheet.Cells().Columns();
}

QVariant CSpreadSheetModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const bool fixed = IsFixed(index.row(), index.column());
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      return QString::fromStdString(m_sheet.Text(index.row(), index.column()));
    case Qt::BackgroundRole:
      return fixed ? QApplication::palette().button() : QBrush(kCellColour);
    // Black goes with the fixed pale background: a palette with light text would be unreadable on
    // it. Fixed cells take both colours from the palette.
    case Qt::ForegroundRole:
      return fixed ? QApplication::palette().buttonText() : QBrush(Qt::black);
    default:
      return {};
  }
}

bool CSpreadSheetModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole) return false;
  // A text the sheet does not take leaves the views untold, and false reports the edit as failed.
  if (!m_sheet.SetCellText(index.row(), index.column(), value.toString().toStdString()))
    return false;
  emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
  return true;
}

Qt::ItemFlags CSpreadSheetModel::flags(const QModelIndex& index) const {
  // The invalid index stands for the area outside the cells, so a drop there is let through too.
  if (!index.isValid()) return Qt::ItemIsDropEnabled;
  if (IsFixed(index.row(), index.column())) return Qt::ItemIsEnabled;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsDragEnabled |
         Qt::ItemIsDropEnabled;
}

QStringList CSpreadSheetModel::mimeTypes() const { return {"text/plain"}; }

// The text covers the rectangle around all the indexes, even if some cells inside it were not
// among them. The caller owns the result; null means there is nothing to drag.
QMimeData* CSpreadSheetModel::mimeData(const QModelIndexList& indexes) const {
  CellRange range;
  for (const QModelIndex& index : indexes) range.Include(index.row(), index.column());
  if (range.IsEmpty()) return nullptr;
  auto* data = new QMimeData;
  data->setText(QString::fromStdString(m_sheet.CopyText(range)));
  return data;
}

bool CSpreadSheetModel::canDropMimeData(const QMimeData* data, Qt::DropAction, int, int,
                                        const QModelIndex&) const {
  return data && data->hasText();
}

bool CSpreadSheetModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row,
                                     int column, const QModelIndex& parent) {
  if (!canDropMimeData(data, action, row, column, parent)) return false;
  // Qt gives a drop onto a cell as parent, and otherwise as row and column, which are -1 over
  // empty space; PasteStart gets that position as it is.
  const CellPosition on =
      parent.isValid() ? CellPosition{parent.row(), parent.column()} : CellPosition{row, column};
  emit Pasted(Paste(on, data->text()));
  return true;
}

void CSpreadSheetModel::CellsChanged(const CellRange& range) {
  if (range.IsEmpty()) return;
  emit dataChanged(index(range.top, range.left), index(range.bottom, range.right),
                   {Qt::DisplayRole, Qt::EditRole});
}

// A reset makes the views drop their selection and current cell, so it suits only a change of the
// whole sheet.
void CSpreadSheetModel::FillGrid() {
  beginResetModel();
  m_sheet.FillGrid();
  endResetModel();
}

void CSpreadSheetModel::CreateSheet() {
  beginResetModel();
  m_sheet.CreateSheet();
  endResetModel();
}

CellRange CSpreadSheetModel::Paste(CellPosition start, const QString& text) {
  const PastedTable table = SplitPastedText(text.toStdString());
  const CellPosition from = PasteStart(m_sheet.Cells(), CellRange{}, start);
  const int rows = rowCount();
  const int needed = m_sheet.RowsForPaste(from.row, static_cast<int>(table.size()));
  // The new rows must be announced before the sheet grows. With 10 rows and 13 needed, rows 10 to
  // 12 are inserted; the changed cells are reported only after the insertion has ended.
  if (needed > rows) beginInsertRows({}, rows, needed - 1);
  const CellRange written = m_sheet.Paste(from, table);
  if (needed > rows) endInsertRows();
  CellsChanged(written);
  return written;
}

// No row signals are sent here, so this relies on the sheet keeping its row count.
void CSpreadSheetModel::Clear(const CellRange& range) {
  m_sheet.Clear(range);
  CellsChanged(range);
}
