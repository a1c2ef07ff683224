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

QLineEdit* CDLGOutletBC::MakeEdit(OutletEdit edit, const QString& label) {
  auto* control = new QLineEdit(this);
  control->setObjectName(IdOf(OutletEditOf(edit).id));
  SetControlLabel(control, label);
  connect(control, &QLineEdit::textEdited, this, [this] { SetModified(true); });
  m_edits[static_cast<std::size_t>(edit)] = control;
  return control;
}

QPushButton* CDLGOutletBC::MakeButton(int id, const QString& text,
                                      void (CDLGOutletBC::*handler)()) {
  auto* button = new QPushButton(text, this);
  button->setObjectName(IdOf(id));
  // Enter in an edit is the sheet's OK, as in every sheet.
  button->setAutoDefault(false);
  SetControlLabel(button, text);
  connect(button, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
  return button;
}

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
  m_flowRadios = new QButtonGroup(this);
  m_flowRadios->setExclusive(true);
  auto* grid = new QGridLayout(group);
  grid->addWidget(MakeRadio(kIdcOpenBoundaryRadio, kOutletOpenBoundary, kOpenBoundaryText,
                            &CDLGOutletBC::OnOpenBoundary),
                  0, 0, 1, 2);
  grid->addWidget(MakeRadio(kIdcWaterLevelRadio, kOutletWaterLevel, kWaterLevelText,
                            &CDLGOutletBC::OnWaterSurfaceLevel),
                  1, 0);
  grid->addWidget(MakeEdit(OutletEdit::kWaterSurfaceLevel, kWaterLevelText), 1, 1);
  grid->addWidget(MakeRadio(kIdcRatingCurveRadio, kOutletRatingCurve, kRatingCurveText,
                            &CDLGOutletBC::OnRatingCurve),
                  2, 0);
  grid->addWidget(MakeEdit(OutletEdit::kRatingCurveFile, kRatingCurveText), 2, 1);
  grid->addWidget(MakeRadio(kIdcStageHydrographRadio, kOutletStageHydrograph, kStageHydrographText,
                            &CDLGOutletBC::OnStageHydrograph),
                  3, 0);
  grid->addWidget(MakeEdit(OutletEdit::kStageHydrographFile, kStageHydrographText), 3, 1);
  QLineEdit* angle = MakeEdit(OutletEdit::kFlowAngle, "Flow Angle");
  grid->addWidget(MakeLabel("Flow Angle", angle), 4, 0);
  grid->addWidget(angle, 4, 1);

  m_tidal = new QCheckBox(kTidalText, group);
  m_tidal->setObjectName(IdOf(kIdcTidalEffects));
  SetControlLabel(m_tidal, kTidalText);
  connect(m_tidal, &QCheckBox::clicked, this, [this] { OnTidalEffects(); });
  m_deleteFlow =
      MakeButton(kIdcOutletDeleteFlowBC, "Delete Flow BC", &CDLGOutletBC::OnDeleteFlowBC);
  auto* row = new QHBoxLayout;
  row->addWidget(m_tidal);
  row->addWidget(m_deleteFlow);
  grid->addLayout(row, 5, 0, 1, 2);
  return group;
}

QWidget* CDLGOutletBC::MakeSedimentGroup() {
  auto* group = new QGroupBox("Sediment", this);
  auto* suspended = new QGroupBox("Suspended Load", group);
  auto* suspendedLayout = new QHBoxLayout(suspended);
  suspendedLayout->addWidget(
      MakeButton(kIdcOutletImportSBC, "Import SBC File", &CDLGOutletBC::OnImportSBCFile));
  suspendedLayout->addWidget(MakeEdit(OutletEdit::kSuspendedLoadFile, "Suspended Load"));
  // Kept for a bed-load file that a node-string file gives an outlet; never shown.
  auto* bedload = new QGroupBox("Bedload", group);
  auto* bedloadLayout = new QHBoxLayout(bedload);
  bedloadLayout->addWidget(
      MakeButton(kIdcOutletImportBBC, "Import BBC File", &CDLGOutletBC::OnImportBBCFile));
  bedloadLayout->addWidget(MakeEdit(OutletEdit::kBedloadFile, "Bedload"));
  bedload->hide();
  m_deleteSediment = MakeButton(kIdcOutletDeleteSedimentBC, "Delete Sediment BC",
                                &CDLGOutletBC::OnDeleteSedimentBC);
  auto* layout = new QVBoxLayout(group);
  layout->addWidget(suspended);
  layout->addWidget(bedload);
  layout->addWidget(m_deleteSediment, 0, Qt::AlignLeft);
  return group;
}

bool CDLGOutletBC::OnInitDialog() {
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(MakeFlowGroup());
  layout->addWidget(MakeSedimentGroup());
  layout->addStretch();
  m_values.OnInitDialog();
  ShowControls();
  return CPropertyPage::OnInitDialog();
}

void CDLGOutletBC::ShowControls() {
  const OutletControls& state = m_values.controls;
  // The opening always checks one of the four.
  if (const auto checked = m_radioOfFlowType.find(state.checkedFlowType);
      checked != m_radioOfFlowType.end())
    checked->second->setChecked(true);
  for (const auto& [type, radio] : m_radioOfFlowType) radio->setEnabled(state.radiosEnabled);
  Edit(OutletEdit::kFlowAngle)->setEnabled(state.flowAngleEnabled);
  Edit(OutletEdit::kWaterSurfaceLevel)->setEnabled(state.waterLevelEnabled);
  Edit(OutletEdit::kRatingCurveFile)->setEnabled(state.ratingCurveFileEnabled);
  Edit(OutletEdit::kStageHydrographFile)->setEnabled(state.stageHydrographFileEnabled);
  Edit(OutletEdit::kSuspendedLoadFile)->setEnabled(state.suspendedLoadFileEnabled);
  Edit(OutletEdit::kBedloadFile)->setEnabled(state.bedloadFileEnabled);
  m_tidal->setChecked(state.tidalChecked);
  m_tidal->setEnabled(state.tidalEnabled);
  m_deleteFlow->setEnabled(state.deleteFlowEnabled);
  m_deleteSediment->setEnabled(state.deleteSedimentEnabled);
}

void CDLGOutletBC::Take(const OutletChange& change) {
  ShowControls();
  for (const OutletEdit edit : change.shown)
    Edit(edit)->setText(QString::fromStdString(m_values.Text(edit)));
  if (change.modified) SetModified(true);
}

std::optional<ControlRefusal> CDLGOutletBC::DoDataExchange(bool save) {
  if (!save) {
    for (const OutletEditInfo& info : OutletEdits())
      Edit(info.edit)->setText(QString::fromStdString(m_values.Text(info.edit)));
    return std::nullopt;
  }
  std::array<std::string, kOutletEditCount> texts;
  for (std::size_t at = 0; at < texts.size(); ++at) texts[at] = m_edits[at]->text().toStdString();
  if (auto refusal = m_values.ReadEdits(texts))
    return ControlRefusal{Edit(refusal->edit), refusal->failure.message};
  return std::nullopt;
}

void CDLGOutletBC::OnOpenBoundary() { Take(m_values.OnOpenBoundary()); }

void CDLGOutletBC::OnWaterSurfaceLevel() { Take(m_values.OnWaterSurfaceLevel()); }

void CDLGOutletBC::OnRatingCurve() { Take(m_values.OnRatingCurve()); }

void CDLGOutletBC::OnStageHydrograph() { Take(m_values.OnStageHydrograph()); }

void CDLGOutletBC::OnTidalEffects() { Take(m_values.OnTidalEffects()); }

void CDLGOutletBC::OnDeleteFlowBC() { Take(m_values.OnDeleteFlowBC()); }

void CDLGOutletBC::OnImportSBCFile() { Take(m_values.OnImportSBCFile()); }

void CDLGOutletBC::OnImportBBCFile() { Take(m_values.OnImportBBCFile()); }

void CDLGOutletBC::OnDeleteSedimentBC() { Take(m_values.OnDeleteSedimentBC()); }

bool CDLGOutletBC::SaveBoundaryCondition() {
  if (!IsInitialised()) return true;
  return m_values.SaveBoundaryCondition();
}
