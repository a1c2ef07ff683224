/*
 * Builds a modal form of three step edits filled from the caller's values object, and closes on OK
 * only once that object has taken the three texts. The values are held by reference, so they must
 * outlive the dialog. The label, id and text arrays, m_edits and the edit index of a refusal share
 * one order: scaling, rotate, translation.
 */
#include "dialogs/ui/DLGTransformationSettings.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

#include "dialogs/TransformationSettingsValues.h"
#include "platform/Platform.h"

namespace {

constexpr int kIdcScaling = 1036;
constexpr int kIdcRotate = 1037;
constexpr int kIdcTranslation = 1038;

}  // namespace

CDLGTransformationSettings::CDLGTransformationSettings(CTransformationSettingsValues& values,
                                                       QWidget* parent)
    : QDialog(parent), m_values(values) {
  setWindowTitle("Transformation settings");
  setModal(true);
  auto* layout = new QFormLayout(this);
  const char* const labels[3] = {"Scaling Step (%)", "Rotate Step (degree)", "Translation Step"};
  const int ids[3] = {kIdcScaling, kIdcRotate, kIdcTranslation};
  const std::string texts[3] = {values.ScalingText(), values.RotateText(),
                                values.TranslationText()};
  for (int k = 0; k < 3; ++k) {
    m_edits[k] = new QLineEdit(QString::fromStdString(texts[k]), this);
    m_edits[k]->setObjectName(QString::number(ids[k]));
    layout->addRow(labels[k], m_edits[k]);
  }
  auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  box->button(QDialogButtonBox::Ok)->setObjectName("1");
  box->button(QDialogButtonBox::Cancel)->setObjectName("2");
  connect(box, &QDialogButtonBox::accepted, this, &CDLGTransformationSettings::accept);
  connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addRow(box);
}

// Cancel goes to QDialog::reject instead, so OnOK() runs only on this path. After a refusal the
// base accept() is not reached: the dialog stays open with the refused edit focused and its text
// selected, ready to be typed over.
void CDLGTransformationSettings::accept() {
  const auto refused =
      m_values.OnOK(m_edits[0]->text().toStdString(), m_edits[1]->text().toStdString(),
                    m_edits[2]->text().toStdString());
  if (refused) {
    ShowMessage(refused->message, "QOVA_GUI", MessageButtons::Ok, MessageIcon::Exclamation);
    m_edits[refused->edit]->setFocus();
    m_edits[refused->edit]->selectAll();
    return;
  }
  QDialog::accept();
}
