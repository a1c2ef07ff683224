// The mouse tools' line and node edits on an 8 x 5 mesh of unequal, turned cells at map
// coordinates: what each edit does to the mesh, the data set, the node strings and the monitor
// points, and that a refused edit records and changes nothing.

#include "view/MeshLineEdit.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "MeshEditWorld.h"
#include "model/ModelMode.h"
#include "model/NodeList.h"
#include "render/PlotLayer.h"

namespace {

using C = CMeshEditCase;
constexpr double kTolerance = 1e-9;

// Each test gets a fresh world, and c is a shorthand for the case being edited inside it. The
// edits are called directly with model points, without the mouse.
class MeshLineEditTest : public testing::Test {
 protected:
  CMeshEditWorld world;
  CMeshEditCase& c = world.edited;

  // Returns a copy, so that a set taken before an edit can still be compared once the data set has
  // been resized.
  std::vector<double> Values(const std::string& name) {
    const auto& values = c.dataSet->PeekVariable(name)->GetValues();
    return {values.begin(), values.end()};
  }
  std::vector<CMeshNode> Nodes() { return {c.mesh->Nodes().begin(), c.mesh->Nodes().end()}; }
  // Finds the string by its kind, since its indexes are what the edits change. The group keeps
  // ownership, and the result is null when no such string is left.
  CNodeStringSegment* StringAlongI() {
    for (auto& segment : *c.Boundary())
      if (segment->kind == 0) return segment.get();
    return nullptr;
  }
  std::string MonitorFile() { return world.settings.projectBasePath + "_Case-1/river.mon"; }
};

TEST_F(MeshLineEditTest, AnILineAQuarterAcrossACellInterpolatesNodesAndValuesInEveryRow) {
  const std::vector<CMeshNode> before = Nodes();
  const std::vector<double> roughness = Values("Bed Roughness");
  // Copied through a lambda called on the spot, which lets the vector stay const; the component's
  // own values change with the edit.
  const std::vector<double> layer = [&] {
    const auto& v = c.dataSet->PeekField("Layer Thickness")->GetComponent(1)->GetValues();
    return std::vector<double>(v.begin(), v.end());
  }();
  ASSERT_TRUE(world.Edit().AddLine(MeshDirection::I, c.PointInCell(2, 1, 0.25, 0.6)));

  ASSERT_EQ(c.mesh->ni, C::kNI + 1);
  for (int j = 0; j < C::kNJ; ++j) {
    // Nodes are stored row by row. In row 1 of the old mesh, 8 wide, the neighbours are 10 and 11;
    // in the new one, 9 wide, the inserted node is 1 * 9 + 3 = 12, and old column 3 has moved on
    // to column 4.
    const CMeshNode& a = before[j * C::kNI + 2];
    const CMeshNode& b = before[j * C::kNI + 3];
    const CMeshNode& made = c.mesh->Node(3, j);
    EXPECT_NEAR(made.x, a.x + 0.25 * (b.x - a.x), kTolerance) << j;
    EXPECT_NEAR(made.y, a.y + 0.25 * (b.y - a.y), kTolerance) << j;
    EXPECT_NEAR(made.z, a.z + 0.25 * (b.z - a.z), kTolerance) << j;
    EXPECT_EQ(c.mesh->Node(4, j).x, b.x);
    const int n = j * (C::kNI + 1) + 3;
    const int old = j * C::kNI + 2;
    EXPECT_NEAR(Values("Bed Roughness")[n],
                roughness[old] + 0.25 * (roughness[old + 1] - roughness[old]), kTolerance);
    EXPECT_NEAR(c.dataSet->PeekField("Layer Thickness")->GetComponent(1)->GetValue(n),
                layer[old] + 0.25 * (layer[old + 1] - layer[old]), 1e-7);
  }
  const CUndoRecord* record = c.caseData->GetUndoRecord("Edit_1");
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->kind, CUndoRecord::kInsertILine);
  // The record names the line before the new one, together with the fraction recovered from the
  // click.
  EXPECT_EQ(record->lineI, 2);
  EXPECT_NEAR(record->fraction, 0.25, 1e-9);
  EXPECT_EQ(world.counters.m_nEditCount, 1);
  EXPECT_EQ(world.counters.m_nCurrentEdit, 1);
  EXPECT_EQ(world.counters.m_bMeshSizeChanged, 1);
  // The layer draws the new nodes.
  EXPECT_EQ(c.layer->GetCellCount(), c.mesh->cellCount);
}

TEST_F(MeshLineEditTest, AStringAlongIFiveStaysBehindCellFiveAndMovesOnBehindCellFour) {
  struct Case {
    int cell;
    int expected;
  };
  for (const Case& test : {Case{5, 5}, Case{4, 6}}) {
    // A new world for each case, because the first insertion would already have shifted the lines
    // for the second.
    CMeshEditWorld fresh;
    ASSERT_TRUE(
        fresh.Edit().AddLine(MeshDirection::I, fresh.edited.PointInCell(test.cell, 2, 0.5, 0.5)));
    const CNodeStringSegment* along = nullptr;
    for (auto& segment : *fresh.edited.Boundary())
      if (segment->kind == 0) along = segment.get();
    ASSERT_NE(along, nullptr);
    EXPECT_EQ(along->I1, test.expected) << test.cell;
    EXPECT_EQ(along->I2, test.expected) << test.cell;
  }
}

TEST_F(MeshLineEditTest, DeletingILineFourRemovesTheDikeFromThreeToFiveAndKeepsTheDischarge) {
  // The click is nearest node (4, 2).
  const CPoint3 at = c.PointInCell(4, 2, 0.1, 0.1);
  ASSERT_TRUE(world.Edit().DeleteLine(MeshDirection::I, at));
  EXPECT_EQ(c.mesh->ni, C::kNI - 1);
  // The dike is dropped whole although only one of its three lines is deleted.
  EXPECT_EQ(c.Group("OneLineDike")->GetSegmentCount(), 0);
  // The discharge on the deleted line goes to the line before; a string along I = 5 to 4.
  ASSERT_EQ(c.Group("POINTDISCHARGE")->GetSegmentCount(), 1);
  EXPECT_EQ(c.Group("POINTDISCHARGE")->GetHead()->I1, 3);
  EXPECT_EQ(StringAlongI()->I1, 4);
  const CUndoRecord* record = c.caseData->GetUndoRecord("Edit_1");
  EXPECT_EQ(record->kind, CUndoRecord::kDeleteILine);
  EXPECT_EQ(record->lineI, 4);
  // The record keeps the click's offset inside the cell, not only the number of the line it was
  // rounded to.
  EXPECT_NEAR(record->fraction, 0.1, 1e-9);
}

TEST_F(MeshLineEditTest, AOneNodeDischargeOutlivesEveryLineDeletion) {
  for (int k = 0; k < 3; ++k) {
    ASSERT_TRUE(world.Edit().DeleteLine(MeshDirection::I, c.PointInCell(1, 1, 0.02, 0.02)));
    ASSERT_TRUE(world.Edit().DeleteLine(MeshDirection::J, c.PointInCell(1, 1, 0.02, 0.02)));
  }
  EXPECT_EQ(c.mesh->ni, C::kNI - 3);
  ASSERT_EQ(c.Group("POINTDISCHARGE")->GetSegmentCount(), 1);
  EXPECT_EQ(c.Group("POINTDISCHARGE")->GetHead()->bcValue, 2.5);
}

TEST_F(MeshLineEditTest, DeletingTheFirstRowKeepsTheInletAndItsMonitorPointOnTheNewFirstRow) {
  CNodeList* monitors = c.layer->GetNodeList("Monitor");
  // J counts from 1 in this list: the second point is at J = 4 and has node index 3 * 8 + 6 = 30,
  // which is row 3 counted from zero.
  monitors->AddNode(3, 1, 1, 3);
  monitors->AddNode(6, 4, 1, 3 * C::kNI + 6);
  // A click 0.05 into the first row of cells is nearest to row 0, the row the inlet lies on.
  ASSERT_TRUE(world.Edit().DeleteLine(MeshDirection::J, c.PointInCell(2, 0, 0.5, 0.05)));
  EXPECT_EQ(c.mesh->nj, C::kNJ - 1);
  ASSERT_NE(c.Inlet(), nullptr);
  EXPECT_EQ(c.Inlet()->J1, 0);
  EXPECT_EQ(c.Inlet()->J2, 0);
  std::vector<std::pair<int, int>> points;
  for (const CNodePoint& point : *monitors) points.push_back({point.GetI(), point.GetJ()});
  // The list runs from the newest point to the oldest. The point at J = 4 moves down to 3, while
  // the one at J = 1 stays on what is now the first row. The monitor file is rewritten in the same
  // order, with the count first.
  EXPECT_EQ(points, (std::vector<std::pair<int, int>>{{6, 3}, {3, 1}}));
  EXPECT_EQ(CTempFolder::Read(MonitorFile()), "2\n6\t3\n3\t1\n");
}

TEST_F(MeshLineEditTest, InsertedBorderNodesAreSpecialBesideLiveMeshAndDeadBesideDeadNodes) {
  ASSERT_TRUE(world.Edit().AddLine(MeshDirection::I, c.PointInCell(3, 0, 0.5, 0.5)));
  EXPECT_EQ(c.mesh->Node(4, 0).code, -20000);  // both special, a normal node across the line
  EXPECT_EQ(c.mesh->Node(4, 1).code, 0);       // next to a normal node
  {
    // The inner block ends the node edit before the mesh is changed again by the next insertion.
    CMeshNodeEdit edit = c.mesh->EditNodes();
    edit.Node(1, 1).code = edit.Node(2, 1).code = -10000;
  }
  ASSERT_TRUE(world.Edit().AddLine(MeshDirection::I, c.PointInCell(1, 2, 0.5, 0.5)));
  // The new border node at row 0 is dead here, unlike the one above, because the nodes across from
  // it in row 1 are dead.
  EXPECT_EQ(c.mesh->Node(2, 0).code, -10000);
  EXPECT_EQ(c.mesh->Node(2, 1).code, -10000);
}

TEST_F(MeshLineEditTest, MoveNodeTakesTheReleasePointAndKeepsZ) {
  const CMeshNode before = c.mesh->Node(3, 2);
  const std::vector<CMeshNode> nodes = Nodes();
  // A height of 99 that must not reach the mesh: only X and Y come from the release point.
  const CPoint3 to{before.x + 1.5, before.y - 0.75, 99.0};
  ASSERT_TRUE(world.Edit().MoveNode(c.PointInCell(3, 2, 0.05, 0.05), to));
  const CMeshNode& after = c.mesh->Node(3, 2);
  EXPECT_EQ(after.x, to.x);
  EXPECT_EQ(after.y, to.y);
  EXPECT_EQ(after.z, before.z);
  EXPECT_EQ(after.code, before.code);
  for (std::size_t n = 0; n < nodes.size(); ++n) {
    // Index 2 * 8 + 3 = 19 is the moved node itself; all others must keep their X.
    if (n == static_cast<std::size_t>(2 * C::kNI + 3)) continue;
    EXPECT_EQ(c.mesh->Nodes()[n].x, nodes[n].x);
  }
  const CUndoRecord* record = c.caseData->GetUndoRecord("Edit_1");
  EXPECT_EQ(record->nodeIndex, 2 * C::kNI + 3);
  // The record holds the point before and after the move, enough to go either way.
  EXPECT_EQ(record->pointBefore.z, before.z);
  EXPECT_EQ(record->pointAfter.x, to.x);
}

// A move changes node positions only. Values and strings belong to line numbers, and since the
// number of lines stays the same, neither is touched and the mesh size does not count as changed.
TEST_F(MeshLineEditTest, MovingAnILineLeavesTheDataSetAndStringsAndRecordsTheMove) {
  const std::vector<double> roughness = Values("Bed Roughness");
  ASSERT_TRUE(world.Edit().MoveLine(MeshDirection::I, c.PointInCell(2, 2, 0.05, 0.5),
                                    c.PointInCell(5, 2, 0.5, 0.5)));
  EXPECT_EQ(c.mesh->ni, C::kNI);
  EXPECT_EQ(Values("Bed Roughness"), roughness);
  EXPECT_EQ(StringAlongI()->I1, 5);
  EXPECT_EQ(world.counters.m_bMeshSizeChanged, 0);
  const CUndoRecord* record = c.caseData->GetUndoRecord("Edit_1");
  EXPECT_EQ(record->kind, CUndoRecord::kMoveILine);
  EXPECT_EQ(record->lineI, 2);
}

TEST_F(MeshLineEditTest, ClicksOutsideTheMeshAndMovesToNowhereChangeAndRecordNothing) {
  const std::vector<CMeshNode> nodes = Nodes();
  const CPoint3 outside{C::kOriginX - 50.0, C::kOriginY - 50.0, 0.0};
  const CPoint3 inside = c.PointInCell(3, 2, 0.5, 0.5);
  // Redraws are counted as well, so a refused edit must not even repaint the view.
  const int redraws = world.surface.redraws;
  EXPECT_FALSE(world.Edit().AddLine(MeshDirection::I, outside));
  EXPECT_FALSE(world.Edit().AddLine(MeshDirection::J, outside));
  EXPECT_FALSE(world.Edit().DeleteLine(MeshDirection::I, outside));
  EXPECT_FALSE(world.Edit().DeleteLine(MeshDirection::J, outside));
  // A line move needs both ends inside the mesh, so it is tried once with the press outside and
  // once with the release outside.
  EXPECT_FALSE(world.Edit().MoveLine(MeshDirection::I, outside, inside));
  EXPECT_FALSE(world.Edit().MoveLine(MeshDirection::J, inside, outside));
  EXPECT_EQ(Nodes().size(), nodes.size());
  for (std::size_t n = 0; n < nodes.size(); ++n) EXPECT_EQ(c.mesh->Nodes()[n].x, nodes[n].x);
  EXPECT_EQ(c.mesh->ni, C::kNI);
  EXPECT_EQ(world.counters.m_nEditCount, 0);
  EXPECT_EQ(c.caseData->GetUndoRecordCount(), 0);
  EXPECT_EQ(world.surface.redraws, redraws);
  // Move Node never refuses: the node nearest an outside press moves.
  EXPECT_TRUE(world.Edit().MoveNode(outside, inside));
  // The press lies 50 below and to the left of the origin, which makes the corner node (0, 0) the
  // nearest.
  EXPECT_EQ(c.mesh->Node(0, 0).x, inside.x);
  EXPECT_EQ(world.counters.m_nEditCount, 1);
}

// Two lines bound a single column of cells. Losing either would leave no cell at all, so the edit
// is refused and nothing is counted.
TEST_F(MeshLineEditTest, AMeshOfTwoLinesRefusesToLoseOne) {
  c.BuildMesh(2, C::kNJ);
  EXPECT_FALSE(world.Edit().DeleteLine(MeshDirection::I, c.PointInCell(0, 1, 0.5, 0.5)));
  EXPECT_EQ(c.mesh->ni, 2);
  EXPECT_EQ(world.counters.m_nEditCount, 0);
}

// The result is false here even though the edit was passed on: it says only that this code did not
// change the mesh. The plane code gets one call for each edit, while the mesh and the edit counter
// stay as they were.
TEST_F(MeshLineEditTest, InTheThreeDModelTheLineToolsHandTheEditToThePlaneCode) {
  world.settings.modelMode = NumberOf(ModelMode::ThreeD);
  EXPECT_FALSE(world.Edit().AddLine(MeshDirection::I, c.PointInCell(2, 2, 0.5, 0.5)));
  EXPECT_FALSE(world.Edit().DeleteLine(MeshDirection::I, c.PointInCell(2, 2, 0.5, 0.5)));
  EXPECT_EQ(world.planes.calls, (std::vector<std::string>{"add I 0", "delete I 0"}));
  EXPECT_EQ(c.mesh->ni, C::kNI);
  EXPECT_EQ(world.counters.m_nEditCount, 0);
}

}  // namespace
