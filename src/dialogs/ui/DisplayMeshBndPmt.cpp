/*
 * Lets the user choose line widths and colours for a plot layer, keeping the choices in m_values
 * until SaveSettings stores them in the layer. The handlers write each choice to m_values straight
 * away and mark the page, so saving has no control to read. Controls are entered in m_controls
 * through Register as they are built, and ShowMeshColourMode walks that map to enable or disable
 * them. The layer is read once, by whichever of OnInitDialog and SaveSettings comes first.
 */
#include "dialogs/ui/DisplayMeshBndPmt.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "dialogs/ui/DisplayCombos.h"
#include "platform/Platform.h"

namespace {

QString LabelOf(MeshBndControl control) {
  return QString::fromLatin1(MeshBndControlOf(control).label);
}

// Shows an entry without telling the page: only the user's choices are changes.
void ShowEntry(QComboBox* combo, int index) {
  // The blocker holds back the combo's signals until this function returns, then restores their
  // earlier state.
  const QSignalBlocker quiet(combo);
  combo->setCurrentIndex(index);
}

}  // namespace

CDisplayMeshBndPmt::CDisplayMeshBndPmt(CPlotLayer* layer, QWidget* parent)
    : CDisplayPage("Mesh and Boundary", parent), m_layer(layer) {}

CDisplayMeshBndPmt::~CDisplayMeshBndPmt() = default;

// The flag keeps a later OnInitDialog or SaveSettings from loading again, which would replace the
// choices already held in m_values.
void CDisplayMeshBndPmt::LoadValues() {
  m_values.Load(m_layer);
  m_loaded = true;
}

// A control left out of this map would keep its enabled state whatever the colour mode, since
// ShowMeshColourMode reaches only registered ones. Registering a second widget for the same
// control replaces the first in the map.
void CDisplayMeshBndPmt::Register(MeshBndControl control, QWidget* widget) {
  m_controls[control] = widget;
  SetControlLabel(widget, LabelOf(control));
}

QWidget* CDisplayMeshBndPmt::MakeMeshGroup() {
  auto* group = new QGroupBox("Mesh", this);
  m_meshLineWidthCombo = new CLineWidthCombo(group);
  m_variedColorRadio = new QRadioButton(LabelOf(MeshBndControl::kVariedColor), group);
  m_constantColorRadio = new QRadioButton(LabelOf(MeshBndControl::kConstantColor), group);
  m_meshColorCombo = new CColourCombo(group);
  auto* customize = new QPushButton(LabelOf(MeshBndControl::kCustomizeMeshLineColor), group);
  // The group makes the two radios exclusive. It needs no ids, because each radio has its own
  // handler that sets the mode.
  auto* modes = new QButtonGroup(group);
  modes->addButton(m_variedColorRadio);
  modes->addButton(m_constantColorRadio);

  auto* grid = new QGridLayout(group);
  grid->addWidget(MakeLabel(LabelOf(MeshBndControl::kMeshLineWidth), m_meshLineWidthCombo), 0, 0);
  grid->addWidget(m_meshLineWidthCombo, 0, 1);
  grid->addWidget(m_variedColorRadio, 1, 0);
  grid->addWidget(m_constantColorRadio, 1, 1);
  grid->addWidget(MakeLabel(LabelOf(MeshBndControl::kMeshLineColor), m_meshColorCombo), 2, 0);
  grid->addWidget(m_meshColorCombo, 2, 1);
  grid->addWidget(customize, 3, 1);

  Register(MeshBndControl::kMeshLineWidth, m_meshLineWidthCombo);
  Register(MeshBndControl::kVariedColor, m_variedColorRadio);
  Register(MeshBndControl::kConstantColor, m_constantColorRadio);
  Register(MeshBndControl::kMeshLineColor, m_meshColorCombo);
  Register(MeshBndControl::kCustomizeMeshLineColor, customize);

  // activated and clicked come from the user's actions, not from setCurrentIndex or setChecked, so
  // showing values does not call these handlers.
  connect(m_meshLineWidthCombo, &QComboBox::activated, this,
          [this](int index) { OnSelchangeMeshLineWidth(index); });
  connect(m_variedColorRadio, &QRadioButton::clicked, this, [this] { OnVariedColor(); });
  connect(m_constantColorRadio, &QRadioButton::clicked, this, [this] { OnConstantColor(); });
  connect(m_meshColorCombo, &QComboBox::activated, this,
          [this](int index) { OnSelchangeMeshColor(index); });
  connect(customize, &QPushButton::clicked, this, [this] { OnCustomizeLineColor(); });
  return group;
}

QWidget* CDisplayMeshBndPmt::MakeBoundaryGroup() {
  auto* group = new QGroupBox("Boundary", this);
  m_boundaryLineWidthCombo = new CLineWidthCombo(group);
  m_boundaryColorCombo = new CColourCombo(group);
  auto* customize = new QPushButton(LabelOf(MeshBndControl::kCustomizeBoundaryLineColor), group);

  auto* grid = new QGridLayout(group);
  grid->addWidget(MakeLabel(LabelOf(MeshBndControl::kBoundaryLineWidth), m_boundaryLineWidthCombo),
                  0, 0);
  grid->addWidget(m_boundaryLineWidthCombo, 0, 1);
  grid->addWidget(MakeLabel(LabelOf(MeshBndControl::kBoundaryLineColor), m_boundaryColorCombo), 1,
                  0);
  grid->addWidget(m_boundaryColorCombo, 1, 1);
  grid->addWidget(customize, 2, 1);

  Register(MeshBndControl::kBoundaryLineWidth, m_boundaryLineWidthCombo);
  Register(MeshBndControl::kBoundaryLineColor, m_boundaryColorCombo);
  Register(MeshBndControl::kCustomizeBoundaryLineColor, customize);

  connect(m_boundaryLineWidthCombo, &QComboBox::activated, this,
          [this](int index) { OnSelchangeBoundaryLineWidth(index); });
  connect(m_boundaryColorCombo, &QComboBox::activated, this,
          [this](int index) { OnSelchangeBoundaryColor(index); });
  connect(customize, &QPushButton::clicked, this, [this] { OnCustomizeBoundaryColor(); });
  return group;
}

QWidget* CDisplayMeshBndPmt::MakeFrameRow() {
  auto* row = new QWidget(this);
  m_frameColorCombo = new CColourCombo(row);
  auto* customize = new QPushButton(LabelOf(MeshBndControl::kCustomizeFrameColor), row);
  auto* line = new QHBoxLayout(row);
  // Without margins of its own the row lines up with the edges of the group boxes above it.
  line->setContentsMargins(0, 0, 0, 0);
  line->addWidget(MakeLabel(LabelOf(MeshBndControl::kFrameColor), m_frameColorCombo));
  line->addWidget(m_frameColorCombo);
  line->addWidget(customize);

  Register(MeshBndControl::kFrameColor, m_frameColorCombo);
  Register(MeshBndControl::kCustomizeFrameColor, customize);

  connect(m_frameColorCombo, &QComboBox::activated, this,
          [this](int index) { OnSelchangeFrameColor(index); });
  connect(customize, &QPushButton::clicked, this, [this] { OnCustomizeFrameColor(); });
  return row;
}

// The three Make functions must run before the base class is called, because DoDataExchange and
// ShowMeshColourMode use their controls without a null check. The order of the calls is also the
// order on the page, from top to bottom.
bool CDisplayMeshBndPmt::OnInitDialog() {
  if (!m_loaded) LoadValues();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(MakeMeshGroup());
  layout->addWidget(MakeBoundaryGroup());
  layout->addWidget(MakeFrameRow());
  layout->addStretch();
  return CDisplayPage::OnInitDialog();
}

// In an exclusive group it is checking one radio that unchecks the other; unchecking the checked
// one is ignored. Going from varied to constant, the first line therefore has no effect and the
// second moves the check. Going back, the first line does the work.
void CDisplayMeshBndPmt::ShowMeshColourMode() {
  m_variedColorRadio->setChecked(m_values.IsVariedColour());
  m_constantColorRadio->setChecked(!m_values.IsVariedColour());
  // IsEnabled is asked about every registered control, not just the mesh colour ones, so the rule
  // for what is available lives in CDisplayMeshBndValues.
  for (const auto& [control, widget] : m_controls) widget->setEnabled(m_values.IsEnabled(control));
}

std::optional<ControlRefusal> CDisplayMeshBndPmt::DoDataExchange(bool save) {
  // Every value follows its control as it changes: there is nothing to read back.
  if (save) return std::nullopt;
  ShowEntry(m_meshLineWidthCombo, m_values.MeshLineWidthIndex());
  ShowEntry(m_boundaryLineWidthCombo, m_values.BoundaryLineWidthIndex());
  ShowEntry(m_meshColorCombo, m_values.MeshLineColourIndex());
  ShowEntry(m_boundaryColorCombo, m_values.BoundaryLineColourIndex());
  ShowEntry(m_frameColorCombo, m_values.FrameColourIndex());
  // Comes after the combos are filled and sets what they do not cover: the radios and the enabled
  // states.
  ShowMeshColourMode();
  return std::nullopt;
}

void CDisplayMeshBndPmt::OnSelchangeMeshLineWidth(int index) {
  m_values.ChooseMeshLineWidth(index);
  SetModified(true);
}

// The mode is stored before it is shown, because ShowMeshColourMode reads it back from m_values.
void CDisplayMeshBndPmt::OnVariedColor() {
  m_values.meshColourMode = kVariedMeshColour;
  ShowMeshColourMode();
  SetModified(true);
}

void CDisplayMeshBndPmt::OnConstantColor() {
  m_values.meshColourMode = kConstantMeshColour;
  ShowMeshColourMode();
  SetModified(true);
}

void CDisplayMeshBndPmt::OnSelchangeMeshColor(int index) {
  m_values.ChooseMeshLineColour(index);
  SetModified(true);
}

// Customize takes a reference, so a chosen colour lands directly in this field of m_values; the
// boundary and frame buttons do the same with theirs.
void CDisplayMeshBndPmt::OnCustomizeLineColor() { Customize(m_values.meshLineColour); }

void CDisplayMeshBndPmt::OnSelchangeBoundaryLineWidth(int index) {
  m_values.ChooseBoundaryLineWidth(index);
  SetModified(true);
}

void CDisplayMeshBndPmt::OnSelchangeBoundaryColor(int index) {
  m_values.ChooseBoundaryLineColour(index);
  SetModified(true);
}

void CDisplayMeshBndPmt::OnCustomizeBoundaryColor() { Customize(m_values.boundaryLineColour); }

void CDisplayMeshBndPmt::OnSelchangeFrameColor(int index) {
  m_values.ChooseFrameColour(index);
  SetModified(true);
}

void CDisplayMeshBndPmt::OnCustomizeFrameColor() { Customize(m_values.frameColour); }

void CDisplayMeshBndPmt::Customize(int& colour) {
  // An empty result means no colour was chosen, and `colour` then keeps its value.
  if (const std::optional<int> chosen = AskColour(colour)) colour = *chosen;
  SetModified(true);
}

bool CDisplayMeshBndPmt::SaveSettings() {
  // A page the sheet never showed stores what it would have shown.
  if (!m_loaded) LoadValues();
  // The save branch of DoDataExchange returns before touching a control, so it needs none to have
  // been built.
  if (!UpdateData(true)) return false;
  // The layer changes only here; until then the user's choices exist in m_values alone.
  m_values.Store(m_layer);
  SetModified(false);
  return true;
}
