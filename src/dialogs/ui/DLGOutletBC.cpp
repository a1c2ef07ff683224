/*
 * Builds the controls of the outlet page and keeps them matched to m_values, which decides what is
 * checked, enabled and shown. A click on a flow type, the tidal box or the delete button runs a
 * handler there, and Take shows the result. The state names a flow type rather than a widget, and
 * m_radioOfFlowType leads from one to the other. The edits' text moves in DoDataExchange, before
 * that of the sediment group. All this needs the widgets that OnInitDialog makes.
 */
#include "dialogs/ui/DLGOutletBC.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "dialogs/ui/SedimentBoundaryGroup.h"

namespace {

constexpr const char* kOpenBoundaryText = "Open Boundary Condition";
constexpr const char* kWaterLevelText = "Water Surface Level (m)";
constexpr const char* kRatingCurveText = "Rating Curve";
constexpr const char* kStageHydrographText = "Stage Hydrograph";
constexpr const char* kTidalText = "Tidal Effects";

QString IdOf(int id) { return QString::number(id); }

}  // namespace

CDLGOutletBC::CDLGOutletBC(QWidget* parent) : CPropertyPage("Outlet Boundary Conditions", parent) {}

CDLGOutletBC::~CDLGOutletBC() = default;

// The flow type serves both as the id in m_flowRadios and as the key in the map, so each type can
// have one button only. The button starts as a child of the page and moves under the group box
// when the grid takes it. The member pointer lets the four buttons share this code while each
// calls its own handler.
QRadioButton* CDLGOutletBC::MakeRadio(int id, int flowType, const QString& text,
                                      void (CDLGOutletBC::*handler)()) {
  auto* radio = new QRadioButton(text, this);
  radio->setObjectName(IdOf(id));
  SetControlLabel(radio, text);
  m_flowRadios->addButton(radio, flowType);
  m_radioOfFlowType[flowType] = radio;
  connect(radio, &QRadioButton::clicked, this, [this, handler] { (this->*handler)(); });
  return radio;
}

QWidget* CDLGOutletBC::MakeFlowGroup() {
  auto* group = new QGroupBox("Flow", this);
  // Must be made before the first MakeRadio, which adds its button to it. This group, and not the
  // shared parent, is what keeps the four buttons exclusive.
  m_flowRadios = new QButtonGroup(this);
  m_flowRadios->setExclusive(true);
  auto* grid = new QGridLayout(group);
  grid->addWidget(MakeRadio(kIdcOpenBoundaryRadio, kOutletOpenBoundary, kOpenBoundaryText,
                            &CDLGOutletBC::OnOpenBoundary),
                  0, 0, 1, 2);
  grid->addWidget(MakeRadio(kIdcWaterLevelRadio, kOutletWaterLevel, kWaterLevelText,
                            &CDLGOutletBC::OnWaterSurfaceLevel),
                  1, 0);
  grid->addWidget(m_edits.Make(OutletEdit::kWaterSurfaceLevel), 1, 1);
  grid->addWidget(MakeRadio(kIdcRatingCurveRadio, kOutletRatingCurve, kRatingCurveText,
                            &CDLGOutletBC::OnRatingCurve),
                  2, 0);
  grid->addWidget(m_edits.Make(OutletEdit::kRatingCurveFile), 2, 1);
  grid->addWidget(MakeRadio(kIdcStageHydrographRadio, kOutletStageHydrograph, kStageHydrographText,
                            &CDLGOutletBC::OnStageHydrograph),
                  3, 0);
  grid->addWidget(m_edits.Make(OutletEdit::kStageHydrographFile), 3, 1);
  QLineEdit* angle = m_edits.Make(OutletEdit::kFlowAngle);
  grid->addWidget(m_edits.MakeLabel(OutletEdit::kFlowAngle), 4, 0);
  grid->addWidget(angle, 4, 1);

  m_tidal = new QCheckBox(kTidalText, group);
  m_tidal->setObjectName(IdOf(kIdcTidalEffects));
  SetControlLabel(m_tidal, kTidalText);
  connect(m_tidal, &QCheckBox::clicked, this, [this] { OnTidalEffects(); });
  m_deleteFlow = MakePushButton(kIdcOutletDeleteFlowBC, "Delete Flow BC");
  connect(m_deleteFlow, &QPushButton::clicked, this, [this] { OnDeleteFlowBC(); });
  auto* row = new QHBoxLayout;
  row->addWidget(m_tidal);
  row->addWidget(m_deleteFlow);
  grid->addLayout(row, 5, 0, 1, 2);
  return group;
}

bool CDLGOutletBC::OnInitDialog() {
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(MakeFlowGroup());
  m_sediment = new CSedimentBoundaryGroup(m_values.sediment, *this);
  layout->addWidget(m_sediment);
  layout->addStretch();
  // Runs after the widgets are made and before ShowControls, which copies the state prepared here
  // onto them.
  m_values.OnInitDialog();
  ShowControls();
  m_sediment->ShowControls();
  return CPropertyPage::OnInitDialog();
}

void CDLGOutletBC::ShowControls() {
  // Checking one button is enough, as the exclusive group unchecks the other: going from
  // kOutletWaterLevel to kOutletRatingCurve takes a single setChecked(true). A type that has no
  // button is passed over and leaves the present choice standing.
  const OutletControls& state = m_values.controls;
  // The opening always checks one of the four.
  if (const auto checked = m_radioOfFlowType.find(state.checkedFlowType);
      checked != m_radioOfFlowType.end())
    checked->second->setChecked(true);
  for (const auto& [type, radio] : m_radioOfFlowType) radio->setEnabled(state.radiosEnabled);
  m_edits.Edit(OutletEdit::kFlowAngle)->setEnabled(state.flowAngleEnabled);
  m_edits.Edit(OutletEdit::kWaterSurfaceLevel)->setEnabled(state.waterLevelEnabled);
  m_edits.Edit(OutletEdit::kRatingCurveFile)->setEnabled(state.ratingCurveFileEnabled);
  m_edits.Edit(OutletEdit::kStageHydrographFile)->setEnabled(state.stageHydrographFileEnabled);
  // A click has already toggled the box, and this sets it to what the values hold. setChecked does
  // not emit clicked, so OnTidalEffects is not run again.
  m_tidal->setChecked(state.tidalChecked);
  m_tidal->setEnabled(state.tidalEnabled);
  m_deleteFlow->setEnabled(state.deleteFlowEnabled);
}

// The controls are all set again, but only the edits that change.shown names get new text, so the
// others keep what the user typed. The page is marked modified when the change asks for it, and
// the mark is not taken back here.
void CDLGOutletBC::Take(const EditChange<OutletEdit>& change) {
  ShowControls();
  m_edits.Show(m_values, change.shown);
  if (change.modified) SetModified(true);
}

std::optional<ControlRefusal> CDLGOutletBC::DoDataExchange(bool save) {
  // The first refused edit ends the exchange, and the sediment group is then left out of that
  // pass.
  if (auto refusal = m_edits.Exchange(m_values, save)) return refusal;
  m_sediment->Exchange(save);
  return std::nullopt;
}

void CDLGOutletBC::OnOpenBoundary() { Take(m_values.OnOpenBoundary()); }

void CDLGOutletBC::OnWaterSurfaceLevel() { Take(m_values.OnWaterSurfaceLevel()); }

void CDLGOutletBC::OnRatingCurve() { Take(m_values.OnRatingCurve()); }

void CDLGOutletBC::OnStageHydrograph() { Take(m_values.OnStageHydrograph()); }

void CDLGOutletBC::OnTidalEffects() { Take(m_values.OnTidalEffects()); }

void CDLGOutletBC::OnDeleteFlowBC() { Take(m_values.OnDeleteFlowBC()); }

// The sediment commands are passed on to the group, which exists only after OnInitDialog.
void CDLGOutletBC::OnImportSBCFile() { m_sediment->OnImportSBCFile(); }

void CDLGOutletBC::OnImportBBCFile() { m_sediment->OnImportBBCFile(); }

void CDLGOutletBC::OnDeleteSedimentBC() { m_sediment->OnDeleteSedimentBC(); }

bool CDLGOutletBC::SaveBoundaryCondition() {
  // A page that was not built has loaded nothing from its string, so it skips the store and
  // reports success.
  if (!IsInitialised()) return true;
  return m_values.SaveBoundaryCondition();
}
