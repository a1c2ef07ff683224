#include "render/TextLabel.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "model/SegmentsIntersect.h"
#include "render/GlColour.h"
#include "render/GlyphLists.h"
#include "render/WindowProjection.h"

namespace {

constexpr double kRadiansPerDegree = 0.0174532922;
// Outline glyphs are one em high; an em of this many pixels matches the bitmap font's size,
// and an average glyph advances this share of the em.
constexpr double kOutlineEmPixels = 8.0 / 0.5776;
constexpr double kOutlineAverageAdvance = 0.5776;
// The outline box's bottom and top, in ems from the baseline.
constexpr double kOutlineBoxBottom = -0.040432;
constexpr double kOutlineBoxTop = 0.797088;

}  // namespace

void CTextLabel::Setup(IFonts* fonts, const std::string& text, const int& number) {
  m_fonts = fonts;
  m_text = text;
  m_codes = ToGlyphCodes(text);
  SetId(number);
  MeasureText();
}

void CTextLabel::SetText(const std::string& text) {
  m_text = text;
  m_codes = ToGlyphCodes(text);
  UpdateCorners();
}

void CTextLabel::SetAngle(const double& degrees) {
  m_angle = degrees;
  UpdateCorners();
}

void CTextLabel::SetPosition(const double& x, const double& y, const double& z) {
  m_x = x, m_y = y, m_z = z;
  UpdateCorners();
}

void CTextLabel::SetWorldPosition(const double& x, const double& y, const double& z) {
  m_worldX = x, m_worldY = y, m_worldZ = z;
}

void CTextLabel::SetCorner(const double& x, const double& y, const int& index) {
  if (index < 0 || index > 3) return;
  m_worldCorners.x[index] = x;
  m_worldCorners.y[index] = y;
}

unsigned int CTextLabel::GetDisplayListBase() const {
  if (m_displayListBase != 0) return m_displayListBase;
  return m_listBlock && m_listBlock->IsReserved() ? m_listBlock->Base() : 0;
}

unsigned int CTextLabel::DrawingBase() const {
  // Outlines come from their font's own block: compiled into the block they were handed, they
  // would take turns with the scene's bitmap font there and compile again in every frame.
  if (m_fontType == kOutlineFont && m_fonts) return OutlineGlyphBlock(m_fonts, m_font);
  if (m_displayListBase != 0) return m_displayListBase;
  return m_listBlock ? m_listBlock->Base() : 0;
}

void CTextLabel::MeasureText() {
  if (!m_fonts) return;
  // A label whose font is to be built is measured at every fit and draw: the same text in the
  // same font measures the same.
  const MeasuredText wanted{m_fonts->Serial(), m_font, m_codes};
  if (m_measured == wanted) return;
  const TextExtent extent = m_fonts->MeasureText(m_font, m_codes);
  m_textWidth = extent.width;
  m_textHeight = extent.height;
  m_measured = wanted;
}

void CTextLabel::UpdateCorners() {
  const double a = m_angle * kRadiansPerDegree;
  const double c = std::cos(a), s = std::sin(a);
  const double grow = m_fontType == kOutlineFont ? m_scale : 1.0;
  const double h = m_textHeight * grow, w = m_textWidth * grow;
  const double x0 = m_x, y0 = m_y;
  const double p[4][2] = {{x0, y0 - 0.3 * h * c},
                          {x0 - h * s, y0 + h * c},
                          {x0 + w * c - h * s, y0 + w * s + h * c},
                          {x0 + w * c, y0 + w * s - 0.3 * h * c}};
  // Each corner moves out along its diagonal by a twentieth of it.
  for (int k = 0; k < 4; ++k) {
    const int opposite = (k + 2) % 4;
    m_windowCorners.x[k] = p[k][0] + 0.05 * (p[k][0] - p[opposite][0]);
    m_windowCorners.y[k] = p[k][1] + 0.05 * (p[k][1] - p[opposite][1]);
  }
}

int CTextLabel::HitTest(const double& x, const double& y) {
  const Corners& box = m_coordinateMode == kWorldPosition ? m_worldCorners : m_windowCorners;
  int crossings = 0;
  for (int k = 0; k < 4; ++k) {
    const int next = (k + 1) % 4;
    crossings += SegmentsIntersect(x, y, box.x[k], box.y[k], box.x[next], box.y[next]);
  }
  m_selected = crossings % 2;
  return m_selected;
}

void CTextLabel::BeginDrag() {
  m_dragX = m_x, m_dragY = m_y;
  m_dragWorldX = m_worldX, m_dragWorldY = m_worldY;
}

void CTextLabel::KeepInsideWindow(int clientWidth, int clientHeight) {
  if (m_y < 0) {
    m_y = 0;
    UpdateCorners();
  }
  if (m_y > clientHeight - m_textHeight) {
    m_y = clientHeight - m_textHeight;
    UpdateCorners();
  }
  if (m_x + m_textWidth > clientWidth) {
    m_x = clientWidth - m_textWidth;
    UpdateCorners();
  }
  if (m_x < 0) {
    m_x = 0;
    UpdateCorners();
  }
}

void CTextLabel::CreateFontLists() {
  if (!m_fonts) return;
  BuildGlyphLists(m_fonts, m_font,
                  m_fontType == kOutlineFont ? GlyphStyle::Outline : GlyphStyle::Bitmap,
                  DrawingBase());
  MeasureText();
  UpdateCorners();
}

void CTextLabel::FitToWindow(int clientWidth, int clientHeight) {
  if (!m_shown) return;
  // As building the font would: nothing is measured without a font service.
  if (m_rebuildFont && m_fonts) {
    MeasureText();
    UpdateCorners();
  }
  if (m_fontType != kOutlineFont && m_coordinateMode != kWorldPosition)
    KeepInsideWindow(clientWidth, clientHeight);
}

void CTextLabel::DrawBox() const {
  glDisable(GL_BLEND);
  glDisable(GL_LINE_SMOOTH);
  glDisable(GL_POINT_SMOOTH);
  glLineWidth(1.0f);
  const bool world = m_coordinateMode == kWorldPosition;
  const Corners& box = world ? m_worldCorners : m_windowCorners;
  const double z = world ? m_worldZ : m_z;
  const auto outline = [&] {
    SetGlColour(m_frameColour);
    glBegin(GL_LINE_LOOP);
    for (int k = 0; k < 4; ++k) glVertex3d(box.x[k], box.y[k], z);
    glEnd();
  };
  // A selected label shows its frame only, whatever its style.
  if (m_boxStyle == kFrameBox || m_selected) {
    outline();
  } else if (m_boxStyle == kFilledBox) {
    glEnable(GL_POLYGON_OFFSET_FILL);
    SetGlColour(m_fillColour);
    glBegin(GL_QUADS);
    for (int k = 0; k < 4; ++k) glVertex3d(box.x[k], box.y[k], z);
    glEnd();
    outline();
  }
}

void CTextLabel::Draw(const TextLabelFrame& frame) const {
  if (!m_shown) return;
  // The frame's window need not be the view's (a picture exported at another size), so the
  // label is placed for it in a copy.
  CTextLabel placed(*this);
  placed.DrawPlaced(frame);
}

void CTextLabel::DrawPlaced(const TextLabelFrame& frame) {
  if (m_rebuildFont) CreateFontLists();
  if (m_fontType == kOutlineFont)
    DrawOutlineText(frame);
  else
    DrawBitmapText(frame);
}

void CTextLabel::DrawBitmapText(const TextLabelFrame& frame) {
  const unsigned int base = DrawingBase();
  const bool world = m_coordinateMode == kWorldPosition;
  if (!world) {
    // Kept inside before the box is drawn, so that box and text agree in every frame.
    KeepInsideWindow(frame.clientWidth, frame.clientHeight);
    LoadWindowProjection(frame.clientWidth, frame.clientHeight);
  }
  DrawBox();
  glPushMatrix();
  SetGlColour(m_textColour);
  if (world)
    glRasterPos2d(m_worldX, m_worldY);
  else
    glRasterPos2d(m_x, m_y);
  if (base != 0) CallGlyphLists(base, m_codes);
  glPopMatrix();
}

void CTextLabel::DrawOutlineText(const TextLabelFrame& frame) const {
  const unsigned int base = DrawingBase();
  const bool world = m_coordinateMode == kWorldPosition;
  double xScale = kOutlineEmPixels, yScale = kOutlineEmPixels;
  if (world) {
    // An em of the same apparent size as in the window, whatever the zoom.
    xScale = frame.viewSpan * kOutlineEmPixels / std::max(1, frame.clientWidth);
    yScale = frame.viewSpan * kOutlineEmPixels / std::max(1, frame.clientHeight);
  } else {
    LoadWindowProjection(frame.clientWidth, frame.clientHeight);
  }

  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_LINE_SMOOTH);
  glEnable(GL_POINT_SMOOTH);
  glFrontFace(GL_CCW);
  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  glEnable(GL_POLYGON_SMOOTH);
  glDisable(GL_TEXTURE_2D);

  if (m_boxStyle == kFrameBox || m_boxStyle == kFilledBox) DrawOutlineBox(xScale, yScale, frame);

  glPushMatrix();
  if (world)
    glTranslated(m_worldX, m_worldY, m_worldZ);
  else
    glTranslated(m_x, m_y, m_z);
  glScaled(xScale * m_scale, yScale * m_scale, 1.0);
  glRotated(m_angle, 0.0, 0.0, 1.0);
  SetGlColour(m_textColour);
  if (base != 0) CallGlyphLists(base, m_codes);
  glPopMatrix();
  glDisable(GL_POLYGON_SMOOTH);
}

void CTextLabel::DrawOutlineBox(double xScale, double yScale, const TextLabelFrame& frame) const {
  const bool world = m_coordinateMode == kWorldPosition;
  glPushMatrix();
  if (world)
    glTranslated(m_worldX, m_worldY, m_worldZ);
  else
    glTranslated(m_x, m_y, m_z);
  glRotated(m_angle, 0.0, 0.0, 1.0);
  glScaled(xScale * m_scale, yScale * m_scale, 1.0);
  const double length = static_cast<double>(m_codes.size()) * kOutlineAverageAdvance;
  // Above the model in the world; in the window the text's own plane, inside the window's
  // depth range whatever the model's height.
  const double z = world ? frame.modelZMax : 0.0;
  const double corners[4][2] = {{0, kOutlineBoxBottom},
                                {length, kOutlineBoxBottom},
                                {length, kOutlineBoxTop},
                                {0, kOutlineBoxTop}};
  if (m_boxStyle == kFilledBox) {
    glColor3d(1.0, 1.0, 1.0);
    SetGlColour(m_fillColour);
    glBegin(GL_QUADS);
    for (const auto& corner : corners) glVertex3d(corner[0], corner[1], z);
    glEnd();
  }
  SetGlColour(m_frameColour);
  glBegin(GL_LINE_LOOP);
  for (const auto& corner : corners) glVertex3d(corner[0], corner[1], z);
  glEnd();
  glPopMatrix();
}
