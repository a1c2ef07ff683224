/*
 * Checks how a case keeps its runs and how run options, statuses and starting points are turned
 * into text. A new run goes to the head of the list, and a lookup by number or name moves the run
 * it finds there, so the walking order depends on earlier lookups.
 */
#include "model/CaseInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> RunNames(const CCaseInfo& caseInfo) {
  std::vector<std::string> names;
  for (const auto& run : caseInfo.Runs()) names.push_back(run->GetName());
  return names;
}

TEST(CaseInfo, NewCaseAndRunHoldTheirInitialValues) {
  CCaseInfo caseInfo;
  EXPECT_EQ(caseInfo.GetNumber(), -1);
  EXPECT_EQ(caseInfo.GetName(), "");
  EXPECT_EQ(caseInfo.GetRunCount(), 0);
  EXPECT_EQ(caseInfo.GetRunHead(), nullptr);
  EXPECT_EQ(caseInfo.IsRunNumberFree(1), 1);
  EXPECT_EQ(caseInfo.IsRunNameFree("Run-1"), 1);
  CRunInfo run;
  EXPECT_EQ(run.GetNumber(), -1);
  EXPECT_EQ(run.runStatus, 0);
  EXPECT_EQ(run.runOption, 0);
}

TEST(CaseInfo, AddRunIsRefusedOnlyWhenNumberAndNameAreBothTaken) {
  CCaseInfo caseInfo;
  ASSERT_NE(caseInfo.AddRun(3, "Run-3"), nullptr);
  EXPECT_EQ(caseInfo.AddRun(3, "Run-3"), nullptr);
  EXPECT_EQ(caseInfo.GetRunCount(), 1);
  // One free key is enough: number 3 is taken here but the name is new, and in the next call it is
  // the other way round. Numbers and names can therefore repeat within a case.
  EXPECT_NE(caseInfo.AddRun(3, "Run-4"), nullptr);
  EXPECT_NE(caseInfo.AddRun(4, "Run-3"), nullptr);
  EXPECT_EQ(caseInfo.GetRunCount(), 3);
}

TEST(CaseInfo, LookupsMoveTheRunFound) {
  CCaseInfo caseInfo;
  caseInfo.AddRun(1, "Run-1");
  caseInfo.AddRun(2, "Run-2");
  caseInfo.AddRun(3, "Run-3");
  EXPECT_EQ(RunNames(caseInfo), (std::vector<std::string>{"Run-3", "Run-2", "Run-1"}));
  ASSERT_NE(caseInfo.GetRunByNumber(1), nullptr);
  EXPECT_EQ(RunNames(caseInfo), (std::vector<std::string>{"Run-1", "Run-3", "Run-2"}));
  // The find changes the order as the getter does: Run-1, Run-3, Run-2 becomes Run-2, Run-1,
  // Run-3.
  EXPECT_EQ(caseInfo.FindRunByName("Run-2"), 1);
  EXPECT_EQ(caseInfo.GetRunHead()->GetNumber(), 2);
  // Names are compared with regard to case, so the lower-case spelling finds nothing.
  EXPECT_EQ(caseInfo.GetRunByName("run-2"), nullptr);
  EXPECT_EQ(caseInfo.FindRunByNumber(9), 0);
  caseInfo.RemoveAllRuns();
  EXPECT_EQ(caseInfo.GetRunCount(), 0);
}

TEST(CaseInfo, OptionStatusAndFromRunTexts) {
  EXPECT_STREQ(RunOptionText(1), "Run flow simulation from rest");
  EXPECT_STREQ(RunOptionText(2), "Continue flow simulation");
  EXPECT_STREQ(RunOptionText(3), "Run sediment simulation from flow result");
  EXPECT_STREQ(RunOptionText(4), "Continue sediment simulation from sediment result");
  EXPECT_STREQ(RunOptionText(10), "Bank erosion simulation from flow result");
  EXPECT_STREQ(RunOptionText(5), "NA");
  EXPECT_STREQ(RunStatusText(1), "Running");
  EXPECT_STREQ(RunStatusText(2), "Succeeded");
  EXPECT_STREQ(RunStatusText(3), "Falied");
  EXPECT_STREQ(RunStatusText(0), "Not Run/Failed");
  // Zero and negative run numbers mean a start from rest; a positive one gives the name of that
  // run.
  EXPECT_EQ(FromRunText(0), "Rest");
  EXPECT_EQ(FromRunText(-1), "Rest");
  EXPECT_EQ(FromRunText(2), "Run-2");
}

}  // namespace
