#pragma once
// The glyphs of the desktop's fonts, over Qt: a face name is matched by fontconfig (a face the
// machine lacks, such as "HELVETICA", becomes its nearest substitute), the pixel height is the
// font's pixel size and the weight goes to Qt as it is (both count 100 to 900). Glyph n is the
// Latin-1 character n. Needs the application object. Faces and glyphs are kept once made.

#include <QFont>
#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/Fonts.h"

class CQtFonts : public IFonts {
 public:
  CQtFonts();
  ~CQtFonts() override;

  TextExtent MeasureText(const FontSpec& font, std::string_view latin1) override;
  GlyphBitmap Bitmap(const FontSpec& font, unsigned char code) override;
  GlyphOutline Outline(const FontSpec& font, unsigned char code) override;

 private:
  // One face at one pixel height and weight.
  struct Face {
    QFont font;  // not antialiased: the bitmaps are 1-bit
    int lineHeight = 0;
    std::array<int, 256> advances{};
    std::array<std::optional<GlyphBitmap>, 256> bitmaps;
  };
  // One face at one weight, for outlines, which are the same at every height.
  struct OutlineFace {
    std::array<std::optional<GlyphOutline>, 256> outlines;
  };

  Face& FaceFor(const FontSpec& wanted);
  OutlineFace& OutlineFaceFor(const FontSpec& wanted);
  static QFont MakeFont(const FontSpec& wanted);

  std::vector<std::pair<FontSpec, std::unique_ptr<Face>>> m_faces;
  std::vector<std::pair<FontSpec, std::unique_ptr<OutlineFace>>> m_outlineFaces;
};
