/*
 * Plays clicks on the project tree and compares the ordered list of calls they cause with the
 * expected one. ClickFile describes the clicked item in the settings, Update carries the click out
 * and returns the recorded calls, and "Drawn" marks a refresh of the view. Answers to questions
 * are queued before the update that asks them. Switching to another case, checking files and
 * showing results are compared as whole sequences, so a changed order fails as surely as a missing
 * call. The recorded target can also be told to fail a check, which shows where an action stops.
 */
#include "view/TreeActions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "MessageExpectations.h"
#include "TreeActionWorld.h"
#include "model/GlobalSettings.h"
#include "project/TreeClickRules.h"

namespace {

using Calls = TreeCalls;

// The view shows Case-1 of <folder>/river with flow run 1; the tree click is set by each test.
class TreeActions : public TreeActionWorld {
 protected:
  // Sets only the action code and leaves the item type and path alone, so it suits actions that
  // need no clicked file. ClickFile is the way to set up an opening click.
  Calls Run(int action) {
    settings.treeAction = action;
    return Update();
  }

  // Step B for case n, with C (nothing: no point data) and D, then E.
  Calls SwitchTo(int n) const {
    // Builds expected calls and performs nothing. For n = 2 the list ends with
    // "SetCasePaneText(Case-2_Run-1)". The refresh is left out because a failed check or a dialog
    // can change what surrounds it; tests join "Drawn" themselves. The list holds only while no
    // intermediate result files exist, since those add activations after the geometry.
    return {"CheckGeometryFile(" + CaseBaseOf(n) + ")",
            "ActivateDataSet(1, " + CaseBaseOf(n) + ".geo, 1)", "ApplySavedImageExtent()",
            "SetCasePaneText(Case-" + std::to_string(n) + "_Run-1)"};
  }
};

// The click is a valid mesh opening, so an empty list can only be due to the hint. The log is not
// cleared between hints, so a call made for one hint would fail the later ones too.
TEST_F(TreeActions, OnlyTheTreeHintActsAndWithoutRedrawing) {
  ClickFile(1, "river.geo", TreeItemMesh);
  for (int hint : {0, 89, 91, -90}) {
    SCOPED_TRACE(hint);
    actions.OnUpdate(hint);
    EXPECT_EQ(target.calls, Calls{});
  }
}

// The click is read from the settings once: what it opens does not follow later changes of
// the settings.
TEST_F(TreeActions, TheClickIsCarriedOutFromItsValueWhateverTheSettingsHoldLater) {
  ClickFile(1, "river.geo", TreeItemMesh);
  // Takes a copy of the click; the three settings overwritten next must have no effect on it.
  const TreeClick click = TreeClick::FromSettings(settings);
  EXPECT_EQ(click.action, TreeActionOpen);
  EXPECT_EQ(click.itemType, TreeItemMesh);
  EXPECT_EQ(click.itemPath, CaseFileOf(1, ".geo"));
  settings.treeAction = TreeActionSelect;
  settings.treeItemType = TreeItemFlowIntermediate;
  settings.treeItemPath.clear();
  target.calls.clear();
  // This overload takes the click itself instead of a hint, so it does not depend on the settings
  // for the item to open.
  actions.OnUpdate(click);
  EXPECT_EQ(target.calls, Join(SwitchTo(1), {"Drawn"}));
}

TEST_F(TreeActions, PlainSelectionRemovesTheLabelsNumberedBelowTheCount) {
  target.hasLabelList = true;
  target.labels = {0, 1, 2, 5};
  target.labelCount = 4;
  // With a count of 4 the numbers 0 to 3 are each removed, including 3, which has no label. Label
  // 5 lies beyond the count and stays.
  EXPECT_EQ(Run(TreeActionSelect),
            (Calls{"CurrentLayerLabelCount()", "RemoveLabel(0)", "RemoveLabel(1)", "RemoveLabel(2)",
                   "RemoveLabel(3)", "Drawn"}));
  EXPECT_EQ(target.labels, (std::set<int>{5}));

  // Without a label list the count is still asked for, but no removal follows.
  target.hasLabelList = false;
  EXPECT_EQ(Run(TreeActionSelect), (Calls{"CurrentLayerLabelCount()", "Drawn"}));
}

TEST_F(TreeActions, RootRebuildsTheFileViewOnlyWithDataLoaded) {
  // The first run relies on the fixture having data loaded; clearing that flag leaves just the
  // refresh.
  EXPECT_EQ(Run(TreeActionRebuildTree), (Calls{"RebuildProjectTree()", "Drawn"}));
  settings.dataLoaded = 0;
  EXPECT_EQ(Run(TreeActionRebuildTree), (Calls{"Drawn"}));
}

TEST_F(TreeActions, CheckBoxBandsShowAndHideTheirLayer) {
  struct Row {
    int action;
    // Index of the chosen shape file, where -1 stands for no choice. Together with records it
    // decides whether a shape action has a layer to work on.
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
    // Both conditions are set anew for each row, so that no row inherits the selection or the
    // shapes of the one before.
    settings.selectedShapeFile = row.shapeFile;
    target.hasShapeRecords = row.records;
    Calls expected = row.calls;
    expected.push_back("Drawn");
    // The refresh is added to each expected list in the loop, so an empty row means that the
    // action does nothing except refresh.
    EXPECT_EQ(Run(row.action), expected);
  }
}

// Runs one click per file kind against the case already shown. With no change of case there is no
// question to answer, so each row lists just the calls of its own kind. The rows run in sequence
// on the same fixture, without a reset between them.
TEST_F(TreeActions, EachFileKindOfTheCurrentCaseOpensAsItsRowSays) {
  // These files must exist before the clicks, because the mesh row expects the water-quality and
  // chemical ones to be activated along with the geometry.
  WriteIntermediateFiles();
  const std::string folder1 = CaseFolderOf(1);
  const auto file = [&](const std::string& name) { return folder1 + "/" + name; };
  // The mesh's newest results: none but the water-quality and chemical intermediate files.
  const Calls mesh = {"CheckGeometryFile(" + CaseBaseOf(1) + ")",
                      "ActivateDataSet(1, " + file("river.geo") + ", 1)",
                      "ActivateDataSet(5, " + file("river.ch_mdw") + ", 1)",
                      "ActivateDataSet(4, " + file("river.wq_mdw") + ", 1)",
                      "ApplySavedImageExtent()",
                      "SetCasePaneText(Case-1_Run-1)"};
  // Parameter sheets share one pattern: the file names are set first, the reader then loads from
  // them, and the dialog comes last with the case in its caption.
  const auto sheet = [&](const std::string& reader, const std::string& caption) {
    return Calls{"SetParameterFiles(" + folder1 + ", river)", reader + "()",
                 "RunParameterSheet(" + caption + " (Case-1))"};
  };
  // Builds the calls of a history: its file checks, then the activation, then the player. The
  // checks are taken by value, so appending to them is harmless. For "river.his" the kind is 2,
  // the stage 4 and the player type 0; water-quality and chemical histories pass no checks.
  const auto history = [&](const std::string& name, Calls checks, int kind, int stage,
                           int historyType) {
    checks.push_back("ActivateDataSet(" + std::to_string(kind) + ", " + file(name) + ", " +
                     std::to_string(stage) + ")");
    checks.push_back("ShowHistoryPlayer(" + std::to_string(historyType) + ")");
    return checks;
  };
  const std::string flowRun = file("river_Run-1(0).flw"), sedimentRun = file("river_Run-1(0).sdm");
  // One clicked file with its item type and the calls it causes, without the closing refresh. A
  // "Drawn" inside a row is therefore an extra one. The flow run redraws before it rebuilds the
  // data tree, while the sediment run does it the other way round.
  struct Row {
    const char* file;
    int type;
    Calls calls;
  } rows[] = {
      {"river.geo", TreeItemMesh, mesh},
      {"river.nsg",
       TreeItemNodeStrings,
       {"CheckCaseMeshHeader(3, 2, river, " + folder1 + ")", "Drawn",
        "RunBoundaryConditionsDialog(Case-1, river)",
        "SaveNodeStringFile(" + file("river.nsg") + ")",
        "SaveWaterQualityBoundaryFiles(" + file("river.nsg") + ")",
        "SaveChemicalBoundaryFile(" + file("river.nsg") + ")",
        "SaveCohesiveBoundaryFile(" + file("river.cs_hyd") + ")"}},
      {"river.flw_pmt", TreeItemFlowParameters, sheet("ReadFlowParameters", "Set Flow Parameters")},
      {"river.mdw",
       TreeItemFlowIntermediate,
       {"ActivateDataSet(2, " + file("river.mdw") + ", 2)",
        "ActivateDataSet(3, " + file("river.mds") + ", 1)", "Drawn"}},
      {"river_Run-1(0).flw",
       TreeItemFlowRun,
       {"CheckFlowResultsFile(3, " + flowRun + ")", "ActivateDataSet(2, " + flowRun + ", 3)",
        "Redraw()", "RebuildDataTree()"}},
      {"river.his", TreeItemFlowHistory,
       history("river.his",
               {"CheckFlowResultsFile(4, " + file("river.his") + ")",
                "CheckHistoryMesh(5, " + file("river.his") + ")"},
               2, 4, 0)},
      {"river.sed_pmt", TreeItemSedimentParameters,
       sheet("ReadSedimentParameters", "Set Sediment Parameters")},
      {"river.mds",
       TreeItemSedimentIntermediate,
       {"ActivateDataSet(2, " + file("river.mdw") + ", 2)",
        "ActivateDataSet(3, " + file("river.mds") + ", 1)", "Drawn"}},
      {"river_Run-1(0).sdm",
       TreeItemSedimentRun,
       {"CheckSedimentResultsFile(2, " + sedimentRun + ")",
        "ActivateDataSet(3, " + sedimentRun + ", 2)", "RebuildDataTree()", "Redraw()"}},
      {"river.sed", TreeItemSedimentHistory,
       history("river.sed",
               {"CheckSedimentResultsFile(3, " + file("river.sed") + ")",
                "CheckHistoryMesh(9, " + file("river.sed") + ")"},
               3, 3, 1)},
      {"", TreeItemBitmapImage, {"SetBackgroundImageShown(1)"}},
      {"", TreeItemScatterPoints, {"SetPointDataShown(1)"}},
      {"river.geo_his", TreeItemBankErosionHistory,
       history("river.geo_his", {"CheckHistoryMesh(12, " + file("river.geo_his") + ")"}, 3, 4, 2)},
      {"river.wq_opt", TreeItemWaterQualityOptions,
       sheet("ReadWaterQualityFiles", "Set Water Quality Parameters")},
      {"river.wq_mdw",
       TreeItemWaterQualityIntermediate,
       {"ActivateDataSet(4, " + file("river.wq_mdw") + ", 1)", "Drawn"}},
      {"river.wq_his1", TreeItemWaterQualityHistory, history("river.wq_his1", {}, 4, 3, 3)},
      {"river.ch_opt", TreeItemChemicalOptions,
       sheet("ReadChemicalFiles", "Set Chemical Parameters")},
      {"river.ch_mdw",
       TreeItemChemicalIntermediate,
       {"ActivateDataSet(5, " + file("river.ch_mdw") + ", 1)", "Drawn"}},
      {"river.ch_his", TreeItemChemicalHistory, history("river.ch_his", {}, 5, 3, 4)},
      {"river.cs_sgp", TreeItemCohesiveSizeClasses, {}},
      {"river.cs_mdw", TreeItemCohesiveIntermediate, {}},
      {"river.cs_con", TreeItemCohesiveConcentration, {}},
      // A file the view does not open only refreshes, whatever was clicked before.
      {"river.flw3d_his", TreeItemUnknown, {}},
  };
  // Two different sizes, so that swapping them in the header check of the boundary conditions
  // would show.
  target.meshNi = 3;
  target.meshNj = 2;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.type);
    ClickFile(1, row.file, row.type);
    EXPECT_EQ(Update(), Join(row.calls, {"Drawn"}));
    // Opening a file of the current case must not change which case is current.
    EXPECT_EQ(settings.meshRunName, "Case-1");
  }
  EXPECT_TRUE(platform.Messages().empty());
}

TEST_F(TreeActions, AMeshOfTheCurrentCaseForgetsTheLoadedFilesAndShowsTheCase) {
  // The loaded file names are filled in first; otherwise finding them empty afterwards could
  // simply be their initial state.
  FillFileStrings();
  ClickFile(1, "river.geo", TreeItemMesh);
  EXPECT_EQ(Update(), Join(SwitchTo(1), {"Drawn"}));
  EXPECT_EQ(state.m_strCaseFolder, CaseFolderOf(1));
  ExpectShownCase(1);
}

TEST_F(TreeActions, FailedGeometryCheckEndsWithoutRefreshing) {
  target.geometryCheck = 0;
  FillFileStrings();
  ClickFile(1, "river.geo", TreeItemMesh);
  // The failed check ends the action at once: no data set is activated, no caption is set and even
  // the closing refresh is missing.
  EXPECT_EQ(Update(), (Calls{"CheckGeometryFile(" + CaseBaseOf(1) + ")"}));
  // The loaded file names are cleared and the case folder is set before the check, so both changes
  // remain although the opening failed.
  EXPECT_EQ(state.m_strGeometryFile, "");
  EXPECT_EQ(state.m_strFlowResultsFile, "");
  EXPECT_EQ(state.m_strSedimentResultsFile, "");
  EXPECT_EQ(state.m_strCaseFolder, CaseFolderOf(1));

  // So does a results action whose geometry check failed (on the switch to the item's case).
  ClickFile(2, "river.his", TreeItemFlowHistory);
  const std::string history = CaseFileOf(2, ".his");
  // Yes agrees to the change of case. The history's own two checks run first, and then the
  // geometry check, still set to fail, stops the action before anything is activated or the player
  // is shown.
  platform.QueueAnswer(MessageAnswer::Yes);
  EXPECT_EQ(Update(), (Calls{"CheckFlowResultsFile(4, " + history + ")",
                             "CheckHistoryMesh(5, " + history + ")",
                             "CheckGeometryFile(" + CaseBaseOf(2) + ")"}));
}

TEST_F(TreeActions, RunsAndHistoriesWithoutACurrentProjectOnlyRefresh) {
  target.hasCurrentProject = false;
  // The casts give the list one element type. The same file name is used throughout because the
  // item type, not the extension, selects the action.
  for (const int type : {int(TreeItemFlowRun), int(TreeItemFlowHistory), int(TreeItemSedimentRun),
                         int(TreeItemSedimentHistory), int(TreeItemBankErosionHistory),
                         int(TreeItemWaterQualityHistory), int(TreeItemChemicalHistory)}) {
    SCOPED_TRACE(type);
    ClickFile(1, "river.his", type);
    // Without a project the actions stop before their file checks, so the refresh is the single
    // call left.
    EXPECT_EQ(Update(), Calls{"Drawn"});
  }
}

TEST_F(TreeActions, BoundaryConditionsOfAnotherCaseAskAndSwitchAfterTheDialog) {
  ClickFile(3, "river.nsg", TreeItemNodeStrings);
  // The mesh sizes are 0 and 0 because this test sets none. The view is refreshed once before the
  // dialog opens, in addition to the refresh at the end.
  const Calls dialog = {"CheckCaseMeshHeader(0, 0, river, " + CaseFolderOf(3) + ")", "Drawn",
                        "RunBoundaryConditionsDialog(Case-3, river)"};
  const std::string base = CaseBaseOf(3);
  const Calls saves = {"SaveNodeStringFile(" + base + ".nsg)",
                       "SaveWaterQualityBoundaryFiles(" + base + ".nsg)",
                       "SaveChemicalBoundaryFile(" + base + ".nsg)",
                       "SaveCohesiveBoundaryFile(" + base + ".cs_hyd)"};

  platform.QueueAnswer(MessageAnswer::Yes);
  // The boundary files are saved before the switch, while Case-1 is still current. Saving must
  // therefore use the clicked item's paths and not those of the current case.
  EXPECT_EQ(Update(), Join(Join(Join(dialog, saves), SwitchTo(3)), {"Drawn"}));
  ExpectMessage(platform, 0, "Now you are in Case-1! \nDo you want to go to Case-3?",
                "QOVA-GUI-Question", MessageButtons::YesNo, MessageIcon::Question);
  ExpectShownCase(3);

  // Cancel writes nothing; the switch answered Yes still follows.
  settings.meshRunName = "Case-1";
  boundaryDialogs.dialogOk = false;
  platform.QueueAnswer(MessageAnswer::Yes);
  EXPECT_EQ(Update(), Join(Join(dialog, SwitchTo(3)), {"Drawn"}));

  // No: nothing but the question and the refresh.
  settings.meshRunName = "Case-1";
  platform.QueueAnswer(MessageAnswer::No);
  EXPECT_EQ(Update(),
            (Calls{"CheckCaseMeshHeader(0, 0, river, " + CaseFolderOf(3) + ")", "Drawn"}));
  EXPECT_EQ(settings.meshRunName, "Case-1");
  // One question for each of the three updates, whichever way it was answered.
  EXPECT_EQ(platform.Messages().size(), 3u);
}

TEST_F(TreeActions, BoundaryConditionsOfAnotherMeshSizeAreRefused) {
  // Zero makes the mesh header check fail. The case's mesh size differs from the shown one, so its
  // boundary conditions must not be edited.
  target.meshHeaderCheck = 0;
  target.meshNi = 5;
  target.meshNj = 4;
  ClickFile(3, "river.nsg", TreeItemNodeStrings);
  // Announces a message that needs no answer. It is the only message: the refusal comes in place
  // of the question about changing the case.
  platform.ExpectNotice();
  EXPECT_EQ(Update(),
            (Calls{"CheckCaseMeshHeader(5, 4, river, " + CaseFolderOf(3) + ")", "Drawn"}));
  // The case folder already follows the clicked item at this point, even though the dialog was
  // refused.
  EXPECT_EQ(state.m_strCaseFolder, CaseFolderOf(3));
  ASSERT_EQ(platform.Messages().size(), 1u);
  ExpectMessage(platform, 0, "The boundary conditions are not compatiable with the current mesh.",
                "QOVA_GUI-File Error");
}

TEST_F(TreeActions, ParameterSheetOfAnotherCaseRunsBeforeTheSwitch) {
  ClickFile(2, "river.sed_pmt", TreeItemSedimentParameters);
  platform.QueueAnswer(MessageAnswer::No);
  // After No not even the parameter file names are set; the current case's names stay untouched.
  EXPECT_EQ(Update(), (Calls{"Drawn"}));
  EXPECT_EQ(settings.meshRunName, "Case-1");

  const Calls sheet = {"SetParameterFiles(" + CaseFolderOf(2) + ", river)",
                       "ReadSedimentParameters()",
                       "RunParameterSheet(Set Sediment Parameters (Case-2))"};
  platform.QueueAnswer(MessageAnswer::Yes);
  // The sheet runs with the other case's files while Case-1 is still current; the switch follows
  // once the sheet is done.
  EXPECT_EQ(Update(), Join(Join(sheet, SwitchTo(2)), {"Drawn"}));
  ExpectShownCase(2);

  // The switch's geometry check fails: the sheet has run, nothing is activated, no refresh.
  settings.meshRunName = "Case-1";
  target.geometryCheck = 0;
  platform.QueueAnswer(MessageAnswer::Yes);
  EXPECT_EQ(Update(), Join(sheet, {"CheckGeometryFile(" + CaseBaseOf(2) + ")"}));
  // The current case changes only after its geometry has passed the check, so a failed check
  // leaves Case-1 in place.
  EXPECT_EQ(settings.meshRunName, "Case-1");
}

TEST_F(TreeActions, IntermediateResultsOfAnotherCaseAskNothing) {
  WriteIntermediateFiles();
  ClickFile(2, "river.mdw", TreeItemFlowIntermediate);
  // The click is on Case-2, but the files activated belong to Case-1, the current case, and no
  // switch takes place. The first "Drawn" belongs to the action itself, the second is the closing
  // refresh.
  EXPECT_EQ(Update(),
            (Calls{"ActivateDataSet(2, " + CaseFileOf(1, ".mdw") + ", 2)",
                   "ActivateDataSet(3, " + CaseFileOf(1, ".mds") + ", 1)", "Drawn", "Drawn"}));
  EXPECT_TRUE(platform.Messages().empty());
}

TEST_F(TreeActions, PointDataIsReloadedAsItsKindOrSearchedFor) {
  // Holds three points, so a count of 3 below means that the file was read as scatter points.
  const std::string present = folder.Write("terrain.mesh_xyz", "3\n1 2 3\n4 5 6\n7 8 9\n");
  const std::string missing = folder.File("gone.mesh_xyz");
  // One state of the point data before a reload. The answer Ok does not occur for the search
  // question and marks the rows that expect no question. When both kinds are flagged, scatter
  // points win and the grid is not loaded; when neither is, the file is not read at all, though it
  // exists.
  struct Row {
    const char* name;
    std::string file;
    int scatter, dem;
    MessageAnswer answer;  // to the search question, when it comes
    Calls calls;
    int points;                // bound to the scene after
    const char* searchDialog;  // the file dialog the search opens, when it does
  } rows[] = {
      {"scatter points", present, 1, 0, MessageAnswer::Ok, {}, 3, nullptr},
      {"elevation grid",
       present,
       0,
       1,
       MessageAnswer::Ok,
       {"LoadDemAsciiGrid(" + present + ")"},
       0,
       nullptr},
      {"scatter before grid", present, 1, 1, MessageAnswer::Ok, {}, 3, nullptr},
      {"neither", present, 0, 0, MessageAnswer::Ok, {}, 0, nullptr},
      {"missing, searched", missing, 1, 0, MessageAnswer::Yes, {}, 0, "Open a Scatter Points File"},
      {"missing grid, searched", missing, 0, 1, MessageAnswer::Yes, {}, 0, "Open a DEM File"},
      {"missing, not searched", missing, 1, 0, MessageAnswer::No, {}, 0, nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    state.m_strPointDataFile = row.file;
    settings.hasScatterPoints = row.scatter;
    settings.hasDem = row.dem;
    // Unbinds the points of the previous row, so that the count checked later comes from this
    // reload alone.
    scene.SetScatterPoints(nullptr, 0);
    // The platform keeps its messages and dialogs across rows, so each row compares against the
    // counts taken before it ran.
    const std::size_t before = platform.Messages().size();
    const std::size_t dialogsBefore = platform.FileDialogs().size();
    // Queues an answer only where a question will come, since an unused one would be left for a
    // later row.
    if (row.answer != MessageAnswer::Ok) platform.QueueAnswer(row.answer);
    // The search is cancelled.
    if (row.searchDialog) platform.QueueFileName(std::nullopt);
    target.calls.clear();
    // Calls the reload directly, without a tree click, so the list holds no geometry check or
    // activation.
    actions.ReloadPointData();
    Calls calls = target.calls;
    // How often the view is refreshed is not at issue here, so those entries are dropped before
    // comparing.
    calls.erase(std::remove(calls.begin(), calls.end(), "Drawn"), calls.end());
    EXPECT_EQ(calls, row.calls);
    EXPECT_EQ(scene.GetScatterCount(), row.points);
    if (row.searchDialog) {
      ASSERT_EQ(platform.FileDialogs().size(), dialogsBefore + 1);
      EXPECT_EQ(platform.FileDialogs().back().request.title, row.searchDialog);
    } else {
      EXPECT_EQ(platform.FileDialogs().size(), dialogsBefore);
    }
    if (row.answer != MessageAnswer::Ok) {
      // The count taken before the reload is also the index of the first new message.
      ExpectMessage(platform, before,
                    "The file " + missing + " can't be found! \nDo you want to search it?",
                    "QOVA-GUI-Question", MessageButtons::YesNo, MessageIcon::Question);
    } else {
      EXPECT_EQ(platform.Messages().size(), before);
    }
  }
}

TEST_F(TreeActions, MeshOpenReloadsThePointDataBeforeTheImageExtent) {
  state.m_strPointDataFile = folder.Write("terrain.mesh_xyz", "3\n1 2 3\n4 5 6\n7 8 9\n");
  settings.hasScatterPoints = 1;
  ClickFile(1, "river.geo", TreeItemMesh);
  // The newest results (here the water-quality intermediate file) are shown before the points
  // are bound to the scene, and the points before the image extent is restored.
  folder.Write("river_Case-1/river.wq_mdw", "x\n");
  int pointsAtResults = -1;
  // Replaces the activation hook to note how many points are bound at that moment, then passes the
  // call on so that the activation still happens and is logged. Later activations overwrite the
  // number, so it ends as the count at the last one. The initial -1 would remain if the hook never
  // ran.
  families.loadedFiles.onActivate = [&](int kind, const std::string& file, int stage) {
    pointsAtResults = scene.GetScatterCount();
    activation.ActivateDataSet(kind, file, stage);
  };
  int pointsAtExtent = -1;
  target.onApplySavedImageExtent = [&] { pointsAtExtent = scene.GetScatterCount(); };
  const Calls calls = Update();
  EXPECT_EQ(pointsAtResults, 0);
  EXPECT_EQ(pointsAtExtent, 3);
  const auto at = [&](const std::string& call) {
    // Gives the position of a call in the log. A missing call gets the log's length, which ranks
    // it after those present, so an absent earlier call fails its comparison.
    return std::find(calls.begin(), calls.end(), call) - calls.begin();
  };
  EXPECT_LT(at("ActivateDataSet(1, " + CaseFileOf(1, ".geo") + ", 1)"),
            at("ActivateDataSet(4, " + CaseFileOf(1, ".wq_mdw") + ", 1)"));
  EXPECT_LT(at("ActivateDataSet(4, " + CaseFileOf(1, ".wq_mdw") + ", 1)"),
            at("ApplySavedImageExtent()"));
  EXPECT_LT(at("ApplySavedImageExtent()"), at("SetCasePaneText(Case-1_Run-1)"));
}

}  // namespace
