// The hydraulic-structure and point-discharge tools over a 6 x 11 case: kinds as the .ldk
// lists them, the refusals, the delete questions and the files rewritten after each, the option
// asked with the pick's shape, the point-discharge dialog's ordinates, blocks that may or may
// not share nodes, and "No Discharge" withdrawing the one just added.

#include "view/StructureTools.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoundaryToolsCase.h"
#include "formats/OneLineDikeFile.h"
#include "formats/PointDischargeFile.h"
#include "model/DataSet.h"
#include "model/GlobalSettings.h"
#include "project/Project.h"
#include "view/CommandIds.h"
#include "view/CommandRouter.h"
#include "view/ToolMode.h"
#include "view/tools/ToolTable.h"

namespace {

// Adds, selects and deletes structures and point discharges by calling the tools at node
// positions, then compares the segment groups in memory with the files read back from the case. A
// range reads as kind, i1, j1, i2, j2, with the kind negative and the newest segment first.
class StructureToolsTest : public BoundaryToolsCase {
 protected:
  StructureToolsTest() { tools.Register(router); }

  // The first press sets one end and the second completes the pick, so the question, any refusal
  // and the file writing all fall into the second call. No command is run first, so the tool stage
  // must be 0 on entry.
  void AddStructure(int i1, int j1, int i2, int j2) {
    tools.AddHydraulicStructureAt(AtNode(i1, j1));
    tools.AddHydraulicStructureAt(AtNode(i2, j2));
  }
  void AddDischarge(int i1, int j1, int i2, int j2) {
    // Running the command sets the tool stage back to 0, so the next press counts as the first
    // corner.
    router.Execute(kAddPointDischarge);
    tools.AddPointDischargeAt(AtNode(i1, j1));
    tools.AddPointDischargeAt(AtNode(i2, j2));
  }
  // Reads the .ldk back through the file reader, so the expectations cover what was written and
  // not only what is in memory.
  OneLineDikeFileContent Dikes() {
    auto read = ReadOneLineDikeFile(CaseFile(".ldk"), {kNI, kNJ});
    EXPECT_TRUE(read.Ok());
    return read.record;
  }
  std::size_t DischargesInFile() {
    auto read = ReadPointDischargeFile(CaseFile(".pdis"), {kNI, kNJ});
    EXPECT_TRUE(read.Ok());
    return read.record.discharges.size();
  }
  void ExpectLast(const std::string& text, const std::string& caption, MessageIcon icon) {
    // A fatal assertion leaves only this helper; it is here so that back() is not called on an
    // empty list.
    ASSERT_FALSE(platform.Messages().empty());
    EXPECT_EQ(platform.Messages().back().text, text);
    EXPECT_EQ(platform.Messages().back().caption, caption);
    EXPECT_EQ(platform.Messages().back().icon, icon);
  }

  CStructureTools tools{context, state, toolState, boundary, reload, display, dialogs};
  CCommandRouter router;
};

}  // namespace

TEST_F(StructureToolsTest, TheChosenKindIsStoredNegativeAndListedAsDikeOrBrinkLine) {
  ASSERT_TRUE(Show());
  AddStructure(2, 1, 2, 6);
  // The 0 tells the option dialog that the pick lies along one grid line; a pick spanning both
  // directions passes 1.
  EXPECT_EQ(dialogs.calls, std::vector<std::string>{"option 0"});
  EXPECT_EQ(Ranges(Group("OneLineDike")), std::vector<std::string>{"-1 2 1 2 6"});
  EXPECT_EQ(Dikes().dikes, (std::vector<NodeRange>{{2, 1, 2, 6}}));
  EXPECT_EQ(toolState.m_nToolStage, 0);
  EXPECT_FALSE(Highlighted());

  dialogs.structureAnswer = 2;
  AddStructure(1, 8, 4, 8);  // interior nodes are no obstacle
  // The new structure goes to the front of the group. Answer 2 is stored as -2 and written among
  // the brink lines, while the -1 stays among the dikes.
  EXPECT_EQ(Ranges(Group("OneLineDike")), (std::vector<std::string>{"-2 1 8 4 8", "-1 2 1 2 6"}));
  EXPECT_EQ(Dikes().dikes, (std::vector<NodeRange>{{2, 1, 2, 6}}));
  EXPECT_EQ(Dikes().brinkLines, (std::vector<NodeRange>{{1, 8, 4, 8}}));
  EXPECT_EQ(Layer()->GetRecordTable().GetCount(), 2);
}

TEST_F(StructureToolsTest, RefusedPicksShowTheirFileErrorAndCancelAddsNothing) {
  ASSERT_TRUE(Show());
  AddStructure(2, 1, 2, 6);
  const struct {
    int i1, j1, i2, j2;
    const char* text;
    int twoDimensional;
  } cases[] = {
      {1, 2, 3, 5, "One Line Dike must be along constant I or J line.", 1},
      {3, 3, 3, 3, "One Line Dike must be along constant I or J line.", 0},
      {3, 3, 3, 4, "One Line Dike must contain at least three nodes.", 0},
      {2, 6, 2, 9, "One Line Dike must not be overlapping.", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    dialogs.calls.clear();
    platform.ExpectNotice();
    AddStructure(c.i1, c.j1, c.i2, c.j2);
    // The option is asked even for a pick that is then refused, so the checks come after the
    // dialog.
    EXPECT_EQ(dialogs.calls,
              std::vector<std::string>{"option " + std::to_string(c.twoDimensional)});
    ExpectLast(c.text, "QOVA_GUI-File Error", MessageIcon::Exclamation);
    EXPECT_EQ(toolState.m_nToolStage, 0);
    EXPECT_FALSE(Highlighted());
  }
  dialogs.structureAnswer = std::nullopt;
  // This line would pass every check above, so only the cancelled dialog keeps it out.
  AddStructure(4, 1, 4, 6);
  EXPECT_EQ(Ranges(Group("OneLineDike")), std::vector<std::string>{"-1 2 1 2 6"});
}

TEST_F(StructureToolsTest, DeleteAsksAtTheNearestNodeAndRewritesBothFilesEvenOnEmptySpace) {
  ASSERT_TRUE(Show());
  AddStructure(2, 1, 2, 6);
  // With the files gone, finding them afterwards proves that they were written again.
  RemoveCaseFiles();
  // No structure passes through this node, so no question is asked and no answer is queued.
  tools.DeleteHydraulicStructureAt(AtNode(4, 9));
  EXPECT_TRUE(Exists(".ldk"));
  EXPECT_TRUE(Exists(".levee"));
  EXPECT_EQ(Ranges(Group("OneLineDike")).size(), 1u);

  platform.QueueAnswer(MessageAnswer::No);
  const CMeshNode& node = Mesh()->Node(2, 4);
  // Off the node by (3, -2), yet still nearest to (2, 4), an inner node of the line: any node
  // along a structure picks it, not just its ends.
  tools.DeleteHydraulicStructureAt(At(node.x + 3.0, node.y - 2.0));
  ExpectLast("Are you sure you want to delete the selected hydraulic structure?",
             "QOVA-GUI-Question", MessageIcon::Question);
  EXPECT_EQ(Ranges(Group("OneLineDike")).size(), 1u);
  platform.QueueAnswer(MessageAnswer::Yes);
  tools.DeleteHydraulicStructureAt(At(node.x + 3.0, node.y - 2.0));
  EXPECT_TRUE(Ranges(Group("OneLineDike")).empty());
  EXPECT_EQ(Layer()->GetRecordTable().GetCount(), 0);
}

TEST_F(StructureToolsTest, AOneNodeDischargeOpensWithTenOrdinatesAndIsWrittenToThePdis) {
  ASSERT_TRUE(Show());
  // Both presses on the same node are allowed here, unlike for a structure, which needs at least
  // three nodes.
  AddDischarge(3, 4, 3, 4);
  EXPECT_EQ(dialogs.calls, std::vector<std::string>{"point discharge 10"});
  EXPECT_EQ(Ranges(Group("POINTDISCHARGE")), std::vector<std::string>{"-1 3 4 3 4"});
  EXPECT_EQ(DischargesInFile(), 1u);
  EXPECT_TRUE(Highlighted()) << "a kept point discharge stays highlighted";
  EXPECT_EQ(toolState.m_nToolStage, 0);

  // Selecting it, at its node, opens it again and writes nothing.
  RemoveCaseFiles();
  // The log and the files are emptied first, so whatever appears next comes from the selection
  // alone.
  dialogs.calls.clear();
  tools.SelectPointDischargeAt(AtNode(3, 4));
  EXPECT_EQ(dialogs.calls, std::vector<std::string>{"point discharge 10"});
  EXPECT_FALSE(Highlighted());
  EXPECT_TRUE(CaseFiles().empty());
  dialogs.calls.clear();
  tools.SelectPointDischargeAt(AtNode(1, 1));
  EXPECT_TRUE(dialogs.calls.empty());
}

TEST_F(StructureToolsTest, TheSameBlockIsAcceptedAgainAndAPartialOverlapRefused) {
  ASSERT_TRUE(Show());
  AddDischarge(1, 2, 3, 4);
  dialogs.typeAnswer = 3;
  // Picked from the opposite corner. The corners are put in order before blocks are compared, so
  // (3, 4)-(1, 2) equals (1, 2)-(3, 4), and both records stay with their own kinds.
  AddDischarge(3, 4, 1, 2);
  EXPECT_EQ(Ranges(Group("POINTDISCHARGE")),
            (std::vector<std::string>{"-3 1 2 3 4", "-1 1 2 3 4"}));
  platform.ExpectNotice();
  dialogs.calls.clear();
  // Shares only node (3, 4) with the existing block, and one node is enough to refuse it. Unlike a
  // structure, it is refused before any dialog opens.
  AddDischarge(3, 4, 4, 6);
  ExpectLast("Point discharge must not be overlapped!", "QOVA_GUI-File Error",
             MessageIcon::Exclamation);
  EXPECT_TRUE(dialogs.calls.empty());
  EXPECT_FALSE(Highlighted());
  EXPECT_EQ(toolState.m_nToolStage, 0);
  EXPECT_EQ(DischargesInFile(), 2u);
}

TEST_F(StructureToolsTest, NoDischargeWithdrawsTheOneJustAddedAndTheFileIsWrittenAgain) {
  ASSERT_TRUE(Show());
  AddDischarge(1, 2, 3, 4);
  // The pointer is kept because both blocks have the same corners: comparing ranges alone could
  // not tell whether the older segment or its twin was withdrawn.
  CNodeStringSegment* kept = Group("POINTDISCHARGE")->GetHead();
  RemoveCaseFiles();
  // Answer 0 is "No Discharge". The segment is added at the front before the dialog asks, so
  // giving it up must remove the head and leave the one behind it.
  dialogs.typeAnswer = 0;
  AddDischarge(1, 2, 3, 4);  // the same block, given up
  EXPECT_EQ(Ranges(Group("POINTDISCHARGE")), std::vector<std::string>{"-1 1 2 3 4"});
  EXPECT_EQ(Group("POINTDISCHARGE")->GetHead(), kept);
  EXPECT_EQ(DischargesInFile(), 1u);
  EXPECT_FALSE(Highlighted());
}

TEST_F(StructureToolsTest, DeletePointDischargeAsksAtTheNearestNodeAndRewritesThePdis) {
  ASSERT_TRUE(Show());
  AddDischarge(3, 4, 3, 4);
  RemoveCaseFiles();
  tools.DeletePointDischargeAt(AtNode(1, 8));
  // The press hit nothing, yet the file is back with its one discharge: the rewrite does not
  // depend on a deletion.
  EXPECT_EQ(DischargesInFile(), 1u);
  platform.QueueAnswer(MessageAnswer::Yes);
  const CMeshNode& node = Mesh()->Node(3, 4);
  tools.DeletePointDischargeAt(At(node.x - 2.5, node.y + 3.0));
  ExpectLast("Are you sure you want to delete the selected point discharge?", "QOVA-GUI-Question",
             MessageIcon::Question);
  EXPECT_TRUE(Ranges(Group("POINTDISCHARGE")).empty());
  EXPECT_EQ(DischargesInFile(), 0u);
}

TEST_F(StructureToolsTest, AddedStructuresArePickedAtOnceOnAShiftedOrRotatedMesh) {
  // The second transform is a true rotation, since 0.8 * 0.8 + 0.6 * 0.6 = 1; the first only
  // shifts.
  const struct {
    double cosine, sine;
    int rotated;
  } transforms[] = {{1.0, 0.0, 0}, {0.8, 0.6, 1}};
  for (const auto& t : transforms) {
    SCOPED_TRACE(t.rotated);
    ASSERT_TRUE(Show());
    // Set after Show and before the first pick, so adding, selecting and deleting all work under
    // the same transform.
    settings.geoCos = t.cosine, settings.geoSin = t.sine;
    settings.geoX0 = 500.0, settings.geoY0 = -300.0;
    settings.meshRotated = t.rotated;
    settings.originX = 900.0, settings.originY = 1900.0;
    AddStructure(2, 1, 2, 6);
    AddDischarge(3, 7, 4, 8);
    dialogs.calls.clear();
    // The block is selected at one corner and later deleted at the other, and the dike is hit at
    // an inner node.
    tools.SelectPointDischargeAt(AtNode(4, 8));
    EXPECT_EQ(dialogs.calls, std::vector<std::string>{"point discharge 10"});
    platform.QueueAnswer(MessageAnswer::Yes);
    tools.DeleteHydraulicStructureAt(AtNode(2, 3));
    platform.QueueAnswer(MessageAnswer::Yes);
    tools.DeletePointDischargeAt(AtNode(3, 7));
    EXPECT_TRUE(Ranges(Group("OneLineDike")).empty());
    EXPECT_TRUE(Ranges(Group("POINTDISCHARGE")).empty());
    RemoveCaseFiles();
  }
}

TEST_F(StructureToolsTest, CommandsChooseTheirToolAndSelectHydraulicStructureHasNoTool) {
  const struct {
    int id, mode;
  } commands[] = {{kAddHydraulicStructure, kToolAddHydraulicStructure},
                  {kDeleteHydraulicStructure, kToolDeleteHydraulicStructure},
                  {kSelectHydraulicStructure, kToolSelectHydraulicStructure},
                  {kAddPointDischarge, kToolAddPointDischarge},
                  {kDeletePointDischarge, kToolDeletePointDischarge},
                  {kSelectPointDischarge, kToolSelectPointDischarge}};
  ASSERT_TRUE(Show());
  for (const auto& c : commands) {
    SCOPED_TRACE(c.id);
    // Stage 1 imitates a pick left half done. Only the add point discharge command starts over;
    // the other five leave the stage alone.
    toolState.m_nToolStage = 1;
    ASSERT_TRUE(router.Execute(c.id));
    EXPECT_EQ(toolState.m_nToolMode, c.mode);
    EXPECT_EQ(toolState.m_nToolStage, c.id == kAddPointDischarge ? 0 : 1);
    for (const auto& other : commands) {
      CCmdUI ui(other.id);
      router.Update(ui);
      EXPECT_TRUE(ui.IsEnabled());
      // Exactly one of the six is checked at a time, the one just run, even where no tool stands
      // behind the mode.
      EXPECT_EQ(ui.IsChecked(), other.id == c.id);
    }
  }
  CToolTable table;
  tools.RegisterTools(table);
  EXPECT_EQ(table.Find(kToolSelectHydraulicStructure), nullptr);
  EXPECT_NE(table.Find(kToolAddPointDischarge), nullptr);
  settings.dataLoaded = 0;
  CCmdUI ui(kAddPointDischarge);
  router.Update(ui);
  EXPECT_FALSE(ui.IsEnabled());
}
