// The real view saved as a picture under Xvfb: the bitmap that File > Export As > Bitmap writes
// is, read by Qt's own reader, the picture on the screen, and its TIFF holds the same pixels
// with the top row first.

#include <tiffio.h>

#include <QImage>
#include <QStandardPaths>
#include <QtTest>
#include <filesystem>
#include <memory>
#include <vector>

#include "QtTestMain.h"
#include "ScriptedPlatform.h"
#include "ViewTestWorld.h"
#include "formats/GeometryFile.h"
#include "model/GlobalSettings.h"
#include "project/ProjectList.h"
#include "view/CommandIds.h"
#include "view/ViewState.h"
#include "view/ui/QOVA_GUIView.h"

namespace {

GeometryFileContent SlopingMesh() {
  GeometryFileContent content;
  content.header.entries = 2;
  content.header.ni = 5;
  content.header.nj = 4;
  content.nodes.resize(20);
  for (int j = 0; j < 4; ++j)
    for (int i = 0; i < 5; ++i) {
      GeometryNode& node = content.nodes[static_cast<std::size_t>(j) * 5 + i];
      node.x = 100.0 + 10.0 * i;
      node.y = 50.0 + 7.0 * j;
      node.waterSurface = 12.0;
      node.bedElevation = 10.0 - j + 0.3 * i;
      node.roughness = 0.03;
    }
  return content;
}

// The TIFF's rows as libtiff reads them, three bytes a pixel.
std::vector<std::vector<std::uint8_t>> TiffRows(const std::string& path) {
  std::vector<std::vector<std::uint8_t>> rows;
  TIFF* tiff = TIFFOpen(path.c_str(), "r");
  // A file that does not open gives no rows, so the caller fails on its row count.
  if (!tiff) return rows;
  std::uint32_t height = 0;
  TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height);
  std::vector<std::uint8_t> row(TIFFScanlineSize(tiff));
  // Stops at the first row that cannot be read, so a damaged file shows up as fewer rows than its
  // height promises.
  for (std::uint32_t r = 0; r < height && TIFFReadScanline(tiff, row.data(), r, 0) == 1; ++r)
    rows.push_back(row);
  TIFFClose(tiff);
  return rows;
}

}  // namespace

// The tests compare one frame in three forms: read from the window, saved as a bitmap, and
// converted from that bitmap to TIFF.
class PictureExportViewTest : public QObject {
  Q_OBJECT

 private:
  CViewTestWorld m_world;

  // Shows a view with the mesh active and drawn. Any step that fails gives null, which the caller
  // must check before using the view.
  std::unique_ptr<CQOVA_GUIView> OpenView(int width, int height) {
    auto view = std::make_unique<CQOVA_GUIView>();
    view->resize(width, height);
    view->show();
    // The window has to be on the screen before its picture can be drawn and read.
    if (!QTest::qWaitForWindowExposed(view.get())) return nullptr;
    CGlobalSettings& settings = *g_pGlobalSettings;
    settings.projectBasePath = m_world.Folder().File("river");
    settings.meshRunName = "Case-1";
    view->Projects().AddProject(settings.projectBasePath, settings.projectBasePath);
    view->State().m_strProjectName = "river";
    const std::string geometry = m_world.Folder().File("river.geo");
    if (!WriteGeometryFile(geometry, SlopingMesh()).Ok()) return nullptr;
    if (view->ActivateDataSet(1, geometry, 1) != 1) return nullptr;
    view->OnDraw();
    return view;
  }

 private slots:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  void init() { m_world.Begin(); }

  void cleanup() {
    const QString unexpected = m_world.End();
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected));
  }

  void theSavedBitmapIsThePictureOnTheScreenAndItsTiffHasTheTopRowFirst() {
    // A row of 201 pixels takes 603 bytes, not a multiple of four, so the bitmap's row padding is
    // put to the test.
    auto view = OpenView(201, 150);
    QVERIFY(view);
    QCOMPARE(view->ClientWidth(), 201);
    const std::string path = m_world.Folder().File("view.BMP");
    // The name must be queued before the command runs, as the command asks for it while it
    // executes.
    m_world.Platform().QueueFileName(path);
    QVERIFY(view->Router().Execute(kFileExportAsBitmap));
    // 201 pixels of 3 bytes and 1 byte of padding a row.
    QCOMPARE(std::filesystem::file_size(path), std::uintmax_t{54 + 604 * 150});

    // QImage compares formats as well as pixels, so both pictures are brought to the same one
    // first.
    const QImage screen = view->grabFramebuffer().convertToFormat(QImage::Format_RGB888);
    const QImage saved =
        QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_RGB888);
    QCOMPARE(saved.size(), QSize(201, 150));
    QVERIFY(saved == screen);
    // Not a blank picture: the mesh is drawn over the white.
    QVERIFY(saved.pixelColor(100, 75) != QColor(Qt::white));

    const std::string tif = m_world.Folder().File("view.tif");
    view->ExportGeoTiffFrame(path, tif, m_world.Folder().File("view.tfw"));
    const std::vector<std::vector<std::uint8_t>> rows = TiffRows(tif);
    QCOMPARE(rows.size(), std::size_t{150});
    // The first, middle and last rows are sampled: in a file with the bottom row first, rows 0 and
    // 149 would change places.
    for (int row : {0, 75, 149})
      for (int column : {0, 100, 200}) {
        const QColor colour = screen.pixelColor(column, row);
        // Three bytes a pixel in the order red, green, blue, so column 200 begins at byte 600.
        const std::uint8_t* pixel = rows[row].data() + column * 3;
        QCOMPARE(int(pixel[0]), colour.red());
        QCOMPARE(int(pixel[1]), colour.green());
        QCOMPARE(int(pixel[2]), colour.blue());
      }
  }

  void cancellingExportAsWritesNothing() {
    auto view = OpenView(120, 80);
    QVERIFY(view);
    // Counted after OpenView, so the geometry file it writes is in both counts.
    const auto before = std::distance(std::filesystem::directory_iterator(m_world.Folder().Path()),
                                      std::filesystem::directory_iterator());
    m_world.Platform().QueueFileName(std::nullopt);
    // The command counts as carried out even when the name is refused, so only the folder shows
    // that nothing was written.
    QVERIFY(view->Router().Execute(kFileExportAsBitmap));
    QCOMPARE(std::distance(std::filesystem::directory_iterator(m_world.Folder().Path()),
                           std::filesystem::directory_iterator()),
             before);
  }
};

QOVA_QTEST_MAIN(PictureExportViewTest)
#include "PictureExportViewTest.moc"
