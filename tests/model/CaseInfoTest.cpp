#include "model/CaseInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TempFolder.h"

namespace {

std::vector<std::string> RunNames(const CCaseInfo& caseInfo) {
  std::vector<std::string> names;
  for (const auto& run : caseInfo.Runs()) names.push_back(run->GetName());
  return names;
}

CRunInfo* AddRun(CCaseInfo& caseInfo, int number, int fromFlow, int fromSediment, int option,
                 int status) {
  CRunInfo* run = caseInfo.AddRun(number, "Run-" + std::to_string(number));
  run->SetFromFlowRun(fromFlow);
  run->SetFromSedimentRun(fromSediment);
  run->SetRunOption(option);
  run->SetRunStatus(status);
  return run;
}

std::string NotesWithEmptyLinesUpTo100(const std::string& notes, int lines) {
  return notes + std::string(100 - lines, '\n');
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
  EXPECT_EQ(caseInfo.FindRunByName("Run-2"), 1);
  EXPECT_EQ(caseInfo.GetRunHead()->GetNumber(), 2);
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
  EXPECT_EQ(FromRunText(0), "Rest");
  EXPECT_EQ(FromRunText(-1), "Rest");
  EXPECT_EQ(FromRunText(2), "Run-2");
}

TEST(CaseInfoFile, GapInRunNumbersIsWrittenAsZeroPairAndReadBackAsAZeroRun) {
  CTempFolder folder;
  const std::string path = folder.File("reach.cif");
  CCaseInfo written;
  written.imax = 41;
  written.jmax = 12;
  written.changes = 3;
  written.from = 1;
  written.notes = "Bend upstream\nsecond line";
  AddRun(written, 1, 0, 0, 1, 2);
  AddRun(written, 3, 1, 0, 3, 3);
  ASSERT_EQ(written.WriteCaseInfoFile(path), 1);
  EXPECT_EQ(CTempFolder::Read(path),
            "41\t12\n3\t1\n3\n"
            "0\t0\n1\t2\n"
            "0\t0\n0\t0\n"
            "1\t0\n3\t3\n"
            "Bend upstream\nsecond line\n");

  CCaseInfo read;
  read.AddRun(7, "Run-7");
  ASSERT_EQ(read.ReadCaseInfoFile(path), 1);
  EXPECT_EQ(read.imax, 41);
  EXPECT_EQ(read.jmax, 12);
  EXPECT_EQ(read.changes, 3);
  EXPECT_EQ(read.from, 1);
  EXPECT_EQ(read.GetRunCount(), 3);
  EXPECT_EQ(read.GetRunByNumber(7), nullptr);
  const CRunInfo* gap = read.GetRunByName("Run-2");
  ASSERT_NE(gap, nullptr);
  EXPECT_EQ(gap->GetNumber(), 2);
  EXPECT_EQ(gap->fromFlowRun + gap->fromSedimentRun + gap->runOption + gap->runStatus, 0);
  const CRunInfo* third = read.GetRunByNumber(3);
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(third->GetName(), "Run-3");
  EXPECT_EQ(third->fromFlowRun, 1);
  EXPECT_EQ(third->runOption, 3);
  EXPECT_EQ(third->runStatus, 3);
  EXPECT_EQ(read.GetRunByNumber(1)->runStatus, 2);
  EXPECT_EQ(read.notes, NotesWithEmptyLinesUpTo100("Bend upstream\nsecond line", 2));

  // The padded notes survive a second round unchanged.
  ASSERT_EQ(read.WriteCaseInfoFile(path), 1);
  CCaseInfo again;
  ASSERT_EQ(again.ReadCaseInfoFile(path), 1);
  EXPECT_EQ(again.notes, read.notes);
  EXPECT_EQ(again.GetRunCount(), 3);
}

TEST(CaseInfoFile, CaseWithoutRunsHasThreeHeaderLinesAndReadsBackWithoutRuns) {
  CTempFolder folder;
  const std::string path = folder.File("reach.cif");
  CCaseInfo written;
  written.notes = "Case-1: Write your note here.";
  ASSERT_EQ(written.WriteCaseInfoFile(path), 1);
  EXPECT_EQ(CTempFolder::Read(path), "0\t0\n0\t0\n0\nCase-1: Write your note here.\n");
  CCaseInfo read;
  read.AddRun(1, "Run-1");
  ASSERT_EQ(read.ReadCaseInfoFile(path), 1);
  EXPECT_EQ(read.GetRunCount(), 0);
  EXPECT_EQ(read.notes, NotesWithEmptyLinesUpTo100("Case-1: Write your note here.", 1));
}

TEST(CaseInfoFile, RunCountFollowsTheHighestNumberInTheRunNames) {
  CTempFolder folder;
  const std::string path = folder.File("reach.cif");
  CCaseInfo written;
  written.AddRun(1, "Run-4");  // a name ahead of its number raises the count
  ASSERT_EQ(written.WriteCaseInfoFile(path), 1);
  EXPECT_EQ(CTempFolder::Read(path),
            "0\t0\n0\t0\n4\n0\t0\n0\t0\n0\t0\n0\t0\n0\t0\n0\t0\n0\t0\n0\t0\n\n");
}

TEST(CaseInfoFile, NoteLinesAreReadAsHundredLinesOfAtMost500Characters) {
  CTempFolder folder;
  std::string notes;
  for (int i = 0; i < 120; ++i) notes += "line " + std::to_string(i) + "\n";
  const std::string longLine = std::string(500, 'a') + std::string(20, 'b');
  const std::string path =
      folder.Write("reach.cif", "1\t2\n0\t0\n0 trailing words\n" + longLine + "\n" + notes);
  CCaseInfo read;
  ASSERT_EQ(read.ReadCaseInfoFile(path), 1);
  std::string expected = std::string(500, 'a') + "\n" + std::string(20, 'b');
  for (int i = 0; i < 98; ++i) expected += "\nline " + std::to_string(i);
  EXPECT_EQ(read.notes, expected);
}

TEST(CaseInfoFile, FileEndingEarlyLeavesTheMissingFieldsAtZero) {
  CTempFolder folder;
  const std::string path = folder.Write("reach.cif", "5\t6\n1\t0\n2\n1\t0\n3\t2\n4\t");
  CCaseInfo read;
  ASSERT_EQ(read.ReadCaseInfoFile(path), 1);
  EXPECT_EQ(read.GetRunCount(), 2);
  const CRunInfo* second = read.GetRunByNumber(2);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->fromFlowRun, 4);
  EXPECT_EQ(second->runStatus, 0);
  EXPECT_EQ(read.notes, std::string(99, '\n'));
}

TEST(CaseInfoFile, MissingOrImpossibleFileKeepsTheCase) {
  CTempFolder folder;
  const std::string impossible =
      folder.Write("huge.cif", "5\t6\n0\t0\n2000000000\n1\t0\n1\t2\nnote\n");
  for (const std::string& path : {folder.File("absent.cif"), impossible}) {
    CCaseInfo caseInfo;
    caseInfo.imax = 9;
    caseInfo.notes = "kept";
    caseInfo.AddRun(1, "Run-1");
    EXPECT_EQ(caseInfo.ReadCaseInfoFile(path), 0) << path;
    EXPECT_EQ(caseInfo.imax, 9);
    EXPECT_EQ(caseInfo.notes, "kept");
    EXPECT_EQ(caseInfo.GetRunCount(), 1);
  }
}

TEST(CaseInfoFile, WriteToAnUnwritablePlaceFails) {
  CTempFolder folder;
  CCaseInfo caseInfo;
  EXPECT_EQ(caseInfo.WriteCaseInfoFile(folder.File("no-folder/reach.cif")), 0);
  EXPECT_EQ(caseInfo.WriteCaseInfoFile("/dev/full"), 0);
}

}  // namespace
