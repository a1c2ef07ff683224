#pragma once
// The coordinate axes of the picture. In the plan view: a frame round the plot area, an X axis
// along the bottom and a Y axis along the left, minor and major ticks and the tick values in
// map coordinates. In the 3D view: the floor, back and left walls of a box round the model with
// grid lines at the ticks and 3D values and axis names. Both only while the axes are switched
// on. The tick texts are kept in three label lists ("X Axis", "Y Axis", "Z Axis"); the frame
// draws them with a glyph block of its own, reserved when it first draws.

#include <array>
#include <memory>

#include "platform/Fonts.h"
#include "render/AxesLayout.h"
#include "render/GlyphLists.h"
#include "render/TextLabelList.h"

class CAxesFrame {
 public:
  static constexpr int kDefaultTickCount = 100;

  CAxesFrame() = default;
  virtual ~CAxesFrame() = default;

  void SetDC(IFonts* fonts) { m_fonts = fonts; }
  // New lists of `count` labels each, numbered 0 to count - 1, in window coordinates with font
  // height 16; their texts are written at every draw.
  void BuildTickLabels(const int& count);
  void SetPosition(const int& x, const int& y) {
    m_baseX = x;
    m_baseY = y;
  }
  // With `first` 0 the drag offset becomes (dx, dy); otherwise (dx, dy) is added to it.
  void MoveBy(const int& first, const int& dx, const int& dy);
  // Effective position := base + offset, and the labels are laid out there.
  void UpdateLayout();
  // The displayed extent's size in pixels.
  void SetXYPair(const double& width, const double& height) {
    m_pixelWidth = width;
    m_pixelHeight = height;
  }

  // Places the tick labels for the effective position (x to the right, y downwards).
  void LayoutTickLabels(const int& x, const int& y);
  // The map window of the plot area from the displayed extent (model coordinates).
  void SetWorldWindow(const double& x1, const double& y1, const double& x2, const double& y2);
  // Writes the tick values of the world window into the labels.
  void FormatTickValue();

  void DrawTickLabels();
  void DrawFrame();

  int GetTickCount() const { return m_tickCount; }
  const WorldWindow& GetWorldWindow() const { return m_world; }
  int GetPositionX() const { return m_positionX; }
  int GetPositionY() const { return m_positionY; }
  // "X Axis", "Y Axis", "Z Axis" by index 0, 1, 2; null before the labels are built.
  CTextLabelList* GetLabelList(int axis) const;

 private:
  AxesWindow Window() const;
  void DrawTicks(const AxesWindow& window, float thinnest, float major);
  void DrawTickTexts(const AxesWindow& window);
  void DrawBoxAxis(int axis, const AxesBox& box, unsigned int base);

  IFonts* m_fonts = nullptr;
  std::array<std::unique_ptr<CTextLabelList>, 3> m_lists;
  double m_pixelWidth = 0.0, m_pixelHeight = 0.0;
  int m_offsetX = 0, m_offsetY = 0;
  int m_baseX = 0, m_baseY = 0;
  int m_positionX = 0, m_positionY = 0;
  int m_tickCount = kDefaultTickCount;
  WorldWindow m_world;
  CGlyphListBlock m_block;
};
