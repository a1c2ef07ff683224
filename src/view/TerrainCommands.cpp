/*
 * Brings terrain into the project from scatter point, measured cross section and DEM files. A menu
 * import asks for a file, loads it through the current project, sets flags in the settings,
 * rebuilds the project tree, hands the points to the scene and refreshes the display. Measured
 * sections also have the bed sampled along their lines and the section plot reset. A DEM imported
 * in mesh generation mode with no data loaded first starts a project of its own.
 */
#include "view/TerrainCommands.h"

#include <optional>

#include "analysis/CrossSectionSampling.h"
#include "io/Paths.h"
#include "model/CaseData.h"
#include "model/GlobalSettings.h"
#include "model/ModelMode.h"
#include "platform/Platform.h"
#include "platform/ProgressBar.h"
#include "project/Project.h"
#include "project/ProjectFileSupport.h"
#include "project/ProjectList.h"
#include "render/Scene.h"
#include "view/CommandIds.h"
#include "view/CommandRouter.h"
#include "view/CrossSectionBarHost.h"
#include "view/CrossSectionCommands.h"
#include "view/ProjectStart.h"
#include "view/TerrainHost.h"
#include "view/VariableDisplay.h"
#include "view/ViewContext.h"
#include "view/ViewState.h"

namespace {

constexpr int kScatterSetId = 0;
// The mesh block of the main case whose nodes are shown as scatter points after a DEM import.
constexpr int kDemBlockId = 1000;
constexpr int kMeshGenerationMode = NumberOf(ModelMode::DigitalElevationModel);
constexpr int kSliderTick = 5;
// The bed of the shown case, by the names the loaders give it, most specific first.
const char* const kBedNames[] = {"Bed Elevation", "Flw Bed Elevation", "Initial Bed Elevation"};

// Callers take an empty result as no file chosen and return before changing anything.
std::optional<std::string> AskTerrainFile(const char* title, const char* filter,
                                          const char* extension) {
  FileDialogRequest request;
  request.title = title;
  request.filter = filter;
  request.defaultExtension = extension;
  return AskOpenFileName(request);
}

}  // namespace

void CTerrainCommands::Register(CCommandRouter& router) {
  // The first two keep the shared rule of the commands that need data loaded.
  router.Register(kFileImportScatterPoints, [this] { OnFileImportScatterPoints(); });
  router.Register(kFileImportMeasuredCrossSections,
                  [this] { OnFileImportMeasuredCrossSections(); });
  router.Register(
      kFileImportDEM, [this] { OnFileImportDem(); },
      [this](CCmdUI& ui) { OnUpdateFileImportDem(ui); });
}

CProject* CTerrainCommands::CurrentProject() const {
  if (!m_context.projects || !m_context.settings) return nullptr;
  return m_context.projects->GetProject(m_context.settings->projectBasePath);
}

// False when the main case has no such set, which keeps the cross section paths from sampling
// lines that are not there. A missing scene alone still gives true.
bool CTerrainCommands::ShowScatterPoints() {
  CCaseData* caseData = MainCaseData(m_context.dataStore);
  CScatterPointSet* set = caseData ? caseData->GetScatterPointSetById(kScatterSetId) : nullptr;
  if (!set) return false;
  if (m_context.scene) m_context.scene->SetScatterPoints(set->points.data(), set->pointCount);
  return true;
}

void CTerrainCommands::OnFileImportScatterPoints() {
  const auto path = AskTerrainFile("Open a Scatter Points File",
                                   "Scatter Points Files (*.mesh_xyz)|*.mesh_xyz||", "mesh_xyz");
  if (!path) return;
  m_state.m_strPointDataFile = *path;
  // Created only after the file dialog has been answered, so the wait cursor covers the loading
  // and lasts until the method returns.
  CWaitCursor wait;
  CProject* project = CurrentProject();
  if (project) project->LoadScatterPoints(*path);
  m_context.settings->hasScatterPoints = 1;
  if (project) project->RebuildProjectTree();
  ShowScatterPoints();
  m_display.RefreshVariableDisplay();
}

void CTerrainCommands::OnFileImportMeasuredCrossSections() {
  const auto path =
      AskTerrainFile("Open a Measured Cross Section File",
                     "Measured Cross Section Files (*.mesh_mcs)|*.mesh_mcs||", "mesh_mcs");
  if (!path) return;
  m_state.m_strPointDataFile = *path;
  CWaitCursor wait;
  CProject* project = CurrentProject();
  if (project) project->LoadMeasuredCrossSections(*path);
  m_context.settings->hasScatterPoints = 1;
  if (project) project->RebuildProjectTree();
  // ResampleSections has to come before the plot is prepared, because the plot takes its number of
  // sections from the lines filled there.
  if (ShowScatterPoints()) {
    m_host.ClearXYGraph();
    ResampleSections();
    PrepareCrossSectionPlot();
  }
  m_display.RefreshVariableDisplay();
}

void CTerrainCommands::PrepareCrossSectionPlot() {
  const CGlobalSettings& settings = *m_context.settings;
  const int sections = static_cast<int>(m_state.m_pCrossSectionLines.size());
  m_host.SetXYGraphTitle("Measured Cross Section");
  m_host.SetXYXAxisTitle("Cross Section Number");
  m_host.SetXYRanges(1, sections, settings.modelZMin, settings.modelZMax);
  m_host.SetXYPointCount(0, sections);
  ICrossSectionBarHost* bar = m_sections.Bar();
  // The bar may be absent. Only the calls on it are skipped then; the graph and the view state are
  // still reset.
  if (bar)
    for (int direction : {CCrossSectionCommands::kISections, CCrossSectionCommands::kJSections,
                          CCrossSectionCommands::kMeasuredSections})
      bar->SetSectionButtonCheck(direction, false);
  // The next section drawn is the first since the import: no highlight for it.
  m_state.m_nSectionMarker = 0;
  m_sections.ResetXYPlotDataTypes();
  if (bar) bar->SetDataTypeSelection(CCrossSectionCommands::kFlowHydrograph);
  m_state.m_nXYDataType = CCrossSectionCommands::kFlowHydrograph;
  if (bar) {
    bar->SetSectionSliderRange(1, sections);
    bar->SetSectionSliderTicks(kSliderTick);
    bar->SetSectionSliderPos(1);
  }
  // Called last, once the data type and the slider position are set, so it does not run on those
  // of the earlier plot.
  m_sections.OnChangeSectionNumber();
}

void CTerrainCommands::OnUpdateFileImportDem(CCmdUI& ui) const {
  const CGlobalSettings& settings = *m_context.settings;
  // Mesh generation mode is let through without data, because the import can then start a project
  // from the grid itself.
  ui.Enable(settings.dataLoaded != 0 || settings.modelMode == kMeshGenerationMode);
}

void CTerrainCommands::OnFileImportDem() {
  const auto path = AskTerrainFile("Open a DEM File", "DEM (Ascii) Files (*.asc)|*.asc||", "asc");
  if (!path) return;
  CGlobalSettings& settings = *m_context.settings;
  m_state.m_strPointDataFile = *path;
  CWaitCursor wait;
  // With nothing loaded there is no project to receive the grid, so one is started first. If
  // dataLoaded is still 0 afterwards, the import stops before any flag is set.
  if (settings.modelMode == kMeshGenerationMode && settings.dataLoaded == 0) {
    StartProjectFromGrid(*path);
    if (settings.dataLoaded == 0) return;
  }
  CProject* project = CurrentProject();
  if (project) project->LoadDemAsciiGrid(*path);
  settings.hasDem = 1;
  settings.hasScatterPoints = 1;
  if (project) project->RebuildProjectTree();
  CCaseData* caseData = MainCaseData(m_context.dataStore);
  // The grid is held as a mesh block and not as a scatter set, so ShowScatterPoints is not used
  // here and the block's nodes go to the scene directly.
  if (CMeshBlock* grid = caseData ? caseData->PeekMeshBlockById(kDemBlockId) : nullptr)
    if (m_context.scene) m_context.scene->SetScatterPoints(grid->Nodes().data(), grid->nodeCount);
  m_display.RefreshVariableDisplay();
  // Changed only after the refresh, which therefore still runs under the former mode.
  settings.modelMode = kMeshGenerationMode;
}

// The grid's bounding mesh becomes the new project's geometry, opened as any geometry is.
void CTerrainCommands::StartProjectFromGrid(const std::string& path) {
  CGlobalSettings& settings = *m_context.settings;
  // Takes off the four characters of the extension: "site.asc" gives "site", and from it
  // "site.geo". A path shorter than four characters gives an empty base and does not underflow the
  // subtraction.
  const std::string base = path.substr(0, path.size() >= 4 ? path.size() - 4 : 0);
  const std::string geometry = base + ".geo";
  // A grid that cannot be read leaves no geometry to open: nothing more after its message.
  if (!CProject::WriteDemBoundingMesh(geometry, path) && !FileExists(geometry)) return;
  // The base path, title, project name and case folder are set before OnInitialUpdate, so that the
  // opening finds the new project's values.
  settings.projectBasePath = base;
  m_host.SetDocumentTitle(base);
  SplitPath(base, m_state.m_strProjectName, 1);
  SplitPath(base, m_state.m_strCaseFolder, 0);
  if (m_project) m_project->OnInitialUpdate();
  // Stored again after the opening, so the grid's name holds whatever the opening did to this
  // field.
  m_state.m_strPointDataFile = path;
}

// Loads a file whose path is already known, without a dialog and without refreshing the display.
// The path picks the loader: one with "_mcs" in it, as in "river.mesh_mcs", is read as measured
// cross sections, any other as scatter points.
void CTerrainCommands::LoadPointDataFile(const std::string& path) {
  CWaitCursor wait;
  const bool sections = path.find("_mcs") != std::string::npos;
  CProject* project = CurrentProject();
  if (project) {
    if (sections)
      project->LoadMeasuredCrossSections(path);
    else
      project->LoadScatterPoints(path);
  }
  if (ShowScatterPoints() && sections) ResampleSections();
  m_context.settings->hasScatterPoints = 1;
  m_state.m_strPointDataFile = path;
  if (project) project->RebuildProjectTree();
}

void CTerrainCommands::ResampleSections() {
  CCaseData* caseData = MainCaseData(m_context.dataStore);
  CScatterPointSet* set = caseData ? caseData->GetScatterPointSetById(kScatterSetId) : nullptr;
  // One empty entry for each section line, which drops the samples of the earlier set; no set
  // gives an empty list. The size is fixed here because the sampling below may return early, and
  // the plot counts its sections from this list.
  m_state.m_pCrossSectionLines.assign(set ? set->lines.size() : 0, {});
  InterpolateBedFromCrossSections();
}

void CTerrainCommands::InterpolateBedFromCrossSections() {
  CCaseData* caseData = MainCaseData(m_context.dataStore);
  CScatterPointSet* set = caseData ? caseData->GetScatterPointSetById(kScatterSetId) : nullptr;
  const std::string& base = m_context.settings->projectBasePath;
  CMeshBlock* mesh = NamedMeshBlock(m_context.dataStore, base);
  CDataSet* data = NamedDataSet(m_context.dataStore, base);
  // Without sections, mesh or data set the entries simply stay empty.
  if (!set || !mesh || !data) return;
  const CVariable* bed = nullptr;
  // The assignment inside the condition is intended: the loop stops at the first name the data set
  // has, so "Bed Elevation" wins over "Initial Bed Elevation" when both are present. bed is null
  // afterwards only if none matched.
  for (const char* name : kBedNames)
    if ((bed = data->PeekVariable(name))) break;
  if (!bed) return;
  // The number of sections is the length of the progress bar, which the sampler moves on through
  // the callback.
  const int sections = static_cast<int>(set->lines.size());
  CProgressBar bar("Interpolating CS ...", kProgressWidthPercent, sections, true, 0);
  SampleBedAlongSections(*mesh, bed->GetValues(), set->lines, m_state.m_pCrossSectionLines,
                         [&bar] { bar.StepIt(); });
}
