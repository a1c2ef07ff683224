/*
 * Lets the user pick a dispersion method and type its coefficients, with m_values between the
 * widgets and the record. The method goes into m_values as soon as it is chosen, while the edits
 * are read and written through ExchangeEdits. The chosen method also decides whether the ratio's
 * edit can be used.
 */
#include "dialogs/ui/DLGCHDif.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "formats/ModelParameterSet.h"

namespace {

QString TextOf(const char* text) { return QString::fromUtf8(text); }

}  // namespace

CDLGCHDif::CDLGCHDif(QWidget* parent) : CParameterPage("Dispersion", parent) {}

CDLGCHDif::~CDLGCHDif() = default;

// m_loaded is set without a record too; m_values then keeps its initial contents.
void CDLGCHDif::LoadValues() {
  if (Record()) m_values.Load(*Record());
  m_loaded = true;
}

QWidget* CDLGCHDif::MakeMethodGroup() {
  auto* group = new QGroupBox(TextOf(kChDifMethodGroupTitle), this);
  QStringList entries;
  // Without a record the list stays empty.
  if (Record())
    for (const char* entry : DispersionMethodEntries()) entries << TextOf(entry);
  m_methodList =
      MakeDropDownCombo(kChDifMethodList.id, TextOf(kChDifMethodList.label), entries, group);
  connect(m_methodList, &QComboBox::activated, this,
          [this](int index) { OnSelchangeMethod(index); });
  auto* column = new QVBoxLayout(group);
  column->addWidget(m_methodList);
  return group;
}

QWidget* CDLGCHDif::MakeCoefficientsGroup() {
  auto* group = new QGroupBox(TextOf(kChDifCoefficientsGroupTitle), this);
  auto* grid = new QGridLayout(group);
  // The same index picks the control's description, its slot in m_edits and its row, so
  // kChDifRatioEdit finds the ratio's edit later.
  for (int edit = 0; edit < kChDifEditCount; ++edit) {
    const ChDifControl& control = ChDifEdits()[static_cast<std::size_t>(edit)];
    auto* line = new QLineEdit(group);
    line->setObjectName(QString::number(control.id));
    ConnectChangeValue(line);
    m_edits[static_cast<std::size_t>(edit)] = line;
    auto* label = MakeLabel(TextOf(control.label), line);
    // The ratio's label is a sentence long.
    label->setWordWrap(true);
    grid->addWidget(label, edit, 0);
    grid->addWidget(line, edit, 1);
  }
  grid->setColumnStretch(0, 1);
  return group;
}

bool CDLGCHDif::OnInitDialog() {
  LoadValues();
  auto* column = new QVBoxLayout(this);
  column->addWidget(MakeMethodGroup());
  column->addWidget(MakeCoefficientsGroup());
  column->addStretch();
  // Must follow MakeCoefficientsGroup, which creates the edit. Without a record the edit stays
  // enabled, as Qt creates it.
  if (Record()) m_edits[kChDifRatioEdit]->setEnabled(m_values.RatioEnabled());
  return CParameterPage::OnInitDialog();
}

std::optional<ControlRefusal> CDLGCHDif::DoDataExchange(bool save) {
  auto refusal = ExchangeEdits(m_edits, m_values, save);
  // Nothing is read from the list on save, because OnSelchangeMethod has already stored the
  // choice.
  if (!save) ShowEntry(m_methodList, m_values.MethodIndex());
  return refusal;
}

void CDLGCHDif::OnSelchangeMethod(int index) {
  m_values.SelectMethod(index);
  ShowEntry(m_methodList, m_values.MethodIndex());
  // Enabling is updated after SelectMethod, since RatioEnabled() answers for the method held in
  // m_values.
  m_edits[kChDifRatioEdit]->setEnabled(m_values.RatioEnabled());
  SetModified(true);
}

bool CDLGCHDif::SaveParameters() {
  // A page the sheet never showed stores what it would have shown.
  if (!m_loaded) LoadValues();
  // Storing without a prior load would replace the record's settings with the initial ones.
  if (Record()) m_values.Store(*Record());
  return true;
}
