// Single arrows and a velocity field drawn into a real OpenGL context and read back as pixels:
// a 100 x 100 picture with one model unit per pixel, white background.

#include "render/ArrowGlyph.h"

#include <QtTest>
#include <memory>
#include <vector>

#include "PlanPicture.h"
#include "QtTestMain.h"
#include "render/ArrowGeometry.h"
#include "render/GeometrySubmit.h"
#include "render/PlotLayerStyle.h"
#include "render/VectorFieldGeometry.h"

namespace {

constexpr int kSize = 100;
constexpr int kLineTolerance = 16;  // smooth lines

const QColor kWhite(255, 255, 255);

}  // namespace

class ArrowGlyphTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<CPlanPicture> m_picture;

 private slots:
  void initTestCase() {
    m_picture = std::make_unique<CPlanPicture>(kSize, kSize, kSize);
    QVERIFY(m_picture->Open());
  }

  void cleanupTestCase() { m_picture.reset(); }

  void filledArrowEndsAtItsTipInTheFixedColour() {
    CArrowGlyph glyph;
    glyph.SetHeadStyle(kFilledArrowHead);
    glyph.SetFixedColour(0x20B000);  // green 0xB0, blue 0x20
    glyph.SetLengthFactor(1.0);
    // Sized by magnitude: d = (60, 0, 0) at scale 60 and magnitude 60 ends 60 east of the base.
    const CPlanImage picture = m_picture->Picture(
        [&] { glyph.Draw(10.5, 50.5, 0.0, 60.0, 0.0, 0.0, 0.0, 1.0, 1.0, 60.0, 60.0); });
    const QColor green(0x00, 0xB0, 0x20);
    QVERIFY(!picture.IsNull());
    QVERIFY(IsNear(picture.At(68.5, 50.5), green, 8));  // inside the head at the tip
    QVERIFY(IsNear(picture.At(62.5, 52.5), green, 8));  // the head's width
    QVERIFY(picture.HasColourNear(30.5, 50.5, green, kLineTolerance));  // the shaft
    QVERIFY(IsNear(picture.At(74.5, 50.5), kWhite, 0));                 // nothing past the tip
    QVERIFY(IsNear(picture.At(62.5, 58.5), kWhite, 0));                 // nor beside the head
  }

  void arrowColouredByItsSizeThroughTheRamp() {
    CArrowGlyph glyph;
    glyph.SetHeadStyle(kFilledArrowHead);
    glyph.SetColourMode(1);
    glyph.SetLengthFactor(1.0);
    // |d| = 2 at the top of the range 0 to 2: red, drawn 40 long to the north.
    const CPlanImage picture = m_picture->Picture(
        [&] { glyph.Draw(50.5, 20.5, 0.0, 0.0, 2.0, 0.0, 0.0, 2.0, 1.0, 40.0, 2.0); });
    QVERIFY(IsNear(picture.At(50.5, 58.5), QColor(255, 0, 0), 8));
    QVERIFY(IsNear(picture.At(50.5, 64.5), kWhite, 0));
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
    const CPlanImage picture = m_picture->Picture([&] {
      DrawBatch(geometry.lines);
      DrawBatch(geometry.triangles);
    });
    const QColor blue(0, 0, 0xC0);
    QVERIFY(IsNear(picture.At(68.5, 30.5), blue, 8));
    QVERIFY(picture.HasColourNear(40.5, 30.5, blue, kLineTolerance));
    QVERIFY(IsNear(picture.At(73.5, 30.5), kWhite, 0));
    QVERIFY(IsNear(picture.At(60.5, 80.5), kWhite, 0));
  }
};

QOVA_QTEST_MAIN(ArrowGlyphTest)

#include "ArrowGlyphTest.moc"
