// The shape pick of the select tool over two loaded layers (lines, then two polygons): a shape
// of the second layer is highlighted alone and its table opens at its record within that
// layer; a pick elsewhere moves the highlight, a pick on nothing takes it away and opens
// nothing; the selector presses pick their own kind.

#include "view/ShapePicking.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DisplayFamilies.h"
#include "FakeViewSurface.h"
#include "ShapeFixtures.h"
#include "TempFolder.h"
#include "TestPlatform.h"
#include "formats/ShapeFile.h"
#include "model/CaseData.h"
#include "model/GlobalSettings.h"
#include "project/Project.h"
#include "project/ProjectList.h"
#include "render/Scene.h"
#include "view/ShapeCommands.h"
#include "view/ShapeDialogsHost.h"
#include "view/ViewState.h"
#include "view/tools/IMouseTool.h"
#include "view/tools/ToolTable.h"

namespace {

// Only the table matters to picking, so it is logged as layer name and record; the other two
// dialogs answer as if cancelled.
class CTableRecorder : public IShapeDialogsHost {
 public:
  bool RunShapeFileLoader(const std::string&) override { return false; }
  bool RunLayerSettings(CLayerSettingsValues&) override { return false; }
  void RunAttributesTable(const CShapeFile&, int selectedRecord, const std::string& layerName,
                          std::function<void()>) override {
    tables.push_back(layerName + " " + std::to_string(selectedRecord));
    // Called before the table returns, since the highlight and the selected record can be seen
    // only until then: the selection is -1 once the command has finished.
    if (whileOpen) whileOpen();
  }

  std::vector<std::string> tables;
  std::function<void()> whileOpen;
};

// Loads a layer with one line and then a layer with two polygons. The shape array is therefore the
// line at 0, the left polygon at 1 and the right polygon at 2, which is the order Highlights
// reports.
class ShapePickingTest : public ::testing::Test {
 protected:
  ShapePickingTest() : m_previous(g_pGlobalSettings) {
    g_pGlobalSettings = &settings;
    base = folder.File("reach");
    settings.projectBasePath = base;
    settings.dataLoaded = 1;
    projects.AddProject(base, base);
    state.m_dXMin = -50.0, state.m_dXMax = 150.0, state.m_dYMin = -50.0, state.m_dYMax = 150.0;
    // The line runs from (100, 100) to (105, 105), far from both polygons, so no pick in these
    // tests comes near both kinds.
    ShapeRecordFixture bank{{0}, {100.0, 105.0}, {100.0, 105.0}, {}, {}};
    EXPECT_TRUE(WriteSimpleLayer(folder.File("banks"), SHPT_ARC, {bank}));
    ShapeRecordFixture left, right;
    AddRing(left, 0, 0, 10, 10, true);
    AddRing(right, 20, 0, 30, 10, true);
    EXPECT_TRUE(WriteSimpleLayer(folder.File("islands"), SHPT_POLYGON, {left, right}));
    EXPECT_EQ(shapes.LoadShapeFileLayer(folder.File("banks") + ".shp", 0, 0), 1);
    EXPECT_EQ(shapes.LoadShapeFileLayer(folder.File("islands") + ".shp", 1, 0), 1);
  }
  ~ShapePickingTest() override { g_pGlobalSettings = m_previous; }

  std::vector<int> Highlights() {
    std::vector<int> lit;
    for (const CShapeObject& shape : projects.GetProject(base)->Shapes().m_pShapes)
      lit.push_back(shape.highlighted);
    return lit;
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
  CTableRecorder dialogs;
  CDisplayFamilies shown{context, state};
  CShapeCommands shapes{context, state, shown.display, dialogs};
  CShapePicking picking{context, state, shapes};

 private:
  CGlobalSettings* m_previous;
};

TEST_F(ShapePickingTest, AShapeOfTheSecondLayerIsLitAloneAndItsTableOpensAtItsRecord) {
  ASSERT_TRUE(picking.HasShapes());
  std::vector<int> litWhileOpen;
  int recordWhileOpen = 0;
  // The captures are taken by reference and refilled each time a table opens, so the second pick
  // below overwrites what the first one left.
  dialogs.whileOpen = [&] {
    litWhileOpen = Highlights();
    recordWhileOpen = settings.selectedShape;
  };
  // x = 25 lies between 20 and 30, inside the right polygon: the second record of its layer and
  // the last shape in the array.
  picking.ShowShapeAttributesAt(25.0, 5.0, 0);
  EXPECT_EQ(dialogs.tables, std::vector<std::string>{"islands 2"});
  EXPECT_EQ(settings.selectedShapeFile, 1);
  EXPECT_EQ(recordWhileOpen, 2) << "the record within its layer, not the array index";
  EXPECT_EQ(litWhileOpen, (std::vector<int>{0, 0, 1}));
  EXPECT_EQ(settings.selectedShape, -1) << "after the table closes";

  // Picking the left polygon must also put out the right one, which the single 1 in the expected
  // list shows.
  picking.ShowShapeAttributesAt(5.0, 5.0, 0);
  EXPECT_EQ(litWhileOpen, (std::vector<int>{0, 1, 0}));
  EXPECT_EQ(dialogs.tables.back(), "islands 1");
}

TEST_F(ShapePickingTest, APickOnNothingTakesEveryHighlightAwayAndOpensNothing) {
  // The highlight is set by hand on a shape of the first layer, so clearing has to reach every
  // layer and not only the one picked last.
  projects.GetProject(base)->Shapes().m_pShapes[0].highlighted = 1;
  const int draws = surface.redraws;
  // (60, 60) is more than 50 units from every shape. The redraw is still needed, or the old
  // highlight would stay on the screen.
  picking.ShowShapeAttributesAt(60.0, 60.0, 0);
  EXPECT_TRUE(dialogs.tables.empty());
  EXPECT_EQ(Highlights(), (std::vector<int>{0, 0, 0}));
  EXPECT_GT(surface.redraws, draws);
}

TEST_F(ShapePickingTest, TheSelectorsPickOnlyTheirKind) {
  CToolTable table;
  picking.RegisterTools(table);
  CToolEvent event;
  // Both selectors get the same event, a point inside the right polygon, so the different results
  // come from the kind each one accepts.
  event.worldX = 25.0, event.worldY = 5.0;
  table.Find(kToolLineSelector)->OnPress(event);
  EXPECT_TRUE(dialogs.tables.empty()) << "no line there";
  table.Find(kToolPolygonSelector)->OnPress(event);
  EXPECT_EQ(dialogs.tables, std::vector<std::string>{"islands 2"});
}

}  // namespace
