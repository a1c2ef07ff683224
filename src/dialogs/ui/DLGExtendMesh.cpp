/*
 * Shows two text fields filled from m_values and ends as accepted only when m_values.Read takes
 * both texts.
 */
#include "dialogs/ui/DLGExtendMesh.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "dialogs/ui/PropertySheet.h"

CDLGExtendMesh::CDLGExtendMesh(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Extend Mesh");
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  m_bedSlope = new QLineEdit(QString::fromStdString(m_values.BedSlopeText()), this);
  m_bedSlope->setObjectName("BedSlope");
  m_lines = new QLineEdit(QString::fromStdString(m_values.NumberOfLinesText()), this);
  m_lines->setObjectName("NumberOfLines");
  form->addRow("Bed Slope", m_bedSlope);
  form->addRow("Number of Lines", m_lines);
  layout->addLayout(form);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &CDLGExtendMesh::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &CDLGExtendMesh::reject);
  layout->addWidget(buttons);
}

void CDLGExtendMesh::accept() {
  // Both texts are read in one call, and at most one refusal comes back even if both are wrong;
  // the other shows up on the next try.
  const std::optional<CExtendMeshValues::Refusal> refusal =
      m_values.Read(m_bedSlope->text().toStdString(), m_lines->text().toStdString());
  if (refusal) {
    // A refusal that does not name kBedSlope is taken to mean the line count.
    QLineEdit* edit = refusal->edit == CExtendMeshValues::kBedSlope ? m_bedSlope : m_lines;
    ReportEditRefusal({edit, refusal->failure.message});
    return;
  }
  QDialog::accept();
}
