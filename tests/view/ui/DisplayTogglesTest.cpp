// The display toggles through the program's window under Xvfb: a mesh layer with its legend and
// title drawn by the real view, the View Tool bar's actions triggered, the picture read back,
// and the actions' check marks as the frame shows them. Keys go to the view as key events.

#include "view/DisplayToggles.h"

#include <QAction>
#include <QImage>
#include <QStandardPaths>
#include <QtTest>
#include <array>
#include <memory>

#include "QtTestMain.h"
#include "ScriptedPlatform.h"
#include "SettingsWindow.h"
#include "app/CommandActions.h"
#include "app/MainFrame.h"
#include "model/GlobalSettings.h"
#include "model/MeshBlock.h"
#include "model/Variable.h"
#include "platform/qt/QtFonts.h"
#include "render/Scene.h"
#include "view/CommandIds.h"
#include "view/ui/QOVA_GUIView.h"

namespace {

// The rows and columns in which two pictures differ.
struct Difference {
  int count = 0;
  QRect box;
};

Difference Compare(const QImage& a, const QImage& b) {
  Difference d;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) {
        ++d.count;
        d.box = d.box.united(QRect(x, y, 1, 1));
      }
  return d;
}

// Whether every pixel of the box is white in the picture.
bool WhiteIn(const QImage& picture, const QRect& box) {
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x)
      if (picture.pixelColor(x, y) != QColor(255, 255, 255)) return false;
  return true;
}

}  // namespace

class DisplayTogglesTest : public QObject {
  Q_OBJECT

 private:
  QAction* Action(int id) const {
    const auto& actions = m_frame->Actions().ActionsOf(id);
    return actions.empty() ? nullptr : actions.front();
  }

  // The scene the view draws: a 3 x 3 mesh shaded by a ramp over the left half of the view
  // (x 0 to 40, y 10 to 90 of a view of 0 to 100), with its legend and title beside it.
  void LoadMesh() {
    CQOVA_GUIView& view = *m_frame->GetView();
    CGlobalSettings& settings = *g_pGlobalSettings;
    CScene& scene = *view.GetScene();
    scene.Initialize(m_fonts.get(), SettingsWindow());
    m_mesh.SetUp("mesh", 0, 3, 3, 1);
    {
      CMeshNodeEdit nodes = m_mesh.EditNodes();
      for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) nodes.Node(i, j).Set(20.0 * i, 10.0 + 40.0 * j, 0.0, 0);
    }
    m_mesh.BuildCellList();
    m_values.SetUp("Initial Bed Elevation", 0, 3, 3, 1);
    for (int k = 0; k < 9; ++k) m_values.SetValue(k, k);
    CPlotLayer* layer = scene.AddLayerGroup("mesh", 0)->AddLayer("mesh", 0);
    layer->Initialize("mesh", 0, 0);
    scene.ComputeDataExtent(m_mesh.Nodes().data(), 3, 3, 1, settings.originZ);
    layer->SetCells(&m_mesh.cells, m_mesh.cellCount);
    layer->SetVariableValues(&m_values);
    m_bed.SetUp("Bed Elevation", 1, 3, 3, 1);
    layer->SetElevationValues(&m_bed);
    layer->SetDisplayRange(0.0, 8.0);
    scene.GetColorLegend()->SetRange(0.0, 8.0);
    settings.modelXMin = 0, settings.modelXMax = 40, settings.modelYMin = 10,
    settings.modelYMax = 90;
    settings.modelZMin = 0, settings.modelZMax = 3;
    CViewState& state = view.State();
    state.m_dXMin = 0, state.m_dXMax = 100, state.m_dYMin = 0, state.m_dYMax = 100;
    settings.dataLoaded = 1;
  }

  // The window pixel of a model point, as the picture read back counts rows (downwards).
  QPoint MeshPoint(double x, double y) {
    int column = 0, row = 0;
    m_frame->GetView()->WorldToScreen(x, y, column, row);
    return {column, row};
  }

  QImage Picture() { return m_frame->GetView()->grabFramebuffer(); }

  std::unique_ptr<CScriptedPlatform> m_platform;
  std::unique_ptr<CQtFonts> m_fonts;
  std::unique_ptr<CMainFrame> m_frame;
  CMeshBlock m_mesh;
  CVariable m_values, m_bed;

 private slots:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  void init() {
    m_platform = std::make_unique<CScriptedPlatform>(
        [](const std::string& what) { QTest::qFail(what.c_str(), __FILE__, __LINE__); });
    m_fonts = std::make_unique<CQtFonts>();
    m_frame = std::make_unique<CMainFrame>();
    m_frame->resize(900, 700);
    m_frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_frame.get()));
    QVERIFY(m_frame->GetView()->isValid());
  }

  void cleanup() {
    m_frame.reset();
    m_fonts.reset();
    m_platform.reset();
  }

  void legendAndTitleLeaveThePictureWhereTheyWereAndTheirCheckMarksFollow() {
    QAction* legend = Action(kShowHideLegend);
    QAction* title = Action(kShowHideTitle);
    QVERIFY(legend && title);
    QVERIFY(legend->isCheckable() && title->isCheckable());
    // Nothing loaded: both are disabled.
    QTRY_VERIFY(!legend->isEnabled());
    QVERIFY(!title->isEnabled());

    LoadMesh();
    QTRY_VERIFY(legend->isEnabled() && legend->isChecked());
    QVERIFY(title->isEnabled() && title->isChecked());
    const QImage shown = Picture();
    // The legend stands where its first frame put it, whatever widths the machine's fonts give.
    QCOMPARE(Compare(shown, Picture()).count, 0);
    // The mesh is there, left of the legend, and stays through the switches.
    const QPoint meshCentre = MeshPoint(20.0, 50.0);
    QVERIFY(shown.pixelColor(meshCentre) != QColor(255, 255, 255));
    const int width = shown.width(), height = shown.height();

    legend->trigger();
    QVERIFY(!legend->isChecked());
    const QImage withoutLegend = Picture();
    const Difference legendPart = Compare(shown, withoutLegend);
    QVERIFY(legendPart.count > 50);
    // The legend stands at the right, below the title's row.
    QVERIFY2(legendPart.box.left() > width / 2, qPrintable(QString::number(legendPart.box.left())));
    QVERIFY(WhiteIn(withoutLegend, legendPart.box));

    title->trigger();
    QVERIFY(!title->isChecked());
    QVERIFY(!legend->isChecked());
    const QImage withoutEither = Picture();
    const Difference titlePart = Compare(withoutLegend, withoutEither);
    QVERIFY(titlePart.count > 20);
    // The title's row at the top, in the middle.
    QVERIFY2(titlePart.box.bottom() < height / 8,
             qPrintable(QString::number(titlePart.box.bottom())));
    QVERIFY(titlePart.box.left() < width / 2 && titlePart.box.right() > width / 4);
    QVERIFY(WhiteIn(withoutEither, titlePart.box));

    // Both back: the first picture again.
    legend->trigger();
    title->trigger();
    QVERIFY(legend->isChecked() && title->isChecked());
    QCOMPARE(Compare(shown, Picture()).count, 0);
  }

  void threeDSwitchesWaitForTheThreeDViewAndArrowKeysTurnIt() {
    QAction* view3D = Action(kView3D);
    QAction* rotate = Action(kViewRotate);
    QAction* light = Action(kViewLightEffect);
    QVERIFY(view3D && rotate && light);
    LoadMesh();
    QTRY_VERIFY(view3D->isEnabled());
    QVERIFY(!view3D->isChecked());
    QVERIFY(!rotate->isEnabled() && !light->isEnabled());

    CQOVA_GUIView& view = *m_frame->GetView();
    CScene& scene = *view.GetScene();
    QTest::keyClick(&view, Qt::Key_Left);
    QCOMPARE(scene.GetRotationZ(), 0.0);

    view3D->trigger();
    QVERIFY(view3D->isChecked());
    QTRY_VERIFY(rotate->isEnabled() && light->isEnabled());
    QVERIFY(light->isChecked());
    QCOMPARE(scene.GetRotationZ(), -30.0);
    QTest::keyClick(&view, Qt::Key_Left);
    QTest::keyClick(&view, Qt::Key_Down);
    QCOMPARE(scene.GetRotationZ(), -31.0);
    QCOMPARE(scene.GetRotationX(), -44.0);

    // Back to the plan view, zoomed to the whole mesh.
    view.State().m_dXMin = 40.0;
    view3D->trigger();
    QVERIFY(!view3D->isChecked());
    QCOMPARE(view.State().m_dXMin, 0.0);
    QCOMPARE(scene.GetRotationX(), 0.0);
    QTRY_VERIFY(!rotate->isEnabled());
  }
};

QOVA_QTEST_MAIN(DisplayTogglesTest)
#include "DisplayTogglesTest.moc"
