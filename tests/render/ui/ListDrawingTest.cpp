// Node lists and polygons drawn into a real OpenGL context and read back as pixels: a
// 100 x 100 picture with one model unit per pixel, white background.

#include "render/ListDrawing.h"

#include <GL/gl.h>

#include <QImage>
#include <QOpenGLWidget>
#include <QtTest>
#include <functional>

#include "QtTestMain.h"
#include "model/NodeList.h"
#include "model/Polygon.h"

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
    glOrtho(0.0, kSize, 0.0, kSize, -1.0, 1.0);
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
  const int column = static_cast<int>(x * scale);
  const int row = picture.height() - 1 - static_cast<int>(y * scale);
  return picture.pixelColor(column, row);
}

// Whether a pixel within one unit of (x, y) has the colour: lines fall on either side of a
// pixel boundary depending on the rasteriser.
bool HasColourNear(const QImage& picture, double x, double y, const QColor& colour) {
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy)
      if (IsNear(ColourAt(picture, x + dx, y + dy), colour, 12)) return true;
  return false;
}

const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);

}  // namespace

class ListDrawingTest : public QObject {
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

  void polygonOutlineLessItsOffset() {
    CPolygon polygon;
    for (const auto& [x, y] : {std::pair{30.5, 30.5}, {90.5, 30.5}, {90.5, 90.5}, {30.5, 90.5}})
      polygon.AddVertex(polygon.GetVertexCount(), x, y);
    polygon.SetOffset(10.0, 10.0);  // drawn at 20.5 to 80.5
    const QColor orange(255, 128, 32);
    const int packed = 0xFF | (0x80 << 8) | (0x20 << 16);  // red in the lowest byte
    const QImage picture = Picture([&] { Draw(polygon, packed); });

    QVERIFY(!picture.isNull());
    QVERIFY(HasColourNear(picture, 50.5, 20.5, orange));  // the sides
    QVERIFY(HasColourNear(picture, 80.5, 50.5, orange));
    QVERIFY(HasColourNear(picture, 50.5, 80.5, orange));
    QVERIFY(HasColourNear(picture, 20.5, 50.5, orange));         // the closing side
    QVERIFY(IsNear(ColourAt(picture, 20.5, 20.5), orange, 12));  // a corner dot
    QVERIFY(IsNear(ColourAt(picture, 50.5, 50.5), kWhite, 0));   // an outline, not filled
    QVERIFY(
        IsNear(ColourAt(picture, 60.5, 90.5), kWhite, 0));  // not where the offset takes it from
    QVERIFY(IsNear(ColourAt(picture, 90.5, 60.5), kWhite, 0));
  }

  void nodePointsAsDotsAndAsAPolyline() {
    CNodeList list;
    list.AddNode(1, 1, 1, 1);
    list.AddNode(2, 1, 1, 2);
    list.AddNode(3, 1, 1, 3);
    list.GetNode(1, 1, 1, 1)->SetXYZ(20.5, 30.5, 0.0);
    list.GetNode(2, 1, 1, 2)->SetXYZ(50.5, 30.5, 0.0);
    list.GetNode(3, 1, 1, 3)->SetXYZ(50.5, 70.5, 0.0);  // list order from the head: 3, 2, 1

    const QImage dots = Picture([&] { DrawPoints(list); });
    for (const auto& [x, y] : {std::pair{20.5, 30.5}, {50.5, 30.5}, {50.5, 70.5}})
      QVERIFY(IsNear(ColourAt(dots, x, y), kBlack, 12));
    QVERIFY(IsNear(ColourAt(dots, 35.5, 30.5), kWhite, 0));  // dots only, no lines
    QVERIFY(IsNear(ColourAt(dots, 50.5, 50.5), kWhite, 0));

    list.SetVisible(0);
    const QImage hidden = Picture([&] { DrawPoints(list); });
    QVERIFY(IsNear(ColourAt(hidden, 20.5, 30.5), kWhite, 0));

    const QImage polyline = Picture([&] { DrawPointsAndLines(list); });  // whatever visible says
    QVERIFY(IsNear(ColourAt(polyline, 20.5, 30.5), kBlack, 12));
    QVERIFY(HasColourNear(polyline, 35.5, 30.5, kBlack));
    QVERIFY(HasColourNear(polyline, 50.5, 50.5, kBlack));
    QVERIFY(IsNear(ColourAt(polyline, 35.5, 50.5), kWhite, 0));  // the ends are not joined
  }
};

QOVA_QTEST_MAIN(ListDrawingTest)

#include "ListDrawingTest.moc"
