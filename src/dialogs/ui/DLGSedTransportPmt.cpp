/*
 * Builds the page's lists, radio groups and edits, and keeps every choice in m_values. A click or
 * pick goes to the values first, then ShowChoices sets the lists, buttons and enabled states from
 * them, and the page is marked as modified. The texts of the edits travel separately, through
 * DoDataExchange. The values come from the record in LoadValues, which runs when the page is first
 * shown or, failing that, when SaveParameters is called; m_loaded records that it has run.
 */
#include "dialogs/ui/DLGSedTransportPmt.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "formats/ModelParameterSet.h"

namespace {

QString TextOf(const char* text) { return QString::fromUtf8(text); }

// Checks one button of a group, or none: an exclusive group keeps one checked, so the buttons
// are cleared outside it.
void CheckOnly(QRadioButton* checked, std::initializer_list<QRadioButton*> group) {
  // Qt ignores setChecked(false) on the checked button of an exclusive group, so a null checked
  // could not clear it otherwise. Two buttons may be checked for a moment: going from the second
  // button to the first, the first is checked in one pass and the second cleared in the next.
  for (QRadioButton* button : group) {
    QButtonGroup* buttons = button->group();
    if (buttons) buttons->setExclusive(false);
    button->setChecked(button == checked);
    if (buttons) buttons->setExclusive(true);
  }
}

}  // namespace

CDLGSedTransportPmt::CDLGSedTransportPmt(QWidget* parent)
    : CParameterPage("Sediment Transport", parent) {}

CDLGSedTransportPmt::~CDLGSedTransportPmt() = default;

// m_loaded is set even when there is no record; the page then counts as loaded with the values it
// started with.
void CDLGSedTransportPmt::LoadValues() {
  if (Record()) m_values.Load(*Record());
  m_loaded = true;
}

QRadioButton* CDLGSedTransportPmt::MakeRadio(const SedTransportControl& control, QWidget* parent) {
  return CParameterPage::MakeRadio(control.id, TextOf(control.label), parent);
}

// The number of the edit is its index both in SedTransportEdits and in m_edits, so the two have to
// keep the same order. DoDataExchange passes the whole of m_edits on, which means the edits must
// have been made before the first exchange.
QLineEdit* CDLGSedTransportPmt::MakeEdit(SedTransportEdit edit, QWidget* parent) {
  const SedTransportControl& control = SedTransportEdits()[static_cast<std::size_t>(edit)];
  auto* line = new QLineEdit(parent);
  line->setObjectName(QString::number(control.id));
  SetControlLabel(line, TextOf(control.label));
  ConnectChangeValue(line);
  m_edits[static_cast<std::size_t>(edit)] = line;
  return line;
}

QWidget* CDLGSedTransportPmt::MakeListsRow() {
  auto* row = new QWidget(this);
  auto* grid = new QGridLayout(row);
  grid->setContentsMargins(0, 0, 0, 0);
  m_modeList = new QComboBox(row);
  m_modeList->setObjectName(QString::number(kTransportModeList.id));
  // The entries keep the order of TransportModeEntries, since SelectTransportMode is given the
  // list index. The formula list below depends on its own order in the same way.
  for (const char* entry : TransportModeEntries()) m_modeList->addItem(TextOf(entry));
  m_formulaList = new QComboBox(row);
  m_formulaList->setObjectName(QString::number(kCapacityFormulaList.id));
  m_formulaList->setEditable(true);
  // Typed text must not become an entry, because its index would name no formula.
  m_formulaList->setInsertPolicy(QComboBox::NoInsert);
  for (const char* entry : TransportFormulaEntries()) m_formulaList->addItem(TextOf(entry));
  grid->addWidget(MakeLabel(TextOf(kTransportModeList.label), m_modeList), 0, 0);
  grid->addWidget(m_modeList, 0, 1);
  grid->addWidget(MakeLabel(TextOf(kCapacityFormulaList.label), m_formulaList), 1, 0);
  grid->addWidget(m_formulaList, 1, 1);
  grid->setColumnStretch(1, 1);
  SetControlLabel(m_modeList, TextOf(kTransportModeList.label));
  SetControlLabel(m_formulaList, TextOf(kCapacityFormulaList.label));
  // activated is not emitted when ShowEntry sets the list from code, so showing the values does
  // not mark the page as modified.
  connect(m_modeList, &QComboBox::activated, this,
          [this](int index) { OnSelchangeTransportMode(index); });
  connect(m_formulaList, &QComboBox::activated, this,
          [this](int index) { OnSelchangeFormula(index); });
  // Text typed that names no formula goes back to the entry shown when the user leaves it.
  connect(m_formulaList->lineEdit(), &QLineEdit::editingFinished, this,
          [this] { ShowEntry(m_formulaList, m_values.formulaIndex); });
  return row;
}

QWidget* CDLGSedTransportPmt::MakeSimulationModeGroup() {
  auto* group = new QGroupBox(TextOf(kSimulationModeGroupTitle), this);
  // The button group does more than keep the choice exclusive: CheckOnly finds it through
  // button->group() and lifts the exclusivity for a moment to clear the buttons.
  auto* buttons = new QButtonGroup(group);
  m_steadyRadio = MakeRadio(kSteadyFlowRadio, group);
  m_unsteadyRadio = MakeRadio(kUnsteadyFlowRadio, group);
  buttons->addButton(m_steadyRadio);
  buttons->addButton(m_unsteadyRadio);
  auto* column = new QVBoxLayout(group);
  column->addWidget(m_steadyRadio);
  column->addWidget(m_unsteadyRadio);
  // clicked is used because setChecked does not emit it, so ShowChoices can set the buttons
  // without calling these handlers again.
  connect(m_steadyRadio, &QRadioButton::clicked, this, [this] { OnSteadyFlow(); });
  connect(m_unsteadyRadio, &QRadioButton::clicked, this, [this] { OnUnsteadyFlow(); });
  return group;
}

QWidget* CDLGSedTransportPmt::MakeAdaptationLengthGroup() {
  auto* group = new QGroupBox(TextOf(kAdaptationLengthGroupTitle), this);
  auto* buttons = new QButtonGroup(group);
  m_gridLengthRadio = MakeRadio(kGridLengthRadio, group);
  m_duneLengthRadio = MakeRadio(kDuneLengthRadio, group);
  m_specifyLengthRadio = MakeRadio(kSpecifyLengthRadio, group);
  for (QRadioButton* radio : {m_gridLengthRadio, m_duneLengthRadio, m_specifyLengthRadio})
    buttons->addButton(radio);
  auto* grid = new QGridLayout(group);
  grid->addWidget(m_gridLengthRadio, 0, 0, 1, 2);
  grid->addWidget(m_duneLengthRadio, 1, 0, 1, 2);
  grid->addWidget(m_specifyLengthRadio, 2, 0);
  // The edit shares the row of the specify button. Whether it can be typed in is left to
  // ShowChoices, which asks EditEnabled after each choice.
  grid->addWidget(MakeEdit(kAdaptationLengthEdit, group), 2, 1);
  connect(m_gridLengthRadio, &QRadioButton::clicked, this, [this] { OnGridLength(); });
  connect(m_duneLengthRadio, &QRadioButton::clicked, this, [this] { OnDuneLength(); });
  connect(m_specifyLengthRadio, &QRadioButton::clicked, this, [this] { OnSpecifyLength(); });
  return group;
}

// Follows the pattern of the adaptation length group, with the edit beside the specify button and
// enabled by ShowChoices.
QWidget* CDLGSedTransportPmt::MakeAdaptationFactorGroup() {
  auto* group = new QGroupBox(TextOf(kAdaptationFactorGroupTitle), this);
  auto* buttons = new QButtonGroup(group);
  m_armaniniRadio = MakeRadio(kArmaniniFactorRadio, group);
  m_specifyFactorRadio = MakeRadio(kSpecifyFactorRadio, group);
  buttons->addButton(m_armaniniRadio);
  buttons->addButton(m_specifyFactorRadio);
  auto* grid = new QGridLayout(group);
  grid->addWidget(m_armaniniRadio, 0, 0, 1, 2);
  grid->addWidget(m_specifyFactorRadio, 1, 0);
  grid->addWidget(MakeEdit(kAdaptationFactorEdit, group), 1, 1);
  connect(m_armaniniRadio, &QRadioButton::clicked, this, [this] { OnArmaniniFactor(); });
  connect(m_specifyFactorRadio, &QRadioButton::clicked, this, [this] { OnSpecifyFactor(); });
  return group;
}

QWidget* CDLGSedTransportPmt::MakeDiffusivityGroup() {
  auto* group = new QGroupBox(TextOf(kDiffusivityGroupTitle), this);
  QLineEdit* schmidt = MakeEdit(kSchmidtNumberEdit, group);
  // The enabled state of this edit is set here once, as ShowChoices leaves it out. The values must
  // therefore be loaded before the group is made.
  schmidt->setEnabled(m_values.EditEnabled(kSchmidtNumberEdit));
  auto* row = new QHBoxLayout(group);
  row->addWidget(MakeLabel(TextOf(SedTransportEdits()[kSchmidtNumberEdit].label), schmidt));
  row->addWidget(schmidt, 1);
  return group;
}

bool CDLGSedTransportPmt::OnInitDialog() {
  // Has to come first, because MakeDiffusivityGroup already reads the values. The base class is
  // called last, when the controls that DoDataExchange works on exist.
  LoadValues();
  auto* column = new QVBoxLayout(this);
  column->addWidget(MakeListsRow());
  column->addWidget(MakeSimulationModeGroup());
  column->addWidget(MakeAdaptationLengthGroup());
  column->addWidget(MakeAdaptationFactorGroup());
  column->addWidget(MakeDiffusivityGroup());
  column->addStretch();
  return CParameterPage::OnInitDialog();
}

// Writes from the values to the controls and reads nothing back. It leaves the texts of the edits
// alone, so a number typed but not yet read survives a change of option.
void CDLGSedTransportPmt::ShowChoices() {
  ShowEntry(m_modeList, m_values.ModeIndex());
  ShowEntry(m_formulaList, m_values.formulaIndex);
  m_formulaList->setEnabled(m_values.formulaEnabled);

  const int choice = m_values.steadyOrUnsteady;
  // A value that is neither of the two choices gives null, and CheckOnly then clears both buttons
  // instead of showing a choice the values do not hold. The length and factor groups below treat
  // unknown options the same way.
  CheckOnly(choice == kSteadyFlowChoice     ? m_steadyRadio
            : choice == kUnsteadyFlowChoice ? m_unsteadyRadio
                                            : nullptr,
            {m_steadyRadio, m_unsteadyRadio});
  m_steadyRadio->setEnabled(m_values.simulationModeEnabled);
  m_unsteadyRadio->setEnabled(m_values.simulationModeEnabled);

  const int length = m_values.lengthOption;
  CheckOnly(length == kSpecifiedLengthOption ? m_specifyLengthRadio
            : length == kGridLengthOption    ? m_gridLengthRadio
            : length == kDuneLengthOption    ? m_duneLengthRadio
                                             : nullptr,
            {m_gridLengthRadio, m_duneLengthRadio, m_specifyLengthRadio});
  const int factor = m_values.factorOption;
  CheckOnly(factor == kSpecifiedFactorOption  ? m_specifyFactorRadio
            : factor == kArmaniniFactorOption ? m_armaniniRadio
                                              : nullptr,
            {m_armaniniRadio, m_specifyFactorRadio});
  for (const SedTransportEdit edit : {kAdaptationLengthEdit, kAdaptationFactorEdit})
    m_edits[edit]->setEnabled(m_values.EditEnabled(edit));
}

// On a save only the edits are read, since lists and buttons have passed their choices to the
// values at the click. Otherwise the choices are shown as well, even if the exchange of the edits
// returned a refusal.
std::optional<ControlRefusal> CDLGSedTransportPmt::DoDataExchange(bool save) {
  auto refusal = ExchangeEdits(m_edits, m_values, save);
  if (!save) ShowChoices();
  return refusal;
}

void CDLGSedTransportPmt::OnSelchangeTransportMode(int index) {
  SetModified(true);
  m_values.SelectTransportMode(index);
  // Shows all the choices and not just the mode, so that whatever else the pick changed in the
  // values, such as formulaEnabled, appears at once.
  ShowChoices();
}

void CDLGSedTransportPmt::OnSelchangeFormula(int index) {
  m_values.SelectFormula(index);
  ShowChoices();
  SetModified(true);
}

// The click has already checked the button, but ShowChoices sets it again from the values, so the
// button ends up showing what they hold. The other radio handlers work alike.
void CDLGSedTransportPmt::OnSteadyFlow() {
  m_values.ChooseSteadyOrUnsteady(kSteadyFlowChoice);
  ShowChoices();
  SetModified(true);
}

void CDLGSedTransportPmt::OnUnsteadyFlow() {
  m_values.ChooseSteadyOrUnsteady(kUnsteadyFlowChoice);
  ShowChoices();
  SetModified(true);
}

void CDLGSedTransportPmt::OnGridLength() {
  m_values.ChooseLengthOption(kGridLengthOption);
  ShowChoices();
  SetModified(true);
}

void CDLGSedTransportPmt::OnDuneLength() {
  m_values.ChooseLengthOption(kDuneLengthOption);
  ShowChoices();
  SetModified(true);
}

void CDLGSedTransportPmt::OnSpecifyLength() {
  m_values.ChooseLengthOption(kSpecifiedLengthOption);
  // Needed for the length edit too: its enabled state follows the option only through this call.
  ShowChoices();
  SetModified(true);
}

void CDLGSedTransportPmt::OnArmaniniFactor() {
  m_values.ChooseFactorOption(kArmaniniFactorOption);
  ShowChoices();
  SetModified(true);
}

void CDLGSedTransportPmt::OnSpecifyFactor() {
  m_values.ChooseFactorOption(kSpecifiedFactorOption);
  // Brings the factor edit's enabled state in line with the new option.
  ShowChoices();
  SetModified(true);
}

// Does not read the edits itself: typed text counts once DoDataExchange(true) has carried it into
// the values. Without a record nothing is stored, and the result is still true.
bool CDLGSedTransportPmt::SaveParameters() {
  // A page the sheet never showed stores what it would have shown.
  if (!m_loaded) LoadValues();
  if (Record()) m_values.Store(*Record());
  return true;
}
