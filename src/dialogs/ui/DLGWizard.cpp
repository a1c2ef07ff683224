/*
 * Runs a modeless step wizard whose list, table, instruction and buttons show the state kept in
 * m_steps. A handler passes the user's action to m_steps and then calls ShowState(), with
 * FillList() before it where the rows may have changed. No step is carried out here: Execute and
 * an accepted double click emit stepRequested, and Cancel emits closeRequested, leaving the work
 * to the receiver. Enter is held back twice, by an event filter on the controls and by the
 * dialog's own key handler.
 */
#include "dialogs/ui/DLGWizard.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "dialogs/ui/WizardStepIcons.h"

namespace {

// wParam of the wizard's requests to the view.
constexpr int kExecuteId = 1;
constexpr int kCancelId = 2;
// Sent with stepRequested for a double click in the list, where the Execute button sends
// kExecuteId, so the receiver can tell the two apart.
constexpr int kStepListId = 1202;

// One column of the step table. The width is in pixels, and the alignment serves the header and
// the cells alike.
struct Column {
  const char* title;
  int width;
  Qt::Alignment alignment;
};
constexpr Column kColumns[] = {{"No.", 40, Qt::AlignCenter},
                               {"Steps", 200, Qt::AlignLeft | Qt::AlignVCenter},
                               {"File Status", 150, Qt::AlignCenter}};
// Has to equal the number of entries in kColumns, which the loops index up to this count, and the
// number of cells FillList() gives for a row.
constexpr int kColumnCount = 3;

// Key_Return is the main key and Key_Enter the one on the keypad. The type is tested first because
// only a key event may be cast to QKeyEvent.
bool IsEnterKey(const QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<const QKeyEvent*>(event)->key();
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

QPushButton* MakeButton(const QString& text, const char* name, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(name);
  // Push buttons in a dialog are auto-default and take over the default role with the focus. With
  // this off, the role stays with Execute, which BuildControls() sets.
  button->setAutoDefault(false);
  return button;
}

// The chosen rows stay marked while another control has the focus.
void KeepSelectionShown(QWidget* list) {
  QPalette palette = list->palette();
  for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
    palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
  list->setPalette(palette);
}

// The step list, which tells of a left click and a double click once it has marked the rows
// under the pointer.
class CStepList : public QTableWidget {
 public:
  using QTableWidget::QTableWidget;

  std::function<void()> onClick;
  std::function<void()> onDoubleClick;

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    // Clears a mark left by a double click whose release never arrived; it would otherwise swallow
    // this click.
    m_releaseEndsDoubleClick = false;
    QTableWidget::mousePressEvent(event);
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    QTableWidget::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton) return;
    // The button-up that ends a double click is no second click.
    if (m_releaseEndsDoubleClick)
      m_releaseEndsDoubleClick = false;
    else if (onClick)
      onClick();
  }
  // Qt delivers a double click as press, release, double click, release. The first release calls
  // onClick, this event calls onDoubleClick, and the flag keeps the last release quiet, so each
  // callback runs once.
  void mouseDoubleClickEvent(QMouseEvent* event) override {
    QTableWidget::mouseDoubleClickEvent(event);
    if (event->button() != Qt::LeftButton) return;
    m_releaseEndsDoubleClick = true;
    if (onDoubleClick) onDoubleClick();
  }

 private:
  bool m_releaseEndsDoubleClick = false;
};

}  // namespace

CDLGWizard::CDLGWizard(CProjectList* projects, QWidget* parent)
    : QDialog(parent), m_steps(projects) {
  setWindowTitle("Wizard");
  setModal(false);
  // The order matters: the event filter is installed on controls that already exist, and
  // OnInitDialog() fills them.
  BuildControls();
  SwallowEnterKeys();
  OnInitDialog();
}

void CDLGWizard::BuildControls() {
  m_simulationList = new QComboBox(this);
  m_simulationList->setObjectName("simulationList");
  auto* label = new QLabel("Select a Simulation", this);
  label->setBuddy(m_simulationList);
  // activated reports a pick by the user, so setCurrentIndex() in OnInitDialog() does not reach
  // OnSelectSimulation().
  connect(m_simulationList, &QComboBox::activated, this, &CDLGWizard::OnSelectSimulation);

  auto* stepList = new CStepList(0, kColumnCount, this);
  stepList->onClick = [this] { OnClickStep(); };
  stepList->onDoubleClick = [this] { OnDoubleClickStep(); };
  m_stepList = stepList;
  m_stepList->setObjectName("stepList");
  m_stepList->verticalHeader()->hide();
  m_stepList->horizontalHeader()->setHighlightSections(false);
  m_stepList->setSelectionBehavior(QAbstractItemView::SelectRows);
  // Several rows may be marked at once; LastSelectedRow() reduces them to the one row passed to
  // m_steps.
  m_stepList->setSelectionMode(QAbstractItemView::ExtendedSelection);
  m_stepList->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_stepList->setShowGrid(true);
  m_stepList->setWordWrap(false);
  m_stepList->setIconSize(QSize(kWizardIconSize, kWizardIconSize));
  KeepSelectionShown(m_stepList);

  m_instructionGroup = new QGroupBox("Instruction", this);
  m_instructionGroup->setObjectName("instructionGroup");
  m_instruction = new QTextEdit(m_instructionGroup);
  m_instruction->setObjectName("instruction");
  m_instruction->setReadOnly(true);
  auto* groupLayout = new QVBoxLayout(m_instructionGroup);
  groupLayout->addWidget(m_instruction);

  m_backButton = MakeButton("<< Back", "backButton", this);
  m_nextButton = MakeButton("Next >>", "nextButton", this);
  m_executeButton = MakeButton("Execute", "executeButton", this);
  m_executeButton->setDefault(true);
  m_cancelButton = MakeButton("Cancel", "cancelButton", this);
  connect(m_backButton, &QPushButton::clicked, this, &CDLGWizard::OnBack);
  connect(m_nextButton, &QPushButton::clicked, this, &CDLGWizard::OnNext);
  connect(m_executeButton, &QPushButton::clicked, this, &CDLGWizard::OnOK);
  connect(m_cancelButton, &QPushButton::clicked, this, &CDLGWizard::reject);

  auto* top = new QHBoxLayout;
  top->addWidget(label);
  top->addWidget(m_simulationList, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  for (QPushButton* button : {m_backButton, m_nextButton, m_executeButton, m_cancelButton})
    buttons->addWidget(button);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(m_stepList, 1);
  layout->addWidget(m_instructionGroup, 1);
  layout->addLayout(buttons);
}

// The search covers the whole tree, including inner widgets such as the viewport of the table. A
// control made after this call needs the filter installed separately.
void CDLGWizard::SwallowEnterKeys() {
  for (QWidget* control : findChildren<QWidget*>()) control->installEventFilter(this);
}

void CDLGWizard::OnInitDialog() {
  int width = 0;
  for (int column = 0; column < kColumnCount; ++column) {
    auto* header = new QTableWidgetItem(kColumns[column].title);
    header->setTextAlignment(kColumns[column].alignment);
    m_stepList->setHorizontalHeaderItem(column, header);
    m_stepList->setColumnWidth(column, kColumns[column].width);
    width += kColumns[column].width;
  }
  // The columns add up to 40 + 200 + 150 = 390 pixels. The frame on both sides and the width of a
  // vertical scroll bar are added, so that the columns fit without scrolling sideways.
  m_stepList->setMinimumWidth(width + 2 * m_stepList->frameWidth() +
                              m_stepList->verticalScrollBar()->sizeHint().width());
  m_simulationList->clear();
  // The position of an entry is its meaning: SimulationKind() is used as the index, and
  // OnSelectSimulation() passes the picked index to m_steps.
  m_simulationList->addItems({"Flow Simultation", "Sediment Simultation"});
  m_simulationList->setCurrentIndex(m_steps.SimulationKind());
  m_steps.OnInitDialog();
  FillList();
  ShowState();
}

// Has m_steps work out the statuses again, then rebuilds the rows, since their status texts and
// icons may differ.
void CDLGWizard::UpdateStepStatus() {
  m_steps.UpdateStepStatus();
  FillList();
  ShowState();
}

void CDLGWizard::FillList() {
  // Marks on the old rows must not carry over to new contents. Until the next pick
  // LastSelectedRow() returns -1.
  m_stepList->clearSelection();
  const std::vector<WizardStepRow>& rows = m_steps.Rows();
  m_stepList->setRowCount(static_cast<int>(rows.size()));
  for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
    const WizardStepRow& step = rows[static_cast<std::size_t>(row)];
    const QString cells[kColumnCount] = {QString::number(step.number),
                                         QString::fromStdString(step.text),
                                         QString::fromStdString(step.status)};
    for (int column = 0; column < kColumnCount; ++column) {
      auto* item = new QTableWidgetItem(cells[column]);
      item->setTextAlignment(kColumns[column].alignment);
      // The table takes ownership of the item and deletes the one it replaces, so refilling leaves
      // nothing behind.
      m_stepList->setItem(row, column, item);
    }
    m_stepList->item(row, 0)->setIcon(QIcon(WizardStepIcon(step.icon)));
  }
}

void CDLGWizard::ShowState() {
  m_backButton->setEnabled(m_steps.IsBackEnabled());
  m_nextButton->setEnabled(m_steps.IsNextEnabled());
  m_executeButton->setEnabled(m_steps.IsExecuteEnabled());
  m_instructionGroup->setTitle(QString::fromStdString(m_steps.InstructionTitle()));
  const QString instruction = QString::fromStdString(m_steps.Instruction());
  // Setting the text again would lose the reader's scroll position and selection, so it is
  // replaced only when it differs.
  if (m_instruction->toPlainText() != instruction) m_instruction->setPlainText(instruction);
}

// The selected rows come in no promised order, so the highest is searched for: with rows 2, 5 and
// 3 marked the result is 5, counted from 0, and with none it is -1.
int CDLGWizard::LastSelectedRow() const {
  int last = -1;
  for (const QModelIndex& index : m_stepList->selectionModel()->selectedRows())
    last = std::max(last, index.row());
  return last;
}

void CDLGWizard::OnSelectSimulation(int index) {
  m_steps.OnSelectSimulation(index);
  FillList();
  ShowState();
}

// The rows keep their contents on a click, so only the buttons and the instruction are refreshed.
// With no row marked, m_steps receives -1.
void CDLGWizard::OnClickStep() {
  m_steps.OnClickStep(LastSelectedRow());
  ShowState();
}

void CDLGWizard::OnDoubleClickStep() {
  // The answer is kept until the display is up to date, and the signal goes out last, so nothing
  // here is touched after the receiver has run.
  const bool chosen = m_steps.OnDoubleClickStep(LastSelectedRow());
  ShowState();
  if (chosen) emit stepRequested(kStepListId);
}

void CDLGWizard::OnNext() {
  m_steps.OnNext();
  ShowState();
}

void CDLGWizard::OnBack() {
  m_steps.OnBack();
  ShowState();
}

// Only asks for the step. The dialog stays open, and its display does not change here.
void CDLGWizard::OnOK() { emit stepRequested(kExecuteId); }

// Escape and the window's close button arrive here too, as QDialog sends both to reject(). The
// base reject() is not called, so receivers hear closeRequested and not rejected.
void CDLGWizard::reject() {
  // Hidden first: the view may delete the wizard as soon as it hears.
  hide();
  emit closeRequested(kCancelId);
}

bool CDLGWizard::eventFilter(QObject* watched, QEvent* event) {
  // An open combo list is a window of its own and keeps its Enter.
  const auto* control = qobject_cast<const QWidget*>(watched);
  // Returning true ends the event here, so a focused button or the table never sees the key.
  if (IsEnterKey(event) && control && control->window() == this) return true;
  return QDialog::eventFilter(watched, event);
}

// Catches an Enter sent to the dialog itself, which is not among the filtered children, before
// QDialog would press the default button with it.
void CDLGWizard::keyPressEvent(QKeyEvent* event) {
  if (IsEnterKey(event)) return;
  QDialog::keyPressEvent(event);
}
