/*
 * Shows the bed samples in a grid while m_values holds the data; typed cells reach the values only
 * through TakeCells. Refreshing and saving call it before they work on the values. Adding and
 * resetting instead copy just the affected rows to the grid, which leaves typing in other rows
 * alone. Refreshing and saving also work on a page that was never shown, where the grid and the
 * buttons are still null.
 */
#include "dialogs/ui/DLGBedSample.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/ui/ParameterGrid.h"
#include "model/GlobalSettings.h"
#include "platform/Platform.h"

CDLGBedSample::CDLGBedSample(QWidget* parent) : CParameterPage("Bed Samples", parent) {}

CDLGBedSample::~CDLGBedSample() = default;

void CDLGBedSample::LoadValues() {
  if (Record()) m_values.Load(*Record());
  m_loaded = true;
}

void CDLGBedSample::TakeCells() {
  if (m_grid) m_values.TakeCells(m_grid->Cells());
}

bool CDLGBedSample::OnInitDialog() {
  m_grid = new CParameterGrid(this);
  m_grid->setObjectName(QString::number(kBedSampleGridId));
  SetControlLabel(m_grid, Caption());
  connect(m_grid, &CParameterGrid::CellEdited, this, [this] { SetModified(true); });

  m_resetButton = new QPushButton(kBedSampleResetLabel, this);
  m_resetButton->setObjectName(QString::number(kBedSampleResetId));
  SetControlLabel(m_resetButton, kBedSampleResetLabel);
  m_addButton = new QPushButton(kBedSampleAddLabel, this);
  m_addButton->setObjectName(QString::number(kBedSampleAddId));
  SetControlLabel(m_addButton, kBedSampleAddLabel);
  // With auto-default left on, Enter in the surrounding dialog could press one of these buttons.
  for (QPushButton* button : {m_resetButton, m_addButton}) button->setAutoDefault(false);
  connect(m_resetButton, &QPushButton::clicked, this, [this] { OnReset(); });
  connect(m_addButton, &QPushButton::clicked, this, [this] { OnAddSample(); });

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(m_resetButton);
  buttons->addWidget(m_addButton);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_grid, 1);
  layout->addLayout(buttons);

  const bool done = CParameterPage::OnInitDialog();
  // Without a record the grid stays unfilled, and the warning about missing size classes in
  // FillGrid does not appear.
  if (Record()) {
    LoadValues();
    FillGrid();
  }
  return done;
}

void CDLGBedSample::WarnWithoutClasses() const {
  if (m_values.ClassCount() == 0)
    ShowMessage(kNoSizeClassesMessage, kBedSampleErrorCaption, MessageButtons::Ok,
                MessageIcon::Exclamation);
}

void CDLGBedSample::EnableButtons() {
  if (m_resetButton) m_resetButton->setEnabled(m_values.CanReset());
  if (m_addButton) m_addButton->setEnabled(m_values.CanAddSample());
}

void CDLGBedSample::FillGrid() {
  WarnWithoutClasses();
  EnableButtons();
  if (m_grid) m_grid->Fill(m_values.Grid());
}

void CDLGBedSample::RefreshPage() {
  if (!Record()) return;
  if (!m_loaded) {
    LoadValues();
  } else {
    // The typing must be taken before Refresh, because FillGrid afterwards overwrites the cells
    // from the values.
    TakeCells();
    m_values.Refresh(*Record());
  }
  FillGrid();
}

// The range excludes endSample: CopyRows(3, 4) copies sample 3 alone, into row kBedSampleFixedRows
// + 3. Callers check m_grid first.
void CDLGBedSample::CopyRows(int firstSample, int endSample) {
  const CCellGrid& cells = m_values.Grid();
  if (m_grid->rowCount() < cells.Rows()) {
    // New rows get their column 0 text here, since the loop below starts at kBedSampleFixedColumns
    // and covers only the requested samples.
    const int first = m_grid->rowCount();
    m_grid->setRowCount(cells.Rows());
    for (int r = first; r < cells.Rows(); ++r)
      m_grid->SetCellText(r, 0, QString::fromStdString(cells.Text(r, 0)));
  }
  for (int s = firstSample; s < endSample; ++s) {
    const int row = kBedSampleFixedRows + s;
    for (int c = kBedSampleFixedColumns; c < cells.Columns(); ++c)
      m_grid->SetCellText(row, c, QString::fromStdString(cells.Text(row, c)));
  }
  m_grid->SizeToContent();
}

void CDLGBedSample::OnAddSample() {
  if (!m_grid || !m_values.AddSample()) return;
  // The new sample is the last one shown: if the count is now 4, the range is 3 to 4 and one row
  // is copied.
  CopyRows(m_values.SamplesShown() - 1, m_values.SamplesShown());
  EnableButtons();
  SetModified(true);
}

void CDLGBedSample::OnReset() {
  if (!m_grid) return;
  // Read before Reset, so that the copy covers the rows in use until now, whatever count Reset
  // leaves.
  const int shown = m_values.SamplesShown();
  m_values.Reset();
  CopyRows(0, shown);
  EnableButtons();
  SetModified(true);
}

bool CDLGBedSample::SaveParameters() {
  if (!Record()) return true;
  // A page the sheet never showed stores what it would have shown.
  if (!m_loaded) LoadValues();
  TakeCells();
  // Kept from before Store so that a change of the size classes during the store can be noticed
  // below.
  const std::vector<double> columns = m_values.ColumnDiameters();
  const std::vector<int> failing = m_values.Store(*Record(), g_pGlobalSettings);
  for (const int sample : failing)
    ShowMessage(FractionSumMessage(sample), kBedSampleErrorCaption, MessageButtons::Ok,
                MessageIcon::Exclamation);
  // The grid was shown again in the record's classes.
  if (m_grid && columns != m_values.ColumnDiameters()) {
    m_grid->Fill(m_values.Grid());
    EnableButtons();
  }
  // One failing sample is enough to return false, after a message for each.
  return failing.empty();
}
