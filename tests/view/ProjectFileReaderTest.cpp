// Opening a project file: what the view is asked to load, in order, what is asked of the user,
// and what the scene, its layer, the legend and the settings hold afterwards.

#include "view/ProjectFileReader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "FakeViewSurface.h"
#include "MessageExpectations.h"
#include "RecordingProjectFamilies.h"
#include "RecordingProjectHost.h"
#include "SettingsScope.h"
#include "SettingsWindow.h"
#include "TempFolder.h"
#include "TestPlatform.h"
#include "model/CaseData.h"
#include "model/DataSet.h"
#include "model/ModelMode.h"
#include "model/Variable.h"
#include "project/ProjectFile.h"
#include "project/ProjectList.h"
#include "render/ColorLegend.h"
#include "render/PlotLayer.h"
#include "render/Scene.h"
#include "view/ImagePlacement.h"
#include "view/ViewContext.h"
#include "view/ViewState.h"

namespace {

using Calls = std::vector<std::string>;

// Used for the scatter point and image questions. The shapefile question has its own caption,
// spelled with an underscore, so the two cannot share this constant.
const char* const kQuestionCaption = "QOVA-GUI-Question";

// ni x nj nodes one metre apart, I along +x and J along +y: a mesh the geometry check passes.
std::string GoodGeometry() {
  std::string text = "3 2\n";
  for (int j = 0; j < 2; ++j)
    for (int i = 0; i < 3; ++i)
      text += std::to_string(i) + " " + std::to_string(j) + " 10.5 5 0 0.03\n";
  return text;
}

// The blank before the line break belongs to the text, which is compared as a whole.
std::string Question(const std::string& path) {
  return "The file " + path + " can't be found! \nDo you want to search it?";
}

// Runs the real reader on real files, with a recording host and recording families in place of the
// loading code. A test fills a CProjectFileContent, Read saves and reopens it, and the outcome is
// then looked up in three places: host.calls for what was to be loaded, platform for what was
// asked, and state, settings and scene for what was kept.
class ProjectFileReaderTest : public testing::Test {
 protected:
  // Builds the state the open command leaves before the project file is read: base path, project
  // name, case count and a registered project, plus a scene with one layer for the display
  // settings to land in.
  ProjectFileReaderTest() {
    base = folder.File("river");
    settings->projectBasePath = base;
    state.m_strProjectName = "river";
    state.m_nCaseCount = 1;
    projects.AddProject(base, folder.Path().string());
    scene.Initialize(nullptr, SettingsWindow());
    // The scene owns the layer; the test keeps a plain pointer to look at it later.
    layer = scene.AddLayerGroup("mesh", 0)->AddLayer("mesh", 0);
    layer->Initialize("mesh", 0, 0);
    context.settings = &*settings;
    context.dataStore = &store;
    context.projects = &projects;
    context.scene = &scene;
    context.surface = &surface;
    // The folder exists, in step with m_nCaseCount, but has no geometry yet. Tests write the one
    // they need, because a missing or broken geometry is a case of its own.
    std::filesystem::create_directory(CaseFolder(1));
  }

  std::string CaseFolder(int number) const { return base + "_Case-" + std::to_string(number); }
  std::string CaseGeometry() const { return CaseFolder(1) + "/river.geo"; }
  std::string ProjectFile() const { return base + ".qova"; }

  // A file that shows the first case's mesh in plan view and nothing else.
  CProjectFileContent MeshOnly() const {
    // The view values are, in order, x from 10 to 90, y from 5 to 45 and then three rotations, of
    // which the first is 30 about X and the last 15 about Z.
    CProjectFileContent content;
    content.files.meshPath = CaseGeometry();
    content.view = {10.0, 90.0, 5.0, 45.0, 30.0, 0.0, 15.0};
    content.variable.meshRun = "Case-1";
    content.variable.plan2D = 1;
    return content;
  }

  // Goes through the project's own writer, so a test states contents and not file text. Each call
  // overwrites river.qova; a test that alters the text by hand has to call the reader directly.
  int Read(const CProjectFileContent& content) {
    EXPECT_TRUE(WriteProjectFile(content, "river", ProjectFile()));
    return reader.ReadProjectFile(ProjectFile());
  }

  CTempFolder folder;
  CTestPlatform platform;
  CSettingsScope settings;
  CCaseDataList store;
  CProjectList projects{&store};
  CScene scene;
  CPlotLayer* layer = nullptr;
  CFakeViewSurface surface;
  CViewState state;
  CImagePlacement placement;
  CViewContext context;
  CRecordingProjectHost host;
  // Writes into the host's list, so the calls of both appear in one order. The host must therefore
  // be declared before it.
  CRecordingProjectFamilies families{host.calls};
  CProjectFileReader reader{context,  state,    placement, families, families,
                            families, families, families,  families, host};
  std::string base;
};

// Every part of the file is present and found, so nothing is asked. The values are mostly chosen
// to differ from one another, so that a mix-up between neighbouring fields shows.
TEST_F(ProjectFileReaderTest, AFullFileLoadsEveryPartInOrderAndRestoresTheDisplay) {
  folder.Write("river_Case-1/river.geo", GoodGeometry());
  // The contents of the result, point, image and shape files are mere fillers, since the recording
  // families do not read them. The names matter: the .his ending marks a flow history and .sed a
  // final sediment result.
  const std::string flow = folder.Write("river_Case-1/river_Run-1(0).his", "frames");
  const std::string sediment = folder.Write("river_Case-1/river_Run-2(0).sed", "final");
  const std::string points = folder.Write("survey.xyz", "1 2 3\n");
  const std::string image = folder.Write("photo.bmp", "BM");
  folder.Write("levee.shp", "shape");
  folder.Write("roads.shp", "shape");
  // The frame count is taken from the project's history record, not from the file. It returns as
  // the 12 of "ShowHistoryPlayer 0 12", where 0 is the history type.
  projects.GetProject(base)->Histories().Get(HistoryKind::Flow2D).frameCount = 12;
  // The plotted variable must exist in the data store for the reader to give it the current range,
  // which the last checks look at.
  store.AddCaseData(base, 0);
  store.GetCaseData(0)->AddDataSet(base, 0, 3, 2, 1);
  store.GetCaseData(0)->GetDataSet(base)->AddVariable("Initial Bed Elevation", 0, 3, 2, 1);

  CProjectFileContent content = MeshOnly();
  content.files.flowPath = flow;
  content.files.sedimentPath = sediment;
  content.files.scatterPointsPath = points;
  content.files.bitmapPath = image;
  // Shapefiles are recorded without their extension; the reader adds .shp when it looks for them
  // and loads them.
  content.shapeFiles = {folder.File("levee"), folder.File("roads")};
  content.variable.flowRun = "Run-1";
  content.variable.sedimentRun = "Run-2";
  content.variable.variableName = "Initial Bed Elevation";
  content.variable.variableParent = "Mesh";
  content.variable.workingModule = 2;
  content.variable.mapping = 1;
  content.general = {0, 1, 0, 1, 0, 1, 1, 1, 1, 1, 1, 0, 1, 1, 0};
  content.meshBoundary = {2.5f, 4.0f, 1, 0x102030, 0x405060, 0x708090};
  // The first pair is the range of the data, -2 to 12, the second the range displayed, 1 to 9. The
  // checks on the variable and the legend depend on the two being different.
  content.contour = {-2.0, 12.0, 1.0, 9.0, 0.5, 12, 1.5f, 1, 1, 1, 0xff8040};
  content.vector = {0x00ff00, 25.0, 0.05, 2.0f, 0.75, 2, 3, 1, 0, 1};
  content.legend = {0x4080ff, 0.6, 0.08, 3, 1, 1, 2, true, 0.7, 0.2};

  EXPECT_EQ(Read(content), 1);

  // The mesh comes first, then flow, sediment, points, image and shapefiles. The history player
  // starts straight after its own data set, once the wizard and the data probe are closed. In a
  // shapefile call the number after the path is its place in the list, counted from 0.
  EXPECT_EQ(host.calls, (Calls{
                            "ActivateDataSet 1 " + CaseGeometry() + " 1",
                            "ActivateDataSet 2 " + flow + " 4",
                            "CloseWizard",
                            "CloseDataProbe",
                            "ShowHistoryPlayer 0 12",
                            "ActivateDataSet 3 " + sediment + " 2",
                            "LoadPointDataFile " + points,
                            "LoadBackgroundImage " + image,
                            "LoadShapeFileLayer " + folder.File("levee.shp") + " 0 1",
                            "LoadShapeFileLayer " + folder.File("roads.shp") + " 1 1",
                        }));
  EXPECT_TRUE(platform.Messages().empty());
  ASSERT_EQ(platform.ProgressBars().size(), 2u);
  EXPECT_EQ(platform.ProgressBars()[0].caption, "Loading Image...");
  EXPECT_EQ(platform.ProgressBars()[1].caption, "Loading Shapes...");
  // One step for each shapefile, so two for levee and roads.
  EXPECT_EQ(platform.ProgressBars()[1].rangeMax, 2);
  EXPECT_EQ(platform.ProgressBars()[1].steps, 2);
  EXPECT_TRUE(platform.ProgressBars()[1].ended);

  // The view and the runs.
  EXPECT_EQ(settings->extentValid, 1);
  EXPECT_EQ(state.m_dXMin, 10.0);
  EXPECT_EQ(state.m_dXMax, 90.0);
  EXPECT_EQ(state.m_dYMin, 5.0);
  EXPECT_EQ(state.m_dYMax, 45.0);
  EXPECT_EQ(scene.GetRotationX(), 30.0);
  EXPECT_EQ(scene.GetRotationZ(), 15.0);
  EXPECT_EQ(settings->flowRunName, "Run-1");
  EXPECT_EQ(settings->sedimentRunName, "Run-2");
  EXPECT_EQ(settings->meshRunName, "Case-1");
  EXPECT_EQ(settings->caseNumber, 1);
  EXPECT_EQ(settings->modelMode, 2);
  EXPECT_EQ(state.m_nHistoryType, 0);
  // The paths are kept as recorded, without .shp, in the view as well as in the settings.
  EXPECT_EQ(state.m_shapePaths, content.shapeFiles);
  EXPECT_EQ(settings->shapeFileNames, content.shapeFiles);

  // The scene's switches.
  EXPECT_EQ(scene.GetLighting(), 0);
  EXPECT_EQ(scene.GetFrame3D(), 1);
  EXPECT_EQ(scene.GetTexturing(), 0);
  EXPECT_EQ(scene.GetScatterShown(), 1);
  EXPECT_EQ(scene.GetBackgroundImage()->GetShown(), 1);
  EXPECT_EQ(scene.GetTextLabelList("Title")->GetLabel(1)->GetShown(), 0);
  EXPECT_EQ(scene.GetTextLabelList("Title")->GetLabel(0)->GetShown(), 1);
  EXPECT_EQ(scene.GetPlanView(), 1);
  EXPECT_EQ(scene.GetImageMapping(), 1);

  // The layer.
  const PlotLayerStyle& style = layer->GetStyle();
  EXPECT_EQ(style.meshLines, 1);
  EXPECT_EQ(style.boundary, 0);
  EXPECT_EQ(style.vectors, 1);
  EXPECT_EQ(style.shading, 1);
  EXPECT_EQ(style.contour, 1);
  EXPECT_EQ(layer->GetPolygons().GetVisible(), 1);
  EXPECT_EQ(style.meshLineWidth, 2.5f);
  EXPECT_EQ(style.boundaryLineWidth, 4.0f);
  EXPECT_EQ(style.meshColourMode, 1);
  EXPECT_EQ(style.meshLineColour, 0x102030);
  EXPECT_EQ(style.boundaryLineColour, 0x405060);
  EXPECT_EQ(style.frameColour, 0x708090);
  EXPECT_EQ(layer->GetDataMin(), -2.0);
  EXPECT_EQ(layer->GetDataMax(), 12.0);
  EXPECT_EQ(layer->GetDisplayMin(), 1.0);
  EXPECT_EQ(layer->GetDisplayMax(), 9.0);
  EXPECT_EQ(style.contourInterval, 0.5);
  EXPECT_EQ(style.contourLevels, 12);
  EXPECT_EQ(style.contourLineWidth, 1.5f);
  EXPECT_EQ(style.contourType, 1);
  EXPECT_EQ(style.contourRangeMode, 1);
  EXPECT_EQ(style.contourColourMode, 1);
  EXPECT_EQ(style.contourLineColour, 0xff8040);
  EXPECT_EQ(style.vectorColour, 0x00ff00);
  EXPECT_EQ(style.headAngle, 25.0);
  EXPECT_DOUBLE_EQ(style.headLength, 0.05);
  EXPECT_EQ(style.arrowLineWidth, 2.0f);
  EXPECT_EQ(style.vectorScale, 0.75);
  EXPECT_EQ(style.iStep, 2);
  EXPECT_EQ(style.jStep, 3);
  EXPECT_EQ(style.headType, 1);
  EXPECT_EQ(style.vectorType, 0);
  EXPECT_EQ(style.vectorColourMode, 1);

  // The legend.
  const CColorLegend& legend = *scene.GetColorLegend();
  EXPECT_EQ(legend.GetVisible(), 1);
  EXPECT_EQ(legend.GetBoxColor(), 0x4080ff);
  EXPECT_EQ(legend.GetBoxHeight(), 0.6);
  EXPECT_EQ(legend.GetBoxWidth(), 0.08);
  EXPECT_EQ(legend.GetDigits(), 3);
  EXPECT_EQ(legend.GetOrientation(), 1);
  EXPECT_EQ(legend.GetFillMode(), 1);
  EXPECT_EQ(legend.GetBoxStyle(), 2);
  // The legend has no level count of its own in the file; it takes the 12 from the contour
  // settings.
  EXPECT_EQ(legend.GetLevelCount(), 12);
  EXPECT_EQ(legend.GetX(), 0.7);
  EXPECT_EQ(legend.GetY(), 0.2);

  // The plotted variable gets the current range, and so do the legend and the bed range.
  EXPECT_EQ(settings->variableName, "Initial Bed Elevation");
  EXPECT_EQ(settings->variableParent, "Mesh");
  const CVariable* bed =
      store.GetCaseData(0)->GetDataSet(base)->GetVariable("Initial Bed Elevation");
  // The displayed range of 1 to 9 is used here, not the data range of -2 to 12.
  EXPECT_EQ(bed->GetRangeMin(), 1.0);
  EXPECT_EQ(bed->GetRangeMax(), 9.0);
  EXPECT_EQ(legend.GetMinimum(), 1.0);
  EXPECT_EQ(legend.GetMaximum(), 9.0);
  EXPECT_EQ(layer->GetElevationDisplayMin(), 1.0);
  EXPECT_EQ(layer->GetElevationDisplayMax(), 9.0);
}

// The file speaks of Case-5 but the project has three case folders. The reader switches to Case-3,
// takes the geometry beside the case folders and drops the result files, which belonged to the
// case that is gone.
TEST_F(ProjectFileReaderTest, ACaseDeletedSinceTheSaveGivesWayToTheLastCase) {
  folder.Write("river.geo", GoodGeometry());
  // Adds Case-2 and Case-3 to the Case-1 folder made by the fixture, to match the count of 3 set
  // next.
  for (int n = 2; n <= 3; ++n) std::filesystem::create_directory(CaseFolder(n));
  state.m_nCaseCount = 3;
  CProjectFileContent content = MeshOnly();
  content.files.meshPath = CaseFolder(5) + "/river.geo";
  content.files.flowPath = CaseFolder(5) + "/river_Run-1(0).q2d";
  content.files.sedimentPath = CaseFolder(5) + "/river_Run-1(0).s2d";
  content.variable.meshRun = "Case-5";

  EXPECT_EQ(Read(content), 1);

  // OnRunLoad comes before the mesh activation.
  EXPECT_EQ(host.calls, (Calls{"OnRunLoad", "ActivateDataSet 1 " + base + ".geo 1"}));
  EXPECT_EQ(settings->caseNumber, 3);
  EXPECT_EQ(settings->meshRunName, "Case-3");
  EXPECT_EQ(settings->treeCaseName, "Case-3");
  EXPECT_EQ(settings->treeCaseNumber, 3);
  EXPECT_EQ(state.m_strGeometryFile, base + ".geo");
  EXPECT_EQ(state.m_strFlowResultsFile, "");
  EXPECT_EQ(state.m_strSedimentResultsFile, "");
}

// With a count of zero there is no last case to give way to, so the name and the number of the
// recorded one are kept, 5 being read from "Case-5".
TEST_F(ProjectFileReaderTest, WithoutCaseFoldersTheRecordedCaseStays) {
  // No "Case-0" is ever made up: a project whose folders were not counted keeps its case.
  folder.Write("river_Case-1/river.geo", GoodGeometry());
  state.m_nCaseCount = 0;
  CProjectFileContent content = MeshOnly();
  content.variable.meshRun = "Case-5";

  EXPECT_EQ(Read(content), 1);

  EXPECT_TRUE(host.CallsStartingWith("OnRunLoad").empty());
  EXPECT_EQ(settings->meshRunName, "Case-5");
  EXPECT_EQ(settings->caseNumber, 5);
}

// A results file that is not at its recorded path is looked for by its file name, first under the
// base path used as a folder, then in the folder of its run. If it is in neither, the mesh is
// shown without results and the user is not asked.
TEST_F(ProjectFileReaderTest, AMovedResultsFileIsLookedForWithoutAWord) {
  struct Case {
    const char* where;
    std::string folder;  // empty: the file is nowhere
  };
  const Case cases[] = {
      {"in the folder of the base path", base},
      {"in the run's folder", base + "_Run-4"},
      {"nowhere", ""},
  };
  folder.Write("river_Case-1/river.geo", GoodGeometry());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    // The folder exists but the results file is not written into it, so the recorded path leads
    // nowhere in each row.
    CTempFolder elsewhere;
    std::string found;
    if (!c.folder.empty()) {
      std::filesystem::create_directories(c.folder);
      found = c.folder + "/river_Run-4(0).q2d";
      std::ofstream(found) << "final";
    }
    CProjectFileContent content = MeshOnly();
    content.files.flowPath = elsewhere.File("river_Run-4(0).q2d");
    content.variable.flowRun = "Run-4";
    host.calls.clear();

    EXPECT_EQ(Read(content), 1);

    Calls expected{"ActivateDataSet 1 " + CaseGeometry() + " 1"};
    // Kind 2 and stage 3 follow from the .q2d ending.
    if (!found.empty()) expected.push_back("ActivateDataSet 2 " + found + " 3");
    EXPECT_EQ(host.calls, expected);
    if (!found.empty()) {
      EXPECT_EQ(state.m_strFlowResultsFile, found);
    }
    EXPECT_TRUE(platform.Messages().empty());
    // Removes the file found in this row; otherwise the next row could find it again and pass or
    // fail for the wrong reason.
    if (!c.folder.empty()) std::filesystem::remove_all(c.folder);
  }
}

// Both functions work from the path and the mode alone, so no fixture is needed. The rows go
// through the endings of each mode, then through folder names that contain the same marks and must
// not count.
TEST(ResultsFileKindTest, TheFileNameAndTheModelModeTellHowResultsAreShown) {
  using enum ModelMode;
  constexpr ModelMode kOtherMode = ModelModeOf(2);  // a working module without a name
  struct Case {
    const char* path;
    ModelMode modelMode;
    bool sediment;
    // The kind and the stage are the two numbers that ActivateDataSet receives. The history type
    // is the one given to the history player, or -1 when the file is no history.
    int kind, stage, historyType;
  };
  const Case cases[] = {
      {"/p/river_Case-1/river_Run-1(0).mdw", kOtherMode, false, 2, 2, -1},
      {"/p/river_Case-1/river_Run-1(0).his", kOtherMode, false, 2, 4, 0},
      {"/p/river_Case-1/river_Run-1(0).q2d", kOtherMode, false, 2, 3, -1},
      {"/p/river_Case-1/river_Run-1(0).mdw3d", ThreeD, false, 7, 1, -1},
      {"/p/river_Case-1/river_Run-1(0)_his.q3d", ThreeD, false, 7, 3, 6},
      {"/p/river_Case-1/river_Run-1(0).q3d", ThreeD, false, 7, 2, -1},
      {"/p/river_Case-1/river_Run-1(0).mds", TwoD, true, 3, 1, -1},
      {"/p/river_Case-1/river_Run-1(0).his", TwoD, true, 3, 3, 1},
      {"/p/river_Case-1/river_Run-1(0).s2d", TwoD, true, 3, 2, -1},
      {"/p/river_Case-1/river_Run-1(0).mdw3d", ThreeD, true, 9, 1, -1},
      {"/p/river_Case-1/river_Run-1(0)_his.s3d", ThreeD, true, 9, 3, 8},
      {"/p/river_Case-1/river_Run-1(0).s3d", ThreeD, true, 9, 2, -1},
      // A ".mdw" in the folder names is no intermediate flow file, nor a "_his" one a history.
      {"/p/old.mdw/river_Run-1(0).q2d", kOtherMode, false, 2, 3, -1},
      {"/p/run_his/river_Run-1(0).q3d", ThreeD, false, 7, 2, -1},
      {"/p/old.his/river_Run-1(0).s2d", TwoD, true, 3, 2, -1},
  };
  for (const Case& c : cases) {
    // Names the path and the mode of a failing row, since the same ending can appear with flow and
    // with sediment: .his gives kind 2 for one and kind 3 for the other.
    SCOPED_TRACE(std::string(c.path) + " model mode " + std::to_string(NumberOf(c.modelMode)));
    const ResultsFileKind kind = c.sediment ? SedimentResultsFileKind(c.path, c.modelMode)
                                            : FlowResultsFileKind(c.path, c.modelMode);
    EXPECT_EQ(kind.kind, c.kind);
    EXPECT_EQ(kind.stage, c.stage);
    EXPECT_EQ(kind.historyType, c.historyType);
  }
}

// In 3D the "_his" in the file name marks the history: river_Run-1(0)_his.s3d gives kind 9, stage
// 3 and history type 8, and the player starts with type 8 and the 7 frames of that history.
TEST_F(ProjectFileReaderTest, A3DSedimentHistoryStartsThePlayerWithItsFrameCount) {
  folder.Write("river_Case-1/river.geo", GoodGeometry());
  const std::string history = folder.Write("river_Case-1/river_Run-1(0)_his.s3d", "frames");
  projects.GetProject(base)->Histories().Get(HistoryKind::SuspendedLoad3D).frameCount = 7;
  CProjectFileContent content = MeshOnly();
  content.files.sedimentPath = history;
  // Working module 6 makes the reader treat the model as 3D.
  content.variable.workingModule = 6;
  content.general.light = 1;

  EXPECT_EQ(Read(content), 1);

  EXPECT_EQ(host.calls, (Calls{"ActivateDataSet 1 " + CaseGeometry() + " 1",
                               "ActivateDataSet 9 " + history + " 3", "CloseWizard",
                               "CloseDataProbe", "ShowHistoryPlayer 8 7"}));
  EXPECT_EQ(state.m_nHistoryType, 8);
  // The 3D model is shown unlit, whatever the file says.
  EXPECT_EQ(scene.GetLighting(), 0);
  // Checks just that the surface was made current, not how often.
  EXPECT_GE(surface.madeCurrent, 1);
}

// In a 3D model the variable is not looked up by its own name alone. The parent "Suspended Load
// Concentration" leads to the field "Suspended Load Concentration_IJ_0", and the component named
// "Class 2" in it gets the range.
TEST_F(ProjectFileReaderTest, TheSuspendedLoadOf3DModelTakesItsRangeThroughThePlaneField) {
  folder.Write("river_Case-1/river.geo", GoodGeometry());
  store.AddCaseData(base, 0);
  // The lambda adds the data set before handing out its pointer, so that the reference can be
  // bound in one statement.
  CDataSet& data = *[&] {
    store.GetCaseData(0)->AddDataSet(base, 0, 3, 2, 1);
    return store.GetCaseData(0)->GetDataSet(base);
  }();
  data.AddVariable("Class 2", 0, 3, 2, 1);  // a plain variable of the same name is not it
  data.AddField("Suspended Load Concentration_IJ_0", 1, 2, 3, 2, 1);
  CVariable* plain = data.GetVariable("Class 2");
  // A marker range, different from the 0.25 to 4.0 of the file, so that a write to the wrong
  // variable shows.
  plain->SetRange(-1.0, -1.0);
  CVariable* plane = data.GetField("Suspended Load Concentration_IJ_0")->GetComponent(1);
  // The component is found by this name, so it must equal the variableName in the file.
  plane->SetName("Class 2");
  CProjectFileContent content = MeshOnly();
  content.variable.workingModule = 6;
  content.variable.variableName = "Class 2";
  content.variable.variableParent = "Suspended Load Concentration";
  content.contour.currentMin = 0.25;
  content.contour.currentMax = 4.0;

  EXPECT_EQ(Read(content), 1);

  EXPECT_EQ(plane->GetRangeMin(), 0.25);
  EXPECT_EQ(plane->GetRangeMax(), 4.0);
  EXPECT_EQ(plain->GetRangeMin(), -1.0);
  EXPECT_EQ(scene.GetColorLegend()->GetMaximum(), 4.0);
  // Only the bed elevation carries the range into the layer's bed range.
  EXPECT_EQ(layer->GetElevationDisplayMax(), 0.0);
}

// Yes starts the matching import command and keeps the recorded path; No forgets the path and goes
// on. Either way the reading succeeds, as the mesh is there.
TEST_F(ProjectFileReaderTest, AMissingScatterFileOrImageIsSearchedOnYesAndForgottenOnNo) {
  folder.Write("river_Case-1/river.geo", GoodGeometry());
  struct Case {
    bool image;
    MessageAnswer answer;
    const char* call;  // after the mesh activation; null for none
  };
  const Case cases[] = {
      {false, MessageAnswer::Yes, "OnFileImportScatterPoints"},
      {false, MessageAnswer::No, nullptr},
      {true, MessageAnswer::Yes, "OnFileImportBitmapImage"},
      {true, MessageAnswer::No, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.image ? "image" : "scatter points") +
                 (c.answer == MessageAnswer::Yes ? ", Yes" : ", No"));
    const std::string missing = folder.File(c.image ? "gone.bmp" : "gone.xyz");
    CProjectFileContent content = MeshOnly();
    (c.image ? content.files.bitmapPath : content.files.scatterPointsPath) = missing;
    host.calls.clear();
    // Messages and progress bars add up over the rows, so their counts are taken first and the
    // checks look at what this row added.
    const std::size_t asked = platform.Messages().size();
    const std::size_t bars = platform.ProgressBars().size();
    platform.QueueAnswer(c.answer);

    EXPECT_EQ(Read(content), 1);

    ExpectMessage(platform, asked, Question(missing), kQuestionCaption, MessageButtons::YesNo,
                  MessageIcon::Question);
    Calls expected{"ActivateDataSet 1 " + CaseGeometry() + " 1"};
    if (c.call) expected.push_back(c.call);
    EXPECT_EQ(host.calls, expected);
    const std::string& kept = c.image ? placement.m_strImageFile : state.m_strPointDataFile;
    // After Yes the old path is still there because the recorded import command chooses no new
    // file.
    EXPECT_EQ(kept, c.call ? missing : "");
    // The image's search runs under the loading bar, as its load does.
    const bool bar = c.image && c.call;
    ASSERT_EQ(platform.ProgressBars().size(), bars + (bar ? 1 : 0));
    if (bar) {
      EXPECT_EQ(platform.ProgressBars().back().caption, "Loading Image...");
    }
  }
}

// The reader first looks for the recorded file name beside the project, without asking. If that
// fails, it asks, and Yes opens a file dialog. Whatever the outcome, one path without extension
// stays in the list.
TEST_F(ProjectFileReaderTest, AMissingShapefileIsFoundInTheProjectFolderOrAskedFor) {
  folder.Write("river_Case-1/river.geo", GoodGeometry());
  const std::string moved = folder.Write("levee.shp", "shape");
  std::filesystem::create_directories(folder.File("picked"));
  const std::string chosen = folder.Write("picked/roads2.shp", "shape");
  CTempFolder elsewhere;
  struct Case {
    const char* what;
    std::string recorded;
    // An empty answer means that the file turns up by itself and that no message may appear.
    std::optional<MessageAnswer> answer;  // nothing: no question
    std::optional<std::string> dialog;    // what the file dialog gives, when it opens
    std::string loaded;                   // empty: nothing loaded
    std::string kept;
  };
  const Case cases[] = {
      {"found in the project folder", elsewhere.File("levee"), std::nullopt, std::nullopt, moved,
       folder.File("levee")},
      {"searched and chosen", elsewhere.File("roads"), MessageAnswer::Yes, chosen, chosen,
       folder.File("picked/roads2")},
      {"searched and cancelled", elsewhere.File("roads"), MessageAnswer::Yes,
       std::optional<std::string>(), "", elsewhere.File("roads")},
      {"not searched", elsewhere.File("roads"), MessageAnswer::No, std::nullopt, "",
       elsewhere.File("roads")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CProjectFileContent content = MeshOnly();
    content.shapeFiles = {c.recorded};
    host.calls.clear();
    const std::size_t asked = platform.Messages().size();
    const std::size_t dialogs = platform.FileDialogs().size();
    if (c.answer) platform.QueueAnswer(*c.answer);
    // Queued just for the rows that answer Yes, the ones that reach the dialog. An empty name
    // stands for a cancelled dialog.
    if (c.answer == MessageAnswer::Yes) platform.QueueFileName(c.dialog);

    EXPECT_EQ(Read(content), 1);

    if (c.answer) {
      // The question shows the path as recorded, without .shp.
      ExpectMessage(platform, asked, Question(c.recorded), "QOVA_GUI-Question",
                    MessageButtons::YesNo, MessageIcon::Question);
    } else {
      EXPECT_EQ(platform.Messages().size(), asked);
    }
    if (c.answer == MessageAnswer::Yes) {
      ASSERT_EQ(platform.FileDialogs().size(), dialogs + 1);
      const FileDialogRecord& dialog = platform.FileDialogs().back();
      EXPECT_FALSE(dialog.save);
      EXPECT_EQ(dialog.request.title, "Open a Shape File");
      EXPECT_EQ(dialog.request.filter, "Shape Files (*.shp)|*.shp||");
    }
    Calls expected{"ActivateDataSet 1 " + CaseGeometry() + " 1"};
    if (!c.loaded.empty()) expected.push_back("LoadShapeFileLayer " + c.loaded + " 0 1");
    EXPECT_EQ(host.calls, expected);
    // A chosen file is kept without its extension: picked/roads2.shp becomes picked/roads2. A file
    // that was not found keeps its recorded path, so it is not lost from the list.
    EXPECT_EQ(state.m_shapePaths, Calls{c.kept});
  }
}

// The second shapefile is loaded with the index 1 although the first was not loaded: the number is
// the place in the list, not a count of loaded layers, and the list keeps both paths.
TEST_F(ProjectFileReaderTest, ADeclinedFirstShapefileStillLetsTheSecondBeAdded) {
  folder.Write("river_Case-1/river.geo", GoodGeometry());
  const std::string second = folder.Write("roads.shp", "shape");
  CProjectFileContent content = MeshOnly();
  content.shapeFiles = {folder.File("gone"), folder.File("roads")};
  platform.QueueAnswer(MessageAnswer::No);

  EXPECT_EQ(Read(content), 1);

  EXPECT_EQ(host.calls, (Calls{"ActivateDataSet 1 " + CaseGeometry() + " 1",
                               "LoadShapeFileLayer " + second + " 1 1"}));
  EXPECT_EQ(state.m_shapePaths, content.shapeFiles);
}

// A file that lists the same shapefiles over and over asks once for each file it names.
TEST_F(ProjectFileReaderTest, AShapefileListedManyTimesIsAskedForOnce) {
  // Of the three names just roads.shp is given a file, so "gone" and "lost" have to be asked for.
  folder.Write("river_Case-1/river.geo", GoodGeometry());
  const std::string roads = folder.Write("roads.shp", "shape");
  CProjectFileContent content = MeshOnly();
  // Makes 4500 entries out of three names. Two answers are queued below, one for each missing
  // file.
  for (int n = 0; n < 1500; ++n)
    for (const char* name : {"gone", "roads", "lost"})
      content.shapeFiles.push_back(folder.File(name));
  platform.QueueAnswer(MessageAnswer::No);
  platform.QueueAnswer(MessageAnswer::No);

  EXPECT_EQ(Read(content), 1);

  ASSERT_EQ(platform.Messages().size(), 2u);
  ExpectMessage(platform, 0, Question(folder.File("gone")), "QOVA_GUI-Question",
                MessageButtons::YesNo, MessageIcon::Question);
  ExpectMessage(platform, 1, Question(folder.File("lost")), "QOVA_GUI-Question",
                MessageButtons::YesNo, MessageIcon::Question);
  // The index 1 is the place of "roads" among the three different names; the repeated entries
  // neither load it again nor shift it.
  EXPECT_EQ(host.CallsStartingWith("LoadShapeFileLayer"),
            (Calls{"LoadShapeFileLayer " + roads + " 1 1"}));
  EXPECT_EQ(state.m_shapePaths,
            (Calls{folder.File("gone"), folder.File("roads"), folder.File("lost")}));
}

// The file exists, so the refusal rests on the project name and not on a missing file. It returns
// 0, which lets the open command fall back to the geometry.
TEST_F(ProjectFileReaderTest, AProjectNameWithABlankIsRefused) {
  state.m_strProjectName = "My Site";
  const std::string path = folder.Write("My Site.qova", "<QOVA_GUI_Project/>");
  platform.ExpectNotice();

  EXPECT_EQ(reader.ReadProjectFile(path), 0);

  ASSERT_EQ(platform.Messages().size(), 1u);
  ExpectMessage(platform, 0, "The project name has spaces!\nLoading Project File Failed!", "Error",
                MessageButtons::Ok, MessageIcon::Stop);
  EXPECT_TRUE(host.calls.empty());
}

// Two failures that end at different points. A missing file leaves the settings as they were; a
// file that is there but cannot be parsed has already put the plotted variable back to "Initial
// Bed Elevation". Neither loads anything nor shows a message.
TEST_F(ProjectFileReaderTest, AMissingOrBrokenFileStopsBeforeAnythingIsLoaded) {
  settings->variableName = "Water Depth";
  EXPECT_EQ(reader.ReadProjectFile(ProjectFile()), 0);
  EXPECT_EQ(settings->variableName, "Water Depth");

  // Neither element is closed, so this is no well-formed XML.
  folder.Write("river.qova", "<QOVA_GUI_Project><Project_river>");
  EXPECT_EQ(reader.ReadProjectFile(ProjectFile()), 0);
  EXPECT_EQ(settings->variableName, "Initial Bed Elevation");
  EXPECT_TRUE(host.calls.empty());
  EXPECT_TRUE(platform.Messages().empty());
}

// Neither the recorded geometry nor a river.geo beside the project exists here. The base path
// geometry is still noted as the current one, but the reader returns 0 and activates nothing.
TEST_F(ProjectFileReaderTest, AGoneGeometryFileFallsBackToTheBasePath) {
  CProjectFileContent content = MeshOnly();
  content.files.meshPath = folder.File("elsewhere/river.geo");

  EXPECT_EQ(Read(content), 0);

  EXPECT_EQ(state.m_strGeometryFile, base + ".geo");
  EXPECT_TRUE(host.calls.empty());
}

// A geometry that exists but fails its check still counts as a read project file. The scene's own
// switches are applied, while the mesh is not activated and the layer and the legend keep what
// they had.
TEST_F(ProjectFileReaderTest, AFailedMeshCheckKeepsTheSceneSwitchesAndLeavesLayerAndLegend) {
  // The header announces 3 by 2 nodes and one follows.
  folder.Write("river_Case-1/river.geo", "3 2\n0 0 10.5 5 0 0.03\n");
  CProjectFileContent content = MeshOnly();
  content.general.frame = 0;
  content.general.title = 0;
  // Mesh, legend and line number are set to values that would be seen on the layer or the legend
  // if they were applied after the failed check.
  content.general.mesh = 0;
  content.general.legend = 0;
  content.contour.lineNumber = 3;
  content.variable.plan2D = 0;
  // A copy, not a reference, so it can be compared with the layer's style after the reading.
  const PlotLayerStyle before = layer->GetStyle();
  const int levels = scene.GetColorLegend()->GetLevelCount();
  // Two messages are announced: the check's own, then the reader's, which is looked at below as
  // message 1.
  platform.ExpectNotice();  // the check's own message
  platform.ExpectNotice();

  EXPECT_EQ(Read(content), 1);

  ASSERT_EQ(platform.Messages().size(), 2u);
  ExpectMessage(platform, 1, "Loading Mesh Geo File Failed!", "Error", MessageButtons::Ok,
                MessageIcon::Stop);
  EXPECT_TRUE(host.calls.empty());
  EXPECT_EQ(scene.GetFrame3D(), 0);
  EXPECT_EQ(scene.GetPlanView(), 0);
  EXPECT_EQ(scene.GetTextLabelList("Title")->GetLabel(0)->GetShown(), 0);
  EXPECT_EQ(layer->GetStyle(), before);
  EXPECT_EQ(scene.GetColorLegend()->GetLevelCount(), levels);
  EXPECT_NE(scene.GetColorLegend()->GetVisible(), 0);
}

// Reads the same file first without a scene, then with a scene that has no layer. Module 6 takes
// the reading through the 3D steps as well. Both times the result is 1, and the second scene still
// gets its plan view.
TEST_F(ProjectFileReaderTest, NoSceneOrNoLayerIsNoCrash) {
  folder.Write("river_Case-1/river.geo", GoodGeometry());
  CProjectFileContent content = MeshOnly();
  content.variable.workingModule = 6;
  context.scene = nullptr;
  EXPECT_EQ(Read(content), 1);

  CScene empty;
  empty.Initialize(nullptr, SettingsWindow());
  context.scene = &empty;
  EXPECT_EQ(Read(content), 1);
  EXPECT_EQ(empty.GetPlanView(), 1);
}

// A stored window of all zeros has no extent. The reader does not take it over but marks the
// extent as not valid, and the view's upper limits read 100 afterwards instead of 0.
TEST_F(ProjectFileReaderTest, AnEmptyStoredWindowLetsTheMeshFitTheView) {
  folder.Write("river_Case-1/river.geo", GoodGeometry());
  // Set beforehand, so that the 0 checked below must come from the reader.
  settings->extentValid = 1;
  CProjectFileContent content = MeshOnly();
  content.view.xMin = content.view.xMax = 0.0;
  content.view.yMin = content.view.yMax = 0.0;

  EXPECT_EQ(Read(content), 1);

  EXPECT_EQ(settings->extentValid, 0);
  EXPECT_EQ(state.m_dXMax, 100.0);
  EXPECT_EQ(state.m_dYMax, 100.0);
}

// The file's axis switch is stored either way. With axes the margins become 50, 50, 100 and 10;
// without them they keep the 7 given before the reading.
TEST_F(ProjectFileReaderTest, TheAxesSetThePlotMarginsOnlyWhenShown) {
  folder.Write("river_Case-1/river.geo", GoodGeometry());
  for (int axis : {0, 1}) {
    SCOPED_TRACE(axis);
    // Repeated for each pass, so that the second does not start from what the first one left.
    settings->margin1 = settings->margin2 = settings->margin3 = settings->margin4 = 7;
    CProjectFileContent content = MeshOnly();
    content.general.axis = axis;

    EXPECT_EQ(Read(content), 1);

    EXPECT_EQ(settings->showAxes, axis);
    const int expected[] = {axis ? 50 : 7, axis ? 50 : 7, axis ? 100 : 7, axis ? 10 : 7};
    EXPECT_EQ(settings->margin1, expected[0]);
    EXPECT_EQ(settings->margin2, expected[1]);
    EXPECT_EQ(settings->margin3, expected[2]);
    EXPECT_EQ(settings->margin4, expected[3]);
  }
}

// The same content is read twice: first with the Y attribute cut out, where the legend must stay
// at 0.3, 0.4 and not take X alone, then complete, where it moves to 0.8, 0.9.
TEST_F(ProjectFileReaderTest, TheLegendMovesOnlyWhenTheFileHoldsBothCoordinates) {
  folder.Write("river_Case-1/river.geo", GoodGeometry());
  CColorLegend& legend = *scene.GetColorLegend();
  legend.SetPosition(0.3, 0.4);
  CProjectFileContent content = MeshOnly();
  content.legend.hasPosition = true;
  content.legend.x = 0.8;
  content.legend.y = 0.9;
  ASSERT_TRUE(WriteProjectFile(content, "river", ProjectFile()));
  std::string text = CTempFolder::Read(ProjectFile());
  const std::size_t y = text.find(" Y=\"0.9\"");
  // Without this stop a missing attribute would carry npos into substr, which throws.
  ASSERT_NE(y, std::string::npos);
  // The text searched for, from its leading blank to the closing quote, is 8 characters long, so y
  // + 8 is where the rest begins.
  folder.Write("river.qova", text.substr(0, y) + text.substr(y + 8));

  // Calls the reader directly, because Read would save the content again and restore the attribute
  // just removed.
  EXPECT_EQ(reader.ReadProjectFile(ProjectFile()), 1);
  EXPECT_EQ(legend.GetX(), 0.3);
  EXPECT_EQ(legend.GetY(), 0.4);

  EXPECT_EQ(Read(content), 1);
  EXPECT_EQ(legend.GetX(), 0.8);
  EXPECT_EQ(legend.GetY(), 0.9);
}

}  // namespace
