// The 3D line and level edits on the real view in its main frame: a 6 x 4 case with 5 levels
// built in memory as the mesh reader builds it, edited through the view's own members and
// commands; the 3D Plot Control bar follows and Undo takes the edit back.

#include <QSlider>
#include <QtTest>
#include <memory>

#include "QtTestMain.h"
#include "ScriptedPlatform.h"
#include "app/ControlToolBar.h"
#include "app/MainFrame.h"
#include "model/CaseData.h"
#include "model/DataSet.h"
#include "model/GlobalSettings.h"
#include "model/ModelMode.h"
#include "project/MeshPlanes.h"
#include "render/Scene.h"
#include "view/CommandIds.h"
#include "view/CommandRouter.h"
#include "view/ViewState.h"
#include "view/ui/QOVA_GUIView.h"

// Runs plane edits on the view inside a shown CMainFrame and checks the settings, the data store,
// the plane state and the bar's slider afterwards. Build3DCase fills settings, data store and
// scene by hand and needs the frame first, because the settings exist only while a view lives.
// Each test gets a fresh scripted platform; what it reports through its callback gathers in
// m_unexpected and fails the test in cleanup.
class PlaneUpkeepViewTest : public QObject {
  Q_OBJECT

 private:
  // The three sizes differ, so a slider maximum of 5 or 4 tells levels from KI planes. There are
  // kNI planes in JK and kNJ in KI, one for each grid line.
  static constexpr int kNI = 6, kNJ = 4, kNK = 5;
  std::unique_ptr<CScriptedPlatform> m_platform;
  QStringList m_unexpected;

  static void Build3DCase(CQOVA_GUIView& view) {
    CGlobalSettings& settings = *g_pGlobalSettings;
    const std::string project = "/data/river";
    settings.projectBasePath = project;
    settings.meshRunName = "Case-1";
    settings.dataLoaded = 1;
    settings.modelMode = NumberOf(ModelMode::ThreeD);
    settings.levelCount = kNK;
    settings.planeCountJK = kNI;
    settings.planeCountKI = kNJ;
    settings.variableName = "Initial Bed Elevation";
    settings.AllocateVerticalLevels(kNK);
    for (int k = 0; k < kNK; ++k) settings.levels[k] = 0.25 * k;
    CCaseData* caseData = view.DataStore().AddCaseData(project, 0);
    caseData->AddMeshBlock(project, 0, kNI, kNJ, 1);
    caseData->AddDataSet(project, 0, kNI, kNJ, 1);
    CDataSet& data = *caseData->GetDataSet(project);
    const SLevelVariables levels = AddLevelVariables(data, kNI, kNJ, kNK);
    for (int k = 0; k < kNK; ++k)
      for (int n = 0; n < kNI * kNJ; ++n) levels.levels[k]->SetValue(n, 10.0 * k + n % kNI);
    CMeshBlock& main = *caseData->GetMeshBlock(project);
    {
      // Positions are set before the plane meshes are built from them, and the edit object ends
      // with this block, before the layers and the plane state are made.
      CMeshNodeEdit nodes = main.EditNodes();
      for (int j = 0; j < kNJ; ++j)
        for (int i = 0; i < kNI; ++i) nodes[j * kNI + i].Set(100.0 * i, 50.0 * j, 0.0, 0);
      BuildPlaneMeshes(*caseData, main, nodes, levels, kNK, 50.0);
    }
    const char* groups[3] = {"Plane_IJ", "Plane_JK", "Plane_KI"};
    const int numbers[3] = {55555, 66666, 77777};
    for (int o = 0; o < 3; ++o) {
      CPlotLayerGroup* group = view.GetScene()->AddLayerGroup(groups[o], o);
      if (o == 0) group->AddLayer(project, 88888)->Initialize(project, 0, 88888);
      group->AddLayer("Working Plane", numbers[o])->Initialize("Working Plane", o, numbers[o]);
    }
    view.RenewPlaneState();
  }

 private slots:
  void init() {
    m_unexpected.clear();
    m_platform = std::make_unique<CScriptedPlatform>(
        [this](const std::string& what) { m_unexpected << QString::fromStdString(what); });
  }
  void cleanup() {
    // The platform goes before the check, so that anything it still reports while being destroyed
    // is counted too.
    m_platform.reset();
    QVERIFY2(m_unexpected.isEmpty(), qPrintable(m_unexpected.join('\n')));
  }

  void anILineAndASurfaceEditEveryPlaneAndTheBarFollows() {
    CMainFrame frame;
    frame.resize(600, 400);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    CQOVA_GUIView& view = *frame.GetView();
    Build3DCase(view);
    CGlobalSettings& settings = *g_pGlobalSettings;

    view.Rebuild3DPlanesAfterAddILine(250.0, 75.0, 0.0, 0);
    QCOMPARE(settings.planeCountJK, kNI + 1);
    QCOMPARE(view.EditCounters().m_nEditCount, 1);
    QCOMPARE(view.Planes().m_nPlaneOrientation, 0);
    QVERIFY(g_sliderPlane);
    QCOMPARE(g_sliderPlane->maximum(), kNK);
    QVERIFY(view.DataStore().GetCaseData(0)->PeekMeshBlock("Mesh_JK_6"));

    settings.InsertVerticalLevel(2, 0.5);
    view.Rebuild3DPlanesAfterAddSurface(2, 0.5, 0);
    QCOMPARE(settings.levelCount, kNK + 1);
    QCOMPARE(view.Planes().m_nPlaneOrientation, 2);
    // Neither edit touched the J count, so this 4 can't be confused with the 7 JK planes or the 6
    // levels.
    QCOMPARE(g_sliderPlane->maximum(), kNJ);

    view.Router().Execute(kUndo);
    QCOMPARE(settings.levelCount, kNK);
    view.Router().Execute(kUndo);
    QCOMPARE(settings.planeCountJK, kNI);
    QVERIFY(!view.DataStore().GetCaseData(0)->PeekMeshBlock("Mesh_JK_6"));
    view.Router().Execute(kRestorePreviousUndo);
    QCOMPARE(settings.planeCountJK, kNI + 1);
  }

  void verticalDistributionWithoutTheLayerFileWarns() {
    CMainFrame frame;
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    CQOVA_GUIView& view = *frame.GetView();
    Build3DCase(view);
    // The notice is announced before the command that raises it; Build3DCase writes no file the
    // command could find.
    m_platform->ExpectNotice();
    view.Router().Execute(kVerticalDistribution);
    QCOMPARE(m_platform->Messages().size(), std::size_t{1});
    QCOMPARE(m_platform->Messages()[0].text,
             std::string("Warning: The vertical distribution file can't be found! "));
    QCOMPARE(m_platform->Messages()[0].caption, std::string("QOVA-GUI-Error"));
  }
};

QOVA_QTEST_MAIN(PlaneUpkeepViewTest)

#include "PlaneUpkeepViewTest.moc"
