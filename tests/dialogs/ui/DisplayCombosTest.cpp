// The display pages' shared combos: the colour swatches in the scene's packed colours, the
// entry a stored value opens on and what a selection stores, "Custom" and empty selections
// keeping the stored value.

#include "dialogs/ui/DisplayCombos.h"

#include <QtTest>

#include "QtTestMain.h"

class DisplayCombosTest : public QObject {
  Q_OBJECT

 private slots:
  void colourEntriesShowTheirSwatches_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("swatch");
    QTest::newRow("Blue") << 1 << "Blue" << QColor(0, 0, 0xc0);
    QTest::newRow("Red") << 4 << "Red" << QColor(0xc0, 0, 0);
    QTest::newRow("Bright Cyan") << 11 << "Bright Cyan" << QColor(0, 0xff, 0xff);
    QTest::newRow("White") << 15 << "White" << QColor(0xff, 0xff, 0xff);
  }

  void colourEntriesShowTheirSwatches() {
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(QColor, swatch);
    CColourCombo combo;
    QCOMPARE(combo.count(), 17);
    QCOMPARE(combo.itemText(index), name);
    const QSize size = combo.iconSize();
    const QImage picture = combo.itemIcon(index).pixmap(size).toImage();
    QCOMPARE(picture.pixelColor(size.width() / 2, size.height() / 2), swatch);
  }

  void colourComboOpensOnTheStoredColour() {
    CColourCombo combo;
    QCOMPARE(combo.currentText(), QString("Custom"));
    QVERIFY(combo.itemIcon(16).isNull());
    combo.ShowColour(0x00c0c0);
    QCOMPARE(combo.currentText(), QString("Yellow"));
    QCOMPARE(combo.ChosenColour(0x00c0c0), 0x00c0c0);
    // One step off a named colour is a custom one, and "Custom" keeps it.
    combo.ShowColour(0x00c0c1);
    QCOMPARE(combo.currentText(), QString("Custom"));
    QCOMPARE(combo.ChosenColour(0x00c0c1), 0x00c0c1);
    combo.setCurrentIndex(9);
    QCOMPARE(combo.ChosenColour(0x00c0c1), 0xff0000);
  }

  void lineWidthComboStoresTheEntryPlusOne() {
    CLineWidthCombo combo;
    QCOMPARE(combo.count(), 10);
    QCOMPARE(combo.itemText(0), QString("1"));
    QCOMPARE(combo.itemText(9), QString("10"));
    combo.ShowWidth(3.0f);
    QCOMPARE(combo.currentIndex(), 2);
    combo.setCurrentIndex(6);
    QCOMPARE(combo.ChosenWidth(3.0f), 7.0f);
    // A stored width no entry shows is kept unless another is chosen.
    combo.ShowWidth(12.5f);
    QCOMPARE(combo.currentIndex(), -1);
    QCOMPARE(combo.ChosenWidth(12.5f), 12.5f);
  }

  void fontSizeComboRunsInEvenSizesUpToItsLargest_data() {
    QTest::addColumn<int>("largest");
    QTest::addColumn<int>("count");
    QTest::newRow("general") << 28 << 11;
    QTest::newRow("legend") << 24 << 9;
  }

  void fontSizeComboRunsInEvenSizesUpToItsLargest() {
    QFETCH(int, largest);
    QFETCH(int, count);
    CFontSizeCombo combo(largest);
    QCOMPARE(combo.count(), count);
    QCOMPARE(combo.itemText(0), QString("8"));
    QCOMPARE(combo.itemText(count - 1), QString::number(largest));
    combo.ShowSize(14);
    QCOMPARE(combo.currentIndex(), 3);
    QCOMPARE(combo.ChosenSize(14), 14);
    combo.setCurrentIndex(count - 1);
    QCOMPARE(combo.ChosenSize(14), largest);
    combo.ShowSize(largest + 2);
    QCOMPARE(combo.currentIndex(), -1);
    QCOMPARE(combo.ChosenSize(largest + 2), largest + 2);
  }
};

QOVA_QTEST_MAIN(DisplayCombosTest)
#include "DisplayCombosTest.moc"
