/*
 * Checks the rules that turn a click in the project tree into entries in the settings, which tell
 * the view what to do next. A click arrives as the text of the item with those of its parent and
 * grandparent, and the rules look up file paths in a tree model built by the fixture. Label
 * clicks, check boxes and right clicks have a table each. Before a click the tests put marker
 * values into the settings, so that a field the click left alone can be told from one it wrote.
 * Rows work on a copy of the settings and do not affect one another.
 */
#include "project/TreeClickRules.h"

#include <gtest/gtest.h>

#include <string>

#include "model/GlobalSettings.h"
#include "model/ProjectTreeModel.h"
#include "model/TreeControl.h"

namespace {

// The model of a File View whose case 3 holds a mesh, a bank-erosion history, a 3D flow history,
// a file in upper case, a folder and a project name that look like extensions, and one run of
// each kind; case 2 holds run 12.
class TreeClickRules : public ::testing::Test {
 protected:
  TreeClickRules() {
    model.AddNode("Simulation");
    CProjectTreeNode* simulation = model.GetNode("Simulation");
    AddFile(*simulation, "Case-3", "", "Mesh", "/old.sed/reach_Case-3/reach.geo");
    AddFile(*simulation, "Case-3", "", "Bank Erosion History Results",
            "/old.sed/reach_Case-3/reach.geo_his");
    AddFile(*simulation, "Case-3", "", "Flow History Results",
            "/old.sed/reach_Case-3/reach.flw3d_his");
    AddFile(*simulation, "Case-3", "", "Boundary Conditions", "/old.sed/reach_Case-3/reach.NSG");
    AddFile(*simulation, "Case-3", "", "Sediment Parameters",
            "/old.sed/reach_Case-3/reach.Sed_pmt");
    // Run-12 exists in both cases with different paths, so a lookup that ignored the case would
    // give the wrong file.
    AddFile(*simulation, "Case-3", "Flow Final Results", "Run-12",
            "/old.sed/reach_Case-3/reach_Run-12(0).flw");
    AddFile(*simulation, "Case-3", "Sediment Final Results", "Run-2",
            "/old.sed/reach_Case-3/reach_Run-2(1).sdm");
    AddFile(*simulation, "Case-2", "Flow Final Results", "Run-12",
            "/data/reach_Case-2/reach_Run-12(0).flw");
    AddFile(*simulation, "Case-2", "Sediment Final Results", "Run-4",
            "/data/reach_Case-2/reach_Run-4(0).sdm");
    // The place in this list is what a click records: roads.shp is at 0 and again at 2, levees.shp
    // at 1.
    settings.AddShapeFileName("/maps/roads.shp");
    settings.AddShapeFileName("/maps/levees.shp");
    settings.AddShapeFileName("/other/roads.shp");
    // Right clicks record nothing while this is 0.
    settings.dataLoaded = 1;
  }

  // Puts one file into the model, directly below its case when the folder is empty, or below a run
  // folder otherwise. Nodes and items are fetched by name after they are added, so the files of
  // one case gather under the node that the name finds.
  static void AddFile(CProjectTreeNode& simulation, const std::string& caseName,
                      const std::string& folder, const std::string& item, const std::string& path) {
    simulation.AddChild(caseName);
    CProjectTreeNode* node = simulation.GetChild(caseName);
    if (!folder.empty()) {
      node->AddChild(folder);
      node = node->GetChild(folder);
    }
    node->AddItem(item, 0);
    node->GetItem(item)->SetPath(path);
  }

  CProjectTreeModel model;
  CGlobalSettings settings;
};

// The text after the last dot of the file name decides, in any letter case, and has to match as a
// whole: his is a flow history, his1 is unknown. In reach.mdw.flw_pmt the last part counts. The
// file name starts after the last slash or backslash, so reach without a dot stays unknown even in
// a folder named reach.geo_Case-1.
TEST_F(TreeClickRules, FileKindComesFromTheExtensionAlone) {
  struct Row {
    const char* path;
    TreeItemType type;
  } rows[] = {
      {"/d/reach_Case-1/reach.geo", TreeItemMesh},
      {"/d/reach_Case-1/reach.GEO_HIS", TreeItemBankErosionHistory},
      {"/d/reach_Case-1/reach.his", TreeItemFlowHistory},
      {"/d/reach_Case-1/reach.his1", TreeItemUnknown},
      {"/d/reach_Case-1/reach.wq_his1", TreeItemWaterQualityHistory},
      {"/d/reach_Case-1/reach.Sed_pmt", TreeItemSedimentParameters},
      {"/d/reach_Case-1/reach.sed", TreeItemSedimentHistory},
      {"/d/reach_Case-1/reach.cs_con", TreeItemCohesiveConcentration},
      {"/d/reach_Case-1/reach.flw3d_his", TreeItemUnknown},
      {"/d/reach.pmt3d", TreeItemUnknown},
      // A folder or a project name that holds an extension decides nothing.
      {"/d/x.geo/reach_Case-1/reach.nsg", TreeItemNodeStrings},
      {"/d/old.sed/reach.mdw_Case-1/reach.mdw.flw_pmt", TreeItemFlowParameters},
      {"D:\\x.sed\\reach_Case-1\\reach.mds", TreeItemSedimentIntermediate},
      {"/d/reach.geo_Case-1/reach", TreeItemUnknown},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.path);
    EXPECT_EQ(TreeItemTypeOfFile(row.path), row.type);
  }
}

// A click on the project root asks for the tree to be rebuilt, one on a layer or on something
// below a known case opens it, and other clicks merely select. The case must be within the case
// count and written exactly: Case-3 with a count of 2, or Case-03, is a selection. An item the
// model lacks still opens, with an unknown type and an empty path, so no earlier file is left in
// place.
TEST_F(TreeClickRules, LabelClickRecordsWhatTheViewIsToDo) {
  struct Row {
    const char* name;
    // The order is the clicked item, its parent and its grandparent, with empty text where the
    // tree ends.
    TreeItemTexts texts;
    int caseCount;
    int action;
    int type;  // the field's earlier value, 99, when the click leaves it
    int caseNumber;
    const char* path;
    // Just the row that opens a mesh changes this one. A run click sets the flow or the sediment
    // run name, even when the model has no such run, as with Run-7.
    const char* meshRun;
    const char* flowRun;
    const char* sedimentRun;
  } rows[] = {
      {"root",
       {"Project:: reach", "", ""},
       3,
       TreeActionRebuildTree,
       99,
       1,
       "",
       "Case-1",
       "Run-1",
       "Run-1"},
      {"Simulation",
       {"Simulation", "Project:: reach", ""},
       3,
       TreeActionSelect,
       99,
       1,
       "",
       "Case-1",
       "Run-1",
       "Run-1"},
      {"case node",
       {"Case-3", "Simulation", "Project:: reach"},
       3,
       TreeActionSelect,
       99,
       1,
       "",
       "Case-1",
       "Run-1",
       "Run-1"},
      {"run folder",
       {"Flow Final Results", "Case-3", "Simulation"},
       3,
       TreeActionSelect,
       99,
       1,
       "",
       "Case-1",
       "Run-1",
       "Run-1"},
      {"Auxiliary Layers",
       {"Auxiliary Layers", "Project:: reach", ""},
       3,
       TreeActionSelect,
       99,
       1,
       "",
       "Case-1",
       "Run-1",
       "Run-1"},
      {"image",
       {"Bitmap Image", "Auxiliary Layers", "Project:: reach"},
       3,
       TreeActionOpen,
       TreeItemBitmapImage,
       1,
       "",
       "Case-1",
       "Run-1",
       "Run-1"},
      {"points",
       {"Scatter Points", "Auxiliary Layers", "Project:: reach"},
       3,
       TreeActionOpen,
       TreeItemScatterPoints,
       1,
       "",
       "Case-1",
       "Run-1",
       "Run-1"},
      {"mesh",
       {"Mesh", "Case-3", "Simulation"},
       3,
       TreeActionOpen,
       TreeItemMesh,
       3,
       "/old.sed/reach_Case-3/reach.geo",
       "Case-3",
       "Run-1",
       "Run-1"},
      {"bank-erosion history",
       {"Bank Erosion History Results", "Case-3", "Simulation"},
       3,
       TreeActionOpen,
       TreeItemBankErosionHistory,
       3,
       "/old.sed/reach_Case-3/reach.geo_his",
       "Case-1",
       "Run-1",
       "Run-1"},
      {"upper-case extension",
       {"Boundary Conditions", "Case-3", "Simulation"},
       3,
       TreeActionOpen,
       TreeItemNodeStrings,
       3,
       "/old.sed/reach_Case-3/reach.NSG",
       "Case-1",
       "Run-1",
       "Run-1"},
      {"sediment parameters",
       {"Sediment Parameters", "Case-3", "Simulation"},
       3,
       TreeActionOpen,
       TreeItemSedimentParameters,
       3,
       "/old.sed/reach_Case-3/reach.Sed_pmt",
       "Case-1",
       "Run-1",
       "Run-1"},
      // A file the view does not open: no kind, not the earlier one.
      {"3D flow history",
       {"Flow History Results", "Case-3", "Simulation"},
       3,
       TreeActionOpen,
       TreeItemUnknown,
       3,
       "/old.sed/reach_Case-3/reach.flw3d_his",
       "Case-1",
       "Run-1",
       "Run-1"},
      {"file the model lacks",
       {"Chemical Results", "Case-3", "Simulation"},
       3,
       TreeActionOpen,
       TreeItemUnknown,
       3,
       "",
       "Case-1",
       "Run-1",
       "Run-1"},
      {"flow run",
       {"Run-12", "Flow Final Results", "Case-3"},
       3,
       TreeActionOpen,
       TreeItemFlowRun,
       3,
       "/old.sed/reach_Case-3/reach_Run-12(0).flw",
       "Case-1",
       "Run-12",
       "Run-1"},
      {"sediment run",
       {"Run-2", "Sediment Final Results", "Case-3"},
       3,
       TreeActionOpen,
       TreeItemSedimentRun,
       3,
       "/old.sed/reach_Case-3/reach_Run-2(1).sdm",
       "Case-1",
       "Run-1",
       "Run-2"},
      {"run the model lacks",
       {"Run-7", "Flow Final Results", "Case-3"},
       3,
       TreeActionOpen,
       TreeItemUnknown,
       3,
       "",
       "Case-1",
       "Run-7",
       "Run-1"},
      {"case above the count",
       {"Mesh", "Case-3", "Simulation"},
       2,
       TreeActionSelect,
       99,
       1,
       "",
       "Case-1",
       "Run-1",
       "Run-1"},
      {"case written otherwise",
       {"Mesh", "Case-03", "Simulation"},
       3,
       TreeActionSelect,
       99,
       1,
       "",
       "Case-1",
       "Run-1",
       "Run-1"},
      {"variable",
       {"Water Depth", "Flow Final Results (Run-3)", "Project:: reach"},
       0,
       TreeActionSelect,
       99,
       1,
       "",
       "Case-1",
       "Run-1",
       "Run-1"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CGlobalSettings s = settings;
    // The marker 99 shows whether the type was written: opening replaces it, with the unknown type
    // if need be, and selecting leaves it.
    s.treeItemType = 99;
    s.treeAction = 55;
    // Earlier texts that must move into the previous fields before the new ones are stored.
    s.variableName = "Bed Change";
    s.variableParent = "Sediment Final Results (Run-4)";
    // A case count of 0 goes with a null model, so the rules must manage a selection without
    // looking anything up.
    TreeLabelClick(row.texts, row.caseCount ? &model : nullptr, row.caseCount, s);
    EXPECT_EQ(s.treeAction, row.action);
    EXPECT_EQ(s.treeItemType, row.type);
    EXPECT_EQ(s.caseNumber, row.caseNumber);
    EXPECT_EQ(s.treeItemPath, row.path);
    EXPECT_EQ(s.meshRunName, row.meshRun);
    EXPECT_EQ(s.flowRunName, row.flowRun);
    EXPECT_EQ(s.sedimentRunName, row.sedimentRun);
    EXPECT_EQ(s.variableName, row.texts.item);
    EXPECT_EQ(s.variableParent, row.texts.parent);
    EXPECT_EQ(s.previousVariableName, "Bed Change");
    EXPECT_EQ(s.previousVariableParent, "Sediment Final Results (Run-4)");
    // Remains Case-1 in the mesh row too, where the current name becomes Case-3: the old name is
    // saved before it is replaced.
    EXPECT_EQ(s.previousMeshRunName, "Case-1");
    EXPECT_EQ(s.contextMenuPending, 0);
  }
}

TEST_F(TreeClickRules, LabelClickOnAShapefileArmsItsMenu) {
  // The item text holds no folder, so the two entries named roads.shp cannot be told apart, and
  // the later one, at 2, wins.
  TreeLabelClick({"roads.shp", "Shape Files", "Auxiliary Layers"}, &model, 3, settings);
  EXPECT_EQ(settings.treeAction, TreeMenuShapeFile);
  EXPECT_EQ(settings.selectedShapeFile, 2) << "the last of the two of that name";
  EXPECT_EQ(settings.contextMenuPending, 1);

  TreeLabelClick({"rivers.shp", "Shape Files", "Auxiliary Layers"}, &model, 3, settings);
  // The same settings are used again, so an unknown name must overwrite the earlier 2 with -1. The
  // menu is armed all the same.
  EXPECT_EQ(settings.selectedShapeFile, -1);
  EXPECT_EQ(settings.treeAction, TreeMenuShapeFile);
}

// The function returns the new state of the box, or TreeStateNone when the box is to stay as it
// is. A shown layer gives a hide action and the hidden state, a hidden one the reverse. For a
// shapefile the list place is recorded as well; an unknown one records -1 but no action, and an
// item without a layer, such as Mesh, records neither.
TEST_F(TreeClickRules, CheckBoxFlipsAndNamesWhatToShowOrHide) {
  struct Row {
    TreeItemTexts texts;
    int state;
    int newState;
    int action;  // 55, the earlier value, when nothing is recorded
    int pending;
    int shapeFile;  // 7, the earlier value, when untouched
  } rows[] = {
      {{"Bitmap Image", "Auxiliary Layers", ""},
       TreeStateShown,
       TreeStateHidden,
       TreeActionHideImage,
       0,
       7},
      {{"Bitmap Image", "Auxiliary Layers", ""},
       TreeStateHidden,
       TreeStateShown,
       TreeActionShowImage,
       0,
       7},
      {{"Scatter Points", "Auxiliary Layers", ""},
       TreeStateShown,
       TreeStateHidden,
       TreeActionHideScatterPoints,
       0,
       7},
      {{"Measured Cross Sections", "Auxiliary Layers", ""},
       TreeStateHidden,
       TreeStateShown,
       TreeActionShowCrossSections,
       0,
       7},
      {{"Digital Elevation Model", "Auxiliary Layers", ""},
       TreeStateShown,
       TreeStateHidden,
       TreeActionHideDem,
       0,
       7},
      {{"levees.shp", "Shape Files", "Auxiliary Layers"},
       TreeStateShown,
       TreeStateHidden,
       TreeActionHideShapeFile,
       1,
       1},
      {{"roads.shp", "Shape Files", "Auxiliary Layers"},
       TreeStateHidden,
       TreeStateShown,
       TreeActionShowShapeFile,
       1,
       2},
      // A layer no longer loaded keeps its box.
      {{"rivers.shp", "Shape Files", "Auxiliary Layers"}, TreeStateShown, TreeStateNone, 55, 1, -1},
      {{"Mesh", "Case-1", "Simulation"}, TreeStateShown, TreeStateNone, 55, 0, 7},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.texts.item + " " + std::to_string(row.state));
    CGlobalSettings s = settings;
    s.treeAction = 55;
    s.selectedShapeFile = 7;
    // Starts at 1 so that clearing can be seen: the shapefile rows leave it set and the others
    // bring it to 0.
    s.contextMenuPending = 1;
    EXPECT_EQ(TreeStateIconClick(row.texts, row.state, s), row.newState);
    EXPECT_EQ(s.treeAction, row.action);
    EXPECT_EQ(s.contextMenuPending, row.pending);
    EXPECT_EQ(s.selectedShapeFile, row.shapeFile);
  }
}

// A click on a case arms the case menu and one on a run arms the menu of its kind, with name and
// path for the later command. Case-0 is valid, Case-1000 is not. A run below Case-x is still
// armed, with the case number -1 and no path. For an unnamed run the number 2 is noted while the
// case name stays Case-9.
TEST_F(TreeClickRules, RightClickArmsTheMenuOfACaseARunOrAShapefile) {
  struct Row {
    const char* name;
    TreeItemTexts texts;
    int action;  // 55 when nothing is armed
    int pending;
    int caseNumber;  // 77 when untouched
    const char* caseName;
    const char* flowRun;
    // Comes from the model by case and run name, so the row for Case-2 must give the file under
    // /data and not the Run-12 of Case-3.
    const char* flowPath;
    const char* sedimentRun;
    const char* sedimentPath;
  } rows[] = {
      {"case",
       {"Case-2", "Simulation", "Project:: reach"},
       TreeMenuCase,
       1,
       2,
       "Case-2",
       "",
       "",
       "",
       ""},
      {"case 0",
       {"Case-0", "Simulation", "Project:: reach"},
       TreeMenuCase,
       1,
       0,
       "Case-0",
       "",
       "",
       "",
       ""},
      {"case 1000",
       {"Case-1000", "Simulation", "Project:: reach"},
       55,
       0,
       77,
       "Case-9",
       "",
       "",
       "",
       ""},
      {"flow run",
       {"Run-12", "Flow Final Results", "Case-2"},
       TreeMenuFlowRun,
       1,
       2,
       "Case-2",
       "Run-12",
       "/data/reach_Case-2/reach_Run-12(0).flw",
       "",
       ""},
      {"sediment run",
       {"Run-4", "Sediment Final Results", "Case-2"},
       TreeMenuSedimentRun,
       1,
       2,
       "Case-2",
       "",
       "",
       "Run-4",
       "/data/reach_Case-2/reach_Run-4(0).sdm"},
      // An unnamed run has no number to delete: the case is noted, nothing is armed.
      {"unnamed run", {"", "Flow Final Results", "Case-2"}, 55, 0, 2, "Case-9", "", "", "", ""},
      {"run of no case",
       {"Run-3", "Flow Final Results", "Case-x"},
       TreeMenuFlowRun,
       1,
       -1,
       "Case-x",
       "Run-3",
       "",
       "",
       ""},
      {"shapefile",
       {"levees.shp", "Shape Files", "Auxiliary Layers"},
       TreeMenuShapeFile,
       1,
       77,
       "Case-9",
       "",
       "",
       "",
       ""},
      {"file", {"Mesh", "Case-2", "Simulation"}, 55, 0, 77, "Case-9", "", "", "", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CGlobalSettings s = settings;
    // None of these markers equals a value the rows expect to be written, so 55, 77 and Case-9 in
    // the table mean that the field was left alone.
    s.treeAction = 55;
    s.contextMenuPending = 1;
    s.treeCaseNumber = 77;
    s.treeCaseName = "Case-9";
    s.meshRunName = "Case-5";
    TreeRightClick(row.texts, &model, s);
    EXPECT_EQ(s.treeAction, row.action);
    EXPECT_EQ(s.contextMenuPending, row.pending);
    EXPECT_EQ(s.treeCaseNumber, row.caseNumber);
    EXPECT_EQ(s.treeCaseName, row.caseName);
    EXPECT_EQ(s.treeFlowRunName, row.flowRun);
    EXPECT_EQ(s.treeFlowRunPath, row.flowPath);
    EXPECT_EQ(s.treeSedimentRunName, row.sedimentRun);
    EXPECT_EQ(s.treeSedimentRunPath, row.sedimentPath);
    // The mesh run name is saved in every row, including those that arm no menu.
    EXPECT_EQ(s.previousMeshRunName, "Case-5");
  }
}

// The check for loaded data comes before anything else. With data loaded, a click that arms
// nothing still clears the pending flag; here even that keeps its 1, although the texts name a run
// the model has.
TEST_F(TreeClickRules, RightClickWithNothingLoadedRecordsNothing) {
  settings.dataLoaded = 0;
  settings.treeAction = 55;
  settings.contextMenuPending = 1;
  TreeRightClick({"Run-12", "Flow Final Results", "Case-2"}, &model, settings);
  EXPECT_EQ(settings.treeAction, 55);
  EXPECT_EQ(settings.contextMenuPending, 1);
  EXPECT_EQ(settings.treeFlowRunName, "");
  EXPECT_EQ(settings.treeCaseNumber, 0);
}

}  // namespace
