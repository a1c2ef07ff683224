#include "view/TreeActions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "MessageExpectations.h"
#include "RecordingTreeActionTarget.h"
#include "TempFolder.h"
#include "TestPlatform.h"
#include "model/GlobalSettings.h"
#include "project/TreeClickRules.h"

namespace {

using Calls = std::vector<std::string>;

// The view shows Case-1 of /data/reach with flow run 2; the tree click is set by each test.
class TreeActions : public ::testing::Test {
 protected:
  TreeActions() {
    settings.projectBasePath = "/data/reach";
    settings.meshRunName = "Case-1";
    settings.flowRunName = "Run-2";
    settings.dataLoaded = 1;
  }

  // A click on a file of case n, as the File View records it.
  void ClickFile(int caseNumber, const std::string& file, int type) {
    settings.treeAction = TreeActionOpen;
    settings.treeItemType = type;
    settings.caseNumber = caseNumber;
    settings.treeItemPath = "/data/reach_Case-" + std::to_string(caseNumber) + "/" + file;
  }
  Calls Run(int action) {
    settings.treeAction = action;
    return Update();
  }
  Calls Update() {
    target.calls.clear();
    actions.OnUpdate(kTreeClickHint);
    return target.calls;
  }

  // Step B for case n, with C (nothing: no point data) and D, then E.
  static Calls SwitchTo(int n) {
    const std::string base = "/data/reach_Case-" + std::to_string(n) + "/reach";
    return {"CheckGeometryFile(" + base + ")",
            "SetGeometryFile()",
            "ActivateDataSet(1, " + base + ".geo, 1)",
            "ClearLoadedResultsFiles()",
            "LoadLatestRunResults(" + base + ".geo)",
            "ApplySavedImageExtent()",
            "SetCasePaneText(Case-" + std::to_string(n) + "_Run-2)",
            "SetLastCase(Case-" + std::to_string(n) + ")"};
  }
  static Calls Join(Calls first, const Calls& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
  }

  CGlobalSettings settings;
  CTestPlatform platform;
  CRecordingTreeActionTarget target;
  CTreeActions actions{&settings, target};
};

TEST_F(TreeActions, OnlyTheTreeHintActsAndWithoutRedrawing) {
  ClickFile(1, "reach.geo", TreeItemMesh);
  for (int hint : {0, 89, 91, -90}) {
    SCOPED_TRACE(hint);
    actions.OnUpdate(hint);
    EXPECT_EQ(target.calls, Calls{});
  }
}

// The click is read from the settings once: what it opens does not follow later changes of
// the settings.
TEST_F(TreeActions, TheClickIsCarriedOutFromItsValueWhateverTheSettingsHoldLater) {
  ClickFile(1, "reach.mdw", TreeItemFlowIntermediate);
  const TreeClick click = TreeClick::FromSettings(settings);
  EXPECT_EQ(click.action, TreeActionOpen);
  EXPECT_EQ(click.itemType, TreeItemFlowIntermediate);
  EXPECT_EQ(click.itemPath, "/data/reach_Case-1/reach.mdw");
  settings.treeAction = TreeActionSelect;
  settings.treeItemType = TreeItemMesh;
  settings.treeItemPath.clear();
  target.calls.clear();
  actions.OnUpdate(click);
  EXPECT_EQ(target.calls,
            (Calls{"OnVisualizationFlowIntermediateFile()", "RefreshVariableDisplay()"}));
}

TEST_F(TreeActions, PlainSelectionRemovesTheLabelsNumberedBelowTheCount) {
  target.hasLabelList = true;
  target.labels = {0, 1, 2, 5};
  target.labelCount = 4;
  EXPECT_EQ(Run(TreeActionSelect),
            (Calls{"CurrentLayerLabelCount()", "RemoveLabel(0)", "RemoveLabel(1)", "RemoveLabel(2)",
                   "RemoveLabel(3)", "RefreshVariableDisplay()"}));
  EXPECT_EQ(target.labels, (std::set<int>{5}));

  target.hasLabelList = false;
  EXPECT_EQ(Run(TreeActionSelect), (Calls{"CurrentLayerLabelCount()", "RefreshVariableDisplay()"}));
}

TEST_F(TreeActions, RootRebuildsTheFileViewOnlyWithDataLoaded) {
  EXPECT_EQ(Run(TreeActionRebuildTree),
            (Calls{"RebuildProjectTree()", "RefreshVariableDisplay()"}));
  settings.dataLoaded = 0;
  EXPECT_EQ(Run(TreeActionRebuildTree), (Calls{"RefreshVariableDisplay()"}));
}

TEST_F(TreeActions, CheckBoxBandsShowAndHideTheirLayer) {
  struct Row {
    int action;
    int shapeFile;
    bool records;
    Calls calls;
  } rows[] = {
      {TreeActionShowShapeFile, 2, true, {"SetShapeLayerShown(2, 1)", "RebindShapes()"}},
      {TreeActionHideShapeFile, 2, true, {"SetShapeLayerShown(2, 0)", "RebindShapes()"}},
      // Without shapes, showing still binds (none), hiding does nothing.
      {TreeActionShowShapeFile, 2, false, {"RebindShapes()"}},
      {TreeActionHideShapeFile, 2, false, {}},
      {TreeActionHideShapeFile, -1, true, {}},
      {103, 2, true, {}},
      {TreeActionShowImage, -1, false, {"SetBackgroundImageShown(1)"}},
      {TreeActionHideImage, -1, false, {"SetBackgroundImageShown(0)"}},
      {TreeActionShowScatterPoints, -1, false, {"SetPointDataShown(1)"}},
      {TreeActionShowCrossSections, -1, false, {"SetPointDataShown(1)"}},
      {TreeActionShowDem, -1, false, {"SetPointDataShown(1)"}},
      {TreeActionHideScatterPoints, -1, false, {"SetPointDataShown(0)"}},
      {TreeActionHideCrossSections, -1, false, {"SetPointDataShown(0)"}},
      {TreeActionHideDem, -1, false, {"SetPointDataShown(0)"}},
      {119, -1, false, {}},
      // The band bases and the menus' node kinds do nothing but refresh.
      {110, -1, false, {}},
      {120, -1, false, {}},
      {130, -1, false, {}},
      {140, -1, false, {}},
      {TreeMenuCase, -1, false, {}},
      {TreeMenuFlowRun, -1, false, {}},
      {TreeMenuSedimentRun, -1, false, {}},
      {TreeMenuShapeFile, 2, true, {}},
      {150, -1, false, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.action);
    settings.selectedShapeFile = row.shapeFile;
    target.hasShapeRecords = row.records;
    Calls expected = row.calls;
    expected.push_back("RefreshVariableDisplay()");
    EXPECT_EQ(Run(row.action), expected);
  }
}

TEST_F(TreeActions, EachFileKindOfTheCurrentCaseOpensAsItsRowSays) {
  const Calls mesh = {"SetGeometryFile()",
                      "ClearLoadedResultsFiles()",
                      "SetCaseFolder(/data/reach_Case-1)",
                      "CheckGeometryFile(/data/reach_Case-1/reach)",
                      "ActivateDataSet(1, /data/reach_Case-1/reach.geo, 1)",
                      "LoadLatestRunResults(/data/reach_Case-1/reach.geo)",
                      "ApplySavedImageExtent()",
                      "SetCasePaneText(Case-1_Run-2)",
                      "SetLastCase(Case-1)"};
  const auto sheet = [](const std::string& reader, const std::string& command, int type) {
    return Calls{
        "SetCaseFolder(/data/reach_Case-1)", "SetParameterFiles(/data/reach_Case-1, reach)",
        "SetParameterCase(" + std::to_string(type) + ", Case-1)", reader + "()", command + "()"};
  };
  struct Row {
    const char* file;
    int type;
    Calls calls;
  } rows[] = {
      {"reach.geo", TreeItemMesh, mesh},
      {"reach.nsg",
       TreeItemNodeStrings,
       {"SetCaseFolder(/data/reach_Case-1)", "CheckCaseMeshHeader(3, 2, reach, /data/reach_Case-1)",
        "ReloadBoundaryData(/data/reach_Case-1/reach.nsg, 1)", "RefreshVariableDisplay()",
        "RunBoundaryConditionsDialog(Case-1, reach)",
        "SaveNodeStringFile(/data/reach_Case-1/reach.nsg)",
        "SaveWaterQualityBoundaryFiles(/data/reach_Case-1/reach.nsg)",
        "SaveChemicalBoundaryFile(/data/reach_Case-1/reach.nsg)",
        "SaveCohesiveBoundaryFile(/data/reach_Case-1/reach.cs_hyd)"}},
      {"reach.flw_pmt", TreeItemFlowParameters,
       sheet("ReadFlowParameters", "OnSetFlowParameters", TreeItemFlowParameters)},
      {"reach.mdw", TreeItemFlowIntermediate, {"OnVisualizationFlowIntermediateFile()"}},
      {"reach_Run-2(0).flw", TreeItemFlowRun, {"OpenResultsItem(4)"}},
      {"reach.his", TreeItemFlowHistory, {"OpenResultsItem(5)"}},
      {"reach.sed_pmt", TreeItemSedimentParameters,
       sheet("ReadSedimentParameters", "OnSetSedimentParameters", TreeItemSedimentParameters)},
      {"reach.mds", TreeItemSedimentIntermediate, {"OnVisualizationSedimentIntermediateFile()"}},
      {"reach_Run-2(0).sdm", TreeItemSedimentRun, {"OpenResultsItem(8)"}},
      {"reach.sed", TreeItemSedimentHistory, {"OpenResultsItem(9)"}},
      {"", TreeItemBitmapImage, {"SetBackgroundImageShown(1)"}},
      {"", TreeItemScatterPoints, {"SetPointDataShown(1)"}},
      {"reach.geo_his", TreeItemBankErosionHistory, {"OpenResultsItem(12)"}},
      {"reach.wq_opt", TreeItemWaterQualityOptions,
       sheet("ReadWaterQualityFiles", "OnSetWaterQualityParameters", TreeItemWaterQualityOptions)},
      {"reach.wq_mdw", TreeItemWaterQualityIntermediate, {"OnWaterQualityIntermediateFile()"}},
      {"reach.wq_his1", TreeItemWaterQualityHistory, {"OpenResultsItem(15)"}},
      {"reach.ch_opt", TreeItemChemicalOptions,
       sheet("ReadChemicalFiles", "OnSetChemicalParameters", TreeItemChemicalOptions)},
      {"reach.ch_mdw", TreeItemChemicalIntermediate, {"OnChemicalIntermediateFile()"}},
      {"reach.ch_his", TreeItemChemicalHistory, {"OpenResultsItem(18)"}},
      {"reach.cs_sgp", TreeItemCohesiveSizeClasses, {}},
      {"reach.cs_mdw", TreeItemCohesiveIntermediate, {}},
      {"reach.cs_con", TreeItemCohesiveConcentration, {}},
      // A file the view does not open only refreshes, whatever was clicked before.
      {"reach.flw3d_his", TreeItemUnknown, {}},
  };
  target.meshNi = 3;
  target.meshNj = 2;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.type);
    ClickFile(1, row.file, row.type);
    EXPECT_EQ(Update(), Join(row.calls, {"RefreshVariableDisplay()"}));
    EXPECT_EQ(settings.meshRunName, "Case-1");
  }
  EXPECT_TRUE(platform.Messages().empty());
}

TEST_F(TreeActions, FailedGeometryCheckEndsWithoutRefreshing) {
  target.geometryCheck = 0;
  ClickFile(1, "reach.geo", TreeItemMesh);
  EXPECT_EQ(Update(), (Calls{"SetGeometryFile()", "ClearLoadedResultsFiles()",
                             "SetCaseFolder(/data/reach_Case-1)",
                             "CheckGeometryFile(/data/reach_Case-1/reach)"}));

  // So does a results action whose geometry check failed.
  target.resultsRefresh = false;
  ClickFile(1, "reach.his", TreeItemFlowHistory);
  EXPECT_EQ(Update(), (Calls{"OpenResultsItem(5)"}));
}

TEST_F(TreeActions, BoundaryConditionsOfAnotherCaseAskAndSwitchAfterTheDialog) {
  ClickFile(3, "reach.nsg", TreeItemNodeStrings);
  const Calls dialog = {"SetCaseFolder(/data/reach_Case-3)",
                        "CheckCaseMeshHeader(0, 0, reach, /data/reach_Case-3)",
                        "ReloadBoundaryData(/data/reach_Case-3/reach.nsg, 1)",
                        "RefreshVariableDisplay()", "RunBoundaryConditionsDialog(Case-3, reach)"};
  const Calls saves = {"SaveNodeStringFile(/data/reach_Case-3/reach.nsg)",
                       "SaveWaterQualityBoundaryFiles(/data/reach_Case-3/reach.nsg)",
                       "SaveChemicalBoundaryFile(/data/reach_Case-3/reach.nsg)",
                       "SaveCohesiveBoundaryFile(/data/reach_Case-3/reach.cs_hyd)"};

  platform.QueueAnswer(MessageAnswer::Yes);
  EXPECT_EQ(Update(), Join(Join(Join(dialog, saves), SwitchTo(3)), {"RefreshVariableDisplay()"}));
  ExpectMessage(platform, 0, "Now you are in Case-1! \nDo you want to go to Case-3?",
                "QOVA-GUI-Question", MessageButtons::YesNo, MessageIcon::Question);
  EXPECT_EQ(settings.meshRunName, "Case-3");

  // Cancel writes nothing; the switch answered Yes still follows.
  settings.meshRunName = "Case-1";
  target.dialogOk = false;
  platform.QueueAnswer(MessageAnswer::Yes);
  EXPECT_EQ(Update(), Join(Join(dialog, SwitchTo(3)), {"RefreshVariableDisplay()"}));

  // No: nothing but the question and the refresh.
  settings.meshRunName = "Case-1";
  platform.QueueAnswer(MessageAnswer::No);
  EXPECT_EQ(Update(), (Calls{"SetCaseFolder(/data/reach_Case-3)",
                             "CheckCaseMeshHeader(0, 0, reach, /data/reach_Case-3)",
                             "RefreshVariableDisplay()"}));
  EXPECT_EQ(settings.meshRunName, "Case-1");
  EXPECT_EQ(platform.Messages().size(), 3u);
}

TEST_F(TreeActions, BoundaryConditionsOfAnotherMeshSizeAreRefused) {
  target.meshHeaderCheck = 0;
  target.meshNi = 5;
  target.meshNj = 4;
  ClickFile(3, "reach.nsg", TreeItemNodeStrings);
  platform.ExpectNotice();
  EXPECT_EQ(Update(), (Calls{"SetCaseFolder(/data/reach_Case-3)",
                             "CheckCaseMeshHeader(5, 4, reach, /data/reach_Case-3)",
                             "RefreshVariableDisplay()"}));
  ASSERT_EQ(platform.Messages().size(), 1u);
  ExpectMessage(platform, 0, "The boundary conditions are not compatiable with the current mesh.",
                "QOVA_GUI-File Error");
}

TEST_F(TreeActions, ParameterSheetOfAnotherCaseRunsBeforeTheSwitch) {
  ClickFile(2, "reach.sed_pmt", TreeItemSedimentParameters);
  platform.QueueAnswer(MessageAnswer::No);
  EXPECT_EQ(Update(), (Calls{"RefreshVariableDisplay()"}));
  EXPECT_EQ(settings.meshRunName, "Case-1");

  platform.QueueAnswer(MessageAnswer::Yes);
  EXPECT_EQ(Update(), Join(Join({"SetCaseFolder(/data/reach_Case-2)",
                                 "SetParameterFiles(/data/reach_Case-2, reach)",
                                 "SetParameterCase(6, Case-2)", "ReadSedimentParameters()",
                                 "OnSetSedimentParameters()"},
                                SwitchTo(2)),
                           {"RefreshVariableDisplay()"}));
  EXPECT_EQ(settings.meshRunName, "Case-2");

  // The switch's geometry check fails: the sheet has run, nothing is activated, no refresh.
  settings.meshRunName = "Case-1";
  target.geometryCheck = 0;
  platform.QueueAnswer(MessageAnswer::Yes);
  EXPECT_EQ(
      Update(),
      (Calls{"SetCaseFolder(/data/reach_Case-2)", "SetParameterFiles(/data/reach_Case-2, reach)",
             "SetParameterCase(6, Case-2)", "ReadSedimentParameters()", "OnSetSedimentParameters()",
             "CheckGeometryFile(/data/reach_Case-2/reach)"}));
  EXPECT_EQ(settings.meshRunName, "Case-1");
}

TEST_F(TreeActions, IntermediateResultsOfAnotherCaseAskNothing) {
  ClickFile(2, "reach.mdw", TreeItemFlowIntermediate);
  EXPECT_EQ(Update(), (Calls{"OnVisualizationFlowIntermediateFile()", "RefreshVariableDisplay()"}));
  EXPECT_TRUE(platform.Messages().empty());
}

TEST_F(TreeActions, PointDataIsReloadedAsItsKindOrSearchedFor) {
  CTempFolder folder;
  const std::string present = folder.Write("terrain.xyz", "1 2 3\n");
  const std::string missing = folder.File("gone.xyz");
  struct Row {
    const char* name;
    std::string file;
    int scatter, dem;
    MessageAnswer answer;  // to the search question, when it comes
    Calls calls;
  } rows[] = {
      {"scatter points", present, 1, 0, MessageAnswer::Ok, {"LoadPointDataFile(" + present + ")"}},
      {"elevation grid", present, 0, 1, MessageAnswer::Ok, {"LoadDemAsciiGrid(" + present + ")"}},
      {"scatter before grid",
       present,
       1,
       1,
       MessageAnswer::Ok,
       {"LoadPointDataFile(" + present + ")"}},
      {"neither", present, 0, 0, MessageAnswer::Ok, {}},
      {"missing, searched", missing, 1, 0, MessageAnswer::Yes, {"OnFileImportScatterPoints()"}},
      {"missing grid, searched", missing, 0, 1, MessageAnswer::Yes, {"OnFileImportDem()"}},
      {"missing, not searched", missing, 1, 0, MessageAnswer::No, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    target.pointDataFile = row.file;
    settings.hasScatterPoints = row.scatter;
    settings.hasDem = row.dem;
    const std::size_t before = platform.Messages().size();
    if (row.answer != MessageAnswer::Ok) platform.QueueAnswer(row.answer);
    target.calls.clear();
    actions.ReloadPointData();
    EXPECT_EQ(target.calls, row.calls);
    if (row.answer != MessageAnswer::Ok) {
      ExpectMessage(platform, before,
                    "The file " + missing + " can't be found! \nDo you want to search it?",
                    "QOVA-GUI-Question", MessageButtons::YesNo, MessageIcon::Question);
    } else {
      EXPECT_EQ(platform.Messages().size(), before);
    }
  }
}

TEST_F(TreeActions, MeshOpenReloadsThePointDataBeforeTheImageExtent) {
  CTempFolder folder;
  target.pointDataFile = folder.Write("terrain.xyz", "1 2 3\n");
  settings.hasScatterPoints = 1;
  ClickFile(1, "reach.geo", TreeItemMesh);
  const Calls calls = Update();
  const auto at = [&](const std::string& call) {
    return std::find(calls.begin(), calls.end(), call) - calls.begin();
  };
  EXPECT_LT(at("LoadLatestRunResults(/data/reach_Case-1/reach.geo)"),
            at("LoadPointDataFile(" + target.pointDataFile + ")"));
  EXPECT_LT(at("LoadPointDataFile(" + target.pointDataFile + ")"), at("ApplySavedImageExtent()"));
  EXPECT_LT(at("ApplySavedImageExtent()"), at("SetCasePaneText(Case-1_Run-2)"));
}

}  // namespace
