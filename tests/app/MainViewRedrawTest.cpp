// The main window over a case of 200 x 200 nodes: a paint of the window alone (an activation, a
// menu or a dialog over the view, an expose) shows the last picture without drawing the scene,
// a command that changes the picture draws it once, and a frame drawn elsewhere with frame
// settings of its own (as an export draws it) is the view's picture for the view's settings and
// leaves the view's picture, settings and conversions as they were.

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QOpenGLFramebufferObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>

#include "QtScriptedPlatform.h"
#include "QtTestMain.h"
#include "app/Application.h"
#include "app/CommandActions.h"
#include "app/MainFrame.h"
#include "formats/GeometryFile.h"
#include "model/GlobalSettings.h"
#include "render/ColorLegend.h"
#include "render/DrawingResources.h"
#include "render/Scene.h"
#include "view/CommandIds.h"
#include "view/ViewFrame.h"
#include "view/ui/QOVA_GUIView.h"

namespace {

const QColor kWhite(255, 255, 255);

// A straight reach 200 nodes long and wide, its bed falling along the flow and across it.
GeometryFileContent Reach() {
  constexpr int kSide = 200;
  GeometryFileContent content;
  content.header.entries = 2;
  content.header.ni = kSide;
  content.header.nj = kSide;
  content.nodes.resize(static_cast<std::size_t>(kSide) * kSide);
  for (int j = 0; j < kSide; ++j)
    for (int i = 0; i < kSide; ++i) {
      GeometryNode& node = content.nodes[static_cast<std::size_t>(j) * kSide + i];
      node.x = 1000.0 + 5.0 * i;
      node.y = 2000.0 + 4.0 * j;
      node.bedElevation = 10.0 - 0.02 * i - 0.01 * j;
      node.waterSurface = 12.0;
      node.roughness = 0.03;
    }
  return content;
}

int NonWhitePixels(const QImage& picture) {
  int count = 0;
  for (int y = 0; y < picture.height(); y += 3)
    for (int x = 0; x < picture.width(); x += 3) count += picture.pixelColor(x, y) != kWhite;
  return count;
}

// Counts the paint events a widget receives.
class CPaintCounter : public QObject {
 public:
  explicit CPaintCounter(QWidget* widget) : m_widget(widget) { widget->installEventFilter(this); }
  ~CPaintCounter() override { m_widget->removeEventFilter(this); }
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }

 private:
  QWidget* m_widget;
};

// Something the window system does to the main window and its view.
using WindowEvent = std::function<void(CMainFrame& frame, QWidget& view)>;

bool Activate(QWidget& window) {
  window.activateWindow();
  return QTest::qWaitForWindowActive(&window);
}

// The scene drawn with `frame` into a buffer of the frame's size, as an export draws it.
QImage DrawElsewhere(CQOVA_GUIView& view, const FrameSettings& frame) {
  view.makeCurrent();
  QOpenGLFramebufferObject buffer(frame.window.width, frame.window.height,
                                  QOpenGLFramebufferObject::CombinedDepthStencil);
  buffer.bind();
  ClearView(1.0f, 1.0f, 1.0f);
  view.GetScene()->Render(frame);
  // The blending leaves partial alphas in the buffer, which the window shows as opaque.
  QImage picture = buffer.toImage();
  picture.reinterpretAsFormat(QImage::Format_RGB32);
  buffer.release();
  view.doneCurrent();
  return picture;
}

}  // namespace

class MainViewRedrawTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir m_folder;
  std::string m_geometry;
  std::unique_ptr<CQtScriptedPlatform> m_platform;
  std::unique_ptr<CQOVA_GUIApp> m_app;
  CMainFrame* m_frame = nullptr;
  CQOVA_GUIView* m_view = nullptr;

  int Renders() const { return m_view->GetScene()->GetRenderCount(); }

  QImage Picture() {
    m_view->OnDraw();
    return m_view->grabFramebuffer();
  }

 private slots:
  void initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_folder.isValid());
    m_geometry = m_folder.filePath("reach.geo").toStdString();
    QVERIFY(WriteGeometryFile(m_geometry, Reach()).Ok());
  }

  // The program started on the case, its picture drawn.
  void init() {
    // What a failed start left, gone before the next (each platform restores the one before).
    m_app.reset();
    m_platform.reset();
    m_platform = std::make_unique<CQtScriptedPlatform>();
    m_app = std::make_unique<CQOVA_GUIApp>();
    QVERIFY(m_app->InitInstance({m_geometry}));
    m_frame = m_app->GetMainFrame();
    QVERIFY(QTest::qWaitForWindowExposed(m_frame));
    m_frame->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_frame));
    m_view = m_frame->GetView();
    QVERIFY(m_view->GetScene());
    QVERIFY(NonWhitePixels(Picture()) > 1000);
  }

  void cleanup() {
    m_frame->close();
    m_app.reset();
    QStringList messages;
    for (const MessageRecord& message : m_platform->Messages())
      messages << QString::fromStdString(message.text);
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
    QVERIFY2(m_platform->failures.isEmpty(), qPrintable(m_platform->failures.join('\n')));
    m_platform.reset();
  }

  void aPaintOfTheWindowAloneShowsTheLastPictureWithoutDrawingTheScene_data() {
    QTest::addColumn<WindowEvent>("paint");
    QTest::newRow("the window deactivated and activated again")
        << WindowEvent([](CMainFrame& frame, QWidget&) {
             QWidget other;
             other.setGeometry(frame.geometry().right() + 20, frame.geometry().top(), 100, 80);
             other.show();
             QVERIFY(Activate(other));
             other.close();
             QVERIFY(Activate(frame));
           });
    QTest::newRow("a menu opened over the view and closed")
        << WindowEvent([](CMainFrame& frame, QWidget& view) {
             QMenu* menu = frame.menuBar()->actions().front()->menu();
             QVERIFY(menu);
             menu->popup(view.mapToGlobal(view.rect().center()));
             QVERIFY(QTest::qWaitForWindowExposed(menu));
             menu->close();
           });
    QTest::newRow("a dialog moved over the view")
        << WindowEvent([](CMainFrame& frame, QWidget& view) {
             QDialog dialog(&frame);
             dialog.resize(160, 120);
             dialog.move(view.mapToGlobal(QPoint(20, 20)));
             dialog.show();
             QVERIFY(QTest::qWaitForWindowExposed(&dialog));
             QVERIFY(Activate(dialog));
             dialog.move(view.mapToGlobal(QPoint(150, 90)));
             QTest::qWait(50);
             dialog.close();
             QVERIFY(Activate(frame));
           });
    QTest::newRow("the view exposed")
        << WindowEvent([](CMainFrame&, QWidget& view) { view.update(); });
  }

  void aPaintOfTheWindowAloneShowsTheLastPictureWithoutDrawingTheScene() {
    QFETCH(WindowEvent, paint);
    const QImage before = Picture();
    const int renders = Renders();
    CPaintCounter counter(m_view);
    paint(*m_frame, *m_view);
    if (QTest::currentTestFailed()) return;
    QTRY_VERIFY(counter.paints > 0);
    QTest::qWait(50);
    QCOMPARE(Renders(), renders);
    QCOMPARE(m_view->grabFramebuffer(), before);
    QCOMPARE(Renders(), renders);
  }

  void aZoomCommandDrawsTheSceneOnce() {
    const QImage before = Picture();
    const int renders = Renders();
    m_frame->Actions().ActionsOf(kViewIncreasinglyZoomIn).front()->trigger();
    QTest::qWait(50);
    QCOMPARE(Renders(), renders + 1);
    const QImage zoomed = m_view->grabFramebuffer();
    QCOMPARE(Renders(), renders + 1);
    QVERIFY(zoomed != before);
  }

  // A setting the frame reads, changed with no request to draw: the next paint draws it.
  void aDisplaySettingChangedIsDrawnAtTheNextPaint() {
    const QImage before = Picture();
    const int renders = Renders();
    g_pGlobalSettings->showAxes = g_pGlobalSettings->showAxes ? 0 : 1;
    const QImage changed = m_view->grabFramebuffer();
    QCOMPARE(Renders(), renders + 1);
    QVERIFY(changed != before);
    QCOMPARE(m_view->grabFramebuffer(), changed);
    QCOMPARE(Renders(), renders + 1);
  }

  void theViewsFrameSettingsDrawTheViewsPictureAtEveryFrame() {
    const QImage shown = Picture();
    const FrameSettings frame = MakeViewFrame(*g_pGlobalSettings, m_view->State());
    const QImage first = DrawElsewhere(*m_view, frame);
    QVERIFY(NonWhitePixels(first) > 1000);
    QCOMPARE(DrawElsewhere(*m_view, frame), first);
    QCOMPARE(first, shown);
  }

  // Another size, as an export or a print would draw: the view keeps its picture, its settings,
  // its conversions and what its own frame laid out.
  void aFrameOfAnotherSizeLeavesTheViewsPictureAndSettingsAlone() {
    const QImage shown = Picture();
    const CGlobalSettings settings = *g_pGlobalSettings;
    const CColorLegend& legend = *m_view->GetScene()->GetColorLegend();
    const double legendX = legend.GetX(), legendY = legend.GetY();
    int column = 0, row = 0;
    m_view->WorldToScreen(100.0, 100.0, column, row);

    FrameSettings frame = MakeViewFrame(settings, m_view->State());
    frame.window.width = 300, frame.window.height = 150;
    const QImage elsewhere = DrawElsewhere(*m_view, frame);
    QCOMPARE(elsewhere.size(), QSize(300, 150));
    QVERIFY(NonWhitePixels(elsewhere) > 100);

    const int renders = Renders();
    QCOMPARE(m_view->grabFramebuffer(), shown);
    QCOMPARE(Renders(), renders);
    QCOMPARE(g_pGlobalSettings->clientWidth, settings.clientWidth);
    QCOMPARE(g_pGlobalSettings->clientHeight, settings.clientHeight);
    QCOMPARE(g_pGlobalSettings->viewSpan, settings.viewSpan);
    QCOMPARE(legend.GetX(), legendX);
    QCOMPARE(legend.GetY(), legendY);
    int columnAfter = 0, rowAfter = 0;
    m_view->WorldToScreen(100.0, 100.0, columnAfter, rowAfter);
    QCOMPARE(QPoint(columnAfter, rowAfter), QPoint(column, row));
    QCOMPARE(Picture(), shown);
  }
};

QOVA_QTEST_MAIN(MainViewRedrawTest)
#include "MainViewRedrawTest.moc"
