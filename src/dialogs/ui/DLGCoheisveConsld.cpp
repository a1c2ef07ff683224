/*
 * Builds a sheet page with one labelled edit for each entry of the CohesiveConsldEdits() table,
 * followed by a centred text of relations. m_values stands between record and edits: LoadValues
 * fills it, the exchange moves it to and from the controls, and SaveParameters stores it.
 */
#include "dialogs/ui/DLGCoheisveConsld.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "formats/ModelParameterSet.h"

CDLGCoheisveConsld::CDLGCoheisveConsld(QWidget* parent) : CParameterPage("Consolidation", parent) {}

CDLGCoheisveConsld::~CDLGCoheisveConsld() = default;

void CDLGCoheisveConsld::LoadValues() {
  if (Record()) m_values.Load(*Record());
  m_loaded = true;
}

bool CDLGCoheisveConsld::OnInitDialog() {
  LoadValues();
  auto* column = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  // One index serves the table entry, the slot in m_edits and the grid row, so the table's order
  // is also the order on screen.
  for (int edit = 0; edit < kCohesiveConsldEditCount; ++edit) {
    const CohesiveConsldControl& control = CohesiveConsldEdits()[static_cast<std::size_t>(edit)];
    auto* line = new QLineEdit(this);
    line->setObjectName(QString::number(control.id));
    ConnectChangeValue(line);
    m_edits[static_cast<std::size_t>(edit)] = line;
    grid->addWidget(MakeLabel(QString::fromUtf8(control.label), line), edit, 0);
    grid->addWidget(line, edit, 1);
  }
  grid->setColumnStretch(1, 1);
  column->addLayout(grid);
  auto* relations = new QLabel(QString::fromUtf8(kConsolidationRelations), this);
  relations->setAlignment(Qt::AlignCenter);
  column->addWidget(relations);
  column->addStretch();
  return CParameterPage::OnInitDialog();
}

std::optional<ControlRefusal> CDLGCoheisveConsld::DoDataExchange(bool save) {
  return ExchangeEdits(m_edits, m_values, save);
}

bool CDLGCoheisveConsld::SaveParameters() {
  // A page the sheet never showed stores what it would have shown.
  if (!m_loaded) LoadValues();
  // Without a record nothing is written, and the page still reports success.
  if (Record()) m_values.Store(*Record());
  return true;
}
