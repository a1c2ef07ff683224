#include "view/ResultsItemOpening.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MessageExpectations.h"
#include "RecordingTreeActionTarget.h"
#include "TempFolder.h"
#include "TestPlatform.h"
#include "model/GlobalSettings.h"
#include "project/TreeClickRules.h"
#include "view/TreeActions.h"
#include "view/TreeClick.h"

namespace {

using Calls = std::vector<std::string>;

// The view shows Case-1 of /data/reach with flow run 2; each test clicks one results item.
class ResultsItemOpening : public ::testing::Test {
 protected:
  ResultsItemOpening() {
    settings.projectBasePath = "/data/reach";
    settings.meshRunName = "Case-1";
    settings.previousMeshRunName = "Case-0";
    settings.flowRunName = "Run-2";
    settings.sedimentRunName = "Run-2";
    settings.dataLoaded = 1;
    settings.sedimentResultOption = 7;
    settings.sedimentResultStage = 9;
    target.actions = &actions;
    target.settings = &settings;
  }

  void ClickFile(int caseNumber, const std::string& file, int type) {
    settings.treeAction = TreeActionOpen;
    settings.treeItemType = type;
    settings.caseNumber = caseNumber;
    settings.treeItemPath = Path(caseNumber, file);
  }
  static std::string Path(int caseNumber, const std::string& file) {
    return "/data/reach_Case-" + std::to_string(caseNumber) + "/" + file;
  }
  // The click is carried out as the tree gives it: the opening runs inside the click and its
  // calls are the ones recorded.
  bool Open() {
    target.opened = false;
    actions.OnUpdate(TreeClick::FromSettings(settings));
    target.calls = target.openingCalls;
    return target.opened;
  }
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
  // A target that opens a results item the way the view's does.
  struct COpeningTarget : CRecordingTreeActionTarget {
    bool OpenResultsItem(int itemType) override {
      calls.clear();
      opened = CResultsItemOpening(*actions, *settings, *this).Open(itemType);
      openingCalls = calls;
      return opened;
    }
    CTreeActions* actions = nullptr;
    CGlobalSettings* settings = nullptr;
    Calls openingCalls;
    bool opened = false;
  };

  COpeningTarget target;
  CTreeActions actions{&settings, target};
};

TEST_F(ResultsItemOpening, AFlowHistoryOfTheCaseOpensWithItsPlayer) {
  ClickFile(1, "reach.his", TreeItemFlowHistory);
  const std::string path = Path(1, "reach.his");
  EXPECT_TRUE(Open());
  EXPECT_EQ(target.calls,
            (Calls{"SetHistoryType(0)", "CheckFlowResultsFile(4, " + path + ")",
                   "CheckHistoryMesh(5, " + path + ")", "SetCaseFolder(/data/reach_Case-1)",
                   "ActivateDataSet(2, " + path + ", 4)", "ShowHistoryPlayer()"}));
  EXPECT_EQ(settings.sedimentResultOption, 0);
  EXPECT_EQ(settings.sedimentResultStage, 0);
  EXPECT_TRUE(platform.Messages().empty());
}

TEST_F(ResultsItemOpening, AHistoryThatDoesNotFitTheMeshIsRefusedAndTheCaseRestored) {
  const struct {
    int type;
    const char* file;
    const char* message;
  } rows[] = {
      {TreeItemFlowHistory, "reach.his", "Failed to load flow history file !"},
      {TreeItemSedimentHistory, "reach.sed", "Failed to the sediment history file !"},
      {TreeItemBankErosionHistory, "reach.geo_his",
       "Failed to load the Bank Erosion history file !"},
  };
  std::size_t message = 0;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.file);
    for (bool pending : {false, true}) {
      target.historyMeshCheck = pending ? 1 : 0;
      target.pendingEdits = pending ? 2 : 0;
      settings.meshRunName = "Case-1";
      ClickFile(1, row.file, row.type);
      platform.ExpectNotice();
      EXPECT_TRUE(Open());
      EXPECT_EQ(settings.meshRunName, "Case-0");
      for (const std::string& call : target.calls) {
        EXPECT_EQ(call.find("ActivateDataSet"), std::string::npos) << call;
        EXPECT_NE(call, "ShowHistoryPlayer()");
      }
      ExpectMessage(platform, message++, row.message, "QOVA_GUI-File Error");
    }
  }
}

TEST_F(ResultsItemOpening, AHistoryItsOpenerRefusedOpensNoPlayer) {
  target.activationResult = 0;
  ClickFile(1, "reach.geo_his", TreeItemBankErosionHistory);
  EXPECT_TRUE(Open());
  EXPECT_EQ(target.calls.back(), "ActivateDataSet(3, " + Path(1, "reach.geo_his") + ", 4)");
  EXPECT_EQ(settings.sedimentResultStage, 4);
}

TEST_F(ResultsItemOpening, ARefusedWaterQualityOrChemicalHistoryLeavesItsResultsStateAsItWas) {
  target.activationResult = 0;
  settings.wqResultStage = 1;
  settings.chemResultStage = 0;
  ClickFile(1, "reach.wq_his1", TreeItemWaterQualityHistory);
  EXPECT_TRUE(Open());
  EXPECT_NE(target.calls.back().find("ActivateDataSet(4, "), std::string::npos)
      << target.calls.back();
  EXPECT_EQ(settings.wqResultStage, 1);
  ClickFile(1, "reach.ch_his", TreeItemChemicalHistory);
  EXPECT_TRUE(Open());
  EXPECT_NE(target.calls.back().find("ActivateDataSet(5, "), std::string::npos)
      << target.calls.back();
  EXPECT_EQ(settings.chemResultStage, 0);
  for (const std::string& call : target.calls) EXPECT_NE(call, "ShowHistoryPlayer()");

  target.activationResult = 1;
  EXPECT_TRUE(Open());
  EXPECT_EQ(settings.chemResultStage, 3);
  EXPECT_EQ(target.calls.back(), "ShowHistoryPlayer()");
}

TEST_F(ResultsItemOpening, AFlowHistoryWhoseFileIsNotUsableStopsAfterTheCheck) {
  target.flowResultsCheck = 0;
  ClickFile(1, "reach.his", TreeItemFlowHistory);
  EXPECT_TRUE(Open());
  EXPECT_EQ(target.calls,
            (Calls{"SetHistoryType(0)", "CheckFlowResultsFile(4, " + Path(1, "reach.his") + ")"}));
}

TEST_F(ResultsItemOpening, AFlowHistoryOfAnotherCaseSwitchesBeforeActivating) {
  ClickFile(2, "reach.his", TreeItemFlowHistory);
  const std::string path = Path(2, "reach.his");
  platform.QueueAnswer(MessageAnswer::Yes);
  EXPECT_TRUE(Open());
  EXPECT_EQ(target.calls,
            Join(Join({"SetHistoryType(0)", "CheckFlowResultsFile(4, " + path + ")",
                       "CheckHistoryMesh(5, " + path + ")", "SetCaseFolder(/data/reach_Case-2)"},
                      SwitchTo(2)),
                 {"ActivateDataSet(2, " + path + ", 4)", "ApplySavedImageExtent()",
                  "ShowHistoryPlayer()"}));
  EXPECT_EQ(settings.meshRunName, "Case-2");

  // No: nothing is activated.
  settings.meshRunName = "Case-1";
  platform.QueueAnswer(MessageAnswer::No);
  EXPECT_TRUE(Open());
  EXPECT_EQ(target.calls.back(), "SetCaseFolder(/data/reach_Case-2)");
  EXPECT_EQ(settings.meshRunName, "Case-1");
}

TEST_F(ResultsItemOpening, ASedimentHistoryOfAnotherCaseActivatesBeforeTheSwitch) {
  ClickFile(2, "reach.sed", TreeItemSedimentHistory);
  const std::string path = Path(2, "reach.sed");
  platform.QueueAnswer(MessageAnswer::Yes);
  EXPECT_TRUE(Open());
  EXPECT_EQ(
      target.calls,
      (Calls{"SetHistoryType(1)", "CheckSedimentResultsFile(3, " + path + ")",
             "CheckHistoryMesh(9, " + path + ")", "SetCaseFolder(/data/reach_Case-2)",
             "ActivateDataSet(3, " + path + ", 3)", "ApplySavedImageExtent()",
             "ShowHistoryPlayer()", "CheckGeometryFile(/data/reach_Case-2/reach)",
             "SetGeometryFile()", "ActivateDataSet(1, /data/reach_Case-2/reach.geo, 1)",
             "ClearLoadedResultsFiles()", "LoadLatestRunResults(/data/reach_Case-2/reach.geo)",
             "SetCasePaneText(Case-2_Run-2)", "SetLastCase(Case-2)"}));
  EXPECT_EQ(settings.sedimentResultOption, 3);
  EXPECT_EQ(settings.sedimentResultStage, 3);
}

TEST_F(ResultsItemOpening, WaterQualityAndChemicalHistoriesHaveNoMeshCheck) {
  ClickFile(1, "reach.wq_his1", TreeItemWaterQualityHistory);
  EXPECT_TRUE(Open());
  EXPECT_EQ(target.calls, (Calls{"SetHistoryType(3)", "SetCaseFolder(/data/reach_Case-1)",
                                 "ActivateDataSet(4, " + Path(1, "reach.wq_his1") + ", 3)",
                                 "ShowHistoryPlayer()"}));
  ClickFile(1, "reach.ch_his", TreeItemChemicalHistory);
  EXPECT_TRUE(Open());
  EXPECT_EQ(target.calls, (Calls{"SetHistoryType(4)", "SetCaseFolder(/data/reach_Case-1)",
                                 "ActivateDataSet(5, " + Path(1, "reach.ch_his") + ", 3)",
                                 "ShowHistoryPlayer()"}));
}

TEST_F(ResultsItemOpening, AFlowRunOpensWithItsSedimentCompanionWhenThereIsOne) {
  CTempFolder folder;
  settings.treeAction = TreeActionOpen;
  settings.treeItemType = TreeItemFlowRun;
  settings.caseNumber = 1;
  settings.treeItemPath = folder.File("reach_Run-2(0).flw");
  const std::string companion = folder.File("reach_Run-2(0).sdm");
  EXPECT_TRUE(Open());
  EXPECT_EQ(target.calls, (Calls{"CheckFlowResultsFile(3, " + settings.treeItemPath + ")",
                                 "ActivateDataSet(2, " + settings.treeItemPath + ", 3)", "Redraw()",
                                 "RebuildDataTree()"}));
  EXPECT_EQ(settings.sedimentResultStage, 0);

  folder.Write("reach_Run-2(0).sdm", "x");
  settings.sedimentRunName = "Run-1";
  EXPECT_TRUE(Open());
  EXPECT_EQ(target.calls,
            (Calls{"CheckFlowResultsFile(3, " + settings.treeItemPath + ")",
                   "ActivateDataSet(2, " + settings.treeItemPath + ", 3)",
                   "ActivateDataSet(3, " + companion + ", 2)", "Redraw()", "RebuildDataTree()"}));
  EXPECT_EQ(settings.sedimentRunName, "Run-2");
}

TEST_F(ResultsItemOpening, ASedimentRunOfAnotherCaseLeftAloneOnlyRebuildsTheTree) {
  ClickFile(2, "reach_Run-2(0).sdm", TreeItemSedimentRun);
  platform.QueueAnswer(MessageAnswer::No);
  EXPECT_TRUE(Open());
  EXPECT_EQ(target.calls,
            (Calls{"CheckSedimentResultsFile(2, " + Path(2, "reach_Run-2(0).sdm") + ")",
                   "RebuildDataTree()", "Redraw()"}));

  // A refused file stops at the check.
  target.sedimentResultsCheck = 0;
  EXPECT_TRUE(Open());
  EXPECT_EQ(target.calls.size(), 1u);
}

TEST_F(ResultsItemOpening, ASwitchWhoseGeometryCheckFailsEndsTheAction) {
  target.geometryCheck = 0;
  ClickFile(2, "reach.geo_his", TreeItemBankErosionHistory);
  platform.QueueAnswer(MessageAnswer::Yes);
  EXPECT_FALSE(Open());
  EXPECT_EQ(target.calls.back(), "CheckGeometryFile(/data/reach_Case-2/reach)");
}

}  // namespace
