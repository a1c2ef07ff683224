// The main view's data-set activation as a real window under Xvfb: a case's mesh drawn, a
// geometry file that is refused leaves exactly the picture that was there, and nothing is
// painted while an activation runs.

#include <QImage>
#include <QStandardPaths>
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
#include "model/MeshBlock.h"
#include "project/ProjectList.h"
#include "view/ui/QOVA_GUIView.h"

namespace {

const QColor kWhite(255, 255, 255);

int NonWhitePixels(const QImage& picture) {
  int count = 0;
  for (int y = 0; y < picture.height(); y += 3)
    for (int x = 0; x < picture.width(); x += 3) count += picture.pixelColor(x, y) != kWhite;
  return count;
}

QImage Picture(CQOVA_GUIView& view) {
  view.OnDraw();
  return view.grabFramebuffer();
}

}  // namespace

class QOVA_GUIViewActivationTest : public QObject {
  Q_OBJECT

 private:
  // A shown view with the project <folder>/river open and its case Case-1 folder made.
  std::unique_ptr<CQOVA_GUIView> ShowViewWithProject() { return ::ShowViewWithProject(m_world); }

  std::string WriteMesh(const std::string& name, int ni, int nj) {
    const std::string path = m_world.Folder().File(name);
    if (!WriteGeometryFile(path, SlopingMesh(ni, nj)).Ok()) return std::string();
    return path;
  }

  CViewTestWorld m_world;

 private slots:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  void init() { m_world.Begin(); }

  void cleanup() {
    const QString unexpected = m_world.End();
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected));
  }

  void refusedGeometryLeavesThePictureAsItWas() {
    auto view = ShowViewWithProject();
    QVERIFY(view);
    const std::string geometry = WriteMesh("river.geo", 5, 4);
    QCOMPARE(view->ActivateDataSet(1, geometry, 1), 1);
    const QImage before = Picture(*view);
    QVERIFY(NonWhitePixels(before) > 100);  // the mesh is there to compare

    const std::string bad = m_world.Folder().Write("bad.geo", "4\t4\n1 2 3\n");
    m_world.Platform().ExpectNotice();
    QCOMPARE(view->ActivateDataSet(1, bad, 1), 0);
    QCOMPARE(m_world.Platform().Messages().size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(m_world.Platform().Messages()[0].caption),
             QString("QOVA_GUI-Geometry File Reading Error"));
    view->OnDraw();
    QCOMPARE(view->grabFramebuffer(), before);
    QCOMPARE(view->State().m_bActivating, 0);
  }

  void nothingIsPaintedWhileAnActivationRuns() {
    auto view = ShowViewWithProject();
    QVERIFY(view);
    QCOMPARE(view->ActivateDataSet(1, WriteMesh("river.geo", 5, 4), 1), 1);
    const QImage shown = Picture(*view);
    QVERIFY(NonWhitePixels(shown) > 100);

    // With nothing loaded a paint would leave the window white.
    g_pGlobalSettings->dataLoaded = 0;
    view->State().m_bActivating = 1;
    view->OnDraw();
    QCOMPARE(view->grabFramebuffer(), shown);
    view->State().m_bActivating = 0;
    view->OnDraw();
    QCOMPARE(NonWhitePixels(view->grabFramebuffer()), 0);
  }

  // Timer 2 steps the animation over the scene; timer 1 works on the side files and goes on.
  void theAnimationTimerWaitsWhileAnActivationRuns() {
    auto view = ShowViewWithProject();
    QVERIFY(view);
    int meshTicks = 0, animationTicks = 0;
    view->TimerRoutes().Register(CQOVA_GUIView::kMeshTimer, [&] { ++meshTicks; });
    view->TimerRoutes().Register(CQOVA_GUIView::kAnimationTimer, [&] { ++animationTicks; });
    view->State().m_bActivating = 1;
    view->OnTimer(CQOVA_GUIView::kAnimationTimer);
    view->OnTimer(CQOVA_GUIView::kMeshTimer);
    QCOMPARE(animationTicks, 0);
    QCOMPARE(meshTicks, 1);
    view->State().m_bActivating = 0;
    view->OnTimer(CQOVA_GUIView::kAnimationTimer);
    QCOMPARE(animationTicks, 1);
  }

  void caseMeshReplacesTheOneShownBefore() {
    auto view = ShowViewWithProject();
    QVERIFY(view);
    QCOMPARE(view->ActivateDataSet(1, WriteMesh("river.geo", 5, 4), 1), 1);
    view->OnDraw();
    const QImage first = view->grabFramebuffer();
    // A finer mesh of the same place: the old case's arrays go, the new one is drawn.
    QCOMPARE(view->ActivateDataSet(1, WriteMesh("fine.geo", 9, 7), 1), 1);
    view->OnDraw();
    const QImage second = view->grabFramebuffer();
    QVERIFY(NonWhitePixels(second) > 100);
    QVERIFY(second != first);
    QCOMPARE(view->State().m_pMeshBlock->ni, 9);
  }
};

QOVA_QTEST_MAIN(QOVA_GUIViewActivationTest)
#include "QOVA_GUIViewActivationTest.moc"
