/*
 * Edits how a plot layer's vectors and streamlines are drawn, working on a copy in m_values that
 * is loaded from the layer and stored back by SaveSettings. Radios, combos and colour buttons
 * change the copy as soon as they are used. The nine line edits are different: their text is read
 * and checked when DoDataExchange saves, and the first refusal stops the save. After a choice the
 * handlers call Changed, which decides whether the page is marked, and the mode handlers also
 * refresh the controls that depend on the mode.
 */
#include "dialogs/ui/DisplayVectorPmt.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <utility>

#include "dialogs/ui/DisplayCombos.h"
#include "platform/Platform.h"

namespace {

constexpr VectorEdit kEditsInReadingOrder[] = {VectorEdit::ScaleFactor,
                                               VectorEdit::HeadLength,
                                               VectorEdit::HeadAngle,
                                               VectorEdit::ArrowLineWidth,
                                               VectorEdit::SkippedILines,
                                               VectorEdit::SkippedJLines,
                                               VectorEdit::StreamlineStepFactor,
                                               VectorEdit::StreamlineBrokenStep,
                                               VectorEdit::StreamlineLineWidth};

// Uses the visible text as the control's label too, so the two cannot differ.
QRadioButton* NamedRadio(const QString& text, QWidget* parent) {
  auto* radio = new QRadioButton(text, parent);
  CPropertyPage::SetControlLabel(radio, text);
  return radio;
}

QPushButton* NamedButton(const QString& text, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  CPropertyPage::SetControlLabel(button, text);
  return button;
}

}  // namespace

CDisplayVectorPmt::CDisplayVectorPmt(CPlotLayer* layer, QWidget* parent)
    : CDisplayPage("Vector", parent), m_layer(layer) {}

CDisplayVectorPmt::~CDisplayVectorPmt() = default;

// Values are loaded before the controls are built and shown. The radios and combos are set here
// because DoDataExchange covers only the line edits, and the controls must exist before any of the
// Show functions runs.
bool CDisplayVectorPmt::OnInitDialog() {
  m_values.Load(m_layer);
  BuildControls();
  ShowStreamlineColourMode();
  ShowVectorColourMode();
  ShowVectorType();
  // headType is used directly as a position in the combo, so it relies on the order in which
  // BuildControls adds the entries.
  m_headType->setCurrentIndex(m_values.headType);
  // The combos are shown from a colour value here, while the selection handlers hand back a
  // position; m_values turns that position into a colour.
  m_vectorColour->ShowColour(m_values.vectorColour);
  m_streamlineColour->ShowColour(m_values.streamlineColour);
  return CDisplayPage::OnInitDialog();
}

// Creates the widgets group by group, then the page layout, then the connections, which need all
// the widgets to exist. It leaves the controls without values; OnInitDialog and DoDataExchange
// supply them.
void CDisplayVectorPmt::BuildControls() {
  auto* typeGroup = new QGroupBox("Type", this);
  m_scaledToVelocity = NamedRadio("Scale vectors to velocity", typeGroup);
  m_uniformSize = NamedRadio("Uniform vector size", typeGroup);
  m_scaleFactor = new QLineEdit(typeGroup);
  auto* typeLayout = new QGridLayout(typeGroup);
  typeLayout->addWidget(m_scaledToVelocity, 0, 0, 1, 2);
  typeLayout->addWidget(m_uniformSize, 1, 0, 1, 2);
  typeLayout->addWidget(MakeLabel("Scale factor", m_scaleFactor), 2, 0);
  typeLayout->addWidget(m_scaleFactor, 2, 1);

  auto* colourGroup = new QGroupBox("Color", this);
  m_variedColour = NamedRadio("Varied Color", colourGroup);
  m_constantColour = NamedRadio("Constant Color", colourGroup);
  m_vectorColour = new CColourCombo(colourGroup);
  // The combo sits under its radio and has no label of its own.
  SetControlLabel(m_vectorColour, "Color");
  m_customizeColour = NamedButton("Customize Color...", colourGroup);
  auto* colourLayout = new QGridLayout(colourGroup);
  colourLayout->addWidget(m_variedColour, 0, 0);
  colourLayout->addWidget(m_constantColour, 1, 0);
  colourLayout->addWidget(m_vectorColour, 2, 0);
  colourLayout->addWidget(m_customizeColour, 3, 0);

  auto* headGroup = new QGroupBox("Arrow Head", this);
  m_headType = new QComboBox(headGroup);
  // Positions are 0 for Plain, 1 for Filled and 2 for Line. ChooseHeadType receives that position,
  // so reordering the entries would change what a choice means.
  m_headType->addItems({"Plain", "Filled", "Line"});
  m_headLength = new QLineEdit(headGroup);
  m_headAngle = new QLineEdit(headGroup);
  m_arrowLineWidth = new QLineEdit(headGroup);
  auto* headLayout = new QGridLayout(headGroup);
  headLayout->addWidget(MakeLabel("Type", m_headType), 0, 0);
  headLayout->addWidget(m_headType, 0, 1);
  headLayout->addWidget(MakeLabel("Length (%)", m_headLength), 1, 0);
  headLayout->addWidget(m_headLength, 1, 1);
  headLayout->addWidget(MakeLabel("Angle (degree)", m_headAngle), 2, 0);
  headLayout->addWidget(m_headAngle, 2, 1);
  headLayout->addWidget(MakeLabel("Line Width", m_arrowLineWidth), 3, 0);
  headLayout->addWidget(m_arrowLineWidth, 3, 1);

  auto* skipGroup = new QGroupBox("Skip", this);
  m_skippedILines = new QLineEdit(skipGroup);
  m_skippedJLines = new QLineEdit(skipGroup);
  auto* skipLayout = new QGridLayout(skipGroup);
  skipLayout->addWidget(MakeLabel("Skipped I Lines", m_skippedILines), 0, 0);
  skipLayout->addWidget(m_skippedILines, 0, 1);
  skipLayout->addWidget(MakeLabel("Skipped J Lines", m_skippedJLines), 1, 0);
  skipLayout->addWidget(m_skippedJLines, 1, 1);

  auto* streamlineGroup = new QGroupBox("Streamline", this);
  m_streamlineStepFactor = new QLineEdit(streamlineGroup);
  m_streamlineBrokenStep = new QLineEdit(streamlineGroup);
  // These two radios carry the same texts as the pair in the vector colour group, so text alone
  // does not tell them apart; use the member pointers.
  m_streamlineVariedColour = NamedRadio("Varied Color", streamlineGroup);
  m_streamlineConstantColour = NamedRadio("Constant Color", streamlineGroup);
  m_streamlineColour = new CColourCombo(streamlineGroup);
  SetControlLabel(m_streamlineColour, "Color");
  m_streamlineCustomize = NamedButton("Customize...", streamlineGroup);
  m_streamlineLineWidth = new QLineEdit(streamlineGroup);
  auto* streamlineLayout = new QGridLayout(streamlineGroup);
  streamlineLayout->addWidget(MakeLabel("Step Factor ( <= 1)", m_streamlineStepFactor), 0, 0);
  streamlineLayout->addWidget(m_streamlineStepFactor, 0, 1);
  streamlineLayout->addWidget(MakeLabel("Broken Step", m_streamlineBrokenStep), 1, 0);
  streamlineLayout->addWidget(m_streamlineBrokenStep, 1, 1);
  streamlineLayout->addWidget(m_streamlineVariedColour, 2, 0);
  streamlineLayout->addWidget(m_streamlineConstantColour, 2, 1);
  streamlineLayout->addWidget(m_streamlineColour, 3, 0);
  streamlineLayout->addWidget(m_streamlineCustomize, 3, 1);
  streamlineLayout->addWidget(MakeLabel("Line Width", m_streamlineLineWidth), 4, 0);
  streamlineLayout->addWidget(m_streamlineLineWidth, 4, 1);

  // Each pair of radios is exclusive within its own group only.
  for (auto [first, second] :
       {std::pair{m_scaledToVelocity, m_uniformSize}, std::pair{m_variedColour, m_constantColour},
        std::pair{m_streamlineVariedColour, m_streamlineConstantColour}}) {
    // The button group only handles exclusivity and belongs to the page; position on screen comes
    // from the grid layouts. No ids are given, because each radio has a handler of its own.
    auto* pair = new QButtonGroup(this);
    pair->addButton(first);
    pair->addButton(second);
  }

  auto* layout = new QGridLayout(this);
  layout->addWidget(typeGroup, 0, 0);
  layout->addWidget(colourGroup, 0, 1);
  layout->addWidget(headGroup, 1, 0);
  layout->addWidget(skipGroup, 1, 1);
  // The streamline group spans both columns below the four smaller groups.
  layout->addWidget(streamlineGroup, 2, 0, 1, 2);
  layout->setRowStretch(3, 1);

  // User actions only: showing values programmatically must not mark the page.
  connect(m_scaledToVelocity, &QRadioButton::clicked, this, [this] { OnScaledToVelocity(); });
  connect(m_uniformSize, &QRadioButton::clicked, this, [this] { OnUniformSize(); });
  connect(m_variedColour, &QRadioButton::clicked, this, [this] { OnVariedColor(); });
  connect(m_constantColour, &QRadioButton::clicked, this, [this] { OnConstantColor(); });
  connect(m_vectorColour, &QComboBox::activated, this, [this] { OnSelchangeVectorColor(); });
  connect(m_customizeColour, &QAbstractButton::clicked, this, [this] { OnCustomizeColor(); });
  connect(m_headType, &QComboBox::activated, this, [this] { OnSelchangeHeadType(); });
  connect(m_streamlineVariedColour, &QRadioButton::clicked, this,
          [this] { OnStreamlineVariedColor(); });
  connect(m_streamlineConstantColour, &QRadioButton::clicked, this,
          [this] { OnStreamlineConstantColor(); });
  connect(m_streamlineColour, &QComboBox::activated, this,
          [this] { OnSelchangeStreamlineColor(); });
  connect(m_streamlineCustomize, &QAbstractButton::clicked, this,
          [this] { OnCustomizeStreamlineColor(); });
  // Ties each edit to the control name that Changed is asked about. This is a VectorControl,
  // unlike the VectorEdit names used for reading and showing.
  const std::pair<QLineEdit*, VectorControl> edits[] = {
      {m_scaleFactor, VectorControl::ScaleFactor},
      {m_headLength, VectorControl::HeadLength},
      {m_headAngle, VectorControl::HeadAngle},
      {m_arrowLineWidth, VectorControl::ArrowLineWidth},
      {m_skippedILines, VectorControl::SkippedILines},
      {m_skippedJLines, VectorControl::SkippedJLines},
      {m_streamlineStepFactor, VectorControl::StreamlineStepFactor},
      {m_streamlineBrokenStep, VectorControl::StreamlineBrokenStep},
      {m_streamlineLineWidth, VectorControl::StreamlineLineWidth}};
  // The lambda copies `control`, so it stays valid after this local table is gone. textEdited is
  // not emitted by setText, so filling the edits does not mark the page.
  for (const auto& [edit, control] : edits)
    connect(edit, &QLineEdit::textEdited, this, [this, control] { OnChangeEdit(control); });
}

// Type 1 means scaled to velocity and any other value shows as uniform, so one radio is always
// checked. Checking that one unchecks its partner through their button group.
void CDisplayVectorPmt::ShowVectorType() {
  m_scaledToVelocity->setChecked(m_values.vectorType == 1);
  m_uniformSize->setChecked(m_values.vectorType != 1);
}

// Mode 1 is varied colour and anything else shows as constant. The combo and the customize button
// follow VectorColourEnabled, so this must run after each change of mode or they keep the state of
// the old one.
void CDisplayVectorPmt::ShowVectorColourMode() {
  m_variedColour->setChecked(m_values.vectorColourMode == 1);
  m_constantColour->setChecked(m_values.vectorColourMode != 1);
  m_vectorColour->setEnabled(m_values.VectorColourEnabled());
  m_customizeColour->setEnabled(m_values.VectorColourEnabled());
}

// Works like ShowVectorColourMode, but on the streamline's own mode, so the two colour settings
// stay independent.
void CDisplayVectorPmt::ShowStreamlineColourMode() {
  m_streamlineVariedColour->setChecked(m_values.streamlineColourMode == 1);
  m_streamlineConstantColour->setChecked(m_values.streamlineColourMode != 1);
  m_streamlineColour->setEnabled(m_values.StreamlineColourEnabled());
  m_streamlineCustomize->setEnabled(m_values.StreamlineColourEnabled());
}

// Maps an edit's name to its widget, for filling, for reading and for telling a refusal which
// control it concerns. A new VectorEdit needs a case here as well as a place in
// kEditsInReadingOrder.
QLineEdit* CDisplayVectorPmt::EditOf(VectorEdit edit) const {
  switch (edit) {
    case VectorEdit::ScaleFactor:
      return m_scaleFactor;
    case VectorEdit::HeadLength:
      return m_headLength;
    case VectorEdit::HeadAngle:
      return m_headAngle;
    case VectorEdit::ArrowLineWidth:
      return m_arrowLineWidth;
    case VectorEdit::SkippedILines:
      return m_skippedILines;
    case VectorEdit::SkippedJLines:
      return m_skippedJLines;
    case VectorEdit::StreamlineStepFactor:
      return m_streamlineStepFactor;
    case VectorEdit::StreamlineBrokenStep:
      return m_streamlineBrokenStep;
    case VectorEdit::StreamlineLineWidth:
      return m_streamlineLineWidth;
  }
  // Reached only for a value with no case above. DoDataExchange uses the result without a null
  // check, so the names in its list must all have one.
  return nullptr;
}

std::optional<ControlRefusal> CDisplayVectorPmt::DoDataExchange(bool save) {
  // Showing fills the line edits alone; radios, combos and enabled states are left as they are.
  if (!save) {
    for (VectorEdit edit : kEditsInReadingOrder)
      EditOf(edit)->setText(QString::fromStdString(m_values.EditText(edit)));
    return std::nullopt;
  }
  // Reading stops at the first edit that fails, so later edits are not looked at until that one is
  // corrected.
  for (VectorEdit edit : kEditsInReadingOrder)
    if (auto failure = m_values.ReadEdit(edit, EditOf(edit)->text().toStdString()))
      return ControlRefusal{EditOf(edit), failure->message};
  // Runs after all nine edits have been read, so it works on a complete set of new values. Its
  // refusal also names an edit, which EditOf turns into the widget.
  if (auto refusal = m_values.Validate())
    return ControlRefusal{EditOf(refusal->edit), refusal->failure.message};
  return std::nullopt;
}

bool CDisplayVectorPmt::SaveSettings() {
  // A page never shown stores what it would have shown.
  if (!IsInitialised()) m_values.Load(m_layer);
  // A refused edit ends the save here, before the layer is touched, and the page keeps its
  // modified mark.
  if (!UpdateData(true)) return false;
  // A result from Store that tests true means the save did not succeed, so the mark is kept and
  // the caller gets false.
  if (m_values.Store(m_layer)) return false;
  SetModified(false);
  return true;
}

// Keeps the rule for which controls count as a change in one place; for the others the mark is
// neither set nor cleared.
void CDisplayVectorPmt::Changed(VectorControl control) {
  if (VectorControlMarksModified(control)) SetModified(true);
}

void CDisplayVectorPmt::OnScaledToVelocity() {
  // Stores the number that ShowVectorType compares with: 1 here, 0 in OnUniformSize.
  m_values.vectorType = 1;
  ShowVectorType();
  Changed(VectorControl::ScaledToVelocity);
}

void CDisplayVectorPmt::OnUniformSize() {
  m_values.vectorType = 0;
  ShowVectorType();
  Changed(VectorControl::UniformSize);
}

void CDisplayVectorPmt::OnVariedColor() {
  // The mode must be stored first, because ShowVectorColourMode takes both the checks and the
  // enabled states from m_values.
  m_values.vectorColourMode = 1;
  ShowVectorColourMode();
  Changed(VectorControl::VariedColour);
}

void CDisplayVectorPmt::OnConstantColor() {
  m_values.vectorColourMode = 0;
  ShowVectorColourMode();
  Changed(VectorControl::ConstantColour);
}

void CDisplayVectorPmt::OnSelchangeVectorColor() {
  // The handler asks the combo for its position itself, as the connection drops the index that
  // activated carries.
  m_values.ChooseVectorColour(m_vectorColour->currentIndex());
  Changed(VectorControl::VectorColour);
}

void CDisplayVectorPmt::OnCustomizeColor() {
  // The dialog starts from the current colour. An empty result returns early, leaving both the
  // colour and the modified mark as they were.
  const std::optional<int> chosen = AskColour(m_values.vectorColour);
  if (!chosen) return;
  // The colour goes into m_values only; the combo is not shown again and keeps its entry.
  m_values.vectorColour = *chosen;
  Changed(VectorControl::CustomizeColour);
}

void CDisplayVectorPmt::OnSelchangeHeadType() {
  m_values.ChooseHeadType(m_headType->currentIndex());
  Changed(VectorControl::HeadType);
}

void CDisplayVectorPmt::OnStreamlineVariedColor() {
  m_values.streamlineColourMode = 1;
  ShowStreamlineColourMode();
  Changed(VectorControl::StreamlineVariedColour);
}

void CDisplayVectorPmt::OnStreamlineConstantColor() {
  // Any mode other than 1 would show as constant, and 0 is the one this page writes.
  m_values.streamlineColourMode = 0;
  ShowStreamlineColourMode();
  Changed(VectorControl::StreamlineConstantColour);
}

void CDisplayVectorPmt::OnSelchangeStreamlineColor() {
  m_values.ChooseStreamlineColour(m_streamlineColour->currentIndex());
  Changed(VectorControl::StreamlineColour);
}

void CDisplayVectorPmt::OnCustomizeStreamlineColor() {
  // Presets and replaces the streamline's colour, leaving the vector colour alone; giving no
  // colour again changes nothing.
  const std::optional<int> chosen = AskColour(m_values.streamlineColour);
  if (!chosen) return;
  m_values.streamlineColour = *chosen;
  Changed(VectorControl::StreamlineCustomize);
}

// Only the mark may change while the user types. The text is not checked yet, so a half-typed
// number such as "0." raises no refusal before the save.
void CDisplayVectorPmt::OnChangeEdit(VectorControl edit) { Changed(edit); }
