// The boundary, structure and point-discharge tools in the real view under Xvfb: clicks at the
// window points of nodes, the real "Option" and "View/Edit Point Discharge" dialogs answered as
// a user would, and the picture read back for the highlight and the boundary records.

#include <QComboBox>
#include <QDialogButtonBox>
#include <QImage>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QtTest>
#include <filesystem>
#include <memory>

#include "ModalScript.h"
#include "PageControls.h"
#include "QtTestMain.h"
#include "ScriptedPlatform.h"
#include "ShownView.h"
#include "SlopingMesh.h"
#include "ViewPictures.h"
#include "ViewTestWorld.h"
#include "dialogs/ui/DLGPointDischarge.h"
#include "dialogs/ui/DLGSelectBoundary.h"
#include "dialogs/ui/DLGStructureOption.h"
#include "dialogs/ui/PSInletBC.h"
#include "formats/GeometryFile.h"
#include "model/GlobalSettings.h"
#include "model/NodeStringGroup.h"
#include "model/NodeStringSegment.h"
#include "project/Project.h"
#include "project/ProjectList.h"
#include "view/CommandIds.h"
#include "view/CommandRouter.h"
#include "view/ToolMode.h"
#include "view/ui/QOVA_GUIView.h"

namespace {

// Nodes run from (0, 0) to (5, 10). The tests use column 0 as the boundary and columns 2 and 3 as
// places inside the mesh.
constexpr int kNI = 6, kNJ = 11;

// The handlers run before sendEvent returns. A dialog or message that a click brings up is
// therefore dealt with inside this call, and its answer has to be prepared beforehand.
void Send(QWidget& view, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
  QMouseEvent event(type, QPointF(at), view.mapToGlobal(QPointF(at)), Qt::LeftButton, held,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(&view, &event);
}

// Node coordinates are map coordinates, so the origin in the global settings is taken off before
// the view turns them into a window point. The point is worked out anew on each call and follows
// the view's present position and scale.
QPoint NodePoint(CQOVA_GUIView& view, int i, int j) {
  const CMeshNode& node = ShownMesh(view)->Node(i, j);
  int column = 0, row = 0;
  view.WorldToScreen(node.x - g_pGlobalSettings->originX, node.y - g_pGlobalSettings->originY,
                     column, row);
  return {column, row};
}

void ClickNode(CQOVA_GUIView& view, int i, int j) {
  const QPoint at = NodePoint(view, i, j);
  Send(view, QEvent::MouseButtonPress, at, Qt::LeftButton);
  Send(view, QEvent::MouseButtonRelease, at, Qt::NoButton);
}

QImage Picture(CQOVA_GUIView& view) {
  view.OnDraw();
  return view.grabFramebuffer();
}

// How many pixels within `radius` of the point differ between the two pictures.
int ChangedAround(const QImage& a, const QImage& b, QPoint at, int radius = 4) {
  // The default radius covers 9 x 9 = 81 pixels. Only the bounds of `a` are checked, so `b` must
  // be at least as large.
  int changed = 0;
  for (int y = at.y() - radius; y <= at.y() + radius; ++y)
    for (int x = at.x() - radius; x <= at.x() + radius; ++x)
      if (a.rect().contains(x, y) && a.pixel(x, y) != b.pixel(x, y)) ++changed;
  return changed;
}

}  // namespace

// Each test builds its own view on a small mesh written to a file, picks a tool through the router
// and clicks nodes. The clicks run the real dialogs, answered by a script, or messages answered by
// the scripted platform. The outcome is then read from the project's groups, the case files and
// the picture.
class BoundaryToolsViewTest : public QObject {
  Q_OBJECT

 private:
  // A shown view with a 6 x 11 mesh whose outer ring is boundary.
  std::unique_ptr<CQOVA_GUIView> ShowViewWithMesh() {
    // A step that fails returns null, so each test checks the view before using it.
    auto view = ::ShowViewWithProject(m_world, nullptr, QSize(300, 400));
    if (!view) return nullptr;
    // The "_Case-1" in CaseFile and the "Case-1" in the sheet's title rest on this number.
    g_pGlobalSettings->caseNumber = 1;
    GeometryFileContent content = SlopingMesh(kNI, kNJ, {5000.0, 800.0, 0.0, 0.5});
    // Nodes are stored row by row, so node (i, j) is at j * 6 + i; node (0, 4) is at 24. The rim
    // takes 30 of the 66 nodes and leaves 4 x 9 inside.
    for (int j = 0; j < kNJ; ++j)
      for (int i = 0; i < kNI; ++i)
        if (i == 0 || j == 0 || i == kNI - 1 || j == kNJ - 1)
          content.nodes[static_cast<std::size_t>(j) * kNI + i].code = -20000;
    const std::string path = m_world.Folder().File("river.geo");
    if (!WriteGeometryFile(path, content).Ok()) return nullptr;
    if (view->ActivateDataSet(1, path, 1) != 1) return nullptr;
    // The tools refresh the variable shown; the picture compared with starts refreshed too.
    view->RefreshVariableDisplay();
    Picture(*view);
    return view;
  }
  CProject& Project(CQOVA_GUIView& view) {
    return *view.Projects().GetProject(g_pGlobalSettings->projectBasePath);
  }
  // The result can be null when the case has no such group, so a test checks it before reading the
  // head where the group may be absent.
  CNodeStringGroup* Group(CQOVA_GUIView& view, const char* name) {
    return view.DataStore().GetCaseData(0)->PeekNodeStringGroup(name);
  }
  // The folder and the base name "river" repeat what ShowViewWithMesh sets up; a change there has
  // to be made here too.
  std::string CaseFile(const char* extension) {
    return g_pGlobalSettings->projectBasePath + "_Case-1/river" + extension;
  }

  CViewTestWorld m_world;

 private slots:
  // Test mode turns QStandardPaths to separate folders, which keeps the tests off the user's own
  // settings.
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
  void init() { m_world.Begin(); }
  void cleanup() {
    const QString unexpected = m_world.End();
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected));
  }

  void theFirstClickHighlightsItsNodeAndARefusalTakesTheHighlightAway() {
    auto view = ShowViewWithMesh();
    QVERIFY(view);
    QVERIFY(view->Router().Execute(kAddNodeString));
    QCOMPARE(view->Tools().m_nToolMode, int{kToolAddNodeString});
    const QImage plain = Picture(*view);
    ClickNode(*view, 0, 4);
    QCOMPARE(view->Tools().m_nToolStage, 1);
    // Read without the OnDraw call that Picture makes, so the highlight has to come from the click
    // itself. Node (0, 8), which was not clicked, serves as the control.
    const QImage highlighted = view->grabFramebuffer();
    QVERIFY(ChangedAround(plain, highlighted, NodePoint(*view, 0, 4)) > 0);
    QCOMPARE(ChangedAround(plain, highlighted, NodePoint(*view, 0, 8)), 0);

    // Nodes 4 and 5 of the edge make a string of two nodes, one short of the least allowed. The
    // notice is announced first because the second click raises it before returning.
    m_world.Platform().ExpectNotice();
    ClickNode(*view, 0, 5);
    QCOMPARE(m_world.Platform().Messages().size(), std::size_t{1});
    QCOMPARE(m_world.Platform().Messages()[0].text,
             std::string("Node string must contain at least three nodes."));
    QCOMPARE(view->Tools().m_nToolStage, 0);
    // The whole picture is compared, so a trace of the highlight left anywhere would fail.
    QCOMPARE(Picture(*view), plain);
  }

  void anOutletChosenAndAcceptedInItsSheetIsDrawnAndWrittenToTheNsg() {
    auto view = ShowViewWithMesh();
    QVERIFY(view);
    QVERIFY(view->Router().Execute(kAddNodeString));
    const QImage plain = Picture(*view);
    QString caption;
    // Two dialogs follow one another within the second click: the choice of boundary kind, then
    // that kind's sheet. Both answers are therefore in one script, and `done` must reach 2.
    CModalScript user({
        When<CDLGSelectBoundary>([](CDLGSelectBoundary& dialog) {
          ClickButton(FindControl<QRadioButton>(&dialog, "Outlet Boundary Condition"));
          QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                            Qt::LeftButton);
        }),
        When<CPSInletBC>([&caption](CPSInletBC& sheet) {
          caption = sheet.windowTitle();
          sheet.OkButton()->click();
        }),
    });
    ClickNode(*view, 0, 2);
    ClickNode(*view, 0, 8);
    QCOMPARE(user.done, std::size_t{2});
    QCOMPARE(caption, QString("Outlet B.C.---Case-1"));
    CNodeStringGroup* strings = Project(*view).GetMainBoundaryGroup();
    QVERIFY(strings && strings->GetHead());
    QCOMPARE(strings->GetHead()->kind, 2);
    QVERIFY(std::filesystem::exists(CaseFile(".nsg")));
    QCOMPARE(view->Tools().m_nToolMode, int{kToolAddNodeString});
    // Node 5 is the middle of the string from 2 to 8. The wide radius of 15 takes in the arrow,
    // which stands off the boundary line.
    QVERIFY(ChangedAround(plain, Picture(*view), NodePoint(*view, 0, 5), 15) > 0);
  }

  void anInletAddedInTheViewRecountsTheXYPlotsHydrographs() {
    auto view = ShowViewWithMesh();
    QVERIFY(view);
    // Both values are set to something the tool must replace: after one inlet is added, the count
    // has to be 1 and the data type 0.
    view->State().m_nHydrographCount = 7;
    view->State().m_nXYDataType = 2;
    QVERIFY(view->Router().Execute(kAddNodeString));
    CModalScript user({
        When<CDLGSelectBoundary>([](CDLGSelectBoundary& dialog) {
          ClickButton(FindControl<QRadioButton>(&dialog, "Inlet Boundary Condition"));
          QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                            Qt::LeftButton);
        }),
        When<CPSInletBC>([](CPSInletBC& sheet) { sheet.OkButton()->click(); }),
    });
    ClickNode(*view, 0, 2);
    ClickNode(*view, 0, 8);
    QCOMPARE(user.done, std::size_t{2});
    QCOMPARE(view->State().m_nHydrographCount, 1);
    QCOMPARE(view->State().m_nXYDataType, 0);
  }

  void aBrinkLineChosenInOptionIsDrawnAsARecordAndWrittenToTheLdk() {
    auto view = ShowViewWithMesh();
    QVERIFY(view);
    QVERIFY(view->Router().Execute(kAddHydraulicStructure));
    const QImage plain = Picture(*view);
    CModalScript script({When<CDLGStructureOption>([](CDLGStructureOption& dialog) {
      ClickButton(FindControl<QRadioButton>(&dialog, "Brink Line"));
      QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                        Qt::LeftButton);
    })});
    // The line runs inside the mesh along column 2. Node (2, 5) lies on it between the clicked
    // ends, so a change there shows the line itself, while (4, 5), two columns away, must stay as
    // it was.
    ClickNode(*view, 2, 2);
    ClickNode(*view, 2, 8);
    QCOMPARE(script.done, std::size_t{1});
    CNodeStringGroup* dikes = Group(*view, "OneLineDike");
    QVERIFY(dikes && dikes->GetHead());
    QCOMPARE(dikes->GetHead()->kind, -2);
    QVERIFY(std::filesystem::exists(CaseFile(".ldk")));
    const QImage drawn = Picture(*view);
    QVERIFY(ChangedAround(plain, drawn, NodePoint(*view, 2, 5)) > 0);
    QCOMPARE(ChangedAround(plain, drawn, NodePoint(*view, 4, 5)), 0);
    QCOMPARE(view->Tools().m_nToolStage, 0);
  }

  void aPointDischargeLeftWithNoDischargeLeavesThePictureAsItWas() {
    auto view = ShowViewWithMesh();
    QVERIFY(view);
    QVERIFY(view->Router().Execute(kAddPointDischarge));
    const QImage plain = Picture(*view);
    CModalScript script({When<CDLGPointDischarge>([](CDLGPointDischarge& dialog) {
      ClickButton(FindControl<QPushButton>(&dialog, "Exit"));
    })});
    // The same node is clicked twice, and the two clicks together bring up one dialog.
    ClickNode(*view, 3, 5);
    ClickNode(*view, 3, 5);
    QCOMPARE(script.done, std::size_t{1});
    // A missing group and an empty one both count as no discharge kept. The file is still expected
    // to be written.
    QVERIFY(!Group(*view, "POINTDISCHARGE") || !Group(*view, "POINTDISCHARGE")->GetHead());
    QVERIFY(std::filesystem::exists(CaseFile(".pdis")));
    QCOMPARE(Picture(*view), plain);

    // A water intake chosen is kept, highlighted and drawn at its node.
    CModalScript intake({When<CDLGPointDischarge>([](CDLGPointDischarge& dialog) {
      QVERIFY(ClickEntry(FindControl<QComboBox>(&dialog, "Select a Type"), 1));
      ClickButton(FindControl<QPushButton>(&dialog, "Exit"));
    })});
    ClickNode(*view, 3, 5);
    ClickNode(*view, 3, 5);
    QCOMPARE(intake.done, std::size_t{1});
    QCOMPARE(Group(*view, "POINTDISCHARGE")->GetHead()->kind, -1);
    // The first half left the picture unchanged, so `plain` still serves as the picture without a
    // record.
    QVERIFY(ChangedAround(plain, Picture(*view), NodePoint(*view, 3, 5)) > 0);
  }

  void deletingAStringAfterItsQuestionTakesItsRecordOffThePicture() {
    auto view = ShowViewWithMesh();
    QVERIFY(view);
    const QImage plain = Picture(*view);
    CProject& project = Project(*view);
    // On the left edge, clear of the legend.
    const CMeshNode& from = ShownMesh(*view)->Node(0, 2);
    const CMeshNode& to = ShownMesh(*view)->Node(0, 8);
    // The string is added to the project directly, without the tool and its dialogs. AddNodeString
    // takes the nodes' map coordinates and leaves the new string as the current one, which is how
    // the next line reaches it to set its kind.
    QCOMPARE(project.AddNodeString(from.x, from.y, to.x, to.y), 1);
    project.Picking().m_pCurrentNodeString->SetKind(2);
    // The project was changed without the view's tools, so the view has to reload its boundary
    // data before the string can show in the picture.
    view->ReloadBoundaryData(std::string(), 0);
    QVERIFY(view->Router().Execute(kDeleteNodeString));
    const QImage withString = Picture(*view);
    // The string lies on the boundary line; its arrow points out of the mesh at its middle.
    QVERIFY(ChangedAround(plain, withString, NodePoint(*view, 0, 5), 15) > 0);

    // Answers are used in the order they are queued, and both must be there before the click: Yes
    // confirms the deletion, No belongs to the second question.
    m_world.Platform().QueueAnswer(MessageAnswer::Yes);
    m_world.Platform().QueueAnswer(MessageAnswer::No);  // no string left: write nothing
    // A node in the middle of the string is enough to select it; the click need not hit an end.
    ClickNode(*view, 0, 5);
    QCOMPARE(m_world.Platform().Messages().size(), std::size_t{2});
    QCOMPARE(m_world.Platform().Messages()[0].text,
             std::string("Are you sure you want to delete the selected node string?"));
    QVERIFY(!Project(*view).GetMainBoundaryGroup()->GetHead());
    // `plain` dates from before the string was added, so equality shows that record and arrow are
    // both gone.
    QCOMPARE(Picture(*view), plain);
  }
};

QOVA_QTEST_MAIN(BoundaryToolsViewTest)
#include "BoundaryToolsViewTest.moc"
