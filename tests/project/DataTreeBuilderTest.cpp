/*
 * Rebuilds a project's data tree from its settings and compares what the tree view then holds with
 * literal outlines. The tests change fields of `settings`, call `project.RebuildDataTree()`, and
 * only then read `variableView` or the handles kept in `project.Trees()`, because a changed
 * setting reaches the view through that call. The fixture fills the run names and the bed layer
 * count beforehand, and these reappear in the expected headers and layer items. Combinations of
 * loaded results come from one table run on a single project, with the settings reset before each
 * row so that nothing set by one row reaches the next.
 */
#include "project/DataTreeBuilder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TreeProjectFixture.h"
#include "model/ModelMode.h"

namespace {

// googletest constructs a new fixture for each TEST_F, so the settings a test changes do not carry
// over to another test. Within one test they do carry over, from one rebuild to the next.
class DataTreeBuilder : public TreeProjectTest {
 protected:
  // The three run names differ, so a header built with the wrong one fails the comparison. Final
  // flow results are expected with Run-3, final sediment results with Run-4, and the initial
  // conditions and the 2D histories with Case-2.
  DataTreeBuilder() {
    settings.meshRunName = "Case-2";
    settings.flowRunName = "Run-3";
    settings.sedimentRunName = "Run-4";
    // Gives the two items, Layer 1 and Layer 2, under both Layer Thickness and Layer Sample.
    settings.bedLayerCount = 2;
  }
};

// An outline line holds the quoted label, a pair of numbers and, where it applies, `open` or
// `current`, with two more spaces of indent per level. No item is marked `current` here; a test
// adds that mark where it expects the selection. The text is compared whole, so the order of items
// and the final line break count too.
const char* const kTwoDInitialConditions =
    "\"Project:: reach\" 0/0 open\n"
    "  \"Initial Conditions (Case-2)\" 6/6 open\n"
    "    \"Initial Bed Elevation\" 7/7\n"
    "    \"Initial Water Surface\" 7/7\n"
    "    \"Bed Roughness\" 7/7\n"
    "    \"Bed Erodibility\" 7/7\n"
    "    \"Maximum Deposition Thickness\" 7/7\n"
    "    \"Maximum Erosion Thickness\" 7/7\n"
    "    \"Layer Thickness\" 4/4\n"
    "      \"Layer 1\" 7/7\n"
    "      \"Layer 2\" 7/7\n"
    "    \"Layer Sample\" 4/4\n"
    "      \"Layer 1\" 7/7\n"
    "      \"Layer 2\" 7/7\n"
    "    \"Nodal Boundary ID\" 7/7\n";

// The selection follows `variableName` only if it exactly equals the label of a selectable item.
// An empty name, a label that is listed but not selectable, and a name in the wrong letter case
// all end at Initial Bed Elevation.
TEST_F(DataTreeBuilder, MeshAloneGivesTheInitialConditionsWithTheDisplayedOneSelected) {
  struct Row {
    std::string displayed;
    std::string selected;
  } rows[] = {{"", "Initial Bed Elevation"},
              {"Bed Erodibility", "Bed Erodibility"},
              {"Maximum Erosion Thickness", "Maximum Erosion Thickness"},
              // Not one of the choices: the default.
              {"Nodal Boundary ID", "Initial Bed Elevation"},
              {"bed erodibility", "Initial Bed Elevation"}};
  // The rows share one project, so each rebuild starts from the tree and selection the previous
  // row left. Bed Erodibility, for instance, must not stay selected when a later row falls back to
  // the default.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.displayed);
    settings.variableName = row.displayed;
    project.RebuildDataTree();
    EXPECT_EQ(variableView.CurrentLabel(), row.selected);
  }
  // The loop leaves the last row's name in the settings; clearing it makes the full comparison
  // below start from no displayed variable.
  settings.variableName.clear();
  project.RebuildDataTree();
  std::string expected = kTwoDInitialConditions;
  // 27 is the length of the text searched for: 21 characters of label, 2 quotes, a space and the 3
  // characters of `7/7`. If that text were missing from the constant, `find` would return npos and
  // `replace` would throw, so a change to the constant must be made here as well.
  expected.replace(expected.find("\"Initial Bed Elevation\" 7/7"), 27,
                   "\"Initial Bed Elevation\" 7/7 current");
  EXPECT_EQ(variableView.Outline(), expected);
  EXPECT_EQ(variableView.Images(), TreeImages::VariableView);
  // The commands that set initial conditions select entries 1 and 3.
  const auto& items = project.Trees().m_pDataTreeItems;
  // Fatal on purpose of the indexing that follows: a shorter list would otherwise be read past its
  // end.
  ASSERT_EQ(items.size(), 6u);
  EXPECT_EQ(*variableView.LabelOf(items[1]), "Initial Water Surface");
  EXPECT_EQ(*variableView.LabelOf(items[3]), "Bed Erodibility");
}

// The displayed variable exists in the 2D tree but not in this one, so the selection moves to the
// only item under the initial conditions.
TEST_F(DataTreeBuilder, ThreeDDataTreeHoldsTheBedElevationAlone) {
  settings.modelMode = NumberOf(ModelMode::ThreeD);
  settings.variableName = "Initial Water Surface";
  project.RebuildDataTree();
  EXPECT_EQ(variableView.Outline(),
            "\"Project:: reach\" 0/0 open\n"
            "  \"Initial Conditions (Case-2)\" 6/6 open\n"
            "    \"Initial Bed Elevation\" 7/7 current\n");
  const auto& items = project.Trees().m_pDataTreeItems;
  // The list keeps its six places although the tree has one variable. A place without an item
  // holds `kNoTreeItem`, so an index means the same entry in both model modes.
  ASSERT_EQ(items.size(), 6u);
  EXPECT_EQ(items[1], kNoTreeItem);
}

// One combination of loaded results: what the settings say, and the branch of each results
// header that the tree then shows (header line first, as the outline writes it).
struct StageCase {
  std::string name;
  // Applied to freshly reset settings, so it states just what differs from the fixture's values.
  std::function<void(CGlobalSettings&)> setup;
  // Pairs of a header label and the full text of its branch. The header line starts at column 0
  // here, although in the whole outline it is indented below the root.
  std::vector<std::pair<std::string, std::string>> branches;
  // Looked up over the whole tree, so it also shows which part wins when several are loaded.
  std::string selected;
  // Headers that must not be in the tree; looking one up is expected to give an empty branch.
  std::vector<std::string> absent;
  int sizeClasses = 3;  // read with the sediment results
};

// Checks how stage numbers choose headers, how options and class counts choose items, and which
// item ends up selected. A later results part takes the selection from an earlier one: with
// Pressure displayed and a 3D suspended-load history loaded as well, Class 1 is current and
// Pressure is not.
TEST_F(DataTreeBuilder, ResultsStagesGiveTheirHeadersItemsAndSelection) {
  // Stage numbers are not shared between kinds of results. Stage 3 gives final results for 2D flow
  // but a history for sediment, and 3D flow has its final results at stage 2, so a number copied
  // from one setting to another changes the expected header.
  const std::vector<StageCase> cases = {
      {"2D flow final results",
       [](CGlobalSettings& s) { s.flowResultStage = 3, s.variableName = "Froude Number"; },
       {{"Flow Final Results (Run-3)",
         "\"Flow Final Results (Run-3)\" 2/2 open\n"
         "  \"Water Surface\" 8/8\n"
         "  \"Water Depth\" 8/8\n"
         "  \"U Velocity (x)\" 8/8\n"
         "  \"V Velocity (y)\" 8/8\n"
         "  \"Velocity Magnitude\" 8/8\n"
         "  \"U Specific Discharge\" 8/8\n"
         "  \"V Specific Discharge\" 8/8\n"
         "  \"Total Specific Discharge\" 8/8\n"
         "  \"X Shear Stress\" 8/8\n"
         "  \"Y Shear Stress\" 8/8\n"
         "  \"Total Shear Stress\" 8/8\n"
         "  \"Eddy Viscosity\" 8/8\n"
         "  \"Froude Number\" 8/8 current\n"}},
       "Froude Number",
       {"Flow Intermediate Results"}},
      {"bank-erosion history: flow header of the case, bed elevation last, no sediment part",
       [](CGlobalSettings& s) { s.sedimentResultStage = 4, s.variableName = "Flw Bed Elevation"; },
       {{"Flow History Results (Case-2)",
         "\"Flow History Results (Case-2)\" 2/2 open\n"
         "  \"Water Surface\" 8/8 current\n"
         "  \"Water Depth\" 8/8\n"
         "  \"U Velocity (x)\" 8/8\n"
         "  \"V Velocity (y)\" 8/8\n"
         "  \"Velocity Magnitude\" 8/8\n"
         "  \"U Specific Discharge\" 8/8\n"
         "  \"V Specific Discharge\" 8/8\n"
         "  \"Total Specific Discharge\" 8/8\n"
         "  \"X Shear Stress\" 8/8\n"
         "  \"Y Shear Stress\" 8/8\n"
         "  \"Total Shear Stress\" 8/8\n"
         "  \"Eddy Viscosity\" 8/8\n"
         "  \"Froude Number\" 8/8\n"
         "  \"Flw Bed Elevation\" 8/8\n"}},
       "Water Surface",
       {"Sediment History Results (Case-2)", "Sediment Final Results (Run-4)"}},
      {"bed load only, 3 classes: no suspended-load items, and its variable falls back",
       [](CGlobalSettings& s) {
         // Option 1 leaves out both suspended-load entries, the single item and the group by
         // class. The displayed variable then has no item, and Bed Elevation is selected.
         s.sedimentResultStage = 2, s.sedimentResultOption = 1;
         s.variableName = "Suspended Load Concentration";
       },
       {{"Sediment Final Results (Run-4)",
         "\"Sediment Final Results (Run-4)\" 3/3 open\n"
         "  \"Bed Elevation\" 9/9 current\n"
         "  \"Bed Change\" 9/9\n"
         "  \"D50 Distribution\" 9/9\n"
         "  \"Bed Load Transport Rate\" 9/9\n"
         "  \"Bed Load Fractional Transport Rate\" 4/4\n"
         "    \"Class 1\" 9/9\n"
         "    \"Class 2\" 9/9\n"
         "    \"Class 3\" 9/9\n"
         "  \"Initial Bed Composition\" 4/4\n"
         "    \"Class 1\" 9/9\n"
         "    \"Class 2\" 9/9\n"
         "    \"Class 3\" 9/9\n"
         "  \"Final Bed Composition\" 4/4\n"
         "    \"Class 1\" 9/9\n"
         "    \"Class 2\" 9/9\n"
         "    \"Class 3\" 9/9\n"}},
       "Bed Elevation",
       {"Flow Final Results (Run-3)"}},
      {"suspended and bed load history with flow history: both parts, sediment selected last",
       [](CGlobalSettings& s) {
         // With option 3 the suspended-load and bed-load entries are both listed. This row also
         // sets one size class, so every group by class has the single item Class 1.
         s.flowResultStage = 4, s.sedimentResultStage = 3, s.sedimentResultOption = 3;
         s.variableName = "Bed Load Transport Rate";
       },
       {{"Sediment History Results (Case-2)",
         "\"Sediment History Results (Case-2)\" 3/3 open\n"
         "  \"Bed Elevation\" 9/9\n"
         "  \"Bed Change\" 9/9\n"
         "  \"D50 Distribution\" 9/9\n"
         "  \"Suspended Load Concentration\" 9/9\n"
         "  \"Bed Load Transport Rate\" 9/9 current\n"
         "  \"Suspended Load Fractional Concentration\" 4/4\n"
         "    \"Class 1\" 9/9\n"
         "  \"Bed Load Fractional Transport Rate\" 4/4\n"
         "    \"Class 1\" 9/9\n"
         "  \"Initial Bed Composition\" 4/4\n"
         "    \"Class 1\" 9/9\n"
         "  \"Final Bed Composition\" 4/4\n"
         "    \"Class 1\" 9/9\n"}},
       "Bed Load Transport Rate",
       {},
       1},
      {"water-quality history",
       [](CGlobalSettings& s) { s.wqResultStage = 3, s.variableName = "Organic Phosphorus (OP)"; },
       {{"Water Quality History Results (Case-2)",
         "\"Water Quality History Results (Case-2)\" 12/12 open\n"
         "  \"Ammonia Nitrogen (NH3)\" 13/13\n"
         "  \"Nitrate Nitrogen (NO3)\" 13/13\n"
         "  \"Inorganic Phosphorus (PO4)\" 13/13\n"
         "  \"Phytoplankton (PHYTO)\" 13/13\n"
         "  \"Carbonaceous BOD (CBOD)\" 13/13\n"
         "  \"Dissolved Oxygen (DO)\" 13/13\n"
         "  \"Organic Nitrogen (ON)\" 13/13\n"
         "  \"Organic Phosphorus (OP)\" 13/13 current\n"}},
       "Organic Phosphorus (OP)",
       {}},
      {"chemical results with two bed layers: a bed group is not a choice",
       [](CGlobalSettings& s) {
         // The layer items under the bed concentrations follow `chemBedLayerCount`, here 2. The
         // displayed name belongs to a group holding those layers, which cannot be selected
         // itself, so the first water item is.
         s.chemResultStage = 1, s.chemBedLayerCount = 2;
         s.variableName = "Concentration in mg/kg (bed)";
       },
       {{"Chemical Intermediate Results",
         "\"Chemical Intermediate Results\" 14/14 open\n"
         "  \"In Water\" 4/4 open\n"
         "    \"Concentration in mg/l (water)\" 13/13 current\n"
         "    \"Dissolved Fraction (water)\" 13/13\n"
         "    \"Particulate Fraction (water)\" 13/13\n"
         "    \"Concentration in mg/l/s (water)\" 13/13\n"
         "  \"In Bed\" 4/4 open\n"
         "    \"Dissolved Fraction (bed)\" 13/13\n"
         "    \"Particulate Fraction (bed)\" 13/13\n"
         "    \"Concentration in mg/l (bed)\" 4/4\n"
         "      \"Layer 1\" 7/7\n"
         "      \"Layer 2\" 7/7\n"
         "    \"Concentration in mg/kg (bed)\" 4/4\n"
         "      \"Layer 1\" 7/7\n"
         "      \"Layer 2\" 7/7\n"
         "    \"Concentration in mg/l/s (bed)\" 4/4\n"
         "      \"Layer 1\" 7/7\n"
         "      \"Layer 2\" 7/7\n"}},
       "Concentration in mg/l (water)",
       {}},
      {"3D flow final results with the flow bed elevation displayed",
       [](CGlobalSettings& s) {
         s.modelMode = NumberOf(ModelMode::ThreeD), s.flow3DResultStage = 2,
         s.variableName = "Flw Bed Elevation";
       },
       {{"Flow Final Results",
         "\"Flow Final Results\" 2/2 open\n"
         "  \"2D\" 4/4\n"
         "    \"Flw Bed Elevation\" 8/8 current\n"
         "    \"Water Surface\" 16/16\n"
         "    \"Water Depth\" 17/17\n"
         "    \"X Shear Stress\" 22/22\n"
         "    \"Y Shear Stress\" 23/23\n"
         "    \"Z Shear Stress\" 24/24\n"
         "    \"Total Shear Stress\" 25/25\n"
         "  \"3D\" 4/4\n"
         "    \"U Velocity (x)\" 18/18\n"
         "    \"V Velocity (y)\" 19/19\n"
         "    \"W Velocity (z)\" 20/20\n"
         "    \"Velocity Magnitude\" 21/21\n"
         "    \"Eddy Viscosity\" 26/26\n"
         "    \"Pressure\" 27/27\n"
         "    \"Concentration\" 28/28\n"}},
       "Flw Bed Elevation",
       {}},
      {"3D suspended-load history of 2 classes: its class 1 is selected, nothing expanded",
       [](CGlobalSettings& s) {
         // Flow stage 4 names the flow part Concentration History Results, while the suspended
         // load gets a header of its own from the sediment stage.
         s.modelMode = NumberOf(ModelMode::ThreeD), s.flow3DResultStage = 4,
         s.sediment3DResultStage = 3;
         // In 3D the classes are counted from the settings: the mesh holds the default of 3 in
         // this row, yet two class items are expected.
         s.sizeClassCount = 2, s.variableName = "Pressure";
       },
       {{"Concentration History Results",
         "\"Concentration History Results\" 2/2 open\n"
         "  \"2D\" 4/4\n"
         "    \"Flw Bed Elevation\" 8/8\n"
         "    \"Water Surface\" 16/16\n"
         "    \"Water Depth\" 17/17\n"
         "    \"X Shear Stress\" 22/22\n"
         "    \"Y Shear Stress\" 23/23\n"
         "    \"Z Shear Stress\" 24/24\n"
         "    \"Total Shear Stress\" 25/25\n"
         "  \"3D\" 4/4\n"
         "    \"U Velocity (x)\" 18/18\n"
         "    \"V Velocity (y)\" 19/19\n"
         "    \"W Velocity (z)\" 20/20\n"
         "    \"Velocity Magnitude\" 21/21\n"
         "    \"Eddy Viscosity\" 26/26\n"
         "    \"Pressure\" 27/27\n"
         "    \"Concentration\" 28/28\n"},
        {"Suspended History Results",
         "\"Suspended History Results\" 3/3\n"
         "  \"Suspended Load Concentration\" 4/4\n"
         "    \"Class 1\" 9/9 current\n"
         "    \"Class 2\" 9/9\n"}},
       "Class 1",
       {}},
      {"a stage no header names builds no part",
       [](CGlobalSettings& s) { s.wqResultStage = 2, s.chemResultStage = 5; },
       {},
       "Initial Bed Elevation",
       {"Water Quality Intermediate Results", "Chemical Intermediate Results"}},
  };
  for (const StageCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Starting from a default object clears the stages, options, model mode and variable name of
    // the previous row. Without it the last row, which expects no results part, would still have
    // the 3D stages before it.
    CGlobalSettings fresh;
    fresh.projectBasePath = settings.projectBasePath;
    fresh.meshRunName = settings.meshRunName;
    fresh.flowRunName = settings.flowRunName;
    fresh.sedimentRunName = settings.sedimentRunName;
    fresh.bedLayerCount = settings.bedLayerCount;
    settings = fresh;
    // The class count lives in the mesh and not in the settings, so the reset above does not touch
    // it. Writing it for every row keeps the 1 of the sediment history row from reaching later
    // ones.
    project.CaseMesh().m_nSizeClasses = c.sizeClasses;
    c.setup(settings);
    project.RebuildDataTree();
    for (const auto& [header, branch] : c.branches) EXPECT_EQ(variableView.Branch(header), branch);
    for (const std::string& header : c.absent) EXPECT_EQ(variableView.Branch(header), "");
    EXPECT_EQ(variableView.CurrentLabel(), c.selected);
    // Loaded results are added beside the initial conditions and never replace them, in 2D or in
    // 3D.
    EXPECT_NE(variableView.Branch("Initial Conditions (Case-2)"), "");
  }
}

TEST_F(DataTreeBuilder, RebuildReplacesTheTreeAndKeepsTheHeaders) {
  settings.flowResultStage = 2;
  project.RebuildDataTree();
  // Copied before the second rebuild, because the stored header handles belong to the tree that is
  // current at that moment.
  const TreeItemHandle oldHeader = project.Trees().m_hDataHeaderItems[DataTreeFlowResults];
  EXPECT_EQ(*variableView.LabelOf(oldHeader), "Flow Intermediate Results");
  settings.flowResultStage = 0;
  project.RebuildDataTree();
  // The handle from the first build must be unknown to the view after the second, so code that
  // keeps a handle across a rebuild has to fetch it again.
  EXPECT_FALSE(variableView.Holds(oldHeader));
  // The search is for any text with `Flow` in it, which covers the header under each of its stage
  // names. No initial-conditions label contains that word.
  EXPECT_EQ(variableView.Outline().find("Flow"), std::string::npos);
  EXPECT_EQ(*variableView.LabelOf(project.Trees().m_hRootItem), "Project:: reach");
}

}  // namespace
