// Run > Load and the newest run results over real case folders: the checks of the geometry and
// results files run on the files written here, the view's side is a recording host.

#include "view/CaseLoading.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "FakeViewSurface.h"
#include "FixedAdvanceFonts.h"
#include "MessageExpectations.h"
#include "RecordingProjectFamilies.h"
#include "RecordingProjectHost.h"
#include "SettingsScope.h"
#include "SettingsWindow.h"
#include "TempFolder.h"
#include "TestPlatform.h"
#include "formats/ModelParameterSet.h"
#include "model/CaseData.h"
#include "model/CaseInfo.h"
#include "model/GlobalSettings.h"
#include "model/MeshBlock.h"
#include "model/ModelMode.h"
#include "project/Project.h"
#include "project/ProjectList.h"
#include "render/Scene.h"
#include "view/CommandIds.h"
#include "view/CommandRouter.h"
#include "view/ImagePlacement.h"
#include "view/ViewContext.h"
#include "view/ViewState.h"

namespace fs = std::filesystem;

namespace {

using Calls = std::vector<std::string>;

// The first line announces 2 by 2, and 2 x 2 = 4 lines of six numbers follow. The tests that load
// a mesh need this text to pass the geometry check, so the header and the line count must change
// together.
constexpr const char* kGeometry =
    "2\t2\n0 0 1 1 0 0.03\n1 0 1 1 0 0.03\n0 1 1 1 0 0.03\n1 1 1 1 0 0.03\n";
constexpr const char* kFlowResults = "0.0 1 2\n";
// Accepted as it stands, with 12 on the second line. The table of refused results uses the same
// two-line shape with 0 there, and that file is turned away.
constexpr const char* kSedimentResults = "0.5 2\n12\n";
constexpr const char* kQuestion = "QOVA-GUI-Question";

// Each test starts from a project "river" in a temporary folder whose Case-1 is both current and
// clicked and holds nothing but a geometry file. The object under test writes its requests through
// the host and through the command families into one shared list, host.calls, so a test can check
// the order across both. Tests add files with PutInCase, change the settings or the state, start a
// load and compare the list.
class CaseLoadingTest : public testing::Test {
 protected:
  // The settings are filled before the project is added, because Base() is both the project's key
  // here and the path later lookups use. The clicked case in the tree fields equals the current
  // case, so a test that wants another case changes the tree fields and sees whether the current
  // ones follow.
  CaseLoadingTest() {
    context.settings = &settings;
    context.dataStore = &store;
    context.projects = &projects;
    context.surface = &surface;
    settings.projectBasePath = Base();
    settings.dataLoaded = 1;
    settings.modelMode = NumberOf(ModelMode::TwoD);
    settings.meshRunName = "Case-1";
    settings.caseNumber = 1;
    settings.treeCaseName = "Case-1";
    settings.treeCaseNumber = 1;
    // "Run-old" belongs to no file on disk. A run name that still reads so after a load was left
    // alone, and one that changed came from a file found in the case folder.
    settings.flowRunName = "Run-old";
    settings.sedimentRunName = "Run-old";
    settings.sedimentResultStage = 0;
    state.m_strProjectName = "river";
    projects.AddProject(Base(), Base());
    folder.Write("river.geo", kGeometry);
    PutInCase(1, "river.geo", kGeometry);
  }

  std::string Base() const { return folder.File("river"); }
  std::string CaseFolder(int n) const { return Base() + "_Case-" + std::to_string(n); }
  std::string InCase(int n, const std::string& name) const { return CaseFolder(n) + "/" + name; }
  // The folder has to exist before the file is written. The returned path is what tests compare
  // with the recorded activation, for example PutInCase(2, "river.geo", ...) writes
  // river_Case-2/river.geo, the file that InCase(2, "river.geo") names.
  std::string PutInCase(int n, const std::string& name, const std::string& bytes) {
    fs::create_directories(CaseFolder(n));
    return folder.Write("river_Case-" + std::to_string(n) + "/" + name, bytes);
  }
  // Dereferences the lookup without a check, which holds because the constructor has already added
  // a project under Base().
  CProject& Project() { return *projects.GetProject(Base()); }
  // Case 1 of the project with runs 1 to 3, each marked failed.
  CCaseInfo& CaseWithFailedRuns() {
    Project().AddCase(1, "Case-1");
    CCaseInfo& caseInfo = *Project().FindCase(1);
    // Starting at status 3 makes the effect of a load visible: a run whose results are found on
    // disk goes to 2, a run without a file stays at 3.
    for (int k = 1; k <= 3; ++k) caseInfo.AddRun(k, "Run-" + std::to_string(k))->SetRunStatus(3);
    return caseInfo;
  }
  // Builds the exact text of a recorded activation: kind 2, path a.flw and stage 3 give
  // "ActivateDataSet 2 a.flw 3". In these tests kind 1 is the mesh, 2 flow, 3 sediment, 4 water
  // quality, 5 chemicals, and 7 and 9 are the flow and sediment results of the 3D model.
  std::string Activation(int kind, const std::string& path, int stage) const {
    return "ActivateDataSet " + std::to_string(kind) + " " + path + " " + std::to_string(stage);
  }

  CTestPlatform platform;  // any message box not asked for fails the test
  // Members are built in the order written here, and later ones take references or pointers to
  // earlier ones: settings needs scope, projects needs store, families needs the list inside host,
  // and loading needs nearly all of them. Moving a line up can bind to an object that isn't built
  // yet.
  CSettingsScope scope;
  CGlobalSettings& settings = *scope;
  CTempFolder folder;
  CCaseDataList store;
  CProjectList projects{&store};
  CFakeViewSurface surface;
  CViewContext context;
  CViewState state;
  CImagePlacement placement;
  CRecordingProjectHost host;
  CRecordingProjectFamilies families{host.calls};
  // The one recording object stands in for four separate constructor parameters, so a call through
  // whichever of them lands in the same list.
  CCaseLoading loading{context, state, placement, families, families, families, families, host};
};

// Run-1 has flow results and Run-2 has sediment results, so 2 is the newest number and the flow
// file isn't activated. Both runs are still named in the settings and marked 2, while Run-3, known
// to the project but without a file, keeps its 3.
TEST_F(CaseLoadingTest, OnlyTheLaterRunIsShownAndEveryRunOnDiskSucceeded) {
  CCaseInfo& caseInfo = CaseWithFailedRuns();
  // Sediment results are refused when the case has no bed file, so this one has to be there for
  // Run-2 to be shown.
  PutInCase(1, "river.bed", "bed\n");
  PutInCase(1, "river_Run-1(0).flw", kFlowResults);
  const std::string sediment = PutInCase(1, "river_Run-2(1).sdm", kSedimentResults);

  loading.LoadLatestRunResults(InCase(1, "river.geo"));

  EXPECT_EQ(host.calls, Calls{Activation(3, sediment, 2)});
  EXPECT_EQ(settings.sedimentResultStage, 2);
  EXPECT_EQ(settings.flowRunName, "Run-1");
  EXPECT_EQ(settings.sedimentRunName, "Run-2");
  EXPECT_EQ(caseInfo.GetRunByName("Run-1")->runStatus, 2);
  EXPECT_EQ(caseInfo.GetRunByName("Run-2")->runStatus, 2);
  EXPECT_EQ(caseInfo.GetRunByName("Run-3")->runStatus, 3);
}

// Flow and sediment results share run number 3, so both are the newest and both are shown, flow
// first. The numbers in parentheses differ, 0 and 3, and don't decide which run is newer.
TEST_F(CaseLoadingTest, ARunThatMadeBothShowsFlowThenSediment) {
  PutInCase(1, "river.bed", "bed\n");
  const std::string flow = PutInCase(1, "river_Run-3(0).flw", kFlowResults);
  const std::string sediment = PutInCase(1, "river_Run-3(3).sdm", kSedimentResults);
  // Two files that must not be taken for results: this extension merely begins with .flw, and the
  // Run-9 file below lacks the number in parentheses. If the second one counted, 9 would beat 3
  // and the activations would differ.
  PutInCase(1, "river.flw_pmt", "not results\n");
  PutInCase(1, "river_Run-9.flw", kFlowResults);

  loading.LoadLatestRunResults(InCase(1, "river.geo"));

  // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ(host.calls, (Calls{Activation(2, flow, 3), Activation(3, sediment, 2)}));
  EXPECT_EQ(settings.flowRunName, "Run-3");
  EXPECT_EQ(settings.sedimentRunName, "Run-3");
}

// A refused file activates nothing and leaves the sediment stage at 0, yet its run name is taken
// over: Run-4 replaces Run-old for the kind of the file, and the other kind keeps Run-old.
TEST_F(CaseLoadingTest, ResultsThatFailTheirCheckAreNotShownButTheirRunsAreNamed) {
  struct Case {
    const char* what;
    const char* name;
    const char* bytes;
    bool withBed;
    const char* message;  // null: refused without one
    const char* caption;
  } cases[] = {
      {"empty flow results", "river_Run-4(0).flw", "", true, "Final flow results file is empty.",
       "QOVA_GUI-Flow Results File Open Error"},
      {"sediment results without the case's bed file", "river_Run-4(0).sdm", kSedimentResults,
       false, "File could not be opened.", "QOVA_GUI-Sediment Results File Open Error"},
      {"sediment results of count 0", "river_Run-4(0).sdm", "0.5\n0\n", true, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The case folder is emptied for each row, since a bed or results file left from the row
    // before would change what the check sees.
    fs::remove_all(CaseFolder(1));
    PutInCase(1, "river.geo", kGeometry);
    if (c.withBed) PutInCase(1, "river.bed", "bed\n");
    PutInCase(1, c.name, c.bytes);
    host.calls.clear();
    settings.flowRunName = settings.sedimentRunName = "Run-old";
    settings.sedimentResultStage = 0;
    // Messages pile up over the rows, so the count before the load is also the index of the
    // message this row may add.
    const std::size_t shown = platform.Messages().size();
    if (c.message) platform.ExpectNotice();

    loading.LoadLatestRunResults(InCase(1, "river.geo"));

    EXPECT_TRUE(host.calls.empty());
    EXPECT_EQ(settings.sedimentResultStage, 0);
    const bool isFlow = fs::path(c.name).extension() == ".flw";
    EXPECT_EQ(isFlow ? settings.flowRunName : settings.sedimentRunName, "Run-4");
    EXPECT_EQ(isFlow ? settings.sedimentRunName : settings.flowRunName, "Run-old");
    // Stops the test when the count is wrong, because the next line reads the message at index
    // shown.
    ASSERT_EQ(platform.Messages().size(), shown + (c.message ? 1 : 0));
    if (c.message) ExpectMessage(platform, shown, c.message, c.caption);
  }
}

// In the 3D mode the .flw3d and .sdm3d files of Run-2 are shown although both are empty. The Run-5
// file of the 2D kind would win by number but isn't considered, and the water model files neither
// get activated nor cause the case parameters to be read.
TEST_F(CaseLoadingTest, TheThreeDModelShowsItsResultsUncheckedAndNoWaterModels) {
  settings.modelMode = NumberOf(ModelMode::ThreeD);
  Project().ModelParameters().caseFolder = "untouched";
  // Empty files and no bed: a check would refuse both.
  const std::string flow = PutInCase(1, "river_Run-2(0).flw3d", "");
  const std::string sediment = PutInCase(1, "river_Run-2(0).sdm3d", "");
  PutInCase(1, "river_Run-5(0).flw", kFlowResults);
  PutInCase(1, "river.ch_mdw", "c\n");
  PutInCase(1, "river.wq_mdw", "w\n");

  loading.LoadLatestRunResults(InCase(1, "river.geo"));

  EXPECT_EQ(host.calls, (Calls{Activation(7, flow, 2), Activation(9, sediment, 2)}));
  EXPECT_EQ(settings.flowRunName, "Run-2");
  EXPECT_EQ(Project().ModelParameters().caseFolder, "untouched");
}

// Both model files are shown without any results in the case, chemicals (kind 5) ahead of water
// quality (kind 4), so the order doesn't follow the kind numbers. With no run found, both run
// names keep their old value.
TEST_F(CaseLoadingTest, TheCaseParametersAreReadAndChemicalsThenWaterQualityShown) {
  const std::string chemicals = PutInCase(1, "river.ch_mdw", "c\n");
  const std::string waterQuality = PutInCase(1, "river.wq_mdw", "w\n");

  loading.LoadLatestRunResults(InCase(1, "river.geo"));

  EXPECT_EQ(host.calls, (Calls{Activation(5, chemicals, 1), Activation(4, waterQuality, 1)}));
  EXPECT_EQ(Project().ModelParameters().caseFolder, CaseFolder(1));
  EXPECT_EQ(Project().ModelParameters().caseName, "river");
  EXPECT_EQ(settings.flowRunName, "Run-old");
  EXPECT_EQ(settings.sedimentRunName, "Run-old");
}

// Run > Load works on the clicked case, here Case-2, while Case-1 is current. Run-7 in Case-1 is a
// trap: were the old case searched, the higher number 7 would show up instead of Run-1. The
// recorded order is mesh, results, display refresh, then the pane text.
TEST_F(CaseLoadingTest, LoadMakesTheClickedCaseCurrentAndShowsItsMeshAndNewestRun) {
  const std::string geometry = PutInCase(2, "river.geo", kGeometry);
  const std::string flow = PutInCase(2, "river_Run-1(0).flw", kFlowResults);
  PutInCase(1, "river_Run-7(0).flw", kFlowResults);
  settings.treeCaseName = "Case-2";
  settings.treeCaseNumber = 2;
  settings.flow3DResultStage = 2;
  state.m_strGeometryFile = state.m_strFlowResultsFile = state.m_strSedimentResultsFile = "old";
  CCommandRouter router;
  // The command reaches the loading code through the router, so registration has to come before
  // Execute.
  loading.Register(router);

  EXPECT_TRUE(router.Execute(kRunLoad));

  EXPECT_EQ(host.calls, (Calls{Activation(1, geometry, 1), Activation(2, flow, 3),
                               "RefreshVariableDisplay", "SetCasePaneText Case-2_Run-1"}));
  EXPECT_EQ(settings.meshRunName, "Case-2");
  EXPECT_EQ(settings.caseNumber, 2);
  EXPECT_EQ(settings.flow3DResultStage, 0);
  EXPECT_EQ(state.m_strCaseFolder, CaseFolder(2));
  // The file names of the previous case are dropped before the new data sets are requested, and
  // the recorded activations put none back.
  EXPECT_EQ(state.m_strGeometryFile, "");
  EXPECT_EQ(state.m_strFlowResultsFile, "");
  EXPECT_EQ(state.m_strSedimentResultsFile, "");
  EXPECT_EQ(state.m_strFlowParameterCase, "Case-2");
  EXPECT_EQ(state.m_strSedimentParameterCase, "Case-2");
}

TEST_F(CaseLoadingTest, AFailedGeometryCheckLeavesTheCaseCurrentWithNoFilesShown) {
  settings.treeCaseName = "Case-2";
  settings.treeCaseNumber = 2;
  // The folder exists but has no geometry file. The switch to Case-2 happens all the same, so the
  // settings and the case folder point to it, the old file names are gone, and no request reaches
  // the host.
  fs::create_directories(CaseFolder(2));
  state.m_strGeometryFile = state.m_strFlowResultsFile = state.m_strSedimentResultsFile = "old";
  platform.ExpectNotice();

  loading.OnRunLoad();

  ASSERT_EQ(platform.Messages().size(), 1u);
  EXPECT_EQ(platform.Messages()[0].text, "Geometry file is not present.");
  EXPECT_TRUE(host.calls.empty());
  EXPECT_EQ(settings.meshRunName, "Case-2");
  EXPECT_EQ(settings.caseNumber, 2);
  EXPECT_EQ(state.m_strGeometryFile, "");
  EXPECT_EQ(state.m_strFlowResultsFile, "");
  EXPECT_EQ(state.m_strSedimentResultsFile, "");
  EXPECT_EQ(state.m_strCaseFolder, CaseFolder(2));
}

// Folder numbers run from 1 to 999, so 0 and 1000 on either side of the range are turned away. The
// first row has a valid number and is stopped by dataLoaded alone. No notice is announced, so a
// message box would fail the test too.
TEST_F(CaseLoadingTest, LoadDoesNothingWithoutDataOrForACaseWithoutAFolderNumber) {
  struct Case {
    const char* what;
    int dataLoaded;
    int caseNumber;
  } cases[] = {{"nothing loaded", 0, 1}, {"case 0", 1, 0}, {"case 1000", 1, 1000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    settings.dataLoaded = c.dataLoaded;
    settings.treeCaseNumber = c.caseNumber;
    settings.treeCaseName = "Case-" + std::to_string(c.caseNumber);
    settings.meshRunName = "Case-1";

    loading.OnRunLoad();

    EXPECT_TRUE(host.calls.empty());
    EXPECT_EQ(settings.meshRunName, "Case-1");
  }
}

// A file that is still there is loaded again, and a missing one leads to a question: Yes starts
// the matching import command, No starts nothing. Afterwards the point data name stays whatever
// the answer was, whereas the image name is cleared on No.
TEST_F(CaseLoadingTest, PointDataAndImageComeBackOrAreOfferedForSearch) {
  const std::string scatter = folder.Write("points.mesh_xyz", "0 0 1\n");
  const std::string image = folder.Write("photo.bmp", "BM");
  const std::string gone = folder.File("gone.file");
  struct Case {
    const char* what;
    std::string pointData;
    int scatter, dem;
    std::string imageFile;
    std::vector<MessageAnswer> answers;  // one per question, point data first
    Calls calls;                         // between the newest run and the display refresh
    std::string imageAfter;
    // True for an image that is reloaded and also for one that is searched, since the progress bar
    // comes up in both.
    bool imageProgress;
  } cases[] = {
      {"both there: scatter points and image reloaded",
       scatter,
       1,
       0,
       image,
       {},
       {"LoadPointDataFile " + scatter, "LoadBackgroundImage " + image},
       image,
       true},
      {"scatter points gone, searched",
       gone,
       1,
       0,
       "",
       {MessageAnswer::Yes},
       {"OnFileImportScatterPoints"},
       "",
       false},
      {"elevation grid gone, searched",
       gone,
       0,
       1,
       "",
       {MessageAnswer::Yes},
       {"OnFileImportDem"},
       "",
       false},
      {"point data gone, not searched", gone, 1, 0, "", {MessageAnswer::No}, {}, "", false},
      {"image gone, searched",
       "",
       0,
       0,
       gone,
       {MessageAnswer::Yes},
       {"OnFileImportBitmapImage"},
       gone,
       true},
      {"image gone, not searched: forgotten", "", 0, 0, gone, {MessageAnswer::No}, {}, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    host.calls.clear();
    const std::size_t shown = platform.Messages().size();
    const std::size_t bars = platform.ProgressBars().size();
    state.m_strPointDataFile = c.pointData;
    placement.m_strImageFile = c.imageFile;
    settings.hasScatterPoints = c.scatter;
    settings.hasDem = c.dem;
    for (MessageAnswer answer : c.answers) platform.QueueAnswer(answer);

    loading.OnRunLoad();

    // The mesh comes first, then whatever the row expects, then refresh and pane text. The case
    // has no results, so the pane still shows Run-old.
    Calls expected{Activation(1, InCase(1, "river.geo"), 1)};
    expected.insert(expected.end(), c.calls.begin(), c.calls.end());
    expected.push_back("RefreshVariableDisplay");
    expected.push_back("SetCasePaneText Case-1_Run-old");
    EXPECT_EQ(host.calls, expected);
    ASSERT_EQ(platform.Messages().size(), shown + c.answers.size());
    if (!c.answers.empty())
      ExpectMessage(platform, shown,
                    "The file " + gone + " can't be found! \nDo you want to search it?", kQuestion,
                    MessageButtons::YesNo, MessageIcon::Question);
    EXPECT_EQ(state.m_strPointDataFile, c.pointData);
    EXPECT_EQ(placement.m_strImageFile, c.imageAfter);
    ASSERT_EQ(platform.ProgressBars().size(), bars + (c.imageProgress ? 1 : 0));
    if (c.imageProgress) {
      const ProgressRecord& bar = platform.ProgressBars().back();
      EXPECT_EQ(bar.caption, "Loading Image...");
      EXPECT_EQ(bar.widthPercent, 95);
      EXPECT_EQ(bar.rangeMax, 0);
      EXPECT_TRUE(bar.ended);
    }
  }
}

// A grid that is still on disk isn't passed to the host like scatter points; it is read straight
// into the project's case data, where the test finds it as mesh block 1000 with 2 by 2 points from
// "ncols 2" and "nrows 2".
TEST_F(CaseLoadingTest, AnElevationGridThereIsReadIntoTheProjectAgain) {
  // The grid needs case data to go into, so index 0 is created before the load.
  store.AddCaseData(Base(), 0);
  // Cosine 1 and sine 0 belong to an angle of zero.
  settings.geoCos = 1.0;
  settings.geoSin = 0.0;
  settings.hasScatterPoints = 0;
  settings.hasDem = 1;
  state.m_strPointDataFile =
      folder.Write("dem.asc", "ncols 2\nnrows 2\nx 0\ny 0\nc 1\nn -9999\n1 2\n3 4\n");

  loading.OnRunLoad();

  const CMeshBlock* dem = store.GetCaseData(0)->GetMeshBlockById(1000);
  ASSERT_NE(dem, nullptr);
  EXPECT_EQ(dem->ni, 2);
  EXPECT_EQ(dem->nj, 2);
  EXPECT_TRUE(host.CallsStartingWith("LoadPointDataFile").empty());
  EXPECT_EQ(host.calls.back(), "SetCasePaneText Case-1_Run-old");
}

// The extent is handed to the scene although this test sets no image file. The comparison is
// exact, so the four numbers must arrive unchanged and in the same order.
TEST_F(CaseLoadingTest, TheSceneBackgroundImageTakesTheViewsImageExtent) {
  CFixedAdvanceFonts fonts;
  CScene scene;
  scene.Initialize(&fonts, SettingsWindow());
  // Ends the test early when there is no image object, as the last line dereferences it.
  ASSERT_NE(scene.GetBackgroundImage(), nullptr);
  context.scene = &scene;
  placement.m_dImageExtent = {-5.0, 25.0, 3.0, 9.5};

  loading.OnRunLoad();

  const std::array<double, 4> expected{-5.0, 25.0, 3.0, 9.5};
  EXPECT_EQ(scene.GetBackgroundImage()->GetExtent(), expected);
}

}  // namespace
