/*
 * Edits a copy of the plot layer's contour settings and writes it back to the scene when the page
 * is stored. OnInitDialog loads m_values, builds the controls and shows the modes, combos and
 * check box; the edits are filled by DoDataExchange. Radios, combos and the check box change
 * m_values as soon as the user acts, whereas typed text stays in the edits until DoDataExchange
 * reads and validates it. SaveSettings runs that exchange, stores the values and then fills the
 * edits again. The handlers report their changes to Changed, which decides whether the page counts
 * as modified.
 */
#include "dialogs/ui/DisplayContourPmt.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <utility>

#include "dialogs/ui/DisplayCombos.h"
#include "platform/Platform.h"
#include "render/Scene.h"

namespace {

// DoDataExchange stops at the first edit refused, so this order decides which one is reported when
// several are wrong: if both Interval and DigitNumber would be refused, the interval is named.
constexpr ContourEdit kEditsInReadingOrder[] = {
    ContourEdit::Levels, ContourEdit::Interval, ContourEdit::CurrentMinimum,
    ContourEdit::CurrentMaximum, ContourEdit::DigitNumber};

QString TextOf(const std::string& text) { return QString::fromStdString(text); }

// The "Minimum" and "Maximum" edits of one of the two range groups.
QGroupBox* RangeGroup(const QString& title, CPropertyPage* page, QLineEdit* minimum,
                      QLineEdit* maximum) {
  auto* group = new QGroupBox(title, page);
  // The layout belongs to the group, so adding the edits makes the group their parent in place of
  // the page; the page still reaches them through its own pointers.
  auto* layout = new QGridLayout(group);
  layout->addWidget(page->MakeLabel("Minimum", minimum), 0, 0);
  layout->addWidget(minimum, 0, 1);
  layout->addWidget(page->MakeLabel("Maximum", maximum), 1, 0);
  layout->addWidget(maximum, 1, 1);
  return group;
}

}  // namespace

CDisplayContourPmt::CDisplayContourPmt(CScene* scene, QWidget* parent)
    : CDisplayPage("Contour", parent), m_scene(scene) {}

CDisplayContourPmt::~CDisplayContourPmt() = default;

bool CDisplayContourPmt::OnInitDialog() {
  // The values must be loaded before the controls are set from them below; without a scene they
  // keep what m_values starts with.
  if (m_scene) m_values.Load(*m_scene);
  BuildControls();

  m_keepRange->setChecked(m_values.keepRange != 0);
  ShowRangeMode();
  ShowColourMode();
  m_lineWidth->ShowWidth(m_values.lineWidth);
  m_plotType->setCurrentIndex(m_values.plotType);
  m_lineColour->ShowColour(m_values.lineColour);
  m_labelColour->ShowColour(m_values.labelColour);
  m_backgroundColour->ShowColour(m_values.labelBackgroundColour);
  return CDisplayPage::OnInitDialog();
}

void CDisplayContourPmt::BuildControls() {
  m_levelsMode = new QRadioButton("Min, Max, and Number of Levels", this);
  m_intervalMode = new QRadioButton("Min, Max and Intervals", this);
  // All four radios have the page as their parent, and Qt would by itself treat them as one
  // exclusive set. A button group for each pair keeps the choice of range mode apart from the
  // choice of colour mode.
  auto* rangeModes = new QButtonGroup(this);
  rangeModes->addButton(m_levelsMode);
  rangeModes->addButton(m_intervalMode);
  m_levels = new QLineEdit(this);
  m_interval = new QLineEdit(this);
  // Each edit sits beside its radio and has no label of its own.
  SetControlLabel(m_levels, "Number of Levels");
  SetControlLabel(m_interval, "Interval");
  SetControlLabel(m_levelsMode, m_levelsMode->text());
  SetControlLabel(m_intervalMode, m_intervalMode->text());

  m_originalMinimum = new QLineEdit(this);
  m_originalMaximum = new QLineEdit(this);
  // The original range is for reading only: DoDataExchange fills these two edits from dataMinimum
  // and dataMaximum but never reads them back.
  m_originalMinimum->setEnabled(false);
  m_originalMaximum->setEnabled(false);
  m_currentMinimum = new QLineEdit(this);
  m_currentMaximum = new QLineEdit(this);
  m_resetRange = new QPushButton("Reset Range", this);
  SetControlLabel(m_resetRange, m_resetRange->text());
  m_keepRange = new QCheckBox("Keep current min and max when loading new results", this);
  SetControlLabel(m_keepRange, m_keepRange->text());

  m_plotType = new QComboBox(this);
  // OnInitDialog selects the entry whose index equals plotType, so the order of these names
  // carries meaning: 0 shows as Line, 1 as Flood and 2 as Flood + Line.
  m_plotType->addItems({"Line", "Flood", "Flood + Line"});
  m_lineWidth = new CLineWidthCombo(this);
  m_constantColour = new QRadioButton("Constant Color", this);
  m_variedColour = new QRadioButton("Varied Color", this);
  auto* colourModes = new QButtonGroup(this);
  colourModes->addButton(m_constantColour);
  colourModes->addButton(m_variedColour);
  SetControlLabel(m_constantColour, m_constantColour->text());
  SetControlLabel(m_variedColour, m_variedColour->text());
  m_lineColour = new CColourCombo(this);
  m_customizeColour = new QPushButton("Customize Color...", this);
  SetControlLabel(m_customizeColour, m_customizeColour->text());
  m_labelColour = new CColourCombo(this);
  m_backgroundColour = new CColourCombo(this);
  m_digitNumber = new QLineEdit(this);

  auto* modes = new QGridLayout;
  modes->addWidget(m_levelsMode, 0, 0);
  modes->addWidget(m_levels, 0, 1);
  modes->addWidget(m_intervalMode, 1, 0);
  modes->addWidget(m_interval, 1, 1);

  auto* ranges = new QHBoxLayout;
  ranges->addWidget(RangeGroup("Original", this, m_originalMinimum, m_originalMaximum));
  ranges->addWidget(RangeGroup("Current", this, m_currentMinimum, m_currentMaximum));
  ranges->addWidget(m_resetRange, 0, Qt::AlignBottom);

  auto* drawing = new QGridLayout;
  drawing->addWidget(MakeLabel("Plot Type", m_plotType), 0, 0);
  drawing->addWidget(m_plotType, 0, 1);
  drawing->addWidget(MakeLabel("Line Width", m_lineWidth), 0, 2);
  drawing->addWidget(m_lineWidth, 0, 3);
  drawing->addWidget(m_constantColour, 1, 0);
  drawing->addWidget(m_variedColour, 1, 1);
  drawing->addWidget(MakeLabel("Line Color", m_lineColour), 2, 0);
  drawing->addWidget(m_lineColour, 2, 1);
  drawing->addWidget(m_customizeColour, 2, 2, 1, 2);
  drawing->addWidget(MakeLabel("Label Color", m_labelColour), 3, 0);
  drawing->addWidget(m_labelColour, 3, 1);
  drawing->addWidget(MakeLabel("Background Color", m_backgroundColour), 3, 2);
  drawing->addWidget(m_backgroundColour, 3, 3);
  drawing->addWidget(MakeLabel("Digit Number", m_digitNumber), 4, 0);
  drawing->addWidget(m_digitNumber, 4, 1);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(modes);
  layout->addLayout(ranges);
  layout->addWidget(m_keepRange);
  layout->addLayout(drawing);
  layout->addStretch(1);

  // User actions only: showing values programmatically must not mark the page.
  connect(m_levelsMode, &QRadioButton::clicked, this, [this] { OnRangeModeLevels(); });
  connect(m_intervalMode, &QRadioButton::clicked, this, [this] { OnRangeModeInterval(); });
  connect(m_constantColour, &QRadioButton::clicked, this, [this] { OnConstantColor(); });
  connect(m_variedColour, &QRadioButton::clicked, this, [this] { OnVariedColor(); });
  connect(m_resetRange, &QAbstractButton::clicked, this, [this] { OnResetRange(); });
  connect(m_keepRange, &QCheckBox::clicked, this, [this] { OnKeepRange(); });
  connect(m_plotType, &QComboBox::activated, this, [this] { OnSelchangePlotType(); });
  connect(m_lineWidth, &QComboBox::activated, this, [this] { OnSelchangeLineWidth(); });
  connect(m_lineColour, &QComboBox::activated, this, [this] { OnSelchangeLineColor(); });
  connect(m_customizeColour, &QAbstractButton::clicked, this, [this] { OnCustomizeColor(); });
  connect(m_labelColour, &QComboBox::activated, this, [this] { OnSelchangeLabelColor(); });
  connect(m_backgroundColour, &QComboBox::activated, this,
          [this] { OnSelchangeBackgroundColor(); });
  const std::pair<QLineEdit*, ContourControl> edits[] = {
      {m_levels, ContourControl::Levels},
      {m_interval, ContourControl::Interval},
      {m_currentMinimum, ContourControl::CurrentMinimum},
      {m_currentMaximum, ContourControl::CurrentMaximum},
      {m_digitNumber, ContourControl::DigitNumber}};
  for (const auto& [edit, control] : edits)
    connect(edit, &QLineEdit::textEdited, this, [this, control] { OnChangeEdit(control); });
}

// Makes the radios and the two edits follow m_values, so rangeMode must be set before the call. Qt
// does not let the checked button of an exclusive group be unchecked directly: when the mode goes
// from 0 to 1, setChecked(false) on the levels radio has no effect, and checking the interval
// radio then clears it.
void CDisplayContourPmt::ShowRangeMode() {
  m_levelsMode->setChecked(m_values.rangeMode == 0);
  m_intervalMode->setChecked(m_values.rangeMode != 0);
  m_levels->setEnabled(m_values.LevelsEditEnabled());
  m_interval->setEnabled(m_values.IntervalEditEnabled());
}

void CDisplayContourPmt::ShowColourMode() {
  m_constantColour->setChecked(m_values.colourMode == 0);
  m_variedColour->setChecked(m_values.colourMode != 0);
  m_lineColour->setEnabled(m_values.LineColourEnabled());
  m_customizeColour->setEnabled(m_values.LineColourEnabled());
}

QLineEdit* CDisplayContourPmt::EditOf(ContourEdit edit) const {
  switch (edit) {
    case ContourEdit::Levels:
      return m_levels;
    case ContourEdit::Interval:
      return m_interval;
    case ContourEdit::CurrentMinimum:
      return m_currentMinimum;
    case ContourEdit::CurrentMaximum:
      return m_currentMaximum;
    case ContourEdit::DigitNumber:
      return m_digitNumber;
  }
  // Reached only for a value that is none of the enumerators above. Callers use the result without
  // testing it, so a new ContourEdit needs its own case here.
  return nullptr;
}

// Reading takes the edits into m_values one at a time, so a refusal at a later edit can leave
// earlier ones already taken over; the scene is not touched until SaveSettings calls Store.
std::optional<ControlRefusal> CDisplayContourPmt::DoDataExchange(bool save) {
  if (!save) {
    for (ContourEdit edit : kEditsInReadingOrder)
      EditOf(edit)->setText(TextOf(m_values.EditText(edit)));
    m_originalMinimum->setText(TextOf(EditText(m_values.dataMinimum)));
    m_originalMaximum->setText(TextOf(EditText(m_values.dataMaximum)));
    return std::nullopt;
  }
  for (ContourEdit edit : kEditsInReadingOrder)
    if (auto failure = m_values.ReadEdit(edit, EditOf(edit)->text().toStdString()))
      return ControlRefusal{EditOf(edit), failure->message};
  // The levels or the interval the range mode derives from, and the digits, are checked with
  // the edits, so that a page that cannot be stored cannot be left either.
  if (auto refusal = m_values.Validate())
    return ControlRefusal{EditOf(refusal->edit), refusal->failure.message};
  return std::nullopt;
}

bool CDisplayContourPmt::SaveSettings() {
  // A page never shown stores what it would have shown.
  if (!IsInitialised() && m_scene) m_values.Load(*m_scene);
  if (!UpdateData(true)) return false;
  // Store returns something that tests true when it refuses the values; the page then stays marked
  // as modified and its edits keep the user's text.
  if (m_scene && m_values.Store(*m_scene)) return false;
  // The derived number of levels or interval is shown.
  UpdateData(false);
  SetModified(false);
  return true;
}

void CDisplayContourPmt::Changed(ContourControl control) {
  if (ContourControlMarksModified(control)) SetModified(true);
}

void CDisplayContourPmt::OnRangeModeLevels() {
  m_values.rangeMode = 0;
  ShowRangeMode();
  Changed(ContourControl::LevelsMode);
}

void CDisplayContourPmt::OnRangeModeInterval() {
  m_values.rangeMode = 1;
  ShowRangeMode();
  Changed(ContourControl::IntervalMode);
}

void CDisplayContourPmt::OnConstantColor() {
  m_values.colourMode = 0;
  ShowColourMode();
  Changed(ContourControl::ConstantColour);
}

void CDisplayContourPmt::OnVariedColor() {
  m_values.colourMode = 1;
  ShowColourMode();
  Changed(ContourControl::VariedColour);
}

void CDisplayContourPmt::OnResetRange() {
  // The edits are read first because UpdateData(false) below fills them all again; without this
  // step, levels or digits typed but not yet read would be lost. If an edit is refused, the range
  // stays as it is.
  if (!UpdateData(true)) return;
  m_values.ResetRange();
  UpdateData(false);
  Changed(ContourControl::ResetRange);
}

void CDisplayContourPmt::OnKeepRange() {
  // The value is flipped rather than read from the box, and the box is then set from the value, so
  // the two agree after the click.
  m_values.keepRange = m_values.keepRange ? 0 : 1;
  m_keepRange->setChecked(m_values.keepRange != 0);
  Changed(ContourControl::KeepRange);
}

// This and the other combo handlers pass on the selected index and leave m_values to turn it into
// a setting. DoDataExchange does not read the combos, so a choice not taken over here would not be
// stored.
void CDisplayContourPmt::OnSelchangePlotType() {
  m_values.ChoosePlotType(m_plotType->currentIndex());
  Changed(ContourControl::PlotType);
}

void CDisplayContourPmt::OnSelchangeLineWidth() {
  m_values.ChooseLineWidth(m_lineWidth->currentIndex());
  Changed(ContourControl::LineWidth);
}

void CDisplayContourPmt::OnSelchangeLineColor() {
  m_values.ChooseLineColour(m_lineColour->currentIndex());
  Changed(ContourControl::LineColour);
}

void CDisplayContourPmt::OnCustomizeColor() {
  const std::optional<int> chosen = AskColour(m_values.lineColour);
  // When no colour comes back, lineColour and the modified mark stay as they were.
  if (!chosen) return;
  m_values.lineColour = *chosen;
  Changed(ContourControl::CustomizeColour);
}

void CDisplayContourPmt::OnSelchangeLabelColor() {
  m_values.ChooseLabelColour(m_labelColour->currentIndex());
  Changed(ContourControl::LabelColour);
}

void CDisplayContourPmt::OnSelchangeBackgroundColor() {
  m_values.ChooseBackgroundColour(m_backgroundColour->currentIndex());
  Changed(ContourControl::BackgroundColour);
}

// BuildControls binds the control to each edit's signal. The new text is not read here, so a
// half-typed number is not refused while the user is still typing.
void CDisplayContourPmt::OnChangeEdit(ContourControl edit) { Changed(edit); }
