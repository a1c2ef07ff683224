/*
 * Asks for one value, typed with an operator or picked from a list, while m_values holds the state
 * and decides which of the three controls is enabled. The constructor builds the widgets, and
 * showing the dialog fills the lists and sets the enabling. Picks from the lists go to m_values at
 * once; the typed text goes there only on OK, which closes the dialog if it is accepted.
 */
#include "dialogs/ui/DLGInputValue.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "dialogs/ui/PropertySheet.h"
#include "model/GlobalSettings.h"

namespace {

constexpr int kIdcOperator = 1097;
constexpr int kIdcValue = 1094;
constexpr int kIdcSelectValue = 1095;

// Without global settings the count is 0. The constructor reads it once, so a later change of the
// settings does not reach an existing dialog.
int BedSampleCount() { return g_pGlobalSettings ? g_pGlobalSettings->bedSampleCount : 0; }

QComboBox* MakeDropList(int id, QWidget* parent) {
  auto* combo = new QComboBox(parent);
  combo->setObjectName(QString::number(id));
  combo->setEditable(false);
  return combo;
}

void Fill(QComboBox* combo, const std::vector<std::string>& items) {
  const QSignalBlocker quiet(combo);
  combo->clear();
  for (const std::string& item : items) combo->addItem(QString::fromStdString(item));
  // An empty list has no current item, any other starts at its first. m_values is not told of
  // this, since activated is emitted only when the user picks.
  combo->setCurrentIndex(items.empty() ? -1 : 0);
}

}  // namespace

CDLGInputValue::CDLGInputValue(const std::string& caption, int inputMode, QWidget* parent)
    : QDialog(parent), m_values(caption, inputMode, BedSampleCount()) {
  setWindowTitle(QString::fromStdString(caption));
  setModal(true);
  m_operator = MakeDropList(kIdcOperator, this);
  m_edit = new QLineEdit(EditText(0.0).c_str(), this);
  m_edit->setObjectName(QString::number(kIdcValue));
  m_select = MakeDropList(kIdcSelectValue, this);
  connect(m_operator, &QComboBox::activated, this,
          [this](int index) { m_values.ChooseOperator(index); });
  connect(m_select, &QComboBox::activated, this, [this](int index) { m_values.ChooseItem(index); });

  auto* grid = new QGridLayout;
  const std::pair<const char*, QWidget*> rows[] = {
      {"Operator", m_operator}, {"Input a value", m_edit}, {"Select a value", m_select}};
  int row = 0;
  for (const auto& [label, control] : rows) {
    grid->addWidget(new QLabel(label, this), row, 0);
    grid->addWidget(control, row++, 1);
    CPropertyPage::SetControlLabel(control, label);
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setObjectName("1");
  buttons->button(QDialogButtonBox::Cancel)->setObjectName("2");
  // accept is virtual, so this connection still reaches the override below and its check of the
  // entry.
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addWidget(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

CDLGInputValue::~CDLGInputValue() = default;

void CDLGInputValue::showEvent(QShowEvent* event) {
  // Spontaneous show events come from the window system, for instance when a minimised window is
  // restored. Refilling the lists then would throw away the user's picks.
  if (!event->spontaneous()) OnInitDialog();
  QDialog::showEvent(event);
}

bool CDLGInputValue::OnInitDialog() {
  m_values.OnInitDialog();
  Fill(m_operator, CInputValueValues::OperatorItems());
  Fill(m_select, m_values.SelectItems());
  m_operator->setEnabled(m_values.OperatorEnabled());
  m_edit->setEnabled(m_values.EditEnabled());
  m_select->setEnabled(m_values.SelectEnabled());
  return true;
}

void CDLGInputValue::accept() { OnOK(); }

void CDLGInputValue::OnOK() {
  if (auto failure = m_values.OnOK(m_edit->text().toStdString())) {
    ReportEditRefusal(ControlRefusal{m_edit, failure->message});
    return;
  }
  // The base class is named on purpose: a plain accept() would come back to OnOK without end.
  QDialog::accept();
}
