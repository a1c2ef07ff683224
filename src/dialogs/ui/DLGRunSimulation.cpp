/*
 * Shows the state of m_values in three lists and a log and passes the user's picks back to it;
 * which picks are taken, which lists are enabled and whether the run may start are decided there.
 * The constructor makes the controls, attaches the log listener, initialises the values and only
 * then reads texts and selections from them. A change of option fills both result lists again. Log
 * lines arrive through the listener, which appends them to the list on the dialog.
 */
#include "dialogs/ui/DLGRunSimulation.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// Adding the control to the group's layout makes the group its parent, whatever parent it was
// created with.
QGroupBox* GroupAround(const QString& title, QWidget* control, QWidget* parent) {
  auto* group = new QGroupBox(title, parent);
  auto* layout = new QVBoxLayout(group);
  layout->addWidget(control);
  return group;
}

QComboBox* MakeList(const char* name, QWidget* parent) {
  auto* list = new QComboBox(parent);
  list->setObjectName(name);
  list->setEditable(false);
  // Asks for room for at least 32 characters, so a list that is empty or holds short texts does
  // not shrink to a sliver.
  list->setMinimumContentsLength(32);
  return list;
}

}  // namespace

CDLGRunSimulation::CDLGRunSimulation(const std::string& projectName, CProject* project,
                                     QWidget* parent)
    : QDialog(parent), m_values(projectName, project) {
  setModal(true);
  MakeControls();
  // Attached after MakeControls, because the listener writes to m_checkLog, and before
  // OnInitDialog, so that a line logged during it is shown at once.
  m_values.SetLogListener([this] { ShowNewLogLines(); });
  m_values.OnInitDialog();
  setWindowTitle(QString::fromStdString(m_values.Caption()));
  m_runGroup->setTitle(QString::fromStdString(m_values.GroupText()));
  {
    // The handler is already connected, and the first item added to an empty combo becomes
    // current. Unblocked, that would choose option 0 before the real position is read.
    const QSignalBlocker blocker(m_optionList);
    for (const char* text : CRunSimulationValues::kOptionTexts) m_optionList->addItem(text);
    m_optionList->setCurrentIndex(m_values.OptionPosition());
  }
  ShowLists();
}

void CDLGRunSimulation::MakeControls() {
  m_optionList = MakeList("optionList", this);
  m_flowList = MakeList("flowList", this);
  m_sedimentList = MakeList("sedimentList", this);
  m_checkLog = new QListWidget(this);
  m_checkLog->setObjectName("checkLog");
  // Row n has to stay log line n, since ShowNewLogLines takes the row count as the place to go on
  // from.
  m_checkLog->setSortingEnabled(false);
  m_checkLog->setMinimumHeight(160);

  m_startButton = new QPushButton("Start Simulation", this);
  m_startButton->setObjectName("startButton");
  m_startButton->setDefault(true);
  auto* cancel = new QPushButton("Cancel", this);
  cancel->setObjectName("cancelButton");
  // With autoDefault off, Enter goes to Start Simulation even while Cancel has the focus.
  cancel->setAutoDefault(false);

  // currentIndexChanged also fires when code changes the index, so whatever fills or sets these
  // lists has to block their signals first.
  connect(m_optionList, &QComboBox::currentIndexChanged, this,
          &CDLGRunSimulation::OnSelchangeSimulationOption);
  connect(m_flowList, &QComboBox::currentIndexChanged, this,
          &CDLGRunSimulation::OnSelchangeFlowField);
  connect(m_sedimentList, &QComboBox::currentIndexChanged, this,
          &CDLGRunSimulation::OnSelchangeSedimentResult);
  connect(m_startButton, &QPushButton::clicked, this, &CDLGRunSimulation::OnOK);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  m_runGroup = GroupAround("Select a Simulation", m_optionList, this);
  m_runGroup->setObjectName("runGroup");
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(m_startButton);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_runGroup);
  layout->addWidget(GroupAround("Select a Flow Field", m_flowList, this));
  layout->addWidget(GroupAround("Select a Sediment Result", m_sedimentList, this));
  layout->addWidget(GroupAround("Checking Status", m_checkLog, this));
  layout->addLayout(buttons);
}

// Clearing moves the index to -1 and the first item moves it to 0; the blocker keeps both from
// reaching the handlers as picks of the user. A selected of -1 leaves the list with no entry
// chosen.
void CDLGRunSimulation::FillList(QComboBox* list, const std::vector<std::string>& texts,
                                 int selected) {
  const QSignalBlocker blocker(list);
  list->clear();
  for (const std::string& text : texts) list->addItem(QString::fromStdString(text));
  list->setCurrentIndex(selected);
}

void CDLGRunSimulation::ShowLists() {
  // An option may list the flow results anew, so both lists show what the values hold now.
  FillList(m_flowList, m_values.FlowResultTexts(), m_values.SelectedFlowResult());
  FillList(m_sedimentList, m_values.SedimentResultTexts(), m_values.SelectedSedimentResult());
  m_flowList->setEnabled(m_values.IsFlowListEnabled());
  m_sedimentList->setEnabled(m_values.IsSedimentListEnabled());
}

void CDLGRunSimulation::OnSelchangeSimulationOption(int position) {
  if (!m_values.OnSelchangeSimulationOption(position)) {
    // The refused option gives way to the one before it without being chosen again.
    const QSignalBlocker blocker(m_optionList);
    m_optionList->setCurrentIndex(m_values.OptionPosition());
  }
  ShowLists();
}

void CDLGRunSimulation::OnSelchangeFlowField(int index) { m_values.OnSelchangeFlowField(index); }

void CDLGRunSimulation::OnSelchangeSedimentResult(int index) {
  m_values.OnSelchangeSedimentResult(index);
}

// When the values return false the dialog stays open, so the user can read the log and choose
// again.
void CDLGRunSimulation::OnOK() {
  if (m_values.OnOK()) accept();
}

void CDLGRunSimulation::ShowNewLogLines() {
  const std::vector<std::string>& log = m_values.Log();
  for (std::size_t line = static_cast<std::size_t>(m_checkLog->count()); line < log.size(); ++line)
    m_checkLog->addItem(QString::fromStdString(log[line]));
  m_checkLog->scrollToBottom();
}
