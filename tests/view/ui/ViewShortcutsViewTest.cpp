// The view's small commands in the real view under Xvfb, with the panels' trees in memory: the
// two initial-condition shortcuts, the bank-erosion switch, Refresh without data and the
// project written when the window closes.

#include <QStandardPaths>
#include <QtTest>
#include <filesystem>
#include <memory>

#include "MemoryTreeControl.h"
#include "QtTestMain.h"
#include "ScriptedPlatform.h"
#include "SlopingMesh.h"
#include "ViewTestWorld.h"
#include "formats/GeometryFile.h"
#include "model/GlobalSettings.h"
#include "project/ProjectList.h"
#include "render/Scene.h"
#include "view/CommandIds.h"
#include "view/CommandRouter.h"
#include "view/ui/QOVA_GUIView.h"

namespace {

// Drives the view's commands through its router, as a menu would: Execute runs a command and
// Update, wrapped by Checked, reads its enabled and checked state. Each test shows a view with
// ShowView, and those needing data then call OpenMesh, which attaches the in-memory trees and
// activates a written mesh. Results are read back from the scene, the trees, g_pGlobalSettings and
// the disk. The trees and the click counter belong to the test object, so init() resets them
// before each test.
const SlopingMeshShape kShape{100.0, 50.0, 0.1, 1.0};
// Returns the check mark; the enabled state is written only when the caller passes a pointer for
// it.
bool Checked(CQOVA_GUIView& view, int id, bool* enabled = nullptr) {
  CCmdUI ui(id);
  view.Router().Update(ui);
  if (enabled) *enabled = ui.IsEnabled();
  return ui.IsChecked();
}

}  // namespace

class ViewShortcutsViewTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<CQOVA_GUIView> ShowView() {
    auto view = std::make_unique<CQOVA_GUIView>();
    view->resize(300, 200);
    view->show();
    if (!QTest::qWaitForWindowExposed(view.get())) return nullptr;
    // The handler captures this test object, so the view must not outlive it; each test holds its
    // view in a local pointer.
    view->SetTreeClickHandler([this] { ++m_treeClicks; });
    return view;
  }

  // The project <folder>/river with its case folder, its mesh activated, the trees attached.
  bool OpenMesh(CQOVA_GUIView& view) {
    CGlobalSettings& settings = *g_pGlobalSettings;
    settings.projectBasePath = m_world.Folder().File("river");
    settings.meshRunName = "Case-1";
    settings.flowRunName = "Run-1";
    settings.geoHeaderCount = 2;
    std::filesystem::create_directory(settings.projectBasePath + "_Case-1");
    view.Projects().AddProject(settings.projectBasePath, settings.projectBasePath);
    // Attached before ActivateDataSet, so the trees are in place while the mesh is being
    // activated.
    view.SetTreeControls(&m_files, &m_variables);
    const std::string path = m_world.Folder().File("river.geo");
    // The && skips activation when the geometry file could not be written.
    return WriteGeometryFile(path, SlopingMesh(6, 5, kShape)).Ok() &&
           view.ActivateDataSet(1, path, 1) == 1;
  }

  CViewTestWorld m_world;
  // Handed to the view by address and kept from test to test.
  CMemoryTreeControl m_files, m_variables;
  int m_treeClicks = 0;

 private slots:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  void init() {
    m_treeClicks = 0;
    m_files.DeleteAllItems();
    m_variables.DeleteAllItems();
    m_world.Begin();
  }

  void cleanup() {
    const QString unexpected = m_world.End();
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected));
  }

  void theInitialConditionShortcutsShowTheirVariableWithItsItemCurrentAndPan() {
    auto view = ShowView();
    QVERIFY(view);
    bool enabled = true;
    // Before a mesh is open the shortcut must be disabled; the same query after OpenMesh must find
    // it enabled.
    Checked(*view, kSetFlowIC, &enabled);
    QVERIFY(!enabled);
    QVERIFY(OpenMesh(*view));
    Checked(*view, kSetFlowIC, &enabled);
    QVERIFY(enabled);
    struct Case {
      int command;
      const char* variable;
    };
    for (const Case c :
         {Case{kSetFlowIC, "Initial Water Surface"}, Case{kSetSedimentIC, "Bed Erodibility"}}) {
      // Leaves pan mode first, since the previous pass ended in it; otherwise the pan check could
      // pass without the shortcut doing anything.
      view->Router().Execute(kViewZoom);
      QCOMPARE(view->Tools().m_nToolMode, int{kToolZoomBox});
      // Taken before the command runs, to show afterwards that treeAction kept its value.
      const int action = g_pGlobalSettings->treeAction;
      QVERIFY(view->Router().Execute(c.command));
      QCOMPARE(view->Tools().m_nToolMode, int{kToolPan});
      QCOMPARE(QString::fromStdString(g_pGlobalSettings->variableName), QString(c.variable));
      // With no current item the label falls back to empty text and the comparison fails.
      QCOMPARE(QString::fromStdString(m_variables.CurrentLabel().value_or("")),
               QString(c.variable));
      // The settings, the tree and the plot layer each hold the variable separately, so all three
      // are checked for the same name.
      CPlotLayer* layer = view->GetScene()->GetCurrentPlotLayer();
      QVERIFY(layer);
      QVERIFY(layer->GetVariable());
      QCOMPARE(QString::fromStdString(layer->GetVariable()->GetName()), QString(c.variable));
      // Making the item current is no click: no tree action reached the view.
      QCOMPARE(m_treeClicks, 0);
      QCOMPARE(g_pGlobalSettings->treeAction, action);
    }
  }

  void theBankErosionSwitchFlipsWithItsCheckMark() {
    auto view = ShowView();
    QVERIFY(view);
    QVERIFY(OpenMesh(*view));
    CScene& scene = *view->GetScene();
    // Read instead of assumed, so the test works from either starting state. Starting at 1, the
    // switch goes to 0 with the mark cleared, then back to 1 with the mark set.
    const int shown = scene.GetBankErosionLayers();
    bool enabled = false;
    QCOMPARE(Checked(*view, kShowHideBankErosionHistory, &enabled), shown != 0);
    QVERIFY(enabled);
    view->Router().Execute(kShowHideBankErosionHistory);
    QCOMPARE(scene.GetBankErosionLayers(), shown ? 0 : 1);
    QCOMPARE(Checked(*view, kShowHideBankErosionHistory), shown == 0);
    view->Router().Execute(kShowHideBankErosionHistory);
    QCOMPARE(scene.GetBankErosionLayers(), shown);
    QCOMPARE(Checked(*view, kShowHideBankErosionHistory), shown != 0);
  }

  void refreshWithoutDataDoesNothing() {
    auto view = ShowView();
    QVERIFY(view);
    const std::string before = m_files.Outline();
    // The command still counts as handled without data, but the file tree's outline must come out
    // identical.
    QVERIFY(view->Router().Execute(kRunRefresh));
    QCOMPARE(QString::fromStdString(m_files.Outline()), QString::fromStdString(before));
    QCOMPARE(m_treeClicks, 0);
  }

  void closingWritesTheProjectFileThoughNothingChanged() {
    auto view = ShowView();
    QVERIFY(view);
    QVERIFY(OpenMesh(*view));
    const std::string projectFile = g_pGlobalSettings->projectBasePath + ".qova";
    // Removes any copy written while the mesh was opened, so a file found later can only come from
    // closing.
    std::filesystem::remove(projectFile);
    QVERIFY(!std::filesystem::exists(projectFile));
    // Closes the window while the view object still exists; the local pointer deletes the object
    // when the test ends.
    view->DestroyWindow();
    QVERIFY(std::filesystem::exists(projectFile));
    // Evaluated only after the existence check has passed, because file_size throws for a missing
    // file.
    QVERIFY(std::filesystem::file_size(projectFile) > 0);
  }
};

// The moc output is included after this line because the Q_OBJECT class is defined in a source
// file, not a header.
QOVA_QTEST_MAIN(ViewShortcutsViewTest)
#include "ViewShortcutsViewTest.moc"
