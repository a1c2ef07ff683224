/*
 * Builds a sheet page with an editable method list above a table-driven set of edits, both backed
 * by m_values. The edits pass through ExchangeEdits, while a picked method goes into the values at
 * once and is shown back from them by ShowMethod. The record changes only in SaveParameters.
 */
#include "dialogs/ui/DLGCohesivePmt.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "formats/ModelParameterSet.h"

CDLGCohesivePmt::CDLGCohesivePmt(QWidget* parent) : CParameterPage("Parameters", parent) {}

CDLGCohesivePmt::~CDLGCohesivePmt() = default;

void CDLGCohesivePmt::LoadValues() {
  if (Record()) m_values.Load(*Record());
  m_loaded = true;
}

bool CDLGCohesivePmt::OnInitDialog() {
  LoadValues();
  auto* column = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  m_methodList = new QComboBox(this);
  m_methodList->setObjectName(QString::number(kBedStrengthMethodList.id));
  m_methodList->setEditable(true);
  // Typed text must not become an entry, because ShowMethod uses MethodIndex as a position in this
  // list.
  m_methodList->setInsertPolicy(QComboBox::NoInsert);
  for (const char* entry : BedStrengthMethodEntries())
    m_methodList->addItem(QString::fromUtf8(entry));
  const QString methodLabel = QString::fromUtf8(kBedStrengthMethodList.label);
  SetControlLabel(m_methodList, methodLabel);
  grid->addWidget(MakeLabel(methodLabel, m_methodList), 0, 0);
  grid->addWidget(m_methodList, 0, 1);
  // Text typed that names no entry is no choice: the list goes back to the method shown.
  connect(m_methodList->lineEdit(), &QLineEdit::editingFinished, this, [this] { ShowMethod(); });
  // activated comes only from a user's choice, so ShowMethod can set the index without calling
  // OnSelectMethod again.
  connect(m_methodList, &QComboBox::activated, this, [this](int index) { OnSelectMethod(index); });
  for (int edit = 0; edit < kCohesivePmtEditCount; ++edit) {
    const CohesivePmtControl& control = CohesivePmtEdits()[static_cast<std::size_t>(edit)];
    auto* line = new QLineEdit(this);
    line->setObjectName(QString::number(control.id));
    ConnectChangeValue(line);
    m_edits[static_cast<std::size_t>(edit)] = line;
    // Row 0 belongs to the method list, so edit 0 goes into row 1, edit 1 into row 2 and so on.
    grid->addWidget(MakeLabel(QString::fromUtf8(control.label), line), edit + 1, 0);
    grid->addWidget(line, edit + 1, 1);
  }
  grid->setColumnStretch(1, 1);
  column->addLayout(grid);
  auto* relations = new QLabel(QString::fromUtf8(kFlocRelations), this);
  relations->setAlignment(Qt::AlignCenter);
  column->addWidget(relations);
  column->addStretch();
  return CParameterPage::OnInitDialog();
}

void CDLGCohesivePmt::ShowMethod() {
  const int index = m_values.MethodIndex();
  m_methodList->setCurrentIndex(index);
  // A negative index means the values' method has no entry to show; the text is then emptied, so
  // no earlier name or typed text remains.
  m_methodList->setEditText(index >= 0 ? m_methodList->itemText(index) : QString());
}

std::optional<ControlRefusal> CDLGCohesivePmt::DoDataExchange(bool save) {
  auto refusal = ExchangeEdits(m_edits, m_values, save);
  // Saving skips the list because OnSelectMethod has already put the choice into the values.
  if (!save) ShowMethod();
  return refusal;
}

void CDLGCohesivePmt::OnSelectMethod(int index) {
  m_values.SelectMethod(index);
  ShowMethod();
}

bool CDLGCohesivePmt::SaveParameters() {
  // A page the sheet never showed stores what it would have shown.
  if (!m_loaded) LoadValues();
  if (Record()) m_values.Store(*Record());
  return true;
}
