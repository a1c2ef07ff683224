// A flow history's frames exported from the real view under Xvfb, as a user does it: the
// range typed into the player, Export Image's numbered bitmaps, each the picture drawn for its
// frame, and Create AVI's movie of the same pictures, its temporary frames gone afterwards.

#include <QImage>
#include <QLineEdit>
#include <QStandardPaths>
#include <QtTest>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "QtTestMain.h"
#include "RiffWalk.h"
#include "RisingWaterCase.h"
#include "ScriptedPlatform.h"
#include "ViewTestWorld.h"
#include "dialogs/ui/DLGHistoryFile.h"
#include "formats/BitmapFile.h"
#include "formats/GeometryFile.h"
#include "model/GlobalSettings.h"
#include "model/MeshBlock.h"
#include "project/ProjectList.h"
#include "view/CommandIds.h"
#include "view/ViewState.h"
#include "view/ui/HistoryWindow.h"
#include "view/ui/QOVA_GUIView.h"

namespace {

using rising_water::History;
using rising_water::Mesh;

// Finds the field by its object name and replaces its text directly, without key events. When the
// field is missing, QVERIFY marks the test failed but returns only from this helper, so the
// calling test runs on.
void Type(CDLGHistoryFile& player, const char* field, const char* text) {
  QLineEdit* edit = player.findChild<QLineEdit*>(field);
  QVERIFY(edit);
  edit->setText(text);
}

// Runs the command through the shell and returns what it prints, error output included, so a
// failed command's message can appear in the test's report. The exit status is dropped, and a pipe
// that can't be opened gives an empty string.
std::string Said(const std::string& command) {
  std::string output;
  if (FILE* pipe = popen((command + " 2>&1").c_str(), "r")) {
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
    pclose(pipe);
  }
  return output;
}

}  // namespace

// Each test holds its view in a local pointer, so the view is destroyed on return, even after a
// failed check, and before cleanup ends the world it was opened in.
class FrameExportViewTest : public QObject {
  Q_OBJECT

 private:
  CViewTestWorld m_world;

  // The view on the case's mesh with its five-frame history in the player.
  std::unique_ptr<CQOVA_GUIView> OpenHistory() {
    // QVERIFY's bare return won't compile in a function with a return value, so a failed step
    // gives null and the calling test checks for it.
    auto view = std::make_unique<CQOVA_GUIView>();
    view->resize(200, 150);
    view->show();
    if (!QTest::qWaitForWindowExposed(view.get())) return nullptr;
    CGlobalSettings& settings = *g_pGlobalSettings;
    settings.projectBasePath = m_world.Folder().File("river");
    settings.meshRunName = "Case-1";
    settings.flowRunName = "Run-1";
    settings.geoHeaderCount = 2;
    // The case folder is the base path, an underscore and the mesh run name, here river_Case-1. It
    // has to exist before the history is written into it below.
    std::filesystem::create_directory(settings.projectBasePath + "_Case-1");
    view->Projects().AddProject(settings.projectBasePath, settings.projectBasePath);
    view->State().m_strProjectName = "river";
    const std::string geometry = m_world.Folder().File("river.geo");
    if (!WriteGeometryFile(geometry, Mesh()).Ok()) return nullptr;
    if (view->ActivateDataSet(1, geometry, 1) != 1) return nullptr;
    // The history must be on disk before the command that opens it in the player runs.
    m_world.Folder().Write("river_Case-1/river.his", History(5));
    settings.variableName = "Water Depth";
    if (!view->Router().Execute(kVisualizationFlowHistoryFile)) return nullptr;
    if (!view->HistoryWindow().Player()) return nullptr;
    return view;
  }

 private slots:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  void init() { m_world.Begin(); }

  // Qt Test calls this after a failed test too. An empty string from End means nothing unexpected
  // was recorded; otherwise its text becomes the failure message.
  void cleanup() {
    const QString unexpected = m_world.End();
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected));
  }

  void exportImageSavesTheTypedRangeAsThePicturesOfItsFrames() {
    auto view = OpenHistory();
    QVERIFY(view);
    CDLGHistoryFile& player = *view->HistoryWindow().Player();
    // Skip counts the frames left out between two exported ones, so 1 to 5 with a skip of 1 gives
    // frames 1, 3 and 5.
    Type(player, "StartFrame", "1");
    Type(player, "Skip", "1");
    Type(player, "EndFrame", "5");
    QVERIFY(view->Router().Execute(kExportImage));
    std::vector<QImage> frames;
    for (const char* name : {"river-0001.BMP", "river-0003.BMP", "river-0005.BMP"}) {
      const QImage frame(QString::fromStdString(m_world.Folder().File(name)));
      QVERIFY2(!frame.isNull(), name);
      // QImage's comparison also looks at the pixel format, so the files and the framebuffer are
      // brought to the same one first.
      frames.push_back(frame.convertToFormat(QImage::Format_RGB888));
    }
    QVERIFY(!std::filesystem::exists(m_world.Folder().File("river-0002.BMP")));
    // Neighbouring pictures must differ, or an export that saved one picture under three names
    // would pass.
    QVERIFY(frames[0] != frames[1]);
    QVERIFY(frames[1] != frames[2]);
    // The view is left showing the last frame exported.
    QVERIFY(frames[2] == view->grabFramebuffer().convertToFormat(QImage::Format_RGB888));
    // The playback position doesn't follow the export: it reads 1 while the view shows frame 5.
    QCOMPARE(player.Playback().CurrentFrame(), 1);
  }

  void createAviMakesAMovieOfTheFramesAndLeavesNoTemporaryFiles() {
    auto view = OpenHistory();
    QVERIFY(view);
    CDLGHistoryFile& player = *view->HistoryWindow().Player();
    Type(player, "StartFrame", "1");
    Type(player, "Skip", "0");
    Type(player, "EndFrame", "3");
    Type(player, "Delay", "1");
    const std::string movie = m_world.Folder().File("movie.avi");
    // The name is queued before the command runs, as the scripted platform hands it over when the
    // command asks for a file.
    m_world.Platform().QueueFileName(movie);
    QVERIFY(view->Router().Execute(kCreateAVI));
    const std::string bytes = CTempFolder::Read(movie);
    const RiffChunk riff = WalkRiff(bytes);
    QVERIFY(riff.sizesAgree);
    const RiffChunk* frames = riff.Find("movi");
    QVERIFY(frames);
    // In an AVI file "00db" marks an uncompressed picture of stream 0. Frames 1 to 3 with nothing
    // skipped make three.
    QCOMPARE(frames->Count("00db"), 3);
    // The last frame is the picture on the screen, bottom row first, blue first.
    const QImage screen = view->grabFramebuffer().convertToFormat(QImage::Format_RGB888);
    // Bitmap rows are padded to a multiple of four bytes; at 200 pixels a row takes 600 and needs
    // no padding.
    const std::size_t stride = BitmapRowStride(screen.width());
    const RiffChunk& last = frames->children[2];
    QCOMPARE(std::size_t{last.size}, stride * screen.height());
    for (int y : {0, screen.height() / 2, screen.height() - 1})
      for (int x : {0, screen.width() / 2, screen.width() - 1}) {
        // The 8 steps over the chunk's four-character code and its size. In a picture 200 by 150,
        // the pixel (100, 75) lies in stored row 74, so 74 * 600 + 300 = 44700 bytes into the
        // data.
        const std::size_t at = last.offset + 8 + (screen.height() - 1 - y) * stride + x * 3;
        const QColor colour = screen.pixelColor(x, y);
        // Plain char may be signed, and a blue of 255 would then read as -1 without the cast.
        QCOMPARE(int(static_cast<unsigned char>(bytes[at])), colour.blue());
        QCOMPARE(int(static_cast<unsigned char>(bytes[at + 2])), colour.red());
      }
    const std::string said = Said("file " + movie);
    // A Delay of 1 must come out as ten frames a second, read here from the finished file by a
    // separate program.
    QVERIFY2(said.find("10.00 fps") != std::string::npos, said.c_str());
    // No frame bitmap nor their folder is left anywhere in the project.
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(m_world.Folder().Path())) {
      // The name is kept in a variable because the failure message points into it.
      const std::string name = entry.path().filename().string();
      QVERIFY2(entry.path().extension() != ".BMP" && name.rfind(".movie-frames", 0) != 0,
               name.c_str());
    }
  }

  // On a copy of the sample, as a new user tries it: the view saved as a bitmap, then, with a
  // history written for its mesh, three frames exported as bitmaps and as a movie.
  void theSamplesViewAndHistoryAreExportedAsPicturesAndAMovie() {
    // Copying a directory onto an existing one copies its contents, so meander.geo lands directly
    // in the test folder.
    std::filesystem::copy(QOVA_SAMPLE_DIR, m_world.Folder().Path(),
                          std::filesystem::copy_options::recursive);
    auto view = std::make_unique<CQOVA_GUIView>();
    view->resize(320, 240);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    CGlobalSettings& settings = *g_pGlobalSettings;
    settings.projectBasePath = m_world.Folder().File("meander");
    settings.meshRunName = "Case-1";
    settings.flowRunName = "Run-1";
    settings.geoHeaderCount = 2;
    view->Projects().AddProject(settings.projectBasePath, settings.projectBasePath);
    view->State().m_strProjectName = "meander";
    QCOMPARE(view->ActivateDataSet(1, m_world.Folder().File("meander.geo"), 1), 1);
    view->OnDraw();
    const std::string picture = m_world.Folder().File("meander view.BMP");
    m_world.Platform().QueueFileName(picture);
    QVERIFY(view->Router().Execute(kFileExportAsBitmap));
    QVERIFY(QImage(QString::fromStdString(picture)).convertToFormat(QImage::Format_RGB888) ==
            view->grabFramebuffer().convertToFormat(QImage::Format_RGB888));

    const CMeshBlock& mesh = *view->State().m_pMeshBlock;
    std::string bytes;
    for (int k = 1; k <= 3; ++k) {
      std::vector<HistoryNodeBytes> nodes;
      for (std::size_t n = 0; n < mesh.Nodes().size(); ++n) {
        // Dead nodes get no entry in the record.
        if (mesh.Nodes()[n].code == mesh.deadCode) continue;
        HistoryNodeBytes node;
        // The index is the node's place in the whole mesh counted from 1, dead nodes included, so
        // the numbers have gaps where nodes were left out.
        node.index = static_cast<int>(n) + 1;
        node.bed = static_cast<float>(mesh.Nodes()[n].z);
        // The water stands 0.4, 0.8 and 1.2 above the bed in the three records, so the depth is
        // the same at all the nodes written.
        node.surface = node.bed + 0.4f * static_cast<float>(k);
        node.u = 0.3f * static_cast<float>(k);
        nodes.push_back(node);
      }
      // The history is its records end to end, here at times 600, 1200 and 1800.
      bytes += FlowHistoryRecordBytes(600.0 * k, 600.0 * k, nodes);
    }
    m_world.Folder().Write("meander_Case-1/meander.his", bytes);
    settings.variableName = "Water Depth";
    QVERIFY(view->Router().Execute(kVisualizationFlowHistoryFile));
    CDLGHistoryFile* player = view->HistoryWindow().Player();
    QVERIFY(player);
    Type(*player, "StartFrame", "1");
    Type(*player, "Skip", "0");
    Type(*player, "EndFrame", "3");
    QVERIFY(view->Router().Execute(kExportImage));
    for (const char* name : {"meander-0001.BMP", "meander-0002.BMP", "meander-0003.BMP"})
      QVERIFY2(!QImage(QString::fromStdString(m_world.Folder().File(name))).isNull(), name);
    const std::string movie = m_world.Folder().File("meander.avi");
    m_world.Platform().QueueFileName(movie);
    QVERIFY(view->Router().Execute(kCreateAVI));
    const RiffChunk riff = WalkRiff(CTempFolder::Read(movie));
    QVERIFY(riff.sizesAgree);
    QCOMPARE(riff.Find("movi")->Count("00db"), 3);
  }
};

QOVA_QTEST_MAIN(FrameExportViewTest)
#include "FrameExportViewTest.moc"
