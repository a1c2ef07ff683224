/*
 * Checks how a CMeshBlock keeps its derived data (cell list, row starts, longest lines, search
 * indexes, revision) in step with its nodes and codes. Most tests build a small axis-parallel mesh
 * with MakeRectangle, change it, and read the public fields afterwards. Nodes are written through
 * the object EditNodes returns, and the cells are rebuilt when that object dies, so edits sit in
 * an inner scope or a single statement before the checks. Table-driven tests make a fresh block
 * for each case, so no case sees what another left behind.
 */
#include "model/MeshBlock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <iterator>
#include <vector>

#include "MeshFixtures.h"
#include "TestPlatform.h"

namespace {

// The same three values a new block starts with, as the first test pins down. A test that changes
// a code field of its block has to use that field, not these constants, from then on.
constexpr int kNormal = 0;
constexpr int kDead = -10000;
constexpr int kSpecial = -20000;

TEST(MeshBlock, StartsWithThePresets) {
  const CMeshBlock block;
  EXPECT_EQ(block.GetName(), "InitialMesh");
  EXPECT_EQ(block.GetId(), -1);
  EXPECT_EQ(block.normalCode, kNormal);
  EXPECT_EQ(block.deadCode, kDead);
  EXPECT_EQ(block.specialCode, kSpecial);
  EXPECT_EQ(block.cosA, 1.0);
  EXPECT_EQ(block.sinA, 0.0);
  EXPECT_TRUE(block.Nodes().empty());
}

TEST(MeshBlock, SetUpAllocatesZeroNodesAndShowsEverything) {
  CMeshBlock block;
  // The last argument multiplies the node count as well: 4 * 3 * 2 = 24. The shown range covers
  // only the plane, 1..4 and 1..3, and counts from 1 while node indexes count from 0.
  block.SetUp("Mesh_IJ_2", 7, 4, 3, 2);
  EXPECT_EQ(block.GetName(), "Mesh_IJ_2");
  EXPECT_EQ(block.GetId(), 7);
  EXPECT_EQ(block.nodeCount, 24);
  ASSERT_EQ(block.Nodes().size(), 24u);
  for (const CMeshNode& node : block.Nodes()) {
    EXPECT_EQ(node.x, 0.0);
    EXPECT_EQ(node.z, 0.0);
    EXPECT_EQ(node.code, 0);
  }
  EXPECT_EQ(block.dispI1, 1);
  EXPECT_EQ(block.dispI2, 4);
  EXPECT_EQ(block.dispJ1, 1);
  EXPECT_EQ(block.dispJ2, 3);
  EXPECT_EQ(block.cellCount, 0) << "the cell list waits for BuildCellList";
}

TEST(MeshBlock, SetUpRefusesANodeCountBeyondAnInt) {
  CMeshBlock block;
  // 70000 * 70000 is 4,900,000,000, above the largest 32-bit int (2,147,483,647). The sizes drop
  // to 0 along with the count, so no size is left that the node array cannot match.
  block.SetUp("mesh", 0, 70000, 70000, 1);
  EXPECT_EQ(block.ni, 0);
  EXPECT_EQ(block.nodeCount, 0);
  EXPECT_TRUE(block.Nodes().empty());
  // A negative size is taken as 0 and the other size is kept, so the count is 3 * 0 = 0.
  block.SetUp("mesh", 0, 3, -2, 1);
  EXPECT_EQ(block.ni, 3);
  EXPECT_EQ(block.nj, 0);
  EXPECT_EQ(block.nodeCount, 0);
}

TEST(MeshBlock, NodeIndexRunsIFastest) {
  CMeshBlock block;
  MakeRectangle(block, 4, 3);
  // Index = i + j * ni, here 1 + 2 * 4 = 9.
  EXPECT_EQ(block.NodeIndex(1, 2), 9);
  EXPECT_EQ(block.Nodes()[9].x, 1.0);
  EXPECT_EQ(block.Nodes()[9].y, 2.0);
}

TEST(MeshBlock, CornersRunRoundTheCellInRowOrder) {
  CMeshBlock block;
  MakeRectangle(block, 4, 3);
  ASSERT_EQ(block.cellCount, 6);
  // Cell 0 has the corners (0, 0), (1, 0), (1, 1), (0, 1), which are nodes 0, 1, 5, 4 when a row
  // holds 4 nodes. With 3 cells to a row, cell 4 is the second one of row 1 and starts at node 1 +
  // 4 = 5.
  EXPECT_EQ(Corners(block, 0), (std::vector<int>{0, 1, 5, 4}));
  EXPECT_EQ(Corners(block, 4), (std::vector<int>{5, 6, 10, 9}));
  // Entry j + 1 counts the cells of rows 0..j; entry 0 holds 1.
  EXPECT_EQ(block.rowCellStart, (std::vector<int>{1, 3, 6}));
}

TEST(MeshBlock, RowStartsCountFullRows) {
  for (int ni : {3, 5}) {
    for (int nj : {2, 4}) {
      CMeshBlock block;
      MakeRectangle(block, ni, nj);
      // Starts at entry 1 because entry 0 holds 1 and is no count. For 5 x 4 the entries checked
      // are 4, 8 and 12.
      for (int j = 0; j + 1 < nj; ++j)
        EXPECT_EQ(block.rowCellStart[j + 1], (j + 1) * (ni - 1)) << ni << " x " << nj;
    }
  }
}

// Which codes leave a cell in the list.
TEST(MeshBlock, CodesDecideWhichCellsAreDrawn) {
  // The cases fit one rule: a cell is listed when no corner is dead and at least one is normal.
  // Cell 0 has corners 0, 1, 4, 3 and cell 1 has 1, 2, 5, 4, so a dead node 0 costs one cell,
  // while a single normal node 1 keeps both.
  struct Case {
    std::vector<int> codes;  // the six nodes of a 3 x 2 mesh
    int cells;
  };
  // A 3 x 2 mesh has two cells sharing nodes 1 and 4.
  const Case cases[] = {
      {{kNormal, kNormal, kNormal, kNormal, kNormal, kNormal}, 2},
      {{kDead, kNormal, kNormal, kNormal, kNormal, kNormal}, 1},  // three normal, one dead
      {{kSpecial, kSpecial, kSpecial, kSpecial, kSpecial, kSpecial}, 0},
      {{kSpecial, kNormal, kSpecial, kSpecial, kSpecial, kSpecial}, 2},  // one normal corner
      {{kSpecial, kSpecial, kDead, kSpecial, kSpecial, kDead}, 0},       // special and dead only
      {{5, 5, 5, 5, 5, 5}, 0},  // foreign codes count as neither
  };
  for (const Case& c : cases) {
    CMeshBlock block;
    MakeRectangle(block, 3, 2);
    {
      // The edit must end before the counts are read, hence the inner scope: until then the block
      // still shows the two cells of the all-normal mesh.
      auto nodes = block.EditNodes();
      for (int n = 0; n < 6; ++n) nodes[n].code = c.codes[n];
    }
    EXPECT_EQ(block.cellCount, c.cells) << testing::PrintToString(c.codes);
    EXPECT_EQ(static_cast<int>(block.cells.size()), c.cells);
  }
}

TEST(MeshBlock, ATwoByTwoBlockIsAlwaysOneCell) {
  CMeshBlock block;
  MakeRectangle(block, 2, 2);
  // The temporary edit lives until the loop is over, so the cells are rebuilt once, after the last
  // code is set. Four special corners would give no cell in a larger mesh; a 2 x 2 block keeps its
  // one cell.
  for (CMeshNode& node : block.EditNodes()) node.code = kSpecial;
  ASSERT_EQ(block.cellCount, 1);
  EXPECT_EQ(Corners(block, 0), (std::vector<int>{0, 1, 3, 2}));
  EXPECT_EQ(block.rowCellStart, (std::vector<int>{1, 1}));
}

TEST(MeshBlock, ADeadCentreLeavesNoCellInThreeByThree) {
  CMeshBlock block;
  MakeRectangle(block, 3, 3);
  EXPECT_EQ(block.cellCount, 4);
  // The centre is a corner of all four cells, so killing it empties the list. The edit ends with
  // this statement. Entry 0 of the row starts stays 1 even when no cell is left.
  block.EditNodes().Node(1, 1).code = kDead;
  EXPECT_EQ(block.cellCount, 0);
  EXPECT_EQ(block.rowCellStart, (std::vector<int>{1, 0, 0}));
}

TEST(MeshBlock, SingleLinesHaveNoCells) {
  CMeshBlock block;
  MakeRectangle(block, 1, 4);
  EXPECT_EQ(block.cellCount, 0);
  EXPECT_EQ(block.longestILine, 3.0);
  EXPECT_EQ(block.longestJLine, 0.0);
}

TEST(MeshBlock, LongestLinesAreSummedOverAllNodes) {
  CMeshBlock block;
  MakeRectangle(block, 3, 4, 2.0, 1.0);
  {
    auto nodes = block.EditNodes();
    nodes.Node(1, 1).code = kDead;  // a dead node does not shorten a line
    nodes.Node(2, 3).x = 7.0;       // stretches the last J line and the last I line's top edge
  }
  EXPECT_DOUBLE_EQ(block.longestJLine, 7.0);                    // along I on row 3: 2 + 5
  EXPECT_DOUBLE_EQ(block.longestILine, 2.0 + std::sqrt(10.0));  // column 2: 1 + 1 + sqrt(9 + 1)
}

// Codes over index rectangles of a 4 x 4 mesh (S special, D dead, N normal).
TEST(MeshBlock, SetNodeCodeInRangeFillsOrBordersTheRectangle) {
  // The corners are inclusive node indexes; special and dead are counts over the whole mesh after
  // the call. A special code fills the border and kills the interior: of 16 nodes, 12 are border
  // and 4 interior. A dead code fills the whole rectangle, as 2 * 4 = 8 shows.
  struct Case {
    int i1, j1, i2, j2, code;
    int special, dead;
  };
  const Case cases[] = {
      {0, 0, 3, 3, kSpecial, 12, 4},  // border special, interior dead
      {1, 1, 2, 2, kSpecial, 4, 0},   // a 2 x 2 rectangle has no interior
      {0, 0, 1, 3, kDead, 0, 8},     {0, 0, 3, 3, kNormal, 0, 0},
      {0, 0, 3, 3, 5, 0, 0},  // a foreign code changes nothing
  };
  for (const Case& c : cases) {
    CMeshBlock block;
    MakeRectangle(block, 4, 4);
    // The result tells only whether the rectangle lies inside the mesh: a foreign code also
    // returns 1, though it changes no node.
    ASSERT_EQ(block.SetNodeCodeInRange(c.i1, c.j1, c.i2, c.j2, c.code), 1);
    int special = 0, dead = 0;
    for (int code : Codes(block)) {
      special += code == kSpecial;
      dead += code == kDead;
    }
    EXPECT_EQ(special, c.special) << c.code;
    EXPECT_EQ(dead, c.dead) << c.code;
  }
}

TEST(MeshBlock, SetNodeCodeInRangeRebuildsTheCells) {
  CMeshBlock block;
  MakeRectangle(block, 4, 4);
  // While 7 is a foreign code, the corner cell keeps three normal corners and stays in the list,
  // which is why 9 cells are still there after the edit.
  block.EditNodes()[0].code = 7;
  block.deadCode = 7;  // node 0 is dead now, but not yet in the cell list
  EXPECT_EQ(block.cellCount, 9);
  // Code 5 writes no node, but the call still brings the cells up to date with the changed
  // deadCode. Node 0 belongs to one cell only, so 9 becomes 8.
  block.SetNodeCodeInRange(0, 0, 3, 3, 5);
  EXPECT_EQ(block.cellCount, 8);
  // Kills the four inner nodes. Each of the nine cells has one of them as a corner, so none is
  // left.
  block.SetNodeCodeInRange(1, 1, 2, 2, block.deadCode);
  EXPECT_EQ(block.cellCount, 0);
}

// A mark is a code neither dead nor normal: the cells stay as they are, and a later build of the
// cell list has nothing to do. A code that kills a node takes its cells away.
TEST(MeshBlock, SetNodeCodeBuildsTheCellsAgainOnlyWhenTheyChange) {
  CMeshBlock block;
  MakeRectangle(block, 4, 4);
  ASSERT_EQ(block.cellCount, 9);
  // Node 5 is (1, 1), a corner of four of the nine cells. Marks leave all nine in place; the dead
  // code further down takes 9 - 4 = 5, and the normal code brings the four back.
  EXPECT_EQ(block.SetNodeCode(5, 30001), 1);
  EXPECT_EQ(block.Nodes()[5].code, 30001);
  EXPECT_EQ(block.SetNodeCode(5, 1), 1);
  EXPECT_EQ(block.cellCount, 9);
  block.BuildCellList();
  EXPECT_EQ(block.cellCount, 9);
  EXPECT_EQ(block.LocatePoint(1.5, 1.5), 1) << "the search still finds the cells";
  EXPECT_EQ(block.SetNodeCode(5, kDead), 1);
  EXPECT_EQ(block.cellCount, 5);
  EXPECT_EQ(block.SetNodeCode(5, kNormal), 1);
  EXPECT_EQ(block.cellCount, 9);
  // A 4 x 4 mesh has indexes 0..15, so 16 is the first one refused.
  EXPECT_EQ(block.SetNodeCode(16, kDead), 0);
}

TEST(MeshBlock, RectanglesOutsideTheMeshAreRefused) {
  // Each row is i1, j1, i2, j2 for a mesh whose indexes run 0..3. The first four rows break one
  // bound each, so a check that is missing on a single side shows up; the last lies wholly
  // outside. A rectangle partly outside is refused whole, not clipped.
  const int outside[][4] = {{-1, 0, 2, 2}, {0, -1, 2, 2}, {0, 0, 4, 2}, {0, 0, 2, 4}, {4, 4, 5, 5}};
  for (const auto& r : outside) {
    CMeshBlock block;
    MakeRectangle(block, 4, 4);
    EXPECT_EQ(block.SetNodeCodeInRange(r[0], r[1], r[2], r[3], kDead), 0);
    EXPECT_EQ(Codes(block), std::vector<int>(16, kNormal));
    EXPECT_EQ(block.cellCount, 9);
  }
}

TEST(MeshBlock, LocalToGlobalTurnsScalesAndShifts) {
  CMeshBlock block;
  block.x0 = 100.0;
  block.y0 = 50.0;
  // cosA and sinA carry the scale too, so their squares need not add up to 1. With cosA = 0 only
  // the sinA terms are left: x = -2 * 3 + 100 = 94 and y = 2 * 1 + 50 = 52.
  block.cosA = 0.0;
  block.sinA = 2.0;  // a quarter turn with scale 2
  EXPECT_DOUBLE_EQ(block.LocalToGlobalX(1.0, 3.0), -6.0 + 100.0);
  EXPECT_DOUBLE_EQ(block.LocalToGlobalY(1.0, 3.0), 2.0 + 50.0);
}

TEST(MeshBlock, ChangeLocalFrameKeepsGlobalPositions) {
  CMeshBlock block;
  MakeRectangle(block, 3, 3, 2.0, 3.0);
  // Writing the frame fields directly leaves the local coordinates alone and so moves the mesh
  // globally. The reference positions are therefore taken after these four lines.
  block.x0 = 10.0;
  block.y0 = -4.0;
  block.cosA = 0.8;
  block.sinA = 0.6;
  std::vector<std::pair<double, double>> before;
  for (const CMeshNode& node : block.Nodes())
    before.emplace_back(block.LocalToGlobalX(node.x, node.y), block.LocalToGlobalY(node.x, node.y));
  // A copy, since ChangeLocalFrame rewrites the block's own nodes.
  const auto local = block.Nodes();

  ASSERT_EQ(block.ChangeLocalFrame(10.0, -4.0, 0.8, 0.6), 1);  // the same frame
  for (std::size_t n = 0; n < local.size(); ++n) {
    EXPECT_NEAR(block.Nodes()[n].x, local[n].x, 1e-12);
    EXPECT_NEAR(block.Nodes()[n].y, local[n].y, 1e-12);
  }
  // The new frame has another origin, a quarter turn and scale 1.5, so the local coordinates must
  // change for the global ones to stay. The tolerance allows for rounding in the two conversions.
  ASSERT_EQ(block.ChangeLocalFrame(-3.0, 7.0, 0.0, 1.5), 1);
  EXPECT_EQ(block.x0, -3.0);
  EXPECT_EQ(block.sinA, 1.5);
  for (std::size_t n = 0; n < local.size(); ++n) {
    const CMeshNode& node = block.Nodes()[n];
    EXPECT_NEAR(block.LocalToGlobalX(node.x, node.y), before[n].first, 1e-12);
    EXPECT_NEAR(block.LocalToGlobalY(node.x, node.y), before[n].second, 1e-12);
  }
}

TEST(MeshBlock, AFrameWithoutScaleIsRefused) {
  CMeshBlock block;
  MakeRectangle(block, 2, 2);
  // With both factors 0 the scale is 0 and no global position could be turned back into local
  // coordinates. The call returns 0 and keeps both nodes and frame.
  EXPECT_EQ(block.ChangeLocalFrame(1.0, 1.0, 0.0, 0.0), 0);
  EXPECT_EQ(block.Nodes()[3].x, 1.0);
  EXPECT_EQ(block.cosA, 1.0);
}

TEST(MeshBlock, CopyFromTakesTheMeshButKeepsNameIdAndFrame) {
  CMeshBlock frame;
  MakeRectangle(frame, 3, 2, 1.0, 1.0, 4.5);
  frame.EditNodes().Node(2, 1).code = kSpecial;
  // These fields travel with the mesh, unlike name, id and x0, which the target keeps.
  frame.dispI1 = 2;
  frame.deadCode = -9;

  CMeshBlock main("project", 0);
  MakeRectangle(main, 5, 5);
  // MakeRectangle calls SetUp, which renames the block to "mesh", so the name has to be set again
  // before the copy.
  main.SetName("project");
  main.x0 = 12.0;
  main.CopyFrom(frame);
  EXPECT_EQ(main.GetName(), "project");
  EXPECT_EQ(main.GetId(), 0);
  EXPECT_EQ(main.x0, 12.0);
  EXPECT_EQ(main.ni, 3);
  EXPECT_EQ(main.nj, 2);
  EXPECT_EQ(main.nodeCount, 6);
  EXPECT_EQ(main.dispI1, 2);
  EXPECT_EQ(main.deadCode, -9);
  ASSERT_EQ(main.Nodes().size(), 6u);
  EXPECT_EQ(main.Node(2, 1).code, kSpecial);
  EXPECT_EQ(main.Node(2, 1).z, 4.5);
  EXPECT_EQ(main.cellCount, 2);
}

// Every operation that changes nodes, codes or sizes gives the block a new revision.
TEST(MeshBlock, EveryChangeRaisesTheRevision) {
  const double cornerX[] = {0, 4, 4, 0}, cornerY[] = {0, 0, 3, 3};
  const CMeshNode copy[] = {{0, 0, 0, 0}, {1, 0, 0, 0}, {0, 1, 0, 0}, {1, 1, 0, 0}};
  struct Case {
    const char* what;
    std::function<void(CMeshBlock&)> change;
  };
  // The line tools work on what the last LocatePoint found, so their cases search first. A search
  // leaves the revision alone, as the test of refused edits shows, so the difference must come
  // from the edit itself.
  const Case cases[] = {
      {"SetUp", [](CMeshBlock& b) { b.SetUp("mesh", 0, 4, 3, 1); }},
      {"an edit of one node", [](CMeshBlock& b) { b.EditNodes()[5].z = 2.0; }},
      {"SetNodeCodeInRange", [](CMeshBlock& b) { b.SetNodeCodeInRange(1, 1, 2, 2, kDead); }},
      {"ChangeLocalFrame", [](CMeshBlock& b) { b.ChangeLocalFrame(3.0, 1.0, 0.6, 0.8); }},
      {"CopyFrom",
       [](CMeshBlock& b) {
         CMeshBlock other;
         MakeRectangle(other, 5, 3);
         b.CopyFrom(other);
       }},
      {"SetNodes", [&copy](CMeshBlock& b) { b.SetNodes(copy); }},
      {"ReplaceNodes",
       [&copy](CMeshBlock& b) {
         b.ReplaceNodes({std::begin(copy), std::end(copy)}, 2, 2);
       }},
      {"MoveNode", [](CMeshBlock& b) { b.MoveNode(5, 1.2, 1.3); }},
      {"SetNodeCode", [](CMeshBlock& b) { b.SetNodeCode(5, 30001); }},
      {"MoveNodeNearPoint", [](CMeshBlock& b) { b.MoveNodeNearPoint(1.1, 0.9, 1.2, 1.3); }},
      {"InsertILineAtPoint",
       [](CMeshBlock& b) {
         b.LocatePoint(1.5, 1.5);
         b.InsertILineAtPoint(1.5, 1.5);
       }},
      {"InsertJLineAtPoint",
       [](CMeshBlock& b) {
         b.LocatePoint(1.5, 1.5);
         b.InsertJLineAtPoint(1.5, 1.5);
       }},
      {"DeleteLocatedILine",
       [](CMeshBlock& b) {
         b.LocatePoint(1.1, 1.1);
         b.DeleteLocatedILine(1.1, 1.1);
       }},
      {"DeleteLocatedJLine",
       [](CMeshBlock& b) {
         b.LocatePoint(1.1, 1.1);
         b.DeleteLocatedJLine(1.1, 1.1);
       }},
      {"MoveILineToPoint",
       [](CMeshBlock& b) {
         b.LocatePoint(1.1, 1.1);
         b.MoveILineToPoint(1.1, 1.1, 2.5, 1.5);
       }},
      {"MoveJLineToPoint",
       [](CMeshBlock& b) {
         b.LocatePoint(1.1, 1.1);
         b.MoveJLineToPoint(1.1, 1.1, 2.5, 1.5);
       }},
      {"ExtendUpstream", [](CMeshBlock& b) { b.ExtendUpstream(2, 0.001); }},
      {"ExtendDownstream", [](CMeshBlock& b) { b.ExtendDownstream(1, 0.0); }},
      {"GenerateFromQuadrilateral",
       [&](CMeshBlock& b) { b.GenerateFromQuadrilateral(cornerX, cornerY, 4, 3); }},
      {"a code value of the block, then BuildCellList",
       [](CMeshBlock& b) {
         // Without a changed code value BuildCellList would find nothing to do and keep the
         // revision.
         b.normalCode = 5;
         b.BuildCellList();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CMeshBlock block;
    MakeRectangle(block, 4, 3);
    const std::uint64_t before = block.Revision();
    c.change(block);
    // Asks only for a different number, not for a larger one or a fixed step, so one operation may
    // take several revisions.
    EXPECT_NE(block.Revision(), before);
  }
}

TEST(MeshBlock, InterpolatingElevationsRaisesTheTargetsRevisionOnly) {
  CTestPlatform platform;
  CMeshBlock source;
  MakeRectangle(source, 3, 3, 2.0, 2.0, 5.0);
  CMeshBlock target;
  MakeRectangle(target, 2, 2);
  const std::uint64_t sourceBefore = source.Revision();
  const std::uint64_t targetBefore = target.Revision();
  // The target covers 0..1 in both directions, inside the source's 0..4, where every node has z =
  // 5. Interpolation must therefore give 5 at each target node.
  ASSERT_EQ(source.InterpolateElevationsTo(&target), 1);
  EXPECT_EQ(target.Nodes()[3].z, 5.0);
  EXPECT_NE(target.Revision(), targetBefore);
  EXPECT_EQ(source.Revision(), sourceBefore);
}

// Looking at a block, and edits refused before they change anything, leave the revision.
TEST(MeshBlock, LookingAndRefusedEditsKeepTheRevision) {
  struct Case {
    const char* what;
    std::function<void(CMeshBlock&)> look;
  };
  // The mesh has 4 x 3 nodes, so index 12 and column 4 are the first ones outside. The foreign
  // code 5 leaves the nodes as they are and, with no code field changed, the cell list too.
  const Case cases[] = {
      {"LocatePoint inside a cell", [](CMeshBlock& b) { EXPECT_EQ(b.LocatePoint(1.5, 0.5), 1); }},
      {"LocatePoint outside the mesh", [](CMeshBlock& b) { EXPECT_EQ(b.LocatePoint(-9, 0), 0); }},
      {"SetLocateResult", [](CMeshBlock& b) { b.SetLocateResult(1, 1, 5, 4, 1, 1, 0.5, 0.5); }},
      {"EvaluateQuality", [](CMeshBlock& b) { b.EvaluateQuality(); }},
      {"BuildCellList with nothing changed", [](CMeshBlock& b) { b.BuildCellList(); }},
      {"SetNodeCodeInRange with a foreign code",
       [](CMeshBlock& b) { b.SetNodeCodeInRange(0, 0, 3, 2, 5); }},
      {"SetNodeCodeInRange outside the mesh",
       [](CMeshBlock& b) { b.SetNodeCodeInRange(0, 0, 4, 2, kDead); }},
      {"an insertion without a located cell",
       [](CMeshBlock& b) {
         // The point lies left of the mesh, so no cell is located and the insertion is refused.
         b.LocatePoint(-9, 0);
         b.InsertILineAtPoint(-9, 0);
       }},
      {"MoveNode outside the layer", [](CMeshBlock& b) { b.MoveNode(12, 1.0, 1.0); }},
      {"SetNodeCode outside the layer", [](CMeshBlock& b) { b.SetNodeCode(12, 1); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CMeshBlock block;
    MakeRectangle(block, 4, 3);
    const std::uint64_t before = block.Revision();
    c.look(block);
    EXPECT_EQ(block.Revision(), before);
  }
}

// A revision names one state of one block: a block made after another was freed never
// repeats one of its numbers, so a cache keyed by address and revision cannot be fooled.
TEST(MeshBlock, RevisionsAreNeverSharedBetweenBlocks) {
  // The block dies when the lambda returns, so the second run may get the same address. A counter
  // starting afresh in each block would repeat the same three numbers and fail here.
  auto history = [] {
    std::vector<std::uint64_t> revisions;
    CMeshBlock block;
    revisions.push_back(block.Revision());
    MakeRectangle(block, 3, 3);
    revisions.push_back(block.Revision());
    block.EditNodes()[0].z = 1.0;
    revisions.push_back(block.Revision());
    return revisions;
  };
  const std::vector<std::uint64_t> first = history();
  const std::vector<std::uint64_t> second = history();
  for (std::uint64_t revision : second)
    EXPECT_EQ(std::count(first.begin(), first.end(), revision), 0) << revision;
}

TEST(MeshBlock, AnEditRebuildsTheCellsWhenItEnds) {
  CMeshBlock block;
  MakeRectangle(block, 3, 3);
  {
    auto nodes = block.EditNodes();
    nodes.Node(1, 1).code = kDead;
    EXPECT_EQ(block.cellCount, 4) << "the cells wait for the edit to end";
  }
  EXPECT_EQ(block.cellCount, 0);
}

// The search indexes that LocatePoint keeps follow every way of writing nodes.
TEST(MeshBlock, LocatePointSeesNodesWrittenInEveryWay) {
  // Each way of writing must drop or update the indexes built by the first search; a stale one
  // would still find the nodes at their old places.
  struct Case {
    const char* what;
    std::function<void(CMeshBlock&)> write;
  };
  // Each write moves the nodes of column 0 to x = 10, beyond column 2.
  const Case cases[] = {
      {"an edit",
       [](CMeshBlock& b) {
         auto nodes = b.EditNodes();
         for (int j = 0; j < 3; ++j) nodes.Node(0, j).x = 10.0;
       }},
      {"SetNodes",
       [](CMeshBlock& b) {
         // Works on a copy of the nodes and hands it back whole, without an edit object.
         LargeVector<CMeshNode> nodes = b.Nodes();
         for (int j = 0; j < 3; ++j) nodes[static_cast<std::size_t>(b.NodeIndex(0, j))].x = 10.0;
         b.SetNodes(nodes);
       }},
      {"MoveNode",
       [](CMeshBlock& b) {
         for (int j = 0; j < 3; ++j) b.MoveNode(b.NodeIndex(0, j), 10.0, j);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CMeshBlock block;
    MakeRectangle(block, 3, 3);
    // The point is equally far from nodes 0 and 3; the lower index is expected.
    ASSERT_EQ(block.LocatePoint(0.4, 0.5), 1);  // builds the indexes
    EXPECT_EQ(block.nearestIndex, 0);
    c.write(block);
    // Node (0, 1) is now at (10, 1), about 1 away. With the old positions the nearest would be
    // node (2, 1), 7 away, so a stale index gives 5 instead of 3.
    block.LocatePoint(9.0, 1.1);
    EXPECT_EQ(block.nearestIndex, block.NodeIndex(0, 1));
  }
}

TEST(MeshBlock, ReplaceNodesSetsTheSizesAndRebuildsTheCells) {
  CMeshBlock block;
  MakeRectangle(block, 4, 4);
  LargeVector<CMeshNode> nodes(6);
  // Node n goes to column n % 3 and row n / 3, the I-fastest order a block expects; node 5 lands
  // at (2, 1). Code 0 is the normal code, so both cells are listed.
  for (int n = 0; n < 6; ++n) nodes[static_cast<std::size_t>(n)].Set(n % 3, n / 3, 0.5, 0);
  block.ReplaceNodes(nodes, 3, 2);
  EXPECT_EQ(block.ni, 3);
  EXPECT_EQ(block.nj, 2);
  EXPECT_EQ(block.nodeCount, 6);
  EXPECT_EQ(block.cellCount, 2);
  EXPECT_EQ(block.longestJLine, 2.0);
  EXPECT_EQ(block.dispI2, 4) << "the shown range is the caller's";
  EXPECT_EQ(block.LocatePoint(1.5, 0.5), 1);
  EXPECT_EQ(block.locatedCell, 1);
}

// A dragged node keeps the cell list (and the line lengths) as they were, as the node tools
// expect; the next rebuild measures the moved node.
TEST(MeshBlock, MoveNodeKeepsTheCellListUntilTheNextRebuild) {
  CMeshBlock block;
  MakeRectangle(block, 3, 3);
  // Takes the node from (2, 2) to (5, 2); z is not an argument and stays.
  ASSERT_EQ(block.MoveNode(block.NodeIndex(2, 2), 5.0, 2.0), 1);
  EXPECT_EQ(block.Node(2, 2).x, 5.0);
  EXPECT_EQ(block.Node(2, 2).z, 0.0);
  EXPECT_EQ(block.longestJLine, 2.0);
  // MoveNode has noted that the mesh changed, so this call does measure again, though no code is
  // different.
  block.BuildCellList();
  EXPECT_EQ(block.longestJLine, 5.0);  // row 2: 1 + 4
  // The nine nodes have indexes 0..8; -1 and 9 are the nearest ones outside on either side.
  EXPECT_EQ(block.MoveNode(-1, 0.0, 0.0), 0);
  EXPECT_EQ(block.MoveNode(9, 0.0, 0.0), 0);
}

}  // namespace
