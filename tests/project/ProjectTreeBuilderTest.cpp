/*
 * Writes small project folders to disk, rebuilds the project tree and compares two results: the
 * outline shown by the file view and the tree model that maps labels to files and case numbers.
 * The settings steer the rebuild through the base path, the model mode and the layer flags, so a
 * test sets them before calling it. Files on disk are the other input, and a rebuild scans them
 * before the items are made. Some tests rebuild twice to show that nothing of the first tree
 * survives.
 */
#include "project/ProjectTreeBuilder.h"

#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "TreeProjectFixture.h"
#include "model/ModelMode.h"

namespace {

using Lines = std::vector<std::string>;

// Adds nothing to the base fixture; the derived name only gives these tests a suite of their own.
class ProjectTreeBuilder : public TreeProjectTest {};

TEST_F(ProjectTreeBuilder, ShowsEveryCaseFolderWithItsFilesAndTheGapNot) {
  PutAll({"reach_Case-1/reach.geo", "reach_Case-1/reach.nsg", "reach_Case-1/reach.flw_pmt",
          "reach_Case-1/reach.his", "reach_Case-1/reach.wq_his1", "reach_Case-1/reach.wq_mdw",
          "reach_Case-1/reach.wq_opt", "reach_Case-1/reach.ch_his", "reach_Case-1/reach.ch_mdw",
          "reach_Case-1/reach.ch_opt", "reach_Case-1/reach.SED_PMT", "reach_Case-1/reach.sed",
          "reach_Case-1/reach.geo_his", "reach_Case-1/reach.cif", "reach_Case-1/reach_Run-1(0).flw",
          "reach_Case-1/reach_Run-1(0).flw.nsg", "reach_Case-1/reach_Run-1(0).sdm",
          // Not the project's: another project's file, and a file without an extension.
          "reach_Case-1/Reach.mdw", "reach_Case-1/reach", "reach_Case-3/reach.geo",
          "reach_Case-3/reach_Run-4(1).sdm"});
  project.RebuildProjectTree();

  // The two final result folders are listed under a case even without runs, as \"Flow Final
  // Results\" of Case-3 shows. The other items appear only when their file is found, so Case-3 has
  // a mesh but no boundary conditions. The run's copy reach_Run-1(0).flw.nsg yields neither a
  // second run nor a second boundary item.
  EXPECT_EQ(fileView.Outline(),
            "\"Project:: reach\" 0/0 open\n"
            "  \"Simulation\" 3/1 open\n"
            "    \"Case-1\" 3/1\n"
            "      \"Flow Final Results\" 3/1\n"
            "        \"Run-1\" 2/2\n"
            "      \"Sediment Final Results\" 3/1\n"
            "        \"Run-1\" 2/2\n"
            "      \"Mesh\" 2/2\n"
            "      \"Boundary Conditions\" 2/2\n"
            "      \"Flow Parameters\" 2/2\n"
            "      \"Flow History Results\" 2/2\n"
            "      \"Water Quality History Results\" 2/2\n"
            "      \"Water Quality Results\" 2/2\n"
            "      \"Water Quality Parameters\" 2/2\n"
            "      \"Chemical History Results\" 2/2\n"
            "      \"Chemical Results\" 2/2\n"
            "      \"Chemical Parameters\" 2/2\n"
            "      \"Sediment Parameters\" 2/2\n"
            "      \"Sediment History Results\" 2/2\n"
            "      \"Bank Erosion History Results\" 2/2\n"
            "    \"Case-3\" 3/1\n"
            "      \"Flow Final Results\" 3/1\n"
            "      \"Sediment Final Results\" 3/1\n"
            "        \"Run-4\" 2/2\n"
            "      \"Mesh\" 2/2\n"
            "  \"Auxiliary Layers\" 4/4\n");
  EXPECT_EQ(fileView.Images(), TreeImages::FileView);
  // The model lists its entries by label, not in the order of the view, so the two expectations
  // are sorted differently. Extensions match in the case they are written here: reach.SED_PMT is
  // the sediment parameter file, while Reach.mdw is passed over because the project name differs
  // in case.
  EXPECT_EQ(
      ModelFiles(),
      (Lines{
          "Simulation/Case-1/Bank Erosion History Results -> reach_Case-1/reach.geo_his (case 1)",
          "Simulation/Case-1/Boundary Conditions -> reach_Case-1/reach.nsg (case 1)",
          "Simulation/Case-1/Chemical History Results -> reach_Case-1/reach.ch_his (case 1)",
          "Simulation/Case-1/Chemical Parameters -> reach_Case-1/reach.ch_opt (case 1)",
          "Simulation/Case-1/Chemical Results -> reach_Case-1/reach.ch_mdw (case 1)",
          "Simulation/Case-1/Flow Final Results/Run-1 -> reach_Case-1/reach_Run-1(0).flw (case 1)",
          "Simulation/Case-1/Flow History Results -> reach_Case-1/reach.his (case 1)",
          "Simulation/Case-1/Flow Parameters -> reach_Case-1/reach.flw_pmt (case 1)",
          "Simulation/Case-1/Mesh -> reach_Case-1/reach.geo (case 1)",
          "Simulation/Case-1/Sediment Final Results/Run-1 -> reach_Case-1/reach_Run-1(0).sdm (case "
          "1)",
          "Simulation/Case-1/Sediment History Results -> reach_Case-1/reach.sed (case 1)",
          "Simulation/Case-1/Sediment Parameters -> reach_Case-1/reach.SED_PMT (case 1)",
          "Simulation/Case-1/Water Quality History Results -> reach_Case-1/reach.wq_his1 (case 1)",
          "Simulation/Case-1/Water Quality Parameters -> reach_Case-1/reach.wq_opt (case 1)",
          "Simulation/Case-1/Water Quality Results -> reach_Case-1/reach.wq_mdw (case 1)",
          "Simulation/Case-3/Mesh -> reach_Case-3/reach.geo (case 3)",
          "Simulation/Case-3/Sediment Final Results/Run-4 -> reach_Case-3/reach_Run-4(1).sdm (case "
          "3)",
      }));
  // \"History Results\" stands among the cases in the model although the view shows no such item.
  EXPECT_EQ(ModelCases(), (Lines{"Case-1", "Case-3", "History Results"}));
  // The case list counts up to the highest folder, the gap included.
  EXPECT_EQ(project.CaseList().m_nCaseCount, 3);
  EXPECT_EQ(fileView.CaseCount(), 3);
  EXPECT_EQ(fileView.Model(), project.Trees().m_pTreeModel.get());
  // The handles are indexed by case number, and the vector is longer than the case count. Slot 2,
  // the missing folder, holds kNoTreeItem, so a handle must be compared with that value before it
  // is used.
  EXPECT_EQ(project.Trees().m_pCaseItems.size(), 13u);
  EXPECT_EQ(project.Trees().m_pCaseItems[2], kNoTreeItem);
  EXPECT_EQ(*fileView.LabelOf(project.Trees().m_pCaseItems[3]), "Case-3");
}

TEST_F(ProjectTreeBuilder, ListsRunsInLabelOrderWithUnnamedAndRepeatedRuns) {
  PutAll({"reach_Case-1/reach.geo", "reach_Case-1/reach_Run-1(0).flw",
          "reach_Case-1/reach_Run-2(0).flw", "reach_Case-1/reach_Run-10(3).flw",
          // No "(" after "Run-": a run without a number.
          "reach_Case-1/reach_Run-7.flw",
          // A second file of run 2: two items, one model entry naming the file found last.
          "reach_Case-1/reach_Run-2(1).flw",
          // The run input copies that travel with a result are no runs.
          "reach_Case-1/reach_Run-1(0).flw.flw_pmt", "reach_Case-1/reach_Run-2(0).sdm_pmt"});
  project.RebuildProjectTree();

  // Labels sort as text, not as numbers: \"Run-10\" comes before \"Run-2\" because '1' is less
  // than '2', and the empty label of reach_Run-7.flw comes first. The number in brackets is not
  // part of the label, which is why two files share \"Run-2\".
  EXPECT_EQ(fileView.Branch("Flow Final Results"),
            "\"Flow Final Results\" 3/1\n"
            "  \"\" 2/2\n"
            "  \"Run-1\" 2/2\n"
            "  \"Run-10\" 2/2\n"
            "  \"Run-2\" 2/2\n"
            "  \"Run-2\" 2/2\n");
  EXPECT_EQ(fileView.Branch("Sediment Final Results"), "\"Sediment Final Results\" 3/1\n");
  EXPECT_EQ(
      ModelFiles(),
      (Lines{
          "Simulation/Case-1/Flow Final Results/ -> reach_Case-1/reach_Run-7.flw (case 1)",
          "Simulation/Case-1/Flow Final Results/Run-1 -> reach_Case-1/reach_Run-1(0).flw (case 1)",
          "Simulation/Case-1/Flow Final Results/Run-10 -> reach_Case-1/reach_Run-10(3).flw (case "
          "1)",
          "Simulation/Case-1/Flow Final Results/Run-2 -> reach_Case-1/reach_Run-2(1).flw (case 1)",
          "Simulation/Case-1/Mesh -> reach_Case-1/reach.geo (case 1)"}));
  // The model's run keeps the handle of the item made last, one the tree holds.
  CProjectTreeItem* run = project.Trees()
                              .m_pTreeModel->GetNode("Simulation")
                              ->GetChild("Case-1")
                              ->GetChild("Flow Final Results")
                              ->GetItem("Run-2");
  // Stops the test here if the handle is stale, since the next line dereferences the returned
  // pointer.
  ASSERT_NE(fileView.LabelOf(run->treeItem), nullptr);
  EXPECT_EQ(*fileView.LabelOf(run->treeItem), "Run-2");
}

TEST_F(ProjectTreeBuilder, ThreeDModelListsItsOwnFilesAndFindsItsParametersBesideTheProject) {
  settings.modelMode = NumberOf(ModelMode::ThreeD);
  // Files of both models are mixed on purpose. The .his, .wq_opt, .ch_mdw, .flw_pmt, .flw and .sdm
  // files must vanish from the tree in this mode, while reach.geo and reach.sed serve both models.
  PutAll({"reach.pmt3d", "reach_Case-1/reach.geo", "reach_Case-1/reach.fuz",
          "reach_Case-1/reach.flw3d_his", "reach_Case-1/reach.his", "reach_Case-1/reach.wq_opt",
          "reach_Case-1/reach.ch_mdw", "reach_Case-1/reach.flw_pmt",
          "reach_Case-1/reach_Run-1(0).flw3d", "reach_Case-1/reach_Run-2(0).flw",
          "reach_Case-1/reach_Run-3(0).sdm3d", "reach_Case-1/reach_Run-4(0).sdm",
          "reach_Case-1/reach.sed"});
  project.RebuildProjectTree();

  EXPECT_EQ(fileView.Branch("Case-1"),
            "\"Case-1\" 3/1\n"
            "  \"Flow Final Results\" 3/1\n"
            "    \"Run-1\" 2/2\n"
            "  \"Sediment Final Results\" 3/1\n"
            "    \"Run-3\" 2/2\n"
            "  \"Mesh\" 2/2\n"
            "  \"Flow Parameters\" 2/2\n"
            "  \"Flow History Results\" 2/2\n"
            "  \"Sediment History Results\" 2/2\n");
  // "Flow Parameters" names the file where it was found, beside the project file.
  EXPECT_EQ(
      ModelFiles(),
      (Lines{"Simulation/Case-1/Flow Final Results/Run-1 -> reach_Case-1/reach_Run-1(0).flw3d "
             "(case 1)",
             "Simulation/Case-1/Flow History Results -> reach_Case-1/reach.flw3d_his (case 1)",
             "Simulation/Case-1/Flow Parameters -> reach.pmt3d (case 1)",
             "Simulation/Case-1/Mesh -> reach_Case-1/reach.geo (case 1)",
             "Simulation/Case-1/Sediment Final Results/Run-3 -> reach_Case-1/reach_Run-3(0).sdm3d "
             "(case 1)",
             "Simulation/Case-1/Sediment History Results -> reach_Case-1/reach.sed (case 1)"}));
}

// The times the folder itself is opened (listed) while the call runs, as the kernel reports
// them; -1 when they cannot be watched.
int FolderOpens(const std::string& folder, const std::function<void()>& call) {
  // Non-blocking mode matters for the read loop below: once the queue is empty, read returns -1
  // and the loop ends, where a blocking descriptor would hang the test.
  const int watcher = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (watcher < 0) return -1;
  // The watch has to be in place before the call runs, because opens made earlier are not
  // reported. On failure the -1 cannot be mistaken for a count, so the caller's comparison with 1
  // fails.
  if (inotify_add_watch(watcher, folder.c_str(), IN_OPEN) < 0) {
    close(watcher);
    return -1;
  }
  call();
  int opens = 0;
  // The buffer is read through inotify_event pointers, so it needs that type's alignment. One read
  // may return several events, but only whole ones, so the inner loop never meets a record cut in
  // half.
  alignas(inotify_event) char events[4096];
  for (ssize_t got; (got = read(watcher, events, sizeof events)) > 0;) {
    for (ssize_t at = 0; at < got;) {
      const auto* event = reinterpret_cast<const inotify_event*>(events + at);
      // An event without a name is the watched folder's own; its entries carry their names.
      if ((event->mask & IN_OPEN) && event->len == 0) ++opens;
      // Records vary in length: the fixed header is followed by len bytes of name, padding
      // included. Stepping by the header size alone would land inside a name.
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  }
  close(watcher);
  return opens;
}

// The scan lists the project folder to find the cases; the 3D model's "Flow Parameters" search
// beside the project file uses that listing.
TEST_F(ProjectTreeBuilder, TheRebuildListsTheProjectFolderOnceInEitherModel) {
  PutAll({"reach.pmt3d", "reach_Case-1/reach.geo", "reach_Case-2/reach.geo"});
  for (const ModelMode mode : {ModelMode::TwoD, ModelMode::ThreeD}) {
    SCOPED_TRACE(NumberOf(mode));
    settings.modelMode = NumberOf(mode);
    // The count covers the whole rebuild, so a second listing anywhere in it, for instance by the
    // parameter search, would make this 2.
    EXPECT_EQ(FolderOpens(folder.Path().string(), [this] { project.RebuildProjectTree(); }), 1);
    const std::string caseItems = fileView.Branch("Case-2");
    // Case-2 holds no parameter file of its own. The item can only come from reach.pmt3d beside
    // the project, which the 2D model ignores.
    EXPECT_EQ(caseItems.find("\"Flow Parameters\"") != std::string::npos, IsThreeD(mode))
        << caseItems;
  }
}

TEST_F(ProjectTreeBuilder, AuxiliaryLayersCarryCheckBoxesShown) {
  Put("reach_Case-1/reach.geo");
  settings.hasImage = 1;
  settings.hasScatterPoints = 1;
  settings.hasShapeFiles = 1;
  settings.AddShapeFileName("/maps/levees.shp");
  // One path uses slashes and the other backslashes; the label is the part after the last
  // separator of either kind.
  settings.AddShapeFileName("D:\\maps\\roads.shp");
  project.RebuildProjectTree();

  EXPECT_EQ(fileView.Branch("Auxiliary Layers"),
            "\"Auxiliary Layers\" 4/4 open\n"
            "  \"Bitmap Image\" 5/5 box 1\n"
            "  \"Scatter Points\" 5/5 box 1\n"
            "  \"Shape Files\" 5/5 open\n"
            "    \"levees.shp\" 2/2 box 1\n"
            "    \"roads.shp\" 2/2 box 1\n");

  // Each layer is listed only while its flag is set.
  settings.hasImage = 0;
  // The shape file names are not removed here; clearing the flag is enough to drop the whole
  // branch.
  settings.hasShapeFiles = 0;
  project.RebuildProjectTree();
  EXPECT_EQ(fileView.Branch("Auxiliary Layers"),
            "\"Auxiliary Layers\" 4/4 open\n"
            "  \"Scatter Points\" 5/5 box 1\n");
}

TEST_F(ProjectTreeBuilder, ProjectWithoutCaseFoldersIsMigratedAndShownAsItsFirstCase) {
  PutAll({"reach.geo", "reach.nsg", "reach_Run-1(0).flw"});
  // A name that fits no folder, to show that migration resets it to the case it creates.
  settings.meshRunName = "Case-5";
  project.RebuildProjectTree();

  EXPECT_TRUE(std::filesystem::exists(Path("reach_Case-1/reach.geo")));
  EXPECT_EQ(settings.meshRunName, "Case-1");
  EXPECT_EQ(settings.projectMigrated, 1);
  // Both parameter items are present although the test wrote no parameter file, so the outline has
  // more entries than the three files put down.
  EXPECT_EQ(fileView.Branch("Case-1"),
            "\"Case-1\" 3/1\n"
            "  \"Flow Final Results\" 3/1\n"
            "    \"Run-1\" 2/2\n"
            "  \"Sediment Final Results\" 3/1\n"
            "  \"Mesh\" 2/2\n"
            "  \"Boundary Conditions\" 2/2\n"
            "  \"Flow Parameters\" 2/2\n"
            "  \"Sediment Parameters\" 2/2\n");
  EXPECT_EQ(project.CaseList().m_nCaseCount, 1);
}

TEST_F(ProjectTreeBuilder, RebuildStartsAfreshAndAnEmptyBasePathLeavesTheTreeEmpty) {
  Put("reach_Case-1/reach.geo");
  project.RebuildProjectTree();
  // Kept from the first tree to show that handles do not outlive a rebuild; code that stores one
  // must fetch it again afterwards.
  const TreeItemHandle oldCase = project.Trees().m_pCaseItems[1];
  Put("reach_Case-1/reach.nsg");
  project.RebuildProjectTree();
  EXPECT_FALSE(fileView.Holds(oldCase));
  EXPECT_EQ(fileView.Outline(),
            "\"Project:: reach\" 0/0 open\n"
            "  \"Simulation\" 3/1 open\n"
            "    \"Case-1\" 3/1\n"
            "      \"Flow Final Results\" 3/1\n"
            "      \"Sediment Final Results\" 3/1\n"
            "      \"Mesh\" 2/2\n"
            "      \"Boundary Conditions\" 2/2\n"
            "  \"Auxiliary Layers\" 4/4\n");

  // The case folder is still on disk, so the empty path alone is what leaves the view without even
  // its root item.
  settings.projectBasePath.clear();
  project.RebuildProjectTree();
  EXPECT_EQ(fileView.Outline(), "");
}

TEST_F(ProjectTreeBuilder, CaseFolderWithOnlyRunFilesGetsNoCaseNode) {
  // The scan counts the folder (its files begin with the project name), the tree needs a
  // model file of the project ("reach." + extension).
  PutAll({"reach_Case-1/reach.geo", "reach_Case-2/reach_Run-1(0).flw"});
  project.RebuildProjectTree();
  EXPECT_EQ(project.CaseList().m_nCaseCount, 2);
  // A case number within the count may therefore have no item in the view and no entry in the
  // model.
  EXPECT_EQ(fileView.Branch("Case-2"), "");
  EXPECT_EQ(ModelCases(), (Lines{"Case-1", "History Results"}));
}

TEST_F(ProjectTreeBuilder, WithoutAPanelTheModelIsStillBuilt) {
  Put("reach_Case-1/reach.geo");
  // Detached before the first rebuild, so the view has never been filled and must stay empty while
  // the model gets its entries.
  project.SetProjectTreePanel(nullptr);
  project.RebuildProjectTree();
  EXPECT_EQ(ModelFiles(), (Lines{"Simulation/Case-1/Mesh -> reach_Case-1/reach.geo (case 1)"}));
  EXPECT_EQ(fileView.Outline(), "");
}

}  // namespace
