// Setting the roughness of the bundled sample reach (80 x 15 nodes) as a new user would, from a
// copy: "Bed Roughness" shown, 0.035 set over a rectangle picked with two clicks in the real
// "Input Value" dialog, Undo, set again, then Save Changes to Current Run: the case's mesh file
// holds 0.035 in that rectangle only.

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
#include <memory>
#include <string>

#include "ModalScript.h"
#include "QtScriptedPlatform.h"
#include "QtTestMain.h"
#include "SampleProgramTest.h"
#include "app/Application.h"
#include "app/CommandActions.h"
#include "app/MainFrame.h"
#include "dialogs/ui/DLGInputValue.h"
#include "formats/GeometryFile.h"
#include "model/CaseData.h"
#include "model/GlobalSettings.h"
#include "view/CommandIds.h"
#include "view/ui/QOVA_GUIView.h"

// Runs the whole program on a copy of the sample and follows one edit from the mouse to the disk.
// The copy is made once, while the program is started and ended around each test. SetRectangle
// chains the helpers: Trigger starts the tool, ClickNode turns mesh nodes into mouse events, and a
// scripted user answers the dialog that opens. The test reads the mesh file before the edit and
// again after the save, so it judges what was written and not just what is in memory.
class InitialConditionSampleTest : public CSampleProgramTest {
  Q_OBJECT

 private:
  CQOVA_GUIView& View() { return *m_frame->GetView(); }
  void Trigger(int command) {
    // A disabled QAction ignores trigger(), so the command's state is brought up to date first.
    m_frame->Actions().Update(command);
    m_frame->Actions().ActionsOf(command).front()->trigger();
  }
  CMeshBlock* Mesh() {
    return View().DataStore().GetCaseData(0)->PeekMeshBlock(g_pGlobalSettings->projectBasePath);
  }
  void ClickNode(int i, int j) {
    const CMeshNode& node = Mesh()->Node(i, j);
    const CGlobalSettings& settings = *g_pGlobalSettings;
    int px = 0, py = 0;
    static_cast<IViewSurface&>(View()).WorldToScreen(node.x - settings.originX,
                                                     node.y - settings.originY, px, py);
    // WorldToScreen answers in device pixels while Qt mouse events take logical ones: at a ratio
    // of 2, pixel 300 becomes 150.
    const QPointF at(px / View().devicePixelRatioF(), py / View().devicePixelRatioF());
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      // In Qt the held buttons of a release event leave out the button being released.
      const Qt::MouseButtons held =
          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
      QMouseEvent event(type, at, View().mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
      QCoreApplication::sendEvent(&View(), &event);
    }
  }
  // The rectangle from node (10, 4) to node (20, 9) set to 0.035 in the dialog.
  void SetRectangle() {
    Trigger(kDefineRectangularRegion);
    // The script has to exist before the second click, since that click brings up the dialog it
    // answers.
    CModalScript user({When<CDLGInputValue>([](CDLGInputValue& dialog) {
      QLineEdit* edit = dialog.findChild<QLineEdit*>("1094");
      edit->selectAll();
      QTest::keyClicks(edit, "0.035");
      QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                        Qt::LeftButton);
    })});
    ClickNode(20, 9);
    ClickNode(10, 4);
    QCOMPARE(user.done, std::size_t{1});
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

  void aRoughnessSetUndoneSetAgainAndSavedIsInTheRectangleOnly() {
    QVERIFY(Mesh());
    // Read before any edit, so that nodes outside the rectangle are compared with their own
    // earlier values.
    const FileRead<GeometryFileContent> before = ReadGeometryFile(CaseFile(".geo"), {});
    QVERIFY(before.Ok());
    g_pGlobalSettings->variableName = "Bed Roughness";
    g_pGlobalSettings->variableParent = "";
    View().RefreshVariableDisplay();

    SetRectangle();
    QCOMPARE(View().EditCounters().m_nEditCount, 1);
    Trigger(kUndo);
    SetRectangle();
    // Queued ahead, because the question is asked while the save command runs.
    m_platform->QueueAnswer(MessageAnswer::Yes);
    Trigger(kSaveChangesToCurrentRun);
    QCOMPARE(m_platform->Messages().back().text,
             std::string("Do you want to save the changes to Case-1 ?"));
    QCOMPARE(View().EditCounters().m_nEditCount, 0);

    const FileRead<GeometryFileContent> saved = ReadGeometryFile(CaseFile(".geo"), {});
    QVERIFY(saved.Ok());
    // Equal counts let the index k below serve both lists.
    QCOMPARE(saved.record.nodes.size(), before.record.nodes.size());
    int set = 0;
    for (int j = 0; j < 15; ++j)
      for (int i = 0; i < 80; ++i) {
        // Nodes lie row by row along i: node (10, 4) is at 4 * 80 + 10 = 330.
        const std::size_t k = static_cast<std::size_t>(j) * 80 + i;
        const bool inside = i >= 10 && i <= 20 && j >= 4 && j <= 9;
        const double expected = inside ? 0.035 : before.record.nodes[k].roughness;
        QVERIFY2(std::abs(saved.record.nodes[k].roughness - expected) < 1e-9,
                 qPrintable(QString("node %1 %2").arg(i).arg(j)));
        set += inside;
      }
    // Both corners belong to the rectangle: i from 10 to 20 is 11 nodes, j from 4 to 9 is 6, and
    // 11 * 6 = 66.
    QCOMPARE(set, 66);
  }
};

QOVA_QTEST_MAIN(InitialConditionSampleTest)
#include "InitialConditionSampleTest.moc"
