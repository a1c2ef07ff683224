/*
 * Runs a modal dialog over a CCasePropertiesValues object, which holds the data and carries out
 * the actions while the widgets show its state. Construction builds the controls and fills them,
 * so the dialog is complete before it is shown. Choosing a run hands its name to the values and
 * redraws the table from their rows, and the view buttons are passed straight on. Both ways of
 * ending the dialog inform the values before QDialog closes it.
 */
#include "dialogs/ui/DLGCaseProperties.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include "dialogs/ui/PropertySheet.h"

namespace {

QPushButton* MakeButton(const char* name, const QString& text, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(name);
  CPropertyPage::SetControlLabel(button, text);
  // Push buttons in a QDialog are auto-default unless told otherwise, and a focused one would then
  // take Enter. Turning this off leaves Enter to the button made the default, which is OK.
  button->setAutoDefault(false);
  return button;
}

// A number shown, not taken back: what is typed there is never stored.
QLineEdit* MakeNumberEdit(const char* name, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  edit->setReadOnly(true);
  edit->setAlignment(Qt::AlignRight);
  return edit;
}

QLabel* MakeLabel(const QString& text, QWidget* control, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setBuddy(control);
  CPropertyPage::SetControlLabel(control, text);
  return label;
}

}  // namespace

CDLGCaseProperties::CDLGCaseProperties(CProject* project, const std::string& projectName,
                                       CCaseDataList* dataStore, const int* caseNumber,
                                       IBoundaryDialogsHost& boundaryDialogs,
                                       IParameterSheetHost& parameterSheets, QWidget* parent)
    : QDialog(parent),
      m_values(project, projectName, dataStore, caseNumber, boundaryDialogs, parameterSheets) {
  setModal(true);
  // The controls must be built first: OnInitDialog writes to them through member pointers that are
  // null until then.
  BuildControls();
  OnInitDialog();
}

void CDLGCaseProperties::BuildControls() {
  m_okButton = MakeButton("okButton", "OK", this);
  m_cancelButton = MakeButton("cancelButton", "Cancel", this);
  m_okButton->setDefault(true);
  // accept and reject are virtual, so these connections run the overrides below, not just
  // QDialog's own versions. Escape and the close box end in reject as well.
  connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);

  auto* closing = new QHBoxLayout;
  closing->addStretch();
  closing->addWidget(m_okButton);
  closing->addWidget(m_cancelButton);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(BuildMeshGroup());
  layout->addWidget(BuildRunGroup());
  layout->addWidget(BuildNotesGroup(), 1);
  layout->addLayout(closing);
}

QWidget* CDLGCaseProperties::BuildMeshGroup() {
  auto* group = new QGroupBox("Mesh", this);
  m_imax = MakeNumberEdit("imaxEdit", group);
  m_jmax = MakeNumberEdit("jmaxEdit", group);
  m_changes = MakeNumberEdit("changesEdit", group);
  m_from = MakeNumberEdit("fromEdit", group);
  auto* grid = new QGridLayout(group);
  const struct {
    const char* label;
    QLineEdit* edit;
  } numbers[] = {
      {"Imax =", m_imax}, {"Jmax =", m_jmax}, {"Changes =", m_changes}, {"From =", m_from}};
  // Each number takes two neighbouring cells of one row, the label and then its edit: Imax gets
  // columns 0 and 1, Jmax 2 and 3, Changes 4 and 5, From 6 and 7.
  int column = 0;
  for (const auto& number : numbers) {
    grid->addWidget(MakeLabel(number.label, number.edit, group), 0, column++);
    grid->addWidget(number.edit, 0, column++);
  }
  return group;
}

QWidget* CDLGCaseProperties::BuildRunGroup() {
  auto* group = new QGroupBox("Run Information", this);
  m_runList = new QComboBox(group);
  m_runList->setObjectName("runList");
  m_runList->setEditable(false);
  QLabel* runLabel = MakeLabel("Select Run", m_runList, group);

  m_runInfo = new QTableWidget(group);
  m_runInfo->setObjectName("runInfo");
  CPropertyPage::SetControlLabel(m_runInfo, "Run Information");
  m_runInfo->verticalHeader()->hide();
  m_runInfo->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_runInfo->setSelectionMode(QAbstractItemView::SingleSelection);
  // The table only displays rows held by the values, and text typed into a cell would be lost at
  // the next redraw.
  m_runInfo->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_runInfo->setShowGrid(true);
  m_runInfo->setWordWrap(false);
  m_runInfo->horizontalHeader()->setHighlightSections(false);

  m_bcButton = MakeButton("bcButton", "View/Edit B.C.", group);
  m_flowButton = MakeButton("flowButton", "View/Edit Flow Parameters", group);
  m_sedimentButton = MakeButton("sedimentButton", "View/Edit Sediment Parameters", group);
  connect(m_bcButton, &QPushButton::clicked, this, &CDLGCaseProperties::OnViewEditBC);
  connect(m_flowButton, &QPushButton::clicked, this, &CDLGCaseProperties::OnViewEditFlowParameters);
  connect(m_sedimentButton, &QPushButton::clicked, this,
          &CDLGCaseProperties::OnViewEditSedimentParameters);

  auto* choice = new QHBoxLayout;
  choice->addWidget(runLabel);
  choice->addWidget(m_runList, 1);
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(m_bcButton);
  buttons->addWidget(m_flowButton);
  buttons->addWidget(m_sedimentButton);
  buttons->addStretch();
  auto* list = new QVBoxLayout;
  list->addLayout(choice);
  list->addWidget(m_runInfo, 1);
  auto* layout = new QHBoxLayout(group);
  layout->addLayout(list, 1);
  layout->addLayout(buttons);
  return group;
}

QWidget* CDLGCaseProperties::BuildNotesGroup() {
  auto* group = new QGroupBox("Notes/Comments", this);
  m_notes = new QTextEdit(group);
  m_notes->setObjectName("notes");
  // Pasted text is taken without formatting, which matches accept, where the notes are read back
  // as plain text.
  m_notes->setAcceptRichText(false);
  CPropertyPage::SetControlLabel(m_notes, "Notes/Comments");
  auto* layout = new QVBoxLayout(group);
  layout->addWidget(m_notes);
  return group;
}

void CDLGCaseProperties::OnInitDialog() {
  setWindowTitle(QString::fromStdString(m_values.Caption()));
  // OK stays disabled until the values have been initialised and can say, at the end of this
  // method, whether it may be used.
  m_okButton->setEnabled(false);
  m_runInfo->setColumnCount(CCasePropertiesValues::kColumnCount);
  int width = 0;
  for (int column = 0; column < CCasePropertiesValues::kColumnCount; ++column) {
    const CCasePropertiesValues::Column& format = CCasePropertiesValues::kColumns[column];
    auto* header = new QTableWidgetItem(format.title);
    header->setTextAlignment(Qt::AlignCenter);
    m_runInfo->setHorizontalHeaderItem(column, header);
    m_runInfo->setColumnWidth(column, format.width);
    width += format.width;
  }
  // The minimum size lets all columns and kRowCount rows show at once. With 4 rows of 30 pixels, a
  // header of 25 and a frame of 1, for example, the height is 120 + 25 + 2 = 147. The hidden
  // vertical header still supplies the row height.
  const int rowsHeight =
      CCasePropertiesValues::kRowCount * m_runInfo->verticalHeader()->defaultSectionSize();
  m_runInfo->setMinimumSize(width + 2 * m_runInfo->frameWidth(),
                            rowsHeight + m_runInfo->horizontalHeader()->sizeHint().height() +
                                2 * m_runInfo->frameWidth());

  // This comes before the filling below, because the run names, rows, numbers, notes and the state
  // of OK are all read from the values.
  m_values.OnInitDialog();
  {
    // If OnInitDialog is called again, the list is already connected, and clearing and refilling
    // it would run OnSelchangeRun for passing states. The block ends with this scope, before the
    // rows are shown.
    const QSignalBlocker quiet(m_runList);
    m_runList->clear();
    for (const std::string& name : m_values.RunNames())
      m_runList->addItem(QString::fromStdString(name));
    // The first run is selected, or none (-1) when the case has no runs.
    m_runList->setCurrentIndex(m_runList->count() > 0 ? 0 : -1);
  }
  // A unique connection keeps a repeated OnInitDialog from adding a second one, which would handle
  // each change of run twice.
  connect(m_runList, &QComboBox::currentIndexChanged, this, &CDLGCaseProperties::OnSelchangeRun,
          Qt::UniqueConnection);
  ShowRunInfo();
  ShowNumbers();
  m_notes->setPlainText(QString::fromStdString(m_values.notes));
  m_okButton->setEnabled(m_values.IsOkEnabled());
}

void CDLGCaseProperties::ShowNumbers() {
  // Without a case the four edits are left blank, so that a number which means nothing is not read
  // as a real value such as 0.
  const bool shown = m_values.HasCase();
  const auto text = [shown](int value) { return shown ? QString::number(value) : QString(); };
  m_imax->setText(text(m_values.imax));
  m_jmax->setText(text(m_values.jmax));
  m_changes->setText(text(m_values.changes));
  m_from->setText(text(m_values.from));
}

void CDLGCaseProperties::ShowRunInfo() {
  const std::vector<CCasePropertiesValues::Row>& rows = m_values.Rows();
  m_runInfo->clearSelection();
  // Setting the count to the number of rows also drops rows left over from a run that had more.
  m_runInfo->setRowCount(static_cast<int>(rows.size()));
  for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
    // The order here must follow kColumns, item first and information second, and kColumnCount
    // must not exceed these two cells.
    const std::string* cells[] = {&rows[row].item, &rows[row].information};
    for (int column = 0; column < CCasePropertiesValues::kColumnCount; ++column) {
      auto* item = new QTableWidgetItem(QString::fromStdString(*cells[column]));
      item->setTextAlignment(Qt::AlignCenter);
      // The table takes ownership of the item and deletes the one it replaces, so redrawing does
      // not leak.
      m_runInfo->setItem(row, column, item);
    }
  }
}

void CDLGCaseProperties::OnSelchangeRun() {
  // An index of -1 means no run is selected, so there is no name to pass on and the rows stay as
  // they are.
  if (m_runList->currentIndex() < 0) return;
  m_values.OnSelchangeRun(m_runList->currentText().toStdString());
  ShowRunInfo();
}

void CDLGCaseProperties::OnViewEditBC() { m_values.OnViewEditBC(); }

void CDLGCaseProperties::OnViewEditFlowParameters() { m_values.OnViewEditFlowParameters(); }

void CDLGCaseProperties::OnViewEditSedimentParameters() { m_values.OnViewEditSedimentParameters(); }

void CDLGCaseProperties::accept() {
  // The notes are handed over before QDialog::accept hides the dialog and ends its exec loop, so
  // the values are up to date when the caller goes on.
  m_values.OnOK(m_notes->toPlainText().toStdString());
  QDialog::accept();
}

void CDLGCaseProperties::reject() {
  m_values.OnCancel();
  QDialog::reject();
}
