/*
 * Offers two radio buttons with OK and Cancel and keeps the pick in m_nChoice. The two click
 * handlers hold the buttons and the number in step, and the constructor checks the first button to
 * match the initial kCurrentRun. Cancel does not put m_nChoice back, so the result of exec() has
 * to be looked at before Choice().
 */
#include "dialogs/ui/DLGSaveOptions.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "dialogs/ui/PropertySheet.h"

namespace {

constexpr int kIdcSaveToCurrentRun = 1086;
constexpr int kIdcSaveToNewRun = 1087;

QRadioButton* MakeRadio(int id, const QString& text, QWidget* parent) {
  auto* radio = new QRadioButton(text, parent);
  radio->setObjectName(QString::number(id));
  CPropertyPage::SetControlLabel(radio, text);
  // Each handler checks its own button and clears the other.
  radio->setAutoExclusive(false);
  return radio;
}

}  // namespace

CDLGSaveOptions::CDLGSaveOptions(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Save Options");
  setModal(true);
  auto* group = new QGroupBox("Do you wan to", this);
  m_currentRun = MakeRadio(kIdcSaveToCurrentRun, "Save to current run", group);
  m_newRun = MakeRadio(kIdcSaveToNewRun, "Save to a new run", group);
  m_currentRun->setChecked(true);
  // setChecked does not emit clicked, so each handler can set both buttons without starting the
  // other.
  connect(m_currentRun, &QRadioButton::clicked, this, &CDLGSaveOptions::OnSaveToCurrentRun);
  connect(m_newRun, &QRadioButton::clicked, this, &CDLGSaveOptions::OnSaveToNewRun);
  auto* choices = new QVBoxLayout(group);
  choices->addWidget(m_currentRun);
  choices->addWidget(m_newRun);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setObjectName("1");
  buttons->button(QDialogButtonBox::Cancel)->setObjectName("2");
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(group);
  layout->addWidget(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Checking its own button is not redundant: without auto-exclusion, a click on a radio button that
// is already checked unchecks it.
void CDLGSaveOptions::OnSaveToCurrentRun() {
  m_nChoice = kCurrentRun;
  m_currentRun->setChecked(true);
  m_newRun->setChecked(false);
}

void CDLGSaveOptions::OnSaveToNewRun() {
  m_nChoice = kNewRun;
  m_newRun->setChecked(true);
  m_currentRun->setChecked(false);
}
