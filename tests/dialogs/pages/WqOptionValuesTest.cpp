// The Simulation Options page's logic: the constituents of each cycle and choice, the lists it
// can use, the entries it shows for the record's codes, the frame count it stores, when a store
// asks before it changes the run of a case with results, and the initial concentrations
// following their constituents into the new run.

#include "dialogs/pages/WqOptionValues.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScriptedPlatform.h"
#include "SettingsScope.h"
#include "TempFolder.h"
#include "formats/ModelParameterSet.h"
#include "model/DataSet.h"
#include "model/Variable.h"

namespace {

using Concentrations = std::array<double, 8>;

// Every constituent's role and level from a cycle and its choice, and the count in the run.
struct TableRow {
  const char* name;
  int cycle, doLevel, option;
  ConstituentArray roles, levels;
  int inRun;
};

const std::vector<TableRow> kTable = {
    {"DO level 1", 1, 1, 1, {0, 0, 0, 0, 1, 1, 0, 0}, {0, 0, 0, 0, 1, 1, 0, 0}, 2},
    {"DO level 2", 1, 2, 1, {1, 0, 0, 0, 1, 1, 0, 0}, {1, 0, 0, 0, 1, 2, 0, 0}, 3},
    {"DO level 3", 1, 3, 1, {1, 1, 0, 2, 1, 1, 1, 0}, {2, 1, 0, 0, 1, 3, 1, 0}, 6},
    {"DO level 4", 1, 4, 1, {1, 1, 2, 2, 1, 1, 1, 0}, {3, 2, 0, 0, 2, 4, 2, 0}, 7},
    {"eutrophication 1", 2, 1, 1, {2, 2, 2, 1, 0, 0, 0, 0}, {0, 0, 0, 1, 0, 0, 0, 0}, 4},
    {"eutrophication 2", 2, 1, 2, {1, 1, 2, 1, 0, 0, 1, 0}, {4, 3, 2, 1, 0, 0, 3, 0}, 5},
    {"eutrophication 3", 2, 1, 3, {2, 2, 1, 1, 0, 0, 0, 1}, {0, 0, 1, 1, 0, 0, 0, 1}, 5},
    {"eutrophication 4", 2, 1, 4, {1, 1, 2, 2, 0, 2, 1, 0}, {3, 2, 0, 0, 0, 0, 2, 0}, 6},
    {"eutrophication 5", 2, 1, 5, {2, 2, 1, 2, 0, 0, 0, 1}, {0, 0, 2, 0, 0, 0, 0, 2}, 5},
    {"eutrophication 6", 2, 1, 6, {1, 1, 1, 1, 1, 1, 1, 1}, {3, 2, 2, 1, 2, 4, 2, 2}, 8},
    {"eutrophication 9", 2, 1, 9, {1, 1, 1, 1, 1, 1, 1, 1}, {5, 4, 3, 1, 3, 5, 4, 3}, 8},
};

CWqOptionValues Choosing(int cycle, int doLevel, int option) {
  CWqOptionValues values;
  values.simulationCycle = cycle;
  values.doLevel = doLevel;
  values.eutrophicationOption = option;
  return values;
}

Concentrations ValuesOf(const CVariable* series) {
  Concentrations values = {};
  for (std::size_t i = 0; i < values.size() && i < series->GetValues().size(); ++i)
    values[i] = series->GetValues()[i];
  return values;
}

void SetInitialConcentrations(CModelParameterSet& record, const Concentrations& values) {
  CVariable* series = record.wqCurves->PeekVariable(kInitialConcentrationSeries);
  for (std::size_t i = 0; i < values.size(); ++i) series->SetValue(static_cast<int>(i), values[i]);
}

}  // namespace

TEST(WqOptionValuesTest, EachCycleAndChoiceGivesItsConstituentsAndTheCountInTheRun) {
  for (const TableRow& row : kTable) {
    SCOPED_TRACE(row.name);
    CWqOptionValues values = Choosing(row.cycle, row.doLevel, row.option);
    EXPECT_EQ(values.DeriveConstituents(), row.inRun);
    EXPECT_EQ(values.roles, row.roles);
    EXPECT_EQ(values.levels, row.levels);
  }
}

TEST(WqOptionValuesTest, ACycleOrDoLevelOutsideTheTableKeepsTheConstituentsAsTheyWere) {
  for (const auto& [cycle, level] :
       std::vector<std::pair<int, int>>{{1, 0}, {1, 5}, {0, 1}, {3, 2}}) {
    SCOPED_TRACE("cycle " + std::to_string(cycle) + " level " + std::to_string(level));
    CWqOptionValues values = Choosing(cycle, level, 1);
    values.roles = {1, 0, 2, 0, 1, 0, 0, 1};
    values.levels = {3, 0, 0, 0, 1, 0, 0, 2};
    EXPECT_EQ(values.DeriveConstituents(), 4);
    EXPECT_EQ(values.roles, (ConstituentArray{1, 0, 2, 0, 1, 0, 0, 1}));
    EXPECT_EQ(values.levels, (ConstituentArray{3, 0, 0, 0, 1, 0, 0, 2}));
  }
}

TEST(WqOptionValuesTest, TheCycleEnablesItsOwnListsAndTheFixedControlsNeverAre) {
  CModelParameterSet record;
  record.wqSimulationCycle = 2;
  CWqOptionValues values;
  values.Load(record);
  struct Expected {
    int cycleIndex;
    bool doLists, eutrophicationLists;
  };
  for (const Expected& e :
       {Expected{-1, false, true}, Expected{0, true, false}, Expected{1, false, true}}) {
    SCOPED_TRACE("cycle entry " + std::to_string(e.cycleIndex));
    if (e.cycleIndex >= 0) values.Select(kSimulationCycleList, e.cycleIndex);
    EXPECT_TRUE(values.IsListEnabled(kSimulationCycleList));
    EXPECT_EQ(values.IsListEnabled(kImplementationLevelList), e.doLists);
    EXPECT_EQ(values.IsListEnabled(kReaerationList), e.doLists);
    EXPECT_EQ(values.IsListEnabled(kKineticsModelList), e.eutrophicationLists);
    EXPECT_EQ(values.IsListEnabled(kEutrophicationOptionList), e.eutrophicationLists);
    EXPECT_FALSE(values.IsListEnabled(kSodList));
    EXPECT_FALSE(values.IsListEnabled(kDiffusiveFluxList));
    EXPECT_TRUE(values.IsEditEnabled(kFrameCountEdit));
    EXPECT_FALSE(values.IsEditEnabled(kStartFrameTimeEdit));
    EXPECT_FALSE(values.IsEditEnabled(kEndFrameTimeEdit));
  }
  // A cycle only a file brings keeps the lists as they were (here those of the DO cycle).
  values.Select(kSimulationCycleList, 0);
  record.wqSimulationCycle = 3;
  values.Load(record);
  EXPECT_TRUE(values.IsListEnabled(kImplementationLevelList));
  EXPECT_FALSE(values.IsListEnabled(kKineticsModelList));
  EXPECT_EQ(values.ShownIndex(kSimulationCycleList), -1);
}

TEST(WqOptionValuesTest, ListsShowTheRecordsCodesAndPicksGiveThemBack) {
  CModelParameterSet record;
  record.wqSimulationCycle = 2;
  record.wqDoLevel = 3;
  record.wqSodOption = 1;
  record.wqReaerationOption = 2;
  record.wqKineticsModel = 0;
  record.wqEutrophicationOption = 4;
  record.wqDiffusiveFluxOption = 1;
  CWqOptionValues values;
  values.Load(record);
  const std::vector<std::pair<WqOptionList, int>> shown = {
      {kSimulationCycleList, 1}, {kImplementationLevelList, 2}, {kSodList, 1},
      {kReaerationList, 1},      {kKineticsModelList, 0},       {kEutrophicationOptionList, 3},
      {kDiffusiveFluxList, 1},
  };
  for (const auto& [list, index] : shown) EXPECT_EQ(values.ShownIndex(list), index) << list;

  // Codes no entry names show none, except the SOD list's fixed entry.
  values.doLevel = 5;
  values.kineticsModel = 2;
  values.diffusiveFluxOption = 2;
  values.sodOption = 7;
  EXPECT_EQ(values.ShownIndex(kImplementationLevelList), -1);
  EXPECT_EQ(values.ShownIndex(kKineticsModelList), -1);
  EXPECT_EQ(values.ShownIndex(kDiffusiveFluxList), -1);
  EXPECT_EQ(values.ShownIndex(kSodList), 1);

  values.Select(kImplementationLevelList, 3);
  values.Select(kReaerationList, 0);
  values.Select(kKineticsModelList, 1);
  values.Select(kEutrophicationOptionList, 5);
  values.Select(kSimulationCycleList, 0);
  EXPECT_EQ(values.doLevel, 4);
  EXPECT_EQ(values.reaerationOption, 1);
  EXPECT_EQ(values.kineticsModel, 1);
  EXPECT_EQ(values.eutrophicationOption, 6);
  EXPECT_EQ(values.simulationCycle, 1);
  // No entry there: nothing changes.
  values.Select(kEutrophicationOptionList, 6);
  values.Select(kSimulationCycleList, -1);
  EXPECT_EQ(values.eutrophicationOption, 6);
  EXPECT_EQ(values.simulationCycle, 1);
}

TEST(WqOptionValuesTest, TheFrameCountIsReadBackAloneAndRefusedWhenNoInteger) {
  CModelParameterSet record;
  record.wqFlowFrameCount = 12;
  record.wqFlowStartTime = 30.5;
  record.wqFlowEndTime = 7200.25;
  CWqOptionValues values;
  values.Load(record);
  EXPECT_EQ(values.EditTexts(), (std::array<std::string, 3>{"12", "30.5", "7200.25"}));
  EXPECT_FALSE(values.ReadEdits({" 7 ", "1", "2"}));
  EXPECT_EQ(values.frameCount, 7);
  EXPECT_EQ(values.startFrameTime, 30.5);
  EXPECT_EQ(values.endFrameTime, 7200.25);
  const auto refusal = values.ReadEdits({"7.5", "1", "2"});
  ASSERT_TRUE(refusal);
  EXPECT_EQ(refusal->edit, kFrameCountEdit);
  EXPECT_EQ(refusal->failure.message, "Please enter an integer.");
}

TEST(WqOptionValuesTest, TheStoredFrameCountStaysWithinTheFramesFoundOnEntry) {
  struct Case {
    int maximum, typed, stored;
  };
  for (const Case& c : {Case{5, 0, 5}, Case{5, -2, 5}, Case{5, 1, 1}, Case{5, 3, 3}, Case{5, 5, 5},
                        Case{5, 9, 5}, Case{0, 0, 0}, Case{0, 4, 0}, Case{0, -1, 0}}) {
    SCOPED_TRACE(std::to_string(c.maximum) + " frames, typed " + std::to_string(c.typed));
    CModelParameterSet record;
    record.wqFlowFrameCount = c.maximum;
    CWqOptionValues values;
    values.Load(record);
    values.frameCount = c.typed;
    values.Commit(record);
    EXPECT_EQ(record.wqFlowFrameCount, c.stored);
  }
}

TEST(WqOptionValuesTest, CommitWritesTheChoicesTheRunAndItsConstituentsButNeverTheTimes) {
  CModelParameterSet record;
  record.wqSodOption = 1;
  record.wqDiffusiveFluxOption = 0;
  record.wqFlowFrameCount = 4;
  record.wqFlowStartTime = 10.0;
  CWqOptionValues values;
  values.Load(record);
  values.Select(kSimulationCycleList, 1);
  values.Select(kEutrophicationOptionList, 1);
  values.Select(kKineticsModelList, 0);
  values.startFrameTime = 99.0;
  values.endFrameTime = 99.0;
  values.DeriveConstituents();
  values.Commit(record);
  EXPECT_EQ(record.wqSimulationCycle, 2);
  EXPECT_EQ(record.wqEutrophicationOption, 2);
  EXPECT_EQ(record.wqKineticsModel, 0);
  EXPECT_EQ(record.wqSodOption, 1);
  EXPECT_EQ(record.wqDiffusiveFluxOption, 0);
  EXPECT_EQ(record.wqUsedConstituentCount, 5);
  EXPECT_EQ(record.wqConstituentRole, (ConstituentArray{1, 1, 2, 1, 0, 0, 1, 0}));
  EXPECT_EQ(record.wqConstituentLevel, (ConstituentArray{4, 3, 2, 1, 0, 0, 3, 0}));
  EXPECT_EQ(record.wqFlowStartTime, 10.0);
  EXPECT_EQ(record.wqFlowEndTime, 0.0);
}

TEST(WqOptionValuesTest, InitialConcentrationsFollowTheirConstituentsIntoTheNewRun) {
  struct Case {
    const char* name;
    ConstituentArray from, to;
    Concentrations packed, repacked;
  };
  const ConstituentArray doLevel1 = {0, 0, 0, 0, 1, 1, 0, 0};
  const ConstituentArray doLevel2 = {1, 0, 0, 0, 1, 1, 0, 0};
  const ConstituentArray phytoOnly = {2, 2, 2, 1, 0, 0, 0, 0};
  const ConstituentArray all = {1, 1, 1, 1, 1, 1, 1, 1};
  const Case cases[] = {
      {"NH3 joins first", doLevel1, doLevel2, {5, 8, 0, 0, 0, 0, 0, 0}, {0, 5, 8, 0, 0, 0, 0, 0}},
      {"NH3 leaves", doLevel2, doLevel1, {3, 5, 8, 0, 0, 0, 0, 0}, {5, 8, 0, 0, 0, 0, 0, 0}},
      {"no constituent kept",
       phytoOnly,
       doLevel1,
       {1, 2, 3, 4, 0, 0, 0, 0},
       {0, 0, 0, 0, 0, 0, 0, 0}},
      {"all eight to phytoplankton only",
       all,
       phytoOnly,
       {1, 2, 3, 4, 5, 6, 7, 8},
       {1, 2, 3, 4, 0, 0, 0, 0}},
      {"the same run", doLevel2, doLevel2, {3, 5, 8, 0, 0, 0, 0, 0}, {3, 5, 8, 0, 0, 0, 0, 0}},
      {"roles never derived", {}, doLevel2, {3, 5, 8, 9, 0, 0, 0, 0}, {3, 5, 8, 9, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RepackInitialConcentrations(c.packed, c.from, c.to), c.repacked);
  }
}

TEST(WqOptionValuesTest, CommitRepacksTheRecordsInitialConcentrationsFromItsOldRoles) {
  CModelParameterSet record;
  record.DeriveConstituentRoles();  // DO level 1: CBOD and DO
  SetInitialConcentrations(record, {5, 8, 0, 0, 0, 0, 0, 0});
  CWqOptionValues values;
  values.Load(record);
  values.Select(kImplementationLevelList, 1);
  values.DeriveConstituents();
  values.Commit(record);
  EXPECT_EQ(ValuesOf(record.wqCurves->PeekVariable(kInitialConcentrationSeries)),
            (Concentrations{0, 5, 8, 0, 0, 0, 0, 0}));

  // A series of another length is repacked as far as it goes; none at all is left alone.
  record.wqCurves->RemoveVariableByName(kInitialConcentrationSeries);
  record.wqCurves->AddSeriesVariable(kInitialConcentrationSeries, 0, 2);
  record.wqCurves->GetVariable(kInitialConcentrationSeries)->SetValue(0, 4.0);
  record.wqCurves->GetVariable(kInitialConcentrationSeries)->SetValue(1, 6.0);
  values.Select(kImplementationLevelList, 0);
  values.DeriveConstituents();
  values.Commit(record);
  const CVariable* shortSeries = record.wqCurves->PeekVariable(kInitialConcentrationSeries);
  ASSERT_EQ(shortSeries->GetValues().size(), std::size_t{2});
  EXPECT_EQ(shortSeries->GetValues()[0], 6.0);
  EXPECT_EQ(shortSeries->GetValues()[1], 0.0);
  record.wqCurves->RemoveVariableByName(kInitialConcentrationSeries);
  values.Select(kImplementationLevelList, 3);
  values.DeriveConstituents();
  values.Commit(record);
  EXPECT_EQ(record.wqCurves->PeekVariable(kInitialConcentrationSeries), nullptr);
}

class WqOptionStoreTest : public ::testing::Test {
 protected:
  WqOptionStoreTest() : platform([](const std::string& failure) { ADD_FAILURE() << failure; }) {
    record.caseFolder = folder.Path().string();
    record.caseName = "reach";
  }

  // The page opened on eutrophication option 1 (four constituents in the run) and switched to
  // the DO cycle's first level (two).
  CWqOptionValues OpenedAndChanged() {
    record.wqSimulationCycle = 2;
    record.wqFlowFrameCount = 6;
    CWqOptionValues values;
    values.Load(record);
    values.Select(kSimulationCycleList, 0);
    return values;
  }

  CTempFolder folder;
  CSettingsScope settings;
  CScriptedPlatform platform;
  CModelParameterSet record;
};

TEST_F(WqOptionStoreTest, OnlyAChangedCountInACaseWithResultsAsks) {
  struct Case {
    const char* name;
    int simulated;  // S before the store
    const char* results;
    bool asks;
    int simulatedAfter;
  };
  const Case cases[] = {
      {"S not known yet", 0, ".his", false, 2},
      {"S as the new count", 2, ".his", false, 2},
      {"no results", 4, nullptr, false, 4},
      {"a flow history", 4, ".his", true, 4},
      {"water-quality results", 4, ".wq_mdw", true, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CTempFolder caseFolder;
    record.caseFolder = caseFolder.Path().string();
    if (c.results) caseFolder.Write(std::string("reach") + c.results, "x");
    settings->wqConstituentCount = c.simulated;
    CWqOptionValues values = OpenedAndChanged();
    const std::size_t shown = platform.Messages().size();
    if (c.asks) platform.QueueAnswer(MessageAnswer::Yes);
    EXPECT_EQ(values.Store(record, &*settings), WqOptionStore::kCommitted);
    ASSERT_EQ(platform.Messages().size(), shown + (c.asks ? 1 : 0));
    if (c.asks) {
      const MessageRecord& asked = platform.Messages().back();
      EXPECT_EQ(asked.text, kWqOptionWarningText);
      EXPECT_EQ(asked.caption, "QOVA-GUI-WARNING");
      EXPECT_EQ(asked.buttons, MessageButtons::YesNo);
      EXPECT_EQ(asked.icon, MessageIcon::Question);
    }
    EXPECT_EQ(record.wqSimulationCycle, 1);
    EXPECT_EQ(record.wqUsedConstituentCount, 2);
    EXPECT_EQ(settings->wqConstituentCount, c.simulatedAfter);
  }
}

TEST_F(WqOptionStoreTest, NoKeepsTheRecordAndTakesItsChoicesBackIntoThePage) {
  folder.Write("reach.his", "x");
  settings->wqConstituentCount = 1;
  record.wqReaerationOption = 2;
  CWqOptionValues values = OpenedAndChanged();
  values.Select(kReaerationList, 0);
  values.frameCount = 3;
  SetInitialConcentrations(record, {1, 2, 3, 4, 0, 0, 0, 0});
  platform.QueueAnswer(MessageAnswer::No);
  EXPECT_EQ(values.Store(record, &*settings), WqOptionStore::kReverted);
  EXPECT_EQ(record.wqSimulationCycle, 2);
  EXPECT_EQ(record.wqReaerationOption, 2);
  EXPECT_EQ(record.wqFlowFrameCount, 6);
  EXPECT_EQ(record.wqUsedConstituentCount, 0);
  EXPECT_EQ(record.wqConstituentRole, ConstituentArray{});
  EXPECT_EQ(ValuesOf(record.wqCurves->PeekVariable(kInitialConcentrationSeries)),
            (Concentrations{1, 2, 3, 4, 0, 0, 0, 0}));
  EXPECT_EQ(settings->wqConstituentCount, 1);
  // The page as opened: the record's choices, their constituents and their lists.
  EXPECT_EQ(values.simulationCycle, 2);
  EXPECT_EQ(values.reaerationOption, 2);
  EXPECT_EQ(values.frameCount, 6);
  EXPECT_EQ(values.roles, (ConstituentArray{2, 2, 2, 1, 0, 0, 0, 0}));
  EXPECT_TRUE(values.IsListEnabled(kKineticsModelList));
  EXPECT_FALSE(values.IsListEnabled(kImplementationLevelList));
}
