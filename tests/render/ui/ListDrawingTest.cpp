// Node lists and polygons drawn into a real OpenGL context and read back as pixels: a
// 100 x 100 picture with one model unit per pixel, white background.

#include "render/ListDrawing.h"

#include <QtTest>
#include <memory>

#include "PlanPicture.h"
#include "QtTestMain.h"
#include "model/NodeList.h"
#include "model/Polygon.h"

namespace {

constexpr int kSize = 100;
constexpr int kLineTolerance = 12;

const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);

}  // namespace

class ListDrawingTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<CPlanPicture> m_picture;

 private slots:
  void initTestCase() {
    m_picture = std::make_unique<CPlanPicture>(kSize, kSize, kSize, 1.0);
    QVERIFY(m_picture->Open());
  }

  void cleanupTestCase() { m_picture.reset(); }

  void polygonOutlineLessItsOffset() {
    CPolygon polygon;
    for (const auto& [x, y] : {std::pair{30.5, 30.5}, {90.5, 30.5}, {90.5, 90.5}, {30.5, 90.5}})
      polygon.AddVertex(polygon.GetVertexCount(), x, y);
    polygon.SetOffset(10.0, 10.0);  // drawn at 20.5 to 80.5
    const QColor orange(255, 128, 32);
    const int packed = 0xFF | (0x80 << 8) | (0x20 << 16);  // red in the lowest byte
    const CPlanImage picture = m_picture->Picture([&] { Draw(polygon, packed); });

    QVERIFY(!picture.IsNull());
    QVERIFY(picture.HasColourNear(50.5, 20.5, orange, kLineTolerance));  // the sides
    QVERIFY(picture.HasColourNear(80.5, 50.5, orange, kLineTolerance));
    QVERIFY(picture.HasColourNear(50.5, 80.5, orange, kLineTolerance));
    QVERIFY(picture.HasColourNear(20.5, 50.5, orange, kLineTolerance));  // the closing side
    QVERIFY(IsNear(picture.At(20.5, 20.5), orange, 12));                 // a corner dot
    QVERIFY(IsNear(picture.At(50.5, 50.5), kWhite, 0));                  // an outline, not filled
    QVERIFY(IsNear(picture.At(60.5, 90.5), kWhite, 0));  // not where the offset takes it from
    QVERIFY(IsNear(picture.At(90.5, 60.5), kWhite, 0));
  }

  void nodePointsAsDotsAndAsAPolyline() {
    CNodeList list;
    list.AddNode(1, 1, 1, 1);
    list.AddNode(2, 1, 1, 2);
    list.AddNode(3, 1, 1, 3);
    list.GetNode(1, 1, 1, 1)->SetXYZ(20.5, 30.5, 0.0);
    list.GetNode(2, 1, 1, 2)->SetXYZ(50.5, 30.5, 0.0);
    list.GetNode(3, 1, 1, 3)->SetXYZ(50.5, 70.5, 0.0);  // list order from the head: 3, 2, 1

    const CPlanImage dots = m_picture->Picture([&] { DrawPoints(list); });
    for (const auto& [x, y] : {std::pair{20.5, 30.5}, {50.5, 30.5}, {50.5, 70.5}})
      QVERIFY(IsNear(dots.At(x, y), kBlack, 12));
    QVERIFY(IsNear(dots.At(35.5, 30.5), kWhite, 0));  // dots only, no lines
    QVERIFY(IsNear(dots.At(50.5, 50.5), kWhite, 0));

    list.SetVisible(0);
    const CPlanImage hidden = m_picture->Picture([&] { DrawPoints(list); });
    QVERIFY(IsNear(hidden.At(20.5, 30.5), kWhite, 0));

    const CPlanImage polyline =
        m_picture->Picture([&] { DrawPointsAndLines(list); });  // whatever visible says
    QVERIFY(IsNear(polyline.At(20.5, 30.5), kBlack, 12));
    QVERIFY(polyline.HasColourNear(35.5, 30.5, kBlack, kLineTolerance));
    QVERIFY(polyline.HasColourNear(50.5, 50.5, kBlack, kLineTolerance));
    QVERIFY(IsNear(polyline.At(35.5, 50.5), kWhite, 0));  // the ends are not joined
  }
};

QOVA_QTEST_MAIN(ListDrawingTest)

#include "ListDrawingTest.moc"
