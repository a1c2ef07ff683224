/*
 * Imports measured cross sections, scatter points and elevation grids into a small in-memory case
 * and checks what reaches the view state, the scene, the section bar, the graph and the window. A
 * test writes an input file to a temporary folder, queues its name as the file dialog's answer,
 * then executes the command through the router; one test calls the loader directly instead. The
 * window, the project start and the refresh probe append to one shared log, so a single comparison
 * proves their order. A file name has to be queued before the command that opens the dialog runs.
 */
#include "view/TerrainCommands.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "DisplayFamilies.h"
#include "FakeViewSurface.h"
#include "RecordingSectionBar.h"
#include "RefreshProbe.h"
#include "TempFolder.h"
#include "TestPlatform.h"
#include "dialogs/GraphModel.h"
#include "formats/VerticalLayerFile.h"
#include "model/CaseData.h"
#include "model/GlobalSettings.h"
#include "model/ModelMode.h"
#include "model/NodeStringGroup.h"
#include "project/ProjectList.h"
#include "render/Scene.h"
#include "view/CommandIds.h"
#include "view/CommandRouter.h"
#include "view/CrossSectionCommands.h"
#include "view/ProjectStart.h"
#include "view/TerrainHost.h"
#include "view/ViewState.h"

namespace fs = std::filesystem;

namespace {

// Notes every request to the window, in order.
class CRecordingTerrainWindow : public ITerrainHost {
 public:
  void ClearXYGraph() override { calls.push_back("ClearXYGraph"); }
  void SetXYGraphTitle(const std::string& title) override { calls.push_back("Title " + title); }
  void SetXYXAxisTitle(const std::string& title) override { calls.push_back("X " + title); }
  void SetXYRanges(double xMin, double xMax, double yMin, double yMax) override {
    calls.push_back("Ranges " + Number(xMin) + " " + Number(xMax) + " " + Number(yMin) + " " +
                    Number(yMax));
  }
  void SetXYPointCount(int series, int count) override {
    calls.push_back("Points " + std::to_string(series) + " " + std::to_string(count));
  }
  void SetDocumentTitle(const std::string& title) override { calls.push_back("Document " + title); }
  // The cast drops the fraction, so 90.0 is logged as "90" and 90.7 would be too. Expected strings
  // therefore stay free of decimals, but a log entry cannot show a difference smaller than one.
  static std::string Number(double v) { return std::to_string(static_cast<long long>(v)); }

  std::vector<std::string> calls;
};

// The project commands' start of a project, noted in the window's log so that its order with
// the window's requests shows.
class CRecordingProjectStart : public IProjectStart {
 public:
  // Keeps a reference to the caller's log, not a copy, so the vector must outlive this object. The
  // fixture declares the window before the project start for that reason.
  explicit CRecordingProjectStart(std::vector<std::string>& calls) : m_calls(calls) {}
  // The entry is logged before the callback runs, so anything the callback causes the window to
  // log comes after it.
  void OnInitialUpdate() override {
    m_calls.push_back("OnInitialUpdate");
    if (initialUpdate) initialUpdate();
  }

  // Optional: an empty function is skipped. A test sets it to stand in for the loading that a
  // project's start brings about.
  std::function<void()> initialUpdate;

 private:
  std::vector<std::string>& m_calls;
};

// Three sections across a 5 x 4 mesh 10 m apart (x 0 to 40, y 0 to 30), in map coordinates
// equal to the model's.
const char* const kThreeSections =
    "3\n"
    "1 3\n1 5 1\n20 5 0\n39 5 1\n"
    "2 2\n1 15 1\n39 15 1\n"
    "3 2\n1 25 1\n39 25 1\n";

// Members are built in declaration order, and later ones take references or pointers to earlier
// ones: the context points at the settings, stores, scene and surface, and the commands refer to
// the context, state, window and sections. Moving a member above one it uses would hand out an
// object not yet constructed.
class TerrainCommandsTest : public ::testing::Test {
 protected:
  // The old global pointer is saved in the initializer list, before the body replaces it with this
  // fixture's settings.
  TerrainCommandsTest() : m_previous(g_pGlobalSettings) {
    g_pGlobalSettings = &settings;
    base = folder.File("reach");
    for (const char* sub : {"survey", "reach_mcs", "dem"})
      std::filesystem::create_directories(folder.File(sub));
    settings.projectBasePath = base;
    settings.dataLoaded = 1;
    // No offset, sine 0 and cosine 1 make the map-to-model transform an identity, so coordinates
    // in the section files can be compared directly with mesh coordinates.
    settings.geoX0 = settings.geoY0 = settings.geoSin = 0.0;
    settings.geoCos = 1.0;
    // These limits come back as the vertical range of the section plot, the "90 110" in the
    // expected log.
    settings.modelZMin = 90.0, settings.modelZMax = 110.0;
    settings.modelMode = NumberOf(ModelMode::TwoD);
    projects.AddProject(base, base);
    AddCase(base);
    // The sections get their bar and graph here, before any command can run, because the import
    // writes to both.
    sections.SetBar(&bar);
    sections.SetGraph(&graph);
    commands.Register(router);
    commands.SetProjectStart(&projectStart);
  }
  // The settings die with the fixture, so the global pointer must not be left pointing at them for
  // the next test.
  ~TerrainCommandsTest() override { g_pGlobalSettings = m_previous; }

  // Adds a case with a 5 x 4 mesh of one layer and one variable under the given name. Node n lies
  // at x = 10 * (n % 5), y = 10 * (n / 5) and holds 100 + n: node 7 is at (20, 10) with value 107.
  // Passing another name gives a case without "Bed Elevation".
  void AddCase(const std::string& name, const char* bedName = "Bed Elevation") {
    CCaseData* caseData = dataStore.AddCaseData(name, 0);
    caseData->AddMeshBlock(name, 0, 5, 4, 1);
    {
      // The inner block ends the life of the node access before the cell list is built from the
      // finished coordinates.
      auto nodes = caseData->PeekMeshBlockById(0)->EditNodes();
      for (int n = 0; n < 20; ++n) nodes[n].Set(10.0 * (n % 5), 10.0 * (n / 5), 0.0, 0);
    }
    caseData->PeekMeshBlockById(0)->BuildCellList();
    caseData->AddDataSet(name, 0, 5, 4, 1);
    CDataSet* data = caseData->PeekDataSetById(0);
    data->AddVariable(bedName, 0, 5, 4, 1);
    for (int n = 0; n < 20; ++n) data->PeekVariable(bedName)->SetValue(n, 100.0 + n);
  }
  // Returns the log from the first entry equal to the given text to the end, so that earlier
  // requests do not matter. If the entry is absent the result is empty, and a comparison with
  // expected calls fails.
  std::vector<std::string> CallsFrom(const std::string& first) const {
    auto at = std::find(window.calls.begin(), window.calls.end(), first);
    return {at, window.calls.end()};
  }

  CTempFolder folder;
  std::string base;
  CGlobalSettings settings;
  CTestPlatform platform;
  CCaseDataList dataStore;
  CProjectList projects{&dataStore};
  CScene scene;
  CFakeViewSurface surface;
  CViewContext context{&settings, &dataStore, &projects, &scene, &surface};
  CViewState state;
  CRecordingTerrainWindow window;
  CRecordingSectionBar bar;
  CGraphModel graph;
  CCrossSectionCommands sections{context, state};
  CDisplayFamilies shown{context, state};
  // The variable display's runs go into the window's log, in order.
  CRefreshProbe refreshes{scene, surface,
                          [this] { window.calls.push_back("RefreshVariableDisplay"); }};
  CTerrainCommands commands{context, state, window, sections, shown.display};
  CRecordingProjectStart projectStart{window.calls};
  CCommandRouter router;

 private:
  CGlobalSettings* m_previous;
};

TEST_F(TerrainCommandsTest, MeasuredSectionsAreSampledOnTheMeshBedAndReadiedForThePlot) {
  platform.QueueFileName(folder.Write("survey/reach.mesh_mcs", kThreeSections));
  router.Execute(kFileImportMeasuredCrossSections);
  ASSERT_EQ(platform.FileDialogs().size(), 1u);
  EXPECT_EQ(platform.FileDialogs()[0].request.title, "Open a Measured Cross Section File");
  EXPECT_EQ(platform.FileDialogs()[0].request.filter,
            "Measured Cross Section Files (*.mesh_mcs)|*.mesh_mcs||");
  EXPECT_EQ(settings.hasScatterPoints, 1);
  EXPECT_EQ(state.m_strPointDataFile, folder.File("survey/reach.mesh_mcs"));
  // The sections have 3, 2 and 2 points, and 3 + 2 + 2 = 7 are bound as scatter points.
  EXPECT_EQ(scene.GetScatterCount(), 7);
  ASSERT_EQ(state.m_pCrossSectionLines.size(), 3u);
  for (const CCrossSectionLine& profile : state.m_pCrossSectionLines)
    EXPECT_EQ(profile.points.size(), 10u) << "2 x NI samples, all inside";
  // Section 2 runs along y = 15 between rows 1 and 2 (beds 105..109 and 110..114); its first
  // sample (1, 15) weighs the corners at x 0 by 1 / sqrt(26), those at x 10 by 1 / sqrt(106).
  const double nearWeight = 1.0 / std::sqrt(26.0), farWeight = 1.0 / std::sqrt(106.0);
  // The bed is an inverse-distance mean of the four cell corners. The corners at x 0 average 107.5
  // and those at x 10 average 108.5; the weights are about 0.196 and 0.097, so the sample is about
  // 107.83, nearer to the left pair.
  EXPECT_NEAR(state.m_pCrossSectionLines[1].points.front().z,
              (nearWeight * (105.0 + 110.0) + farWeight * (106.0 + 111.0)) /
                  (2.0 * (nearWeight + farWeight)),
              1e-9);
  // The horizontal range runs over section numbers 1 to 3 and series 0 gets three points. The
  // refresh has to come last, after the plot is set up.
  EXPECT_EQ(CallsFrom("ClearXYGraph"),
            (std::vector<std::string>{"ClearXYGraph", "Title Measured Cross Section",
                                      "X Cross Section Number", "Ranges 1 3 90 110", "Points 0 3",
                                      "RefreshVariableDisplay"}));
}

// The bar as the import leaves it: no section button pressed, the data types refilled with
// "Flow Hydrograph" chosen, the slider over the sections, and the plot of that type drawn as the
// first since the import.
TEST_F(TerrainCommandsTest, TheImportReadiesTheCrossSectionBarAndDrawsTheHydrograph) {
  const std::string path = folder.Write("survey/reach.mesh_mcs", kThreeSections);
  // The bar and marker start with values the import must replace: pressed buttons, a slider at 9
  // outside the later range 1 to 3, and a marker of 7. Left at their defaults, a missing reset
  // would go unnoticed.
  for (bool& check : bar.checks) check = true;
  bar.sliderPos = 9;
  state.m_nSectionMarker = 7;
  platform.QueueFileName(path);
  router.Execute(kFileImportMeasuredCrossSections);
  EXPECT_EQ(bar.checks[0] || bar.checks[1] || bar.checks[2], false);
  EXPECT_EQ(bar.entries,
            (std::vector<std::string>{"Cross Section", "Flow Hydrograph", "Flow Rating Curve"}));
  EXPECT_EQ(bar.selection, 1);
  EXPECT_EQ(state.m_nXYDataType, 1);
  EXPECT_EQ(bar.sliderMin, 1);
  EXPECT_EQ(bar.sliderMax, 3);
  EXPECT_EQ(bar.ticks, 5);
  EXPECT_EQ(bar.sliderPos, 1);
  // Without a hydrograph in the case the plot stays the import's own and counts nothing.
  EXPECT_EQ(graph.GraphTitle(), "");
  EXPECT_EQ(state.m_nSectionMarker, 0);

  // With an inlet of constant discharge the hydrograph replaces it and counts as a plot.
  CCaseData* caseData = dataStore.GetCaseData(0);
  caseData->AddNodeStringGroup("Boundary", 0);
  state.m_pBoundaryGroup = caseData->GetNodeStringGroupById(0);
  CNodeStringSegment* inlet = state.m_pBoundaryGroup->AddSegment();
  inlet->kind = 1;
  inlet->flowBCType = 2;
  inlet->bcValue = 35.0;
  // Set to 7 again so that the 1 expected below proves both the reset to 0 and the one plot
  // counted after it.
  state.m_nSectionMarker = 7;
  platform.QueueFileName(path);
  router.Execute(kFileImportMeasuredCrossSections);
  EXPECT_EQ(graph.GraphTitle(), "Hydrograph");
  ASSERT_NE(graph.FindSeries(0), nullptr);
  EXPECT_EQ(graph.FindSeries(0)->name, "Discharge Hydrograph");
  EXPECT_EQ(state.m_nSectionMarker, 1);
  EXPECT_EQ(bar.selection, 1);
}

TEST_F(TerrainCommandsTest, InTheThreeDModelTheDataTypesStayAsTheyWere) {
  settings.modelMode = NumberOf(ModelMode::ThreeD);
  // A 3D case keeps its vertical layers, which the planes shown look for.
  std::filesystem::create_directories(folder.File("reach_Case-1"));
  VerticalLayerFileContent layers;
  layers.levelCount = 2;
  ASSERT_TRUE(WriteVerticalLayerFile(folder.File("reach_Case-1/reach.fuz"), layers).Ok());
  platform.QueueFileName(folder.Write("survey/reach.mesh_mcs", kThreeSections));
  router.Execute(kFileImportMeasuredCrossSections);
  // The list stays empty and nothing is selected, yet the data type still becomes 1 and the slider
  // still spans the three sections.
  EXPECT_TRUE(bar.entries.empty());
  EXPECT_EQ(bar.selection, -1);
  EXPECT_EQ(state.m_nXYDataType, 1);
  EXPECT_EQ(bar.sliderMax, 3);
}

TEST_F(TerrainCommandsTest, TheSampledBedIsTheFlowBedWhenTheCaseHasNoBedElevation) {
  dataStore.RemoveById(0);
  AddCase(base, "Flw Bed Elevation");
  // The file name ends in .txt and only its folder carries the marker, so the whole path decides
  // how the file is read. The direct call opens no dialog.
  commands.LoadPointDataFile(folder.Write("reach_mcs/sections.txt", kThreeSections));
  ASSERT_EQ(state.m_pCrossSectionLines.size(), 3u) << "a path holding _mcs reads as sections";
  EXPECT_EQ(state.m_pCrossSectionLines[0].points.size(), 10u);
  EXPECT_EQ(settings.hasScatterPoints, 1);
  // Without any bed the profiles stay empty, one per section.
  dataStore.RemoveById(0);
  AddCase(base, "Velocity");
  commands.LoadPointDataFile(folder.Write("reach_mcs/sections.txt", kThreeSections));
  ASSERT_EQ(state.m_pCrossSectionLines.size(), 3u);
  EXPECT_TRUE(state.m_pCrossSectionLines[2].points.empty());
}

TEST_F(TerrainCommandsTest, ScatterPointsAreGivenToTheScene) {
  platform.QueueFileName(folder.Write("survey/reach.mesh_xyz", "3\n1 2 3\n4 5 6\n7 8 9\n"));
  router.Execute(kFileImportScatterPoints);
  EXPECT_EQ(platform.FileDialogs()[0].request.title, "Open a Scatter Points File");
  EXPECT_EQ(scene.GetScatterCount(), 3);
  EXPECT_TRUE(state.m_pCrossSectionLines.empty());
  EXPECT_EQ(window.calls.back(), "RefreshVariableDisplay");
  // An empty answer means a cancelled dialog; the path of the earlier import must survive it.
  platform.QueueFileName(std::nullopt);
  router.Execute(kFileImportScatterPoints);
  EXPECT_EQ(state.m_strPointDataFile, folder.File("survey/reach.mesh_xyz"));
}

// NODATA_value is the 16-bit grids' -(1 << 15).
const std::string kGrid = std::string("ncols        3\n") + "nrows        2\n" +
                          "xllcorner    600200.000000000000\n" +
                          "yllcorner    4100100.000000000000\n" + "cellsize     5.000000000000\n" +
                          "NODATA_value " + std::to_string(-(1 << 15)) + "\n" + " 101 102 103\n" +
                          " 104 105 " + std::to_string(-(1 << 15)) + "\n";

TEST_F(TerrainCommandsTest, AGridIsShownAsPointsAndEnabledWithNothingLoadedInMeshMode) {
  CCmdUI ui(kFileImportDEM);
  router.Update(ui);
  EXPECT_TRUE(ui.IsEnabled());
  platform.QueueFileName(folder.Write("reach.asc", kGrid));
  router.Execute(kFileImportDEM);
  EXPECT_EQ(platform.FileDialogs()[0].request.filter, "DEM (Ascii) Files (*.asc)|*.asc||");
  // Three columns by two rows give six points, so the cell holding the NODATA value is counted as
  // well.
  EXPECT_EQ(scene.GetScatterCount(), 6);
  EXPECT_EQ(settings.hasDem, 1);
  EXPECT_EQ(settings.modelMode, NumberOf(ModelMode::DigitalElevationModel));
  settings.dataLoaded = 0;
  router.Update(ui);
  EXPECT_TRUE(ui.IsEnabled());
  settings.modelMode = NumberOf(ModelMode::ThreeD);
  router.Update(ui);
  EXPECT_FALSE(ui.IsEnabled());
}

TEST_F(TerrainCommandsTest, AGridOpenedWithNothingLoadedStartsAProjectOverItsBoundingMesh) {
  settings.dataLoaded = 0;
  settings.modelMode = NumberOf(ModelMode::DigitalElevationModel);
  const std::string grid = folder.Write("dem/valley.asc", kGrid);
  // Plays the part of loading the new project. It reads the base path when called, not when
  // defined, so the command must have stored the new path before it starts the project.
  projectStart.initialUpdate = [&] {
    settings.dataLoaded = 1;
    projects.AddProject(settings.projectBasePath, settings.projectBasePath);
    AddCase(settings.projectBasePath);
  };
  platform.QueueFileName(grid);
  router.Execute(kFileImportDEM);
  const std::string geometry = CTempFolder::Read(folder.File("dem/valley.geo"));
  std::size_t corners = 0;
  // Each search resumes one character past the last hit, so the loop advances and ends at npos.
  // Four hits are expected, one for each corner of the bounding mesh.
  for (std::size_t at = geometry.find("-20000"); at != std::string::npos;
       at = geometry.find("-20000", at + 1))
    ++corners;
  EXPECT_EQ(corners, 4u);
  EXPECT_EQ(settings.projectBasePath, folder.File("dem/valley"));
  EXPECT_EQ(state.m_strProjectName, "valley");
  // The window must be given the new title before the project starts, hence the fixed first two
  // entries.
  EXPECT_EQ(window.calls.front(), "Document " + folder.File("dem/valley"));
  EXPECT_EQ(window.calls[1], "OnInitialUpdate");
  // The callback adds a fresh case, and the grid's path, its points and the elevation mode must
  // still hold after that.
  EXPECT_EQ(state.m_strPointDataFile, grid);
  EXPECT_EQ(scene.GetScatterCount(), 6);
  EXPECT_EQ(settings.modelMode, NumberOf(ModelMode::DigitalElevationModel));
}

}  // namespace
