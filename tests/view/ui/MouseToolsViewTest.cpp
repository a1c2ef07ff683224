// The mouse tools in the real view under Xvfb, driven by real mouse and wheel events (the
// button held in drags) over a small case: the tool modes' edge cases, the rubber band over the
// kept picture, the wheel, pan and rotate, with pictures read back.

#include <QImage>
#include <QMouseEvent>
#include <QStandardPaths>
#include <QWheelEvent>
#include <QtTest>
#include <filesystem>
#include <memory>

#include "QtTestMain.h"
#include "ScriptedPlatform.h"
#include "ShownView.h"
#include "SlopingMesh.h"
#include "ViewTestWorld.h"
#include "formats/GeometryFile.h"
#include "model/GlobalSettings.h"
#include "project/ProjectList.h"
#include "render/Scene.h"
#include "view/CommandIds.h"
#include "view/CommandRouter.h"
#include "view/ToolCursor.h"
#include "view/tools/IMouseTool.h"
#include "view/ui/CursorPictures.h"
#include "view/ui/FrameBars.h"
#include "view/ui/QOVA_GUIView.h"

namespace {

// The mesh of each test here is built from these numbers, so the pane texts "X = 50" and "Y = 8"
// looked for below depend on them.
const SlopingMeshShape kShape{5000.0, 800.0, 0.0, 0.5};
const QColor kWhite(255, 255, 255);

// Pane 3 as the frame would show it; the rest of the frame is not there.
class CPaneRecorder : public IFrameBars {
 public:
  // Keeps the latest text and counts the call. The count is what tells a second write of the same
  // text from no write at all.
  void SetCursorPaneText(const QString& text) override {
    pane = text;
    ++writes;
  }
  void SetCasePaneText(const QString&) override {}
  bool IsBarShown(int) const override { return false; }
  void ShowControlBar(int, bool) override {}
  // With no bars in this frame the view gets null for the graph and for both hosts, in step with
  // IsBarShown answering false.
  CGraph2DZYX* XYPlotGraph() const override { return nullptr; }
  IPlaneBarHost* PlotControlBar() const override { return nullptr; }
  ICrossSectionBarHost* CrossSectionBar() const override { return nullptr; }

  QString pane;
  int writes = 0;
};

// Puts down the name of each call in the order it comes, so a test can compare the whole sequence
// in one go, including calls that should not have come.
class CRecordingTool : public IMouseTool {
 public:
  void OnPress(const CToolEvent&) override { calls << "press"; }
  void OnDrag(const CToolEvent&) override { calls << "drag"; }
  bool OnRelease(const CToolEvent&) override {
    calls << "release";
    return true;
  }
  void OnDoubleClick(const CToolEvent&) override { calls << "double"; }
  QStringList calls;
};

// Builds the event on the stack and delivers it at once: sendEvent returns only after the view has
// handled it, so a caller may check the result on the next line. As Qt has it, button is the one
// that changed and held is the set still down after the event.
void Send(QWidget& view, QEvent::Type type, QPoint at, Qt::MouseButton button,
          Qt::MouseButtons held) {
  QMouseEvent event(type, QPointF(at), view.mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
  QCoreApplication::sendEvent(&view, &event);
}

void Press(QWidget& view, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
  Send(view, QEvent::MouseButtonPress, at, button, button);
}
// A move changes no button, so only the held set names the left one. That set is all that sets a
// drag apart from MoveFree's hovering.
void MoveHeld(QWidget& view, QPoint at) {
  Send(view, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
}
void MoveFree(QWidget& view, QPoint at) {
  Send(view, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
}
// Nothing is held any more once the button is up, so the held set is empty although the button
// itself is named.
void Release(QWidget& view, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
  Send(view, QEvent::MouseButtonRelease, at, button, Qt::NoButton);
}
// Goes by way of the midpoint, so the view gets two moves with the button held: from (200, 150) to
// (230, 130) the first one is at (215, 140).
void Drag(QWidget& view, QPoint from, QPoint to) {
  Press(view, from);
  MoveHeld(view, (from + to) / 2);
  MoveHeld(view, to);
  Release(view, to);
}
// Sends only the angle delta, with the pixel delta left empty. One notch of a common wheel is 120,
// so 480 stands for four notches in one event.
void Wheel(QWidget& view, QPoint at, int delta) {
  QWheelEvent event(QPointF(at), view.mapToGlobal(QPointF(at)), QPoint(), QPoint(0, delta),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(&view, &event);
}

// Copies the limits in the order x min, x max, y min, y max, which the tests index by number.
// Being a copy, it keeps the old extent while the view moves on.
std::array<double, 4> Extent(CQOVA_GUIView& view) {
  const CViewState& s = view.State();
  return {s.m_dXMin, s.m_dXMax, s.m_dYMin, s.m_dYMax};
}

// Draws the scene afresh before reading it back. Tests that ask what the window already shows call
// grabFramebuffer directly instead.
QImage Picture(CQOVA_GUIView& view) {
  view.OnDraw();
  return view.grabFramebuffer();
}

// Each channel may be up to 59, so a line pixel that is not quite pure black still counts.
bool IsBlack(const QColor& c) { return c.red() < 60 && c.green() < 60 && c.blue() < 60; }

}  // namespace

// Each test shows its own view, drives it with sent events or router commands, and then compares
// view state, render count and pixels. The render count shows whether the scene was drawn again,
// which equal pictures alone could not. The view is a local of the test and the recorder a member,
// so the recorder outlives the view that writes to it.
class MouseToolsViewTest : public QObject {
  Q_OBJECT

 private:
  // A shown view with a 9 x 7 mesh of the project <folder>/river activated.
  std::unique_ptr<CQOVA_GUIView> ShowViewWithMesh() {
    return ::ShowViewWithMesh(m_world, SlopingMesh(9, 7, kShape), &m_frame);
  }

  CViewTestWorld m_world;
  CPaneRecorder m_frame;

 private slots:
  // Sends Qt's standard paths to test locations, so a run leaves the user's own settings alone.
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  void init() {
    // The recorder is shared by the tests, so its text and count must start anew for each one.
    m_frame = CPaneRecorder();
    m_world.Begin();
  }

  void cleanup() {
    // Qt Test calls cleanup after a failed test too, so whatever the world did not expect is
    // reported either way.
    const QString unexpected = m_world.End();
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected));
  }

  void panTwiceGivesNoToolWhoseCursorIsTheArrowAndWhosePressesDoNothing() {
    auto view = ShowViewWithMesh();
    QVERIFY(view);
    QCOMPARE(view->Tools().m_nToolMode, int{kToolPan});
    // The view starts in pan mode, and choosing the mode already on switches it off. The same
    // command at the end switches it on again.
    view->Router().Execute(kViewPan);
    QCOMPARE(view->Tools().m_nToolMode, int{kToolNone});
    MoveFree(*view, {50, 60});
    CCursorPictures pictures;
    QCOMPARE(view->cursor().pixmap().toImage(),
             pictures.Cursor(*FindCursorShape(kArrowCursor)).pixmap().toImage());
    // Taken after the mode change and the free move, so any difference found below comes from the
    // drag alone.
    const std::array<double, 4> extent = Extent(*view);
    const int renders = view->GetScene()->GetRenderCount();
    Drag(*view, {50, 60}, {150, 160});
    QCOMPARE(view->Tools().m_bLButtonDown, 0);
    QCOMPARE(Extent(*view), extent);
    QCOMPARE(view->GetScene()->GetRenderCount(), renders);
    view->Router().Execute(kViewPan);
    QCOMPARE(view->Tools().m_nToolMode, int{kToolPan});
  }

  void buttonUpMovesWriteOnlyPane3InEveryModeAndNothingWithoutData() {
    auto view = ShowViewWithMesh();
    QVERIFY(view);
    const QImage before = view->grabFramebuffer();
    const int renders = view->GetScene()->GetRenderCount();
    for (int mode = 0; mode < kToolModeLimit; ++mode) {
      // Set directly rather than by a command, so the loop reaches each mode number below the
      // limit without depending on what its command would do.
      view->Tools().m_nToolMode = mode;
      // Without this the text of the previous mode would satisfy the check.
      m_frame.pane.clear();
      MoveFree(*view, {200, 150});
      QVERIFY2(m_frame.pane.startsWith("I = "), qPrintable(m_frame.pane));
    }
    // The pane names the node nearest the pointer, in map coordinates.
    QVERIFY2(m_frame.pane.contains("X = 50") && m_frame.pane.contains("Y = 8"),
             qPrintable(m_frame.pane));
    // Checked once after the loop, as a draw in any of the modes would have raised the count.
    QCOMPARE(view->GetScene()->GetRenderCount(), renders);
    QCOMPARE(view->grabFramebuffer(), before);
    g_pGlobalSettings->dataLoaded = 0;
    // The count is compared, not the text, since a write of the same text would otherwise go
    // unseen.
    const int writes = m_frame.writes;
    MoveFree(*view, {210, 150});
    QCOMPARE(m_frame.writes, writes);
    // The settings are global, so the flag goes back before the view is torn down.
    g_pGlobalSettings->dataLoaded = 1;
  }

  void aDragInAModeWithoutDragWorkDrawsNothingButWritesThePane() {
    auto view = ShowViewWithMesh();
    QVERIFY(view);
    // A mode with no tool: its press and drag have only the steps every mode shares.
    view->Tools().m_nToolMode = kToolAddKLine;
    // The baselines are taken after the mode is set, so they show only what the press and the held
    // move do.
    const QImage before = view->grabFramebuffer();
    const int renders = view->GetScene()->GetRenderCount();
    const int writes = m_frame.writes;
    Press(*view, {100, 100});
    MoveHeld(*view, {180, 140});
    QCOMPARE(view->GetScene()->GetRenderCount(), renders);
    QCOMPARE(view->grabFramebuffer(), before);
    // Asks for at least one write from the press and the move together, without fixing how many
    // there are.
    QVERIFY(m_frame.writes > writes);
    Release(*view, {180, 140});
  }

  void theRightButtonChangesNothing() {
    auto view = ShowViewWithMesh();
    QVERIFY(view);
    const std::array<double, 4> extent = Extent(*view);
    Press(*view, {100, 100}, Qt::RightButton);
    // MoveHeld would report the left button as held, so the move is sent with the right one.
    Send(*view, QEvent::MouseMove, {200, 200}, Qt::NoButton, Qt::RightButton);
    Release(*view, {200, 200}, Qt::RightButton);
    QCOMPARE(view->Tools().m_bLButtonDown, 0);
    QCOMPARE(view->Tools().m_nToolMode, int{kToolPan});
    QCOMPARE(Extent(*view), extent);
  }

  void aDoubleClicksSecondPressIsTheDoubleClickAlone() {
    auto view = ShowViewWithMesh();
    QVERIFY(view);
    CRecordingTool tool;
    // From here on the presses of select mode go to the recorder, which must be in the table
    // before the first one is sent.
    view->ToolTable().Register(kToolSelect, tool);
    view->Tools().m_nToolMode = kToolSelect;
    // As the window system reports a double click.
    Press(*view, {100, 100});
    Release(*view, {100, 100});
    // Qt delivers a double click in place of the second press, so the expected list holds "press"
    // once and "double" where another press would have stood.
    Send(*view, QEvent::MouseButtonDblClick, {100, 100}, Qt::LeftButton, Qt::LeftButton);
    Release(*view, {100, 100});
    QCOMPARE(tool.calls, (QStringList{"press", "release", "double", "release"}));
  }

  void theBandIsDrawnOverTheKeptPictureAndTheBoxBecomesTheExtent() {
    auto view = ShowViewWithMesh();
    QVERIFY(view);
    view->Router().Execute(kViewZoom);
    const QImage before = view->grabFramebuffer();
    const double x0Before = view->State().m_dXMin, x1Before = view->State().m_dXMax;
    const double y0Before = view->State().m_dYMin, y1Before = view->State().m_dYMax;
    const CGlobalSettings& settings = *g_pGlobalSettings;
    // Releasing the box changes the extent both in the view state and in the global settings. Both
    // are saved, along with the axes' pixel sizes, as the old picture can be drawn again only when
    // all of them are put back.
    const std::array<double, 4> viewBefore{settings.viewXMin, settings.viewXMax, settings.viewYMin,
                                           settings.viewYMax};
    const std::array<double, 2> axesBefore{view->GetScene()->GetAxesFrame()->GetPixelWidth(),
                                           view->GetScene()->GetAxesFrame()->GetPixelHeight()};
    const int renders = view->GetScene()->GetRenderCount();
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // The corners are turned into world coordinates before the press, because the conversion
    // follows the extent and the release replaces it.
    view->ScreenToWorld(120, 90, x0, y0);
    view->ScreenToWorld(260, 210, x1, y1);

    // Dragged from the lower right to the upper left, so the start corner has the larger x and y
    // on the screen and the box has to be put in order.
    Press(*view, {260, 210});
    MoveHeld(*view, {200, 150});
    MoveHeld(*view, {120, 90});
    QCOMPARE(view->GetScene()->GetRenderCount(), renders);  // the band drew no scene
    const QImage band = view->grabFramebuffer();
    int black = 0;
    // The top side between its corners is 139 pixels, x from 121 to 259. A solid line would make
    // all of them black, so the upper bound of 130 is what proves the gaps.
    for (int x = 121; x < 260; ++x) black += IsBlack(band.pixelColor(x, 90));
    QVERIFY2(black > 30 && black < 130, qPrintable(QString::number(black)));  // dashed
    int blackLeft = 0;
    for (int y = 91; y < 210; ++y) blackLeft += IsBlack(band.pixelColor(120, y));
    QVERIFY2(blackLeft > 25, qPrintable(QString::number(blackLeft)));
    // The sides lie on the corners' own columns and rows.
    for (int y = 91; y < 210; ++y) QCOMPARE(band.pixelColor(119, y), before.pixelColor(119, y));
    for (int x = 121; x < 260; ++x) QCOMPARE(band.pixelColor(x, 89), before.pixelColor(x, 89));
    // Away from the band the picture is the kept one.
    QCOMPARE(band.copy(0, 0, 100, 80), before.copy(0, 0, 100, 80));
    // The middle of the box, (120 + 260) / 2 and (90 + 210) / 2: the band has sides but no fill.
    QCOMPARE(band.pixelColor(190, 150), before.pixelColor(190, 150));

    Release(*view, {120, 90});
    const std::array<double, 4> box{std::min(x0, x1), std::max(x0, x1), std::min(y0, y1),
                                    std::max(y0, y1)};
    QCOMPARE(Extent(*view), box);
    // The settings hold map coordinates and the view state holds them less the origin, so the
    // origin is added before comparing.
    QCOMPARE(g_pGlobalSettings->viewXMin, g_pGlobalSettings->originX + box[0]);
    // The band is gone: the window shows the picture of the new extent as a redraw makes it.
    const QImage after = view->grabFramebuffer();
    // The window is read before Picture draws again, so equality shows that the release itself had
    // already drawn the new extent.
    QCOMPARE(after, Picture(*view));
    QVERIFY(after != before);
    // The band's painter left nothing behind: the old extent draws the old picture again.
    CViewState& state = view->State();
    state.m_dXMin = x0Before, state.m_dXMax = x1Before;
    state.m_dYMin = y0Before, state.m_dYMax = y1Before;
    g_pGlobalSettings->viewXMin = viewBefore[0], g_pGlobalSettings->viewXMax = viewBefore[1];
    g_pGlobalSettings->viewYMin = viewBefore[2], g_pGlobalSettings->viewYMax = viewBefore[3];
    view->GetScene()->GetAxesFrame()->SetXYPair(axesBefore[0], axesBefore[1]);
    QCOMPARE(Picture(*view), before);
  }

  void theWheelStepsOncePerEventAndInThenOutLeaves96Percent() {
    auto view = ShowViewWithMesh();
    QVERIFY(view);
    const double width = view->State().m_dXMax - view->State().m_dXMin;
    // Four notches in one event make one step. The width becomes 0.8 of what it was, where a step
    // for each notch would leave 0.8 to the fourth, about 0.41.
    Wheel(*view, {200, 150}, 480);
    QCOMPARE(view->State().m_dXMax - view->State().m_dXMin, 0.8 * width);
    Wheel(*view, {200, 150}, -120);
    // One step out multiplies by 1.2, so a width of 100 goes to 80 and then to 96, not back to
    // 100.
    QVERIFY(std::fabs(view->State().m_dXMax - view->State().m_dXMin - 0.96 * width) < 1e-9);
    QCOMPARE(view->GetScene()->GetInteractive(), 0);  // plan view
  }

  void panFollowsThePointerAndRotateTurnsThe3DView() {
    auto view = ShowViewWithMesh();
    QVERIFY(view);
    const QImage before = view->grabFramebuffer();
    const std::array<double, 4> extent = Extent(*view);
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // Measured before the drag, while the old extent still decides which world point lies under a
    // pixel.
    view->ScreenToWorld(200, 150, x0, y0);
    view->ScreenToWorld(230, 130, x1, y1);
    Drag(*view, {200, 150}, {230, 130});
    const std::array<double, 4> moved = Extent(*view);
    // The extent moves against the pointer: a drag to the right lowers the x limits by the world
    // distance covered, and so brings the picture along.
    QVERIFY(std::fabs(moved[0] - (extent[0] - (x1 - x0))) < 1e-9);
    QVERIFY(std::fabs(moved[3] - (extent[3] - (y1 - y0))) < 1e-9);
    QCOMPARE(view->GetScene()->GetInteractive(), 0);
    // The picture moved with the pointer: what was at (170, 170) is now 30 right, 20 up.
    const QImage after = view->grabFramebuffer();
    int same = 0, checked = 0;
    // Twenty rows of 25 samples make 500 in all, and more than 450 must match. The rest may
    // differ.
    for (int y = 120; y < 200; y += 4)
      for (int x = 120; x < 220; x += 4) {
        ++checked;
        same += after.pixelColor(x + 30, y - 20) == before.pixelColor(x, y);
      }
    QVERIFY2(same > checked * 9 / 10, qPrintable(QString("%1 of %2").arg(same).arg(checked)));

    // Rotate is offered only outside the plan view.
    CCmdUI planUi(kViewRotate);
    view->Router().Update(planUi);
    QVERIFY(!planUi.IsEnabled());
    view->Router().Execute(kView3D);
    CCmdUI ui(kViewRotate);
    view->Router().Update(ui);
    QVERIFY(ui.IsEnabled());
    view->Router().Execute(kViewRotate);
    CScene& scene = *view->GetScene();
    const double rx = scene.GetRotationX(), ry = scene.GetRotationY(), rz = scene.GetRotationZ();
    // Taken in the 3D view with the rotate tool already chosen, so only the drag lies between this
    // picture and the last one.
    const QImage flat = Picture(*view);
    // Drag is not used here because the interactive flag has to be read while the button is still
    // down.
    Press(*view, {100, 100});
    MoveHeld(*view, {200, 150});
    QCOMPARE(scene.GetInteractive(), 1);
    Release(*view, {200, 150});
    // A tenth of a degree per pixel: 100 pixels to the right add 10 about Z, and 50 pixels down
    // add 5 about X.
    QVERIFY(std::fabs(scene.GetRotationZ() - (rz + 10.0)) < 1e-9);
    QVERIFY(std::fabs(scene.GetRotationX() - (rx + 5.0)) < 1e-9);
    QCOMPARE(scene.GetRotationY(), ry);
    QCOMPARE(scene.GetInteractive(), 0);
    QVERIFY(view->grabFramebuffer() != flat);
  }
};

QOVA_QTEST_MAIN(MouseToolsViewTest)
#include "MouseToolsViewTest.moc"
