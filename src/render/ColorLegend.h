#pragma once
// The colour legend: a column (or row) of colour bands with the level values beside them, two
// swatches for values beyond the range, an optional frame or filled box, and in the 3D model a
// title line. Drawn in window pixels over the whole client area, so zoom, pan and turns leave it
// in place; the select tool drags it.

#include <string>
#include <vector>

#include "model/ModelMode.h"
#include "platform/Fonts.h"
#include "render/ColorLegendLayout.h"
#include "render/FrameSettings.h"

class CColorLegend {
 public:
  CColorLegend() = default;
  virtual ~CColorLegend() = default;

  // Keeps the font service the value widths are measured with; the anchor tables start anew.
  void InitTables(IFonts* fonts);
  // The number of labelled levels. Fewer than 2 are kept as given and drawn as 2: the minimum
  // and the maximum.
  void SetLevelCount(const int& levels);

  void SetRange(const double& minimum, const double& maximum) {
    m_minimum = minimum;
    m_maximum = maximum;
  }
  void SetMinimum(const double& minimum) { m_minimum = minimum; }
  void SetMaximum(const double& maximum) { m_maximum = maximum; }
  void SetBoxColor(const int& colour) { m_boxColour = colour; }
  void SetTextColorOrOrientation(const int& orientation) { m_orientation = orientation; }
  void SetBoxStyleOrFontDirty(const int& style) { m_boxStyle = style; }
  void SetDigitsOrNumber(const int& digits) { m_digits = digits; }
  void SetHeightOrScale(const double& height) { m_height = height; }
  void SetBoxWidth(const double& width) { m_width = width; }
  void SetColorMapOrFontType(const int& type) { m_mapType = type; }
  void SetReverseOrBoxStyle(const int& reverse) { m_reverse = reverse; }
  void SetNodeIndexOrLegendMode(const int& mode) { m_fillMode = mode; }
  void SetPosition(const double& x, const double& y) {
    m_x = x;
    m_y = y;
  }
  void SetVisible(const int& visible) { m_visible = visible; }
  void SetFontSize(const int& size) { m_fontSize = size; }
  void SetAscendingLabels(const int& ascending) { m_ascending = ascending; }
  void SetTitle(const std::string& title) { m_title = title; }
  void SetTitleColor(const double& red, const double& green, const double& blue) {
    m_textRed = red, m_textGreen = green, m_textBlue = blue;
  }

  double GetMinimum() const { return m_minimum; }
  double GetMaximum() const { return m_maximum; }
  int GetColorMapType() const { return m_mapType; }
  int GetReverse() const { return m_reverse; }
  int GetSelected() const { return m_selected; }
  int GetLevelCount() const { return m_levels; }
  int GetBoxStyle() const { return m_boxStyle; }
  int GetDigits() const { return m_digits; }
  int GetOrientation() const { return m_orientation; }
  int GetFillMode() const { return m_fillMode; }
  double GetBoxHeight() const { return m_height; }
  double GetBoxWidth() const { return m_width; }
  double GetX() const { return m_x; }
  double GetY() const { return m_y; }
  double GetDragStartX() const { return m_dragX; }
  double GetDragStartY() const { return m_dragY; }
  int GetBoxColor() const { return m_boxColour; }
  int GetVisible() const { return m_visible; }
  int GetFontSize() const { return m_fontSize; }
  int GetAscendingLabels() const { return m_ascending; }
  const std::string& GetTitle() const { return m_title; }
  const std::vector<double>& GetAnchorX() const { return m_anchorX; }
  const std::vector<double>& GetAnchorY() const { return m_anchorY; }

  // The ramp with the legend's own map type and reverse flag.
  void ValueToColor(const double& value, const double& min, const double& max, float& red,
                    float& green, float& blue) const;
  // On the nominal box (x to x + width, y - height to y; window pixels, origin bottom-left):
  // 1 and selected, else 0 and not.
  int HitTest(const double& x, const double& y);
  void BeginDrag() {
    m_dragX = m_x;
    m_dragY = m_y;
  }

  // The legend as a client area of the given width shows it, its values measured in `font`;
  // the 3D model adds the title line.
  ColorLegendLayout LayoutFor(int clientWidth, ModelMode modelMode, const FontSpec& font) const;
  // The same, keeping what the layout moved: the position pulled inside, the settled width, the
  // anchors. The view does this for its own window before it draws.
  ColorLegendLayout Layout(int clientWidth, ModelMode modelMode, const FontSpec& font);
  // Draws the legend as the frame's window shows it, its texts from the scene font's glyph
  // lists at `sceneFont`; the legend itself does not change.
  void Draw(const FrameSettings& frame, unsigned int sceneFont) const;

 private:
  void StartTables(std::size_t entries);

  double m_minimum = 0.0, m_maximum = 0.0;
  int m_mapType = 1;
  int m_reverse = 0;
  int m_selected = 0;
  int m_levels = 10;
  int m_boxStyle = 2;
  int m_digits = 3;
  int m_orientation = 0;  // 0 vertical, 1 horizontal
  int m_fillMode = 0;     // 0 one colour a band, 1 shaded between the levels
  double m_height = 150.0, m_width = 60.0;
  double m_x = 0.0, m_y = 0.0;
  double m_dragX = 0.0, m_dragY = 0.0;
  std::vector<double> m_anchorX, m_anchorY;
  int m_boxColour = 0xffffff;
  IFonts* m_fonts = nullptr;
  int m_visible = 1;
  int m_fontSize = 16;
  int m_ascending = 0;
  double m_textRed = 0.0, m_textGreen = 0.0, m_textBlue = 0.0;
  std::string m_title = "Initial Bed Elevation (m)";
};
