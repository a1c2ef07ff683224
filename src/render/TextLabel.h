#pragma once
// One piece of free text in the picture: the title and time lines, the user's annotations, the
// contour labels, the grid-direction letters and the tick values. Drawn with a glyph block,
// either as bitmap glyphs at a raster position or as filled outlines that scale and turn with
// the picture; placed in window pixels (origin bottom-left) or at a world point; optionally on a
// frame or a filled box; hit-tested and dragged by the select tool.

#include <array>
#include <cstdint>
#include <string>

#include "model/NamedList.h"
#include "platform/Fonts.h"

class CGlyphListBlock;

constexpr int kBitmapFont = 0;
constexpr int kOutlineFont = 1;

constexpr int kNoBox = 0;
constexpr int kFrameBox = 1;
constexpr int kFilledBox = 2;

constexpr int kWindowPosition = 0;
constexpr int kWorldPosition = 1;

struct Corners {
  // bottom-left, top-left, top-right, bottom-right
  std::array<double, 4> x{};
  std::array<double, 4> y{};
};

// What a label's drawing takes from the frame it is drawn in.
struct TextLabelFrame {
  // The client area: labels placed in window pixels are drawn inside it.
  int clientWidth = 0, clientHeight = 0;
  // The visible world size: outline text placed in the world keeps its window size.
  double viewSpan = 0.0;
  // The model's top: the boxes of outline text placed in the world lie there.
  double modelZMax = 0.0;
};

// The label's number in its list is its id.
class CTextLabel : public CNamedItem {
 public:
  CTextLabel() = default;

  // Keeps the font service (null: no font is ever built and nothing measured), the text and the
  // number, and measures the text.
  void Setup(IFonts* fonts, const std::string& text, const int& number);
  // The block the label draws with while no base of its own is given (its list's).
  void UseListBlock(CGlyphListBlock* block) { m_listBlock = block; }

  void SetText(const std::string& text);
  void SetAngle(const double& degrees);
  void SetPosition(const double& x, const double& y, const double& z);
  void SetWorldPosition(const double& x, const double& y, const double& z);
  void SetCorner(const double& x, const double& y, const int& index);
  void SetWorldCoordinates(const int& mode) { m_coordinateMode = mode; }
  void SetShown(const int& shown) { m_shown = shown; }
  void SetFontName(const std::string& face) { m_font.face = face; }
  void SetFontHeight(const int& height) { m_font.pixelHeight = height; }
  void SetFontWeight(const int& weight) { m_font.weight = weight; }
  void SetFrameColor(const int& colour) { m_frameColour = colour; }
  void SetFillColor(const int& colour) { m_fillColour = colour; }
  void SetTextColorOrOrientation(const int& colour) { m_textColour = colour; }
  void SetBoxStyleOrFontDirty(const int& rebuild) { m_rebuildFont = rebuild; }
  void SetDigitsOrNumber(const int& number) { SetId(number); }
  void SetHeightOrScale(const double& scale) { m_scale = scale; }
  void SetColorMapOrFontType(const int& type) { m_fontType = type; }
  void SetReverseOrBoxStyle(const int& style) { m_boxStyle = style; }
  // The first of the label's 255 display lists; 0 gives the label's list's block back.
  void SetDisplayListBase(const unsigned int& base) { m_displayListBase = base; }

  const std::string& GetText() const { return m_text; }
  int GetNumber() const { return GetId(); }
  int GetShown() const { return m_shown; }
  int GetSelected() const { return m_selected; }
  int GetFontType() const { return m_fontType; }
  int GetBoxStyle() const { return m_boxStyle; }
  int GetCoordinateMode() const { return m_coordinateMode; }
  int GetFontDirty() const { return m_rebuildFont; }
  const FontSpec& GetFont() const { return m_font; }
  double GetTextWidth() const { return m_textWidth; }
  double GetTextHeight() const { return m_textHeight; }
  double GetScale() const { return m_scale; }
  double GetAngle() const { return m_angle; }
  int GetTextColor() const { return m_textColour; }
  int GetFillColor() const { return m_fillColour; }
  int GetFrameColor() const { return m_frameColour; }
  double GetX() const { return m_x; }
  double GetY() const { return m_y; }
  double GetZ() const { return m_z; }
  double GetWorldX() const { return m_worldX; }
  double GetWorldY() const { return m_worldY; }
  double GetWorldZ() const { return m_worldZ; }
  const Corners& GetWindowCorners() const { return m_windowCorners; }
  const Corners& GetWorldCorners() const { return m_worldCorners; }
  double GetDragStartX() const { return m_dragX; }
  double GetDragStartY() const { return m_dragY; }
  double GetDragStartWorldX() const { return m_dragWorldX; }
  double GetDragStartWorldY() const { return m_dragWorldY; }
  // The base the label draws with now: its own, else its list's once reserved, else 0.
  unsigned int GetDisplayListBase() const;

  // Text extent in the label's own font; nothing without a font service.
  void MeasureText();
  void UpdateCorners();
  // Inside the box (window corners in window mode, world corners in world mode): 1, and the
  // label is selected; else 0 and it is not.
  int HitTest(const double& x, const double& y);
  void BeginDrag();
  // Pulls a window position back inside a client area of the given size, bottom edge first,
  // then the top, the right and the left; the corners follow every change.
  void KeepInsideWindow(int clientWidth, int clientHeight);

  // Builds the label's font into its block and measures the text again.
  void CreateFontLists();
  // What drawing in a window of this size shows of a label, kept in it: a label whose font is
  // still to be built measured again, and a bitmap label placed in the window kept inside it.
  // The view does this for its own window before it draws; an unshown label is left alone.
  void FitToWindow(int clientWidth, int clientHeight);
  void DrawBox() const;
  // Draws the label as it shows in the frame's window; the label itself does not change.
  void Draw(const TextLabelFrame& frame) const;

 private:
  unsigned int DrawingBase() const;
  // Draws this label, placing it for the frame first: drawing works on a copy.
  void DrawPlaced(const TextLabelFrame& frame);
  void DrawBitmapText(const TextLabelFrame& frame);
  void DrawOutlineText(const TextLabelFrame& frame) const;
  void DrawOutlineBox(double xScale, double yScale, const TextLabelFrame& frame) const;

  // What the text extent was measured for.
  struct MeasuredText {
    std::uint64_t serial = 0;
    FontSpec font;
    std::string codes;
    bool operator==(const MeasuredText&) const = default;
  };

  IFonts* m_fonts = nullptr;
  CGlyphListBlock* m_listBlock = nullptr;
  int m_selected = 0;
  int m_shown = 1;
  int m_fontType = kBitmapFont;
  int m_boxStyle = kNoBox;
  int m_frameColour = 0;
  int m_fillColour = 0xffffff;
  int m_rebuildFont = 1;
  int m_textColour = 0;
  std::string m_text;
  std::string m_codes;  // the text as glyph codes
  double m_scale = 1.0;
  double m_angle = 0.0;
  int m_coordinateMode = kWindowPosition;
  double m_dragX = 0.0, m_dragY = 0.0, m_dragWorldX = 0.0, m_dragWorldY = 0.0;
  double m_textHeight = 0.0, m_textWidth = 0.0;
  MeasuredText m_measured;
  double m_x = 0.0, m_y = 0.0, m_z = 0.0;
  double m_worldX = 0.0, m_worldY = 0.0, m_worldZ = 0.0;
  FontSpec m_font;
  unsigned int m_displayListBase = 0;
  Corners m_windowCorners;
  Corners m_worldCorners;
};
