#include "model/MeshBlock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "MeshFixtures.h"

namespace {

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
  EXPECT_TRUE(block.nodes.empty());
}

TEST(MeshBlock, SetUpAllocatesZeroNodesAndShowsEverything) {
  CMeshBlock block;
  block.SetUp("Mesh_IJ_2", 7, 4, 3, 2);
  EXPECT_EQ(block.GetName(), "Mesh_IJ_2");
  EXPECT_EQ(block.GetId(), 7);
  EXPECT_EQ(block.nodeCount, 24);
  ASSERT_EQ(block.nodes.size(), 24u);
  for (const CMeshNode& node : block.nodes) {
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
  block.SetUp("mesh", 0, 70000, 70000, 1);
  EXPECT_EQ(block.ni, 0);
  EXPECT_EQ(block.nodeCount, 0);
  EXPECT_TRUE(block.nodes.empty());
  block.SetUp("mesh", 0, 3, -2, 1);
  EXPECT_EQ(block.ni, 3);
  EXPECT_EQ(block.nj, 0);
  EXPECT_EQ(block.nodeCount, 0);
}

TEST(MeshBlock, NodeIndexRunsIFastest) {
  CMeshBlock block;
  MakeRectangle(block, 4, 3);
  EXPECT_EQ(block.NodeIndex(1, 2), 9);
  EXPECT_EQ(block.nodes[9].x, 1.0);
  EXPECT_EQ(block.nodes[9].y, 2.0);
}

TEST(MeshBlockCells, CornersRunRoundTheCellInRowOrder) {
  CMeshBlock block;
  MakeRectangle(block, 4, 3);
  ASSERT_EQ(block.cellCount, 6);
  EXPECT_EQ(Corners(block, 0), (std::vector<int>{0, 1, 5, 4}));
  EXPECT_EQ(Corners(block, 4), (std::vector<int>{5, 6, 10, 9}));
  // Entry j + 1 counts the cells of rows 0..j; entry 0 holds 1.
  EXPECT_EQ(block.rowCellStart, (std::vector<int>{1, 3, 6}));
}

TEST(MeshBlockCells, RowStartsCountFullRows) {
  for (int ni : {3, 5}) {
    for (int nj : {2, 4}) {
      CMeshBlock block;
      MakeRectangle(block, ni, nj);
      for (int j = 0; j + 1 < nj; ++j)
        EXPECT_EQ(block.rowCellStart[j + 1], (j + 1) * (ni - 1)) << ni << " x " << nj;
    }
  }
}

// Which codes leave a cell in the list.
TEST(MeshBlockCells, CodesDecideWhichCellsAreDrawn) {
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
      {{kSpecial, kSpecial, kDead, kSpecial, kSpecial, kDead}, 0},  // special and dead only
      {{5, 5, 5, 5, 5, 5}, 0},  // foreign codes count as neither
  };
  for (const Case& c : cases) {
    CMeshBlock block;
    MakeRectangle(block, 3, 2);
    for (int n = 0; n < 6; ++n) block.nodes[n].code = c.codes[n];
    block.BuildCellList();
    EXPECT_EQ(block.cellCount, c.cells) << testing::PrintToString(c.codes);
    EXPECT_EQ(static_cast<int>(block.cells.size()), c.cells);
  }
}

TEST(MeshBlockCells, ATwoByTwoBlockIsAlwaysOneCell) {
  CMeshBlock block;
  MakeRectangle(block, 2, 2);
  for (CMeshNode& node : block.nodes) node.code = kSpecial;
  block.BuildCellList();
  ASSERT_EQ(block.cellCount, 1);
  EXPECT_EQ(Corners(block, 0), (std::vector<int>{0, 1, 3, 2}));
  EXPECT_EQ(block.rowCellStart, (std::vector<int>{1, 1}));
}

TEST(MeshBlockCells, ADeadCentreLeavesNoCellInThreeByThree) {
  CMeshBlock block;
  MakeRectangle(block, 3, 3);
  EXPECT_EQ(block.cellCount, 4);
  block.Node(1, 1).code = kDead;
  block.BuildCellList();
  EXPECT_EQ(block.cellCount, 0);
  EXPECT_EQ(block.rowCellStart, (std::vector<int>{1, 0, 0}));
}

TEST(MeshBlockCells, SingleLinesHaveNoCells) {
  CMeshBlock block;
  MakeRectangle(block, 1, 4);
  EXPECT_EQ(block.cellCount, 0);
  EXPECT_EQ(block.longestILine, 3.0);
  EXPECT_EQ(block.longestJLine, 0.0);
}

TEST(MeshBlockCells, LongestLinesAreSummedOverAllNodes) {
  CMeshBlock block;
  MakeRectangle(block, 3, 4, 2.0, 1.0);
  // A dead node does not shorten a line.
  block.Node(1, 1).code = kDead;
  block.Node(2, 3).x = 7.0;  // stretches the last J line and the last I line's top edge
  block.BuildCellList();
  EXPECT_DOUBLE_EQ(block.longestJLine, 7.0);           // along I on row 3: 2 + 5
  EXPECT_DOUBLE_EQ(block.longestILine, 2.0 + std::sqrt(10.0));  // column 2: 1 + 1 + sqrt(9 + 1)
}

// Codes over index rectangles of a 4 x 4 mesh (S special, D dead, N normal).
TEST(MeshBlockCodes, SetNodeCodeInRange) {
  struct Case {
    int i1, j1, i2, j2, code;
    int special, dead;
  };
  const Case cases[] = {
      {0, 0, 3, 3, kSpecial, 12, 4},  // border special, interior dead
      {1, 1, 2, 2, kSpecial, 4, 0},   // a 2 x 2 rectangle has no interior
      {0, 0, 1, 3, kDead, 0, 8},
      {0, 0, 3, 3, kNormal, 0, 0},
      {0, 0, 3, 3, 5, 0, 0},  // a foreign code changes nothing
  };
  for (const Case& c : cases) {
    CMeshBlock block;
    MakeRectangle(block, 4, 4);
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

TEST(MeshBlockCodes, SetNodeCodeInRangeRebuildsTheCells) {
  CMeshBlock block;
  MakeRectangle(block, 4, 4);
  block.nodes[0].code = kDead;  // not yet in the cell list
  EXPECT_EQ(block.cellCount, 9);
  block.SetNodeCodeInRange(0, 0, 3, 3, 5);
  EXPECT_EQ(block.cellCount, 8);
  block.SetNodeCodeInRange(1, 1, 2, 2, kDead);
  EXPECT_EQ(block.cellCount, 0);
}

TEST(MeshBlockCodes, RectanglesOutsideTheMeshAreRefused) {
  const int outside[][4] = {{-1, 0, 2, 2}, {0, -1, 2, 2}, {0, 0, 4, 2}, {0, 0, 2, 4}, {4, 4, 5, 5}};
  for (const auto& r : outside) {
    CMeshBlock block;
    MakeRectangle(block, 4, 4);
    EXPECT_EQ(block.SetNodeCodeInRange(r[0], r[1], r[2], r[3], kDead), 0);
    EXPECT_EQ(Codes(block), std::vector<int>(16, kNormal));
    EXPECT_EQ(block.cellCount, 9);
  }
}

TEST(MeshBlockFrame, LocalToGlobal) {
  CMeshBlock block;
  block.x0 = 100.0;
  block.y0 = 50.0;
  block.cosA = 0.0;
  block.sinA = 2.0;  // a quarter turn with scale 2
  EXPECT_DOUBLE_EQ(block.LocalToGlobalX(1.0, 3.0), -6.0 + 100.0);
  EXPECT_DOUBLE_EQ(block.LocalToGlobalY(1.0, 3.0), 2.0 + 50.0);
}

TEST(MeshBlockFrame, ChangeLocalFrameKeepsGlobalPositions) {
  CMeshBlock block;
  MakeRectangle(block, 3, 3, 2.0, 3.0);
  block.x0 = 10.0;
  block.y0 = -4.0;
  block.cosA = 0.8;
  block.sinA = 0.6;
  std::vector<std::pair<double, double>> before;
  for (const CMeshNode& node : block.nodes)
    before.emplace_back(block.LocalToGlobalX(node.x, node.y), block.LocalToGlobalY(node.x, node.y));
  const auto local = block.nodes;

  ASSERT_EQ(block.ChangeLocalFrame(10.0, -4.0, 0.8, 0.6), 1);  // the same frame
  for (std::size_t n = 0; n < local.size(); ++n) {
    EXPECT_NEAR(block.nodes[n].x, local[n].x, 1e-12);
    EXPECT_NEAR(block.nodes[n].y, local[n].y, 1e-12);
  }
  ASSERT_EQ(block.ChangeLocalFrame(-3.0, 7.0, 0.0, 1.5), 1);
  EXPECT_EQ(block.x0, -3.0);
  EXPECT_EQ(block.sinA, 1.5);
  for (std::size_t n = 0; n < local.size(); ++n) {
    const CMeshNode& node = block.nodes[n];
    EXPECT_NEAR(block.LocalToGlobalX(node.x, node.y), before[n].first, 1e-12);
    EXPECT_NEAR(block.LocalToGlobalY(node.x, node.y), before[n].second, 1e-12);
  }
}

TEST(MeshBlockFrame, AFrameWithoutScaleIsRefused) {
  CMeshBlock block;
  MakeRectangle(block, 2, 2);
  EXPECT_EQ(block.ChangeLocalFrame(1.0, 1.0, 0.0, 0.0), 0);
  EXPECT_EQ(block.nodes[3].x, 1.0);
  EXPECT_EQ(block.cosA, 1.0);
}

TEST(MeshBlock, CopyFromTakesTheMeshButKeepsNameIdAndFrame) {
  CMeshBlock frame;
  MakeRectangle(frame, 3, 2, 1.0, 1.0, 4.5);
  frame.Node(2, 1).code = kSpecial;
  frame.dispI1 = 2;
  frame.deadCode = -9;

  CMeshBlock main("project", 0);
  MakeRectangle(main, 5, 5);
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
  ASSERT_EQ(main.nodes.size(), 6u);
  EXPECT_EQ(main.Node(2, 1).code, kSpecial);
  EXPECT_EQ(main.Node(2, 1).z, 4.5);
  EXPECT_EQ(main.cellCount, 2);
}

TEST(MeshNode, SetAndCopy) {
  CMeshNode a;
  a.Set(1.0, 2.0, 3.0, -20000);
  CMeshNode b;
  b.CopyFrom(a);
  EXPECT_EQ(b.x, 1.0);
  EXPECT_EQ(b.y, 2.0);
  EXPECT_EQ(b.z, 3.0);
  EXPECT_EQ(b.code, -20000);
  b.SetX(9.0);
  b.SetY(8.0);
  EXPECT_EQ(b.x, 9.0);
  EXPECT_EQ(b.y, 8.0);
  EXPECT_EQ(b.z, 3.0);
}

TEST(IntArray, ResizeZeroesAndSetAtStaysInside) {
  CIntArray array;
  array.Resize(3);
  array.SetAt(1, 7);
  array.SetAt(3, 9);  // past the end: ignored
  array.SetAt(-1, 9);
  EXPECT_EQ(array.count, 3);
  EXPECT_EQ(array.ToVector(), (std::vector<int>{0, 7, 0}));
  array.Resize(2);
  EXPECT_EQ(array.ToVector(), (std::vector<int>{0, 0}));
}

}  // namespace
