// The background image, the terrain imports and the timers in the real view under Xvfb: photos
// from three bitmap writers drawn behind the mesh (pixels read back), the refusals of an 8-bit
// bitmap and a JPEG, a two-point fit by the mouse and its dialogs that a reopened view shows
// the same, the sand-bag exchange answered while the real one-second timer runs, and measured
// sections imported over the mesh, the real cross-section bar and XY plot readied for them.

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <QtTest>
#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "ModalScript.h"
#include "QtTestMain.h"
#include "ScriptedPlatform.h"
#include "ShownView.h"
#include "SlopingMesh.h"
#include "ViewTestWorld.h"
#include "app/CommandActions.h"
#include "app/ControlToolBar.h"
#include "dialogs/GraphModel.h"
#include "dialogs/ui/DLGMapBackgroundImage.h"
#include "dialogs/ui/DLGTransformImageCoordinates.h"
#include "dialogs/ui/Graph2DZYX.h"
#include "formats/BitmapFile.h"
#include "formats/GeometryFile.h"
#include "model/CaseData.h"
#include "model/CrossSectionLine.h"
#include "model/GlobalSettings.h"
#include "model/MapTransform.h"
#include "model/ModelMode.h"
#include "project/ProjectList.h"
#include "render/BackgroundImage.h"
#include "render/Scene.h"
#include "view/CommandIds.h"
#include "view/CommandRouter.h"
#include "view/ui/FrameBars.h"
#include "view/ui/QOVA_GUIView.h"

namespace {

// A band 80 m long and 20 m wide: in a 4:3 window it leaves the top and bottom quarters to the
// image behind it.
const SlopingMeshShape kShape{5000.0, 800.0, 0.0, 0.5};
constexpr int kPhotoWidth = 40, kPhotoHeight = 30;
// The map points of the sample photo's ground marks, as examples/README.md gives them.
const char* const kSampleMarks[4] = {"600192", "4500002", "600878", "4500358"};

class CPaneRecorder : public IFrameBars {
 public:
  void SetCursorPaneText(const QString& text) override { pane = text; }
  void SetCasePaneText(const QString&) override {}
  bool IsBarShown(int) const override { return false; }
  void ShowControlBar(int, bool) override {}
  CGraph2DZYX* XYPlotGraph() const override { return nullptr; }
  IPlaneBarHost* PlotControlBar() const override { return nullptr; }
  ICrossSectionBarHost* CrossSectionBar() const override { return nullptr; }
  QString pane;
};

// The frame's XY Plot panel and cross-section bar, real widgets in a window of their own, their
// notifications carried to the view's commands as the main frame carries them.
class CPlotFrame : public CPaneRecorder {
 public:
  explicit CPlotFrame(CCommandRouter& router) : actions(router, &window) {
    auto* layout = new QVBoxLayout(&window);
    bar = new CControlToolBar(CControlToolBar::kCrossSectionLayout, actions, &window);
    graph = new CGraph2DZYX(&window);
    layout->addWidget(bar);
    layout->addWidget(graph, 1);
    window.resize(700, 420);
    window.show();
  }
  CGraph2DZYX* XYPlotGraph() const override { return graph; }
  ICrossSectionBarHost* CrossSectionBar() const override { return bar; }

  QWidget window;
  CCommandActions actions;
  CControlToolBar* bar = nullptr;
  CGraph2DZYX* graph = nullptr;
};

int CountNear(const QImage& picture, QColor colour) {
  int count = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      const QColor c = picture.pixelColor(x, y);
      count += std::abs(c.red() - colour.red()) < 40 && std::abs(c.green() - colour.green()) < 40 &&
               std::abs(c.blue() - colour.blue()) < 40;
    }
  return count;
}

void Send(QWidget& view, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
  QMouseEvent event(type, QPointF(at), view.mapToGlobal(QPointF(at)), Qt::LeftButton, held,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(&view, &event);
}
void Click(QWidget& view, QPoint at) {
  Send(view, QEvent::MouseButtonPress, at, Qt::LeftButton);
  Send(view, QEvent::MouseButtonRelease, at, Qt::NoButton);
}
void MoveFree(QWidget& view, QPoint at) {
  QMouseEvent event(QEvent::MouseMove, QPointF(at), view.mapToGlobal(QPointF(at)), Qt::NoButton,
                    Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&view, &event);
}

QImage Picture(CQOVA_GUIView& view) {
  view.OnDraw();
  return view.grabFramebuffer();
}

bool IsRed(const QColor& c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; }
bool IsBlue(const QColor& c) { return c.blue() > 200 && c.red() < 60 && c.green() < 60; }

// The photo's top half red and its bottom half blue, as each writer lays it out.
BitmapImage TwoColourPhoto() {
  BitmapImage image;
  image.width = kPhotoWidth, image.height = kPhotoHeight;
  image.rowStride = BitmapRowStride(kPhotoWidth);
  image.pixels.assign(image.rowStride * kPhotoHeight, 0);
  for (int row = 0; row < kPhotoHeight; ++row)  // row 0 the bottom one
    for (int column = 0; column < kPhotoWidth; ++column) {
      std::uint8_t* p = image.pixels.data() + row * image.rowStride + column * 3;
      p[row >= kPhotoHeight / 2 ? 2 : 0] = 255;
    }
  return image;
}

void PutLe(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value, int size) {
  for (int k = 0; k < size; ++k) bytes[at + k] = static_cast<std::uint8_t>(value >> (8 * k));
}

// A version-5 header (124 bytes) and rows stored top row first (a negative height).
std::vector<std::uint8_t> TopDownVersion5(const BitmapImage& image) {
  const std::size_t pixelsAt = 14 + 124;
  std::vector<std::uint8_t> bytes(pixelsAt + image.pixels.size(), 0);
  bytes[0] = 'B', bytes[1] = 'M';
  PutLe(bytes, 2, static_cast<std::uint32_t>(bytes.size()), 4);
  PutLe(bytes, 10, pixelsAt, 4);
  PutLe(bytes, 14, 124, 4);
  PutLe(bytes, 18, image.width, 4);
  PutLe(bytes, 22, static_cast<std::uint32_t>(-image.height), 4);
  PutLe(bytes, 26, 1, 2);
  PutLe(bytes, 28, 24, 2);
  PutLe(bytes, 34, static_cast<std::uint32_t>(image.pixels.size()), 4);
  PutLe(bytes, 14 + 56, 0x73524742, 4);  // sRGB
  for (int row = 0; row < image.height; ++row)
    std::memcpy(bytes.data() + pixelsAt + row * image.rowStride,
                image.pixels.data() + (image.height - 1 - row) * image.rowStride, image.rowStride);
  return bytes;
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

class ImageTerrainViewTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<CQOVA_GUIView> ShowViewWithMesh() {
    return ::ShowViewWithMesh(m_world, SlopingMesh(9, 3, kShape), &m_frame);
  }
  std::string Photo(const char* name) {
    const std::string path = m_world.Folder().File(name);
    return WriteBitmapFile(path, TwoColourPhoto()) ? path : std::string();
  }
  // Where model point (x, y) is drawn, in the widget's pixels.
  QPoint Over(CQOVA_GUIView& view, double x, double y) {
    const CGlobalSettings& settings = *g_pGlobalSettings;
    double sx = 0.0, sy = 0.0, sz = 0.0;
    view.WorldToScreen(x - settings.originX, y - settings.originY, &sx, &sy, &sz);
    return {static_cast<int>(std::lround(sx)),
            settings.clientHeight - static_cast<int>(std::lround(sy))};
  }

  // Where photo pixel (x, y) was drawn last, in the widget's pixels.
  QPoint OverPhoto(CQOVA_GUIView& view, double x, double y) {
    double sx = 0.0, sy = 0.0;
    view.GetScene()->GetBackgroundImage()->WorldToScreen(x, y, sx, sy);
    return {static_cast<int>(std::lround(sx)),
            g_pGlobalSettings->clientHeight - static_cast<int>(std::lround(sy))};
  }

  CViewTestWorld m_world;
  CPaneRecorder m_frame;

 private slots:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
  void init() {
    m_frame = CPaneRecorder();
    m_world.Begin();
  }
  void cleanup() {
    const QString unexpected = m_world.End();
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected));
  }

  void photosOfThreeBitmapWritersLieUprightBehindTheMesh() {
    auto view = ShowViewWithMesh();
    QVERIFY(view);
    const BitmapImage photo = TwoColourPhoto();
    QImage qt(kPhotoWidth, kPhotoHeight, QImage::Format_RGB888);
    for (int y = 0; y < kPhotoHeight; ++y)
      for (int x = 0; x < kPhotoWidth; ++x)
        qt.setPixelColor(x, y, y < kPhotoHeight / 2 ? QColor(255, 0, 0) : QColor(0, 0, 255));
    const std::string fromQt = m_world.Folder().File("qt.bmp");
    QVERIFY(qt.save(QString::fromStdString(fromQt), "BMP"));
    const std::vector<std::uint8_t> v5 = TopDownVersion5(photo);
    const std::string fromV5 = m_world.Folder().Write(
        "v5.bmp", std::string(reinterpret_cast<const char*>(v5.data()), v5.size()));
    for (const std::string& path : {Photo("encoded.bmp"), fromQt, fromV5}) {
      view->LoadBackgroundImage(path);
      QCOMPARE(g_pGlobalSettings->imageLoaded, 1);
      QCOMPARE(view->Images().Placement().m_dImageRect, (std::array<double, 4>{0, 40, 0, 30}));
      const QImage picture = Picture(*view);
      // The photo spans (0, 0) to (40, 30); the mesh covers its middle band.
      QVERIFY2(IsRed(picture.pixelColor(OverPhoto(*view, 2, 28))),
               qPrintable(QString::fromStdString(path)));
      QVERIFY2(IsBlue(picture.pixelColor(OverPhoto(*view, 2, 2))),
               qPrintable(QString::fromStdString(path)));
    }
    view->Router().Execute(kShowHideImage);
    const QImage hidden = Picture(*view);
    QCOMPARE(hidden.pixelColor(OverPhoto(*view, 2, 28)), QColor(255, 255, 255));
  }

  void anEightBitBitmapAndAJpegAreRefusedWithTheImageHidden() {
    auto view = ShowViewWithMesh();
    QVERIFY(view);
    QImage grey(kPhotoWidth, kPhotoHeight, QImage::Format_Indexed8);
    grey.setColorCount(2);
    grey.setColor(0, qRgb(0, 0, 0));
    grey.setColor(1, qRgb(255, 255, 255));
    grey.fill(1);
    const std::string eight = m_world.Folder().File("grey.bmp");
    QVERIFY(grey.save(QString::fromStdString(eight), "BMP"));
    m_world.Platform().ExpectNotice();
    view->LoadBackgroundImage(eight);
    QImage colour(kPhotoWidth, kPhotoHeight, QImage::Format_RGB32);
    colour.fill(Qt::red);
    const std::string jpeg = m_world.Folder().File("photo.jpg");
    QVERIFY(colour.save(QString::fromStdString(jpeg), "JPG"));
    m_world.Platform().QueueFileName(jpeg);
    m_world.Platform().ExpectNotice();
    view->Router().Execute(kFileImportBitmapImage);
    const auto& messages = m_world.Platform().Messages();
    QCOMPARE(messages.size(), std::size_t{2});
    QCOMPARE(QString::fromStdString(messages[0].text), QString("Error: bitmap must be 24 bit"));
    QCOMPARE(QString::fromStdString(messages[1].text),
             QString("Error: unable to load bitmap file"));
    QCOMPARE(QString::fromStdString(messages[1].caption), QString("QOVA_GUI"));
    QVERIFY(messages[1].icon == MessageIcon::Exclamation);
    QCOMPARE(m_world.Platform().FileDialogs()[0].request.title, std::string("Open an Image File"));
    QCOMPARE(view->GetScene()->GetBackgroundImage()->GetShown(), 0);
    QCOMPARE(g_pGlobalSettings->imageLoaded, 0);
    QCOMPARE(Picture(*view).pixelColor(200, 50), QColor(255, 255, 255));
  }

  // The user clicks two mesh corners on the photo and types their map points: the read-out
  // there gives them back, and a view that loads the photo again shows the same picture.
  void aTwoPointFitByTheMouseReadsBackItsMapPointsAndComesBackTheSame() {
    auto view = ShowViewWithMesh();
    QVERIFY(view);
    const std::string photo = Photo("reach.bmp");
    view->LoadBackgroundImage(photo);
    view->Router().Execute(kSelectReferencePoint);
    const QPoint first = Over(*view, 5000.0, 800.0);
    const QPoint second = Over(*view, 5080.0, 820.0);
    const auto typeAndAccept = [](const char* x, const char* y) {
      return When<CDLGTransformImageCoordinates>([x, y](CDLGTransformImageCoordinates& dialog) {
        dialog.findChild<QLineEdit*>("1039")->setText(x);
        dialog.findChild<QLineEdit*>("1040")->setText(y);
        dialog.findChild<QPushButton*>("1")->click();
      });
    };
    CModalScript script({typeAndAccept("5000", "800"), typeAndAccept("5080", "820")});
    Click(*view, first);
    Click(*view, second);
    QCOMPARE(script.done, std::size_t{2});
    QCOMPARE(g_pGlobalSettings->georeferenced, 1);
    QCOMPARE(g_pGlobalSettings->mappingType, 1);
    QCOMPARE(view->Images().PickedPointCount(), 0);
    const CBackgroundImage& image = *view->GetScene()->GetBackgroundImage();
    double X = 0.0, Y = 0.0;
    MapTransform::Of(g_pGlobalSettings)
        .ToMap(image.GetControlPointX(1), image.GetControlPointY(1), X, Y);
    QVERIFY(std::abs(X - 5080.0) < 1e-6 && std::abs(Y - 820.0) < 1e-6);
    MoveFree(*view, first);
    QVERIFY2(m_frame.pane.contains("X = 5000") && m_frame.pane.contains("Y = 800"),
             qPrintable(m_frame.pane));
    const QImage fitted = Picture(*view);

    CModalScript mapping({When<CDLGMapBackgroundImage>(
        [](CDLGMapBackgroundImage& dialog) { dialog.findChild<QPushButton*>("1")->click(); })});
    view->Router().Execute(kTransformCoordinates);
    QCOMPARE(mapping.done, std::size_t{1});
    const std::string grm = ReadAll(m_world.Folder().File("reach.grm"));
    QVERIFY2(grm.ends_with("\n1\n"), grm.c_str());
    view.reset();

    auto again = ShowViewWithMesh();
    QVERIFY(again);
    again->LoadBackgroundImage(photo);
    const QImage reopened = Picture(*again);
    int differing = 0;
    for (int y = 0; y < fitted.height(); y += 3)
      for (int x = 0; x < fitted.width(); x += 3)
        differing += fitted.pixelColor(x, y) != reopened.pixelColor(x, y);
    QVERIFY2(differing < fitted.width() * fitted.height() / 9 / 100,
             qPrintable(QString::number(differing)));
  }

  // The sample reach as a new user meets it: its air photo fitted by the two ground marks at the
  // map points the README gives, then its measured sections imported over the mesh bed.
  void theSamplesPhotoFitsByItsMarksAndItsSectionsMeetTheMeshBed() {
    const std::filesystem::path sample = m_world.Folder().File("sample");
    std::filesystem::copy(QOVA_SAMPLE_DIR, sample, std::filesystem::copy_options::recursive);
    auto view = std::make_unique<CQOVA_GUIView>();
    view->resize(400, 300);
    view->SetMainFrame(&m_frame);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    CGlobalSettings& settings = *g_pGlobalSettings;
    settings.projectBasePath = (sample / "meander").string();
    settings.meshRunName = "Case-1";
    settings.geoHeaderCount = 2;
    view->Projects().AddProject(settings.projectBasePath, settings.projectBasePath);
    QCOMPARE(view->ActivateDataSet(1, (sample / "meander.geo").string(), 1), 1);
    Picture(*view);
    view->LoadBackgroundImage((sample / "layers" / "reach.bmp").string());
    Picture(*view);
    CBackgroundImage& image = *view->GetScene()->GetBackgroundImage();
    const auto windowPoint = [&](double imageX, double imageY) {
      double x = 0.0, y = 0.0;
      image.WorldToScreen(imageX, imageY, x, y);
      return QPoint(static_cast<int>(std::lround(x)),
                    settings.clientHeight - static_cast<int>(std::lround(y)));
    };
    const std::array<double, 4> extent = image.GetExtent();
    view->Router().Execute(kSelectReferencePoint);
    const auto typeAndAccept = [](const char* x, const char* y) {
      return When<CDLGTransformImageCoordinates>([x, y](CDLGTransformImageCoordinates& dialog) {
        dialog.findChild<QLineEdit*>("1039")->setText(x);
        dialog.findChild<QLineEdit*>("1040")->setText(y);
        dialog.findChild<QPushButton*>("1")->click();
      });
    };
    // The README's ground marks: 16 pixels in from the lower-left and upper-right corners.
    CModalScript script({typeAndAccept(kSampleMarks[0], kSampleMarks[1]),
                         typeAndAccept(kSampleMarks[2], kSampleMarks[3])});
    Click(*view, windowPoint(16.0, 16.0));
    Click(*view, windowPoint(extent[1] - 16.0, extent[3] - 16.0));
    QCOMPARE(script.done, std::size_t{2});
    QCOMPARE(settings.georeferenced, 1);
    // Two metres a pixel, north up, to within what a click can hit.
    QVERIFY2(std::abs(settings.geoCos - 2.0) < 0.1 && std::abs(settings.geoSin) < 0.1,
             qPrintable(QString("%1 %2").arg(settings.geoCos).arg(settings.geoSin)));

    view->LoadPointDataFile((sample / "layers" / "sections.mesh_mcs").string());
    const std::vector<CCrossSectionLine>& profiles = view->State().m_pCrossSectionLines;
    QCOMPARE(profiles.size(), std::size_t{3});
    for (const CCrossSectionLine& profile : profiles) {
      QVERIFY(profile.points.size() > 10);
      for (const CCrossSectionPoint& point : profile.points)
        QVERIFY2(point.z > 95.0 && point.z < 103.0, qPrintable(QString::number(point.z)));
    }
  }

  // The sample's measured sections imported from the File menu: the bar holds the data types with
  // "Flow Hydrograph" chosen and the slider over the three sections, ticked every five; chosen
  // as cross sections, measured and along distances, each section is set against the mesh bed
  // in the XY plot, the survey in red and the bed in blue.
  void theSamplesSectionsImportedFromTheMenuAreComparedWithTheMeshBedInTheXYPlot() {
    const std::filesystem::path sample = m_world.Folder().File("sample");
    std::filesystem::copy(QOVA_SAMPLE_DIR, sample, std::filesystem::copy_options::recursive);
    auto view = std::make_unique<CQOVA_GUIView>();
    CPlotFrame frame(view->Router());
    view->resize(400, 300);
    view->SetMainFrame(&frame);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    QVERIFY(QTest::qWaitForWindowExposed(&frame.window));
    CGlobalSettings& settings = *g_pGlobalSettings;
    settings.projectBasePath = (sample / "meander").string();
    settings.meshRunName = "Case-1";
    settings.geoHeaderCount = 2;
    view->Projects().AddProject(settings.projectBasePath, settings.projectBasePath);
    QCOMPARE(view->ActivateDataSet(1, (sample / "meander.geo").string(), 1), 1);
    Picture(*view);
    g_btnSectionI->setChecked(true);

    m_world.Platform().QueueFileName((sample / "layers" / "sections.mesh_mcs").string());
    view->Router().Execute(kFileImportMeasuredCrossSections);
    QCOMPARE(view->State().m_pCrossSectionLines.size(), std::size_t{3});
    QCOMPARE(g_comboDataType->count(), 3);
    QCOMPARE(g_comboDataType->currentText(), QString("Flow Hydrograph"));
    QCOMPARE(view->State().m_nXYDataType, 1);
    QVERIFY(!g_btnSectionI->isChecked() && !g_btnSectionJ->isChecked() &&
            !g_btnSectionK->isChecked());
    QCOMPARE(g_sliderSection->minimum(), 1);
    QCOMPARE(g_sliderSection->maximum(), 3);
    QCOMPARE(g_sliderSection->tickInterval(), 5);
    QCOMPARE(g_sliderSection->value(), 1);
    const CGraphModel& graph = frame.graph->Model();
    // The sample's case as opened here has no hydrograph: the plot keeps the import's titles.
    QCOMPARE(QString::fromStdString(graph.GraphTitle()), QString("Measured Cross Section"));
    QCOMPARE(QString::fromStdString(graph.Axis(CGraphModel::EAxis::X).title),
             QString("Cross Section Number"));
    QCOMPARE(view->State().m_nSectionMarker, 0);

    // Cross sections, the measured ones, along distances.
    g_comboDataType->setCurrentIndex(0);
    emit g_comboDataType->activated(0);
    frame.bar->UpdateControls();  // as the frame does when idle
    QVERIFY(g_btnSectionK->isEnabled());
    g_btnSectionK->click();
    QVERIFY(g_btnSectionK->isChecked());
    view->Router().Execute(kSwitchXAxisToDistance);
    for (int section = 1; section <= 3; ++section) {
      if (section > 1) {
        g_sliderSection->setSliderPosition(section);
        g_sliderSection->triggerAction(QAbstractSlider::SliderMove);
      }
      const QString number = QString::number(section);
      QCOMPARE(QString::fromStdString(graph.GraphTitle()),
               "Comparison of Cross Section No. " + number);
      QCOMPARE(QString::fromStdString(graph.Axis(CGraphModel::EAxis::X).title),
               QString("Distance (m)"));
      const SGraphSeries* measured = graph.FindSeries(0);
      const SGraphSeries* simulated = graph.FindSeries(1);
      QVERIFY(measured && simulated);
      QCOMPARE(QString::fromStdString(measured->name), QString("Measured"));
      QCOMPARE(QString::fromStdString(simulated->name), QString("Simulated"));
      QCOMPARE(
          simulated->points.size(),
          view->State().m_pCrossSectionLines[static_cast<std::size_t>(section - 1)].points.size());
      // The bed the mesh gives lies within the survey's range, give or take a metre.
      for (const SGraphPoint& point : simulated->points)
        QVERIFY2(point.y > 95.0 && point.y < 104.0, qPrintable(QString::number(point.y)));
      frame.graph->RefreshGraph();
      const QImage picture = frame.graph->grab().toImage();
      QVERIFY2(CountNear(picture, QColor(255, 0, 0)) > 50, qPrintable(number));
      QVERIFY2(CountNear(picture, QColor(0, 0, 255)) > 50, qPrintable(number));
    }
  }

  // A grid opened in the terrain mode with nothing loaded: the view writes the bounding mesh
  // beside it and opens that as a project of its own, through its real initial update.
  void aGridOpenedWithNothingLoadedOpensOverItsBoundingMesh() {
    auto view = std::make_unique<CQOVA_GUIView>();
    view->resize(400, 300);
    view->SetMainFrame(&m_frame);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    CGlobalSettings& settings = *g_pGlobalSettings;
    settings.dataLoaded = 0;
    settings.modelMode = NumberOf(ModelMode::DigitalElevationModel);
    std::filesystem::create_directories(m_world.Folder().File("dem"));
    const std::string grid = m_world.Folder().Write(
        "dem/valley.asc",
        "ncols        4\r\nnrows        3\r\nxllcorner    600200.000000000000\r\n"
        "yllcorner    4500000.000000000000\r\ncellsize     10.000000000000\r\n"
        "NODATA_value -9999\r\n 101 102 103 104\r\n 100 101 -9999 103\r\n"
        " 99 100 101 102\r\n");
    m_world.Platform().QueueFileName(grid);
    view->Router().Execute(kFileImportDEM);
    const std::string geometry = ReadAll(m_world.Folder().File("dem/valley.geo"));
    int corners = 0;
    for (std::size_t at = geometry.find("-20000"); at != std::string::npos;
         at = geometry.find("-20000", at + 1))
      ++corners;
    QCOMPARE(corners, 4);
    QCOMPARE(settings.projectBasePath, m_world.Folder().File("dem/valley"));
    QCOMPARE(settings.dataLoaded, 1);
    QVERIFY(view->State().m_pMeshBlock);
    QCOMPARE(view->State().m_strPointDataFile, grid);
    QCOMPARE(view->GetScene()->GetScatterCount(), 12);
    QCOMPARE(settings.modelMode, NumberOf(ModelMode::DigitalElevationModel));
    // The bounding mesh is drawn: the middle of the view is no longer blank.
    QVERIFY(Picture(*view).pixelColor(200, 150) != QColor(255, 255, 255));
  }

  // The stand-in solver reports a step while the view's own one-second timer runs; the view
  // lists the marked node, unmarks it and acknowledges.
  void aReportOfTheRunningSolverIsAnsweredByTheMeshTimer() {
    auto view = ShowViewWithMesh();
    QVERIFY(view);
    CMeshBlock* mesh = view->State().m_pMeshBlock;
    QVERIFY(mesh);
    mesh->EditNodes().Node(3, 1).code = 30001;
    const std::string caseFolder = g_pGlobalSettings->projectBasePath + "_Case-1";
    const std::string exchange = caseFolder + "/river.sandbg10";
    QCOMPARE(ReadAll(exchange), std::string("0\t0\t0\n"));
    std::thread solver([exchange] {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      std::ofstream(exchange) << "-1\t0\t42.5\n";
    });
    QTRY_COMPARE_WITH_TIMEOUT(ReadAll(exchange), std::string("0\t1\t42.5\n"), 5000);
    solver.join();
    const std::string leveeBed = ReadAll(caseFolder + "/river.leveebed");
    QVERIFY2(leveeBed.starts_with("1\n4\t2\t"), leveeBed.c_str());
    QCOMPARE(mesh->Node(3, 1).code, 1);
  }
};

QOVA_QTEST_MAIN(ImageTerrainViewTest)
#include "ImageTerrainViewTest.moc"
