// The sample reach navigated as a new user would, from a copy, with real mouse and wheel
// events: the wheel in over the middle, a box round a bend, a pan, the 3D view turned, then
// Zoom to Full Size; the status bar reads map coordinates of the reach, and File > Print's job
// puts the picture on one page of a PDF.

#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPrinter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QtTest>
#include <filesystem>

#include "QtScriptedPlatform.h"
#include "QtTestMain.h"
#include "app/Application.h"
#include "app/MainFrame.h"
#include "model/GlobalSettings.h"
#include "model/MapTransform.h"
#include "render/Scene.h"
#include "view/CommandIds.h"
#include "view/CommandRouter.h"
#include "view/ui/QOVA_GUIView.h"
#include "view/ui/ViewPrinting.h"

namespace {

// Delivers the event directly and returns once it is handled, so the caller can check the result
// on the next line. `button` is the one that caused the event, `held` the buttons down after it.
void Send(QWidget& view, QEvent::Type type, QPoint at, Qt::MouseButton button,
          Qt::MouseButtons held) {
  QMouseEvent event(type, QPointF(at), view.mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
  QCoreApplication::sendEvent(&view, &event);
}

void Drag(QWidget& view, QPoint from, QPoint to) {
  Send(view, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
  // A move has no causing button, only the held one. The stop halfway gives the view a move before
  // the final position, as a real drag does.
  Send(view, QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
  Send(view, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
  Send(view, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

// The delta is in eighths of a degree, so 120 is one notch of a usual wheel, turned forward.
void Wheel(QWidget& view, QPoint at, int delta) {
  QWheelEvent event(QPointF(at), view.mapToGlobal(QPointF(at)), QPoint(), QPoint(0, delta),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(&view, &event);
}

double Width(CQOVA_GUIView& view) { return view.State().m_dXMax - view.State().m_dXMin; }

// The number after "name = " in the read-out.
double ReadOutValue(const QString& text, const QString& name) {
  const QRegularExpressionMatch match = QRegularExpression(name + " = (-?[0-9.]+)").match(text);
  // A read-out without the name yields a number so far off that the caller's distance check fails.
  return match.hasMatch() ? match.captured(1).toDouble() : -1e300;
}

}  // namespace

class SampleNavigationTest : public QObject {
  Q_OBJECT

 private:
  // Holds the copy of the sample and the printed PDF, and is deleted with the test object, so the
  // sample itself is never written to.
  QTemporaryDir m_folder;
  std::string m_geometry;

 private slots:
  void initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_folder.isValid());
    std::filesystem::copy(QOVA_SAMPLE_DIR, m_folder.path().toStdString(),
                          std::filesystem::copy_options::recursive);
    m_geometry = m_folder.filePath("meander.geo").toStdString();
  }

  // The steps build on each other: widths are judged against the full and boxed views measured
  // earlier, so their order matters.
  void wheelBoxPanTurnZoomBackReadAndPrint() {
    CQtScriptedPlatform platform;
    CQOVA_GUIApp app;
    QVERIFY(app.InitInstance({m_geometry}));
    CMainFrame* frame = app.GetMainFrame();
    QVERIFY(QTest::qWaitForWindowExposed(frame));
    CQOVA_GUIView& view = *frame->GetView();
    CGlobalSettings& settings = *g_pGlobalSettings;
    QVERIFY(settings.dataLoaded != 0);
    const QPoint middle(view.width() / 2, view.height() / 2);
    const double full = Width(view);

    Wheel(view, middle, 120);
    // One notch in leaves 0.8 of the width: a view 1000 wide becomes 800, within 0.001.
    QVERIFY(std::fabs(Width(view) - 0.8 * full) < 1e-6 * full);

    view.Router().Execute(kViewZoom);
    Drag(view, middle - QPoint(60, 40), middle + QPoint(40, 30));
    QVERIFY(Width(view) < 0.8 * full);
    const double boxed = Width(view);

    view.Router().Execute(kViewPan);
    QCOMPARE(view.Tools().m_nToolMode, int{kToolPan});
    const double xMin = view.State().m_dXMin;
    Drag(view, middle, middle + QPoint(50, 0));
    // The picture follows the pointer to the right, so the window's left edge moves to a smaller x
    // while the width stays as the box left it.
    QVERIFY(view.State().m_dXMin < xMin);
    QVERIFY(std::fabs(Width(view) - boxed) < 1e-6 * full);

    view.Router().Execute(kView3D);
    view.Router().Execute(kViewRotate);
    const double turn = view.GetScene()->GetRotationZ();
    Drag(view, middle, middle + QPoint(100, 0));
    // The turn is 0.1 per pixel of sideways drag, so 100 pixels add 10 to whatever rotation the 3D
    // view started with.
    QVERIFY(std::fabs(view.GetScene()->GetRotationZ() - (turn + 10.0)) < 1e-9);
    view.Router().Execute(kView3D);  // back to the plan view

    view.Router().Execute(kViewZoomToFullSize);
    // The view's range is measured from the origin and the model's is not, so a model edge at 1200
    // with an origin of 1000 is expected at 200.
    QCOMPARE(view.State().m_dXMin, settings.modelXMin - settings.originX);
    QCOMPARE(view.State().m_dXMax, settings.modelXMax - settings.originX);

    // The pointer over the middle of the reach: the pane names a node in map coordinates.
    Send(view, QEvent::MouseMove, middle, Qt::NoButton, Qt::NoButton);
    const QString pane = frame->Pane(3)->text();
    QVERIFY2(pane.startsWith("I = "), qPrintable(pane));
    double mapX = 0.0, mapY = 0.0;
    MapTransform{settings.geoCos, settings.geoSin, settings.geoX0, settings.geoY0}.ToMap(
        0.5 * (settings.modelXMin + settings.modelXMax),
        0.5 * (settings.modelYMin + settings.modelYMax), mapX, mapY);
    // The node named need not lie exactly at the centre, so the check allows the box's width plus
    // height. That exceeds the distance between two points in the box even when the map is turned:
    // a 300 by 400 box has a diagonal of 500 and a span of 700.
    const double span =
        settings.modelXMax - settings.modelXMin + settings.modelYMax - settings.modelYMin;
    QVERIFY2(std::fabs(ReadOutValue(pane, "X") - mapX) < span, qPrintable(pane));
    QVERIFY2(std::fabs(ReadOutValue(pane, "Y") - mapY) < span, qPrintable(pane));

    QPrinter& printer = app.Printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(m_folder.filePath("meander.pdf"));
    QVERIFY(PrintViewPage(view, printer));
    QFile pdf(m_folder.filePath("meander.pdf"));
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    // Latin-1 turns each byte into one character, so the PDF's binary parts cannot upset the
    // search.
    const QString text = QString::fromLatin1(pdf.readAll());
    // The lookahead skips the /Pages node of the page tree, leaving only the page objects to
    // count.
    QCOMPARE(text.count(QRegularExpression("/Type\\s*/Page(?!s)")), 1);
  }
};

QOVA_QTEST_MAIN(SampleNavigationTest)
#include "SampleNavigationTest.moc"
