// The program's window under Xvfb: it opens, the view gets an OpenGL context with display
// lists reserved, and the cleared picture is read back.

#include "app/MainFrame.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>
#include <QtTest>

#include "QtTestMain.h"
#include "app/Application.h"
#include "model/GlobalSettings.h"
#include "platform/ProgressBar.h"
#include "platform/qt/QtPlatform.h"
#include "view/ui/QOVA_GUIView.h"

class MainFrameTest : public QObject {
  Q_OBJECT

 private slots:
  void opensAndClearsToWhite() {
    CQtPlatform platform;
    CMainFrame frame(&platform.Progress());
    frame.resize(400, 300);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));

    CQOVA_GUIView* view = frame.GetView();
    QVERIFY(view->isValid());
    QVERIFY(g_pGlobalSettings != nullptr);
    QCOMPARE(g_pGlobalSettings->viewWindow, static_cast<void*>(view));

    const QImage picture = view->grabFramebuffer();
    QVERIFY(!picture.isNull());
    QVERIFY(picture.width() > 10 && picture.height() > 10);
    for (const QPoint& p : {QPoint(2, 2), QPoint(picture.width() / 2, picture.height() / 2),
                            QPoint(picture.width() - 3, picture.height() - 3)})
      QCOMPARE(picture.pixelColor(p), QColor(255, 255, 255));

    QVERIFY(g_pGlobalSettings->displayListBase != 0);
    QVERIFY(g_pGlobalSettings->textureNames[0] != 0);
    QCOMPARE(g_pGlobalSettings->clientWidth, view->width() * view->devicePixelRatio());
  }

  void settingsGoWithTheView() {
    {
      CMainFrame frame;
      QVERIFY(g_pGlobalSettings != nullptr);
    }
    QVERIFY(g_pGlobalSettings == nullptr);
  }

  void progressBarShowsInTheStatusBar() {
    CQtPlatform platform;
    CMainFrame frame(&platform.Progress());
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    {
      CProgressBar bar("Loading Mesh...", 95, 4);
      bar.StepIt();
      const auto bars = frame.statusBar()->findChildren<QProgressBar*>();
      QCOMPARE(bars.size(), 1);
      QCOMPARE(bars[0]->value(), 1);
      QCOMPARE(bars[0]->maximum(), 4);
      const auto labels = frame.statusBar()->findChildren<QLabel*>();
      bool captionShown = false;
      for (const QLabel* label : labels) captionShown |= label->text() == "Loading Mesh...";
      QVERIFY(captionShown);
    }
    QCOMPARE(frame.statusBar()->findChildren<QProgressBar*>().size(), 0);
  }

  // Loads step once per record; the bar keeps count between its refreshes and ends full.
  void progressBarKeepsCountOfEveryStep() {
    CQtPlatform platform;
    CMainFrame frame(&platform.Progress());
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    constexpr int kSteps = 200000;
    CProgressBar bar("Loading Database...", 95, kSteps);
    for (int n = 0; n < kSteps / 2; ++n) bar.StepIt();
    QTest::qWait(60);
    bar.StepIt();
    const auto bars = frame.statusBar()->findChildren<QProgressBar*>();
    QCOMPARE(bars.size(), 1);
    QCOMPARE(bars[0]->value(), kSteps / 2 + 1);
    for (int n = 0; n < kSteps; ++n) bar.StepIt();  // past the end stays at the end
    QCOMPARE(bars[0]->value(), kSteps);
  }

  void numbersStayInTheCLocale() {
    std::setlocale(LC_ALL, "de_DE.UTF-8");  // may be missing; the call below must win anyway
    UseCNumericLocale();
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", 1.5);
    QCOMPARE(QString(text), QString("1.50"));
    QCOMPARE(QLocale().toString(1.5), QString("1.5"));
  }

  void fileFiltersAreConverted() {
    QCOMPARE(ToQtFileFilter("QOVA_GUI GEO Files (*.geo)|*.geo|All Files (*.*)|*.*||"),
             QString("QOVA_GUI GEO Files (*.geo);;All Files (*)"));
    QCOMPARE(ToQtFileFilter("Images|*.bmp;*.tif||"), QString("Images (*.bmp *.tif)"));
    QCOMPARE(ToQtFileFilter(""), QString());
  }
};

QOVA_QTEST_MAIN(MainFrameTest)

#include "MainFrameTest.moc"
