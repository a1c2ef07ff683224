// The monitor-point commands and tools over the small turned probe case: each click writes the
// case's monitor-point file at once (byte for byte), the same node twice is one point, the last
// delete ends the tool, a first delete keeps the file's other points, grid-line edits move the
// points, clicks outside the mesh take the nearest node, a refused file adds nothing and a file
// that cannot be written says so and keeps the old one.

#include "view/MonitorPointTools.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "FakeViewSurface.h"
#include "ProbeCase.h"
#include "SettingsScope.h"
#include "TempFolder.h"
#include "TestPlatform.h"
#include "model/NodeList.h"
#include "render/PlotLayer.h"
#include "render/PlotLayerGroup.h"
#include "render/Scene.h"
#include "view/CommandIds.h"
#include "view/CommandRouter.h"
#include "view/MonitorPointIndexing.h"
#include "view/ViewContext.h"
#include "view/ViewState.h"
#include "view/tools/ToolTable.h"

namespace {

// The origin is not zero, so a stored position (model minus origin) never equals the model
// coordinate and a dropped subtraction fails the position checks.
constexpr double kOriginX = 90.0, kOriginY = 190.0, kOriginZ = 5.0;

// The members are built in the order of their declarations, not of the initializer list, so that
// order carries the dependencies: the folder before the base path, the store before the probe
// case, the context before the indexing, and the indexing before the tools. Moving a declaration
// up can hand a constructor a member that does not exist yet.
class MonitorPointToolsTest : public testing::Test {
 protected:
  MonitorPointToolsTest()
      : settings(*m_scope),
        base(folder.File("river")),
        probeCase(*store.AddCaseData(base, 0), base),
        context{&settings, &store, nullptr, &scene, &surface, nullptr},
        indexing(context, state),
        tools(context, state, toolState, indexing) {
    settings.projectBasePath = base;
    settings.meshRunName = "1";
    settings.dataLoaded = 1;
    settings.originX = kOriginX, settings.originY = kOriginY, settings.originZ = kOriginZ;
    // MonFile() lies in this folder, whose suffix repeats meshRunName. An ofstream makes no
    // folders, so without this step WriteFile would write nothing.
    std::filesystem::create_directories(base + "_1");
    layer = scene.AddLayerGroup("river", 0)->AddLayer("river", 0);
    layer->Initialize("river", 0, 0);
    tools.Register(router);
    tools.RegisterTools(table);
  }

  std::string MonFile() const { return base + "_1/river.mon"; }
  // Binary mode keeps line ends as they are on disk, which the byte for byte checks need. A file
  // that does not exist reads as an empty string, the same as an empty file.
  std::string FileText() const {
    std::ifstream in(MonFile(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  void WriteFile(const std::string& text) const {
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next command reads it. An existing file is replaced, not extended.
    std::ofstream(MonFile(), std::ios::binary) << text;
  }
  CNodeList& Monitor() { return *layer->GetNodeList("Monitor"); }
  // A model point a little off node (i, j), 0-based.
  void ClickNear(int i, int j, bool add = true) {
    // The click is in model coordinates, with the origin still in them, and misses the node by 0.2
    // and 0.1 so that the tool has to search for it. It calls the tool directly, past the router,
    // so a test runs the command itself when it needs the mode or the file's points.
    const double x = CProbeCase::X(i, j) + 0.2, y = CProbeCase::Y(i, j) - 0.1;
    add ? tools.AddMonitorPointAt(x, y) : tools.DeleteMonitorPointAt(x, y);
  }

  CTestPlatform platform;
  CSettingsScope m_scope;
  CGlobalSettings& settings;
  CTempFolder folder;
  std::string base;
  CCaseDataList store;
  CProbeCase probeCase;
  CScene scene;
  CFakeViewSurface surface;
  CViewState state;
  CToolState toolState;
  CViewContext context;
  CMonitorPointIndexing indexing;
  CMonitorPointTools tools;
  CCommandRouter router;
  CToolTable table;
  CPlotLayer* layer = nullptr;
};

TEST_F(MonitorPointToolsTest, EachClickWritesTheFileMostRecentFirstByteForByte) {
  ASSERT_TRUE(router.Execute(kAddMonitorPoint));
  EXPECT_EQ(toolState.m_nToolMode, kToolAddMonitorPoint);
  EXPECT_EQ(layer->Style().nodeLists, 1);
  EXPECT_NE(table.Find(kToolAddMonitorPoint), nullptr);
  EXPECT_NE(table.Find(kToolDeleteMonitorPoint), nullptr);
  ClickNear(1, 0);  // I = 2, J = 1
  // The first line is the number of points, then one line per point holds I, a tab and J, both
  // counted from 1.
  EXPECT_EQ(FileText(), "1\n2\t1\n");
  ClickNear(3, 2);  // I = 4, J = 3
  EXPECT_EQ(FileText(), "2\n4\t3\n2\t1\n");
  const CNodePoint& head = *Monitor().GetHead();
  EXPECT_EQ(head.GetGridIndex(), 2 * CProbeCase::kNI + 4);
  EXPECT_DOUBLE_EQ(head.GetX(), CProbeCase::X(3, 2) - kOriginX);
  EXPECT_DOUBLE_EQ(head.GetY(), CProbeCase::Y(3, 2) - kOriginY);
  EXPECT_DOUBLE_EQ(head.GetZ(), CProbeCase::Z(3, 2) - kOriginZ);
}

TEST_F(MonitorPointToolsTest, TheSameNodeTwiceIsOnePointAndOneLine) {
  router.Execute(kAddMonitorPoint);
  ClickNear(2, 1);
  ClickNear(2, 1);
  EXPECT_EQ(Monitor().GetCount(), 1);
  EXPECT_EQ(FileText(), "1\n3\t2\n");
}

TEST_F(MonitorPointToolsTest, AClickOutsideTheMeshTakesTheNearestNode) {
  router.Execute(kAddMonitorPoint);
  tools.AddMonitorPointAt(CProbeCase::X(3, 0) + 50.0, CProbeCase::Y(3, 0) - 40.0);
  EXPECT_EQ(FileText(), "1\n4\t1\n");
}

TEST_F(MonitorPointToolsTest, AddMonitorPointReadsTheFileAndEmptiesTheProbeLists) {
  // The file has to be there before the command runs, because the command is what reads it.
  WriteFile("2\n1\t1\n3\t2\n");
  // A node is put in first, so that the count of 0 below shows the command emptied the list.
  layer->GetNodeList("ExtractData")->AddNode(1, 1, 1, 1);
  router.Execute(kAddMonitorPoint);
  EXPECT_EQ(Monitor().GetCount(), 2);
  EXPECT_EQ(layer->GetNodeList("ExtractData")->GetCount(), 0);
  EXPECT_EQ(layer->GetNodeList("Probe")->GetCount(), 0);
  // Placed on their nodes.
  for (const CNodePoint& point : Monitor())
    EXPECT_DOUBLE_EQ(point.GetX(), CProbeCase::X(point.GetI() - 1, point.GetJ() - 1) - kOriginX);
}

TEST_F(MonitorPointToolsTest, DeletingTheLastPointEndsTheToolAndLeavesAFileOfNone) {
  router.Execute(kAddMonitorPoint);
  ClickNear(0, 0);
  ASSERT_TRUE(router.Execute(kDeleteMonitorPoint));
  EXPECT_EQ(toolState.m_nToolMode, kToolDeleteMonitorPoint);
  ClickNear(0, 0, false);
  EXPECT_EQ(toolState.m_nToolMode, kToolNone);
  // The file is kept with a count of 0 and is not removed.
  EXPECT_EQ(FileText(), "0\n");
}

TEST_F(MonitorPointToolsTest, AFirstDeleteKeepsTheFilesOtherPoints) {
  // No add command runs first, so the list that the delete works on must come from this file.
  // Reading puts each line at the head, giving 4 3, 3 2, 1 1; node (2, 1) is I = 3, J = 2, and
  // taking it out leaves 4 3, 1 1.
  WriteFile("3\n1\t1\n3\t2\n4\t3\n");
  router.Execute(kDeleteMonitorPoint);
  ClickNear(2, 1, false);
  EXPECT_EQ(FileText(), "2\n4\t3\n1\t1\n") << "read with the last line at the head";
  EXPECT_EQ(toolState.m_nToolMode, kToolDeleteMonitorPoint);
}

TEST_F(MonitorPointToolsTest, DeletingWhereNoPointIsWritesTheListBackUnchanged) {
  router.Execute(kAddMonitorPoint);
  ClickNear(0, 0);
  router.Execute(kDeleteMonitorPoint);
  ClickNear(3, 2, false);
  EXPECT_EQ(Monitor().GetCount(), 1);
  EXPECT_EQ(FileText(), "1\n1\t1\n");
}

TEST_F(MonitorPointToolsTest, ARefusedFileKeepsItsMessageAndAddsNothing) {
  // The count promises two points but one line follows. The whole file is refused, so even its one
  // good line does not reach the list.
  WriteFile("2\n1\t1\n");
  platform.ExpectNotice();
  router.Execute(kAddMonitorPoint);
  ASSERT_EQ(platform.Messages().size(), 1u);
  EXPECT_EQ(platform.Messages()[0].text, "Fail to load .mon file !");
  EXPECT_EQ(platform.Messages()[0].caption, "QOVA_GUI-File Error");
  EXPECT_EQ(Monitor().GetCount(), 0);
}

TEST_F(MonitorPointToolsTest, AFileThatCannotBeWrittenIsToldAndTheOldOneStaysWhole) {
  WriteFile("1\n2\t2\n");
  router.Execute(kAddMonitorPoint);
  // The new file cannot be made beside the old one: a folder stands in its way.
  std::filesystem::create_directory(MonFile() + ".new");
  platform.ExpectNotice();
  ClickNear(0, 0);
  ASSERT_EQ(platform.Messages().size(), 1u);
  EXPECT_EQ(platform.Messages()[0].text, MonFile() + " could not be written.");
  EXPECT_EQ(platform.Messages()[0].caption, "QOVA_GUI-File Save Error");
  EXPECT_EQ(platform.Messages()[0].icon, MessageIcon::Exclamation);
  EXPECT_EQ(FileText(), "1\n2\t2\n");
}

TEST_F(MonitorPointToolsTest, SaveMonitorPointsShowsTheFilesPointsThenHidesThem) {
  WriteFile("1\n2\t3\n");
  ASSERT_TRUE(router.Execute(kSaveMonitorPoints));
  EXPECT_EQ(layer->Style().nodeLists, 1);
  EXPECT_EQ(Monitor().GetCount(), 1);
  // The count is taken after the first run, so the later comparison sees just the redraws that
  // hiding causes.
  const int draws = surface.redraws;
  router.Execute(kSaveMonitorPoints);
  EXPECT_EQ(layer->Style().nodeLists, 0);
  EXPECT_GT(surface.redraws, draws);
}

TEST_F(MonitorPointToolsTest, GridLineEditsMovePointsOnAndBack) {
  router.Execute(kAddMonitorPoint);
  ClickNear(2, 0);  // I = 3
  ClickNear(3, 1);  // I = 4
  // Deleting I line 1 (0-based) moves both back one line.
  tools.ReindexMonitorPoints(CMonitorPointIndexing::kILineDeleted, 1);
  EXPECT_EQ(FileText(), "2\n3\t2\n2\t1\n");
  // Inserting after I line 1 moves I = 3 on to 4 and keeps I = 2.
  tools.ReindexMonitorPoints(CMonitorPointIndexing::kILineInserted, 1);
  EXPECT_EQ(FileText(), "2\n4\t2\n2\t1\n");
}

TEST_F(MonitorPointToolsTest, TheCommandsWaitForDataAndCheckTheirTools) {
  for (int id : {kAddMonitorPoint, kDeleteMonitorPoint, kSaveMonitorPoints}) {
    settings.dataLoaded = 0;
    CCmdUI off(id);
    router.Update(off);
    EXPECT_FALSE(off.IsEnabled()) << id;
    settings.dataLoaded = 1;
    CCmdUI on(id);
    router.Update(on);
    EXPECT_TRUE(on.IsEnabled()) << id;
  }
  // The mode is set by hand with no command run, so the check marks must follow the tool mode and
  // not the last command.
  toolState.m_nToolMode = kToolDeleteMonitorPoint;
  CCmdUI add(kAddMonitorPoint), remove(kDeleteMonitorPoint);
  router.Update(add);
  router.Update(remove);
  EXPECT_FALSE(add.IsChecked());
  EXPECT_TRUE(remove.IsChecked());
}

}  // namespace
