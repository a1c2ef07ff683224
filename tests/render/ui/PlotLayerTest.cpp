// The plot layer's own immediate drawing, the grid-direction indicator, drawn into a real
// OpenGL context in the scene's window projection (window pixels, origin at the bottom left)
// and read back as pixels.

#include "render/PlotLayer.h"

#include <GL/gl.h>

#include <QtTest>
#include <array>

#include "FixedAdvanceFonts.h"
#include "PlanPicture.h"
#include "QtTestMain.h"
#include "model/MeshNode.h"
#include "render/TextLabel.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

// Whether a pixel of about this colour lies within two pixels of (x, y), y up.
bool ColourNear(const CPlanImage& picture, double x, double y, const QColor& colour) {
  return picture.HasColourNear(x, y, colour, 39, 2);
}

}  // namespace

class PlotLayerTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(m_picture.Open());
    QCOMPARE(m_picture.devicePixelRatio(), 1.0);
  }

  // The arrows start 70 pixels left of the right edge at the height less the bottom margin and
  // run 30 pixels along the first cell's I (green) and J (blue) directions; the "I" and "J"
  // labels are placed at their ends.
  void gridDirectionsPointAlongTheFirstCell() {
    FrameSettings frame;
    frame.window.width = kWidth, frame.window.height = kHeight;
    frame.window.bottom = 60;
    // I along (0.6, 0.8) and J along (-0.8, 0.6), each of another length.
    std::array<CMeshNode, 4> nodes;
    nodes[0].Set(10, 10, 0, 0);
    nodes[1].Set(16, 18, 0, 0);
    nodes[2].Set(10 - 4 * 0.8, 10 + 4 * 0.6, 0, 0);
    nodes[3].Set(10 - 4 * 0.8 + 6, 10 + 4 * 0.6 + 8, 0, 0);
    LargeVector<CIntArray> cells;
    cells.push_back(CIntArray(std::array<int, 4>{0, 1, 3, 2}));
    CPlotLayer layer("Plane_IJ", 0);
    layer.Initialize("Plane_IJ", 0, 0);
    layer.SetGrid(nodes.data(), 2, 2, 1);
    layer.SetCells(&cells, 1);
    CFixedAdvanceFonts fonts;
    CTextLabelList* labels = layer.GetGridDirectionLabels();
    labels->AddLabel(&fonts, "I", 0)->SetBoxStyleOrFontDirty(1);
    labels->AddLabel(&fonts, "J", 1)->SetBoxStyleOrFontDirty(1);

    const CPlanImage picture = m_picture.Picture([&] {
      glLineWidth(3.0f);
      layer.DrawGridDirections(frame);
    });

    const double ox = kWidth - 70, oy = kHeight - 60;
    QVERIFY(ColourNear(picture, ox + 15 * 0.6, oy + 15 * 0.8, Qt::green));
    QVERIFY(ColourNear(picture, ox - 15 * 0.8, oy + 15 * 0.6, Qt::blue));
    // Nothing along the other diagonal, where a J arrow of the wrong sign would run.
    QVERIFY(!ColourNear(picture, ox + 15 * 0.8, oy - 15 * 0.6, Qt::blue));
    QVERIFY(!ColourNear(picture, ox - 15 * 0.6, oy - 15 * 0.8, Qt::green));

    // Drawing leaves the labels; placed for the window, they stand at the arrows' ends.
    const CTextLabel* i = labels->PeekLabel(0);
    const CTextLabel* j = labels->PeekLabel(1);
    QCOMPARE(i->GetX(), 0.0);
    QCOMPARE(i->GetFontDirty(), 1);
    layer.PlaceGridDirectionLabels(frame.window);
    QCOMPARE(i->GetX(), ox + 30 * 0.6);
    QCOMPARE(i->GetY(), oy + 30 * 0.8);
    QCOMPARE(j->GetX(), ox - 30 * 0.8);
    QCOMPARE(j->GetY(), oy + 30 * 0.6);
    QCOMPARE(i->GetFontDirty(), 0);
    QCOMPARE(j->GetFontDirty(), 0);
  }

 private:
  // Window pixels, as the scene's window projection has them.
  CPlanPicture m_picture{kWidth, kHeight, kWidth, 1.0};
};

QOVA_QTEST_MAIN(PlotLayerTest)

#include "PlotLayerTest.moc"
