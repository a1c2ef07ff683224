// The desktop's fonts as the drawing takes them: sizes, 1-bit bitmaps and em outlines of
// "HELVETICA" (whatever face fontconfig gives for it).

#include "platform/qt/QtFonts.h"

#include <QtTest>
#include <algorithm>

#include "QtTestMain.h"

namespace {

int InkBits(const GlyphBitmap& glyph) {
  int bits = 0;
  for (const std::uint8_t byte : glyph.rows) bits += __builtin_popcount(byte);
  return bits;
}

}  // namespace

class QtFontsTest : public QObject {
  Q_OBJECT

 private:
  CQtFonts m_fonts;
  const FontSpec m_bold{"HELVETICA", 14, 700};

 private slots:
  void textsMeasureTheSumOfTheirAdvances() {
    const TextExtent one = m_fonts.MeasureText(m_bold, "H");
    const TextExtent four = m_fonts.MeasureText(m_bold, "HHHH");
    QVERIFY(one.width > 4 && one.width < 20);
    QCOMPARE(four.width, 4 * one.width);
    QVERIFY(one.height >= 14 && one.height <= 24);
    QCOMPARE(m_fonts.MeasureText(m_bold, "").width, 0.0);
    const FontSpec large{"HELVETICA", 28, 700};
    QVERIFY(m_fonts.MeasureText(large, "HHHH").width > 1.7 * four.width);
    QCOMPARE(static_cast<double>(m_fonts.Bitmap(m_bold, 'H').advance), one.width);
  }

  void bitmapsHoldTheInkAboveTheBaseline() {
    const GlyphBitmap h = m_fonts.Bitmap(m_bold, 'H');
    QVERIFY(h.width > 2 && h.height > 5 && h.height <= 14);
    QCOMPARE(static_cast<int>(h.rows.size()), (h.width + 7) / 8 * h.height);
    QVERIFY(InkBits(h) > h.height * 2);
    QVERIFY(h.originY <= 0.5f);  // no descender: the ink starts at the baseline
    const GlyphBitmap g = m_fonts.Bitmap(m_bold, 'g');
    QVERIFY(g.originY > 1.0f);  // a descender reaches below it
    const GlyphBitmap space = m_fonts.Bitmap(m_bold, ' ');
    QCOMPARE(InkBits(space), 0);
    QVERIFY(space.advance > 1.0f);
    // Bold has more ink than thin.
    const FontSpec thin{"HELVETICA", 14, 100};
    QVERIFY(InkBits(m_fonts.Bitmap(thin, 'H')) <= InkBits(h));
  }

  void outlinesAreInEmsWithHolesAsContoursOfTheirOwn() {
    const GlyphOutline h = m_fonts.Outline(m_bold, 'H');
    QVERIFY(!h.contours.empty());
    QVERIFY(h.advance > 0.3 && h.advance < 1.2);
    double top = -1, bottom = 1, left = 1, right = -1;
    for (const auto& contour : h.contours)
      for (const OutlinePoint& p : contour) {
        top = std::max(top, p.y), bottom = std::min(bottom, p.y);
        left = std::min(left, p.x), right = std::max(right, p.x);
      }
    QVERIFY2(top > 0.5 && top < 1.0, qPrintable(QString::number(top)));
    QVERIFY(std::abs(bottom) < 0.02);  // on the baseline, y up
    QVERIFY(left >= -0.05 && right <= h.advance + 0.05);
    QCOMPARE(static_cast<int>(m_fonts.Outline(m_bold, 'O').contours.size()), 2);
    // The same at every pixel height.
    const FontSpec large{"HELVETICA", 40, 700};
    QCOMPARE(m_fonts.Outline(large, 'H').advance, h.advance);
    // Latin-1 letters have glyphs of their own.
    QVERIFY(!m_fonts.Outline(m_bold, 0xE9).contours.empty());
    QVERIFY(m_fonts.Outline(m_bold, ' ').contours.empty());
  }
};

QOVA_QTEST_MAIN(QtFontsTest)

#include "QtFontsTest.moc"
