/*
 * Builds a water group and a bed group, each a type list above its edits, and binds them to
 * m_values. A chosen type is stored in m_values at once and both lists are then drawn from it; the
 * edits move through ExchangeEdits instead. Saving writes to the record and also passes the global
 * settings to the store.
 */
#include "dialogs/ui/DLGCHIni.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "formats/ModelParameterSet.h"
#include "model/GlobalSettings.h"

namespace {

QString TextOf(const char* text) { return QString::fromUtf8(text); }

}  // namespace

CDLGCHIni::CDLGCHIni(QWidget* parent) : CParameterPage("Initial Conditions", parent) {}

CDLGCHIni::~CDLGCHIni() = default;

void CDLGCHIni::LoadValues() {
  if (Record()) m_values.Load(*Record());
  m_loaded = true;
}

// The list takes row 0 of the group's grid, so the edits of both groups start at row 1.
QComboBox* CDLGCHIni::MakeTypeList(const ChIniControl& control, QWidget* group, QGridLayout* grid) {
  QStringList entries;
  // Without a record the lists stay empty.
  if (Record())
    for (const char* entry : InitialConditionTypeEntries()) entries << TextOf(entry);
  QComboBox* list = MakeDropDownCombo(control.id, TextOf(control.label), entries, group);
  grid->addWidget(MakeLabel(TextOf(control.label), list), 0, 0);
  grid->addWidget(list, 0, 1);
  return list;
}

// The enum value picks both the description in ChIniEdits() and the slot in m_edits, while the
// grid row is given separately: it starts again in each group, so the water and the bed
// concentration both use row 1.
void CDLGCHIni::AddEdit(ChIniEdit edit, QWidget* group, QGridLayout* grid, int row) {
  const ChIniEditControl& control = ChIniEdits()[edit];
  auto* line = new QLineEdit(group);
  line->setObjectName(QString::number(control.id));
  // Only edits flagged in the table report their changes; typing in the others still reaches
  // m_values through the exchange.
  if (control.marksModified) ConnectChangeValue(line);
  m_edits[edit] = line;
  grid->addWidget(MakeLabel(TextOf(control.label), line), row, 0);
  grid->addWidget(line, row, 1);
}

QWidget* CDLGCHIni::MakeWaterGroup() {
  auto* group = new QGroupBox(TextOf(kChIniWaterGroupTitle), this);
  auto* grid = new QGridLayout(group);
  m_waterTypeList = MakeTypeList(kChIniWaterTypeList, group, grid);
  AddEdit(kChIniWaterConcentrationEdit, group, grid, 1);
  grid->setColumnStretch(1, 1);
  connect(m_waterTypeList, &QComboBox::activated, this,
          [this](int index) { OnSelchangeWaterType(index); });
  return group;
}

QWidget* CDLGCHIni::MakeBedGroup() {
  auto* group = new QGroupBox(TextOf(kChIniBedGroupTitle), this);
  auto* grid = new QGridLayout(group);
  m_bedTypeList = MakeTypeList(kChIniBedTypeList, group, grid);
  AddEdit(kChIniBedConcentrationEdit, group, grid, 1);
  AddEdit(kChIniLayerCountEdit, group, grid, 2);
  AddEdit(kChIniLayerThicknessEdit, group, grid, 3);
  grid->setColumnStretch(1, 1);
  connect(m_bedTypeList, &QComboBox::activated, this,
          [this](int index) { OnSelchangeBedType(index); });
  return group;
}

bool CDLGCHIni::OnInitDialog() {
  // Loaded before the exchange can show anything, so the edits and lists start from the record's
  // values.
  LoadValues();
  auto* column = new QVBoxLayout(this);
  column->addWidget(MakeWaterGroup());
  column->addWidget(MakeBedGroup());
  column->addStretch();
  return CParameterPage::OnInitDialog();
}

// TypeIndex turns a stored type into a list position, so the lists show what m_values holds and
// not the raw index of a click.
void CDLGCHIni::ShowTypes() {
  ShowEntry(m_waterTypeList, CChIniValues::TypeIndex(m_values.waterType));
  ShowEntry(m_bedTypeList, CChIniValues::TypeIndex(m_values.bedType));
}

// The lists are drawn only when values go to the screen. On save their choices are already in
// m_values, put there by the two selection handlers.
std::optional<ControlRefusal> CDLGCHIni::DoDataExchange(bool save) {
  auto refusal = ExchangeEdits(m_edits, m_values, save);
  if (!save) ShowTypes();
  return refusal;
}

void CDLGCHIni::OnSelchangeWaterType(int index) {
  m_values.SelectWaterType(index);
  ShowTypes();
  SetModified(true);
}

void CDLGCHIni::OnSelchangeBedType(int index) {
  m_values.SelectBedType(index);
  ShowTypes();
  SetModified(true);
}

bool CDLGCHIni::SaveParameters() {
  // A page the sheet never showed stores what it would have shown.
  if (!m_loaded) LoadValues();
  // Without a record neither the record nor the global settings are written, and the page still
  // reports success.
  if (Record()) m_values.Store(*Record(), g_pGlobalSettings);
  return true;
}
