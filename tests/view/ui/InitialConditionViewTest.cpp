// The initial-condition tools in the real view under Xvfb: a rectangle picked with clicks at the
// window points of nodes and a polygon closed with a double click, the real "Input Value" dialog
// answered as a user would, and the picture read back where the values changed.

#include <QComboBox>
#include <QDialogButtonBox>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStandardPaths>
#include <QtTest>
#include <filesystem>
#include <memory>

#include "ModalScript.h"
#include "PageControls.h"
#include "QtTestMain.h"
#include "ScriptedPlatform.h"
#include "SlopingMesh.h"
#include "ViewPictures.h"
#include "ViewTestWorld.h"
#include "dialogs/ui/DLGInputValue.h"
#include "formats/GeometryFile.h"
#include "model/CaseData.h"
#include "model/DataSet.h"
#include "model/GlobalSettings.h"
#include "model/Variable.h"
#include "project/ProjectList.h"
#include "view/CommandIds.h"
#include "view/CommandRouter.h"
#include "view/ToolMode.h"
#include "view/ui/QOVA_GUIView.h"

namespace {

// Drives the view without the main frame: commands go to its router, and model points are turned
// into window points and sent as mouse events. Each test builds its own view through
// ShowRoughness, with the same roughness at every node, then prepares a scripted user before the
// event or command that opens the dialog. Results are checked in the stored variable and the edit
// counter, and in one test also in pictures taken before and after. The tests share the global
// settings, which ShowRoughness fills in, and m_world is begun and ended around each of them.
constexpr int kNI = 6, kNJ = 11;

void Send(QWidget& view, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
  QMouseEvent event(type, QPointF(at), view.mapToGlobal(QPointF(at)), Qt::LeftButton, held,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(&view, &event);
}

// The origin is taken off first because the view draws relative to it. The result serves both as a
// mouse position and as a pixel of the grabbed picture, which agree at a device pixel ratio of 1.
QPoint WindowPoint(CQOVA_GUIView& view, double modelX, double modelY) {
  int column = 0, row = 0;
  view.WorldToScreen(modelX - g_pGlobalSettings->originX, modelY - g_pGlobalSettings->originY,
                     column, row);
  return {column, row};
}

QPoint NodePoint(CQOVA_GUIView& view, int i, int j) {
  const CMeshNode& node = ShownMesh(view)->Node(i, j);
  return WindowPoint(view, node.x, node.y);
}

void Click(CQOVA_GUIView& view, QPoint at) {
  Send(view, QEvent::MouseButtonPress, at, Qt::LeftButton);
  Send(view, QEvent::MouseButtonRelease, at, Qt::NoButton);
}

// Follows Qt's own order for a double click: press, release, double click, release. The view
// therefore gets an ordinary click at the point before the double click itself.
void DoubleClick(CQOVA_GUIView& view, QPoint at) {
  Click(view, at);
  Send(view, QEvent::MouseButtonDblClick, at, Qt::LeftButton);
  Send(view, QEvent::MouseButtonRelease, at, Qt::NoButton);
}

QImage Picture(CQOVA_GUIView& view) {
  // Drawn explicitly, so that the grabbed frame shows the values as they are now.
  view.OnDraw();
  return view.grabFramebuffer();
}

// Looks at a square of 2 * radius + 1 pixels a side, 49 pixels for the default of 3. Pixels beyond
// the edge of the first picture are skipped, so both pictures must have the same size.
int ChangedAround(const QImage& a, const QImage& b, QPoint at, int radius = 3) {
  int changed = 0;
  for (int y = at.y() - radius; y <= at.y() + radius; ++y)
    for (int x = at.x() - radius; x <= at.x() + radius; ++x)
      if (a.rect().contains(x, y) && a.pixel(x, y) != b.pixel(x, y)) ++changed;
  return changed;
}

// Types the value, chooses the operator and presses OK.
CModalScript::Step Enter(const QString& value, int op, QString* caption = nullptr) {
  // The step runs later, when the dialog is open, so the value is captured as a copy; the string
  // behind caption must outlive the script.
  return When<CDLGInputValue>([value, op, caption](CDLGInputValue& dialog) {
    if (caption) *caption = dialog.windowTitle();
    QVERIFY(ClickEntry(dialog.findChild<QComboBox*>("1097"), op));
    QLineEdit* edit = dialog.findChild<QLineEdit*>("1094");
    // Selecting the old text makes the typed keys replace it; otherwise they would be added to it.
    edit->selectAll();
    QTest::keyClicks(edit, value);
    QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                      Qt::LeftButton);
  });
}

}  // namespace

class InitialConditionViewTest : public QObject {
  Q_OBJECT

 private:
  // A shown view with a 6 x 11 mesh, its roughness displayed.
  std::unique_ptr<CQOVA_GUIView> ShowRoughness() {
    auto view = std::make_unique<CQOVA_GUIView>();
    view->resize(300, 400);
    view->show();
    // Drawing and clicking need a window that is really on the screen. Failures here and below
    // give a null view, which each test checks before using it.
    if (!QTest::qWaitForWindowExposed(view.get())) return nullptr;
    CGlobalSettings& settings = *g_pGlobalSettings;
    settings.projectBasePath = m_world.Folder().File("river");
    settings.meshRunName = "Case-1";
    settings.caseNumber = 1;
    settings.flowRunName = "Run-1";
    settings.geoHeaderCount = 2;
    std::filesystem::create_directory(settings.projectBasePath + "_Case-1");
    view->Projects().AddProject(settings.projectBasePath, settings.projectBasePath);
    GeometryFileContent content = SlopingMesh(kNI, kNJ, {5000.0, 800.0, 0.0, 0.5});
    // One value everywhere makes the expected results plain: whatever differs from 0.02 afterwards
    // was edited.
    for (GeometryNode& node : content.nodes) node.roughness = 0.02;
    const std::string path = m_world.Folder().File("river.geo");
    if (!WriteGeometryFile(path, content).Ok()) return nullptr;
    if (view->ActivateDataSet(1, path, 1) != 1) return nullptr;
    settings.variableName = "Bed Roughness";
    settings.variableParent = "";
    view->RefreshVariableDisplay();
    Picture(*view);
    return view;
  }
  // Looks the variable up afresh on each call and checks no step on the way, so the data set must
  // already be activated.
  CVariable* Roughness(CQOVA_GUIView& view) {
    return view.DataStore()
        .GetCaseData(0)
        ->PeekDataSet(g_pGlobalSettings->projectBasePath)
        ->PeekVariable("Bed Roughness");
  }
  // Values are stored row by row along i: node (2, 4) is at 4 * 6 + 2 = 26.
  double Value(CQOVA_GUIView& view, int i, int j) { return Roughness(view)->GetValue(j * kNI + i); }

  CViewTestWorld m_world;

 private slots:
  // Sends Qt's standard paths to test locations, away from the user's own settings.
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
  void init() { m_world.Begin(); }
  void cleanup() {
    const QString unexpected = m_world.End();
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected));
  }

  void aRectangleSetInInputValueChangesItsShadeAndUndoBringsItBack() {
    auto view = ShowRoughness();
    QVERIFY(view);
    QVERIFY(view->Router().Execute(kDefineRectangularRegion));
    // Taken after the tool is started, so that differences found later come from the edit and not
    // from switching tools.
    const QImage plain = Picture(*view);
    QString caption;
    CModalScript user({Enter("0.035", 0, &caption)});
    // The corners span i from 1 to 3 and j from 2 to 6: node (2, 4) lies inside, while (4, 4) is
    // one column too far.
    Click(*view, NodePoint(*view, 1, 2));
    Click(*view, NodePoint(*view, 3, 6));
    QCOMPARE(user.done, std::size_t{1});
    QCOMPARE(caption, QString("Set Values for Bed Roughness"));
    QCOMPARE(Value(*view, 2, 4), 0.035);
    QCOMPARE(Value(*view, 4, 4), 0.02);
    QCOMPARE(view->EditCounters().m_nEditCount, 1);
    const QImage edited = Picture(*view);
    QVERIFY(ChangedAround(plain, edited, NodePoint(*view, 2, 4)) > 0);

    QVERIFY(view->Router().Execute(kUndo));
    QCOMPARE(Value(*view, 2, 4), 0.02);
    // The whole picture is compared here, so a trace of the edit left anywhere would fail the
    // test.
    QCOMPARE(Picture(*view), plain);
  }

  void aPolygonClosedWithADoubleClickTakesThePlusInsideIt() {
    auto view = ShowRoughness();
    QVERIFY(view);
    QVERIFY(view->Router().Execute(kDefinePolygon));
    QCOMPARE(view->Tools().m_bPolygonStarted, 1);
    // These two nodes are opposite corners of a 3 x 3 block with (2, 4) at its centre. Node (1, 6)
    // is in one of its columns but beyond its last row, j = 5.
    const CMeshNode& a = ShownMesh(*view)->Node(1, 3);
    const CMeshNode& b = ShownMesh(*view)->Node(3, 5);
    // Three corners with clicks and the fourth with the double click, a metre outside the nodes.
    Click(*view, WindowPoint(*view, a.x - 1.0, a.y - 1.0));
    Click(*view, WindowPoint(*view, b.x + 1.0, a.y - 1.0));
    Click(*view, WindowPoint(*view, b.x + 1.0, b.y + 1.0));
    // Made only now, as the first three clicks open no dialog; the double click does.
    CModalScript user({Enter("0.01", 1)});
    DoubleClick(*view, WindowPoint(*view, a.x - 1.0, b.y + 1.0));
    QCOMPARE(user.done, std::size_t{1});
    QCOMPARE(view->Tools().m_nToolMode, int{kToolNone});
    QCOMPARE(view->Tools().m_bPolygonStarted, 0);
    // Operator 1 adds: 0.02 + 0.01 gives 0.03, compared with a tolerance because the sum is
    // rounded in binary.
    QVERIFY(std::abs(Value(*view, 2, 4) - 0.03) < 1e-12);
    QCOMPARE(Value(*view, 1, 6), 0.02);
  }

  void aValueThatIsNoNumberIsRefusedAndTheDialogStaysOpen() {
    auto view = ShowRoughness();
    QVERIFY(view);
    // Announced before the command runs, because the message appears while the dialog is still
    // open.
    m_world.Platform().ExpectNotice();
    bool stayedOpen = false;
    CModalScript user({When<CDLGInputValue>([&stayedOpen](CDLGInputValue& dialog) {
      QLineEdit* edit = dialog.findChild<QLineEdit*>("1094");
      edit->selectAll();
      QTest::keyClicks(edit, "rough");
      QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                        Qt::LeftButton);
      // Read right after OK and before reject(), the only moment that tells a refused value from
      // an accepted one.
      stayedOpen = dialog.isVisible();
      // Closes the dialog so that Execute below can return; OK has left it open.
      dialog.reject();
    })});
    QVERIFY(view->Router().Execute(kSetValuesForWholeDomain));
    QCOMPARE(user.done, std::size_t{1});
    QVERIFY(stayedOpen);
    QCOMPARE(m_world.Platform().Messages().back().text, std::string("Please enter a number."));
    // Neither the refused text nor the cancelled dialog may count as an edit.
    QCOMPARE(view->EditCounters().m_nEditCount, 0);
    QCOMPARE(Value(*view, 2, 4), 0.02);
  }
};

QOVA_QTEST_MAIN(InitialConditionViewTest)
#include "InitialConditionViewTest.moc"
