// Edit records: empty at the start, copies of what they are given, and the undo of a level.

#include "model/UndoRecord.h"

#include <gtest/gtest.h>

#include "model/CaseData.h"

namespace {

const std::string kBase = "/data/reach/reach";

TEST(UndoRecord, StartsEmpty) {
  const CUndoRecord record;
  EXPECT_EQ(record.GetId(), -1);
  EXPECT_EQ(record.kind, -1);
  EXPECT_EQ(record.lineI, -1);
  EXPECT_EQ(record.lineJ, -1);
  EXPECT_EQ(record.nodeIndex, -1);
  EXPECT_EQ(record.fraction, 0.5);
  EXPECT_EQ(record.fraction2, 0.5);
  EXPECT_EQ(record.countAfter, 0);
  EXPECT_EQ(record.countNodesBefore, 0);
  EXPECT_EQ(record.niBefore + record.njBefore + record.niAfter + record.njAfter, 0);
  EXPECT_TRUE(record.valuesBefore.empty() && record.valuesAfter.empty());
  EXPECT_TRUE(record.nodesBefore.empty() && record.nodesAfter.empty());
  EXPECT_EQ(record.dataSetBefore, nullptr);
  EXPECT_EQ(record.dataSetAfter, nullptr);
  EXPECT_TRUE(record.GetName().empty() && record.variableName.empty() && record.fieldName.empty());
}

TEST(UndoRecord, SettersIgnoreEmptyInput) {
  CUndoRecord record;
  const double first[] = {1.0, 2.0};
  record.SetValuesBefore(first, 2);
  record.SetValuesAfter(first, 2, "Bed Elevation", "");
  record.SetValuesBefore(nullptr, 2);
  record.SetValuesBefore(first, 0);
  record.SetValuesAfter(first, 0, "other", "other");
  record.SetValuesAfter(nullptr, 5, "other", "other");
  EXPECT_EQ(record.valuesBefore, (std::vector<double>{1.0, 2.0}));
  EXPECT_EQ(record.valuesAfter, (std::vector<double>{1.0, 2.0}));
  EXPECT_EQ(record.countAfter, 2);
  EXPECT_EQ(record.variableName, "Bed Elevation");
  EXPECT_EQ(record.fieldName, "");
}

TEST(UndoRecord, NodeSnapshotsAreCopies) {
  CMeshBlock mesh;
  mesh.SetUp("m", 0, 2, 2, 1);
  CUndoRecord record;
  const double values[] = {5.0, 6.0, 7.0};
  record.SetValuesAfter(values, 3, "v", "");
  record.SetNodesBefore(mesh.Nodes().data(), mesh.nodeCount);
  mesh.EditNodes()[1].Set(10.0, 20.0, 1.5, -20000);
  record.SetNodesAfter(mesh.Nodes().data(), mesh.nodeCount);
  EXPECT_EQ(record.countNodesBefore, 4);
  EXPECT_EQ(record.countAfter, 4) << "the node snapshot counts last";
  EXPECT_EQ(record.nodesBefore[1].x, 0.0);
  EXPECT_EQ(record.nodesAfter[1].x, 10.0);
  EXPECT_EQ(record.nodesAfter[1].code, -20000);
}

TEST(UndoRecord, DataSetSnapshotsAreCopies) {
  CDataSet set(kBase, 0, 2, 1, 1);
  set.AddVariable("Initial Water Surface", 0, 2, 1, 1);
  CUndoRecord record;
  record.SetDataSetBefore(set);
  set.RemoveVariableByName("Initial Water Surface");
  ASSERT_NE(record.dataSetBefore, nullptr);
  EXPECT_NE(record.dataSetBefore->GetVariable("Initial Water Surface"), nullptr);
}

TEST(UndoRecord, UndoOfAnAddedLevelRemovesTheNearerOne) {
  CUndoRecord record;
  record.lineI = 3;
  record.fraction = 0.6;
  EXPECT_EQ(record.LevelRemovedByUndo(), 4);
  record.fraction = 0.5;
  EXPECT_EQ(record.LevelRemovedByUndo(), 3);
}

}  // namespace
