// The boundary records of a small mesh drawn into a real OpenGL context and read back as
// pixels: a 100 x 100 picture with one model unit per pixel, white background, and a mesh of
// 5 x 5 nodes 15 apart whose west edge is an inlet.

#include <QtTest>
#include <memory>
#include <vector>

#include "PlanPicture.h"
#include "QtTestMain.h"
#include "render/BoundaryRecordTable.h"

namespace {

constexpr int kSize = 100;
constexpr int kLineTolerance = 16;

const QColor kWhite(255, 255, 255);
const QColor kPink(255, 128, 128);  // (1.0, 0.5, 0.5); the arrows' (255, 122, 123) is as near

}  // namespace

class BoundaryRecordDrawingTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<CPlanPicture> m_picture;

 private slots:
  void initTestCase() {
    m_picture = std::make_unique<CPlanPicture>(kSize, kSize, kSize);
    QVERIFY(m_picture->Open());
  }

  void cleanupTestCase() { m_picture.reset(); }

  void recordsArePinkLinesPointsAndInletArrows() {
    FrameSettings frame;
    frame.originX = 1000.0;  // model coordinates less the origin land in the picture
    frame.originY = 2000.0;
    frame.originZ = 0.0;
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
    const CPlanImage picture = m_picture->Picture([&] { table.Draw(grid, 15.0, frame); });

    QVERIFY(!picture.IsNull());
    QVERIFY(picture.HasColourNear(30.5, 28.0, kPink, kLineTolerance));  // the inlet string
    QVERIFY(picture.HasColourNear(30.5, 73.0, kPink, kLineTolerance));
    QVERIFY(picture.HasColourNear(20.5, 50.5, kPink,
                                  kLineTolerance));  // the arrow's shaft, west of the string
    QVERIFY(picture.HasColourNear(68.0, 20.5, kPink, kLineTolerance));  // the block, along I and J
    QVERIFY(picture.HasColourNear(90.5, 28.0, kPink, kLineTolerance));
    QVERIFY(IsNear(picture.At(75.5, 80.5), kPink, 16));  // the single node's point
    QVERIFY(IsNear(picture.At(53.0, 58.0), kWhite, 0));  // inside a cell
    QVERIFY(IsNear(picture.At(10.5, 50.5), kWhite, 0));  // no further west than 15
    QVERIFY(IsNear(picture.At(75.5, 58.0), kWhite, 0));  // no line to the single node

    table.SetVisible(0);
    const CPlanImage hidden = m_picture->Picture([&] { table.Draw(grid, 15.0, frame); });
    QVERIFY(IsNear(hidden.At(30.5, 28.0), kWhite, 0));
    QVERIFY(IsNear(hidden.At(75.5, 80.5), kWhite, 0));
  }
};

QOVA_QTEST_MAIN(BoundaryRecordDrawingTest)

#include "BoundaryRecordDrawingTest.moc"
