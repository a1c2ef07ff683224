// Marked nodes drawn into a real OpenGL context and read back as pixels: a 100 x 100 picture
// with one world unit per pixel, white background.

#include "render/MarkedNodes.h"

#include <GL/gl.h>

#include <QImage>
#include <QOpenGLWidget>
#include <QtTest>
#include <functional>
#include <memory>
#include <vector>

#include "QtTestMain.h"
#include "SettingsScope.h"
#include "model/MeshNode.h"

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
    // A thin slab in z: a node whose elevation kept the origin's would be clipped away.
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

// The pixel at world point (x, y), y up.
QColor ColourAt(const QImage& picture, double x, double y) {
  const double scale = picture.width() / static_cast<double>(kSize);
  const int column = static_cast<int>(x * scale);
  const int row = picture.height() - 1 - static_cast<int>(y * scale);
  return picture.pixelColor(column, row);
}

const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);

// The origin of the model coordinates; nodes sit at origin + (20.5 + 30 i, 20.5 + 30 j, 0).
constexpr double kOriginX = 1000.0, kOriginY = 5000.0, kOriginZ = 40.0;

}  // namespace

class MarkedNodesTest : public QObject {
  Q_OBJECT

 private:
  QImage Picture(std::function<void()> draw) {
    m_widget->draw = std::move(draw);
    return m_widget->grabFramebuffer();
  }

  std::unique_ptr<CDrawingWidget> m_widget;
  std::unique_ptr<CSettingsScope> m_settings;
  std::vector<CMeshNode> m_nodes;
  LayerGrid m_grid;

 private slots:
  void initTestCase() {
    m_settings = std::make_unique<CSettingsScope>();
    (*m_settings)->originX = kOriginX;
    (*m_settings)->originY = kOriginY;
    (*m_settings)->originZ = kOriginZ;
    m_nodes.resize(9);
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i)
        m_nodes[j * 3 + i].Set(kOriginX + 20.5 + 30 * i, kOriginY + 20.5 + 30 * j, kOriginZ, 0);
    m_grid.nodes = m_nodes.data();
    m_grid.ni = 3;
    m_grid.nj = 3;

    m_widget = std::make_unique<CDrawingWidget>();
    m_widget->setFixedSize(kSize, kSize);
    m_widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_widget.get()));
    QVERIFY(m_widget->isValid());
  }

  void cleanupTestCase() {
    m_widget.reset();
    m_settings.reset();
  }

  void markedNodesAreLargeBlackPointsAtTheirNodes() {
    const std::vector<int> mask = {1, 0, 0,  //
                                   0, 7, 0,  // any entry not 0 marks
                                   0, 0, 1};
    const QImage picture = Picture([&] {
      glColor3f(1.0f, 0.0f, 0.0f);  // whatever colour the pass left
      DrawMarkedNodes(m_grid, mask);
    });
    QVERIFY(!picture.isNull());

    GLfloat granularity = 0.0f;
    GLfloat range[2] = {1.0f, 1.0f};
    m_widget->makeCurrent();
    glGetFloatv(GL_POINT_SIZE_GRANULARITY, &granularity);
    glGetFloatv(GL_POINT_SIZE_RANGE, range);
    m_widget->doneCurrent();
    const double half = (50.0 * granularity + range[0]) / 2.0;
    QVERIFY2(half >= 2.0, "the driver's point sizes are too fine for this picture");

    for (const auto& [x, y] : {std::pair{20.5, 20.5}, {50.5, 50.5}, {80.5, 80.5}}) {
      QVERIFY(IsNear(ColourAt(picture, x, y), kBlack, 12));
      // As large as 50 steps make it: black a little short of its half size either way.
      QVERIFY(IsNear(ColourAt(picture, x + half - 1.0, y), kBlack, 12));
      QVERIFY(IsNear(ColourAt(picture, x, y - half + 1.0), kBlack, 12));
      QVERIFY(IsNear(ColourAt(picture, x + half + 1.5, y), kWhite, 0));
    }
    for (const auto& [x, y] : {std::pair{50.5, 20.5}, {20.5, 50.5}, {80.5, 50.5}, {50.5, 80.5}})
      QVERIFY(IsNear(ColourAt(picture, x, y), kWhite, 0));  // not marked
  }

  void aShortMaskDrawsOnlyTheNodesItCovers() {
    const std::vector<int> mask = {0, 1};  // the first row's second node only
    const QImage picture = Picture([&] { DrawMarkedNodes(m_grid, mask); });
    QVERIFY(IsNear(ColourAt(picture, 50.5, 20.5), kBlack, 12));
    QVERIFY(IsNear(ColourAt(picture, 20.5, 20.5), kWhite, 0));
    QVERIFY(IsNear(ColourAt(picture, 80.5, 80.5), kWhite, 0));

    const QImage none = Picture([&] { DrawMarkedNodes(m_grid, std::vector<int>(9, 0)); });
    QVERIFY(IsNear(ColourAt(none, 50.5, 50.5), kWhite, 0));
  }
};

QOVA_QTEST_MAIN(MarkedNodesTest)

#include "MarkedNodesTest.moc"
