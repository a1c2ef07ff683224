// The bundled meander made 3D, as a new user would meet its results: the test gives the sample
// five levels through the program's own geometry and layer writers and leaves a run's 3D flow
// results and a 3D flow history in the case folder. Flow Final File from the menu, then the
// J-K slider; Flow History File and the player's Next Frame; Flow Final File again, a node moved
// with Move Node by a drag on the view, and Save Changes to Current Run writing the case's 3D
// flow results with the values shown.

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "FlowHistoryBytes.h"
#include "Meander3D.h"
#include "ModalScript.h"
#include "QtScriptedPlatform.h"
#include "QtTestMain.h"
#include "ViewPictures.h"
#include "app/Application.h"
#include "app/CommandActions.h"
#include "app/ControlToolBar.h"
#include "app/MainFrame.h"
#include "dialogs/HistoryPlayback.h"
#include "formats/GeometryFile.h"
#include "formats/VerticalLayerFile.h"
#include "io/NumberFormat.h"
#include "model/CaseData.h"
#include "model/GlobalSettings.h"
#include "model/MeshBlock.h"
#include "model/ModelMode.h"
#include "render/ColorLegend.h"
#include "render/Scene.h"
#include "view/CommandIds.h"
#include "view/ViewContext.h"
#include "view/ViewState.h"
#include "view/ui/HistoryWindow.h"
#include "view/ui/QOVA_GUIView.h"

namespace {

using meander3d::kDead;
using meander3d::kLevels;
using meander3d::Layers;
using meander3d::U;

std::string FlowHistory(const GeometryFileContent& mesh, int frames) {
  const int ni = mesh.header.ni;
  std::string bytes;
  for (int f = 1; f <= frames; ++f) {
    AppendDouble(bytes, 600.0 * f);
    for (std::size_t n = 0; n < mesh.nodes.size(); ++n) {
      const GeometryNode& node = mesh.nodes[n];
      if (node.code == kDead) continue;
      const int i = static_cast<int>(n) % ni;
      for (int value : {static_cast<int>(n) + 1, 0, 0, 0}) AppendInt32(bytes, value);
      for (int k = 0; k < kLevels; ++k)
        for (float value : {0.0f, U(f, i, k), 0.1f, 0.01f, 0.5f}) AppendFloat(bytes, value);
      for (float value : {static_cast<float>(node.waterSurface),
                          static_cast<float>(node.bedElevation), 0.1f, 0.1f, 0.0f})
        AppendFloat(bytes, value);
    }
  }
  return bytes;
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void Trigger(CMainFrame& frame, int id) {
  frame.Actions().UpdateAll();
  QAction* entry = frame.Actions().ActionsOf(id).front();
  QVERIFY2(entry->isEnabled(), qPrintable(entry->text()));
  entry->trigger();
}

// Flow Final File, its chooser's OK on the run it lists.
void ChooseFlowFinalFile(CMainFrame& frame) {
  WithModal([&frame] { Trigger(frame, kVisualizationFlowFinalFile); },
            [](QWidget* dialog) {
              dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            });
}

void Send(QWidget& view, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
  QMouseEvent event(type, QPointF(at), view.mapToGlobal(QPointF(at)), Qt::LeftButton, held,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(&view, &event);
}

void Drag(QWidget& view, QPoint from, QPoint to) {
  Send(view, QEvent::MouseButtonPress, from, Qt::LeftButton);
  Send(view, QEvent::MouseMove, to, Qt::LeftButton);
  Send(view, QEvent::MouseButtonRelease, to, Qt::NoButton);
}

// The window point of a model point.
QPoint At(CQOVA_GUIView& view, double x, double y) {
  const CGlobalSettings& settings = *g_pGlobalSettings;
  int px = 0, py = 0;
  static_cast<IViewSurface&>(view).WorldToScreen(x - settings.originX, y - settings.originY, px,
                                                 py);
  return {px, py};
}

QImage Picture(CQOVA_GUIView& view) {
  view.OnDraw();
  return view.grabFramebuffer();
}

}  // namespace

class Results3DSampleTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir m_folder;
  GeometryFileContent m_mesh;

  std::string File(const std::string& name) const {
    return m_folder.filePath(name.c_str()).toStdString();
  }

 private slots:
  void initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_folder.isValid());
    std::filesystem::copy(QOVA_SAMPLE_DIR, m_folder.path().toStdString(),
                          std::filesystem::copy_options::recursive);
    m_mesh = meander3d::Geometry(File("meander_Case-1/meander.geo"));
    QCOMPARE(m_mesh.header.ni * m_mesh.header.nj, static_cast<int>(m_mesh.nodes.size()));
    for (const std::string& folder : {std::string(), std::string("meander_Case-1/")}) {
      QVERIFY(WriteGeometryFile(File(folder + "meander.geo"), m_mesh).Ok());
      QVERIFY(WriteVerticalLayerFile(File(folder + "meander.fuz"), Layers(m_mesh)).Ok());
    }
    WriteFile(File("meander_Case-1/meander_Run-1(0).flw3d"), meander3d::FlowText(m_mesh, 1));
    WriteFile(File("meander_Case-1/meander.flw3d_his"), FlowHistory(m_mesh, 4));
  }

  void theRunsResultsFollowTheSliderThePlayerAndSaveChanges() {
    CQtScriptedPlatform platform;
    CQOVA_GUIApp app;
    QVERIFY(app.InitInstance({File("meander.geo")}));
    CMainFrame& frame = *app.GetMainFrame();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    CQOVA_GUIView& view = *frame.GetView();
    CViewState& state = view.State();
    CPlaneState& planeState = view.Planes();
    QCOMPARE(g_pGlobalSettings->modelMode, NumberOf(ModelMode::ThreeD));
    view.GetScene()->GetColorLegend()->SetVisible(0);

    // Flow Final File, then the J-K plane moved along the channel with the slider.
    ChooseFlowFinalFile(frame);
    QCOMPARE(g_pGlobalSettings->flow3DResultStage, 2);
    frame.m_wnd3DPlotControlBar->UpdateControls();
    g_btnPlaneJK->click();
    QCOMPARE(planeState.m_nPlaneOrientation, 1);
    g_sliderPlane->setFocus();
    std::vector<QImage> planes{Picture(view)};
    for (int step = 1; step <= 3; ++step) {
      const int before = planeState.m_nPlaneJK;
      for (int n = 0; n < 10; ++n) QTest::keyClick(g_sliderPlane, Qt::Key_Right);
      QVERIFY(planeState.m_nPlaneJK > before);
      planes.push_back(Picture(view));
      QVERIFY2(planes.back() != planes[planes.size() - 2],
               qPrintable(QString("J-K plane %1").arg(planeState.m_nPlaneJK)));
    }

    // Flow History File, then the player's Next Frame, frame by frame.
    Trigger(frame, kVisualizationFlowHistoryFile);
    QCOMPARE(state.m_nHistoryType, 6);
    CHistoryPlayback* player = view.HistoryWindow().HistoryPlayer();
    QVERIFY(player);
    QCOMPARE(player->GetFields().frameCount, 4);
    std::vector<QImage> frames{Picture(view)};
    for (int k = 2; k <= 4; ++k) {
      Trigger(frame, kNextFrame);
      QCOMPARE(player->CurrentFrame(), k);
      frames.push_back(Picture(view));
      QVERIFY2(frames[k - 1] != frames[k - 2], qPrintable(QString("frame %1").arg(k)));
    }

    // The run's results shown again on the plan, and a wet node in the middle of the mesh
    // dragged a third of the way towards its next node along I with Move Node.
    ChooseFlowFinalFile(frame);
    QCOMPARE(g_pGlobalSettings->flow3DResultStage, 2);
    g_btnPlaneIJ->click();
    QCOMPARE(planeState.m_nPlaneOrientation, 0);
    CCaseData* caseData = view.DataStore().GetCaseData(0);
    QVERIFY(caseData);
    CMeshBlock* mesh = caseData->PeekMeshBlock(g_pGlobalSettings->projectBasePath);
    QVERIFY(mesh);
    const int ni = m_mesh.header.ni;
    std::size_t moved = static_cast<std::size_t>((m_mesh.header.nj / 2) * ni + ni / 2);
    while (m_mesh.nodes[moved].code == kDead || m_mesh.nodes[moved + 1].code == kDead) ++moved;
    const CMeshNode from = mesh->Nodes()[moved];
    const CMeshNode& next = mesh->Nodes()[moved + 1];
    const double toX = from.x + (next.x - from.x) / 3.0, toY = from.y + (next.y - from.y) / 3.0;
    Trigger(frame, kMoveNode);
    Drag(view, At(view, from.x, from.y), At(view, toX, toY));
    const double step = std::hypot(next.x - from.x, next.y - from.y);
    const CMeshNode& after = mesh->Nodes()[moved];
    QVERIFY2(std::hypot(after.x - toX, after.y - toY) < 0.2 * step,
             qPrintable(QString("node at %1, %2").arg(after.x).arg(after.y)));
    QVERIFY(view.EditCounters().m_nEditCount >= 1);
    std::filesystem::remove(File("meander_Case-1/meander.flw3d"));
    platform.QueueAnswer(MessageAnswer::Yes);
    platform.QueueAnswer(MessageAnswer::No);
    Trigger(frame, kSaveChangesToCurrentRun);
    const std::string saved = ReadFile(File("meander_Case-1/meander.flw3d"));
    QVERIFY(!saved.empty());
    // The first wet column's levels as the run's file gave them.
    std::size_t first = 0;
    while (m_mesh.nodes[first].code == kDead) ++first;
    const int i = static_cast<int>(first) % m_mesh.header.ni;
    const std::string levels = FormatFixed8(U(1, i, 0)) + "\t0.10000000\t0.01000000\t0.50000000\n" +
                               FormatFixed8(U(1, i, 1)) + "\t0.10000000\t0.01000000\t0.50000000\n";
    QVERIFY2(saved.find(levels) != std::string::npos, saved.substr(0, 300).c_str());
    // The case's mesh written with the node where the drag left it.
    const GeometryFileContent savedMesh = meander3d::Geometry(File("meander_Case-1/meander.geo"));
    QCOMPARE(savedMesh.nodes.size(), m_mesh.nodes.size());
    QVERIFY(std::abs(savedMesh.nodes[moved].x - after.x) < 1e-3);
    QVERIFY(std::abs(savedMesh.nodes[moved].y - after.y) < 1e-3);

    QStringList messages = platform.failures;
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
    frame.close();
  }
};

QOVA_QTEST_MAIN(Results3DSampleTest)
#include "Results3DSampleTest.moc"
