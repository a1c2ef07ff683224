#include "render/GlyphLists.h"

#include <GL/gl.h>

#include <map>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "io/Latin1.h"
#include "render/OutlineTessellator.h"

namespace {

// What a block holds: the service, the font and the style its lists were compiled from.
struct HeldFont {
  std::uint64_t serial = 0;
  FontSpec font;
  GlyphStyle style = GlyphStyle::Bitmap;

  bool operator==(const HeldFont&) const = default;
};

// The GL state of the current context's blocks, as far as these functions made it.
std::unordered_map<unsigned int, HeldFont>& HeldFonts() {
  static std::unordered_map<unsigned int, HeldFont> held;
  return held;
}

// Filled glyphs, tessellated once per service, face, weight and code.
struct FilledGlyph {
  std::vector<float> triangles;
  double advance = 0.0;
};
using OutlineKey = std::tuple<std::uint64_t, std::string, int, unsigned char>;

const FilledGlyph& Filled(IFonts& fonts, const FontSpec& font, unsigned char code) {
  static std::map<OutlineKey, FilledGlyph> filled;
  const OutlineKey key{fonts.Serial(), font.face, font.weight, code};
  auto found = filled.find(key);
  if (found == filled.end()) {
    const GlyphOutline outline = fonts.Outline(font, code);
    found = filled.emplace(key, FilledGlyph{TessellateOutline(outline.contours), outline.advance})
                .first;
  }
  return found->second;
}

constexpr GLubyte kNoInk = 0;

int g_compileCount = 0;

// The outline blocks of the current context by service, face and weight.
using OutlineBlockKey = std::tuple<std::uint64_t, std::string, int>;
std::map<OutlineBlockKey, unsigned int>& OutlineBlocks() {
  static std::map<OutlineBlockKey, unsigned int> blocks;
  return blocks;
}

void CompileBitmaps(IFonts& fonts, const FontSpec& font, unsigned int base) {
  // The rows come packed a byte apart, whatever unpacking the context was left with.
  glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
  glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
  glPixelStorei(GL_UNPACK_LSB_FIRST, GL_FALSE);
  glPixelStorei(GL_UNPACK_SWAP_BYTES, GL_FALSE);
  for (int code = 0; code < kGlyphListCount; ++code) {
    const GlyphBitmap glyph = fonts.Bitmap(font, static_cast<unsigned char>(code));
    glNewList(base + static_cast<unsigned int>(code), GL_COMPILE);
    if (glyph.width > 0 && glyph.height > 0 && !glyph.rows.empty())
      glBitmap(glyph.width, glyph.height, glyph.originX, glyph.originY, glyph.advance, 0.0f,
               glyph.rows.data());
    else
      // A glyph without ink (the blank) is one clear pixel: Mesa drops the advance of an empty
      // bitmap compiled into a list, and the text after it would close up.
      glBitmap(1, 1, 0.0f, 0.0f, glyph.advance, 0.0f, &kNoInk);
    glEndList();
  }
  glPopClientAttrib();
}

void CompileOutlines(IFonts& fonts, const FontSpec& font, unsigned int base) {
  for (int code = 0; code < kGlyphListCount; ++code) {
    const FilledGlyph& glyph = Filled(fonts, font, static_cast<unsigned char>(code));
    glNewList(base + static_cast<unsigned int>(code), GL_COMPILE);
    if (!glyph.triangles.empty()) {
      glNormal3f(0.0f, 0.0f, 1.0f);
      glBegin(GL_TRIANGLES);
      for (std::size_t k = 0; k + 1 < glyph.triangles.size(); k += 2)
        glVertex2f(glyph.triangles[k], glyph.triangles[k + 1]);
      glEnd();
    }
    glTranslated(glyph.advance, 0.0, 0.0);
    glEndList();
  }
}

}  // namespace

unsigned int ReserveGlyphLists() {
  const unsigned int base = glGenLists(kGlyphListCount);
  // Fresh lists are empty, whatever an earlier context compiled under the same names.
  if (base != 0) HeldFonts().erase(base);
  return base;
}

void ReleaseGlyphLists(unsigned int base) {
  if (base == 0) return;
  glDeleteLists(base, kGlyphListCount);
  HeldFonts().erase(base);
}

void BuildGlyphLists(IFonts* fonts, const FontSpec& font, GlyphStyle style, unsigned int base) {
  if (!fonts || base == 0) return;
  HeldFont wanted{fonts->Serial(), font, style};
  if (style == GlyphStyle::Outline) wanted.font.pixelHeight = 0;
  const auto held = HeldFonts().find(base);
  if (held != HeldFonts().end() && held->second == wanted) return;
  if (style == GlyphStyle::Bitmap)
    CompileBitmaps(*fonts, font, base);
  else
    CompileOutlines(*fonts, font, base);
  HeldFonts()[base] = wanted;
  ++g_compileCount;
}

int GlyphCompileCount() { return g_compileCount; }

unsigned int OutlineGlyphBlock(IFonts* fonts, const FontSpec& font) {
  if (!fonts) return 0;
  const OutlineBlockKey key{fonts->Serial(), font.face, font.weight};
  auto found = OutlineBlocks().find(key);
  // A block of a context that went without giving it back is no list of this one.
  if (found != OutlineBlocks().end() && !glIsList(found->second)) {
    HeldFonts().erase(found->second);
    OutlineBlocks().erase(found);
    found = OutlineBlocks().end();
  }
  if (found == OutlineBlocks().end()) {
    const unsigned int base = ReserveGlyphLists();
    if (base == 0) return 0;
    found = OutlineBlocks().emplace(key, base).first;
  }
  BuildGlyphLists(fonts, font, GlyphStyle::Outline, found->second);
  return found->second;
}

void ReleaseOutlineGlyphBlocks() {
  for (const auto& [key, base] : OutlineBlocks()) ReleaseGlyphLists(base);
  OutlineBlocks().clear();
}

std::string ToGlyphCodes(std::string_view utf8) {
  std::string codes = Utf8ToLatin1(utf8);
  for (char& c : codes)
    if (static_cast<unsigned char>(c) >= kGlyphListCount) c = '?';
  return codes;
}

void CallGlyphLists(unsigned int base, std::string_view codes) {
  if (codes.empty()) return;
  // Codes from elsewhere than ToGlyphCodes are held to the block too: base + 255 is the first
  // list of whatever block follows.
  std::string safe(codes);
  for (char& c : safe)
    if (static_cast<unsigned char>(c) >= kGlyphListCount) c = '?';
  glPushAttrib(GL_LIST_BIT);
  glListBase(base);
  glCallLists(static_cast<GLsizei>(safe.size()), GL_UNSIGNED_BYTE, safe.data());
  glPopAttrib();
}

CGlyphListBlock::~CGlyphListBlock() { ReleaseGlyphLists(m_base); }

unsigned int CGlyphListBlock::Base() {
  if (m_base == 0) m_base = ReserveGlyphLists();
  return m_base;
}
