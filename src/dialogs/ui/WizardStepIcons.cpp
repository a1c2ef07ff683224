/*
 * Paints small step pictures with QPainter instead of loading image files. WizardStepIcon prepares
 * a transparent pixmap and an antialiased painter, and Draw picks the shapes by index, using
 * Letters and Plus for the repeated ones. Coordinates are written for a 16 by 16 square, so a
 * change of kWizardIconSize would not scale the drawings.
 */
#include "dialogs/ui/WizardStepIcons.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace {

const QColor kInk(40, 40, 48);
const QColor kBlue(30, 80, 200);
const QColor kYellow(245, 200, 30);
const QColor kRed(210, 30, 30);

// Bold letters filling the rectangle; a light colour gets a dark rim so it shows on white.
void Letters(QPainter& p, const QRectF& box, const QString& text, const QColor& colour, bool rim) {
  QFont font("Sans");
  // Three characters such as "I.C" get the small size to fit the width; "P" and "CH" get 11
  // pixels.
  font.setPixelSize(text.size() > 2 ? 7 : 11);
  font.setBold(true);
  QPainterPath path;
  path.addText(0, 0, font, text);
  const QRectF bounds = path.boundingRect();
  // Centres the drawn outline itself, not the font's line box, by moving the difference between
  // the two centres.
  path.translate(box.center() - bounds.center());
  p.setPen(rim ? QPen(kInk, 0.8) : Qt::NoPen);
  p.setBrush(colour);
  p.drawPath(path);
}

void Plus(QPainter& p, const QPointF& centre) {
  p.setPen(QPen(kInk, 2.0));
  p.drawLine(centre - QPointF(3, 0), centre + QPointF(3, 0));
  p.drawLine(centre - QPointF(0, 3), centre + QPointF(0, 3));
}

void Draw(QPainter& p, int index) {
  switch (index) {
    case 0:
      Letters(p, QRectF(0, 0, 16, 16), "I.C", kBlue, false);
      break;
    case 1:
      Letters(p, QRectF(0, 0, 9, 16), "P", kBlue, false);
      p.setPen(QPen(kBlue, 1.0));
      for (double y : {4.5, 8.5, 12.5}) p.drawLine(QPointF(10, y), QPointF(15, y));
      break;
    case 2:
      Letters(p, QRectF(0, 0, 16, 16), "P", kYellow, true);
      break;
    case 3:
      Letters(p, QRectF(0, 0, 16, 16), "B.C", kYellow, true);
      break;
    case 4:
      Plus(p, QPointF(4.5, 4.5));
      p.setPen(QPen(kInk, 1.5, Qt::DotLine));
      p.drawLine(QPointF(3, 13.5), QPointF(15, 13.5));
      break;
    case 5:
      Plus(p, QPointF(4.5, 4.5));
      Letters(p, QRectF(2, 8, 14, 8), "CH", kInk, false);
      break;
    case 6:
      Letters(p, QRectF(0, 0, 16, 16), "I.C", kYellow, true);
      break;
    case 7:
      p.setPen(Qt::NoPen);
      p.setBrush(kRed);
      p.drawRect(QRectF(6.5, 1.5, 3, 9));
      p.drawEllipse(QRectF(6.5, 12, 3, 3));
      break;
    case 8: {
      QPainterPath wave(QPointF(1, 8));
      // Four arcs of 3.5 pixels each, bending up and down in turn: the first runs from x 1 to 4.5
      // with its control point at (2.75, 5), the last ends at x 15.
      for (int i = 0; i < 4; ++i)
        wave.quadTo(QPointF(1 + 3.5 * (i + 0.5), i % 2 ? 11 : 5), QPointF(1 + 3.5 * (i + 1), 8));
      p.setPen(QPen(kBlue, 2.0));
      p.setBrush(Qt::NoBrush);
      p.drawPath(wave);
      break;
    }
    default:
      break;
  }
}

}  // namespace

QPixmap WizardStepIcon(int index) {
  QPixmap pixmap(kWizardIconSize, kWizardIconSize);
  // A new QPixmap has undefined contents, so it must be cleared before painting.
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  Draw(p, index);
  return pixmap;
}
