/*
 * Edits the legend options through a working copy, m_values: it is loaded from the legend, shown
 * in the controls, changed by the user's choices and written back by SaveSettings. Radios, combos
 * and the check box pass a choice to m_values at once, while the three line edits are read when
 * DoDataExchange runs with save true. The control pointers are null until OnInitDialog has built
 * the controls, so a page that was never opened is saved by its own route. The handlers end in
 * ChoiceMade, which decides whether the page becomes modified.
 */
#include "dialogs/ui/DisplayLegendPmt.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "dialogs/ui/DisplayCombos.h"

namespace {

constexpr int kLargestFontSize = 24;

// The box must already have its layout, because the radio is added through box->layout(). `value`
// becomes the radio's id in the group, and ShowChoice finds the radio by that id.
QRadioButton* AddRadio(QGroupBox* box, QButtonGroup* group, const QString& text, int value) {
  auto* radio = new QRadioButton(text, box);
  CPropertyPage::SetControlLabel(radio, text);
  group->addButton(radio, value);
  box->layout()->addWidget(radio);
  return radio;
}

// Checks the radio of `value` alone; a value no radio stands for leaves the group unchecked.
void ShowChoice(QButtonGroup* group, int value) {
  // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted while the
  // checks are set. With ids 0, 1 and 2 and a value of 5, no id matches and all three radios end
  // up unchecked. setChecked does not emit clicked, so no handler runs.
  group->setExclusive(false);
  for (QAbstractButton* button : group->buttons()) button->setChecked(group->id(button) == value);
  group->setExclusive(true);
}

QLineEdit* AddEdit(CPropertyPage* page, QGridLayout* grid, int row, const QString& label) {
  auto* edit = new QLineEdit(page);
  grid->addWidget(page->MakeLabel(label, edit), row, 0);
  grid->addWidget(edit, row, 1);
  return edit;
}

}  // namespace

CDisplayLegendPmt::CDisplayLegendPmt(CColorLegend* legend, QWidget* parent)
    : CDisplayPage("Legend", parent), m_legend(legend) {}

CDisplayLegendPmt::~CDisplayLegendPmt() = default;

// Loading comes first, then building, then wiring, since connect needs existing widgets. The base
// class runs last, when DoDataExchange can use the control pointers.
bool CDisplayLegendPmt::OnInitDialog() {
  m_values.Load(m_legend);
  BuildControls();
  WireHandlers();
  return CDisplayPage::OnInitDialog();
}

void CDisplayLegendPmt::BuildControls() {
  auto* orientationBox = new QGroupBox("Orientation", this);
  orientationBox->setLayout(new QVBoxLayout);
  // The ids are the numbers m_values works with: OnHorizontal passes 1 and OnVertical passes 0, so
  // ids and handlers must change together.
  m_orientation = new QButtonGroup(this);
  m_horizontal = AddRadio(orientationBox, m_orientation, "Horizontal", 1);
  m_vertical = AddRadio(orientationBox, m_orientation, "Vertical", 0);

  auto* fillBox = new QGroupBox("Color Type", this);
  fillBox->setLayout(new QVBoxLayout);
  m_fillMode = new QButtonGroup(this);
  m_contour = AddRadio(fillBox, m_fillMode, "Contour", 0);
  m_shading = AddRadio(fillBox, m_fillMode, "Shading", 1);

  auto* box = new QGroupBox("Box around Legend", this);
  box->setLayout(new QVBoxLayout);
  m_boxStyle = new QButtonGroup(this);
  m_noBox = AddRadio(box, m_boxStyle, "No Box", 0);
  m_plain = AddRadio(box, m_boxStyle, "Plain", 1);
  m_filled = AddRadio(box, m_boxStyle, "Filled", 2);
  m_fillColour = new CColourCombo(box);
  auto* fillColourRow = new QHBoxLayout;
  fillColourRow->addWidget(MakeLabel("Filled Color", m_fillColour));
  fillColourRow->addWidget(m_fillColour);
  // box->layout() returns a plain QLayout, which has no addLayout. The cast holds because a
  // QVBoxLayout was set on this box above.
  static_cast<QVBoxLayout*>(box->layout())->addLayout(fillColourRow);

  auto* sizes = new QGridLayout;
  m_width = AddEdit(this, sizes, 0, "Width (pixel)");
  m_height = AddEdit(this, sizes, 1, "Height (pixel)");
  m_digits = AddEdit(this, sizes, 2, "Precision (siginificant Digits)");
  m_fontSize = new CFontSizeCombo(kLargestFontSize, this);
  sizes->addWidget(MakeLabel("Font Size", m_fontSize), 3, 0);
  sizes->addWidget(m_fontSize, 3, 1);

  auto* mapBox = new QGroupBox("Color Map", this);
  auto* mapLayout = new QVBoxLayout(mapBox);
  m_colourMap = new QComboBox(mapBox);
  // ChooseColourMap receives the position in this combo and ColourMapIndex is shown as one, so the
  // entries keep the order of ColourMapChoices.
  for (const char* name : CDisplayLegendValues::ColourMapChoices())
    m_colourMap->addItem(QString::fromLatin1(name));
  SetControlLabel(m_colourMap, "Color Map");
  m_reverse = new QCheckBox("Reverse min and max order", mapBox);
  SetControlLabel(m_reverse, m_reverse->text());
  mapLayout->addWidget(m_colourMap);
  mapLayout->addWidget(m_reverse);

  // Qt refuses a second layout on a widget that has one, so BuildControls is meant to run once per
  // page.
  auto* grid = new QGridLayout(this);
  grid->addWidget(orientationBox, 0, 0);
  grid->addWidget(fillBox, 1, 0);
  // Spans rows 0 and 1 of the right column, beside the orientation and fill groups.
  grid->addWidget(box, 0, 1, 2, 1);
  grid->addLayout(sizes, 2, 0);
  grid->addWidget(mapBox, 2, 1);
  grid->setRowStretch(3, 1);
}

void CDisplayLegendPmt::WireHandlers() {
  connect(m_horizontal, &QRadioButton::clicked, this, [this] { OnHorizontal(); });
  connect(m_vertical, &QRadioButton::clicked, this, [this] { OnVertical(); });
  connect(m_contour, &QRadioButton::clicked, this, [this] { OnContour(); });
  connect(m_shading, &QRadioButton::clicked, this, [this] { OnShading(); });
  connect(m_noBox, &QRadioButton::clicked, this, [this] { OnNoBox(); });
  connect(m_plain, &QRadioButton::clicked, this, [this] { OnPlain(); });
  connect(m_filled, &QRadioButton::clicked, this, [this] { OnFilled(); });
  // Only the user's choices count, not the page showing its values.
  connect(m_fillColour, &QComboBox::activated, this, [this] { OnSelchangeFilledColor(); });
  connect(m_fontSize, &QComboBox::activated, this, [this] { OnSelchangeFontSize(); });
  connect(m_colourMap, &QComboBox::activated, this, [this] { OnSelchangeColorMap(); });
  connect(m_reverse, &QCheckBox::clicked, this, [this] { OnReverseOrder(); });
  // textEdited is emitted for typing but not for setText, so DoDataExchange can fill the edits
  // without marking the page.
  for (QLineEdit* edit : {m_width, m_height, m_digits})
    connect(edit, &QLineEdit::textEdited, this, [this] { OnChangeEdit(); });
}

// CDisplayLegendValues rules which controls count as a change; for one it excludes, the modified
// mark stays as it was.
void CDisplayLegendPmt::ChoiceMade(Control control) {
  if (CDisplayLegendValues::MarksModified(control)) SetModified(true);
}

// The group is shown again from m_values after the choice, so the checked radio is the stored one
// even if that differs from the click. The other radio handlers work the same way.
void CDisplayLegendPmt::OnHorizontal() {
  m_values.ChooseOrientation(1);
  ShowChoice(m_orientation, m_values.Orientation());
  ChoiceMade(Control::Horizontal);
}

void CDisplayLegendPmt::OnVertical() {
  m_values.ChooseOrientation(0);
  ShowChoice(m_orientation, m_values.Orientation());
  ChoiceMade(Control::Vertical);
}

void CDisplayLegendPmt::OnContour() {
  m_values.ChooseFillMode(0);
  ShowChoice(m_fillMode, m_values.FillMode());
  ChoiceMade(Control::Contour);
}

void CDisplayLegendPmt::OnShading() {
  m_values.ChooseFillMode(1);
  ShowChoice(m_fillMode, m_values.FillMode());
  ChoiceMade(Control::Shading);
}

void CDisplayLegendPmt::OnNoBox() {
  m_values.ChooseBoxStyle(0);
  ShowChoice(m_boxStyle, m_values.BoxStyle());
  ChoiceMade(Control::NoBox);
}

void CDisplayLegendPmt::OnPlain() {
  m_values.ChooseBoxStyle(1);
  ShowChoice(m_boxStyle, m_values.BoxStyle());
  ChoiceMade(Control::Plain);
}

void CDisplayLegendPmt::OnFilled() {
  m_values.ChooseBoxStyle(2);
  ShowChoice(m_boxStyle, m_values.BoxStyle());
  ChoiceMade(Control::Filled);
}

void CDisplayLegendPmt::OnSelchangeFilledColor() {
  m_values.ChooseFillColour(m_fillColour->currentIndex());
  ChoiceMade(Control::FillColour);
}

void CDisplayLegendPmt::OnSelchangeFontSize() {
  m_values.ChooseFontSize(m_fontSize->currentIndex());
  ChoiceMade(Control::FontSize);
}

void CDisplayLegendPmt::OnSelchangeColorMap() {
  m_values.ChooseColourMap(m_colourMap->currentIndex());
  ChoiceMade(Control::ColourMap);
}

void CDisplayLegendPmt::OnReverseOrder() {
  // The click has already flipped the box. The flag is toggled in m_values and the box is then set
  // from it, so the two agree.
  m_values.ToggleReverse();
  m_reverse->setChecked(m_values.Reversed());
  ChoiceMade(Control::Reverse);
}

// All three edits report as Width. Their text is not read here; it waits in the edits until
// DoDataExchange saves.
void CDisplayLegendPmt::OnChangeEdit() { ChoiceMade(Control::Width); }

std::optional<ControlRefusal> CDisplayLegendPmt::DoDataExchange(bool save) {
  if (save) {
    // Only the edits need reading, because the other choices reached m_values when they were made.
    const auto failure =
        m_values.ReadEdits(m_width->text().toStdString(), m_height->text().toStdString(),
                           m_digits->text().toStdString());
    if (!failure) return std::nullopt;
    // A failure that names neither Width nor Height is taken to belong to the digits edit.
    QLineEdit* edit = failure->edit == Control::Width    ? m_width
                      : failure->edit == Control::Height ? m_height
                                                         : m_digits;
    return ControlRefusal{edit, failure->failure.message};
  }
  ShowChoice(m_orientation, m_values.Orientation());
  ShowChoice(m_fillMode, m_values.FillMode());
  ShowChoice(m_boxStyle, m_values.BoxStyle());
  m_fillColour->setCurrentIndex(m_values.FillColourIndex());
  m_width->setText(QString::fromStdString(m_values.WidthText()));
  m_height->setText(QString::fromStdString(m_values.HeightText()));
  m_digits->setText(QString::fromStdString(m_values.DigitsText()));
  m_fontSize->setCurrentIndex(m_values.FontSizeIndex());
  m_colourMap->setCurrentIndex(m_values.ColourMapIndex());
  m_reverse->setChecked(m_values.Reversed());
  return std::nullopt;
}

bool CDisplayLegendPmt::SaveSettings() {
  // An opened page must pass its edits through validation before anything is stored; a refusal
  // returns with the legend untouched and the page still marked.
  if (IsInitialised()) {
    if (!UpdateData(true)) return false;
  } else {
    // Without controls there is nothing to read, so the legend's present values are loaded and
    // then stored again.
    m_values.Load(m_legend);
  }
  m_values.Store(m_legend);
  SetModified(false);
  return true;
}
