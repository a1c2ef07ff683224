/*
 * Shows the values of one bank at a time, together with the bank material, out of m_values, which
 * is loaded from the record when the page opens. The edits lie in one array: the first
 * kBankGeometryEditCount belong to the chosen side and the rest to the material. A list pick goes
 * into m_values and the lists are then drawn from it, so a refused pick falls back to the value
 * still held.
 */
#include "dialogs/ui/DLGBankErosionPmt.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "formats/ModelParameterSet.h"
#include "platform/Platform.h"

namespace {

QString TextOf(const char* text) { return QString::fromUtf8(text); }

}  // namespace

CDLGBankErosionPmt::CDLGBankErosionPmt(QWidget* parent) : CParameterPage("Bank Erosion", parent) {}

CDLGBankErosionPmt::~CDLGBankErosionPmt() = default;

// N is deduced from the table passed in, so entry tables of different lengths share this code.
template <std::size_t N>
QComboBox* CDLGBankErosionPmt::MakeList(const BankErosionControl& control,
                                        const std::array<const char*, N>& entries,
                                        QWidget* parent) {
  QStringList texts;
  for (const char* entry : entries) texts << TextOf(entry);
  return MakeDropDownCombo(control.id, TextOf(control.label), texts, parent);
}

// The number edit picks both the description in BankErosionEdits() and the slot in m_edits, so it
// must lie from 0 to kBankErosionEditCount less one. The slot is filled here, and callers connect
// signals to it only afterwards.
void CDLGBankErosionPmt::AddEdit(int edit, QGroupBox* group, QGridLayout* grid, int row) {
  const BankErosionControl& control = BankErosionEdits()[static_cast<std::size_t>(edit)];
  auto* line = new QLineEdit(group);
  line->setObjectName(QString::number(control.id));
  m_edits[static_cast<std::size_t>(edit)] = line;
  grid->addWidget(MakeLabel(TextOf(control.label), line), row, 0);
  grid->addWidget(line, row, 1);
}

QWidget* CDLGBankErosionPmt::MakeErodibilityGroup() {
  auto* group = new QGroupBox(TextOf(kErodibilityGroupTitle), this);
  m_bankList = MakeList(kBankList, BankSideEntries(), group);
  m_erodibilityList = MakeList(kErodibilityList, ErodibilityEntries(), group);
  m_methodList = MakeList(kMethodList, BankMethodEntries(), group);
  auto* grid = new QGridLayout(group);
  grid->addWidget(MakeLabel(TextOf(kBankList.label), m_bankList), 0, 0);
  auto* bankRow = new QHBoxLayout;
  bankRow->addWidget(m_bankList, 1);
  bankRow->addWidget(m_erodibilityList, 1);
  grid->addLayout(bankRow, 0, 1);
  grid->addWidget(MakeLabel(TextOf(kMethodList.label), m_methodList), 1, 0);
  grid->addWidget(m_methodList, 1, 1);
  for (int edit = 0; edit < kBankGeometryEditCount; ++edit) {
    // Rows 0 and 1 hold the bank and method lists, so edit 0 lands in row 2 and edit 1 in row 3.
    AddEdit(edit, group, grid, 2 + edit);
    // Listens to textEdited, which setText does not emit, so ShowSide can change these texts
    // without their counting as typing.
    connect(m_edits[static_cast<std::size_t>(edit)], &QLineEdit::textEdited, this,
            [this] { OnChangeBankGeometry(); });
  }
  grid->setColumnStretch(1, 1);
  connect(m_bankList, &QComboBox::activated, this, [this](int index) { OnSelchangeBank(index); });
  connect(m_erodibilityList, &QComboBox::activated, this,
          [this](int index) { OnSelchangeErodibility(index); });
  connect(m_methodList, &QComboBox::activated, this,
          [this](int index) { OnSelchangeMethod(index); });
  return group;
}

QWidget* CDLGBankErosionPmt::MakePropertiesGroup() {
  auto* group = new QGroupBox(TextOf(kPropertiesGroupTitle), this);
  auto* grid = new QGridLayout(group);
  for (int edit = kBankGeometryEditCount; edit < kBankErosionEditCount; ++edit) {
    // Subtracting the geometry count makes this group's rows start at 0 while the edits keep their
    // places in the shared array.
    AddEdit(edit, group, grid, edit - kBankGeometryEditCount);
    ConnectChangeValue(m_edits[static_cast<std::size_t>(edit)]);
  }
  grid->setColumnStretch(1, 1);
  return group;
}

bool CDLGBankErosionPmt::OnInitDialog() {
  // With no record the values stay as constructed.
  if (Record()) m_values.Load(*Record());
  auto* column = new QVBoxLayout(this);
  column->addWidget(MakeErodibilityGroup());
  column->addWidget(MakePropertiesGroup());
  column->addStretch();
  return CParameterPage::OnInitDialog();
}

void CDLGBankErosionPmt::ShowChoices() {
  ShowEntry(m_bankList, m_values.selectedSide);
  ShowEntry(m_erodibilityList, m_values.erodibilityIndex);
  ShowEntry(m_methodList, m_values.methodIndex);
}

void CDLGBankErosionPmt::ShowSide() {
  const auto texts = m_values.EditTexts();
  // EditTexts covers the material too, and the loop stops at the geometry so that those edits are
  // not overwritten.
  for (int edit = 0; edit < kBankGeometryEditCount; ++edit) {
    const auto index = static_cast<std::size_t>(edit);
    m_edits[index]->setText(QString::fromStdString(texts[index]));
  }
  ShowChoices();
}

std::optional<ControlRefusal> CDLGBankErosionPmt::DoDataExchange(bool save) {
  auto refusal = ExchangeEdits(m_edits, m_values, save);
  // Lists are refreshed only when values go to the screen. On saving they need no reading, since
  // their handlers have already passed each pick on.
  if (!save) ShowChoices();
  return refusal;
}

void CDLGBankErosionPmt::OnSelchangeBank(int index) {
  // No exchange is needed before the switch: OnChangeBankGeometry has handed over the typed
  // geometry at each keystroke.
  m_values.SelectBank(index);
  // The material edits keep what the user typed; only the side's own values change.
  ShowSide();
  SetModified(true);
}

void CDLGBankErosionPmt::OnSelchangeErodibility(int index) {
  // The side takes the geometry the edits show; text that reads as no number is refused first.
  if (!UpdateData(true)) {
    // The list already shows the new pick although nothing took it, so it is put back to the index
    // still held.
    ShowChoices();
    return;
  }
  if (const std::optional<std::string> refusal = m_values.SelectErodibility(index)) {
    // The list is put back before the message opens, so the user does not see the refused pick
    // behind it.
    ShowChoices();
    ShowMessage(*refusal, kBankRuleCaption, MessageButtons::Ok, MessageIcon::Stop);
    return;
  }
  ShowChoices();
  SetModified(true);
}

void CDLGBankErosionPmt::OnChangeBankGeometry() {
  // Both texts are passed whichever edit changed, so the height and slope arrive together as
  // shown.
  m_values.ChangeBankGeometry(m_edits[kBankHeightEdit]->text().toStdString(),
                              m_edits[kBankSlopeEdit]->text().toStdString());
  SetModified(true);
}

void CDLGBankErosionPmt::OnSelchangeMethod(int index) {
  m_values.SelectMethod(index);
  ShowChoices();
  SetModified(true);
}

// No exchange runs here, so text that reads as no number does not make this fail.
bool CDLGBankErosionPmt::SaveParameters() { return true; }
