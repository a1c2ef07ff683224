/*
 * Builds the 3D parameter page in code and carries values between its controls and one value
 * object, m_values. That object is filled from the record and the global settings once, either
 * when the page opens or when a page that was never opened is saved. Lists and boxes write each
 * choice into m_values as it is made, while the edits reach it only through the data exchange.
 * Saving runs that exchange first and then stores m_values into the record and the settings.
 */
#include "dialogs/ui/DLG3DPmt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "formats/ModelParameterSet.h"
#include "model/GlobalSettings.h"

namespace {

QString IdOf(int id) { return QString::number(id); }

// The side's numeric value is its slot in m_symmetryBoxes, so the sides must stay within 0 to 3.
std::size_t SlotOf(SymmetrySide side) { return static_cast<std::size_t>(side); }

// The list shows the entry, or none at all, with no handler hearing of it.
void Select(QComboBox* list, int index) {
  const QSignalBlocker quiet(list);
  // Qt takes an index of -1 as no current entry.
  list->setCurrentIndex(index);
}

}  // namespace

CDLG3DPmt::CDLG3DPmt(QWidget* parent) : CParameterPage("3D Parameters", parent) {}

CDLG3DPmt::~CDLG3DPmt() = default;

void CDLG3DPmt::LoadValues() {
  // With no record or no global settings the values stay as constructed. The page still counts as
  // loaded, so neither caller loads it again over choices already made.
  if (Record() && g_pGlobalSettings) m_values.Load(*Record(), *g_pGlobalSettings);
  m_loaded = true;
}

QLineEdit* CDLG3DPmt::MakeEdit(ThreeDEdit edit) {
  QLineEdit* line = m_edits.Make(edit);
  // Room for a coefficient such as 0.0125 beside the long labels.
  line->setMinimumWidth(line->fontMetrics().horizontalAdvance(QString(10, '0')));
  return line;
}

// The list is named by its control id in decimal, so the pressure list is found as "1411". The
// caller connects the handler and sets the label.
QComboBox* CDLG3DPmt::MakeList(int id, const std::vector<std::string>& entries) {
  auto* list = new QComboBox(this);
  list->setObjectName(IdOf(id));
  // A drop-down combo: text may be typed, but only an entry picked (or typed whole and entered)
  // is a choice, and nothing typed joins the list.
  list->setEditable(true);
  list->setInsertPolicy(QComboBox::NoInsert);
  for (const std::string& entry : entries) list->addItem(QString::fromStdString(entry));
  return list;
}

QCheckBox* CDLG3DPmt::MakeCheckBox(int id, const char* label) {
  auto* box = new QCheckBox(QString::fromLatin1(label), this);
  box->setObjectName(IdOf(id));
  SetControlLabel(box, box->text());
  return box;
}

QWidget* CDLG3DPmt::MakePressureGroup() {
  auto* group = new QGroupBox("Pressure", this);
  m_pressureList = MakeList(1411, PressureEntries());
  // No separate label stands beside this list, so the group's title serves as its label.
  SetControlLabel(m_pressureList, group->title());
  // Qt emits activated only when the user picks an entry, so filling the list or setting its index
  // from code does not reach the handler.
  connect(m_pressureList, &QComboBox::activated, this, [this] { OnSelchangePressure(); });
  QLineEdit* iterations = MakeEdit(ThreeDEdit::kIterations);
  auto* grid = new QGridLayout(group);
  grid->addWidget(m_pressureList, 0, 0, 1, 2);
  grid->addWidget(m_edits.MakeLabel(ThreeDEdit::kIterations), 1, 0);
  grid->addWidget(iterations, 1, 1);
  return group;
}

QWidget* CDLG3DPmt::MakeVerticalDistributionGroup() {
  auto* group = new QGroupBox("Vertical Distribution", this);
  m_distributionList = MakeList(1414, DistributionEntries());
  SetControlLabel(m_distributionList, group->title());
  connect(m_distributionList, &QComboBox::activated, this, [this] { OnSelchangeDistribution(); });
  auto* grid = new QGridLayout(group);
  // One counter, captured by reference, places the edits and the list, so the call order is the
  // screen order: layers in row 0, coefficient in 1, the list in 2, then first node height, base
  // level and fixed mesh level in 3 to 5.
  int row = 0;
  const auto addEdit = [&](ThreeDEdit edit) {
    QLineEdit* line = MakeEdit(edit);
    grid->addWidget(m_edits.MakeLabel(edit), row, 0);
    grid->addWidget(line, row, 1);
    ++row;
  };
  addEdit(ThreeDEdit::kLayers);
  addEdit(ThreeDEdit::kDistributionCoefficient);
  grid->addWidget(m_distributionList, row++, 0, 1, 2);
  addEdit(ThreeDEdit::kFirstNodeHeight);
  addEdit(ThreeDEdit::kBaseLevel);
  addEdit(ThreeDEdit::kFixedMeshLevel);
  return group;
}

QWidget* CDLG3DPmt::MakeEddyViscosityGroup() {
  auto* group = new QGroupBox("Eddy Viscosity", this);
  QLineEdit* coefficient = MakeEdit(ThreeDEdit::kEddyViscosity);
  m_turbulenceList = MakeList(1419, TurbulenceEntries());
  connect(m_turbulenceList, &QComboBox::activated, this, [this] { OnSelchangeTurbulence(); });
  auto* grid = new QGridLayout(group);
  grid->addWidget(m_edits.MakeLabel(ThreeDEdit::kEddyViscosity), 0, 0);
  grid->addWidget(coefficient, 0, 1);
  grid->addWidget(MakeLabel("Turbulence Model", m_turbulenceList), 1, 0);
  grid->addWidget(m_turbulenceList, 1, 1);
  return group;
}

QWidget* CDLG3DPmt::MakeSymmetryGroup() {
  auto* group = new QGroupBox("Boundary Symmetry", this);
  for (const SymmetryBoxInfo& info : SymmetryBoxes())
    m_symmetryBoxes[SlotOf(info.side)] = MakeCheckBox(info.id, info.label);
  // Reads the array filled by the loop above, so the loop must come first. A side missing from
  // SymmetryBoxes() would leave a null box here.
  const auto box = [this](SymmetrySide side) { return m_symmetryBoxes[SlotOf(side)]; };
  // The boxes listen to clicked and not to toggled: ShowSymmetry calls setChecked, which emits
  // toggled but never clicked, so redrawing the boxes cannot call the handlers again.
  connect(box(SymmetrySide::kWest), &QCheckBox::clicked, this, [this] { OnWest(); });
  connect(box(SymmetrySide::kNorth), &QCheckBox::clicked, this, [this] { OnNorth(); });
  connect(box(SymmetrySide::kEast), &QCheckBox::clicked, this, [this] { OnEast(); });
  connect(box(SymmetrySide::kSouth), &QCheckBox::clicked, this, [this] { OnSouth(); });
  m_resetButton = new QPushButton("Reset", this);
  m_resetButton->setObjectName(IdOf(1421));
  // Keeps Enter pressed elsewhere in the dialog from falling to Reset as the automatic default
  // button.
  m_resetButton->setAutoDefault(false);
  SetControlLabel(m_resetButton, m_resetButton->text());
  connect(m_resetButton, &QPushButton::clicked, this, [this] { OnReset(); });
  // Laid out as the sides of the mesh lie.
  auto* grid = new QGridLayout(group);
  grid->addWidget(box(SymmetrySide::kNorth), 0, 1, Qt::AlignCenter);
  grid->addWidget(box(SymmetrySide::kWest), 1, 0);
  grid->addWidget(m_resetButton, 1, 1);
  grid->addWidget(box(SymmetrySide::kEast), 1, 2);
  grid->addWidget(box(SymmetrySide::kSouth), 2, 1, Qt::AlignCenter);
  return group;
}

QWidget* CDLG3DPmt::MakeOthersGroup() {
  auto* group = new QGroupBox("Others", this);
  m_vegetationBox = MakeCheckBox(1425, "Vegetation Effect");
  m_periodicBox = MakeCheckBox(1426, "Periotic Boundary Condition");
  connect(m_vegetationBox, &QCheckBox::clicked, this, [this] { OnVegetation(); });
  connect(m_periodicBox, &QCheckBox::clicked, this, [this] { OnPeriodic(); });
  auto* column = new QVBoxLayout(group);
  column->addWidget(m_vegetationBox);
  column->addWidget(m_periodicBox);
  return group;
}

bool CDLG3DPmt::OnInitDialog() {
  // Loading comes before the controls are filled, since the selections and ticks below are read
  // from m_values. A page already loaded by SaveParameters keeps its values.
  if (!m_loaded) LoadValues();
  auto* columns = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  left->addWidget(MakePressureGroup());
  left->addWidget(MakeVerticalDistributionGroup());
  left->addStretch();
  auto* right = new QVBoxLayout;
  right->addWidget(MakeEddyViscosityGroup());
  right->addWidget(MakeSymmetryGroup());
  right->addWidget(MakeOthersGroup());
  right->addStretch();
  columns->addLayout(left);
  columns->addLayout(right);

  // The list pointers are set by the group makers above, so the selections cannot move ahead of
  // them.
  Select(m_distributionList, m_values.DistributionIndex());
  Select(m_pressureList, m_values.PressureIndex());
  Select(m_turbulenceList, m_values.TurbulenceIndex());
  ShowSymmetry();
  m_vegetationBox->setChecked(m_values.vegetationEffect != 0);
  m_periodicBox->setChecked(m_values.periodicBoundary != 0);
  // The base class runs last, when the edits, lists and boxes all exist.
  return CParameterPage::OnInitDialog();
}

// Only the edits take part. Lists and boxes have already put their state into m_values through
// their handlers, so there is nothing of theirs to read on save.
std::optional<ControlRefusal> CDLG3DPmt::DoDataExchange(bool save) {
  return m_edits.Exchange(m_values, save);
}

// Redraws all four boxes and not just the clicked one, because a change on one side can alter
// which others may be ticked.
void CDLG3DPmt::ShowSymmetry() {
  for (const SymmetryBoxInfo& info : SymmetryBoxes()) {
    QCheckBox* box = m_symmetryBoxes[SlotOf(info.side)];
    box->setChecked(m_values.Symmetry(info.side) != 0);
    box->setEnabled(m_values.SymmetryEnabled(info.side));
  }
}

// The tick that Qt has just put in the box is not read. The flag is flipped in m_values and the
// boxes are then drawn from it, so the values decide what is shown even if a toggle changes more
// than one side.
void CDLG3DPmt::OnSymmetry(SymmetrySide side) {
  m_values.ToggleSymmetry(side);
  ShowSymmetry();
  SetModified(true);
}

void CDLG3DPmt::OnWest() { OnSymmetry(SymmetrySide::kWest); }

void CDLG3DPmt::OnNorth() { OnSymmetry(SymmetrySide::kNorth); }

void CDLG3DPmt::OnEast() { OnSymmetry(SymmetrySide::kEast); }

void CDLG3DPmt::OnSouth() { OnSymmetry(SymmetrySide::kSouth); }

void CDLG3DPmt::OnReset() {
  m_values.ResetSymmetry();
  ShowSymmetry();
  SetModified(true);
}

void CDLG3DPmt::OnVegetation() {
  // Any nonzero value counts as on: 0 becomes 1, 1 becomes 0, and a loaded 2 would also become 0.
  // The box is then set from the result, not from its own tick.
  m_values.vegetationEffect = m_values.vegetationEffect != 0 ? 0 : 1;
  m_vegetationBox->setChecked(m_values.vegetationEffect != 0);
  SetModified(true);
}

void CDLG3DPmt::OnPeriodic() {
  // Flips in the same way as the vegetation flag, so after a click the stored value is 0 or 1
  // whatever was loaded.
  m_values.periodicBoundary = m_values.periodicBoundary != 0 ? 0 : 1;
  m_periodicBox->setChecked(m_values.periodicBoundary != 0);
  SetModified(true);
}

void CDLG3DPmt::OnSelchangePressure() {
  m_values.ChoosePressure(m_pressureList->currentIndex());
  SetModified(true);
}

void CDLG3DPmt::OnSelchangeTurbulence() {
  m_values.ChooseTurbulence(m_turbulenceList->currentIndex());
  SetModified(true);
}

void CDLG3DPmt::OnSelchangeDistribution() {
  // The pick is in m_values from here on, so the next SaveParameters that succeeds stores it even
  // though the page is not marked as modified.
  m_values.ChooseDistribution(m_distributionList->currentIndex());
}

bool CDLG3DPmt::SaveParameters() {
  // A page the sheet never showed stores what it would have shown.
  if (!m_loaded) LoadValues();
  // The exchange must come before Store, which would otherwise write the numbers held before the
  // user typed. A refusal returns here with nothing stored.
  if (!UpdateData(true)) return false;
  // With no record or no settings there is nowhere to store, and the call still reports success.
  if (Record() && g_pGlobalSettings) m_values.Store(*Record(), *g_pGlobalSettings);
  return true;
}
