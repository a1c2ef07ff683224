/*
 * Checks the values behind a page of run options: a history interval typed as text, a fate process
 * picked from a list and a flow field chosen by its code. They go from a record through Load, an
 * edit or choice, and Store to another record. Codes that the controls cannot show pass through
 * unchanged.
 */
#include "dialogs/pages/ChOptValues.h"

#include <gtest/gtest.h>

#include <vector>

#include "formats/ModelParameterSet.h"

TEST(ChOptValuesTest, OptionsGoBackToTheirOwnFields) {
  CModelParameterSet record;
  record.chemHistoryInterval = 3600;
  record.chemFateProcess = 1;
  record.chemFlowField = kChUnsteadyFlowField;
  CChOptValues values;
  values.Load(record);
  EXPECT_EQ(values.EditTexts()[kChOptHistoryIntervalEdit], "3600");
  // Blanks around the number are accepted.
  EXPECT_EQ(values.ReadEdits({" 7200 "}), std::nullopt);

  CModelParameterSet stored;
  // Starting from another code shows that Store overwrites the field.
  stored.chemFateProcess = 9;
  values.Store(stored);
  EXPECT_EQ(stored.chemHistoryInterval, 7200);
  EXPECT_EQ(stored.chemFateProcess, 1);
  EXPECT_EQ(stored.chemFlowField, kChUnsteadyFlowField);
}

TEST(ChOptValuesTest, HistoryIntervalMustBeAWholeNumber) {
  CChOptValues values;
  values.historyInterval = 60;
  for (const char* text : {"1.5", "", "ten"}) {
    SCOPED_TRACE(text);
    const auto refusal = values.ReadEdits({text});
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->edit, kChOptHistoryIntervalEdit);
    EXPECT_EQ(refusal->failure.message, "Please enter an integer.");
    EXPECT_EQ(values.historyInterval, 60);
  }
}

TEST(ChOptValuesTest, CodesWithoutAControlAreKeptUntilTheUserChooses) {
  struct Case {
    int fate, fateIndex;
  };
  // The list has one entry, for code 1, so both neighbours give -1.
  for (const Case& c : std::vector<Case>{{1, 0}, {0, -1}, {2, -1}}) {
    SCOPED_TRACE(c.fate);
    CChOptValues values;
    values.fateProcess = c.fate;
    values.flowField = 3;
    EXPECT_EQ(values.FateProcessIndex(), c.fateIndex);
    CModelParameterSet record;
    values.Store(record);
    EXPECT_EQ(record.chemFateProcess, c.fate);
    EXPECT_EQ(record.chemFlowField, 3);
  }

  CChOptValues values;
  values.fateProcess = 4;
  values.SelectFateProcess(1);
  EXPECT_EQ(values.fateProcess, 4);
  values.SelectFateProcess(0);
  EXPECT_EQ(values.fateProcess, 1);

  values.flowField = 3;
  // 0 is neither flow field code, so the 3 stays until 2 or 1 is chosen.
  values.ChooseFlowField(0);
  EXPECT_EQ(values.flowField, 3);
  values.ChooseFlowField(kChUnsteadyFlowField);
  EXPECT_EQ(values.flowField, 2);
  values.ChooseFlowField(kChSteadyFlowField);
  EXPECT_EQ(values.flowField, 1);
}
