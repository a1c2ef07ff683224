/*
 * Builds the page's lists and edits from the option tables and keeps them in step with m_values,
 * which decides what a list shows and which controls can be used. OnInitDialog loads the values
 * from the record, then creates the widgets and keeps them in m_lists and m_edits, indexed by enum
 * value. A connected list hands its pick through Pick to the values, and the controls are
 * refreshed from there; typed text moves in DoDataExchange. SaveParameters writes the values back
 * to the record.
 */
#include "dialogs/ui/WQDLGOption.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "formats/ModelParameterSet.h"
#include "model/GlobalSettings.h"

namespace {

QString TextOf(const char* text) { return QString::fromUtf8(text); }

// The enum value is the table index and is not checked, so the order of the table must follow the
// enumerators. The overload for edits relies on the same match.
const WqOptionControl& ControlOf(WqOptionList list) {
  return WqOptionLists()[static_cast<std::size_t>(list)];
}

const WqOptionControl& ControlOf(WqOptionEdit edit) {
  return WqOptionEdits()[static_cast<std::size_t>(edit)];
}

}  // namespace

CWQDLGOption::CWQDLGOption(QWidget* parent) : CParameterPage("Simulation Options", parent) {}

CWQDLGOption::~CWQDLGOption() = default;

// Without a record the values stay as they were constructed. m_loaded is set either way, so
// SaveParameters does not load again over what the user has chosen.
void CWQDLGOption::LoadValues() {
  if (Record()) m_values.Load(*Record());
  m_loaded = true;
}

QGroupBox* CWQDLGOption::MakeGroup(const char* title) {
  auto* group = new QGroupBox(TextOf(title), this);
  // Constructed on the group, the grid becomes its layout. MakeListGroup and MakeFlowHistoryGroup
  // cast group->layout() back to QGridLayout without a check, so another layout type here would
  // break them.
  new QGridLayout(group);
  return group;
}

QComboBox* CWQDLGOption::MakeList(WqOptionList list, QWidget* group) {
  QStringList entries;
  for (const char* entry : WqOptionEntries(list)) entries << TextOf(entry);
  const WqOptionControl& control = ControlOf(list);
  QComboBox* combo = MakeDropDownCombo(control.id, TextOf(control.label), entries, group);
  m_lists[static_cast<std::size_t>(list)] = combo;
  return combo;
}

QLineEdit* CWQDLGOption::MakeEdit(WqOptionEdit edit, QWidget* group) {
  auto* line = new QLineEdit(group);
  line->setObjectName(QString::number(ControlOf(edit).id));
  m_edits[static_cast<std::size_t>(edit)] = line;
  return line;
}

QWidget* CWQDLGOption::MakeListGroup(const char* title, std::initializer_list<WqOptionList> lists) {
  QGroupBox* group = MakeGroup(title);
  auto* grid = static_cast<QGridLayout*>(group->layout());
  int row = 0;
  for (const WqOptionList list : lists) {
    QComboBox* combo = MakeList(list, group);
    // The label is tied to its combo, so the combo has to be made first.
    grid->addWidget(MakeLabel(TextOf(ControlOf(list).label), combo), row, 0);
    grid->addWidget(combo, row, 1);
    ++row;
  }
  grid->setColumnStretch(1, 1);
  return group;
}

QWidget* CWQDLGOption::MakeFlowHistoryGroup() {
  QGroupBox* group = MakeGroup(kFlowHistoryGroupTitle);
  auto* grid = static_cast<QGridLayout*>(group->layout());
  // The enum value doubles as the grid row, so the edits appear in enum order.
  for (int edit = 0; edit < kWqOptionEditCount; ++edit) {
    const auto which = static_cast<WqOptionEdit>(edit);
    QLineEdit* line = MakeEdit(which, group);
    grid->addWidget(MakeLabel(TextOf(ControlOf(which).label), line), edit, 0);
    grid->addWidget(line, edit, 1);
  }
  grid->setColumnStretch(1, 1);
  return group;
}

bool CWQDLGOption::OnInitDialog() {
  LoadValues();
  auto* column = new QVBoxLayout(this);
  column->addWidget(MakeListGroup(kSelectCycleGroupTitle, {kSimulationCycleList}));
  auto* cycles = new QHBoxLayout;
  cycles->addWidget(
      MakeListGroup(kDoCycleGroupTitle, {kImplementationLevelList, kSodList, kReaerationList}));
  cycles->addWidget(
      MakeListGroup(kEutrophicationGroupTitle,
                    {kKineticsModelList, kEutrophicationOptionList, kDiffusiveFluxList}));
  column->addLayout(cycles);
  column->addWidget(MakeFlowHistoryGroup());
  column->addStretch();

  // QComboBox emits activated for a user's pick, not when code sets the current entry, so
  // ShowChoices can update the lists without running these handlers again.
  const std::array<std::pair<WqOptionList, void (CWQDLGOption::*)(int)>, 5> handlers = {{
      {kSimulationCycleList, &CWQDLGOption::OnSelchangeSimulationCycle},
      {kImplementationLevelList, &CWQDLGOption::OnSelchangeImplementationLevel},
      {kReaerationList, &CWQDLGOption::OnSelchangeReaeration},
      {kKineticsModelList, &CWQDLGOption::OnSelchangeKineticsModel},
      {kEutrophicationOptionList, &CWQDLGOption::OnSelchangeEutrophicationOption},
  }};
  for (const auto& [list, handler] : handlers)
    connect(m_lists[static_cast<std::size_t>(list)], &QComboBox::activated, this,
            [this, handler](int index) { (this->*handler)(index); });
  return CParameterPage::OnInitDialog();
}

// Refreshes all controls, not just the picked one, because m_values decides the enabling of each
// from the choices it holds. The pointers are used unchecked, so every list and edit must have
// been made before this runs.
void CWQDLGOption::ShowChoices() {
  for (int list = 0; list < kWqOptionListCount; ++list) {
    const auto which = static_cast<WqOptionList>(list);
    QComboBox* combo = m_lists[static_cast<std::size_t>(list)];
    ShowEntry(combo, m_values.ShownIndex(which));
    combo->setEnabled(m_values.IsListEnabled(which));
  }
  for (int edit = 0; edit < kWqOptionEditCount; ++edit)
    m_edits[static_cast<std::size_t>(edit)]->setEnabled(
        m_values.IsEditEnabled(static_cast<WqOptionEdit>(edit)));
}

std::optional<ControlRefusal> CWQDLGOption::DoDataExchange(bool save) {
  auto refusal = ExchangeEdits(m_edits, m_values, save);
  // A save reads the edits alone and leaves the lists as they are. The refresh happens only on the
  // way to the screen.
  if (!save) ShowChoices();
  return refusal;
}

void CWQDLGOption::Pick(WqOptionList list, int index) {
  // The values must take the pick before ShowChoices, which reads the shown entries and the
  // enabling back from them.
  m_values.Select(list, index);
  ShowChoices();
  SetModified(true);
}

void CWQDLGOption::OnSelchangeSimulationCycle(int index) { Pick(kSimulationCycleList, index); }

void CWQDLGOption::OnSelchangeImplementationLevel(int index) {
  Pick(kImplementationLevelList, index);
}

void CWQDLGOption::OnSelchangeReaeration(int index) { Pick(kReaerationList, index); }

void CWQDLGOption::OnSelchangeKineticsModel(int index) { Pick(kKineticsModelList, index); }

void CWQDLGOption::OnSelchangeEutrophicationOption(int index) {
  Pick(kEutrophicationOptionList, index);
}

bool CWQDLGOption::SaveParameters() {
  // A page the sheet never showed stores what it would have shown.
  if (!m_loaded) LoadValues();
  // With no record there is nothing to store, and the page still reports success.
  if (!Record()) return true;
  // The user kept the record's choices: the page shows them again, lists and all.
  if (m_values.Store(*Record(), g_pGlobalSettings) == WqOptionStore::kReverted) UpdateData(false);
  return true;
}
