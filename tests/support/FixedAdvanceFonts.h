#pragma once
// A font service with glyphs whose sizes a test can work out: every code advances the same
// number of pixels, texts are as high as the font's pixel height, and every visible character
// is a solid block (bitmap) or a solid rectangle (outline). The space and the control codes
// have no ink.

#include <algorithm>
#include <cmath>

#include "platform/Fonts.h"

class CFixedAdvanceFonts : public IFonts {
 public:
  explicit CFixedAdvanceFonts(int advance = 8) : m_advance(advance) {}

  // The block of a visible character: from 1 pixel right of the pen to 1 pixel short of the
  // next, from the baseline up to 0.7 of the pixel height.
  static int InkHeight(int pixelHeight) {
    return std::max(1, static_cast<int>(std::lround(0.7 * pixelHeight)));
  }
  static bool HasInk(unsigned char code) {
    return code > 32 && code != 127 && !(code >= 128 && code < 160);
  }
  int Advance() const { return m_advance; }
  // Outlines: x from 0.1 to 0.5 em, y from 0 to 0.7 em, advancing 0.6 em.
  static constexpr double kOutlineLeft = 0.1, kOutlineRight = 0.5, kOutlineTop = 0.7;
  static constexpr double kOutlineAdvance = 0.6;

  int measured = 0;  // how often a text was measured
  int bitmapsMade = 0;
  int outlinesMade = 0;

  TextExtent MeasureText(const FontSpec& font, std::string_view latin1) override {
    ++measured;
    return {static_cast<double>(m_advance) * static_cast<double>(latin1.size()),
            static_cast<double>(font.pixelHeight)};
  }

  GlyphBitmap Bitmap(const FontSpec& font, unsigned char code) override {
    ++bitmapsMade;
    GlyphBitmap glyph;
    glyph.advance = static_cast<float>(m_advance);
    if (!HasInk(code)) return glyph;
    glyph.width = std::max(1, m_advance - 2);
    glyph.height = InkHeight(font.pixelHeight);
    glyph.originX = -1.0f;
    glyph.originY = 0.0f;
    const int rowBytes = (glyph.width + 7) / 8;
    glyph.rows.assign(static_cast<std::size_t>(rowBytes * glyph.height), 0);
    for (int r = 0; r < glyph.height; ++r)
      for (int c = 0; c < glyph.width; ++c)
        glyph.rows[static_cast<std::size_t>(r * rowBytes + c / 8)] |=
            static_cast<std::uint8_t>(0x80u >> (c % 8));
    return glyph;
  }

  GlyphOutline Outline(const FontSpec& /*font*/, unsigned char code) override {
    ++outlinesMade;
    GlyphOutline outline;
    outline.advance = kOutlineAdvance;
    if (HasInk(code))
      outline.contours.push_back({{kOutlineLeft, 0.0},
                                  {kOutlineRight, 0.0},
                                  {kOutlineRight, kOutlineTop},
                                  {kOutlineLeft, kOutlineTop}});
    return outline;
  }

 private:
  int m_advance;
};
