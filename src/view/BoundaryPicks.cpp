/*
 * Carries a click from world coordinates to a mesh node and on to the block highlighted in the
 * plot layer. A tool goes from ModelOf to Locate for the node, and through PickPointOf for the
 * point used with stored strings. Nothing is cached here: project, mesh, group and layer are
 * looked up afresh on each call, so a change of data set leaves no stale pointer behind.
 */
#include "view/BoundaryPicks.h"

#include <algorithm>
#include <cstddef>

#include "model/CaseData.h"
#include "model/GlobalSettings.h"
#include "model/MeshBlock.h"
#include "project/StructurePlacement.h"
#include "render/PlotLayer.h"
#include "render/Scene.h"
#include "view/ViewContext.h"
#include "view/ViewProject.h"
#include "view/ViewState.h"

// The corners may be picked in either order: nodes (7, 2) and (3, 5) give i from 3 to 7 and j from
// 2 to 5.
CNodeBlock CNodeBlock::Spanning(const CNodePick& a, const CNodePick& b) {
  return {std::min(a.i, b.i), std::max(a.i, b.i), std::min(a.j, b.j), std::max(a.j, b.j)};
}

CProject* CBoundaryPicks::Project() const { return LoadedProject(m_context); }

CMeshBlock* CBoundaryPicks::MainMesh() const {
  const CGlobalSettings* settings = m_context.settings;
  if (!settings || !settings->dataLoaded || !m_context.dataStore) return nullptr;
  CCaseData* caseData = m_context.dataStore->GetCaseData(0);
  return caseData ? caseData->PeekMeshBlock(settings->projectBasePath) : nullptr;
}

CNodeStringGroup* CBoundaryPicks::Group(const char* name) const {
  CCaseData* caseData = m_context.dataStore ? m_context.dataStore->GetCaseData(0) : nullptr;
  return caseData ? caseData->PeekNodeStringGroup(name) : nullptr;
}

CPlotLayer* CBoundaryPicks::Layer() const {
  return m_context.scene ? m_context.scene->GetCurrentPlotLayer() : nullptr;
}

// Needs the settings to be present, so call it only with data loaded; CaseStem has the same
// condition.
void CBoundaryPicks::ModelOf(double worldX, double worldY, double& x, double& y) const {
  const CGlobalSettings& settings = *m_context.settings;
  x = worldX + settings.originX;
  y = worldY + settings.originY;
}

bool CBoundaryPicks::Locate(double modelX, double modelY, CNodePick& node) const {
  CMeshBlock* mesh = MainMesh();
  if (!mesh) return false;
  // The search leaves its answer in the mesh's nearestI and nearestJ, which the next search
  // overwrites, so they are copied out at once.
  mesh->LocatePoint(modelX, modelY);
  const int i = mesh->nearestI, j = mesh->nearestJ;
  if (i < 0 || j < 0 || i >= mesh->ni || j >= mesh->nj) return false;
  // The node array may be shorter than ni and nj suggest, so the flat index is checked as well. On
  // any failure the caller's node stays as it was.
  if (static_cast<std::size_t>(mesh->NodeIndex(i, j)) >= mesh->Nodes().size()) return false;
  const CMeshNode& found = mesh->Node(i, j);
  node = {i, j, found.x, found.y};
  return true;
}

void CBoundaryPicks::PickPointOf(double modelX, double modelY, double& x, double& y) const {
  const StructurePointMapping mapping = ReadStructureMapping(m_context.settings);
  // The plain model point is set first and stands as the result when no mapping applies.
  x = modelX, y = modelY;
  if (mapping.mapped) mapping.transform.ToMap(modelX, modelY, x, y);
}

void CBoundaryPicks::Highlight(const CNodeBlock& block) {
  CPlotLayer* layer = Layer();
  if (!layer) return;
  // The layer counts nodes from 1 while blocks here count from 0: i from 3 to 7 is passed as 4 to
  // 8.
  layer->SetSelectedBlock(block.i1 + 1, block.i2 + 1, block.j1 + 1, block.j2 + 1);
  layer->Style().markers = 1;
}

void CBoundaryPicks::HighlightOff() {
  // Only the marker switch is cleared; the layer is not told to drop its selected block.
  if (CPlotLayer* layer = Layer()) layer->Style().markers = 0;
}

void CBoundaryPicks::ShowRecords() {
  if (CPlotLayer* layer = Layer()) layer->RecordTable().SetVisible(1);
}

std::string CBoundaryPicks::CaseStem() const {
  // With base path "D:/work/river" and case 2 the stem starts "D:/work/river_Case-2/", and the
  // project name follows.
  const CGlobalSettings& settings = *m_context.settings;
  return settings.projectBasePath + "_Case-" + std::to_string(settings.caseNumber) + "/" +
         ViewProjectName(m_context, m_state);
}
