// 3D results in the program's window under Xvfb, as a river engineer meets them: a 3D case's
// flow results on the working planes, the J-K plane moved with the bar's slider, the 3D flow
// history played with the player's buttons, and a plane added before Play following the frames.

#include <QImage>
#include <QSlider>
#include <QStandardPaths>
#include <QtTest>
#include <bit>
#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include "FlowHistoryBytes.h"
#include "QtTestMain.h"
#include "ScriptedPlatform.h"
#include "TempFolder.h"
#include "app/ControlToolBar.h"
#include "app/MainFrame.h"
#include "dialogs/HistoryPlayback.h"
#include "formats/GeometryFile.h"
#include "formats/VerticalLayerFile.h"
#include "io/NumberFormat.h"
#include "model/GlobalSettings.h"
#include "model/ModelMode.h"
#include "project/ProjectList.h"
#include "render/PlotLayer.h"
#include "view/CommandIds.h"
#include "view/FrameRules.h"
#include "view/ViewState.h"
#include "view/ui/HistoryWindow.h"
#include "view/ui/QOVA_GUIView.h"

namespace {

// These sizes give 24 nodes with 3 levels each, enclosing 2 layers. The mesh, the layer file and
// both flow writers take their loop bounds from them, so the files agree on node and level counts.
constexpr int kNi = 6, kNj = 4, kLevels = 3;

// Ranges from 8.5 at i 0, j 3 to 10.5 at i 5, j 0, below the water surface of 12 used throughout,
// so the depth stays positive.
double Bed(int i, int j) { return 10.0 - 0.5 * j + 0.1 * i; }

// The velocity grows along I and with the frame, so that every J-K plane and every frame
// looks its own.
float U(int frame, int i, int k) { return 0.2f + 0.4f * i + 0.1f * k + 0.5f * frame; }

GeometryFileContent Mesh() {
  GeometryFileContent content;
  content.header.entries = 3;
  content.header.ni = kNi;
  content.header.nj = kNj;
  content.header.layers = kLevels - 1;
  content.nodes.resize(static_cast<std::size_t>(kNi) * kNj);
  for (int j = 0; j < kNj; ++j)
    for (int i = 0; i < kNi; ++i) {
      GeometryNode& node = content.nodes[static_cast<std::size_t>(j) * kNi + i];
      node.x = 100.0 + 10.0 * i;
      node.y = 50.0 + 10.0 * j;
      node.waterSurface = 12.0;
      node.bedElevation = Bed(i, j);
      node.roughness = 0.03;
    }
  return content;
}

VerticalLayerFileContent Layers() {
  VerticalLayerFileContent layers;
  layers.levelCount = kLevels;
  for (int n = 0; n < kNi * kNj; ++n) {
    layers.entries.push_back({n + 1, 1});
    const double bed = Bed(n % kNi, n / kNi);
    // The divisor 2.0 stands for kLevels - 1 and must change with it: level 0 lies on the bed and
    // the last level on the water surface. Node n = 7 is i 1, j 1 with its bed at 9.6, so its
    // levels are 9.6, 10.8 and 12.
    for (int k = 0; k < kLevels; ++k) layers.elevations.push_back(bed + (12.0 - bed) * k / 2.0);
  }
  return layers;
}

std::string FlowText(int frame) {
  std::string text = "600.0\t0.0\t0\t0\t0\n";
  for (int n = 0; n < kNi * kNj; ++n) {
    const int i = n % kNi, j = n / kNi;
    text += std::to_string(n) + "\t" + std::to_string(i + 1) + "\t" + std::to_string(j + 1) + "\n";
    for (int k = 0; k < kLevels; ++k) text += FormatFixed8(U(frame, i, k)) + "\t0.1\t0.01\t0.5\n";
    text += "12.0\t" + FormatFixed8(Bed(i, j)) + "\t0.1\t0.1\t0.0\n";
  }
  return text;
}

// Binary counterpart of FlowText. A frame is one double holding 600 times the frame number, then
// for each node 4 integers, 5 floats per level and 5 closing floats. Nodes are numbered from 1
// here, and a level has an extra value ahead of U.
std::string FlowHistory(int frames) {
  std::string bytes;
  for (int f = 1; f <= frames; ++f) {
    AppendDouble(bytes, 600.0 * f);
    for (int n = 0; n < kNi * kNj; ++n) {
      const int i = n % kNi, j = n / kNi;
      for (int value : {n + 1, 0, 0, 0}) AppendInt32(bytes, value);
      for (int k = 0; k < kLevels; ++k)
        for (float value : {0.0f, U(f, i, k), 0.1f, 0.01f, 0.5f}) AppendFloat(bytes, value);
      for (float value : {12.0f, static_cast<float>(Bed(i, j)), 0.1f, 0.1f, 0.0f})
        AppendFloat(bytes, value);
    }
  }
  return bytes;
}

// Draws before grabbing, so that a change of state just made by the test is in the image it
// compares.
QImage Picture(CQOVA_GUIView& view) {
  view.OnDraw();
  return view.grabFramebuffer();
}

}  // namespace

class Results3DWindowTest : public QObject {
  Q_OBJECT

 private:
  // The 3D case opened in the frame's view, its flow results written beside it.
  void Open3DCase(CMainFrame& frame, const CTempFolder& folder) {
    CGlobalSettings& settings = *g_pGlobalSettings;
    settings.projectBasePath = folder.File("river");
    settings.meshRunName = "Case-1";
    settings.flowRunName = "Run-1";
    settings.geoHeaderCount = 3;
    // The folder's name joins the project path and the mesh run name set above. It has to exist
    // before the second layer file and the flow results are written into it.
    std::filesystem::create_directories(folder.File("river_Case-1"));
    CQOVA_GUIView& view = *frame.GetView();
    view.Projects().AddProject(settings.projectBasePath, settings.projectBasePath);
    view.State().m_strProjectName = "river";
    QVERIFY(WriteGeometryFile(folder.File("river.geo"), Mesh()).Ok());
    QVERIFY(WriteVerticalLayerFile(folder.File("river.fuz"), Layers()).Ok());
    QVERIFY(WriteVerticalLayerFile(folder.File("river_Case-1/river.fuz"), Layers()).Ok());
    QCOMPARE(view.ActivateDataSet(1, folder.File("river.geo"), 1), 1);
    QCOMPARE(settings.modelMode, NumberOf(ModelMode::ThreeD));
  }

 private slots:
  // Sends Qt's standard locations to test folders, so a run leaves the user's own settings alone.
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  void flowResultsFollowTheJKSliderAndTheHistoryPlaysOnAnAddedPlane() {
    // Declared ahead of the folder and the frame and therefore destroyed after them, so the
    // platform is still there while the window goes down.
    CScriptedPlatform platform(
        [](const std::string& what) { QTest::qFail(what.c_str(), __FILE__, __LINE__); });
    CTempFolder folder;
    CMainFrame frame;
    frame.resize(700, 500);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    Open3DCase(frame, folder);
    CQOVA_GUIView& view = *frame.GetView();
    CViewState& state = view.State();
    CPlaneState& planeState = view.Planes();

    const std::string results = folder.Write("river_Case-1/river_Run-1(0).flw3d", FlowText(1));
    QCOMPARE(view.ActivateDataSet(7, results, 2), 1);
    view.RefreshVariableDisplay();
    frame.m_wnd3DPlotControlBar->UpdateControls();

    g_btnPlaneJK->click();
    QCOMPARE(planeState.m_nPlaneOrientation, 1);
    g_sliderPlane->setFocus();
    // Holds the picture of the plane the slider starts on. The loop's first Right key must land on
    // plane 2, and each new picture is compared with the one before it; U differs by 0.4 between
    // neighbouring planes.
    std::vector<QImage> planes{Picture(view)};
    for (int i = 2; i <= 4; ++i) {
      QTest::keyClick(g_sliderPlane, Qt::Key_Right);
      QCOMPARE(planeState.m_nPlaneJK, i);
      planes.push_back(Picture(view));
      QVERIFY2(planes.back() != planes[planes.size() - 2], qPrintable(QString("plane %1").arg(i)));
    }

    // A K-I plane added before Play keeps showing the frames read into its variables.
    g_btnPlaneKI->click();
    QTest::keyClick(g_sliderPlane, Qt::Key_Right);
    QCOMPARE(planeState.m_nPlaneKI, 2);
    QVERIFY(view.Router().Execute(kAddAPlane));
    // Planes count from 1 and this array from 0, so index 1 is K-I plane 2. The pointer is kept
    // across the playback to read the layer's values at the end.
    CPlotLayer* added = planeState.m_ppPlaneLayersKI[1];
    QVERIFY(added);

    folder.Write("river_Case-1/river.flw3d_his", FlowHistory(5));
    QVERIFY(view.Router().Execute(kVisualizationFlowHistoryFile));
    QCOMPARE(state.m_nHistoryType, 6);
    CHistoryPlayback* player = view.HistoryWindow().HistoryPlayer();
    QVERIFY(player);
    QCOMPARE(player->GetFields().frameCount, 5);
    // Frame 1 is pictured before any Next, so frames[k - 1] is frame k. U rises by 0.5 from frame
    // to frame, which must show in the picture.
    std::vector<QImage> frames{Picture(view)};
    for (int k = 2; k <= 5; ++k) {
      QVERIFY(view.Router().Execute(kNextFrame));
      QCOMPARE(player->CurrentFrame(), k);
      frames.push_back(Picture(view));
      QVERIFY2(frames[k - 1] != frames[k - 2], qPrintable(QString("frame %1").arg(k)));
    }
    // The added plane draws frame 5's values (K-I plane 2 holds row j 1: U of column i 1).
    QVERIFY(added->GetVariable());
    // U(5, 1, 0) is 0.2 + 0.4 + 2.5 = 3.1, giving a speed of about 3.1016; values left over from
    // frame 1 would give about 1.105. The components start as floats because the history stores
    // floats: rounding near 3.1 is around 1e-7, far above the 1e-9 allowed.
    const double u = U(5, 1, 0), v = 0.1f, w = 0.01f;
    // The plane's values run level by level within a column, so column i 1 at level 0 is index 3.
    QVERIFY(std::abs(added->GetVariable()->GetValue(1 * kLevels + 0) -
                     std::sqrt(u * u + v * v + w * w)) < 1e-9);
    QVERIFY(platform.Messages().empty());
  }
};

QOVA_QTEST_MAIN(Results3DWindowTest)

#include "Results3DWindowTest.moc"
