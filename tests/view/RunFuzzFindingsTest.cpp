// The inputs with which fuzzing broke the Run Simulation command, replayed through the command
// with the dialog's own logic standing in for its window: the case folder holds the results
// files of the input when the project is opened, the input's option is chosen and Start
// Simulation pressed.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "DisplayFamilies.h"
#include "MemoryTreeControl.h"
#include "MessageExpectations.h"
#include "SettingsScope.h"
#include "TempFolder.h"
#include "TestPlatform.h"
#include "dialogs/RunSimulationValues.h"
#include "formats/CaseInfoFile.h"
#include "formats/ModelParameterSet.h"
#include "model/CaseData.h"
#include "model/CaseInfo.h"
#include "model/GlobalSettings.h"
#include "project/ProjectList.h"
#include "project/SolverHandOver.h"
#include "view/CommandIds.h"
#include "view/CommandRouter.h"
#include "view/CrossSectionCommands.h"
#include "view/EditCounters.h"
#include "view/RunCommands.h"
#include "view/RunHost.h"
#include "view/ViewContext.h"
#include "view/ViewState.h"

namespace {

namespace fs = std::filesystem;

std::string ReadWhole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << "missing " << path;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The window of the dialog is left out; its logic chooses and checks as the window lets it.
class CDialogLogicRunHost : public IRunHost {
 public:
  std::optional<RunChoice> RunSimulationDialog(const std::string& projectName,
                                               CProject* project) override {
    CRunSimulationValues dialog(projectName, project);
    dialog.OnInitDialog();
    optionTaken = dialog.OnSelchangeSimulationOption(option);
    newRunNumber = dialog.NewRunNumber();
    if (!dialog.OnOK()) return std::nullopt;
    return dialog.Choice();
  }
  void RunCaseProperties(CProject*, const std::string&, int) override {}
  void OnUndo() override {}
  bool HasWizard() const override { return false; }
  void OpenWizard() override {}
  void FocusWizard() override {}
  void DestroyWizard() override {}
  int WizardKind() const override { return 0; }
  int WizardStep() const override { return 0; }
  void UpdateWizardStepStatus() override {}
  void CloseHistoryPlayer() override {}
  void CloseDataProbe() override {}

  int option = 0;
  bool optionTaken = false;
  int newRunNumber = 0;
};

// The project "river" with a 2 x 2 case mesh, every node wet, and a solver that starts. A plain
// class, not a fixture: the core program's findings share the suite name.
class CRunFinding {
 public:
  CRunFinding()
      : settings(*m_scope), projects(&store), context{&settings, &store,  &projects,
                                                      nullptr,   nullptr, nullptr} {
    settings.projectBasePath = folder.File("river");
    settings.dataLoaded = 1;
    settings.caseNumber = 1;
    settings.meshRunName = "Case-1";
    settings.geoHeaderCount = 2;
    settings.levelCount = 0;
    state.m_strProjectName = "river";
    fs::create_directory(CaseFile(""));
    const std::string solver = folder.Write("QOVA2D", "#!/bin/true\n");
    fs::permissions(solver, fs::perms::owner_all, fs::perm_options::replace);
    platform.SetString(kSolverProfileSection, kSolverProfileKey, solver);
    platform.ExpectProcesses();
    commands.Register(router);
  }

  // Run Simulation, with the refusal of the input's option answered.
  void StartSimulation() {
    platform.ExpectNotice();
    router.Execute(kRunSimulation);
  }

  std::string CaseFile(const std::string& name) const {
    return folder.File("river_Case-1/" + name);
  }

  // The input's files go into the case folder before the project is opened, so that the case
  // scan meets them as the command does; the input's option is the one chosen.
  void Replay(const std::string& id) {
    const fs::path input = fs::path(QOVA_TEST_DATA) / "fuzz" / id;
    for (const fs::directory_entry& file : fs::directory_iterator(input)) {
      const std::string name = file.path().filename().string();
      if (name == "option")
        host.option = std::stoi(ReadWhole(file.path()));
      else
        folder.Write("river_Case-1/" + name, ReadWhole(file.path()));
    }
    folder.Write("river.geo", "");
    folder.Write("river_Case-1/river.geo",
                 "2\t2\n"
                 "0.0\t0.0\t10.5\t5.0\t0\t0.03\n1.0\t0.0\t10.5\t5.25\t0\t0.03\n"
                 "0.0\t1.0\t10.25\t4.5\t0\t0.03\n1.0\t1.0\t10.25\t4.75\t0\t0.03\n");
    projects.AddProject(settings.projectBasePath, settings.projectBasePath);
    CProject& project = *projects.GetProject(settings.projectBasePath);
    project.SetProjectTreePanel(&fileView);
    project.RebuildProjectTree();
    store.AddCaseData(settings.projectBasePath, 0);
    ASSERT_EQ(project.LoadMesh(CaseFile("river.geo"), settings.projectBasePath), 1);
    project.ModelParameters().caseName = "river";
    project.ModelParameters().caseFolder = CaseFile("");
  }

  // Every input names a run far past the case's: the option that needs an earlier result is
  // refused, and the run from rest is started as the case's first run.
  void ExpectTheFirstRunFromRest() {
    EXPECT_FALSE(host.optionTaken);
    EXPECT_EQ(host.newRunNumber, 1);
    ASSERT_EQ(platform.Messages().size(), 1u);
    ExpectMessage(platform, 0,
                  "No Flow Results are available !\n Please run a flow simulation from rest "
                  "first!",
                  "QOVA_GUI-Simulation Error");
    EXPECT_EQ(platform.Processes().size(), 1u);
    EXPECT_EQ(CTempFolder::Read(CaseFile("case")), "river\r\n1\r\n0(0)\r\n1(0)\r\n0\r\n");
    const FileRead<CaseInfoFileContent> cif = ReadCaseInfoFile(CaseFile("river.cif"));
    ASSERT_TRUE(cif.Ok());
    EXPECT_EQ(cif.record.runCount, 1);
    EXPECT_LT(fs::file_size(CaseFile("river.cif")), 1024u);
    CCaseInfo* caseInfo = projects.GetProject(settings.projectBasePath)->FindCaseByName("Case-1");
    ASSERT_NE(caseInfo, nullptr);
    EXPECT_EQ(caseInfo->GetRunCount(), 1);
    EXPECT_NE(caseInfo->GetRunByName("Run-1"), nullptr);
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
  CViewContext context;
  CDialogLogicRunHost host;
  CDisplayFamilies families{context, state};
  CToolState toolState;
  CCaseSave save{context, state, toolState, counters, families.display, host};
  CCrossSectionCommands sections{context, state};
  CRunCommands commands{context, state, save, families.reload, families.display, sections, host};
  CCommandRouter router;
};

}  // namespace

// N3
TEST(FuzzFindings, RunNumberOfTheLargestIntIsNoRunOfTheCase) {
  CRunFinding finding;
  ASSERT_NO_FATAL_FAILURE(finding.Replay("N3"));
  finding.StartSimulation();
  finding.ExpectTheFirstRunFromRest();
}

// N4
TEST(FuzzFindings, RunNumberTenMillionWritesNoTenMillionRunRecords) {
  CRunFinding finding;
  ASSERT_NO_FATAL_FAILURE(finding.Replay("N4"));
  finding.StartSimulation();
  finding.ExpectTheFirstRunFromRest();
}
