/*
 * Asks for the world X and Y of an image point in two edits that start with the texts of the
 * values object. OK passes both texts to that object, which takes them or names the edit it
 * refuses. The dialog closes with success only when nothing is refused.
 */
#include "dialogs/ui/DLGTransformImageCoordinates.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/TransformImageCoordinatesValues.h"
#include "platform/Platform.h"

namespace {

constexpr int kIdcGroup = 1041;
constexpr int kIdcWorldX = 1039;
constexpr int kIdcWorldY = 1040;

}  // namespace

CDLGTransformImageCoordinates::CDLGTransformImageCoordinates(
    CTransformImageCoordinatesValues& values, QWidget* parent)
    : QDialog(parent), m_values(values) {
  setWindowTitle("Transform Image Coordinates");
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  auto* group = new QGroupBox(QString::fromStdString(values.GroupCaption()), this);
  group->setObjectName(QString::number(kIdcGroup));
  auto* form = new QFormLayout(group);
  // Slot 0 is X and slot 1 is Y. accept() uses the refused edit's number as an index here, so the
  // order must match the one OnOK reports.
  m_edits[0] = new QLineEdit(QString::fromStdString(values.WorldXText()), group);
  m_edits[0]->setObjectName(QString::number(kIdcWorldX));
  m_edits[1] = new QLineEdit(QString::fromStdString(values.WorldYText()), group);
  m_edits[1]->setObjectName(QString::number(kIdcWorldY));
  form->addRow("World X = ", m_edits[0]);
  form->addRow("World Y = ", m_edits[1]);
  layout->addWidget(group);
  auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  box->button(QDialogButtonBox::Ok)->setObjectName("1");
  box->button(QDialogButtonBox::Cancel)->setObjectName("2");
  // OK goes to this class's accept(), which checks the texts, and not straight to QDialog's.
  connect(box, &QDialogButtonBox::accepted, this, &CDLGTransformImageCoordinates::accept);
  connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(box);
}

void CDLGTransformImageCoordinates::accept() {
  const auto refused =
      m_values.OnOK(m_edits[0]->text().toStdString(), m_edits[1]->text().toStdString());
  // After the message the refused text is focused and selected, ready for overtyping; returning
  // here keeps the dialog open.
  if (refused) {
    ShowMessage(refused->message, "QOVA_GUI", MessageButtons::Ok, MessageIcon::Exclamation);
    m_edits[refused->edit]->setFocus();
    m_edits[refused->edit]->selectAll();
    return;
  }
  QDialog::accept();
}
