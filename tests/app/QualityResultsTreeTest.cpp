// The File View's water-quality items on a copy of the bundled sample, as a new user tries them
// once the solver has written a case's results: "Water Quality Results" shows ammonia with its
// time; "Water Quality History Results" opens the player, whose Play redraws the picture; the
// item of another case asks before going there.

#include <QApplication>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <vector>

#include "QtScriptedPlatform.h"
#include "QtTestMain.h"
#include "QualityHistoryBytes.h"
#include "TempFolder.h"
#include "TreeItems.h"
#include "app/Application.h"
#include "app/MainFrame.h"
#include "app/TreeViewBar.h"
#include "dialogs/HistoryPlayback.h"
#include "dialogs/ui/DLGHistoryFile.h"
#include "model/GlobalSettings.h"
#include "model/MeshBlock.h"
#include "project/ProjectList.h"
#include "render/Scene.h"
#include "render/SimulationTime.h"
#include "view/CommandIds.h"
#include "view/ViewState.h"
#include "view/ui/HistoryWindow.h"
#include "view/ui/QOVA_GUIView.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as built, so the "\r\n" line ends and the packed floats reach the
// disk unchanged. The temporary stream closes at the end of the statement, so the file is complete
// when the function returns.
void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Indexes of the nodes whose code is not the mesh's dead code, in ascending order. All three
// writers below take their nodes from here, so their records cover the same nodes in the same
// order.
std::vector<std::size_t> ActiveNodes(const CMeshBlock& mesh) {
  std::vector<std::size_t> active;
  for (std::size_t n = 0; n < mesh.Nodes().size(); ++n)
    if (mesh.Nodes()[n].code != mesh.deadCode) active.push_back(n);
  return active;
}

// Ammonia rising across the reach, by 1 mg/l a frame; the flow 0.3 m deeper each frame.
std::string WaterQualityText(const CMeshBlock& mesh, double time) {
  std::string text = std::to_string(time) + "\r\n";
  // One line of eight columns for each active node. Only the first varies, from 0 to 9.6: node 100
  // gives 0.1 * (100 % 97) = 0.3.
  for (const std::size_t n : ActiveNodes(mesh))
    text += std::to_string(0.1 * static_cast<double>(n % 97)) + "\t2\t3\t4\t5\t6\t7\t8\t\r\n";
  return text;
}

std::string WaterQualityHistory(const CMeshBlock& mesh, int frames) {
  std::string bytes;
  const std::vector<std::size_t> active = ActiveNodes(mesh);
  for (int k = 1; k <= frames; ++k) {
    // One single-value row per active node. In frame 2, node 100 holds 2 + 0.01 * 3 = 2.03, so the
    // same node differs from frame to frame.
    std::vector<std::vector<float>> values;
    for (const std::size_t n : active)
      values.push_back({static_cast<float>(k) + 0.01f * static_cast<float>(n % 97)});
    bytes += WaterQualityRecordBytes(900.0 * k, {1}, values);
  }
  return bytes;
}

std::string FlowHistory(const CMeshBlock& mesh, int frames) {
  std::string bytes;
  for (int k = 1; k <= frames; ++k) {
    std::vector<HistoryNodeBytes> nodes;
    for (const std::size_t n : ActiveNodes(mesh)) {
      HistoryNodeBytes node;
      // The record numbers nodes from 1, while the mesh indexes them from 0.
      node.index = static_cast<int>(n) + 1;
      node.bed = static_cast<float>(mesh.Nodes()[n].z);
      node.surface = node.bed + 0.3f * static_cast<float>(k);
      nodes.push_back(node);
    }
    // The times 900, 1800 and 2700 are those of the water-quality history, so frame k of either
    // file is the same moment.
    bytes += FlowHistoryRecordBytes(900.0 * k, 900.0 * k, nodes);
  }
  return bytes;
}

}  // namespace

// Each test starts with Open, which builds a fresh folder, platform and application, and ends with
// Close, which checks the messages. No test relies on what another left behind.
class QualityResultsTreeTest : public QObject {
  Q_OBJECT

 private:
  // Declaration order matters: members are destroyed in reverse, so the application goes first,
  // then its platform, then the folder.
  std::unique_ptr<QTemporaryDir> m_folder;
  std::unique_ptr<CQtScriptedPlatform> m_platform;
  std::unique_ptr<CQOVA_GUIApp> m_app;

  std::string File(const std::string& relative) const {
    return m_folder->filePath(QString::fromStdString(relative)).toStdString();
  }
  // The sample open, its case holding the solver's water-quality files, a second case a copy
  // of the first with its own history, and the File View showing them.
  CMainFrame* Open() {
    // What a test that stopped early left goes first, the application before its platform.
    m_app.reset();
    m_platform.reset();
    // Replacing the old folder object deletes its directory, which is why the application that had
    // files open there is released first.
    m_folder = std::make_unique<QTemporaryDir>();
    fs::copy(QOVA_SAMPLE_DIR, m_folder->path().toStdString(), fs::copy_options::recursive);
    // The platform has to exist before the application, whose start-up may already ask it
    // something.
    m_platform = std::make_unique<CQtScriptedPlatform>();
    m_app = std::make_unique<CQOVA_GUIApp>();
    if (!m_app->InitInstance({File("meander.geo")})) return nullptr;
    CMainFrame* frame = m_app->GetMainFrame();
    if (!QTest::qWaitForWindowExposed(frame)) return nullptr;
    CQOVA_GUIView& view = *frame->GetView();
    // The results are generated from the mesh the application has just loaded, so their rows match
    // its active nodes.
    const CMeshBlock& mesh = *view.State().m_pMeshBlock;
    g_pGlobalSettings->wqConstituentCount = 1;
    WriteFile(File("meander_Case-1/meander.wq_mdw"), WaterQualityText(mesh, 5400.0));
    WriteFile(File("meander_Case-1/meander.wq_his1"), WaterQualityHistory(mesh, 3));
    WriteFile(File("meander_Case-1/meander.his"), FlowHistory(mesh, 3));
    // Copied only after the results are written, so that Case-2 has them too.
    fs::copy(File("meander_Case-1"), File("meander_Case-2"), fs::copy_options::recursive);
    // The project was opened before these files and Case-2 existed, so its tree is built again to
    // list them.
    view.Projects().GetProject(g_pGlobalSettings->projectBasePath)->RebuildProjectTree();
    return frame;
  }
  // False means the item was not found under the project's Simulation branch. True says only that
  // the click was sent, so callers check its effect themselves.
  bool Click(CMainFrame* frame, const QStringList& labels) {
    CProjectTreeCtrl* tree = frame->m_wndFileView->Tree();
    QTreeWidgetItem* item =
        FindTreeItem(*tree, QStringList{"Project:: meander", "Simulation"} + labels);
    if (!item) return false;
    // Scrolling comes first because the label's rectangle is taken in the viewport's coordinates,
    // where the click must land.
    tree->scrollToItem(item);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->LabelRect(item).center());
    return true;
  }
  // Draws before grabbing, so the image shows the state at the time of the call.
  static QImage Picture(CQOVA_GUIView& view) {
    view.OnDraw();
    return view.grabFramebuffer();
  }
  static QString Title(CQOVA_GUIView& view, int label) {
    return QString::fromStdString(
        view.GetScene()->GetTextLabelList("Title")->GetLabel(label)->GetText());
  }
  // Messages and failures are copied out before the platform is destroyed, and compared only once
  // everything is closed: a failed check returns at once and would otherwise skip the teardown. By
  // default no message at all is expected.
  void Close(CMainFrame* frame, const QStringList& expected = {}) {
    QStringList messages;
    for (const MessageRecord& shown : m_platform->Messages())
      messages << QString::fromStdString(shown.text);
    const QStringList failures = m_platform->failures;
    frame->close();
    m_app.reset();
    m_platform.reset();
    QCOMPARE(messages, expected);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
  }

 private slots:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  void waterQualityResultsShowAmmoniaWithItsTime() {
    CMainFrame* frame = Open();
    QVERIFY(frame);
    CQOVA_GUIView& view = *frame->GetView();
    const QImage before = Picture(view);
    QVERIFY(Click(frame, {"Case-1", "Water Quality Results"}));
    // The tests see three stages: 1 for these results, 3 for the history and 0 when neither was
    // opened.
    QCOMPARE(g_pGlobalSettings->wqResultStage, 1);
    QCOMPARE(QString::fromStdString(g_pGlobalSettings->variableName),
             QString("Ammonia Nitrogen (NH3)"));
    QVERIFY2(Title(view, 0).startsWith("Ammonia Nitrogen (NH3)"), qPrintable(Title(view, 0)));
    QCOMPARE(Title(view, 1), QString::fromStdString(FormatSimulationTime(5400.0)));
    QVERIFY(Picture(view) != before);
    Close(frame);
  }

  void theHistoryOpensItsPlayerAndPlayRedraws() {
    CMainFrame* frame = Open();
    QVERIFY(frame);
    CQOVA_GUIView& view = *frame->GetView();
    QVERIFY(Click(frame, {"Case-1", "Water Quality History Results"}));
    CDLGHistoryFile* player = view.HistoryWindow().Player();
    QVERIFY(player);
    QCOMPARE(player->windowTitle(), QString("Water Quality History File"));
    QCOMPARE(view.HistoryWindow().HistoryPlayer()->GetFields().frameCount, 3);
    QCOMPARE(g_pGlobalSettings->wqResultStage, 3);
    const QImage first = Picture(view);
    // Play draws every frame in turn and stops on the last, the flow of the same frame with it.
    QVERIFY(view.Router().Execute(kPlayFrame));
    // Read as soon as Execute returns, so Play must have run through all three frames by then.
    QCOMPARE(view.Projects()
                 .GetProject(g_pGlobalSettings->projectBasePath)
                 ->History(HistoryKind::WaterQuality)
                 .currentFrame,
             3);
    QCOMPARE(view.Projects()
                 .GetProject(g_pGlobalSettings->projectBasePath)
                 ->History(HistoryKind::Flow2D)
                 .currentFrame,
             3);
    // The last frame's time, 3 * 900 = 2700.
    QCOMPARE(Title(view, 1), QString::fromStdString(FormatSimulationTime(2700.0)));
    QVERIFY(Picture(view) != first);
    // Going back to the first frame must give the opening picture again, pixel for pixel.
    QVERIFY(view.Router().Execute(kFirstFrame));
    QCOMPARE(Picture(view), first);
    Close(frame);
  }

  void anotherCasesItemAsksBeforeGoingThere() {
    CMainFrame* frame = Open();
    QVERIFY(frame);
    CQOVA_GUIView& view = *frame->GetView();
    // Queued before the click, because the question comes up while the click is being handled.
    m_platform->QueueAnswer(MessageAnswer::No);
    QVERIFY(Click(frame, {"Case-2", "Water Quality History Results"}));
    // Declining leaves everything as it was: no player, no result stage and Case-1 still current.
    QVERIFY(!view.HistoryWindow().Player());
    QCOMPARE(g_pGlobalSettings->wqResultStage, 0);
    QCOMPARE(QString::fromStdString(g_pGlobalSettings->meshRunName), QString("Case-1"));
    Close(frame, {"Now you are in Case-1! \nDo you want to go to Case-2?"});
  }
};

QOVA_QTEST_MAIN(QualityResultsTreeTest)
#include "QualityResultsTreeTest.moc"
