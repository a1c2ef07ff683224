/*
 * Shows the series lengths of a chosen constituent and of the suspended sediment, and opens the
 * time-series editor on either. OnInitDialog loads m_values first, since the variable list is
 * filled from it, then builds both groups and sets what is enabled. Typed numbers enter m_values
 * through UpdateData(true), which runs before the selection changes or the editor opens, so that
 * they land in the series they were typed for. SaveParameters stores m_values in the record.
 */
#include "dialogs/ui/WQDLGProfile.h"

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

// Any series other than kVariable maps to the sediment edit, so a further series would need its
// own case here.
WqProfileEdit OrdinatesEditOf(WqProfileSeries series) {
  return series == WqProfileSeries::kVariable ? kWqProfileOrdinatesEdit : kWqSedimentOrdinatesEdit;
}

}  // namespace

CWQDLGProfile::CWQDLGProfile(QWidget* parent) : CParameterPage("Profiles", parent) {}

CWQDLGProfile::~CWQDLGProfile() = default;

void CWQDLGProfile::LoadValues() {
  if (Record()) m_values.Load(*Record());
  m_loaded = true;
}

// The edit is filed under its enum value, which is also its row in the WqProfileEdits() table; the
// numeric control id becomes its object name.
QLineEdit* CWQDLGProfile::MakeEdit(WqProfileEdit edit, QWidget* parent) {
  auto* line = new QLineEdit(parent);
  line->setObjectName(QString::number(WqProfileEdits()[edit].id));
  ConnectChangeValue(line);
  m_edits[edit] = line;
  return line;
}

QPushButton* CWQDLGProfile::MakeSeriesButton(WqProfileSeries series, QWidget* parent) {
  const WqProfileControl& info = WqProfileButtonOf(series);
  // The base class has a function of the same name, which this one hides. The qualified call is
  // needed to reach it.
  QPushButton* button = CParameterPage::MakeSeriesButton(info.id, TextOf(info.label), parent);
  m_seriesButtons[series] = button;
  return button;
}

QWidget* CWQDLGProfile::MakeVariablesGroup() {
  auto* group = new QGroupBox(TextOf(kWqVariablesGroupTitle), this);
  auto* grid = new QGridLayout(group);
  QStringList entries;
  // Entries are added in the order of m_values.variables, so a list index is also an index into
  // that vector. OnSelchangeVariable and m_values.selected depend on this.
  for (int index = 0; index < static_cast<int>(m_values.variables.size()); ++index)
    entries << QString::fromStdString(m_values.EntryText(index));
  const QString listLabel = TextOf(kWqVariableList.label);
  m_variableList = MakeDropDownCombo(kWqVariableList.id, listLabel, entries, group);
  connect(m_variableList, &QComboBox::activated, this,
          [this](int index) { OnSelchangeVariable(index); });
  grid->addWidget(MakeLabel(listLabel, m_variableList), 0, 0);
  // The list spans columns 1 and 2, as wide as the edit and button in the row below.
  grid->addWidget(m_variableList, 0, 1, 1, 2);
  QLineEdit* ordinates = MakeEdit(kWqProfileOrdinatesEdit, group);
  grid->addWidget(MakeLabel(TextOf(WqProfileEdits()[kWqProfileOrdinatesEdit].label), ordinates), 1,
                  0);
  grid->addWidget(ordinates, 1, 1);
  QPushButton* profile = MakeSeriesButton(WqProfileSeries::kVariable, group);
  connect(profile, &QPushButton::clicked, this, [this] { OnEditVariableProfile(); });
  grid->addWidget(profile, 1, 2);
  grid->setColumnStretch(1, 1);
  return group;
}

QWidget* CWQDLGProfile::MakeSuspendedSedimentGroup() {
  auto* group = new QGroupBox(TextOf(kWqSedimentGroupTitle), this);
  auto* grid = new QGridLayout(group);
  QLineEdit* ordinates = MakeEdit(kWqSedimentOrdinatesEdit, group);
  grid->addWidget(MakeLabel(TextOf(WqProfileEdits()[kWqSedimentOrdinatesEdit].label), ordinates), 0,
                  0);
  grid->addWidget(ordinates, 0, 1);
  QPushButton* profile = MakeSeriesButton(WqProfileSeries::kSuspendedSediment, group);
  connect(profile, &QPushButton::clicked, this, [this] { OnEditSuspendedSedimentProfile(); });
  grid->addWidget(profile, 0, 2);
  grid->setColumnStretch(1, 1);
  return group;
}

bool CWQDLGProfile::OnInitDialog() {
  LoadValues();
  auto* column = new QVBoxLayout(this);
  column->addWidget(MakeVariablesGroup());
  column->addWidget(MakeSuspendedSedimentGroup());
  column->addStretch();
  // Runs after both groups are built, because it uses m_variableList, the ordinates edit and the
  // button map without null checks.
  EnableControls();
  return CParameterPage::OnInitDialog();
}

void CWQDLGProfile::EnableControls() {
  const bool variables = m_values.VariablesEnabled();
  m_variableList->setEnabled(variables);
  m_edits[kWqProfileOrdinatesEdit]->setEnabled(variables);
  // The sediment button is requested enabled whatever the constituents are; the variable button
  // follows `variables`.
  for (const auto& [series, button] : m_seriesButtons)
    EnableSeriesButton(button, series != WqProfileSeries::kVariable || variables);
}

std::optional<ControlRefusal> CWQDLGProfile::DoDataExchange(bool save) {
  auto refusal = ExchangeEdits(m_edits, m_values, save);
  // Only the showing direction touches the list. A new selection enters m_values in
  // OnSelchangeVariable instead.
  if (!save) ShowEntry(m_variableList, m_values.selected);
  return refusal;
}

void CWQDLGProfile::OnSelchangeVariable(int index) {
  // A refused edit has shown its message and holds the focus; the pick still counts.
  const bool read = UpdateData(true);
  // The edits were read just before, while the old variable was still selected, so a typed number
  // counts for the old one and not for the new pick.
  if (Record()) m_values.SelectVariable(*Record(), index);
  // After a refusal the refresh is skipped, since it would overwrite the text the user still has
  // to correct.
  if (read) UpdateData(false);
}

void CWQDLGProfile::OnEditVariableProfile() { EditSeries(WqProfileSeries::kVariable); }

void CWQDLGProfile::OnEditSuspendedSedimentProfile() {
  EditSeries(WqProfileSeries::kSuspendedSediment);
}

void CWQDLGProfile::EditSeries(WqProfileSeries series) {
  ITimeSeriesEditor* editor = InstalledTimeSeriesEditor();
  // Tested before the edits are read, so without an editor or a record a click shows no refusal
  // message and changes nothing.
  if (!editor || !Record()) return;
  // A refused edit has shown its message and holds the focus; the series wait for a number.
  if (!UpdateData(true)) return;
  // The page is marked only when the editor reports a change, but the length below is shown again
  // in both cases.
  if (m_values.EditSeries(*Record(), series, *editor)) SetModified(true);
  // The number shown follows the series the editor left.
  m_edits[OrdinatesEditOf(series)]->setText(
      QString::fromStdString(EditText(m_values.OrdinatesOf(series))));
}

bool CWQDLGProfile::SaveParameters() {
  // A page the sheet never showed stores what it would have shown.
  if (!m_loaded) LoadValues();
  // Without a record nothing is stored, and the page still reports success.
  if (Record()) m_values.Store(*Record());
  return true;
}
