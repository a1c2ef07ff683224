// The Run Simulation dialog over a case on disk: the run number and labels its listings give,
// the options it accepts and refuses, the checks with their log, messages and writes, and the
// questions before a run may start.

#include "dialogs/RunSimulationValues.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "MessageExpectations.h"
#include "RunSimulationCase.h"
#include "TestPlatform.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kOptionCaption = "QOVA_GUI-Simulation Error";
constexpr const char* kCheckCaption = "QOVA_GUI-QOVA2D Model Run Error";
constexpr const char* kQuestionCaption = "QOVA-GUI-Question";
constexpr const char* kNoFlowResults =
    "No Flow Results are available !\n Please run a flow simulation from rest first!";
constexpr const char* kNoSedimentResults =
    "No Sediment Results are available !\n Please run a sediment transport simulation from flow "
    "results first!";
constexpr const char* kHistoryQuestion =
    "A history result file was found. Running a new simulation will overwrite it. \nDo you want "
    "to run this simulation?";
const std::string kOk = std::string(50, '-') + "OK!";
const std::string kNotOk = std::string(50, '-') + "NOT OK!";

using Lines = std::vector<std::string>;

Lines FlowRunLog(const std::string& boundary, const std::string& parameters) {
  return {"Checking Boundary Conditions ......", boundary, "Checking Flow Parameters ......",
          parameters};
}

class RunSimulationValues : public testing::Test {
 protected:
  // The dialog as the command opens it: the lists filled, N fixed, option 0 taken.
  CRunSimulationValues& Open() {
    values = std::make_unique<CRunSimulationValues>("river", &run.project);
    values->OnInitDialog();
    return *values;
  }
  // A case whose checks pass: a mesh, and its size classes for a sediment run.
  void PrepareCase() {
    ASSERT_EQ(run.LoadMesh(), 1);
    run.project.ModelParameters().SetSizeClassCount(1);
  }
  void ExpectMessage(std::size_t index, const std::string& text, const std::string& caption) {
    ::ExpectMessage(platform, index, text, caption);
  }
  void ExpectQuestion(std::size_t index, const std::string& text) {
    ::ExpectMessage(platform, index, text, kQuestionCaption, MessageButtons::YesNo,
                    MessageIcon::Question);
  }

  CTestPlatform platform;
  CRunSimulationCase run;
  std::unique_ptr<CRunSimulationValues> values;
};

TEST_F(RunSimulationValues, StartsWithTheFourOptionsTheCaseCaptionAndTheNewRunNumber) {
  run.Write("river_Run-2(0).flw", CRunSimulationCase::FlowResults("3600"));
  CRunSimulationValues& dialog = Open();
  EXPECT_EQ(dialog.Caption(), "Run Simulation (Case-1)");
  EXPECT_EQ(dialog.GroupText(), "Run-3");
  EXPECT_EQ(std::vector<std::string>(CRunSimulationValues::kOptionTexts.begin(),
                                     CRunSimulationValues::kOptionTexts.end()),
            (Lines{"Start Flow Simulation from Rest",
                   "Continue Flow Simulation from a Selected Flow Field",
                   "Start Sediment Transport Simulation from a Selected Flow Field",
                   "Continue Sediment Transport Simulation from a Selected Sediment Result"}));
  EXPECT_EQ(dialog.OptionPosition(), 0);
  EXPECT_EQ(dialog.FlowResultTexts(), Lines{"3600s (Run-2)"});
  EXPECT_EQ(dialog.SelectedFlowResult(), 0);
  EXPECT_EQ(dialog.SelectedSedimentResult(), -1);
  EXPECT_FALSE(dialog.IsFlowListEnabled());
  EXPECT_FALSE(dialog.IsSedimentListEnabled());
  const RunChoice choice = dialog.Choice();
  EXPECT_EQ(choice.runCode, 1);
  EXPECT_EQ(choice.runNumber, 3);
  EXPECT_EQ(choice.flowStartLabel, "2(0)");
  EXPECT_EQ(choice.flowRunLabel, "3(0)");
  EXPECT_EQ(choice.sedimentStartLabel, "2(0)");
  EXPECT_EQ(choice.sedimentRunLabel, "3(0)");
  EXPECT_EQ(choice.fromRunText, "2");
}

// N passes every run the case folder names, whichever kind holds it and whether or not its
// file can be read; a name without a run label names no run.
TEST_F(RunSimulationValues, NewRunNumberPassesEveryLabelledRunOfEitherKind) {
  struct Case {
    const char* what;
    Lines names;
    const char* header;
    int newRun;
  };
  const Case cases[] = {
      {"no results", {}, "", 1},
      {"runs 2 and 7", {"river_Run-2(0).flw", "river_Run-7(2).sdm"}, "3600 0 1\n", 8},
      {"the highest a flow run", {"river_Run-9(0).flw", "river_Run-7(2).sdm"}, "3600 0 1\n", 10},
      {"no parenthesis", {"river_Run-3.flw", "river_Run-1(0).flw"}, "3600 0 1\n", 2},
      {"an unreadable header", {"river_Run-5(1).flw"}, "unreadable\n", 6},
      {"a parameter copy", {"river_Run-4(3).flw_pmt"}, "3600 0 1\n", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& entry : fs::directory_iterator(run.CaseFolder())) fs::remove(entry.path());
    for (const std::string& name : c.names) run.Write(name, c.header);
    EXPECT_EQ(Open().NewRunNumber(), c.newRun);
    EXPECT_EQ(values->GroupText(), "Run-" + std::to_string(c.newRun));
  }
}

// The settings' case name decides the case, not the case number kept beside it.
TEST_F(RunSimulationValues, CaseNameChoosesTheCaseFolder) {
  fs::create_directory(run.BasePath() + "_Case-2");
  run.folder.Write("river_Case-2/river_Run-5(0).flw", "10 0 1\n");
  run.Write("river_Run-1(0).flw", "20 0 1\n");
  run.settings->caseNumber = 2;
  EXPECT_EQ(Open().FlowResultTexts(), Lines{"20s (Run-1)"});
  run.settings->meshRunName = "Case-2";
  EXPECT_EQ(Open().FlowResultTexts(), Lines{"10s (Run-5)"});
  EXPECT_EQ(values->Caption(), "Run Simulation (Case-2)");
}

// Without results only the run from rest is taken; every other position, offered or not, shows
// its message and leaves the dialog as it was.
TEST_F(RunSimulationValues, WithoutResultsEveryOptionButTheRunFromRestIsRefused) {
  CRunSimulationValues& dialog = Open();
  struct Case {
    int position;
    const char* message;
  };
  const Case cases[] = {
      {1, kNoFlowResults},
      {2, kNoFlowResults},
      {3, kNoSedimentResults},
      {4, kNoFlowResults},
      {5, kNoFlowResults},
      {6, kNoFlowResults},
      {7, kNoFlowResults},
      {8, kNoFlowResults},
      {9, kNoFlowResults},
      {17, kNoFlowResults},
      {18,
       "No Cohesive Sediment Results are available !\n Please run a cohesive sediment simulation "
       "from flow results first!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    platform.ExpectNotice();
    EXPECT_FALSE(dialog.OnSelchangeSimulationOption(c.position));
    ExpectMessage(platform.Messages().size() - 1, c.message, kOptionCaption);
    EXPECT_EQ(dialog.OptionPosition(), 0);
    EXPECT_EQ(dialog.RunCode(), 1);
    EXPECT_EQ(dialog.Choice().flowStartLabel, "0(0)");
    EXPECT_EQ(dialog.Choice().flowRunLabel, "1(0)");
    EXPECT_EQ(dialog.Choice().fromRunText, "0");
  }
  // A position the dialog does not know is no option at all.
  EXPECT_FALSE(dialog.OnSelchangeSimulationOption(12));
  EXPECT_EQ(platform.Messages().size(), std::size(cases));
  EXPECT_TRUE(dialog.OnSelchangeSimulationOption(0));
}

TEST_F(RunSimulationValues, ContinuingARunLabelsTheNewRunAfterTheChosenResult) {
  run.Write("river_Run-3(1).flw", "7200 0 1\n");
  run.Write("river_Run-2(1).sdm", "600\n");
  CRunSimulationValues& dialog = Open();
  ASSERT_EQ(dialog.NewRunNumber(), 4);

  ASSERT_TRUE(dialog.OnSelchangeSimulationOption(1));
  EXPECT_TRUE(dialog.IsFlowListEnabled());
  EXPECT_FALSE(dialog.IsSedimentListEnabled());
  RunChoice choice = dialog.Choice();
  EXPECT_EQ(choice.runCode, 2);
  EXPECT_EQ(choice.flowStartLabel, "3(1)");
  EXPECT_EQ(choice.flowRunLabel, "4(3)");
  EXPECT_EQ(choice.fromRunText, "3");

  ASSERT_TRUE(dialog.OnSelchangeSimulationOption(2));
  EXPECT_EQ(dialog.Choice().runCode, 5);
  EXPECT_EQ(dialog.Choice().flowRunLabel, "4(3)");

  ASSERT_TRUE(dialog.OnSelchangeSimulationOption(3));
  EXPECT_FALSE(dialog.IsFlowListEnabled());
  EXPECT_TRUE(dialog.IsSedimentListEnabled());
  choice = dialog.Choice();
  EXPECT_EQ(choice.runCode, 4);
  EXPECT_EQ(choice.sedimentStartLabel, "2(1)");
  EXPECT_EQ(choice.sedimentRunLabel, "4(2)");
  EXPECT_EQ(choice.fromRunText, "2");

  ASSERT_TRUE(dialog.OnSelchangeSimulationOption(1));
  ASSERT_TRUE(dialog.OnSelchangeSimulationOption(0));
  choice = dialog.Choice();
  EXPECT_EQ(choice.runCode, 1);
  EXPECT_EQ(choice.flowStartLabel, "3(0)");
  EXPECT_EQ(choice.flowRunLabel, "4(0)");
  EXPECT_EQ(choice.sedimentStartLabel, "3(0)");
  EXPECT_EQ(choice.sedimentRunLabel, "4(0)");
  EXPECT_EQ(choice.fromRunText, "3");
  EXPECT_FALSE(dialog.IsFlowListEnabled());
}

TEST_F(RunSimulationValues, ChoosingAnotherFlowResultRelabelsTheRun) {
  run.Write("river_Run-1(0).flw", "3600 0 1\n");
  run.Write("river_Run-4(3).flw", "1800 0 1\n");
  CRunSimulationValues& dialog = Open();
  ASSERT_EQ(dialog.FlowResultTexts(), (Lines{"3600s (Run-1)", "1800s (Run-4)"}));
  ASSERT_TRUE(dialog.OnSelchangeSimulationOption(1));
  EXPECT_EQ(dialog.Choice().flowRunLabel, "5(1)");
  dialog.OnSelchangeFlowField(1);
  EXPECT_EQ(dialog.SelectedFlowResult(), 1);
  EXPECT_EQ(dialog.Choice().flowStartLabel, "4(3)");
  EXPECT_EQ(dialog.Choice().flowRunLabel, "5(4)");
  EXPECT_EQ(dialog.Choice().fromRunText, "4");
  dialog.OnSelchangeFlowField(2);  // no such entry
  EXPECT_EQ(dialog.SelectedFlowResult(), 1);
  EXPECT_EQ(dialog.Choice().flowRunLabel, "5(4)");
}

// A refused option gives back the one before it with both lists off, and keeps the run code
// and the labels of that option.
TEST_F(RunSimulationValues, RefusedOptionKeepsThePreviousRun) {
  run.Write("river_Run-3(1).flw", "7200 0 1\n");
  CRunSimulationValues& dialog = Open();
  ASSERT_TRUE(dialog.OnSelchangeSimulationOption(1));
  platform.ExpectNotice();
  EXPECT_FALSE(dialog.OnSelchangeSimulationOption(3));
  ExpectMessage(0, kNoSedimentResults, kOptionCaption);
  EXPECT_EQ(dialog.OptionPosition(), 1);
  EXPECT_FALSE(dialog.IsFlowListEnabled());
  EXPECT_FALSE(dialog.IsSedimentListEnabled());
  EXPECT_EQ(dialog.Choice().runCode, 2);
  EXPECT_EQ(dialog.Choice().flowRunLabel, "4(3)");
  EXPECT_EQ(dialog.Choice().fromRunText, "3");
}

// The positions the list never offers still map to their run codes once their files exist.
TEST_F(RunSimulationValues, NeverOfferedPositionsTakeTheirRunCodes) {
  // A 3D result names no run of the 2D listings: N stays 4.
  run.Write("river_Run-3(1).flw", "7200 0 1\n");
  run.Write("river_Run-6(0).flw3d", "10 0 1\n");
  run.Write("river.his", "history");
  run.Write("river.cs_mdw", "cohesive");
  CRunSimulationValues& dialog = Open();
  struct Case {
    int position;
    int runCode;
    const char* flowRunLabel;
    bool flowListEnabled;
  };
  const Case cases[] = {
      {4, 10, "4(3)", true}, {5, 8, "4(0)", true},   {6, 12, "4(3)", true},  {7, 15, "4(3)", true},
      {8, 21, "4(3)", true}, {9, 22, "4(3)", false}, {17, 6, "4(3)", false}, {18, 7, "4(0)", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    ASSERT_TRUE(dialog.OnSelchangeSimulationOption(c.position));
    EXPECT_EQ(dialog.RunCode(), c.runCode);
    EXPECT_EQ(dialog.Choice().flowRunLabel, c.flowRunLabel);
    EXPECT_EQ(dialog.IsFlowListEnabled(), c.flowListEnabled);
    // Back to rest, so that each position's labels are its own.
    ASSERT_TRUE(dialog.OnSelchangeSimulationOption(0));
  }
  // The 3D result lets position 9 run, which starts from the 2D flow results.
  EXPECT_EQ(dialog.FlowResultTexts(), Lines{"7200s (Run-3)"});
}

// A chemical run over an unsteady flow needs the case's flow history, not a flow result.
TEST_F(RunSimulationValues, ChemicalRunOverUnsteadyFlowNeedsTheHistory) {
  run.project.ModelParameters().chemFlowField = 2;
  CRunSimulationValues& dialog = Open();
  platform.ExpectNotice();
  EXPECT_FALSE(dialog.OnSelchangeSimulationOption(17));
  ExpectMessage(0,
                "No Flow History Results are available !\n Please run a chemical transport "
                "simulation from flow result first!",
                kOptionCaption);
  run.Write("river.his", "history");
  ASSERT_TRUE(dialog.OnSelchangeSimulationOption(17));
  EXPECT_EQ(dialog.RunCode(), 6);
  EXPECT_TRUE(dialog.IsFlowListEnabled());
  // No flow result to start from: the labels of the run from rest stay.
  EXPECT_EQ(dialog.Choice().flowRunLabel, "1(0)");
}

TEST_F(RunSimulationValues, PassingChecksLogTheirVerdictsAndWriteTheCaseFiles) {
  PrepareCase();
  CRunSimulationValues& dialog = Open();
  EXPECT_EQ(dialog.CheckInputs(), 1);
  EXPECT_EQ(dialog.Log(), FlowRunLog(kOk, kOk));
  EXPECT_FALSE(dialog.IsFailureMarked());
  for (const char* extension : {".bnd", ".ldk", ".pdis", ".flw_pmt", ".sed_pmt", ".sgp"})
    EXPECT_TRUE(fs::exists(run.CaseFile(extension))) << extension;
  EXPECT_EQ(run.project.ModelParameters().caseFolder, run.CaseFolder());
  EXPECT_EQ(run.project.ModelParameters().caseName, "river");
  EXPECT_TRUE(platform.Messages().empty());
}

// The inlet's hydrograph announces rows it does not hold: the solver would get a .hyd without
// them, so the boundary check fails with the file named.
TEST_F(RunSimulationValues, HydrographWithoutItsRowsFailsTheBoundaryCheck) {
  PrepareCase();
  const std::string hydrograph = run.Write("in.dhg", "1000000");
  run.Write("river.nsg", "1\n0\t0\t0\t1\t1\t3\t0\t0\t0\t0\n15\t" + hydrograph + "\n");
  CRunSimulationValues& dialog = Open();
  platform.ExpectNotice();
  EXPECT_FALSE(dialog.OnOK());
  EXPECT_EQ(dialog.Log(), FlowRunLog(kNotOk, kOk));
  ASSERT_EQ(platform.Messages().size(), 1u);
  ExpectMessage(0,
                "The boundary condition defined at\nFrom (I,J) = 1, 1;  To (I,J) = 1, 2\n"
                " requires the file\n" +
                    hydrograph +
                    "\n, which holds fewer values than its head announces.\n\nThe boundary "
                    "files of the solver were not written.",
                "QOVA_GUI-Boundary Condition Error");
  EXPECT_FALSE(fs::exists(run.CaseFile(".hyd")));
}

// Once a check failed the dialog cannot start a run, even when the next checks all pass; the
// log keeps every check run.
TEST_F(RunSimulationValues, FailedCheckKeepsTheDialogOpenForGood) {
  PrepareCase();
  fs::create_directory(run.CaseFile(".bnd"));  // the boundary file cannot be written
  CRunSimulationValues& dialog = Open();
  platform.ExpectNotice();  // the boundary writer's own
  EXPECT_FALSE(dialog.OnOK());
  ExpectMessage(0, "The \".bnd\" file may be write protected or used by other application.",
                "QOVA_GUI-File Save Error");
  EXPECT_EQ(dialog.Log(), FlowRunLog(kNotOk, kOk));

  fs::remove(run.CaseFile(".bnd"));
  EXPECT_FALSE(dialog.OnOK());
  Lines both = FlowRunLog(kNotOk, kOk);
  for (const std::string& line : FlowRunLog(kOk, kOk)) both.push_back(line);
  EXPECT_EQ(dialog.Log(), both);
  EXPECT_EQ(platform.Messages().size(), 1u);
  EXPECT_TRUE(dialog.IsFailureMarked());
}

TEST_F(RunSimulationValues, HistoryOfTheCaseIsOverwrittenOnlyWithTheUsersYes) {
  PrepareCase();
  for (const char* history : {".his", ".sed"}) {
    SCOPED_TRACE(history);
    for (const char* other : {".his", ".sed"}) fs::remove(run.CaseFile(other));
    run.Write(std::string("river") + history, "history");
    platform.QueueAnswer(MessageAnswer::Yes);
    EXPECT_TRUE(Open().OnOK());
    ExpectQuestion(platform.Messages().size() - 1, kHistoryQuestion);
    // A No after checks that all passed: the dialog stays open, now for good.
    platform.QueueAnswer(MessageAnswer::No);
    EXPECT_FALSE(Open().OnOK());
    EXPECT_EQ(values->Log(), FlowRunLog(kOk, kOk));
    EXPECT_TRUE(values->IsFailureMarked());
    platform.QueueAnswer(MessageAnswer::Yes);
    EXPECT_FALSE(values->OnOK());
  }
}

// The question comes also after a failed check, and its Yes does not undo the failure.
TEST_F(RunSimulationValues, HistoryQuestionFollowsFailedChecksToo) {
  PrepareCase();
  fs::create_directory(run.CaseFile(".bnd"));
  run.Write("river.his", "history");
  CRunSimulationValues& dialog = Open();
  platform.ExpectNotice();  // the boundary writer's own
  platform.QueueAnswer(MessageAnswer::Yes);
  EXPECT_FALSE(dialog.OnOK());
  ExpectQuestion(platform.Messages().size() - 1, kHistoryQuestion);
  EXPECT_EQ(dialog.Log(), FlowRunLog(kNotOk, kOk));
}

struct SedimentCase {
  const char* what;
  int transportMode;
  const char* bedLoadFile;
  const char* suspendedLoadFile;
  const char* message;  // null when the boundary files fit the mode
};

TEST_F(RunSimulationValues, SedimentRunNeedsTheBoundaryFilesOfItsTransportMode) {
  run.Write("river_Run-1(0).flw", "0 0 1\n");
  const SedimentCase cases[] = {
      {"mode 3 with bed load only", 3, "in.bbc", "",
       "Please specify sediment boundary condition!."},
      {"mode 3 with both", 3, "in.bbc", "in.sbc", nullptr},
      {"mode 1 without bed load", 1, "", "in.sbc", "Please specify bedload boundary condition!."},
      {"mode 4 with bed load", 4, "in.bbc", "", nullptr},
      {"mode 5 without suspended load", 5, "in.bbc", "",
       "Please specify suspended load boundary condition!."},
      {"mode 2 with suspended load", 2, "", "in.sbc", nullptr},
      {"no mode", 0, "in.bbc", "in.sbc", "Please set sediment transport mode!."},
  };
  PrepareCase();
  for (const SedimentCase& c : cases) {
    SCOPED_TRACE(c.what);
    run.project.ModelParameters().sedimentTransportOption = c.transportMode;
    run.settings->bedloadBcFile = c.bedLoadFile;
    run.settings->suspendedBcFile = c.suspendedLoadFile;
    // The checks read the mode from the case's files, as the parameter sheet left them.
    run.project.ModelParameters().WriteAll(0);
    CRunSimulationValues& dialog = Open();
    ASSERT_TRUE(dialog.OnSelchangeSimulationOption(2));
    const std::size_t before = platform.Messages().size();
    if (c.message) platform.ExpectNotice();
    EXPECT_EQ(dialog.CheckInputs(), c.message ? 0 : 1);
    Lines expected = FlowRunLog(kOk, kOk);
    for (const std::string& line :
         Lines{"Checking Sediment Parameters ......", c.message ? kNotOk : kOk,
               "Checking Sediment Initial Conditions ......", kOk})
      expected.push_back(line);
    EXPECT_EQ(dialog.Log(), expected);
    if (c.message) {
      ASSERT_EQ(platform.Messages().size(), before + 1);
      ExpectMessage(before, c.message, kCheckCaption);
    }
  }
}

TEST_F(RunSimulationValues, SedimentRunNeedsSizeClasses) {
  run.Write("river_Run-1(0).flw", "0 0 1\n");
  PrepareCase();
  run.project.ModelParameters().sedimentTransportOption = 1;
  run.settings->bedloadBcFile = "in.bbc";
  run.project.ModelParameters().numberOfSizeClasses = 0;
  run.project.ModelParameters().WriteAll(0);
  CRunSimulationValues& dialog = Open();
  ASSERT_TRUE(dialog.OnSelchangeSimulationOption(2));
  platform.ExpectNotice();
  EXPECT_EQ(dialog.CheckInputs(), 0);
  ExpectMessage(platform.Messages().size() - 1, "Please define sediment size classses!.",
                kCheckCaption);
  EXPECT_EQ(dialog.Log()[5], kNotOk);
  EXPECT_EQ(dialog.Log().size(), 8u);
}

// After a failed check the sediment steps are passed over: their messages would only repeat
// what cannot run.
TEST_F(RunSimulationValues, SedimentChecksWaitForTheEarlierChecksToPass) {
  run.Write("river_Run-1(0).flw", "0 0 1\n");
  PrepareCase();
  fs::create_directory(run.CaseFile(".bnd"));
  CRunSimulationValues& dialog = Open();
  ASSERT_TRUE(dialog.OnSelchangeSimulationOption(2));
  platform.ExpectNotice();
  EXPECT_EQ(dialog.CheckInputs(), 0);
  EXPECT_EQ(dialog.Log(), FlowRunLog(kNotOk, kOk));
}

TEST_F(RunSimulationValues, RestartQuestionNamesTheTimeOfTheChosenResult) {
  PrepareCase();
  run.Write("river_Run-1(0).flw", CRunSimulationCase::FlowResults("7200"));
  run.Write("river_Run-2(1).flw", CRunSimulationCase::FlowResults("0"));
  CRunSimulationValues& dialog = Open();
  ASSERT_TRUE(dialog.OnSelchangeSimulationOption(1));

  platform.QueueAnswer(MessageAnswer::No);
  EXPECT_TRUE(dialog.OnOK());
  ExpectQuestion(0,
                 "Do you want to start from Time = 0? \nOtherwise, the simulation will start "
                 "from Time = 7200 (sec). ");
  EXPECT_EQ(run.Read("river_Run-1(0).flw"), CRunSimulationCase::FlowResults("7200"));

  platform.QueueAnswer(MessageAnswer::Yes);
  EXPECT_TRUE(dialog.OnOK());
  EXPECT_EQ(run.Read("river_Run-1(0).flw").substr(0, 2), "0.");

  // A result at time 0 starts from 0 without a question.
  const std::size_t asked = platform.Messages().size();
  dialog.OnSelchangeFlowField(1);
  EXPECT_TRUE(dialog.OnOK());
  EXPECT_EQ(platform.Messages().size(), asked);
}

TEST_F(RunSimulationValues, ContinuedSedimentRunAsksAboutTheSedimentResultsTime) {
  PrepareCase();
  run.project.ModelParameters().sedimentTransportOption = 1;
  run.project.ModelParameters().WriteAll(0);
  run.settings->bedloadBcFile = "in.bbc";
  run.Write("river_Run-2(1).sdm", "600\r\n");
  run.Write("river_Run-1(0).flw", CRunSimulationCase::FlowResults("7200"));
  CRunSimulationValues& dialog = Open();
  ASSERT_TRUE(dialog.OnSelchangeSimulationOption(3));
  platform.QueueAnswer(MessageAnswer::Yes);
  platform.ExpectNotice();  // the file holds only its time: its loader refuses it
  EXPECT_TRUE(dialog.OnOK());
  ExpectQuestion(0,
                 "Do you want to start from Time = 0? \nOtherwise, the simulation will start "
                 "from Time = 600 (sec). ");
  ASSERT_EQ(platform.Messages().size(), 2u);
  ExpectMessage(1, "Fail to load sediment history file !", "QOVA_GUI-File Error");
  EXPECT_EQ(run.Read("river_Run-2(1).sdm").substr(0, 1), "0");
  EXPECT_EQ(run.Read("river_Run-1(0).flw"), CRunSimulationCase::FlowResults("7200"));
}

// The chosen result removed while the dialog is open: it cannot be reset, and a run that was to
// start from Time = 0 would start from where the file left off, so it does not start.
TEST_F(RunSimulationValues, FailedResetToTimeZeroIsReportedAndTheRunDoesNotStart) {
  PrepareCase();
  run.project.ModelParameters().sedimentTransportOption = 1;
  run.project.ModelParameters().WriteAll(0);
  run.settings->bedloadBcFile = "in.bbc";
  const std::string flow = run.Write("river_Run-1(0).flw", CRunSimulationCase::FlowResults("7200"));
  const std::string sediment = run.Write("river_Run-2(1).sdm", "600\r\n");
  CRunSimulationValues& dialog = Open();
  struct Case {
    int option;
    std::string path;
    const char* loadFailure;
  } cases[] = {
      {1, flow, "Fail to load flow results file !"},
      {3, sediment, "Fail to load sediment history file !"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    ASSERT_TRUE(dialog.OnSelchangeSimulationOption(c.option));
    fs::remove(c.path);
    const std::size_t before = platform.Messages().size();
    platform.QueueAnswer(MessageAnswer::Yes);
    platform.ExpectNotice();  // the loader's own
    platform.ExpectNotice();
    EXPECT_FALSE(dialog.OnOK());
    ASSERT_EQ(platform.Messages().size(), before + 3);
    ExpectMessage(before + 1, c.loadFailure, "QOVA_GUI-File Error");
    ExpectMessage(before + 2,
                  "The result file\n" + c.path +
                      "\ncould not be reset to Time = 0. It may be write protected or used by "
                      "other application.",
                  "QOVA_GUI-File Save Error");
    EXPECT_FALSE(fs::exists(c.path));
  }
  EXPECT_FALSE(dialog.IsFailureMarked()) << "the run may still start from where it left off";
}

// A run from rest asks nothing, whatever the results listed.
TEST_F(RunSimulationValues, RunFromRestStartsWithoutTheRestartQuestion) {
  PrepareCase();
  run.Write("river_Run-1(0).flw", CRunSimulationCase::FlowResults("7200"));
  EXPECT_TRUE(Open().OnOK());
  EXPECT_TRUE(platform.Messages().empty());
  EXPECT_EQ(values->Choice().runCode, 1);
  EXPECT_EQ(values->Choice().flowRunLabel, "2(0)");
}

}  // namespace
