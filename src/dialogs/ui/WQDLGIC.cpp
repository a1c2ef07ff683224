/*
 * Shows the beginning day and one concentration per constituent, with m_values between the edits
 * and the record. OnInitDialog loads the values, builds the controls and enables those that
 * m_values allows; RefreshPage repeats the loading and enabling on the existing controls. The
 * distribution radios are for display: the exchange checks the uniform one and reads neither.
 */
#include "dialogs/ui/WQDLGIC.h"

#include <QButtonGroup>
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

CWQDLGIC::CWQDLGIC(QWidget* parent) : CParameterPage("Initial Concentration", parent) {}

CWQDLGIC::~CWQDLGIC() = default;

void CWQDLGIC::LoadValues() {
  if (Record()) m_values.Load(*Record());
  m_loaded = true;
}

// The same index picks the control's entry in WqICEdits() and its slot in m_edits, so table and
// slots must keep one order.
QLineEdit* CWQDLGIC::MakeEdit(int edit, QWidget* parent) {
  auto* line = new QLineEdit(parent);
  line->setObjectName(QString::number(WqICEdits()[static_cast<std::size_t>(edit)].id));
  ConnectChangeValue(line);
  m_edits[static_cast<std::size_t>(edit)] = line;
  return line;
}

QWidget* CWQDLGIC::MakeDistributionGroup() {
  auto* group = new QGroupBox(TextOf(kWqDistributionGroupTitle), this);
  // The button group makes the two radios exclusive and belongs to the group box, which deletes
  // it.
  auto* buttons = new QButtonGroup(group);
  auto* row = new QHBoxLayout(group);
  for (const WqICControl& control : {kWqUniformDistributionRadio, kWqVariedDistributionRadio}) {
    QRadioButton* radio = MakeRadio(control.id, TextOf(control.label), group);
    buttons->addButton(radio);
    row->addWidget(radio);
    // Qt emits clicked for a user's action but not for setChecked, so the exchange does not mark
    // the page through this connection.
    connect(radio, &QRadioButton::clicked, this, [this] { OnChangeValue(); });
    (control.id == kWqUniformDistributionRadio.id ? m_uniformRadio : m_variedRadio) = radio;
  }
  return group;
}

QWidget* CWQDLGIC::MakeBeginningDayRow() {
  auto* area = new QWidget(this);
  auto* row = new QHBoxLayout(area);
  row->setContentsMargins(0, 0, 0, 0);
  QLineEdit* day = MakeEdit(kWqBeginningDayEdit, area);
  row->addWidget(MakeLabel(TextOf(WqICEdits()[kWqBeginningDayEdit].label), day));
  row->addWidget(day, 1);
  return area;
}

QWidget* CWQDLGIC::MakeConcentrationGroup() {
  auto* group = new QGroupBox(TextOf(kWqConcentrationGroupTitle), this);
  auto* grid = new QGridLayout(group);
  for (int c = 0; c < kWqConstituentCount; ++c) {
    // The constituent number c is the grid row, while the slot in m_edits comes from
    // WqConcentrationEditOf, as the beginning day has a slot of its own in the same array.
    const int edit = WqConcentrationEditOf(c);
    QLineEdit* line = MakeEdit(edit, group);
    grid->addWidget(MakeLabel(TextOf(WqICEdits()[static_cast<std::size_t>(edit)].label), line), c,
                    0);
    grid->addWidget(line, c, 1);
  }
  grid->setColumnStretch(1, 1);
  return group;
}

bool CWQDLGIC::OnInitDialog() {
  LoadValues();
  auto* column = new QVBoxLayout(this);
  column->addWidget(MakeDistributionGroup());
  column->addWidget(MakeBeginningDayRow());
  column->addWidget(MakeConcentrationGroup());
  column->addStretch();
  // Needs both radios and every edit to exist, so it follows the three groups.
  EnableControls();
  return CParameterPage::OnInitDialog();
}

void CWQDLGIC::RefreshPage() {
  if (!Record()) return;
  LoadValues();
  // Before OnInitDialog the pointers to the controls are still null, so only the values are
  // renewed; the controls take them up when they are built.
  if (!IsInitialised()) return;
  EnableControls();
  UpdateData(false);
}

// Runs after each load, because the constituents in the run may differ from those of the load
// before.
void CWQDLGIC::EnableControls() {
  for (int edit = 0; edit < kWqICEditCount; ++edit)
    m_edits[static_cast<std::size_t>(edit)]->setEnabled(m_values.EditEnabled(edit));
  // Only uniform initial concentrations exist; the option read is written back as it came.
  m_uniformRadio->setEnabled(true);
  m_variedRadio->setEnabled(false);
}

std::optional<ControlRefusal> CWQDLGIC::DoDataExchange(bool save) {
  // Checked whatever option the record holds, so the radio must not be taken as a sign of what
  // will be stored.
  if (!save) m_uniformRadio->setChecked(true);
  return ExchangeEdits(m_edits, m_values, save);
}

bool CWQDLGIC::SaveParameters() {
  // A page the sheet never showed stores what it would have shown.
  if (!m_loaded) LoadValues();
  // Without a record nothing is stored, and the result is still true.
  if (Record()) m_values.Store(*Record());
  return true;
}
