/*
 * Checks the project tree, in which nodes hold child nodes and items in separate chains, both
 * looked up by name. Adds put new entries at the front and refuse a name already in the same
 * chain. Find and get calls move their match to the front, while the has calls leave the order
 * alone, so the tests read the order through Names, which makes no lookup.
 */
#include "model/ProjectTreeModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

template <typename List>
std::vector<std::string> Names(const List& list) {
  std::vector<std::string> names;
  for (const auto& entry : list) names.push_back(entry->GetName());
  return names;
}

using Names_t = std::vector<std::string>;

TEST(ProjectTreeModel, AddsAreRefusedWhenTheNameExists) {
  CProjectTreeModel model;
  model.AddNode("Simulation");
  model.AddNode("Auxiliary Layers");
  model.AddNode("Simulation");
  EXPECT_EQ(model.GetNodeCount(), 2);
  // The refused second "Simulation" did not move the first one forward either.
  EXPECT_EQ(Names(model.Nodes()), (Names_t{"Auxiliary Layers", "Simulation"}));

  CProjectTreeNode* simulation = model.GetNode("Simulation");
  ASSERT_NE(simulation, nullptr);
  simulation->AddChild("Case-1");
  simulation->AddChild("Case-1");
  EXPECT_EQ(simulation->GetChildCount(), 1);

  // The comma discards the result of the add and yields the pointer from the lookup that follows
  // it.
  CProjectTreeNode* flow = (simulation->GetChild("Case-1")->AddChild("Flow Final Results"),
                            simulation->GetChild("Case-1")->GetChild("Flow Final Results"));
  ASSERT_NE(flow, nullptr);
  flow->AddItem("Run-1", 0);
  flow->AddItem("Run-1", 5);
  EXPECT_EQ(flow->GetItemCount(), 1);
  EXPECT_EQ(flow->GetItem("Run-1")->GetType(), 0) << "the first item stays as it was";
}

TEST(ProjectTreeModel, LookupsMoveTheMatchToTheFrontAndHasDoesNot) {
  CProjectTreeNode node("Case-1");
  // Each add goes to the front, so the order read back is the reverse of this list.
  for (const char* name : {"Mesh", "Boundary Conditions", "Flow Parameters"}) node.AddItem(name, 0);
  EXPECT_EQ(Names(node.Items()), (Names_t{"Flow Parameters", "Boundary Conditions", "Mesh"}));
  EXPECT_EQ(node.HasItem("Mesh"), 1);
  EXPECT_EQ(Names(node.Items()), (Names_t{"Flow Parameters", "Boundary Conditions", "Mesh"}));
  EXPECT_EQ(node.FindItem("Boundary Conditions"), 1);
  EXPECT_EQ(Names(node.Items()), (Names_t{"Boundary Conditions", "Flow Parameters", "Mesh"}));
  EXPECT_EQ(node.GetItem("Sediment Parameters"), nullptr);
  EXPECT_EQ(node.HasChild("Mesh"), 0) << "items and children are separate chains";
}

TEST(ProjectTreeModel, ItemsCarryTheirFileAndHandle) {
  CProjectTreeNode node("Flow Final Results");
  node.AddItem("Run-2", 0);
  CProjectTreeItem* run = node.GetItem("Run-2");
  run->SetPath("/data/reach_Case-1/reach_Run-2.flw");
  run->SetFolderOrListName("/data");
  const TreeItemHandle control = 7;
  run->treeItem = control;
  EXPECT_EQ(node.GetItem("Run-2")->GetPath(), "/data/reach_Case-1/reach_Run-2.flw");
  EXPECT_EQ(node.GetItem("Run-2")->treeItem, control);

  // Removing a name that is not there changes nothing.
  node.RemoveItem("Run-9");
  EXPECT_EQ(node.GetItemCount(), 1);
  node.RemoveItem("Run-2");
  EXPECT_EQ(node.GetItemCount(), 0);
}

}  // namespace
