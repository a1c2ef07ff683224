#pragma once
// The time-series editor's sheet as a table model: every cell of the plain sheet, the header row
// and the row-number column among them (drawn like headers, not editable), so that a view
// without Qt's own headers shows (row, column) as the sheet counts them. The model holds no
// texts of its own: a view asks only for the cells it shows, and a sheet of 100,000 rows costs
// no more than its strings. Changes of the sheet go through the model, which tells the views.

#include <QAbstractTableModel>

#include "dialogs/SpreadSheetGrid.h"

class CSpreadSheetModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  // The colour of the cells the user edits.
  static const QColor kCellColour;

  explicit CSpreadSheetModel(CSpreadSheetGrid& sheet, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // Cells dragged out as the clipboard's text; text dropped on a cell pastes from there.
  QStringList mimeTypes() const override;
  QMimeData* mimeData(const QModelIndexList& indexes) const override;
  Qt::DropActions supportedDragActions() const override { return Qt::CopyAction; }
  Qt::DropActions supportedDropActions() const override { return Qt::CopyAction; }
  bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                       const QModelIndex& parent) const override;
  bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                    const QModelIndex& parent) override;

  bool IsFixed(int row, int column) const { return row < 1 || column < 1; }
  const CSpreadSheetGrid& Sheet() const { return m_sheet; }

  // The sheet's own operations, each telling the views what changed.
  void FillGrid();
  void CreateSheet();
  CellRange Paste(CellPosition start, const QString& text);
  void Clear(const CellRange& range);

 signals:
  // Pasted or dropped cells, for the view to select.
  void Pasted(const CellRange& range);

 private:
  void CellsChanged(const CellRange& range);

  CSpreadSheetGrid& m_sheet;
};
