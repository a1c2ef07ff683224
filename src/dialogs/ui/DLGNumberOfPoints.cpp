/*
 * Asks for one number, which m_values holds, formats and checks. The constructor ends by resetting
 * it and showing its text; OK hands the text back and closes the dialog only when Read returns no
 * failure.
 */
#include "dialogs/ui/DLGNumberOfPoints.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

#include "dialogs/ui/PropertySheet.h"

CDLGNumberOfPoints::CDLGNumberOfPoints(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Number of Points");
  auto* layout = new QVBoxLayout(this);
  auto* group =
      new QGroupBox("How many points between this and the previous polyline point?", this);
  auto* form = new QFormLayout(group);
  m_number = new QLineEdit(this);
  m_number->setObjectName("NumberOfPoints");
  form->addRow("Number of Points", m_number);
  layout->addWidget(group);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &CDLGNumberOfPoints::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &CDLGNumberOfPoints::reject);
  layout->addWidget(buttons);
  // Needs m_number, so it follows the building. A dialog object shown a second time keeps its last
  // text unless OnInitDialog is called again.
  OnInitDialog();
}

bool CDLGNumberOfPoints::OnInitDialog() {
  m_values.Reset();
  m_number->setText(QString::fromStdString(m_values.Text()));
  return true;
}

void CDLGNumberOfPoints::accept() {
  if (const std::optional<ExchangeFailure> failure =
          m_values.Read(m_number->text().toStdString())) {
    ReportEditRefusal({m_number, failure->message});
    return;
  }
  QDialog::accept();
}
