/*
 * Builds a dialog from four stacked parts and exchanges its edits with m_values. The edits sit in
 * m_edits, indexed by FishHabitatEdit, and the same index finds their id and label in
 * FishHabitatEdits(). Choosing a model or completing a step changes m_values first and then
 * refills the controls through UpdateData(false). Typing goes the other way, through EditTexts
 * into m_values, without a refill.
 */
#include "dialogs/ui/DLGFishHabitat.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "dialogs/ui/ParameterPage.h"

namespace {

QString IdOf(int id) { return QString::number(id); }

// The enum value is used as the index into the table, so the order of the table and of the enum
// must agree.
QString LabelOf(FishHabitatEdit edit) {
  return QString::fromLatin1(FishHabitatEdits()[static_cast<std::size_t>(edit)].label);
}

}  // namespace

CDLGFishHabitat::CDLGFishHabitat(const std::string& programFolder, QWidget* parent)
    : QDialog(parent), m_values(programFolder) {
  setWindowTitle(kFishHabitatCaption);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(MakeModelGroup());
  layout->addWidget(MakeVariablesGroup());
  layout->addWidget(MakeResultsGroup());
  layout->addWidget(MakeButtonRow());
  // Comes last because it fills the edits, the description and the model list, which the group
  // builders above create.
  UpdateData(false);
}

CDLGFishHabitat::~CDLGFishHabitat() = default;

// Has to be called for every FishHabitatEdit while the dialog is built, since EditTexts
// dereferences each slot of m_edits without a null test.
QLineEdit* CDLGFishHabitat::MakeEdit(FishHabitatEdit edit) {
  auto* control = new QLineEdit(this);
  control->setObjectName(IdOf(FishHabitatEdits()[static_cast<std::size_t>(edit)].id));
  m_edits[static_cast<std::size_t>(edit)] = control;
  return control;
}

QLabel* CDLGFishHabitat::MakeLabel(FishHabitatEdit edit) {
  // The edit must already have been made by MakeEdit; before that its slot is null and the label
  // would have no buddy.
  QLineEdit* control = m_edits[static_cast<std::size_t>(edit)];
  auto* label = new QLabel(LabelOf(edit), this);
  label->setBuddy(control);
  CPropertyPage::SetControlLabel(control, LabelOf(edit));
  return label;
}

QPushButton* CDLGFishHabitat::MakeButton(const FishHabitatControl& control) {
  auto* button = new QPushButton(QString::fromLatin1(control.label), this);
  button->setObjectName(IdOf(control.id));
  CPropertyPage::SetControlLabel(button, QString::fromLatin1(control.label));
  return button;
}

QWidget* CDLGFishHabitat::MakeModelGroup() {
  auto* group = new QGroupBox(kSelectModelGroup, this);
  m_modelList = new QComboBox(group);
  m_modelList->setObjectName(IdOf(kFishModelList.id));
  // A drop-down combo: the user may type, but only a pick from the list chooses a model.
  m_modelList->setEditable(true);
  m_modelList->setInsertPolicy(QComboBox::NoInsert);
  for (const char* name : FishModelNames()) m_modelList->addItem(QString::fromLatin1(name));
  CPropertyPage::SetControlLabel(m_modelList, kFishModelList.label);
  connect(m_modelList, &QComboBox::activated, this, [this](int index) { OnSelectModel(index); });
  // Typed text that names no entry goes back to the entry shown. Also heard while the dialog
  // is destroyed (the focus leaves), so the combo alone is reached.
  connect(m_modelList->lineEdit(), &QLineEdit::editingFinished, m_modelList,
          [list = m_modelList] { CParameterPage::ShowEntry(list, list->currentIndex()); });
  auto* layout = new QVBoxLayout(group);
  layout->addWidget(m_modelList);
  return group;
}

QWidget* CDLGFishHabitat::MakeVariablesGroup() {
  auto* group = new QGroupBox(kModelVariablesGroup, this);
  m_description = new QLabel(QString::fromLatin1(kVariableDescription.label), group);
  m_description->setObjectName(IdOf(kVariableDescription.id));
  m_description->setFrameStyle(QFrame::Panel | QFrame::Sunken);

  QLineEdit* value = MakeEdit(kVariableValueEdit);
  // Only the user's typing is kept as the variable; the dialog's own fill is not.
  connect(value, &QLineEdit::textEdited, this, [this] { OnChangeValue(); });
  QPushButton* previous = MakeButton(kPreviousVariableButton);
  QLineEdit* number = MakeEdit(kVariableNumberEdit);
  QPushButton* next = MakeButton(kNextVariableButton);
  connect(previous, &QPushButton::clicked, this, [this] { OnPreviousVariable(); });
  connect(next, &QPushButton::clicked, this, [this] { OnNextVariable(); });
  QLineEdit* count = MakeEdit(kVariableCountEdit);
  count->setEnabled(false);

  // The edits and buttons were created as children of the dialog; adding them to a layout set on
  // the group makes them children of the group.
  auto* grid = new QGridLayout(group);
  grid->addWidget(m_description, 0, 0, 1, 3);
  grid->addWidget(value, 0, 3);
  grid->addWidget(previous, 1, 0);
  grid->addWidget(number, 1, 1);
  grid->addWidget(next, 1, 2);
  grid->addWidget(MakeLabel(kVariableCountEdit), 2, 0, 1, 3);
  grid->addWidget(count, 2, 3);
  grid->setColumnStretch(0, 1);
  return group;
}

QWidget* CDLGFishHabitat::MakeResultsGroup() {
  auto* group = new QGroupBox(kFishIndexResultsGroup, this);
  auto* grid = new QGridLayout(group);
  for (int r = 0; r < kFishResultCount; ++r) {
    // Relies on the result edits being consecutive enum values starting at kFoodEdit.
    const auto edit = static_cast<FishHabitatEdit>(kFoodEdit + r);
    QLineEdit* control = MakeEdit(edit);
    // Two columns of label and edit.
    const int row = r % 3;
    // Each pair of columns holds three results: r = 4 gives row 1, with the label in column 2 and
    // the edit in column 3.
    const int column = 2 * (r / 3);
    grid->addWidget(MakeLabel(edit), row, column);
    grid->addWidget(control, row, column + 1);
  }
  return group;
}

QWidget* CDLGFishHabitat::MakeButtonRow() {
  auto* row = new QWidget(this);
  auto* layout = new QHBoxLayout(row);
  // The row lies inside the outer layout, which has margins of its own; without this the buttons
  // would be indented further than the groups.
  layout->setContentsMargins(0, 0, 0, 0);
  QPushButton* save = MakeButton(kSaveResultsButton);
  QPushButton* simulate = MakeButton(kSimulateButton);
  QPushButton* exit = MakeButton(kExitButton);
  // Enter presses this button unless another push button has the focus, as buttons in a QDialog
  // are auto-default.
  simulate->setDefault(true);
  connect(save, &QPushButton::clicked, this, [this] { OnSaveResults(); });
  connect(simulate, &QPushButton::clicked, this, &CDLGFishHabitat::accept);
  connect(exit, &QPushButton::clicked, this, &CDLGFishHabitat::reject);
  layout->addWidget(save);
  layout->addStretch();
  layout->addWidget(simulate);
  layout->addWidget(exit);
  return row;
}

std::array<std::string, kFishHabitatEditCount> CDLGFishHabitat::EditTexts() const {
  std::array<std::string, kFishHabitatEditCount> texts;
  for (std::size_t edit = 0; edit < texts.size(); ++edit)
    texts[edit] = m_edits[edit]->text().toStdString();
  return texts;
}

bool CDLGFishHabitat::UpdateData(bool save) {
  if (const std::optional<ControlRefusal> refusal =
          CParameterPage::ExchangeEdits(m_edits, m_values, save)) {
    ReportEditRefusal(*refusal);
    return false;
  }
  // The description and the model list are only shown, not read back, so saving ends with the
  // edits.
  if (save) return true;
  m_description->setText(QString::fromStdString(m_values.description));
  const QSignalBlocker quiet(m_modelList);
  // modelType counts from 1 and the list from 0, so model type 3 shows entry 2. Without a model,
  // -1 shows no entry.
  CParameterPage::ShowEntry(m_modelList, m_values.HasModel() ? m_values.modelType - 1 : -1);
  return true;
}

void CDLGFishHabitat::OnSelectModel(int index) {
  m_values.OnSelectModel(index);
  // Replaces the texts of all edits and the description with what m_values holds after the choice.
  UpdateData(false);
}

// The current texts go along with the step, so m_values can refuse a typed value before moving on;
// ShowStep deals with either outcome.
void CDLGFishHabitat::OnNextVariable() { ShowStep(m_values.OnNextVariable(EditTexts())); }

void CDLGFishHabitat::OnPreviousVariable() { ShowStep(m_values.OnPreviousVariable(EditTexts())); }

void CDLGFishHabitat::ShowStep(const std::optional<FishHabitatRefusal>& refusal) {
  if (!refusal) {
    UpdateData(false);
    return;
  }
  // The controls are not refilled after a refusal, so the refused text stays in its edit to be
  // corrected.
  ReportEditRefusal({m_edits[static_cast<std::size_t>(refusal->edit)], refusal->failure.message});
}

// Runs on each keystroke in the value edit. It does not refill the controls, which would replace
// the text and move the cursor while the user types.
void CDLGFishHabitat::OnChangeValue() { m_values.OnChangeValue(EditTexts()); }

void CDLGFishHabitat::OnSaveResults() { m_values.OnSaveResults(); }

void CDLGFishHabitat::accept() {
  if (!UpdateData(true)) return;
  QDialog::accept();
}
