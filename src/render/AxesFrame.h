#pragma once
// The coordinate axes of the picture. In the plan view: a frame round the plot area, an X axis
// along the bottom and a Y axis along the left, minor and major ticks and the tick values in
// map coordinates. In the 3D view: the floor, back and left walls of a box round the model with
// grid lines at the ticks and 3D values and axis names. Both only while the axes are switched
// on. The tick texts are kept in three label lists ("X Axis", "Y Axis", "Z Axis"); the frame
// draws them with a glyph block of its own, reserved when it first draws.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/Fonts.h"
#include "render/AxesLayout.h"
#include "render/FrameSettings.h"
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
  // Effective position := base + offset, and the labels are laid out there in the window.
  void UpdateLayout(const WindowMargins& window);
  // The displayed extent's size in pixels.
  void SetXYPair(const double& width, const double& height) {
    m_pixelWidth = width;
    m_pixelHeight = height;
  }

  // Places the tick labels for the effective position (x to the right, y downwards).
  void LayoutTickLabels(const int& x, const int& y, const WindowMargins& window);
  // The map window of the plot area from the displayed extent (model coordinates), mapped by
  // `map`.
  void SetWorldWindow(const double& x1, const double& y1, const double& x2, const double& y2,
                      const MapTransform& map, const WindowMargins& window);
  // Writes the tick values of the world window into the labels.
  void FormatTickValue();
  // What the frame's tick labels show, kept in the labels: the layout, the world window and
  // the values. The view does this for its own window before it draws.
  void FitToWindow(const FrameSettings& frame);

  // The plan view's axes and tick values, and the 3D view's box with its texts, as the frame
  // shows them; the axes frame itself does not change.
  void DrawTickLabels(const FrameSettings& frame) const;
  void DrawFrame(const FrameSettings& frame, const TextLabelFrame& text) const;

  int GetTickCount() const { return m_tickCount; }
  const WorldWindow& GetWorldWindow() const { return m_world; }
  double GetPixelWidth() const { return m_pixelWidth; }
  double GetPixelHeight() const { return m_pixelHeight; }
  int GetPositionX() const { return m_positionX; }
  int GetPositionY() const { return m_positionY; }
  // "X Axis", "Y Axis", "Z Axis" by index 0, 1, 2; null before the labels are built.
  CTextLabelList* GetLabelList(int axis) const;

 private:
  // A tick value where the frame puts it.
  struct PlacedTick {
    double x = 0.0, y = 0.0;
    std::string text;
  };

  WorldWindow WorldWindowOf(const FrameSettings& frame) const;
  // The tick values of axis 0 (X) or 1 (Y) in the order of their labels.
  std::vector<PlacedTick> TickTextsOf(int axis, const FrameSettings& frame) const;
  void DrawTicks(const AxesWindow& window, float thinnest, float major) const;
  void DrawTickTexts(const AxesWindow& window, const FrameSettings& frame) const;
  void DrawBoxAxis(int axis, const AxesBox& box, unsigned int base, const FrameSettings& frame,
                   const TextLabelFrame& text) const;

  IFonts* m_fonts = nullptr;
  std::array<std::unique_ptr<CTextLabelList>, 3> m_lists;
  double m_pixelWidth = 0.0, m_pixelHeight = 0.0;
  int m_offsetX = 0, m_offsetY = 0;
  int m_baseX = 0, m_baseY = 0;
  int m_positionX = 0, m_positionY = 0;
  int m_tickCount = kDefaultTickCount;
  WorldWindow m_world;
  // Reserved at the first draw.
  mutable CGlyphListBlock m_block;
};
