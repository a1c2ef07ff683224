#pragma once
// What a mouse tool draws over the view's kept picture while it works (a rubber band), in
// window pixels with y downwards. The window layer paints it with its own painter; a tool never
// draws the scene.

class IOverlayPainter {
 public:
  virtual ~IOverlayPainter() = default;
  // The outline of the rectangle with the corners given, dashed black, one pixel wide.
  virtual void DrawDashedRectangle(int x0, int y0, int x1, int y1) = 0;
};
