// Editing the mesh in the real view under Xvfb, as a user does it: the bar's commands, clicks
// at the window points of model points, the dialogs filled in, and the pictures read back (the
// new grid line drawn, each Undo and Restore giving back the picture it should, the dry
// land brought in and taken away again).

#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QtTest>
#include <filesystem>
#include <memory>

#include "ModalScript.h"
#include "QtTestMain.h"
#include "ScriptedPlatform.h"
#include "ShownView.h"
#include "SlopingMesh.h"
#include "ViewTestWorld.h"
#include "dialogs/ui/DLGExtendMesh.h"
#include "dialogs/ui/DLGMeshSize.h"
#include "formats/GeometryFile.h"
#include "model/CaseData.h"
#include "model/GlobalSettings.h"
#include "model/ModelMode.h"
#include "project/ProjectList.h"
#include "render/PlotLayer.h"
#include "render/Scene.h"
#include "view/CommandIds.h"
#include "view/CommandRouter.h"
#include "view/ui/QOVA_GUIView.h"

namespace {

const SlopingMeshShape kShape{5000.0, 800.0, 0.0, 0.5};

void Send(QWidget& view, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
  QMouseEvent event(type, QPointF(at), view.mapToGlobal(QPointF(at)), Qt::LeftButton, held,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(&view, &event);
}
void Drag(QWidget& view, QPoint from, QPoint to) {
  Send(view, QEvent::MouseButtonPress, from, Qt::LeftButton);
  Send(view, QEvent::MouseMove, to, Qt::LeftButton);
  Send(view, QEvent::MouseButtonRelease, to, Qt::NoButton);
}
void Click(QWidget& view, QPoint at) { Drag(view, at, at); }

QImage Picture(CQOVA_GUIView& view) {
  view.OnDraw();
  return view.grabFramebuffer();
}

// A grid line crosses the row of pixels at the point: one of the pixels at it or beside it (the
// line is smoothed over two) is much darker than the cell colour a few pixels to the right.
bool IsOnALine(const QImage& picture, QPoint at) {
  const int cell = picture.pixelColor(at.x() + 4, at.y()).value();
  for (int dx = -1; dx <= 1; ++dx)
    if (picture.pixelColor(at.x() + dx, at.y()).value() * 10 < cell * 6) return true;
  return false;
}
// How many of the hundred pixels around the point differ between the pictures.
int ChangedAround(const QImage& a, const QImage& b, QPoint at) {
  int changed = 0;
  for (int dy = -5; dy < 5; ++dy)
    for (int dx = -5; dx < 5; ++dx) {
      const QPoint p = at + QPoint(dx, dy);
      changed += a.pixelColor(p) != b.pixelColor(p) ? 1 : 0;
    }
  return changed;
}

}  // namespace

class MeshEditViewTest : public QObject {
  Q_OBJECT

 private:
  // A shown view with a 9 x 7 mesh 10 m apart from (5000, 800) activated.
  std::unique_ptr<CQOVA_GUIView> ShowViewWithMesh() {
    auto view = ::ShowViewWithMesh(m_world, SlopingMesh(9, 7, kShape));
    if (!view) return nullptr;
    // The variable shown with its own colour range, as choosing it in the tree does.
    view->RefreshVariableDisplay();
    Picture(*view);
    return view;
  }

  // The window point of a model point.
  static QPoint At(CQOVA_GUIView& view, double x, double y) {
    const CGlobalSettings& settings = *g_pGlobalSettings;
    int px = 0, py = 0;
    static_cast<IViewSurface&>(view).WorldToScreen(x - settings.originX, y - settings.originY, px,
                                                   py);
    return {px, py};
  }
  static CMeshBlock* Mesh(CQOVA_GUIView& view) {
    return view.DataStore().GetCaseData(0)->PeekMeshBlock(g_pGlobalSettings->projectBasePath);
  }

  CViewTestWorld m_world;

 private slots:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
  void init() { m_world.Begin(); }
  void cleanup() {
    const QString unexpected = m_world.End();
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected));
  }

  void addILineDrawsTheNewLineAndUndoAndRestoreGiveBackEachPicture() {
    auto view = ShowViewWithMesh();
    QVERIFY(view);
    const QImage before = Picture(*view);
    // Half way between columns 3 and 4, between rows 2 and 3.
    const QPoint onNewLine = At(*view, 5035.0, 825.0);
    QVERIFY(!IsOnALine(before, onNewLine));
    view->Router().Execute(kAddILine);
    Click(*view, onNewLine);
    QCOMPARE(Mesh(*view)->ni, 10);
    QCOMPARE(view->Tools().m_nToolMode, int{kToolAddILine});
    const QImage after = Picture(*view);
    QVERIFY(IsOnALine(after, onNewLine));
    // An old line is where it was.
    QVERIFY(IsOnALine(after, At(*view, 5030.0, 825.0)));

    view->Router().Execute(kUndo);
    QCOMPARE(Mesh(*view)->ni, 9);
    QCOMPARE(view->Tools().m_nToolMode, int{kToolNone});
    QCOMPARE(Picture(*view), before);
    view->Router().Execute(kRestorePreviousUndo);
    QCOMPARE(Mesh(*view)->ni, 10);
    QCOMPARE(Picture(*view), after);
  }

  void aClickOutsideTheMeshChangesNeitherTheMeshNorThePicture() {
    auto view = ShowViewWithMesh();
    QVERIFY(view);
    const QImage before = Picture(*view);
    view->Router().Execute(kDeleteJLine);
    Click(*view, At(*view, 4990.0, 790.0));
    QCOMPARE(Mesh(*view)->nj, 7);
    QCOMPARE(view->EditCounters().m_nEditCount, 0);
    QCOMPARE(Picture(*view), before);
  }

  void aMovedNodeDrawsItsLinesToTheReleasePoint() {
    auto view = ShowViewWithMesh();
    QVERIFY(view);
    view->Router().Execute(kMoveNode);
    const QImage before = Picture(*view);
    Drag(*view, At(*view, 5040.0, 830.0), At(*view, 5044.0, 834.0));
    const CMeshNode& node = Mesh(*view)->Node(4, 3);
    QVERIFY(std::abs(node.x - 5044.0) < 0.5 && std::abs(node.y - 834.0) < 0.5);
    QVERIFY(Picture(*view) != before);
    view->Router().Execute(kUndo);
    QCOMPARE(Picture(*view), before);
  }

  void extendDownstreamThroughItsDialogAndUndoGivesBackThePicture() {
    auto view = ShowViewWithMesh();
    QVERIFY(view);
    const QImage before = Picture(*view);
    CModalScript user({When<CDLGExtendMesh>([](CDLGExtendMesh& dialog) {
      dialog.BedSlopeEdit()->setText("0.001");
      dialog.NumberOfLinesEdit()->setText("3");
      dialog.accept();
    })});
    view->Router().Execute(kExtendMeshDownstream);
    QCOMPARE(user.done, std::size_t{1});
    QCOMPARE(Mesh(*view)->nj, 10);
    QCOMPARE(Mesh(*view)->Node(2, 9).y, 890.0);
    view->Router().Execute(kUndo);
    QCOMPARE(Mesh(*view)->nj, 7);
    QCOMPARE(Picture(*view), before);
  }

  void showHideDryAreaBringsTheDryPatternInAndTakesItAway() {
    auto view = ShowViewWithMesh();
    QVERIFY(view);
    CCaseData* caseData = view->DataStore().GetCaseData(0);
    CDataSet* data = caseData->PeekDataSet(g_pGlobalSettings->projectBasePath);
    data->AddVariable("Water Depth", 40, 9, 7, 1);
    CVariable* depth = data->PeekVariable("Water Depth");
    for (int n = 0; n < 63; ++n) depth->SetValue(n, (n % 9) < 4 ? 0.0 : 1.0);
    view->GetScene()->GetCurrentPlotLayer()->SetWaterDepthValues(depth);
    const QPoint dryCell = At(*view, 5015.0, 825.0);
    const QPoint wetCell = At(*view, 5065.0, 825.0);
    // The layer opens with its dry area drawn in the variable's colours.
    QCOMPARE(view->GetScene()->GetCurrentPlotLayer()->GetStyle().dryArea, 0);
    const QImage plain = Picture(*view);
    view->Router().Execute(kShowHideDryArea);
    const QImage dry = Picture(*view);
    // The dry cells take the dry land's pattern over the variable's colours.
    QVERIFY(ChangedAround(plain, dry, dryCell) > 90);
    QCOMPARE(dry.pixelColor(wetCell), plain.pixelColor(wetCell));
    view->Router().Execute(kShowHideDryArea);
    QCOMPARE(Picture(*view), plain);
  }

  void aRectangleOfFourClicksBecomesAMeshOfTheLinesAsked() {
    auto view = ShowViewWithMesh();
    QVERIFY(view);
    g_pGlobalSettings->modelMode = NumberOf(ModelMode::DigitalElevationModel);
    m_world.Platform().QueueAnswer(MessageAnswer::Yes);
    view->Router().Execute(kGenerateRectangularMesh);
    QCOMPARE(view->Tools().m_nToolMode, int{kToolRectangularMesh});
    CModalScript user({When<CDLGMeshSize>([](CDLGMeshSize& dialog) {
      dialog.NumberOfLinesButton()->click();
      dialog.Edit(CMeshSizeValues::kImax)->setText("11");
      dialog.Edit(CMeshSizeValues::kJmax)->setText("51");
      dialog.accept();
    })});
    for (auto [x, y] : {std::pair{5005.0, 805.0}, std::pair{5075.0, 805.0},
                        std::pair{5075.0, 855.0}, std::pair{5005.0, 855.0}})
      Click(*view, At(*view, x, y));
    QCOMPARE(user.done, std::size_t{1});
    QCOMPARE(Mesh(*view)->ni, 11);
    QCOMPARE(Mesh(*view)->nj, 51);
    QCOMPARE(view->Tools().m_nToolMode, int{kToolPan});
    QVERIFY(std::filesystem::exists(m_world.Folder().File("river.geo")));
  }
};

QOVA_QTEST_MAIN(MeshEditViewTest)
#include "MeshEditViewTest.moc"
