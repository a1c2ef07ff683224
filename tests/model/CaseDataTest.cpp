#include "model/CaseData.h"

#include <gtest/gtest.h>

namespace {

const std::string kBase = "/data/reach/reach";

TEST(CaseDataList, HoldsTheCaseOfTheProject) {
  CCaseDataList store;
  EXPECT_EQ(store.GetCaseData(0), nullptr);
  ASSERT_NE(store.AddCaseData(kBase, 0), nullptr);
  ASSERT_NE(store.AddCaseData(kBase, 0), nullptr) << "case data are added without a check";
  EXPECT_EQ(store.GetCount(), 2);
  EXPECT_EQ(store.RemoveById(0), 1);
  EXPECT_EQ(store.RemoveById(0), 1);
  EXPECT_EQ(store.RemoveById(0), 0);
  EXPECT_EQ(store.GetCaseData(0), nullptr);
}

TEST(CaseData, ReservedEntriesAreFoundByTheirKeys) {
  CCaseDataList store;
  CCaseData* data = store.AddCaseData(kBase, 0);
  EXPECT_EQ(data->GetId(), 0);
  EXPECT_EQ(data->GetName(), kBase);

  ASSERT_EQ(data->AddMeshBlock(kBase, 0, 3, 2, 1), 1);
  ASSERT_EQ(data->AddMeshBlock("DEM", 1000, 4, 3, 1), 1);
  ASSERT_EQ(data->AddDataSet(kBase, 0, 3, 2, 1), 1);
  ASSERT_EQ(data->AddScatterPointSet("Scatter Points", 0, 5), 1);
  ASSERT_EQ(data->AddNodeStringGroup(kBase, 0), 1);
  ASSERT_EQ(data->AddNodeStringGroup("WQBNDSTRING", 1), 1);

  CMeshBlock* mesh = store.GetCaseData(0)->GetMeshBlock(kBase);
  ASSERT_NE(mesh, nullptr);
  EXPECT_EQ(mesh->GetId(), 0);
  CMeshBlock* dem = data->GetMeshBlockById(1000);
  ASSERT_NE(dem, nullptr);
  EXPECT_EQ(dem->GetName(), "DEM");
  EXPECT_EQ(data->GetDataSet(kBase)->GetNI(), 3);
  EXPECT_EQ(data->GetScatterPointSetById(0)->GetName(), "Scatter Points");
  EXPECT_EQ(data->GetNodeStringGroup("WQBNDSTRING")->GetId(), 1);

  EXPECT_EQ(data->AddMeshBlock(kBase, 0, 9, 9, 1), 0) << "name and id both taken";
  EXPECT_EQ(data->GetMeshBlockCount(), 2);
}

TEST(CaseData, RemovingOneListLeavesTheOthers) {
  CCaseData data(kBase, 0);
  data.AddMeshBlock(kBase, 0, 2, 2, 1);
  data.AddScatterPointSet("Scatter Points", 0, 3);
  data.AddScatterPointSet("Cross Sections", 1, 3);
  EXPECT_EQ(data.RemoveScatterPointSetById(0), 1);
  EXPECT_EQ(data.GetScatterSetCount(), 1);
  EXPECT_EQ(data.GetMeshBlockCount(), 1);
  EXPECT_EQ(data.RemoveScatterPointSetById(0), 0);
}

TEST(CaseData, EditRecordsAreNumberedAndFoundByName) {
  CCaseData data(kBase, 0);
  for (int n = 1; n <= 3; ++n)
    ASSERT_EQ(data.AddUndoRecord("Edit_" + std::to_string(n), n, CUndoRecord::kMoveNode), 1);
  CUndoRecord* second = data.GetUndoRecord("Edit_2");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->GetId(), 2);
  EXPECT_EQ(second->kind, CUndoRecord::kMoveNode);
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(data.RemoveUndoRecordById(n), 1);
  EXPECT_EQ(data.GetUndoRecordCount(), 0);
}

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
