/*
 * Decides which simulation run can start, from which earlier result, and whether the case's files
 * are ready for it. OnInitDialog lists the results, numbers the new run and applies option 0.
 * Picking an option or a result then updates the run code and labels that Choice hands out. OnOK
 * writes and checks the input files through CheckInputs, which gathers failures in m_failureMark,
 * and afterwards offers to set the chosen result back to time 0. These steps share the listings,
 * the selected indexes and the run code, so OnInitDialog has to come first.
 */
#include "dialogs/RunSimulationValues.h"

#include <algorithm>
#include <limits>

#include "formats/ModelParameterSet.h"
#include "io/LineReader.h"
#include "io/NumberFormat.h"
#include "io/Paths.h"
#include "io/TextFields.h"
#include "model/GlobalSettings.h"
#include "platform/Platform.h"
#include "project/CaseFolders.h"
#include "project/Project.h"

namespace {

constexpr const char* kOptionErrorCaption = "QOVA_GUI-Simulation Error";
constexpr const char* kCheckErrorCaption = "QOVA_GUI-QOVA2D Model Run Error";
constexpr const char* kQuestionCaption = "QOVA-GUI-Question";
constexpr const char* kSaveErrorCaption = "QOVA_GUI-File Save Error";

constexpr const char* kNoFlowResults =
    "No Flow Results are available !\n Please run a flow simulation from rest first!";
constexpr const char* kNoSedimentResults =
    "No Sediment Results are available !\n Please run a sediment transport simulation from flow "
    "results first!";
constexpr const char* kNoFlowHistory =
    "No Flow History Results are available !\n Please run a chemical transport simulation from "
    "flow result first!";
constexpr const char* kNoCohesiveResults =
    "No Cohesive Sediment Results are available !\n Please run a cohesive sediment simulation "
    "from flow results first!";
constexpr const char* kHistoryQuestion =
    "A history result file was found. Running a new simulation will overwrite it. \nDo you want "
    "to run this simulation?";

// Run codes the dialog never offers; the solver knows what they mean.
constexpr int kRunCodeFlowBased = 10;
constexpr int kRunCodeWaterQuality = 8;
constexpr int kRunCodeChemicalFromFlow = 12;
constexpr int kRunCodeWriteMesh = 21;
constexpr int kRunCodeThreeDFlow = 22;
constexpr int kRunCodeChemical = 6;
constexpr int kRunCodeCohesive = 7;

// The chemical flow-field option of a steady flow.
constexpr int kSteadyChemicalFlowField = 1;
constexpr int kUnsteadyChemicalFlowField = 2;

// What has to exist before an option is accepted. MeetsRequirement tests it at the moment of the
// pick, against the listings in memory or against files on disk, and shows an error when it is
// missing.
enum class Requirement {
  None,
  FlowResults,
  SedimentResults,
  FlowHistory,        // the case's ".his"
  ThreeDFlowResults,  // at least one ".flw3d" result
  ChemicalFlowField,  // flow results for a steady flow field, the flow history for unsteady
  CohesiveResults,    // the case's ".cs_mdw"
};

// Which result the labels are computed from. FromRest sets the flow and the sediment pair alike;
// the other two set just their own pair, so the other pair keeps the text of an earlier pick.
enum class Labels { FromRest, FromFlowResult, FromSedimentResult };

// The case number of "Case-<n>"; 0 for a name of another form.
int CaseNumberOf(const std::string& caseName) {
  constexpr std::string_view prefix = "Case-";
  int number = 0;
  // The prefix is case sensitive: "Case-12" gives 12, while "case-12" gives 0.
  if (!caseName.starts_with(prefix) || !TryParseInt(caseName.substr(prefix.size()), number))
    return 0;
  return number;
}

// Run 7 started from run 3 reads "7(3)"; a parent of 0 stands for a start from rest.
std::string Label(int run, int parent) {
  return std::to_string(run) + "(" + std::to_string(parent) + ")";
}

}  // namespace

// One row of the option table: the position the dialog passes in, the code for the solver, the
// list to enable, the condition to meet and the way to fill the labels.
struct CRunSimulationValues::Option {
  int position;
  int runCode;
  RunResultList list;
  Requirement requirement;
  Labels labels;
};

// The index of a text is the position OnSelchangeSimulationOption receives, so these must stay in
// line with rows 0 to 3 of the table in FindOption.
const std::array<const char*, CRunSimulationValues::kOfferedOptions>
    CRunSimulationValues::kOptionTexts = {
        "Start Flow Simulation from Rest",
        "Continue Flow Simulation from a Selected Flow Field",
        "Start Sediment Transport Simulation from a Selected Flow Field",
        "Continue Sediment Transport Simulation from a Selected Sediment Result",
};

const char* const CRunSimulationValues::kVerdictOk =
    "--------------------------------------------------OK!";
const char* const CRunSimulationValues::kVerdictNotOk =
    "--------------------------------------------------NOT OK!";

const CRunSimulationValues::Option* CRunSimulationValues::FindOption(int position) {
  using L = RunResultList;
  using R = Requirement;
  // Rows are found by their position field, not by their place in the table, because the positions
  // have a gap: 10 to 16 have no row and yield null. The table is static, so a returned pointer
  // stays valid.
  static const Option kOptions[] = {
      {0, kRunFlowFromRest, L::None, R::None, Labels::FromRest},
      {1, kRunContinueFlow, L::Flow, R::FlowResults, Labels::FromFlowResult},
      {2, kRunSedimentFromFlow, L::Flow, R::FlowResults, Labels::FromFlowResult},
      {3, kRunContinueSediment, L::Sediment, R::SedimentResults, Labels::FromSedimentResult},
      {4, kRunCodeFlowBased, L::Flow, R::FlowResults, Labels::FromFlowResult},
      {5, kRunCodeWaterQuality, L::Flow, R::FlowHistory, Labels::FromRest},
      {6, kRunCodeChemicalFromFlow, L::Flow, R::FlowResults, Labels::FromFlowResult},
      {7, kRunWithSandBags, L::Flow, R::FlowResults, Labels::FromFlowResult},
      {8, kRunCodeWriteMesh, L::Flow, R::FlowResults, Labels::FromFlowResult},
      {9, kRunCodeThreeDFlow, L::None, R::ThreeDFlowResults, Labels::FromFlowResult},
      {17, kRunCodeChemical, L::Flow, R::ChemicalFlowField, Labels::FromFlowResult},
      {18, kRunCodeCohesive, L::None, R::CohesiveResults, Labels::FromRest},
  };
  for (const Option& option : kOptions)
    if (option.position == position) return &option;
  return nullptr;
}

CRunSimulationValues::CRunSimulationValues(const std::string& projectName, CProject* project)
    : m_projectName(projectName), m_project(project) {
  // The settings are read once, here; a case chosen later does not change the paths of this
  // object. Without settings the base path and case name are empty and the case number is 0.
  const std::string basePath = g_pGlobalSettings ? g_pGlobalSettings->projectBasePath : "";
  m_basePath = CCaseFolders(basePath).GetProjectFolder() + "/" + projectName;
  m_caseName = g_pGlobalSettings ? g_pGlobalSettings->meshRunName : "";
  m_caseNumber = CaseNumberOf(m_caseName);
  // For project "River" and case "Case-2" the folder ends in "River_Case-2" and the stem in
  // "River_Case-2/River", to which extensions such as ".his" are added.
  m_caseFolder = m_basePath + "_" + m_caseName;
  m_caseStem = m_caseFolder + "/" + projectName;
}

void CRunSimulationValues::OnInitDialog() {
  m_flowResults = List(RunResultsFamily::Flow, false);
  m_sedimentResults = List(RunResultsFamily::Sediment, false);
  // The first result is preselected; -1 stands for no selection, and SelectedEntry answers it with
  // null.
  m_selectedFlow = m_flowResults.entries.empty() ? -1 : 0;
  m_selectedSediment = m_sedimentResults.entries.empty() ? -1 : 0;
  // The listings keep the highest number near the case's runs; the next one never wraps.
  const int highest = std::max(m_flowResults.highestRunNumber, m_sedimentResults.highestRunNumber);
  // Flow and sediment runs share one numbering: with highest numbers 4 and 6 the new run is 7.
  m_newRunNumber = highest < std::numeric_limits<int>::max() ? highest + 1 : highest;
  m_enabledList = RunResultList::None;
  m_optionPosition = 0;
  // Option 0 has no requirement, so this pick cannot be refused and gives the run code and labels
  // their first values. It must follow the numbering above, because the labels are built from the
  // new run number.
  OnSelchangeSimulationOption(0);
}

std::string CRunSimulationValues::Caption() const { return "Run Simulation (" + m_caseName + ")"; }

std::string CRunSimulationValues::GroupText() const {
  return "Run-" + std::to_string(m_newRunNumber);
}

std::vector<std::string> CRunSimulationValues::Texts(const RunResultsListing& listing) {
  std::vector<std::string> texts;
  // The order of the entries is kept, so an index picked in the list box is also the index into
  // the listing.
  for (const RunResultsEntry& entry : listing.entries) texts.push_back(entry.text);
  return texts;
}

RunResultsListing CRunSimulationValues::List(RunResultsFamily family, bool threeD) const {
  return ListRunResults(family, m_basePath, m_caseNumber, threeD);
}

// The pointer goes into the listing's own vector and must not be kept across a new listing, such
// as the one MeetsRequirement makes for the 3D option.
const RunResultsEntry* CRunSimulationValues::SelectedEntry(RunResultsFamily family) const {
  const bool flow = family == RunResultsFamily::Flow;
  const std::vector<RunResultsEntry>& entries =
      flow ? m_flowResults.entries : m_sedimentResults.entries;
  const int index = flow ? m_selectedFlow : m_selectedSediment;
  if (index < 0 || index >= static_cast<int>(entries.size())) return nullptr;
  return &entries[static_cast<std::size_t>(index)];
}

// --- Options -------------------------------------------------------------------------------

bool CRunSimulationValues::OnSelchangeSimulationOption(int position) {
  // An unknown position returns before anything is changed or shown.
  const Option* option = FindOption(position);
  if (!option) return false;
  const int previous = m_optionPosition;
  m_optionPosition = position;
  m_enabledList = EnabledList(*option);
  // The test may replace the flow listing and its selection, so it has to come before the labels
  // are computed from the selected entry.
  if (!MeetsRequirement(*option)) {
    m_optionPosition = previous;
    m_enabledList = RunResultList::None;
    return false;
  }
  switch (option->labels) {
    case Labels::FromRest:
      SetLabelsFromRest();
      break;
    case Labels::FromFlowResult:
      SetFlowLabels();
      break;
    case Labels::FromSedimentResult:
      SetSedimentLabels();
      break;
  }
  // Set last, after the requirement is met: a refused pick leaves the run code and the labels of
  // the former option in force.
  m_runCode = option->runCode;
  return true;
}

RunResultList CRunSimulationValues::EnabledList(const Option& option) const {
  // A chemical run over a steady flow field starts from no listed result.
  if (option.requirement == Requirement::ChemicalFlowField && m_project &&
      m_project->ModelParameters().chemFlowField == kSteadyChemicalFlowField)
    return RunResultList::None;
  return option.list;
}

// A null message means the requirement is met; otherwise the one error is shown at the end. It is
// not const because the 3D case renews the flow listing.
bool CRunSimulationValues::MeetsRequirement(const Option& option) {
  const bool hasFlowResults = !m_flowResults.entries.empty();
  const char* message = nullptr;
  switch (option.requirement) {
    case Requirement::None:
      break;
    case Requirement::FlowResults:
      if (!hasFlowResults) message = kNoFlowResults;
      break;
    case Requirement::SedimentResults:
      if (m_sedimentResults.entries.empty()) message = kNoSedimentResults;
      break;
    case Requirement::FlowHistory:
      if (!FileExists(m_caseStem + ".his")) message = kNoFlowResults;
      break;
    case Requirement::ThreeDFlowResults:
      if (List(RunResultsFamily::Flow, true).entries.empty()) {
        message = kNoFlowResults;
        break;
      }
      // The 3D results only tell that the run may be made; it starts from a 2D result.
      m_flowResults = List(RunResultsFamily::Flow, false);
      // The old index may not fit the new listing, so the selection goes back to the first entry,
      // or to none.
      m_selectedFlow = m_flowResults.entries.empty() ? -1 : 0;
      break;
    case Requirement::ChemicalFlowField: {
      // Without a project the flow field counts as steady. Any value other than the unsteady one
      // also takes the steady branch and asks for flow results instead of the history file.
      const int flowField =
          m_project ? m_project->ModelParameters().chemFlowField : kSteadyChemicalFlowField;
      if (flowField == kUnsteadyChemicalFlowField) {
        if (!FileExists(m_caseStem + ".his")) message = kNoFlowHistory;
      } else if (!hasFlowResults) {
        message = kNoFlowResults;
      }
      break;
    }
    case Requirement::CohesiveResults:
      if (!FileExists(m_caseStem + ".cs_mdw")) message = kNoCohesiveResults;
      break;
  }
  if (!message) return true;
  ShowError(message, kOptionErrorCaption);
  return false;
}

// With a new run number of 7 both start labels read "6(0)", both run labels "7(0)" and the
// from-run text "6". The start number is derived by subtraction and need not be a listed run.
void CRunSimulationValues::SetLabelsFromRest() {
  m_flowStartLabel = m_sedimentStartLabel = Label(m_newRunNumber - 1, 0);
  m_flowRunLabel = m_sedimentRunLabel = Label(m_newRunNumber, 0);
  m_fromRunText = std::to_string(m_newRunNumber - 1);
}

void CRunSimulationValues::SetFlowLabels() {
  // A run over the history alone may have no flow result to start from: its labels stay.
  const RunResultsEntry* entry = SelectedEntry(RunResultsFamily::Flow);
  if (!entry) return;
  // If the selected result is run 3 made from run 2 and the new run is 7, the start label is
  // "3(2)", the run label "7(3)" and the from-run text "3".
  m_flowStartLabel = Label(entry->runNumber, entry->parentNumber);
  m_flowRunLabel = Label(m_newRunNumber, entry->runNumber);
  m_fromRunText = std::to_string(entry->runNumber);
}

// Works like SetFlowLabels on the sediment pair. The from-run text is shared by both, so the last
// one called decides it.
void CRunSimulationValues::SetSedimentLabels() {
  const RunResultsEntry* entry = SelectedEntry(RunResultsFamily::Sediment);
  if (!entry) return;
  m_sedimentStartLabel = Label(entry->runNumber, entry->parentNumber);
  m_sedimentRunLabel = Label(m_newRunNumber, entry->runNumber);
  m_fromRunText = std::to_string(entry->runNumber);
}

void CRunSimulationValues::OnSelchangeFlowField(int index) {
  // A list box with nothing selected may pass -1; such an index keeps the former selection and
  // labels.
  if (index < 0 || index >= static_cast<int>(m_flowResults.entries.size())) return;
  m_selectedFlow = index;
  SetFlowLabels();
}

void CRunSimulationValues::OnSelchangeSedimentResult(int index) {
  if (index < 0 || index >= static_cast<int>(m_sedimentResults.entries.size())) return;
  m_selectedSediment = index;
  SetSedimentLabels();
}

RunChoice CRunSimulationValues::Choice() const {
  RunChoice choice;
  choice.runCode = m_runCode;
  choice.runNumber = m_newRunNumber;
  choice.flowStartLabel = m_flowStartLabel;
  choice.flowRunLabel = m_flowRunLabel;
  choice.sedimentStartLabel = m_sedimentStartLabel;
  choice.sedimentRunLabel = m_sedimentRunLabel;
  choice.fromRunText = m_fromRunText;
  return choice;
}

// --- Checks --------------------------------------------------------------------------------

void CRunSimulationValues::AddLogLine(const char* line) {
  // The line is stored before the listener is called, so a listener that reads the log finds it
  // there.
  m_log.emplace_back(line);
  if (m_logListener) m_logListener();
}

void CRunSimulationValues::Verdict(bool ok) {
  AddLogLine(ok ? kVerdictOk : kVerdictNotOk);
  // A good verdict does not clear the mark, so a single failure among several checks is enough to
  // stop the run.
  if (!ok) m_failureMark = true;
}

// Rewrites the case's input files as it checks them, so it has effects even when the run is then
// refused. A failed step does not stop the ones after it, apart from the sediment checks, and the
// log shows a verdict for each titled step that ran. Returns 1 when the run may start, 0 when not.
int CRunSimulationValues::CheckInputs() {
  Title("Checking Boundary Conditions ......");
  Verdict(CheckBoundaryConditions());
  Title("Checking Flow Parameters ......");
  Verdict(CheckFlowParameters());
  CheckOtherModels();
  const bool sedimentRun = m_runCode == kRunContinueSediment || m_runCode == kRunSedimentFromFlow ||
                           m_runCode == kRunCodeFlowBased;
  // CheckSediment reports the shared failure mark as its own verdict. Run after an earlier
  // failure, it would log the sediment parameters as NOT OK even if they were in order.
  if (sedimentRun && !m_failureMark) CheckSediment();
  AskAboutHistory();
  return m_failureMark ? 0 : 1;
}

bool CRunSimulationValues::CheckBoundaryConditions() {
  if (!m_project) return false;
  // The files are rewritten from what memory holds after the case's own node strings.
  m_project->LoadNodeStringFile(CaseFile(".nsg"));
  // When the dike file cannot be loaded, one is written from the dikes in memory.
  if (!m_project->LoadOneLineDikes(CaseFile(".ldk"))) m_project->SaveOneLineDikes(CaseFile(".ldk"));
  m_project->SavePointDischarges(CaseFile(".pdis"));
  // Of all the steps here, the writing of the boundary file alone decides the verdict. It comes
  // last because it relies on the node strings loaded above.
  return m_project->WriteSolverBoundaryFiles(CaseFile(".bnd")) != 0;
}

bool CRunSimulationValues::CheckFlowParameters() {
  if (!m_project) return false;
  CModelParameterSet& parameters = m_project->ModelParameters();
  // ReadAll and WriteAll are given no path, so the folder has to be set before them. Reading comes
  // before writing so that the values in the case's files are taken over first and not replaced by
  // older ones in memory.
  parameters.caseFolder = m_caseFolder;
  parameters.ReadAll();
  return parameters.WriteAll(0) != 0;
}

void CRunSimulationValues::CheckOtherModels() {
  if (!m_project) return;
  CModelParameterSet& parameters = m_project->ModelParameters();
  // Run codes without a case here, such as a flow run from rest, add nothing to the log at this
  // step.
  switch (m_runCode) {
    case kRunCodeWaterQuality:
      Title("Checking Water Quality Parameters ......");
      Verdict(parameters.WriteWaterQualityFiles());
      break;
    case kRunCodeChemical:
    case kRunCodeChemicalFromFlow:
      Title("Checking Chemical Parameters ......");
      Verdict(parameters.WriteChemicalFiles());
      break;
    case kRunCodeCohesive:
      Title("Checking Cohesive Sediment Parameters ......");
      Verdict(parameters.WriteCohesiveFiles());
      break;
    case kRunCodeWriteMesh:
      m_project->SaveMesh(CaseFile(".geo"));
      break;
    default:
      break;
  }
}

// Expects the failure mark to be clear on entry, as CheckInputs ensures. The three checks all run
// even if the first fails, so the user learns of every gap in one go, and together they give one
// verdict.
void CRunSimulationValues::CheckSediment() {
  Title("Checking Sediment Parameters ......");
  if (!m_project || m_project->ModelParameters().WriteAll(0) == 0) m_failureMark = true;
  if (!CheckSizeClasses()) m_failureMark = true;
  if (!CheckSedimentBoundaryFiles()) m_failureMark = true;
  Verdict(!m_failureMark);
  Title("Checking Sediment Initial Conditions ......");
  const std::string basePath = g_pGlobalSettings ? g_pGlobalSettings->projectBasePath : "";
  // The bed file has a verdict of its own, and is written even when the checks above failed.
  // Without a project the left side is false and the verdict is NOT OK.
  Verdict(m_project && m_project->SaveBedProperties(CaseFile(".bed"), basePath) != 0);
}

bool CRunSimulationValues::CheckSizeClasses() {
  CLineReader sizeClasses(CaseFile(".sgp"));
  int count = 0;
  // A count below one defines no class either.
  if (sizeClasses.IsOpen() && sizeClasses.ReadInt(count) && count > 0) return true;
  ShowError("Please define sediment size classses!.", kCheckErrorCaption);
  return false;
}

// Modes 1 and 4 need a bed-load file, 2 and 5 a suspended-load file, and 3 needs both; any other
// mode, including the 0 used without a project, is refused. The test is whether the settings name
// a file, not whether that file exists.
bool CRunSimulationValues::CheckSedimentBoundaryFiles() {
  const int mode = m_project ? m_project->ModelParameters().sedimentTransportOption : 0;
  const bool bedLoad = g_pGlobalSettings && !g_pGlobalSettings->bedloadBcFile.empty();
  const bool suspendedLoad = g_pGlobalSettings && !g_pGlobalSettings->suspendedBcFile.empty();
  const char* message = nullptr;
  switch (mode) {
    case 1:
    case 4:
      if (!bedLoad) message = "Please specify bedload boundary condition!.";
      break;
    case 2:
    case 5:
      if (!suspendedLoad) message = "Please specify suspended load boundary condition!.";
      break;
    case 3:
      if (!bedLoad || !suspendedLoad) message = "Please specify sediment boundary condition!.";
      break;
    default:
      message = "Please set sediment transport mode!.";
      break;
  }
  if (!message) return true;
  ShowError(message, kCheckErrorCaption);
  return false;
}

void CRunSimulationValues::AskAboutHistory() {
  if (!FileExists(CaseFile(".his")) && !FileExists(CaseFile(".sed"))) return;
  // Declining counts as a failure like any other, so CheckInputs returns 0 and OnOK stops. The
  // question is also asked when an earlier check has already failed.
  if (!AskYesNo(kHistoryQuestion, kQuestionCaption)) m_failureMark = true;
}

// --- Start ---------------------------------------------------------------------------------

bool CRunSimulationValues::OnOK() {
  // The checks come first so that a refused run never gets as far as rewriting the chosen result
  // file.
  if (CheckInputs() == 0) return false;
  return OfferRestartFromZero();
}

// Returns true when the run may go on, which includes the cases where nothing is asked: a run code
// that is in neither group, no selected result, or no project.
bool CRunSimulationValues::OfferRestartFromZero() {
  const bool fromFlow = m_runCode == kRunContinueFlow || m_runCode == kRunSedimentFromFlow ||
                        m_runCode == kRunCodeFlowBased || m_runCode == kRunCodeChemical ||
                        m_runCode == kRunCodeCohesive;
  const bool fromSediment = m_runCode == kRunContinueSediment;
  if (!fromFlow && !fromSediment) return true;
  const RunResultsEntry* entry =
      SelectedEntry(fromFlow ? RunResultsFamily::Flow : RunResultsFamily::Sediment);
  // Written as a negated comparison so that a time that is not a number also skips the question. A
  // result at 3600 seconds leads to the question, one at 0 does not.
  if (!entry || !(entry->time > 0.0) || !m_project) return true;
  // Answering No leaves the result file as it is, and the run continues from the time shown.
  if (!AskYesNo("Do you want to start from Time = 0? \nOtherwise, the simulation will start from "
                "Time = " +
                    FormatGeneral(entry->time) + " (sec). ",
                kQuestionCaption))
    return true;
  const std::string basePath = g_pGlobalSettings ? g_pGlobalSettings->projectBasePath : "";
  bool reset = false;
  if (fromFlow) {
    // Loading first makes the chosen result the one the project holds. The save goes to the same
    // path, so without the load it would replace the file with whatever results were in memory.
    // The sediment branch follows the same order.
    m_project->LoadFlowResults(entry->path, basePath);
    reset = m_project->SaveFlowResults(entry->path, basePath, 1) != 0;
  } else {
    m_project->LoadSedimentResults(entry->path, basePath);
    reset = m_project->SaveSedimentResults(entry->path, basePath, 1) != 0;
  }
  if (reset) return true;
  // The solver would start from the time the file still holds, not from 0 as asked.
  ShowError("The result file\n" + entry->path +
                "\ncould not be reset to Time = 0. It may be write protected or used by other "
                "application.",
            kSaveErrorCaption);
  // The dialog's OnOK then fails too, although the input checks had passed; the user can free the
  // file and try again, or answer No.
  return false;
}
