/*
 * Writes and reads case files, through the CCaseInfo model and through the plain record, and
 * compares the text byte for byte. The text has a line with imax and jmax, one with changes and
 * from, the run count N, two lines for each run number from 1 to N, and the notes. A run's place
 * in the file gives its number, so gaps have to be filled with zeros. The reader returns the notes
 * as 100 lines, however few the file holds.
 */
#include "formats/CaseInfoFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TempFolder.h"
#include "model/CaseInfo.h"

namespace {

// Lists the names from the head of the run list on. The order matters because the writer changes
// it.
std::vector<std::string> RunNames(const CCaseInfo& caseInfo) {
  std::vector<std::string> names;
  for (const auto& run : caseInfo.Runs()) names.push_back(run->GetName());
  return names;
}

// The name is built from the number because the numbers in the names count when the writer works
// out N. A new run goes to the head of the list.
CRunInfo* AddRun(CCaseInfo& caseInfo, int number, int fromFlow, int fromSediment, int option,
                 int status) {
  CRunInfo* run = caseInfo.AddRun(number, "Run-" + std::to_string(number));
  run->SetFromFlowRun(fromFlow);
  run->SetFromSedimentRun(fromSediment);
  run->SetRunOption(option);
  run->SetRunStatus(status);
  return run;
}

// Gives the notes as the reader returns them: 100 lines joined by 99 line breaks. Notes of 2 lines
// already have 1 break, so 98 are added. The argument lines must not exceed 100, or the string
// length would go below zero.
std::string NotesWithEmptyLinesUpTo100(const std::string& notes, int lines) {
  return notes + std::string(100 - lines, '\n');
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
  ASSERT_EQ(WriteCaseInfoFile(written, path), 1);
  EXPECT_EQ(CTempFolder::Read(path),
            "41\t12\n3\t1\n3\n"
            "0\t0\n1\t2\n"
            "0\t0\n0\t0\n"
            "1\t0\n3\t3\n"
            "Bend upstream\nsecond line\n");

  CCaseInfo read;
  // This run is there before the read, to show that reading replaces the run list and does not add
  // to it.
  read.AddRun(7, "Run-7");
  ASSERT_EQ(ReadCaseInfoFile(read, path), 1);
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
  ASSERT_EQ(WriteCaseInfoFile(read, path), 1);
  // The notes now have 99 line breaks and the writer adds one at the end, so the next read meets
  // exactly 100 lines and nothing grows.
  CCaseInfo again;
  ASSERT_EQ(ReadCaseInfoFile(again, path), 1);
  EXPECT_EQ(again.notes, read.notes);
  EXPECT_EQ(again.GetRunCount(), 3);
}

TEST(CaseInfoFile, CaseWithoutRunsHasThreeHeaderLinesAndReadsBackWithoutRuns) {
  CTempFolder folder;
  const std::string path = folder.File("reach.cif");
  CCaseInfo written;
  written.notes = "Case-1: Write your note here.";
  ASSERT_EQ(WriteCaseInfoFile(written, path), 1);
  EXPECT_EQ(CTempFolder::Read(path), "0\t0\n0\t0\n0\nCase-1: Write your note here.\n");
  CCaseInfo read;
  read.AddRun(1, "Run-1");
  ASSERT_EQ(ReadCaseInfoFile(read, path), 1);
  EXPECT_EQ(read.GetRunCount(), 0);
  EXPECT_EQ(read.notes, NotesWithEmptyLinesUpTo100("Case-1: Write your note here.", 1));
}

TEST(CaseInfoFile, RunCountFollowsTheHighestNumberInTheRunNames) {
  CTempFolder folder;
  const std::string path = folder.File("reach.cif");
  CCaseInfo written;
  written.AddRun(1, "Run-4");  // a name ahead of its number raises the count
  ASSERT_EQ(WriteCaseInfoFile(written, path), 1);
  // Count 4 gives four runs of two lines each, eight zero lines in all, and empty notes leave a
  // bare line break.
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
  ASSERT_EQ(ReadCaseInfoFile(read, path), 1);
  std::string expected = std::string(500, 'a') + "\n" + std::string(20, 'b');
  for (int i = 0; i < 98; ++i) expected += "\nline " + std::to_string(i);
  EXPECT_EQ(read.notes, expected);
}

TEST(CaseInfoFile, FileEndingEarlyLeavesTheMissingFieldsAtZero) {
  CTempFolder folder;
  // The text stops after the first number of the second run. Its other three fields become 0, the
  // notes become 100 empty lines, and the read still succeeds.
  const std::string path = folder.Write("reach.cif", "5\t6\n1\t0\n2\n1\t0\n3\t2\n4\t");
  CCaseInfo read;
  ASSERT_EQ(ReadCaseInfoFile(read, path), 1);
  EXPECT_EQ(read.GetRunCount(), 2);
  const CRunInfo* second = read.GetRunByNumber(2);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->fromFlowRun, 4);
  EXPECT_EQ(second->runStatus, 0);
  EXPECT_EQ(read.notes, std::string(99, '\n'));
}

TEST(CaseInfoFile, MissingOrImpossibleFileKeepsTheCase) {
  CTempFolder folder;
  // Two billion runs cannot be in a file this short. The header before the count is valid, so imax
  // staying 9 and not turning 5 shows that a refused file changes nothing in the case.
  const std::string impossible =
      folder.Write("huge.cif", "5\t6\n0\t0\n2000000000\n1\t0\n1\t2\nnote\n");
  for (const std::string& path : {folder.File("absent.cif"), impossible}) {
    CCaseInfo caseInfo;
    caseInfo.imax = 9;
    caseInfo.notes = "kept";
    caseInfo.AddRun(1, "Run-1");
    EXPECT_EQ(ReadCaseInfoFile(caseInfo, path), 0) << path;
    EXPECT_EQ(caseInfo.imax, 9);
    EXPECT_EQ(caseInfo.notes, "kept");
    EXPECT_EQ(caseInfo.GetRunCount(), 1);
  }
}

TEST(CaseInfoFile, WriteToAnUnwritablePlaceFails) {
  CTempFolder folder;
  CCaseInfo caseInfo;
  EXPECT_EQ(WriteCaseInfoFile(caseInfo, folder.File("no-folder/reach.cif")), 0);
  // On Linux this device opens normally but fails writes for lack of space, so the writer has to
  // check the writing or flushing as well as the opening.
  EXPECT_EQ(WriteCaseInfoFile(caseInfo, "/dev/full"), 0);
}

TEST(CaseInfoFile, RecordWritesEveryNumberUpToTheCountAndReadsBackDense) {
  CTempFolder folder;
  const std::string path = folder.File("reach.cif");
  CaseInfoFileContent written;
  written.imax = 7;
  written.jmax = 5;
  written.changes = -2;
  written.from = 4;
  // Runs 2 and 4 are absent, one in the middle and one at the end. It is runCount, not the length
  // of runs, that decides how many runs are written, and the read returns all four.
  written.runCount = 4;
  written.runs = {{1, 0, 0, 1, 2}, {3, 1, 2, 4, 3}};
  written.notes = "one\ttab";
  ASSERT_TRUE(WriteCaseInfoFile(path, written).Ok());
  EXPECT_EQ(CTempFolder::Read(path),
            "7\t5\n-2\t4\n4\n"
            "0\t0\n1\t2\n"
            "0\t0\n0\t0\n"
            "1\t2\n4\t3\n"
            "0\t0\n0\t0\n"
            "one\ttab\n");

  const FileRead<CaseInfoFileContent> read = ReadCaseInfoFile(path);
  ASSERT_TRUE(read.Ok());
  EXPECT_EQ(read.record.imax, 7);
  EXPECT_EQ(read.record.changes, -2);
  EXPECT_EQ(read.record.runCount, 4);
  ASSERT_EQ(read.record.runs.size(), 4u);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(read.record.runs[k].number, k + 1);
  EXPECT_EQ(read.record.runs[2].fromSedimentRun, 2);
  EXPECT_EQ(read.record.runs[2].runStatus, 3);
  EXPECT_EQ(read.record.runs[3].runOption, 0);
  EXPECT_EQ(read.record.notes, NotesWithEmptyLinesUpTo100("one\ttab", 1));
}

TEST(CaseInfoFile, MissingAndImpossibleFilesAreToldApartWithoutAMessage) {
  CTempFolder folder;
  const FileRead<CaseInfoFileContent> missing = ReadCaseInfoFile(folder.File("absent.cif"));
  EXPECT_EQ(missing.outcome.status, FileStatus::Missing);
  // Three runs take at least 24 bytes, four one-digit numbers each with a separator, while this
  // whole file has 18. The file above that ends early is accepted: it has 20 bytes for two runs,
  // which take 16.
  const FileRead<CaseInfoFileContent> impossible =
      ReadCaseInfoFile(folder.Write("huge.cif", "5\t6\n0\t0\n3\n1\t0\n1\t2\n"));
  EXPECT_EQ(impossible.outcome.status, FileStatus::Refused);
  EXPECT_FALSE(impossible.outcome.HasMessage());
  EXPECT_TRUE(impossible.record.runs.empty());
}

// The writer looks up every number from 1 to N with a move to the front, taking the first run
// from the head that has it; the runs it finds end at the front, the highest number at the head.
TEST(CaseInfoFile, WritingBringsTheRunsWrittenToTheFrontByNumber) {
  CTempFolder folder;
  CCaseInfo caseInfo;
  AddRun(caseInfo, 2, 0, 0, 1, 2);
  AddRun(caseInfo, 1, 0, 0, 1, 3);
  caseInfo.AddRun(2, "Second-2")->SetRunOption(4);  // the same number, found first
  caseInfo.AddRun(7, "Run-x");                      // beyond N: not written, not moved
  AddRun(caseInfo, 3, 2, 1, 3, 0);
  ASSERT_EQ(RunNames(caseInfo),
            (std::vector<std::string>{"Run-3", "Run-x", "Second-2", "Run-1", "Run-2"}));

  EXPECT_EQ(WriteCaseInfoFile(caseInfo, folder.File("no-folder/reach.cif")), 0);
  EXPECT_EQ(RunNames(caseInfo),
            (std::vector<std::string>{"Run-3", "Run-x", "Second-2", "Run-1", "Run-2"}))
      << "a file that cannot be created looks nothing up";

  const std::string path = folder.File("reach.cif");
  ASSERT_EQ(WriteCaseInfoFile(caseInfo, path), 1);
  // N is 5, the number of runs in the list, though the highest number in a name is 3. Numbers 4
  // and 5 belong to no run and are written as zeros.
  EXPECT_EQ(CTempFolder::Read(path),
            "0\t0\n0\t0\n5\n"
            "0\t0\n1\t3\n"
            "0\t0\n4\t0\n"
            "2\t1\n3\t0\n"
            "0\t0\n0\t0\n"
            "0\t0\n0\t0\n"
            "\n");
  // Looking up 1 gives Run-1, Run-3, Run-x, Second-2, Run-2. Then 2 brings Second-2 to the head
  // and 3 brings Run-3; 4 and 5 are not found and move nothing.
  EXPECT_EQ(RunNames(caseInfo),
            (std::vector<std::string>{"Run-3", "Second-2", "Run-1", "Run-x", "Run-2"}));
}

// Each run added used to look the whole list up for its name: 20,000 runs took seconds.
TEST(CaseInfoFile, TwentyThousandRunsAreReadAndWrittenInFull) {
  constexpr int kRuns = 20000;
  CTempFolder folder;
  // The blanks make the file long enough for 20,000 runs at 8 bytes each, 160,000 in all, but hold
  // no number, so the runs are read as zeros.
  const std::string path = folder.Write(
      "river.cif", "0 0 0 0 " + std::to_string(kRuns) + "\n" + std::string(8 * kRuns, ' '));
  CCaseInfo caseInfo;
  caseInfo.AddRun(kRuns + 1, "Run-1");  // gone with the read
  ASSERT_EQ(ReadCaseInfoFile(caseInfo, path), 1);
  ASSERT_EQ(caseInfo.GetRunCount(), kRuns);
  // After a read the runs stand in falling order, as if each had been added at the head in turn.
  EXPECT_EQ(caseInfo.GetRunHead()->GetName(), "Run-20000");
  int expected = kRuns;
  for (const auto& run : caseInfo.Runs()) {
    ASSERT_EQ(run->GetNumber(), expected);
    ASSERT_EQ(run->GetName(), "Run-" + std::to_string(expected));
    ASSERT_EQ(run->fromFlowRun + run->fromSedimentRun + run->runOption + run->runStatus, 0);
    --expected;
  }

  caseInfo.GetRunByNumber(kRuns / 2)->SetRunStatus(2);
  const std::string again = folder.File("again.cif");
  ASSERT_EQ(WriteCaseInfoFile(caseInfo, again), 1);
  std::string pairs;
  for (int k = 1; k <= kRuns; ++k) pairs += k == kRuns / 2 ? "0\t0\n0\t2\n" : "0\t0\n0\t0\n";
  // Only run 10,000 differs, by its status 2. The blank notes were read as 100 empty lines, which
  // gives the 99 line breaks before the writer's own.
  EXPECT_EQ(CTempFolder::Read(again), "0\t0\n0\t0\n20000\n" + pairs + std::string(99, '\n') + "\n");
  EXPECT_EQ(caseInfo.GetRunHead()->GetNumber(), kRuns);
  EXPECT_EQ(caseInfo.GetRunCount(), kRuns);
}

}  // namespace
