/*
 * Lets the user choose how the image is mapped and whether geographic information is used. The
 * dialog holds the caller's values by reference, so they must outlive it, and both the list and
 * the check box write to them at once, before OK or Cancel is pressed.
 */
#include "dialogs/ui/DLGMapBackgroundImage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/DataExchange.h"
#include "dialogs/MapBackgroundImageValues.h"

namespace {

constexpr int kIdcMapping = 1545;
constexpr int kIdcUseGeographic = 1549;
constexpr int kIdcGeographic[3] = {1546, 1547, 1548};

}  // namespace

CDLGMapBackgroundImage::CDLGMapBackgroundImage(CMapBackgroundImageValues& values, QWidget* parent)
    : QDialog(parent), m_values(values) {
  setWindowTitle("Mapping Background Image");
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  auto* select = new QFormLayout;
  m_mapping = new QComboBox(this);
  m_mapping->setObjectName(QString::number(kIdcMapping));
  for (const char* entry : CMapBackgroundImageValues::Entries()) m_mapping->addItem(entry);
  // Adding the first entry to an empty box has already selected index 0, and this line moves on to
  // the stored mapping. Both happen before the connection is made, so neither reaches
  // OnSelchangeMapping as if the user had chosen it.
  m_mapping->setCurrentIndex(values.Mapping());
  connect(m_mapping, &QComboBox::currentIndexChanged, this,
          [this](int index) { m_values.OnSelchangeMapping(index); });
  select->addRow("Select", m_mapping);
  layout->addLayout(select);

  auto* group = new QGroupBox("Geographic Info", this);
  auto* form = new QFormLayout(group);
  m_useGeographic = new QCheckBox("Use Geographic Info", group);
  m_useGeographic->setObjectName(QString::number(kIdcUseGeographic));
  form->addRow(m_useGeographic);
  const char* const labels[3] = {"TopLeft_X", "TopLeft_Y", "Meter per Pxiel"};
  const double shown[3] = {values.topLeftX, values.topLeftY, values.metersPerPixel};
  // Labels, numbers and ids run in parallel: k = 0 pairs TopLeft_X with topLeftX and id 1546.
  for (int k = 0; k < 3; ++k) {
    m_edits[k] = new QLineEdit(QString::fromStdString(EditText(shown[k])), group);
    m_edits[k]->setObjectName(QString::number(kIdcGeographic[k]));
    m_edits[k]->setEnabled(false);
    form->addRow(labels[k], m_edits[k]);
  }
  connect(m_useGeographic, &QCheckBox::clicked, this, [this] { OnUseGeographicInfo(); });
  layout->addWidget(group);

  auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  box->button(QDialogButtonBox::Ok)->setObjectName("1");
  box->button(QDialogButtonBox::Cancel)->setObjectName("2");
  connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(box);
}

// The click has already toggled the box, but m_values keeps a flag of its own. The box and the
// three edits are set from that flag, so they agree with it. setChecked does not emit clicked, so
// this does not call itself again.
void CDLGMapBackgroundImage::OnUseGeographicInfo() {
  m_values.OnUseGeographicInfo();
  m_useGeographic->setChecked(m_values.UseGeographicInfo());
  for (QLineEdit* edit : m_edits) edit->setEnabled(m_values.UseGeographicInfo());
}
