/*
 * Shows the values of the parameter record in one labelled edit per entry of GeneralPmtEdits, and
 * stores them back. LoadValues runs when the page is built or, failing that, at the first save;
 * m_loaded keeps that save from loading over edited values.
 */
#include "dialogs/ui/DLGGeneralPmt.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "formats/ModelParameterSet.h"

CDLGGeneralPmt::CDLGGeneralPmt(QWidget* parent) : CParameterPage("Advanced", parent) {}

CDLGGeneralPmt::~CDLGGeneralPmt() = default;

void CDLGGeneralPmt::LoadValues() {
  if (Record()) m_values.Load(*Record());
  m_loaded = true;
}

bool CDLGGeneralPmt::OnInitDialog() {
  LoadValues();
  auto* column = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  int row = 0;
  for (const GeneralPmtControl& control : GeneralPmtEdits()) {
    auto* line = new QLineEdit(this);
    line->setObjectName(QString::number(control.id));
    ConnectChangeValue(line);
    // Filed under the enum value and not the row, so the order of the table is free; the value
    // must stay below kGeneralPmtEditCount.
    m_edits[static_cast<std::size_t>(control.edit)] = line;
    grid->addWidget(MakeLabel(QString::fromUtf8(control.label), line), row, 0);
    grid->addWidget(line, row, 1);
    ++row;
  }
  column->addLayout(grid);
  column->addStretch();
  return CParameterPage::OnInitDialog();
}

std::optional<ControlRefusal> CDLGGeneralPmt::DoDataExchange(bool save) {
  return ExchangeEdits(m_edits, m_values, save);
}

bool CDLGGeneralPmt::SaveParameters() {
  // A page the sheet never showed stores what it would have shown.
  if (!m_loaded) LoadValues();
  if (Record()) m_values.Store(*Record());
  return true;
}
