#pragma once
// What the drawing needs of the desktop's fonts: the size of a text, and the glyphs of the
// codes 0 to 254 of a font, as 1-bit bitmaps for texts in window pixels and as outlines for
// texts that scale and turn with the picture. Texts and codes are Latin-1 (glyph n is the
// character n). The program passes the Qt service; tests may pass one of their own.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct FontSpec {
  std::string face = "HELVETICA";
  int pixelHeight = 14;  // the character height: the em size in pixels
  int weight = 700;      // 100 thin to 900 black; 400 regular, 700 bold

  bool operator==(const FontSpec&) const = default;
};

struct TextExtent {
  double width = 0.0;   // the sum of the advances, pixels
  double height = 0.0;  // the font's line height, pixels
};

// One glyph as glBitmap takes it.
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  // The bitmap's lower-left corner lies at (x - originX, y - originY) from the pen position.
  float originX = 0.0f;
  float originY = 0.0f;
  float advance = 0.0f;  // pixels the pen moves to the right
  // Bottom row first, (width + 7) / 8 bytes a row, the leftmost pixel in the highest bit.
  std::vector<std::uint8_t> rows;
};

struct OutlinePoint {
  double x = 0.0;
  double y = 0.0;
};

// One glyph's outline in em units: the em square is 1 high, y up, the baseline at 0 and the pen
// starting at x = 0. Contours are closed (the last point joins the first) and wind as the font
// draws them: filled with the non-zero rule.
struct GlyphOutline {
  std::vector<std::vector<OutlinePoint>> contours;
  double advance = 0.0;
};

class IFonts {
 public:
  IFonts();
  virtual ~IFonts() = default;
  IFonts(const IFonts&) = delete;
  IFonts& operator=(const IFonts&) = delete;

  virtual TextExtent MeasureText(const FontSpec& font, std::string_view latin1) = 0;
  virtual GlyphBitmap Bitmap(const FontSpec& font, unsigned char code) = 0;
  // Outlines do not depend on the pixel height of `font`.
  virtual GlyphOutline Outline(const FontSpec& font, unsigned char code) = 0;

  // Tells services apart for as long as the program runs, even when one is made at the address
  // of another that is gone; what is built from a service's glyphs is kept under this number.
  std::uint64_t Serial() const { return m_serial; }

 private:
  const std::uint64_t m_serial;
};
