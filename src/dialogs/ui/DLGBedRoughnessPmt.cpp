/*
 * Builds a parameter page from three groups and keeps its widgets in step with m_values, which
 * holds the page's state. A choice made by the user goes into m_values first, and ShowChoices then
 * redraws the radio buttons, the lists and what is enabled from there, so the rules on which
 * choices go together stay in the values class. The text edits travel separately, through
 * ExchangeEdits in DoDataExchange. SaveParameters finally writes m_values to the record.
 */
#include "dialogs/ui/DLGBedRoughnessPmt.h"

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

}  // namespace

CDLGBedRoughnessPmt::CDLGBedRoughnessPmt(QWidget* parent)
    : CParameterPage("Bed Roughness", parent) {}

CDLGBedRoughnessPmt::~CDLGBedRoughnessPmt() = default;

// The flag is set even when there is no record; m_values then keeps its initial contents, and
// SaveParameters does not load a second time.
void CDLGBedRoughnessPmt::LoadValues() {
  if (Record()) m_values.Load(*Record());
  m_loaded = true;
}

// N lets entry tables of different lengths share one function. The definition can stay in this
// source file because the template is private and is used only here.
template <std::size_t N>
QComboBox* CDLGBedRoughnessPmt::MakeList(const BedRoughnessControl& control,
                                         const std::array<const char*, N>& entries,
                                         QWidget* parent) {
  QStringList texts;
  for (const char* entry : entries) texts << TextOf(entry);
  return MakeDropDownCombo(control.id, TextOf(control.label), texts, parent);
}

// Adds the button to m_sources, so that group must exist before the first call; MakeFlowGroup
// creates it ahead of the two radio buttons.
QRadioButton* CDLGBedRoughnessPmt::MakeRadio(const BedRoughnessControl& control, QWidget* parent) {
  QRadioButton* radio = CParameterPage::MakeRadio(control.id, TextOf(control.label), parent);
  m_sources->addButton(radio);
  return radio;
}

QWidget* CDLGBedRoughnessPmt::MakeFlowGroup() {
  auto* group = new QGroupBox(TextOf(kFlowGroupTitle), this);
  m_sources = new QButtonGroup(group);
  m_sources->setExclusive(true);
  m_geoValuesRadio = MakeRadio(kGeoValuesRadio, group);
  m_formulaRadio = MakeRadio(kFormulaRadio, group);
  m_geoValueKindList = MakeList(kGeoValueKindList, GeoValueKindEntries(), group);
  m_formulaList = MakeList(kFormulaList, FormulaEntries(), group);
  auto* grid = new QGridLayout(group);
  grid->addWidget(m_geoValuesRadio, 0, 0);
  grid->addWidget(m_geoValueKindList, 0, 1);
  grid->addWidget(m_formulaRadio, 1, 0);
  grid->addWidget(m_formulaList, 1, 1);
  grid->setColumnStretch(1, 1);
  // The clicked and activated signals come from user action only. ShowChoices can therefore check
  // buttons and set list entries from within these handlers without triggering them again.
  connect(m_geoValuesRadio, &QRadioButton::clicked, this, [this] { OnUseGeoValues(); });
  connect(m_formulaRadio, &QRadioButton::clicked, this, [this] { OnUseFormula(); });
  connect(m_formulaList, &QComboBox::activated, this,
          [this](int index) { OnSelchangeFormula(index); });
  connect(m_geoValueKindList, &QComboBox::activated, this,
          [this](int index) { OnSelchangeGeoValueKind(index); });
  return group;
}

QWidget* CDLGBedRoughnessPmt::MakeDiameterGroup() {
  auto* group = new QGroupBox(TextOf(kDiameterGroupTitle), this);
  auto* grid = new QGridLayout(group);
  // One index serves as the position in BedRoughnessEdits(), the slot in m_edits and the grid row:
  // edit 1 takes its id and label from entry 1 and sits in row 1. Reordering the control table
  // moves all three together.
  for (int edit = 0; edit < kBedRoughnessEditCount; ++edit) {
    const BedRoughnessControl& control = BedRoughnessEdits()[static_cast<std::size_t>(edit)];
    auto* line = new QLineEdit(group);
    line->setObjectName(QString::number(control.id));
    ConnectChangeValue(line);
    m_edits[static_cast<std::size_t>(edit)] = line;
    grid->addWidget(MakeLabel(TextOf(control.label), line), edit, 0);
    grid->addWidget(line, edit, 1);
  }
  return group;
}

QWidget* CDLGBedRoughnessPmt::MakeSedimentGroup() {
  auto* group = new QGroupBox(TextOf(kSedimentGroupTitle), this);
  m_sedimentMethodList = MakeList(kSedimentMethodList, SedimentMethodEntries(), group);
  auto* row = new QHBoxLayout(group);
  row->addWidget(MakeLabel(TextOf(kSedimentMethodList.label), m_sedimentMethodList));
  row->addWidget(m_sedimentMethodList, 1);
  connect(m_sedimentMethodList, &QComboBox::activated, this,
          [this](int index) { OnSelchangeSedimentMethod(index); });
  return group;
}

bool CDLGBedRoughnessPmt::OnInitDialog() {
  LoadValues();
  auto* column = new QVBoxLayout(this);
  column->addWidget(MakeFlowGroup());
  column->addWidget(MakeDiameterGroup());
  column->addWidget(MakeSedimentGroup());
  column->addStretch();
  // The base class is called last, when the lists exist and m_edits no longer holds null pointers.
  return CParameterPage::OnInitDialog();
}

void CDLGBedRoughnessPmt::ShowChoices() {
  if (m_values.source == RoughnessSource::kNone) {
    // An exclusive group keeps one button checked; both are cleared outside it.
    m_sources->setExclusive(false);
    m_geoValuesRadio->setChecked(false);
    m_formulaRadio->setChecked(false);
    m_sources->setExclusive(true);
  } else {
    (m_values.source == RoughnessSource::kGeoValues ? m_geoValuesRadio : m_formulaRadio)
        ->setChecked(true);
  }
  ShowEntry(m_geoValueKindList, m_values.geoValueKindIndex);
  ShowEntry(m_formulaList, m_values.formulaIndex);
  ShowEntry(m_sedimentMethodList, m_values.sedimentMethodIndex);
  m_geoValueKindList->setEnabled(m_values.geoValueKindEnabled);
  m_formulaList->setEnabled(m_values.formulaEnabled);
  // The diameter edits follow the same flag as the formula list, so they can be used exactly when
  // the list can.
  for (QLineEdit* edit : m_edits) edit->setEnabled(m_values.formulaEnabled);
}

// On save only the edits need reading, because the handlers have already put each radio and list
// choice into m_values. In the other direction the choices are drawn as well.
std::optional<ControlRefusal> CDLGBedRoughnessPmt::DoDataExchange(bool save) {
  auto refusal = ExchangeEdits(m_edits, m_values, save);
  if (!save) ShowChoices();
  return refusal;
}

void CDLGBedRoughnessPmt::OnUseGeoValues() {
  m_values.UseGeoValues();
  ShowChoices();
}

void CDLGBedRoughnessPmt::OnUseFormula() {
  m_values.UseFormula();
  ShowChoices();
}

void CDLGBedRoughnessPmt::OnSelchangeFormula(int index) {
  m_values.SelectFormula(index);
  ShowChoices();
}

// The list is redrawn from m_values after the call, so it shows the entry the values hold and not
// merely the one that was clicked.
void CDLGBedRoughnessPmt::OnSelchangeSedimentMethod(int index) {
  m_values.SelectSedimentMethod(index);
  ShowChoices();
  SetModified(true);
}

void CDLGBedRoughnessPmt::OnSelchangeGeoValueKind(int index) {
  m_values.SelectGeoValueKind(index);
  ShowChoices();
  SetModified(true);
}

bool CDLGBedRoughnessPmt::SaveParameters() {
  // A page the sheet never showed stores what it would have shown.
  if (!m_loaded) LoadValues();
  // The load has to come before this store; otherwise the initial contents of m_values would
  // overwrite the record's settings.
  if (Record()) m_values.Store(*Record());
  return true;
}
