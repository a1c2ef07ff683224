// The main view as a real window under Xvfb, with nothing loaded: what it owns, its timers, its
// size, its picture, its conversions and cursors, and what it leaves behind when it closes.

// Before any Qt header: the data store names a member as Qt's keyword macro does.
#include "SettingsWindow.h"
#include "model/CaseData.h"
#include "model/DataSet.h"
#include "model/Variable.h"
// clang-format off
#include "view/ui/QOVA_GUIView.h"
// clang-format on

#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QStandardPaths>
#include <QSurfaceFormat>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "QtTestMain.h"
#include "ScriptedPlatform.h"
#include "TempFolder.h"
#include "app/ControlToolBar.h"
#include "app/MainFrame.h"
#include "app/XYPlotBar.h"
#include "dialogs/ui/Graph2DZYX.h"
#include "dialogs/ui/PSDisplayPmt.h"
#include "formats/BitmapFile.h"
#include "model/GlobalSettings.h"
#include "model/ModelMode.h"
#include "render/BackgroundImage.h"
#include "render/PlotLayerGroup.h"
#include "render/Scene.h"
#include "view/CommandIds.h"
#include "view/CommandRouter.h"

namespace {

const QColor kWhite(255, 255, 255);
// How long a test waits for what is surely coming (the ticks of the view's timers, at 0.3 s and
// 1 s; the window system's word that the view is on the screen again): a bound on a wait however
// slow the machine, not a measure of anything.
constexpr int kTimerTicksMs = 60000;

bool IsWhite(const QImage& picture) {
  for (int y = 0; y < picture.height(); y += 7)
    for (int x = 0; x < picture.width(); x += 7)
      if (picture.pixelColor(x, y) != kWhite) return false;
  return !picture.isNull();
}

// Counts the pictures the view draws, as they are drawn.
class CPaintCountingView : public CQOVA_GUIView {
 public:
  int paints = 0;

 protected:
  void paintGL() override {
    ++paints;
    CQOVA_GUIView::paintGL();
  }
};

}  // namespace

class QOVA_GUIViewTest : public QObject {
  Q_OBJECT

 private:
  // A shown view of a known size; every platform call it makes is recorded.
  std::unique_ptr<CQOVA_GUIView> ShowView(int width = 400, int height = 300) {
    auto view = std::make_unique<CQOVA_GUIView>();
    view->resize(width, height);
    view->show();
    if (!QTest::qWaitForWindowExposed(view.get())) return nullptr;
    return view;
  }

  std::unique_ptr<CScriptedPlatform> m_platform;
  QStringList m_unexpected;

 private slots:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  void init() {
    m_unexpected.clear();
    m_platform = std::make_unique<CScriptedPlatform>(
        [this](const std::string& what) { m_unexpected << QString::fromStdString(what); });
  }

  void cleanup() {
    m_platform.reset();
    QVERIFY2(m_unexpected.isEmpty(), qPrintable(m_unexpected.join('\n')));
  }

  void settingsExistExactlyForTheViewsLife() {
    QVERIFY(g_pGlobalSettings == nullptr);
    auto view = std::make_unique<CQOVA_GUIView>();
    QVERIFY(g_pGlobalSettings != nullptr);
    QCOMPARE(g_pGlobalSettings->dataLoaded, 0);
    view.reset();
    QVERIFY(g_pGlobalSettings == nullptr);
  }

  void openedAndClosedWithNothingLoadedWritesNoFileAndShowsNoMessage() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString before = QDir::currentPath();
    QDir::setCurrent(folder.path());
    {
      auto view = ShowView();
      QVERIFY(view);
      view->OnInitialUpdate();
      // Whatever the update left to be done is done before the checks.
      QCoreApplication::sendPostedEvents();
      // A project path without anything loaded is nothing to save.
      g_pGlobalSettings->projectBasePath = QDir(folder.path()).filePath("river").toStdString();
      view->EditCounters().m_nEditCount = 1;
      view->DestroyWindow();
      view->DestroyWindow();
    }
    QDir::setCurrent(before);
    QVERIFY(QDir(folder.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    QVERIFY(m_platform->Messages().empty());
  }

  void timerTwoRunsAndTimerOneWaitsForAMeshActivation() {
    auto view = ShowView();
    QVERIFY(view);
    auto* animation = view->findChild<QTimer*>("AnimationTimer");
    auto* mesh = view->findChild<QTimer*>("MeshTimer");
    QVERIFY(animation && mesh);
    QVERIFY(animation->isActive());
    QCOMPARE(animation->interval(), 300);
    QVERIFY(!mesh->isActive());

    int animationTicks = 0, meshTicks = 0;
    view->TimerRoutes().Register(CQOVA_GUIView::kAnimationTimer, [&] { ++animationTicks; });
    view->TimerRoutes().Register(CQOVA_GUIView::kMeshTimer, [&] { ++meshTicks; });
    QTRY_VERIFY_WITH_TIMEOUT(animationTicks >= 2, kTimerTicksMs);
    QCOMPARE(meshTicks, 0);

    QVERIFY(view->RestartTimer(CQOVA_GUIView::kMeshTimer));
    QVERIFY(mesh->isActive());
    QCOMPARE(mesh->interval(), 1000);
    QTRY_VERIFY_WITH_TIMEOUT(meshTicks >= 1, kTimerTicksMs);
    QVERIFY(!view->RestartTimer(3));

    // Closing stops both: no tick meets a view that is going.
    view->DestroyWindow();
    QVERIFY(!animation->isActive() && !mesh->isActive());
  }

  void aResizeOnlyRecordsTheSize() {
    auto view = ShowView(400, 300);
    QVERIFY(view);
    const CViewState& state = view->State();
    const double extent[] = {state.m_dXMin, state.m_dXMax, state.m_dYMin, state.m_dYMax};
    const double displayed[] = {g_pGlobalSettings->viewXMin, g_pGlobalSettings->viewXMax,
                                g_pGlobalSettings->viewYMin, g_pGlobalSettings->viewYMax};

    view->resize(520, 260);
    QTRY_COMPARE(g_pGlobalSettings->clientWidth, qRound(520 * view->devicePixelRatioF()));
    QCOMPARE(g_pGlobalSettings->clientHeight, qRound(260 * view->devicePixelRatioF()));
    QCOMPARE(view->ClientWidth(), g_pGlobalSettings->clientWidth);
    QCOMPARE(view->ClientHeight(), g_pGlobalSettings->clientHeight);

    const double extentAfter[] = {state.m_dXMin, state.m_dXMax, state.m_dYMin, state.m_dYMax};
    const double displayedAfter[] = {g_pGlobalSettings->viewXMin, g_pGlobalSettings->viewXMax,
                                     g_pGlobalSettings->viewYMin, g_pGlobalSettings->viewYMax};
    for (int i = 0; i < 4; ++i) {
      QCOMPARE(extentAfter[i], extent[i]);
      QCOMPARE(displayedAfter[i], displayed[i]);
    }
    QCOMPARE(g_pGlobalSettings->extentChanged, 0);
    QCOMPARE(g_pGlobalSettings->dataLoaded, 0);
  }

  void thePictureIsWhiteWithNothingToDraw_data() {
    QTest::addColumn<int>("loaded");
    QTest::newRow("nothing loaded") << 0;
    QTest::newRow("loaded, a scene without groups") << 1;
    QTest::newRow("shapefile layers only") << 2;
  }

  void thePictureIsWhiteWithNothingToDraw() {
    QFETCH(int, loaded);
    auto view = ShowView();
    QVERIFY(view);
    QVERIFY(view->isValid());
    g_pGlobalSettings->dataLoaded = loaded;
    // Something left in the drawing buffer from before must not show through.
    view->makeCurrent();
    QOpenGLFunctions* gl = QOpenGLContext::currentContext()->functions();
    gl->glClearColor(1.0f, 0.0f, 0.0f, 1.0f);
    gl->glClear(GL_COLOR_BUFFER_BIT);
    view->doneCurrent();
    view->OnDraw();
    QVERIFY(IsWhite(view->grabFramebuffer()));
  }

  // The conversions use the viewport of the last picture, in device pixels, with rows counted
  // from the top of the client area.
  void screenToWorldFollowsTheLastPicture() {
    auto view = ShowView(400, 300);
    QVERIFY(view);
    view->OnDraw();
    const int width = view->ClientWidth(), height = view->ClientHeight();
    double wx = 9.0, wy = 9.0, wz = 9.0;
    view->ScreenToWorld(width / 2.0, height / 2.0, &wx, &wy, &wz);
    QVERIFY(qAbs(wx) < 1e-9 && qAbs(wy) < 1e-9);
    view->ScreenToWorld(0.0, 0.0, &wx, &wy, &wz);
    QVERIFY(qAbs(wx + 1.0) < 1e-9 && qAbs(wy - 1.0) < 1e-9);  // top left

    double sx = 0, sy = 0, sz = 0;
    view->WorldToScreen(1.0, 1.0, &sx, &sy, &sz);  // y from the bottom
    QVERIFY(qAbs(sx - width) < 1e-9 && qAbs(sy - height) < 1e-9);
    int px = 0, py = 0;
    view->WorldToScreen(1.0, 1.0, px, py);  // the surface counts rows from the top
    QCOMPARE(px, width);
    QCOMPARE(py, 0);
    double backX = 0, backY = 0;
    view->ScreenToWorld(width / 4, height / 4, backX, backY);
    view->WorldToScreen(backX, backY, px, py);
    QCOMPARE(px, width / 4);
    QCOMPARE(py, height / 4);
  }

  // With data loaded the conversions go through the scene's projection of the view extent: after
  // a zoom the new extent's edge lies where the old one's did.
  void withDataLoadedTheConversionsFollowTheViewExtent() {
    auto view = ShowView(400, 300);
    QVERIFY(view);
    g_pGlobalSettings->dataLoaded = 1;
    view->OnDraw();
    const CViewState& state = view->State();
    const double midY = (state.m_dYMin + state.m_dYMax) / 2.0;
    double edgeX = 0, edgeY = 0, edgeZ = 0;
    view->WorldToScreen(state.m_dXMax, midY, &edgeX, &edgeY, &edgeZ);

    const double oldXMax = state.m_dXMax;
    view->OnViewIncreasinglyZoomIn();
    QVERIFY(state.m_dXMax < oldXMax);
    double zoomedX = 0, zoomedY = 0, zoomedZ = 0;
    view->WorldToScreen(state.m_dXMax, midY, &zoomedX, &zoomedY, &zoomedZ);
    QVERIFY2(qAbs(zoomedX - edgeX) < 1e-6, qPrintable(QString("%1 %2").arg(zoomedX).arg(edgeX)));

    double backX = 0, backY = 0, backZ = 0;
    view->ScreenToWorld(edgeX, view->ClientHeight() - edgeY, &backX, &backY, &backZ);
    double againX = 0, againY = 0, againZ = 0;
    view->WorldToScreen(backX, backY, &againX, &againY, &againZ);
    QVERIFY(qAbs(againX - edgeX) < 1e-6 && qAbs(againY - edgeY) < 1e-6);
  }

  // The GL names belong to the view's context, not to one scene: the empty scene a new project
  // starts with draws with the names the old one did, its background image with slot 2's.
  void aReplacedSceneDrawsWithTheNamesReservedInTheViewsContext() {
    auto view = ShowView();
    QVERIFY(view);
    const DrawingResources reserved = view->GetScene()->GetDrawingResources();
    QVERIFY(reserved.displayListBase != 0);
    QVERIFY(reserved.TextureName(0) != 0);
    QVERIFY(reserved.TextureName(CBackgroundImage::kTextureSlot) != 0);
    view->GetScene()->SetZScale(7.0);  // marks the old scene

    m_platform->QueueFileName(std::nullopt);  // the new project's file: cancelled
    QVERIFY(view->Router().Execute(kFileNew));
    CScene* scene = view->GetScene();
    QVERIFY(scene);
    QCOMPARE(scene->GetZScale(), 3.0);  // a fresh scene
    QVERIFY(scene->GetDrawingResources() == reserved);
    scene->Initialize(nullptr, SettingsWindow());
    QCOMPARE(scene->GetBackgroundImage()->GetTextureName(),
             reserved.TextureName(CBackgroundImage::kTextureSlot));
  }

  // The paint routine draws the image first, in the image window, and only in the plan view.
  void theBackgroundImageLiesBehindThePlanViewOnly() {
    auto view = ShowView(400, 300);
    QVERIFY(view);
    CScene* scene = view->GetScene();
    QVERIFY(scene);
    g_pGlobalSettings->dataLoaded = 1;
    scene->Initialize(nullptr, SettingsWindow());
    CBackgroundImage* image = scene->GetBackgroundImage();
    BitmapImage cells;  // 2 x 1: red, then blue
    cells.width = 2, cells.height = 1;
    cells.rowStride = BitmapRowStride(2);
    cells.pixels = {0, 0, 255, 255, 0, 0, 0, 0};
    CTempFolder folder;
    QVERIFY(WriteBitmapFile(folder.File("cells.bmp"), cells));
    view->makeCurrent();
    QCOMPARE(image->LoadBitmapFile(folder.File("cells.bmp")), 1);
    view->doneCurrent();
    view->Images().Placement().m_dImageRect = {0.0, 2.0, 0.0, 1.0};
    view->OnDraw();
    const QImage plan = view->grabFramebuffer();
    const auto pixelAt = [&](const QImage& picture, double x, double y) {
      double wx = 0, wy = 0;
      image->WorldToScreen(x, y, wx, wy);  // y from the bottom
      return picture.pixelColor(static_cast<int>(wx), picture.height() - 1 - static_cast<int>(wy));
    };
    QCOMPARE(image->GetLastWindow(), (std::array<double, 4>{0.0, 2.0, 0.0, 1.0}));
    QVERIFY(pixelAt(plan, 0.5, 0.5).red() > 240 && pixelAt(plan, 0.5, 0.5).blue() < 15);
    QVERIFY(pixelAt(plan, 1.5, 0.5).blue() > 240 && pixelAt(plan, 1.5, 0.5).red() < 15);

    scene->SetPlanView(0);
    view->OnDraw();
    QVERIFY(IsWhite(view->grabFramebuffer()));
    view->makeCurrent();
    scene->Clear();
    view->doneCurrent();
  }

  // View > Options... opens the sheet at its General page; after OK the legend takes the layer's
  // levels and the picture is drawn again.
  void viewOptionsOpensTheSheetAndOkRedraws() {
    auto view = ShowView(400, 300);
    QVERIFY(view);
    CScene* scene = view->GetScene();
    scene->Initialize(nullptr, SettingsWindow());
    CPlotLayer* layer = scene->AddLayerGroup("Plane_IJ", 0)->AddLayer("Plane_IJ", 0);
    layer->Initialize("Plane_IJ", 0, 0);
    layer->Style().contourLevels = 9;
    scene->GetColorLegend()->SetLevelCount(4);
    g_pGlobalSettings->dataLoaded = 1;
    int frames = 0;
    connect(view.get(), &QOpenGLWidget::frameSwapped, this, [&frames] { ++frames; });

    QString shownTab;
    QTimer::singleShot(0, this, [&shownTab] {
      auto* sheet = qobject_cast<CPSDisplayPmt*>(QApplication::activeModalWidget());
      if (!sheet) return;
      const auto* tabs = sheet->findChild<QTabWidget*>();
      shownTab = tabs->tabText(tabs->currentIndex());
      sheet->OkButton()->click();
    });
    QVERIFY(view->Router().Execute(kViewOptions));
    QCOMPARE(shownTab, QString("General"));
    QCOMPARE(scene->GetColorLegend()->GetLevelCount(), 9);
    QVERIFY(frames > 0);
    view->makeCurrent();
    scene->Clear();
    view->doneCurrent();
  }

  // A 3D slider turns the scene and the view draws it at once, before anything is applied.
  void aSliderOfTheSheetRepaintsTheViewAtOnce() {
    CPaintCountingView view;
    view.setGeometry(0, 0, 400, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    CScene* scene = view.GetScene();
    scene->Initialize(nullptr, SettingsWindow());
    scene->SetPlanView(0);
    g_pGlobalSettings->dataLoaded = 1;
    const int& frames = view.paints;

    int framesAfterSlide = -1;
    double angleWhenDrawn = 0.0;
    QTimer::singleShot(0, this, [&] {
      auto* sheet = qobject_cast<CPSDisplayPmt*>(QApplication::activeModalWidget());
      if (!sheet) return;
      QSlider* slider = nullptr;
      for (QSlider* candidate : sheet->findChildren<QSlider*>())
        if (candidate->accessibleName() == "X") slider = candidate;
      if (!slider) return sheet->reject();
      // Beside the view, which a sheet over it would hide from the screen and so from drawing.
      sheet->move(view.frameGeometry().right() + 40, view.frameGeometry().top());
      // Until the view has drawn once with the sheet beside it, however long the window system
      // takes to show both.
      const int shown = frames;
      view.update();
      if (!QTest::qWaitFor([&] { return frames > shown; }, kTimerTicksMs)) return sheet->reject();
      // Qt turns a repaint within one screen refresh of the last picture into a later update;
      // the slider's picture is to come at once, so it comes after that refresh. A busier machine
      // only waits longer.
      QTest::qWait(1 + int(std::ceil(1000.0 / view.screen()->refreshRate())));
      const int before = frames;
      slider->setValue(45);  // as a drag ends there
      framesAfterSlide = frames - before;
      angleWhenDrawn = scene->GetRotationX();
      sheet->reject();
    });
    view.OpenDisplayOptions(CPSDisplayPmt::k3DRotationPage);
    QVERIFY2(framesAfterSlide > 0, qPrintable(QString::number(framesAfterSlide)));
    QCOMPARE(angleWhenDrawn, 45.0);
    // Cancel does not turn it back.
    QCOMPARE(scene->GetRotationX(), 45.0);
    view.makeCurrent();
    scene->Clear();
    view.doneCurrent();
  }

  void theCursorFollowsTheToolModeAndStage() {
    auto view = ShowView();
    QVERIFY(view);
    struct Step {
      int mode, stage;
      QPoint hotSpot;
    } steps[] = {{2, 0, {16, 14}}, {1, 0, {9, 8}},  {7, 0, {14, 14}}, {7, 1, {14, 14}},
                 {7, 2, {0, 0}},   {21, 0, {0, 0}}, {13, 0, {0, 0}}};
    QImage previous;
    for (const Step& step : steps) {
      view->Tools().m_nToolMode = step.mode;
      view->Tools().m_nToolStage = step.stage;
      QMouseEvent move(QEvent::MouseMove, QPointF(30, 40), view->mapToGlobal(QPointF(30, 40)),
                       Qt::NoButton, Qt::NoButton, Qt::NoModifier);
      QCoreApplication::sendEvent(view.get(), &move);
      const QCursor cursor = view->cursor();
      QCOMPARE(cursor.shape(), Qt::BitmapCursor);
      QCOMPARE(cursor.hotSpot(), step.hotSpot);
      QCOMPARE(cursor.pixmap().size(), QSize(32, 32));
      const QImage picture = cursor.pixmap().toImage();
      QVERIFY2(picture != previous,
               qPrintable(QString("mode %1 stage %2 shows the cursor before it")
                              .arg(step.mode)
                              .arg(step.stage)));
      previous = picture;
    }
  }

  void theViewsCommandsAreBuiltAndFollowTheirRules() {
    CQOVA_GUIView view;
    CCommandRouter& router = view.Router();
    QVERIFY(router.IsBuilt(kViewIncreasinglyZoomIn) && router.IsBuilt(kViewIncreasinglyZoomOut));
    QVERIFY(router.IsBuilt(kViewOptions));
    CCmdUI options(kViewOptions);
    router.Update(options);
    QVERIFY(!options.IsEnabled());
    CCmdUI zoom(kViewIncreasinglyZoomIn);
    router.Update(zoom);
    QVERIFY(!zoom.IsEnabled());
    g_pGlobalSettings->dataLoaded = 1;
    CCmdUI zoomLoaded(kViewIncreasinglyZoomIn);
    router.Update(zoomLoaded);
    QVERIFY(zoomLoaded.IsEnabled());
    QVERIFY(router.Execute(kViewIncreasinglyZoomIn));
    QCOMPARE(view.State().m_dXMax - view.State().m_dXMin, 80.0);

    // Save Project File is the view's own, with the needs-data rule.
    QVERIFY(router.IsBuilt(kFileSaveProjectFile));
    CCmdUI save(kFileSaveProjectFile);
    view.OnUpdateNeedsData(save);
    QVERIFY(save.IsEnabled());
    g_pGlobalSettings->dataLoaded = 0;
    CCmdUI saveUnloaded(kFileSaveProjectFile);
    view.OnUpdateNeedsData(saveUnloaded);
    QVERIFY(!saveUnloaded.IsEnabled());
  }

  // The document's updates reach the tree-click handler with the tree-click hint only, once,
  // while the click's action code waits in the settings.
  void onlyTheTreeClickHintCarriesOutATreeClick() {
    CQOVA_GUIView view;
    view.OnUpdate(CQOVA_GUIView::kTreeClickHint);  // nothing to carry it out yet
    std::vector<int> codes;
    view.SetTreeClickHandler([&codes] { codes.push_back(g_pGlobalSettings->treeAction); });
    g_pGlobalSettings->treeAction = 2;
    for (const int hint : {0, 1, 89, 91, 101}) view.OnUpdate(hint);
    QVERIFY(codes.empty());
    view.OnUpdate(CQOVA_GUIView::kTreeClickHint);
    g_pGlobalSettings->treeAction = 0;
    view.OnUpdate(CQOVA_GUIView::kTreeClickHint);
    QCOMPARE(codes, (std::vector<int>{2, 0}));
    view.SetTreeClickHandler({});
    view.OnUpdate(CQOVA_GUIView::kTreeClickHint);
    QCOMPARE(codes.size(), std::size_t(2));
  }

  // The refresh reaches the frame's XY graph and the 3D Plot Control bar.
  void theVariableDisplayWritesTheFramesGraphAndPlaneBar() {
    CMainFrame frame;
    frame.resize(600, 400);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    CQOVA_GUIView* view = frame.GetView();
    CGlobalSettings& settings = *g_pGlobalSettings;
    const std::string project = "/data/river";
    settings.projectBasePath = project;
    settings.modelMode = NumberOf(ModelMode::ThreeD);
    settings.levelCount = 3;
    settings.variableName = "Water Depth";
    settings.variableParent = "Flow Results";
    CCaseData* caseData = view->DataStore().AddCaseData(project, 0);
    caseData->AddMeshBlock(project, 0, 4, 3, 1);
    caseData->AddDataSet(project, 0, 4, 3, 1);
    caseData->GetDataSet(project)->AddVariable("Water Depth", 0, 4, 3, 1);
    CVariable* depth = caseData->GetDataSet(project)->GetVariable("Water Depth");
    depth->SetValue(0, -0.3);
    depth->SetValue(1, 2.5);
    view->GetScene()->AddLayerGroup("Plane_IJ", 0)->AddLayer(project, 88888);
    QVERIFY(g_sliderPlane && g_editPlaneName);
    g_sliderPlane->setRange(1, 3);
    g_sliderPlane->setValue(1);

    // The move to the top plane reaches the plane number, whose layers file this case lacks.
    m_platform->ExpectNotice();
    view->RefreshVariableDisplay();
    QCOMPARE(m_platform->Messages().size(), std::size_t{1});
    QCOMPARE(m_platform->Messages()[0].caption, std::string("QOVA-GUI-Error"));
    const CGraphModel& graph = frame.m_wndXYPlot->Graph()->Model();
    QCOMPARE(graph.GraphTitle(), std::string("Water Depth in I Direction"));
    QCOMPARE(graph.Axis(CGraphModel::EAxis::X).title,
             std::string("Cross Section Number in I Direction"));
    QCOMPARE(graph.Axis(CGraphModel::EAxis::Left).min, 0.0);
    QCOMPARE(graph.Axis(CGraphModel::EAxis::Left).max, 2.5);
    QCOMPARE(graph.SectionPointCount(), 3);
    // The surface's plane is the top one.
    QCOMPARE(g_sliderPlane->value(), 3);
    QCOMPARE(g_editPlaneName->text(), QString("Water Depth"));
    QCOMPARE(view->Planes().m_nPlaneIJ, 3);
  }

  void withoutAnOpenGLContextOneMessageAndNoDrawing() {
    m_platform->ExpectNotice();
    // A kind of context the desktop cannot make.
    QSurfaceFormat impossible = QSurfaceFormat::defaultFormat();
    impossible.setRenderableType(QSurfaceFormat::OpenVG);
    CQOVA_GUIView view;
    view.setFormat(impossible);
    view.resize(300, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    if (view.isValid()) QSKIP("the driver made a context of that version after all");
    QTRY_COMPARE(m_platform->Messages().size(), std::size_t(1));
    view.resize(320, 240);
    view.hide();
    view.show();
    view.OnDraw();
    QCoreApplication::sendPostedEvents();
    QCOMPARE(m_platform->Messages().size(), std::size_t(1));
    QCOMPARE(m_platform->Messages()[0].caption, std::string("Error"));
    QCOMPARE(m_platform->Messages()[0].icon, MessageIcon::Stop);
    QVERIFY(!view.findChild<QTimer*>("AnimationTimer")->isActive());
    view.DestroyWindow();
  }
};

QOVA_QTEST_MAIN(QOVA_GUIViewTest)

#include "QOVA_GUIViewTest.moc"
