/*
 * Shows the drawing switches, the colour transparency and the title font size of a scene, and
 * stores them back on request. LoadValues copies the scene's settings into m_values once, before
 * the page is first shown or stored, whichever comes first. Clicks and font size choices change
 * m_values directly, while the transparency is read from its edit by DoDataExchange. SaveSettings
 * runs that exchange and only then writes m_values to the scene, so a refused transparency leaves
 * the scene unchanged.
 */
#include "dialogs/ui/DisplayGeneralPmt.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "dialogs/ui/DisplayCombos.h"

namespace {

// Sizes go up in twos from 8, so the combo offers 8 to 28, eleven entries in all.
constexpr int kLargestFontSize = 28;

// The switches of the "Display" group, two columns, in the order they are read down the page.
constexpr GeneralControl kDisplaySwitches[] = {
    GeneralControl::kMesh,         GeneralControl::kBoundary,      GeneralControl::kVelocityField,
    GeneralControl::kFloodShading, GeneralControl::kContour,       GeneralControl::kScatterPoints,
    GeneralControl::kBitmapImage,  GeneralControl::kLegend,        GeneralControl::kAxes,
    GeneralControl::kFrame,        GeneralControl::kEnableTexture, GeneralControl::kEnableLight,
    GeneralControl::kPolygon,
};

QString LabelOf(GeneralControl control) {
  return QString::fromLatin1(GeneralControlOf(control).label);
}

}  // namespace

CDisplayGeneralPmt::CDisplayGeneralPmt(CScene* scene, QWidget* parent)
    : CDisplayPage("General", parent), m_scene(scene) {}

CDisplayGeneralPmt::~CDisplayGeneralPmt() = default;

// m_loaded is set even without a scene, in which case m_values keeps its starting values. The
// callers test it first, so a second load cannot overwrite changes made on the page.
void CDisplayGeneralPmt::LoadValues() {
  if (m_scene) m_values.Load(*m_scene);
  m_loaded = true;
}

QCheckBox* CDisplayGeneralPmt::MakeCheckBox(GeneralControl control) {
  auto* box = new QCheckBox(LabelOf(control), this);
  SetControlLabel(box, LabelOf(control));
  // DoDataExchange walks m_checkBoxes to show the values, so a switch that is not entered here
  // would not be refreshed.
  m_checkBoxes[control] = box;
  connect(box, &QCheckBox::clicked, this,
          [this, control](bool checked) { OnClickedSwitch(control, checked); });
  return box;
}

QWidget* CDisplayGeneralPmt::MakeDisplayGroup() {
  auto* group = new QGroupBox("Display", this);
  auto* grid = new QGridLayout(group);
  int place = 0;
  for (const GeneralControl control : kDisplaySwitches) {
    // Two places make a row: place 4 goes to row 2, column 0, and the thirteenth switch, at place
    // 12, stands alone in row 6.
    grid->addWidget(MakeCheckBox(control), place / 2, place % 2);
    ++place;
  }
  return group;
}

QWidget* CDisplayGeneralPmt::MakeTransparencyGroup() {
  auto* group = new QGroupBox("Color Transparency", this);
  m_transparencyEdit = new QLineEdit(group);
  SetControlLabel(m_transparencyEdit, LabelOf(GeneralControl::kTransparency));
  auto* grid = new QGridLayout(group);
  grid->addWidget(new QLabel("0 <=", group), 0, 0);
  grid->addWidget(m_transparencyEdit, 0, 1);
  grid->addWidget(new QLabel("<= 1", group), 0, 2);
  // This label and the next both span the middle column; their opposite alignments put one under
  // each end of the range.
  grid->addWidget(new QLabel("Complete transparent", group), 1, 0, 1, 2, Qt::AlignLeft);
  grid->addWidget(new QLabel("Complete solid", group), 1, 1, 1, 2, Qt::AlignRight);
  grid->addWidget(MakeCheckBox(GeneralControl::kTransparentDryArea), 2, 0, 1, 3);
  return group;
}

QWidget* CDisplayGeneralPmt::MakeTitleGroup() {
  auto* group = new QGroupBox("Title and Time", this);
  m_fontSizeCombo = new CFontSizeCombo(kLargestFontSize, group);
  auto* grid = new QGridLayout(group);
  grid->addWidget(MakeCheckBox(GeneralControl::kTitle), 0, 0);
  grid->addWidget(MakeCheckBox(GeneralControl::kTime), 0, 1);
  grid->addWidget(MakeLabel(LabelOf(GeneralControl::kFontSize), m_fontSizeCombo), 1, 0);
  grid->addWidget(m_fontSizeCombo, 1, 1);
  connect(m_fontSizeCombo, &QComboBox::activated, this,
          [this](int index) { OnSelchangeFontSize(index); });
  return group;
}

bool CDisplayGeneralPmt::OnInitDialog() {
  if (!m_loaded) LoadValues();
  auto* columns = new QHBoxLayout(this);
  columns->addWidget(MakeDisplayGroup());
  auto* right = new QVBoxLayout;
  right->addWidget(MakeTransparencyGroup());
  right->addWidget(MakeTitleGroup());
  right->addStretch();
  columns->addLayout(right);
  return CDisplayPage::OnInitDialog();
}

std::optional<ControlRefusal> CDisplayGeneralPmt::DoDataExchange(bool save) {
  if (save) {
    // The switches and the font size follow their controls as they change; only the edit is
    // read back here.
    if (auto failure = m_values.ReadTransparency(m_transparencyEdit->text().toStdString()))
      return ControlRefusal{m_transparencyEdit, failure->message};
    return std::nullopt;
  }
  // Flag is dereferenced without a test, so every control that gets a check box must have a flag
  // in m_values. setChecked does not emit clicked, so OnClickedSwitch is not run.
  for (const auto& [control, box] : m_checkBoxes) box->setChecked(*m_values.Flag(control) != 0);
  m_transparencyEdit->setText(QString::fromStdString(m_values.TransparencyText()));
  const QSignalBlocker quiet(m_fontSizeCombo);
  m_fontSizeCombo->setCurrentIndex(m_values.FontSizeIndex());
  return std::nullopt;
}

void CDisplayGeneralPmt::MarkChanged(GeneralControl control) {
  // The control's own entry says whether a change marks the page; the callers have already changed
  // m_values either way.
  if (GeneralControlOf(control).marksModified) SetModified(true);
}

void CDisplayGeneralPmt::OnClickedSwitch(GeneralControl control, bool checked) {
  *m_values.Flag(control) = checked ? 1 : 0;
  MarkChanged(control);
}

void CDisplayGeneralPmt::OnSelchangeFontSize(int index) {
  m_values.ChooseFontSize(index);
  MarkChanged(GeneralControl::kFontSize);
}

bool CDisplayGeneralPmt::SaveSettings() {
  // A page the sheet never showed stores what it would have shown.
  if (!m_loaded) LoadValues();
  if (!UpdateData(true)) return false;
  if (m_scene) m_values.Store(*m_scene);
  SetModified(false);
  return true;
}
