// A plot layer's picture at the detail its pixels need, drawn into a real OpenGL context as the
// scene projects it: a 200 x 200 window without margins showing a displayed extent, the frame's
// settings telling the drawing what the window shows. Each picture is compared with the same
// frame drawn at full detail, every cell and every mesh line.

#include <GL/gl.h>

#include <QtTest>
#include <cmath>
#include <functional>
#include <memory>

#include "PlanPicture.h"
#include "QtTestMain.h"
#include "SettingsScope.h"
#include "model/MeshBlock.h"
#include "model/Variable.h"
#include "render/PlotLayer.h"
#include "render/PlotLayerDrawing.h"
#include "render/SceneProjection.h"
#include "render/WindowProjection.h"

namespace {

constexpr int kSize = 200;
// The model sits far from 0, with the origin at its first node.
constexpr double kOriginX = 25000.0, kOriginY = -4000.0;

// NI x NJ nodes at (x(i), y(j)) from the origin, a smooth field over them, a second one for a
// variable switch, a bed at 0; dead nodes where `dead` says.
class CDetailLayer {
 public:
  CDetailLayer(int ni, int nj, std::function<double(int)> x, std::function<double(int)> y,
               std::function<bool(int, int)> dead = nullptr) {
    m_mesh.SetUp("mesh", 0, ni, nj, 1);
    {
      CMeshNodeEdit nodes = m_mesh.EditNodes();
      for (int j = 0; j < nj; ++j)
        for (int i = 0; i < ni; ++i)
          nodes.Node(i, j).Set(kOriginX + x(i), kOriginY + y(j), 0.0,
                               dead && dead(i, j) ? m_mesh.deadCode : m_mesh.normalCode);
    }
    m_mesh.BuildCellList();
    m_values.SetUp("Velocity Magnitude", 0, ni, nj, 1);
    m_other.SetUp("Water Depth", 1, ni, nj, 1);
    m_bed.SetUp("Initial Bed Elevation", 2, ni, nj, 1);
    for (int j = 0; j < nj; ++j)
      for (int i = 0; i < ni; ++i) {
        const int k = j * ni + i;
        m_values.SetValue(k, std::sin(x(i) / 17.0) + std::cos(y(j) / 23.0));
        m_other.SetValue(k, 1.0 - std::cos(x(i) / 31.0));
      }
    layer.Initialize("Plane_IJ", 0, 0);
    const int nk = 1;
    layer.SetGrid(m_mesh.Nodes().data(), m_mesh.ni, m_mesh.nj, nk);
    layer.SetCells(&m_mesh.cells, m_mesh.cellCount);
    layer.SetVariableValues(&m_values);
    layer.SetElevationValues(&m_bed);
    layer.SetDisplayRange(-2.0, 2.0);
    PlotLayerStyle& style = layer.Style();
    style.meshLines = 0;
    style.boundary = 0;
  }

  void ShowOtherVariable() {
    layer.SetVariableValues(&m_other);
    layer.SetDisplayRange(0.0, 2.0);
  }
  double OtherValue(int k) const { return m_other.GetValue(k); }

  CPlotLayer layer{"Plane_IJ", 0};

 private:
  CMeshBlock m_mesh;
  CVariable m_values, m_other, m_bed;
};

double Unit(int n) { return n; }

// The frame of a window of kSize pixels showing the square extent from (x0, y0), `side` wide.
FrameSettings FrameOver(double x0, double y0, double side) {
  FrameSettings frame;
  frame.window = {kSize, kSize, 0, 0, 0, 0};
  frame.xMin = x0, frame.xMax = x0 + side, frame.yMin = y0, frame.yMax = y0 + side;
  frame.originX = kOriginX, frame.originY = kOriginY;
  frame.modelXMax = frame.modelYMax = 1000.0;
  return frame;
}

// How many pixels are darker than middle grey: covered by black mesh lines.
double DarkShare(const QImage& image) {
  int dark = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
  return double(dark) / (image.width() * image.height());
}

// Whether the two pictures agree on every pixel left of column `columns`.
bool SameColumns(const QImage& a, const QImage& b, int columns) {
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < columns; ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) return false;
  return true;
}

}  // namespace

class PlotLayerDetailTest : public QObject {
  Q_OBJECT

 private:
  // The layer in the frame, as the scene projects the frame's extent; at full detail or at the
  // detail of the frame's pixels.
  QImage Picture(CPlotLayer& layer, const FrameSettings& frame, bool fullDetail = false) {
    m_picture->SetView([frame] {
      CSceneProjection projection;
      projection.SetWindow(frame.window);
      ProjectionRequest request;
      request.xMin = frame.xMin, request.xMax = frame.xMax;
      request.yMin = frame.yMin, request.yMax = frame.yMax;
      request.modelWidth = frame.ModelWidth(), request.modelHeight = frame.ModelHeight();
      projection.Compute(request);
      LoadProjection(projection.GetViewport(), projection.GetProjection(),
                     projection.GetModelView());
    });
    m_drawing->SetFullDetail(fullDetail);
    const CPlanImage image =
        m_picture->Picture([&] { m_drawing->Draw(layer, frame, LayerFrameFlags{}); });
    m_drawing->SetFullDetail(false);
    return image.Image();
  }

  std::unique_ptr<CSettingsScope> m_settings;
  std::unique_ptr<CPlanPicture> m_picture;
  std::unique_ptr<CPlotLayerDrawing> m_drawing;

 private slots:
  void init() {
    m_settings = std::make_unique<CSettingsScope>();
    m_picture = std::make_unique<CPlanPicture>(kSize, kSize, 1.0);
    QVERIFY(m_picture->Open());
    m_picture->makeCurrent();
    m_drawing = std::make_unique<CPlotLayerDrawing>();
  }
  void cleanup() {
    m_picture->makeCurrent();
    m_drawing.reset();
    m_picture->doneCurrent();
    m_picture.reset();
    m_settings.reset();
  }

  // Cells 2 pixels square (or, with mesh lines, 8) over the first 128 pixels, a quarter of a
  // pixel wide in the rest: the square cells are drawn exactly as at full detail, pixel for
  // pixel, while the narrow ones are drawn coarser.
  void cellsOfTwoPixelsOrMoreShowAsAtFullDetail_data() {
    QTest::addColumn<double>("side");
    QTest::addColumn<bool>("meshLines");
    QTest::newRow("shading, cells of 2 pixels") << 2.0 << false;
    QTest::newRow("shading and mesh lines, cells of 8 pixels") << 8.0 << true;
  }
  void cellsOfTwoPixelsOrMoreShowAsAtFullDetail() {
    QFETCH(double, side);
    QFETCH(bool, meshLines);
    const int squareCells = int(128 / side);
    const auto x = [=](int i) {
      return i <= squareCells ? side * i : side * squareCells + 0.25 * (i - squareCells);
    };
    const int ni = squareCells + 1 + int((kSize - side * squareCells) / 0.25);
    CDetailLayer grid(ni, int(kSize / side) + 1, x, [=](int j) { return side * j; });
    grid.layer.Style().meshLines = meshLines ? 1 : 0;
    const FrameSettings frame = FrameOver(0.0, 0.0, kSize);
    const QImage full = Picture(grid.layer, frame, true);
    const int fullSteps = m_drawing->GetStepBuildCount();
    const QImage detailed = Picture(grid.layer, frame);
    QVERIFY(m_drawing->GetStepBuildCount() > fullSteps);  // coarser steps were needed
    QVERIFY(SameColumns(full, detailed, int(side * squareCells) - 1));
  }

  // Zoomed in to cells of 8 pixels, at places all over the mesh: the tiles out of sight are left
  // out and nothing else changes, contours, dry patches and mesh lines included.
  void aZoomedInPictureIsTheFullPicture_data() {
    QTest::addColumn<double>("x0");
    QTest::addColumn<double>("y0");
    QTest::newRow("first corner") << -5.0 << -5.0;
    QTest::newRow("inside") << 150.0 << 80.0;
    QTest::newRow("far corner") << 265.0 << 262.0;
  }
  void aZoomedInPictureIsTheFullPicture() {
    QFETCH(double, x0);
    QFETCH(double, y0);
    CDetailLayer grid(300, 300, Unit, Unit);
    CVariable depth;
    depth.SetUp("Water Depth", 3, 300, 300, 1);
    for (int k = 0; k < 300 * 300; ++k) depth.SetValue(k, (k % 300 + k / 300) % 37 < 5 ? 0.0 : 1.0);
    grid.layer.SetWaterDepthValues(&depth);
    PlotLayerStyle& style = grid.layer.Style();
    style.meshLines = 1;
    style.contour = 1;
    style.contourType = 0;  // lines over the shading
    const FrameSettings frame = FrameOver(x0, y0, 25.0);
    const QImage full = Picture(grid.layer, frame, true);
    const QImage detailed = Picture(grid.layer, frame);
    QVERIFY(DarkShare(full) > 0.05);  // the lines are there to compare
    QCOMPARE(detailed, full);
  }

  // However far out the view is zoomed, the mesh lines leave more than half of the pixels
  // clear; at full detail they would not.
  void zoomedOutMeshLinesCoverLessThanHalfThePicture_data() {
    QTest::addColumn<double>("pixelsPerCell");
    for (const double pixels : {0.5, 0.75, 1.0, 1.5, 2.5, 3.5, 4.4})
      QTest::newRow(qPrintable(QString("%1 pixels a cell").arg(pixels))) << pixels;
  }
  void zoomedOutMeshLinesCoverLessThanHalfThePicture() {
    QFETCH(double, pixelsPerCell);
    CDetailLayer grid(401, 401, Unit, Unit);
    PlotLayerStyle& style = grid.layer.Style();
    style.shading = 0;
    style.meshLines = 1;
    const FrameSettings frame = FrameOver(0.0, 0.0, kSize / pixelsPerCell);
    const double share = DarkShare(Picture(grid.layer, frame));
    QVERIFY2(share < 0.5, qPrintable(QString::number(share)));
    if (pixelsPerCell < 1.0) QVERIFY(DarkShare(Picture(grid.layer, frame, true)) > 0.5);
  }

  // Zooming and panning build nothing once each view has been seen; another variable of the
  // same grid rewrites the colours and keeps the positions and the index sets.
  void aZoomOrPanBuildsNothingAndAVariableSwitchOnlyColours() {
    CDetailLayer grid(300, 300, Unit, Unit);
    grid.layer.Style().meshLines = 1;
    const FrameSettings views[] = {FrameOver(0, 0, 300), FrameOver(100, 100, 30),
                                   FrameOver(180, 40, 30), FrameOver(60, 60, 120)};
    for (const FrameSettings& view : views) Picture(grid.layer, view);
    const int built = m_drawing->GetBuildCount();
    const int positions = m_drawing->GetPositionBuildCount();
    const int colours = m_drawing->GetColourBuildCount();
    const int steps = m_drawing->GetStepBuildCount();
    QCOMPARE(positions, 1);
    QCOMPARE(colours, 1);
    for (const FrameSettings& view : views) Picture(grid.layer, view);
    QCOMPARE(m_drawing->GetBuildCount(), built);

    grid.ShowOtherVariable();
    const QImage picture = Picture(grid.layer, views[1]);  // 100 to 130: 6.67 pixels a cell
    QCOMPARE(m_drawing->GetColourBuildCount(), colours + 1);
    QCOMPARE(m_drawing->GetPositionBuildCount(), positions);
    QCOMPARE(m_drawing->GetStepBuildCount(), steps);
    // The cell from node (105, 105): its centre, on the diagonal, shows the new values there.
    float r, g, b;
    const double value = (grid.OtherValue(105 * 300 + 105) + grid.OtherValue(106 * 300 + 106)) / 2;
    grid.layer.ValueToColor(value, 0.0, 2.0, r, g, b);
    const int centre = int(5.5 * kSize / 30.0);
    const QColor seen = picture.pixelColor(centre, kSize - 1 - centre);
    QVERIFY(IsNear(seen, QColor::fromRgbF(r, g, b)));
  }

  // A block of dead nodes 40 cells wide, seen at half a pixel a cell (coarse cells of 4): the
  // hole stays open, and the mesh round it is drawn up to within a coarse cell.
  void aHoleWiderThanACoarseCellStaysOpen() {
    CDetailLayer grid(401, 401, Unit, Unit,
                      [](int i, int j) { return i >= 200 && i < 240 && j >= 120 && j < 160; });
    const QImage picture = Picture(grid.layer, FrameOver(0.0, 0.0, 400.0));
    const QColor white(255, 255, 255);
    // The cells of the hole span 199 to 240 along x and 119 to 160 along y: pixels 99.5 to
    // 120 and 59.5 to 80; coarse cells of 4 may move its outline by 2 pixels.
    for (int x = 102; x <= 118; ++x)
      for (int y = 62; y <= 78; ++y)
        QVERIFY2(picture.pixelColor(x, kSize - 1 - y) == white,
                 qPrintable(QString("%1, %2").arg(x).arg(y)));
    for (const auto& [x, y] : {std::pair{96, 70}, {124, 70}, {110, 56}, {110, 84}})
      QVERIFY(picture.pixelColor(x, kSize - 1 - y) != white);
  }
};

QOVA_QTEST_MAIN(PlotLayerDetailTest)

#include "PlotLayerDetailTest.moc"
