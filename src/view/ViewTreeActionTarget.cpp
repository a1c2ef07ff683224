/*
 * Carries out what clicks in the project tree ask for, by passing them on to the current project,
 * the scene, the data store and the file checks. The project is looked up by the settings' base
 * path at each call and never kept, so a changed path takes effect with the next call. Where the
 * project or scene is absent, actions do nothing and queries answer false or 0. The two tree
 * controls are remembered here and handed to a project before its tree is shown or rebuilt.
 */
#include "view/ViewTreeActionTarget.h"

#include <algorithm>
#include <utility>

#include "formats/ModelParameterSet.h"
#include "io/Paths.h"
#include "model/CaseData.h"
#include "model/GlobalSettings.h"
#include "model/MeshBlock.h"
#include "project/ModelFileLoader.h"
#include "project/Project.h"
#include "project/ProjectList.h"
#include "project/ResultsFileCheck.h"
#include "project/TreeClickRules.h"
#include "render/Scene.h"
#include "view/ViewProject.h"

CViewTreeActionTarget::CViewTreeActionTarget(
    const CViewContext& context, std::function<void(const std::string&)> setCasePaneText)
    : m_context(context), m_setCasePaneText(std::move(setCasePaneText)) {}

void CViewTreeActionTarget::SetCasePaneText(const std::string& text) {
  // The callback may be left empty; calling an empty std::function would throw.
  if (m_setCasePaneText) m_setCasePaneText(text);
}

// The view's surface draws at once, as the view's own OnDraw.
void CViewTreeActionTarget::Redraw() {
  if (m_context.surface) m_context.surface->Redraw();
}

bool CViewTreeActionTarget::HasCurrentProject() { return CurrentProject() != nullptr; }

void CViewTreeActionTarget::SetTreeControls(ITreeControl* fileView, ITreeControl* variableView) {
  // Kept even when no project is open, so that ShowModelView and RebuildProjectTree can attach
  // them to one opened later.
  m_fileView = fileView;
  m_variableView = variableView;
  if (CProject* project = CurrentProject()) AttachTrees(*project);
}

void CViewTreeActionTarget::AttachTrees(CProject& project) const {
  project.SetProjectTreePanel(m_fileView);
  project.SetDataTreeCtrl(m_variableView);
}

// Unlike LoadedProject, this does not ask whether data is loaded, so a project can be reached
// before its data is.
CProject* CViewTreeActionTarget::CurrentProject() const {
  if (!m_context.projects || !m_context.settings) return nullptr;
  return m_context.projects->GetProject(m_context.settings->projectBasePath);
}

void CViewTreeActionTarget::ShowModelView() {
  if (CProject* project = CurrentProject()) {
    // Attached again first, since this project may have been opened after SetTreeControls ran and
    // would not have the controls yet.
    AttachTrees(*project);
    project->SetProjectTreeShown(1);
  }
}

// Does nothing while there is no scene or the scene has no background image.
void CViewTreeActionTarget::SetBackgroundImageShown(int shown) {
  if (CBackgroundImage* image = m_context.scene ? m_context.scene->GetBackgroundImage() : nullptr)
    image->SetShowFlagOrItemNumber(shown);
}

// Scatter points, measured cross sections and the elevation grid share the one flag.
void CViewTreeActionTarget::SetPointDataShown(int shown) {
  if (m_context.scene) m_context.scene->SetNumberOrShowFlag(shown);
}

bool CViewTreeActionTarget::HasShapeRecords() {
  CProject* project = CurrentProject();
  // Both the count and the list must be filled, as the count is kept apart from the vector's own
  // size.
  return project && project->Shapes().m_nShapeCount > 0 && !project->Shapes().m_pShapes.empty();
}

void CViewTreeActionTarget::SetShapeLayerShown(int layer, int shown) {
  CProject* project = CurrentProject();
  if (!project) return;
  // Several shapes can share a layer number, so the whole list is walked. Only the flags change
  // here; handing the shapes to the scene is RebindShapes' work.
  for (CShapeObject& shape : project->Shapes().m_pShapes)
    if (shape.layerNumber == layer) shape.shown = shown;
}

// The scene draws from the project's shapes; bound again, it builds their geometry anew. No
// shapes leave it none to draw.
void CViewTreeActionTarget::RebindShapes() {
  if (!m_context.scene) return;
  CProject* project = CurrentProject();
  if (!project) {
    m_context.scene->SetShapes(nullptr, 0);
    return;
  }
  const CShapeLayers& shapes = project->Shapes();
  // The count is held within the vector so that the scene is never told of more shapes than the
  // pointer covers: a count of 5 over 3 shapes gives 3, and a negative count gives 0.
  const int count = std::clamp(shapes.m_nShapeCount, 0, static_cast<int>(shapes.m_pShapes.size()));
  m_context.scene->SetShapes(shapes.m_pShapes.data(), count);
}

void CViewTreeActionTarget::RebuildProjectTree() {
  if (CProject* project = CurrentProject()) {
    // The rebuild fills the project's tree control, so the current controls are attached before
    // it.
    AttachTrees(*project);
    project->RebuildProjectTree();
  }
}

int CViewTreeActionTarget::CheckGeometryFile(const std::string& caseBase) {
  // The click activates the case's mesh once it passes.
  CModelFileLoader loader(ViewGeometryReads(m_context));
  // Set before the check, so that the loader knows during it that an activation follows.
  loader.meshActivationFollows = 1;
  return loader.CheckGeometryFile(caseBase);
}

void CViewTreeActionTarget::LoadedMeshSize(int& ni, int& nj) {
  // Zeroed first, so a caller reads 0 by 0 when there is no store, no case data or no mesh for the
  // project.
  ni = nj = 0;
  if (!m_context.dataStore || !m_context.settings) return;
  // The loaded mesh is looked for in case data 0, under the project base path.
  CCaseData* loaded = m_context.dataStore->GetCaseData(0);
  CMeshBlock* mesh = loaded ? loaded->GetMeshBlock(m_context.settings->projectBasePath) : nullptr;
  if (!mesh) return;
  ni = mesh->ni;
  nj = mesh->nj;
}

int CViewTreeActionTarget::CheckFlowResultsFile(int stage, const std::string& path) {
  std::string folder, name;
  // The folder comes from the results file but the name from the project base path, so the check
  // looks for this project's name beside the chosen file. The last argument picks the part: 0 for
  // the folder, 1 for the name. Without settings the name is split from an empty path.
  SplitPath(path, folder, 0);
  SplitPath(m_context.settings ? m_context.settings->projectBasePath : std::string(), name, 1);
  return CResultsFileCheck(folder, name).CheckFlowResultsFile(stage, path);
}

int CViewTreeActionTarget::CheckSedimentResultsFile(int stage, const std::string& path) {
  // Splits the paths as CheckFlowResultsFile does; only the check called at the end differs.
  std::string folder, name;
  SplitPath(path, folder, 0);
  SplitPath(m_context.settings ? m_context.settings->projectBasePath : std::string(), name, 1);
  return CResultsFileCheck(folder, name).CheckSedimentResultsFile(stage, path);
}

int CViewTreeActionTarget::CheckHistoryMesh(int itemType, const std::string& path) {
  CProject* project = CurrentProject();
  int ni = 0, nj = 0;
  // The history is compared with the mesh now loaded; with none loaded the project's check
  // receives 0 by 0.
  LoadedMeshSize(ni, nj);
  if (!project) return 0;
  switch (itemType) {
    case TreeItemFlowHistory:
      return project->CheckFlowHistoryMesh(ni, nj, path);
    case TreeItemSedimentHistory:
      return project->CheckSedimentHistoryMesh(ni, nj, path);
    case TreeItemBankErosionHistory:
      return project->CheckBankHistoryMesh(ni, nj, path);
    // Other item types have no history to compare and get the same 0 as a missing project.
    default:
      return 0;
  }
}

void CViewTreeActionTarget::RebuildDataTree() {
  if (CProject* project = CurrentProject()) project->RebuildDataTree();
}

int CViewTreeActionTarget::CheckCaseMeshHeader(int ni, int nj, const std::string& projectName,
                                               const std::string& caseFolder) {
  CProject* project = CurrentProject();
  // The sizes come from the caller here, not from the loaded mesh as in CheckHistoryMesh.
  return project ? project->CheckCaseMeshHeader(ni, nj, projectName, caseFolder) : 0;
}

void CViewTreeActionTarget::SaveNodeStringFile(const std::string& path) {
  // Without a project nothing is written, and the caller is not told; HasCurrentProject answers
  // that beforehand. The other save methods below behave the same way.
  if (CProject* project = CurrentProject()) project->SaveNodeStringFile(path);
}

void CViewTreeActionTarget::SaveWaterQualityBoundaryFiles(const std::string& path) {
  if (CProject* project = CurrentProject()) project->SaveWaterQualityBoundaryFiles(path);
}

void CViewTreeActionTarget::SaveChemicalBoundaryFile(const std::string& path) {
  if (CProject* project = CurrentProject()) project->SaveChemicalBoundaryFile(path);
}

void CViewTreeActionTarget::SaveCohesiveBoundaryFile(const std::string& path) {
  if (CProject* project = CurrentProject()) project->SaveCohesiveBoundaryFile(path);
}

void CViewTreeActionTarget::LoadDemAsciiGrid(const std::string& path) {
  if (CProject* project = CurrentProject()) project->LoadDemAsciiGrid(path);
}

void CViewTreeActionTarget::SetParameterFiles(const std::string& folder,
                                              const std::string& fileName) {
  CProject* project = CurrentProject();
  if (!project) return;
  // Stored in the same ModelParameters object that the read methods below work on, so a caller
  // that wants this folder and name in place for a read sets them first.
  project->ModelParameters().caseFolder = folder;
  project->ModelParameters().caseName = fileName;
}

void CViewTreeActionTarget::ReadFlowParameters() {
  // The values read stay with the project's parameter set; nothing is returned here, as with the
  // three reads that follow.
  if (CProject* project = CurrentProject()) project->ModelParameters().ReadFlowParameters();
}

void CViewTreeActionTarget::ReadSedimentParameters() {
  if (CProject* project = CurrentProject()) project->ModelParameters().ReadSedimentParameters();
}

void CViewTreeActionTarget::ReadWaterQualityFiles() {
  if (CProject* project = CurrentProject()) project->ModelParameters().ReadWaterQualityFiles();
}

void CViewTreeActionTarget::ReadChemicalFiles() {
  if (CProject* project = CurrentProject()) project->ModelParameters().ReadChemicalFiles();
}
