/*
 * Replaces the shown case with one read from a mesh file and rebuilds what is displayed from it.
 * The new case is read while the old one waits under another id, so a failed read can put the old
 * one back. After a good read the scene and the view's pointers are cleared before the old arrays
 * are freed, then layers, variable, extent and axes are set up in that order. Planes are built
 * only for a 3D model whose plane meshes exist, and the side files and model mode are read last.
 * Activate() runs these steps, and the others rely on what earlier ones left in the settings and
 * view state.
 */
#include "view/MeshActivation.h"

#include <algorithm>
#include <climits>

#include "formats/CaseSideFiles.h"
#include "formats/ModelModeFile.h"
#include "io/Paths.h"
#include "model/CaseData.h"
#include "model/CrossSectionLine.h"
#include "model/GlobalSettings.h"
#include "model/MapTransform.h"
#include "model/ModelMode.h"
#include "model/SandBagList.h"
#include "project/Project.h"
#include "project/ProjectList.h"
#include "render/Scene.h"
#include "render/SimulationTime.h"
#include "view/ActivationHost.h"
#include "view/BoundaryReload.h"
#include "view/DataActivation.h"
#include "view/EditCounters.h"
#include "view/PlaneCommands.h"
#include "view/PlaneLayers.h"
#include "view/ViewContext.h"
#include "view/ViewFrame.h"
#include "view/ViewState.h"
#include "view/ZoomCommands.h"

namespace {

// The case shown before waits under this id while the new mesh is read.
constexpr int kCaseSetAsideId = INT_MIN;
// Fallback variable when the one last displayed is not in the new data set; the plane layers also
// start with it.
constexpr const char* kBedVariable = "Initial Bed Elevation";
constexpr const char* kInitialWaterSurface = "Initial Water Surface";
constexpr int kSandBagSteps = 200;

}  // namespace

CMeshActivation::CMeshActivation(CViewContext& context, CViewState& state, CToolState& toolState,
                                 CEditCounters& edits, CPlaneLayers& planeLayers,
                                 CPlaneCommands& planeCommands, CBoundaryReload& boundaryReload,
                                 IActivationHost& host)
    : m_context(context),
      m_state(state),
      m_toolState(toolState),
      m_edits(edits),
      m_planeLayers(planeLayers),
      m_planeCommands(planeCommands),
      m_boundaryReload(boundaryReload),
      m_host(host) {}

// Returns 1 when the new mesh is shown and 0 otherwise. The history player and the data probe are
// closed first, whatever the outcome.
int CMeshActivation::Activate(const ActivationRow& row, const std::string& file, int stage) {
  CGlobalSettings& settings = *m_context.settings;
  m_host.CloseHistoryPlayer();
  m_host.CloseDataProbe();
  CProject* project = m_context.projects->GetProject(settings.projectBasePath);
  if (!project || !m_context.dataStore || !m_context.scene) return 0;
  project->SetDataTreeCtrl(m_host.VariableViewTree());

  // A mesh is first shown in its own coordinates.
  const MapTransform shownTransform = MapTransform::Of(&settings);
  // The former transform was saved above and is put back if the read fails, so the case still
  // shown keeps its map coordinates.
  MapTransform().ApplyTo(settings);
  if (!LoadIntoNewCaseData(row, *project, file)) {
    shownTransform.ApplyTo(settings);
    return 0;
  }

  CCaseData& caseData = *m_context.dataStore->GetCaseData(0);
  // The new case holds id 0 since the read, so these lookups cannot reach the old one.
  CMeshBlock* mesh = caseData.GetMeshBlock(settings.projectBasePath);
  CDataSet* data = caseData.GetDataSet(settings.projectBasePath);
  // The scene lets go of the old case's arrays before they go.
  if (m_context.surface) m_context.surface->MakeCurrent();
  m_context.scene->Clear();
  ForgetSceneObjects();
  DropOldCaseData(*project);
  if (!mesh || !data) return 0;
  // Must follow ForgetSceneObjects(), which sets these same pointers to null.
  m_state.m_pMeshBlock = mesh;
  m_state.m_pMeshDataSet = data;
  m_state.m_pBoundaryGroup = caseData.PeekNodeStringGroupById(0);
  // Part 1 of the split is the name; ResetSideFiles() builds its file names from it later.
  SplitPath(settings.projectBasePath, m_state.m_strProjectName, 1);

  m_context.scene->Initialize(m_context.fonts, ClientWindow(settings));
  m_state.m_nVectorPhase = 0;
  // Fresh lists are needed before ResetSideFiles(), which reads into the one at index 2.
  for (auto& list : m_state.m_pSandBags) list = std::make_unique<CSandBagList>();

  // The 3D steps need the plane meshes the loader makes for a mesh with levels.
  CMeshBlock* bottomPlane = caseData.PeekMeshBlock("Mesh_IJ_0");
  // Both conditions count: a 3D mode without the Mesh_IJ_0 block is shown as a plain 2D mesh.
  const bool threeD = IsThreeD(ModelModeOf(settings.modelMode)) && bottomPlane;
  BuildMeshLayer(*mesh, *data, threeD);
  MatchLegendLevels();
  m_state.m_pCrossSectionLines.clear();
  // In 3D the extent and cells come from the bottom plane, otherwise from the mesh itself.
  const CMeshBlock& grid = threeD ? *bottomPlane : *mesh;
  BindGrid(grid);
  if (CBackgroundImage* image = m_context.scene->GetBackgroundImage())
    image->SetZRange(settings.modelZMin, settings.modelZMax);
  ChooseVariable(*data);
  // The extent is settled before SetAxesSize(), which measures the view limits in the settings.
  TakeViewExtent();
  SetAxesSize();

  settings.dataLoaded = 1;
  if (row.setResultsState) row.setResultsState(settings, 0);
  settings.dataKind = row.kind;
  settings.dataStage = stage;
  m_state.m_strOpenProject = settings.projectBasePath;
  // The row names the view state member that remembers this file; a row without one stores
  // nothing.
  if (row.fileMember) m_state.*row.fileMember = file;
  if (CTextLabelList* titles = m_context.scene->GetTextLabelList("Title"))
    if (CTextLabel* time = titles->GetLabel(1))
      time->SetText(
          FormatSimulationTime(m_state.m_pVariable ? m_state.m_pVariable->GetTime() : 0.0));
  project->RebuildDataTree();
  ResetEditState();
  if (threeD) BuildPlanes();
  ResetSideFiles(grid, file);
  ReadModelMode();
  return 1;
}

bool CMeshActivation::LoadIntoNewCaseData(const ActivationRow& row, CProject& project,
                                          const std::string& file) {
  CCaseDataList& store = *m_context.dataStore;
  const std::string& basePath = m_context.settings->projectBasePath;
  m_pOldCase = store.GetCaseData(0);
  // Moving the old case to another id frees id 0 for the new one while both exist.
  if (m_pOldCase) m_pOldCase->SetId(kCaseSetAsideId);
  store.AddCaseData(basePath, 0);
  // A reader returns nonzero for success. A missing reader or a zero result falls through to the
  // rollback, which removes the new case and gives the old one its id back.
  if (row.reader && row.reader(project, file, basePath) != 0) return true;
  store.RemoveById(0);
  if (m_pOldCase) m_pOldCase->SetId(0);
  store.FindById(0);  // the shown case is the head again
  m_pOldCase = nullptr;
  return false;
}

void CMeshActivation::DropOldCaseData(CProject& project) {
  // There is no old case on the first activation.
  if (!m_pOldCase) return;
  // A picked string or structure of the old case is current nowhere once its case is gone.
  for (const auto& group : m_pOldCase->NodeStringGroups())
    for (const auto& segment : *group) project.ForgetSegment(segment.get());
  m_context.dataStore->RemoveById(kCaseSetAsideId);
  m_pOldCase = nullptr;
}

// Nulls the plain pointers into the cleared scene and the old case. None of them owns its object,
// so one left set would dangle.
void CMeshActivation::ForgetSceneObjects() {
  CPlaneState& planes = m_planeLayers.State();
  planes.m_pWorkingPlaneIJ = planes.m_pWorkingPlaneJK = planes.m_pWorkingPlaneKI = nullptr;
  planes.m_ppPlaneLayersIJ.clear();
  planes.m_ppPlaneLayersJK.clear();
  planes.m_ppPlaneLayersKI.clear();
  CViewState& s = m_state;
  s.m_pValues = nullptr;
  s.m_pVariable = nullptr;
  s.m_pMeshBlock = nullptr;
  s.m_pMeshDataSet = nullptr;
  s.m_pBoundaryGroup = nullptr;
}

void CMeshActivation::BuildMeshLayer(CMeshBlock& mesh, CDataSet& data, bool threeD) {
  CScene& scene = *m_context.scene;
  const std::string& basePath = m_context.settings->projectBasePath;
  CPlotLayerGroup* group = scene.AddLayerGroup("Plane_IJ", 0);
  if (!threeD) {
    // A 2D mesh needs a single layer, numbered 0; its cells and values are bound later by
    // BindGrid() and ChooseVariable().
    group->AddLayer(basePath, 0);
    scene.GetCurrentPlotLayer()->Initialize("Plane_IJ", 0, 0);
    return;
  }
  // The 3D group gets the whole mesh as one layer, drawn without mesh lines, boundary, contours or
  // shading, and then the working plane.
  group->AddLayer(basePath, kWholeMeshLayer);
  CPlotLayer* whole = group->GetLayer(basePath);
  whole->Initialize(basePath, 0, kWholeMeshLayer);
  scene.ComputeDataExtent(mesh.Nodes().data(), mesh.ni, mesh.nj, mesh.nk,
                          m_context.settings->originZ);
  whole->SetGrid(mesh.Nodes().data(), mesh.ni, mesh.nj, mesh.nk);
  whole->SetCells(&mesh.cells, mesh.cellCount);
  CVariable* bed = data.PeekVariable(kBedVariable);
  whole->SetVariableValues(bed);
  whole->SetElevationValues(bed);
  whole->SetVisible(1);
  PlotLayerStyle& style = whole->Style();
  style.meshLines = 0;
  style.boundary = 0;
  style.contour = 0;
  style.shading = 0;
  CPlaneState& planes = m_planeLayers.State();
  planes.m_bPlanesShown = 1;

  group->AddLayer("Working Plane_IJ", kWorkingPlaneIJ);
  // Counts on the layer just added being the group's first item, as BuildPlanes() does for the
  // other orientations.
  planes.m_pWorkingPlaneIJ = group->GetFirstItem();
  planes.m_pWorkingPlaneIJ->Initialize("Working Plane_IJ", 0, kWorkingPlaneIJ);
}

// Copies the contour level count of the current layer to the legend so that both divide the range
// alike.
void CMeshActivation::MatchLegendLevels() {
  CScene& scene = *m_context.scene;
  CColorLegend* legend = scene.GetColorLegend();
  const CPlotLayer* layer = scene.GetCurrentPlotLayer();
  if (legend && layer) legend->SetLevelCount(layer->GetStyle().contourLevels);
}

void CMeshActivation::BindGrid(const CMeshBlock& grid) {
  CScene& scene = *m_context.scene;
  // A grid with nk = 0 is treated as one level, so its nodes still count towards the extent.
  scene.ComputeDataExtent(grid.Nodes().data(), grid.ni, grid.nj, std::max(grid.nk, 1),
                          m_context.settings->originZ);
  if (CPlotLayer* layer = scene.GetCurrentPlotLayer()) layer->SetCells(&grid.cells, grid.cellCount);
}

void CMeshActivation::ChooseVariable(CDataSet& data) {
  // A reference into the settings, so the fallback name chosen below is also what the rest of the
  // program sees as displayed.
  std::string& name = m_context.settings->variableName;
  if (name.empty() || !data.PeekVariable(name)) name = kBedVariable;
  CVariable* variable = data.PeekVariable(name);
  if (CPlotLayer* layer = m_context.scene->GetCurrentPlotLayer()) {
    layer->SetVariableValues(variable);
    layer->SetElevationValues(data.PeekVariable(kInitialWaterSurface));
  }
  m_state.m_pVariable = variable;
  // The block operations write the displayed values in place, as the layer does.
  m_state.m_pValues = variable ? const_cast<double*>(variable->GetValues().data()) : nullptr;
}

void CMeshActivation::SetAxesSize() {
  CAxesFrame* axes = m_context.scene->GetAxesFrame();
  if (!axes || !m_context.surface) return;
  const CGlobalSettings& settings = *m_context.settings;
  double width = 0.0, height = 0.0;
  ExtentSizeInPixels(*m_context.surface, settings.viewXMin, settings.viewXMax, settings.viewYMin,
                     settings.viewYMax, width, height);
  axes->SetXYPair(width, height);
}

void CMeshActivation::TakeViewExtent() {
  CGlobalSettings& settings = *m_context.settings;
  CViewState& s = m_state;
  // The view limits are kept relative to the origin. On the first mesh they are taken from the
  // model: originX = 1000 and modelXMin = 1200 give m_dXMin = 200. Later the sum goes the other
  // way, and 200 becomes viewXMin = 1200.
  if (settings.extentValid == 0) {
    s.m_dXMin = settings.modelXMin - settings.originX;
    s.m_dXMax = settings.modelXMax - settings.originX;
    s.m_dYMin = settings.modelYMin - settings.originY;
    s.m_dYMax = settings.modelYMax - settings.originY;
    s.m_dZMin = settings.modelZMin - settings.originZ;
    s.m_dZMax = settings.modelZMax - settings.originZ;
    settings.extentValid = 1;
    return;
  }
  // The loader showed the whole new mesh; the view keeps what the user had, so the displayed
  // extent (and with it the axes) follows the view.
  settings.viewXMin = settings.originX + s.m_dXMin;
  settings.viewXMax = settings.originX + s.m_dXMax;
  settings.viewYMin = settings.originY + s.m_dYMin;
  settings.viewYMax = settings.originY + s.m_dYMax;
  settings.viewZMin = settings.originZ + s.m_dZMin;
  settings.viewZMax = settings.originZ + s.m_dZMax;
}

// Edits of the former case cannot be undone on the new arrays, so the counters start from zero,
// and the mouse goes back to panning.
void CMeshActivation::ResetEditState() {
  m_edits.m_nCurrentEdit = m_edits.m_nRedoEdit = m_edits.m_nEditCount = 0;
  m_edits.m_bMeshSizeChanged = 0;
  m_toolState.m_nToolMode = kToolPan;
}

void CMeshActivation::BuildPlanes() {
  CGlobalSettings& settings = *m_context.settings;
  CScene& scene = *m_context.scene;
  CPlaneState& s = m_planeLayers.State();
  m_host.Show3DPlotControlBar(true);
  // The groups of the J-K and K-I planes are numbered with their orientation.
  CPlotLayer** working[3] = {&s.m_pWorkingPlaneIJ, &s.m_pWorkingPlaneJK, &s.m_pWorkingPlaneKI};
  // Starts at 1 because BuildMeshLayer() has already made the I-J group and its working plane,
  // orientation 0.
  for (int orientation = 1; orientation < kPlaneOrientationCount; ++orientation) {
    const PlaneFamily& family = *FindPlaneFamily(orientation);
    CPlotLayerGroup* group = scene.AddLayerGroup(family.group, orientation);
    group->AddLayer(family.workingName, family.workingNumber);
    *working[orientation] = group->GetFirstItem();
    (*working[orientation])->Initialize(family.workingName, orientation, family.workingNumber);
    (*working[orientation])->SetVariableName(kBedVariable);
  }
  // New plane lists, empty plane tables with room for planes later edits insert, current plane
  // numbers within this case's planes.
  m_planeLayers.RenewPlaneState();
  for (int orientation = 0; orientation < kPlaneOrientationCount; ++orientation) {
    m_planeLayers.BuildPlaneLayer(0, kBedVariable, orientation, kWorkingPlaneMode);
    // The I-J working plane was made without a variable name, so it gets one here; the other two
    // got theirs in the loop above.
    if (orientation == 0 && s.m_pWorkingPlaneIJ) s.m_pWorkingPlaneIJ->SetVariableName(kBedVariable);
  }
  m_planeCommands.OnPlaneIJ();
  m_planeCommands.OnChangePlaneNumber();
  scene.SetZScale(settings.verticalExaggeration);
}

// The node strings are read from beside the mesh file, while the sandbag and levee files belong to
// the case folder, the project path with an underscore and the run name added.
void CMeshActivation::ResetSideFiles(const CMeshBlock& grid, const std::string& file) {
  const CGlobalSettings& settings = *m_context.settings;
  CViewState& s = m_state;
  std::string meshFolder;
  SplitPath(file, meshFolder, 0);
  const std::string& name = s.m_strProjectName;
  m_boundaryReload.ReloadBoundaryData(meshFolder + "/" + name + ".nsg", 1);
  const std::string caseFolder =
      ToNativePath(settings.projectBasePath) + "_" + settings.meshRunName;
  s.m_nSelectedSandBag = {-1, -1};
  ResetSandBagStateFile(CaseSideFilePath(caseFolder, name, ".sandbg10"));
  ResetLeveeBedFile(CaseSideFilePath(caseFolder, name, ".leveebed"));
  // One entry per node of the grid, with -1 for no sandbag; the size must follow the grid chosen
  // in Activate().
  s.m_pNodeSandBag.assign(grid.Nodes().size(), -1);
  ReadOrCreateLeftSandBagFile(CaseSideFilePath(caseFolder, name, ".un_sdg"), *s.m_pSandBags[2]);
  s.m_nSandBagSteps = kSandBagSteps;
  m_host.RestartMeshTimer();
}

// Runs after BuildPlanes(), which shows the 3D bar, so a mode read from the file can still hide
// it. When no mode was read, the bar is left as it is.
void CMeshActivation::ReadModelMode() {
  CGlobalSettings& settings = *m_context.settings;
  const std::string path = ModelModeFilePath(settings.projectBasePath, settings.meshRunName);
  if (ReadOrCreateModelModeFile(path, settings.modelMode) == ModelModeFileResult::Read &&
      !IsThreeD(ModelModeOf(settings.modelMode)))
    m_host.Show3DPlotControlBar(false);
}
