// The scene drawn into a real OpenGL context the way the view draws it (clear to white, window
// size and margins, projection of the displayed extent, one frame) and read back as pixels:
// 640 x 480 framebuffer pixels, origin at the bottom left.

#include <GL/gl.h>

#include <QImage>
#include <QOpenGLWidget>
#include <QtTest>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "FixedAdvanceFonts.h"
#include "PlanPicture.h"
#include "QtTestMain.h"
#include "ScriptedPlatform.h"
#include "SettingsScope.h"
#include "SettingsWindow.h"
#include "formats/BitmapFile.h"
#include "model/ColorRamp.h"
#include "model/MeshNode.h"
#include "model/ModelMode.h"
#include "platform/qt/QtFonts.h"
#include "render/AxesLayout.h"
#include "render/BedTexture.h"
#include "render/DrawingResources.h"
#include "render/GlyphLists.h"
#include "render/PointMarkerStyle.h"
#include "render/Scene.h"
#include "view/ViewFrame.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

QColor At(const QImage& picture, double x, double y) {
  return picture.pixelColor(static_cast<int>(x), picture.height() - 1 - static_cast<int>(y));
}

QColor Colour(float r, float g, float b) { return QColor::fromRgbF(r, g, b); }

QColor RampAt(double value, double min, double max) {
  float r, g, b;
  ValueToRampColor(value, min, max, kBlueToRedColorMap, 0, r, g, b);
  return Colour(r, g, b);
}

bool IsDark(const QColor& c) { return c.red() < 100 && c.green() < 100 && c.blue() < 100; }

// Dark pixels inside the rectangle (window pixels, y up).
int DarkPixels(const QImage& picture, double x0, double y0, double x1, double y1) {
  int count = 0;
  for (int x = std::max(0, static_cast<int>(x0)); x <= std::min(kWidth - 1, static_cast<int>(x1));
       ++x)
    for (int y = std::max(0, static_cast<int>(y0));
         y <= std::min(kHeight - 1, static_cast<int>(y1)); ++y)
      if (IsDark(At(picture, x, y))) ++count;
  return count;
}

struct Ink {
  int left = kWidth, right = -1, bottom = kHeight, top = -1;
  int Width() const { return right - left + 1; }
  int Height() const { return top - bottom + 1; }
};

// Where the picture is not white.
Ink InkOf(const QImage& picture) {
  Ink ink;
  for (int x = 0; x < kWidth; ++x)
    for (int y = 0; y < kHeight; ++y)
      if (!IsNear(At(picture, x, y), Qt::white, 30)) {
        ink.left = std::min(ink.left, x), ink.right = std::max(ink.right, x);
        ink.bottom = std::min(ink.bottom, y), ink.top = std::max(ink.top, y);
      }
  return ink;
}

bool AllWhite(const QImage& picture) { return InkOf(picture).right < 0; }

bool BoxOf(const Corners& corners, double& x0, double& y0, double& x1, double& y1) {
  x0 = *std::min_element(corners.x.begin(), corners.x.end());
  x1 = *std::max_element(corners.x.begin(), corners.x.end());
  y0 = *std::min_element(corners.y.begin(), corners.y.end());
  y1 = *std::max_element(corners.y.begin(), corners.y.end());
  return x1 > x0 && y1 > y0;
}

}  // namespace

class SceneDrawingTest : public QObject {
  Q_OBJECT

 private:
  // One frame as the view draws it, with the displayed extent given: the projection kept for
  // the point conversions, what the frame shows kept in the scene, the frame.
  QImage Frame(CScene& scene, double xMin = 0, double xMax = 100, double yMin = 0,
               double yMax = 100) {
    CGlobalSettings& s = **m_settings;
    s.viewXMin = xMin, s.viewXMax = xMax, s.viewYMin = yMin, s.viewYMax = yMax;
    m_widget->draw = [&] {
      const FrameSettings frame = MakeFrameSettings(s, xMin, xMax, yMin, yMax);
      scene.SetViewportSize(s.clientWidth, s.clientHeight, s.margin3, s.margin4, s.margin2,
                            s.margin1);
      s.viewSpan =
          scene.ComputeProjection(xMin, xMax, yMin, yMax, frame.ModelWidth(), frame.ModelHeight());
      scene.FitToWindow(frame);
      scene.Render(frame);
    };
    QImage picture = m_widget->grabFramebuffer();
    m_widget->draw = nullptr;
    return picture;
  }

  // What a label drawn by itself takes from the widget's window.
  static TextLabelFrame WindowText() { return {kWidth, kHeight, 0.0, 0.0}; }

  QImage Picture(std::function<void()> draw) {
    m_widget->draw = std::move(draw);
    QImage picture = m_widget->grabFramebuffer();
    m_widget->draw = nullptr;
    return picture;
  }

  // A scene of a 2 x 2 grid over 0 to 100 in both directions, with its group and layer.
  void Populate(CScene& scene) {
    scene.Initialize(m_fonts.get(), SettingsWindow());
    CPlotLayer* layer = scene.AddLayerGroup("mesh", 0)->AddLayer("mesh", 0);
    layer->Initialize("mesh", 0, 0);
    for (int k = 0; k < 4; ++k) m_nodes[k].Set(100.0 * (k % 2), 100.0 * (k / 2), k, 0);
    scene.ComputeDataExtent(m_nodes.data(), 2, 2, 1, 0.0);
    scene.GetColorLegend()->SetRange(0.0, 9.0);
  }

  // Only the text label list "Text" left to draw.
  static void HideTitlesAndLegend(CScene& scene) {
    scene.GetColorLegend()->SetVisible(0);
    CTextLabelList* titles = scene.GetTextLabelList("Title");
    for (int n : {0, 1}) titles->GetLabel(n)->SetShown(0);
  }

  std::unique_ptr<CSettingsScope> m_settings;
  // Reserved once in the widget's context, as the view does, and handed to every scene.
  DrawingResources m_resources;
  std::unique_ptr<CQtFonts> m_fonts;
  std::unique_ptr<CSceneFrameWidget> m_widget;
  std::array<CMeshNode, 4> m_nodes;

 private slots:
  void initTestCase() {
    m_settings = std::make_unique<CSettingsScope>();
    m_fonts = std::make_unique<CQtFonts>();
    m_widget = std::make_unique<CSceneFrameWidget>();
    m_widget->setFixedSize(kWidth, kHeight);
    m_widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_widget.get()));
    QVERIFY(m_widget->isValid());
    QCOMPARE(m_widget->devicePixelRatio(), 1.0);
    m_widget->makeCurrent();
    QVERIFY(ReserveDrawingResources(m_resources));
    m_widget->doneCurrent();
  }

  void init() {
    CGlobalSettings& s = **m_settings;
    s = CGlobalSettings();
    s.clientWidth = kWidth, s.clientHeight = kHeight;
    s.modelXMin = 0, s.modelXMax = 100, s.modelYMin = 0, s.modelYMax = 100;
    s.modelZMin = 0, s.modelZMax = 3;
  }

  void cleanupTestCase() {
    m_widget->makeCurrent();
    ReleaseDrawingResources(m_resources);
    m_widget->doneCurrent();
    m_widget.reset();
    m_fonts.reset();
    m_settings.reset();
  }

  void sceneWithoutGroupsStaysWhite() {
    CScene scene;
    scene.SetDrawingResources(m_resources);
    scene.Initialize(m_fonts.get(), SettingsWindow());
    QVERIFY(AllWhite(Frame(scene)));
    // Not even after a group was made and removed again.
    scene.AddLayerGroup("mesh", 0);
    scene.RemoveLayerGroup(0);
    QVERIFY(AllWhite(Frame(scene)));
    m_widget->makeCurrent();
    scene.Clear();
    m_widget->doneCurrent();
  }

  void legendBandsSwatchesAndBoxFill() {
    CScene scene;
    scene.SetDrawingResources(m_resources);
    Populate(scene);
    CColorLegend* legend = scene.GetColorLegend();
    const int fill = 0x80ffff;  // light yellow, red in the low byte
    legend->SetBoxColor(fill);
    const QImage picture = Frame(scene);

    const double x = legend->GetX(), y = legend->GetY();
    const double w = legend->GetBoxWidth(), h = legend->GetBoxHeight();
    const std::vector<double>& ax = legend->GetAnchorX();
    const std::vector<double>& ay = legend->GetAnchorY();
    QCOMPARE(static_cast<int>(ax.size()), 10);
    const double bandX = ax[0] - 0.1125 * w;
    for (int i = 0; i < 9; ++i) {
      const QColor want = RampAt(8.5 - i, 0, 9);
      const QColor got = At(picture, bandX, (ay[i] + ay[i + 1]) / 2);
      QVERIFY2(IsNear(got, want, 3),
               qPrintable(QString("band %1: %2 for %3").arg(i).arg(got.name(), want.name())));
    }
    QVERIFY(IsNear(At(picture, bandX, ay[0] + 0.025 * h), QColor(255, 0, 0), 3));  // above 9
    QVERIFY(IsNear(At(picture, bandX, y - 0.975 * h), QColor(0, 0, 255), 3));      // below 0
    QVERIFY(IsNear(At(picture, x + 0.8 * w, y - 1.03 * h), QColor(255, 255, 0x80), 3));
    // The values are written right of the bands.
    QVERIFY(DarkPixels(picture, ax[0] + 8, ay[0] - 5, x + w, ay[0] + 8) > 5);
    m_widget->makeCurrent();
    scene.Clear();
    m_widget->doneCurrent();
  }

  void titleAndTimeInTheirBoxesAndNoTitleInTheThreeDModel() {
    CScene scene;
    scene.SetDrawingResources(m_resources);
    Populate(scene);
    scene.GetColorLegend()->SetVisible(0);
    CTextLabelList* titles = scene.GetTextLabelList("Title");
    for (const ModelMode modelMode : {ModelMode::TwoD, ModelMode::ThreeD}) {
      (*m_settings)->modelMode = NumberOf(modelMode);
      const QImage picture = Frame(scene);
      double x0, y0, x1, y1;
      QVERIFY(BoxOf(titles->GetLabel(1)->GetWindowCorners(), x0, y0, x1, y1));
      const int time = DarkPixels(picture, x0, y0, x1, y1);
      QVERIFY2(time > 20, "time text");
      QVERIFY(BoxOf(titles->GetLabel(0)->GetWindowCorners(), x0, y0, x1, y1));
      const int title = DarkPixels(picture, x0, y0, x1, y1);
      if (IsThreeD(modelMode))
        QCOMPARE(title, 0);
      else
        QVERIFY2(title > 20, "title text");
      // Nothing dark anywhere else: the boxes are white on white.
      QCOMPARE(DarkPixels(picture, 0, 0, kWidth - 1, kHeight - 1), time + title);
    }
    m_widget->makeCurrent();
    scene.Clear();
    m_widget->doneCurrent();
  }

  void selectedFilledLabelShowsItsFrameOnly() {
    CScene scene;
    scene.SetDrawingResources(m_resources);
    Populate(scene);
    HideTitlesAndLegend(scene);
    CTextLabel* label = scene.GetTextLabelList("Text")->AddLabel(m_fonts.get(), "XXXXXX", 0);
    label->SetPosition(200.0, 200.0, 0.0);
    label->SetReverseOrBoxStyle(kFilledBox);
    label->SetFillColor(0x00ff00);   // green
    label->SetFrameColor(0x0000ff);  // red
    const QColor green(0, 255, 0), red(255, 0, 0);

    QImage picture = Frame(scene);
    const double w = label->GetTextWidth(), h = label->GetTextHeight();
    QVERIFY(w > 20 && h > 5);
    // Below the baseline, inside the box: the fill; the frame at the box's bottom edge.
    const double inside = 200.0 - 0.15 * h;
    QVERIFY(IsNear(At(picture, 200.0 + w / 2, inside), green, 3));
    const Corners& box = label->GetWindowCorners();
    QVERIFY(IsNear(At(picture, box.x[1], (box.y[0] + box.y[1]) / 2), red, 60) ||
            IsNear(At(picture, box.x[1] + 1, (box.y[0] + box.y[1]) / 2), red, 60));

    QCOMPARE(label->HitTest(200.0 + w / 2, 200.0 + h / 2), 1);
    picture = Frame(scene);
    QVERIFY(IsNear(At(picture, 200.0 + w / 2, inside), Qt::white, 3));
    QVERIFY(IsNear(At(picture, box.x[1], (box.y[0] + box.y[1]) / 2), red, 60) ||
            IsNear(At(picture, box.x[1] + 1, (box.y[0] + box.y[1]) / 2), red, 60));
    QVERIFY(DarkPixels(picture, 200, 200, 200 + w, 200 + h) > 20);  // the text itself
    m_widget->makeCurrent();
    scene.Clear();
    m_widget->doneCurrent();
  }

  void majorTicksAtTheSixSpanningLabels() {
    CGlobalSettings& s = **m_settings;
    s.margin1 = 50, s.margin2 = 50, s.margin3 = 100, s.margin4 = 10;
    CScene scene;
    scene.SetDrawingResources(m_resources);
    Populate(scene);
    HideTitlesAndLegend(scene);
    const QImage off = Frame(scene);
    QVERIFY(AllWhite(off));  // the axes switch is off

    s.showAxes = 1;
    const QImage picture = Frame(scene);
    AxesWindow window;
    window.width = kWidth, window.height = kHeight;
    window.left = 100, window.right = 10, window.top = 50, window.bottom = 50;
    const double major = 50 - 10, minor = 50 - 4;
    for (int n = kFirstSpanningTick; n <= kLastSpanningTick; ++n) {
      const double x = std::min(TickX(window, 0, n), kWidth - 11.0);
      QVERIFY2(IsDark(At(picture, x, major)) || IsDark(At(picture, x - 1, major)),
               qPrintable(QString("major tick %1").arg(n)));
    }
    for (int n = kFirstSpanningTick; n < kLastSpanningTick; ++n) {
      const double x1 = TickX(window, 0, n), x2 = TickX(window, 0, n + 1);
      QVERIFY(!IsDark(At(picture, (x1 + x2) / 2, major)));  // nothing half-way
      const double fifth = x1 + 0.2 * (x2 - x1);
      QVERIFY(!IsDark(At(picture, fifth, major)));  // a minor tick is short
      QVERIFY(IsDark(At(picture, fifth, minor)) || IsDark(At(picture, fifth + 1, minor)));
    }
    // Along Y too, left of the axis.
    for (int n = kFirstSpanningTick; n <= kLastSpanningTick; ++n) {
      const double y = std::min(TickY(window, 0, n), kHeight - 51.0);
      QVERIFY2(IsDark(At(picture, 100 - 10, y)) || IsDark(At(picture, 100 - 10, y - 1)),
               qPrintable(QString("Y tick %1").arg(n)));
    }
    // Tick values are written under the X axis.
    QVERIFY(DarkPixels(picture, 100, 5, kWidth, 35) > 50);
    m_widget->makeCurrent();
    scene.Clear();
    m_widget->doneCurrent();
  }

  void threeDBoxOnlyWithTheAxesShown() {
    CGlobalSettings& s = **m_settings;
    CScene scene;
    scene.SetDrawingResources(m_resources);
    Populate(scene);
    HideTitlesAndLegend(scene);
    scene.SetPlanView(0);
    scene.SetRotationX(-45.0);
    scene.SetRotationZ(-30.0);
    QVERIFY(AllWhite(Frame(scene)));
    s.showAxes = 1;
    const QImage picture = Frame(scene);
    const Ink ink = InkOf(picture);
    // The box's outline fills most of the plot area, in dark lines.
    QVERIFY2(ink.Width() > 250 && ink.Height() > 150,
             qPrintable(QString("%1 x %2").arg(ink.Width()).arg(ink.Height())));
    QVERIFY(DarkPixels(picture, 0, 0, kWidth, kHeight) > 500);
    // A plan view never draws the box.
    scene.SetPlanView(1);
    s.showAxes = 0;
    QVERIFY(AllWhite(Frame(scene)));
    m_widget->makeCurrent();
    scene.Clear();
    m_widget->doneCurrent();
  }

  void outlineTextSizeAcrossZoom() {
    CScene scene;
    scene.SetDrawingResources(m_resources);
    Populate(scene);
    HideTitlesAndLegend(scene);
    CTextLabel* label = scene.GetTextLabelList("Text")->AddLabel(m_fonts.get(), "HHHH", 0);
    label->SetColorMapOrFontType(kOutlineFont);

    // In the window: the same pixels whatever the displayed extent.
    label->SetPosition(100.0, 100.0, 0.0);
    const Ink full = InkOf(Frame(scene));
    const Ink zoomed = InkOf(Frame(scene, 25, 75, 25, 75));
    QVERIFY2(full.Width() > 20 && full.Height() > 5,
             qPrintable(QString("%1 x %2").arg(full.Width()).arg(full.Height())));
    QCOMPARE(zoomed.left, full.left);
    QCOMPARE(zoomed.Width(), full.Width());

    // At a world point: the text follows the point, at the same apparent size.
    label->SetWorldCoordinates(kWorldPosition);
    label->SetWorldPosition(50.0, 50.0, 0.0);
    double cx, cy, cz;
    const Ink worldFull = InkOf(Frame(scene));
    scene.WorldToWindow(50.0, 50.0, 0.0, cx, cy, cz);
    QVERIFY(std::abs(worldFull.left - cx) < 5);
    const Ink worldZoomed = InkOf(Frame(scene, 40, 90, 40, 90));
    scene.WorldToWindow(50.0, 50.0, 0.0, cx, cy, cz);
    QVERIFY(std::abs(worldZoomed.left - cx) < 5);
    QVERIFY(worldZoomed.left < worldFull.left - 50);  // the point moved left in the window
    QVERIFY(std::abs(worldZoomed.Width() - worldFull.Width()) <= 2);
    // The scale grows it.
    label->SetHeightOrScale(2.0);
    const Ink doubled = InkOf(Frame(scene));
    QVERIFY(std::abs(doubled.Width() - 2 * worldFull.Width()) <= 4);
    m_widget->makeCurrent();
    scene.Clear();
    m_widget->doneCurrent();
  }

  void aBlockCompilesOnlyAFontItDoesNotHold() {
    CFixedAdvanceFonts fonts(8);
    auto list = std::make_unique<CTextLabelList>("Text");
    CTextLabel* label = list->AddLabel(&fonts, "XXXX", 0);
    label->SetPosition(100.0, 100.0, 0.0);
    // Drawn twice with the rebuild flag set: the lists are compiled once.
    QImage picture = Picture([&] {
      label->Draw(WindowText());
      label->Draw(WindowText());
    });
    QCOMPARE(fonts.bitmapsMade, kGlyphListCount);
    QVERIFY(DarkPixels(picture, 100, 100, 132, 114) > 50);
    // Another size is another font; back to the first, compiled again.
    label->SetFontHeight(20);
    Picture([&] { label->Draw(WindowText()); });
    label->SetFontHeight(14);
    Picture([&] { label->Draw(WindowText()); });
    QCOMPARE(fonts.bitmapsMade, 3 * kGlyphListCount);
    // With the flag cleared the label draws whatever its block holds, and builds nothing.
    label->SetBoxStyleOrFontDirty(0);
    label->SetFontHeight(40);
    picture = Picture([&] { label->Draw(WindowText()); });
    QCOMPARE(fonts.bitmapsMade, 3 * kGlyphListCount);
    const Ink ink = InkOf(picture);
    QCOMPARE(ink.Height(), CFixedAdvanceFonts::InkHeight(14));
    QCOMPARE(ink.Width(), 4 * 8 - 2);
    QVERIFY(list->HasDisplayLists());
    m_widget->makeCurrent();
    list.reset();
    m_widget->doneCurrent();
  }

  // Contour labels (outlines in world coordinates) and the scene's bitmap font
  // (title, time, legend) drawn in one frame: each font is compiled at the first frame only,
  // and the outlines still show where they stand.
  void outlineAndBitmapTextCompileTheirFontsOnce() {
    CScene scene;
    scene.SetDrawingResources(m_resources);
    Populate(scene);
    CPlotLayer* layer = scene.GetCurrentPlotLayer();
    layer->SetContourShown(1);
    CTextLabelList* texts = layer->GetContourLabels();
    for (int n = 0; n < 3; ++n) {
      CTextLabel* label = texts->AddLabel(m_fonts.get(), "HHHH", n);
      label->SetColorMapOrFontType(kOutlineFont);
      label->SetWorldCoordinates(kWorldPosition);
      label->SetWorldPosition(10.0 + 30.0 * n, 40.0, 0.0);
    }
    Frame(scene);
    const int compiled = GlyphCompileCount();
    const QImage second = Frame(scene);
    QCOMPARE(GlyphCompileCount(), compiled);
    const QImage third = Frame(scene);
    QCOMPARE(GlyphCompileCount(), compiled);
    QCOMPARE(third, second);
    double x, y, z;
    scene.WorldToWindow(40.0, 40.0, 0.0, x, y, z);
    QVERIFY(DarkPixels(second, x - 5, y - 10, x + 80, y + 30) > 20);
    m_widget->makeCurrent();
    scene.Clear();
    m_widget->doneCurrent();
  }

  // A text keeps its blanks: "a b" is "ab" with the "b" moved on by the blank's advance, with
  // the test's fonts and the machine's, in bitmap glyphs (the title, the time, the legend) and
  // in outlines.
  void blanksMoveTheTextOnByTheirAdvance() {
    CFixedAdvanceFonts fixed(8);
    struct Case {
      const char* name;
      IFonts* fonts;
      int fontType;
    } cases[] = {{"fixed-advance bitmaps", &fixed, kBitmapFont},
                 {"system bitmaps", m_fonts.get(), kBitmapFont},
                 {"system outlines", m_fonts.get(), kOutlineFont}};
    for (const Case& c : cases) {
      auto list = std::make_unique<CTextLabelList>("Text");
      CTextLabel* joined = list->AddLabel(c.fonts, "ab", 0);
      CTextLabel* spaced = list->AddLabel(c.fonts, "a b", 1);
      for (CTextLabel* label : {joined, spaced}) {
        label->SetPosition(100.0, 100.0, 0.0);
        label->SetColorMapOrFontType(c.fontType);
      }
      const Ink ab = InkOf(Picture([&] { joined->Draw(WindowText()); }));
      const Ink aSpaceB = InkOf(Picture([&] { spaced->Draw(WindowText()); }));
      // The advance the labels measured the blank with.
      const double blank = spaced->GetTextWidth() - joined->GetTextWidth();
      m_widget->makeCurrent();
      list.reset();
      m_widget->doneCurrent();

      QVERIFY2(ab.Width() > 5, c.name);
      QCOMPARE(aSpaceB.left, ab.left);
      const int moved = aSpaceB.right - ab.right;
      if (c.fontType == kBitmapFont) {
        QVERIFY2(blank >= 2.0, c.name);
        QVERIFY2(std::abs(moved - blank) <= 1.0,
                 qPrintable(QString("%1: moved %2 for %3").arg(c.name).arg(moved).arg(blank)));
      } else {
        QVERIFY2(moved >= 2, qPrintable(QString("%1: moved %2").arg(c.name).arg(moved)));
      }
    }
  }

  void missingBitmapIsReportedAndTheBedTextureFillsSlotZero() {
    std::vector<std::string> failures;
    CScriptedPlatform platform([&](const std::string& failure) { failures.push_back(failure); });
    CScene scene;
    scene.SetDrawingResources(m_resources);
    int loaded = -1;
    platform.ExpectNotice();
    Picture([&] { loaded = scene.LoadTexture(1, 0); });
    QCOMPARE(loaded, 0);
    QCOMPARE(static_cast<int>(platform.Messages().size()), 1);
    const MessageRecord& message = platform.Messages()[0];
    QCOMPARE(message.text, std::string("Error: unable to load bitmap file "));
    QCOMPARE(message.caption, std::string("QOVA_GUI"));
    QVERIFY(message.buttons == MessageButtons::Ok);
    QVERIFY(message.icon == MessageIcon::Exclamation);

    // 200 x 200 texels drawn one to a pixel at the window's corner read back as the bitmap.
    const unsigned int slot0 = m_resources.TextureName(0);
    const QImage picture = Picture([&] {
      loaded = scene.LoadDefaultTextures();
      glViewport(0, 0, kWidth, kHeight);
      glMatrixMode(GL_PROJECTION);
      glLoadIdentity();
      glOrtho(0, kWidth, 0, kHeight, -1, 1);
      glMatrixMode(GL_MODELVIEW);
      glLoadIdentity();
      glEnable(GL_TEXTURE_2D);
      glBindTexture(GL_TEXTURE_2D, slot0);
      glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
      const double t = 200.0 / kBedTextureSize;
      glBegin(GL_QUADS);
      glTexCoord2d(0, 0), glVertex2d(0, 0);
      glTexCoord2d(t, 0), glVertex2d(200, 0);
      glTexCoord2d(t, t), glVertex2d(200, 200);
      glTexCoord2d(0, t), glVertex2d(0, 200);
      glEnd();
      glDisable(GL_TEXTURE_2D);
    });
    QCOMPARE(loaded, 1);
    QCOMPARE(static_cast<int>(platform.Messages().size()), 1);
    const BitmapRead bed = DecodeBitmap(BedTextureBitmap());
    QVERIFY(bed.Ok());
    int mismatches = 0;
    for (int row = 0; row < 200; row += 13)
      for (int column = 0; column < 200; column += 11) {
        const std::uint8_t* bgr = bed.image.Pixel(column, row);
        if (!IsNear(At(picture, column, row), QColor(bgr[2], bgr[1], bgr[0]), 3)) ++mismatches;
      }
    QCOMPARE(mismatches, 0);
    QVERIFY(failures.empty());
  }

  void pointMarkerIsFiftyGranularityStepsAboveTheSmallestSize() {
    float range[2] = {0, 0}, granularity = 0;
    float size = 0;
    const QImage picture = Picture([&] {
      glGetFloatv(GL_POINT_SIZE_RANGE, range);
      glGetFloatv(GL_POINT_SIZE_GRANULARITY, &granularity);
      glViewport(0, 0, kWidth, kHeight);
      glMatrixMode(GL_PROJECTION);
      glLoadIdentity();
      glOrtho(0, kWidth, 0, kHeight, -1, 1);
      glMatrixMode(GL_MODELVIEW);
      glLoadIdentity();
      glDisable(GL_POINT_SMOOTH);
      const CPointMarkerStyle style;
      const double x = 320.5, y = 240.5, z = 0.0, value = 5.0, min = 0.0, max = 1.0;
      style.Draw(x, y, z, value, min, max);  // black whatever the value
      glGetFloatv(GL_POINT_SIZE, &size);
      glPointSize(1.0f);
    });
    QCOMPARE(size, granularity * 50.0f + range[0]);
    const Ink ink = InkOf(picture);
    QVERIFY(IsDark(At(picture, 320, 240)));
    QVERIFY2(std::abs(ink.Width() - size) <= 1.5f,
             qPrintable(QString("%1 for %2").arg(ink.Width()).arg(size)));
    QCOMPARE(ink.Width(), ink.Height());
  }
};

QOVA_QTEST_MAIN(SceneDrawingTest)

#include "SceneDrawingTest.moc"
