// Extend Mesh Upstream and Downstream over the in-memory 8 x 5 case: what the rows, values and
// node strings become, what a refused number of lines leaves, and the whole edit undone and
// restored exactly.

#include "view/ExtendMeshCommands.h"

#include <gtest/gtest.h>

#include <cmath>

#include "MeshEditState.h"
#include "MeshEditWorld.h"
#include "model/NodeList.h"
#include "render/PlotLayer.h"
#include "view/CommandIds.h"
#include "view/CommandRouter.h"

namespace {

using C = CMeshEditCase;

// The world's host stands in for the dialog: a test puts the answer there, runs the command
// through the router and inspects the edited case.
class ExtendMeshCommandsTest : public testing::Test {
 protected:
  ExtendMeshCommandsTest() { world.commands.Register(router); }

  // The answer must be in place before the command runs, since the command asks the host while
  // executing.
  void Extend(int id, double slope, int lines) {
    world.host.extension = MeshExtensionChoice{slope, lines};
    ASSERT_TRUE(router.Execute(id));
  }
  // Returns the first boundary segment of the kind, or null. Callers use the result unchecked, so
  // the case must contain kinds 0, 1 and 2.
  const CNodeStringSegment* Segment(int kind) {
    for (auto& segment : *c.Boundary())
      if (segment->kind == kind) return segment.get();
    return nullptr;
  }

  CMeshEditWorld world;
  // Refers into `world` and so must be declared after it.
  CMeshEditCase& c = world.edited;
  CCommandRouter router;
};

TEST_F(ExtendMeshCommandsTest, DownstreamRowsContinueTheEndSpacingWithTheBedFallingBySlope) {
  // Both nodes are copies, because the command changes the mesh they come from.
  const CMeshNode end = c.mesh->Node(3, C::kNJ - 1);
  const CMeshNode before = c.mesh->Node(3, C::kNJ - 2);
  const double step = std::hypot(end.x - before.x, end.y - before.y);  // 16 m, parallel rows
  Extend(kExtendMeshDownstream, 0.001, 3);
  ASSERT_EQ(c.mesh->nj, C::kNJ + 3);
  for (int k = 1; k <= 3; ++k) {
    const CMeshNode& node = c.mesh->Node(3, C::kNJ - 1 + k);
    EXPECT_NEAR(std::hypot(node.x - end.x, node.y - end.y), k * step, 1e-9);
    // With a slope of 0.001 and 16 m rows, the third new row lies 48 m out and 0.048 m lower than
    // the old end.
    EXPECT_NEAR(node.z, end.z - 0.001 * k * step, 1e-12);
  }
  // Values repeat the end row; the outlet goes to the new last row, the string along I = 5
  // keeps its range, the inlet stays.
  const CVariable* roughness = c.dataSet->PeekVariable("Bed Roughness");
  // Values are stored row by row, so the index is the row times `kNI` plus the column, here column
  // 6.
  EXPECT_EQ(roughness->GetValue((C::kNJ + 2) * C::kNI + 6),
            roughness->GetValue((C::kNJ - 1) * C::kNI + 6));
  EXPECT_EQ(Segment(2)->J1, C::kNJ + 2);
  EXPECT_EQ(Segment(0)->J2, C::kNJ - 1);
  EXPECT_EQ(Segment(1)->J1, 0);
  EXPECT_EQ(world.counters.m_bMeshSizeChanged, 1);
  EXPECT_EQ(c.caseData->GetUndoRecord("Edit_1")->kind, CUndoRecord::kExtendMesh);
}

TEST_F(ExtendMeshCommandsTest, UpstreamEverythingMovesOnButTheInletAndTheMonitorPoints) {
  CNodeList* monitors = c.layer->GetNodeList("Monitor");
  monitors->AddNode(2, 2, 1, C::kNI + 2);
  const CMeshNode first = c.mesh->Node(2, 0);
  Extend(kExtendMeshUpstream, 0.001, 3);
  ASSERT_EQ(c.mesh->nj, C::kNJ + 3);
  // Three rows go in front, so the former row 0 is now row 3. The new first row lies higher, as
  // the bed rises against the flow.
  EXPECT_EQ(c.mesh->Node(2, 3).x, first.x);
  EXPECT_GT(c.mesh->Node(2, 0).z, first.z);
  EXPECT_EQ(Segment(1)->J1, 0);
  EXPECT_EQ(Segment(2)->J1, C::kNJ + 2);
  EXPECT_EQ(Segment(0)->J1, 3);
  EXPECT_EQ(c.Group("OneLineDike")->GetHead()->J1, 5);
  // The monitor point keeps J = 2 instead of moving on to 5 with the mesh.
  EXPECT_EQ(monitors->GetHead()->GetJ(), 2);
}

TEST_F(ExtendMeshCommandsTest, CancelOrNoLinesChangeAndRecordNothing) {
  const CaseState start = StateOf(c);
  // No answer has been set yet, which the host reports as a cancelled dialog.
  ASSERT_TRUE(router.Execute(kExtendMeshDownstream));  // Cancel
  Extend(kExtendMeshDownstream, 0.001, 0);
  Extend(kExtendMeshUpstream, 0.001, -2);
  // The question is asked all three times; zero and negative line counts are turned down after the
  // answer.
  EXPECT_EQ(world.host.asked, 3);
  EXPECT_EQ(StateOf(c), start);
  EXPECT_EQ(world.counters.m_nEditCount, 0);
  EXPECT_EQ(c.caseData->GetUndoRecordCount(), 0);
}

TEST_F(ExtendMeshCommandsTest, AnExtensionIsUndoneAndRestoredExactly) {
  const CaseState start = StateOf(c);
  // Extending at both ends with different slopes makes the two edits distinct, so undo must take
  // them back in reverse order to reach the starting state.
  Extend(kExtendMeshDownstream, 0.002, 4);
  Extend(kExtendMeshUpstream, -0.001, 2);
  const CaseState extended = StateOf(c);
  router.Execute(kUndo);
  router.Execute(kUndo);
  EXPECT_EQ(StateOf(c), start);
  router.Execute(kRestorePreviousUndo);
  router.Execute(kRestorePreviousUndo);
  EXPECT_EQ(StateOf(c), extended);
}

TEST_F(ExtendMeshCommandsTest, BothCommandsAreEnabledWithDataOffAnElevationModel) {
  for (int id : {kExtendMeshUpstream, kExtendMeshDownstream}) {
    CCmdUI ui(id);
    router.Update(ui);
    EXPECT_TRUE(ui.IsEnabled());
    world.settings.modelMode = NumberOf(ModelMode::DigitalElevationModel);
    router.Update(ui);
    EXPECT_FALSE(ui.IsEnabled());
    // Back to the 2D mode, or the second command would already be disabled at its first check.
    world.settings.modelMode = NumberOf(ModelMode::TwoD);
  }
}

}  // namespace
