/*
 * Turns Latin-1 characters into advances, 1-bit bitmaps and outlines scaled to the em, by letting
 * Qt draw or trace them. Measuring and bitmaps share one cache, keyed by the whole font spec,
 * whose entries get their 256 advances when they are made. Outlines have a second cache that
 * leaves the height out of the key. A glyph is made on its first request, stored in its entry and
 * handed out by value.
 */
#include "platform/qt/QtFonts.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <algorithm>

namespace {

// Outlines are taken at this size and scaled to the em: large enough that the flattened curves
// are smooth at any size the picture shows them.
constexpr int kOutlinePixelSize = 128;

QString Character(unsigned char code) { return QString(QChar(static_cast<char16_t>(code))); }

// A pixel counts as ink when it is more than half lit.
bool IsInk(const QImage& image, int x, int y) { return image.constScanLine(y)[x] >= 128; }

}  // namespace

CQtFonts::CQtFonts() = default;
CQtFonts::~CQtFonts() = default;

QFont CQtFonts::MakeFont(const FontSpec& wanted) {
  QFont font(QString::fromStdString(wanted.face));
  // Qt takes no pixel size below 1 and no weight outside 1 to 1000, so both are forced into range.
  font.setPixelSize(std::max(1, wanted.pixelHeight));
  font.setWeight(static_cast<QFont::Weight>(std::clamp(wanted.weight, 1, 1000)));
  // Without kerning a string is as wide as the sum of its characters' advances, which is how
  // MeasureText adds it up.
  font.setKerning(false);
  return font;
}

CQtFonts::Face& CQtFonts::FaceFor(const FontSpec& wanted) {
  // The entries sit behind unique_ptr, so a Face reference stays good when a later font makes the
  // vector grow.
  for (auto& [key, face] : m_faces)
    if (key == wanted) return *face;
  auto face = std::make_unique<Face>();
  face->font = MakeFont(wanted);
  // Set before the metrics are taken, so that the advances belong to the same font the bitmaps are
  // drawn with.
  face->font.setStyleStrategy(QFont::NoAntialias);
  const QFontMetrics metrics(face->font);
  face->lineHeight = metrics.height();
  for (int code = 0; code < 256; ++code)
    face->advances[code] = metrics.horizontalAdvance(Character(static_cast<unsigned char>(code)));
  m_faces.emplace_back(wanted, std::move(face));
  return *m_faces.back().second;
}

CQtFonts::OutlineFace& CQtFonts::OutlineFaceFor(const FontSpec& wanted) {
  FontSpec key = wanted;
  // With the height zeroed, requests for 12 and 40 pixels find the same entry.
  key.pixelHeight = 0;
  for (auto& [known, face] : m_outlineFaces)
    if (known == key) return *face;
  m_outlineFaces.emplace_back(key, std::make_unique<OutlineFace>());
  return *m_outlineFaces.back().second;
}

TextExtent CQtFonts::MeasureText(const FontSpec& font, std::string_view latin1) {
  const Face& face = FaceFor(font);
  TextExtent extent;
  // The cast matters where char is signed: 0xE9 would otherwise index the table at -23.
  for (const char c : latin1) extent.width += face.advances[static_cast<unsigned char>(c)];
  extent.height = face.lineHeight;
  return extent;
}

GlyphBitmap CQtFonts::Bitmap(const FontSpec& font, unsigned char code) {
  Face& face = FaceFor(font);
  if (face.bitmaps[code]) return *face.bitmaps[code];

  // Drawn white on black into a frame with room for bearings on either side, then cut to the
  // lit pixels.
  const QFontMetrics metrics(face.font);
  const int margin = metrics.height();
  const int penX = margin;
  const int baseline = margin + metrics.ascent();
  QImage canvas(face.advances[code] + 2 * margin, metrics.height() + 2 * margin,
                QImage::Format_Grayscale8);
  canvas.fill(0);
  {
    QPainter painter(&canvas);
    painter.setFont(face.font);
    painter.setPen(Qt::white);
    painter.drawText(QPoint(penX, baseline), Character(code));
  }

  // The box starts inside out, so the first ink pixel sets all four edges. If right is still -1
  // afterwards, as for a blank, the glyph has an advance and no rows.
  int left = canvas.width(), right = -1, top = canvas.height(), bottom = -1;
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x)
      if (IsInk(canvas, x, y)) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }

  GlyphBitmap glyph;
  glyph.advance = static_cast<float>(face.advances[code]);
  if (right >= 0) {
    glyph.width = right - left + 1;
    glyph.height = bottom - top + 1;
    // Origins count from the bitmap's lower left corner: with penX 20 and left 22, originX is -2,
    // the ink starting two pixels right of the pen.
    glyph.originX = static_cast<float>(penX - left);
    // Image row `baseline` is the first one below the baseline.
    glyph.originY = static_cast<float>(bottom - baseline + 1);
    const int rowBytes = (glyph.width + 7) / 8;
    glyph.rows.assign(static_cast<std::size_t>(rowBytes * glyph.height), 0);
    // Rows are stored bottom up, with the leftmost pixel in the high bit. A glyph 10 wide takes 2
    // bytes a row, and column 9 is bit 0x40 of the second.
    for (int r = 0; r < glyph.height; ++r)
      for (int c = 0; c < glyph.width; ++c)
        if (IsInk(canvas, left + c, bottom - r))
          glyph.rows[static_cast<std::size_t>(r * rowBytes + c / 8)] |=
              static_cast<std::uint8_t>(0x80u >> (c % 8));
  }
  face.bitmaps[code] = glyph;
  return glyph;
}

GlyphOutline CQtFonts::Outline(const FontSpec& font, unsigned char code) {
  OutlineFace& face = OutlineFaceFor(font);
  if (face.outlines[code]) return *face.outlines[code];

  FontSpec large = font;
  large.pixelHeight = kOutlinePixelSize;
  const QRawFont raw = QRawFont::fromFont(MakeFont(large));
  GlyphOutline outline;
  const QList<quint32> indexes = raw.glyphIndexesForString(Character(code));
  // A character without exactly one glyph gets an empty outline, which is cached like the others.
  if (raw.isValid() && indexes.size() == 1) {
    const double em = raw.pixelSize();
    const QList<QPointF> advances = raw.advancesForGlyphIndexes(indexes);
    if (!advances.isEmpty()) outline.advance = advances.front().x() / em;
    // Qt's y runs down; the outline's runs up.
    for (const QPolygonF& polygon : raw.pathForGlyph(indexes.front()).toSubpathPolygons()) {
      std::vector<OutlinePoint> contour;
      contour.reserve(static_cast<std::size_t>(polygon.size()));
      for (const QPointF& p : polygon) contour.push_back({p.x() / em, -p.y() / em});
      // The closing point repeats the first one.
      if (contour.size() > 1 && contour.front().x == contour.back().x &&
          contour.front().y == contour.back().y)
        contour.pop_back();
      // Fewer than three points enclose no area.
      if (contour.size() >= 3) outline.contours.push_back(std::move(contour));
    }
  }
  face.outlines[code] = outline;
  return outline;
}
