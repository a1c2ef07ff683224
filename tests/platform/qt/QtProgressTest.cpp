// The status-bar progress bar: where it stands in its pane beside its caption, what the pane
// shows after it, an empty bar for a load that cannot count, and steps that paint on the spot
// without letting anything else of the program run.

#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QStatusBar>
#include <QTimer>
#include <QtTest>

#include "QtTestMain.h"
#include "platform/qt/QtPlatform.h"

Q_DECLARE_METATYPE(PaneEdges)

namespace {

// A status bar with five panes like the frame's: a fixed first pane, two narrow ones, a
// stretching one and a boxed last one.
struct Window {
  QMainWindow window;
  std::vector<QLabel*> panes;
  CQtProgress progress;

  Window() {
    const int widths[] = {230, 30, 30, 0, 80};
    for (int index = 0; index < 5; ++index) {
      auto* pane = new QLabel(index == 0 ? "Ready" : index == 4 ? "Case-1 Run-1" : "");
      if (widths[index]) pane->setFixedWidth(widths[index]);
      window.statusBar()->addPermanentWidget(pane, index == 3 ? 1 : 0);
      panes.push_back(pane);
    }
    progress.SetStatusBar(window.statusBar(), panes);
    window.resize(800, 300);
    window.show();
  }
  QProgressBar* Bar() const { return window.statusBar()->findChild<QProgressBar*>(); }
};

// Counts the paints a widget receives.
class PaintCounter : public QObject {
 public:
  int paints = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

class QtProgressTest : public QObject {
  Q_OBJECT

 private slots:
  void barStandsRightOfItsCaptionInItsPane_data() {
    QTest::addColumn<PaneEdges>("pane");
    QTest::addColumn<bool>("hasCaption");
    QTest::addColumn<int>("captionWidth");
    QTest::addColumn<int>("blankWidth");
    QTest::addColumn<int>("size");
    QTest::addColumn<PaneEdges>("expected");
    // 2 + 80 + 2 * 6 = 94; 232 - 5 * 138 / 100 = 226; a tenth of 18 off top and bottom.
    QTest::newRow("caption, 95 %")
        << PaneEdges{2, 2, 232, 20} << true << 80 << 3 << 95 << PaneEdges{94, 3, 226, 19};
    QTest::newRow("no caption") << PaneEdges{2, 2, 232, 20} << false << 0 << 3 << 95
                                << PaneEdges{2, 3, 221, 19};
    QTest::newRow("caption wider than the pane")
        << PaneEdges{2, 2, 232, 20} << true << 300 << 3 << 95 << PaneEdges{314, 3, 314, 19};
    QTest::newRow("blank caption still takes its margins")
        << PaneEdges{10, 0, 110, 30} << true << 0 << 4 << 100 << PaneEdges{26, 3, 110, 27};
    QTest::newRow("no width asked")
        << PaneEdges{10, 0, 110, 30} << false << 0 << 4 << 0 << PaneEdges{10, 3, 10, 27};
  }

  void barStandsRightOfItsCaptionInItsPane() {
    QFETCH(PaneEdges, pane);
    QFETCH(bool, hasCaption);
    QFETCH(int, captionWidth);
    QFETCH(int, blankWidth);
    QFETCH(int, size);
    QFETCH(PaneEdges, expected);
    const PaneEdges got = ProgressBarEdges(pane, hasCaption, captionWidth, blankWidth, size);
    QCOMPARE(got.left, expected.left);
    QCOMPARE(got.top, expected.top);
    QCOMPARE(got.right, expected.right);
    QCOMPARE(got.bottom, expected.bottom);
  }

  void barIsPlacedByTheRuleAndFollowsItsPane() {
    Window w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    const int token = w.progress.Begin("Loading Mesh...", 95, 100, true, 0);
    QLabel* pane = w.panes[0];
    QCOMPARE(pane->text(), QString("Loading Mesh..."));
    QProgressBar* bar = w.Bar();
    QVERIFY(bar && bar->isVisible());
    const auto expectedPlace = [&] {
      const QFontMetrics metrics = w.window.statusBar()->fontMetrics();
      const QRect r = pane->geometry();
      const PaneEdges e = ProgressBarEdges(
          {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}, true,
          metrics.horizontalAdvance("Loading Mesh..."), metrics.horizontalAdvance(' '), 95);
      return QRect(e.left, e.top, e.right - e.left, e.bottom - e.top);
    };
    QCOMPARE(bar->geometry(), expectedPlace());
    pane->setFixedWidth(300);
    QTRY_COMPARE(bar->geometry(), expectedPlace());
    w.progress.End(token);
    QVERIFY(!w.Bar());
  }

  void paneShowsReadyOrItsOwnTextAfterTheBar() {
    Window w;
    w.panes[0]->setText("Select a node");
    int token = w.progress.Begin("Loading...", 95, 10, true, 0);
    w.progress.End(token);
    QCOMPARE(w.panes[0]->text(), QString("Ready"));
    token = w.progress.Begin("Saving Mesh...", 95, 10, true, 4);
    QCOMPARE(w.panes[4]->text(), QString("Saving Mesh..."));
    w.progress.End(token);
    QCOMPARE(w.panes[4]->text(), QString("Case-1 Run-1"));
  }

  void loadThatCannotCountShowsAnEmptyBar() {
    Window w;
    const int token = w.progress.Begin("Loading Image...", 95, 0, true, 0);
    QProgressBar* bar = w.Bar();
    QVERIFY(bar);
    QVERIFY(bar->maximum() > bar->minimum());  // not the busy indicator
    for (int n = 0; n < 5; ++n) w.progress.Step(token);
    QCOMPARE(bar->value(), bar->minimum());
    QCOMPARE(w.panes[0]->text(), QString("Loading Image..."));
    w.progress.End(token);
  }

  void stepsPaintTheBarWithoutRunningTheEventLoop() {
    Window w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    const int token = w.progress.Begin("Loading Flow Results...", 95, 4, true, 0);
    QProgressBar* bar = w.Bar();
    PaintCounter counter;
    bar->installEventFilter(&counter);
    bool timerRan = false;
    // Owned here, so that the timer, which must not fire during the steps, cannot fire into a
    // later test either.
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&timerRan] { timerRan = true; });
    timer.start(0);
    for (int n = 0; n < 4; ++n) {
      const int before = counter.paints;
      w.progress.Step(token);
      QCOMPARE(bar->value(), n + 1);
      QVERIFY2(counter.paints > before, "the step was not painted at once");
      QTest::qSleep(60);
    }
    QVERIFY(!timerRan);
    w.progress.End(token);
  }

  // A load steps once per record: between refreshes the bar only counts, it is painted again
  // once it is full, and steps past the end paint nothing more.
  void manyStepsPaintTheBarOnlyNowAndThenAndOnceFull() {
    Window w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    constexpr int kSteps = 100000;
    const int token = w.progress.Begin("Loading Mesh...", 95, kSteps, true, 0);
    QProgressBar* bar = w.Bar();
    PaintCounter counter;
    bar->installEventFilter(&counter);
    QElapsedTimer clock;
    clock.start();
    for (int n = 0; n < kSteps - 1; ++n) w.progress.Step(token);
    // At most one paint per refresh period, and the first step's.
    const qint64 refreshes = clock.elapsed() / 50 + 2;
    QVERIFY2(counter.paints <= refreshes, qPrintable(QString::number(counter.paints)));
    QVERIFY(bar->value() < kSteps);
    const int beforeLast = counter.paints;
    w.progress.Step(token);
    QCOMPARE(bar->value(), kSteps);
    QCOMPARE(counter.paints, beforeLast + 1);
    for (int n = 0; n < 1000; ++n) w.progress.Step(token);
    QCOMPARE(bar->value(), kSteps);
    QCOMPARE(counter.paints, beforeLast + 1);
    w.progress.End(token);
  }

  void withoutAStatusBarNothingHappens() {
    CQtProgress progress;
    const int token = progress.Begin("Loading...", 95, 10, true, 0);
    progress.Step(token);
    progress.End(token);
    progress.End(token);
  }
};

QOVA_QTEST_MAIN(QtProgressTest)

#include "QtProgressTest.moc"
