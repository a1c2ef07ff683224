/*
 * Draws the colour legend in window pixels and keeps the settings it is laid out from. The
 * arrangement comes from LayOutColorLegend, reached through LayoutFor, which changes nothing.
 * Layout stores the resulting position, width and anchors back in the legend, while Draw uses its
 * own result and stores nothing. HitTest works on the stored box, so Layout has to run first for a
 * hit to match the picture.
 */
#include "render/ColorLegend.h"

#include <GL/gl.h>

#include <algorithm>

#include "model/ColorRamp.h"
#include "render/GlColour.h"
#include "render/GlyphLists.h"
#include "render/WindowProjection.h"

namespace {

// Fills with a colour per corner, then outlines in black. The current colour is black afterwards,
// so a caller has to set its own again before drawing anything else.
void DrawQuad(const LegendQuad& quad) {
  glBegin(GL_QUADS);
  for (int k = 0; k < 4; ++k) {
    glColor3f(quad.colours[k].red, quad.colours[k].green, quad.colours[k].blue);
    glVertex3d(quad.x[k], quad.y[k], 0.0);
  }
  glEnd();
  glColor3f(0.0f, 0.0f, 0.0f);
  glBegin(GL_LINE_LOOP);
  for (int k = 0; k < 4; ++k) glVertex3d(quad.x[k], quad.y[k], 0.0);
  glEnd();
}

void DrawText(const LegendText& text, unsigned int base) {
  // GL takes the current colour into the raster state here, so a colour set after this call would
  // not reach the text. A position outside the view volume is invalid, and bitmaps drawn from it
  // do not appear.
  glRasterPos2d(text.x, text.y);
  CallGlyphLists(base, ToGlyphCodes(text.text));
}

}  // namespace

void CColorLegend::StartTables(std::size_t entries) {
  m_anchorX.assign(entries, 0.0);
  m_anchorY.assign(entries, 0.0);
}

void CColorLegend::InitTables(IFonts* fonts) {
  m_fonts = fonts;
  // Negative sizes are raised to 0 before the cast, which would otherwise make them huge. These
  // zeros last until Layout replaces both tables.
  StartTables(static_cast<std::size_t>(std::max(0, m_levels + 2)));
}

void CColorLegend::SetLevelCount(const int& levels) {
  m_levels = levels;
  StartTables(static_cast<std::size_t>(std::max(0, levels)));
}

void CColorLegend::ValueToColor(const double& value, const double& min, const double& max,
                                float& red, float& green, float& blue) const {
  ValueToRampColor(value, min, max, m_mapType, m_reverse, red, green, blue);
}

int CColorLegend::HitTest(const double& x, const double& y) {
  // The edges count as inside, and m_y is the top edge: with x 10, y 200, width 60 and height 150,
  // hits run from 10 to 70 across and from 50 to 200 up.
  m_selected = m_x <= x && x <= m_x + m_width && m_y - m_height <= y && y <= m_y ? 1 : 0;
  return m_selected;
}

ColorLegendLayout CColorLegend::LayoutFor(int clientWidth, ModelMode modelMode,
                                          const FontSpec& font) const {
  // Stays empty until InitTables has supplied a font service. The text is measured in the same
  // glyph codes that DrawText draws.
  TextWidthFunction width;
  if (m_fonts) {
    width = [this, font](const std::string& text) {
      return m_fonts->MeasureText(font, ToGlyphCodes(text)).width;
    };
  }
  return LayOutColorLegend(*this, clientWidth, modelMode, width);
}

ColorLegendLayout CColorLegend::Layout(int clientWidth, ModelMode modelMode, const FontSpec& font) {
  // LayoutFor reads the members that are overwritten next, so each layout starts from the position
  // and width the last one settled on.
  ColorLegendLayout layout = LayoutFor(clientWidth, modelMode, font);
  m_x = layout.x;
  m_y = layout.y;
  m_width = layout.width;
  m_anchorX = layout.anchorX;
  m_anchorY = layout.anchorY;
  return layout;
}

void CColorLegend::Draw(const FrameSettings& frame, unsigned int sceneFont) const {
  if (!m_visible) return;
  // None of these switches is put back at the end, so whatever is drawn next has to set the states
  // it needs.
  glDisable(GL_BLEND);
  glDisable(GL_LINE_SMOOTH);
  glDisable(GL_POINT_SMOOTH);
  glDisable(GL_TEXTURE_2D);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glLineWidth(1.0f);
  const int width = frame.window.width;
  LoadWindowProjection(width, frame.window.height);

  const ColorLegendLayout layout = LayoutFor(width, frame.modelMode, frame.SceneFont());
  if (layout.hasBox) {
    if (layout.filledBox) {
      SetGlColour(m_boxColour);
      glBegin(GL_QUADS);
      for (int k = 0; k < 4; ++k) glVertex3d(layout.boxX[k], layout.boxY[k], 0.0);
      glEnd();
    }
    glColor3f(0.0f, 0.0f, 0.0f);
    glBegin(GL_LINE_LOOP);
    for (int k = 0; k < 4; ++k) glVertex3d(layout.boxX[k], layout.boxY[k], 0.0);
    glEnd();
  }

  // Must come before the texts, and the texts before the bands and swatches, because DrawQuad
  // changes the current colour.
  glColor3d(m_textRed, m_textGreen, m_textBlue);
  if (layout.hasTitle) DrawText(layout.title, sceneFont);
  for (const LegendText& label : layout.labels) DrawText(label, sceneFont);

  for (const LegendQuad& band : layout.bands) DrawQuad(band);
  for (const LegendQuad& swatch : layout.swatches) DrawQuad(swatch);
}
