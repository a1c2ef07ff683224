// The Bed Change in Volume dialog as it opens over a polygon's budget, and its OK.

#include "dialogs/ui/DLGBedChangeVolume.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "QtScriptedPlatform.h"
#include "QtTestMain.h"

// Builds the dialog on pointers to three doubles, compares the text of its fields with values
// worked out by hand, then clicks the button named 1. init gives each test a scripted platform
// that records messages, and cleanup fails the test if that platform has collected failures, so an
// expected notice is announced before the click that raises it.
class DLGBedChangeVolumeTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<CQtScriptedPlatform> m_platform;

  static QStringList Shown(const CDLGBedChangeVolume& dialog) {
    QStringList texts;
    for (int f = 0; f < CBedChangeVolumeValues::kFieldCount; ++f) texts << dialog.Field(f)->text();
    return texts;
  }

 private slots:
  void init() { m_platform = std::make_unique<CQtScriptedPlatform>(); }
  void cleanup() {
    QVERIFY2(m_platform->failures.isEmpty(), qPrintable(m_platform->failures.join('\n')));
    m_platform.reset();
  }

  void aPolygonsBudgetShowsInThousandsWithItsMean() {
    const double deposition = 12500.0, erosion = -2500.0, area = 40000.0;
    CDLGBedChangeVolume dialog(&deposition, &erosion, &area);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.windowTitle(), QString("Bed Change in Volume"));
    // In field order: area 40000 / 1000 = 40, deposition 12.5, mean change (12500 - 2500) / 40000
    // = 0.25 without the scaling, erosion -2.5 and net change 10.
    QCOMPARE(Shown(dialog), QStringList({"40", "12.5", "0.25", "-2.5", "10"}));
    QTest::mouseClick(dialog.findChild<QPushButton*>("1"), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
  }

  void aPolygonThatOnlyErodedShowsNegativeChangesAndAFieldWithoutANumberKeepsItOpen() {
    const double deposition = 0.0, erosion = -600.0, area = 2000.0;
    CDLGBedChangeVolume dialog(&deposition, &erosion, &area);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(Shown(dialog), QStringList({"2", "0", "-0.3", "-0.6", "-0.6"}));
    // Field 2 holds the mean, -600 / 2000 = -0.3 until now; text that is no number there is enough
    // for OK to refuse.
    dialog.Field(2)->setText("x");
    m_platform->ExpectNotice();
    QTest::mouseClick(dialog.findChild<QPushButton*>("1"), Qt::LeftButton);
    QVERIFY(dialog.isVisible());
    QCOMPARE(m_platform->Messages().back().text, std::string("Please enter a number."));
  }
};

QOVA_QTEST_MAIN(DLGBedChangeVolumeTest)

#include "DLGBedChangeVolumeTest.moc"
