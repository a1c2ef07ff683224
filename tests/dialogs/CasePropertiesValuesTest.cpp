// The Case Properties dialog's logic over a real project in a temporary folder: the case and its
// runs as the dialog shows them, the run copies its buttons find and open through recording
// dialogs, and what OK and Cancel leave in the case and its information file.

#include "dialogs/CasePropertiesValues.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "CasePropertiesCase.h"
#include "MessageExpectations.h"
#include "RecordingCaseDialogs.h"
#include "TestPlatform.h"
#include "formats/CaseInfoFile.h"

namespace {

namespace fs = std::filesystem;

using Row = CCasePropertiesValues::Row;

// What the case information file holds of the notes, without the empty lines its reader adds.
std::string NotesOf(const std::string& cifPath) {
  // The strip takes off all newlines at the end, including any that the user typed there, so
  // comparisons through this helper say nothing about trailing empty lines. Notes made up of
  // newlines alone come back empty.
  std::string notes = ReadCaseInfoFile(cifPath).record.notes;
  while (!notes.empty() && notes.back() == '\n') notes.pop_back();
  return notes;
}

// Reads with a parameter set of its own, so the result is what the file on disk holds and not what
// the project's record has in memory. `stem` is the file name without its extension, for example
// "river" or "river_Run-2(1)".
double FlowTimeStep(const std::string& folder, const std::string& stem) {
  CModelParameterSet reader;
  reader.caseFolder = folder;
  reader.caseName = stem;
  reader.ReadFlowParameters();
  return reader.timeStep;
}

// Tests set up the case's files through `c`, open the dialog's values with `Open` and press the
// buttons by calling the handlers. `dialogs` fills both dialog roles: it records what would be
// opened, and through its hooks it plays the user's edits.
class CasePropertiesValuesTest : public testing::Test {
 protected:
  // The values receive the address of `number`, so the number has to live in the fixture and not
  // in this function. `OnInitDialog` is part of opening, as it loads the case that the tests then
  // look at.
  std::unique_ptr<CCasePropertiesValues> Open(int caseNumber, CProject* project) {
    number = caseNumber;
    auto values = std::make_unique<CCasePropertiesValues>(project, "river", &c.store, &number,
                                                          dialogs, dialogs);
    values->OnInitDialog();
    return values;
  }
  // Uses the fixture's project, which is what all tests but the one without a project want.
  std::unique_ptr<CCasePropertiesValues> Open(int caseNumber = 1) {
    return Open(caseNumber, c.project);
  }

  // Runs Run-3 (from rest, so from Run-2), Run-2 (continuing Run-1) and Run-1 (from rest).
  CCaseInfo& AddThreeRuns(int caseNumber = 1) {
    // Each entry gives the run's number, its flow origin, its sediment origin, the run option and
    // the status. {2, 1, 0, 2, 2} is Run-2, which continues the flow of Run-1, has no sediment
    // origin and has succeeded.
    return c.AddCase(caseNumber, {{3, 2, 0, 1, 1}, {2, 1, 0, 2, 2}, {1, 0, 0, 1, 3}},
                     "Case-1: Write your note here.");
  }

  CTestPlatform platform;
  CCasePropertiesCase c;
  CRecordingCaseDialogs dialogs;
  int number = 1;
};

}  // namespace

// The runs keep the order in which the case stores them, newest first here, and aren't sorted by
// number. The first in that order, Run-3, is chosen when the dialog opens, so its rows are there
// without a click.
TEST_F(CasePropertiesValuesTest, ShowsTheCaseWithItsRunsInListOrderAndTheFirstChosen) {
  AddThreeRuns();
  const auto values = Open();
  EXPECT_EQ(values->Caption(), "Case-1");
  EXPECT_TRUE(values->HasCase());
  EXPECT_TRUE(values->IsOkEnabled());
  EXPECT_EQ(values->imax, 21);
  EXPECT_EQ(values->jmax, 31);
  EXPECT_EQ(values->changes, 4);
  EXPECT_EQ(values->from, 2);
  EXPECT_EQ(values->notes, "Case-1: Write your note here.");
  EXPECT_EQ(values->RunNames(), (std::vector<std::string>{"Run-3", "Run-2", "Run-1"}));
  EXPECT_EQ(values->SelectedRunName(), "Run-3");
  // Run-3 started from rest: the run command stored N - 1 as its flow origin.
  EXPECT_EQ(values->Rows(), (std::vector<Row>{{"Run Status", "Running"},
                                              {"Run Option", "Run flow simulation from rest"},
                                              {"From Flow", "Run-2"},
                                              {"From Sediment", "Rest"}}));
  EXPECT_STREQ(CCasePropertiesValues::kColumns[0].title, "Item");
  EXPECT_EQ(CCasePropertiesValues::kColumns[0].width, 80);
  EXPECT_STREQ(CCasePropertiesValues::kColumns[1].title, "Infomation");
  EXPECT_EQ(CCasePropertiesValues::kColumns[1].width, 180);
}

// Statuses 1, 2 and 3 have texts of their own and all others tried, 0, 4 and -2, share one.
// Options 5 and 15 have no text and give "NA". An origin of zero or below reads "Rest", and a
// positive one becomes "Run-" with that number.
TEST_F(CasePropertiesValuesTest, RowsNameEachStatusOptionAndOrigin) {
  const struct {
    RunEntry run;
    const char *status, *option, *fromFlow, *fromSediment;
  } cases[] = {
      {{1, 0, 0, 1, 1}, "Running", "Run flow simulation from rest", "Rest", "Rest"},
      {{2, 1, 0, 2, 2}, "Succeeded", "Continue flow simulation", "Run-1", "Rest"},
      {{3, 2, -1, 3, 3}, "Falied", "Run sediment simulation from flow result", "Run-2", "Rest"},
      {{4, 3, 3, 4, 0},
       "Not Run/Failed",
       "Continue sediment simulation from sediment result",
       "Run-3",
       "Run-3"},
      {{5, 12, 0, 10, 4},
       "Not Run/Failed",
       "Bank erosion simulation from flow result",
       "Run-12",
       "Rest"},
      {{6, 0, 0, 5, -2}, "Not Run/Failed", "NA", "Rest", "Rest"},
      {{7, 0, 0, 15, 0}, "Not Run/Failed", "NA", "Rest", "Rest"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.run.number);
    // `RowsOf` works on a run alone, without a project or case. That is why the origin 12 can be
    // shown as "Run-12" though no such run exists here.
    CRunInfo run("Run-" + std::to_string(k.run.number), k.run.number);
    run.fromFlowRun = k.run.fromFlowRun;
    run.fromSedimentRun = k.run.fromSedimentRun;
    run.runOption = k.run.runOption;
    run.runStatus = k.run.runStatus;
    EXPECT_EQ(CCasePropertiesValues::RowsOf(run),
              (std::vector<Row>{{"Run Status", k.status},
                                {"Run Option", k.option},
                                {"From Flow", k.fromFlow},
                                {"From Sediment", k.fromSediment}}));
  }
}

// Rows must be replaced, not added, when the choice changes. The list goes back and forth and
// picks Run-1 twice in a row, and the count has to stay at four each time.
TEST_F(CasePropertiesValuesTest, ChoosingRunsOverAndOverKeepsFourRowsOfTheChosenRun) {
  AddThreeRuns();
  const auto values = Open();
  const struct {
    const char* run;
    const char* status;
  } choices[] = {{"Run-1", "Falied"},    {"Run-3", "Running"},  {"Run-2", "Succeeded"},
                 {"Run-1", "Falied"},    {"Run-1", "Falied"},   {"Run-3", "Running"},
                 {"Run-2", "Succeeded"}, {"Run-9", "Succeeded"}};
  // Run-9 is in no case. It comes right after Run-2, so the expected "Succeeded" is Run-2's status
  // left standing.
  for (const auto& choice : choices) {
    SCOPED_TRACE(choice.run);
    values->OnSelchangeRun(choice.run);
    // The size is asserted before the rows are indexed, so an empty list ends the test instead of
    // being read past its end.
    ASSERT_EQ(values->Rows().size(), 4u);
    EXPECT_EQ(values->Rows()[0].information, choice.status);
  }
  // A name the case has no run of leaves the rows of the last run shown.
  EXPECT_EQ(values->Rows()[1].information, "Continue flow simulation");
  EXPECT_EQ(values->RunNames(), (std::vector<std::string>{"Run-3", "Run-2", "Run-1"}));
}

TEST_F(CasePropertiesValuesTest, CancelKeepsTheNotesButRewritesTheCaseInformationFile) {
  AddThreeRuns();
  // Old contents are put in the file first. Only if Cancel really rewrites it can the read below
  // succeed with the right mesh size and run count.
  c.folder.Write("river_Case-1/river.cif", "stale\n");
  const auto values = Open();
  values->notes = "Typed but cancelled";
  values->OnCancel();
  // The typed text sits in the dialog's values and must not reach the case. The file gets the
  // case's old notes for the same reason: it is written from the case and not from the dialog.
  EXPECT_EQ(c.project->FindCase(1)->notes, "Case-1: Write your note here.");
  const FileRead<CaseInfoFileContent> written = ReadCaseInfoFile(c.CifPath(1));
  ASSERT_TRUE(written.Ok());
  EXPECT_EQ(written.record.imax, 21);
  EXPECT_EQ(written.record.runCount, 3);
  EXPECT_EQ(NotesOf(c.CifPath(1)), "Case-1: Write your note here.");
}

// The dialog is opened for case 2 while case 1 is the project's current one. Notes and file have
// to go to the dialog's case, so no information file may appear for case 1.
TEST_F(CasePropertiesValuesTest, OkStoresTheNotesAndWritesThemIntoTheDialogsCase) {
  AddThreeRuns(2);
  const auto values = Open(2);
  values->OnOK("Calibrated with the 2019 flood.\nRoughness 0.03.");
  EXPECT_EQ(c.project->FindCase(2)->notes, "Calibrated with the 2019 flood.\nRoughness 0.03.");
  EXPECT_EQ(NotesOf(c.CifPath(2)), "Calibrated with the 2019 flood.\nRoughness 0.03.");
  EXPECT_FALSE(fs::exists(c.CifPath(1)));
}

// A run's copies carry its number and its flow origin in their names: Run-2 started from Run-1, so
// its files are "river_Run-2(1)". Each file gets a different value, 0.5 for the case, 0.125 for
// Run-1 and 0.25 for Run-2, so the value seen in the sheet tells which file was read.
TEST_F(CasePropertiesValuesTest, ParameterButtonsOpenTheRunsCopyAndComeBackToTheCurrentCase) {
  const struct {
    const char* name;
    void (*press)(CCasePropertiesValues&);
    const char* caption;
    int mode;
  } buttons[] = {
      {"flow", [](CCasePropertiesValues& v) { v.OnViewEditFlowParameters(); },
       "Set Flow Parameters (Case-1_Run-2)", 0},
      {"sediment", [](CCasePropertiesValues& v) { v.OnViewEditSedimentParameters(); },
       "Set Sediment Parameters (Case-1_Run-2)", 1},
  };
  c.AddCase(1, {{2, 1, 0, 2, 2}, {1, 0, 0, 1, 2}}, "");
  for (const auto& button : buttons) {
    SCOPED_TRACE(button.name);
    // All files are written again for each button, because the sheet of the pass before has
    // already saved its changes into Run-2's copy.
    c.WriteFlowParameters(1, "river", 0.5);
    c.WriteFlowParameters(1, "river_Run-1(0)", 0.125);
    c.WriteFlowParameters(1, "river_Run-2(1)", 0.25);
    c.WriteSedimentParameters(1, "river", 2.65, 3.0);
    c.WriteSedimentParameters(1, "river_Run-2(1)", 2.5, 1.5);
    dialogs.sheets.clear();
    // The user's OK writes the mode's file from the record as the sheet leaves it.
    dialogs.onSheet = [mode = button.mode](CModelParameterSet& record) {
      record.timeStep = 0.75;
      record.specificGravity = 2.7;
      if (mode == 0)
        record.WriteFlowParameters();
      else
        record.WriteSedimentParameters();
    };
    const auto values = Open();
    values->OnSelchangeRun("Run-2");
    button.press(*values);

    ASSERT_EQ(dialogs.sheets.size(), 1u);
    const CRecordingCaseDialogs::SheetOpened& sheet = dialogs.sheets[0];
    EXPECT_EQ(sheet.caption, button.caption);
    EXPECT_EQ(sheet.caseName, "Case-1");
    EXPECT_EQ(sheet.mode, button.mode);
    EXPECT_EQ(sheet.folder, c.CaseFolder(1));
    EXPECT_EQ(sheet.name, "river_Run-2(1)");
    if (button.mode == 0) {
      EXPECT_EQ(sheet.timeStep, 0.25);
      // The sheet's 0.75 has to land in the run's copy, while the case's own file keeps 0.5. This
      // works only if the record still points at the copy when the sheet saves.
      EXPECT_EQ(FlowTimeStep(c.CaseFolder(1), "river_Run-2(1)"), 0.75);
      EXPECT_EQ(FlowTimeStep(c.CaseFolder(1), "river"), 0.5);
    } else {
      EXPECT_EQ(sheet.specificGravity, 2.5);
      EXPECT_EQ(sheet.bankShearStress, 1.5);
    }

    // Later commands read and write the current case's own files.
    const CModelParameterSet& record = c.project->ModelParameters();
    EXPECT_EQ(record.caseFolder, c.CaseFolder(1));
    EXPECT_EQ(record.caseName, "river");
    if (button.mode == 0) {
      EXPECT_EQ(record.timeStep, 0.5);
    } else {
      EXPECT_EQ(record.specificGravity, 2.65);
      EXPECT_EQ(record.criticalShearStress, 3.0);
    }
  }
  EXPECT_EQ(dialogs.unexpected, 0);
}

// Here the folder changes as well as the name: the record goes from case 1 to case 2 for the sheet
// and must come back. The time step of 0.5 at the end shows that case 1's file was read again,
// since the sheet had left 0.75 in the record.
TEST_F(CasePropertiesValuesTest, ASheetForAnotherCaseWritesThatCasesCopyAndReturnsToTheCurrent) {
  c.AddCase(2, {{1, 0, 0, 1, 2}}, "");
  c.WriteFlowParameters(1, "river", 0.5);
  c.WriteFlowParameters(2, "river_Run-1(0)", 0.25);
  dialogs.onSheet = [](CModelParameterSet& record) {
    record.timeStep = 0.75;
    record.WriteFlowParameters();
  };
  const auto values = Open(2);
  values->OnViewEditFlowParameters();
  ASSERT_EQ(dialogs.sheets.size(), 1u);
  EXPECT_EQ(dialogs.sheets[0].caption, "Set Flow Parameters (Case-2_Run-1)");
  EXPECT_EQ(dialogs.sheets[0].caseName, "Case-2");
  EXPECT_EQ(dialogs.sheets[0].folder, c.CaseFolder(2));
  EXPECT_EQ(FlowTimeStep(c.CaseFolder(2), "river_Run-1(0)"), 0.75);
  // A save made after the folder had been switched back would leave the run's copy in case 1.
  EXPECT_FALSE(fs::exists(c.CaseFile(1, "river_Run-1(0).flw_pmt")));
  const CModelParameterSet& record = c.project->ModelParameters();
  EXPECT_EQ(record.caseFolder, c.CaseFolder(1));
  EXPECT_EQ(record.caseName, "river");
  EXPECT_EQ(record.timeStep, 0.5);
}

// "river_Run-1" is also the beginning of "river_Run-12(1)", so the search has to include the
// bracket after the number. The other decoys differ in one respect each: a further ending, a
// letter in front, and a directory with text after the bracket.
TEST_F(CasePropertiesValuesTest, RunOneNeverTakesTheCopiesOfRunTwelve) {
  c.AddCase(1, {{12, 1, 0, 2, 2}, {1, 0, 0, 1, 2}}, "");
  c.WriteNodeStrings(c.CaseFile(1, "river_Run-12(1).nsg"), CCasePropertiesCase::InletAndOutlet(1));
  c.folder.Write("river_Case-1/river_Run-1(0).nsg.bak", "");
  c.folder.Write("river_Case-1/xriver_Run-1(0).nsg", "");
  fs::create_directory(c.CaseFile(1, "river_Run-1(0)old.nsg"));
  c.WriteFlowParameters(1, "river_Run-12(1)", 0.25);
  c.WriteFlowParameters(1, "river_Run-1(0)", 0.125);
  const auto values = Open();

  values->OnSelchangeRun("Run-1");
  // Of all these names none is Run-1's boundary file, so the button must report it missing and not
  // settle for a near match.
  platform.ExpectNotice();
  values->OnViewEditBC();
  ExpectMessage(platform, 0, "The Boundary Condition File for Run-1 is not found !",
                "QOVA_GUI-File Open Error");
  EXPECT_TRUE(dialogs.lists.empty());
  // Run-1 does have a flow copy. The earlier failure concerned the boundary file only and must not
  // block this button.
  values->OnViewEditFlowParameters();

  values->OnSelchangeRun("Run-12");
  values->OnViewEditFlowParameters();
  values->OnViewEditBC();

  // The sheets are recorded in the order of the presses, Run-1 first, and the time step of 0.125
  // confirms that Run-1's own copy was read.
  ASSERT_EQ(dialogs.sheets.size(), 2u);
  EXPECT_EQ(dialogs.sheets[0].name, "river_Run-1(0)");
  EXPECT_EQ(dialogs.sheets[0].timeStep, 0.125);
  EXPECT_EQ(dialogs.sheets[1].name, "river_Run-12(1)");
  EXPECT_EQ(dialogs.sheets[1].caption, "Set Flow Parameters (Case-1_Run-12)");
  ASSERT_EQ(dialogs.lists.size(), 1u);
  EXPECT_EQ(platform.Messages().size(), 1u);
}

// The files of Run-1 and of the case itself are present, yet none of them may be used in place of
// Run-2's missing copy. Each button reports its own kind of file and names the chosen run.
TEST_F(CasePropertiesValuesTest, AMissingCopyIsReportedAndChangesNothing) {
  const struct {
    void (*press)(CCasePropertiesValues&);
    const char* message;
  } buttons[] = {
      {[](CCasePropertiesValues& v) { v.OnViewEditBC(); },
       "The Boundary Condition File for Run-2 is not found !"},
      {[](CCasePropertiesValues& v) { v.OnViewEditFlowParameters(); },
       "The Flow Parameters File for Run-2 is not found !"},
      {[](CCasePropertiesValues& v) { v.OnViewEditSedimentParameters(); },
       "The Sediment Parameters File for Run-2 is not found !"},
  };
  c.AddCase(1, {{2, 1, 0, 2, 2}, {1, 0, 0, 1, 2}}, "");
  // Run-1's copies only, and the case's own files.
  c.WriteNodeStrings(c.CaseFile(1, "river_Run-1(0).nsg"), CCasePropertiesCase::InletAndOutlet(1));
  c.WriteFlowParameters(1, "river_Run-1(0)", 0.25);
  c.WriteSedimentParameters(1, "river_Run-1(0)", 2.5, 1.5);
  CModelParameterSet& record = c.project->ModelParameters();
  // Marker values that fit no real case. They would be overwritten if a button pointed the record
  // at a copy, or back at the current case, before it knew that the copy exists.
  record.caseFolder = "/elsewhere";
  record.caseName = "kept";
  const auto values = Open();
  values->OnSelchangeRun("Run-2");
  // Each press adds exactly one message, so the button's index is also the message's index.
  for (std::size_t i = 0; i < std::size(buttons); ++i) {
    SCOPED_TRACE(buttons[i].message);
    platform.ExpectNotice();
    buttons[i].press(*values);
    ExpectMessage(platform, i, buttons[i].message, "QOVA_GUI-File Open Error");
  }
  EXPECT_TRUE(dialogs.lists.empty());
  EXPECT_TRUE(dialogs.sheets.empty());
  EXPECT_EQ(record.caseFolder, "/elsewhere");
  EXPECT_EQ(record.caseName, "kept");
  // The group was empty at the start, so a count of zero means that no strings were loaded from
  // any other file.
  EXPECT_EQ(c.MainGroup()->GetSegmentCount(), 0);
}

// The run's copy is only the source: its strings are loaded into the project's main group, edited
// in the list and then saved to the case's "river.nsg". The copy must keep its bytes, as it
// records what the run was made with.
TEST_F(CasePropertiesValuesTest, SaveBcWritesTheListsEditsIntoTheCasesOwnNodeStringFile) {
  c.AddCase(1, {{2, 1, 0, 2, 2}, {1, 0, 0, 1, 2}}, "");
  const std::string copy = c.CaseFile(1, "river_Run-2(1).nsg");
  c.WriteNodeStrings(copy, CCasePropertiesCase::InletAndOutlet(150.0));
  const std::string copyBytes = CTempFolder::Read(copy);
  // Plays the user who changes the inlet's value from 150 to 200 in the open list. The outlet
  // stays at 12.5, so the saved file can be checked for both the change and the untouched string.
  dialogs.onList = [](CNodeStringGroup& group) {
    for (const auto& segment : group)
      if (segment->kind == 1) segment->bcValue = 200.0;
  };
  const auto values = Open();
  values->OnSelchangeRun("Run-2");
  values->OnViewEditBC();

  ASSERT_EQ(dialogs.lists.size(), 1u);
  const CRecordingCaseDialogs::ListOpened& list = dialogs.lists[0];
  EXPECT_EQ(list.group, c.MainGroup());
  EXPECT_EQ(list.caseName, "Case-1");
  EXPECT_EQ(list.projectName, "river");
  EXPECT_EQ(list.project, c.project);
  EXPECT_EQ(list.caseData, &c.store);
  ASSERT_EQ(list.values.size(), 2u);
  // The sum is compared, 162.5, so the test doesn't depend on the order in which the two strings
  // are loaded.
  EXPECT_EQ(list.values[0] + list.values[1], 150.0 + 12.5);

  // Reading the file back with the limits of the 5 x 11 mesh also proves that what was saved is a
  // file the reader accepts.
  const FileRead<NodeStringFileContent> saved =
      ReadNodeStringFile(c.CaseFile(1, "river.nsg"), NodeStringFileLimits::Mesh(5, 11));
  ASSERT_TRUE(saved.Ok());
  ASSERT_EQ(saved.record.strings.size(), 2u);
  for (const NodeStringRecord& string : saved.record.strings)
    EXPECT_EQ(string.bcValue, string.kind == 1 ? 200.0 : 12.5);
  EXPECT_EQ(CTempFolder::Read(copy), copyBytes);
}

TEST_F(CasePropertiesValuesTest, ExitLeavesTheCopysStringsInMemoryAndWritesNothing) {
  c.AddCase(1, {{1, 0, 0, 1, 2}}, "");
  c.WriteNodeStrings(c.CaseFile(1, "river_Run-1(0).nsg"), CCasePropertiesCase::InletAndOutlet(75));
  // A false answer from the list stands for "Exit". It prevents only the writing: the strings were
  // loaded before the list opened, and the group keeps both of them.
  dialogs.listAnswer = false;
  const auto values = Open();
  values->OnViewEditBC();
  ASSERT_EQ(dialogs.lists.size(), 1u);
  EXPECT_FALSE(fs::exists(c.CaseFile(1, "river.nsg")));
  EXPECT_EQ(c.MainGroup()->GetSegmentCount(), 2);
}

TEST_F(CasePropertiesValuesTest, ACopyTheReaderRefusesOpensNoList) {
  c.AddCase(1, {{1, 0, 0, 1, 2}}, "");
  NodeStringFileContent outside = CCasePropertiesCase::InletAndOutlet(75);
  // An index of 40 lies far outside the 5 x 11 mesh, so the file exists and is found but can't be
  // accepted.
  outside.strings[1].I2 = 40;
  c.WriteNodeStrings(c.CaseFile(1, "river_Run-1(0).nsg"), outside);
  platform.ExpectNotice();
  const auto values = Open();
  values->OnViewEditBC();
  ASSERT_EQ(platform.Messages().size(), 1u);
  // The caption differs from the "File Open Error" of a missing copy, which tells a refused file
  // from one that wasn't found.
  EXPECT_EQ(platform.Messages()[0].caption, "QOVA_GUI-File Error");
  EXPECT_TRUE(dialogs.lists.empty());
  EXPECT_FALSE(fs::exists(c.CaseFile(1, "river.nsg")));
}

// All the files that the buttons look for are in place, so the missing project is the only thing
// that stops them. The caption still shows, because it needs no more than the case number.
TEST_F(CasePropertiesValuesTest, WithoutAProjectNothingIsShownOpenedOrWritten) {
  AddThreeRuns();
  c.WriteFlowParameters(1, "river_Run-1(0)", 0.25);
  c.WriteNodeStrings(c.CaseFile(1, "river_Run-1(0).nsg"), CCasePropertiesCase::InletAndOutlet(1));
  const auto values = Open(1, nullptr);
  EXPECT_EQ(values->Caption(), "Case-1");
  EXPECT_FALSE(values->IsOkEnabled());
  EXPECT_FALSE(values->HasCase());
  EXPECT_TRUE(values->RunNames().empty());
  EXPECT_TRUE(values->Rows().empty());
  values->OnViewEditBC();
  values->OnViewEditFlowParameters();
  values->OnViewEditSedimentParameters();
  // With no project there is no case to take the notes, so neither OK nor Cancel may write an
  // information file. The project's own case 1 is checked at the end to be unchanged.
  values->OnOK("Typed");
  values->OnCancel();
  EXPECT_TRUE(dialogs.lists.empty());
  EXPECT_TRUE(dialogs.sheets.empty());
  EXPECT_FALSE(fs::exists(c.CifPath(1)));
  EXPECT_EQ(c.project->FindCase(1)->notes, "Case-1: Write your note here.");
}

// Two ways to have no case: a number that the project doesn't hold, and no number at all, which
// the caption shows as "Case-0". OK is enabled in both, since that depends on the project and not
// on the case, so `OnOK` has to cope with a missing case itself.
TEST_F(CasePropertiesValuesTest, ACaseNotInTheProjectShowsNothingAndWritesNothing) {
  AddThreeRuns();
  for (const bool nullNumber : {false, true}) {
    SCOPED_TRACE(nullNumber ? "no case number" : "Case-2");
    number = 2;
    // Built directly instead of through `Open`, which passes the address of `number` every time
    // and so can't give a null pointer. `OnInitDialog` must then be called by hand.
    CCasePropertiesValues values(c.project, "river", &c.store, nullNumber ? nullptr : &number,
                                 dialogs, dialogs);
    values.OnInitDialog();
    EXPECT_EQ(values.Caption(), nullNumber ? "Case-0" : "Case-2");
    EXPECT_FALSE(values.HasCase());
    EXPECT_TRUE(values.IsOkEnabled());
    EXPECT_TRUE(values.RunNames().empty());
    EXPECT_TRUE(values.Rows().empty());
    EXPECT_EQ(values.imax, 0);
    EXPECT_EQ(values.notes, "");
    values.OnOK("Typed");
    values.OnCancel();
  }
  // Neither OK nor Cancel may create anything for the absent case, and that includes a folder for
  // the made-up number 0.
  EXPECT_FALSE(fs::exists(c.CifPath(2)));
  EXPECT_FALSE(fs::exists(c.folder.File("river_Case-0")));
}
