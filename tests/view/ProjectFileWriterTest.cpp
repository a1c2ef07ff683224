// Saving a project: the georeference file, the project file gathered from the scene, the layer,
// the legend, the settings and the view's paths, then the run's edits.

#include "view/ProjectFileWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "DisplayPageScene.h"
#include "MessageExpectations.h"
#include "RecordingProjectFamilies.h"
#include "RecordingProjectHost.h"
#include "SettingsWindow.h"
#include "TempFolder.h"
#include "TestPlatform.h"
#include "model/GlobalSettings.h"
#include "model/ModelMode.h"
#include "project/ProjectFile.h"
#include "render/BackgroundImage.h"
#include "render/ColorLegend.h"
#include "render/TextLabelList.h"
#include "view/EditCounters.h"
#include "view/ImagePlacement.h"
#include "view/ViewContext.h"
#include "view/ViewState.h"

namespace {

namespace fs = std::filesystem;

// Both failures checked below, the georeference file's and the project file's, must show this same
// caption.
const char* const kSaveErrorCaption = "QOVA-GUI-File Save Error";

// A project "site" in <temp>/project with its mesh loaded; maps lie in <temp>/maps.
class ProjectFileWriterTest : public testing::Test {
 protected:
  // The body runs after all members are built, so basePath, declared last, is already set here.
  // The writer was built before the context was filled, which works only because it looks at the
  // context when it saves.
  ProjectFileWriterTest() {
    fs::create_directory(folder.File("project"));
    fs::create_directory(folder.File("maps"));
    context.settings = &settings;
    context.scene = &shown.scene;
    // Without this flag OnFileSaveProjectFile does nothing at all, as the first test checks, so
    // every other test starts from loaded data.
    settings.dataLoaded = 1;
    settings.projectBasePath = basePath;
    state.m_strOpenProject = basePath;
    state.m_strProjectName = "site";
  }

  // basePath carries no extension. The project file, the .geo file and the case folders are all
  // named by adding to it.
  std::string ProjectFile() const { return basePath + ".qova"; }

  CTestPlatform platform;  // any message box nobody expects fails the test
  CTempFolder folder;
  CMeshLayerScene shown;
  // Members are initialised in the order they are declared, so this reference has to stay below
  // shown, whose settings it binds to.
  CGlobalSettings& settings = *shown.settings;
  CViewState state;
  CImagePlacement placement;
  CEditCounters counters;
  CViewContext context;
  // The writer asks nothing of the window; its list holds what the case save is asked.
  CRecordingProjectHost host;
  // It writes into the host's list, so the host must be declared first. Tests read host.calls to
  // see which requests were made.
  CRecordingProjectFamilies families{host.calls};
  CProjectFileWriter writer{context, state, placement, counters, families};
  std::string basePath = folder.File("project/site");
};

TEST_F(ProjectFileWriterTest, NothingLoadedWritesNothing) {
  // This alone must stop the save. The lines below give each later step something to do: a
  // georeference to write into maps and two edits to save.
  settings.dataLoaded = 0;
  settings.imageLoaded = 1;
  settings.georeferenced = 1;
  placement.m_strImageBase = folder.File("maps/aerial");
  counters.m_nEditCount = 2;
  writer.OnFileSaveProjectFile();
  EXPECT_TRUE(fs::is_empty(folder.File("project")));
  EXPECT_TRUE(fs::is_empty(folder.File("maps")));
  EXPECT_TRUE(host.calls.empty());
}

TEST_F(ProjectFileWriterTest, ASceneWithoutPlotLayerWritesNothingAndGivesZero) {
  CScene bare;
  bare.Initialize(nullptr, SettingsWindow());
  // Two ways to have no plot layer: a scene that was initialised but has no layer group, and no
  // scene at all.
  CScene* scenes[] = {&bare, nullptr};
  for (CScene* scene : scenes) {
    SCOPED_TRACE(scene ? "no layer group" : "no scene");
    context.scene = scene;
    // The 0 comes back silently. No notice was announced to the platform, so a message box would
    // fail the test.
    EXPECT_EQ(writer.WriteProjectFile(ProjectFile()), 0);
    EXPECT_FALSE(fs::exists(ProjectFile()));
  }
  // The save goes on to the run's edits all the same.
  counters.m_nEditCount = 1;
  // The context still holds the null scene from the last turn of the loop. A 0 from the project
  // file does not end the save, unlike a georeference that cannot be written.
  writer.OnFileSaveProjectFile();
  EXPECT_FALSE(fs::exists(ProjectFile()));
  EXPECT_EQ(host.calls, std::vector<std::string>{"OnSaveChangesToCurrentRun"});
}

TEST_F(ProjectFileWriterTest, WhatTheScreenShowsComesBackFromTheFile) {
  // Every value distinct from its neighbours and from the defaults, so that a swap shows.
  CScene& scene = shown.scene;
  scene.SetRotationX(12.5);
  scene.SetRotationY(-30.25);
  scene.SetRotationZ(275.0);
  scene.SetLighting(0);
  scene.SetFrame3D(1);
  scene.SetTexturing(0);
  scene.SetNumberOrShowFlag(1);
  scene.GetBackgroundImage()->SetShowFlagOrItemNumber(1);
  // Labels 0 and 1 get opposite values because they end in two flags, title (1) and time (0).
  // Exchanging them would show below.
  scene.GetTextLabelList("Title")->GetLabel(0)->SetShown(1);
  scene.GetTextLabelList("Title")->GetLabel(1)->SetShown(0);
  scene.SetPlanView(0);
  scene.SetImageMapping(1);

  // This must be a reference. A copy would take the values below without the layer, and so the
  // file, ever seeing them.
  PlotLayerStyle& style = shown.layer->Style();
  style.meshLines = 0;
  style.boundary = 1;
  style.vectors = 1;
  style.shading = 0;
  style.contour = 1;
  shown.layer->Polygons().SetVisible(1);
  style.meshLineWidth = 1.5f;
  style.boundaryLineWidth = 4.25f;
  style.meshColourMode = 1;
  // The bytes of each colour differ, so a red and blue exchange would change the number: 0x102030
  // would come back as 0x302010.
  style.meshLineColour = 0x102030;
  style.boundaryLineColour = 0x405060;
  style.frameColour = 0x708090;
  style.contourInterval = 0.75;
  style.contourLevels = 12;
  style.contourLineWidth = 2.5f;
  style.contourType = 0;
  style.contourRangeMode = 1;
  style.contourColourMode = 2;
  style.contourLineColour = 0xff8040;
  style.vectorColour = 0x0000ff;
  style.headAngle = 25.5;
  style.headLength = 0.05;
  style.arrowLineWidth = 3.5f;
  style.vectorScale = 0.125;
  // The steps differ, 3 along i and 4 along j, so that writing one in the other's place is caught.
  style.iStep = 3;
  style.jStep = 4;
  style.headType = 2;
  style.vectorType = 0;
  style.vectorColourMode = 1;

  CColorLegend& legend = *scene.GetColorLegend();
  legend.SetVisible(1);
  legend.SetBoxColor(0xc0c0c0);
  legend.SetHeightOrScale(320.5);
  legend.SetBoxWidth(24.0);
  legend.SetDigitsOrNumber(3);
  legend.SetTextColorOrOrientation(2);
  legend.SetNodeIndexOrLegendMode(1);
  legend.SetBoxStyleOrFontDirty(4);
  legend.SetPosition(612.0, 88.5);

  settings.showAxes = 1;
  settings.variableName = "Water Depth";
  settings.variableParent = "Flow Results";
  settings.flowRunName = "Run-2";
  settings.sedimentRunName = "Run-3";
  settings.meshRunName = "Case-4";
  settings.modelMode = NumberOf(ModelMode::ThreeD);

  state.m_dXMin = 1234.5;
  state.m_dXMax = 5678.25;
  state.m_dYMin = -250.0;
  state.m_dYMax = 990.75;
  // The geometry path lies directly beside the project file. The writer is expected to turn it
  // into the path inside the "_Case-1" folder, although the mesh run set above is "Case-4".
  state.m_strGeometryFile = basePath + ".geo";
  // Result paths that already lie in a case folder are expected back unchanged, unlike the
  // geometry path.
  state.m_strFlowResultsFile = basePath + "_Case-4/site_Run-2(0).flw";
  state.m_strSedimentResultsFile = basePath + "_Case-4/site_Run-3(0).sed";
  // The image has to exist on disk because the save copies it into the project folder. The blank
  // in its name is there to be replaced.
  placement.m_strImageFile = folder.Write("maps/my map.jpg", "jpeg bytes");
  // The view keeps shape paths without their extension, while the files on disk have .shp. Only
  // the first name has a blank, so the other two show that plain names stay as they are.
  for (const char* name : {"river banks", "roads", "gauges"}) {
    folder.Write(std::string("maps/") + name + ".shp", "shp");
    state.m_shapePaths.push_back(folder.File(std::string("maps/") + name));
  }

  // The rest reads the file back, so a failed write has to end the test here.
  ASSERT_EQ(writer.WriteProjectFile(ProjectFile()), 1);

  CProjectFileContent expected;
  // The image is expected under project, with an underscore for the blank and .bmp in place of
  // .jpg.
  expected.files = {basePath + "_Case-1/site.geo", state.m_strFlowResultsFile,
                    state.m_strSedimentResultsFile, folder.File("project/my_map.bmp"), ""};
  // The four window bounds come first, x before y and minimum before maximum, then the rotations
  // about x, y and z.
  expected.view = {1234.5, 5678.25, -250.0, 990.75, 12.5, -30.25, 275.0};
  expected.general = {.light = 0,
                      .frame = 1,
                      .texture = 0,
                      .mesh = 0,
                      .boundary = 1,
                      .vector = 1,
                      .shading = 0,
                      .contour = 1,
                      .scatterPoints = 1,
                      .image = 1,
                      .polygon = 1,
                      .time = 0,
                      .legend = 1,
                      .title = 1,
                      .axis = 1};
  expected.meshBoundary = {1.5f, 4.25f, 1, 0x102030, 0x405060, 0x708090};
  // The first four numbers are not set in this test but come with the fixture's scene. The seven
  // after them are the style values set above, from the interval 0.75 to the line colour.
  expected.contour = {-1.5, 8.25, 0.0, 10.0, 0.75, 12, 2.5f, 0, 1, 2, 0xff8040};
  expected.vector = {0x0000ff, 25.5, 0.05, 3.5f, 0.125, 3, 4, 2, 0, 1};
  expected.legend = {0xc0c0c0, 320.5, 24.0, 3, 2, 1, 4, true, 612.0, 88.5};
  expected.variable = {"Water Depth", "Flow Results", "Run-2", "Run-3", "Case-4", 4, 0, 6, 1};
  // The order is that of the view's list, and the folder changes from maps to project.
  expected.shapeFiles = {folder.File("project/river_banks"), folder.File("project/roads"),
                         folder.File("project/gauges")};

  // The reader needs the project name as well as the path, since the content stands under an
  // element of that name.
  const std::optional<CProjectFileContent> read = ReadProjectFile(ProjectFile(), "site");
  ASSERT_TRUE(read.has_value());
  // Comparing record by record makes a failure name the part of the file that differs.
  EXPECT_EQ(read->files, expected.files);
  EXPECT_EQ(read->view, expected.view);
  EXPECT_EQ(read->general, expected.general);
  EXPECT_EQ(read->meshBoundary, expected.meshBoundary);
  EXPECT_EQ(read->contour, expected.contour);
  EXPECT_EQ(read->vector, expected.vector);
  EXPECT_EQ(read->legend, expected.legend);
  EXPECT_EQ(read->variable, expected.variable);
  EXPECT_EQ(read->shapeFiles, expected.shapeFiles);

  // The view goes on with the paths it wrote.
  EXPECT_EQ(state.m_strGeometryFile, expected.files.meshPath);
  EXPECT_EQ(placement.m_strImageFile, expected.files.bitmapPath);
  EXPECT_EQ(state.m_shapePaths, expected.shapeFiles);
  // Only the name changes to .bmp. The bytes are copied as they were, not converted.
  EXPECT_EQ(CTempFolder::Read(expected.files.bitmapPath), "jpeg bytes");
}

TEST_F(ProjectFileWriterTest, AProjectNameWithBlanksIsWrittenAndKeptWithUnderscores) {
  // Two blanks in a row become a single underscore, so a run of blanks counts as one.
  state.m_strProjectName = "my  site";
  ASSERT_EQ(writer.WriteProjectFile(ProjectFile()), 1);
  EXPECT_EQ(state.m_strProjectName, "my_site");
  const std::optional<CProjectFileContent> read = ReadProjectFile(ProjectFile(), "my_site");
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->general.mesh, 1) << "read under the project element it was written with";
}

TEST_F(ProjectFileWriterTest, ASetGeoreferenceIsWrittenBesideTheImageAsLoaded) {
  settings.imageLoaded = 1;
  settings.georeferenced = 1;
  settings.imageAngle = 7.5;
  settings.mappingType = 2;
  placement.m_strImageFile = folder.Write("maps/aerial.jpg", "jpeg");
  // The .grm name is built from this base, which has no extension, and not from the image file's
  // name.
  placement.m_strImageBase = folder.File("maps/aerial");
  // Line 1 is the window of the image shown, not its home window.
  placement.m_dImageRect = {100.0, 900.0, 50.0, 650.0};
  // These bounds differ from the window above in all but one lower value, so writing them instead
  // would give 1200 where 900 is expected.
  placement.m_dImageExtent = {0.0, 1200.0, 0.0, 900.0};
  placement.m_dImageX0 = 600000.5;
  placement.m_dImageY0 = 4500000.25;
  // The pair belongs to no 7.5 degree turn, whose cosine is about 0.991, so the file must take it
  // from the placement and not work it out from the angle.
  placement.m_dImageCos = 0.8;
  placement.m_dImageSin = 0.6;

  writer.OnFileSaveProjectFile();

  EXPECT_EQ(CTempFolder::Read(folder.File("maps/aerial.grm")),
            "900.00000000\t100.00000000\t650.00000000\t50.00000000\t7.50000000\n"
            "600000.50000000\t4500000.25000000\t0.80000000\t0.60000000\n"
            "2\n");
  // Once the file is written, the settings take over the same transform from the placement.
  EXPECT_EQ(settings.geoX0, 600000.5);
  EXPECT_EQ(settings.geoY0, 4500000.25);
  EXPECT_EQ(settings.geoCos, 0.8);
  EXPECT_EQ(settings.geoSin, 0.6);
  // The project's copy of the image takes the fresh georeference with it.
  EXPECT_EQ(CTempFolder::Read(folder.File("project/aerial.grm")),
            CTempFolder::Read(folder.File("maps/aerial.grm")));
  EXPECT_TRUE(fs::exists(ProjectFile()));
}

TEST_F(ProjectFileWriterTest, AGeoreferenceNotSetSinceLoadingIsLeftAlone) {
  settings.imageLoaded = 1;
  // A loaded image is not enough to write a .grm file; this flag must be set too. The project file
  // is saved either way.
  settings.georeferenced = 0;
  placement.m_strImageFile = folder.Write("maps/aerial.jpg", "jpeg");
  placement.m_strImageBase = folder.File("maps/aerial");
  writer.OnFileSaveProjectFile();
  EXPECT_FALSE(fs::exists(folder.File("maps/aerial.grm")));
  EXPECT_TRUE(fs::exists(ProjectFile()));
}

TEST_F(ProjectFileWriterTest, AGeoreferenceThatCannotBeWrittenStopsTheSave) {
  settings.imageLoaded = 1;
  settings.georeferenced = 1;
  placement.m_strImageBase = folder.File("maps/aerial");
  // A folder of that name makes opening the file for writing fail, without relying on access
  // rights.
  fs::create_directory(folder.File("maps/aerial.grm"));
  // With edits waiting, an empty call list proves that the save stopped, not that there was
  // nothing to ask.
  counters.m_nEditCount = 3;
  platform.ExpectNotice();

  writer.OnFileSaveProjectFile();

  // Asserted, because the next check looks at message 0, which must exist.
  ASSERT_EQ(platform.Messages().size(), 1u);
  ExpectMessage(platform, 0,
                "The \".grm\" file may be write protected or used by other application.",
                kSaveErrorCaption, MessageButtons::Ok, MessageIcon::Exclamation);
  EXPECT_FALSE(fs::exists(ProjectFile()));
  EXPECT_TRUE(host.calls.empty()) << "nor are the run's edits saved";
  EXPECT_EQ(settings.geoX0, CGlobalSettings().geoX0) << "the transform is not taken either";
}

TEST_F(ProjectFileWriterTest, AFailedSaveIsReportedAndTheOldFileKept) {
  // A folder in the project file's place: the new file can be written but never take its name.
  fs::create_directory(ProjectFile());
  // The file inside keeps the folder from being removed or replaced as an empty one, and shows
  // afterwards that the old content was not touched.
  folder.Write("project/site.qova/kept", "old");
  platform.ExpectNotice();

  EXPECT_EQ(writer.WriteProjectFile(ProjectFile()), 0);

  ASSERT_EQ(platform.Messages().size(), 1u);
  const MessageRecord& message = platform.Messages()[0];
  // The wording is left open, but the message has to name the file that could not be saved.
  EXPECT_NE(message.text.find(ProjectFile()), std::string::npos) << message.text;
  EXPECT_EQ(message.caption, kSaveErrorCaption);
  EXPECT_EQ(message.icon, MessageIcon::Exclamation);
  EXPECT_EQ(CTempFolder::Read(folder.File("project/site.qova/kept")), "old");
  // The listing must hold the blocking folder alone, so any temporary file the writer made has to
  // be gone after the failure.
  EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(folder.File("project")),
                                  fs::directory_iterator()),
            std::vector<fs::path>{ProjectFile()})
      << "no partial file is left behind";
}

// Checks, when the run's edits are saved, that the project file is already on disk.
class CFileCheckingHost : public CRecordingProjectFamilies {
 public:
  CFileCheckingHost(std::vector<std::string>& log, std::string path)
      : CRecordingProjectFamilies(log), m_path(std::move(path)) {}
  // The disk is looked at during the call, since afterwards the order of the two steps could no
  // longer be told. The base class still logs the request.
  void OnSaveChangesToCurrentRun() override {
    projectFileWasThere = fs::exists(m_path);
    CRecordingProjectFamilies::OnSaveChangesToCurrentRun();
  }
  // Stays false if the call never comes, so the check on it fails in that case too.
  bool projectFileWasThere = false;

 private:
  std::string m_path;
};

TEST_F(ProjectFileWriterTest, TheRunsEditsAreSavedAfterTheProjectFileAndOnlyWhenThereAreAny) {
  std::vector<std::string> log;
  CFileCheckingHost checking(log, ProjectFile());
  // The fixture's writer reports to its own families object, so this test needs a second writer
  // bound to the checking one.
  CProjectFileWriter saving(context, state, placement, counters, checking);
  saving.OnFileSaveProjectFile();
  EXPECT_TRUE(fs::exists(ProjectFile()));
  EXPECT_TRUE(checking.calls.empty()) << "no edits, nothing to ask";

  // The first save left a file behind. Unless it is removed, the check would pass even if the
  // second save asked for the edits before writing.
  fs::remove(ProjectFile());
  counters.m_nEditCount = 1;
  saving.OnFileSaveProjectFile();
  EXPECT_EQ(checking.calls, std::vector<std::string>{"OnSaveChangesToCurrentRun"});
  EXPECT_TRUE(checking.projectFileWasThere);
}

}  // namespace
