/*
 * Keeps the dialog's state in m_values and builds three kinds of control around it: the type list,
 * the ordinates edit and the buttons. The constructor opens the values, makes the controls, then
 * lets ShowValues and EnableButtons bring them to the screen. A pick from the list goes straight
 * into the values and the series buttons follow it. Both series buttons end in EditSeries, where
 * the typed number of ordinates is read before the editor opens and shown again after it closes.
 */
#include "dialogs/ui/DLGPointDischarge.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "dialogs/TimeSeriesEditor.h"
#include "dialogs/ui/ParameterPage.h"
#include "dialogs/ui/PropertySheet.h"

namespace {

constexpr int kTypeListId = 1392;
constexpr int kOrdinatesEditId = 1370;
constexpr int kDischargeButtonId = 1;
constexpr int kExitButtonId = 2;
constexpr int kChemicalButtonId = 3;
constexpr const char* kTypeLabel = "Select a Type";
constexpr const char* kOrdinatesLabel = "Number of Ordinates";

// Gives the label and the control the same wording: the label is the control's buddy, and
// SetControlLabel receives the text as well. The caller still has to place the label in a layout.
QLabel* LabelFor(const QString& text, QWidget* control, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setBuddy(control);
  CPropertyPage::SetControlLabel(control, text);
  return label;
}

}  // namespace

CDLGPointDischarge::CDLGPointDischarge(CNodeStringSegment* pointDischarge, const int* ordinates,
                                       QWidget* parent)
    : QDialog(parent), m_values(pointDischarge, ordinates ? *ordinates : 0) {
  setWindowTitle("View/Edit Point Discharge");
  // Comes before MakeControls, which asks the opened values whether there is a point discharge and
  // enables the type list accordingly.
  m_values.Open();
  MakeControls();
  ShowValues();
  EnableButtons();
}

// Both connections capture this and use m_values. That member is destroyed before the QDialog base
// deletes the child controls, so a late signal from the combo would reach values that no longer
// exist.
CDLGPointDischarge::~CDLGPointDischarge() {
  // The dialog hides as it is taken down, which ends the combo's editing: nothing of the dialog
  // may answer by then.
  m_typeList->lineEdit()->disconnect(this);
  m_typeList->disconnect(this);
}

QPushButton* CDLGPointDischarge::MakeButton(int id, const QString& text) {
  auto* button = new QPushButton(text, this);
  button->setObjectName(QString::number(id));
  // Enter goes to the default button alone, whichever button has the focus: it never exits.
  button->setAutoDefault(false);
  CPropertyPage::SetControlLabel(button, text);
  return button;
}

void CDLGPointDischarge::MakeControls() {
  m_typeList = new QComboBox(this);
  m_typeList->setObjectName(QString::number(kTypeListId));
  // A drop-down combo: the user may type, but only a pick from the list changes the type.
  m_typeList->setEditable(true);
  // Without this, Enter would add the typed text to the list as an entry of its own, with an index
  // that belongs to no type name.
  m_typeList->setInsertPolicy(QComboBox::NoInsert);
  // The entries keep the order of PointDischargeTypeNames, because the list index is what
  // ChooseType receives.
  for (const char* name : PointDischargeTypeNames()) m_typeList->addItem(QString::fromLatin1(name));
  m_typeList->setEnabled(m_values.HasPointDischarge());
  // activated comes from the user's choice and not from an index set by code, so ShowValues does
  // not choose the type a second time.
  connect(m_typeList, &QComboBox::activated, this, [this](int index) { OnSelchangeType(index); });
  // Text that was typed but not picked gives way to the entry of the current type on Enter or when
  // the field loses the focus.
  connect(m_typeList->lineEdit(), &QLineEdit::editingFinished, this,
          [this] { CParameterPage::ShowEntry(m_typeList, m_values.TypeIndex()); });

  m_ordinatesEdit = new QLineEdit(this);
  m_ordinatesEdit->setObjectName(QString::number(kOrdinatesEditId));

  m_dischargeButton = MakeButton(kDischargeButtonId, "Discharge Profile...");
  m_dischargeButton->setDefault(true);
  m_chemicalButton = MakeButton(kChemicalButtonId, "Chemical Mass Rate...");
  QPushButton* exit = MakeButton(kExitButtonId, "Exit");
  connect(m_dischargeButton, &QPushButton::clicked, this, [this] { OnDischargeProfile(); });
  connect(m_chemicalButton, &QPushButton::clicked, this, [this] { OnChemicalMassRate(); });
  // Leaving through Exit makes exec() return Rejected, so that result does not mean that nothing
  // was changed.
  connect(exit, &QPushButton::clicked, this, &QDialog::reject);

  auto* fields = new QGridLayout;
  fields->addWidget(LabelFor(kTypeLabel, m_typeList, this), 0, 0);
  fields->addWidget(m_typeList, 0, 1);
  fields->addWidget(LabelFor(kOrdinatesLabel, m_ordinatesEdit, this), 1, 0);
  fields->addWidget(m_ordinatesEdit, 1, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(m_dischargeButton);
  buttons->addWidget(m_chemicalButton);
  buttons->addWidget(exit);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addLayout(buttons);
}

void CDLGPointDischarge::ShowValues() {
  m_ordinatesEdit->setText(QString::fromStdString(m_values.OrdinatesText()));
  const QSignalBlocker quiet(m_typeList);
  CParameterPage::ShowEntry(m_typeList, m_values.TypeIndex());
}

// Has to run after each change of type, since the type decides through SeriesEnabled which of the
// two series can be edited.
void CDLGPointDischarge::EnableButtons() {
  CParameterPage::EnableSeriesButton(m_dischargeButton,
                                     m_values.SeriesEnabled(PointDischargeSeries::kDischarge));
  CParameterPage::EnableSeriesButton(m_chemicalButton,
                                     m_values.SeriesEnabled(PointDischargeSeries::kChemical));
}

void CDLGPointDischarge::OnSelchangeType(int index) {
  m_values.ChooseType(index);
  EnableButtons();
}

void CDLGPointDischarge::OnDischargeProfile() { EditSeries(PointDischargeSeries::kDischarge); }

void CDLGPointDischarge::OnChemicalMassRate() { EditSeries(PointDischargeSeries::kChemical); }

void CDLGPointDischarge::EditSeries(PointDischargeSeries series) {
  ITimeSeriesEditor* editor = InstalledTimeSeriesEditor();
  // The handlers are public and can be called without a click, so the test behind the button's
  // enabled state is repeated here. With no editor installed the call does nothing.
  if (!editor || !m_values.SeriesEnabled(series)) return;
  // A refused text is reported against the edit and no editor opens, so a series is edited only
  // with a number of ordinates that the values accepted.
  if (auto failure = m_values.ReadOrdinates(m_ordinatesEdit->text().toStdString())) {
    ReportEditRefusal(ControlRefusal{m_ordinatesEdit, failure->message});
    return;
  }
  m_values.EditSeries(series, *editor);
  ShowValues();
}
