/*
 * Presents the table held by m_values: a button or a pick of the file kind changes the values,
 * then the grid is filled and the edits are written from them. What is typed into the cells stays
 * in the grid until OnSave collects it. New, Load and Import do nothing without a record, whereas
 * saving needs none. OnInitDialog makes the controls, so it has to run before the handlers;
 * RefreshPage tests for that itself.
 */
#include "dialogs/ui/DLGSedBCFile.h"

#include <QColor>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStringList>
#include <QVBoxLayout>

#include "dialogs/ui/ParameterGrid.h"

namespace {

// The list has no label of its own on the page; this names it for assistive tools.
constexpr const char* kKindListName = "File Kind";
// The ordinary cells, apart from the headers.
const QColor kCellColour(255, 255, 224);

// The order of the entries matters, as the position in the list is what ChooseFileKind is given.
QStringList KindEntries() {
  QStringList entries;
  for (const std::string& entry : SedimentFileKindEntries())
    entries << QString::fromStdString(entry);
  return entries;
}

}  // namespace

CDLGSedBCFile::CDLGSedBCFile(QWidget* parent) : CParameterPage("Boundary Condition File", parent) {}

CDLGSedBCFile::~CDLGSedBCFile() = default;

bool CDLGSedBCFile::OnInitDialog() {
  m_grid = new CParameterGrid(this);
  m_grid->setObjectName(QString::number(kSedBCGridId));
  SetControlLabel(m_grid, Caption());

  QPushButton* newButton = MakePushButton(kSedBCNewId, kSedBCNewLabel);
  QPushButton* loadButton = MakePushButton(kSedBCLoadId, kSedBCLoadLabel);
  QPushButton* importButton = MakePushButton(kSedBCImportId, kSedBCImportLabel);
  QPushButton* saveButton = MakePushButton(kSedBCSaveId, kSedBCSaveLabel);
  connect(newButton, &QPushButton::clicked, this, [this] { OnNew(); });
  connect(loadButton, &QPushButton::clicked, this, [this] { OnLoad(); });
  connect(importButton, &QPushButton::clicked, this, [this] { OnImport(); });
  connect(saveButton, &QPushButton::clicked, this, [this] { OnSave(); });

  m_kindList = MakeDropDownCombo(kSedBCKindListId, kKindListName, KindEntries(), this);
  connect(m_kindList, &QComboBox::activated, this,
          [this](int index) { OnSelchangeFileKind(index); });

  auto* counts = new QGridLayout;
  for (const EditInfo<SedBCEdit>& info : SedBCEdits()) {
    QLineEdit* control = m_edits.Make(info.edit);
    // The edit's own number serves as its row, so the labels and edits stand below each other in
    // the order of those numbers.
    counts->addWidget(m_edits.MakeLabel(info.edit), info.edit, 0);
    counts->addWidget(control, info.edit, 1);
  }
  // The class count is for display: it is disabled here and EnableControls never turns it on.
  m_edits.Edit(kSedBCClassCountEdit)->setEnabled(false);

  auto* buttons = new QHBoxLayout;
  for (QPushButton* button : {newButton, loadButton, importButton, saveButton})
    buttons->addWidget(button);
  buttons->addStretch();
  auto* controls = new QHBoxLayout;
  controls->addWidget(m_kindList);
  controls->addStretch();
  controls->addLayout(counts);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_grid, 1);
  layout->addLayout(controls);
  layout->addLayout(buttons);

  CParameterPage::OnInitDialog();
  // Without a record the values keep their starting state, and the page is filled from that.
  if (Record()) m_values.Refresh(*Record());
  FillGrid();
  EnableControls();
  UpdateData(false);
  return true;
}

void CDLGSedBCFile::RefreshPage() {
  // A page never shown reads the record when it is first shown.
  if (!IsInitialised() || !Record()) return;
  FillKindList();
  m_values.Refresh(*Record());
  FillGrid();
  EnableControls();
  UpdateData(false);
}

// The kind list is filled anew, so that it always holds its two entries.
void CDLGSedBCFile::FillKindList() {
  // Refilling loses the entry that was shown. The blocker hides this from listeners, and
  // DoDataExchange later shows the right kind again from FileKindIndex.
  const QSignalBlocker quiet(m_kindList);
  m_kindList->clear();
  m_kindList->addItems(KindEntries());
}

void CDLGSedBCFile::FillGrid() {
  const CCellGrid& cells = m_values.Grid();
  m_grid->Fill(cells);
  // Starts past the fixed rows and columns, so the headers keep their own colour. A cell without
  // an item gives null and is passed over.
  for (int r = cells.FixedRows(); r < cells.Rows(); ++r)
    for (int c = cells.FixedColumns(); c < cells.Columns(); ++c)
      if (QTableWidgetItem* item = m_grid->item(r, c)) item->setBackground(kCellColour);
}

void CDLGSedBCFile::EnableControls() {
  m_edits.Edit(kSedBCRowCountEdit)->setEnabled(m_values.RowCountEnabled());
}

// The kind list is written but never read here: a pick reaches the values through
// OnSelchangeFileKind, and a save takes only the edits.
std::optional<ControlRefusal> CDLGSedBCFile::DoDataExchange(bool save) {
  if (!save) {
    const QSignalBlocker quiet(m_kindList);
    ShowEntry(m_kindList, m_values.FileKindIndex());
  }
  return ExchangeEdits(m_edits.Edits(), m_values, save);
}

void CDLGSedBCFile::OnNew() {
  // The edits are read first, so that New works with the number of data sets just typed. If one is
  // refused, the present table stays.
  if (!Record() || !UpdateData(true)) return;
  m_values.New(*Record());
  FillGrid();
  EnableControls();
  UpdateData(false);
}

void CDLGSedBCFile::OnLoad() {
  if (!Record()) return;
  // On false the page is not touched, so the grid keeps what it showed, typed cells included.
  if (!m_values.Load(*Record())) return;
  FillGrid();
  UpdateData(false);
}

void CDLGSedBCFile::OnImport() {
  if (!Record()) return;
  if (!m_values.Import(*Record())) return;
  FillGrid();
  UpdateData(false);
}

void CDLGSedBCFile::OnSave() {
  // The number of data sets says how many rows the file holds.
  if (!UpdateData(true)) return;
  // Takes the cells from the grid and not from m_values.Grid(), because the user's typing is in
  // the grid alone.
  m_values.Save(m_grid->Cells());
}

void CDLGSedBCFile::OnSelchangeFileKind(int index) {
  // A choice the values do not take leaves the grid and the edits as they are.
  if (!m_values.ChooseFileKind(index)) return;
  FillGrid();
  UpdateData(false);
}
