// The 3D Plot Control bar of the program's window under Xvfb, driven as the user drives it:
// its buttons, slider and plane list follow the plane commands of the view, and the orientation
// buttons wait for the case's vertical-layer file.

#include <QComboBox>
#include <QLineEdit>
#include <QSlider>
#include <QStandardPaths>
#include <QtTest>
#include <filesystem>
#include <memory>

#include "QtTestMain.h"
#include "ScriptedPlatform.h"
#include "TempFolder.h"
#include "app/ControlToolBar.h"
#include "app/MainFrame.h"
#include "model/GlobalSettings.h"
#include "model/IdList.h"
#include "model/ModelMode.h"
#include "render/Scene.h"
#include "view/FrameRules.h"
#include "view/ui/QOVA_GUIView.h"

namespace {

const char* const kGroups[3] = {"Plane_IJ", "Plane_JK", "Plane_KI"};
const char* const kWorking[3] = {"Working Plane_IJ", "Working Plane_JK", "Working Plane_KI"};
const int kWorkingNumbers[3] = {55555, 66666, 77777};

}  // namespace

class PlotControlBarTest : public QObject {
  Q_OBJECT

 private:
  // A frame showing a 3D case of 12 x 8 columns and 4 levels as far as the bar needs one: the
  // settings, the three plane groups with their working planes and the plane state.
  void Open3DCase(CMainFrame& frame, const CTempFolder& folder) {
    CGlobalSettings& settings = *g_pGlobalSettings;
    settings.projectBasePath = folder.File("River");
    settings.meshRunName = "Case-1";
    settings.dataLoaded = 1;
    settings.modelMode = NumberOf(ModelMode::ThreeD);
    settings.levelCount = 4;
    settings.planeCountJK = 12;
    settings.planeCountKI = 8;
    CScene* scene = frame.GetView()->GetScene();
    for (int o = 0; o < 3; ++o) {
      CPlotLayerGroup* group = scene->AddLayerGroup(kGroups[o], o);
      group->AddLayer(kWorking[o], kWorkingNumbers[o])
          ->Initialize(kWorking[o], o, kWorkingNumbers[o]);
    }
    frame.GetView()->RenewPlaneState();
    frame.ShowControlBar(FrameBars::kPlotControl, true);
  }

  void WriteVerticalLayerFile(const CTempFolder& folder) {
    std::filesystem::create_directories(folder.File("River_Case-1"));
    folder.Write("River_Case-1/River.fuz", "1 1 1 1 1\n0.0\n");
  }

 private slots:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  void orientationButtonsWaitForTheVerticalLayerFile() {
    CScriptedPlatform platform(
        [](const std::string& what) { QTest::qFail(what.c_str(), __FILE__, __LINE__); });
    CTempFolder folder;
    CMainFrame frame;
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    Open3DCase(frame, folder);
    frame.m_wnd3DPlotControlBar->UpdateControls();
    for (QWidget* button :
         {static_cast<QWidget*>(g_btnPlaneIJ.data()), static_cast<QWidget*>(g_btnPlaneJK.data()),
          static_cast<QWidget*>(g_btnPlaneKI.data())})
      QVERIFY(!button->isEnabled());
    WriteVerticalLayerFile(folder);
    frame.m_wnd3DPlotControlBar->UpdateControls();
    for (QWidget* button :
         {static_cast<QWidget*>(g_btnPlaneIJ.data()), static_cast<QWidget*>(g_btnPlaneJK.data()),
          static_cast<QWidget*>(g_btnPlaneKI.data())})
      QVERIFY(button->isEnabled());
  }

  void barFollowsTheOrientationTheSliderAndTheAddedPlanes() {
    CScriptedPlatform platform(
        [](const std::string& what) { QTest::qFail(what.c_str(), __FILE__, __LINE__); });
    CTempFolder folder;
    CMainFrame frame;
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    Open3DCase(frame, folder);
    WriteVerticalLayerFile(folder);
    frame.m_wnd3DPlotControlBar->UpdateControls();
    CPlaneState& planeState = frame.GetView()->Planes();
    planeState.m_nPlaneJK = 7;
    planeState.m_pPlaneListJK->AddIfAbsent(11);
    planeState.m_pPlaneListJK->AddIfAbsent(3);

    g_btnPlaneJK->click();
    QCOMPARE(planeState.m_nPlaneOrientation, 1);
    QVERIFY(g_btnPlaneJK->isChecked());
    QVERIFY(!g_btnPlaneIJ->isChecked());
    QVERIFY(!g_btnPlaneKI->isChecked());
    QCOMPARE(g_sliderPlane->minimum(), 1);
    QCOMPARE(g_sliderPlane->maximum(), 12);
    QCOMPARE(g_sliderPlane->tickInterval(), 5);
    QCOMPARE(g_sliderPlane->value(), 7);
    QCOMPARE(g_editPlaneNumber->text(), QString());
    QCOMPARE(g_comboPlane->count(), 2);
    QCOMPARE(g_comboPlane->itemText(0), QString("11"));
    QCOMPARE(g_comboPlane->itemText(1), QString("3"));
    QCOMPARE(g_comboPlane->currentIndex(), 0);
    QCOMPARE(frame.GetView()->GetScene()->GetFirstLayerGroup()->GetName(), std::string("Plane_JK"));

    // The user's slider step reaches the view as the plane number.
    g_sliderPlane->setFocus();
    QTest::keyClick(g_sliderPlane, Qt::Key_Right);
    QCOMPARE(g_editPlaneNumber->text(), QString("8"));
    QCOMPARE(planeState.m_nPlaneJK, 8);

    g_btnPlaneIJ->click();
    QVERIFY(g_btnPlaneIJ->isChecked());
    QVERIFY(!g_btnPlaneJK->isChecked());
    QCOMPARE(g_sliderPlane->maximum(), 4);
    QCOMPARE(g_sliderPlane->tickInterval(), 1);
    QCOMPARE(g_sliderPlane->value(), 1);
    QCOMPARE(g_comboPlane->count(), 0);
    // The other orientation's number is kept while this one is shown.
    QCOMPARE(planeState.m_nPlaneJK, 8);
    QVERIFY(platform.Messages().empty());
  }
};

QOVA_QTEST_MAIN(PlotControlBarTest)

#include "PlotControlBarTest.moc"
