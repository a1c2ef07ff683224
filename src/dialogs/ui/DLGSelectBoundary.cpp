/*
 * Asks for the kind of a boundary and keeps the answer both in the dialog and in the global
 * settings. Each showing by the program runs OnInitDialog, which takes the last kind from the
 * settings and checks the matching button. A click goes through Choose, which updates both places
 * at once, so OK and Cancel only close the dialog and carry no data.
 */
#include "dialogs/ui/DLGSelectBoundary.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "dialogs/ui/PropertySheet.h"
#include "model/GlobalSettings.h"

namespace {

constexpr int kInletKind = 1;
constexpr int kOutletKind = 2;
constexpr int kIdcInletBoundary = 1459;
constexpr int kIdcOutletBoundary = 1460;

QRadioButton* MakeRadio(int id, const QString& text, QWidget* parent) {
  auto* radio = new QRadioButton(text, parent);
  radio->setObjectName(QString::number(id));
  CPropertyPage::SetControlLabel(radio, text);
  return radio;
}

}  // namespace

CDLGSelectBoundary::CDLGSelectBoundary(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Select Inlet/OutLet Boundary");
  setModal(true);
  m_inlet = MakeRadio(kIdcInletBoundary, "Inlet Boundary Condition", this);
  m_outlet = MakeRadio(kIdcOutletBoundary, "Outlet Boundary Condition", this);
  // The group makes the two buttons exclusive, and OnInitDialog reaches it again through
  // m_inlet->group().
  auto* group = new QButtonGroup(this);
  group->addButton(m_inlet);
  group->addButton(m_outlet);
  connect(m_inlet, &QRadioButton::clicked, this, &CDLGSelectBoundary::OnInletBoundary);
  connect(m_outlet, &QRadioButton::clicked, this, &CDLGSelectBoundary::OnOutletBoundary);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setObjectName("1");
  buttons->button(QDialogButtonBox::Cancel)->setObjectName("2");
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_inlet);
  layout->addWidget(m_outlet);
  layout->addWidget(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

CDLGSelectBoundary::~CDLGSelectBoundary() = default;

void CDLGSelectBoundary::showEvent(QShowEvent* event) {
  // A window restored by the window system keeps what the user clicked.
  if (!event->spontaneous()) OnInitDialog();
  QDialog::showEvent(event);
}

// Without global settings the kind is 0. A kind other than 1 or 2 leaves both buttons unchecked.
bool CDLGSelectBoundary::OnInitDialog() {
  m_nSelectedKind = g_pGlobalSettings ? g_pGlobalSettings->bcKindChoice : 0;
  // An exclusive group lets its checked button go only while it is not exclusive.
  auto* group = m_inlet->group();
  // If the outlet was checked at the last showing and the kind is now 0, setChecked(false) on it
  // would be ignored while the group is exclusive, and the button would contradict SelectedKind().
  group->setExclusive(false);
  m_inlet->setChecked(m_nSelectedKind == kInletKind);
  m_outlet->setChecked(m_nSelectedKind == kOutletKind);
  group->setExclusive(true);
  return true;
}

// Only clicks lead here; the setChecked calls in OnInitDialog do not raise clicked and so never
// write to the settings.
void CDLGSelectBoundary::Choose(int kind) {
  m_nSelectedKind = kind;
  if (g_pGlobalSettings) g_pGlobalSettings->bcKindChoice = kind;
}

void CDLGSelectBoundary::OnInletBoundary() { Choose(kInletKind); }

void CDLGSelectBoundary::OnOutletBoundary() { Choose(kOutletKind); }
