#include "dialogs/ui/DLGFlwSedBC.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr const char* kTotalDischargeText = "Total Discharge (m^3/s)";
constexpr const char* kHydrographText = "Discharge Hydrograph";

QString IdOf(int id) { return QString::number(id); }

}  // namespace

CDLGFlwSedBC::CDLGFlwSedBC(QWidget* parent) : CPropertyPage("Flow and Sediment", parent) {}

CDLGFlwSedBC::~CDLGFlwSedBC() = default;

QLineEdit* CDLGFlwSedBC::MakeEdit(FlwSedEdit edit, const QString& label) {
  auto* control = new QLineEdit(this);
  control->setObjectName(IdOf(FlwSedEditOf(edit).id));
  SetControlLabel(control, label);
  connect(control, &QLineEdit::textEdited, this, [this] { SetModified(true); });
  m_edits[static_cast<std::size_t>(edit)] = control;
  return control;
}

QPushButton* CDLGFlwSedBC::MakeButton(int id, const QString& text,
                                      void (CDLGFlwSedBC::*handler)()) {
  auto* button = new QPushButton(text, this);
  button->setObjectName(IdOf(id));
  // Enter in an edit is the sheet's OK, as in every sheet.
  button->setAutoDefault(false);
  SetControlLabel(button, text);
  connect(button, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
  return button;
}

QWidget* CDLGFlwSedBC::MakeFlowGroup() {
  auto* group = new QGroupBox("Flow", this);
  // Two groups of one button each: the page checks and unchecks them itself.
  m_totalDischargeRadio = new QRadioButton(kTotalDischargeText, group);
  m_totalDischargeRadio->setObjectName(IdOf(kIdcTotalDischargeRadio));
  m_totalDischargeRadio->setAutoExclusive(false);
  SetControlLabel(m_totalDischargeRadio, kTotalDischargeText);
  connect(m_totalDischargeRadio, &QRadioButton::clicked, this, [this] { OnTotalDischarge(); });
  m_hydrographRadio = new QRadioButton(kHydrographText, group);
  m_hydrographRadio->setObjectName(IdOf(kIdcHydrographRadio));
  m_hydrographRadio->setAutoExclusive(false);
  SetControlLabel(m_hydrographRadio, kHydrographText);
  connect(m_hydrographRadio, &QRadioButton::clicked, this, [this] { OnDischargeHydrograph(); });

  QLineEdit* angle = MakeEdit(FlwSedEdit::kFlowAngle, "Flow Angle");
  auto* grid = new QGridLayout(group);
  grid->addWidget(m_totalDischargeRadio, 0, 0);
  grid->addWidget(MakeEdit(FlwSedEdit::kTotalDischarge, kTotalDischargeText), 0, 1);
  grid->addWidget(m_hydrographRadio, 1, 0);
  grid->addWidget(MakeEdit(FlwSedEdit::kHydrographFile, kHydrographText), 1, 1);
  grid->addWidget(MakeLabel("Flow Angle", angle), 2, 0);
  grid->addWidget(angle, 2, 1);
  m_deleteFlow = MakeButton(kIdcInletDeleteFlowBC, "Delete Flow BC", &CDLGFlwSedBC::OnDeleteFlowBC);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(m_deleteFlow);
  buttons->addWidget(
      MakeButton(kIdcPlotHydrograph, "Plot Hydrograph", &CDLGFlwSedBC::OnPlotHydrograph));
  grid->addLayout(buttons, 3, 0, 1, 2);
  return group;
}

QWidget* CDLGFlwSedBC::MakeSedimentGroup() {
  auto* group = new QGroupBox("Sediment", this);
  auto* suspended = new QGroupBox("Suspended Load", group);
  auto* suspendedLayout = new QHBoxLayout(suspended);
  suspendedLayout->addWidget(
      MakeButton(kIdcInletImportSBC, "Import SBC File", &CDLGFlwSedBC::OnImportSBCFile));
  suspendedLayout->addWidget(MakeEdit(FlwSedEdit::kSuspendedLoadFile, "Suspended Load"));
  auto* bedload = new QGroupBox("Bedload", group);
  auto* bedloadLayout = new QHBoxLayout(bedload);
  bedloadLayout->addWidget(
      MakeButton(kIdcInletImportBBC, "Import BBC File", &CDLGFlwSedBC::OnImportBBCFile));
  bedloadLayout->addWidget(MakeEdit(FlwSedEdit::kBedloadFile, "Bedload"));
  m_deleteSediment = MakeButton(kIdcInletDeleteSedimentBC, "Delete Sediment BC",
                                &CDLGFlwSedBC::OnDeleteSedimentBC);
  auto* layout = new QVBoxLayout(group);
  layout->addWidget(suspended);
  layout->addWidget(bedload);
  layout->addWidget(m_deleteSediment, 0, Qt::AlignLeft);
  return group;
}

bool CDLGFlwSedBC::OnInitDialog() {
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(MakeFlowGroup());
  layout->addWidget(MakeSedimentGroup());
  layout->addStretch();
  m_values.OnInitDialog();
  ShowControls();
  return CPropertyPage::OnInitDialog();
}

void CDLGFlwSedBC::ShowControls() {
  const FlwSedControls& state = m_values.controls;
  m_totalDischargeRadio->setChecked(state.totalDischargeChecked);
  m_hydrographRadio->setChecked(state.hydrographChecked);
  Edit(FlwSedEdit::kTotalDischarge)->setEnabled(state.totalDischargeEnabled);
  Edit(FlwSedEdit::kHydrographFile)->setEnabled(state.hydrographFileEnabled);
  Edit(FlwSedEdit::kSuspendedLoadFile)->setEnabled(state.suspendedLoadFileEnabled);
  Edit(FlwSedEdit::kBedloadFile)->setEnabled(state.bedloadFileEnabled);
  m_deleteFlow->setEnabled(state.deleteFlowEnabled);
  m_deleteSediment->setEnabled(state.deleteSedimentEnabled);
}

void CDLGFlwSedBC::Take(const FlwSedChange& change) {
  ShowControls();
  for (const FlwSedEdit edit : change.shown)
    Edit(edit)->setText(QString::fromStdString(m_values.Text(edit)));
  if (change.modified) SetModified(true);
}

std::optional<ControlRefusal> CDLGFlwSedBC::DoDataExchange(bool save) {
  if (!save) {
    for (const FlwSedEditInfo& info : FlwSedEdits())
      Edit(info.edit)->setText(QString::fromStdString(m_values.Text(info.edit)));
    return std::nullopt;
  }
  std::array<std::string, kFlwSedEditCount> texts;
  for (std::size_t at = 0; at < texts.size(); ++at) texts[at] = m_edits[at]->text().toStdString();
  if (auto refusal = m_values.ReadEdits(texts))
    return ControlRefusal{Edit(refusal->edit), refusal->failure.message};
  return std::nullopt;
}

void CDLGFlwSedBC::OnTotalDischarge() { Take(m_values.OnTotalDischarge()); }

void CDLGFlwSedBC::OnDischargeHydrograph() { Take(m_values.OnDischargeHydrograph()); }

void CDLGFlwSedBC::OnDeleteFlowBC() { Take(m_values.OnDeleteFlowBC()); }

void CDLGFlwSedBC::OnImportSBCFile() { Take(m_values.OnImportSBCFile()); }

void CDLGFlwSedBC::OnImportBBCFile() { Take(m_values.OnImportBBCFile()); }

void CDLGFlwSedBC::OnDeleteSedimentBC() { Take(m_values.OnDeleteSedimentBC()); }

void CDLGFlwSedBC::OnPlotHydrograph() {
  // The hydrograph shown is the one the edit names; a refused edit has shown its message.
  if (!UpdateData(true)) return;
  m_values.OnPlotHydrograph();
}

bool CDLGFlwSedBC::SaveBoundaryCondition() {
  if (!IsInitialised()) return true;
  return m_values.SaveBoundaryCondition();
}
