/*
 * Checks the node list by its order from the head, because adds and successful lookups reorder it:
 * a new node goes to the front, and one already present moves there. Grid nodes are matched by all
 * four indices, named points by exact name and number. The two helpers that read keys and indices
 * walk the list without lookups, so reading it does not disturb the order under test.
 */
#include "model/NodeList.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace {

// Nodes per row in the grid indices used here: node (i, j), counted from 1, has i + (j - 1) * kNI,
// so (2, 3) gives 2 + 2 * 10 = 22.
constexpr int kNI = 10;

std::vector<std::pair<int, int>> IJFromHead(const CNodeList& list) {
  std::vector<std::pair<int, int>> ij;
  for (const CNodePoint& point : list) ij.emplace_back(point.GetI(), point.GetJ());
  return ij;
}

std::vector<std::array<int, 4>> IndicesFromHead(const CNodeList& list) {
  std::vector<std::array<int, 4>> indices;
  for (const CNodePoint& p : list)
    indices.push_back({p.GetI(), p.GetJ(), p.GetK(), p.GetGridIndex()});
  return indices;
}

std::vector<std::pair<std::string, int>> KeysFromHead(const CNodeList& list) {
  std::vector<std::pair<std::string, int>> keys;
  for (const CNodePoint& point : list) keys.emplace_back(point.GetName(), point.GetNumber());
  return keys;
}

TEST(NodeList, NodesAreUniqueAndFoundOnesMoveToTheFront) {
  CNodeList list;
  const int grid = 2 + 2 * kNI;
  list.AddNode(2, 3, 1, grid);
  list.AddNode(2, 3, 1, grid);
  EXPECT_EQ(list.GetCount(), 1);

  list.AddNode(5, 5, 1, 5 + 4 * kNI);
  list.AddNode(2, 3, 1, grid);  // again: moved to the front, not added
  EXPECT_EQ(list.GetCount(), 2);
  EXPECT_EQ(IJFromHead(list), (std::vector<std::pair<int, int>>{{2, 3}, {5, 5}}));

  // A successful find also reorders: (5, 5) was second and is the head on the next line.
  EXPECT_EQ(list.FindNode(5, 5, 1, 5 + 4 * kNI), 1);
  EXPECT_EQ(list.GetHead()->GetI(), 5);
  EXPECT_EQ(list.FindNode(5, 5, 2, 5 + 4 * kNI), 0);  // all four values must match
  EXPECT_EQ(list.GetNode(9, 9, 1, 0), nullptr);
  const CNodePoint* found = list.GetNode(2, 3, 1, grid);
  EXPECT_EQ(found, list.GetHead());

  EXPECT_EQ(list.RemoveNode(7, 7, 1, 7), 0);
  EXPECT_EQ(list.GetCount(), 2);
  EXPECT_EQ(list.RemoveNode(2, 3, 1, grid), 1);
  EXPECT_EQ(IJFromHead(list), (std::vector<std::pair<int, int>>{{5, 5}}));
  list.RemoveAll();
  EXPECT_EQ(list.GetCount(), 0);
  EXPECT_EQ(list.GetHead(), nullptr);
}

// Adds run in the order listed, while the expected keys start at the head, so the last key added
// comes first.
struct NamedCase {
  const char* what;
  std::vector<std::pair<std::string, int>> adds;
  std::vector<std::pair<std::string, int>> expected;  // from the head
};

// The last case shows that numbers are not unique. Poly_2 with number 1 is nowhere in the list,
// but the head has that name and is renumbered, leaving two points numbered 1.
TEST(NodeList, NamedNodesReuseAHeadWithTheSameNameOrNumber) {
  const std::vector<NamedCase> cases = {
      {"same number: the head is renamed", {{"Poly_1", 1}, {"Poly_2", 1}}, {{"Poly_2", 1}}},
      {"same name: the head is renumbered", {{"Poly_1", 1}, {"Poly_1", 2}}, {{"Poly_1", 2}}},
      {"new name and number: pushed",
       {{"Poly_1", 1}, {"Poly_2", 2}},
       {{"Poly_2", 2}, {"Poly_1", 1}}},
      {"a key further down is moved up, not doubled",
       {{"Poly_1", 1}, {"Poly_2", 2}, {"Poly_1", 1}},
       {{"Poly_1", 1}, {"Poly_2", 2}}},
      {"same name after a push: the head is renumbered",
       {{"Poly_1", 1}, {"Poly_2", 2}, {"Poly_2", 1}},
       {{"Poly_2", 1}, {"Poly_1", 1}}},
  };
  for (const NamedCase& c : cases) {
    CNodeList list;
    for (const auto& [name, number] : c.adds) list.AddNamedNode(name, number);
    EXPECT_EQ(KeysFromHead(list), c.expected) << c.what;
    EXPECT_EQ(list.GetCount(), static_cast<int>(c.expected.size())) << c.what;
  }
}

TEST(NodeList, NamedNodesMixWithPickedNodesWithoutTwins) {
  CNodeList list;
  list.AddNode(3, 4, 1, 3 + 3 * kNI);  // a picked node: no name, number -1
  // The head is the picked node here; its empty name and -1 match neither key, so the point is
  // pushed and the node is not renamed.
  list.AddNamedNode("Poly_1", 1);
  list.AddNamedNode("Poly_2", 2);
  // The coordinates mark this point: x = 1.0 at the head after the repeated add tells the kept
  // point from a fresh one.
  list.GetNamedNode("Poly_1", 1)->SetXYZ(1.0, 2.0, 3.0);
  list.AddNamedNode("Poly_1", 1);  // clicked again: the same point, not a second one
  EXPECT_EQ(list.GetCount(), 3);
  ASSERT_NE(list.GetNamedNode("Poly_1", 1), nullptr);
  EXPECT_EQ(list.GetHead()->GetX(), 1.0);
  EXPECT_EQ(list.FindNamedNode("poly_1", 1), 0);  // names match exactly
  EXPECT_EQ(list.FindNamedNode("Poly_1", 2), 0);
  EXPECT_NE(list.GetNode(3, 4, 1, 3 + 3 * kNI), nullptr);
}

// The same nodes added one by one and all at once, into a list that already holds picked
// nodes and named points (which all share the indices 0, 0, 0, 0).
TEST(NodeList, AddNodesEndsAsAddingEachInTurn) {
  // The batches cover no nodes, a node already listed, a repeat within the batch, nodes differing
  // in a single index, and the indices shared by the named points.
  const std::vector<std::vector<NodeIndices>> batches = {
      {},
      {{4, 5, 1, 44}},
      {{1, 1, 1, 1}, {4, 5, 1, 44}, {1, 1, 1, 1}},
      {{2, 2, 1, 12}, {2, 2, 2, 12}, {2, 2, 1, 13}, {3, 2, 1, 12}},
      {{0, 0, 0, 0}, {7, 7, 1, 67}},
  };
  for (const auto& batch : batches) {
    SCOPED_TRACE(::testing::PrintToString(batch.size()) + " nodes");
    CNodeList inTurn, atOnce;
    for (CNodeList* list : {&inTurn, &atOnce}) {
      list->AddNode(4, 5, 1, 44);
      list->AddNamedNode("Poly_1", 1);
      list->AddNode(2, 2, 1, 12);
      list->AddNamedNode("Poly_2", 2);
    }
    // For the third batch the order from the head becomes (1, 1), (4, 5), Poly_2, (2, 2), Poly_1:
    // the repeated (1, 1) ends in front of (4, 5).
    for (const NodeIndices& n : batch) inTurn.AddNode(n.i, n.j, n.k, n.gridIndex);
    atOnce.AddNodes(batch);
    EXPECT_EQ(IndicesFromHead(atOnce), IndicesFromHead(inTurn));
    // Indices cannot tell Poly_1 from Poly_2, so the keys are compared as well.
    EXPECT_EQ(KeysFromHead(atOnce), KeysFromHead(inTurn));
  }
}

}  // namespace
