/*
 * Checks how a registry of named node lists keeps its order, since the order decides which list a
 * name reaches. Adding puts a new list at the head unless the head already has that name, and a
 * successful lookup moves its list to the head. Each test therefore depends on the exact order of
 * its adds and lookups, and mostly checks it as a head-first row of names.
 */
#include "render/NodeListRegistry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Walks the lists without a lookup, which would change the order being checked.
std::vector<std::string> Names(const CNodeListRegistry& registry) {
  std::vector<std::string> names;
  for (const auto& list : registry.NodeLists())
    names.push_back(CNodeListRegistry::GetNodeListName(*list));
  return names;
}

}  // namespace

TEST(NodeListRegistryTest, AddingTheHeadsNameAgainKeepsOneListWithItsNodes) {
  CNodeListRegistry registry;
  registry.AddNodeList("Monitor");
  // The node marks this list: an empty replacement under the same name would give a count of 0
  // below.
  registry.GetHead()->AddNode(2, 3, 1, 12);
  registry.AddNodeList("Monitor");
  EXPECT_EQ(registry.GetCount(), 1);
  EXPECT_EQ(registry.GetHead()->GetCount(), 1);
  EXPECT_EQ(Names(registry), std::vector<std::string>{"Monitor"});
}

TEST(NodeListRegistryTest, OnlyTheHeadIsComparedSoANewerListShadowsTheOlder) {
  CNodeListRegistry registry;
  registry.AddNodeList("Monitor");
  CNodeList* older = registry.GetHead();
  older->AddNode(1, 1, 1, 1);
  registry.AddNodeList("Probe");
  registry.AddNodeList("Monitor");
  EXPECT_EQ(registry.GetCount(), 3);
  EXPECT_EQ(Names(registry), (std::vector<std::string>{"Monitor", "Probe", "Monitor"}));

  CNodeList* found = registry.GetNodeList("Monitor");
  ASSERT_NE(found, nullptr);
  EXPECT_NE(found, older);
  EXPECT_EQ(found->GetCount(), 0);
  // The order is now Probe, newer Monitor, older Monitor, so the next search passes Probe and
  // meets the newer one first.
  registry.GetNodeList("Probe");
  EXPECT_EQ(registry.GetNodeList("Monitor"), found);  // still the newer one
}

TEST(NodeListRegistryTest, LookupsMoveTheListFoundToTheHead) {
  CNodeListRegistry registry;
  for (const char* name : {"Monitor", "ExtractData", "Probe"}) registry.AddNodeList(name);
  EXPECT_EQ(Names(registry), (std::vector<std::string>{"Probe", "ExtractData", "Monitor"}));

  CNodeList* monitor = registry.GetNodeList("Monitor");
  ASSERT_NE(monitor, nullptr);
  EXPECT_EQ(registry.GetHead(), monitor);
  CNodeList* probe = registry.GetNodeList("Probe");
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(CNodeListRegistry::GetNodeListName(*probe), "Probe");
  // The lists passed over keep their order; swapping with the head instead would have given Probe,
  // ExtractData, Monitor.
  EXPECT_EQ(Names(registry), (std::vector<std::string>{"Probe", "Monitor", "ExtractData"}));

  EXPECT_EQ(registry.FindNodeList("ExtractData"), 1);
  EXPECT_EQ(Names(registry), (std::vector<std::string>{"ExtractData", "Probe", "Monitor"}));
  EXPECT_EQ(registry.FindNodeList("ExtractData"), 1);  // already the head
  EXPECT_EQ(registry.GetHead()->GetName(), "ExtractData");
}

TEST(NodeListRegistryTest, AMissingNameIsNotFoundAndMovesNothing) {
  // Without any head, a miss is still 0 from one lookup and null from the other.
  CNodeListRegistry empty;
  EXPECT_EQ(empty.FindNodeList("Monitor"), 0);
  EXPECT_EQ(empty.GetNodeList("Monitor"), nullptr);

  CNodeListRegistry registry;
  for (const char* name : {"Monitor", "ExtractData", "Probe"}) registry.AddNodeList(name);
  EXPECT_EQ(registry.FindNodeList("monitor"), 0);  // names are compared case by case
  EXPECT_EQ(registry.GetNodeList("Poly_1"), nullptr);
  EXPECT_EQ(Names(registry), (std::vector<std::string>{"Probe", "ExtractData", "Monitor"}));
}
