/*
 * Drives the background-image commands as the view would: menu ids go through a command router,
 * mouse releases through a tool table, and the outcome is read back from the settings, the image
 * placement, the scene and a small mesh. Bitmaps and their ".grm" georeference files are written
 * to a temporary folder before loading, while a recording host answers the dialogs from queued or
 * preset values. The settings object is shared through a global pointer as well as the view
 * context, so the fixture installs it before registering commands and puts the previous one back
 * afterwards.
 */
#include "view/ImageCommands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "DisplayFamilies.h"
#include "FakeViewSurface.h"
#include "FixedAdvanceFonts.h"
#include "SettingsWindow.h"
#include "TempFolder.h"
#include "TestPlatform.h"
#include "dialogs/MapBackgroundImageValues.h"
#include "dialogs/TransformImageCoordinatesValues.h"
#include "dialogs/TransformationSettingsValues.h"
#include "model/CaseData.h"
#include "model/GlobalSettings.h"
#include "model/MapTransform.h"
#include "project/ProjectList.h"
#include "render/BackgroundImage.h"
#include "render/Scene.h"
#include "view/CommandIds.h"
#include "view/CommandRouter.h"
#include "view/ImageDialogsHost.h"
#include "view/ShapeCommands.h"
#include "view/ShapeDialogsHost.h"
#include "view/ViewFrame.h"
#include "view/ViewState.h"
#include "view/tools/IMouseTool.h"
#include "view/tools/ToolTable.h"

namespace fs = std::filesystem;

namespace {

// A ".bmp" that exists loads as an image of the given size; anything else is refused.
class CRecordingImageHost : public IImageDialogsHost {
 public:
  // The contents are not read, so a two-byte file will do. The extension test is case sensitive,
  // and a refusal clears the shown flag but leaves the extent as it was.
  int LoadBitmap(CBackgroundImage& image, const std::string& path) override {
    calls.push_back("LoadBitmap");
    if (!fs::exists(path) || fs::path(path).extension() != ".bmp") {
      image.SetShowFlagOrItemNumber(0);
      return 0;
    }
    image.SetExtent(0.0, width, 0.0, height);
    image.SetShowFlagOrItemNumber(1);
    return 1;
  }
  // With no steps set the values stay untouched and the answer is true. Otherwise three strings
  // are handed to OnOK and the answer is the negation of its result.
  bool RunTransformationSettings(CTransformationSettingsValues& values) override {
    calls.push_back("TransformationSettings");
    return !steps || !values.OnOK(steps[0], steps[1], steps[2]);
  }
  // Logs the group caption, which tells the first reference point from the second, then answers
  // with the oldest queued pair. An empty queue acts as Cancel.
  bool RunTransformImageCoordinates(CTransformImageCoordinatesValues& values) override {
    calls.push_back(values.GroupCaption());
    if (worlds.empty()) return false;
    // Taken by value, because the erase below would leave a reference to the front element
    // pointing at the wrong pair or at nothing.
    const auto world = worlds.front();
    worlds.erase(worlds.begin());
    values.OnOK(world.first, world.second);
    return true;
  }
  // The mapping is logged before the choice is applied, so the call text shows what the dialog
  // opened with, not what it was changed to.
  bool RunMapBackgroundImage(CMapBackgroundImageValues& values) override {
    calls.push_back("MapBackgroundImage " + std::to_string(values.Mapping()));
    values.OnSelchangeMapping(mappingChoice);
    return true;
  }

  std::vector<std::string> calls;
  double width = 1200.0, height = 900.0;
  // Borrowed, not copied: the array needs three strings and must outlive the command that opens
  // the dialog.
  const char* const* steps = nullptr;
  std::vector<std::pair<std::string, std::string>> worlds;
  int mappingChoice = 3;
};

// Declines the shape file and layer dialogs, so the shape commands that the image commands depend
// on can be built without opening a window.
class CNoShapeDialogs : public IShapeDialogsHost {
 public:
  bool RunShapeFileLoader(const std::string&) override { return false; }
  bool RunLayerSettings(CLayerSettingsValues&) override { return false; }
  void RunAttributesTable(const CShapeFile&, int, const std::string&,
                          std::function<void()>) override {}
};

class ImageCommandsTest : public ::testing::Test {
 protected:
  // Saves the global pointer before replacing it, then sets up a neutral state: an 800 by 600
  // window without margins, no rotation, and a map transform that changes nothing (origin 0, sine
  // 0, cosine 1). Tests can then attribute a changed value to the command they run.
  ImageCommandsTest() : m_previous(g_pGlobalSettings) {
    g_pGlobalSettings = &settings;
    base = folder.File("reach");
    settings.projectBasePath = base;
    settings.dataLoaded = 1;
    settings.clientWidth = 800, settings.clientHeight = 600;
    settings.margin1 = settings.margin2 = settings.margin3 = settings.margin4 = 0;
    settings.geoX0 = settings.geoY0 = settings.geoSin = 0.0;
    settings.geoCos = 1.0;
    settings.imageAngle = 0.0;
    settings.mappingType = 0;
    projects.AddProject(base, base);
    CCaseData* caseData = dataStore.AddCaseData(base, 0);
    caseData->AddMeshBlock(base, 0, 3, 3, 1);
    mesh = caseData->PeekMeshBlockById(0);
    {
      // Nodes are numbered along x first, 100 apart in x and 75 in y. Node 4, which the tests
      // follow, has i = 1 and j = 1 and so starts at (100, 75).
      auto nodes = mesh->EditNodes();
      for (int j = 0, n = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i, ++n) nodes[n].Set(100.0 * i, 75.0 * j, 1.0, 0);
    }
    scene.Initialize(&fonts, SettingsWindow());
    state.m_dXMin = 0.0, state.m_dXMax = 1200.0, state.m_dYMin = 0.0, state.m_dYMax = 900.0;
    commands.Register(router);
    commands.RegisterTools(tools);
  }
  // Restores the pointer while the settings member still exists; otherwise the global would be
  // left pointing at a destroyed object.
  ~ImageCommandsTest() override { g_pGlobalSettings = m_previous; }

  // Writes the bitmap and, if text is given, a ".grm" with the same base name beside it. Both must
  // be on disk before the load that is to find them.
  std::string Photo(const std::string& grm = {}) {
    fs::create_directories(folder.File("maps"));
    const std::string path = folder.Write("maps/reach.bmp", "BM");
    if (!grm.empty()) folder.Write("maps/reach.grm", grm);
    return path;
  }
  CBackgroundImage& Image() { return *scene.GetBackgroundImage(); }
  // Asks the router afresh on each call, so the result reflects the state at that moment and must
  // be fetched again after a command.
  CCmdUI Update(int id) {
    CCmdUI ui(id);
    router.Update(ui);
    return ui;
  }
  // The window point (y down) over an image point as the view draws it now.
  CPixelPoint OverImage(double imageX, double imageY) {
    const auto& w = placement.m_dImageRect;
    // The projection is recomputed from the current placement first, since a command may have
    // moved the window since the last time it was set up.
    Image().ComputeProjection(w[0], w[1], w[2], w[3], ImageClientWindow(settings),
                              settings.imageAngle);
    double x = 0.0, y = 0.0;
    Image().WorldToScreen(imageX, imageY, x, y);
    // Rounds to whole pixels and flips y: a projected height of 400 in the 600-high window becomes
    // 200. Because of the rounding, a pick can land slightly off the image point asked for.
    return {static_cast<int>(std::lround(x)),
            settings.clientHeight - static_cast<int>(std::lround(y))};
  }
  // Press and release share one point, so the tool sees a click and not a drag. The mode must be
  // one registered in the tool table, as the lookup result is used unchecked.
  void Release(int mode, CPixelPoint at) {
    CToolEvent event;
    event.window = at;
    toolState.m_ptPress = at;
    tools.Find(mode)->OnRelease(event);
  }

  CTempFolder folder;
  std::string base;
  CGlobalSettings settings;
  CTestPlatform platform;
  CCaseDataList dataStore;
  CProjectList projects{&dataStore};
  CMeshBlock* mesh = nullptr;
  CFixedAdvanceFonts fonts;
  CScene scene;
  CFakeViewSurface surface;
  // Members are built in declaration order. The context and the command objects are handed the
  // ones above them, so reordering these lines could pass on objects that are not yet built.
  CViewContext context{&settings, &dataStore, &projects, &scene, &surface};
  CViewState state;
  CToolState toolState;
  CNoShapeDialogs shapeDialogs;
  CDisplayFamilies shown{context, state};
  CShapeCommands shapes{context, state, shown.display, shapeDialogs};
  CRecordingImageHost host;
  CImageCommands commands{context, state, toolState, shapes, shown.display, host};
  CImagePlacement& placement = commands.Placement();
  CCommandRouter router;
  CToolTable tools;

 private:
  CGlobalSettings* m_previous;
};

using Window = std::array<double, 4>;

TEST_F(ImageCommandsTest, AnImageWithoutGeoreferenceSpansItsPixels) {
  commands.LoadBackgroundImage(Photo());
  EXPECT_EQ(settings.imageLoaded, 1);
  EXPECT_EQ(settings.hasImage, 1);
  EXPECT_EQ(settings.georeferenced, 0);
  EXPECT_EQ(placement.m_strImageBase, folder.File("maps/reach"));
  EXPECT_EQ(placement.m_dImageRect, (Window{0, 1200, 0, 900}));
  EXPECT_EQ(placement.m_dImageExtent, (Window{0, 1200, 0, 900}));
  // Listed as two corners, x and y of the first and then of the second, whereas the windows above
  // pair the x limits and then the y limits.
  EXPECT_EQ(commands.ReferencePoints(), (Window{0, 0, 1200, 900}));
  EXPECT_TRUE(Update(kZoomInImage).IsEnabled());
}

TEST_F(ImageCommandsTest, ARefusedImageLeavesTheBasePathOfTheImageShown) {
  commands.LoadBackgroundImage(Photo());
  // This file exists, so it is the extension that gets it refused. The base path must stay with
  // the earlier image while the image itself is hidden and its commands go off.
  commands.LoadBackgroundImage(folder.Write("maps/other.jpg", "JPEG"));
  EXPECT_EQ(placement.m_strImageBase, folder.File("maps/reach"));
  EXPECT_EQ(Image().GetShown(), 0);
  EXPECT_FALSE(Update(kZoomInImage).IsEnabled());
  EXPECT_FALSE(Update(kSelectReferencePoint).IsEnabled());
}

TEST_F(ImageCommandsTest, ZoomStepsTakeTheScalingStepOffEachSideOfBothWindows) {
  commands.LoadBackgroundImage(Photo());
  // A tool is switched on beforehand so that the step can be seen to switch it off.
  toolState.m_nToolMode = kToolPan;
  router.Execute(kZoomInImage);
  // Each side moves in by a thousandth of the window: 1200 x 0.001 = 1.2 in x and 900 x 0.001 =
  // 0.9 in y.
  for (const Window& w : {placement.m_dImageRect, placement.m_dImageExtent}) {
    EXPECT_NEAR(w[0], 1.2, 1e-9);
    EXPECT_NEAR(w[1], 1198.8, 1e-9);
    EXPECT_NEAR(w[2], 0.9, 1e-9);
    EXPECT_NEAR(w[3], 899.1, 1e-9);
  }
  EXPECT_EQ(toolState.m_nToolMode, kToolNone);
  EXPECT_EQ(settings.georeferenced, 1);
  EXPECT_EQ(settings.mappingType, 1);
  // The count starts with the fixture, so the load and the zoom step together make one redraw.
  EXPECT_EQ(surface.redraws, 1);
}

TEST_F(ImageCommandsTest, MoveTurnStepsMoveBothWindowsTheStep) {
  commands.LoadBackgroundImage(Photo());
  router.Execute(kMoveImageLeft);
  // Moving the image left slides its window 10 to the right, and moving it up slides the window 10
  // down in y. The signs are therefore opposite to the command names.
  EXPECT_EQ(placement.m_dImageRect, (Window{10, 1210, 0, 900}));
  router.Execute(kMoveImageUpward);
  EXPECT_EQ(placement.m_dImageExtent, (Window{10, 1210, -10, 890}));
  router.Execute(kMoveImageRight);
  router.Execute(kMoveImageDownward);
  EXPECT_EQ(placement.m_dImageRect, (Window{0, 1200, 0, 900}));
  router.Execute(kRotateImageAnticlockwise);
  router.Execute(kRotateImageAnticlockwise);
  router.Execute(kRotateImageClockwise);
  // Two steps forward and one back leave a single step of 1, with anticlockwise counted as
  // positive.
  EXPECT_DOUBLE_EQ(settings.imageAngle, 1.0);
}

TEST_F(ImageCommandsTest, TransformCoordinatesWritesTheImageWindowAndTheMappingFlag) {
  commands.LoadBackgroundImage(Photo());
  router.Execute(kMoveImageLeft);
  router.Execute(kTransformCoordinates);
  const std::string grm = CTempFolder::Read(folder.File("maps/reach.grm"));
  // The first line holds the window with each maximum before its minimum, x before y, and then the
  // angle. The move left accounts for 1210 and 10.
  EXPECT_EQ(grm.substr(0, grm.find('\n')),
            "1210.00000000\t10.00000000\t900.00000000\t0.00000000\t0.00000000");
  // The search starts before the final newline, so it finds the one that ends the previous line
  // and the substring is the whole last line.
  EXPECT_EQ(grm.substr(grm.rfind('\n', grm.size() - 2) + 1), "1\n");
  EXPECT_EQ(host.calls.back(), "MapBackgroundImage 0");
  EXPECT_EQ(scene.GetImageMapping(), 3);
  // The settings take the fit that was written.
  EXPECT_EQ(settings.geoCos, placement.m_dImageCos);
  EXPECT_EQ(settings.geoX0, placement.m_dImageX0);
}

// Nothing has moved the image since it was loaded, so there is no placement to write, yet the
// mapping choice is still offered.
TEST_F(ImageCommandsTest, TransformCoordinatesRightAfterLoadingOnlyOpensTheMappingDialog) {
  commands.LoadBackgroundImage(Photo());
  router.Execute(kTransformCoordinates);
  EXPECT_FALSE(fs::exists(folder.File("maps/reach.grm")));
  EXPECT_EQ(host.calls.back(), "MapBackgroundImage 0");
  EXPECT_EQ(CMapBackgroundImageValues::Entries().size(), 5u);
}

TEST_F(ImageCommandsTest, AnUnwritableGeoreferenceIsReportedAndTheMappingDialogStaysClosed) {
  commands.LoadBackgroundImage(Photo());
  router.Execute(kMoveImageLeft);
  // A directory holding the file's name makes opening it for writing fail.
  fs::create_directory(folder.File("maps/reach.grm"));
  platform.ExpectNotice();
  router.Execute(kTransformCoordinates);
  ASSERT_EQ(platform.Messages().size(), 1u);
  EXPECT_EQ(platform.Messages()[0].text,
            "The \".grm\" file may be write protected or used by other application.");
  EXPECT_EQ(platform.Messages()[0].caption, "QOVA-GUI-File Save Error");
  // Searching backwards from position 0 gives 0 exactly when the text starts with the prefix, so
  // this says the last dialog was a different one.
  EXPECT_NE(host.calls.back().rfind("MapBackgroundImage", 0), 0u);
}

TEST_F(ImageCommandsTest, AStoredPlacementWithoutMappingLeavesTheMeshAndTheOrigin) {
  settings.originX = 5.0, settings.originY = 7.0;
  // The second line is the transform: origin x and y, cosine, sine. The final 0 says the mesh was
  // not mapped, so image and angle are restored while the nodes and the origin stay put.
  commands.LoadBackgroundImage(Photo("1100 100 800 50 2.5\n600000 4100000 0.5 0.25\n0\n"));
  EXPECT_EQ(placement.m_dImageRect, (Window{100, 1100, 50, 800}));
  EXPECT_EQ(placement.m_dImageExtent, placement.m_dImageRect);
  EXPECT_EQ(settings.geoX0, 600000.0);
  EXPECT_EQ(settings.geoSin, 0.25);
  EXPECT_EQ(settings.imageAngle, 2.5);
  EXPECT_EQ(scene.GetRotationZ(), 2.5);
  EXPECT_EQ(mesh->Nodes()[4].x, 100.0);
  EXPECT_EQ(mesh->Nodes()[4].y, 75.0);
  EXPECT_EQ(settings.originX, 5.0);
  EXPECT_EQ(settings.originY, 7.0);
}

TEST_F(ImageCommandsTest, AStoredMappedFitPutsTheMeshIntoTheImagePlane) {
  // Set to a nonzero mapping so that the reset to 0 checked at the end is visible.
  scene.SetImageMapping(2);
  commands.LoadBackgroundImage(Photo("1100\t100\t800\t50\t0\n1000\t2000\t2\t0\n1\n"));
  // World (100, 75) is image point ((100 - 1000) / 2, (75 - 2000) / 2).
  EXPECT_DOUBLE_EQ(mesh->Nodes()[4].x, -450.0);
  EXPECT_DOUBLE_EQ(mesh->Nodes()[4].y, -962.5);
  EXPECT_EQ(settings.modelXMax, 1200.0);
  EXPECT_EQ(settings.originX, 0.0);
  EXPECT_EQ(state.m_dXMin, 100.0);
  EXPECT_EQ(state.m_dYMax, 800.0);
  EXPECT_EQ(scene.GetImageMapping(), 0);
}

TEST_F(ImageCommandsTest, AStoredTransformWithoutInverseCountsAsMissing) {
  // Cosine and sine are both 0, so the scale is 0 and map points cannot be turned back into image
  // points. The whole file is then ignored, including its usable window line.
  commands.LoadBackgroundImage(Photo("1100 100 800 50 0\n1000 2000 0 0\n1\n"));
  EXPECT_EQ(placement.m_dImageRect, (Window{0, 1200, 0, 900}));
  EXPECT_EQ(settings.geoCos, 1.0);
  EXPECT_EQ(mesh->Nodes()[4].x, 100.0);
}

TEST_F(ImageCommandsTest, TwoReferencePointsFitTheImageSoItsPixelsReadAsTheirMapPoints) {
  commands.LoadBackgroundImage(Photo());
  router.Execute(kSelectReferencePoint);
  EXPECT_TRUE(Update(kDeleteImage).IsChecked());
  // The picks differ by about (1000, 600) in the image and (1200, 900) on the map. Those
  // directions are not parallel, so the fit has to turn the image as well as scale and shift it.
  host.worlds = {{"600100", "4100200"}, {"601300", "4101100"}};
  Release(kToolSelectReferencePoint, OverImage(100, 200));
  EXPECT_EQ(commands.PickedPointCount(), 1);
  EXPECT_EQ(settings.mappingType, 0);
  EXPECT_EQ(Image().GetControlPointsShown(), 1);
  Release(kToolSelectReferencePoint, OverImage(1100, 800));
  EXPECT_EQ(commands.PickedPointCount(), 0);
  // Just the last two calls are compared, because loading the bitmap was logged before them.
  EXPECT_EQ((std::vector<std::string>{host.calls.end() - 2, host.calls.end()}),
            (std::vector<std::string>{"First Reference Point", "Second Reference Point"}));
  EXPECT_EQ(settings.georeferenced, 1);
  EXPECT_EQ(settings.mappingType, 1);
  // The pixels picked read, through the settings' transform, as the map points typed.
  const MapTransform map = MapTransform::Of(&settings);
  double X = 0.0, Y = 0.0;
  // Uses the stored control points instead of the literals 100 and 200, since each pick was
  // rounded to a whole pixel.
  map.ToMap(Image().GetControlPointX(0), Image().GetControlPointY(0), X, Y);
  EXPECT_NEAR(X, 600100.0, 1e-6);
  EXPECT_NEAR(Y, 4100200.0, 1e-6);
  map.ToMap(Image().GetControlPointX(1), Image().GetControlPointY(1), X, Y);
  EXPECT_NEAR(X, 601300.0, 1e-6);
  EXPECT_NEAR(Y, 4101100.0, 1e-6);
  // The mesh keeps its map position, now in the image's plane, drawn from the home corner.
  double meshX = 0.0, meshY = 0.0;
  map.ToMap(mesh->Nodes()[4].x, mesh->Nodes()[4].y, meshX, meshY);
  EXPECT_NEAR(meshX, 100.0, 1e-6);
  EXPECT_NEAR(meshY, 75.0, 1e-6);
  EXPECT_EQ(settings.originX, 0.0);
  EXPECT_EQ(settings.modelXMax, 1200.0);
}

TEST_F(ImageCommandsTest, TwoPicksAtOnePixelChangeNothingButTheDrawing) {
  commands.LoadBackgroundImage(Photo());
  host.worlds = {{"1", "2"}, {"3", "4"}};
  // Taken after loading, so the difference checked below belongs to the two picks.
  const int redraws = surface.redraws;
  Release(kToolSelectReferencePoint, {300, 300});
  // The points coincide, so there is no distance to derive a scale from. The fit is dropped
  // although both dialogs were answered with different map points.
  Release(kToolSelectReferencePoint, {300, 300});
  EXPECT_EQ(settings.georeferenced, 0);
  EXPECT_EQ(settings.geoCos, 1.0);
  EXPECT_EQ(placement.m_dImageCos, 1.0);
  EXPECT_EQ(mesh->Nodes()[4].x, 100.0);
  EXPECT_EQ(surface.redraws, redraws + 3);
}

TEST_F(ImageCommandsTest, ReferencePointsNeedTheImageShownAndACancelTakesNoPoint) {
  commands.LoadBackgroundImage(Photo());
  router.Execute(kShowHideImage);
  EXPECT_EQ(Image().GetShown(), 0);
  Release(kToolSelectReferencePoint, {300, 300});
  // The load is still the last call logged, so a release over a hidden image asked for no
  // coordinates.
  EXPECT_EQ(host.calls.back(), "LoadBitmap");
  router.Execute(kShowHideImage);
  Release(kToolSelectReferencePoint, {300, 300});  // no answer queued: Cancel
  EXPECT_EQ(commands.PickedPointCount(), 0);
}

TEST_F(ImageCommandsTest, PanImageFitsTheImageAtAReleaseAwayFromThePress) {
  commands.LoadBackgroundImage(Photo());
  router.Execute(kPanImage);
  EXPECT_TRUE(Update(kPanImage).IsChecked());
  CToolEvent event;
  // Press and release coincide here, which must leave the image unplaced. The second release, 50
  // pixels to the right, is a real drag and georeferences it.
  toolState.m_ptPress = event.window = {200, 200};
  tools.Find(kToolPanImage)->OnRelease(event);
  EXPECT_EQ(settings.georeferenced, 0);
  event.window = {250, 200};
  tools.Find(kToolPanImage)->OnRelease(event);
  EXPECT_EQ(settings.georeferenced, 1);
}

TEST_F(ImageCommandsTest, EditingPropertiesAndDeleteImage) {
  commands.LoadBackgroundImage(Photo());
  // Kept in the test body because the host holds just a pointer to it while the dialog runs.
  const char* const steps[3] = {"2.5", "15", "40"};
  host.steps = steps;
  router.Execute(kSetImageEditingProperties);
  EXPECT_EQ(placement.m_dImageZoomStep, 2.5);
  EXPECT_EQ(placement.m_dImageRotateStep, 15.0);
  EXPECT_EQ(placement.m_dImageMoveStep, 40.0);
  router.Execute(kDeleteImage);
  EXPECT_EQ(settings.imageLoaded, 0);
  EXPECT_TRUE(placement.m_strImageFile.empty());
  EXPECT_EQ(Image().GetShown(), 0);
  EXPECT_FALSE(Update(kShowHideImage).IsEnabled());
}

}  // namespace
