/*
 * Builds the page's two groups and keeps the controls in step with m_values, the copy of the
 * record's settings that the page works on. OnInitDialog fills m_values from the record before the
 * controls are made, and the exchange then carries the numbers between m_edits and m_values in
 * either direction. A roughness pick goes into m_values at once. Editing a series reads the edits
 * first and afterwards shows the number of ordinates again. SaveParameters writes m_values to the
 * record without reading the edits itself.
 */
#include "dialogs/ui/WQDLGClimateTemp.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

#include "formats/ModelParameterSet.h"

namespace {

QString TextOf(const char* text) { return QString::fromUtf8(text); }

// Anything but kClimate gives the temperature edit, so a further series would need its own case
// here.
WqClimateTempEdit OrdinatesEditOf(WqClimateSeries series) {
  return series == WqClimateSeries::kClimate ? kWqClimateOrdinatesEdit
                                             : kWqTemperatureOrdinatesEdit;
}

}  // namespace

CWQDLGClimateTemp::CWQDLGClimateTemp(QWidget* parent)
    : CParameterPage("Climate and Temperature", parent) {}

CWQDLGClimateTemp::~CWQDLGClimateTemp() = default;

// Without a record m_values keeps what it held, and m_loaded is set all the same, so a later
// SaveParameters does not load over it.
void CWQDLGClimateTemp::LoadValues() {
  if (Record()) m_values.Load(*Record());
  m_loaded = true;
}

// The enumerator indexes both WqClimateTempEdits() and m_edits, so the table must list its entries
// in the order of the enumerators. A slot stays null until its edit is made here.
QLineEdit* CWQDLGClimateTemp::MakeEdit(WqClimateTempEdit edit, QWidget* parent) {
  auto* line = new QLineEdit(parent);
  line->setObjectName(QString::number(WqClimateTempEdits()[edit].id));
  ConnectChangeValue(line);
  m_edits[edit] = line;
  return line;
}

void CWQDLGClimateTemp::AddEditRow(QGridLayout* grid, WqClimateTempEdit edit, QWidget* parent,
                                   int row) {
  QLineEdit* line = MakeEdit(edit, parent);
  grid->addWidget(MakeLabel(TextOf(WqClimateTempEdits()[edit].label), line), row, 0);
  grid->addWidget(line, row, 1);
}

// This method hides the base's one of the same name, so the call must name CParameterPage to reach
// it.
QPushButton* CWQDLGClimateTemp::MakeSeriesButton(WqClimateSeries series, QWidget* parent) {
  const WqClimateSeriesInfo& info = WqClimateSeriesOf(series);
  QPushButton* button = CParameterPage::MakeSeriesButton(info.id, TextOf(info.label), parent);
  m_seriesButtons[series] = button;
  return button;
}

QWidget* CWQDLGClimateTemp::MakeClimateGroup() {
  auto* group = new QGroupBox(TextOf(kWqClimateGroupTitle), this);
  auto* grid = new QGridLayout(group);
  AddEditRow(grid, kWqClimateOrdinatesEdit, group, 0);
  QPushButton* profile = MakeSeriesButton(WqClimateSeries::kClimate, group);
  connect(profile, &QPushButton::clicked, this, [this] { OnEditClimateProfile(); });
  grid->addWidget(profile, 0, 2);
  // Row 0 holds the number of ordinates and the profile button; the five edits below take rows 1
  // to 5, which leaves row at 6 for the roughness list.
  int row = 1;
  for (const WqClimateTempEdit edit : {kWqSaturatedLightEdit, kWqLightAttenuationEdit,
                                       kWqDaylightFractionEdit, kWqWindDragEdit, kWqWindSpeedEdit})
    AddEditRow(grid, edit, group, row++);
  QStringList scales;
  for (const RoughnessScale& scale : WqRoughnessScales()) scales << TextOf(scale.label);
  const QString roughnessLabel = TextOf(kWqRoughnessList.label);
  m_roughnessList = MakeDropDownCombo(kWqRoughnessList.id, roughnessLabel, scales, group);
  // Qt emits activated for a user's pick only, so showing an entry from code does not come back
  // through this handler.
  connect(m_roughnessList, &QComboBox::activated, this,
          [this](int index) { OnSelchangeRoughness(index); });
  grid->addWidget(MakeLabel(roughnessLabel, m_roughnessList), row, 0);
  grid->addWidget(m_roughnessList, row, 1);
  grid->setColumnStretch(1, 1);
  return group;
}

QWidget* CWQDLGClimateTemp::MakeTemperatureGroup() {
  auto* group = new QGroupBox(TextOf(kWqTemperatureGroupTitle), this);
  auto* grid = new QGridLayout(group);
  AddEditRow(grid, kWqTemperatureOrdinatesEdit, group, 0);
  QPushButton* profile = MakeSeriesButton(WqClimateSeries::kTemperature, group);
  connect(profile, &QPushButton::clicked, this, [this] { OnEditTemperatureProfile(); });
  grid->addWidget(profile, 0, 2);
  grid->setColumnStretch(1, 1);
  return group;
}

// The base's OnInitDialog comes last, when every slot of m_edits and the roughness list have been
// filled.
bool CWQDLGClimateTemp::OnInitDialog() {
  LoadValues();
  auto* column = new QVBoxLayout(this);
  column->addWidget(MakeClimateGroup());
  column->addWidget(MakeTemperatureGroup());
  column->addStretch();
  EnableSeriesButtons();
  return CParameterPage::OnInitDialog();
}

void CWQDLGClimateTemp::EnableSeriesButtons() {
  for (const auto& [series, button] : m_seriesButtons) EnableSeriesButton(button, true);
}

std::optional<ControlRefusal> CWQDLGClimateTemp::DoDataExchange(bool save) {
  auto refusal = ExchangeEdits(m_edits, m_values, save);
  // The list is only written here; on saving there is nothing to read from it, as
  // OnSelchangeRoughness has already passed the pick to m_values.
  if (!save) ShowEntry(m_roughnessList, m_values.RoughnessIndex());
  return refusal;
}

void CWQDLGClimateTemp::OnSelchangeRoughness(int index) {
  m_values.SelectRoughness(index);
  ShowEntry(m_roughnessList, m_values.RoughnessIndex());
  SetModified(true);
}

void CWQDLGClimateTemp::OnEditClimateProfile() { EditSeries(WqClimateSeries::kClimate); }

void CWQDLGClimateTemp::OnEditTemperatureProfile() { EditSeries(WqClimateSeries::kTemperature); }

void CWQDLGClimateTemp::EditSeries(WqClimateSeries series) {
  ITimeSeriesEditor* editor = InstalledTimeSeriesEditor();
  if (!editor || !Record()) return;
  // A refused edit has shown its message and holds the focus; the series wait for a number.
  if (!UpdateData(true)) return;
  // The page is marked only if the edit returns true, while the number is written back in both
  // cases.
  if (m_values.EditSeries(*Record(), series, *editor)) SetModified(true);
  // The number shown follows the series the editor left.
  m_edits[OrdinatesEditOf(series)]->setText(
      QString::fromStdString(EditText(m_values.OrdinatesOf(series))));
}

bool CWQDLGClimateTemp::SaveParameters() {
  // A page the sheet never showed stores what it would have shown.
  if (!m_loaded) LoadValues();
  if (Record()) m_values.Store(*Record());
  return true;
}
