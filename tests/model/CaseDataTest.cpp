/*
 * Exercises the store of cases and the lists inside a case: mesh blocks, data sets, scatter point
 * sets, node string groups and undo records. The store accepts repeated ids, while a mesh block is
 * refused when its name and id are both taken. Entries are reached by name or by id, and a removal
 * returns 1 when it took something and 0 when nothing matched.
 */
#include "model/CaseData.h"

#include <gtest/gtest.h>

namespace {

const std::string kBase = "/data/reach/reach";

TEST(CaseData, CaseDataListHoldsTheCaseOfTheProject) {
  CCaseDataList store;
  EXPECT_EQ(store.GetCaseData(0), nullptr);
  ASSERT_NE(store.AddCaseData(kBase, 0), nullptr);
  ASSERT_NE(store.AddCaseData(kBase, 0), nullptr) << "case data are added without a check";
  EXPECT_EQ(store.GetCount(), 2);
  // One call removes one of the two cases that share id 0, so it takes two calls before the third
  // finds nothing.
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

  // The same name and id serve a mesh block, a data set and a node string group below, as the
  // kinds are kept in separate lists.
  ASSERT_EQ(data->AddMeshBlock(kBase, 0, 3, 2, 1), 1);
  ASSERT_EQ(data->AddMeshBlock("DEM", 1000, 4, 3, 1), 1);
  ASSERT_EQ(data->AddDataSet(kBase, 0, 3, 2, 1), 1);
  ASSERT_EQ(data->AddScatterPointSet("Scatter Points", 0, 5), 1);
  ASSERT_EQ(data->AddNodeStringGroup(kBase, 0), 1);
  ASSERT_EQ(data->AddNodeStringGroup("WQBNDSTRING", 1), 1);

  // Looking the case up again, instead of using the pointer from the add, shows that the store
  // returns the same case and not a copy.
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

}  // namespace
