// The playback dialog's export buttons over a stub frame reader: which frames are read, drawn
// and saved under which names, the results file of each history type, the movie with its rate,
// TIFFs and temporary frames, and what each failure leaves behind; and a water-quality frame
// extracted through the real history readers of a project on disk.

#include "view/FrameExportCommands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ActivationFamilies.h"
#include "ActivationFixture.h"
#include "MessageExpectations.h"
#include "PictureSurface.h"
#include "QualityHistoryBytes.h"
#include "RecordingHistoryHost.h"
#include "RiffWalk.h"
#include "TempFolder.h"
#include "TestPlatform.h"
#include "dialogs/HistoryPlayback.h"
#include "model/CaseData.h"
#include "model/DataSet.h"
#include "model/GlobalSettings.h"
#include "model/MeshBlock.h"
#include "model/Variable.h"
#include "project/ProjectList.h"
#include "render/Scene.h"
#include "view/CommandIds.h"
#include "view/CommandRouter.h"
#include "view/HistoryCommands.h"
#include "view/HistoryHost.h"
#include "view/PictureExport.h"
#include "view/ViewContext.h"
#include "view/ViewState.h"

namespace {

// Reads nothing: notes each request, and in write mode writes the frame's number as the file.
class CStubFrameReader : public IFrameReader {
 public:
  struct Read {
    int type;
    HistoryFrameRequest request;
  };
  // Types that HasReader admits; a test shrinks the set to make a history type unreadable.
  std::set<int> types{0, 1, 2, 3, 4, 5, 6, 7, 8};
  int frames = 20000;
  // Not owned: the fixture points it at its own vector before handing the reader over, and
  // ReadFrame needs it set.
  std::vector<Read>* reads = nullptr;

  bool HasReader(int historyType) const override { return types.count(historyType) != 0; }
  int FrameCount(CProject&, int) const override { return frames; }
  int ReadFrame(CProject&, int historyType, const HistoryFrameRequest& request) override {
    reads->push_back({historyType, request});
    // The temporary stream closes at the end of the statement, so a test can read the file as soon
    // as the command returns.
    if (request.writeFlag) std::ofstream(request.outFile) << "frame " << request.frame;
    return 1;
  }
};

// The player's logic without a window; the variable display's redraws draw the surface.
class CPlayerHost : public IHistoryHost {
 public:
  // Null until a test calls OpenPlayer, which puts the player here directly instead of going
  // through OpenHistoryPlayer.
  CHistoryPlayback* HistoryPlayer() override { return player.get(); }
  void OpenHistoryPlayer(int, int, int, CProject*, double, double) override {}
  void RetargetHistoryPlayer(int, int) override {}
  void DestroyHistoryPlayer() override { player.reset(); }
  void CloseWizard() override {}
  void CloseDataProbe() override {}

  std::unique_ptr<CHistoryPlayback> player;
};

// Wires the command object to the stub reader and the windowless player, and records what was
// read, drawn, asked and saved. A test opens a player and queues the dialog's answer first, then
// executes a command through the router and looks at the records.
class FrameExportCommandsTest : public testing::Test {
 protected:
  FrameExportCommandsTest() {
    surface.width = 6;
    surface.height = 3;
    settings.projectBasePath = folder.File("river");
    context.settings = &settings;
    context.dataStore = &store;
    context.projects = &projects;
    context.surface = &surface;
    context.scene = &scene;
    projects.AddProject(settings.projectBasePath, settings.projectBasePath);
    state.m_strProjectName = "river";
    state.m_strCaseFolder = folder.Path().string();
    auto reader = std::make_unique<CStubFrameReader>();
    reader->reads = &reads;
    stub = reader.get();
    exports.UseFrameReader(std::move(reader));
    exports.Register(router);
  }

  // A player of the type showing frame `current`, whose fields the user typed in as given.
  CHistoryPlayback& OpenPlayer(int type, int start, int step, int end, int current = 1) {
    // The view state and the player both carry the history type, so they are set together; a
    // second call replaces the earlier player.
    state.m_nHistoryType = type;
    host.player = std::make_unique<CHistoryPlayback>(type, 1, 20000, nullptr, 0.0, 0.0);
    host.player->EditFields().currentFrame = current;
    // What the user typed reaches the fields only when the dialog's controls are read.
    host.player->readFields = [this, start, step, end] {
      // Runs later, when a command reads the controls, so the three range values are captured by
      // copy, while the player and typedDelay are looked up through the fixture at that moment.
      CHistoryPlayback::Fields& fields = host.player->EditFields();
      fields.startFrame = start;
      fields.step = step;
      fields.endFrame = end;
      fields.customMin = -2.5;
      fields.customMax = 7.5;
      fields.delay = typedDelay;
    };
    return *host.player;
  }

  std::vector<int> FramesRead() const {
    std::vector<int> frames;
    for (const auto& read : reads) frames.push_back(read.request.frame);
    return frames;
  }

  // Lists one folder without descending, so a leftover subfolder shows up by its name; sorted
  // because directory_iterator gives no fixed order.
  std::vector<std::string> Files(const std::filesystem::path& where) const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(where))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  CTempFolder folder;
  CTestPlatform platform;
  CGlobalSettings settings;
  CCaseDataList store;
  CProjectList projects{&store};
  CPictureSurface surface;
  CScene scene;
  // The constructor body sets its pointers only after the members below have been built from it,
  // so their constructors must not use them yet.
  CViewContext context;
  CViewState state;
  CActivationFamilies families{context, state};
  CEditCounters counters;
  CPlayerHost host;
  CHistoryCommands history{context, state, counters, families.activation, families.shown.display,
                           host};
  CPictureExport pictures{context};
  CFrameExportCommands exports{context, state, host, history, families.shown.display, pictures};
  CCommandRouter router;
  std::vector<CStubFrameReader::Read> reads;
  CStubFrameReader* stub = nullptr;
  int typedDelay = 1;
};

// Four is a minimum width and not a limit: 42 is padded to -0042, while 12345 keeps its five
// digits.
TEST_F(FrameExportCommandsTest, FramePartsHaveAtLeastFourDigits) {
  const std::vector<std::pair<int, std::string>> cases = {{1, "-0001"},    {7, "-0007"},
                                                          {42, "-0042"},   {999, "-0999"},
                                                          {1000, "-1000"}, {12345, "-12345"}};
  for (const auto& [frame, part] : cases) EXPECT_EQ(CFrameExportCommands::FramePart(frame), part);
}

TEST_F(FrameExportCommandsTest, NothingHappensWithoutAnOpenPlayer) {
  for (const int id : {kExtractFrameData, kExportImage, kCreateAVI})
    EXPECT_TRUE(router.Execute(id));
  EXPECT_TRUE(reads.empty());
  EXPECT_TRUE(platform.FileDialogs().empty());
}

TEST_F(FrameExportCommandsTest, ExportImageSavesEachFrameOfTheTypedRangeBesideTheProject) {
  struct Case {
    int start, step, end;
    std::vector<int> frames;
  };
  // The step counts the frames skipped between two exports, so the stride is step + 1: start 2
  // with step 2 gives 2, 5, 8 and stops since 11 is past 9, and 1000 + 11344 + 1 lands on 12345. A
  // start after the end gives no frames, and the stub's 20000 frames cut short the range that ends
  // at 20003.
  const std::vector<Case> cases = {{1, 0, 3, {1, 2, 3}},
                                   {2, 2, 9, {2, 5, 8}},
                                   {1000, 11344, 12345, {1000, 12345}},
                                   {5, 0, 4, {}},
                                   {19999, 0, 20003, {19999, 20000}}};  // past the history's end
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    reads.clear();
    OpenPlayer(0, c.start, c.step, c.end);
    const int redrawsBefore = surface.redraws;
    router.Execute(kExportImage);
    EXPECT_EQ(FramesRead(), c.frames);
    EXPECT_EQ(surface.redraws - redrawsBefore, static_cast<int>(c.frames.size()));
    for (const auto& read : reads) {
      EXPECT_EQ(read.request.writeFlag, 0);
      EXPECT_EQ(read.request.rangeMode, 1);
      EXPECT_EQ(read.request.min, -2.5);
      EXPECT_EQ(read.request.max, 7.5);
      const std::string name =
          settings.projectBasePath + CFrameExportCommands::FramePart(read.request.frame) + ".BMP";
      EXPECT_TRUE(std::filesystem::exists(name)) << name;
    }
    EXPECT_EQ(platform.WaitCursorDepth(), 0);
  }
  // Spelled out rather than built with FramePart, so the padding and the unshortened five digits
  // are checked independently in the names on disk.
  EXPECT_TRUE(std::filesystem::exists(folder.File("river-0001.BMP")));
  EXPECT_TRUE(std::filesystem::exists(folder.File("river-12345.BMP")));
  EXPECT_EQ(state.m_nHistoryRange, 1);
}

TEST_F(FrameExportCommandsTest, ExportImageReplacesOlderFilesAndStopsAtAFailedSave) {
  folder.Write("river-0001.BMP", "older");
  std::filesystem::create_directory(folder.File("river-0002.BMP"));  // cannot be written
  OpenPlayer(0, 1, 0, 3);
  platform.ExpectNotice();
  router.Execute(kExportImage);
  // Frame 2 is read before its save fails, and the failure ends the loop before frame 3 is read.
  EXPECT_EQ(FramesRead(), (std::vector<int>{1, 2}));
  ExpectMessage(platform, 0, "Cannot open file to save bitmap!", "QOVA_GUI-File Save Error");
  EXPECT_NE(CTempFolder::Read(folder.File("river-0001.BMP")), "older");
  EXPECT_FALSE(std::filesystem::exists(folder.File("river-0003.BMP")));
}

TEST_F(FrameExportCommandsTest, ATypeWithoutAReaderExportsNothing) {
  stub->types = {0, 1};
  OpenPlayer(4, 1, 0, 3);
  router.Execute(kExportImage);
  router.Execute(kExtractFrameData);
  EXPECT_TRUE(reads.empty());
  EXPECT_TRUE(platform.FileDialogs().empty());
}

TEST_F(FrameExportCommandsTest, ExtractFrameDataSavesTheCurrentFrameAsItsModulesResultsFile) {
  struct Case {
    int type;
    const char* title;
    const char* extension;
    const char* filter;
  };
  // Types 2 and 8 are absent because extraction offers no results file for them; the next test
  // holds them to doing nothing.
  const std::vector<Case> cases = {
      {0, "Save as Flow Result File", "flw", "Flow Result Files (*.flw)|*.flw||"},
      {1, "Save as Sediment Result File", "sdm", "Sediment Result Files (*.sdm)|*.sdm||"},
      {3, "Save as Water Quality Result File", "wq_mdw",
       "Water Quality Result Files (*.wq_mdw)|*.wq_mdw||"},
      {4, "Save as Chemical Result File", "ch_mdw", "Chemical Result Files (*.ch_mdw)|*.ch_mdw||"},
      {5, "Save as Cohesive Sediment Result File", "cs_mdw",
       "Cohesive Sediment Result Files (*.cs_mdw)|*.cs_mdw||"},
      {6, "Save as Flow 3D Result File", "flw3d", "Flow Result Files (*.flw3d)|*.flw3d||"},
      {7, "Save as Concentration 3D Result File", "con3d",
       "Concentration Result Files (*.con3d)|*.con3d||"}};
  // Differs from the -2.5 to 7.5 that OpenPlayer would type, so the checks below prove that
  // extraction takes its range from the view state and not from the dialog's fields.
  state.m_nHistoryRange = 2;
  state.m_dHistoryMin = 1.5;
  state.m_dHistoryMax = 3.5;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    reads.clear();
    // The range 1 to 9 is there to be ignored: only the current frame 4 may be read.
    OpenPlayer(c.type, 1, 0, 9, 4);
    const std::string path = folder.File(std::string("frame.") + c.extension);
    platform.QueueFileName(path);
    router.Execute(kExtractFrameData);
    const FileDialogRecord& dialog = platform.FileDialogs().back();
    EXPECT_TRUE(dialog.save);
    EXPECT_EQ(dialog.request.title, c.title);
    EXPECT_EQ(dialog.request.filter, c.filter);
    EXPECT_EQ(dialog.request.defaultExtension, c.extension);
    EXPECT_EQ(dialog.request.defaultName, std::string("*.") + c.extension);
    ASSERT_EQ(reads.size(), 1u);
    EXPECT_EQ(reads[0].type, c.type);
    EXPECT_EQ(reads[0].request.writeFlag, 1);
    EXPECT_EQ(reads[0].request.frame, 4);
    EXPECT_EQ(reads[0].request.rangeMode, 2);
    EXPECT_EQ(reads[0].request.min, 1.5);
    EXPECT_EQ(reads[0].request.max, 3.5);
    EXPECT_EQ(CTempFolder::Read(path), "frame 4");
  }
  EXPECT_EQ(surface.redraws, 0);  // the frame is loaded, not drawn
}

TEST_F(FrameExportCommandsTest, ExtractFrameDataOfABankOrSuspendedLoadHistoryOrACancelDoesNothing) {
  // The stub has readers for 2 and 8 but not for 9 and -1, yet all four must stop before the
  // dialog opens.
  for (const int type : {2, 8, 9, -1}) {
    OpenPlayer(type, 1, 0, 3, 2);
    router.Execute(kExtractFrameData);
  }
  EXPECT_TRUE(platform.FileDialogs().empty());
  OpenPlayer(0, 1, 0, 3, 2);
  // With type 0 the dialog does open; nullopt is its cancel, and the frame must not be read before
  // a name is chosen.
  platform.QueueFileName(std::nullopt);
  router.Execute(kExtractFrameData);
  EXPECT_TRUE(reads.empty());
}

TEST_F(FrameExportCommandsTest, CreateAviDrawsTheFramesThenWritesTheMovieAndRemovesThem) {
  OpenPlayer(0, 1, 0, 3);
  const std::string path = folder.File("movie.avi");
  platform.QueueFileName(path);
  router.Execute(kCreateAVI);
  EXPECT_EQ(FramesRead(), (std::vector<int>{1, 2, 3}));
  const FileDialogRecord& dialog = platform.FileDialogs().back();
  EXPECT_EQ(dialog.request.title, "Save as AVI File");
  EXPECT_EQ(dialog.request.filter, "AVI Files (*.avi)|*.avi||");
  EXPECT_EQ(dialog.request.defaultName, "*.avi");
  EXPECT_EQ(dialog.request.defaultExtension, "AVI");

  const std::string bytes = CTempFolder::Read(path);
  const RiffChunk riff = WalkRiff(bytes);
  EXPECT_TRUE(riff.sizesAgree);
  const RiffChunk* movie = riff.Find("movi");
  ASSERT_TRUE(movie);
  ASSERT_EQ(movie->Count("00db"), 3);
  // Each frame is the picture drawn for it: the surface's red byte counts its redraws.
  for (int k = 0; k < 3; ++k)
    EXPECT_EQ(static_cast<unsigned char>(bytes[movie->children[k].offset + 8 + 2]), k + 1);
  const RiffChunk* info = riff.Find("hdrl")->Find("strl")->Find("strh");
  // Within the stream header the scale is at byte 20 and the rate at byte 24; rate over scale is
  // frames per second, so 1000 / 100 plays ten a second for a delay of 1.
  EXPECT_EQ(RiffWord32(bytes, info->offset + 8 + 20), 100u);
  EXPECT_EQ(RiffWord32(bytes, info->offset + 8 + 24), 1000u);
  // Only the project's files and the movie are left: the frames' folder has gone.
  EXPECT_EQ(Files(folder.Path()), std::vector<std::string>{"movie.avi"});
}

TEST_F(FrameExportCommandsTest, CreateAviTakesTheTypedDelayAndAZeroDelayAsOne) {
  // The rate is 1000 divided by the delay in whole numbers, so 3 gives 333; 0 counts as 1 and
  // gives 1000, which also avoids a division by zero.
  for (const auto& [delay, rate] :
       std::vector<std::pair<int, std::uint32_t>>{{3, 333}, {0, 1000}}) {
    SCOPED_TRACE(delay);
    typedDelay = delay;
    OpenPlayer(0, 1, 0, 1);
    platform.QueueFileName(folder.File("movie.avi"));
    router.Execute(kCreateAVI);
    const std::string bytes = CTempFolder::Read(folder.File("movie.avi"));
    const RiffChunk riff = WalkRiff(bytes);
    const RiffChunk* info = riff.Find("hdrl")->Find("strl")->Find("strh");
    ASSERT_TRUE(info);
    EXPECT_EQ(RiffWord32(bytes, info->offset + 8 + 24), rate);
  }
}

TEST_F(FrameExportCommandsTest, CreateAviOfAnEmptyRangeWritesAMovieWithoutFrames) {
  // Start 5 lies after end 4, so no frame is read, yet the file is still asked for and written
  // with its headers and an empty frame list.
  OpenPlayer(0, 5, 0, 4);
  platform.QueueFileName(folder.File("movie.avi"));
  router.Execute(kCreateAVI);
  EXPECT_TRUE(reads.empty());
  const RiffChunk riff = WalkRiff(CTempFolder::Read(folder.File("movie.avi")));
  EXPECT_TRUE(riff.sizesAgree);
  EXPECT_TRUE(riff.Find("movi")->children.empty());
}

TEST_F(FrameExportCommandsTest, CancellingTheMovieFileLeavesNothingBehind) {
  // This is the name an image export would give frame 1; movie frames kept in the project's folder
  // under that name would overwrite it, or delete it during cleanup.
  folder.Write("river-0001.BMP", "an exported sequence of the user's");
  OpenPlayer(0, 1, 0, 2);
  platform.QueueFileName(std::nullopt);
  router.Execute(kCreateAVI);
  // Both frames were read although the dialog was cancelled: the name is asked for only after the
  // pictures exist, so cancelling has temporary files to remove.
  EXPECT_EQ(FramesRead(), (std::vector<int>{1, 2}));
  EXPECT_EQ(Files(folder.Path()), std::vector<std::string>{"river-0001.BMP"});
  EXPECT_EQ(CTempFolder::Read(folder.File("river-0001.BMP")), "an exported sequence of the user's");
  EXPECT_EQ(platform.WaitCursorDepth(), 0);
}

TEST_F(FrameExportCommandsTest, AMovieThatCannotBeWrittenIsToldAndItsFramesGoAllTheSame) {
  OpenPlayer(0, 1, 0, 2);
  // The folder "missing" does not exist, so the movie cannot be opened; the empty listing at the
  // end shows that it was not created either and that the frames' folder was removed.
  platform.QueueFileName(folder.File("missing/movie.avi"));
  platform.ExpectNotice();
  router.Execute(kCreateAVI);
  ExpectMessage(platform, 0, "Failed to write the AVI file !", "QOVA_GUI-File Save Error");
  EXPECT_TRUE(Files(folder.Path()).empty());
}

TEST_F(FrameExportCommandsTest, WithTheTiffFlagEachFrameGetsATiffAndAWorldFileBesideTheMovie) {
  OpenPlayer(0, 12, 0, 13).OnExportTiffImages();
  std::filesystem::create_directory(folder.File("movies"));
  platform.QueueFileName(folder.File("movies/movie.avi"));
  router.Execute(kCreateAVI);
  // The TIFF names come from the movie's name without its extension plus the frame part, and they
  // go into the movie's folder. In the sorted list a hyphen comes before a dot, which puts
  // movie.avi last.
  EXPECT_EQ(Files(folder.File("movies")),
            (std::vector<std::string>{"movie-0012.tfw", "movie-0012.tif", "movie-0013.tfw",
                                      "movie-0013.tif", "movie.avi"}));
}

TEST_F(FrameExportCommandsTest, ABankErosionFrameIsDrawnOnItsOwnMesh) {
  CCaseData* caseData = store.GetCaseData(0);
  if (!caseData) caseData = store.AddCaseData(settings.projectBasePath, 0);
  ASSERT_TRUE(caseData);
  caseData->AddMeshBlock(settings.projectBasePath, 0, 2, 2, 1);
  for (int frame = 1; frame <= 2; ++frame) {
    // Frame meshes are filed under the negative frame number, -1 and -2, apart from the main mesh
    // under 0; the x of node 0 marks each one with 100 or 200.
    caseData->AddMeshBlock("bank " + std::to_string(frame), -frame, 2, 2, 1);
    caseData->PeekMeshBlockById(-frame)->EditNodes()[0].x = 100.0 * frame;
  }
  std::vector<double> drawnX;
  OpenPlayer(2, 1, 0, 2);
  platform.QueueFileName(folder.File("movie.avi"));
  // Each picture is taken after the frame's mesh took the main mesh's place.
  surface.onRedraw = [&] {
    // The stub reader moves no mesh, so 100 and then 200 can appear in the main mesh only if the
    // command itself puts each frame's mesh there before the redraw.
    drawnX.push_back(caseData->PeekMeshBlock(settings.projectBasePath)->Nodes()[0].x);
  };
  router.Execute(kCreateAVI);
  EXPECT_EQ(drawnX, (std::vector<double>{100.0, 200.0}));
}

// A water-quality history of six frames beside its flow history, in a 3 x 2 case whose node 3
// is dead, played in the real player over the project's own readers.
class WaterQualityFrameExport : public ActivationTest {
 protected:
  static constexpr int kFrames = 6;
  // Node 3 is left out, so m counts active nodes and not node indices: m = 3 is node 4 and m = 4
  // is node 5.
  static constexpr int kActive[] = {0, 1, 2, 4, 5};
  // The run simulated DO, NH3 and PO4, in the order its records hold them.
  const std::vector<int> kNumbers = {6, 1, 3};

  WaterQualityFrameExport()
      : historyCommands(context, state, counters, activation, display, history) {
    history.commands = &historyCommands;
    exports.Register(router);
    state.m_strProjectName = "river";
    settings.wqConstituentCount = static_cast<int>(kNumbers.size());
    GeometryFileContent mesh = Mesh2D(3, 2);
    mesh.nodes[3].code = kDeadCode;
    // The fatal ASSERT macros cannot be used in a constructor, so a failure here is only recorded.
    // The geometry comes first to give the history a mesh to be loaded on.
    EXPECT_EQ(activation.ActivateDataSet(1, WriteMesh(GeometryPath(), mesh), 1), 1);
    WriteMesh(CaseFile(".geo"), mesh);
    WriteHistories();
    // As the Water Quality History command opens it.
    settings.wqResultStage = 3;
    EXPECT_EQ(activation.ActivateDataSet(4, CaseFile(".wq_his1"), 3), 1);
    state.m_nHistoryType = 3;
    history.OpenHistoryPlayer(3, 0, kFrames, &Project(), 0.0, 0.0);
  }

  // Frame f holds 100 f + 10 m + n + m / 3 for constituent n at active node m: seven digits and
  // more, so the file's eight decimals show every one a float holds.
  static float Sample(int frame, int m, int number) {
    // Frame 4, m = 4 and number 6 give 400 + 40 + 6 + 1.3333 = 447.3333, rounded to a float;
    // ExpectedFile starts from the same float, so the digits agree.
    return static_cast<float>(100 * frame + 10 * m + number + m / 3.0);
  }
  void WriteHistories() {
    std::string quality, flow;
    for (int frame = 1; frame <= kFrames; ++frame) {
      std::vector<std::vector<float>> values;
      std::vector<HistoryNodeBytes> nodes;
      for (int m = 0; m < 5; ++m) {
        values.emplace_back();
        for (const int n : kNumbers) values.back().push_back(Sample(frame, m, n));
        HistoryNodeBytes node;
        // Records number the nodes from 1, so node 5 is stored as 6.
        node.index = kActive[m] + 1;
        node.surface = static_cast<float>(10 * frame + m);
        nodes.push_back(node);
      }
      quality += WaterQualityRecordBytes(90.0 * frame, kNumbers, values);
      flow += FlowHistoryRecordBytes(90.0 * frame, 90.0 * frame + 0.5, nodes);
    }
    // Binary mode keeps the bytes unchanged on Windows, and the temporary streams close at once,
    // so both files are complete before the constructor activates the history.
    std::ofstream(CaseFile(".wq_his1"), std::ios::binary) << quality;
    std::ofstream(CaseFile(".his"), std::ios::binary) << flow;
  }
  // The frame as its results file holds it: the time, the record's numbers, then per active
  // node its values, in eight decimals, each number followed by a TAB, lines ending CR LF.
  std::string ExpectedFile(int frame) const {
    char text[64];
    // Frame 4 gives 3.60000000e+02 here, and the next line of the file holds 6, 1 and 3.
    std::snprintf(text, sizeof text, "%.8e\r\n", 90.0 * frame);
    std::string expected = text;
    for (const int n : kNumbers) expected += std::to_string(n) + "\t";
    expected += "\r\n";
    for (int m = 0; m < 5; ++m) {
      for (const int n : kNumbers) {
        std::snprintf(text, sizeof text, "%.8e\t", static_cast<double>(Sample(frame, m, n)));
        expected += text;
      }
      expected += "\r\n";
    }
    return expected;
  }
  CVariable& Constituent(const char* name) { return *Data()->GetVariable(name); }

  static constexpr int kDeadCode = -10000;
  CRecordingHistoryHost history;
  CHistoryCommands historyCommands;
  CPictureExport pictures{context};
  // UseFrameReader is not called here, so the extraction goes through the readers the command
  // object has by default.
  CFrameExportCommands exports{context, state, history, historyCommands, display, pictures};
  CCommandRouter router;
};

TEST_F(WaterQualityFrameExport, FrameFourIsWrittenAsItsResultsFileAndStaysInTheVariables) {
  CHistoryPlayback& player = *history.player;
  state.m_dHistoryMin = 1.0;
  state.m_dHistoryMax = 2.0;
  // The user chooses the customized range, shows the last frame, then slides back to frame 4.
  player.OnCustomizedRange();
  player.ShowLastFrame();
  // Going from frame 6 back to 4 makes the player move backwards through the history instead of
  // just reading on.
  player.OnSlider(4);
  ASSERT_EQ(player.CurrentFrame(), 4);
  const int redraws = surface.redraws;

  const std::string path = folder.File("frame4.wq_mdw");
  platform.QueueFileName(path);
  router.Execute(kExtractFrameData);
  EXPECT_EQ(platform.FileDialogs().back().request.title, "Save as Water Quality Result File");
  EXPECT_EQ(CTempFolder::Read(path), ExpectedFile(4));

  EXPECT_EQ(surface.redraws, redraws) << "the frame is loaded, not drawn";
  EXPECT_EQ(Project().History(HistoryKind::WaterQuality).currentFrame, 4);
  // GetValue takes the node index: node 5 is m = 4, which gives 447.3333 for DO, and in the next
  // check node 4 is m = 3, which gives 434 for PO4.
  EXPECT_DOUBLE_EQ(Constituent("Dissolved Oxygen (DO)").GetValue(5), Sample(4, 4, 6));
  EXPECT_DOUBLE_EQ(Constituent("Inorganic Phosphorus (PO4)").GetValue(4), Sample(4, 3, 3));
  EXPECT_DOUBLE_EQ(Constituent("Ammonia Nitrogen (NH3)").GetValue(3), 0.0) << "the dead node";
  EXPECT_DOUBLE_EQ(Constituent("Nitrate Nitrogen (NO3)").GetValue(0), 0.0) << "not simulated";
  // The customized range reaches NO3 as well, although the records have no column for it.
  for (const char* name : {"Dissolved Oxygen (DO)", "Nitrate Nitrogen (NO3)"}) {
    EXPECT_DOUBLE_EQ(Constituent(name).GetRangeMin(), 1.0) << name;
    EXPECT_DOUBLE_EQ(Constituent(name).GetRangeMax(), 2.0) << name;
  }

  // Played on, the next frames are those of both histories still: extraction kept them in step.
  player.ShowNextFrame();
  EXPECT_DOUBLE_EQ(Constituent("Dissolved Oxygen (DO)").GetValue(0), Sample(5, 0, 6));
  // Frame 5 at node 5, which is m = 4, holds 10 * 5 + 4 = 54 in the flow history.
  EXPECT_DOUBLE_EQ(Data()->GetVariable("Water Surface")->GetValue(5), 54.0);
  // Back at the first frame, which the streams reach by a seek to the start.
  player.ShowFirstFrame();
  platform.QueueFileName(folder.File("frame1.wq_mdw"));
  router.Execute(kExtractFrameData);
  EXPECT_EQ(CTempFolder::Read(folder.File("frame1.wq_mdw")), ExpectedFile(1));
}

}  // namespace
