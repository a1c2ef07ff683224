/*
 * Runs the simulation page: time, output, turbulence, unsteady flow and numerical settings. The
 * group builders create the widgets from the SimulationControl table and file the edits in m_edits
 * by control; m_values holds the settings between the record and the widgets. Time edits and the
 * quasi-steady box change m_values while the user works, whereas the two lists and the other edits
 * reach it in DoDataExchange. SaveParameters has the widgets read first and then lets m_values
 * write to the record, and either step can refuse.
 */
#include "dialogs/ui/DLGSimulationPmt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "formats/ModelParameterSet.h"
#include "platform/Platform.h"

namespace {

QString LabelOf(SimulationControl control) {
  return QString::fromLatin1(SimulationControlOf(control).label);
}

QString IdOf(SimulationControl control) { return QString::number(SimulationControlOf(control).id); }

}  // namespace

CDLGSimulationPmt::CDLGSimulationPmt(QWidget* parent)
    : CParameterPage("Simulation Parameters", parent) {}

CDLGSimulationPmt::~CDLGSimulationPmt() = default;

// Returns the group and hands its grid back through the reference. Column 0 is for labels, and
// column 1, with the edits, takes the spare width.
QGroupBox* CDLGSimulationPmt::MakeGroup(const char* title, QGridLayout*& grid) {
  auto* group = new QGroupBox(QString::fromLatin1(title), this);
  grid = new QGridLayout(group);
  grid->setColumnStretch(1, 1);
  return group;
}

// Each call adds a row below what the grid already holds, so the order of calls is the order on
// the page. In the turbulence group the label and the list fill rows 0 and 1, rowCount() is 2, and
// the coefficient goes to row 2.
QLineEdit* CDLGSimulationPmt::MakeEdit(SimulationControl control, QGridLayout* grid) {
  auto* edit = new QLineEdit(this);
  edit->setObjectName(IdOf(control));
  if (SimulationControlOf(control).kind == SimulationControlKind::kDigitsEdit)
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), edit));
  const int row = grid->rowCount();
  grid->addWidget(MakeLabel(LabelOf(control), edit), row, 0);
  grid->addWidget(edit, row, 1);
  // The exchange finds the edits by control, so every control in ExchangedEdits() needs a MakeEdit
  // call before the first exchange.
  m_edits[control] = edit;
  // The two time edits have their own handler because the total number of steps follows them key
  // by key. textEdited is raised by the user's typing and not by setText, so filling the page does
  // not start it.
  if (control == SimulationControl::kSimulationTime || control == SimulationControl::kTimeStep)
    connect(edit, &QLineEdit::textEdited, this, [this, control] { OnChangeTime(control); });
  else
    ConnectChangeValue(edit);
  // The check reads the text into a copy, so leaving an edit can bring up a refusal but does not
  // change m_values.
  CheckWhenLeft(edit, [this, control](const std::string& text) -> std::optional<std::string> {
    CSimulationPmtValues read = m_values;
    if (auto failure = read.ReadEdit(control, text)) return failure->message;
    return std::nullopt;
  });
  return edit;
}

QWidget* CDLGSimulationPmt::MakeTimeGroup() {
  QGridLayout* grid = nullptr;
  QGroupBox* group = MakeGroup(SimulationControlOf(SimulationControl::kSimulationTime).group, grid);
  MakeEdit(SimulationControl::kSimulationTime, grid);
  MakeEdit(SimulationControl::kTimeStep, grid);
  // The total is derived and so is a label, not an edit; its text can still be selected with the
  // mouse for copying.
  m_totalTimeSteps = new QLabel(group);
  m_totalTimeSteps->setObjectName(IdOf(SimulationControl::kTotalTimeSteps));
  m_totalTimeSteps->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  m_totalTimeSteps->setTextInteractionFlags(Qt::TextSelectableByMouse);
  const int row = grid->rowCount();
  grid->addWidget(MakeLabel(LabelOf(SimulationControl::kTotalTimeSteps), m_totalTimeSteps), row, 0);
  grid->addWidget(m_totalTimeSteps, row, 1);
  return group;
}

QWidget* CDLGSimulationPmt::MakeOutputGroup() {
  QGridLayout* grid = nullptr;
  QGroupBox* group =
      MakeGroup(SimulationControlOf(SimulationControl::kIntermediateFile).group, grid);
  for (const SimulationControl control :
       {SimulationControl::kIntermediateFile, SimulationControl::kHistoryFile,
        SimulationControl::kMonitorPoints, SimulationControl::kConvergence})
    MakeEdit(control, grid);
  return group;
}

// The list is left empty here; OnInitDialog adds the entries once all groups exist.
QWidget* CDLGSimulationPmt::MakeTurbulenceGroup() {
  QGridLayout* grid = nullptr;
  QGroupBox* group =
      MakeGroup(SimulationControlOf(SimulationControl::kTurbulenceModel).group, grid);
  m_turbulence = new QComboBox(group);
  m_turbulence->setObjectName(IdOf(SimulationControl::kTurbulenceModel));
  grid->addWidget(MakeLabel(LabelOf(SimulationControl::kTurbulenceModel), m_turbulence), 0, 0, 1,
                  2);
  grid->addWidget(m_turbulence, 1, 0, 1, 2);
  // activated is raised only by the user's pick, even of the entry already shown. Setting the
  // index from the exchange therefore leaves the coefficient edit's enabled state alone.
  connect(m_turbulence, &QComboBox::activated, this, [this] { OnSelchangeTurbulence(); });
  MakeEdit(SimulationControl::kViscosityCoefficient, grid);
  return group;
}

QWidget* CDLGSimulationPmt::MakeUnsteadyGroup() {
  QGridLayout* grid = nullptr;
  QGroupBox* group = MakeGroup(SimulationControlOf(SimulationControl::kQuasiSteady).group, grid);
  m_quasiSteady = new QCheckBox(LabelOf(SimulationControl::kQuasiSteady), group);
  m_quasiSteady->setObjectName(IdOf(SimulationControl::kQuasiSteady));
  SetControlLabel(m_quasiSteady, LabelOf(SimulationControl::kQuasiSteady));
  grid->addWidget(m_quasiSteady, 0, 0, 1, 2);
  // clicked is not raised by setChecked, so the exchange and OnQuasiSteady can set the box without
  // toggling the value again.
  connect(m_quasiSteady, &QCheckBox::clicked, this, [this] { OnQuasiSteady(); });
  MakeEdit(SimulationControl::kSteadySteps, grid);
  return group;
}

QWidget* CDLGSimulationPmt::MakeNumericalGroup() {
  QGridLayout* grid = nullptr;
  QGroupBox* group = MakeGroup(SimulationControlOf(SimulationControl::kWallSlipness).group, grid);
  MakeEdit(SimulationControl::kWallSlipness, grid);
  MakeEdit(SimulationControl::kDryDepth, grid);
  m_iterationMethod = new QComboBox(group);
  m_iterationMethod->setObjectName(IdOf(SimulationControl::kIterationMethod));
  m_iterationMethod->setEditable(true);
  // What is typed stays typed: it is neither added to the list nor completed into an entry.
  m_iterationMethod->setInsertPolicy(QComboBox::NoInsert);
  m_iterationMethod->setCompleter(nullptr);
  const int row = grid->rowCount();
  grid->addWidget(MakeLabel(LabelOf(SimulationControl::kIterationMethod), m_iterationMethod), row,
                  0);
  grid->addWidget(m_iterationMethod, row, 1);
  return group;
}

// The groups come first, since everything after them uses their widgets. The values are loaded
// before the steps edit and the total are set up, as both are worked out from m_values. Without a
// record the page shows the values m_values was created with.
bool CDLGSimulationPmt::OnInitDialog() {
  auto* columns = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  left->addWidget(MakeTimeGroup());
  left->addWidget(MakeOutputGroup());
  left->addStretch();
  auto* right = new QVBoxLayout;
  right->addWidget(MakeTurbulenceGroup());
  right->addWidget(MakeUnsteadyGroup());
  right->addWidget(MakeNumericalGroup());
  right->addStretch();
  columns->addLayout(left);
  columns->addLayout(right);

  // The position of an entry in the list is what m_values keeps as turbulenceIndex, so the entries
  // must be added in the order of TurbulenceChoices().
  for (const TurbulenceChoice& choice : TurbulenceChoices())
    m_turbulence->addItem(QString::fromLatin1(choice.entry));
  if (const CModelParameterSet* record = Record()) m_values.Load(*record);
  m_edits[SimulationControl::kSteadySteps]->setEnabled(m_values.SteadyStepsEnabled());
  m_iterationMethod->clear();
  for (const char* method : IterationMethods()) m_iterationMethod->addItem(method);
  ShowTotalTimeSteps();
  // The coefficient edit opens enabled whatever the model: only a change of model decides.
  m_edits[SimulationControl::kViscosityCoefficient]->setEnabled(true);
  return CParameterPage::OnInitDialog();
}

// With save set, the widgets are read into m_values, otherwise m_values is shown. A refusal names
// the edit at fault; values read before it stay in m_values, and later edits are not read. The
// quasi-steady box is not read here because OnQuasiSteady has already stored its state.
std::optional<ControlRefusal> CDLGSimulationPmt::DoDataExchange(bool save) {
  if (save) {
    m_values.turbulenceIndex = m_turbulence->currentIndex();
    m_values.iterationIndex = ShownIterationIndex();
    // In order, each value taken until one is refused, as the framework's exchange does.
    for (const SimulationControl control : CSimulationPmtValues::ExchangedEdits()) {
      QLineEdit* edit = m_edits.at(control);
      if (auto failure = m_values.ReadEdit(control, edit->text().toStdString()))
        return ControlRefusal{edit, failure->message};
    }
    return std::nullopt;
  }
  for (const SimulationControl control : CSimulationPmtValues::ExchangedEdits())
    m_edits.at(control)->setText(QString::fromStdString(m_values.EditTextOf(control)));
  m_quasiSteady->setChecked(m_values.quasiSteadyState == 1);
  // The blockers last until the function returns and keep both lists from announcing these index
  // changes as if something had been chosen.
  const QSignalBlocker quietTurbulence(m_turbulence);
  m_turbulence->setCurrentIndex(m_values.turbulenceIndex);
  const QSignalBlocker quietMethod(m_iterationMethod);
  m_iterationMethod->setCurrentIndex(m_values.iterationIndex);
  return std::nullopt;
}

// Goes by the shown text and not by currentIndex(), because typed text is not added to the list
// and may differ from the current entry. The match is exact and case-sensitive; text that is no
// entry gives -1.
int CDLGSimulationPmt::ShownIterationIndex() const {
  return m_iterationMethod->findText(m_iterationMethod->currentText(),
                                     Qt::MatchExactly | Qt::MatchCaseSensitive);
}

// When the values give no total, the label keeps the one it showed before.
void CDLGSimulationPmt::ShowTotalTimeSteps() {
  if (const auto total = m_values.TotalTimeSteps())
    m_totalTimeSteps->setText(QString::fromStdString(*total));
}

void CDLGSimulationPmt::OnChangeTime(SimulationControl control) {
  // The refusal's message box runs while the handler does; what reaches the edit meanwhile
  // must not open a second one.
  if (m_changingTime) return;
  // The rollback clears the flag again on leaving the function, so the next key is handled as
  // usual.
  const QScopedValueRollback<bool> busy(m_changingTime, true);
  QLineEdit* edit = m_edits.at(control);
  const std::string text = edit->text().toStdString();
  // A number half typed ("", "-", "2e-") waits for the user to leave the edit; text that no
  // further key makes a number is refused at once. Either way the total keeps the last value.
  if (!IsNumberBeingTyped(text))
    if (const auto failure = m_values.ReadEdit(control, text))
      ReportEditRefusal({edit, failure->message});
  ShowTotalTimeSteps();
  SetModified(true);
}

// The value is toggled first, and the box is then set from it, so the two cannot drift apart. The
// steps edit's present text goes into the toggle, and the text that comes back is the one shown
// for the new state.
void CDLGSimulationPmt::OnQuasiSteady() {
  SetModified(true);
  QLineEdit* steps = m_edits.at(SimulationControl::kSteadySteps);
  steps->setText(QString::fromStdString(m_values.ToggleQuasiSteady(steps->text().toStdString())));
  steps->setEnabled(m_values.SteadyStepsEnabled());
  m_quasiSteady->setChecked(m_values.quasiSteadyState == 1);
}

// The index is taken from the list because m_values.turbulenceIndex still holds the earlier choice
// until the next exchange with save set.
void CDLGSimulationPmt::OnSelchangeTurbulence() {
  m_edits.at(SimulationControl::kViscosityCoefficient)
      ->setEnabled(CSimulationPmtValues::ViscosityEnabledFor(m_turbulence->currentIndex()));
  SetModified(true);
}

// Returns false when a value is refused, and true when it is stored or there is nothing to do.
bool CDLGSimulationPmt::SaveParameters() {
  // A page never shown still shows the record as it is; without a record there is nothing to
  // store into.
  CModelParameterSet* record = Record();
  if (!IsInitialised() || !record) return true;
  // Reading the widgets comes before Save, which writes from m_values; if an edit is refused here,
  // the record is not touched.
  if (!UpdateData(true)) return false;
  // Values that were each readable can still be refused on saving. The message is shown first,
  // then the edit at fault gets the focus with its text selected, so that typing replaces it.
  if (const auto refusal = m_values.Save(*record)) {
    ShowMessage(refusal->message, refusal->caption, MessageButtons::Ok, MessageIcon::Exclamation);
    QLineEdit* edit = m_edits.at(refusal->control);
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
    return false;
  }
  return true;
}
