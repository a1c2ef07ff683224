/*
 * Checks how UpdateCaseTree changes a File View that already stands, and how far the case list and
 * the model follow it. The tests write project files, call RebuildProjectTree for a starting tree,
 * then change files or settings and pass a case number with an action to UpdateCaseTree. The
 * result is read back as an indented text outline, in which the case and result folders show 3/1
 * and the run and file items 2/2. Tree, model and case list are compared separately because they
 * may differ after the same update: a deleted case leaves the tree but stays in the model.
 */
#include "project/CaseTreeUpdate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TreeProjectFixture.h"
#include "model/ModelMode.h"

namespace {

using Lines = std::vector<std::string>;

class CaseTreeUpdate : public TreeProjectTest {
 protected:
  // Case 1 with a mesh and run 1 of flow and sediment, built as the File View shows it.
  void BuildFirstCase() {
    // The files must exist before the rebuild, which takes its nodes from what is on disk.
    PutAll({"reach_Case-1/reach.geo", "reach_Case-1/reach_Run-1(0).flw",
            "reach_Case-1/reach_Run-1(0).sdm"});
    project.RebuildProjectTree();
  }
};

TEST_F(CaseTreeUpdate, NewCaseGetsItsNodeBeforeAnyFileExists) {
  BuildFirstCase();
  project.UpdateCaseTree(2, CCaseTreeUpdate::CaseAdded);

  EXPECT_EQ(fileView.Branch("Simulation"),
            "\"Simulation\" 3/1 open\n"
            "  \"Case-1\" 3/1\n"
            "    \"Flow Final Results\" 3/1\n"
            "      \"Run-1\" 2/2\n"
            "    \"Sediment Final Results\" 3/1\n"
            "      \"Run-1\" 2/2\n"
            "    \"Mesh\" 2/2\n"
            "  \"Case-2\" 3/1\n"
            "    \"Flow Final Results\" 3/1\n"
            "    \"Sediment Final Results\" 3/1\n");
  // The case list gains the case only once its folder holds a file of the project.
  EXPECT_EQ(project.CaseList().m_nCaseCount, 1);
  // The model lists Case-2 at once, although the count above is still 1.
  EXPECT_EQ(ModelCases(), (Lines{"Case-1", "Case-2", "History Results"}));

  // The mesh and one flow run give the next scan a reason to count Case-2. No .sdm file is
  // written, so its sediment folder stays empty.
  PutAll({"reach_Case-2/reach.geo", "reach_Case-2/reach_Run-1(0).flw"});
  project.UpdateCaseTree(2, CCaseTreeUpdate::RescanOnly);
  EXPECT_EQ(project.CaseList().m_nCaseCount, 2);
  // Still two case nodes: the rescan fills the Case-2 node made by CaseAdded and does not add
  // another.
  EXPECT_EQ(fileView.CaseCount(), 2);
  EXPECT_EQ(fileView.Branch("Case-2"),
            "\"Case-2\" 3/1\n"
            "  \"Flow Final Results\" 3/1 open\n"
            "    \"Run-1\" 2/2\n"
            "  \"Sediment Final Results\" 3/1\n"
            "  \"Mesh\" 2/2\n");
}

TEST_F(CaseTreeUpdate, NewCaseFarAboveTheCountStillGetsItsPlaceInTheTable) {
  BuildFirstCase();
  // The item table is indexed by case number, not by position among the existing cases, so case 40
  // needs at least 41 entries although only one case has files.
  project.UpdateCaseTree(40, CCaseTreeUpdate::CaseAdded);
  // This has to be an ASSERT, since the next line indexes entry 40 and must not run on a shorter
  // table.
  ASSERT_GT(project.Trees().m_pCaseItems.size(), 40u);
  EXPECT_EQ(*fileView.LabelOf(project.Trees().m_pCaseItems[40]), "Case-40");
  EXPECT_EQ(*fileView.LabelOf(project.Trees().m_pCaseItems[1]), "Case-1");
}

TEST_F(CaseTreeUpdate, DeletingTheHighestCurrentCaseLowersTheCaseNumber) {
  PutAll({"reach_Case-1/reach.geo", "reach_Case-2/reach.geo", "reach_Case-3/reach.geo"});
  project.RebuildProjectTree();
  settings.caseNumber = 3;
  // The file goes before the update, so that the scan finds two cases and the count drops from 3
  // to 2.
  Remove("reach_Case-3/reach.geo");
  project.UpdateCaseTree(3, CCaseTreeUpdate::CaseDeleted);

  EXPECT_EQ(fileView.Branch("Case-3"), "");
  EXPECT_NE(fileView.Branch("Case-2"), "");
  EXPECT_EQ(project.CaseList().m_nCaseCount, 2);
  // The deleted case was both the current and the highest one, so the setting moves from 3 down to
  // 2 and does not keep naming a case that is gone.
  EXPECT_EQ(settings.caseNumber, 2);
  // The model keeps the deleted case's node; only its tree items go.
  EXPECT_EQ(ModelCases(), (Lines{"Case-1", "Case-2", "Case-3", "History Results"}));

  // A later refresh of that case finds its old items gone from the tree and adds nothing
  // anywhere else.
  Put("reach_Case-3/reach.nsg");
  const std::string before = fileView.Outline();
  project.UpdateCaseTree(3, CCaseTreeUpdate::RescanOnly);
  EXPECT_EQ(fileView.Outline(), before);
  // An unchanged outline alone could mean that nothing was attempted. The ignored inserts show
  // that the update did try to add items under the removed nodes.
  EXPECT_GT(fileView.IgnoredInserts(), 0);
}

TEST_F(CaseTreeUpdate, DeletingACaseBelowTheCurrentOneKeepsTheCaseNumber) {
  PutAll({"reach_Case-1/reach.geo", "reach_Case-2/reach.geo"});
  project.RebuildProjectTree();
  // Case 2 is current while case 1 is deleted. The setting must stay 2 even though only one case
  // is left, because it holds a case number and not a count.
  settings.caseNumber = 2;
  Remove("reach_Case-1/reach.geo");
  project.UpdateCaseTree(1, CCaseTreeUpdate::CaseDeleted);
  EXPECT_EQ(fileView.Branch("Case-1"), "");
  EXPECT_EQ(settings.caseNumber, 2);
}

TEST_F(CaseTreeUpdate, RescanAddsAFinishedRunOnce) {
  BuildFirstCase();
  Put("reach_Case-1/reach_Run-2(0).flw");
  project.UpdateCaseTree(1, CCaseTreeUpdate::RescanOnly);
  // The outline after the first rescan is the reference: the second rescan meets the same files
  // and must not list Run-2 twice.
  const std::string once = fileView.Outline();
  project.UpdateCaseTree(1, CCaseTreeUpdate::RescanOnly);
  EXPECT_EQ(fileView.Outline(), once);
  EXPECT_EQ(fileView.Branch("Flow Final Results"),
            "\"Flow Final Results\" 3/1 open\n"
            "  \"Run-1\" 2/2\n"
            "  \"Run-2\" 2/2\n");
  EXPECT_NE(project.CaseList().Cases().GetHead(), nullptr);
  EXPECT_NE(project.FindCase(1)->GetRunByName("Run-2"), nullptr) << "the rescan ran";
}

// The full rebuild sorts the runs by label; a refresh only puts the new run at the end.
TEST_F(CaseTreeUpdate, ARefreshPutsTheNewRunAtTheEndUnsorted) {
  PutAll({"reach_Case-1/reach.geo", "reach_Case-1/reach_Run-12(0).flw",
          "reach_Case-1/reach_Run-3(0).flw", "reach_Case-1/reach_Run-12(0).sdm",
          "reach_Case-1/reach_Run-3(0).sdm"});
  project.RebuildProjectTree();
  // Labels sort as text, so the rebuild puts Run-12 before Run-3. Run-10 would come first in that
  // order, so finding it last shows that the refresh appended it.
  PutAll({"reach_Case-1/reach_Run-10(0).flw", "reach_Case-1/reach_Run-10(0).sdm"});
  project.UpdateCaseTree(1, CCaseTreeUpdate::RescanOnly);

  for (const char* folder : {"Flow Final Results", "Sediment Final Results"}) {
    SCOPED_TRACE(folder);
    EXPECT_EQ(fileView.Branch(folder), std::string("\"") + folder +
                                           "\" 3/1 open\n"
                                           "  \"Run-12\" 2/2\n"
                                           "  \"Run-3\" 2/2\n"
                                           "  \"Run-10\" 2/2\n");
  }
}
TEST_F(CaseTreeUpdate, DeletedRunLosesOnlyItsOwnItem) {
  PutAll({"reach_Case-1/reach.geo", "reach_Case-1/reach.nsg", "reach_Case-1/reach_Run-1(0).flw",
          "reach_Case-1/reach_Run-2(0).flw", "reach_Case-1/reach_Run-2(0).sdm"});
  project.RebuildProjectTree();
  // Run-2 loses its flow file but keeps its sediment file, so its sediment item must survive.
  Remove("reach_Case-1/reach_Run-2(0).flw");
  // The run to delete is named through the settings, not by an argument. Both run names are set to
  // Run-2, so it is the action alone that picks the flow item.
  settings.treeCaseName = "Case-1";
  settings.treeFlowRunName = "Run-2";
  settings.treeSedimentRunName = "Run-2";
  project.UpdateCaseTree(1, CCaseTreeUpdate::FlowRunDeleted);

  EXPECT_EQ(fileView.Branch("Case-1"),
            "\"Case-1\" 3/1\n"
            "  \"Flow Final Results\" 3/1\n"
            "    \"Run-1\" 2/2\n"
            "  \"Sediment Final Results\" 3/1\n"
            "    \"Run-2\" 2/2\n"
            "  \"Mesh\" 2/2\n"
            "  \"Boundary Conditions\" 2/2\n");
  // The model drops the flow entry of Run-2 too, unlike the deletion of a whole case, where the
  // model keeps its node.
  EXPECT_EQ(
      ModelFiles(),
      (Lines{
          "Simulation/Case-1/Boundary Conditions -> reach_Case-1/reach.nsg (case 1)",
          "Simulation/Case-1/Flow Final Results/Run-1 -> reach_Case-1/reach_Run-1(0).flw (case 1)",
          "Simulation/Case-1/Mesh -> reach_Case-1/reach.geo (case 1)",
          "Simulation/Case-1/Sediment Final Results/Run-2 -> reach_Case-1/reach_Run-2(0).sdm (case "
          "1)"}));

  // A run the model does not know deletes nothing.
  settings.treeSedimentRunName = "Run-9";
  const std::string before = fileView.Outline();
  project.UpdateCaseTree(1, CCaseTreeUpdate::SedimentRunDeleted);
  EXPECT_EQ(fileView.Outline(), before);
}

TEST_F(CaseTreeUpdate, ThreeDModelGetsOnlyTheTwoDFilesAdded) {
  settings.modelMode = NumberOf(ModelMode::ThreeD);
  Put("reach_Case-1/reach.geo");
  project.RebuildProjectTree();
  // Three of these files bring no item: .flw3d, .flw3d_his and .wq_opt. The .flw, .his and
  // .Sed_pmt files each bring one, even in the 3D mode.
  PutAll({"reach_Case-1/reach_Run-1(0).flw3d", "reach_Case-1/reach.flw3d_his",
          "reach_Case-1/reach.wq_opt", "reach_Case-1/reach_Run-2(0).flw", "reach_Case-1/reach.his",
          "reach_Case-1/reach.Sed_pmt"});
  project.UpdateCaseTree(1, CCaseTreeUpdate::RescanOnly);
  EXPECT_EQ(fileView.Branch("Case-1"),
            "\"Case-1\" 3/1\n"
            "  \"Flow Final Results\" 3/1 open\n"
            "    \"Run-2\" 2/2\n"
            "  \"Sediment Final Results\" 3/1\n"
            "  \"Mesh\" 2/2\n"
            "  \"Flow History Results\" 2/2\n"
            "  \"Sediment Parameters\" 2/2\n");
}

TEST_F(CaseTreeUpdate, AddingACaseThatHasANodeGivesASecondNodeWithAllItsItems) {
  BuildFirstCase();
  // CaseAdded does not look for an existing tree node, so the view gets a second Case-1. Its
  // result folders are open because this update inserted their runs, while those from the rebuild
  // stay closed.
  project.UpdateCaseTree(1, CCaseTreeUpdate::CaseAdded);
  EXPECT_EQ(fileView.Branch("Simulation"),
            "\"Simulation\" 3/1 open\n"
            "  \"Case-1\" 3/1\n"
            "    \"Flow Final Results\" 3/1\n"
            "      \"Run-1\" 2/2\n"
            "    \"Sediment Final Results\" 3/1\n"
            "      \"Run-1\" 2/2\n"
            "    \"Mesh\" 2/2\n"
            "  \"Case-1\" 3/1\n"
            "    \"Flow Final Results\" 3/1 open\n"
            "      \"Run-1\" 2/2\n"
            "    \"Sediment Final Results\" 3/1 open\n"
            "      \"Run-1\" 2/2\n"
            "    \"Mesh\" 2/2\n");
  // The model does not double: it still holds a single Case-1.
  EXPECT_EQ(ModelCases(), (Lines{"Case-1", "History Results"}));
}

TEST_F(CaseTreeUpdate, NumbersOutsideTheCasesAndUnknownActionsChangeLittle) {
  BuildFirstCase();
  // This file waits without an item through the whole loop, so an update that wrongly touched case
  // 1 would show up as a new Boundary Conditions line.
  Put("reach_Case-1/reach.nsg");
  const std::string before = fileView.Outline();
  for (int number : {0, -1, 1000}) {
    SCOPED_TRACE(number);
    project.UpdateCaseTree(number, CCaseTreeUpdate::CaseAdded);
    project.UpdateCaseTree(number, CCaseTreeUpdate::RescanOnly);
    EXPECT_EQ(fileView.Outline(), before);
  }
  // Another action adds what is new without a scan.
  Put("reach_Case-2/reach.geo");
  // The Case-2 file gives a scan something to find, so a count still at 1 shows that none ran,
  // while the waiting Boundary Conditions item is added all the same.
  project.UpdateCaseTree(1, 7);
  EXPECT_EQ(project.CaseList().m_nCaseCount, 1) << "no scan";
  EXPECT_NE(fileView.Branch("Case-1").find("\"Boundary Conditions\""), std::string::npos);
}

}  // namespace
