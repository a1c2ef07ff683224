// Undo and Restore Previous Undo over the line and node edits of an 8 x 5 mesh of unequal,
// turned cells: the counters after each command, and that each command puts back exactly what
// its edit changed (nodes, values, whole node strings, monitor points), once.

#include "view/UndoHistory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MeshEditState.h"
#include "MeshEditWorld.h"
#include "model/NodeList.h"
#include "render/PlotLayer.h"
#include "view/CommandIds.h"
#include "view/CommandRouter.h"

namespace {

using C = CMeshEditCase;

// Drives line and node edits through the edit world, then sends Undo and Restore Previous Undo
// through the command router and compares whole case states and three counters. Each test starts
// with a new fixture, so edit numbers start again from zero. The expected counters follow one
// pattern: Undo of edit n leaves the current edit at n - 1 and the restore number at n, while
// Restore makes the old restore number current and adds one to it. The counters move even when the
// edit they pass needs no change, so the tests check counters and state separately.
class UndoHistoryTest : public testing::Test {
 protected:
  UndoHistoryTest() { world.commands.Register(router); }

  CaseState State() { return StateOf(c); }
  // The order is edit count, current edit, restore number; the triples expected below are read
  // that way.
  std::array<int, 3> Counters() const {
    const CEditCounters& s = world.counters;
    return {s.m_nEditCount, s.m_nCurrentEdit, s.m_nRedoEdit};
  }
  bool Enabled(int id) {
    CCmdUI ui(id);
    router.Update(ui);
    return ui.IsEnabled();
  }
  // A failed ASSERT here leaves only this helper, and the test carries on. Execute is expected to
  // return true even when there is nothing to undo, so state or counters have to show whether
  // anything happened.
  void Undo() { ASSERT_TRUE(router.Execute(kUndo)); }
  void Restore() { ASSERT_TRUE(router.Execute(kRestorePreviousUndo)); }

  CMeshEditWorld world;
  // Refers into world, so world must stay declared before it: members are initialised in
  // declaration order.
  CMeshEditCase& c = world.edited;
  CCommandRouter router;
};

TEST_F(UndoHistoryTest, TheCountersMoveAsEachCommandSays) {
  EXPECT_FALSE(Enabled(kUndo));
  EXPECT_FALSE(Enabled(kRestorePreviousUndo));
  world.Edit().AddLine(MeshDirection::I, c.PointInCell(2, 1, 0.5, 0.5));
  EXPECT_EQ(Counters(), (std::array<int, 3>{1, 1, 0}));
  world.Edit().MoveNode(c.PointInCell(3, 3, 0.1, 0.1), c.PointInCell(3, 3, 0.3, 0.3));
  world.Edit().DeleteLine(MeshDirection::J, c.PointInCell(2, 2, 0.5, 0.1));
  EXPECT_EQ(Counters(), (std::array<int, 3>{3, 3, 0}));
  EXPECT_TRUE(Enabled(kUndo));
  // With no Undo yet, Restore only moves the counters: nothing is undone to re-apply.
  EXPECT_TRUE(Enabled(kRestorePreviousUndo));
  const CaseState edited = State();
  Restore();
  // Restore took the old restore number 0 as the current edit and moved on to 1. A current edit of
  // 0 is what disables Undo, although three edits are still applied.
  EXPECT_EQ(Counters(), (std::array<int, 3>{3, 0, 1}));
  EXPECT_EQ(State(), edited);
  EXPECT_FALSE(Enabled(kUndo));
  // Restore of an applied edit changes nothing either.
  Restore();
  EXPECT_EQ(Counters(), (std::array<int, 3>{3, 1, 2}));
  EXPECT_EQ(State(), edited);
  // One past the three edits made, so no edit has this number and the command must be disabled.
  world.counters.m_nRedoEdit = 4;
  EXPECT_FALSE(Enabled(kRestorePreviousUndo));
}

TEST_F(UndoHistoryTest, ThreeUndosGoBackToTheStartAndRestoreReappliesTheFirstEdit) {
  const CaseState start = State();
  world.Edit().AddLine(MeshDirection::I, c.PointInCell(2, 1, 0.25, 0.5));
  const CaseState afterFirst = State();
  world.Edit().DeleteLine(MeshDirection::I, c.PointInCell(5, 2, 0.9, 0.5));
  world.Edit().MoveNode(c.PointInCell(3, 3, 0.1, 0.1), c.PointInCell(3, 3, 0.3, 0.3));
  Undo();
  Undo();
  Undo();
  // The current edit went 3, 2, 1, 0, and the last edit undone, number 1, is the next to restore.
  // One Restore therefore gives the state after the first edit, not the state after all three.
  EXPECT_EQ(Counters(), (std::array<int, 3>{3, 0, 1}));
  EXPECT_EQ(State(), start);
  EXPECT_FALSE(Enabled(kUndo));
  Restore();
  EXPECT_EQ(Counters(), (std::array<int, 3>{3, 1, 2}));
  EXPECT_EQ(State(), afterFirst);
}

TEST_F(UndoHistoryTest, EveryLineDeletionIsUndoneExactlyAndRestoredExactly) {
  struct Case {
    MeshDirection line;
    int i, j;  // the node clicked
  };
  // The first, last and one interior line of each direction, each in a new world so that no case
  // inherits edits or counters from another.
  for (const Case& test : {Case{MeshDirection::I, 0, 2}, Case{MeshDirection::I, C::kNI - 1, 2},
                           Case{MeshDirection::I, 4, 2}, Case{MeshDirection::J, 3, 0},
                           Case{MeshDirection::J, 3, C::kNJ - 1}, Case{MeshDirection::J, 3, 2}}) {
    CMeshEditWorld fresh;
    CCommandRouter freshRouter;
    fresh.commands.Register(freshRouter);
    CMeshEditCase& e = fresh.edited;
    // Just inside the mesh beside the node.
    const int ci = std::min(test.i, C::kNI - 2), cj = std::min(test.j, C::kNJ - 2);
    // The last node has no cell of its own, so it is reached from the far side of the cell before
    // it. With 8 nodes, i = 7 gives ci = 6 and fraction 0.98, while i = 4 gives ci = 4 and 0.02.
    const CPoint3 at =
        e.PointInCell(ci, cj, test.i == ci ? 0.02 : 0.98, test.j == cj ? 0.02 : 0.98);
    const CaseState before = StateOf(e);
    ASSERT_TRUE(fresh.Edit().DeleteLine(test.line, at)) << test.i << "," << test.j;
    const CaseState after = StateOf(e);
    // Without a real change the two comparisons below would pass even if Undo and Restore did
    // nothing.
    ASSERT_NE(after, before);
    freshRouter.Execute(kUndo);
    EXPECT_EQ(StateOf(e), before) << test.i << "," << test.j;
    freshRouter.Execute(kRestorePreviousUndo);
    EXPECT_EQ(StateOf(e), after) << test.i << "," << test.j;
  }
}

TEST_F(UndoHistoryTest, InsertionsAndMovesAreUndoneExactlyWhateverTheMeshLooksLikeNow) {
  const CaseState start = State();
  world.Edit().AddLine(MeshDirection::J, c.PointInCell(1, 3, 0.5, 0.7));
  world.Edit().MoveLine(MeshDirection::I, c.PointInCell(6, 2, 0.95, 0.5),
                        c.PointInCell(1, 2, 0.4, 0.5));
  // The target cell has j = 4, which exists only because the first edit added a J line: 5 lines
  // bound cells 0 to 3, 6 lines bound cells 0 to 4. The order of these edits matters.
  world.Edit().MoveLine(MeshDirection::J, c.PointInCell(3, 1, 0.5, 0.05),
                        c.PointInCell(3, 4, 0.5, 0.5));
  const CaseState edited = State();
  Undo();
  Undo();
  Undo();
  EXPECT_EQ(State(), start);
  // After three undos the restore number is 1, so these calls reapply edits 1, 2 and 3 in the
  // order they were made.
  Restore();
  Restore();
  Restore();
  EXPECT_EQ(State(), edited);
}

TEST_F(UndoHistoryTest, TheInletKeepsItsValueAngleAndHydrographThroughEditUndoAndRestore) {
  const std::string inlet = Describe(*c.Inlet());
  world.Edit().DeleteLine(MeshDirection::I, c.PointInCell(3, 2, 0.1, 0.5));
  const std::string shortened = Describe(*c.Inlet());
  EXPECT_NE(shortened, inlet);  // one node shorter
  Undo();
  EXPECT_EQ(Describe(*c.Inlet()), inlet);
  Restore();
  EXPECT_EQ(Describe(*c.Inlet()), shortened);
  EXPECT_EQ(c.Inlet()->GetHydrographFile(), "inflow.hyd");
}

TEST_F(UndoHistoryTest, ADikeCollapsedByADeletionComesBackOnUndo) {
  world.Edit().DeleteLine(MeshDirection::I, c.PointInCell(4, 2, 0.05, 0.05));
  ASSERT_EQ(c.Group("OneLineDike")->GetSegmentCount(), 0);
  Undo();
  ASSERT_EQ(c.Group("OneLineDike")->GetSegmentCount(), 1);
  // The end indices are checked as well as the count, since a segment recreated with other ends
  // would also count as one.
  EXPECT_EQ(c.Group("OneLineDike")->GetHead()->I1, 3);
  EXPECT_EQ(c.Group("OneLineDike")->GetHead()->I2, 5);
}

TEST_F(UndoHistoryTest, AnEditUndoneIsNotReversedAgainByALaterWalkBack) {
  const CaseState start = State();
  world.Edit().AddLine(MeshDirection::I, c.PointInCell(2, 1, 0.5, 0.5));
  Undo();
  EXPECT_EQ(State(), start);
  // This becomes edit 2, although edit 1 is no longer applied: undone edits keep their numbers.
  world.Edit().AddLine(MeshDirection::J, c.PointInCell(2, 1, 0.5, 0.5));
  Undo();
  EXPECT_EQ(State(), start);
  // Only the counters step, from current edit 1 to 0. Reversing edit 1 a second time would take
  // out a line that is no longer there.
  Undo();  // edit 1, undone already
  EXPECT_EQ(State(), start);
  EXPECT_EQ(Counters(), (std::array<int, 3>{2, 0, 1}));
}

TEST_F(UndoHistoryTest, AnEditUndoneBeforeANewEditIsNotRestoredOverIt) {
  world.Edit().DeleteLine(MeshDirection::I, c.PointInCell(4, 2, 0.05, 0.05));  // the dike goes
  Undo();
  const CaseState undone = State();
  world.Edit().AddLine(MeshDirection::J, c.PointInCell(2, 1, 0.5, 0.5));
  const CaseState second = State();
  Restore();  // the restore number is still 1: edit 1 was made on another mesh
  EXPECT_EQ(State(), second);
  EXPECT_EQ(Counters(), (std::array<int, 3>{2, 1, 2}));
  Restore();  // edit 2 is applied: nothing to do
  EXPECT_EQ(State(), second);
  // The current edit goes 2, 1, 0, but only edit 2 is reversed, because edit 1 was already undone.
  // The two restores that follow likewise skip edit 1 and reapply edit 2.
  Undo();
  Undo();
  EXPECT_EQ(State(), undone);
  Restore();
  Restore();
  EXPECT_EQ(State(), second);
}

TEST_F(UndoHistoryTest, TheToolEndsOnlyWhenACommandActs) {
  world.toolState.m_nToolMode = kToolAddILine;
  // No edit exists yet, so this Undo does nothing and must leave the tool active.
  Undo();
  EXPECT_EQ(world.toolState.m_nToolMode, int{kToolAddILine});
  world.Edit().AddLine(MeshDirection::I, c.PointInCell(2, 1, 0.5, 0.5));
  EXPECT_EQ(world.toolState.m_nToolMode, int{kToolAddILine});
  Undo();
  EXPECT_EQ(world.toolState.m_nToolMode, int{kToolNone});
  // Set again because the Undo above cleared it; otherwise the check after Restore would prove
  // nothing.
  world.toolState.m_nToolMode = kToolAddILine;
  Restore();
  EXPECT_EQ(world.toolState.m_nToolMode, int{kToolNone});
}

TEST_F(UndoHistoryTest, MonitorPointsGoBackWhereTheyWereAfterADeletionIsUndone) {
  CNodeList* monitors = c.layer->GetNodeList("Monitor");
  // The last argument is the 1-based node number (J - 1) * kNI + I: with kNI = 8, node (4, 2) is
  // 12 and node (5, 3) is 21.
  monitors->AddNode(4, 2, 1, C::kNI + 4);
  monitors->AddNode(5, 3, 1, 2 * C::kNI + 5);
  world.Edit().DeleteLine(MeshDirection::I, c.PointInCell(3, 1, 0.05, 0.5));  // I = 4 (1-based)
  std::vector<std::pair<int, int>> points;
  for (const CNodePoint& point : *monitors) points.push_back({point.GetI(), point.GetJ()});
  // The list runs newest first. Both points drop by one in I: (5, 3) to (4, 3), and (4, 2), which
  // lay on the deleted line, to (3, 2). Shifting back every point from I = 4 on would leave the
  // second at 3, so Undo has to bring back the recorded positions.
  EXPECT_EQ(points, (std::vector<std::pair<int, int>>{{4, 3}, {3, 2}}));
  Undo();
  points.clear();
  for (const CNodePoint& point : *monitors) points.push_back({point.GetI(), point.GetJ()});
  EXPECT_EQ(points, (std::vector<std::pair<int, int>>{{5, 3}, {4, 2}}));
  EXPECT_EQ(CTempFolder::Read(world.settings.projectBasePath + "_Case-1/river.mon"),
            "2\n5\t3\n4\t2\n");
}

TEST_F(UndoHistoryTest, SnapshotsAreSixGroupsPerNumberAndTheOneAfterTheLastEdit) {
  world.Edit().AddLine(MeshDirection::I, c.PointInCell(2, 1, 0.5, 0.5));
  // Three of the six live groups exist in this case: their snapshots 1 and 2.
  for (const char* name : {"Edit_1", "Edit_1_ONELINEDIKE", "Edit_1_POINTDIS", "Edit_2",
                           "Edit_2_ONELINEDIKE", "Edit_2_POINTDIS"})
    EXPECT_NE(c.caseData->PeekNodeStringGroup(name), nullptr) << name;
  EXPECT_EQ(c.caseData->PeekNodeStringGroup("Edit_1")->GetId(), -1);
  // A live group that the case lacks gets no snapshot, rather than an empty one.
  EXPECT_EQ(c.caseData->PeekNodeStringGroup("Edit_1_WQ"), nullptr);
}

}  // namespace
