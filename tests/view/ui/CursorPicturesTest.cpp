// The cursor pictures: 32 x 32, a figure on a transparent ground, the hot spot on the figure.

#include "view/ui/CursorPictures.h"

#include <QImage>
#include <QtTest>
#include <set>

#include "QtTestMain.h"

class CursorPicturesTest : public QObject {
  Q_OBJECT

 private slots:
  void everyCursorIsAFigureWithItsHotSpotOnIt() {
    std::set<QByteArray> pictures;
    for (const CursorShape& shape : CursorShapes()) {
      const QImage picture = DrawCursorPicture(shape).toImage();
      const QString what = QString("cursor %1").arg(shape.resource);
      QCOMPARE(picture.size(), QSize(kCursorSize, kCursorSize));
      QVERIFY2(picture.hasAlphaChannel(), qPrintable(what));
      int opaque = 0;
      for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) opaque += qAlpha(picture.pixel(x, y)) > 0;
      QVERIFY2(opaque > 30 && opaque < kCursorSize * kCursorSize / 2, qPrintable(what));
      // The corner hot spot of the four-way arrow lies off its figure.
      if (shape.look != CursorLook::FourWayArrow)
        QVERIFY2(qAlpha(picture.pixel(shape.hotSpotX, shape.hotSpotY)) == 255, qPrintable(what));
      // Each cursor can be told from every other.
      const QByteArray bytes(reinterpret_cast<const char*>(picture.constBits()),
                             picture.sizeInBytes());
      QVERIFY2(pictures.insert(bytes).second, qPrintable(what + " looks like another"));
    }
  }

  void aCursorCarriesItsHotSpotAndIsDrawnOnce() {
    CCursorPictures cursors;
    const CursorShape& hand = *FindCursorShape(138);
    const QCursor& first = cursors.Cursor(hand);
    QCOMPARE(first.hotSpot(), QPoint(16, 14));
    QCOMPARE(&cursors.Cursor(hand), &first);
    QCOMPARE(cursors.Cursor(*FindCursorShape(171)).hotSpot(), QPoint(9, 8));
  }
};

QOVA_QTEST_MAIN(CursorPicturesTest)

#include "CursorPicturesTest.moc"
