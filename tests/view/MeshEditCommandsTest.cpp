// The "Mesh Editing" bar's tool commands over the in-memory 8 x 5 case: their update rule, the
// modes they set, and their tools driven through the mouse dispatch at window points of a fake
// window (so the press and the release reach the edits as model points).

#include "view/MeshEditCommands.h"

#include <gtest/gtest.h>

#include <cmath>

#include "FakeMouseHost.h"
#include "MeshEditWorld.h"
#include "model/ModelMode.h"
#include "view/CommandCatalogue.h"
#include "view/CommandIds.h"
#include "view/CommandRouter.h"
#include "view/ImagePlacement.h"
#include "view/MouseDispatch.h"
#include "view/ZoomCommands.h"
#include "view/tools/ToolTable.h"

namespace {

using C = CMeshEditCase;

// Pairs a command with the tool mode it must set, so the tests can loop over the whole family
// instead of repeating themselves.
struct ToolCommand {
  int id;
  int mode;
};
// Move K Line is left out because it is never enabled; it has a test of its own.
constexpr ToolCommand kCommands[] = {{kAddILine, kToolAddILine},  {kDeleteILine, kToolDeleteILine},
                                     {kAddJLine, kToolAddJLine},  {kDeleteJLine, kToolDeleteJLine},
                                     {kMoveNode, kToolMoveNode},  {kMoveILine, kToolMoveILine},
                                     {kMoveJLine, kToolMoveJLine}};

class MeshEditCommandsTest : public testing::Test {
 protected:
  // Both registrations are needed: the router finds the commands that choose a mode, and the table
  // gives the mouse dispatch the tool for that mode.
  MeshEditCommandsTest() {
    world.commands.Register(router);
    world.commands.RegisterTools(table);
  }

  // Asks the router as a toolbar would, and hands back the enabled and checked state it filled in.
  CCmdUI Update(int id) {
    CCmdUI ui(id);
    router.Update(ui);
    return ui;
  }
  // The window point of a model point.
  CPixelPoint At(const CPoint3& p) {
    // The surface works relative to the origin, so it is taken off first. The result is whole
    // pixels, which limits how exactly a click can hit a model point.
    int x = 0, y = 0;
    world.surface.WorldToScreen(p.x - C::kOriginX, p.y - C::kOriginY, x, y);
    return {x, y};
  }
  // A full press, move and release. Equal points make a plain click, different ones a drag.
  void Click(CPixelPoint from, CPixelPoint to) {
    dispatch.OnLButtonDown(from.x, from.y);
    dispatch.OnMouseMove(to.x, to.y, true);
    dispatch.OnLButtonUp(to.x, to.y);
  }

  // Members are built in this order, and the later ones hold references to the earlier: c points
  // into world, zoom uses c and placement, and dispatch uses table, zoom and mouseHost. Reordering
  // them would bind references to objects not yet constructed.
  CMeshEditWorld world;
  CMeshEditCase& c = world.edited;
  CCommandRouter router;
  CToolTable table;
  CImagePlacement placement;
  CZoomCommands zoom{c.context, world.state, placement, world.toolState};
  CFakeMouseHost mouseHost{world.surface};
  CMouseDispatch dispatch{c.context, world.state, world.toolState, table, zoom, mouseHost};
};

TEST_F(MeshEditCommandsTest, EachToolCommandSetsItsModeAndIsCheckedOnlyThere) {
  for (const ToolCommand& command : kCommands) {
    ASSERT_TRUE(router.Execute(command.id));
    EXPECT_EQ(world.toolState.m_nToolMode, command.mode);
    // Asks all the commands after each choice, which proves that exactly one is checked and that
    // the previous one lost its mark.
    for (const ToolCommand& other : kCommands) {
      const CCmdUI ui = Update(other.id);
      EXPECT_TRUE(ui.IsEnabled());
      EXPECT_EQ(ui.IsChecked(), other.id == command.id) << other.id << " in " << command.mode;
    }
    // Choosing it again keeps the mode: the commands never toggle.
    router.Execute(command.id);
    EXPECT_EQ(world.toolState.m_nToolMode, command.mode);
  }
}

TEST_F(MeshEditCommandsTest, ToolCommandsAreDisabledWithoutDataAndOnAnElevationModel) {
  // The Add I Line mode stays on throughout, so on an elevation model its command must lose the
  // check mark too, not only become disabled.
  world.toolState.m_nToolMode = kToolAddILine;
  for (int mode : {NumberOf(ModelMode::TwoD), NumberOf(ModelMode::ThreeD)})
    for (const ToolCommand& command : kCommands) {
      world.settings.modelMode = mode;
      EXPECT_TRUE(Update(command.id).IsEnabled());
    }
  world.settings.modelMode = NumberOf(ModelMode::DigitalElevationModel);
  for (const ToolCommand& command : kCommands) {
    EXPECT_FALSE(Update(command.id).IsEnabled());
    EXPECT_FALSE(Update(command.id).IsChecked());
  }
  // Back to a mode that allows the tools, so that only the missing data can disable them now.
  world.settings.modelMode = NumberOf(ModelMode::TwoD);
  world.settings.dataLoaded = 0;
  for (const ToolCommand& command : kCommands) EXPECT_FALSE(Update(command.id).IsEnabled());
  EXPECT_FALSE(Update(kUndo).IsEnabled());
  EXPECT_FALSE(Update(kRestorePreviousUndo).IsEnabled());
}

TEST_F(MeshEditCommandsTest, MoveKLineIsNeverOfferedAndAlwaysDisabled) {
  // The mode is forced by hand, since no command can be expected to set it. Even then the command
  // stays disabled; its catalogue entry exists but is not offered, and no tool answers to the
  // mode.
  world.toolState.m_nToolMode = kToolMoveKLine;
  EXPECT_FALSE(Update(kMoveKLine).IsEnabled());
  const CommandInfo* info = CommandCatalogue::Find(kMoveKLine);
  ASSERT_NE(info, nullptr);
  EXPECT_FALSE(info->offered);
  EXPECT_EQ(table.Find(kToolMoveKLine), nullptr);
}

TEST_F(MeshEditCommandsTest, EveryToolOfTheFamilyIsInTheTableWithTheRectangleAmongThem) {
  for (const ToolCommand& command : kCommands) EXPECT_NE(table.Find(command.mode), nullptr);
  EXPECT_NE(table.Find(kToolRectangularMesh), nullptr);
}

// The tool is not used up by a click: the columns go from 8 to 9 to 10, with one edit counted for
// each.
TEST_F(MeshEditCommandsTest, ClicksInTheAddToolAddALineEachAndTheToolStaysOn) {
  router.Execute(kAddILine);
  const CPixelPoint inCell = At(c.PointInCell(2, 1, 0.5, 0.5));
  Click(inCell, inCell);
  EXPECT_EQ(c.mesh->ni, C::kNI + 1);
  EXPECT_EQ(world.toolState.m_nToolMode, int{kToolAddILine});
  Click(At(c.PointInCell(5, 1, 0.5, 0.5)), At(c.PointInCell(5, 1, 0.5, 0.5)));
  EXPECT_EQ(c.mesh->ni, C::kNI + 2);
  EXPECT_EQ(world.counters.m_nEditCount, 2);
  // Outside the mesh: nothing.
  Click({1, 1}, {1, 1});
  EXPECT_EQ(world.counters.m_nEditCount, 2);
}

TEST_F(MeshEditCommandsTest, AMoveDragTakesTheLineUnderThePressToTheRelease) {
  router.Execute(kMoveJLine);
  // A copy, because after the move the same node is found under another index.
  const CMeshNode target = c.mesh->Node(3, 2);
  // The press beside row 1 of the mesh, the release half way into the cell above row 2.
  Click(At(c.PointInCell(3, 1, 0.5, 0.1)), At(c.PointInCell(3, 2, 0.5, 0.5)));
  // A move takes a line out and puts one in, so the row count stays at 5. Row 1 leaves, old row 2
  // slides into its place, and the moved line lands between old rows 2 and 3.
  EXPECT_EQ(c.mesh->nj, C::kNJ);
  EXPECT_EQ(world.counters.m_nEditCount, 1);
  EXPECT_EQ(c.mesh->Node(3, 1).x, target.x);  // row 2 moved down to index 1
  const CUndoRecord* record = c.caseData->GetUndoRecord("Edit_1");
  EXPECT_EQ(record->kind, CUndoRecord::kMoveJLine);
  EXPECT_EQ(record->lineJ, 1);
}

TEST_F(MeshEditCommandsTest, AMoveNodeDragMovesTheNodeUnderThePress) {
  router.Execute(kMoveNode);
  const CMeshNode node = c.mesh->Node(4, 3);
  const CPoint3 to = c.PointInCell(4, 3, 0.4, 0.3);
  Click(At({node.x, node.y, 0.0}), At(to));
  // The release is measured in whole pixels of half a metre.
  EXPECT_NEAR(c.mesh->Node(4, 3).x, to.x, 0.5);
  EXPECT_NEAR(c.mesh->Node(4, 3).y, to.y, 0.5);
  // A drag has only a plan position to give, so the node keeps its height.
  EXPECT_EQ(c.mesh->Node(4, 3).z, node.z);
  EXPECT_EQ(world.toolState.m_nToolMode, int{kToolMoveNode});
}

}  // namespace
