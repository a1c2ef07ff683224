// The picture's click tools on the bundled sample reach, opened from a copy as a user opens it:
// three monitor points on the bend land in the case's "meander.mon" and are drawn; a note
// "Island" typed into the text dialog is drawn where clicked and dragged beside the island; a
// contour label goes on "Initial Bed Elevation"; a measure along the reach tells the distance
// between the two clicked points in map units; the legend's double-click opens its page; a
// probe click moves the probe's marker.

#include <QApplication>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ModalScript.h"
#include "QtScriptedPlatform.h"
#include "QtTestMain.h"
#include "SampleProgramTest.h"
#include "TempFolder.h"
#include "app/Application.h"
#include "app/CommandActions.h"
#include "app/MainFrame.h"
#include "dialogs/ui/DLGAddText.h"
#include "dialogs/ui/PSDisplayPmt.h"
#include "io/NumberFormat.h"
#include "model/CaseData.h"
#include "model/GlobalSettings.h"
#include "model/MapTransform.h"
#include "model/MeshBlock.h"
#include "model/NodeList.h"
#include "render/ColorLegend.h"
#include "render/PlotLayer.h"
#include "render/Scene.h"
#include "render/TextLabel.h"
#include "render/TextLabelList.h"
#include "view/CommandIds.h"
#include "view/CommandRouter.h"
#include "view/ui/QOVA_GUIView.h"

namespace {

// The sample's island (0-based node indices) and a bend downstream of it.
constexpr int kIslandI = 40, kIslandJ = 7;

// Delivers one left-button event straight to the view. `held` is the set of buttons down after the
// event, so a press passes LeftButton and a release NoButton. sendEvent runs the handlers before
// it returns, so whatever the event sets off, a modal dialog included, is over by the test's next
// line.
void Send(QWidget& view, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
  QMouseEvent event(type, QPointF(at), view.mapToGlobal(QPointF(at)), Qt::LeftButton, held,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(&view, &event);
}

void Click(QWidget& view, QPoint at) {
  Send(view, QEvent::MouseButtonPress, at, Qt::LeftButton);
  Send(view, QEvent::MouseButtonRelease, at, Qt::NoButton);
}

// Moves in two steps, the midpoint and then the end, so the view sees the pointer travel with the
// button down. The release comes at the last move's position and adds no distance of its own.
void Drag(QWidget& view, QPoint from, QPoint to) {
  Send(view, QEvent::MouseButtonPress, from, Qt::LeftButton);
  Send(view, QEvent::MouseMove, (from + to) / 2, Qt::LeftButton);
  Send(view, QEvent::MouseMove, to, Qt::LeftButton);
  Send(view, QEvent::MouseButtonRelease, to, Qt::NoButton);
}

// Counts the differing pixels in a square of side 2 * radius + 1: 13 x 13, or 169, for the default
// radius. Only the bounds of `a` are checked, so both pictures must have the same size. A point
// far off the picture counts 0, just as an unchanged one does.
int Differing(const QImage& a, const QImage& b, QPoint around, int radius = 6) {
  int count = 0;
  for (int dx = -radius; dx <= radius; ++dx)
    for (int dy = -radius; dy <= radius; ++dy) {
      const QPoint p = around + QPoint(dx, dy);
      if (a.rect().contains(p) && a.pixel(p) != b.pixel(p)) ++count;
    }
  return count;
}

}  // namespace

// The sample is copied once for the class, and the program is started and ended around each test.
// The tests share a pattern: choose a tool by its command, click at pixels worked out from mesh
// nodes or the legend's box, then check the model and, where something is drawn, a picture against
// one taken earlier.
class AnnotationSampleTest : public CSampleProgramTest {
  Q_OBJECT

 private:
  CQOVA_GUIView& View() { return *m_frame->GetView(); }
  // Update comes first so that the action's state fits the present view; Qt ignores trigger() on a
  // disabled action. The command needs at least one action, since front() is taken unchecked.
  void Trigger(int command) {
    m_frame->Actions().Update(command);
    m_frame->Actions().ActionsOf(command).front()->trigger();
  }
  CMeshBlock& Mesh() {
    return *View().DataStore().GetCaseData(0)->GetMeshBlock(g_pGlobalSettings->projectBasePath);
  }
  // Nodes hold map coordinates while the view works relative to the origin in the global settings,
  // so the origin is taken off first. The pixel holds only for the view's present position and
  // scale.
  QPoint NodePixel(int i, int j) {
    const CMeshNode& node = Mesh().Node(i, j);
    int x = 0, y = 0;
    View().WorldToScreen(node.x - g_pGlobalSettings->originX, node.y - g_pGlobalSettings->originY,
                         x, y);
    return {x, y};
  }
  QImage Picture() {
    View().OnDraw();
    return View().grabFramebuffer();
  }
  CTextLabelList* Texts() { return View().GetScene()->GetTextLabelList("Text"); }

 private slots:
  void initTestCase() { QVERIFY(CopySample()); }
  void init() { QVERIFY(StartProgram()); }
  void cleanup() {
    const QString failures = EndProgram();
    QVERIFY2(failures.isEmpty(), qPrintable(failures));
  }

  void threeMonitorPointsOnTheBendLandInTheCasesMonFileAndAreDrawn() {
    const std::string mon = m_folder.filePath("meander_Case-1/meander.mon").toStdString();
    // The file text expected below counts this test's three points alone, so any file already in
    // the shared copy has to go first. remove() accepts a missing file.
    std::filesystem::remove(mon);
    const QImage before = Picture();
    Trigger(kAddMonitorPoint);
    QCOMPARE(View().Tools().m_nToolMode, kToolAddMonitorPoint);
    const int bend[3][2] = {{60, 3}, {62, 7}, {64, 11}};
    for (const auto& node : bend) Click(View(), NodePixel(node[0], node[1]));
    // The first line is the number of points; the others give 1-based i and j, newest point first.
    // The last click, {64, 11}, therefore becomes 65 and 12 directly under the 3.
    QCOMPARE(CTempFolder::Read(mon), std::string("3\n65\t12\n63\t8\n61\t4\n"));
    const QImage after = Picture();
    for (const auto& node : bend)
      QVERIFY2(Differing(before, after, NodePixel(node[0], node[1])) > 0, "a marker is drawn");
    // Hidden and shown again from the file.
    Trigger(kSaveMonitorPoints);
    QVERIFY(Differing(before, Picture(), NodePixel(62, 7)) == 0);
    Trigger(kSaveMonitorPoints);
    QVERIFY(Differing(before, Picture(), NodePixel(62, 7)) > 0);
  }

  void aNoteTypedAtTheIslandIsDrawnAndDraggedBesideIt() {
    const QImage before = Picture();
    Trigger(kAddText);
    const QPoint island = NodePixel(kIslandI, kIslandJ);
    // The script must exist before the click, because the click opens the dialog and returns only
    // once it is closed.
    CModalScript script({When<CDLGAddText>([](CDLGAddText& dialog) {
      dialog.TextField()->setFocus();
      QTest::keyClicks(dialog.TextField(), "Island");
      dialog.accept();
    })});
    // A new label goes to the end of the list, so the count before the click is the note's index.
    const int count = Texts()->GetCount();
    Click(View(), island);
    QCOMPARE(script.done, std::size_t{1});
    QCOMPARE(Texts()->GetCount(), count + 1);
    CTextLabel* note = Texts()->PeekLabel(count);
    QVERIFY(note);
    QCOMPARE(note->GetText(), std::string("Island"));
    const QImage written = Picture();
    // The text starts at the click and runs to the right.
    const QPoint inText = island + QPoint(8, -4);
    QVERIFY(Differing(before, written, inText, 4) > 0);

    Trigger(kViewSelect);
    QCOMPARE(View().Tools().m_nToolMode, kToolSelect);
    const QPoint beside = inText + QPoint(0, 40);
    Drag(View(), inText, beside);
    note = Texts()->PeekLabel(count);
    // A note's y is measured up from the window's bottom edge, while mouse rows run down. In a
    // view 400 high, a click at row 150 gives y 250, and dragging 40 rows down leaves 210. The
    // drag is vertical, so x stays at the click.
    QCOMPARE(note->GetX(), double(island.x()));
    QCOMPARE(note->GetY(), double(View().height() - island.y() - 40));
    const QImage dragged = Picture();
    QVERIFY(Differing(before, dragged, beside, 4) > 0);
    QVERIFY2(Differing(before, dragged, inText, 2) == 0, "nothing is left where it was");
  }

  void aContourLabelGoesOnTheInitialBed() {
    QCOMPARE(g_pGlobalSettings->variableName, std::string("Initial Bed Elevation"));
    CPlotLayer* layer = View().GetScene()->GetCurrentPlotLayer();
    QVERIFY(layer && layer->GetContourLabels());
    // Labels go with the contour lines.
    if (!layer->GetContourShown()) Trigger(kShowHideContourLine);
    QVERIFY(layer->GetContourShown());
    // Taken with the contour lines already on, so that they do not count as a difference made by
    // the label.
    const QImage before = Picture();
    Trigger(kAddContourLabel);
    QCOMPARE(View().Tools().m_nToolMode, kToolAddContourLabel);
    // A point inside a cell upstream of the island.
    const QPoint at = (NodePixel(20, 6) + NodePixel(21, 7)) / 2;
    layer->Style().contourLabelDigits = 2;
    Click(View(), at);
    QCOMPARE(layer->GetContourLabels()->GetCount(), 1);
    QVERIFY(Differing(before, Picture(), at, 12) > 0);
    // A second label at the same point is kept beside the first.
    Click(View(), at);
    QCOMPARE(layer->GetContourLabels()->GetCount(), 2);
    for (int n = 0; n < 2; ++n) {
      const CTextLabel& label = *layer->GetContourLabels()->PeekLabel(n);
      QCOMPARE(label.GetCoordinateMode(), 1);
      QCOMPARE(label.GetBoxStyle(), 2);
      QCOMPARE(label.GetFontType(), 1);
      QCOMPARE(label.GetFrameColor(), 0xffffff);
      const std::string& text = label.GetText();
      // Two decimals put the point third from the end: in "12.34", of size 5, it is at index 2.
      // The size is tested first, which keeps the index from wrapping below zero and demands
      // something before the point.
      QVERIFY2(text.size() > 3 && text[text.size() - 3] == '.', text.c_str());
    }
    // A click far outside the reach adds none.
    Click(View(), QPoint(2, 2));
    QCOMPARE(layer->GetContourLabels()->GetCount(), 2);
    // One hide click hides both, and they stay listed.
    Trigger(kDeleteContourLabel);
    Click(View(), at);
    QCOMPARE(layer->GetContourLabels()->GetCount(), 2);
    QCOMPARE(layer->GetContourLabels()->PeekLabel(0)->GetShown(), 0);
    QCOMPARE(layer->GetContourLabels()->PeekLabel(1)->GetShown(), 0);
    QCOMPARE(Differing(before, Picture(), at, 12), 0);
  }

  void theLegendsDoubleClickOpensItsPageAndOkGivesItTheLayersLevelCount() {
    CScene& scene = *View().GetScene();
    CColorLegend* legend = scene.GetColorLegend();
    QVERIFY(legend);
    Picture();  // the legend settles where the window shows it
    CPlotLayer* layer = scene.GetCurrentPlotLayer();
    layer->Style().contourLevels = 9;
    // Had the legend 9 levels already, the last check would pass without the sheet doing anything.
    QVERIFY(legend->GetLevelCount() != 9);
    // The legend's position is its top left corner with y counted from the bottom. Half the height
    // is subtracted to reach the middle, then the result is flipped into a mouse row: y 300 and
    // height 100 in a view 400 high give 250, which is row 150.
    const QPoint inside(int(legend->GetX() + legend->GetBoxWidth() / 2),
                        View().height() - int(legend->GetY() - legend->GetBoxHeight() / 2));
    Trigger(kViewSelect);
    QString caption, page;
    CModalScript script({When<CPSDisplayPmt>([&](CPSDisplayPmt& sheet) {
      caption = sheet.windowTitle();
      if (QTabWidget* tabs = sheet.findChild<QTabWidget*>())
        page = tabs->tabText(tabs->currentIndex());
      sheet.accept();
    })});
    // Qt reports a double-click as press, release, double-click, release. It does not pair up
    // events sent by hand, so the sequence is spelled out.
    Send(View(), QEvent::MouseButtonPress, inside, Qt::LeftButton);
    Send(View(), QEvent::MouseButtonRelease, inside, Qt::NoButton);
    Send(View(), QEvent::MouseButtonDblClick, inside, Qt::LeftButton);
    Send(View(), QEvent::MouseButtonRelease, inside, Qt::NoButton);
    QCOMPARE(script.done, std::size_t{1});
    QCOMPARE(caption, QString("Display Options"));
    QCOMPARE(page, QString("Legend"));
    QCOMPARE(legend->GetLevelCount(), 9);
  }

  void aProbeClickPutsTheMarkerOnTheNearestNode() {
    Trigger(kDataProbe);
    const QImage before = Picture();
    // One pixel off the node both ways, so the click has to be resolved to the nearest node.
    const QPoint at = NodePixel(12, 5) + QPoint(1, 1);
    Click(View(), at);
    CNodeList* marker = View().GetScene()->GetCurrentPlotLayer()->GetNodeList("Probe");
    QVERIFY(marker && marker->GetHead());
    // Grid indices are 1-based and run along i first: with 80 nodes along i, node (12, 5) is 5 *
    // 80 + 12 + 1 = 413.
    QCOMPARE(marker->GetHead()->GetGridIndex(), 5 * Mesh().ni + 12 + 1);
    QVERIFY(Differing(before, Picture(), NodePixel(12, 5)) > 0);
  }

  void aMeasureAlongTheReachTellsTheDistanceInMapUnits() {
    Trigger(kMeasureDistance);
    const QPoint from = NodePixel(5, 7), to = NodePixel(75, 7);
    m_platform->ExpectNotice();
    Click(View(), from);
    Click(View(), to);
    QCOMPARE(m_platform->Messages().size(), std::size_t{1});
    // The expected distance starts from the clicked pixels, not from the nodes: NodePixel gives
    // whole pixels, and that small shift would show in the figure told.
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    View().ScreenToWorld(from.x(), from.y(), x1, y1);
    View().ScreenToWorld(to.x(), to.y(), x2, y2);
    const MapTransform map = MapTransform::Of(g_pGlobalSettings);
    map.ToMap(x1, y1, x1, y1);
    map.ToMap(x2, y2, x2, y2);
    const std::string told = "The distance is " + FormatGeneral(std::hypot(x1 - x2, y1 - y2));
    QCOMPARE(m_platform->Messages()[0].text, told);
    QCOMPARE(m_platform->Messages()[0].caption, std::string("Measure Distance"));
    QCOMPARE(View().Tools().m_nToolStage, 0);
  }
};

QOVA_QTEST_MAIN(AnnotationSampleTest)
#include "AnnotationSampleTest.moc"
