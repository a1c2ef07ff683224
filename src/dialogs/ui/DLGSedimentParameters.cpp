/*
 * Builds the sediment page and carries its settings between the parameter record, m_values and the
 * widgets. OnInitDialog loads the record into m_values and creates the widgets; DoDataExchange
 * then moves the edit texts either way. A click on a check box changes m_values at once, and
 * ShowChoices redraws the boxes and the enabled edits from there. SaveParameters writes m_values
 * to the record without looking at the widgets, so the edits must have been read by an exchange
 * with save set before it runs.
 */
#include "dialogs/ui/DLGSedimentParameters.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "formats/ModelParameterSet.h"

namespace {

QString TextOf(const char* text) { return QString::fromUtf8(text); }

// The enum value is the index into SedimentEdits(), so the enum and that table have to keep the
// same order.
const SedimentControl& ControlOf(SedimentEdit edit) {
  return SedimentEdits()[static_cast<std::size_t>(edit)];
}

}  // namespace

CDLGSedimentParameters::CDLGSedimentParameters(QWidget* parent)
    : CParameterPage("Sediment", parent) {}

CDLGSedimentParameters::~CDLGSedimentParameters() = default;

// m_loaded is set even without a record. It keeps SaveParameters from loading a second time over
// values the user has changed since.
void CDLGSedimentParameters::LoadValues() {
  if (Record()) m_values.Load(*Record());
  m_loaded = true;
}

// The edit is filed under its enum value, the slot in which the exchange and ShowChoices look for
// it.
QLineEdit* CDLGSedimentParameters::MakeEdit(SedimentEdit edit, QWidget* parent) {
  auto* line = new QLineEdit(parent);
  line->setObjectName(QString::number(ControlOf(edit).id));
  ConnectChangeValue(line);
  m_edits[static_cast<std::size_t>(edit)] = line;
  return line;
}

QCheckBox* CDLGSedimentParameters::MakeCheck(const SedimentControl& control, QWidget* parent) {
  auto* box = new QCheckBox(TextOf(control.label), parent);
  box->setObjectName(QString::number(control.id));
  SetControlLabel(box, TextOf(control.label));
  return box;
}

// The edit becomes a child of the widget the grid was installed on, so the grid must be
// constructed with that widget. The edit is made before its label because MakeLabel takes it as an
// argument.
void CDLGSedimentParameters::AddEditRow(QGridLayout* grid, int row, SedimentEdit edit) {
  QWidget* parent = grid->parentWidget();
  QLineEdit* line = MakeEdit(edit, parent);
  grid->addWidget(MakeLabel(TextOf(ControlOf(edit).label), line), row, 0);
  grid->addWidget(line, row, 1);
}

bool CDLGSedimentParameters::OnInitDialog() {
  LoadValues();
  auto* column = new QVBoxLayout(this);

  auto* gravity = new QWidget(this);
  auto* gravityGrid = new QGridLayout(gravity);
  gravityGrid->setContentsMargins(0, 0, 0, 0);
  AddEditRow(gravityGrid, 0, kSpecificGravityEdit);
  column->addWidget(gravity);

  auto* curvature = new QGroupBox(TextOf(kCurvatureGroupTitle), this);
  auto* curvatureGrid = new QGridLayout(curvature);
  m_curvature = MakeCheck(kCurvatureCheck, curvature);
  curvatureGrid->addWidget(m_curvature, 0, 0, 1, 2);
  AddEditRow(curvatureGrid, 1, kAverageWidthEdit);
  column->addWidget(curvature);

  auto* steady = new QGroupBox(TextOf(kSteadyFlowGroupTitle), this);
  auto* steadyGrid = new QGridLayout(steady);
  AddEditRow(steadyGrid, 0, kTimeAdjustEdit);
  AddEditRow(steadyGrid, 1, kBedChangeLimitEdit);
  // The pattern has to match the whole text, so "12" and an empty edit pass, while the sign of
  // "-5" and the point of "1.5" cannot be typed.
  QLineEdit* timeAdjust = m_edits[kTimeAdjustEdit];
  timeAdjust->setValidator(
      new QRegularExpressionValidator(QRegularExpression("[0-9]*"), timeAdjust));
  column->addWidget(steady);

  auto* rock = new QGroupBox(TextOf(kBedRockGroupTitle), this);
  auto* rockGrid = new QGridLayout(rock);
  m_bedRock = MakeCheck(kBedRockCheck, rock);
  // Bed rock is not offered to the user yet; a file's flag is shown as it is.
  m_bedRock->setEnabled(false);
  rockGrid->addWidget(m_bedRock, 0, 0, 1, 2);
  AddEditRow(rockGrid, 1, kRockErosionEdit);
  column->addWidget(rock);
  column->addStretch();

  // clicked is raised by the user's click and not by setChecked, so ShowChoices can set the boxes
  // without running these handlers again.
  connect(m_curvature, &QCheckBox::clicked, this, [this] { OnCurvature(); });
  connect(m_bedRock, &QCheckBox::clicked, this, [this] { OnBedRock(); });
  return CParameterPage::OnInitDialog();
}

void CDLGSedimentParameters::ShowChoices() {
  m_curvature->setChecked(m_values.CurvatureChecked());
  m_bedRock->setChecked(m_values.BedRockChecked());
  for (const SedimentEdit edit : {kAverageWidthEdit, kRockErosionEdit})
    m_edits[edit]->setEnabled(m_values.EditEnabled(edit));
}

// Only the edits are read on saving: the boxes need no reading, as their handlers have already put
// each click into m_values. On loading, the boxes and the enabled state follow the values.
std::optional<ControlRefusal> CDLGSedimentParameters::DoDataExchange(bool save) {
  auto refusal = ExchangeEdits(m_edits, m_values, save);
  if (!save) ShowChoices();
  return refusal;
}

// The width's present text is handed over because it may have been typed after the last exchange.
// The edit is rewritten only when the returned text differs, as setText would otherwise drop the
// cursor position and the undo history for nothing.
void CDLGSedimentParameters::OnCurvature() {
  SetModified(true);
  QLineEdit* width = m_edits[kAverageWidthEdit];
  const std::string shown = m_values.ToggleCurvature(width->text().toStdString());
  if (QString::fromStdString(shown) != width->text()) width->setText(QString::fromStdString(shown));
  ShowChoices();
}

void CDLGSedimentParameters::OnBedRock() {
  SetModified(true);
  m_values.ToggleBedRock();
  ShowChoices();
}

bool CDLGSedimentParameters::SaveParameters() {
  // A page the sheet never showed stores what it would have shown.
  if (!m_loaded) LoadValues();
  if (Record()) m_values.Store(*Record());
  return true;
}
