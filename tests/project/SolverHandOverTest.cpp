/*
 * Checks the step that hands a prepared run to the external solver. HandOverToSolver writes the
 * case file first, then records the run in the case info and its .cif file, copies the inputs
 * under the label of the run, deletes old intermediate results and at last starts the program. A
 * refused case file stops it before any of the rest, whereas a failed start leaves the earlier
 * work in place. Two plain tests cover the text of the case file and the choice of the program;
 * the fixture supplies a temporary case folder and a platform that records process starts instead
 * of making them.
 */
#include "project/SolverHandOver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TempFolder.h"
#include "TestPlatform.h"
#include "formats/CaseInfoFile.h"
#include "model/CaseInfo.h"
#include "model/ModelMode.h"

namespace fs = std::filesystem;

namespace {

// The first run of a case: it starts from run 0, so the start labels are 0(0) and the origin text
// is "0". Both label pairs are equal here, so this choice cannot show which pair was used.
RunChoice FromRest() {
  RunChoice choice;
  choice.runCode = kRunFlowFromRest;
  choice.runNumber = 1;
  choice.flowStartLabel = choice.sedimentStartLabel = "0(0)";
  choice.flowRunLabel = choice.sedimentRunLabel = "1(0)";
  choice.fromRunText = "0";
  return choice;
}

// Puts the given labels into the pair that belongs to the run code and the decoys x(x) and y(y)
// into the other. If the wrong pair were picked, a decoy would turn up in the case file. Only
// kRunContinueSediment uses the sediment pair; sediment from flow counts with the flow runs.
RunChoice Continuing(int code, const std::string& start, const std::string& run, int number,
                     const std::string& from) {
  RunChoice choice;
  choice.runCode = code;
  choice.runNumber = number;
  const bool sediment = code == kRunContinueSediment;
  (sediment ? choice.sedimentStartLabel : choice.flowStartLabel) = start;
  (sediment ? choice.sedimentRunLabel : choice.flowRunLabel) = run;
  (sediment ? choice.flowStartLabel : choice.sedimentStartLabel) = "x(x)";
  (sediment ? choice.flowRunLabel : choice.sedimentRunLabel) = "y(y)";
  choice.fromRunText = from;
  return choice;
}

std::string MakeSolver(const CTempFolder& folder, const std::string& name, bool executable) {
  const std::string path = folder.Write(name, "#!/bin/true\n");
  // Replace sets the mode exactly, so no execute bit left from creating the file can make the
  // locked one pass.
  fs::permissions(path, executable ? fs::perms::owner_all : fs::perms::owner_read,
                  fs::perm_options::replace);
  return path;
}

class SolverHandOver : public ::testing::Test {
 protected:
  // The case folder has to exist before WriteInput or a hand-over writes into it. Its name joins
  // the stem "river" and the case name "Case-1".
  SolverHandOver() {
    m_platform.ExpectProcesses();
    fs::create_directory(m_folder.File("river_Case-1"));
    m_case = m_folder.File("river_Case-1");
  }
  std::string Stem() const { return m_case + "/river"; }
  void WriteInput(const std::string& extension, const std::string& text) const {
    m_folder.Write("river_Case-1/river" + extension, text);
  }
  // The request is filled by position, so this line depends on the member order of
  // SolverHandOverRequest.
  SolverHandOverRequest Request(const RunChoice& choice, const std::string& solver) const {
    return {m_case, "river", ModelMode::TwoD, choice, solver};
  }

  CTestPlatform m_platform;
  CTempFolder m_folder;
  std::string m_case;
  CCaseInfo m_caseInfo{"Case-1", 1};
};

}  // namespace

// The five lines are stem, stored run option, start label, run label and a number that is 0 for
// the 2D runs and 6 for the 3D run here. Run number and origin text do not appear in the file.
TEST(SolverHandOverText, CaseFileHasFiveCrLfLinesWithTheLabelsOfTheRunsFamily) {
  EXPECT_EQ(CaseFileText("river", FromRest(), ModelMode::TwoD),
            "river\r\n1\r\n0(0)\r\n1(0)\r\n0\r\n");
  EXPECT_EQ(CaseFileText("river", Continuing(kRunContinueFlow, "3(1)", "4(3)", 4, "3"),
                         ModelMode::ThreeD),
            "river\r\n2\r\n3(1)\r\n4(3)\r\n6\r\n");
  EXPECT_EQ(CaseFileText("river", Continuing(kRunContinueSediment, "2(1)", "5(2)", 5, "2"),
                         ModelMode::TwoD),
            "river\r\n4\r\n2(1)\r\n5(2)\r\n0\r\n");
  // These numbers are stored in the case file and in the .cif file, so changing one would change
  // what existing cases mean.
  EXPECT_EQ(StoredRunOption(kRunSedimentFromFlow), 3);
  EXPECT_EQ(StoredRunOption(kRunContinueSediment), 4);
  EXPECT_EQ(StoredRunOption(kRunWithSandBags), 15);
}

TEST(SolverHandOverProgram, OnlyAnAbsoluteExecutableFileNamesTheSolver) {
  CTempFolder folder;
  const std::string solver = MakeSolver(folder, "QOVA2D", true);
  // A run with sand bags uses a sibling of the configured program, its path with "1" appended:
  // QOVA2D leads to QOVA2D1.
  const std::string sandBags = MakeSolver(folder, "QOVA2D1", true);
  MakeSolver(folder, "Locked", false);
  fs::create_directory(folder.File("Folder"));

  EXPECT_EQ(SolverProgram(solver, kRunFlowFromRest), solver);
  EXPECT_EQ(SolverProgram(solver, kRunWithSandBags), sandBags);
  EXPECT_EQ(SolverProgram("", kRunFlowFromRest), "");
  EXPECT_EQ(SolverProgram("QOVA2D", kRunFlowFromRest), "") << "relative";
  EXPECT_EQ(SolverProgram(folder.File("Missing"), kRunFlowFromRest), "");
  EXPECT_EQ(SolverProgram(folder.File("Locked"), kRunFlowFromRest), "") << "not executable";
  EXPECT_EQ(SolverProgram(folder.File("Folder"), kRunFlowFromRest), "");
}

TEST_F(SolverHandOver, FirstRunFromRestWritesCaseRegistersCopiesAndStartsInTheCaseFolder) {
  // The solver lives in a folder of its own, so the check of the working folder can tell the case
  // folder from the folder of the program.
  CTempFolder solvers;
  const std::string solver = MakeSolver(solvers, "QOVA2D", true);
  WriteInput(".ldk", "dikes");
  WriteInput(".flw_pmt", "flow");
  WriteInput(".mdw", "old intermediate");
  WriteInput(".mds", "old intermediate");

  EXPECT_EQ(HandOverToSolver(Request(FromRest(), solver), &m_caseInfo), HandOverOutcome::Started);

  EXPECT_EQ(CTempFolder::Read(m_case + "/case"), "river\r\n1\r\n0(0)\r\n1(0)\r\n0\r\n");
  // The record did not exist before; its name is built from the run number 1.
  const CRunInfo* run = m_caseInfo.GetRunByName("Run-1");
  ASSERT_NE(run, nullptr);
  EXPECT_EQ(run->runOption, 1);
  EXPECT_EQ(run->runStatus, 1);
  EXPECT_EQ(run->fromFlowRun, 0);
  // Reading the file back shows that option and status 1 reached the disk and not just the record
  // in memory.
  const FileRead<CaseInfoFileContent> cif = ReadCaseInfoFile(Stem() + ".cif");
  ASSERT_TRUE(cif.Ok());
  ASSERT_EQ(cif.record.runs.size(), 1u);
  EXPECT_EQ(cif.record.runs[0].runOption, 1);
  EXPECT_EQ(cif.record.runs[0].runStatus, 1);
  // Copies carry the stem, the run label and the extension of the input, so later edits of the
  // inputs leave the state used by this run intact.
  EXPECT_EQ(CTempFolder::Read(Stem() + "_Run-1(0).ldk"), "dikes");
  EXPECT_EQ(CTempFolder::Read(Stem() + "_Run-1(0).flw_pmt"), "flow");
  EXPECT_FALSE(fs::exists(Stem() + "_Run-1(0).nsg")) << "a missing input leaves no copy";
  EXPECT_FALSE(fs::exists(Stem() + ".mdw"));
  EXPECT_FALSE(fs::exists(Stem() + ".mds"));

  // The solver gets no arguments; the working folder is what ties the process to the case.
  ASSERT_EQ(m_platform.Processes().size(), 1u);
  const ProcessRequest& started = m_platform.Processes()[0];
  EXPECT_EQ(started.executable, solver);
  EXPECT_TRUE(started.arguments.empty());
  EXPECT_EQ(started.workingFolder, m_case);
  EXPECT_TRUE(started.detached);
  EXPECT_TRUE(m_platform.Messages().empty());
}

TEST_F(SolverHandOver, ContinuedRunsReuseTheirRecordAndKeepNoOldOrigin) {
  // Every value set here differs from what the next hand-over should store, so a field left
  // untouched would show.
  CRunInfo* old = m_caseInfo.AddRun(4, "Run-4");
  old->SetRunOption(4);
  old->SetFromFlowRun(2);
  old->SetFromSedimentRun(2);
  old->SetRunStatus(3);

  // The empty program path means nothing is started, but the record is updated before that point.
  // The result is not looked at, as this test is about the record.
  HandOverToSolver(Request(Continuing(kRunSedimentFromFlow, "3(1)", "4(3)", 4, "3"), ""),
                   &m_caseInfo);

  EXPECT_EQ(m_caseInfo.GetRunCount(), 1);
  const CRunInfo* run = m_caseInfo.GetRunByName("Run-4");
  EXPECT_EQ(run->runOption, 3);
  EXPECT_EQ(run->fromFlowRun, 3);
  // A sediment run that starts from a flow result has no sediment origin, so the old 2 must go
  // back to 0.
  EXPECT_EQ(run->fromSedimentRun, 0);
  EXPECT_EQ(run->runStatus, 1);

  // The pointer fetched above is used again after this call, which holds only because the record
  // is changed in place and not replaced.
  HandOverToSolver(Request(Continuing(kRunContinueSediment, "3(1)", "4(3)", 4, "3"), ""),
                   &m_caseInfo);
  EXPECT_EQ(run->runOption, 4);
  EXPECT_EQ(run->fromFlowRun, 3);
  EXPECT_EQ(run->fromSedimentRun, 3);
  EXPECT_EQ(CTempFolder::Read(m_case + "/case"), "river\r\n4\r\n3(1)\r\n4(3)\r\n0\r\n");
}

TEST_F(SolverHandOver, FailedStartKeepsWhatWasWrittenAndTheIntermediateResultsAreGone) {
  WriteInput(".nsg", "strings");
  WriteInput(".mdw", "old");
  // Has no effect on the first hand-over, whose missing program is turned down before the platform
  // is asked. It decides the second one.
  m_platform.SetProcessResult(false);
  CTempFolder solvers;

  EXPECT_EQ(HandOverToSolver(Request(FromRest(), solvers.File("none")), &m_caseInfo),
            HandOverOutcome::StartFailed);
  EXPECT_TRUE(m_platform.Processes().empty()) << "a missing solver is never started";
  EXPECT_TRUE(fs::exists(m_case + "/case"));
  EXPECT_TRUE(fs::exists(Stem() + ".cif"));
  EXPECT_EQ(CTempFolder::Read(Stem() + "_Run-1(0).nsg"), "strings");
  EXPECT_FALSE(fs::exists(Stem() + ".mdw"));

  // With a valid program the request reaches the platform, and its refusal gives the same outcome
  // as a missing file.
  const std::string solver = MakeSolver(solvers, "QOVA2D", true);
  EXPECT_EQ(HandOverToSolver(Request(FromRest(), solver), &m_caseInfo),
            HandOverOutcome::StartFailed)
      << "the platform refused the start";
}

TEST_F(SolverHandOver, UnwritableCaseFileStopsBeforeAnythingElse) {
  // A directory named "case" makes the very first write fail. The old .mdw file must survive, as
  // no new run will replace its results.
  fs::create_directory(m_case + "/case");
  WriteInput(".nsg", "strings");
  WriteInput(".mdw", "old");

  EXPECT_EQ(HandOverToSolver(Request(FromRest(), ""), &m_caseInfo),
            HandOverOutcome::CaseFileRefused);
  EXPECT_EQ(m_caseInfo.GetRunCount(), 0);
  EXPECT_FALSE(fs::exists(Stem() + ".cif"));
  EXPECT_FALSE(fs::exists(Stem() + "_Run-1(0).nsg"));
  EXPECT_TRUE(fs::exists(Stem() + ".mdw"));
  EXPECT_TRUE(m_platform.Processes().empty());
}
