/*
 * Builds a property page of two groups, each with a series button and an ordinate count, the first
 * also with a constituent list, and binds them to m_values. OnInitDialog() opens the values before
 * it makes the controls, because the list is filled from them. DoDataExchange() then carries the
 * edits to the values or shows the values afresh. Both series buttons run EditSeries(), which
 * saves the edits, edits the series and shows the result, in that order.
 */
#include "dialogs/ui/DLGWQCHBC.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "dialogs/TimeSeriesEditor.h"
#include "dialogs/ui/ParameterPage.h"

namespace {

constexpr int kConstituentListId = 1290;
constexpr int kWaterQualityButtonId = 1069;
constexpr int kChemicalButtonId = 1070;
constexpr const char* kWaterQualityTitle = "Water Quality";
constexpr const char* kChemicalTitle = "Chemical Transport";
constexpr const char* kSeriesButtonText = "View/Edit Hydrograph...";

}  // namespace

CDLGWQCHBC::CDLGWQCHBC(QWidget* parent) : CPropertyPage("Water Quality and Chemicals", parent) {}

CDLGWQCHBC::~CDLGWQCHBC() {
  // The page hides as it is taken down, which ends the combo's editing: nothing of the page may
  // answer by then.
  if (!m_constituentList) return;
  // The editingFinished connection belongs to the line edit and not to the combo, so each of the
  // two is disconnected. A page that never ran OnInitDialog() has no list and has already
  // returned.
  m_constituentList->lineEdit()->disconnect(this);
  m_constituentList->disconnect(this);
}

QPushButton* CDLGWQCHBC::MakeSeriesButton(int id, QWidget* parent) {
  return MakePushButton(id, kSeriesButtonText, parent);
}

QGroupBox* CDLGWQCHBC::MakeWaterQualityGroup() {
  auto* group = new QGroupBox(kWaterQualityTitle, this);
  m_constituentList = new QComboBox(group);
  m_constituentList->setObjectName(QString::number(kConstituentListId));
  // A drop-down combo: the user may type, but only a pick from the list chooses.
  m_constituentList->setEditable(true);
  // Without this, Enter would add the typed text as a new item with no counterpart in
  // ListEntries().
  m_constituentList->setInsertPolicy(QComboBox::NoInsert);
  for (const std::string& entry : m_values.ListEntries())
    m_constituentList->addItem(QString::fromStdString(entry));
  SetControlLabel(m_constituentList, kWaterQualityTitle);
  // activated comes from a pick by the user, so choosing an entry from code does not lead to
  // OnSelchangeConstituent().
  connect(m_constituentList, &QComboBox::activated, this,
          [this](int index) { OnSelchangeConstituent(index); });
  // Typed text chooses nothing, so the entry held by the values is put back when editing ends.
  connect(m_constituentList->lineEdit(), &QLineEdit::editingFinished, this,
          [this] { CParameterPage::ShowEntry(m_constituentList, m_values.SelectedEntry()); });
  m_waterQualityButton = MakeSeriesButton(kWaterQualityButtonId, group);
  connect(m_waterQualityButton, &QPushButton::clicked, this,
          [this] { OnEditWaterQualitySeries(); });
  QLineEdit* ordinates = m_edits.Make(WqChBCEdit::kWaterQualityOrdinates, group);
  auto* grid = new QGridLayout(group);
  grid->addWidget(m_constituentList, 0, 0, 1, 2);
  grid->addWidget(m_waterQualityButton, 1, 0, 1, 2);
  grid->addWidget(m_edits.MakeLabel(WqChBCEdit::kWaterQualityOrdinates), 2, 0);
  grid->addWidget(ordinates, 2, 1);
  return group;
}

QGroupBox* CDLGWQCHBC::MakeChemicalGroup() {
  auto* group = new QGroupBox(kChemicalTitle, this);
  m_chemicalButton = MakeSeriesButton(kChemicalButtonId, group);
  connect(m_chemicalButton, &QPushButton::clicked, this, [this] { OnEditChemicalSeries(); });
  QLineEdit* ordinates = m_edits.Make(WqChBCEdit::kChemicalOrdinates, group);
  auto* grid = new QGridLayout(group);
  grid->addWidget(m_chemicalButton, 0, 0, 1, 2);
  grid->addWidget(m_edits.MakeLabel(WqChBCEdit::kChemicalOrdinates), 1, 0);
  grid->addWidget(ordinates, 1, 1);
  return group;
}

bool CDLGWQCHBC::OnInitDialog() {
  m_values.Open();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(MakeWaterQualityGroup());
  layout->addWidget(MakeChemicalGroup());
  layout->addStretch();
  EnableControls();
  // The base call comes last, so that it finds the controls made and enabled as the values ask.
  return CPropertyPage::OnInitDialog();
}

void CDLGWQCHBC::EnableControls() {
  m_constituentList->setEnabled(m_values.ListEnabled());
  CParameterPage::EnableSeriesButton(m_waterQualityButton, m_values.WaterQualitySeriesEnabled());
  CParameterPage::EnableSeriesButton(m_chemicalButton, m_values.ChemicalSeriesEnabled());
}

std::optional<ControlRefusal> CDLGWQCHBC::DoDataExchange(bool save) {
  // Saving reads only the edits, since SelectEntry() has already recorded the pick from the list.
  // This is the only branch that can return a refusal.
  if (save) return m_edits.Exchange(m_values, save);
  m_edits.ShowAll(m_values);
  // Keeps the combo's own signals quiet until the function returns, so showing the entry is not
  // taken for a change by the user.
  const QSignalBlocker quiet(m_constituentList);
  CParameterPage::ShowEntry(m_constituentList, m_values.SelectedEntry());
  return std::nullopt;
}

void CDLGWQCHBC::OnSelchangeConstituent(int index) {
  m_values.SelectEntry(index);
  // Only the constituent's count follows the pick; a chemical count being typed stays.
  m_edits.Show(m_values, {WqChBCEdit::kWaterQualityOrdinates});
}

void CDLGWQCHBC::OnEditWaterQualitySeries() { EditSeries(&CWqChBCValues::EditWaterQualitySeries); }

void CDLGWQCHBC::OnEditChemicalSeries() { EditSeries(&CWqChBCValues::EditChemicalSeries); }

// Both buttons share this sequence and differ only in the member function passed in. The editor is
// tested first: without one, nothing is read back and no refusal is shown.
void CDLGWQCHBC::EditSeries(bool (CWqChBCValues::*edit)(ITimeSeriesEditor&)) {
  ITimeSeriesEditor* editor = InstalledTimeSeriesEditor();
  if (!editor || !UpdateData(true)) return;
  (m_values.*edit)(*editor);
  // What the edits show follows the series, OK or not.
  UpdateData(false);
}
