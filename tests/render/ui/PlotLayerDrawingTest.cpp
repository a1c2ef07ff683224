// A plot layer drawn into a real OpenGL context and read back as pixels: a unit grid seen from
// above over a 200 x 200 framebuffer, 40 pixels per model unit, white background.

#include "render/PlotLayerDrawing.h"

#include <GL/gl.h>

#include <QtTest>
#include <memory>

#include "PlanPicture.h"
#include "QtTestMain.h"
#include "SettingsScope.h"
#include "model/ColorRamp.h"
#include "model/MeshBlock.h"
#include "model/Polygon.h"
#include "model/Variable.h"
#include "render/PlotLayer.h"
#include "view/ViewFrame.h"

namespace {

constexpr int kSize = 200;
constexpr double kUnits = 5.0;  // model units across the picture

QColor RampAt(double value, double min, double max, int mapType = kBlueToRedColorMap) {
  float r, g, b;
  ValueToRampColor(value, min, max, mapType, 0, r, g, b, kLayerGreyFloor);
  return QColor::fromRgbF(r, g, b);
}

const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
const QColor kMagenta(255, 0, 255);
const QColor kDryGrey(204, 204, 204);

// An NI x NJ grid of unit cells from (0.5, 0.5), its values i (the column) and a bed at 0;
// optionally the border nodes special, as the mesh loader codes them.
class CTestLayer {
 public:
  CTestLayer(int ni, int nj, bool specialBorder = false) {
    m_mesh.SetUp("mesh", 0, ni, nj, 1);
    {
      CMeshNodeEdit nodes = m_mesh.EditNodes();
      for (int j = 0; j < nj; ++j)
        for (int i = 0; i < ni; ++i) {
          const bool border = i == 0 || j == 0 || i == ni - 1 || j == nj - 1;
          nodes.Node(i, j).Set(0.5 + i, 0.5 + j, 0.0,
                               specialBorder && border ? m_mesh.specialCode : m_mesh.normalCode);
        }
    }
    m_mesh.BuildCellList();
    m_values.SetUp("Velocity Magnitude", 0, ni, nj, 1);
    m_bed.SetUp("Initial Bed Elevation", 1, ni, nj, 1);
    m_depth.SetUp("Water Depth", 2, ni, nj, 1);
    for (int k = 0; k < ni * nj; ++k) {
      m_values.SetValue(k, k % ni);
      m_depth.SetValue(k, 1.0);
    }
    layer.Initialize("Plane_IJ", 0, 0);
    const int nk = 1;
    layer.SetGrid(m_mesh.Nodes().data(), m_mesh.ni, m_mesh.nj, nk);
    layer.SetCells(&m_mesh.cells, m_mesh.cellCount);
    layer.SetVariableValues(&m_values);
    layer.SetElevationValues(&m_bed);
    layer.SetDisplayRange(0.0, ni - 1.0);
    PlotLayerStyle& style = layer.Style();
    style.meshLines = 0;
    style.boundary = 0;
  }

  void BindDepth() { layer.SetWaterDepthValues(&m_depth); }
  void SetDepth(int i, int j, double depth) { m_depth.SetValue(j * m_mesh.ni + i, depth); }
  CVariable& Values() { return m_values; }
  CVariable& Bed() { return m_bed; }
  int NI() const { return m_mesh.ni; }

  CPlotLayer layer{"Plane_IJ", 0};

 private:
  CMeshBlock m_mesh;
  CVariable m_values, m_bed, m_depth;
};

}  // namespace

class PlotLayerDrawingTest : public QObject {
  Q_OBJECT

 private:
  // One frame of the layer with these flags.
  // The frame settings of the test's settings, as the view makes them.
  FrameSettings Settings() const {
    const CGlobalSettings& s = **m_settings;
    return MakeFrameSettings(s, s.viewXMin, s.viewXMax, s.viewYMin, s.viewYMax);
  }

  CPlanImage Frame(CPlotLayer& layer, LayerFrameFlags flags = {}) {
    return m_picture->Picture([&] { m_drawing->Draw(layer, Settings(), flags); });
  }

  std::unique_ptr<CSettingsScope> m_settings;
  std::unique_ptr<CPlanPicture> m_picture;
  std::unique_ptr<CPlotLayerDrawing> m_drawing;

 private slots:
  void init() {
    m_settings = std::make_unique<CSettingsScope>();
    (*m_settings)->criticalDepth = 0.04;
    m_picture = std::make_unique<CPlanPicture>(kSize, kSize, kUnits);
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

  // Values 0 to 4 along I over the display range 0 to 4: every cell centre shows the ramp of
  // its centre value, blue to red, and grey from 0.2 to 0.9 on the grey map.
  void shadedCellsTakeTheRampAtTheirCentres() {
    CTestLayer grid(5, 5);
    CPlanImage picture = Frame(grid.layer);
    for (int i = 0; i < 4; ++i)
      QVERIFY2(IsNear(picture.At(1.0 + i, 2.0), RampAt(i + 0.5, 0.0, 4.0)),
               qPrintable(QString("cell %1").arg(i)));

    grid.layer.Style().colorMapType = kGrayColorMap;
    picture = Frame(grid.layer);
    for (int i = 0; i < 4; ++i)
      QVERIFY(IsNear(picture.At(1.0 + i, 2.0), RampAt(i + 0.5, 0.0, 4.0, kGrayColorMap)));
    QVERIFY(IsNear(picture.At(0.52, 2.0), QColor::fromRgbF(0.2f, 0.2f, 0.2f), 8));
  }

  // Values written in place raise the variable's revision: the next frame shows them without
  // binding anything again.
  void aValueChangedInPlaceShowsInTheNextFrame() {
    CTestLayer grid(5, 5);
    const CPlanImage before = Frame(grid.layer);
    QVERIFY(IsNear(before.At(1.0, 1.0), RampAt(0.5, 0.0, 4.0)));
    for (int k = 0; k < 25; ++k) grid.Values().WriteValueInPlace(k, 4.0);
    const CPlanImage after = Frame(grid.layer);
    QVERIFY(IsNear(after.At(1.0, 1.0), RampAt(4.0, 0.0, 4.0)));
    QCOMPARE(grid.Values().GetValueMax(), 4.0);  // the write widened nothing
  }

  // Geometry is built once: frames with nothing changed, interactive frames and frames after a
  // change that the key does not hold build nothing; a change of the settings builds anew.
  void framesWithNothingChangedBuildNothing() {
    CTestLayer grid(5, 5);
    Frame(grid.layer);
    const int built = m_drawing->GetBuildCount();
    Frame(grid.layer);
    LayerFrameFlags interactive;
    interactive.interactive = 1;
    Frame(grid.layer, interactive);
    QCOMPARE(m_drawing->GetBuildCount(), built);
    grid.layer.Style().meshLines = 1;
    Frame(grid.layer);
    QCOMPARE(m_drawing->GetBuildCount(), built + 1);
  }

  // Contour lines only, 4 levels over 0 to 4 (0, 4/3, 8/3, 4): black lines at x = 0.5 + 4/3 and
  // 0.5 + 8/3 and nothing between them.
  void contourLinesStandOnTheirLevels() {
    CTestLayer grid(5, 5);
    PlotLayerStyle& style = grid.layer.Style();
    style.shading = 0;
    style.contour = 1;
    style.contourType = 0;
    style.contourLevels = 4;
    const CPlanImage picture = Frame(grid.layer);
    QVERIFY(picture.ShowsLineNear(0.5 + 4.0 / 3.0, 2.0, kBlack));
    QVERIFY(picture.ShowsLineNear(0.5 + 8.0 / 3.0, 3.0, kBlack));
    QVERIFY(IsNear(picture.At(2.5, 2.0), kWhite, 0));
    QCOMPARE(style.contourInterval, 4.0 / 3.0);  // stored by the frame
  }

  // Filled bands: a cell centre shows its band's colour, flat within the band.
  void filledBandsAreFlatWithinABand() {
    CTestLayer grid(5, 5);
    PlotLayerStyle& style = grid.layer.Style();
    style.contour = 1;
    style.contourType = 1;
    style.contourLevels = 5;  // levels on the nodes, bands one cell wide
    const CPlanImage picture = Frame(grid.layer);
    const QColor left = picture.At(1.6, 2.0), right = picture.At(1.9, 2.0);
    QVERIFY(IsNear(left, right, 2));
    QVERIFY(!IsNear(picture.At(1.6, 2.0), picture.At(2.6, 2.0), 10));
  }

  void meshLinesRunAlongTheGridLines() {
    CTestLayer grid(5, 5);
    grid.layer.Style().shading = 0;
    grid.layer.Style().meshLines = 1;
    const CPlanImage picture = Frame(grid.layer);
    QVERIFY(picture.ShowsLineNear(1.5, 2.0, kBlack));
    QVERIFY(picture.ShowsLineNear(2.0, 2.5, kBlack));
    QVERIFY(IsNear(picture.At(2.0, 2.0), kWhite, 0));
  }

  // The cell between four dry nodes: greyed in the plan view, cut away with transparent dry;
  // a wet cell keeps its shading.
  void aDryCellIsGreyOrCutAway() {
    CTestLayer grid(5, 5);
    grid.BindDepth();
    for (int j = 1; j <= 2; ++j)
      for (int i = 1; i <= 2; ++i) grid.SetDepth(i, j, 0.0);
    grid.layer.SetWaterDepthValues(nullptr);
    grid.BindDepth();  // the depth changed after binding: bind again
    CPlanImage picture = Frame(grid.layer);
    QVERIFY(IsNear(picture.At(2.0, 2.0), kDryGrey, 8));
    QVERIFY(IsNear(picture.At(4.0, 4.0), RampAt(3.5, 0.0, 4.0)));

    grid.layer.Style().transparentDry = 1;
    picture = Frame(grid.layer);
    QVERIFY(IsNear(picture.At(2.0, 2.0), kWhite, 0));
    QVERIFY(IsNear(picture.At(4.0, 4.0), RampAt(3.5, 0.0, 4.0)));
  }

  // Border lines along special nodes in the boundary colour; while the view is dragged they
  // show even with the switch off.
  void borderLinesShowAlsoWhileInteractiveWithTheSwitchOff() {
    CTestLayer grid(5, 5, true);
    PlotLayerStyle& style = grid.layer.Style();
    style.shading = 0;
    style.boundary = 1;
    QVERIFY(Frame(grid.layer).ShowsLineNear(2.0, 0.5, kMagenta));
    style.boundary = 0;
    QVERIFY(!Frame(grid.layer).ShowsLineNear(2.0, 0.5, kMagenta));
    LayerFrameFlags interactive;
    interactive.interactive = 1;
    const CPlanImage dragged = Frame(grid.layer, interactive);
    QVERIFY(dragged.ShowsLineNear(2.0, 0.5, kMagenta));
    QVERIFY(dragged.ShowsLineNear(4.5, 2.0, kMagenta));
    QVERIFY(IsNear(dragged.At(2.0, 2.0), kWhite, 0));  // no shading while dragged
  }

  // The current polygon (the head of the list) in purple, the others in black.
  void theCurrentPolygonIsPurpleTheOthersBlack() {
    CTestLayer grid(5, 5);
    grid.layer.Style().shading = 0;
    const auto square = [&](double x0, double y0) {
      grid.layer.AddPolygon();
      CPolygon& polygon = *grid.layer.Polygons().GetCurrent();
      for (const auto& [x, y] :
           {std::pair{x0, y0}, {x0 + 1.0, y0}, {x0 + 1.0, y0 + 1.0}, {x0, y0 + 1.0}})
        polygon.AddVertex(polygon.GetVertexCount(), x, y);
    };
    square(0.5, 0.5);
    square(3.0, 3.0);  // the newer one is current
    const CPlanImage picture = Frame(grid.layer);
    const QColor purple(0x96, 0x00, 0x96);
    QVERIFY(picture.ShowsLineNear(3.5, 3.0, purple));
    QVERIFY(!picture.ShowsLineNear(3.5, 3.0, kBlack));
    QVERIFY(picture.ShowsLineNear(1.0, 0.5, kBlack));

    grid.layer.Polygons().SetVisible(0);
    QVERIFY(!Frame(grid.layer).ShowsLineNear(3.5, 3.0, purple));
  }

  // Velocity arrows eastwards from every node, half a grid spacing long, in the vector colour;
  // none while the view is dragged.
  void velocityArrowsPointDownstreamAndLeaveInteractiveFrames() {
    CTestLayer grid(4, 4);
    CVariable u, v;
    u.SetUp("U", 5, 4, 4, 1);
    v.SetUp("V", 6, 4, 4, 1);
    for (int k = 0; k < 16; ++k) u.SetValue(k, 1.0);
    grid.layer.SetVectorField(&u, &v, nullptr);
    grid.layer.SetMeanGridSpacing(1.0);
    PlotLayerStyle& style = grid.layer.Style();
    style.shading = 0;
    style.vectors = 1;
    style.vectorColour = 0x0000ff;  // red
    const QColor red(255, 0, 0);
    const CPlanImage picture = Frame(grid.layer);
    QVERIFY(picture.ShowsLineNear(1.5 + 0.2, 1.5, red));   // the shaft of the arrow at (1.5, 1.5)
    QVERIFY(picture.ShowsLineNear(1.5 + 0.45, 1.5, red));  // near its tip at 2.0
    QVERIFY(!picture.ShowsLineNear(1.5 - 0.3, 2.0, red));  // nothing upstream of a node

    LayerFrameFlags interactive;
    interactive.interactive = 1;
    QVERIFY(!Frame(grid.layer, interactive).ShowsLineNear(1.5 + 0.2, 1.5, red));
  }

  // In a 3D view the water body is closed along special nodes: seen from the south, the wall
  // runs from the surface (ramp of the value) down to the bed (ramp of the bed over the surface
  // heights).
  void sideWallsCloseTheWaterIn3D() {
    CTestLayer grid(5, 3, true);
    for (int k = 0; k < 15; ++k) grid.Values().SetValue(k, 1.0);
    CVariable surface;
    surface.SetUp("Water Surface", 3, 5, 3, 1);
    for (int k = 0; k < 15; ++k) surface.SetValue(k, 2.0);
    grid.layer.SetElevationValues(&surface);
    grid.layer.SetSurfaceHeightRange(0.0, 2.0);
    grid.BindDepth();
    grid.layer.Style().shading = 0;
    m_picture->SetView([] {
      glMatrixMode(GL_PROJECTION);
      glOrtho(0.0, kUnits, -1.0, kUnits - 1.0, -10.0, 10.0);
      glMatrixMode(GL_MODELVIEW);
      glRotated(-90.0, 1.0, 0.0, 0.0);  // looking north: model z is up the picture
    });
    LayerFrameFlags view3D;
    view3D.planView = 0;
    const CPlanImage picture = Frame(grid.layer, view3D);
    m_picture->SetView(nullptr);
    // Picture y is model z here (plus one unit).
    // Cyan at the top, blue at the bed, shaded evenly between.
    QVERIFY(IsNear(picture.At(2.0, 1.0 + 1.9), QColor::fromRgbF(0.0f, 0.95f, 1.0f), 10));
    QVERIFY(IsNear(picture.At(2.0, 1.0 + 0.1), QColor::fromRgbF(0.0f, 0.05f, 1.0f), 10));
    QVERIFY(IsNear(picture.At(2.0, 1.0 + 2.5), kWhite, 0));
  }

  // Seen from the south in a 3D view, the mesh lines lie on the water surface (2 units above the
  // bed) with their surface switch on, on the bed with it off.
  void meshLinesOfA3DViewLieOnTheSurfaceTheirSwitchChooses() {
    CTestLayer grid(5, 3);
    CVariable surface;
    surface.SetUp("Water Surface", 3, 5, 3, 1);
    for (int k = 0; k < 15; ++k) surface.SetValue(k, 2.0);
    grid.layer.SetElevationValues(&surface);
    PlotLayerStyle& style = grid.layer.Style();
    style.shading = 0;
    style.meshLines = 1;
    m_picture->SetView([] {
      glMatrixMode(GL_PROJECTION);
      glOrtho(0.0, kUnits, -1.0, kUnits - 1.0, -10.0, 10.0);
      glMatrixMode(GL_MODELVIEW);
      glRotated(-90.0, 1.0, 0.0, 0.0);  // looking north: model z is up the picture
    });
    LayerFrameFlags view3D;
    view3D.planView = 0;
    // Picture y is model z plus one unit.
    const CPlanImage onSurface = Frame(grid.layer, view3D);
    QVERIFY(onSurface.ShowsLineNear(2.0, 3.0, kBlack));
    QVERIFY(!onSurface.ShowsLineNear(2.0, 1.0, kBlack));
    style.meshLinesOnSurface = 0;
    const CPlanImage onBed = Frame(grid.layer, view3D);
    QVERIFY(onBed.ShowsLineNear(2.0, 1.0, kBlack));
    QVERIFY(!onBed.ShowsLineNear(2.0, 3.0, kBlack));
    m_picture->SetView(nullptr);
  }
};

QOVA_QTEST_MAIN(PlotLayerDrawingTest)

#include "PlotLayerDrawingTest.moc"
