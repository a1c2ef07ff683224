// The plot layer's own immediate drawing, the grid-direction indicator, drawn into a real
// OpenGL context in the scene's window projection (window pixels, origin at the bottom left)
// and read back as pixels.

#include "render/PlotLayer.h"

#include <GL/gl.h>

#include <QImage>
#include <QOpenGLWidget>
#include <QtTest>
#include <array>
#include <functional>

#include "FixedAdvanceFonts.h"
#include "QtTestMain.h"
#include "SettingsScope.h"
#include "model/MeshNode.h"
#include "render/TextLabel.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

class CLayerWidget : public QOpenGLWidget {
 public:
  std::function<void()> draw;

 protected:
  void paintGL() override {
    glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0.0, kWidth, 0.0, kHeight, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    if (draw) draw();
  }
};

// Whether a pixel of about this colour lies within two pixels of (x, y), y up.
bool ColourNear(const QImage& picture, double x, double y, const QColor& colour) {
  for (int dx = -2; dx <= 2; ++dx)
    for (int dy = -2; dy <= 2; ++dy) {
      const QColor c = picture.pixelColor(static_cast<int>(x) + dx,
                                          picture.height() - 1 - (static_cast<int>(y) + dy));
      if (std::abs(c.red() - colour.red()) < 40 && std::abs(c.green() - colour.green()) < 40 &&
          std::abs(c.blue() - colour.blue()) < 40)
        return true;
    }
  return false;
}

}  // namespace

class PlotLayerTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    m_widget.setFixedSize(kWidth, kHeight);
    m_widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_widget));
    QVERIFY(m_widget.isValid());
    QCOMPARE(m_widget.devicePixelRatio(), 1.0);
  }

  // The arrows start 70 pixels left of the right edge at the height less the bottom margin and
  // run 30 pixels along the first cell's I (green) and J (blue) directions; the "I" and "J"
  // labels go to their ends.
  void gridDirectionsPointAlongTheFirstCell() {
    CSettingsScope settings;
    settings->clientWidth = kWidth, settings->clientHeight = kHeight;
    settings->margin2 = 60;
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

    m_widget.draw = [&] {
      glLineWidth(3.0f);
      layer.DrawGridDirections();
    };
    const QImage picture = m_widget.grabFramebuffer();
    m_widget.draw = nullptr;

    const double ox = kWidth - 70, oy = kHeight - 60;
    QVERIFY(ColourNear(picture, ox + 15 * 0.6, oy + 15 * 0.8, Qt::green));
    QVERIFY(ColourNear(picture, ox - 15 * 0.8, oy + 15 * 0.6, Qt::blue));
    // Nothing along the other diagonal, where a J arrow of the wrong sign would run.
    QVERIFY(!ColourNear(picture, ox + 15 * 0.8, oy - 15 * 0.6, Qt::blue));
    QVERIFY(!ColourNear(picture, ox - 15 * 0.6, oy - 15 * 0.8, Qt::green));

    const CTextLabel* i = labels->GetLabel(0);
    const CTextLabel* j = labels->GetLabel(1);
    QCOMPARE(i->GetX(), ox + 30 * 0.6);
    QCOMPARE(i->GetY(), oy + 30 * 0.8);
    QCOMPARE(j->GetX(), ox - 30 * 0.8);
    QCOMPARE(j->GetY(), oy + 30 * 0.6);
    QCOMPARE(i->GetFontDirty(), 0);
    QCOMPARE(j->GetFontDirty(), 0);
  }

 private:
  CLayerWidget m_widget;
};

QOVA_QTEST_MAIN(PlotLayerTest)

#include "PlotLayerTest.moc"
