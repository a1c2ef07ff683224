/*
 * Builds the controls of the inlet page and keeps them in step with m_values, which decides what
 * is checked, enabled and shown. A click runs a handler of m_values, and Take carries the change
 * it returns back to the controls. Typed text moves in DoDataExchange, the flow edits first and
 * the sediment group after them. The widgets exist only once OnInitDialog has run, so the handlers
 * depend on it and SaveBoundaryCondition asks for it.
 */
#include "dialogs/ui/DLGFlwSedBC.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "dialogs/ui/SedimentBoundaryGroup.h"

CDLGFlwSedBC::CDLGFlwSedBC(QWidget* parent) : CPropertyPage("Flow and Sediment", parent) {}

CDLGFlwSedBC::~CDLGFlwSedBC() = default;

// The radio button beside the edit it enables, named as the edit is. Each button is a group of
// its own: the page checks and unchecks them itself.
QRadioButton* CDLGFlwSedBC::MakeRadio(int id, FlwSedEdit edit, QWidget* parent) {
  const QString text = QString::fromUtf8(m_edits.Info(edit).label);
  auto* radio = new QRadioButton(text, parent);
  radio->setObjectName(QString::number(id));
  // Both buttons share the group box as parent, so Qt would treat them as one exclusive set and
  // refuse to uncheck the checked one. ShowControls could then not show both unchecked.
  radio->setAutoExclusive(false);
  SetControlLabel(radio, text);
  return radio;
}

QWidget* CDLGFlwSedBC::MakeFlowGroup() {
  auto* group = new QGroupBox("Flow", this);
  m_totalDischargeRadio = MakeRadio(kIdcTotalDischargeRadio, FlwSedEdit::kTotalDischarge, group);
  connect(m_totalDischargeRadio, &QRadioButton::clicked, this, [this] { OnTotalDischarge(); });
  m_hydrographRadio = MakeRadio(kIdcHydrographRadio, FlwSedEdit::kHydrographFile, group);
  connect(m_hydrographRadio, &QRadioButton::clicked, this, [this] { OnDischargeHydrograph(); });

  QLineEdit* angle = m_edits.Make(FlwSedEdit::kFlowAngle);
  auto* grid = new QGridLayout(group);
  grid->addWidget(m_totalDischargeRadio, 0, 0);
  grid->addWidget(m_edits.Make(FlwSedEdit::kTotalDischarge), 0, 1);
  grid->addWidget(m_hydrographRadio, 1, 0);
  grid->addWidget(m_edits.Make(FlwSedEdit::kHydrographFile), 1, 1);
  grid->addWidget(m_edits.MakeLabel(FlwSedEdit::kFlowAngle), 2, 0);
  grid->addWidget(angle, 2, 1);
  m_deleteFlow = MakePushButton(kIdcInletDeleteFlowBC, "Delete Flow BC");
  connect(m_deleteFlow, &QPushButton::clicked, this, [this] { OnDeleteFlowBC(); });
  QPushButton* plot = MakePushButton(kIdcPlotHydrograph, "Plot Hydrograph");
  connect(plot, &QPushButton::clicked, this, [this] { OnPlotHydrograph(); });
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(m_deleteFlow);
  buttons->addWidget(plot);
  // The button row takes row 3 and spans both columns of the grid.
  grid->addLayout(buttons, 3, 0, 1, 2);
  return group;
}

bool CDLGFlwSedBC::OnInitDialog() {
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(MakeFlowGroup());
  m_sediment = new CSedimentBoundaryGroup(m_values.sediment, *this);
  layout->addWidget(m_sediment);
  layout->addStretch();
  // The order matters: ShowControls dereferences the widgets made above and reads the state that
  // this call prepares.
  m_values.OnInitDialog();
  ShowControls();
  m_sediment->ShowControls();
  return CPropertyPage::OnInitDialog();
}

void CDLGFlwSedBC::ShowControls() {
  const FlwSedControls& state = m_values.controls;
  m_totalDischargeRadio->setChecked(state.totalDischargeChecked);
  m_hydrographRadio->setChecked(state.hydrographChecked);
  m_edits.Edit(FlwSedEdit::kTotalDischarge)->setEnabled(state.totalDischargeEnabled);
  m_edits.Edit(FlwSedEdit::kHydrographFile)->setEnabled(state.hydrographFileEnabled);
  m_deleteFlow->setEnabled(state.deleteFlowEnabled);
}

// The whole control state is set again, but text is rewritten only for what change.shown names.
// The modified mark is only raised here; a change without it leaves an earlier mark standing.
void CDLGFlwSedBC::Take(const EditChange<FlwSedEdit>& change) {
  ShowControls();
  m_edits.Show(m_values, change.shown);
  if (change.modified) SetModified(true);
}

std::optional<ControlRefusal> CDLGFlwSedBC::DoDataExchange(bool save) {
  // A refused flow edit ends the exchange here, so the sediment group is not exchanged in that
  // pass.
  if (auto refusal = m_edits.Exchange(m_values, save)) return refusal;
  m_sediment->Exchange(save);
  return std::nullopt;
}

void CDLGFlwSedBC::OnTotalDischarge() { Take(m_values.OnTotalDischarge()); }

void CDLGFlwSedBC::OnDischargeHydrograph() { Take(m_values.OnDischargeHydrograph()); }

void CDLGFlwSedBC::OnDeleteFlowBC() { Take(m_values.OnDeleteFlowBC()); }

void CDLGFlwSedBC::OnImportSBCFile() { m_sediment->OnImportSBCFile(); }

void CDLGFlwSedBC::OnImportBBCFile() { m_sediment->OnImportBBCFile(); }

void CDLGFlwSedBC::OnDeleteSedimentBC() { m_sediment->OnDeleteSedimentBC(); }

void CDLGFlwSedBC::OnPlotHydrograph() {
  // The hydrograph shown is the one the edit names; a refused edit has shown its message.
  if (!UpdateData(true)) return;
  m_values.OnPlotHydrograph();
}

bool CDLGFlwSedBC::SaveBoundaryCondition() {
  // m_values.OnInitDialog runs only when the page is built. Before that there is nothing loaded to
  // store, and the skip counts as success.
  if (!IsInitialised()) return true;
  return m_values.SaveBoundaryCondition();
}
