// Marked nodes drawn into a real OpenGL context and read back as pixels: a 100 x 100 picture
// with one world unit per pixel, white background.

#include "render/MarkedNodes.h"

#include <GL/gl.h>

#include <QtTest>
#include <memory>
#include <vector>

#include "PlanPicture.h"
#include "QtTestMain.h"
#include "model/MeshNode.h"

namespace {

constexpr int kSize = 100;
// A thin slab in z: a node whose elevation kept the origin's would be clipped away.
constexpr double kDepth = 1.0;

const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);

// The origin of the model coordinates; nodes sit at origin + (20.5 + 30 i, 20.5 + 30 j, 0).
constexpr double kOriginX = 1000.0, kOriginY = 5000.0, kOriginZ = 40.0;

}  // namespace

class MarkedNodesTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<CPlanPicture> m_picture;
  FrameSettings m_frame;
  std::vector<CMeshNode> m_nodes;
  LayerGrid m_grid;

 private slots:
  void initTestCase() {
    m_frame.originX = kOriginX;
    m_frame.originY = kOriginY;
    m_frame.originZ = kOriginZ;
    m_nodes.resize(9);
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i)
        m_nodes[j * 3 + i].Set(kOriginX + 20.5 + 30 * i, kOriginY + 20.5 + 30 * j, kOriginZ, 0);
    m_grid.nodes = m_nodes.data();
    m_grid.ni = 3;
    m_grid.nj = 3;

    m_picture = std::make_unique<CPlanPicture>(kSize, kSize, kSize, kDepth);
    QVERIFY(m_picture->Open());
  }

  void cleanupTestCase() { m_picture.reset(); }

  void markedNodesAreLargeBlackPointsAtTheirNodes() {
    const std::vector<int> mask = {1, 0, 0,  //
                                   0, 7, 0,  // any entry not 0 marks
                                   0, 0, 1};
    const CPlanImage picture = m_picture->Picture([&] {
      glColor3f(1.0f, 0.0f, 0.0f);  // whatever colour the pass left
      DrawMarkedNodes(m_grid, mask, m_frame);
    });
    QVERIFY(!picture.IsNull());

    GLfloat granularity = 0.0f;
    GLfloat range[2] = {1.0f, 1.0f};
    m_picture->makeCurrent();
    glGetFloatv(GL_POINT_SIZE_GRANULARITY, &granularity);
    glGetFloatv(GL_POINT_SIZE_RANGE, range);
    m_picture->doneCurrent();
    const double half = (50.0 * granularity + range[0]) / 2.0;
    QVERIFY2(half >= 2.0, "the driver's point sizes are too fine for this picture");

    for (const auto& [x, y] : {std::pair{20.5, 20.5}, {50.5, 50.5}, {80.5, 80.5}}) {
      QVERIFY(IsNear(picture.At(x, y), kBlack, 12));
      // As large as 50 steps make it: black a little short of its half size either way.
      QVERIFY(IsNear(picture.At(x + half - 1.0, y), kBlack, 12));
      QVERIFY(IsNear(picture.At(x, y - half + 1.0), kBlack, 12));
      QVERIFY(IsNear(picture.At(x + half + 1.5, y), kWhite, 0));
    }
    for (const auto& [x, y] : {std::pair{50.5, 20.5}, {20.5, 50.5}, {80.5, 50.5}, {50.5, 80.5}})
      QVERIFY(IsNear(picture.At(x, y), kWhite, 0));  // not marked
  }

  void aShortMaskDrawsOnlyTheNodesItCovers() {
    const std::vector<int> mask = {0, 1};  // the first row's second node only
    const CPlanImage picture = m_picture->Picture([&] { DrawMarkedNodes(m_grid, mask, m_frame); });
    QVERIFY(IsNear(picture.At(50.5, 20.5), kBlack, 12));
    QVERIFY(IsNear(picture.At(20.5, 20.5), kWhite, 0));
    QVERIFY(IsNear(picture.At(80.5, 80.5), kWhite, 0));

    const CPlanImage none =
        m_picture->Picture([&] { DrawMarkedNodes(m_grid, std::vector<int>(9, 0), m_frame); });
    QVERIFY(IsNear(none.At(50.5, 50.5), kWhite, 0));
  }
};

QOVA_QTEST_MAIN(MarkedNodesTest)

#include "MarkedNodesTest.moc"
