#pragma once
// An overlay painter that only keeps what a tool draws, for the window to paint afterwards with
// its own painter (or not at all when nothing was drawn).

#include <array>
#include <vector>

#include "view/tools/OverlayPainter.h"

class COverlayShapes : public IOverlayPainter {
 public:
  // x0, y0, x1, y1 as drawn.
  using Rectangle = std::array<int, 4>;

  void DrawDashedRectangle(int x0, int y0, int x1, int y1) override {
    m_dashedRectangles.push_back({x0, y0, x1, y1});
  }
  bool IsEmpty() const { return m_dashedRectangles.empty(); }
  const std::vector<Rectangle>& DashedRectangles() const { return m_dashedRectangles; }

 private:
  std::vector<Rectangle> m_dashedRectangles;
};
