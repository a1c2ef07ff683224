// The Vertical Distribution dialog driven as the user drives it: the graph read back from the
// dialog's pixels, clicks at the level lines' computed positions, the EDS controls, Preview,
// Reset, the cursors and the messages of OK.

#include "dialogs/ui/DLGVerticalDistribution.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <memory>

#include "QtScriptedPlatform.h"
#include "QtTestMain.h"

// Each test builds its own dialog through Shown() and reads positions from Values() rather than
// fixed coordinates, so a changed layout moves the clicks and the sampled pixels along with the
// lines. The dialog is local to the test and is gone before cleanup() drops the platform.
class DLGVerticalDistributionTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<CQtScriptedPlatform> m_platform;

  static QImage Picture(CDLGVerticalDistribution& dialog) { return dialog.grab().toImage(); }
  // Widget coordinates serve directly as image pixels, which holds at a device pixel ratio of 1.
  // The fraction is cut off, so a line at 57.8 is read in row 57.
  static QColor At(const QImage& image, int x, double y) {
    return image.pixelColor(x, static_cast<int>(y));
  }
  template <typename Widget>
  static Widget* Control(CDLGVerticalDistribution& dialog, const char* id) {
    return dialog.findChild<Widget*>(id);
  }
  // Sends the click to the dialog itself, ten pixels right of the centre line, with y cut to a
  // whole pixel just as At() does.
  static void Click(CDLGVerticalDistribution& dialog, double y) {
    QTest::mouseClick(&dialog, Qt::LeftButton, {},
                      QPoint(dialog.Values().CentreX() + 10, static_cast<int>(y)));
  }
  // Gives null when the window is not exposed in time. QVERIFY cannot be used here because it
  // returns without a value, so each test checks the pointer before going on.
  static std::unique_ptr<CDLGVerticalDistribution> Shown(std::vector<double> levels) {
    auto dialog = std::make_unique<CDLGVerticalDistribution>(std::move(levels));
    dialog->show();
    if (!QTest::qWaitForWindowExposed(dialog.get())) return nullptr;
    return dialog;
  }

 private slots:
  void init() { m_platform = std::make_unique<CQtScriptedPlatform>(); }
  // Whatever the platform recorded as a failure during the test fails it here, with the entries
  // joined one to a line.
  void cleanup() {
    QVERIFY2(m_platform->failures.isEmpty(), qPrintable(m_platform->failures.join('\n')));
    m_platform.reset();
  }

  void theGraphDrawsEveryLevelInBlackOnWhite() {
    auto dialog = Shown({0.0, 1.0, 2.0, 4.0});
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QString("Vertical Distribution"));
    const QImage image = Picture(*dialog);
    const CVerticalDistributionValues& values = dialog->Values();
    // Halfway between the left end of the level lines and the centre, the column crosses level
    // lines but not the vertical line, which is why the gap between levels 0 and 1 reads white
    // there. At CentreX() itself the gap between levels 2 and 3 reads black.
    const int x = (values.LineLeft() + values.CentreX()) / 2;
    for (double y : values.Lines()) QCOMPARE(At(image, x, y), QColor(Qt::black));
    QCOMPARE(At(image, x, (values.Lines()[0] + values.Lines()[1]) / 2), QColor(Qt::white));
    QCOMPARE(At(image, values.CentreX(), (values.Lines()[2] + values.Lines()[3]) / 2),
             QColor(Qt::black));
    QVERIFY(!Control<QComboBox>(*dialog, "1422")->isEnabled());
    QVERIFY(!Control<QRadioButton>(*dialog, "1429")->isChecked());
  }

  void anAddPickMidLayerDrawsTheNewLineRedAndDisablesItsButton() {
    auto dialog = Shown({0.0, 1.0, 2.0, 3.0});
    QVERIFY(dialog);
    // Midway between levels 1 and 2. The pick reports 1, the index of the level before the gap,
    // and the new line takes index 2, so the former level 2 moves to 3 and the count goes from
    // four to five.
    const double mid = (dialog->Values().Lines()[1] + dialog->Values().Lines()[2]) / 2;
    QTest::mouseClick(Control<QRadioButton>(*dialog, "1429"), Qt::LeftButton);
    QVERIFY(Control<QRadioButton>(*dialog, "1429")->isChecked());
    Click(*dialog, mid);
    QCOMPARE(dialog->Values().picked, 1);
    QCOMPARE(dialog->Values().LineCount(), 5);
    QVERIFY(!Control<QRadioButton>(*dialog, "1429")->isEnabled());
    QVERIFY(!Control<QRadioButton>(*dialog, "1429")->isChecked());
    const QImage image = Picture(*dialog);
    const int x = (dialog->Values().LineLeft() + dialog->Values().CentreX()) / 2;
    QCOMPARE(At(image, x, dialog->Values().Lines()[2]), QColor(255, 0, 0));
    QCOMPARE(At(image, x, dialog->Values().Lines()[1]), QColor(Qt::black));
    QTest::mouseClick(Control<QPushButton>(*dialog, "1"), Qt::LeftButton);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(dialog->Values().LevelsAfterOk().size(), std::size_t(5));
  }

  void aDeletePickOnTheBedPicksNothingAndStaysArmed() {
    auto dialog = Shown({0.0, 1.0, 2.0, 3.0});
    QVERIFY(dialog);
    QTest::mouseClick(Control<QRadioButton>(*dialog, "1430"), Qt::LeftButton);
    Click(*dialog, dialog->Values().Lines()[0] - 2);
    QCOMPARE(dialog->Values().picked, -1);
    QVERIFY(dialog->Values().armed);
    Click(*dialog, dialog->Values().Lines()[2] + 3);
    QCOMPARE(dialog->Values().picked, 2);
    const QImage image = Picture(*dialog);
    const int x = (dialog->Values().LineLeft() + dialog->Values().CentreX()) / 2;
    QCOMPARE(At(image, x, dialog->Values().Lines()[1]), QColor(255, 0, 0));
    QCOMPARE(At(image, x, dialog->Values().Lines()[2]), QColor(255, 0, 0));
  }

  void previewThenCancelChangesOnlyTheGraph() {
    auto dialog = Shown({0.0, 1.0, 2.0, 3.0, 4.0});
    QVERIFY(dialog);
    // A copy, not a reference, since Preview replaces the lines that Values() returns.
    const std::vector<double> even = dialog->Values().Lines();
    QTest::mouseClick(Control<QRadioButton>(*dialog, "1431"), Qt::LeftButton);
    QVERIFY(Control<QPushButton>(*dialog, "1425")->isEnabled());
    Control<QComboBox>(*dialog, "1422")->setCurrentIndex(1);
    Control<QLineEdit>(*dialog, "1445")->setText("0.5");
    Control<QLineEdit>(*dialog, "1446")->setText("10");
    QTest::mouseClick(Control<QPushButton>(*dialog, "1425"), Qt::LeftButton);
    QVERIFY(dialog->Values().Lines() != even);
    const QImage image = Picture(*dialog);
    const int x = (dialog->Values().LineLeft() + dialog->Values().CentreX()) / 2;
    // Samples the line at its new position, which shows that the picture was redrawn and not just
    // the values changed.
    QCOMPARE(At(image, x, dialog->Values().Lines()[2]), QColor(Qt::black));
    QTest::mouseClick(Control<QPushButton>(*dialog, "1426"), Qt::LeftButton);
    // Compared without a tolerance: Reset has to bring back the very same doubles.
    QCOMPARE(dialog->Values().Lines(), even);
    QTest::mouseClick(Control<QPushButton>(*dialog, "2"), Qt::LeftButton);
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
  }

  void aDeviationOutOfRangeOrNoNumberKeepsTheDialogOpen() {
    auto dialog = Shown({0.0, 1.0, 2.0});
    QVERIFY(dialog);
    QTest::mouseClick(Control<QRadioButton>(*dialog, "1431"), Qt::LeftButton);
    // 1.5 is a number outside the range and abc is no number, so each takes its own message. They
    // arrive in this order, which the indices 0 and 1 below rely on.
    for (const char* text : {"1.5", "abc"}) {
      Control<QLineEdit>(*dialog, "1445")->setText(text);
      // Announced before the click, because the message comes up while the click is still being
      // handled.
      m_platform->ExpectNotice();
      QTest::mouseClick(Control<QPushButton>(*dialog, "1"), Qt::LeftButton);
      QVERIFY(dialog->isVisible());
      QCOMPARE(m_platform->Messages().back().caption, std::string("QOVA_GUI"));
    }
    QCOMPARE(m_platform->Messages()[0].text, std::string("Please enter a number between 0 and 1."));
    QCOMPARE(m_platform->Messages()[1].text, std::string("Please enter a number."));
  }

  void theCursorShowsThePick() {
    auto dialog = Shown({0.0, 1.0, 2.0});
    QVERIFY(dialog);
    // Taken before any radio is pressed, so this is the cursor the dialog opens with. The images
    // are compared by content, and a null one would mean a cursor without a picture.
    const QImage add = dialog->cursor().pixmap().toImage();
    QTest::mouseClick(Control<QRadioButton>(*dialog, "1430"), Qt::LeftButton);
    const QImage remove = dialog->cursor().pixmap().toImage();
    QTest::mouseClick(Control<QRadioButton>(*dialog, "1431"), Qt::LeftButton);
    const QImage arrow = dialog->cursor().pixmap().toImage();
    QVERIFY(!add.isNull());
    QVERIFY(add != remove);
    QVERIFY(remove != arrow);
  }
};

QOVA_QTEST_MAIN(DLGVerticalDistributionTest)

#include "DLGVerticalDistributionTest.moc"
