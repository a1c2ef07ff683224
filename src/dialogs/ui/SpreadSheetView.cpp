/*
 * Shows the sheet with row 0 and column 0 acting as headers, and supplies the header behaviour
 * that Qt's hidden headers would have given. A left press on a fixed cell starts a drag, whose
 * kind is kept in m_drag until the release; moves then resize a column or extend a span of whole
 * rows or columns, and other mouse input goes to QTableView. Clipboard and delete commands work on
 * the rectangle from SelectedRange and change cells through the model, so that it can notify its
 * views.
 */
#include "dialogs/ui/SpreadSheetView.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QToolTip>
#include <algorithm>
#include <cstdlib>

#include "dialogs/ui/GridKeyRule.h"
#include "dialogs/ui/SpreadSheetModel.h"

namespace {

// How near a column's right edge, in pixels, the header row's cursor grabs it.
constexpr int kEdgeGrip = 3;
// Rows whose texts a column is sized to, spread over the filled rows; and the room either side.
constexpr int kSizingSamples = 256;
constexpr int kCellPadding = 6;

}  // namespace

CSpreadSheetView::CSpreadSheetView(QWidget* parent) : QTableView(parent) {
  // The headers are only hidden: they still hold the row heights and column widths.
  horizontalHeader()->hide();
  verticalHeader()->hide();
  // Lets a column be dragged down to a width of 0.
  horizontalHeader()->setMinimumSectionSize(0);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // Keeps the user's selection to one rectangle, which is what CellRange can describe.
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                  QAbstractItemView::AnyKeyPressed);
  setWordWrap(false);
  setTextElideMode(Qt::ElideNone);
  setDragEnabled(true);
  setDragDropMode(QAbstractItemView::DragDrop);
  // Matches the model, which supports copying only, so dragged cells stay in place.
  setDefaultDropAction(Qt::CopyAction);
  // What lies beyond the last row and column.
  QPalette colours = palette();
  colours.setColor(QPalette::Base, Qt::white);
  setPalette(colours);
  // Without tracking, moves arrive only while a button is down, and the resize cursor would not
  // appear on hovering.
  viewport()->setMouseTracking(true);
  // Rows of one line; set before the rows exist, since every row takes the new height.
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
  CGridKeyRule::InstallOn(this);
}

void CSpreadSheetView::SetSheetModel(CSpreadSheetModel* model) {
  m_model = model;
  setModel(model);
  // A drop reaches the model without passing through Paste below, so the signal is what selects
  // the dropped cells.
  connect(model, &CSpreadSheetModel::Pasted, this, &CSpreadSheetView::SelectRange);
}

void CSpreadSheetView::SizeToContents() {
  if (!m_model) return;
  const QFontMetrics metrics = fontMetrics();
  // Wide enough for the widest text of the header and of rows sampled evenly over the filled
  // rows: asking the delegate for every row of a long sheet would cost more than filling it.
  const int margin = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
  const int last = std::max(m_model->Sheet().GetLastFilledRow(), 1);
  // Up to 511 filled rows the step is 1 and every row is measured. With 100,000 it is 390, giving
  // rows 1, 391, 781 and so on, 257 in all.
  const int step = std::max(1, last / kSizingSamples);
  for (int c = 0; c < m_model->columnCount(); ++c) {
    int widest = 0;
    const auto measure = [&](int row) {
      const std::string& text = m_model->Sheet().Text(row, c);
      if (!text.empty())
        widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(text)));
    };
    measure(0);
    for (int r = 1; r <= last; r += step) measure(r);
    // The step can jump over the last filled row, so it is measured separately.
    measure(last);
    // The row numbers grow widest at the foot of the sheet.
    if (c == 0) measure(m_model->rowCount() - 1);
    setColumnWidth(c, widest + margin + kCellPadding);
  }
}

// Gives the rectangle around all selected parts, built from two opposite corners of each; it is
// empty when nothing is selected or no model is set.
CellRange CSpreadSheetView::SelectedRange() const {
  if (!selectionModel()) return {};
  CellRange range;
  for (const QItemSelectionRange& part : selectionModel()->selection()) {
    range.Include(part.top(), part.left());
    range.Include(part.bottom(), part.right());
  }
  return range;
}

void CSpreadSheetView::SelectRange(const CellRange& range) {
  if (!m_model || range.IsEmpty()) return;
  const QModelIndex topLeft = m_model->index(range.top, range.left);
  selectionModel()->select(QItemSelection(topLeft, m_model->index(range.bottom, range.right)),
                           QItemSelectionModel::ClearAndSelect);
  // Comes after the selection and with NoUpdate, so that moving the current cell does not reduce
  // the selection to that cell.
  selectionModel()->setCurrentIndex(topLeft, QItemSelectionModel::NoUpdate);
}

void CSpreadSheetView::Copy() const {
  const CellRange range = SelectedRange();
  // With nothing selected, the clipboard keeps what it had.
  if (!m_model || range.IsEmpty()) return;
  QApplication::clipboard()->setText(QString::fromStdString(m_model->Sheet().CopyText(range)));
}

void CSpreadSheetView::Cut() {
  // The copy has to come first, while the cells still have their texts.
  Copy();
  ClearSelected();
}

void CSpreadSheetView::ClearSelected() {
  if (m_model) m_model->Clear(SelectedRange());
}

void CSpreadSheetView::Paste() {
  const QString text = QApplication::clipboard()->text();
  if (!m_model || text.isEmpty()) return;
  const CellRange selection = SelectedRange();
  const QModelIndex focus = currentIndex();
  CellPosition start{focus.row(), focus.column()};
  // A selection takes precedence over the current cell, which need not be its top left corner:
  // with rows 2 to 5 of columns 2 to 4 selected, the paste starts at (2, 2).
  if (!selection.IsEmpty()) start = {selection.top, selection.left};
  SelectRange(m_model->Paste(start, text));
}

void CSpreadSheetView::keyPressEvent(QKeyEvent* event) {
  if (HandleClipboardKey(*this, event)) return;
  // Caught before the base class, where a key press may open an editor because of AnyKeyPressed.
  // Delete with a modifier is passed on.
  if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
    ClearSelected();
    event->accept();
    return;
  }
  QTableView::keyPressEvent(event);
}

// Returns the column whose right edge is within kEdgeGrip of the position, or -1. Only the header
// row counts, and once it is scrolled out of view no edge can be grabbed. An edge at x = 200
// answers from 197 to 203, so the first pixels of the next column belong to it as well.
int CSpreadSheetView::ColumnEdgeAt(const QPoint& position) const {
  if (!m_model || m_model->rowCount() == 0) return -1;
  const int headerTop = rowViewportPosition(0);
  if (position.y() < headerTop || position.y() >= headerTop + rowHeight(0)) return -1;
  // From the right, so that a column dragged down to nothing can be grown again.
  for (int c = m_model->columnCount() - 1; c >= 0; --c) {
    const int edge = columnViewportPosition(c) + columnWidth(c);
    if (std::abs(position.x() - edge) <= kEdgeGrip) return c;
  }
  return -1;
}

// m_drag must be set before the call, since it decides between columns and rows. The ends may come
// in either order and are kept off the fixed cells: anchor 4 and to 2 select 2 to 4, anchor 4 and
// to 0 select 1 to 4.
void CSpreadSheetView::SelectHeaderSpan(int anchor, int to) {
  const int rows = m_model->rowCount(), columns = m_model->columnCount();
  const int low = std::max(std::min(anchor, to), 1), high = std::max(anchor, to);
  if (m_drag == EHeaderDrag::kColumns)
    SelectRange({1, low, rows - 1, std::min(high, columns - 1)});
  else
    SelectRange({low, 1, std::min(high, rows - 1), columns - 1});
}

void CSpreadSheetView::mousePressEvent(QMouseEvent* event) {
  const QModelIndex index = indexAt(event->position().toPoint());
  if (!m_model || event->button() != Qt::LeftButton || !index.isValid() ||
      !m_model->IsFixed(index.row(), index.column())) {
    QTableView::mousePressEvent(event);
    return;
  }
  // An open editor keeps its text as the grid takes the focus back.
  setFocus(Qt::MouseFocusReason);
  // The edge is tested before the corner cell and the spans, so a press on the right edge of the
  // corner resizes column 0 instead of selecting everything.
  const int edge = ColumnEdgeAt(event->position().toPoint());
  if (edge >= 0) {
    m_drag = EHeaderDrag::kWidth;
    m_dragAnchor = edge;
    m_widthStart = columnWidth(edge);
    m_pressX = event->position().toPoint().x();
  } else if (index.row() == 0 && index.column() == 0) {
    // Selecting the whole sheet is finished with the press, so no drag follows.
    m_drag = EHeaderDrag::kNone;
    SelectRange({1, 1, m_model->rowCount() - 1, m_model->columnCount() - 1});
  } else {
    m_drag = index.row() == 0 ? EHeaderDrag::kColumns : EHeaderDrag::kRows;
    m_dragAnchor = index.row() == 0 ? index.column() : index.row();
    SelectHeaderSpan(m_dragAnchor, m_dragAnchor);
  }
  event->accept();
}

void CSpreadSheetView::mouseMoveEvent(QMouseEvent* event) {
  const QPoint position = event->position().toPoint();
  switch (m_drag) {
    case EHeaderDrag::kWidth:
      // The width is worked out from the press, not from the previous move, so clamping loses
      // nothing. Starting at 80 with the press at x = 200, a move to 150 gives 30, one to 100
      // gives 0, and returning to 200 gives 80 again.
      setColumnWidth(m_dragAnchor, std::max(0, m_widthStart + position.x() - m_pressX));
      break;
    case EHeaderDrag::kColumns:
      // Beyond the last column columnAt gives -1, and the span falls back to the anchor alone;
      // rows do the same below.
      SelectHeaderSpan(m_dragAnchor,
                       columnAt(position.x()) < 0 ? m_dragAnchor : columnAt(position.x()));
      break;
    case EHeaderDrag::kRows:
      SelectHeaderSpan(m_dragAnchor, rowAt(position.y()) < 0 ? m_dragAnchor : rowAt(position.y()));
      break;
    case EHeaderDrag::kNone:
      // The cursor changes only while hovering, so it stays as it is during a selection drag in
      // the cells.
      if (event->buttons() == Qt::NoButton) {
        if (ColumnEdgeAt(position) >= 0)
          viewport()->setCursor(Qt::SplitHCursor);
        else
          viewport()->unsetCursor();
      }
      QTableView::mouseMoveEvent(event);
      return;
  }
  event->accept();
}

// A header drag ends here without the base class, which was not given its press either.
void CSpreadSheetView::mouseReleaseEvent(QMouseEvent* event) {
  if (m_drag == EHeaderDrag::kNone) {
    QTableView::mouseReleaseEvent(event);
    return;
  }
  m_drag = EHeaderDrag::kNone;
  event->accept();
}

void CSpreadSheetView::mouseDoubleClickEvent(QMouseEvent* event) {
  const QModelIndex index = indexAt(event->position().toPoint());
  if (m_model && index.isValid() && m_model->IsFixed(index.row(), index.column())) {
    // A double click on a column's edge fits the column to its texts.
    const int edge = ColumnEdgeAt(event->position().toPoint());
    // Uses Qt's own size hints for the column, not the sampling of SizeToContents.
    if (edge >= 0) resizeColumnToContents(edge);
    event->accept();
    return;
  }
  QTableView::mouseDoubleClickEvent(event);
}

// Shows a cell's full text only when it does not fit: with a margin of 3, a text 60 pixels wide
// needs 66. Outside the cells the text is empty, which hides the tip.
void CSpreadSheetView::ShowClippedText(const QPoint& position, const QPoint& globalPosition) {
  const QModelIndex index = indexAt(position);
  const QString text = index.isValid() ? index.data().toString() : QString();
  const QRect cell = visualRect(index);
  // The delegate leaves a margin either side of the text.
  const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
  if (text.isEmpty() || fontMetrics().horizontalAdvance(text) + 2 * margin <= cell.width()) {
    QToolTip::hideText();
    return;
  }
  // Passing the cell's rectangle makes Qt hide the tip once the mouse leaves that cell.
  QToolTip::showText(globalPosition, text, viewport(), cell);
}

bool CSpreadSheetView::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    const auto* help = static_cast<QHelpEvent*>(event);
    ShowClippedText(help->pos(), help->globalPos());
    // The event counts as handled even when no tip is shown, so the base class does not look for
    // one of its own.
    return true;
  }
  return QTableView::viewportEvent(event);
}
