// A flow history in the real view under Xvfb, as a user meets it: without the case's .his the
// command says so; with one, the player opens and each frame it steps to changes the picture.

#include <QImage>
#include <QStandardPaths>
#include <QtTest>
#include <filesystem>
#include <memory>
#include <vector>

#include "QtTestMain.h"
#include "RisingWaterCase.h"
#include "ScriptedPlatform.h"
#include "ViewTestWorld.h"
#include "dialogs/HistoryPlayback.h"
#include "formats/GeometryFile.h"
#include "model/GlobalSettings.h"
#include "model/MeshBlock.h"
#include "project/ProjectList.h"
#include "view/CommandIds.h"
#include "view/ViewState.h"
#include "view/ui/HistoryWindow.h"
#include "view/ui/QOVA_GUIView.h"

namespace {

using rising_water::History;
using rising_water::Mesh;

// Draws before grabbing, so the picture shows the view's present state. The tests compare these
// images whole, pixel by pixel.
QImage Picture(CQOVA_GUIView& view) {
  view.OnDraw();
  return view.grabFramebuffer();
}

}  // namespace

// Both tests take the same path: activate a geometry, ask for the history while the .his is
// absent, write one into the case folder, ask again and step through it. They differ in the source
// of the mesh, one generated and one from the sample.
class QOVA_GUIViewHistoryTest : public QObject {
  Q_OBJECT

 private:
  // Supplies the temporary folder and the scripted platform. Each test's view is a local, so it is
  // gone before cleanup calls End, whose text is empty when nothing unexpected happened.
  CViewTestWorld m_world;

 private slots:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  void init() { m_world.Begin(); }

  void cleanup() {
    const QString unexpected = m_world.End();
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected));
  }

  void aMissingHistoryIsSaidAndAWrittenOneIsPlayedFrameByFrame() {
    auto view = std::make_unique<CQOVA_GUIView>();
    view->resize(400, 300);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    // The settings belong to the view's lifetime, so the view has to be made before this line.
    CGlobalSettings& settings = *g_pGlobalSettings;
    settings.projectBasePath = m_world.Folder().File("river");
    settings.meshRunName = "Case-1";
    settings.flowRunName = "Run-1";
    settings.geoHeaderCount = 2;
    // The case folder is the project path plus an underscore and the mesh run name; the .his
    // written later goes into this same folder.
    const std::string caseFolder = settings.projectBasePath + "_Case-1";
    std::filesystem::create_directory(caseFolder);
    view->Projects().AddProject(settings.projectBasePath, settings.projectBasePath);
    view->State().m_strProjectName = "river";
    const std::string geometry = m_world.Folder().File("river.geo");
    QVERIFY(WriteGeometryFile(geometry, Mesh()).Ok());
    QCOMPARE(view->ActivateDataSet(1, geometry, 1), 1);

    m_world.Platform().ExpectNotice();
    // Execute returns true here although there is no history to show, so only the message tells
    // the two outcomes apart.
    QVERIFY(view->Router().Execute(kVisualizationFlowHistoryFile));
    QCOMPARE(m_world.Platform().Messages().size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(m_world.Platform().Messages()[0].text),
             QString("Flow history file is not present."));

    m_world.Folder().Write("river_Case-1/river.his", History(3));
    // The water depth, as a user picks it in the variable tree, stays shown with the history.
    settings.variableName = "Water Depth";
    QVERIFY(view->Router().Execute(kVisualizationFlowHistoryFile));
    // Still the one message from the first attempt: the second run of the command added none.
    QCOMPARE(m_world.Platform().Messages().size(), std::size_t{1});
    QCOMPARE(view->State().m_nHistoryType, 0);
    QVERIFY(view->HistoryWindow().HistoryPlayer());
    QCOMPARE(view->HistoryWindow().HistoryPlayer()->GetFields().frameCount, 3);
    std::vector<QImage> frames{Picture(*view)};
    // The player counts frames from 1 and the vector from 0, so frames[k - 1] holds frame k. At k
    // = 2 the new picture is compared with frames[0], the one taken when the player opened.
    for (int k = 2; k <= 3; ++k) {
      QVERIFY(view->Router().Execute(kNextFrame));
      QCOMPARE(view->HistoryWindow().HistoryPlayer()->CurrentFrame(), k);
      frames.push_back(Picture(*view));
      QVERIFY2(frames[k - 1] != frames[k - 2], qPrintable(QString("frame %1").arg(k)));
    }
    QVERIFY(view->Router().Execute(kFirstFrame));
    // Going back must give the very same image, so stepping may leave nothing behind in the
    // picture.
    QCOMPARE(Picture(*view), frames[0]);
  }

  // The same on a copy of the sample: its case has no flow history until one is written for
  // the active nodes of its mesh.
  void theSamplesCaseSaysSoAndPlaysAWrittenHistory() {
    // Works on a copy because the test adds a .his to the case folder, which must not end up in
    // the sample itself.
    std::filesystem::copy(QOVA_SAMPLE_DIR, m_world.Folder().Path(),
                          std::filesystem::copy_options::recursive);
    auto view = std::make_unique<CQOVA_GUIView>();
    view->resize(400, 300);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    CGlobalSettings& settings = *g_pGlobalSettings;
    settings.projectBasePath = m_world.Folder().File("meander");
    settings.meshRunName = "Case-1";
    settings.flowRunName = "Run-1";
    settings.geoHeaderCount = 2;
    view->Projects().AddProject(settings.projectBasePath, settings.projectBasePath);
    view->State().m_strProjectName = "meander";
    QCOMPARE(view->ActivateDataSet(1, m_world.Folder().File("meander.geo"), 1), 1);

    m_world.Platform().ExpectNotice();
    QVERIFY(view->Router().Execute(kVisualizationFlowHistoryFile));
    QCOMPARE(m_world.Platform().Messages().size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(m_world.Platform().Messages()[0].text),
             QString("Flow history file is not present."));

    const CMeshBlock& mesh = *view->State().m_pMeshBlock;
    std::string bytes;
    for (int k = 1; k <= 3; ++k) {
      std::vector<HistoryNodeBytes> nodes;
      for (std::size_t n = 0; n < mesh.Nodes().size(); ++n) {
        // Dead nodes get no record, but the others keep their place in the whole mesh, counted
        // from 1. If the second node is dead, the indices run 1, 3, 4.
        if (mesh.Nodes()[n].code == mesh.deadCode) continue;
        HistoryNodeBytes node;
        node.index = static_cast<int>(n) + 1;
        node.bed = static_cast<float>(mesh.Nodes()[n].z);
        // The water stands 0.4, 0.8 and then 1.2 above the bed at every written node, so the depth
        // shown differs from frame to frame.
        node.surface = node.bed + 0.4f * static_cast<float>(k);
        node.u = 0.3f * static_cast<float>(k);
        nodes.push_back(node);
      }
      // Records are joined in frame order, with 600, 1200 and 1800 as their times.
      bytes += FlowHistoryRecordBytes(600.0 * k, 600.0 * k, nodes);
    }
    m_world.Folder().Write("meander_Case-1/meander.his", bytes);
    settings.variableName = "Water Depth";
    QVERIFY(view->Router().Execute(kVisualizationFlowHistoryFile));
    QCOMPARE(m_world.Platform().Messages().size(), std::size_t{1});
    QVERIFY(view->HistoryWindow().HistoryPlayer());
    std::vector<QImage> frames{Picture(*view)};
    for (int k = 2; k <= 3; ++k) {
      QVERIFY(view->Router().Execute(kNextFrame));
      frames.push_back(Picture(*view));
      QVERIFY2(frames[k - 1] != frames[k - 2], qPrintable(QString("frame %1").arg(k)));
    }
  }
};

// Q_OBJECT is used in a .cpp here, so moc's output has to be included below, after the class.
QOVA_QTEST_MAIN(QOVA_GUIViewHistoryTest)
#include "QOVA_GUIViewHistoryTest.moc"
