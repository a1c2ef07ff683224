/*
 * Turns one tree click into calls on the command families and the target, with m_click holding the
 * click while its handlers run. The action code picks the branch, and for an opening the item kind
 * then picks the method. Paths are built from the clicked file's folder and the project name.
 * Boundary and parameter openings for another case ask first, do their work, and then move the
 * view over through OpenItemCaseMesh. That move checks the geometry before it changes the case
 * name, and ends with ShowCurrentCase, which needs the new name. The result of an opening decides
 * whether the display is refreshed.
 */
#include "view/TreeActions.h"

#include <utility>

#include "io/Paths.h"
#include "model/GlobalSettings.h"
#include "platform/Platform.h"
#include "project/TreeClickRules.h"
#include "view/BoundaryCommands.h"
#include "view/BoundaryReload.h"
#include "view/CaseLoading.h"
#include "view/DataActivation.h"
#include "view/ParameterCommands.h"
#include "view/QualityResultsCommands.h"
#include "view/ResultsItemOpening.h"
#include "view/TerrainCommands.h"
#include "view/VariableDisplay.h"
#include "view/ViewState.h"
#include "view/VisualizationCommands.h"

namespace {

constexpr const char* kQuestionCaption = "QOVA-GUI-Question";
constexpr const char* kFileErrorCaption = "QOVA_GUI-File Error";

// Both ends are open: for base 110 the codes 111 to 119 match, while 110 and 120 do not.
bool InBand(int code, int base) { return code > base && code < base + 10; }

}  // namespace

void CTreeActions::OnUpdate(int hint) {
  if (hint != kTreeClickHint || !m_settings) return;
  OnUpdate(TreeClick::FromSettings(*m_settings));
}

// The click is stored in m_click before any branch runs, because the openings read it from there
// through CaseFolder and Click() instead of taking it as an argument.
void CTreeActions::OnUpdate(const TreeClick& click) {
  if (!m_settings) return;
  // A click carried out within another (from a dialog the first one opened) leaves the outer
  // click as it was.
  const TreeClick outer = std::exchange(m_click, click);
  const int action = m_click.action;
  // Stays true for selections, rebuilds, check boxes and unknown codes alike; OpenItem alone can
  // turn it off.
  bool refresh = true;
  if (action == TreeActionSelect)
    DeleteLabels();
  else if (action == TreeActionRebuildTree) {
    // With no data loaded the tree is left alone, but the display is still refreshed.
    if (m_settings->dataLoaded != 0) m_target.RebuildProjectTree();
  } else if (action > 100 && action < 150)
    ShowOrHide(action);
  else if (action == TreeActionOpen)
    refresh = OpenItem(m_click.itemType);
  if (refresh) m_families.display.RefreshVariableDisplay();
  m_click = outer;
}

void CTreeActions::DeleteLabels() {
  // Numbered labels are removed by number: one added after others were deleted keeps its
  // place above the count.
  const int count = m_target.CurrentLayerLabelCount();
  // The count was read once, so removals cannot shorten the loop. A count of -1, meaning no label
  // list, skips it, and a number no label has removes nothing.
  for (int number = 0; number < count; ++number) m_target.RemoveLabel(number);
}

void CTreeActions::ShowOrHide(int action) {
  // The last digit is the switch: 101 shows and 102 hides the shapefile layer, 111 and 112 do the
  // same for the background image. Any other digit gives -1, and the click changes no layer.
  const int shown = action % 10 == 1 ? 1 : action % 10 == 2 ? 0 : -1;
  if (shown < 0) return;
  if (InBand(action, 100)) {
    const int layer = m_click.selectedShapeFile;
    if (layer < 0) return;
    const bool records = m_target.HasShapeRecords();
    if (records) m_target.SetShapeLayerShown(layer, shown);
    // Showing binds the shapes again even when there are none, which switches drawing off.
    if (records || shown) m_target.RebindShapes();
  } else if (InBand(action, 110)) {
    m_target.SetBackgroundImageShown(shown);
  } else if (InBand(action, 120) || InBand(action, 130) || InBand(action, 140)) {
    // Three bands share one switch, so 121, 131 and 141 all show the point data.
    m_target.SetPointDataShown(shown);
  }
}

// False suppresses the display refresh in OnUpdate. Kinds with nothing to open therefore answer
// true, as does a question answered with No.
bool CTreeActions::OpenItem(int itemType) {
  switch (itemType) {
    case TreeItemMesh:
      return OpenMesh();
    case TreeItemNodeStrings:
      return OpenBoundaryConditions();
    case TreeItemFlowParameters:
    case TreeItemSedimentParameters:
    case TreeItemWaterQualityOptions:
    case TreeItemChemicalOptions:
      return OpenParameterSheet(itemType);
    // Intermediate results open in the current case; no case question.
    case TreeItemFlowIntermediate:
      m_families.visualization.OnVisualizationFlowIntermediateFile();
      return true;
    case TreeItemSedimentIntermediate:
      m_families.visualization.OnVisualizationSedimentIntermediateFile();
      return true;
    case TreeItemWaterQualityIntermediate:
      m_families.quality.OnWaterQualityIntermediateFile();
      return true;
    case TreeItemChemicalIntermediate:
      m_families.quality.OnChemicalIntermediateFile();
      return true;
    case TreeItemFlowRun:
    case TreeItemFlowHistory:
    case TreeItemSedimentRun:
    case TreeItemSedimentHistory:
    case TreeItemBankErosionHistory:
    case TreeItemWaterQualityHistory:
    case TreeItemChemicalHistory:
      return OpenResultsItem(itemType);
    case TreeItemBitmapImage:
      m_target.SetBackgroundImageShown(1);
      return true;
    case TreeItemScatterPoints:
      m_target.SetPointDataShown(1);
      return true;
    default:
      // The cohesive files, and files whose kind the view does not open.
      return true;
  }
}

bool CTreeActions::OpenMesh() {
  // The click has made the item's case the current one already.
  const std::string path = m_click.itemPath;
  // These strings are reset before the geometry check, so a failed check leaves them empty;
  // OpenItemCaseMesh checks first and leaves them untouched on failure.
  m_state.m_strGeometryFile.clear();
  ClearLoadedResultsFiles();
  m_state.m_strCaseFolder = CaseFolder();
  if (!m_target.CheckGeometryFile(CaseBase())) return false;
  m_families.activation.ActivateDataSet(1, path, 1);
  m_families.caseLoading.LoadLatestRunResults(path);
  ReloadPointData();
  RestoreImageExtent();
  ShowCurrentCase();
  return true;
}

bool CTreeActions::OpenBoundaryConditions() {
  const std::string caseFolder = CaseFolder();
  m_state.m_strCaseFolder = caseFolder;
  int ni = 0, nj = 0;
  m_target.LoadedMeshSize(ni, nj);
  // The loaded mesh's NI and NJ are compared before the case question, so a mismatch ends the
  // opening without asking. It still returns true, since this is not the geometry check.
  if (!m_target.CheckCaseMeshHeader(ni, nj, ProjectName(), caseFolder)) {
    ShowError("The boundary conditions are not compatiable with the current mesh.",
              kFileErrorCaption);
    return true;
  }
  const CaseChoice choice = AskToGoToItemCase();
  if (choice == CaseChoice::StayInCase) return true;
  // Name and base path are taken as copies here, so the reload, the dialog and the saves all work
  // on the same case.
  const std::string caseName = ItemCaseName();
  const std::string base = CaseBase();
  // The item's boundary data must be in place before the dialog opens, and the refresh after it
  // puts that data on display while the user edits.
  m_families.boundaryReload.ReloadBoundaryData(base + ".nsg", 1);
  m_families.display.RefreshVariableDisplay();
  // Files are written only when the dialog reports true. The first three saves receive the .nsg
  // path, the cohesive one the .cs_hyd path.
  if (m_families.boundary.OnBoundaryConditions(caseName, ProjectName())) {
    m_target.SaveNodeStringFile(base + ".nsg");
    m_target.SaveWaterQualityBoundaryFiles(base + ".nsg");
    m_target.SaveChemicalBoundaryFile(base + ".nsg");
    m_target.SaveCohesiveBoundaryFile(base + ".cs_hyd");
  }
  // The dialog edits the case before the view goes over to it.
  if (choice == CaseChoice::SwitchCase) return OpenItemCaseMesh(true);
  return true;
}

bool CTreeActions::OpenParameterSheet(int itemType) {
  const CaseChoice choice = AskToGoToItemCase();
  if (choice == CaseChoice::StayInCase) return true;
  const std::string caseFolder = CaseFolder();
  m_state.m_strCaseFolder = caseFolder;
  // The file location is set before the reads below, which take no path of their own, and each
  // read precedes its sheet so that the sheet opens on the item's values.
  m_target.SetParameterFiles(caseFolder, ProjectName());
  m_families.parameters.SetTargetCase(itemType, ItemCaseName());
  switch (itemType) {
    case TreeItemFlowParameters:
      m_target.ReadFlowParameters();
      m_families.parameters.OnSetFlowParameters();
      break;
    case TreeItemSedimentParameters:
      m_target.ReadSedimentParameters();
      m_families.parameters.OnSetSedimentParameters();
      break;
    case TreeItemWaterQualityOptions:
      m_target.ReadWaterQualityFiles();
      m_families.parameters.OnSetWaterQualityParameters();
      break;
    // OpenItem passes just four kinds here, so the default is the chemical options.
    default:
      m_target.ReadChemicalFiles();
      m_families.parameters.OnSetChemicalParameters();
      break;
  }
  // The sheet edits the item's case before the view goes over to it.
  if (choice == CaseChoice::SwitchCase) return OpenItemCaseMesh(true);
  return true;
}

bool CTreeActions::OpenResultsItem(int itemType) {
  // Without a current project there is no mesh to show results on.
  if (!m_target.HasCurrentProject()) return true;
  // The helper lives for this one call and gets this object as its ITreeOpeningSteps, so a results
  // opening reuses the same case question, mesh switch and reload steps. Dereferencing the
  // settings relies on OnUpdate having returned early when they are null.
  return CResultsItemOpening(*this, *m_settings, m_state, m_families, m_target).Open(itemType);
}

void CTreeActions::ClearLoadedResultsFiles() {
  m_state.m_strFlowResultsFile.clear();
  m_state.m_strSedimentResultsFile.clear();
}

CTreeActions::CaseChoice CTreeActions::AskToGoToItemCase() {
  const std::string target = ItemCaseName();
  // Names are compared as text: with caseNumber 3 the target is "Case-3", and a meshRunName of
  // "Case-3" skips the question.
  if (m_settings->meshRunName == target) return CaseChoice::SameCase;
  const bool yes = AskYesNo(
      "Now you are in " + m_settings->meshRunName + "! \nDo you want to go to " + target + "?",
      kQuestionCaption);
  return yes ? CaseChoice::SwitchCase : CaseChoice::StayInCase;
}

bool CTreeActions::OpenItemCaseMesh(bool withPointDataAndImage) {
  const std::string base = CaseBase();
  if (!m_target.CheckGeometryFile(base)) return false;
  m_state.m_strGeometryFile.clear();
  // From here on the item's case is the current one. The name is set before activation and before
  // ShowCurrentCase, which copies it to the pane and the parameter sheets.
  m_settings->meshRunName = ItemCaseName();
  m_families.activation.ActivateDataSet(1, base + ".geo", 1);
  // Cleared after activation but before the newest results load, so names from the previous case
  // do not linger when the new one has no runs.
  ClearLoadedResultsFiles();
  m_families.caseLoading.LoadLatestRunResults(base + ".geo");
  if (withPointDataAndImage) {
    ReloadPointData();
    RestoreImageExtent();
  }
  ShowCurrentCase();
  return true;
}

void CTreeActions::ReloadPointData() {
  // A copy, so the path stays fixed even if a load or import changes the view's own string. When
  // it is empty there is no point data to restore and the user is not asked.
  const std::string path = m_state.m_strPointDataFile;
  if (path.empty()) return;
  if (FileExists(path)) {
    // Scatter points win when both flags are set; with neither set, an existing file is not
    // loaded.
    if (m_settings->hasScatterPoints)
      m_families.terrain.LoadPointDataFile(path);
    else if (m_settings->hasDem)
      m_target.LoadDemAsciiGrid(path);
    return;
  }
  if (!AskYesNo("The file " + path + " can't be found! \nDo you want to search it?",
                kQuestionCaption))
    return;
  if (m_settings->hasScatterPoints)
    m_families.terrain.OnFileImportScatterPoints();
  else if (m_settings->hasDem)
    m_families.terrain.OnFileImportDem();
}

void CTreeActions::RestoreImageExtent() { m_target.ApplySavedImageExtent(); }

void CTreeActions::ShowCurrentCase() {
  // A mesh run "Case-2" with a flow run "Run-1" shows as "Case-2_Run-1".
  m_target.SetCasePaneText(m_settings->meshRunName + "_" + m_settings->flowRunName);
  const std::string& caseName = m_settings->meshRunName;
  m_state.m_strFlowParameterCase = m_state.m_strSedimentParameterCase = caseName;
  m_state.m_strWaterQualityCase = m_state.m_strChemicalCase = caseName;
}

std::string CTreeActions::ItemCaseName() const {
  // Read from the settings at each call, because TreeClick carries no case number.
  return "Case-" + std::to_string(m_settings->caseNumber);
}

std::string CTreeActions::CaseFolder() const {
  std::string folder;
  SplitPath(m_click.itemPath, folder, 0);
  return folder;
}

// For a file in "p/Case-2" and a project named "river" this gives "p/Case-2/river", to which
// callers add .geo, .nsg or .cs_hyd.
std::string CTreeActions::CaseBase() const { return CaseFolder() + "/" + ProjectName(); }

std::string CTreeActions::ProjectName() const {
  std::string name;
  SplitPath(m_settings->projectBasePath, name, 1);
  return name;
}
