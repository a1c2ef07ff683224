/*
 * Lists the boundary rows of m_values in a read-only table and passes the user's commands on to
 * it. A left-button release over the list reaches OnClickList through the event filter, which
 * gives the selected row to m_values and sets the buttons from its answer. Editing and deleting
 * carry no row of their own, as m_values already knows the selected string. When either reports
 * true, the whole list is built again. Save and Exit only end the dialog with accept or reject.
 */
#include "dialogs/ui/DLGBoundaryConditions.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "dialogs/ui/PropertySheet.h"

namespace {

// Each id becomes its control's object name as decimal text, so the Edit button is found under
// "3".
constexpr int kListId = 1087;
constexpr int kEditId = 3;
constexpr int kDeleteId = 5;
constexpr int kSaveId = 1;
constexpr int kExitId = 2;

QPushButton* MakeButton(int id, const QString& text, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QString::number(id));
  CPropertyPage::SetControlLabel(button, text);
  // Enter on the list ends nothing: each button acts only when pressed.
  button->setAutoDefault(false);
  return button;
}

}  // namespace

// The runner is kept as a reference and used on each later press of "Edit BC", so it must outlive
// the dialog.
CDLGBoundaryConditions::CDLGBoundaryConditions(CNodeStringGroup* group, const std::string& caseName,
                                               const std::string& projectName, CProject* project,
                                               CCaseDataList* caseData,
                                               IBoundarySheetRunner& sheetRunner, QWidget* parent)
    : QDialog(parent),
      m_values(group, caseName, projectName, project, caseData),
      m_sheetRunner(sheetRunner) {
  setModal(true);
  // The controls must be built first: OnInitDialog uses the list and the buttons without checking
  // for null.
  BuildControls();
  OnInitDialog();
}

void CDLGBoundaryConditions::BuildControls() {
  m_list = new QTableWidget(this);
  m_list->setObjectName(QString::number(kListId));
  CPropertyPage::SetControlLabel(m_list, "Boundary Conditions");
  m_list->verticalHeader()->hide();
  // Whole rows and single selection together mean that selectedRows() returns at most one index to
  // OnClickList.
  m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_list->setSelectionMode(QAbstractItemView::SingleSelection);
  m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_list->setShowGrid(true);
  m_list->setWordWrap(false);
  m_list->horizontalHeader()->setHighlightSections(false);
  // The selected row stays marked while a button has the focus.
  QPalette palette = m_list->palette();
  palette.setColor(QPalette::Inactive, QPalette::Highlight,
                   palette.color(QPalette::Active, QPalette::Highlight));
  palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                   palette.color(QPalette::Active, QPalette::HighlightedText));
  m_list->setPalette(palette);
  // A click decides the selected string; moving through the rows with the keys does not.
  m_list->viewport()->installEventFilter(this);

  m_editButton = MakeButton(kEditId, "Edit BC", this);
  m_deleteButton = MakeButton(kDeleteId, "Delete BC", this);
  m_saveButton = MakeButton(kSaveId, "Save BC", this);
  // Exit needs no member, because EnableButtons never touches it and the dialog can be left at any
  // time.
  QPushButton* exit = MakeButton(kExitId, "Exit", this);
  connect(m_editButton, &QPushButton::clicked, this, &CDLGBoundaryConditions::OnEditBC);
  connect(m_deleteButton, &QPushButton::clicked, this, &CDLGBoundaryConditions::OnDeleteBC);
  connect(m_saveButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(exit, &QPushButton::clicked, this, &QDialog::reject);

  auto* buttons = new QVBoxLayout;
  buttons->addWidget(m_editButton);
  buttons->addWidget(m_deleteButton);
  buttons->addStretch();
  buttons->addWidget(m_saveButton);
  buttons->addWidget(exit);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(m_list, 1);
  layout->addLayout(buttons);
}

void CDLGBoundaryConditions::OnInitDialog() {
  EnableButtons();
  m_list->setColumnCount(CBoundaryListValues::kColumnCount);
  int width = 0;
  for (int column = 0; column < CBoundaryListValues::kColumnCount; ++column) {
    const CBoundaryListValues::Column& format = CBoundaryListValues::kColumns[column];
    auto* header = new QTableWidgetItem(format.title);
    header->setTextAlignment(Qt::AlignCenter);
    m_list->setHorizontalHeaderItem(column, header);
    m_list->setColumnWidth(column, format.width);
    width += format.width;
  }
  const int frame = 2 * m_list->frameWidth();
  // Wide enough for all columns, the frame on both sides and a vertical scroll bar. Columns
  // totalling 400 with a frame width of 1 and a bar of 16 give 400 + 2 + 16 = 418.
  m_list->setMinimumSize(width + frame + m_list->verticalScrollBar()->sizeHint().width(), 180);
  setWindowTitle(QString::fromStdString(m_values.Caption()));
  FillList();
}

void CDLGBoundaryConditions::FillList() {
  m_list->clearSelection();
  // Going down to zero rows deletes the old items. The new ones belong to the table once setItem
  // has taken them, so nothing here deletes them.
  m_list->setRowCount(0);
  const std::vector<CBoundaryListValues::Row> rows = m_values.Rows();
  m_list->setRowCount(static_cast<int>(rows.size()));
  for (int row = 0; row < static_cast<int>(rows.size()); ++row)
    for (int column = 0; column < CBoundaryListValues::kColumnCount; ++column) {
      auto* item = new QTableWidgetItem(QString::fromStdString(rows[row][column]));
      item->setTextAlignment(Qt::AlignCenter);
      m_list->setItem(row, column, item);
    }
  // A negative row means that no string is selected, and the list then stays without a highlight.
  // Selecting by code sends no mouse release, so it does not feed back into OnClickList.
  if (const int selected = m_values.SelectedRow(); selected >= 0) m_list->selectRow(selected);
}

// The filter sits on the viewport because that is where a scroll area receives its mouse events.
// The table changes its selection on the press, so the clicked row is already selected at the
// release. The event is still passed on, which keeps the table's own handling intact.
bool CDLGBoundaryConditions::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_list->viewport() && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
    OnClickList();
  return QDialog::eventFilter(watched, event);
}

void CDLGBoundaryConditions::OnClickList() {
  const QModelIndexList rows = m_list->selectionModel()->selectedRows();
  // The value -1 tells m_values that no row is selected.
  m_values.OnClickList(rows.isEmpty() ? -1 : rows.last().row());
  EnableButtons();
}

void CDLGBoundaryConditions::OnEditBC() {
  // The list is left untouched when the call returns false, so its scroll position and highlight
  // stay as they are.
  if (m_values.OnEditBC(m_sheetRunner)) FillList();
}

void CDLGBoundaryConditions::OnDeleteBC() {
  if (m_values.OnDeleteBC()) FillList();
}

// One answer from m_values governs all three buttons, so Save follows the same condition as Edit
// and Delete.
void CDLGBoundaryConditions::EnableButtons() {
  const bool enabled = m_values.AreButtonsEnabled();
  m_editButton->setEnabled(enabled);
  m_deleteButton->setEnabled(enabled);
  m_saveButton->setEnabled(enabled);
}
