/*
 * Paints the tree panels' pictures as vector shapes at run time. A request names a picture set and
 * an index: a transparent pixmap gets a painter with a common outline pen, a switch picks the
 * drawing routine, and that routine sets its own brushes and, where needed, another pen.
 * Coordinates are written out for a 16-pixel square and do not follow kTreeIconSize. Nothing is
 * cached here, so each call paints afresh.
 */
#include "app/TreeIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <array>

namespace {

constexpr int kFileViewImages = 6;
// Must agree with the indexes DrawVariableViewImage handles: 0 to 28 make 29.
constexpr int kVariableViewImages = 29;

const QColor kOutline(64, 64, 64);
const QColor kFolder(236, 196, 72);
const QColor kFolderDark(196, 150, 40);
const QColor kPaper(255, 255, 255);
const QColor kTile(214, 228, 244);

void StackedBlock(QPainter& p) {
  // Three slabs one over the other, seen from above at a slant.
  const std::array<QColor, 3> colours = {QColor(90, 120, 200), QColor(110, 170, 110),
                                         QColor(200, 130, 80)};
  for (int i = 0; i < 3; ++i) {
    // Centres fall at 10.5, 7 and 3.5. A slab is 5 high but the step is 3.5, so neighbours overlap
    // by 1.5; drawing from the bottom up lets the upper one cover the lower.
    const double y = 10.5 - 3.5 * i;
    QPolygonF slab;
    slab << QPointF(1.5, y) << QPointF(8, y - 2.5) << QPointF(14.5, y) << QPointF(8, y + 2.5);
    p.setBrush(colours[static_cast<std::size_t>(i)]);
    p.drawPolygon(slab);
  }
}

void ClosedFolder(QPainter& p) {
  p.setBrush(kFolderDark);
  // Edges sit on half pixels so that the one-pixel pen covers whole pixels; on whole coordinates
  // antialiasing would smear each line over two.
  p.drawRect(QRectF(1.5, 3.5, 5, 2));
  p.setBrush(kFolder);
  p.drawRect(QRectF(1.5, 5.5, 13, 8));
}

void OpenFolder(QPainter& p) {
  p.setBrush(kFolderDark);
  p.drawRect(QRectF(1.5, 3.5, 5, 2));
  p.drawRect(QRectF(1.5, 5.5, 12, 8));
  QPolygonF flap;
  flap << QPointF(3.5, 8.5) << QPointF(15.5, 8.5) << QPointF(13.5, 13.5) << QPointF(1.5, 13.5);
  p.setBrush(kFolder);
  p.drawPolygon(flap);
}

void DocumentPage(QPainter& p) {
  QPolygonF page;
  page << QPointF(3.5, 1.5) << QPointF(10.5, 1.5) << QPointF(13.5, 4.5) << QPointF(13.5, 14.5)
       << QPointF(3.5, 14.5);
  p.setBrush(kPaper);
  p.drawPolygon(page);
  p.drawPolyline(QPolygonF() << QPointF(10.5, 1.5) << QPointF(10.5, 4.5) << QPointF(13.5, 4.5));
  // The changed pen is not put back, which does no harm because a painter serves a single picture.
  p.setPen(QPen(QColor(120, 120, 160), 1));
  // Lines at 7.5, 10 and 12.5; these steps are exact in binary, so the last one is reached.
  for (double y = 7.5; y <= 12.5; y += 2.5) p.drawLine(QPointF(5.5, y), QPointF(11.5, y));
}

void StackedSheets(QPainter& p) {
  p.setBrush(kPaper);
  // Back to front: the sheet at offset 5.5 goes down first and the one at 1.5 last, lying on top.
  for (int i = 2; i >= 0; --i) p.drawRect(QRectF(1.5 + 2 * i, 1.5 + 2 * i, 9, 9));
}

void Diamond(QPainter& p, const QColor& colour) {
  QPolygonF diamond;
  diamond << QPointF(8, 1.5) << QPointF(14.5, 8) << QPointF(8, 14.5) << QPointF(1.5, 8);
  p.setBrush(colour);
  p.drawPolygon(diamond);
}

void Tile(QPainter& p) {
  p.setBrush(kTile);
  p.drawRect(QRectF(1.5, 1.5, 13, 13));
}

void Hierarchy(QPainter& p) {
  p.setBrush(QColor(90, 120, 200));
  p.drawRect(QRectF(5.5, 1.5, 5, 4));
  p.drawRect(QRectF(1.5, 10.5, 5, 4));
  p.drawRect(QRectF(9.5, 10.5, 5, 4));
  // Runs from the upper box down to y = 8, then left and down to x = 4, the middle of the left box
  // (1.5 + 5 / 2). The two lines after it branch to x = 12, the middle of the right box.
  p.drawPolyline(QPolygonF() << QPointF(8, 5.5) << QPointF(8, 8) << QPointF(4, 8)
                             << QPointF(4, 10.5));
  p.drawLine(QPointF(8, 8), QPointF(12, 8));
  p.drawLine(QPointF(12, 8), QPointF(12, 10.5));
}

void FlowArrows(QPainter& p) {
  Tile(p);
  // Set after Tile, so the tile's border keeps the common outline pen.
  p.setPen(QPen(QColor(20, 80, 200), 1.2));
  for (double y : {5.0, 11.0}) {
    p.drawLine(QPointF(3, y), QPointF(12, y));
    p.drawPolyline(QPolygonF() << QPointF(9.5, y - 2.5) << QPointF(12.5, y)
                               << QPointF(9.5, y + 2.5));
  }
}

void SedimentLines(QPainter& p) {
  Tile(p);
  p.setPen(QPen(QColor(140, 90, 40), 1.2));
  for (double y : {5.5, 8.5, 11.5}) {
    QPainterPath wave(QPointF(3, y));
    wave.cubicTo(QPointF(6, y - 2), QPointF(9, y + 2), QPointF(13, y));
    // Tile leaves its brush set, and drawPath would fill the area between the curve and its chord
    // with it.
    p.setBrush(Qt::NoBrush);
    p.drawPath(wave);
  }
}

void Grid(QPainter& p) {
  Tile(p);
  p.setPen(QPen(QColor(60, 110, 60), 1));
  for (double v = 4.5; v <= 11.5; v += 3.5) {
    p.drawLine(QPointF(v, 2), QPointF(v, 14));
    p.drawLine(QPointF(2, v), QPointF(14, v));
  }
}

// Letters drawn as strokes, so the pictures do not depend on the fonts of the machine.
void Letters(QPainter& p, const char* letters) {
  Tile(p);
  p.setPen(QPen(QColor(30, 30, 120), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  const int count = static_cast<int>(std::char_traits<char>::length(letters));
  // Both layouts are centred on x = 8: one letter spans 4.5 to 11.5, two span 2.5 to 7 and 9 to
  // 13.5. A third would run off the picture.
  const double width = count == 1 ? 7.0 : 4.5;
  double left = count == 1 ? 4.5 : 2.5;
  for (int i = 0; i < count; ++i, left += width + 2) {
    const double right = left + width, top = 4, bottom = 12, middle = 8;
    QPainterPath path;
    switch (letters[i]) {
      case 'B':
        path.moveTo(left, bottom);
        path.lineTo(left, top);
        path.lineTo(right - 1.5, top);
        path.quadTo(right, top, right, (top + middle) / 2);
        path.quadTo(right, middle, right - 1.5, middle);
        path.lineTo(left, middle);
        path.moveTo(right - 1.5, middle);
        path.quadTo(right, middle, right, (middle + bottom) / 2);
        path.quadTo(right, bottom, right - 1.5, bottom);
        path.lineTo(left, bottom);
        break;
      case 'W':
        path.moveTo(left, top);
        path.lineTo(left + width * 0.25, bottom);
        path.lineTo(left + width * 0.5, middle);
        path.lineTo(left + width * 0.75, bottom);
        path.lineTo(right, top);
        break;
      case 'C':
        path.moveTo(right, top + 1);
        // The control points lie outside the letter's box because a quadratic curve bends towards
        // its control point without reaching it.
        path.quadTo(left, top - 1, left, middle);
        path.quadTo(left, bottom + 1, right, bottom - 1);
        break;
      case 'S':
        path.moveTo(right, top + 1);
        path.quadTo(left - 1, top - 1, left + width / 2, middle);
        path.quadTo(right + 1, bottom + 1, left, bottom - 1);
        break;
      // An unknown letter draws nothing but still takes up its width.
      default:
        break;
    }
    p.drawPath(path);
  }
}

void DrawFileViewImage(QPainter& p, int index) {
  switch (index) {
    case 0:
      return StackedBlock(p);
    case 1:
      return OpenFolder(p);
    case 2:
      return DocumentPage(p);
    case 3:
      return ClosedFolder(p);
    case 4:
      return StackedSheets(p);
    case 5:
      return Diamond(p, QColor(128, 0, 160));
    default:
      return;
  }
}

void DrawVariableViewImage(QPainter& p, int index) {
  // The diamonds of the variables, one colour each (16 to 28), set apart from those of the
  // groups (7, 8, 9 and 13).
  static constexpr std::array<QRgb, 13> kDiamonds = {
      0xffffff, 0x0000ff, 0x00c000, 0x00ffff, 0xff0000, 0xff00ff, 0xffff00,
      0x909090, 0x000080, 0x006400, 0x008080, 0x8b0000, 0x800080};
  // Handled before the switch, with the range check guarding the array: index 20 takes entry 4,
  // red, and 28 takes entry 12, the last.
  if (index >= 16 && index <= 28) return Diamond(p, QColor(kDiamonds[index - 16]));
  switch (index) {
    case 0:
      return StackedBlock(p);
    case 1:
      return Hierarchy(p);
    case 2:
      return FlowArrows(p);
    case 3:
      return SedimentLines(p);
    case 4:
      return ClosedFolder(p);
    case 5:
      return OpenFolder(p);
    case 6:
      return Grid(p);
    case 7:
      return Diamond(p, QColor(60, 200, 90));
    case 8:
      return Diamond(p, QColor(60, 140, 230));
    case 9:
      return Diamond(p, QColor(240, 200, 40));
    case 10:
      return Letters(p, "B");
    case 11:
      return StackedSheets(p);
    case 12:
      return Letters(p, "W");
    case 13:
      return Diamond(p, QColor(220, 60, 200));
    case 14:
      return Letters(p, "C");
    case 15:
      return Letters(p, "CS");
    default:
      return;
  }
}

}  // namespace

int TreeImageCount(TreeImages images) {
  return images == TreeImages::FileView ? kFileViewImages : kVariableViewImages;
}

QPixmap TreeImage(TreeImages images, int index) {
  QPixmap picture(kTreeIconSize, kTreeIconSize);
  // A new pixmap's contents are undefined, so it is cleared first; this is also what an index
  // without a drawing returns.
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  // The starting pen for every drawing; routines that set no pen of their own rely on it.
  painter.setPen(QPen(kOutline, 1));
  if (images == TreeImages::FileView)
    DrawFileViewImage(painter, index);
  else
    DrawVariableViewImage(painter, index);
  return picture;
}
