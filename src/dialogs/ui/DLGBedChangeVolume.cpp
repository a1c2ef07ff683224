/*
 * Shows five values as editable text and closes on OK only when each field passes CheckField. The
 * constructor fills the fields from m_values once; accept() checks their text without writing it
 * back, so Values() keeps returning the numbers built from the constructor's arguments.
 */
#include "dialogs/ui/DLGBedChangeVolume.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/Platform.h"

namespace {

// The fields' control ids, in the dialog's order.
const char* const kFieldIds[CBedChangeVolumeValues::kFieldCount] = {"1099", "1096", "1100", "1097",
                                                                    "1098"};

}  // namespace

// A null pointer counts as 0.0, and the numbers are read here, so the pointers need not stay valid
// afterwards.
CDLGBedChangeVolume::CDLGBedChangeVolume(const double* deposition, const double* erosion,
                                         const double* area, QWidget* parent)
    : QDialog(parent),
      m_values(deposition ? *deposition : 0.0, erosion ? *erosion : 0.0, area ? *area : 0.0) {
  setWindowTitle("Bed Change in Volume");
  auto* group = new QGroupBox(this);
  auto* form = new QFormLayout(group);
  for (int f = 0; f < CBedChangeVolumeValues::kFieldCount; ++f) {
    auto* field = new QLineEdit(QString::fromStdString(m_values.FieldText(f)), group);
    field->setObjectName(kFieldIds[f]);
    form->addRow(CBedChangeVolumeValues::FieldCaption(f), field);
    m_fields[static_cast<std::size_t>(f)] = field;
  }
  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("1");
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &CDLGBedChangeVolume::accept);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  auto* all = new QVBoxLayout(this);
  all->addWidget(group);
  all->addLayout(buttons);
}

void CDLGBedChangeVolume::accept() {
  // Fields are checked in dialog order and the first refused one ends the loop: its text is
  // selected for retyping, and the return skips QDialog::accept(), which keeps the dialog open.
  for (QLineEdit* field : m_fields)
    if (const std::optional<ExchangeFailure> refused =
            CBedChangeVolumeValues::CheckField(field->text().toStdString())) {
      ShowMessage(refused->message, "QOVA_GUI", MessageButtons::Ok, MessageIcon::Exclamation);
      field->setFocus();
      field->selectAll();
      return;
    }
  QDialog::accept();
}
