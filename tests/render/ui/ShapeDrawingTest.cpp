// The shapes of the shapefile layers and the scatter and measured points drawn by the scene into
// a real OpenGL context and read back as pixels: 200 x 200 framebuffer pixels over the model
// square 0 to 100 (two pixels a unit), no margins, white background.

#include <GL/gl.h>

#include <QImage>
#include <QOpenGLWidget>
#include <QtTest>
#include <functional>
#include <utility>
#include <vector>

#include "PlanPicture.h"
#include "QtTestMain.h"
#include "SettingsScope.h"
#include "SettingsWindow.h"
#include "ShapeFixtures.h"
#include "TempFolder.h"
#include "formats/ShapeFile.h"
#include "model/ColorRamp.h"
#include "model/MeshNode.h"
#include "model/ShapeObject.h"
#include "render/DrawingResources.h"
#include "render/Scene.h"
#include "view/ViewFrame.h"

// A survey point's member `slots` would be taken by Qt's keyword of that name.
#undef slots
#include "model/CrossSectionLine.h"

namespace {

constexpr int kSize = 200;

QString Describe(const QColor& got, const QColor& want) {
  return QString("%1 for %2").arg(got.name(), want.name());
}

// The pixel at the model point (x, y).
QColor At(const QImage& picture, double x, double y) {
  return picture.pixelColor(static_cast<int>(x * 2),
                            picture.height() - 1 - static_cast<int>(y * 2));
}

QColor RampAt(double value, double min, double max) {
  float r, g, b;
  ValueToRampColor(value, min, max, kBlueToRedColorMap, 0, r, g, b);
  return QColor::fromRgbF(r, g, b);
}

using Points = std::vector<std::pair<double, double>>;

// Model coordinates; the origin (1000, 2000) brings them into the picture.
CShapeObject Shape(int type, const Points& points) {
  CShapeObject shape;
  shape.shapeType = type;
  shape.SetVertexCount(static_cast<int>(points.size()));
  for (std::size_t i = 0; i < points.size(); ++i) {
    shape.x[i] = 1000.0 + points[i].first;
    shape.y[i] = 2000.0 + points[i].second;
  }
  return shape;
}

const QColor kWhite(255, 255, 255);
const QColor kMagenta(255, 0, 255);

}  // namespace

class ShapeDrawingTest : public QObject {
  Q_OBJECT

 private:
  // The model square over the whole widget, with the settings' origin and model.
  static FrameSettings Frame() {
    FrameSettings frame = MakeFrameSettings(*g_pGlobalSettings, 0.0, 100.0, 0.0, 100.0);
    frame.window = {kSize, kSize, 0, 0, 0, 0};
    return frame;
  }
  // The scene's shapes and points with its projection of the model square.
  QImage Picture(CScene& scene, std::function<void(CScene&)> draw) {
    m_widget->draw = [&] {
      scene.SetViewportSize(kSize, kSize, 0, 0, 0, 0);
      scene.SetProjection(0.0, 100.0, 0.0, 100.0, 100.0, 100.0);
      draw(scene);
    };
    QImage picture = m_widget->grabFramebuffer();
    m_widget->draw = nullptr;
    return picture;
  }
  QImage Shapes(CScene& scene) {
    return Picture(scene, [](CScene& s) { s.DrawShapes(Frame()); });
  }
  // Display lists go with the context that made them.
  void Release(std::unique_ptr<CScene>& scene) {
    m_widget->makeCurrent();
    scene.reset();
    m_widget->doneCurrent();
  }
  float LineStep() {
    m_widget->makeCurrent();
    GLfloat step = 1.0f;
    glGetFloatv(GL_LINE_WIDTH_GRANULARITY, &step);
    m_widget->doneCurrent();
    return step;
  }
  // A stored size that gives at least `pixels` of line width.
  int SizeFor(double pixels) { return static_cast<int>(std::ceil(pixels / LineStep())); }

  std::unique_ptr<CSettingsScope> m_settings;
  std::unique_ptr<CSceneFrameWidget> m_widget;

 private Q_SLOTS:
  void initTestCase() {
    m_settings = std::make_unique<CSettingsScope>();
    m_widget = std::make_unique<CSceneFrameWidget>();
    m_widget->setFixedSize(kSize, kSize);
    m_widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_widget.get()));
    QVERIFY(m_widget->isValid());
    QCOMPARE(m_widget->devicePixelRatio(), 1.0);
  }

  void init() {
    CGlobalSettings& s = **m_settings;
    s = CGlobalSettings();
    s.clientWidth = kSize, s.clientHeight = kSize;
    s.modelXMin = 0, s.modelXMax = 100, s.modelYMin = 0, s.modelYMax = 100;
    s.originX = 1000, s.originY = 2000, s.originZ = 0;
  }

  void cleanupTestCase() {
    m_widget.reset();
    m_settings.reset();
  }

  void aFilledShapeIsItsFillAtSevenTenthsOverWhiteInsideItsOutline() {
    std::vector<CShapeObject> shapes = {
        Shape(5, {{20, 20}, {80, 20}, {80, 80}, {20, 80}, {20, 20}})};
    shapes[0].fillColour = 0x0000ff;  // red
    shapes[0].lineColour = 0x000000;
    shapes[0].size = SizeFor(4);
    auto scene = std::make_unique<CScene>();
    scene->SetShapes(shapes.data(), 1);
    const QImage picture = Shapes(*scene);
    const QColor blended(255, 77, 77);  // 0.7 red + 0.3 white
    QVERIFY2(IsNear(At(picture, 50, 50), blended, 3),
             qPrintable(Describe(At(picture, 50, 50), blended)));
    QVERIFY(IsNear(At(picture, 50, 20), Qt::black, 40));  // the outline
    QVERIFY(IsNear(At(picture, 80, 60), Qt::black, 40));
    QVERIFY(IsNear(At(picture, 10, 50), kWhite, 0));
    QVERIFY(IsNear(At(picture, 90, 90), kWhite, 0));

    // A fill changed in place is shown in the next frame.
    shapes[0].fillColour = 0xff0000;  // blue
    const QImage changed = Shapes(*scene);
    QVERIFY(IsNear(At(changed, 50, 50), QColor(77, 77, 255), 3));
    // Hidden, it is not drawn at all.
    shapes[0].shown = 0;
    QVERIFY(IsNear(At(Shapes(*scene), 50, 50), kWhite, 0));
    Release(scene);
  }

  void aCountysHoleShowsTheBackgroundAndItsRingTheFill() {
    // The counties as a GIS converter writes them, read back through the shapefile reader.
    CTempFolder folder;
    QVERIFY(WriteGisCounties(folder.File("counties")));
    CShapeFile file;
    QCOMPARE(file.Open(folder.File("counties")), 1);
    std::vector<CShapeObject> shapes = file.Shapes();
    for (CShapeObject& shape : shapes) {
      shape.fillColour = 0xff0000;  // blue
      shape.size = 0;
      shape.lineColour = 0xff0000;
    }
    CGlobalSettings& s = **m_settings;
    s.originX = s.originY = 0;
    auto scene = std::make_unique<CScene>();
    scene->SetShapes(shapes.data(), 1);
    const QImage picture = Shapes(*scene);
    const QColor fill(77, 77, 255);
    QVERIFY2(IsNear(At(picture, 5, 5), kWhite, 0), qPrintable(Describe(At(picture, 5, 5), kWhite)));
    QVERIFY2(IsNear(At(picture, 1.5, 5), fill, 3), qPrintable(Describe(At(picture, 1.5, 5), fill)));
    QVERIFY(IsNear(At(picture, 8.5, 8.5), fill, 3));
    QVERIFY(IsNear(At(picture, 22, 2), fill, 3));  // the island
    QVERIFY(IsNear(At(picture, 15, 5), kWhite, 0));

    // The layer drawn last lies on top: a red square over the blue neighbour, then under it.
    std::vector<CShapeObject> layers = {shapes[1], shapes[1]};
    layers[1].x = {10, 10, 20, 20, 10};
    layers[1].y = {2, 8, 8, 2, 2};
    layers[1].fillColour = 0x0000ff;
    layers[1].size = 0;
    scene->SetShapes(layers.data(), 2);
    QVERIFY(IsNear(At(Shapes(*scene), 15, 5), QColor(202, 23, 77), 3));
    std::swap(layers[0], layers[1]);
    scene->SetShapes(layers.data(), 2);
    QVERIFY(IsNear(At(Shapes(*scene), 15, 5), QColor(77, 23, 202), 3));
    Release(scene);
  }

  void fourVerticesAreDrawnAsOnePolygonAndFiveThroughTheTessellator() {
    // A dart whose reflex corner (40, 22) follows the first corner: drawn as one polygon its
    // notch is filled, cut by the tessellator it stays white.
    const Points dart = {{70, 10}, {40, 22}, {40, 70}, {10, 10}};
    Points ring = dart;
    ring.push_back(dart.front());
    for (const Points& points : {dart, ring}) {
      std::vector<CShapeObject> shapes = {Shape(5, points)};
      shapes[0].fillColour = 0xff0000;  // blue
      shapes[0].lineColour = 0xff0000;
      shapes[0].size = 0;
      auto scene = std::make_unique<CScene>();
      scene->SetShapes(shapes.data(), 1);
      const QImage picture = Shapes(*scene);
      const QColor blended(77, 77, 255);
      QVERIFY(IsNear(At(picture, 30, 34), blended, 3));  // inside the dart
      const QColor notch = At(picture, 50, 34);
      // The fan's two triangles both cover the notch: blue laid on twice.
      const QColor twice(23, 23, 255);
      if (points.size() == 4)
        QVERIFY2(IsNear(notch, twice, 3), qPrintable(Describe(notch, twice)));
      else
        QVERIFY2(IsNear(notch, kWhite, 0), qPrintable(Describe(notch, kWhite)));
      Release(scene);
    }
  }

  void measuredOutlinesTakeRampColoursAndLinesTheirLayerColour() {
    (*m_settings)->shapeFileCount = 3;
    const int size = SizeFor(6);
    std::vector<CShapeObject> shapes = {
        Shape(15, {{10, 10}, {60, 10}, {60, 40}, {10, 40}}),  // M 0, 0, 10, 10
        Shape(13, {{10, 60}, {90, 60}}),                      // measured, layer 3
        Shape(13, {{10, 75}, {90, 75}}),                      // measured, layer 1
        Shape(3, {{10, 90}, {90, 90}})};                      // no measures
    shapes[0].filled = 0;
    shapes[0].m = {0, 0, 10, 10};
    shapes[0].bounds[3] = 0, shapes[0].bounds[7] = 10;
    shapes[1].layerNumber = 3, shapes[1].bounds[3] = 1, shapes[1].bounds[7] = 2;
    shapes[2].layerNumber = 1, shapes[2].bounds[3] = 1, shapes[2].bounds[7] = 2;
    shapes[3].lineColour = 0x00ff00;  // green
    for (CShapeObject& shape : shapes) shape.size = size;
    auto scene = std::make_unique<CScene>();
    scene->SetShapes(shapes.data(), 4);
    const QImage picture = Shapes(*scene);
    const std::vector<std::tuple<double, double, QColor>> expected = {
        {35, 10, RampAt(0, 0, 10)},    {35, 40, RampAt(10, 0, 10)},
        {60, 25, QColor(128, 0, 128)},  // GL mixes the ends' colours along a side
        {50, 60, RampAt(0, 0, 2)},     {50, 75, RampAt(2, 0, 2)},
        {50, 90, QColor(0, 255, 0)},   {35, 25, kWhite}};
    for (const auto& [x, y, want] : expected) {
      const QColor got = At(picture, x, y);
      QVERIFY2(IsNear(got, want, 24),
               qPrintable(QString("(%1, %2): ").arg(x).arg(y) + Describe(got, want)));
    }
    Release(scene);
  }

  void theHighlightedShapeIsOutlinedInMagentaOverItsOwnFill() {
    std::vector<CShapeObject> shapes = {
        Shape(5, {{20, 20}, {80, 20}, {80, 80}, {20, 80}, {20, 20}}), Shape(1, {{90, 90}})};
    shapes[0].fillColour = 0x00ff00;
    shapes[0].lineColour = 0x000000;
    shapes[0].size = SizeFor(4);
    shapes[0].highlighted = 1;
    auto scene = std::make_unique<CScene>();
    scene->SetShapes(shapes.data(), 2);
    const QImage picture = Shapes(*scene);
    QVERIFY(IsNear(At(picture, 50, 50), QColor(77, 255, 77), 3));  // the fill stays
    QVERIFY2(IsNear(At(picture, 50, 20), kMagenta, 24),
             qPrintable(Describe(At(picture, 50, 20), kMagenta)));
    QVERIFY(IsNear(At(picture, 20, 50), kMagenta, 24));

    // The highlight moves to the point: a filled magenta square marker.
    shapes[0].highlighted = 0;
    shapes[1].highlighted = 1;
    shapes[1].markerIndex = 8;
    shapes[1].pointSizeScale = 50;  // radius 2 units
    const QImage moved = Shapes(*scene);
    QVERIFY2(IsNear(At(moved, 50, 20), Qt::black, 40),
             qPrintable(Describe(At(moved, 50, 20), Qt::black)));
    QVERIFY(IsNear(At(moved, 90, 90), kMagenta, 3));
    Release(scene);
  }

  void scatterPointsByElevationAndTheMeasuredPointsInBlack() {
    std::vector<CMeshNode> points(3);
    points[0].Set(1020, 2050, 4.0, 0);
    points[1].Set(1050, 2050, 8.0, 0);
    points[2].Set(1080, 2050, 12.0, 0);
    CCrossSectionLine section;
    section.AddPoint(1050, 2020, 0.0, 0);
    auto scene = std::make_unique<CScene>();
    scene->SetScatterPoints(points.data(), 3);
    scene->SetMeasuredPoints(&section);
    const auto draw = [](CScene& s) { s.DrawScatterPoints(Frame()); };
    QImage picture = Picture(*scene, draw);
    QVERIFY(IsNear(At(picture, 20.25, 50.25), QColor(0, 0, 255), 3));
    QVERIFY(IsNear(At(picture, 50.25, 50.25), QColor(0, 255, 0), 3));
    QVERIFY(IsNear(At(picture, 80.25, 50.25), QColor(255, 0, 0), 3));
    QVERIFY(IsNear(At(picture, 50.25, 20.25), kWhite, 0));  // the section is not shown yet

    scene->SetMeasuredPointsShown(1);
    scene->SetScatterByElevation(0);  // the scatter colour, magenta
    picture = Picture(*scene, draw);
    QVERIFY(IsNear(At(picture, 50.25, 20.25), Qt::black, 3));
    QVERIFY(IsNear(At(picture, 20.25, 50.25), kMagenta, 3));

    // Without scatter points the measured points go too: both belong to one step.
    scene->ClearScatterPoints();
    picture = Picture(*scene, draw);
    QVERIFY(IsNear(At(picture, 50.25, 20.25), kWhite, 0));
    Release(scene);
  }

  void theFrameDrawsShapesAndPointsWhileTheirSwitchesAreOn() {
    std::vector<CShapeObject> shapes = {Shape(5, {{20, 20}, {40, 20}, {40, 40}, {20, 40}})};
    shapes[0].fillColour = 0x0000ff;
    std::vector<CMeshNode> points(1);
    points[0].Set(1070, 2070, 1.0, 0);
    auto scene = std::make_unique<CScene>();
    scene->Initialize(nullptr, SettingsWindow());
    CPlotLayer* layer = scene->AddLayerGroup("mesh", 0)->AddLayer("mesh", 0);
    layer->Initialize("mesh", 0, 0);
    layer->SetVisible(0);
    scene->GetColorLegend()->SetVisible(0);
    scene->SetShapes(shapes.data(), 1);
    scene->SetScatterPoints(points.data(), 1);
    const auto frame = [](CScene& s) { s.Render(Frame()); };
    QImage picture = Picture(*scene, frame);
    QVERIFY(IsNear(At(picture, 30, 30), QColor(255, 77, 77), 3));
    QVERIFY(IsNear(At(picture, 70.25, 70.25), QColor(0, 0, 255), 3));

    scene->SetShapesShown(0);
    scene->SetNumberOrShowFlag(0);
    picture = Picture(*scene, frame);
    QVERIFY(IsNear(At(picture, 30, 30), kWhite, 0));
    QVERIFY(IsNear(At(picture, 70.25, 70.25), kWhite, 0));
    Release(scene);
  }
};

QOVA_QTEST_MAIN(ShapeDrawingTest)

#include "ShapeDrawingTest.moc"
