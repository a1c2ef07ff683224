#include "model/MeshLineEditor.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "MeshFixtures.h"
#include "model/MeshBlock.h"

namespace {

constexpr int N = 0;
constexpr int D = -10000;
constexpr int S = -20000;

std::vector<double> Xs(const CMeshBlock& block, int j) {
  std::vector<double> xs;
  for (int i = 0; i < block.ni; ++i) xs.push_back(block.Node(i, j).x);
  return xs;
}

std::vector<double> Ys(const CMeshBlock& block, int i) {
  std::vector<double> ys;
  for (int j = 0; j < block.nj; ++j) ys.push_back(block.Node(i, j).y);
  return ys;
}

void ExpectSameMesh(const CMeshBlock& block, const LargeVector<CMeshNode>& nodes, int ni, int nj) {
  ASSERT_EQ(block.ni, ni);
  ASSERT_EQ(block.nj, nj);
  ASSERT_EQ(block.Nodes().size(), nodes.size());
  for (std::size_t n = 0; n < nodes.size(); ++n) {
    EXPECT_EQ(block.Nodes()[n].x, nodes[n].x) << n;
    EXPECT_EQ(block.Nodes()[n].y, nodes[n].y) << n;
    EXPECT_EQ(block.Nodes()[n].z, nodes[n].z) << n;
    EXPECT_EQ(block.Nodes()[n].code, nodes[n].code) << n;
  }
}

TEST(MeshLineEditor, InsertILineSplitsTheLocatedCell) {
  CMeshBlock block;
  MakeRectangle(block, 5, 4, 1.0, 1.0, 0.0);
  block.EditNodes().Node(2, 1).z = 4.0;
  const auto before = block.Nodes();
  ASSERT_EQ(block.LocatePoint(1.25, 1.5), 1);
  ASSERT_EQ(block.InsertILineAtPoint(1.25, 1.5), 1);
  EXPECT_EQ(block.ni, 6);
  EXPECT_EQ(block.nj, 4);
  EXPECT_EQ(block.nodeCount, 24);
  EXPECT_EQ(block.dispI2, 6);
  EXPECT_EQ(block.cellCount, 15);
  EXPECT_EQ(Xs(block, 1), (std::vector<double>{0, 1, 1.25, 2, 3, 4}));
  EXPECT_EQ(block.Node(2, 1).z, 1.0) << "a quarter of the way to z = 4";
  EXPECT_EQ(block.Node(2, 0).code, N);
  ASSERT_EQ(block.savedNodes.size(), before.size());
  EXPECT_EQ(block.savedNodes[7].z, 4.0);
}

TEST(MeshLineEditor, InsertJLineSplitsTheLocatedCell) {
  CMeshBlock block;
  MakeRectangle(block, 3, 3, 1.0, 2.0);
  ASSERT_EQ(block.LocatePoint(0.5, 3.5), 1);
  ASSERT_EQ(block.InsertJLineAtPoint(0.5, 3.5), 1);
  EXPECT_EQ(block.nj, 4);
  EXPECT_EQ(Ys(block, 2), (std::vector<double>{0, 2, 3.5, 4}));
  EXPECT_EQ(block.dispJ2, 4);
}

// Codes of the nodes inserted into row 0 and row 1 of a 5 x 4 mesh, between columns 1 and 2.
TEST(MeshLineEditor, InsertedINodesTakeTheirCodeFromBothNeighbours) {
  struct Case {
    int a0, b0;    // row 0 at columns 1 and 2
    int above;     // row 1 at columns 1 and 2
    int expected;  // the new node of row 0
  };
  const Case cases[] = {
      {N, S, N, N}, {D, N, N, N}, {D, S, N, D}, {S, D, N, D},
      {S, S, N, S}, {S, S, D, D}, {S, S, S, D},
  };
  for (const Case& c : cases) {
    CMeshBlock block;
    MakeRectangle(block, 5, 4);
    {
      auto nodes = block.EditNodes();
      for (int i = 0; i < 5; ++i) nodes.Node(i, 0).code = S;
      nodes.Node(1, 0).code = c.a0;
      nodes.Node(2, 0).code = c.b0;
      nodes.Node(1, 1).code = c.above;
      nodes.Node(2, 1).code = c.above;
    }
    block.SetLocateResult(0, 0, 0, 0, 1, 1, 0.5, 0.5);
    ASSERT_EQ(block.InsertILineAtPoint(0, 0), 1);
    EXPECT_EQ(block.Node(2, 0).code, c.expected) << c.a0 << " " << c.b0 << " " << c.above;
  }
}

TEST(MeshLineEditor, ASpecialPairLooksAtTheNeighbourOnEitherSide) {
  CMeshBlock block;
  MakeRectangle(block, 5, 4);
  {
    auto nodes = block.EditNodes();
    for (int i = 0; i < 5; ++i) nodes.Node(i, 0).code = S;
    nodes.Node(1, 1).code = D;  // above a dead, above b normal
  }
  block.SetLocateResult(0, 0, 0, 0, 1, 1, 0.5, 0.5);
  block.InsertILineAtPoint(0, 0);
  EXPECT_EQ(block.Node(2, 0).code, S);
}

TEST(MeshLineEditor, JLineNeighboursRunAlongTheRows) {
  // A J line into row 0 of a 3 x 3 mesh: the new node between a = (I, 0) and b = (I, 1) looks
  // at a - 1, a + 1, b - 1 and b + 1 in index order, so (2, 0) + 1 is (0, 1).
  CMeshBlock block;
  MakeRectangle(block, 3, 3);
  {
    auto nodes = block.EditNodes();
    for (CMeshNode& node : nodes) node.code = S;
    nodes.Node(0, 1).code = N;
  }
  block.SetLocateResult(0, 0, 0, 0, 0, 0, 0.5, 0.5);
  ASSERT_EQ(block.InsertJLineAtPoint(0, 0), 1);
  EXPECT_EQ(block.Node(0, 1).code, N);
  EXPECT_EQ(block.Node(1, 1).code, S);
  EXPECT_EQ(block.Node(2, 1).code, S);
}

// A J line between a special and a dead node: dead, whichever of the two comes first.
TEST(MeshLineEditor, InsertedJNodesBetweenSpecialAndDeadAreDead) {
  for (const auto& [low, high] : {std::pair{S, D}, std::pair{D, S}}) {
    CMeshBlock block;
    MakeRectangle(block, 3, 3);  // every neighbour normal
    {
      auto nodes = block.EditNodes();
      nodes.Node(1, 0).code = low;
      nodes.Node(1, 1).code = high;
    }
    block.SetLocateResult(0, 0, 0, 0, 0, 0, 0.5, 0.5);
    ASSERT_EQ(block.InsertJLineAtPoint(0, 0), 1);
    EXPECT_EQ(block.Node(1, 1).code, D) << low << " below, " << high << " above";
    EXPECT_EQ(block.Node(0, 1).code, N);
  }
}

// Two special neighbours look at the nodes across the new line; where those lie beyond the
// node array, the neighbour itself stands in. A 4 x 3 mesh of special nodes (12 nodes): at each
// edge the node beyond would be index -1, -2, 12 or 13; with the one neighbour inside the mesh
// made normal the new node is special.
TEST(MeshLineEditor, NeighboursBeyondTheMeshAreTheNodeItself) {
  struct Case {
    const char* what;
    GridLine line;
    int cell;             // cellI for an I line, cellJ for a J line
    int newI, newJ;       // the new node to look at, in the new mesh
    int insideNeighbour;  // old index of a neighbour inside the mesh
  };
  const Case cases[] = {
      {"I line in the top row, a + NI = 12", GridLine::I, 0, 1, 2, 5},
      {"I line in the bottom row, b - NI = -1", GridLine::I, 2, 3, 0, 7},
      {"J line in the last column, b + 1 = 12", GridLine::J, 1, 3, 2, 10},
      {"J line in the first column, a - 1 = -1", GridLine::J, 0, 0, 1, 1},
  };
  for (const Case& c : cases) {
    for (bool insideNormal : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (insideNormal ? ", one neighbour normal" : ""));
      CMeshBlock block;
      MakeRectangle(block, 4, 3);
      {
        auto nodes = block.EditNodes();
        for (CMeshNode& node : nodes) node.code = S;
        if (insideNormal) nodes[static_cast<std::size_t>(c.insideNeighbour)].code = N;
      }
      const bool iLine = c.line == GridLine::I;
      block.SetLocateResult(0, 0, 0, 0, iLine ? c.cell : 0, iLine ? 0 : c.cell, 0.5, 0.5);
      ASSERT_EQ(iLine ? block.InsertILineAtPoint(0, 0) : block.InsertJLineAtPoint(0, 0), 1);
      EXPECT_EQ(block.Node(c.newI, c.newJ).code, insideNormal ? S : D);
    }
  }
}

TEST(MeshLineEditor, DeleteLinesThroughTheNearestNode) {
  CMeshBlock block;
  MakeRectangle(block, 5, 4);
  block.LocatePoint(2.9, 1.1);  // nearest (3, 1)
  ASSERT_EQ(block.DeleteLocatedILine(2.9, 1.1), 1);
  EXPECT_EQ(block.ni, 4);
  EXPECT_EQ(block.cellI, 3);
  EXPECT_EQ(Xs(block, 0), (std::vector<double>{0, 1, 2, 4}));
  EXPECT_EQ(block.cellCount, 9);
  EXPECT_EQ(block.dispI2, 4);
  ASSERT_EQ(block.DeleteLocatedJLine(2.9, 1.1), 1);
  EXPECT_EQ(block.nj, 3);
  EXPECT_EQ(block.cellJ, 1);
  EXPECT_EQ(Ys(block, 0), (std::vector<double>{0, 2, 3}));
  EXPECT_EQ(block.nodeCount, 12);
  EXPECT_EQ(block.savedNodes.size(), 16u);
}

TEST(MeshLineEditor, DeletionWorksWithoutALocatedCell) {
  CMeshBlock block;
  MakeRectangle(block, 4, 3);
  ASSERT_EQ(block.LocatePoint(-5.0, 0.0), 0);
  EXPECT_EQ(block.DeleteLocatedILine(-5.0, 0.0), 1);
  EXPECT_EQ(Xs(block, 0), (std::vector<double>{1, 2, 3}));
}

// Edits that would break the mesh or read outside it are refused and change nothing.
TEST(MeshLineEditor, RefusedEditsChangeNothing) {
  struct Case {
    const char* what;
    int ni, nj;
    int nearestI, nearestJ, locatedCell, cellI, cellJ;
    int (CMeshBlock::*edit)(double, double);
  };
  const Case cases[] = {
      {"delete the last I line but one", 2, 3, 0, 0, 0, 0, 0, &CMeshBlock::DeleteLocatedILine},
      {"delete the last J line but one", 3, 2, 0, 1, 0, 0, 0, &CMeshBlock::DeleteLocatedJLine},
      {"delete an I line beyond the mesh", 3, 3, 3, 0, 0, 0, 0, &CMeshBlock::DeleteLocatedILine},
      {"delete a J line before the mesh", 3, 3, 0, -1, 0, 0, 0, &CMeshBlock::DeleteLocatedJLine},
      {"insert without a located cell", 3, 3, 0, 0, -1, 0, 0, &CMeshBlock::InsertILineAtPoint},
      {"insert after the last cell", 3, 3, 0, 0, 0, 2, 0, &CMeshBlock::InsertILineAtPoint},
      {"insert before the first row", 3, 3, 0, 0, 0, 0, -1, &CMeshBlock::InsertJLineAtPoint},
  };
  for (const Case& c : cases) {
    CMeshBlock block;
    MakeRectangle(block, c.ni, c.nj);
    const auto before = block.Nodes();
    block.SetLocateResult(c.nearestI, c.nearestJ, 0, c.locatedCell, c.cellI, c.cellJ, 0.5, 0.5);
    EXPECT_EQ((block.*c.edit)(0.0, 0.0), 0) << c.what;
    ExpectSameMesh(block, before, c.ni, c.nj);
    EXPECT_TRUE(block.savedNodes.empty()) << c.what;
    EXPECT_EQ(block.cellI, c.cellI) << c.what;
    EXPECT_EQ(block.cellJ, c.cellJ) << c.what;
  }
}

TEST(MeshLineEditor, MoveILineToAnotherCell) {
  CMeshBlock block;
  MakeRectangle(block, 5, 3);
  ASSERT_EQ(block.LocatePoint(2.1, 0.9), 1);  // nearest (2, 1)
  ASSERT_EQ(block.MoveILineToPoint(2.1, 0.9, 0.5, 1.5), 1);
  EXPECT_EQ(block.ni, 5);
  EXPECT_EQ(Xs(block, 2), (std::vector<double>{0, 0.5, 1, 3, 4}));
}

TEST(MeshLineEditor, MoveJLineToAnotherCell) {
  CMeshBlock block;
  MakeRectangle(block, 3, 5);
  ASSERT_EQ(block.LocatePoint(0.5, 3.1), 1);  // nearest (0, 3)
  ASSERT_EQ(block.MoveJLineToPoint(0.5, 3.1, 1.5, 0.25), 1);
  EXPECT_EQ(Ys(block, 1), (std::vector<double>{0, 0.25, 1, 2, 4}));
}

// Once the line is gone, (x, y) can lie in no cell: the line is put back as it was.
TEST(MeshLineEditor, AMoveWithNowhereToGoRestoresTheLine) {
  for (bool iLine : {true, false}) {
    CMeshBlock block;
    MakeRectangle(block, 4, 4, 1.0, 1.0, 3.0);
    block.EditNodes().Node(1, 2).code = S;
    block.dispI1 = 2;
    const auto before = block.Nodes();
    block.savedNodes = {CMeshNode{}};
    ASSERT_EQ(block.LocatePoint(1.1, 1.1), 1);
    const int cell = block.locatedCell;
    const int result = iLine ? block.MoveILineToPoint(1.1, 1.1, 9.0, 9.0)
                             : block.MoveJLineToPoint(1.1, 1.1, 9.0, 9.0);
    EXPECT_EQ(result, 0);
    ExpectSameMesh(block, before, 4, 4);
    EXPECT_EQ(block.cellCount, 9);
    EXPECT_EQ(block.dispI1, 2);
    EXPECT_EQ(block.savedNodes.size(), 1u);
    EXPECT_EQ(block.locatedCell, cell) << "the record of the point located before the move";
    EXPECT_EQ(block.nearestIndex, block.NodeIndex(1, 1));
    // The restored mesh locates like the original.
    EXPECT_EQ(block.LocatePoint(2.5, 2.5), 1);
  }
}

TEST(MeshLineEditor, AMoveThatCannotDeleteChangesNothing) {
  CMeshBlock block;
  MakeRectangle(block, 2, 3);
  const auto before = block.Nodes();
  block.LocatePoint(0.1, 0.1);
  EXPECT_EQ(block.MoveILineToPoint(0.1, 0.1, 0.5, 1.5), 0);
  ExpectSameMesh(block, before, 2, 3);
}

TEST(MeshLineEditor, InsertThenDeleteGivesTheMeshBack) {
  CMeshBlock block;
  MakeRingedRectangle(block, 4, 5, 2.0, 3.0, 1.5);
  const auto before = block.Nodes();
  ASSERT_EQ(block.LocatePoint(3.0, 7.0), 1);
  ASSERT_EQ(block.InsertJLineAtPoint(3.0, 7.0), 1);
  ASSERT_EQ(block.LocatePoint(3.0, 7.5), 1);
  EXPECT_EQ(block.nearestJ, 3);
  ASSERT_EQ(block.DeleteLocatedJLine(3.0, 7.5), 1);
  ExpectSameMesh(block, before, 4, 5);
}

}  // namespace
