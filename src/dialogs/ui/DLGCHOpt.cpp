/*
 * Builds a sheet page that edits the fate process, the flow field and the history interval through
 * m_values. The fate list and the radio buttons write a choice into the values first and are then
 * redrawn from them, while the interval edit travels through DoDataExchange. LoadValues takes the
 * values from the record, and only SaveParameters puts them back. The groups must exist before
 * CheckFlowField runs, since it works on the radio buttons.
 */
#include "dialogs/ui/DLGCHOpt.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "formats/ModelParameterSet.h"

namespace {

QString TextOf(const char* text) { return QString::fromUtf8(text); }

}  // namespace

CDLGCHOpt::CDLGCHOpt(QWidget* parent) : CParameterPage("Options", parent) {}

CDLGCHOpt::~CDLGCHOpt() = default;

void CDLGCHOpt::LoadValues() {
  // Without a record the values stay as constructed. The flag is set all the same, so a later
  // SaveParameters does not load again over what was edited.
  if (Record()) m_values.Load(*Record());
  m_loaded = true;
}

QWidget* CDLGCHOpt::MakeFateGroup() {
  auto* group = new QGroupBox(TextOf(kChOptFateGroupTitle), this);
  QStringList entries;
  // Without a record the list stays empty.
  if (Record())
    for (const char* entry : FateProcessEntries()) entries << TextOf(entry);
  m_fateList = MakeDropDownCombo(kChOptFateList.id, TextOf(kChOptFateList.label), entries, group);
  // QComboBox emits activated only when the user picks an entry, so filling or redrawing the list
  // from code does not come back here and mark the page modified.
  connect(m_fateList, &QComboBox::activated, this,
          [this](int index) { OnSelchangeFateProcess(index); });
  auto* column = new QVBoxLayout(group);
  column->addWidget(m_fateList);
  return group;
}

QRadioButton* CDLGCHOpt::MakeRadio(const ChOptControl& control, QWidget* parent) {
  return CParameterPage::MakeRadio(control.id, TextOf(control.label), parent);
}

QWidget* CDLGCHOpt::MakeFlowFieldGroup() {
  auto* group = new QGroupBox(TextOf(kChOptFlowFieldGroupTitle), this);
  auto* buttons = new QButtonGroup(group);
  m_steadyRadio = MakeRadio(kChOptSteadyRadio, group);
  m_unsteadyRadio = MakeRadio(kChOptUnsteadyRadio, group);
  buttons->addButton(m_steadyRadio);
  buttons->addButton(m_unsteadyRadio);
  auto* column = new QVBoxLayout(group);
  column->addWidget(m_steadyRadio);
  column->addWidget(m_unsteadyRadio);
  // QRadioButton emits clicked for a user's click but not for setChecked, so CheckFlowField can
  // redraw the buttons from inside these handlers without calling them again.
  connect(m_steadyRadio, &QRadioButton::clicked, this, [this] { OnSteadyFlow(); });
  connect(m_unsteadyRadio, &QRadioButton::clicked, this, [this] { OnUnsteadyFlow(); });
  return group;
}

QWidget* CDLGCHOpt::MakeIntervalRow() {
  auto* row = new QWidget(this);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  const ChOptControl& control = ChOptEdits()[kChOptHistoryIntervalEdit];
  auto* edit = new QLineEdit(row);
  edit->setObjectName(QString::number(control.id));
  ConnectChangeValue(edit);
  m_edits[kChOptHistoryIntervalEdit] = edit;
  layout->addWidget(MakeLabel(TextOf(control.label), edit));
  layout->addWidget(edit, 1);
  return row;
}

bool CDLGCHOpt::OnInitDialog() {
  LoadValues();
  auto* column = new QVBoxLayout(this);
  column->addWidget(MakeFateGroup());
  column->addWidget(MakeFlowFieldGroup());
  column->addWidget(MakeIntervalRow());
  column->addStretch();
  // DoDataExchange does not cover the radio buttons, so their first state is set here.
  if (Record()) CheckFlowField();
  return CParameterPage::OnInitDialog();
}

// A field other than steady or unsteady checks neither button, which an exclusive group would
// not do by itself.
void CDLGCHOpt::CheckFlowField() {
  QButtonGroup* buttons = m_steadyRadio->group();
  buttons->setExclusive(false);
  m_steadyRadio->setChecked(m_values.flowField == kChSteadyFlowField);
  m_unsteadyRadio->setChecked(m_values.flowField == kChUnsteadyFlowField);
  buttons->setExclusive(true);
}

std::optional<ControlRefusal> CDLGCHOpt::DoDataExchange(bool save) {
  auto refusal = ExchangeEdits(m_edits, m_values, save);
  // Only showing needs the list: a picked entry is already in the values through
  // OnSelchangeFateProcess, so saving has nothing to read from it.
  if (!save) ShowEntry(m_fateList, m_values.FateProcessIndex());
  return refusal;
}

void CDLGCHOpt::OnSteadyFlow() {
  m_values.ChooseFlowField(kChSteadyFlowField);
  CheckFlowField();
  SetModified(true);
}

void CDLGCHOpt::OnUnsteadyFlow() {
  m_values.ChooseFlowField(kChUnsteadyFlowField);
  CheckFlowField();
  SetModified(true);
}

void CDLGCHOpt::OnSelchangeFateProcess(int index) {
  m_values.SelectFateProcess(index);
  ShowEntry(m_fateList, m_values.FateProcessIndex());
  SetModified(true);
}

bool CDLGCHOpt::SaveParameters() {
  // A page the sheet never showed stores what it would have shown.
  if (!m_loaded) LoadValues();
  if (Record()) m_values.Store(*Record());
  return true;
}
