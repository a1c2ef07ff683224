// The simulation wizard's logic over small case folders on disk: the step tables and what each
// status reads of the case, the instruction texts, the commands of each step, and the rules of
// a click, a double click, "Next >>" and "<< Back".

#include "dialogs/WizardSteps.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "SettingsScope.h"
#include "TempFolder.h"
#include "formats/ModelParameterSet.h"
#include "model/CaseData.h"
#include "project/Project.h"
#include "project/ProjectList.h"
#include "view/CommandIds.h"

namespace {

// A kind is the zero-based index that WizardStepRows, WizardStepCommands and WizardInstruction
// take. The tests use 4, 5 and -1 as kinds outside this range.
constexpr int kFlow = 0;
constexpr int kSediment = 1;
constexpr int kWaterQuality = 2;
constexpr int kChemical = 3;

// The last step of each of the four kinds shows this same text, so the instruction table below
// refers to it four times.
const std::string kRunText =
    "1.Select 'Run Simulations...' in 'Simulation' menu.\n2.Or select the 3rd button on "
    "'Simulation' toolbar.";

// A project "river" with its case folder "river_Case-1", open in the project list.
class WizardSteps : public testing::Test {
 protected:
  // The base path has to be set before CaseFolder() is called, because the folder's name is built
  // from it. The settings and the project list get the same path, which is how the wizard finds
  // the open project of the current case.
  WizardSteps() {
    basePath = folder.File("river");
    settings->projectBasePath = basePath;
    settings->meshRunName = "Case-1";
    std::filesystem::create_directories(CaseFolder());
    projects.AddProject(basePath, basePath + ".qova");
  }

  // Follows the current value of basePath, so a test that changes basePath gets another folder
  // from here on. For case "Case-2" the result ends in "river_Case-2".
  std::string CaseFolder(const std::string& caseName = "Case-1") const {
    return basePath + "_" + caseName;
  }
  // The stream is a temporary that is closed at the end of the statement, so the file is complete
  // on disk before a status is read. A missing folder is not created here; the caller has to make
  // it first.
  void Touch(const std::string& name, const std::string& caseName = "Case-1") const {
    std::ofstream(CaseFolder(caseName) + "/" + name) << "1\n";
  }
  CProject& Project() { return *projects.GetProject(basePath); }
  // Makes the case data with id 0 on first use. A test that never comes here runs with a project
  // that has no case data, and a call after RemoveById(0) would bring the data back.
  CCaseData& MainCaseData() {
    if (!store.GetCaseData(0)) store.AddCaseData(basePath, 0);
    return *store.GetCaseData(0);
  }
  // The number given to the group is one more than the count so far, so the first group gets 1 and
  // the second 2. The reference belongs to the case data and must not be used once that is
  // removed.
  CNodeStringGroup& Group(const std::string& name) {
    MainCaseData().AddNodeStringGroup(name, MainCaseData().GetNodeStringGroupCount() + 1);
    return *MainCaseData().GetNodeStringGroup(name);
  }

  // Asks the free function anew at each call, so a change on disk or in the project shows at once.
  // A CWizardSteps, by contrast, keeps its rows until it is refreshed.
  std::vector<std::string> Statuses(int kind) {
    std::vector<std::string> statuses;
    for (const WizardStepRow& row : WizardStepRows(kind, &*settings, &projects))
      statuses.push_back(row.status);
    return statuses;
  }
  // Steps count from 1 while the vector counts from 0. A step outside the table gives "(no step)",
  // so a wrong table length fails as a readable mismatch instead of reading past the end.
  std::string Status(int kind, int step) {
    const std::vector<std::string> statuses = Statuses(kind);
    return step >= 1 && step <= static_cast<int>(statuses.size()) ? statuses[step - 1]
                                                                  : "(no step)";
  }

  CTempFolder folder;
  CSettingsScope settings;
  std::string basePath;
  // Has to stay above the project list, which takes its address: members are built in this order
  // and destroyed in reverse, so the store outlives the list.
  CCaseDataList store;
  CProjectList projects{&store};
};

// The part of a WizardStepRow that does not depend on the case. The status is left out so that the
// tables can be compared without a project or a folder.
struct TableRow {
  int number;
  int icon;
  std::string text;
};

// Passes null for both settings and projects: the rows of a kind are listed even when there is no
// case to look at, and just their statuses depend on one.
std::vector<TableRow> TableOf(int kind) {
  std::vector<TableRow> table;
  for (const WizardStepRow& row : WizardStepRows(kind, nullptr, nullptr))
    table.push_back({row.number, row.icon, row.text});
  return table;
}

// Needed by the comparison of two vectors in EXPECT_EQ. It stands in the namespace of TableRow
// because std::vector's own operator finds it through the type of its elements.
bool operator==(const TableRow& a, const TableRow& b) {
  return a.number == b.number && a.icon == b.icon && a.text == b.text;
}

}  // namespace

TEST_F(WizardSteps, EachKindListsItsStepsWithTheirNumbersPicturesAndTexts) {
  EXPECT_EQ(TableOf(kFlow), (std::vector<TableRow>{
                                {1, 0, "Set Flow Initial Conditions."},
                                {2, 1, "Set Flow Parameters."},
                                {3, 4, "Set Inlet/Outlet Boundary Conditions."},
                                {4, 7, "Run Flow Simulations."},
                            }));
  EXPECT_EQ(TableOf(kSediment), (std::vector<TableRow>{
                                    {1, 8, "Run Flow Simulation."},
                                    {2, 2, "Define Size Classes and Set Sediment Parameters."},
                                    {3, 3, "Set Sediment Boundary Condition Files."},
                                    {4, 4, "Set Sediment Inlet Boundary Condition."},
                                    {5, 2, "Set Sediment Bed Samples."},
                                    {6, 6, "Set Bed Material Properties."},
                                    {7, 7, "Run Sediment Simulations."},
                                }));
  EXPECT_EQ(TableOf(kWaterQuality), (std::vector<TableRow>{
                                        {1, 8, "Run Flow Simulation."},
                                        {2, 8, "Set Water Quality Parameters."},
                                        {3, 4, "Set Water Quality Inlet Boundary Condition."},
                                        {4, 7, "Run Water Quality Simulations."},
                                    }));
  EXPECT_EQ(TableOf(kChemical), (std::vector<TableRow>{
                                    {1, 8, "Run Flow Simulation."},
                                    {2, 8, "Set Chemical Parameters."},
                                    {3, 4, "Set Chemical Inlet Boundary Condition."},
                                    {4, 5, "Set Chemical Spill."},
                                    {5, 7, "Run Chemical Simulations."},
                                }));
  // A kind outside 0 to 3 gives an empty table rather than an error.
  EXPECT_TRUE(TableOf(4).empty());
  EXPECT_TRUE(TableOf(-1).empty());
}

// For an unknown kind the answer is 7 although its table is empty, so the last step must not be
// taken for the number of rows there.
TEST_F(WizardSteps, TheLastStepIsThatOfTheKindsTableAndSevenForAnyOtherKind) {
  EXPECT_EQ(WizardLastStep(kFlow), 4);
  EXPECT_EQ(WizardLastStep(kSediment), 7);
  EXPECT_EQ(WizardLastStep(kWaterQuality), 4);
  EXPECT_EQ(WizardLastStep(kChemical), 5);
  EXPECT_EQ(WizardLastStep(4), 7);
  EXPECT_EQ(WizardLastStep(-1), 7);
}

// Three statuses are told apart: "Available", "Missing" and an empty text for a step that leaves
// nothing to look for, such as running the simulation or setting the bed material. Flow's first
// step is available without any file.
TEST_F(WizardSteps, ANewCaseHasOnlyItsInitialConditionsAndNoStepWithoutTraceHasAStatus) {
  EXPECT_EQ(Statuses(kFlow), (std::vector<std::string>{"Available", "Missing", "Missing", ""}));
  EXPECT_EQ(Statuses(kSediment), (std::vector<std::string>{"Missing", "Missing", "Missing",
                                                           "Missing", "Missing", "", ""}));
  EXPECT_EQ(Statuses(kWaterQuality),
            (std::vector<std::string>{"Missing", "Missing", "Missing", ""}));
  EXPECT_EQ(Statuses(kChemical),
            (std::vector<std::string>{"Missing", "Missing", "Missing", "Missing", ""}));
}

// Parameter files need the project name followed directly by the ending, in the same letter case.
// A flow result needs the project name in front, ".flw" at the very end and something between
// them: "riverRun.flw" counts, while "river.flw" does not.
TEST_F(WizardSteps, AFileOfTheCaseFolderMakesItsStepAvailableByItsExactName) {
  struct Case {
    int kind, step;
    std::string file;
    const char* status;
  };
  const Case cases[] = {
      {kFlow, 2, "river.flw_pmt", "Available"},
      {kFlow, 2, "river.ph_pmt", "Available"},
      {kFlow, 2, "river.flw_pmt0", "Missing"},
      {kFlow, 3, "river.nsg", "Available"},
      {kFlow, 3, "RIVER.nsg", "Missing"},
      {kFlow, 3, "river.nsg.bak", "Missing"},
      {kSediment, 1, "river_Run-1(0).flw", "Available"},
      {kSediment, 1, "riverRun.flw", "Available"},
      // A run's copy of the flow parameters is no flow result.
      {kSediment, 1, "river_Run-1(0).flw_pmt", "Missing"},
      {kSediment, 1, "river.flw", "Missing"},
      {kSediment, 1, "other_Run-1(0).flw", "Missing"},
      {kSediment, 1, "river_Run-1(0).flw.old", "Missing"},
      {kSediment, 2, "river.sed_pmt", "Available"},
      {kWaterQuality, 1, "river.his", "Available"},
      {kWaterQuality, 1, "river_Run-1(0).his", "Missing"},
      {kWaterQuality, 2, "river.wq_opt", "Available"},
      {kChemical, 1, "river.his", "Available"},
      {kChemical, 2, "river.ch_opt", "Available"},
      {kChemical, 2, "river.wq_opt", "Missing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // Starts each case from an empty folder. A "river.flw_pmt" left by the first case would
    // otherwise make step 2 available for "river.flw_pmt0" as well.
    std::filesystem::remove_all(CaseFolder());
    std::filesystem::create_directories(CaseFolder());
    // Makes sure that the step is missing before the file appears, so that an "Available" below
    // can come from that file alone.
    ASSERT_EQ(Status(c.kind, c.step), "Missing");
    Touch(c.file);
    EXPECT_EQ(Status(c.kind, c.step), c.status);
  }
}

// The files here have the right names but lie in the folder of another case or beside the case
// folders. Changing the run name in the settings is enough to move the look-up to the other
// folder.
TEST_F(WizardSteps, OnlyTheCurrentCaseFolderCounts) {
  std::filesystem::create_directories(CaseFolder("Case-2"));
  Touch("river.nsg", "Case-2");
  // Lands next to "river_Case-1" under the name "river.flw_pmt", which would satisfy step 2 if it
  // were inside the case folder.
  std::ofstream(basePath + ".flw_pmt") << "1\n";
  EXPECT_EQ(Status(kFlow, 2), "Missing");
  EXPECT_EQ(Status(kFlow, 3), "Missing");
  settings->meshRunName = "Case-2";
  EXPECT_EQ(Status(kFlow, 3), "Available");
}

// Read as a wildcard, "ri[v]er*" would match "river.nsg", because "[v]" stands for "v" and "*" for
// any text. The name must therefore be compared character by character.
TEST_F(WizardSteps, AProjectNameWithPatternCharactersIsMatchedLiterally) {
  // The project list still holds the project under its old path. That does no harm here, as the
  // two steps checked depend on files and not on the project.
  basePath = folder.File("ri[v]er*");
  settings->projectBasePath = basePath;
  std::filesystem::create_directories(CaseFolder());
  Touch("river.nsg");
  // Has the literal project name in front but the ending of a parameter file, so it must not pass
  // for a flow result.
  Touch("ri[v]er*Run-1(0).flw_pmt");
  EXPECT_EQ(Status(kFlow, 3), "Missing");
  EXPECT_EQ(Status(kSediment, 1), "Missing");
  Touch("ri[v]er*.nsg");
  Touch("ri[v]er*_Run-1(0).flw");
  EXPECT_EQ(Status(kFlow, 3), "Available");
  EXPECT_EQ(Status(kSediment, 1), "Available");
}

// Steps 3 and 4 share one condition: either of the two settings is filled. The test creates
// neither path on disk, so it is the setting that counts and not the presence of the file.
TEST_F(WizardSteps, EitherSedimentBoundaryFileOfTheSettingsMakesBothBoundarySteps) {
  EXPECT_EQ(Status(kSediment, 3), "Missing");
  settings->bedloadBcFile = "/cases/river.bbc";
  EXPECT_EQ(Status(kSediment, 3), "Available");
  EXPECT_EQ(Status(kSediment, 4), "Available");
  // Emptied before the other one is set, so that the second half rests on the suspended file
  // alone.
  settings->bedloadBcFile.clear();
  settings->suspendedBcFile = "/cases/river.sbc";
  EXPECT_EQ(Status(kSediment, 3), "Available");
  EXPECT_EQ(Status(kSediment, 4), "Available");
}

// The wizard may not hold on to a parameter set between refreshes, since the project can replace
// it at any time. The status has to be read through the project at each update.
TEST_F(WizardSteps, BedSamplesAreReadFromTheParameterSetThatTheProjectHoldsNow) {
  CWizardSteps wizard(&projects);
  // Fills the rows by itself, so the test can do without OnInitDialog. Row 4 is step 5, the bed
  // samples.
  wizard.OnSelectSimulation(kSediment);
  EXPECT_EQ(wizard.Rows()[4].status, "Missing");
  Project().ModelParameters().sampleCount = 1;
  wizard.UpdateStepStatus();
  EXPECT_EQ(wizard.Rows()[4].status, "Available");
  // A mesh activation puts a new set in place of the old one.
  Project().ReplaceModelParameters();
  wizard.UpdateStepStatus();
  // The new set has no samples, so the status falls back. A wizard still looking at the old set
  // would go on reading its count of 1.
  EXPECT_EQ(wizard.Rows()[4].status, "Missing");
}

// Neither the group nor an empty string in it is enough for step 3; one of the strings must hold a
// series. The name of the series plays no part, as "SERIES_TIME" is accepted for both kinds.
TEST_F(WizardSteps, AnInletSeriesCountsOnlyWhenAStringOfItsGroupHoldsOne) {
  for (const auto& [kind, groupName] :
       {std::pair{kWaterQuality, "WQBNDSTRING"}, std::pair{kChemical, "CHBNDSTRING"}}) {
    SCOPED_TRACE(groupName);
    EXPECT_EQ(Status(kind, 3), "Missing");
    CNodeStringGroup& group = Group(groupName);
    // This first string stays without a series, so the search has to go on to the second one to
    // find it.
    group.AddSegment();
    CNodeStringSegment* inlet = group.AddSegment();
    EXPECT_EQ(Status(kind, 3), "Missing");
    inlet->dataSet->AddSeriesVariable("SERIES_TIME", 0, 3);
    EXPECT_EQ(Status(kind, 3), "Available");
  }
  // Each group answers for its own kind only.
  MainCaseData().RemoveNodeStringGroupByName("CHBNDSTRING");
  EXPECT_EQ(Status(kWaterQuality, 3), "Available");
  EXPECT_EQ(Status(kChemical, 3), "Missing");
}

// Unlike the inlet step, the spill asks for no series: an empty group is "Missing", and one string
// in it makes the step available.
TEST_F(WizardSteps, ASpillNeedsAPointDischargeInItsGroup) {
  CNodeStringGroup& discharges = Group("POINTDISCHARGE");
  EXPECT_EQ(Status(kChemical, 4), "Missing");
  discharges.AddSegment();
  EXPECT_EQ(Status(kChemical, 4), "Available");
}

// The project stays in the list while its case data is gone, so the look-up has to cope with a
// project that has no data to search for groups.
TEST_F(WizardSteps, AGroupGoneWithItsCaseDataLeavesTheStepsMissing) {
  Group("POINTDISCHARGE").AddSegment();
  // Both steps are given what would make them available, so the two "Missing" below come from the
  // removal and not from an incomplete set-up.
  Group("WQBNDSTRING").AddSegment()->dataSet->AddSeriesVariable("T", 0, 2);
  // What a mesh activation does before it loads the mesh again.
  store.RemoveById(0);
  EXPECT_EQ(Status(kChemical, 4), "Missing");
  EXPECT_EQ(Status(kWaterQuality, 3), "Missing");
}

// Rows 1 and 2 rest on the case folder and the settings and stay available. Row 4 needs the
// project of the settings' path, which is absent both from a list with another project and from a
// null list.
TEST_F(WizardSteps, WithoutAProjectTheFilesStillCountAndTheRestIsMissing) {
  Touch("river.sed_pmt");
  settings->bedloadBcFile = "/cases/river.bbc";
  // Set in the fixture's project, which is in neither list passed below. The samples therefore
  // must not be found.
  Project().ModelParameters().sampleCount = 2;
  CCaseDataList otherStore;
  CProjectList others(&otherStore);
  others.AddProject(folder.File("lake"), folder.File("lake.qova"));
  // The cast gives both entries the same type, without which the braced list could not be deduced
  // for the loop.
  for (CProjectList* list : {&others, static_cast<CProjectList*>(nullptr)}) {
    const std::vector<WizardStepRow> rows = WizardStepRows(kSediment, &*settings, list);
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[1].status, "Available");
    EXPECT_EQ(rows[2].status, "Available");
    EXPECT_EQ(rows[4].status, "Missing");
  }
  // A spill is read from the project's case data, so without a list its step is "Missing" as well.
  EXPECT_EQ(WizardStepRows(kChemical, &*settings, nullptr)[3].status, "Missing");
}

// Flow's first step stays available and its last stays empty even when there is nothing to read.
// The files in between count for nothing without a project path.
TEST_F(WizardSteps, WithoutSettingsOrAProjectPathEveryStatusButTheFirstIsMissing) {
  const std::vector<std::string> expected = {"Available", "Missing", "Missing", ""};
  std::vector<std::string> statuses;
  for (const WizardStepRow& row : WizardStepRows(kFlow, nullptr, &projects))
    statuses.push_back(row.status);
  EXPECT_EQ(statuses, expected);
  // An empty project path would name a case folder "_Case-1" wherever the program runs.
  struct WorkingFolder {
    // Remembers the folder on construction, so the object has to be made before the working folder
    // is changed. Its destructor changes back at the end of the test body, before the fixture and
    // its temporary folder are destroyed.
    std::filesystem::path previous = std::filesystem::current_path();
    ~WorkingFolder() { std::filesystem::current_path(previous); }
  } restore;
  std::filesystem::current_path(folder.Path());
  std::filesystem::create_directories("_Case-1");
  // With an empty project name, the looked-for file names shrink to their endings. These two files
  // would turn steps 2 and 3 to "Available" if the empty path were used for a look-up.
  std::ofstream("_Case-1/.nsg") << "1\n";
  std::ofstream("_Case-1/.flw_pmt") << "1\n";
  settings->projectBasePath.clear();
  EXPECT_EQ(Statuses(kFlow), expected);
}

// The order in a list matters to the comparison: for initial conditions the command that sets them
// comes before the one that defines a region. The "Run Flow Simulation." step of the other three
// kinds has no command at all.
TEST_F(WizardSteps, ExecuteRunsTheCommandsOfTheKindsStep) {
  using Commands = std::vector<int>;
  // The outer parentheses keep the comma between the braces from being read as a separator of
  // macro arguments.
  EXPECT_EQ(WizardStepCommands(kFlow, 1), (Commands{kSetFlowIC, kDefineRectangularRegion}));
  EXPECT_EQ(WizardStepCommands(kFlow, 2), (Commands{kSetFlowParameters}));
  EXPECT_EQ(WizardStepCommands(kFlow, 3), (Commands{kAddNodeString}));
  EXPECT_EQ(WizardStepCommands(kFlow, 4), (Commands{kRunSimulation}));
  EXPECT_EQ(WizardStepCommands(kSediment, 1), Commands{});
  EXPECT_EQ(WizardStepCommands(kSediment, 2), (Commands{kSetSedimentParameters}));
  EXPECT_EQ(WizardStepCommands(kSediment, 3), (Commands{kSetSedimentParameters}));
  EXPECT_EQ(WizardStepCommands(kSediment, 4), (Commands{kSelectNodeString}));
  EXPECT_EQ(WizardStepCommands(kSediment, 5), (Commands{kSetSedimentParameters}));
  EXPECT_EQ(WizardStepCommands(kSediment, 6), (Commands{kSetSedimentIC, kDefineRectangularRegion}));
  EXPECT_EQ(WizardStepCommands(kSediment, 7), (Commands{kRunSimulation}));
  EXPECT_EQ(WizardStepCommands(kWaterQuality, 1), Commands{});
  EXPECT_EQ(WizardStepCommands(kWaterQuality, 2), (Commands{kSetWaterQualityParameters}));
  EXPECT_EQ(WizardStepCommands(kWaterQuality, 3), (Commands{kSelectNodeString}));
  EXPECT_EQ(WizardStepCommands(kWaterQuality, 4), (Commands{kRunSimulation}));
  EXPECT_EQ(WizardStepCommands(kChemical, 1), Commands{});
  EXPECT_EQ(WizardStepCommands(kChemical, 2), (Commands{kSetChemicalParameters}));
  EXPECT_EQ(WizardStepCommands(kChemical, 3), (Commands{kSelectNodeString}));
  EXPECT_EQ(WizardStepCommands(kChemical, 4), (Commands{kAddPointDischarge}));
  EXPECT_EQ(WizardStepCommands(kChemical, 5), (Commands{kRunSimulation}));
  // A step or kind outside the tables gives an empty list. Flow with step 6 does occur in use: the
  // wizard gets there when the kind is changed from sediment to flow at step 6.
  for (const auto& [kind, step] :
       {std::pair{kFlow, 0}, std::pair{kFlow, 5}, std::pair{kFlow, 6}, std::pair{kSediment, 8},
        std::pair{kChemical, -1}, std::pair{4, 1}, std::pair{-1, 2}})
    EXPECT_EQ(WizardStepCommands(kind, step), Commands{}) << kind << " " << step;
}

// The texts are compared character by character, with their spelling, line breaks and trailing
// blanks. Flow's first text ends in a blank after "step 4.", for example, and sediment's sixth
// does not.
TEST_F(WizardSteps, EveryStepHasItsInstructionSpeltAsTheProgramAlwaysHad) {
  struct Case {
    int kind, step;
    std::string text;
  };
  const Case cases[] = {
      {kFlow, 1,
       "1. Set initial conditons for bed elevation, water surface level, and bed roughness.\n2. "
       "Select 'Set Initial Conditions' submenu of 'Simulation' menu.\n3. Select 'Set Flow "
       "I.C.' on 'Simulation' toolbar.\n4. Select 'Define a Rectangular Region' or 'Define a "
       "Polygon Region' on 'Simulation' toolbar. \n5. Define a region.\n6. Input the value.\n7. "
       "Select next variable from 'Initial Conditions' group at 'Variable View' panel and "
       "repeat from step 4. "},
      {kFlow, 2,
       "1.Select 'set flow paremeters...' in 'Simulation' menu.\n2.Or select the corresponding "
       "button on 'Simulation' toolbar."},
      {kFlow, 3,
       "1.Select 'Add Node String' in 'set boundary condition' submenu of 'Simulation' "
       "menu.\n2.Or select the corresponding button with '+' icon on 'Simulation' "
       "toolbar.\n3.Select Inlet or Outlet boundary conditions.\n4.Set Inlet or Outlet boundary "
       "conditions."},
      {kFlow, 4, kRunText},
      {kSediment, 1, "1. Run a flow simulation first."},
      {kSediment, 2,
       "1.Select 'Set sediment paremeters...' in 'Simulation' menu.\n2.Or select the "
       "corresponding button on 'Simulation' toolbar."},
      {kSediment, 3,
       "1.Select 'Set sediment parameters...' in 'Simulation' menu.\n2.On 'Boundary Conditions "
       "Files' page, create or edit the boundary files (*.sbc, *.bbc)."},
      {kSediment, 4,
       "1.Select an existing inlet.\n2.At 'Sediment' group, import the *.sbc file or *.bbc file "
       "or both."},
      {kSediment, 5,
       "1.Select 'Set sediment parameters...' in 'Simulation' menu.\n2.On 'Bed Samples' page, "
       "add and edit the bed samples."},
      {kSediment, 6,
       "1. Set initial conditons for bed erodibility, layer thickness, and layer sample.\n2. "
       "Select 'Set Initial Conditions' submenu of 'Simulation' menu.\n3. Select 'Set Sediment "
       "I.C.' or the 18th button with 'i.c.' on 'Simulation' toolbar.\n4. Select 'Define a "
       "Rectangular Region' or 'Define a Polygon Region'. \n5. Define a region.\n6. Input the "
       "value.\n7. Select next variable from 'Mesh' group at 'Variable View' panel and repeat "
       "from step 4."},
      {kSediment, 7, kRunText},
      {kWaterQuality, 1,
       "1. Run a flow simulation first.\n2. Make sure to set the time interval for history "
       "file."},
      {kWaterQuality, 2, "1.Select 'set water quality paremeters...' in 'Simulation' menu."},
      {kWaterQuality, 3,
       "1.Select an existing inlet.\n2.On 'Water Quality and Chemical' page, select a variable "
       "at 'Water Quality' group.\n3.Select 'View/Edit Profiles...'."},
      {kWaterQuality, 4, kRunText},
      {kChemical, 1,
       "1. Run a flow simulation first.\n2. Make sure to set the time interval for history "
       "file."},
      {kChemical, 2, "1.Select 'Set chemical paremeters...' in 'Simulation' menu."},
      {kChemical, 3,
       "1.Select an existing inlet.\n2.On 'Water Quality and Chemical' page, select 'View/Edit "
       "Profiles...' at 'Chemical' group."},
      {kChemical, 4,
       "1.Select the button with '+' and 'CH' on 'Simulation' toolbar.\n2.Click two different "
       "nodes on the mesh to define a spill. \n3. Edit the spill profile."},
      {kChemical, 5, kRunText},
  };
  for (const Case& c : cases) {
    const char* text = WizardInstruction(c.kind, c.step);
    // Has to stop the test on null, since the next line compares the characters behind the pointer
    // with a std::string.
    ASSERT_NE(text, nullptr) << c.kind << " " << c.step;
    EXPECT_EQ(text, c.text) << c.kind << " " << c.step;
  }
  // Outside the tables the answer is null and not an empty text. The wizard relies on the
  // difference: with no text to show, it leaves the present one standing.
  EXPECT_EQ(WizardInstruction(kFlow, 0), nullptr);
  EXPECT_EQ(WizardInstruction(kFlow, 5), nullptr);
  EXPECT_EQ(WizardInstruction(4, 1), nullptr);
}

// --- Choosing steps --------------------------------------------------------------------------

TEST_F(WizardSteps, OpeningChoosesNoStepAndDisablesTheThreeButtons) {
  CWizardSteps wizard(&projects);
  wizard.OnInitDialog();
  EXPECT_EQ(wizard.SimulationKind(), kFlow);
  EXPECT_EQ(wizard.CurrentStep(), 0);
  EXPECT_EQ(wizard.Rows().size(), 4u);
  EXPECT_FALSE(wizard.IsBackEnabled());
  EXPECT_FALSE(wizard.IsNextEnabled());
  EXPECT_FALSE(wizard.IsExecuteEnabled());
  EXPECT_EQ(wizard.InstructionTitle(), "Instruction for Step-0");
  EXPECT_EQ(wizard.Instruction(), "");
}

// Rows count from 0 and steps from 1. Back needs a step above 1 and Next one below the last of the
// kind: flow's row 2 is step 3 of 4 and allows both, while chemical's row 4 is step 5 of 5 and
// allows Back alone.
TEST_F(WizardSteps, AClickOnAStepEnablesExecuteAndTheWaysThatLeadOnFromIt) {
  struct Case {
    int kind, row;
    bool back, next;
  };
  const Case cases[] = {{kFlow, 2, true, true},      {kFlow, 0, false, true},
                        {kFlow, 3, true, false},     {kSediment, 5, true, true},
                        {kSediment, 6, true, false}, {kChemical, 4, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << " " << c.row);
    CWizardSteps wizard(&projects);
    wizard.OnInitDialog();
    wizard.OnSelectSimulation(c.kind);
    wizard.OnClickStep(c.row);
    EXPECT_EQ(wizard.CurrentStep(), c.row + 1);
    EXPECT_TRUE(wizard.IsExecuteEnabled());
    EXPECT_EQ(wizard.IsBackEnabled(), c.back);
    EXPECT_EQ(wizard.IsNextEnabled(), c.next);
    EXPECT_EQ(wizard.InstructionTitle(), "Instruction for Step-" + std::to_string(c.row + 1));
    EXPECT_EQ(wizard.Instruction(), WizardInstruction(c.kind, c.row + 1));
  }
}

// Row -1 stands for a click that hits no row. The buttons go off although step 3 has a step on
// either side, but the step and its text stay.
TEST_F(WizardSteps, AClickBesideTheStepsDisablesTheButtonsAndKeepsTheStep) {
  CWizardSteps wizard(&projects);
  wizard.OnInitDialog();
  wizard.OnClickStep(2);
  wizard.OnClickStep(-1);
  EXPECT_EQ(wizard.CurrentStep(), 3);
  EXPECT_FALSE(wizard.IsBackEnabled());
  EXPECT_FALSE(wizard.IsNextEnabled());
  EXPECT_FALSE(wizard.IsExecuteEnabled());
  EXPECT_EQ(wizard.Instruction(), WizardInstruction(kFlow, 3));
}

// The return value tells the caller to run the step's commands at once. The step is already chosen
// by then, so the commands can be looked up from the wizard's kind and current step.
TEST_F(WizardSteps, ADoubleClickChoosesTheStepToRunAtOnceAndLeavesExecuteDisabled) {
  CWizardSteps wizard(&projects);
  wizard.OnInitDialog();
  wizard.OnSelectSimulation(kSediment);
  // The first click of the double click has enabled it.
  wizard.OnClickStep(1);
  EXPECT_TRUE(wizard.OnDoubleClickStep(1));
  EXPECT_EQ(wizard.CurrentStep(), 2);
  EXPECT_FALSE(wizard.IsExecuteEnabled());
  EXPECT_TRUE(wizard.IsBackEnabled());
  EXPECT_TRUE(wizard.IsNextEnabled());
  EXPECT_EQ(wizard.Instruction(), WizardInstruction(kSediment, 2));
  EXPECT_EQ(WizardStepCommands(wizard.SimulationKind(), wizard.CurrentStep()),
            std::vector<int>{kSetSedimentParameters});
  // A double click beside the rows asks for nothing to be run and leaves step 2 chosen.
  EXPECT_FALSE(wizard.OnDoubleClickStep(-1));
  EXPECT_EQ(wizard.CurrentStep(), 2);
}

// The limits hold in OnNext and OnBack themselves and do not depend on the buttons being disabled.
// A further call at either end leaves the step as it is.
TEST_F(WizardSteps, NextStopsAtTheLastStepAndBackAtTheFirst) {
  CWizardSteps wizard(&projects);
  wizard.OnInitDialog();
  wizard.OnSelectSimulation(kSediment);
  // Row 5 is step 6, so the first OnNext reaches step 7, the last for sediment, and the second has
  // nowhere to go.
  wizard.OnClickStep(5);
  wizard.OnNext();
  EXPECT_EQ(wizard.CurrentStep(), 7);
  EXPECT_FALSE(wizard.IsNextEnabled());
  EXPECT_TRUE(wizard.IsBackEnabled());
  EXPECT_EQ(wizard.InstructionTitle(), "Instruction for Step-7");
  EXPECT_EQ(wizard.Instruction(), kRunText);
  wizard.OnNext();
  EXPECT_EQ(wizard.CurrentStep(), 7);

  wizard.OnClickStep(1);
  wizard.OnBack();
  EXPECT_EQ(wizard.CurrentStep(), 1);
  EXPECT_FALSE(wizard.IsBackEnabled());
  EXPECT_TRUE(wizard.IsNextEnabled());
  EXPECT_EQ(wizard.Instruction(), WizardInstruction(kSediment, 1));
  wizard.OnBack();
  EXPECT_EQ(wizard.CurrentStep(), 1);
}

// Moving with Next or Back neither enables nor disables Execute. It stays on after a click and
// stays off after a double click, whatever step is reached.
TEST_F(WizardSteps, NextAndBackLeaveExecuteAsTheClickLeftIt) {
  CWizardSteps wizard(&projects);
  wizard.OnInitDialog();
  wizard.OnClickStep(1);
  wizard.OnNext();
  EXPECT_TRUE(wizard.IsExecuteEnabled());
  EXPECT_EQ(wizard.CurrentStep(), 3);
  // Goes to step 2 and turns Execute off; the step back to 1 must not turn it on again.
  wizard.OnDoubleClickStep(1);
  wizard.OnBack();
  EXPECT_FALSE(wizard.IsExecuteEnabled());
  EXPECT_EQ(wizard.CurrentStep(), 1);
}

// The step is not fitted to the new kind's table. Step 6 of sediment stays 6 under flow, which has
// four rows, so code that uses the current step as an index into the rows has to check it first.
TEST_F(WizardSteps, ChangingTheKindKeepsTheStepAndAStepBeyondTheTableKeepsTheText) {
  CWizardSteps wizard(&projects);
  wizard.OnInitDialog();
  wizard.OnSelectSimulation(kSediment);
  wizard.OnClickStep(5);
  wizard.OnSelectSimulation(kFlow);
  EXPECT_EQ(wizard.SimulationKind(), kFlow);
  EXPECT_EQ(wizard.CurrentStep(), 6);
  EXPECT_EQ(wizard.Rows().size(), 4u);
  EXPECT_EQ(wizard.InstructionTitle(), "Instruction for Step-6");
  // Flow has no text for step 6, so the one from sediment remains while the title is renewed.
  EXPECT_EQ(wizard.Instruction(), WizardInstruction(kSediment, 6));
  EXPECT_TRUE(WizardStepCommands(wizard.SimulationKind(), wizard.CurrentStep()).empty());
  // Another kind lists nothing and keeps the step too.
  wizard.OnSelectSimulation(5);
  EXPECT_TRUE(wizard.Rows().empty());
  EXPECT_EQ(wizard.CurrentStep(), 6);
}

// The rows are a copy taken at the last update. A new file shows after UpdateStepStatus and not
// before, and the refresh touches neither the chosen step nor the Execute button.
TEST_F(WizardSteps, ARefreshShowsWhatTheCaseHoldsNowAndKeepsTheStep) {
  CWizardSteps wizard(&projects);
  wizard.OnInitDialog();
  wizard.OnClickStep(1);
  EXPECT_EQ(wizard.Rows()[1].status, "Missing");
  Touch("river.flw_pmt");
  EXPECT_EQ(wizard.Rows()[1].status, "Missing");
  wizard.UpdateStepStatus();
  EXPECT_EQ(wizard.Rows()[1].status, "Available");
  EXPECT_EQ(wizard.CurrentStep(), 2);
  EXPECT_TRUE(wizard.IsExecuteEnabled());
}
