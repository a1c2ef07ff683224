/*
 * Builds two combos, for the object and its texture, beside a framed preview label; the choices
 * are not connected to any handler.
 */
#include "dialogs/ui/DisplayTexturePmt.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

CDisplayTexturePmt::CDisplayTexturePmt(CScene* scene, QWidget* parent)
    : CPropertyPage("Textures", parent), m_scene(scene) {}

CDisplayTexturePmt::~CDisplayTexturePmt() = default;

bool CDisplayTexturePmt::OnInitDialog() {
  m_object = new QComboBox(this);
  m_object->addItems({"Bed", "Water"});
  m_texture = new QComboBox(this);
  // Gives Texture_1 to Texture_6 at positions 0 to 5, so "No Texture" sits at position 6.
  for (int i = 1; i <= 6; ++i) m_texture->addItem(QString("Texture_%1").arg(i));
  m_texture->addItem("No Texture");
  m_preview = new QLabel(this);
  m_preview->setFrameShape(QFrame::Box);
  m_preview->setMinimumSize(128, 128);
  SetControlLabel(m_preview, "Preview");

  auto* grid = new QGridLayout(this);
  grid->addWidget(MakeLabel("Object", m_object), 0, 0);
  grid->addWidget(m_object, 0, 1);
  grid->addWidget(MakeLabel("Texture", m_texture), 1, 0);
  grid->addWidget(m_texture, 1, 1);
  // The preview spans all three rows of column 2, including the stretching row 2 below the combos.
  grid->addWidget(m_preview, 0, 2, 3, 1);
  grid->setRowStretch(2, 1);
  return CPropertyPage::OnInitDialog();
}
