// Editing the bundled sample reach (80 x 15 nodes, I along the reach, map coordinates) as a new
// user would, from a copy: Add I Line clicked mid-reach, Undo, Restore Previous Undo, then Save
// Changes to Current Run: the case's mesh file has 81 x 15 nodes, its node strings put the
// outlet on the new last line and the inlet keeps its hydrograph.

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "QtScriptedPlatform.h"
#include "QtTestMain.h"
#include "SampleProgramTest.h"
#include "TempFolder.h"
#include "app/Application.h"
#include "app/CommandActions.h"
#include "app/MainFrame.h"
#include "model/CaseData.h"
#include "model/GlobalSettings.h"
#include "view/CommandIds.h"
#include "view/ui/QOVA_GUIView.h"

namespace {

std::string FirstLine(const std::string& path) {
  std::istringstream text(CTempFolder::Read(path));
  std::string line;
  std::getline(text, line);
  return line;
}

}  // namespace

class MeshEditSampleTest : public CSampleProgramTest {
  Q_OBJECT

 private:
  CQOVA_GUIView& View() { return *m_frame->GetView(); }
  void Trigger(int command) {
    m_frame->Actions().Update(command);
    m_frame->Actions().ActionsOf(command).front()->trigger();
  }
  CMeshBlock* Mesh() {
    return View().DataStore().GetCaseData(0)->PeekMeshBlock(g_pGlobalSettings->projectBasePath);
  }
  // A click at the middle of cell (i, j).
  void ClickCell(int i, int j) {
    const CMeshBlock& mesh = *Mesh();
    double x = 0.0, y = 0.0;
    for (const auto& [di, dj] : {std::pair{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
      x += mesh.Node(i + di, j + dj).x / 4;
      y += mesh.Node(i + di, j + dj).y / 4;
    }
    const CGlobalSettings& settings = *g_pGlobalSettings;
    int px = 0, py = 0;
    static_cast<IViewSurface&>(View()).WorldToScreen(x - settings.originX, y - settings.originY, px,
                                                     py);
    const QPointF at(px / View().devicePixelRatioF(), py / View().devicePixelRatioF());
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      const Qt::MouseButtons held =
          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
      QMouseEvent event(type, at, View().mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
      QCoreApplication::sendEvent(&View(), &event);
    }
  }
  std::string CaseFile(const char* extension) {
    return m_folder.filePath("meander_Case-1/meander").toStdString() + extension;
  }

 private slots:
  void initTestCase() { QVERIFY(CopySample()); }
  void init() { QVERIFY(StartProgram()); }
  void cleanup() {
    const QString failures = EndProgram();
    QVERIFY2(failures.isEmpty(), qPrintable(failures));
  }

  void aLineAddedMidReachUndoneRestoredAndSavedGivesAnEightyOneNodeReach() {
    QVERIFY(Mesh());
    QCOMPARE(Mesh()->ni, 80);
    QCOMPARE(Mesh()->nj, 15);
    const std::string nodeStrings = CTempFolder::Read(CaseFile(".nsg"));
    QVERIFY(nodeStrings.find("79\t0\t79\t14\t2") != std::string::npos);
    Trigger(kAddILine);
    ClickCell(30, 3);
    QCOMPARE(Mesh()->ni, 81);
    Trigger(kUndo);
    QCOMPARE(Mesh()->ni, 80);
    Trigger(kRestorePreviousUndo);
    QCOMPARE(Mesh()->ni, 81);

    m_platform->QueueAnswer(MessageAnswer::Yes);  // the size changed: results go
    Trigger(kSaveChangesToCurrentRun);
    QCOMPARE(m_platform->Messages().size(), std::size_t{1});
    QVERIFY(m_platform->Messages()[0].text.rfind("WARNING: The mesh size", 0) == 0);
    const std::string saved = CTempFolder::Read(CaseFile(".nsg"));
    QVERIFY2(saved.find("80\t0\t80\t14\t2") != std::string::npos, saved.c_str());
    QVERIFY(saved.find("0\t0\t0\t14\t1") != std::string::npos);
    QVERIFY(saved.find("meander.dhg") != std::string::npos);
    QVERIFY(std::filesystem::exists(CaseFile(".dhg")));
    QCOMPARE(QString::fromStdString(FirstLine(CaseFile(".geo"))), QString("81\t15"));
    QCOMPARE(View().EditCounters().m_nEditCount, 0);
  }
};

QOVA_QTEST_MAIN(MeshEditSampleTest)
#include "MeshEditSampleTest.moc"
