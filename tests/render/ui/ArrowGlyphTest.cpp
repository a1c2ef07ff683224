// Single arrows and a velocity field drawn into a real OpenGL context and read back as pixels:
// a 100 x 100 picture with one model unit per pixel, white background.

#include "render/ArrowGlyph.h"

#include <GL/gl.h>

#include <QImage>
#include <QOpenGLWidget>
#include <QtTest>
#include <functional>
#include <vector>

#include "QtTestMain.h"
#include "render/ArrowGeometry.h"
#include "render/GeometrySubmit.h"
#include "render/PlotLayerStyle.h"
#include "render/VectorFieldGeometry.h"

namespace {

constexpr int kSize = 100;

class CDrawingWidget : public QOpenGLWidget {
 public:
  std::function<void()> draw;

 protected:
  void paintGL() override {
    const qreal ratio = devicePixelRatio();
    glViewport(0, 0, static_cast<GLsizei>(width() * ratio), static_cast<GLsizei>(height() * ratio));
    glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0.0, kSize, 0.0, kSize, -10.0, 10.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    if (draw) draw();
  }
};

bool IsNear(const QColor& a, const QColor& b, int tolerance) {
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance;
}

// The pixel at model point (x, y), y up.
QColor ColourAt(const QImage& picture, double x, double y) {
  const double scale = picture.width() / static_cast<double>(kSize);
  return picture.pixelColor(static_cast<int>(x * scale),
                            picture.height() - 1 - static_cast<int>(y * scale));
}

// Whether a pixel within one unit of (x, y) has the colour: smooth lines fall on either side of
// a pixel boundary depending on the rasteriser.
bool HasColourNear(const QImage& picture, double x, double y, const QColor& colour) {
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy)
      if (IsNear(ColourAt(picture, x + dx, y + dy), colour, 16)) return true;
  return false;
}

const QColor kWhite(255, 255, 255);

}  // namespace

class ArrowGlyphTest : public QObject {
  Q_OBJECT

 private:
  QImage Picture(std::function<void()> draw) {
    m_widget->draw = std::move(draw);
    return m_widget->grabFramebuffer();
  }

  std::unique_ptr<CDrawingWidget> m_widget;

 private slots:
  void initTestCase() {
    m_widget = std::make_unique<CDrawingWidget>();
    m_widget->setFixedSize(kSize, kSize);
    m_widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_widget.get()));
    QVERIFY(m_widget->isValid());
  }

  void cleanupTestCase() { m_widget.reset(); }

  void filledArrowEndsAtItsTipInTheFixedColour() {
    CArrowGlyph glyph;
    glyph.SetHeadStyle(kFilledArrowHead);
    glyph.SetFixedColour(0x20B000);  // green 0xB0, blue 0x20
    glyph.SetLengthFactor(1.0);
    // Sized by magnitude: d = (60, 0, 0) at scale 60 and magnitude 60 ends 60 east of the base.
    const QImage picture =
        Picture([&] { glyph.Draw(10.5, 50.5, 0.0, 60.0, 0.0, 0.0, 0.0, 1.0, 1.0, 60.0, 60.0); });
    const QColor green(0x00, 0xB0, 0x20);
    QVERIFY(!picture.isNull());
    QVERIFY(IsNear(ColourAt(picture, 68.5, 50.5), green, 8));   // inside the head at the tip
    QVERIFY(IsNear(ColourAt(picture, 62.5, 52.5), green, 8));   // the head's width
    QVERIFY(HasColourNear(picture, 30.5, 50.5, green));         // the shaft
    QVERIFY(IsNear(ColourAt(picture, 74.5, 50.5), kWhite, 0));  // nothing past the tip
    QVERIFY(IsNear(ColourAt(picture, 62.5, 58.5), kWhite, 0));  // nor beside the head
  }

  void arrowColouredByItsSizeThroughTheRamp() {
    CArrowGlyph glyph;
    glyph.SetHeadStyle(kFilledArrowHead);
    glyph.SetColourMode(1);
    glyph.SetLengthFactor(1.0);
    // |d| = 2 at the top of the range 0 to 2: red, drawn 40 long to the north.
    const QImage picture =
        Picture([&] { glyph.Draw(50.5, 20.5, 0.0, 0.0, 2.0, 0.0, 0.0, 2.0, 1.0, 40.0, 2.0); });
    QVERIFY(IsNear(ColourAt(picture, 50.5, 58.5), QColor(255, 0, 0), 8));
    QVERIFY(IsNear(ColourAt(picture, 50.5, 64.5), kWhite, 0));
  }

  void velocityArrowTipInTheVectorColour() {
    std::vector<CMeshNode> nodes(2);
    nodes[0].Set(20.5, 30.5, 0.0, 0);
    nodes[1].Set(20.5, 80.5, 0.0, -10000);  // dead: no arrow
    const std::vector<double> u{1.0, 1.0}, v{0.0, 0.0};
    VectorFieldInput input;
    input.grid.nodes = nodes.data();
    input.grid.ni = 1;
    input.grid.nj = 2;
    input.u = u.data();
    input.v = v.data();
    input.meanGridSpacing = 100.0;  // scale 0.5: 50 long
    PlotLayerStyle style;
    style.vectorType = 0;
    style.headType = kFilledArrowHead;
    style.vectorColour = 0xC00000;  // blue 0xC0
    const VectorFieldGeometry geometry = BuildVectorField(input, style);
    const QImage picture = Picture([&] {
      DrawBatch(geometry.lines);
      DrawBatch(geometry.triangles);
    });
    const QColor blue(0, 0, 0xC0);
    QVERIFY(IsNear(ColourAt(picture, 68.5, 30.5), blue, 8));
    QVERIFY(HasColourNear(picture, 40.5, 30.5, blue));
    QVERIFY(IsNear(ColourAt(picture, 73.5, 30.5), kWhite, 0));
    QVERIFY(IsNear(ColourAt(picture, 60.5, 80.5), kWhite, 0));
  }
};

QOVA_QTEST_MAIN(ArrowGlyphTest)

#include "ArrowGlyphTest.moc"
