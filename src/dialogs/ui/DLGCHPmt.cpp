/*
 * Builds a sheet page of labelled edits from the ChPmtEdits() table and moves their contents to
 * and from m_values through ExchangeEdits. The record is read in LoadValues and written only in
 * SaveParameters.
 */
#include "dialogs/ui/DLGCHPmt.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "formats/ModelParameterSet.h"

CDLGCHPmt::CDLGCHPmt(QWidget* parent) : CParameterPage("Parameters", parent) {}

CDLGCHPmt::~CDLGCHPmt() = default;

void CDLGCHPmt::LoadValues() {
  if (Record()) m_values.Load(*Record());
  m_loaded = true;
}

bool CDLGCHPmt::OnInitDialog() {
  LoadValues();
  auto* column = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  for (int edit = 0; edit < kChPmtEditCount; ++edit) {
    const ChPmtControl& control = ChPmtEdits()[static_cast<std::size_t>(edit)];
    auto* line = new QLineEdit(this);
    line->setObjectName(QString::number(control.id));
    // An edit left unconnected is still in m_edits, so its text is exchanged and stored like the
    // others; only the notice of typing is missing.
    if (control.marksModified) ConnectChangeValue(line);
    m_edits[static_cast<std::size_t>(edit)] = line;
    grid->addWidget(MakeLabel(QString::fromUtf8(control.label), line), edit, 0);
    grid->addWidget(line, edit, 1);
  }
  grid->setColumnStretch(1, 1);
  column->addLayout(grid);
  column->addStretch();
  return CParameterPage::OnInitDialog();
}

std::optional<ControlRefusal> CDLGCHPmt::DoDataExchange(bool save) {
  return ExchangeEdits(m_edits, m_values, save);
}

bool CDLGCHPmt::SaveParameters() {
  // A page the sheet never showed stores what it would have shown.
  if (!m_loaded) LoadValues();
  if (Record()) m_values.Store(*Record());
  return true;
}
