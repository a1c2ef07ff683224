#include "view/ui/OverlayPainting.h"

#include <QPainter>
#include <QPen>
#include <algorithm>

#include "view/tools/OverlayShapes.h"

void PaintOverlay(QPainter& painter, const COverlayShapes& shapes, double devicePixelRatio) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.scale(1.0 / devicePixelRatio, 1.0 / devicePixelRatio);
  QPen pen(Qt::black, 1.0, Qt::DashLine);
  pen.setCosmetic(true);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  for (const COverlayShapes::Rectangle& r : shapes.DashedRectangles()) {
    const int left = std::min(r[0], r[2]), right = std::max(r[0], r[2]);
    const int top = std::min(r[1], r[3]), bottom = std::max(r[1], r[3]);
    // Through the centres of the corner pixels, so that each side lies on one row or column of
    // pixels, the corners' own, whatever the engine's rule for a line between two pixels.
    painter.drawRect(QRectF(left + 0.5, top + 0.5, right - left, bottom - top));
  }
  painter.restore();
}
