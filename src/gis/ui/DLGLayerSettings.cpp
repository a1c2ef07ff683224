/*
 * Builds the layer settings dialog over a CLayerSettingsValues that the caller owns. Clicks on
 * colours, fill and pull-to-top change that object at once, while the two number texts are handed
 * over only on OK. Cancel therefore does not undo the earlier clicks in the object; the caller has
 * to look at the dialog's result before using it.
 */
#include "gis/ui/DLGLayerSettings.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/Platform.h"

namespace {

// Both arrays are indexed by Swatch, so their order must follow the enum.
constexpr int kIdcSwatches[3] = {1304, 1306, 1308};
constexpr int kIdcSetColour[3] = {1305, 1307, 1309};
constexpr int kIdcFilled = 1310;
constexpr int kIdcPullToTop = 1311;
constexpr int kIdcPointSizeScale = 1375;
constexpr int kIdcLineWidth = 1376;

QString Named(int id) { return QString::number(id); }

}  // namespace

CDLGLayerSettings::CDLGLayerSettings(CLayerSettingsValues& values, QWidget* parent)
    : QDialog(parent), m_values(values) {
  setWindowTitle(QString::fromStdString(m_values.Caption()));
  setModal(true);
  auto* layout = new QGridLayout(this);
  const char* const labels[3] = {"Point Color", "Line Color", "Fill Color"};
  for (int k = 0; k < 3; ++k) {
    // The loop counter doubles as the swatch, which relies on the enum running 0, 1, 2 in the
    // order of the labels.
    const auto swatch = static_cast<CLayerSettingsValues::Swatch>(k);
    m_swatches[k] = new QFrame(this);
    m_swatches[k]->setObjectName(Named(kIdcSwatches[k]));
    m_swatches[k]->setFrameShape(QFrame::Box);
    m_swatches[k]->setMinimumSize(60, 20);
    // Without this the frame would not paint the palette's window colour that PaintSwatch sets.
    m_swatches[k]->setAutoFillBackground(true);
    auto* button = new QPushButton("Set Color ...", this);
    button->setObjectName(Named(kIdcSetColour[k]));
    connect(button, &QPushButton::clicked, this, [this, swatch] { OnSetColour(swatch); });
    layout->addWidget(new QLabel(labels[k], this), k, 0);
    layout->addWidget(m_swatches[k], k, 1);
    layout->addWidget(button, k, 2);
    PaintSwatch(swatch);
  }
  m_filled = new QCheckBox("Filled with Color", this);
  m_filled->setObjectName(Named(kIdcFilled));
  m_filled->setChecked(m_values.Filled() != 0);
  // The box is set again from the stored value so the two cannot drift apart. Setting it in code
  // does not emit clicked, so the handler does not call itself.
  connect(m_filled, &QCheckBox::clicked, this, [this] {
    m_values.OnFilledWithColour();
    m_filled->setChecked(m_values.Filled() != 0);
  });
  auto* pull = new QPushButton("Pull to Top Layer", this);
  pull->setObjectName(Named(kIdcPullToTop));
  connect(pull, &QPushButton::clicked, this, [this] { m_values.OnPullToTop(); });
  m_pointSizeScale = new QLineEdit(QString::fromStdString(m_values.PointSizeScaleText()), this);
  m_pointSizeScale->setObjectName(Named(kIdcPointSizeScale));
  m_lineWidth = new QLineEdit(QString::fromStdString(m_values.LineWidthText()), this);
  m_lineWidth->setObjectName(Named(kIdcLineWidth));
  layout->addWidget(m_filled, 3, 0, 1, 2);
  layout->addWidget(pull, 3, 2);
  layout->addWidget(new QLabel("Point size scale", this), 4, 0);
  layout->addWidget(m_pointSizeScale, 4, 1, 1, 2);
  layout->addWidget(new QLabel("Line Width", this), 5, 0);
  layout->addWidget(m_lineWidth, 5, 1, 1, 2);

  auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  box->button(QDialogButtonBox::Ok)->setObjectName("1");
  box->button(QDialogButtonBox::Cancel)->setObjectName("2");
  connect(box, &QDialogButtonBox::accepted, this, &CDLGLayerSettings::accept);
  connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(box, 6, 0, 1, 3);
}

void CDLGLayerSettings::PaintSwatch(CLayerSettingsValues::Swatch swatch) {
  const int colour = m_values.Colour(swatch);
  QPalette palette = m_swatches[swatch]->palette();
  // Red sits in the lowest byte: 0x0080ff gives red 255, green 128, blue 0.
  palette.setColor(QPalette::Window,
                   QColor(colour & 0xff, (colour >> 8) & 0xff, (colour >> 16) & 0xff));
  m_swatches[swatch]->setPalette(palette);
  m_swatches[swatch]->update();
}

void CDLGLayerSettings::OnSetColour(CLayerSettingsValues::Swatch swatch) {
  if (m_values.OnSetColour(swatch)) PaintSwatch(swatch);
}

// A refused text is reported and the base accept is skipped, so the dialog stays open for a
// correction.
void CDLGLayerSettings::accept() {
  const std::optional<std::string> refused =
      m_values.OnOK(m_pointSizeScale->text().toStdString(), m_lineWidth->text().toStdString());
  if (refused) {
    ShowMessage(*refused, "QOVA_GUI", MessageButtons::Ok, MessageIcon::Exclamation);
    m_pointSizeScale->setFocus();
    m_pointSizeScale->selectAll();
    return;
  }
  QDialog::accept();
}
