/*
 * Builds one of two toolbars from its catalogue layout and serves the commands that read and write
 * its controls. The constructor walks the layout's items; BuildControl looks a control up in
 * kPlaces, creates it and stores it in the matching global pointer, through which the host methods
 * then reach it. A slider move runs through UpdateSliderEdit into the number field, whose text
 * change triggers the command, while lists and buttons trigger theirs directly. Host methods find
 * their control through the globals, so they do nothing or return a neutral value when it does not
 * exist.
 */
#include "app/ControlToolBar.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSlider>

#include "app/CommandActions.h"
#include "view/CommandCatalogue.h"
#include "view/CommandIds.h"

// QPointer turns null when Qt destroys the widget, and the null tests in the host methods rest on
// that. There is one set per program: a second bar of the same layout would take these pointers
// over from the first.
QPointer<QComboBox> g_comboDataType;
QPointer<CPlainRadioButton> g_btnSectionI;
QPointer<CPlainRadioButton> g_btnSectionJ;
QPointer<CPlainRadioButton> g_btnSectionK;
QPointer<QSlider> g_sliderSection;
QPointer<QLineEdit> g_editSectionNumber;
QPointer<QComboBox> g_comboPlane;
QPointer<CPlainRadioButton> g_btnPlaneIJ;
QPointer<CPlainRadioButton> g_btnPlaneKI;
QPointer<CPlainRadioButton> g_btnPlaneJK;
QPointer<QSlider> g_sliderPlane;
QPointer<QLineEdit> g_editPlaneNumber;
QPointer<QLineEdit> g_editPlaneName;

namespace {

// Where each control of either layout lives and how wide it stands on the bar.
struct ControlPlace {
  int id;
  int width;
  // Each row of kPlaces sets one of these four pointers. It tells BuildControl both which kind of
  // widget to create and where to store it.
  QPointer<QComboBox>* combo = nullptr;
  QPointer<CPlainRadioButton>* radio = nullptr;
  QPointer<QSlider>* slider = nullptr;
  QPointer<QLineEdit>* field = nullptr;
};

// The rows hold the addresses of the globals, not the widgets, so the table can be constant
// although the widgets come later. The nullptr entries skip the earlier kinds: a slider row has
// two before its own pointer, a field row three.
const ControlPlace kPlaces[] = {
    {kDataTypeCombo, 150, &g_comboDataType},
    {kSelectICrossSection, 35, nullptr, &g_btnSectionI},
    {kSelectJCrossSection, 35, nullptr, &g_btnSectionJ},
    {kSelectKCrossSection, 50, nullptr, &g_btnSectionK},
    {kSectionSlider, 200, nullptr, nullptr, &g_sliderSection},
    {kSectionNumber, 50, nullptr, nullptr, nullptr, &g_editSectionNumber},
    {kPlaneCombo, 150, &g_comboPlane},
    {kPlaneIJ, 40, nullptr, &g_btnPlaneIJ},
    {kPlaneKI, 40, nullptr, &g_btnPlaneKI},
    {kPlaneJK, 40, nullptr, &g_btnPlaneJK},
    {kPlaneSlider, 200, nullptr, nullptr, &g_sliderPlane},
    {kPlaneNumber, 50, nullptr, nullptr, nullptr, &g_editPlaneNumber},
    {kPlaneName, 100, nullptr, nullptr, nullptr, &g_editPlaneName},
};

// Null means the id is no control of either layout; UpdateControls relies on this to pass over the
// toolbar's other children.
const ControlPlace* FindPlace(int id) {
  for (const ControlPlace& place : kPlaces)
    if (place.id == id) return &place;
  return nullptr;
}

QString FromView(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The list and the buttons use a small face of 12 pixels; the slider and the fields keep the
// system font.
QFont ControlFont(const QFont& base) {
  QFont font = base;
  font.setPixelSize(12);
  font.setWeight(QFont::Normal);
  return font;
}

}  // namespace

CControlToolBar::CControlToolBar(int layout, CCommandActions& actions, QWidget* parent)
    : QToolBar(parent), m_nLayout(layout), m_actions(actions) {
  // Any layout value other than kPlaneLayout builds the cross-section bar, in line with the
  // choices in Slider and NumberField.
  const int resource = layout == kPlaneLayout ? CommandCatalogue::kPlotControlToolbar
                                              : CommandCatalogue::kCrossSectionToolbar;
  const ToolbarLayout* bar = CommandCatalogue::FindToolbar(resource);
  // QMainWindow saves and restores a toolbar under its object name, so the name has to stay the
  // same between runs.
  setObjectName(QString::number(bar->barId));
  setWindowTitle(FromView(bar->title));
  setIconSize(QSize(16, 16));
  for (const ToolbarItem& item : bar->items) {
    switch (item.kind) {
      case ToolbarItemKind::Button:
        addAction(m_actions.CreateButton(item.id));
        break;
      case ToolbarItemKind::Control:
        BuildControl(item.id);
        break;
      case ToolbarItemKind::Separator:
        addSeparator();
        break;
      case ToolbarItemKind::Spare:
        addAction(m_actions.CreateSpare(item.id));
        break;
      case ToolbarItemKind::Covered:
        // Under the controls: the controls stand in their place.
        break;
    }
  }
  // Only now does the slider exist. With m_nSliderPos at its initial 1 and the range 0 to 100 it
  // moves to 1, and since setValue does not emit actionTriggered, the number field stays empty and
  // no command runs.
  SetSliderPos();
  UpdateControls();
}

CControlToolBar::~CControlToolBar() = default;

void CControlToolBar::BuildControl(int id) {
  const ControlPlace* place = FindPlace(id);
  const CommandInfo* info = CommandCatalogue::Find(id);
  // An id needs both a place here and a catalogue entry, which gives the caption and tooltip;
  // without either, the bar gets no control for it.
  if (!place || !info) return;
  QWidget* control = nullptr;
  if (place->combo) {
    auto* combo = new QComboBox(this);
    combo->setFont(ControlFont(font()));
    // Qt emits activated for a pick by the user, even of the entry already current, and not for
    // setCurrentIndex. The commands can thus fill and select without triggering themselves.
    connect(combo, &QComboBox::activated, this, [this, id] { m_actions.Trigger(id); });
    *place->combo = combo;
    control = combo;
  } else if (place->radio) {
    auto* button = new CPlainRadioButton(FromView(info->caption), this);
    // Auto-exclusive radio buttons uncheck their siblings and refuse to be unchecked themselves.
    // Here the view sets each button's state through setChecked, so both must be off.
    button->setAutoExclusive(false);
    button->setFont(ControlFont(font()));
    connect(button, &QAbstractButton::clicked, this, [this, id] { m_actions.Trigger(id); });
    *place->radio = button;
    control = button;
  } else if (place->slider) {
    auto* slider = new QSlider(Qt::Horizontal, this);
    // A starting range only; the commands set the real one through the range methods.
    slider->setRange(0, 100);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setTickInterval(1);
    // Only the user's moves: a position set by the program tells nobody.
    connect(slider, &QAbstractSlider::actionTriggered, this, [this] { UpdateSliderEdit(); });
    *place->slider = slider;
    control = slider;
  } else if (place->field) {
    auto* field = new QLineEdit(this);
    // Read-only stops typing, but setText from the program still emits textChanged, and that is
    // what carries a slider move to the command.
    field->setReadOnly(true);
    field->setAlignment(Qt::AlignCenter);
    if (!info->noHandler)
      connect(field, &QLineEdit::textChanged, this, [this, id] { m_actions.Trigger(id); });
    *place->field = field;
    control = field;
  }
  // UpdateControls reads the command id back from this name, so it must remain the plain decimal
  // number.
  control->setObjectName(QString::number(id));
  control->setFixedWidth(place->width);
  control->setToolTip(FromView(info->tooltip));
  addWidget(control);
}

QSlider* CControlToolBar::Slider() const {
  return m_nLayout == kPlaneLayout ? g_sliderPlane.data() : g_sliderSection.data();
}

QLineEdit* CControlToolBar::NumberField() const {
  return m_nLayout == kPlaneLayout ? g_editPlaneNumber.data() : g_editSectionNumber.data();
}

void CControlToolBar::SetSliderPos() {
  if (QSlider* slider = Slider()) slider->setValue(m_nSliderPos);
}

void CControlToolBar::UpdateSliderEdit() {
  QSlider* slider = Slider();
  QLineEdit* field = NumberField();
  // Both must exist: the number field is the slider's only way to the command.
  if (!slider || !field) return;
  // During a user action the position leads the value by a step; the value follows it here.
  slider->setValue(slider->sliderPosition());
  // The new position is stored before the text is written, because setText runs the connected
  // command at once and its handler may read the slider. If 5 moves to 6, the text "6" triggers
  // it; a move that leaves the text as it was triggers nothing, as textChanged needs a real
  // change.
  m_nSliderPos = slider->value();
  field->setText(QString::asprintf("%d", m_nSliderPos));
}

void CControlToolBar::UpdateControls() {
  const int sliderId = m_nLayout == kPlaneLayout ? kPlaneSlider : kSectionSlider;
  const int numberId = m_nLayout == kPlaneLayout ? kPlaneNumber : kSectionNumber;
  for (QWidget* control : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    const int id = control->objectName().toInt();
    // The bar's tool buttons are direct children too. A name that yields no id from kPlaces leaves
    // them alone.
    if (!FindPlace(id)) continue;
    // The slider's moves reach the view through the number field; the fields only show.
    const int servedBy = id == sliderId ? numberId : id;
    const bool isField = qobject_cast<QLineEdit*>(control) != nullptr;
    control->setEnabled(isField || m_actions.IsEnabled(servedBy));
    // The tip text is looked up under the control's own id, but whether it is built is asked of
    // the command serving it, so the slider follows its number field.
    control->setStatusTip(CCommandActions::StatusTip(id, m_actions.IsBuilt(servedBy)));
  }
}

void CControlToolBar::SetPlaneSliderRange(int minimum, int maximum) {
  // A value outside the new range is moved to its nearer end by Qt. This emits no actionTriggered,
  // so the number field does not follow.
  if (g_sliderPlane) g_sliderPlane->setRange(minimum, maximum);
}

void CControlToolBar::SetPlaneSliderTicks(int frequency) {
  if (g_sliderPlane) g_sliderPlane->setTickInterval(frequency);
}

void CControlToolBar::SetPlaneSliderPos(int position) {
  if (g_sliderPlane) g_sliderPlane->setValue(position);
}

int CControlToolBar::GetPlaneSliderPos() const {
  return g_sliderPlane ? g_sliderPlane->value() : 0;
}

void CControlToolBar::ResetPlaneCombo() {
  if (g_comboPlane) g_comboPlane->clear();
}

void CControlToolBar::AddPlaneComboEntry(const std::string& text) {
  // Qt makes the first entry of an empty list the current one. A caller wanting no selection has
  // to set -1 after filling.
  if (g_comboPlane) g_comboPlane->addItem(FromView(text));
}

int CControlToolBar::GetPlaneComboCount() const { return g_comboPlane ? g_comboPlane->count() : 0; }

void CControlToolBar::SetPlaneComboSelection(int index) {
  if (!g_comboPlane) return;
  // An index outside the list clears the selection: with three entries, 2 is selected, while 3 and
  // -7 both become -1.
  g_comboPlane->setCurrentIndex(index >= 0 && index < g_comboPlane->count() ? index : -1);
}

int CControlToolBar::GetPlaneComboSelection() const {
  return g_comboPlane ? g_comboPlane->currentIndex() : -1;
}

std::string CControlToolBar::GetPlaneComboText(int index) const {
  return g_comboPlane ? g_comboPlane->itemText(index).toStdString() : std::string();
}

void CControlToolBar::SetPlaneButtonCheck(int orientation, bool checked) {
  // The numbers run IJ, JK, KI, unlike the order of the table above. Another number changes
  // nothing. As the buttons are not exclusive, checking one leaves the others as they are and the
  // caller unchecks them.
  CPlainRadioButton* button = orientation == 0   ? g_btnPlaneIJ.data()
                              : orientation == 1 ? g_btnPlaneJK.data()
                              : orientation == 2 ? g_btnPlaneKI.data()
                                                 : nullptr;
  if (button) button->setChecked(checked);
}

void CControlToolBar::SetPlaneNumberText(const std::string& text) {
  // Signals stay on here, unlike in SetSectionNumberText: a text that differs from the old one
  // triggers the field's command, unless its catalogue entry sets noHandler.
  if (g_editPlaneNumber) g_editPlaneNumber->setText(FromView(text));
}

std::string CControlToolBar::GetPlaneNumberText() const {
  return g_editPlaneNumber ? g_editPlaneNumber->text().toStdString() : std::string();
}

void CControlToolBar::SetPlaneNameText(const std::string& text) {
  if (g_editPlaneName) g_editPlaneName->setText(FromView(text));
}

std::string CControlToolBar::GetPlaneNameText() const {
  return g_editPlaneName ? g_editPlaneName->text().toStdString() : std::string();
}

void CControlToolBar::ResetDataTypeCombo() {
  if (g_comboDataType) g_comboDataType->clear();
}

void CControlToolBar::AddDataTypeEntry(const std::string& text) {
  if (g_comboDataType) g_comboDataType->addItem(FromView(text));
}

int CControlToolBar::GetDataTypeCount() const {
  return g_comboDataType ? g_comboDataType->count() : 0;
}

void CControlToolBar::SetDataTypeSelection(int index) {
  if (!g_comboDataType) return;
  g_comboDataType->setCurrentIndex(index >= 0 && index < g_comboDataType->count() ? index : -1);
}

int CControlToolBar::GetDataTypeSelection() const {
  return g_comboDataType ? g_comboDataType->currentIndex() : -1;
}

void CControlToolBar::SetSectionButtonCheck(int direction, bool checked) {
  // Directions 0, 1 and 2 are I, J and K; the caller unchecks the previous button itself.
  CPlainRadioButton* button = direction == 0   ? g_btnSectionI.data()
                              : direction == 1 ? g_btnSectionJ.data()
                              : direction == 2 ? g_btnSectionK.data()
                                               : nullptr;
  if (button) button->setChecked(checked);
}

void CControlToolBar::SetSectionSliderRange(int minimum, int maximum) {
  if (g_sliderSection) g_sliderSection->setRange(minimum, maximum);
}

void CControlToolBar::SetSectionSliderTicks(int frequency) {
  if (g_sliderSection) g_sliderSection->setTickInterval(frequency);
}

void CControlToolBar::SetSectionSliderPos(int position) {
  if (!g_sliderSection) return;
  g_sliderSection->setValue(position);
  // Read back rather than copied from the argument, since the slider clamps: with a range of 1 to
  // 10, position 12 is stored as 10.
  m_nSliderPos = g_sliderSection->value();
}

int CControlToolBar::GetSectionSliderPos() const {
  // Without a slider the answer is 1, the value m_nSliderPos starts from, and not 0 as for the
  // plane slider.
  return g_sliderSection ? g_sliderSection->value() : 1;
}

void CControlToolBar::EnableSectionSlider(bool enabled) {
  // Holds until the next UpdateControls, which sets the slider's state from the number field's
  // command.
  if (g_sliderSection) g_sliderSection->setEnabled(enabled);
}

void CControlToolBar::SetSectionNumberText(const std::string& text) {
  if (!g_editSectionNumber) return;
  // The commands draw for themselves after writing the number.
  const QSignalBlocker quiet(g_editSectionNumber.data());
  g_editSectionNumber->setText(FromView(text));
}

std::string CControlToolBar::GetSectionNumberText() const {
  return g_editSectionNumber ? g_editSectionNumber->text().toStdString() : std::string();
}
