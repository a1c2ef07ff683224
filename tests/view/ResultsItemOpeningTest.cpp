/*
 * Clicks one results item of the project tree and compares the full list of calls that the opening
 * makes, in order, with the settings and state it leaves. ClickFile sets the item, and Open
 * carries out the click. The checks and activations are faked: fields such as flowResultsCheck,
 * historyMeshCheck, geometryCheck and activationResult decide what they answer, so no real results
 * are read. An item of another case first asks whether to switch, and that answer must be queued
 * before Open. Whether the switch comes before or after the activation depends on the kind of
 * item, which is why whole call lists are compared.
 */
#include "view/ResultsItemOpening.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MessageExpectations.h"
#include "TreeActionWorld.h"
#include "model/GlobalSettings.h"
#include "project/TreeClickRules.h"
#include "view/TreeActions.h"
#include "view/TreeClick.h"

namespace {

using Calls = TreeCalls;

// The view shows Case-1 of <folder>/river with flow run 1; each test clicks one results item.
class ResultsItemOpening : public TreeActionWorld {
 protected:
  // "Case-0" is the name a refusal goes back to. The 7 and 9 are marker values, so that a test can
  // see whether an opening set or cleared them.
  ResultsItemOpening() {
    settings.previousMeshRunName = "Case-0";
    settings.sedimentRunName = "Run-1";
    settings.sedimentResultOption = 7;
    settings.sedimentResultStage = 9;
  }

  std::string Path(int caseNumber, const std::string& file) const {
    return CaseFolderOf(caseNumber) + "/" + file;
  }
  // The click is carried out as the tree gives it. True when the opening let the click end
  // with the variable display (no geometry check ended it); the calls kept are the opening's.
  bool Open() {
    Calls calls = Update();
    // The last call "Drawn" marks a click that ran to its end. The test for empty must come first,
    // since back() needs an element.
    const bool refreshed = !calls.empty() && calls.back() == "Drawn";
    if (refreshed) calls.pop_back();
    // Kept without "Drawn", so that the lists in the tests hold the calls of the opening alone.
    target.calls = calls;
    return refreshed;
  }
  // The calls expected when the view changes to case n: its geometry is checked, then activated,
  // and the extent and the case pane follow.
  Calls SwitchTo(int n) const {
    return {"CheckGeometryFile(" + CaseBaseOf(n) + ")",
            "ActivateDataSet(1, " + CaseBaseOf(n) + ".geo, 1)", "ApplySavedImageExtent()",
            "SetCasePaneText(Case-" + std::to_string(n) + "_Run-1)"};
  }
};

TEST_F(ResultsItemOpening, AFlowHistoryOfTheCaseOpensWithItsPlayer) {
  ClickFile(1, "river.his", TreeItemFlowHistory);
  const std::string path = Path(1, "river.his");
  // Starts from another history type, so that the 0 of a flow history below is a real change.
  state.m_nHistoryType = 4;
  EXPECT_TRUE(Open());
  // Both checks come before the activation, and the player opens only after it.
  EXPECT_EQ(target.calls,
            (Calls{"CheckFlowResultsFile(4, " + path + ")", "CheckHistoryMesh(5, " + path + ")",
                   "ActivateDataSet(2, " + path + ", 4)", "ShowHistoryPlayer(0)"}));
  EXPECT_EQ(state.m_nHistoryType, 0);
  EXPECT_EQ(state.m_strCaseFolder, CaseFolderOf(1));
  // The markers 7 and 9 from the constructor are gone: a flow history resets the sediment option
  // and stage.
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
      {TreeItemFlowHistory, "river.his", "Failed to load flow history file !"},
      {TreeItemSedimentHistory, "river.sed", "Failed to the sediment history file !"},
      {TreeItemBankErosionHistory, "river.geo_his",
       "Failed to load the Bank Erosion history file !"},
  };
  std::size_t message = 0;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.file);
    // Two separate reasons to refuse: a failed mesh check without edits, then a passed check with
    // two edits pending. Both give the same message.
    for (bool pending : {false, true}) {
      target.historyMeshCheck = pending ? 1 : 0;
      counters.m_nEditCount = pending ? 2 : 0;
      // Set anew in each round, because the refusal before it has put "Case-0" here.
      settings.meshRunName = "Case-1";
      ClickFile(1, row.file, row.type);
      platform.ExpectNotice();
      // A refusal still ends with the variable display, so Open answers true.
      EXPECT_TRUE(Open());
      EXPECT_EQ(settings.meshRunName, "Case-0");
      for (const std::string& call : target.calls) {
        EXPECT_EQ(call.find("ActivateDataSet"), std::string::npos) << call;
        EXPECT_EQ(call.find("ShowHistoryPlayer"), std::string::npos) << call;
      }
      ExpectMessage(platform, message++, row.message, "QOVA_GUI-File Error");
    }
  }
}

TEST_F(ResultsItemOpening, AHistoryItsOpenerRefusedOpensNoPlayer) {
  // The checks pass and only the activation refuses.
  activationResult = 0;
  ClickFile(1, "river.geo_his", TreeItemBankErosionHistory);
  EXPECT_TRUE(Open());
  // The activation being the last call shows that no player followed it.
  EXPECT_EQ(target.calls.back(), "ActivateDataSet(3, " + Path(1, "river.geo_his") + ", 4)");
  // The stage stays at the history's 4 after the refusal, unlike the water-quality and chemical
  // stages in the next test, which are put back.
  EXPECT_EQ(settings.sedimentResultStage, 4);
}

TEST_F(ResultsItemOpening, ARefusedWaterQualityOrChemicalHistoryLeavesItsResultsStateAsItWas) {
  activationResult = 0;
  // Two different starting stages, 1 and 0, so that putting back the old value cannot be mistaken
  // for clearing it.
  settings.wqResultStage = 1;
  settings.chemResultStage = 0;
  ClickFile(1, "river.wq_his1", TreeItemWaterQualityHistory);
  EXPECT_TRUE(Open());
  EXPECT_NE(target.calls.back().find("ActivateDataSet(4, "), std::string::npos)
      << target.calls.back();
  EXPECT_EQ(settings.wqResultStage, 1);
  ClickFile(1, "river.ch_his", TreeItemChemicalHistory);
  EXPECT_TRUE(Open());
  EXPECT_NE(target.calls.back().find("ActivateDataSet(5, "), std::string::npos)
      << target.calls.back();
  EXPECT_EQ(settings.chemResultStage, 0);
  for (const std::string& call : target.calls)
    EXPECT_EQ(call.find("ShowHistoryPlayer"), std::string::npos) << call;

  // The same item again, now accepted: the stage becomes 3 and the chemical player, type 4, opens.
  activationResult = 1;
  EXPECT_TRUE(Open());
  EXPECT_EQ(settings.chemResultStage, 3);
  EXPECT_EQ(target.calls.back(), "ShowHistoryPlayer(4)");
}

TEST_F(ResultsItemOpening, AFlowHistoryWhoseFileIsNotUsableStopsAfterTheCheck) {
  // The file check itself fails, so neither the mesh check nor the question about the case is
  // reached.
  target.flowResultsCheck = 0;
  ClickFile(1, "river.his", TreeItemFlowHistory);
  state.m_nHistoryType = 4;
  EXPECT_TRUE(Open());
  EXPECT_EQ(target.calls, (Calls{"CheckFlowResultsFile(4, " + Path(1, "river.his") + ")"}));
  // The history type is already set to the flow's 0 although the opening stops here.
  EXPECT_EQ(state.m_nHistoryType, 0);
}

TEST_F(ResultsItemOpening, AFlowHistoryOfAnotherCaseSwitchesBeforeActivating) {
  ClickFile(2, "river.his", TreeItemFlowHistory);
  const std::string path = Path(2, "river.his");
  platform.QueueAnswer(MessageAnswer::Yes);
  EXPECT_TRUE(Open());
  // The file is checked first, then the case is switched, and only then is the history activated,
  // on the mesh of its own case.
  EXPECT_EQ(
      target.calls,
      Join(Join({"CheckFlowResultsFile(4, " + path + ")", "CheckHistoryMesh(5, " + path + ")"},
                SwitchTo(2)),
           {"ActivateDataSet(2, " + path + ", 4)", "ApplySavedImageExtent()",
            "ShowHistoryPlayer(0)"}));
  EXPECT_EQ(state.m_strCaseFolder, CaseFolderOf(2));
  ExpectShownCase(2);

  // No: nothing is activated.
  settings.meshRunName = "Case-1";
  // Emptied so that the folder found below must come from this second click.
  state.m_strCaseFolder.clear();
  platform.QueueAnswer(MessageAnswer::No);
  EXPECT_TRUE(Open());
  // The opening ends after the two checks, with no switch and no activation.
  EXPECT_EQ(target.calls.back(), "CheckHistoryMesh(5, " + path + ")");
  EXPECT_EQ(state.m_strCaseFolder, CaseFolderOf(2));
  EXPECT_EQ(settings.meshRunName, "Case-1");
}

TEST_F(ResultsItemOpening, ASedimentHistoryOfAnotherCaseActivatesBeforeTheSwitch) {
  ClickFile(2, "river.sed", TreeItemSedimentHistory);
  const std::string path = Path(2, "river.sed");
  platform.QueueAnswer(MessageAnswer::Yes);
  EXPECT_TRUE(Open());
  // The reverse of the flow history: the results are activated and their player opened first, and
  // the geometry of the other case follows.
  EXPECT_EQ(
      target.calls,
      (Calls{"CheckSedimentResultsFile(3, " + path + ")", "CheckHistoryMesh(9, " + path + ")",
             "ActivateDataSet(3, " + path + ", 3)", "ApplySavedImageExtent()",
             "ShowHistoryPlayer(1)", "CheckGeometryFile(" + CaseBaseOf(2) + ")",
             "ActivateDataSet(1, " + CaseBaseOf(2) + ".geo, 1)", "SetCasePaneText(Case-2_Run-1)"}));
  EXPECT_EQ(state.m_nHistoryType, 1);
  // Option and stage both take the 3 that was passed to the activation, in place of the markers 7
  // and 9.
  EXPECT_EQ(settings.sedimentResultOption, 3);
  EXPECT_EQ(settings.sedimentResultStage, 3);
  ExpectShownCase(2);
}

TEST_F(ResultsItemOpening, WaterQualityAndChemicalHistoriesHaveNoMeshCheck) {
  ClickFile(1, "river.wq_his1", TreeItemWaterQualityHistory);
  EXPECT_TRUE(Open());
  // The activation is the first call, with no file check either, and the player follows at once.
  EXPECT_EQ(target.calls, (Calls{"ActivateDataSet(4, " + Path(1, "river.wq_his1") + ", 3)",
                                 "ShowHistoryPlayer(3)"}));
  EXPECT_EQ(state.m_nHistoryType, 3);
  EXPECT_EQ(state.m_strCaseFolder, CaseFolderOf(1));
  ClickFile(1, "river.ch_his", TreeItemChemicalHistory);
  EXPECT_TRUE(Open());
  EXPECT_EQ(target.calls, (Calls{"ActivateDataSet(5, " + Path(1, "river.ch_his") + ", 3)",
                                 "ShowHistoryPlayer(4)"}));
  EXPECT_EQ(state.m_nHistoryType, 4);
}

TEST_F(ResultsItemOpening, AFlowRunOpensWithItsSedimentCompanionWhenThereIsOne) {
  settings.flowRunName = "Run-2";
  ClickFile(1, "river_Run-2(0).flw", TreeItemFlowRun);
  const std::string run = settings.treeItemPath;
  // The companion has the name of the flow run with .sdm in place of .flw, in the same folder.
  const std::string companion = Path(1, "river_Run-2(0).sdm");
  EXPECT_TRUE(Open());
  // No such .sdm exists yet, so only the flow run is activated.
  EXPECT_EQ(target.calls,
            (Calls{"CheckFlowResultsFile(3, " + run + ")", "ActivateDataSet(2, " + run + ", 3)",
                   "Redraw()", "RebuildDataTree()"}));
  EXPECT_EQ(settings.sedimentResultStage, 0);

  // The single letter is enough: the activation is faked, so only the presence of the file counts.
  folder.Write("river_Case-1/river_Run-2(0).sdm", "x");
  // Set again before the second click, so that the "Run-2" found below comes from opening the
  // companion.
  settings.sedimentRunName = "Run-1";
  EXPECT_TRUE(Open());
  // The flow results go first and the companion second, and the picture and the tree are refreshed
  // once for both.
  EXPECT_EQ(target.calls,
            (Calls{"CheckFlowResultsFile(3, " + run + ")", "ActivateDataSet(2, " + run + ", 3)",
                   "ActivateDataSet(3, " + companion + ", 2)", "Redraw()", "RebuildDataTree()"}));
  EXPECT_EQ(settings.sedimentRunName, "Run-2");
}

TEST_F(ResultsItemOpening, ASedimentRunOfAnotherCaseLeftAloneOnlyRebuildsTheTree) {
  ClickFile(2, "river_Run-1(0).sdm", TreeItemSedimentRun);
  platform.QueueAnswer(MessageAnswer::No);
  EXPECT_TRUE(Open());
  // After No, nothing is activated and the case is not switched, yet the tree is still rebuilt and
  // the view redrawn.
  EXPECT_EQ(target.calls,
            (Calls{"CheckSedimentResultsFile(2, " + Path(2, "river_Run-1(0).sdm") + ")",
                   "RebuildDataTree()", "Redraw()"}));

  // A refused file stops at the check.
  target.sedimentResultsCheck = 0;
  // No answer is queued, because a file refused by its check never gets as far as the question.
  EXPECT_TRUE(Open());
  EXPECT_EQ(target.calls.size(), 1u);
}

TEST_F(ResultsItemOpening, ASwitchWhoseGeometryCheckFailsEndsTheAction) {
  target.geometryCheck = 0;
  ClickFile(2, "river.geo_his", TreeItemBankErosionHistory);
  platform.QueueAnswer(MessageAnswer::Yes);
  // False, since the failed geometry check ends the click before the variable display.
  EXPECT_FALSE(Open());
  // The geometry check is the last call, so the geometry of the other case is not activated.
  EXPECT_EQ(target.calls.back(), "CheckGeometryFile(" + CaseBaseOf(2) + ")");
}

}  // namespace
