// The run commands over a real project in a temporary folder: the run dialog and the wizard are
// a recording host, the solver a file the test makes and the scripted platform records starting.

#include "view/RunCommands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ActivationFixture.h"
#include "DisplayFamilies.h"
#include "FakeViewSurface.h"
#include "MemoryTreeControl.h"
#include "RecordingSectionBar.h"
#include "SettingsScope.h"
#include "TempFolder.h"
#include "TestPlatform.h"
#include "formats/CaseInfoFile.h"
#include "formats/NodeStringFile.h"
#include "model/CaseData.h"
#include "model/GlobalSettings.h"
#include "model/NodeStringGroup.h"
#include "project/ProjectList.h"
#include "project/SolverHandOver.h"
#include "view/CommandIds.h"
#include "view/CommandRouter.h"
#include "view/CrossSectionCommands.h"
#include "view/RunHost.h"
#include "view/ViewContext.h"
#include "view/ViewState.h"

namespace {

namespace fs = std::filesystem;

// The actions append a short text to one list, so a test can compare both which host calls a
// command made and their order. The questions, HasWizard, WizardKind and WizardStep, leave no
// entry; they answer from fields that the test sets.
class CRecordingRunHost : public IRunHost {
 public:
  std::optional<RunChoice> RunSimulationDialog(const std::string& projectName,
                                               CProject* project) override {
    // A null project shows up in the recorded text, so a test that expects plain "run dialog
    // river" also checks that the command passed a project.
    calls.push_back("run dialog " + projectName + (project ? "" : " without project"));
    return choice;
  }
  void RunCaseProperties(CProject*, const std::string& projectName, int caseNumber) override {
    calls.push_back("properties " + projectName + " " + std::to_string(caseNumber));
  }
  void OnUndo() override { calls.push_back("undo"); }
  bool HasWizard() const override { return wizard; }
  void OpenWizard() override {
    calls.push_back("open wizard");
    // The flag makes the next HasWizard answer true, so a second wizard command meets an open
    // wizard; DestroyWizard takes it back.
    wizard = true;
  }
  void FocusWizard() override { calls.push_back("focus wizard"); }
  void DestroyWizard() override {
    calls.push_back("destroy wizard");
    wizard = false;
  }
  int WizardKind() const override { return kind; }
  int WizardStep() const override { return step; }
  void UpdateWizardStepStatus() override { calls.push_back("wizard status"); }
  void CloseHistoryPlayer() override { calls.push_back("close history"); }
  void CloseDataProbe() override { calls.push_back("close probe"); }

  // Empty until a test fills it, which the command sees as a cancelled dialog. It isn't used up by
  // a call, so repeated runs get the same answer.
  std::optional<RunChoice> choice;
  bool wizard = false;
  int kind = 0, step = 0;
  std::vector<std::string> calls;
};

// Flow and sediment get the same pair of labels, start "0(0)" and run "1(0)"; the other members
// keep their defaults. The labels return in the text of the case file that the tests compare.
RunChoice FromRest() {
  RunChoice choice;
  choice.flowStartLabel = choice.sedimentStartLabel = "0(0)";
  choice.flowRunLabel = choice.sedimentRunLabel = "1(0)";
  return choice;
}

// Members are built in the order they are declared, and later ones hold references or pointers to
// earlier ones: settings is bound through m_scope, context points at settings, store, projects and
// surface, and commands needs save, families, sections and host. Keep that order when adding a
// member.
class RunCommandsTest : public testing::Test {
 protected:
  RunCommandsTest()
      : settings(*m_scope), projects(&store), context{&settings, &store,   &projects,
                                                      nullptr,   &surface, nullptr} {
    settings.projectBasePath = folder.File("river");
    settings.dataLoaded = 1;
    settings.caseNumber = 1;
    settings.meshRunName = "Case-1";
    state.m_strProjectName = "river";
    // Both case folders are made here, each with an empty mesh file, before the project is added
    // and its tree rebuilt, because the tests look up Case-1 and Case-2 by name afterwards.
    for (const char* file : {"river.geo", "river_Case-1/river.geo", "river_Case-2/river.geo"}) {
      fs::create_directories(fs::path(folder.File(file)).parent_path());
      folder.Write(file, "");
    }
    projects.AddProject(settings.projectBasePath, settings.projectBasePath);
    Project().SetProjectTreePanel(&fileView);
    Project().RebuildProjectTree();
    sections.SetBar(&bar);
    commands.Register(router);
  }

  CProject& Project() { return *projects.GetProject(settings.projectBasePath); }
  std::string CaseFile(const std::string& name) const {
    return folder.File("river_Case-1/" + name);
  }
  // Writes a script that does nothing, makes it executable and enters its path in the solver's
  // profile setting. ExpectProcesses tells the platform that a start is intended; tests of a
  // failing start leave this method out.
  void InstallSolver() {
    const std::string solver = folder.Write("QOVA2D", "#!/bin/true\n");
    fs::permissions(solver, fs::perms::owner_all, fs::perm_options::replace);
    platform.SetString(kSolverProfileSection, kSolverProfileKey, solver);
    platform.ExpectProcesses();
  }
  // After a run the XY plot starts over at the hydrographs; the display then shows the bed,
  // once.
  void ExpectShownAfterRuns(int runs) const {
    EXPECT_EQ(bar.GetDataTypeSelection(), CCrossSectionCommands::kFlowHydrograph);
    // The surface counts over the whole test, so a test that runs three times passes 1, 2 and 3:
    // one redraw for each run.
    EXPECT_EQ(surface.redraws, runs);
    EXPECT_EQ(settings.variableName, "Initial Bed Elevation");
  }

  CTestPlatform platform;
  CTempFolder folder;
  CSettingsScope m_scope;
  CGlobalSettings& settings;
  CCaseDataList store;
  CProjectList projects;
  CMemoryTreeControl fileView;
  CViewState state;
  CEditCounters counters;
  CFakeViewSurface surface;
  CViewContext context;
  CRecordingRunHost host;
  CDisplayFamilies families{context, state};
  CToolState toolState;
  CCaseSave save{context, state, toolState, counters, families.display, host};
  CRecordingSectionBar bar;
  CCrossSectionCommands sections{context, state};
  CRunCommands commands{context, state, save, families.reload, families.display, sections, host};
  CCommandRouter router;
};

}  // namespace

// The solver is installed, so the missing process comes from the cancelled dialog and not from a
// start that failed.
TEST_F(RunCommandsTest, CancelledDialogWritesNothing) {
  InstallSolver();
  router.Execute(kRunSimulation);
  EXPECT_EQ(host.calls, std::vector<std::string>{"run dialog river"});
  EXPECT_FALSE(fs::exists(CaseFile("case")));
  EXPECT_TRUE(platform.Processes().empty());
}

TEST_F(RunCommandsTest, RunFromRestStartsTheSolverAndShowsTheCaseWithoutResults) {
  InstallSolver();
  host.choice = FromRest();
  // The flag, the stages and the variable names start from values that differ from the expected
  // ones; otherwise the checks below would pass even if the run reset nothing.
  settings.projectMigrated = 1;
  settings.flowResultStage = 3;
  settings.sedimentResultStage = 3;
  settings.wqResultStage = 1;
  settings.chemResultStage = 3;
  settings.cohesiveResultStage = 1;
  settings.variableName = "Water Depth";
  settings.variableParent = "Layer Thickness";

  commands.OnRunSimulation();

  EXPECT_EQ(CTempFolder::Read(CaseFile("case")), "river\r\n1\r\n0(0)\r\n1(0)\r\n0\r\n");
  ASSERT_EQ(platform.Processes().size(), 1u);
  // The solver starts in the case's own folder, where the case file was written, not in the
  // project's folder.
  EXPECT_EQ(platform.Processes()[0].workingFolder, folder.File("river_Case-1"));
  EXPECT_TRUE(platform.Messages().empty());
  EXPECT_EQ(host.calls, std::vector<std::string>{"run dialog river"});
  ExpectShownAfterRuns(1);
  EXPECT_EQ(settings.projectMigrated, 0);
  for (int stage : {settings.flowResultStage, settings.sedimentResultStage, settings.wqResultStage,
                    settings.chemResultStage, settings.cohesiveResultStage})
    EXPECT_EQ(stage, 0);
  EXPECT_TRUE(settings.variableParent.empty());
  const CCaseInfo* caseInfo = Project().FindCaseByName("Case-1");
  ASSERT_NE(caseInfo, nullptr);
  // The run is entered twice: in the case held in memory and in river.cif, which must be readable
  // again.
  EXPECT_EQ(caseInfo->Runs().GetCount(), 1);
  EXPECT_TRUE(ReadCaseInfoFile(CaseFile("river.cif")).Ok());
}

TEST_F(RunCommandsTest, FailedStartIsReportedAndTheViewIsStillRefreshed) {
  host.choice = FromRest();
  // Three ways to have no solver: an empty setting, a bare name without a folder, and a full path
  // at which no file exists.
  const std::string solvers[] = {"", "QOVA2D", folder.File("missing")};
  for (std::size_t n = 0; n < std::size(solvers); ++n) {
    SCOPED_TRACE(solvers[n]);
    platform.SetString(kSolverProfileSection, kSolverProfileKey, solvers[n]);
    host.calls.clear();
    // Set to a value other than the hydrograph's, so that the selection checked below must come
    // from this pass.
    bar.selection = -1;
    platform.ExpectNotice();
    commands.OnRunSimulation();
    // Messages pile up over the passes, unlike host.calls, which is cleared. Pass n therefore
    // finds n + 1 messages and its own at index n.
    ASSERT_EQ(platform.Messages().size(), n + 1);
    EXPECT_EQ(platform.Messages()[n].text, "Could not run the QOVA2D model.");
    EXPECT_EQ(platform.Messages()[n].caption, "QOVA_GUI-QOVA2D Model Run Error");
    EXPECT_EQ(platform.Messages()[n].icon, MessageIcon::Exclamation);
    EXPECT_EQ(host.calls.size(), 1u);
    ExpectShownAfterRuns(static_cast<int>(n) + 1);
    // The case file is written before the solver is tried, and a failed start leaves it in place.
    EXPECT_TRUE(fs::exists(CaseFile("case")));
  }
  EXPECT_TRUE(platform.Processes().empty());
}

TEST_F(RunCommandsTest, UnwritableCaseFileStopsTheCommand) {
  InstallSolver();
  host.choice = FromRest();
  // A folder that already has the name "case" keeps a file of that name from being opened for
  // writing, without relying on permissions.
  fs::create_directory(CaseFile("case"));
  platform.ExpectNotice();
  commands.OnRunSimulation();
  ASSERT_EQ(platform.Messages().size(), 1u);
  EXPECT_EQ(platform.Messages()[0].text,
            "The \"case\" file may be write protected or used by other application.");
  EXPECT_EQ(platform.Messages()[0].caption, "QOVA_GUI-File Save Error");
  EXPECT_EQ(host.calls, std::vector<std::string>{"run dialog river"});
  EXPECT_TRUE(platform.Processes().empty());
  // The command ends at the failed write: no solver is started and no run information file
  // appears.
  EXPECT_FALSE(fs::exists(CaseFile("river.cif")));
}

// The File View may have left another case's number in the settings: the run still belongs to
// the case shown.
TEST_F(RunCommandsTest, RunBelongsToTheCaseShownWhateverCaseNumberTheSettingsHold) {
  InstallSolver();
  host.choice = FromRest();
  // Only the number moves to the second case; meshRunName still says Case-1, and the run is
  // expected there.
  settings.caseNumber = 2;
  commands.OnRunSimulation();
  EXPECT_TRUE(fs::exists(CaseFile("river.cif")));
  EXPECT_FALSE(fs::exists(folder.File("river_Case-2/river.cif")));
  EXPECT_FALSE(fs::exists(folder.File("river_Case-2/case")));
  EXPECT_EQ(Project().FindCaseByName("Case-1")->Runs().GetCount(), 1);
  EXPECT_EQ(Project().FindCaseByName("Case-2")->Runs().GetCount(), 0);
}

// The two numbers differ so that the commands can be told apart: kRunProperties takes caseNumber,
// 1, and kRunCaseProperties takes treeCaseNumber, 2.
TEST_F(RunCommandsTest, PropertiesOpenTheCurrentCaseOrTheFileViewsCase) {
  settings.caseNumber = 1;
  settings.treeCaseNumber = 2;
  router.Execute(kRunProperties);
  router.Execute(kRunCaseProperties);
  EXPECT_EQ(host.calls, (std::vector<std::string>{"properties river 1", "properties river 2"}));
}

TEST_F(RunCommandsTest, WizardOpensOnceAndClosesTheOtherModelessDialogs) {
  router.Execute(kSimulationWizard);
  router.Execute(kSimulationWizard);
  // The first command finds no wizard and opens one; the second finds it open and only brings it
  // to the front. Both close the other two dialogs first.
  EXPECT_EQ(host.calls, (std::vector<std::string>{"close history", "close probe", "open wizard",
                                                  "close history", "close probe", "focus wizard"}));
  host.calls.clear();
  commands.RefreshWizard();
  EXPECT_EQ(host.calls, (std::vector<std::string>{"focus wizard", "wizard status"}));
  // Closing must leave HasWizard false, or the refresh below would record a focus and a status
  // call again.
  EXPECT_EQ(commands.OnWizardClose(), 0);
  host.calls.clear();
  commands.RefreshWizard();
  EXPECT_TRUE(host.calls.empty()) << "no wizard, nothing to tell";
}

TEST_F(RunCommandsTest, WizardStepRunsItsMenuCommandsWhenBuiltAndEnabled) {
  std::vector<int> ran;
  // The handlers only note their id. The id is captured by value because the loop variable is gone
  // when they run.
  for (int id : {kSetFlowParameters, kDefineRectangularRegion, kSetSedimentParameters})
    router.Register(id, [&ran, id] { ran.push_back(id); });
  // The command has a handler, but its update function disables it, so step 4 of kind 0 must leave
  // the list empty.
  router.Register(
      kRunSimulation, [&ran] { ran.push_back(kRunSimulation); },
      [](CCmdUI& ui) { ui.Enable(false); });
  host.wizard = true;
  const struct {
    int kind, step;
    std::vector<int> ran;
  } cases[] = {
      {0,
       1,
       {kDefineRectangularRegion}},  // Set Flow I.C. is not built: only the rectangle tool follows
      {0, 2, {kSetFlowParameters}},
      {0, 4, {}},  // disabled
      {1, 1, {}},  // no command
      {1, 5, {kSetSedimentParameters}},
      {0, 0, {}},  // no step chosen
      {0, 6, {}},  // out of the kind's range
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.step));
    ran.clear();
    host.kind = c.kind;
    host.step = c.step;
    EXPECT_EQ(commands.OnWizardStep(), 0);
    EXPECT_EQ(ran, c.ran);
  }
  // Kind is still 0 from the last case, and step 2 of kind 0 ran kSetFlowParameters above, so an
  // empty list can only be due to the missing wizard.
  host.wizard = false;
  host.step = 2;
  ran.clear();
  commands.OnWizardStep();
  EXPECT_TRUE(ran.empty()) << "without a wizard there is no step";
}

namespace {

// A run over a case the activation has shown, with the families the run holds.
class RunOverAShownCase : public ActivationTest {
 protected:
  RunOverAShownCase() {
    settings.caseNumber = 1;
    WriteMesh(folder.File("river_Case-1/river.geo"), Mesh2D(3, 3));
    // Activation returns 1 on success here. The check is an EXPECT because the fatal assertions of
    // GoogleTest can't be used in a constructor.
    EXPECT_EQ(activation.ActivateDataSet(1, WriteMesh(GeometryPath(), Mesh2D(3, 3)), 1), 1);
    const std::string solver = folder.Write("QOVA2D", "#!/bin/true\n");
    fs::permissions(solver, fs::perms::owner_all, fs::perm_options::replace);
    platform.SetString(kSolverProfileSection, kSolverProfileKey, solver);
    platform.ExpectProcesses();
    host.choice = FromRest();
  }

  // The base fixture's context, state, caseSave, reload and display exist before these members are
  // built, and host comes before the commands that refer to it.
  CRecordingRunHost host;
  CCrossSectionCommands sections{context, state};
  CRunCommands commands{context, state, caseSave, reload, display, sections, host};
};

}  // namespace

// After a run the boundary strings are read again from the case folder, where the run keeps
// its own copies, not from beside the project.
TEST_F(RunOverAShownCase, RunReadsTheBoundaryStringsOfTheCaseFolder) {
  NodeStringFileContent strings;
  NodeStringRecord inlet;
  inlet.kind = 1;
  inlet.I2 = 1;
  strings.strings = {inlet};
  // The strings are written after the constructor has activated the case, so the group checked
  // below comes from reading them during the run.
  ASSERT_TRUE(WriteNodeStringFile(CaseFile(".nsg"), strings).Ok());

  commands.OnRunSimulation();

  EXPECT_EQ(state.m_strNodeStringFile, CaseFile(".nsg"));
  // Stops the test on a null group, since the next line dereferences it. The one segment expected
  // there is the single inlet record.
  ASSERT_NE(state.m_pBoundaryGroup, nullptr);
  EXPECT_EQ(state.m_pBoundaryGroup->GetSegmentCount(), 1);
}
