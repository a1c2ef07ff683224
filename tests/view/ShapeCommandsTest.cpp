/*
 * Runs the shape import, layer settings and attribute table commands over small layers written to
 * a temporary folder. A loaded layer shows up in the project's shape array, the scene's counts and
 * the path lists of the view state and settings, and the tests compare these. The dialog fake and
 * the refresh probe write into one log, so the order of dialogs and refreshes can be checked as a
 * single list. The settings are also reached through the global g_pGlobalSettings, which the
 * fixture points at its own object and puts back afterwards.
 */
#include "view/ShapeCommands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "DisplayFamilies.h"
#include "FakeViewSurface.h"
#include "RefreshProbe.h"
#include "ShapeFixtures.h"
#include "TempFolder.h"
#include "TestPlatform.h"
#include "formats/ShapeFile.h"
#include "gis/LayerSettingsValues.h"
#include "model/CaseData.h"
#include "model/GlobalSettings.h"
#include "project/Project.h"
#include "project/ProjectList.h"
#include "render/Scene.h"
#include "view/CommandIds.h"
#include "view/CommandRouter.h"
#include "view/ShapeDialogsHost.h"
#include "view/ViewState.h"

namespace {

// Red is in the lowest byte, so 0xff0000 is blue, the reverse of the usual RRGGBB reading.
constexpr int kBlue = 0xff0000, kRed = 0x0000ff;

// The dialogs answer as the test says and note what they were shown.
class CRecordingShapeDialogs : public IShapeDialogsHost {
 public:
  bool RunShapeFileLoader(const std::string& folder) override {
    calls.push_back("RunShapeFileLoader(" + folder + ")");
    // The chosen names are added before the answer is returned, whatever that answer is, so the
    // command finds them in the settings and not in a return value.
    if (g_pGlobalSettings)
      for (const std::string& name : loaderChoice) g_pGlobalSettings->AddShapeFileName(name);
    return loaderAccepts;
  }
  bool RunLayerSettings(CLayerSettingsValues& values) override {
    calls.push_back("RunLayerSettings(" + values.Caption() + ")");
    if (settingsEdit) settingsEdit(values);
    return settingsAccepts;
  }
  void RunAttributesTable(const CShapeFile& file, int selectedRecord, const std::string& layerName,
                          std::function<void()> onHighlight) override {
    calls.push_back("RunAttributesTable(" + layerName + ", " + std::to_string(selectedRecord) +
                    ", " + std::to_string(file.RecordCount()) + ")");
    // Runs inside the call, so the test acts while the table counts as open; returning from here
    // is what closing the table means to the command.
    if (whileTableOpen) whileTableOpen(onHighlight);
  }

  std::vector<std::string> calls;
  bool loaderAccepts = false;
  std::vector<std::string> loaderChoice;
  bool settingsAccepts = true;
  std::function<void(CLayerSettingsValues&)> settingsEdit;
  std::function<void(const std::function<void()>&)> whileTableOpen;
};

class ShapeCommandsTest : public ::testing::Test {
 protected:
  // The old global is kept in the initializer list, before the body overwrites it, and the
  // destructor restores it so that later tests don't hold a dangling pointer.
  ShapeCommandsTest() : m_previous(g_pGlobalSettings) {
    g_pGlobalSettings = &settings;
    base = folder.File("reach");
    settings.projectBasePath = base;
    settings.dataLoaded = 1;
    projects.AddProject(base, base);
  }
  ~ShapeCommandsTest() override { g_pGlobalSettings = m_previous; }

  // Writes the same record twice, so each layer adds two shapes and two layers fill indices 0 to
  // 3. The path comes back without an extension, and callers append ".shp" where a file name is
  // needed.
  std::string Layer(const std::string& name, int type, double x0 = 0.0) {
    ShapeRecordFixture record;
    if (type == SHPT_POLYGON) {
      AddRing(record, x0, 0, x0 + 10, 10, true);
    } else {
      // One part starting at point 0, running from (x0, 0) to (x0 + 5, 5).
      record = {{0}, {x0, x0 + 5}, {0, 5}, {}, {}};
    }
    EXPECT_TRUE(WriteSimpleLayer(folder.File(name), type, {record, record}));
    return folder.File(name);
  }
  CShapeLayers& Layers() { return projects.GetProject(base)->Shapes(); }
  const CShapeObject& Shape(int i) { return Layers().m_pShapes.at(i); }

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
  CRecordingShapeDialogs dialogs;
  CDisplayFamilies shown{context, state};
  // The variable display's runs go into the dialogs' log, in order.
  CRefreshProbe refreshes{scene, surface,
                          [this] { dialogs.calls.push_back("RefreshVariableDisplay"); }};
  // Declared after everything it is built from: members are constructed in declaration order and
  // destroyed in reverse, so its references stay valid for its whole life.
  CShapeCommands commands{context, state, shown.display, dialogs};

 private:
  CGlobalSettings* m_previous;
};

TEST_F(ShapeCommandsTest, ALoadedLayerIsListedAndGivenToTheScene) {
  const std::string banks = Layer("banks", SHPT_ARC);
  ASSERT_EQ(commands.LoadShapeFileLayer(banks + ".shp", 0, 0), 1);
  EXPECT_EQ(settings.dataLoaded, 2);
  EXPECT_EQ(settings.hasShapeFiles, 1);
  EXPECT_EQ(state.m_shapePaths, std::vector<std::string>{banks});
  EXPECT_EQ(settings.shapeFileNames, std::vector<std::string>{banks});
  EXPECT_EQ(scene.GetShapeCount(), 2);
  EXPECT_EQ(scene.GetShapesShown(), 1);
  // From a list (the project file, the loader) the lists stay as they are.
  ASSERT_EQ(commands.LoadShapeFileLayer(Layer("island", SHPT_POLYGON) + ".shp", 1, 1), 1);
  // The island layer reaches the scene, which goes from two shapes to four, but a third argument
  // of 1 keeps its path out of the list.
  EXPECT_EQ(state.m_shapePaths.size(), 1u);
  EXPECT_EQ(scene.GetShapeCount(), 4);
  platform.ExpectNotice();
  // A missing file gives 0 and adds no path; the notice has to be announced to the test platform
  // beforehand.
  EXPECT_EQ(commands.LoadShapeFileLayer(folder.File("none.shp"), 1, 0), 0);
  EXPECT_EQ(state.m_shapePaths.size(), 1u);
}

TEST_F(ShapeCommandsTest, ACancelledLoaderLoadsTheOpenedFileAloneAndNamesItLayerZero) {
  const std::string banks = Layer("banks", SHPT_ARC);
  const std::string island = Layer("island", SHPT_POLYGON);
  settings.AddShapeFileName(banks);  // an earlier import's layers
  settings.AddShapeFileName(island);
  platform.QueueFileName(island + ".shp");
  dialogs.loaderAccepts = false;
  commands.OnFileImportShapeFile();
  ASSERT_EQ(platform.FileDialogs().size(), 1u);
  EXPECT_EQ(platform.FileDialogs()[0].request.title, "Open a Shape File");
  EXPECT_EQ(platform.FileDialogs()[0].request.filter, "Shape Files (*.shp)|*.shp||");
  EXPECT_EQ(dialogs.calls,
            (std::vector<std::string>{"RunShapeFileLoader(" + folder.Path().string() + ")",
                                      "RefreshVariableDisplay"}));
  // Of the two names listed earlier only the opened island is loaded, and it takes the first
  // layer's colour.
  EXPECT_EQ(Layers().m_nShapeLayers, 1);
  EXPECT_EQ(Shape(0).fillColour, kBlue);
  // Name 0 is the one layer, so Settings and the highlight act on it.
  EXPECT_EQ(settings.shapeFileNames, std::vector<std::string>{island});
  EXPECT_EQ(settings.shapeFileCount, 1);
}

TEST_F(ShapeCommandsTest, TheLoadersListIsLoadedInOrderAndAFailingFileIsReported) {
  const std::string a = Layer("a", SHPT_POLYGON), c = Layer("c", SHPT_ARC);
  dialogs.loaderAccepts = true;
  dialogs.loaderChoice = {a, folder.File("broken"), c};
  // The file exists but has no .shx beside it, which is the error the message names.
  folder.Write("broken.shp", "x");
  platform.QueueFileName(a + ".shp");
  platform.ExpectNotice();
  commands.OnFileImportShapeFile();
  ASSERT_EQ(platform.Messages().size(), 1u);
  EXPECT_EQ(platform.Messages()[0].text, "ERROR: The file broken.shx cannot be found!");
  ASSERT_EQ(platform.ProgressBars().size(), 1u);
  EXPECT_EQ(platform.ProgressBars()[0].caption, "Loading Shapes...");
  EXPECT_EQ(platform.ProgressBars()[0].rangeMax, 3);
  // The bar steps once per listed file, including the one that fails.
  EXPECT_EQ(platform.ProgressBars()[0].steps, 3);
  // The failed file keeps its place in the path list, while only a and c contribute shapes: 2 + 2
  // = 4.
  EXPECT_EQ(state.m_shapePaths, dialogs.loaderChoice);
  EXPECT_EQ(Layers().m_nShapeCount, 4);
  EXPECT_EQ(Shape(0).fillColour, kBlue);
  // Index 2 is the first record of c. It is red, the second layer's colour, although c is third in
  // the list: the failed file uses up no colour.
  EXPECT_EQ(Shape(2).lineColour, kRed);
}

TEST_F(ShapeCommandsTest, SettingsRecolourTheLayerAndPullItToTheTop) {
  ASSERT_EQ(commands.LoadShapeFileLayer(Layer("a", SHPT_POLYGON) + ".shp", 0, 0), 1);
  ASSERT_EQ(commands.LoadShapeFileLayer(Layer("b", SHPT_POLYGON, 5) + ".shp", 1, 0), 1);
  settings.selectedShapeFile = 0;
  dialogs.settingsEdit = [](CLayerSettingsValues& values) {
    values.fillColour = 0x00ff00;
    values.OnPullToTop();
  };
  const int redraws = surface.redraws;
  commands.OnShapeSettings();
  EXPECT_EQ(dialogs.calls.back(), "RunLayerSettings(Settings for a)");
  ASSERT_EQ(Layers().m_nShapeCount, 4);
  // Pulling to the top moves a's two records to the end of the array. The layer numbers travel
  // with the shapes, so the array now reads 1, 1, 0, 0 and a layer's position no longer tells its
  // number.
  EXPECT_EQ(Shape(0).layerNumber, 1);
  EXPECT_EQ(Shape(1).layerNumber, 1);
  EXPECT_EQ(Shape(2).layerNumber, 0);
  EXPECT_EQ(Shape(3).fillColour, 0x00ff00);
  // Index 0 is now b's first record, still in the colour it was loaded with.
  EXPECT_EQ(Shape(0).fillColour, kRed);
  EXPECT_EQ(surface.redraws, redraws + 1);

  // The last layer pulled up stays where it is; a cancelled dialog changes nothing.
  commands.OnShapeSettings();
  EXPECT_EQ(Shape(3).layerNumber, 0);
  dialogs.settingsAccepts = false;
  dialogs.settingsEdit = [](CLayerSettingsValues& values) { values.fillColour = 0; };
  commands.OnShapeSettings();
  EXPECT_EQ(Shape(3).fillColour, 0x00ff00);
  settings.selectedShapeFile = 7;  // no such layer
  // With an index beyond the loaded layers the dialog must not open at all, so the length of the
  // log is compared and not its last entry.
  const std::size_t calls = dialogs.calls.size();
  commands.OnShapeSettings();
  EXPECT_EQ(dialogs.calls.size(), calls);
}

TEST_F(ShapeCommandsTest, TheTableHighlightsItsRecordAndClearsTheLayerWhenItCloses) {
  ASSERT_EQ(commands.LoadShapeFileLayer(Layer("a", SHPT_POLYGON) + ".shp", 0, 0), 1);
  ASSERT_EQ(commands.LoadShapeFileLayer(Layer("b", SHPT_POLYGON, 20) + ".shp", 1, 0), 1);
  commands.OnShapeAttributes();  // no layer chosen in the tree
  EXPECT_TRUE(dialogs.calls.empty());
  settings.selectedShapeFile = 1;
  std::vector<int> highlighted;
  dialogs.whileTableOpen = [&](const std::function<void()>& highlight) {
    // selectedShape counts from one within the layer. The first layer holds indices 0 and 1, so
    // record 2 of the second layer is index 1 * 2 + 2 - 1 = 3.
    settings.selectedShape = 2;  // the grid's second row
    highlight();
    for (const CShapeObject& shape : Layers().m_pShapes) highlighted.push_back(shape.highlighted);
  };
  commands.OnShapeAttributes();
  // The 0 says that no record is preselected when the table is opened by the command, and the 2 is
  // the layer's record count.
  EXPECT_EQ(dialogs.calls, std::vector<std::string>{"RunAttributesTable(b, 0, 2)"});
  EXPECT_EQ(highlighted, (std::vector<int>{0, 0, 0, 1}));
  for (const CShapeObject& shape : Layers().m_pShapes) EXPECT_EQ(shape.highlighted, 0);
  EXPECT_EQ(settings.selectedShape, -1);

  // A listed file that can no longer be opened shows nothing.
  std::filesystem::remove(folder.File("b.dbf"));
  // A leftover selection is planted so that the later -1 proves it is reset even when the table
  // cannot open.
  settings.selectedShape = 4;
  commands.OpenAttributesTable(1, 1);
  EXPECT_EQ(dialogs.calls.size(), 1u);
  EXPECT_EQ(settings.selectedShape, -1);
}

TEST_F(ShapeCommandsTest, TheCommandsAreRegisteredUnderTheirIds) {
  CCommandRouter router;
  commands.Register(router);
  for (int id : {kFileImportShapeFile, kShapeAttributes, kShapeSettings})
    EXPECT_TRUE(router.IsBuilt(id)) << id;
  // An empty answer stands for a cancelled file dialog. The command still counts as executed, but
  // it stops before the loader dialog, which would have left an entry in the log.
  platform.QueueFileName(std::nullopt);
  EXPECT_TRUE(router.Execute(kFileImportShapeFile));  // cancelled: nothing happens
  EXPECT_TRUE(dialogs.calls.empty());
}

}  // namespace
