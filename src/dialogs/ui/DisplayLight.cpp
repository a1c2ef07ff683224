/*
 * Builds a grid of three light rows, with channel edits, a colour button and a swatch in each, and
 * keeps the swatch in step with the edits. RowColour works out a row's colour from the edits' text
 * each time, both for the swatch and to preset the colour dialog. OnInitDialog must run first,
 * because the rows' pointers are null until then.
 */
#include "dialogs/ui/DisplayLight.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "platform/Platform.h"
#include "platform/qt/QtPlatform.h"

namespace {

constexpr std::array<const char*, 3> kLights{"Ambient", "Diffuse", "Specular"};
constexpr std::array<const char*, 3> kChannels{"Red", "Green", "Blue"};
constexpr double kPresetChannel = 0.5;
constexpr int kPresetShininess = 10;

// Text that is not a number gives 0, and a number outside 0 to 1 is clamped. Adding 0.5 before the
// cast rounds to the nearest byte: 0.5 gives 128.0 and so 128, 1 gives 255.5 and so 255.
int ChannelByte(const QLineEdit* edit) {
  bool ok = false;
  const double value = edit->text().toDouble(&ok);
  return ok ? static_cast<int>(std::clamp(value, 0.0, 1.0) * 255.0 + 0.5) : 0;
}

}  // namespace

CDisplayLight::CDisplayLight(CScene* scene, QWidget* parent)
    : CPropertyPage("Light", parent), m_scene(scene) {}

CDisplayLight::~CDisplayLight() = default;

bool CDisplayLight::OnInitDialog() {
  auto* grid = new QGridLayout(this);
  for (int column = 0; column < 3; ++column)
    grid->addWidget(new QLabel(kChannels[static_cast<std::size_t>(column)], this), 0, column + 1);
  for (std::size_t r = 0; r < m_rows.size(); ++r) {
    const int line = static_cast<int>(r) + 1;
    const QString light = QString::fromLatin1(kLights[r]);
    grid->addWidget(new QLabel(light, this), line, 0);
    LightRow& row = m_rows[r];
    for (std::size_t c = 0; c < row.channels.size(); ++c) {
      auto* edit = new QLineEdit(QString::number(kPresetChannel), this);
      SetControlLabel(edit, light + " " + QString::fromLatin1(kChannels[c]));
      grid->addWidget(edit, line, static_cast<int>(c) + 1);
      row.channels[c] = edit;
      connect(edit, &QLineEdit::textEdited, this, [this, r] { PaintSwatch(m_rows[r]); });
    }
    auto* select = new QPushButton("Select...", this);
    SetControlLabel(select, light + " Select...");
    grid->addWidget(select, line, 4);
    connect(select, &QPushButton::clicked, this,
            [this, r] { OnSelectColour(static_cast<int>(r)); });
    row.swatch = new QFrame(this);
    row.swatch->setFrameShape(QFrame::Box);
    row.swatch->setMinimumSize(24, 24);
    row.swatch->setAutoFillBackground(true);
    SetControlLabel(row.swatch, light + " colour");
    grid->addWidget(row.swatch, line, 5);
    PaintSwatch(row);
  }
  m_shininess = new QLineEdit(QString::number(kPresetShininess), this);
  grid->addWidget(MakeLabel("Shininess Index (1-128)", m_shininess), 4, 0, 1, 3);
  grid->addWidget(m_shininess, 4, 3);
  grid->setRowStretch(5, 1);
  return CPropertyPage::OnInitDialog();
}

// Red takes the lowest byte, green the next and blue the third, so three channels at 0.5 give
// 0x808080.
int CDisplayLight::RowColour(const LightRow& row) const {
  return ChannelByte(row.channels[0]) | ChannelByte(row.channels[1]) << 8 |
         ChannelByte(row.channels[2]) << 16;
}

void CDisplayLight::PaintSwatch(LightRow& row) {
  QPalette palette = row.swatch->palette();
  palette.setColor(QPalette::Window, ToQColor(RowColour(row)));
  row.swatch->setPalette(palette);
}

void CDisplayLight::OnSelectColour(int index) {
  LightRow& row = m_rows[static_cast<std::size_t>(index)];
  const std::optional<int> chosen = AskColour(RowColour(row));
  if (!chosen) return;
  for (std::size_t c = 0; c < row.channels.size(); ++c) {
    const int byte = (*chosen >> (8 * static_cast<int>(c))) & 0xff;
    // Three significant digits are enough to return to the same byte: 128 is written as 0.502,
    // which ChannelByte turns into 128.51 and then 128.
    row.channels[c]->setText(QString::number(byte / 255.0, 'g', 3));
  }
  // setText does not emit textEdited, so the swatch has to be repainted here.
  PaintSwatch(row);
}
