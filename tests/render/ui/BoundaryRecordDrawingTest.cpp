// The boundary records of a small mesh drawn into a real OpenGL context and read back as
// pixels: a 100 x 100 picture with one model unit per pixel, white background, and a mesh of
// 5 x 5 nodes 15 apart whose west edge is an inlet.

#include <GL/gl.h>

#include <QImage>
#include <QOpenGLWidget>
#include <QtTest>
#include <functional>
#include <vector>

#include "QtTestMain.h"
#include "SettingsScope.h"
#include "render/BoundaryRecordTable.h"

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

QColor ColourAt(const QImage& picture, double x, double y) {
  const double scale = picture.width() / static_cast<double>(kSize);
  return picture.pixelColor(static_cast<int>(x * scale),
                            picture.height() - 1 - static_cast<int>(y * scale));
}

bool HasColourNear(const QImage& picture, double x, double y, const QColor& colour) {
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy)
      if (IsNear(ColourAt(picture, x + dx, y + dy), colour, 16)) return true;
  return false;
}

const QColor kWhite(255, 255, 255);
const QColor kPink(255, 128, 128);  // (1.0, 0.5, 0.5); the arrows' (255, 122, 123) is as near

}  // namespace

class BoundaryRecordDrawingTest : public QObject {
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

  void recordsArePinkLinesPointsAndInletArrows() {
    CSettingsScope settings;
    settings->originX = 1000.0;  // model coordinates less the origin land in the picture
    settings->originY = 2000.0;
    settings->originZ = 0.0;
    std::vector<CMeshNode> nodes;
    for (int j = 0; j < 5; ++j)
      for (int i = 0; i < 5; ++i) {
        CMeshNode node;
        node.Set(1030.5 + 15.0 * i, 2020.5 + 15.0 * j, 0.0, 0);
        nodes.push_back(node);
      }
    LayerGrid grid;
    grid.nodes = nodes.data();
    grid.ni = grid.nj = 5;

    CBoundaryRecordTable table;
    table.AllocRecordTable(4);
    table.SetRecord(0, 1, -1, 0, -1, 4);  // on a deleted line: skipped, the rest still drawn
    table.SetRecord(1, 1, 0, 0, 0, 4);    // inlet along the west edge
    table.SetRecord(2, 0, 2, 0, 4, 1);    // point discharge over 3 x 2 nodes
    table.SetRecord(3, -1, 3, 4, 3, 4);   // a single node
    const QImage picture = Picture([&] { table.Draw(grid, 15.0); });

    QVERIFY(!picture.isNull());
    QVERIFY(HasColourNear(picture, 30.5, 28.0, kPink));  // the inlet string
    QVERIFY(HasColourNear(picture, 30.5, 73.0, kPink));
    QVERIFY(HasColourNear(picture, 20.5, 50.5, kPink));  // the arrow's shaft, west of the string
    QVERIFY(HasColourNear(picture, 68.0, 20.5, kPink));  // the block, along I and J
    QVERIFY(HasColourNear(picture, 90.5, 28.0, kPink));
    QVERIFY(IsNear(ColourAt(picture, 75.5, 80.5), kPink, 16));  // the single node's point
    QVERIFY(IsNear(ColourAt(picture, 53.0, 58.0), kWhite, 0));  // inside a cell
    QVERIFY(IsNear(ColourAt(picture, 10.5, 50.5), kWhite, 0));  // no further west than 15
    QVERIFY(IsNear(ColourAt(picture, 75.5, 58.0), kWhite, 0));  // no line to the single node

    table.SetVisible(0);
    const QImage hidden = Picture([&] { table.Draw(grid, 15.0); });
    QVERIFY(IsNear(ColourAt(hidden, 30.5, 28.0), kWhite, 0));
    QVERIFY(IsNear(ColourAt(hidden, 75.5, 80.5), kWhite, 0));
  }
};

QOVA_QTEST_MAIN(BoundaryRecordDrawingTest)

#include "BoundaryRecordDrawingTest.moc"
