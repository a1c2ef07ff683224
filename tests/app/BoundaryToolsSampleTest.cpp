// The structure tools on the bundled sample, as a new user tries them: from the Simulation
// toolbar, a one-line dike picked across the channel with "Option" answered, and a point
// discharge picked on one node with its type chosen, land in the case's .ldk and .pdis.

#include <QComboBox>
#include <QDialogButtonBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "ModalScript.h"
#include "PageControls.h"
#include "QtScriptedPlatform.h"
#include "QtTestMain.h"
#include "ViewPictures.h"
#include "app/Application.h"
#include "app/CommandActions.h"
#include "app/MainFrame.h"
#include "dialogs/ui/DLGPointDischarge.h"
#include "dialogs/ui/DLGStructureOption.h"
#include "formats/OneLineDikeFile.h"
#include "model/NodeStringGroup.h"
#include "model/NodeStringSegment.h"
#include "view/CommandIds.h"

namespace {

namespace fs = std::filesystem;

// Picks structures with mouse clicks in the real view and checks them both in the case's data and
// in its files. NodePoint turns a mesh node into a pixel, ClickAt sends a press and a release
// there, and a CModalScript set up beforehand answers the dialog that the picks open. The dike is
// then read back from its file and compared with the node string in memory, while the point
// discharge is counted from the file's header. The steps run in one session on a temporary copy of
// the sample, so the discharge is added to a case that already has the dike.
void ClickAt(QWidget& view, QPoint at) {
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    // The buttons argument is the state after the event, so a release carries no button while a
    // press carries the left one.
    QMouseEvent event(type, QPointF(at), view.mapToGlobal(QPointF(at)), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
    // sendEvent delivers at once, so whatever the click sets off, a modal dialog included, is over
    // when ClickAt returns.
    QCoreApplication::sendEvent(&view, &event);
  }
}

// The third header line of a .pdis: the number of point discharges it lists.
int DischargesListed(const std::string& path) {
  // A file with fewer than three lines, or one that cannot be opened, gives -1, which no expected
  // count equals. stoi reads the number at the start of the line and ignores what follows.
  std::ifstream file(path);
  std::string line;
  for (int k = 0; k < 3; ++k)
    if (!std::getline(file, line)) return -1;
  return std::stoi(line);
}

QPoint NodePoint(CQOVA_GUIView& view, int i, int j) {
  const CMeshNode& node = ShownMesh(view)->Node(i, j);
  // The view works relative to the global origin, so the origin is taken off first: with originX
  // at 1000, a node at x = 1250 is passed as 250.
  int column = 0, row = 0;
  view.WorldToScreen(node.x - g_pGlobalSettings->originX, node.y - g_pGlobalSettings->originY,
                     column, row);
  return {column, row};
}

}  // namespace

class BoundaryToolsSampleTest : public QObject {
  Q_OBJECT

 private:
  // The declaration order matters: destruction runs backwards, so the application ends before its
  // platform and before the folder is removed.
  std::unique_ptr<QTemporaryDir> m_folder;
  std::unique_ptr<CQtScriptedPlatform> m_platform;
  std::unique_ptr<CQOVA_GUIApp> m_app;

  std::string CaseFile(const std::string& extension) const {
    return m_folder->filePath("meander_Case-1/meander").toStdString() + extension;
  }
  CMainFrame* Open() {
    m_folder = std::make_unique<QTemporaryDir>();
    fs::copy(QOVA_SAMPLE_DIR, m_folder->path().toStdString(), fs::copy_options::recursive);
    m_platform = std::make_unique<CQtScriptedPlatform>();
    m_app = std::make_unique<CQOVA_GUIApp>();
    if (!m_app->InitInstance({m_folder->filePath("meander.geo").toStdString()})) return nullptr;
    CMainFrame* frame = m_app->GetMainFrame();
    return QTest::qWaitForWindowExposed(frame) ? frame : nullptr;
  }
  // Looks in the data store's first case, index 0, whose files CaseFile names.
  CNodeStringGroup* Group(CQOVA_GUIView& view, const char* name) {
    return view.DataStore().GetCaseData(0)->PeekNodeStringGroup(name);
  }

 private slots:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  void aDikeAndAPointDischargeAddedFromTheToolbarAreInTheCaseFiles() {
    CMainFrame* frame = Open();
    QVERIFY(frame);
    CQOVA_GUIView& view = *frame->GetView();
    CMeshBlock& mesh = *ShownMesh(view);
    const int i = mesh.ni / 2;

    // The toolbar shows its commands' states, as it does before a user reaches them.
    frame->Actions().UpdateAll();
    QVERIFY(frame->Actions().ActionsOf(kAddHydraulicStructure).front()->isEnabled());
    // A disabled action ignores trigger(), so the state is refreshed and checked before this;
    // otherwise the clicks below would reach a view without the tool.
    frame->Actions().ActionsOf(kAddHydraulicStructure).front()->trigger();
    // Set up before the picks, because the dialog opens and must be answered inside one of the
    // clicks below.
    CModalScript option({When<CDLGStructureOption>([](CDLGStructureOption& dialog) {
      QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                        Qt::LeftButton);
    })});
    ClickAt(view, NodePoint(view, i, 2));
    ClickAt(view, NodePoint(view, i, mesh.nj - 3));
    QCOMPARE(option.done, std::size_t{1});
    const CNodeStringSegment* dike = Group(view, "OneLineDike")->GetHead();
    QVERIFY(dike);
    QCOMPARE(dike->kind, -1);
    auto dikes = ReadOneLineDikeFile(CaseFile(".ldk"), {mesh.ni, mesh.nj});
    QVERIFY(dikes.Ok());
    QCOMPARE(dikes.record.dikes.size(), std::size_t{1});
    const NodeRange& written = dikes.record.dikes.front();
    // The file is compared with the node string in memory rather than with the indices clicked, so
    // both must tell of the same nodes.
    QCOMPARE(written, (NodeRange{dike->I1, dike->J1, dike->I2, dike->J2}));
    // Equality alone would also hold for a dike squeezed onto one node, so the length is checked
    // as well.
    QVERIFY(written.J2 - written.J1 >= 2);

    // The states are refreshed again, since the dike has changed the case since the last update.
    frame->Actions().UpdateAll();
    frame->Actions().ActionsOf(kAddPointDischarge).front()->trigger();
    CModalScript discharge({When<CDLGPointDischarge>([](CDLGPointDischarge& dialog) {
      QVERIFY(ClickEntry(FindControl<QComboBox>(&dialog, "Select a Type"), 1));
      ClickButton(FindControl<QPushButton>(&dialog, "Exit"));
    })});
    const QPoint at = NodePoint(view, i + 5, mesh.nj / 2);
    // Two clicks on the same pixel make the string start and end on the same node.
    ClickAt(view, at);
    ClickAt(view, at);
    QCOMPARE(discharge.done, std::size_t{1});
    QCOMPARE(DischargesListed(CaseFile(".pdis")), 1);
    QCOMPARE(Group(view, "POINTDISCHARGE")->GetHead()->kind, -1);

    // The messages are copied out before the platform is released, and judged only after the
    // shutdown.
    QStringList messages;
    for (const MessageRecord& shown : m_platform->Messages())
      messages << QString::fromStdString(shown.text);
    frame->close();
    m_app.reset();
    m_platform.reset();
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
  }
};

QOVA_QTEST_MAIN(BoundaryToolsSampleTest)
#include "BoundaryToolsSampleTest.moc"
