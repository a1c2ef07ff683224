/*
 * Offers the dispersion method as a list and the page's numbers as edits, with m_values between
 * them and the record. A picked method goes into m_values at once, whereas the edits are read by
 * the exchange. After either a pick or a display, ShowMethod brings the list and the ratio edit in
 * line with m_values.
 */
#include "dialogs/ui/WQDLGDif.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QVBoxLayout>

#include "formats/ModelParameterSet.h"

namespace {

QString TextOf(const char* text) { return QString::fromUtf8(text); }

}  // namespace

CWQDLGDif::CWQDLGDif(QWidget* parent) : CParameterPage("Diffusivity", parent) {}

CWQDLGDif::~CWQDLGDif() = default;

void CWQDLGDif::LoadValues() {
  if (Record()) m_values.Load(*Record());
  m_loaded = true;
}

bool CWQDLGDif::OnInitDialog() {
  LoadValues();
  auto* column = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  QStringList methods;
  for (const char* entry : DispersionMethodEntries()) methods << TextOf(entry);
  const QString methodLabel = TextOf(kWqDispersionMethodList.label);
  m_methodList = MakeDropDownCombo(kWqDispersionMethodList.id, methodLabel, methods, this);
  connect(m_methodList, &QComboBox::activated, this,
          [this](int index) { OnSelchangeMethod(index); });
  grid->addWidget(MakeLabel(methodLabel, m_methodList), 0, 0);
  grid->addWidget(m_methodList, 0, 1);
  // One index serves the control table, m_edits and the grid, where the method list has row 0:
  // edit 0 stands in row 1, edit 1 in row 2.
  for (int edit = 0; edit < kWqDifEditCount; ++edit) {
    const WqDifControl& control = WqDifEdits()[static_cast<std::size_t>(edit)];
    auto* line = new QLineEdit(this);
    line->setObjectName(QString::number(control.id));
    ConnectChangeValue(line);
    m_edits[static_cast<std::size_t>(edit)] = line;
    grid->addWidget(MakeLabel(TextOf(control.label), line), edit + 1, 0);
    grid->addWidget(line, edit + 1, 1);
  }
  grid->setColumnStretch(1, 1);
  column->addLayout(grid);
  column->addStretch();
  return CParameterPage::OnInitDialog();
}

// The ratio edit is only enabled or disabled here; its text is left alone, so a typed ratio
// outlasts a change of method.
void CWQDLGDif::ShowMethod() {
  ShowEntry(m_methodList, m_values.MethodIndex());
  m_edits[kWqDifRatioEdit]->setEnabled(m_values.RatioEnabled());
}

std::optional<ControlRefusal> CWQDLGDif::DoDataExchange(bool save) {
  auto refusal = ExchangeEdits(m_edits, m_values, save);
  // The method is not read back on saving, since OnSelchangeMethod has already stored it in
  // m_values.
  if (!save) ShowMethod();
  return refusal;
}

void CWQDLGDif::OnSelchangeMethod(int index) {
  m_values.SelectMethod(index);
  ShowMethod();
  SetModified(true);
}

bool CWQDLGDif::SaveParameters() {
  // A page the sheet never showed stores what it would have shown.
  if (!m_loaded) LoadValues();
  if (Record()) m_values.Store(*Record());
  return true;
}
