/*
 * Keeps the sliders, the angle edits and the plane list in step with one set of angles in
 * m_values, and passes those angles to the scene. OnInitDialog loads the values, builds and fills
 * the controls, and only then connects them. A slider move goes through m_values to the scene at
 * once and asks the owner for a redraw, while typed text waits until DoDataExchange reads it.
 * SaveSettings writes the angles to the scene.
 */
#include "dialogs/ui/Display3DPmt.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include "dialogs/DisplayOptionsOwner.h"

namespace {

// BuildControls fills m_sliders and m_edits by position in this array, while the handlers look
// them up by Index(axis), so the order here must match the numeric values of the enumerators.
// kAxisNames follows the same order.
constexpr std::array<CDisplay3DValues::Axis, 3> kAxes{
    CDisplay3DValues::Axis::X, CDisplay3DValues::Axis::Y, CDisplay3DValues::Axis::Z};
constexpr std::array<const char*, 3> kAxisNames{"X", "Y", "Z"};

}  // namespace

CDisplay3DPmt::CDisplay3DPmt(CScene* scene, IDisplayOptionsOwner* owner, QWidget* parent)
    : CDisplayPage("3D Rotation", parent), m_scene(scene), m_owner(owner) {}

CDisplay3DPmt::~CDisplay3DPmt() = default;

bool CDisplay3DPmt::OnInitDialog() {
  m_values.Load(m_scene);
  BuildControls();
  for (Axis axis : kAxes) ShowSlider(axis);
  {
    const QSignalBlocker quiet(m_plane);
    m_plane->setCurrentIndex(0);
  }
  const bool enabled = m_values.ControlsEnabled();
  for (std::size_t i = 0; i < kAxes.size(); ++i) {
    m_sliders[i]->setEnabled(enabled);
    m_edits[i]->setEnabled(enabled);
  }
  m_plane->setEnabled(enabled);
  WireHandlers();
  return CDisplayPage::OnInitDialog();
}

void CDisplay3DPmt::BuildControls() {
  auto* angles = new QGroupBox("Angle", this);
  auto* grid = new QGridLayout(angles);
  for (std::size_t i = 0; i < kAxes.size(); ++i) {
    const QString name = QString::fromLatin1(kAxisNames[i]);
    auto* slider = new QSlider(Qt::Horizontal, angles);
    slider->setRange(CDisplay3DValues::kSliderMinimum, CDisplay3DValues::kSliderMaximum);
    slider->setTickInterval(CDisplay3DValues::kSliderTickSpacing);
    slider->setTickPosition(QSlider::TicksBelow);
    auto* edit = new QLineEdit(angles);
    // The edit has no label of its own; it is named after the slider it stands beside.
    SetControlLabel(edit, name + " angle");
    const int row = static_cast<int>(i);
    grid->addWidget(MakeLabel(name, slider), row, 0);
    grid->addWidget(slider, row, 1);
    grid->addWidget(edit, row, 2);
    m_sliders[i] = slider;
    m_edits[i] = edit;
  }
  grid->setColumnStretch(1, 1);

  m_plane = new QComboBox(this);
  for (const CDisplay3DValues::PlanePreset& preset : CDisplay3DValues::PlaneChoices())
    m_plane->addItem(QString::fromLatin1(preset.name));

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(angles);
  layout->addWidget(MakeLabel("Select Specific Plane", m_plane));
  layout->addWidget(m_plane);
  layout->addStretch(1);
}

void CDisplay3DPmt::WireHandlers() {
  for (Axis axis : kAxes) {
    // The positions the page sets itself are shown with the signals blocked, so every value
    // that arrives here is the user's.
    connect(m_sliders[Index(axis)], &QSlider::valueChanged, this,
            [this, axis](int position) { OnHScroll(axis, position); });
    connect(m_edits[Index(axis)], &QLineEdit::textEdited, this,
            [this, axis] { OnChangeEdit(axis); });
  }
  connect(m_plane, &QComboBox::activated, this, [this] { OnSelchangePlane(); });
}

void CDisplay3DPmt::ShowSlider(Axis axis) {
  QSlider* slider = m_sliders[Index(axis)];
  // Without the blocker, setValue would emit valueChanged and run OnHScroll, which moves the angle
  // in m_values, rewrites the edits and marks the page modified.
  const QSignalBlocker quiet(slider);
  slider->setValue(m_values.SliderPosition(axis));
}

void CDisplay3DPmt::ShowAngles() {
  for (Axis axis : kAxes)
    m_edits[Index(axis)]->setText(QString::fromStdString(m_values.AngleText(axis)));
}

void CDisplay3DPmt::OnHScroll(Axis axis, int position) {
  m_values.MoveSlider(axis, position, m_scene);
  // All three edits are rewritten, so text typed but not yet read gives way to the angles in
  // m_values.
  ShowAngles();
  if (m_owner) m_owner->OnRedrawRequest(CDisplay3DValues::SliderControlId(axis), 0);
  SetModified(true);
}

void CDisplay3DPmt::OnChangeEdit(Axis axis) {
  SetModified(true);
  ShowSlider(axis);
}

// ChoosePlane is not handed the scene and no redraw is requested here, so unlike a slider move a
// preset reaches the scene through SaveSettings.
void CDisplay3DPmt::OnSelchangePlane() {
  SetModified(true);
  m_values.ChoosePlane(m_plane->currentIndex());
  for (Axis axis : kAxes) ShowSlider(axis);
  ShowAngles();
}

std::optional<ControlRefusal> CDisplay3DPmt::DoDataExchange(bool save) {
  if (!save) {
    ShowAngles();
    return std::nullopt;
  }
  // ReadEdits takes the texts in X, Y, Z order and names the axis it refused, which picks the edit
  // to return with the message.
  const auto failure =
      m_values.ReadEdits(m_edits[0]->text().toStdString(), m_edits[1]->text().toStdString(),
                         m_edits[2]->text().toStdString());
  if (!failure) return std::nullopt;
  return ControlRefusal{m_edits[Index(failure->axis)], failure->failure.message};
}

bool CDisplay3DPmt::SaveSettings() {
  if (IsInitialised()) {
    if (!UpdateData(true)) return false;
  } else {
    // A page that was never shown has no edits to read, so the scene's own angles are loaded and
    // stored again.
    m_values.Load(m_scene);
  }
  m_values.Store(m_scene);
  SetModified(false);
  return true;
}
