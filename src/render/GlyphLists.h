#pragma once
// Text in the picture is drawn from blocks of 255 display lists, one list per Latin-1 code 0 to
// 254, each drawing one glyph and moving the pen on by its advance: 1-bit bitmaps at the raster
// position, or filled outlines one em high in the current model-view units. A block remembers
// which font it holds, so building that font again compiles nothing; only building another font
// into it does. Every block is reserved and given back through these functions, which keeps that
// memory true when a context goes and a new one hands out the same list names.

#include <string>
#include <string_view>

#include "platform/Fonts.h"

constexpr int kGlyphListCount = 255;

enum class GlyphStyle { Bitmap, Outline };

// A new block in the current context; 0 when GL gives none.
unsigned int ReserveGlyphLists();
// Gives a reserved block back (its context current). Nothing for 0.
void ReleaseGlyphLists(unsigned int base);

// Compiles the glyphs of `font` into the block at `base` unless it holds them already. Nothing
// without a font service or a block. Outlines are the same for every pixel height.
void BuildGlyphLists(IFonts* fonts, const FontSpec& font, GlyphStyle style, unsigned int base);
// How many times a block was compiled: a frame that draws what the last one drew compiles
// nothing.
int GlyphCompileCount();

// The block that holds the outlines of `font` (face and weight) in the current context, reserved
// and compiled on first use and kept: outline text in one font is drawn from one block, so text
// of another font or style drawn in between never compiles its glyphs away. 0 without a font
// service or when GL gives no block.
unsigned int OutlineGlyphBlock(IFonts* fonts, const FontSpec& font);
// Gives every outline block back (the context current), with the view's other resources.
void ReleaseOutlineGlyphBlocks();

// A program text (UTF-8) as the codes of the glyph lists: Latin-1, every other character and the
// one code without a list (255) as '?'.
std::string ToGlyphCodes(std::string_view utf8);

// Calls the lists of the block for each code, whatever the block holds; the list base is kept.
void CallGlyphLists(unsigned int base, std::string_view codes);

// A block of glyph lists that is reserved when it is first asked for, so that its owner can be
// made and deleted without a drawing context as long as nothing was drawn with it.
class CGlyphListBlock {
 public:
  CGlyphListBlock() = default;
  ~CGlyphListBlock();
  CGlyphListBlock(const CGlyphListBlock&) = delete;
  CGlyphListBlock& operator=(const CGlyphListBlock&) = delete;

  // Reserves the block on the first call (a context must be current then).
  unsigned int Base();
  bool IsReserved() const { return m_base != 0; }

 private:
  unsigned int m_base = 0;
};
