/*
 * Holds a table of steps for each kind of simulation and moves the wizard through them. Each table
 * entry names one fact about the case, a Holds value. WizardStepRows collects the facts into one
 * array, from the case folder, the settings and the open project, and turns each entry's fact into
 * its status text. CWizardSteps rebuilds its rows this way on opening, on a change of kind and in
 * UpdateStepStatus; clicks, Next and Back change only the step, the button flags and the
 * instruction.
 */
#include "dialogs/WizardSteps.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "formats/ModelParameterSet.h"
#include "io/Paths.h"
#include "model/CaseData.h"
#include "model/GlobalSettings.h"
#include "model/NodeStringGroup.h"
#include "project/CaseFolders.h"
#include "project/Project.h"
#include "project/ProjectList.h"
#include "view/CommandIds.h"

namespace {

constexpr int kFlow = 0;
constexpr int kSediment = 1;
constexpr int kWaterQuality = 2;
constexpr int kChemical = 3;
constexpr int kKindCount = 4;
// Lets WizardLastStep give Next and Back a limit even for a kind that has no table.
constexpr int kLastStepOfOtherKinds = 7;

// What a step's status tells of the case.
enum class Holds {
  Nothing,  // no status
  // Set by ReadCase even without settings, so a step with this value shows "Available" in any
  // case.
  Always,
  FlowParameters,
  NodeStrings,
  FlowRun,
  SedimentParameters,
  SedimentBoundaryFile,
  BedSamples,
  FlowHistory,
  WaterQualityOptions,
  WaterQualitySeries,
  ChemicalOptions,
  ChemicalSeries,
  PointDischarges,
  // Gives CaseHolds its size, so it must stay last; new facts go above it.
  Count
};

// One row of a step table. The number of a step is not stored: it is the entry's place in the
// table, counted from 1, so inserting an entry renumbers those after it.
struct StepEntry {
  int icon;
  const char* text;
  Holds holds;
  std::vector<int> commands;
  const char* instruction;
};

// Shared by the last step of all four tables.
const char kRunText[] =
    "1.Select 'Run Simulations...' in 'Simulation' menu.\n"
    "2.Or select the 3rd button on 'Simulation' toolbar.";

// The table is built on the first call and lives until the program ends, so the pointers that
// StepsOf and EntryOf hand out stay valid.
const std::vector<StepEntry>& FlowSteps() {
  static const std::vector<StepEntry> steps = {
      {0,
       "Set Flow Initial Conditions.",
       Holds::Always,
       {kSetFlowIC, kDefineRectangularRegion},
       "1. Set initial conditons for bed elevation, water surface level, and bed roughness.\n"
       "2. Select 'Set Initial Conditions' submenu of 'Simulation' menu.\n"
       "3. Select 'Set Flow I.C.' on 'Simulation' toolbar.\n"
       "4. Select 'Define a Rectangular Region' or 'Define a Polygon Region' on 'Simulation' "
       "toolbar. \n"
       "5. Define a region.\n"
       "6. Input the value.\n"
       "7. Select next variable from 'Initial Conditions' group at 'Variable View' panel and "
       "repeat from step 4. "},
      {1,
       "Set Flow Parameters.",
       Holds::FlowParameters,
       {kSetFlowParameters},
       "1.Select 'set flow paremeters...' in 'Simulation' menu.\n"
       "2.Or select the corresponding button on 'Simulation' toolbar."},
      {4,
       "Set Inlet/Outlet Boundary Conditions.",
       Holds::NodeStrings,
       {kAddNodeString},
       "1.Select 'Add Node String' in 'set boundary condition' submenu of 'Simulation' menu.\n"
       "2.Or select the corresponding button with '+' icon on 'Simulation' toolbar.\n"
       "3.Select Inlet or Outlet boundary conditions.\n"
       "4.Set Inlet or Outlet boundary conditions."},
      {7, "Run Flow Simulations.", Holds::Nothing, {kRunSimulation}, kRunText},
  };
  return steps;
}

// Step 1 has no command to execute; its status depends on a result file that IsFlowRunResult
// recognises. Steps 3 and 4 share one fact, so their statuses change together.
const std::vector<StepEntry>& SedimentSteps() {
  static const std::vector<StepEntry> steps = {
      {8, "Run Flow Simulation.", Holds::FlowRun, {}, "1. Run a flow simulation first."},
      {2,
       "Define Size Classes and Set Sediment Parameters.",
       Holds::SedimentParameters,
       {kSetSedimentParameters},
       "1.Select 'Set sediment paremeters...' in 'Simulation' menu.\n"
       "2.Or select the corresponding button on 'Simulation' toolbar."},
      {3,
       "Set Sediment Boundary Condition Files.",
       Holds::SedimentBoundaryFile,
       {kSetSedimentParameters},
       "1.Select 'Set sediment parameters...' in 'Simulation' menu.\n"
       "2.On 'Boundary Conditions Files' page, create or edit the boundary files (*.sbc, "
       "*.bbc)."},
      {4,
       "Set Sediment Inlet Boundary Condition.",
       Holds::SedimentBoundaryFile,
       {kSelectNodeString},
       "1.Select an existing inlet.\n"
       "2.At 'Sediment' group, import the *.sbc file or *.bbc file or both."},
      {2,
       "Set Sediment Bed Samples.",
       Holds::BedSamples,
       {kSetSedimentParameters},
       "1.Select 'Set sediment parameters...' in 'Simulation' menu.\n"
       "2.On 'Bed Samples' page, add and edit the bed samples."},
      {6,
       "Set Bed Material Properties.",
       Holds::Nothing,
       {kSetSedimentIC, kDefineRectangularRegion},
       "1. Set initial conditons for bed erodibility, layer thickness, and layer sample.\n"
       "2. Select 'Set Initial Conditions' submenu of 'Simulation' menu.\n"
       "3. Select 'Set Sediment I.C.' or the 18th button with 'i.c.' on 'Simulation' toolbar.\n"
       "4. Select 'Define a Rectangular Region' or 'Define a Polygon Region'. \n"
       "5. Define a region.\n"
       "6. Input the value.\n"
       "7. Select next variable from 'Mesh' group at 'Variable View' panel and repeat from step "
       "4."},
      {7, "Run Sediment Simulations.", Holds::Nothing, {kRunSimulation}, kRunText},
  };
  return steps;
}

// Used by water quality and chemical, whose first step looks for the history file; a flow result
// alone does not make that step available.
const char kFlowHistoryFirst[] =
    "1. Run a flow simulation first.\n"
    "2. Make sure to set the time interval for history file.";

const std::vector<StepEntry>& WaterQualitySteps() {
  static const std::vector<StepEntry> steps = {
      {8, "Run Flow Simulation.", Holds::FlowHistory, {}, kFlowHistoryFirst},
      {8,
       "Set Water Quality Parameters.",
       Holds::WaterQualityOptions,
       {kSetWaterQualityParameters},
       "1.Select 'set water quality paremeters...' in 'Simulation' menu."},
      {4,
       "Set Water Quality Inlet Boundary Condition.",
       Holds::WaterQualitySeries,
       {kSelectNodeString},
       "1.Select an existing inlet.\n"
       "2.On 'Water Quality and Chemical' page, select a variable at 'Water Quality' group.\n"
       "3.Select 'View/Edit Profiles...'."},
      {7, "Run Water Quality Simulations.", Holds::Nothing, {kRunSimulation}, kRunText},
  };
  return steps;
}

// Differs from water quality by the spill step, which asks for a point discharge in the case data
// and not for a file.
const std::vector<StepEntry>& ChemicalSteps() {
  static const std::vector<StepEntry> steps = {
      {8, "Run Flow Simulation.", Holds::FlowHistory, {}, kFlowHistoryFirst},
      {8,
       "Set Chemical Parameters.",
       Holds::ChemicalOptions,
       {kSetChemicalParameters},
       "1.Select 'Set chemical paremeters...' in 'Simulation' menu."},
      {4,
       "Set Chemical Inlet Boundary Condition.",
       Holds::ChemicalSeries,
       {kSelectNodeString},
       "1.Select an existing inlet.\n"
       "2.On 'Water Quality and Chemical' page, select 'View/Edit Profiles...' at 'Chemical' "
       "group."},
      {5,
       "Set Chemical Spill.",
       Holds::PointDischarges,
       {kAddPointDischarge},
       "1.Select the button with '+' and 'CH' on 'Simulation' toolbar.\n"
       "2.Click two different nodes on the mesh to define a spill. \n"
       "3. Edit the spill profile."},
      {7, "Run Chemical Simulations.", Holds::Nothing, {kRunSimulation}, kRunText},
  };
  return steps;
}

// The kind's table; null for another kind.
const std::vector<StepEntry>* StepsOf(int kind) {
  switch (kind) {
    case kFlow:
      return &FlowSteps();
    case kSediment:
      return &SedimentSteps();
    case kWaterQuality:
      return &WaterQualitySteps();
    case kChemical:
      return &ChemicalSteps();
    default:
      return nullptr;
  }
}

const StepEntry* EntryOf(int kind, int step) {
  const std::vector<StepEntry>* steps = StepsOf(kind);
  // Step 0, which the wizard has before the first choice, is refused here along with steps past
  // the end, so callers need only test for null.
  if (!steps || step < 1 || step > static_cast<int>(steps->size())) return nullptr;
  return &(*steps)[static_cast<std::size_t>(step - 1)];
}

using CaseHolds = std::array<bool, static_cast<std::size_t>(Holds::Count)>;

void Set(CaseHolds& holds, Holds what, bool value) {
  holds[static_cast<std::size_t>(what)] = value;
}

// A flow run's results: the project name, "Run" somewhere after it, and ".flw" at the end
// (a run's ".flw_pmt" copy is no result).
bool IsFlowRunResult(std::string_view name, std::string_view projectName) {
  constexpr std::string_view kExtension = ".flw";
  // The length test keeps the prefix and the extension from overlapping. For a project called
  // "a.flw" the name "a.flw" passes both other tests, and the unsigned length 5 - 5 - 4 below
  // would wrap around.
  if (name.size() < projectName.size() + kExtension.size() || !name.starts_with(projectName) ||
      !name.ends_with(kExtension))
    return false;
  // For project "Bend" the name "Bend_Run1.flw" leaves "_Run1", which counts; "Bend.flw" leaves
  // nothing and does not. The search is case sensitive.
  const std::string_view between =
      name.substr(projectName.size(), name.size() - projectName.size() - kExtension.size());
  return between.find("Run") != std::string_view::npos;
}

// What the names of one listing of the case folder tell.
void ReadCaseFolder(const CGlobalSettings& settings, CaseHolds& holds) {
  const std::string projectName = FileNameOf(settings.projectBasePath);
  // Without a project the case folder would be named relative to wherever the program runs.
  if (projectName.empty()) return;
  // Base path "work/Bend" with run name "fine" gives the folder "work/Bend_fine". The files looked
  // for inside carry the project name without the run name.
  const std::string caseFolder = settings.projectBasePath + "_" + settings.meshRunName;
  const auto file = [&projectName](const char* extension) { return projectName + extension; };
  const std::string flowParameters = file(".flw_pmt"), physicalParameters = file(".ph_pmt"),
                    nodeStrings = file(".nsg"), sedimentParameters = file(".sed_pmt"),
                    flowHistory = file(".his"), waterQualityOptions = file(".wq_opt"),
                    chemicalOptions = file(".ch_opt");
  // Flags are only raised in this loop, never lowered, so the order of the listing does not
  // matter. Names must match in full, except for flow results.
  for (const std::string& name : CCaseFolders::ListFolder(caseFolder)) {
    // Either of the two parameter files is enough.
    if (name == flowParameters || name == physicalParameters)
      Set(holds, Holds::FlowParameters, true);
    if (name == nodeStrings) Set(holds, Holds::NodeStrings, true);
    if (name == sedimentParameters) Set(holds, Holds::SedimentParameters, true);
    if (name == flowHistory) Set(holds, Holds::FlowHistory, true);
    if (name == waterQualityOptions) Set(holds, Holds::WaterQualityOptions, true);
    if (name == chemicalOptions) Set(holds, Holds::ChemicalOptions, true);
    if (IsFlowRunResult(name, projectName)) Set(holds, Holds::FlowRun, true);
  }
}

// Whether one string of the group has a series of its own.
bool HasStringWithSeries(const CNodeStringGroup* group) {
  // The case may have no such group; that counts as no series.
  if (!group) return false;
  return std::any_of(group->begin(), group->end(), [](const auto& segment) {
    // A string without a data set, or with one that has no variables, is passed over; a single
    // string with a variable is enough for the whole group.
    return segment->dataSet && segment->dataSet->GetVariableCount() > 0;
  });
}

// The groups are looked up in the data store each time: a pointer kept from an earlier mesh
// load would outlive the groups once case data 0 is replaced.
void ReadProject(CProject& project, CaseHolds& holds) {
  // The sample count comes from the project's parameter set, so it is read before the returns for
  // a project without case data.
  Set(holds, Holds::BedSamples, project.ModelParameters().sampleCount >= 1);
  CCaseDataList* store = project.GetDataStore();
  CCaseData* caseData = store ? store->GetCaseData(0) : nullptr;
  if (!caseData) return;
  Set(holds, Holds::WaterQualitySeries,
      HasStringWithSeries(caseData->PeekNodeStringGroup("WQBNDSTRING")));
  Set(holds, Holds::ChemicalSeries,
      HasStringWithSeries(caseData->PeekNodeStringGroup("CHBNDSTRING")));
  const CNodeStringGroup* discharges = caseData->PeekNodeStringGroup("POINTDISCHARGE");
  // One segment is enough here; unlike the two groups above, its series is not looked at.
  Set(holds, Holds::PointDischarges, discharges && discharges->GetSegmentCount() > 0);
}

CaseHolds ReadCase(const CGlobalSettings* settings, CProjectList* projects) {
  // The braces set every fact to false, so whatever the early returns below and in the helpers
  // skip is shown as "Missing".
  CaseHolds holds{};
  Set(holds, Holds::Always, true);
  if (!settings) return holds;
  ReadCaseFolder(*settings, holds);
  // Either file name in the settings is enough, and whether the file exists is not checked.
  Set(holds, Holds::SedimentBoundaryFile,
      !settings->suspendedBcFile.empty() || !settings->bedloadBcFile.empty());
  // Without a project list, or when it finds no project for this base path, the facts from the
  // project stay false.
  if (CProject* project = projects ? projects->GetProject(settings->projectBasePath) : nullptr)
    ReadProject(*project, holds);
  return holds;
}

std::string StatusOf(Holds what, const CaseHolds& holds) {
  // Must come before the lookup: the slot of Nothing is never set, so the step would read
  // "Missing" where it should have no status.
  if (what == Holds::Nothing) return {};
  return holds[static_cast<std::size_t>(what)] ? kWizardAvailable : kWizardMissing;
}

}  // namespace

int WizardLastStep(int kind) {
  const std::vector<StepEntry>* steps = StepsOf(kind);
  return steps ? static_cast<int>(steps->size()) : kLastStepOfOtherKinds;
}

// The text is a literal in the table, so the pointer stays valid and the caller must not free it.
const char* WizardInstruction(int kind, int step) {
  const StepEntry* entry = EntryOf(kind, step);
  return entry ? entry->instruction : nullptr;
}

std::vector<int> WizardStepCommands(int kind, int step) {
  const StepEntry* entry = EntryOf(kind, step);
  return entry ? entry->commands : std::vector<int>();
}

std::vector<WizardStepRow> WizardStepRows(int kind, const CGlobalSettings* settings,
                                          CProjectList* projects) {
  std::vector<WizardStepRow> rows;
  const std::vector<StepEntry>* steps = StepsOf(kind);
  if (!steps) return rows;
  // Read before the loop, so all rows are judged by the same state of the case.
  const CaseHolds holds = ReadCase(settings, projects);
  int number = 0;
  // The number counted here is the step that the row stands for; ChooseStep relies on the same
  // order when it turns a row index into a step.
  for (const StepEntry& entry : *steps)
    rows.push_back({++number, entry.icon, entry.text, StatusOf(entry.holds, holds)});
  return rows;
}

// --- CWizardSteps --------------------------------------------------------------------------

void CWizardSteps::OnInitDialog() {
  m_backEnabled = m_nextEnabled = m_executeEnabled = false;
  // On a first opening m_step is still 0, so this sets the title "Instruction for Step-0" and
  // leaves the text empty.
  UpdateStepStatus();
}

void CWizardSteps::OnSelectSimulation(int kind) {
  m_kind = kind;
  UpdateStepStatus();
}

void CWizardSteps::UpdateStepStatus() {
  // The global settings pointer may be null here; ReadCase then leaves only the Always steps
  // available.
  m_rows = WizardStepRows(m_kind, g_pGlobalSettings, m_projects);
  UpdateInstruction();
}

// Shared by click and double click, which differ afterwards only in the Execute button and in what
// they return.
bool CWizardSteps::ChooseStep(int lastSelectedRow) {
  if (lastSelectedRow < 0) {
    m_backEnabled = m_nextEnabled = m_executeEnabled = false;
    // m_step and the instruction keep their values when no row is selected.
    return false;
  }
  const int step = lastSelectedRow + 1;
  const int last = WizardLastStep(m_kind);
  // In the flow kind with its 4 steps, row 0 becomes step 1 with only Next enabled, row 3 becomes
  // step 4 with only Back, and the rows between enable both.
  m_backEnabled = step >= 2 && step <= last;
  m_nextEnabled = step < last;
  m_step = step;
  return true;
}

void CWizardSteps::OnClickStep(int lastSelectedRow) {
  if (!ChooseStep(lastSelectedRow)) return;
  m_executeEnabled = true;
  UpdateInstruction();
}

bool CWizardSteps::OnDoubleClickStep(int lastSelectedRow) {
  if (!ChooseStep(lastSelectedRow)) return false;
  // The step runs at once, so there is nothing left for "Execute" to do.
  m_executeEnabled = false;
  UpdateInstruction();
  return true;
}

void CWizardSteps::OnNext() {
  const int last = WizardLastStep(m_kind);
  // The step never moves beyond the last one, so a further call leaves it in place.
  if (m_step < last) ++m_step;
  // Going from step 3 to 4 of the flow kind ends here: Next is disabled and Back enabled.
  if (m_step >= last) {
    m_nextEnabled = false;
    m_backEnabled = true;
  }
  UpdateInstruction();
}

void CWizardSteps::OnBack() {
  // Mirrors OnNext: the step stops at 1, and reaching it disables Back and enables Next.
  if (m_step > 1) --m_step;
  if (m_step <= 1) {
    m_backEnabled = false;
    m_nextEnabled = true;
  }
  UpdateInstruction();
}

void CWizardSteps::UpdateInstruction() {
  // The title takes the current step in any case, while the text changes only if the table has an
  // entry for it.
  m_instructionTitle = "Instruction for Step-" + std::to_string(m_step);
  if (const char* text = WizardInstruction(m_kind, m_step)) m_instruction = text;
}
