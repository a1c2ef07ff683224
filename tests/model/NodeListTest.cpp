#include "model/NodeList.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "TempFolder.h"
#include "TestPlatform.h"

namespace {

constexpr int kNI = 10;
constexpr int kNJ = 8;

std::vector<std::pair<int, int>> IJFromHead(const CNodeList& list) {
  std::vector<std::pair<int, int>> ij;
  for (const CNodePoint& point : list) ij.emplace_back(point.GetI(), point.GetJ());
  return ij;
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

struct NamedCase {
  const char* what;
  std::vector<std::pair<std::string, int>> adds;
  std::vector<std::pair<std::string, int>> expected;  // from the head
};

TEST(NodeList, NamedNodesReuseAHeadWithTheSameNameOrNumber) {
  const std::vector<NamedCase> cases = {
      {"same number: the head is renamed", {{"Poly_1", 1}, {"Poly_2", 1}}, {{"Poly_2", 1}}},
      {"same name: the head is renumbered", {{"Poly_1", 1}, {"Poly_1", 2}}, {{"Poly_1", 2}}},
      {"new name and number: pushed", {{"Poly_1", 1}, {"Poly_2", 2}}, {{"Poly_2", 2}, {"Poly_1", 1}}},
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
  list.AddNamedNode("Poly_1", 1);
  list.AddNamedNode("Poly_2", 2);
  list.GetNamedNode("Poly_1", 1)->SetXYZ(1.0, 2.0, 3.0);
  list.AddNamedNode("Poly_1", 1);  // clicked again: the same point, not a second one
  EXPECT_EQ(list.GetCount(), 3);
  ASSERT_NE(list.GetNamedNode("Poly_1", 1), nullptr);
  EXPECT_EQ(list.GetHead()->GetX(), 1.0);
  EXPECT_EQ(list.FindNamedNode("poly_1", 1), 0);  // names match exactly
  EXPECT_EQ(list.FindNamedNode("Poly_1", 2), 0);
  EXPECT_NE(list.GetNode(3, 4, 1, 3 + 3 * kNI), nullptr);
}

TEST(NodeList, MonitorFileComesBackReversed) {
  CTestPlatform platform;
  CTempFolder folder;
  CNodeList list;
  ASSERT_EQ(list.LoadFromFile(folder.Write("case.mon", "2\n4 5\n6 7\n"), kNI, kNJ), 1);
  ASSERT_EQ(list.GetCount(), 2);
  EXPECT_EQ(list.GetHead()->GetGridIndex(), 6 * kNI + 6);
  EXPECT_EQ(list.GetHead()->GetK(), 1);
  EXPECT_NE(list.GetNode(4, 5, 1, 4 * kNI + 4), nullptr);
  list.FindNode(6, 7, 1, 6 * kNI + 6);

  const std::string saved = folder.File("saved.mon");
  EXPECT_EQ(list.SaveToFile(saved), 1);
  EXPECT_EQ(CTempFolder::Read(saved), "2\n6\t7\n4\t5\n");
  EXPECT_TRUE(platform.Messages().empty());
}

TEST(NodeList, MonitorFileAddsToTheListWithoutTwins) {
  CTestPlatform platform;
  CTempFolder folder;
  CNodeList list;
  list.AddNode(4, 5, 1, 4 * kNI + 4);
  ASSERT_EQ(list.LoadFromFile(folder.Write("case.mon", "2\r\n4\t5\r\n1 1\r\n"), kNI, kNJ), 1);
  EXPECT_EQ(IJFromHead(list), (std::vector<std::pair<int, int>>{{1, 1}, {4, 5}}));

  EXPECT_EQ(list.LoadFromFile(folder.File("missing.mon"), kNI, kNJ), 0);  // quietly
  EXPECT_EQ(list.GetCount(), 2);
  EXPECT_EQ(list.SaveToFile(folder.File("no/such/folder/case.mon")), 0);
  EXPECT_TRUE(platform.Messages().empty());
}

TEST(NodeList, BadMonitorFilesChangeNothing) {
  const std::vector<std::pair<const char*, std::string>> files = {
      {"ends early", "3\n4 5\n6 7\n"},
      {"ends inside a pair", "1\n4\n"},
      {"negative count", "-2\n"},
      {"more points than nodes", "81\n1 1\n"},
      {"huge count", "2147483647\n1 1\n"},
      {"I of 0", "1\n0 5\n"},
      {"I beyond NI", "1\n11 5\n"},
      {"J beyond NJ", "1\n4 9\n"},
      {"negative J", "1\n4 -1\n"},
      {"not a number", "1\nfour 5\n"},
      {"empty", ""},
  };
  CTempFolder folder;
  for (const auto& [what, bytes] : files) {
    CTestPlatform platform;
    platform.ExpectNotice();
    CNodeList list;
    list.AddNode(2, 2, 1, 2 + kNI);
    EXPECT_EQ(list.LoadFromFile(folder.Write("bad.mon", bytes), kNI, kNJ), 0) << what;
    EXPECT_EQ(IJFromHead(list), (std::vector<std::pair<int, int>>{{2, 2}})) << what;
    ASSERT_EQ(platform.Messages().size(), 1u) << what;
    EXPECT_EQ(platform.Messages()[0].text, "Fail to load .mon file !");
    EXPECT_EQ(platform.Messages()[0].caption, "QOVA_GUI-File Error");
    EXPECT_EQ(platform.Messages()[0].icon, MessageIcon::Exclamation);
  }
}

TEST(NodeList, EmptyMonitorListIsWrittenAsZero) {
  CTempFolder folder;
  const CNodeList list;
  const std::string path = folder.File("case.mon");
  EXPECT_EQ(list.SaveToFile(path), 1);
  EXPECT_EQ(CTempFolder::Read(path), "0\n");
}

}  // namespace
