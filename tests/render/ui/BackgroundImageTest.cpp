// The background image loaded from bitmap files the test writes, drawn behind the plan view
// and read back as pixels: 400 x 200 framebuffer pixels without margins. The 4 x 2 image in the
// window (0, 4) x (0, 2), squared and fitted to (-2, 6) x (-1, 3), shows each of its cells as
// 50 x 50 pixels from (100, 50).

#include "render/BackgroundImage.h"

#include <GL/gl.h>

#include <QImage>
#include <QOpenGLWidget>
#include <QtTest>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "PlanPicture.h"
#include "QtTestMain.h"
#include "ScriptedPlatform.h"
#include "SettingsScope.h"
#include "SettingsWindow.h"
#include "TempFolder.h"
#include "formats/BitmapFile.h"
#include "render/DrawingResources.h"
#include "render/Scene.h"
#include "view/ViewFrame.h"

namespace {

// The pixel positions rest on this 2:1 shape. The squared image window is 4 units high, so 200
// pixels give 50 pixels a unit, and 400 pixels then show 8 units, -2 to 6. Another size moves the
// cells and needs new offsets in CellAt.
constexpr int kWidth = 400;
constexpr int kHeight = 200;

// The centre pixel of the image's cell (column, row), row 0 the bottom one.
QColor CellAt(const QImage& picture, int column, int row) {
  // QImage counts its rows from the top, so the height from the bottom is turned over: cell (0, 0)
  // is read at pixel (125, 124) and cell (3, 1) at (275, 74).
  return picture.pixelColor(100 + 50 * column + 25, kHeight - 1 - (50 + 50 * row + 25));
}

// Bottom row red, green, blue, grey; top row yellow, cyan, magenta, black. A cell centre lies
// half a pixel off its texel centre, so a little of the next cell shows through.
const std::vector<QColor> kCells = {QColor(255, 0, 0),     QColor(0, 255, 0),   QColor(0, 0, 255),
                                    QColor(128, 128, 128), QColor(255, 255, 0), QColor(0, 255, 255),
                                    QColor(255, 0, 255),   QColor(0, 0, 0)};

// Takes eight colours, the bottom row first, each row from left to right.
BitmapImage FourByTwo(const std::vector<QColor>& cells) {
  BitmapImage image;
  image.width = 4, image.height = 2;
  image.rowStride = BitmapRowStride(4);
  image.pixels.assign(image.rowStride * 2, 0);
  for (int row = 0; row < 2; ++row)
    for (int column = 0; column < 4; ++column) {
      const QColor& c = cells[row * 4 + column];
      std::uint8_t* bgr = image.pixels.data() + row * image.rowStride + column * 3;
      // A 24-bit bitmap stores each pixel as blue, green, red.
      bgr[0] = static_cast<std::uint8_t>(c.blue());
      bgr[1] = static_cast<std::uint8_t>(c.green());
      bgr[2] = static_cast<std::uint8_t>(c.red());
    }
  return image;
}

// Appends the low byte first, as bitmap headers need: 1078 in 4 bytes becomes 36 04 00 00 in hex.
// At most 4 bytes, since shifting a 32-bit value any further is undefined.
void Put(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A sound uncompressed 4 x 2 bitmap of another depth: 8 bits with a grey palette, or 32.
std::string OtherDepthBitmap(int bits) {
  const std::uint32_t palette = bits == 8 ? 256 * 4 : 0;
  const std::uint32_t stride = bits == 8 ? 4 : 16;
  // The pixels follow the 14-byte file header, the 40-byte info header and the palette: offset
  // 1078 and size 1086 for 8 bits, 54 and 86 for 32.
  const std::uint32_t offset = 14 + 40 + palette, size = offset + stride * 2;
  std::string out = "BM";
  Put(out, size, 4), Put(out, 0, 4), Put(out, offset, 4);
  // The info header starts here: its own size, width, height, one plane and the depth. The
  // positive height means that the bottom row comes first.
  Put(out, 40, 4), Put(out, 4, 4), Put(out, 2, 4), Put(out, 1, 2), Put(out, bits, 2);
  Put(out, 0, 4), Put(out, stride * 2, 4), Put(out, 2835, 4), Put(out, 2835, 4);
  Put(out, bits == 8 ? 256 : 0, 4), Put(out, 0, 4);
  // Palette entry i has i in blue, green and red and 0 in its fourth byte, so index 0x40 is the
  // grey 40 40 40.
  for (std::uint32_t i = 0; i < palette / 4; ++i) Put(out, i * 0x010101, 4);
  out.append(stride * 2, '\x40');
  return out;
}

}  // namespace

// The tests share one widget, its drawing resources and cells.bmp. Each makes its own scene, loads
// through Load, looks through Picture and clears the scene with the context current.
class BackgroundImageTest : public QObject {
  Q_OBJECT

 private:
  // The view's paint step: the image with the image window, before anything else.
  QImage Picture(CScene& scene) {
    m_widget->draw = [&] {
      scene.DrawBackgroundImage(MakeFrameSettings(**m_settings, 0.0, 1.0, 0.0, 1.0), 0.0, 4.0, 0.0,
                                2.0);
      glDisable(GL_TEXTURE_2D);
    };
    // The grab repaints the widget before reading it, so the callback runs inside this call. It is
    // dropped afterwards because it refers to the caller's scene, which a later repaint could
    // outlive.
    QImage picture = m_widget->grabFramebuffer();
    m_widget->draw = nullptr;
    return picture;
  }
  // Loading needs the widget's context current, as the image ends up in a texture. Returns 1 for a
  // loaded file and 0 for a refused one.
  int Load(CScene& scene, const std::string& path) {
    m_widget->makeCurrent();
    const int loaded = scene.GetBackgroundImage()->LoadBitmapFile(path);
    m_widget->doneCurrent();
    return loaded;
  }
  bool ShowsTheCells(const QImage& picture) {
    for (int row = 0; row < 2; ++row)
      for (int column = 0; column < 4; ++column) {
        const QColor got = CellAt(picture, column, row), want = kCells[row * 4 + column];
        // Half a pixel in a 50-pixel cell mixes in about 1% of the next cell along each axis, up
        // to 2.55 of 255 each time, which a tolerance of 8 takes up.
        if (!IsNear(got, want, 8)) {
          qWarning("cell %d, %d: %s for %s", column, row, qPrintable(got.name()),
                   qPrintable(want.name()));
          return false;
        }
      }
    return true;
  }

  std::unique_ptr<CSettingsScope> m_settings;
  // Reserved once in the widget's context, as the view does, and handed to every scene.
  DrawingResources m_resources;
  std::unique_ptr<CSceneFrameWidget> m_widget;
  CTempFolder m_folder;

 private slots:
  void initTestCase() {
    m_settings = std::make_unique<CSettingsScope>();
    m_widget = std::make_unique<CSceneFrameWidget>();
    m_widget->setFixedSize(kWidth, kHeight);
    m_widget->show();
    // The widget gets its OpenGL context only once it is shown, so this wait comes before
    // makeCurrent.
    QVERIFY(QTest::qWaitForWindowExposed(m_widget.get()));
    QVERIFY(m_widget->isValid());
    // At a ratio of 2 the framebuffer would be 800 x 400 and CellAt would read the wrong pixels.
    QCOMPARE(m_widget->devicePixelRatio(), 1.0);
    m_widget->makeCurrent();
    QVERIFY(ReserveDrawingResources(m_resources));
    m_widget->doneCurrent();
    CGlobalSettings& s = **m_settings;
    // The projection works from these settings, not from the widget, so they must match its fixed
    // size.
    s.clientWidth = kWidth, s.clientHeight = kHeight;
    s.margin1 = s.margin2 = s.margin3 = s.margin4 = 0;
    QVERIFY(WriteBitmapFile(m_folder.File("cells.bmp"), FourByTwo(kCells)));
  }

  void cleanupTestCase() {
    // The resources belong to the widget's context and go before the widget, which takes the
    // context with it.
    m_widget->makeCurrent();
    ReleaseDrawingResources(m_resources);
    m_widget->doneCurrent();
    m_widget.reset();
    m_settings.reset();
  }

  void aLoadedImageIsDrawnInThePlanViewAndNotInTheThreeDView() {
    CScene scene;
    scene.SetDrawingResources(m_resources);
    scene.Initialize(nullptr, SettingsWindow());
    CBackgroundImage* image = scene.GetBackgroundImage();
    // Nothing is loaded yet, so the colours found later can come only from the file.
    QVERIFY(AllWhiteWhileHidden(scene));
    QCOMPARE(Load(scene, m_folder.File("cells.bmp")), 1);
    QCOMPARE(image->GetShown(), 1);
    // One unit a pixel, from the corner at 0.
    QCOMPARE(image->GetExtent(), (std::array<double, 4>{0, 4, 0, 2}));
    QVERIFY(ShowsTheCells(Picture(scene)));

    scene.SetPlanView(0);
    const QImage threeD = Picture(scene);
    QVERIFY(IsNear(CellAt(threeD, 0, 0), Qt::white, 0));
    QVERIFY(IsNear(CellAt(threeD, 3, 1), Qt::white, 0));
    // Back in the plan view, so that the white checked next is due to the show flag alone.
    scene.SetPlanView(1);

    // Hidden by the view's command, it is not drawn either.
    image->SetShowFlagOrItemNumber(0);
    QVERIFY(IsNear(CellAt(Picture(scene), 1, 0), Qt::white, 0));
    m_widget->makeCurrent();
    scene.Clear();
    m_widget->doneCurrent();
  }

  void controlPointsAreDrawnInMagentaOverTheImage() {
    CScene scene;
    scene.SetDrawingResources(m_resources);
    scene.Initialize(nullptr, SettingsWindow());
    CBackgroundImage* image = scene.GetBackgroundImage();
    QCOMPARE(Load(scene, m_folder.File("cells.bmp")), 1);
    // At 50 pixels a unit from (100, 50), the point falls on (125, 75) counted from the bottom,
    // the very pixel CellAt reads for cell (0, 0).
    image->SetControlPoint(0, 0.5, 0.5);  // the red cell's centre
    image->SetShowControlPoints(1);
    const QImage picture = Picture(scene);
    QVERIFY(IsNear(CellAt(picture, 0, 0), QColor(255, 0, 255), 3));
    QVERIFY(IsNear(CellAt(picture, 1, 0), kCells[1], 8));  // only the first point is set
    m_widget->makeCurrent();
    scene.Clear();
    m_widget->doneCurrent();
  }

  void refusedFilesHideTheImageAndKeepTheOldTexture_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    QTest::newRow("8-bit") << "grey8.bmp" << QByteArray::fromStdString(OtherDepthBitmap(8))
                           << "Error: bitmap must be 24 bit";
    QTest::newRow("32-bit") << "colour32.bmp" << QByteArray::fromStdString(OtherDepthBitmap(32))
                            << "Error: bitmap must be 24 bit";
    std::vector<std::uint8_t> whole = EncodeBitmap(FourByTwo(kCells));
    // The last pixel row has 12 bytes, so losing 5 leaves the headers whole and the file fails for
    // its missing pixels, not for its depth.
    whole.resize(whole.size() - 5);
    QTest::newRow("cut short") << "short.bmp"
                               << QByteArray(reinterpret_cast<const char*>(whole.data()),
                                             static_cast<qsizetype>(whole.size()))
                               << "Error: unable to load bitmap file";
    // An empty name tells the test to write no file and to load a path that does not exist.
    QTest::newRow("missing") << "" << QByteArray() << "Error: unable to load bitmap file";
  }

  void refusedFilesHideTheImageAndKeepTheOldTexture() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    CScene scene;
    scene.SetDrawingResources(m_resources);
    scene.Initialize(nullptr, SettingsWindow());
    CBackgroundImage* image = scene.GetBackgroundImage();
    QCOMPARE(Load(scene, m_folder.File("cells.bmp")), 1);

    const std::string path = name.isEmpty()
                                 ? m_folder.File("none.bmp")
                                 : m_folder.Write(name.toStdString(), bytes.toStdString());
    // Declared before the platform, whose callback refers to it, so that it outlives the platform.
    std::vector<std::string> failures;
    CScriptedPlatform platform([&](const std::string& failure) { failures.push_back(failure); });
    platform.ExpectNotice();
    QCOMPARE(Load(scene, path), 0);
    // The message may be evaluated even when the check passes, and front() of an empty vector is
    // undefined.
    QVERIFY2(failures.empty(), failures.empty() ? "" : failures.front().c_str());
    QCOMPARE(platform.Messages().size(), std::size_t{1});
    const MessageRecord& shown = platform.Messages()[0];
    QCOMPARE(QString::fromStdString(shown.text), message);
    QCOMPARE(QString::fromStdString(shown.caption), QString("QOVA_GUI"));
    QVERIFY(shown.buttons == MessageButtons::Ok);
    QVERIFY(shown.icon == MessageIcon::Exclamation);
    QCOMPARE(image->GetShown(), 0);
    QVERIFY(IsNear(CellAt(Picture(scene), 0, 0), Qt::white, 0));

    // Shown again, it is still the picture loaded before.
    image->SetShowFlagOrItemNumber(1);
    // The bitmaps of other depths are 4 x 2 as well, so the extent cannot tell them from the old
    // picture. The cell colours can, since those files are one flat grey.
    QCOMPARE(image->GetExtent(), (std::array<double, 4>{0, 4, 0, 2}));
    QVERIFY(ShowsTheCells(Picture(scene)));
    m_widget->makeCurrent();
    scene.Clear();
    m_widget->doneCurrent();
  }

 private:
  // Draws once and reads the eight cell centres, with no tolerance: any trace of an image there
  // fails.
  bool AllWhiteWhileHidden(CScene& scene) {
    const QImage picture = Picture(scene);
    for (int row = 0; row < 2; ++row)
      for (int column = 0; column < 4; ++column)
        if (!IsNear(CellAt(picture, column, row), Qt::white, 0)) return false;
    return true;
  }
};

QOVA_QTEST_MAIN(BackgroundImageTest)

#include "BackgroundImageTest.moc"
