/*
 * Paints a cursor's picture from its description and keeps the finished cursor for later calls.
 * CCursorPictures::Cursor looks the shape up by its resource number and, on a miss, has
 * DrawCursorPicture choose the figures for the shape's look. The helpers paint in pixels of the
 * small square picture, mostly around the hot spot, so the drawn point and the point that clicks
 * agree.
 */
#include "view/ui/CursorPictures.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

namespace {

const QColor kInk(0, 0, 0);
const QColor kRim(255, 255, 255);

// Every figure is drawn twice: a wide white stroke for the rim, then the black one.
void StrokeWithRim(QPainter& painter, const QPainterPath& path, qreal width = 1.0) {
  // The whole path gets its rim before any ink, so no white covers black where parts cross. A
  // width of 1 gives a white stroke 3 wide, leaving 1 pixel on either side.
  painter.strokePath(path, QPen(kRim, width + 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.strokePath(path, QPen(kInk, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
}

// The arrow with its tip on (x, y): white inside, black outline.
void DrawArrow(QPainter& painter, int x, int y) {
  const QPolygon arrow({QPoint(x, y), QPoint(x, y + 16), QPoint(x + 4, y + 12),
                        QPoint(x + 7, y + 19), QPoint(x + 9, y + 18), QPoint(x + 6, y + 11),
                        QPoint(x + 11, y + 11)});
  painter.setPen(QPen(kInk, 1));
  painter.setBrush(kRim);
  painter.drawPolygon(arrow);
}

// `direction` must have length 1, as the barbs end 3 units behind the tip and 3 to either side.
// For direction (1, 0), `across` is (0, 1) and the barbs start from the tip at (-3, 3) and (-3,
// -3).
void DrawArrowHead(QPainterPath& path, QPointF tip, QPointF direction) {
  const QPointF across(-direction.y(), direction.x());
  path.moveTo(tip - 3.0 * direction + 3.0 * across);
  path.lineTo(tip);
  path.lineTo(tip - 3.0 * direction - 3.0 * across);
}

void DrawMark(QPainter& painter, CursorMark mark, QRectF box) {
  QPainterPath path;
  const QPointF centre = box.center();
  const qreal half = box.width() / 2.0;
  switch (mark) {
    case CursorMark::None:
      // Leaves before the stroke, so nothing is painted.
      return;
    case CursorMark::Plus:
      path.moveTo(centre.x(), centre.y() - half);
      path.lineTo(centre.x(), centre.y() + half);
      // A plus is the upright stroke added here and the level one of the minus below.
      [[fallthrough]];
    case CursorMark::Minus:
      path.moveTo(centre.x() - half, centre.y());
      path.lineTo(centre.x() + half, centre.y());
      break;
    case CursorMark::RightArrow:
      path.moveTo(centre.x() - half, centre.y());
      path.lineTo(centre.x() + half, centre.y());
      DrawArrowHead(path, QPointF(centre.x() + half, centre.y()), QPointF(1.0, 0.0));
      break;
    case CursorMark::DiagonalArrow: {
      const QPointF from(centre.x() - half, centre.y() + half);
      const QPointF to(centre.x() + half, centre.y() - half);
      path.moveTo(from);
      path.lineTo(to);
      // 0.7071 is about 1/√2, which keeps the slanting direction at length 1; y is negative
      // because it grows downwards.
      DrawArrowHead(path, to, QPointF(0.7071, -0.7071));
      break;
    }
  }
  StrokeWithRim(painter, path, 1.5);
}

void DrawLetter(QPainter& painter, char letter, QRectF box) {
  QFont font;
  font.setFamily("DejaVu Sans");
  font.setPixelSize(11);
  font.setBold(true);
  QPainterPath path;
  path.addText(0, 0, font, QString(QChar(letter)));
  const QRectF bounds = path.boundingRect();
  // The text was laid out from its baseline at the origin; centring by the real outline puts
  // narrow and wide letters alike in the middle of the box.
  path.translate(box.center() - bounds.center());
  painter.setPen(QPen(kRim, 2.5));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(path);
  // The fill comes second and covers the inner half of the white outline, leaving about 1.25
  // pixels of rim outside the letter.
  painter.setPen(Qt::NoPen);
  painter.setBrush(kInk);
  painter.drawPath(path);
}

void DrawMagnifier(QPainter& painter, int centreX, int centreY) {
  QPainterPath handle;
  handle.moveTo(centreX + 5, centreY + 5);
  handle.lineTo(centreX + 12, centreY + 12);
  StrokeWithRim(painter, handle, 3.0);
  // The lens goes over the handle: the handle's caps reach inside the lens's outer edge, 7 pixels
  // from the centre, and are hidden here.
  painter.setPen(QPen(kInk, 2));
  painter.setBrush(kRim);
  painter.drawEllipse(QPointF(centreX, centreY), 6.0, 6.0);
}

// The first and last fingers start 3 pixels lower than the middle two, at palmY - 8 against palmY
// - 11.
void DrawOpenHand(QPainter& painter, int palmX, int palmY) {
  painter.setPen(QPen(kInk, 1));
  painter.setBrush(kRim);
  // Four fingers above the palm, the thumb to the left.
  for (int finger = 0; finger < 4; ++finger)
    painter.drawRoundedRect(
        QRectF(palmX - 7 + finger * 4, palmY - 11 + (finger % 3 == 0 ? 3 : 0), 3.5, 12), 1.5, 1.5);
  painter.drawRoundedRect(QRectF(palmX - 13, palmY - 1, 9, 3.5), 1.5, 1.5);
  // Painted last, the palm hides the lower ends of the fingers and the inner end of the thumb.
  painter.drawRoundedRect(QRectF(palmX - 7, palmY - 3, 15, 13), 4, 4);
}

void DrawCircularArrow(QPainter& painter, QPointF centre, qreal radius) {
  QPainterPath arc;
  // Without this move arcTo would first draw a line from the path's current position. The arc
  // starts at the top and sweeps 270 degrees counter-clockwise, ending at the right.
  arc.arcMoveTo(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), 90);
  arc.arcTo(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), 90, 270);
  DrawArrowHead(arc, arc.currentPosition(), QPointF(-1.0, 0.0));
  StrokeWithRim(painter, arc, 1.5);
}

void DrawFourWayArrow(QPainter& painter, QPointF centre, qreal reach) {
  QPainterPath path;
  const QPointF directions[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  for (const QPointF& d : directions) {
    // Each arm has to start again from the centre, since the arrow head before it left the path at
    // a barb.
    path.moveTo(centre);
    path.lineTo(centre + reach * d);
    DrawArrowHead(path, centre + reach * d, d);
  }
  StrokeWithRim(painter, path, 1.5);
}

void DrawCrossHair(QPainter& painter, int centreX, int centreY, char digit) {
  QPainterPath path;
  path.moveTo(centreX - 12, centreY);
  path.lineTo(centreX - 3, centreY);
  path.moveTo(centreX + 3, centreY);
  path.lineTo(centreX + 12, centreY);
  path.moveTo(centreX, centreY - 12);
  path.lineTo(centreX, centreY - 3);
  path.moveTo(centreX, centreY + 3);
  path.lineTo(centreX, centreY + 12);
  StrokeWithRim(painter, path);
  // The arms stop 3 pixels short of the centre, and this single pixel marks the exact point in the
  // gap.
  painter.fillRect(QRect(centreX, centreY, 1, 1), kInk);
  DrawLetter(painter, digit, QRectF(centreX + 5, centreY + 5, 10, 12));
}

}  // namespace

QPixmap DrawCursorPicture(const CursorShape& shape) {
  QImage picture(kCursorSize, kCursorSize, QImage::Format_ARGB32);
  // A new QImage holds undefined pixels, so it is cleared before anything is painted.
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  switch (shape.look) {
    case CursorLook::Arrow:
      DrawArrow(painter, shape.hotSpotX, shape.hotSpotY);
      break;
    case CursorLook::Magnifier:
      DrawMagnifier(painter, shape.hotSpotX, shape.hotSpotY);
      break;
    case CursorLook::OpenHand:
      DrawOpenHand(painter, shape.hotSpotX, shape.hotSpotY);
      break;
    case CursorLook::RotateArrow:
      DrawArrow(painter, shape.hotSpotX, shape.hotSpotY);
      // Turned on only after the arrow is drawn, so that its outline stays sharp while the curve
      // is smoothed.
      painter.setRenderHint(QPainter::Antialiasing);
      DrawCircularArrow(painter, QPointF(22, 22), 6);
      break;
    case CursorLook::TaggedArrow:
      DrawArrow(painter, shape.hotSpotX, shape.hotSpotY);
      painter.setRenderHint(QPainter::Antialiasing);
      DrawLetter(painter, shape.letter, QRectF(13, 18, 9, 12));
      DrawMark(painter, shape.mark, QRectF(23, 20, 8, 8));
      break;
    case CursorLook::FourWayArrow:
      // Centred on (12, 12) whatever the hot spot is, so the shape must name that point to click
      // at the centre.
      DrawFourWayArrow(painter, QPointF(12, 12), 10);
      break;
    case CursorLook::CrossHair:
      DrawCrossHair(painter, shape.hotSpotX, shape.hotSpotY, shape.letter);
      break;
  }
  // Painting has to be finished before the image is read.
  painter.end();
  return QPixmap::fromImage(picture);
}

// The resource number alone is the key: a second shape with the same number gets the first one's
// picture. The reference stays good while this object lives, because map entries do not move and
// none is erased.
const QCursor& CCursorPictures::Cursor(const CursorShape& shape) {
  auto found = m_cursors.find(shape.resource);
  if (found == m_cursors.end())
    found = m_cursors
                .emplace(shape.resource,
                         QCursor(DrawCursorPicture(shape), shape.hotSpotX, shape.hotSpotY))
                .first;
  return found->second;
}
