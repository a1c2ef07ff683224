/*
 * Builds the wind page from three stacked groups and moves its contents between the record,
 * m_values and the controls. LoadValues() fills m_values once, at opening or, for a page never
 * opened, at saving. DoDataExchange() carries the edits to and from m_values, and SaveParameters()
 * stores them in the record. A picked wind type goes to m_values at once and decides whether the
 * edits and series buttons are enabled.
 */
#include "dialogs/ui/DLGWindPmt.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <array>

#include "dialogs/TimeSeriesEditor.h"

namespace {

constexpr int kWindTypeListId = 1330;
constexpr const char* kTypeGroupTitle = "Select a Type";
constexpr const char* kProfileGroupTitle = "Profile";

// The edits above the "Profile" group.
constexpr WindEdit kAirEdits[] = {
    WindEdit::kDragCoefficient, WindEdit::kAirDensity,   WindEdit::kAirEddyViscosity,
    WindEdit::kAirVelocityU,    WindEdit::kAirVelocityV, WindEdit::kEddyViscosityParameter,
};

QString IdOf(int id) { return QString::number(id); }

}  // namespace

CDLGWindPmt::CDLGWindPmt(QWidget* parent) : CParameterPage("Wind", parent) {}

CDLGWindPmt::~CDLGWindPmt() = default;

// m_loaded is set even without a record, so m_values then keeps its initial contents. Callers test
// the flag first, because a second load would overwrite what the user has changed.
void CDLGWindPmt::LoadValues() {
  if (Record()) m_values.Load(*Record());
  m_loaded = true;
}

QPushButton* CDLGWindPmt::MakeSeriesButton(WindSeries series) {
  const WindSeriesInfo& info = WindSeriesOf(series);
  QPushButton* button =
      CParameterPage::MakeSeriesButton(info.id, QString::fromLatin1(info.label), this);
  // Kept by series so that EnableControls() can reach the button later. It starts as a child of
  // the page; adding it to the profile grid makes the group its parent.
  m_seriesButtons[series] = button;
  return button;
}

QWidget* CDLGWindPmt::MakeTypeGroup() {
  auto* group = new QGroupBox(kTypeGroupTitle, this);
  m_windTypeList = new QComboBox(group);
  m_windTypeList->setObjectName(IdOf(kWindTypeListId));
  // A drop-down combo: the user may type, but only a pick from the list changes the type.
  m_windTypeList->setEditable(true);
  // Enter would otherwise add the typed text as an item with no counterpart in WindTypeNames().
  m_windTypeList->setInsertPolicy(QComboBox::NoInsert);
  // The items follow the order of WindTypeNames(), and their index is what ChooseWindType()
  // receives and WindTypeIndex() gives back.
  for (const char* name : WindTypeNames()) m_windTypeList->addItem(QString::fromLatin1(name));
  SetControlLabel(m_windTypeList, kTypeGroupTitle);
  connect(m_windTypeList, &QComboBox::activated, this,
          [this](int index) { OnSelchangeWindType(index); });
  auto* layout = new QVBoxLayout(group);
  layout->addWidget(m_windTypeList);
  return group;
}

QWidget* CDLGWindPmt::MakeAirGroup() {
  auto* area = new QWidget(this);
  auto* grid = new QGridLayout(area);
  grid->setContentsMargins(0, 0, 0, 0);
  int row = 0;
  // The order of kAirEdits is the order on the page: the drag coefficient is in row 0, the eddy
  // viscosity parameter in row 5.
  for (const WindEdit edit : kAirEdits) {
    QLineEdit* control = m_edits.Make(edit);
    grid->addWidget(m_edits.MakeLabel(edit), row, 0);
    grid->addWidget(control, row, 1);
    ++row;
  }
  return area;
}

QWidget* CDLGWindPmt::MakeProfileGroup() {
  auto* group = new QGroupBox(kProfileGroupTitle, this);
  auto* grid = new QGridLayout(group);
  QLineEdit* ordinates = m_edits.Make(WindEdit::kTimeOrdinates);
  grid->addWidget(m_edits.MakeLabel(WindEdit::kTimeOrdinates), 0, 0);
  grid->addWidget(ordinates, 0, 1);
  QPushButton* u = MakeSeriesButton(WindSeries::kU);
  QPushButton* v = MakeSeriesButton(WindSeries::kV);
  connect(u, &QPushButton::clicked, this, [this] { OnEditUSeries(); });
  connect(v, &QPushButton::clicked, this, [this] { OnEditVSeries(); });
  grid->addWidget(u, 1, 0);
  grid->addWidget(v, 1, 1);
  return group;
}

bool CDLGWindPmt::OnInitDialog() {
  if (!m_loaded) LoadValues();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(MakeTypeGroup());
  layout->addWidget(MakeAirGroup());
  layout->addWidget(MakeProfileGroup());
  layout->addStretch();
  EnableControls();
  return CParameterPage::OnInitDialog();
}

// The wind-type list is left out on purpose of use: it has to stay available to leave a type that
// disables the rest. The edits include the ordinate count of the profile group.
void CDLGWindPmt::EnableControls() {
  const bool enabled = m_values.ControlsEnabled();
  for (QLineEdit* control : m_edits.Edits()) control->setEnabled(enabled);
  for (const auto& [series, button] : m_seriesButtons) EnableSeriesButton(button, enabled);
}

std::optional<ControlRefusal> CDLGWindPmt::DoDataExchange(bool save) {
  // The list is not read on saving, as OnSelchangeWindType() has already put the pick into
  // m_values.
  if (save) return m_edits.Exchange(m_values, save);
  m_edits.ShowAll(m_values);
  const QSignalBlocker quiet(m_windTypeList);
  m_windTypeList->setCurrentIndex(m_values.WindTypeIndex());
  return std::nullopt;
}

// Only the enabling follows a pick. The numbers are not shown again, so text typed but not yet
// saved stays in the edits.
void CDLGWindPmt::OnSelchangeWindType(int index) {
  m_values.ChooseWindType(index);
  EnableControls();
}

void CDLGWindPmt::OnEditUSeries() { EditSeries(WindSeries::kU); }

void CDLGWindPmt::OnEditVSeries() { EditSeries(WindSeries::kV); }

void CDLGWindPmt::EditSeries(WindSeries series) {
  ITimeSeriesEditor* editor = InstalledTimeSeriesEditor();
  if (!editor || !Record()) return;
  // A refused edit has shown its message and holds the focus; the series wait for a number.
  if (!UpdateData(true)) return;
  // The page is marked modified only when EditSeries() returns true, while the ordinate count is
  // shown again either way.
  if (m_values.EditSeries(*Record(), series, *editor)) SetModified(true);
  // The number shown follows the series the editor left.
  m_edits.Show(m_values, {WindEdit::kTimeOrdinates});
}

// An opened page stores m_values as they stand, without reading the edits here; typed text must
// have come in through DoDataExchange(true) before.
bool CDLGWindPmt::SaveParameters() {
  // A page the sheet never showed stores what it would have shown.
  if (!m_loaded) LoadValues();
  if (Record()) m_values.Store(*Record());
  return true;
}
