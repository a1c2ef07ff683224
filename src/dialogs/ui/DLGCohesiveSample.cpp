/*
 * Builds a property page that shows two cell grids, a sample list and a layer count over m_values.
 * LoadAndShow fills m_values from Record() and then fills the controls from m_values. In the other
 * direction TakeGrids copies the cells of both grids into m_values, and SaveParameters stores
 * those in the record. Typed cells live only in the grid widgets until TakeGrids runs, so a
 * handler that refills a grid and must keep the edits has to call it first.
 */
#include "dialogs/ui/DLGCohesiveSample.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "dialogs/ui/ParameterGrid.h"
#include "platform/Platform.h"

namespace {

constexpr int kSampleGridId = 1340;
constexpr int kLayerGridId = 1341;
constexpr int kSampleListId = 1342;
constexpr int kLayerCountId = 1344;
constexpr int kAddSampleId = 1345;
constexpr int kResetId = 1346;
constexpr const char* kLayerCountLabel = "Number of Layers";
constexpr const char* kBedFractionGroupTitle = "Sediment Fraction in Bed";
// The ordinary cells, apart from the headers.
const QColor kCellColour(255, 255, 224);

// Object names are the control ids as decimal text, so the sample grid is found under "1340".
QString IdOf(int id) { return QString::number(id); }

}  // namespace

CDLGCohesiveSample::CDLGCohesiveSample(QWidget* parent)
    : CParameterPage("Cohesive Bed Samples", parent) {}

CDLGCohesiveSample::~CDLGCohesiveSample() = default;

bool CDLGCohesiveSample::OnInitDialog() {
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  m_layerCountEdit = new QLineEdit(this);
  m_layerCountEdit->setObjectName(IdOf(kLayerCountId));
  m_layerCountEdit->setEnabled(false);
  top->addWidget(MakeLabel(kLayerCountLabel, m_layerCountEdit));
  top->addWidget(m_layerCountEdit);
  top->addStretch();
  m_resetButton = new QPushButton("Reset", this);
  m_resetButton->setObjectName(IdOf(kResetId));
  m_addSampleButton = new QPushButton("Add Sample", this);
  m_addSampleButton->setObjectName(IdOf(kAddSampleId));
  for (QPushButton* button : {m_resetButton, m_addSampleButton}) {
    // A push button in a QDialog is auto-default unless told otherwise, and Enter in a field could
    // then press it.
    button->setAutoDefault(false);
    SetControlLabel(button, button->text());
    top->addWidget(button);
  }
  connect(m_resetButton, &QPushButton::clicked, this, [this] { OnReset(); });
  connect(m_addSampleButton, &QPushButton::clicked, this, [this] { OnAddSample(); });
  layout->addLayout(top);

  m_sampleGrid = new CParameterGrid(this);
  m_sampleGrid->setObjectName(IdOf(kSampleGridId));
  SetControlLabel(m_sampleGrid, Caption());
  layout->addWidget(m_sampleGrid, 1);

  auto* group = new QGroupBox(kBedFractionGroupTitle, this);
  auto* inGroup = new QVBoxLayout(group);
  m_sampleList = new QComboBox(group);
  m_sampleList->setObjectName(IdOf(kSampleListId));
  // A drop-down combo: typed text that is no entry chooses no sample.
  m_sampleList->setEditable(true);
  m_sampleList->setInsertPolicy(QComboBox::NoInsert);
  SetControlLabel(m_sampleList, kBedFractionGroupTitle);
  connect(m_sampleList, &QComboBox::activated, this, [this](int index) { OnSelectSample(index); });
  inGroup->addWidget(m_sampleList, 0, Qt::AlignLeft);
  m_layerGrid = new CParameterGrid(group);
  m_layerGrid->setObjectName(IdOf(kLayerGridId));
  SetControlLabel(m_layerGrid, kBedFractionGroupTitle);
  inGroup->addWidget(m_layerGrid, 1);
  layout->addWidget(group, 1);

  // Runs once the button, the list and both grids exist, because it uses their pointers without a
  // null test.
  LoadAndShow();
  const bool initialised = CParameterPage::OnInitDialog();
  // Showing the layer count is taken for a change of it: the page counts as modified once shown.
  SetModified(true);
  return initialised;
}

void CDLGCohesiveSample::LoadAndShow() {
  if (Record()) {
    // Messages from Load do not stop the page: each gets its own box, and the controls are then
    // filled from whatever m_values holds.
    for (const std::string& message : m_values.Load(*Record()))
      ShowMessage(message, kCohesiveSampleErrorCaption, MessageButtons::Ok,
                  MessageIcon::Exclamation);
  }
  m_addSampleButton->setEnabled(m_values.CanAddSample());
  FillSampleList();
  ShowGrid(m_sampleGrid, m_values.SampleGrid());
  ShowGrid(m_layerGrid, m_values.LayerGrid());
}

void CDLGCohesiveSample::FillSampleList() {
  // Emptying and refilling moves the current index several times; the combo stays silent until
  // this function returns.
  const QSignalBlocker quiet(m_sampleList);
  m_sampleList->clear();
  for (const std::string& name : m_values.SampleNames())
    m_sampleList->addItem(QString::fromStdString(name));
  // Each refill goes back to the first name; with no names the index is -1, which is no choice at
  // all.
  m_sampleList->setCurrentIndex(m_sampleList->count() > 0 ? 0 : -1);
}

void CDLGCohesiveSample::ShowGrid(CParameterGrid* grid, const CCellGrid& cells) {
  grid->Fill(cells);
  // Starts beyond the fixed rows and columns so that the headers keep their look: with 1 fixed row
  // out of 4, rows 1 to 3 are coloured. A position without an item is passed over.
  for (int r = cells.FixedRows(); r < cells.Rows(); ++r)
    for (int c = cells.FixedColumns(); c < cells.Columns(); ++c)
      if (QTableWidgetItem* item = grid->item(r, c)) item->setBackground(kCellColour);
}

void CDLGCohesiveSample::TakeGrids() {
  // The grid pointers are null until OnInitDialog has built the controls.
  if (IsInitialised()) m_values.TakeGrids(m_sampleGrid->Cells(), m_layerGrid->Cells());
}

std::optional<ControlRefusal> CDLGCohesiveSample::DoDataExchange(bool save) {
  // The layer count is only shown: the size-class page owns it.
  if (!save) m_layerCountEdit->setText(QString::number(m_values.LayerCount()));
  return std::nullopt;
}

void CDLGCohesiveSample::RefreshPage() {
  // A page never shown reads the record when it is first shown.
  if (!IsInitialised()) return;
  // Kept to compare with the text after the reload: a count going from "3" to "4" marks the page
  // as modified, while a reload that shows "3" again does not.
  const QString before = m_layerCountEdit->text();
  LoadAndShow();
  UpdateData(false);
  if (m_layerCountEdit->text() != before) SetModified(true);
}

void CDLGCohesiveSample::OnAddSample() {
  if (!m_values.CanAddSample()) return;
  // Both grids are refilled from m_values below, so cells typed since the last fill would be lost
  // if they were not taken first.
  TakeGrids();
  m_values.AddSample();
  FillSampleList();
  ShowGrid(m_sampleGrid, m_values.SampleGrid());
  ShowGrid(m_layerGrid, m_values.LayerGrid());
  // The series are longer already; Apply is how the sample count follows them.
  SetModified(true);
}

void CDLGCohesiveSample::OnSelectSample(int index) {
  // The layer grid still shows the sample chosen before, so its cells are taken while m_values
  // still has that sample selected. Only then may the selection move to the new index.
  TakeGrids();
  m_values.SelectSample(index);
  ShowGrid(m_layerGrid, m_values.LayerGrid());
}

void CDLGCohesiveSample::OnReset() { SetModified(true); }

bool CDLGCohesiveSample::SaveParameters() {
  // A page never shown has changed nothing.
  if (!m_values.IsLoaded() || !Record()) return true;
  TakeGrids();
  m_values.Store(*Record());
  return true;
}
