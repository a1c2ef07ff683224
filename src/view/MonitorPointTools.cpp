/*
 * Clicks edit the current plot layer's "Monitor" node list here, and the whole list is written to
 * the case's monitor-point file after each edit. The menu commands set the shared tool mode or
 * switch the display of the node lists, and the two press tools pass a click's model point to the
 * add or delete handler. The handler finds the nearest mesh node, changes the list, saves it and
 * redraws. Because a save replaces the file's content with the list, the file's points must be in
 * the list before an edit. Scene, layer, mesh and list are looked up anew at each use, and an edit
 * without them does nothing.
 */
#include "view/MonitorPointTools.h"

#include "analysis/NearestNode.h"
#include "formats/MonitorPointFile.h"
#include "model/GlobalSettings.h"
#include "model/MeshBlock.h"
#include "model/NodeList.h"
#include "platform/Platform.h"
#include "render/PlotLayer.h"
#include "render/Scene.h"
#include "view/CommandIds.h"
#include "view/CommandRouter.h"
#include "view/CommandUpdates.h"
#include "view/EditedCase.h"
#include "view/MonitorPointIndexing.h"
#include "view/ToolMode.h"
#include "view/ViewContext.h"
#include "view/ViewState.h"
#include "view/tools/PressTool.h"
#include "view/tools/ToolTable.h"

namespace {

// Names by which the plot layer's node lists are looked up. The probe and extract lists are only
// emptied here, never filled.
constexpr const char* kMonitorList = "Monitor";
constexpr const char* kProbeList = "Probe";
constexpr const char* kExtractList = "ExtractData";

}  // namespace

// The tools' callbacks capture this object, so it must outlive any use of them through the tool
// table. Context, states and indexing are held by reference and belong to the caller.
CMonitorPointTools::CMonitorPointTools(CViewContext& context, CViewState& state,
                                       CToolState& toolState, CMonitorPointIndexing& indexing)
    : m_context(context),
      m_state(state),
      m_toolState(toolState),
      m_indexing(indexing),
      m_addTool(std::make_unique<CPressTool>(
          [this](const CToolEvent& e) { AddMonitorPointAt(e.modelX, e.modelY); })),
      m_deleteTool(std::make_unique<CPressTool>(
          [this](const CToolEvent& e) { DeleteMonitorPointAt(e.modelX, e.modelY); })) {}

// Defined here because the header only declares CPressTool, and the unique_ptr members need the
// complete type to delete it.
CMonitorPointTools::~CMonitorPointTools() = default;

void CMonitorPointTools::Register(CCommandRouter& router) {
  router.Register(
      kAddMonitorPoint, [this] { OnAddMonitorPoint(); },
      [this](CCmdUI& ui) { OnUpdateAddMonitorPoint(ui); });
  router.Register(
      kDeleteMonitorPoint, [this] { OnDeleteMonitorPoint(); },
      [this](CCmdUI& ui) { OnUpdateDeleteMonitorPoint(ui); });
  router.Register(
      kSaveMonitorPoints, [this] { OnSaveMonitorPoints(); },
      [this](CCmdUI& ui) { OnUpdateSaveMonitorPoints(ui); });
}

// The table is handed references to the tools, while this object keeps owning them.
void CMonitorPointTools::RegisterTools(CToolTable& table) {
  table.Register(kToolAddMonitorPoint, *m_addTool);
  table.Register(kToolDeleteMonitorPoint, *m_deleteTool);
}

CPlotLayer* CMonitorPointTools::Layer() const {
  return m_context.scene ? m_context.scene->GetCurrentPlotLayer() : nullptr;
}

CMeshBlock* CMonitorPointTools::Mesh() const { return CEditedCase::Of(m_context).mesh; }

// Null without a scene or a current layer, so callers test the result before they use it.
CNodeList* CMonitorPointTools::List(const char* name) const {
  CPlotLayer* layer = Layer();
  return layer ? layer->GetNodeList(name) : nullptr;
}

void CMonitorPointTools::Empty(const char* name) {
  if (CNodeList* list = List(name)) list->RemoveAll();
}

void CMonitorPointTools::ShowLists(int shown) {
  if (CPlotLayer* layer = Layer()) layer->Style().nodeLists = shown;
}

void CMonitorPointTools::Redraw() {
  if (m_context.surface) m_context.surface->Redraw();
}

// Placing follows loading because the file is read against the mesh's ni and nj only, and the
// positions come from the mesh nodes.
void CMonitorPointTools::LoadFile() {
  CNodeList* list = List(kMonitorList);
  const CMeshBlock* mesh = Mesh();
  if (!list || !mesh) return;
  LoadFromFile(*list, m_indexing.MonitorFile(), mesh->ni, mesh->nj);
  PlacePoints();
}

void CMonitorPointTools::PlacePoints() {
  CNodeList* list = List(kMonitorList);
  const CMeshBlock* mesh = Mesh();
  if (!list || !mesh) return;
  const CGlobalSettings& settings = *m_context.settings;
  for (CNodePoint& point : *list) {
    // Grid indices are 1-based: grid index 1 is node 0, while 0 gives -1 and is skipped. A point
    // outside the mesh keeps the position it had.
    const int node = point.GetGridIndex() - 1;
    if (node < 0 || node >= mesh->LayerNodeCount()) continue;
    const CMeshNode& at = mesh->Nodes()[static_cast<std::size_t>(node)];
    // The scene is drawn relative to the origin. A node at x = 5100 with originX = 5000 is placed
    // at 100.
    point.SetXYZ(at.x - settings.originX, at.y - settings.originY, at.z - settings.originZ);
  }
}

void CMonitorPointTools::SaveFile() {
  const CNodeList* list = List(kMonitorList);
  if (!list) return;
  const std::string path = m_indexing.MonitorFile();
  // A failed write only brings up the message; the list keeps the edit, and the next edit tries to
  // write it again.
  if (WriteMonitorPointFile(path, MonitorPointFileContentOf(*list)).Ok()) return;
  ShowMessage(path + " could not be written.", "QOVA_GUI-File Save Error", MessageButtons::Ok,
              MessageIcon::Exclamation);
}

bool CMonitorPointTools::NodeAt(double x, double y, int& i, int& j, int& g) const {
  CMeshBlock* mesh = Mesh();
  const int nearest = mesh ? NearestNodeOf(*mesh, x, y) : -1;
  if (nearest < 0) return false;
  i = nearest % mesh->ni + 1;
  j = nearest / mesh->ni + 1;
  g = nearest + 1;
  return true;
}

void CMonitorPointTools::OnAddMonitorPoint() {
  m_toolState.m_nToolMode = kToolAddMonitorPoint;
  Empty(kProbeList);
  Empty(kExtractList);
  // Loaded before the first click, since each add writes the whole list and points missing from it
  // would drop out of the file.
  LoadFile();
  ShowLists(1);
  Redraw();
}

void CMonitorPointTools::OnDeleteMonitorPoint() {
  m_toolState.m_nToolMode = kToolDeleteMonitorPoint;
  ShowLists(1);
  Redraw();
}

void CMonitorPointTools::OnSaveMonitorPoints() {
  CPlotLayer* layer = Layer();
  // The command is a toggle on the layer's display flag. Hiding returns early and leaves the
  // list's points in place; only showing reads the file.
  if (layer && layer->Style().nodeLists) {
    ShowLists(0);
    Redraw();
    return;
  }
  LoadFile();
  Empty(kProbeList);
  Empty(kExtractList);
  ShowLists(1);
  Redraw();
}

void CMonitorPointTools::OnUpdateAddMonitorPoint(CCmdUI& ui) const {
  OnUpdateToolCommand(m_context.settings, m_toolState, kToolAddMonitorPoint, ui);
}

void CMonitorPointTools::OnUpdateDeleteMonitorPoint(CCmdUI& ui) const {
  OnUpdateToolCommand(m_context.settings, m_toolState, kToolDeleteMonitorPoint, ui);
}

void CMonitorPointTools::OnUpdateSaveMonitorPoints(CCmdUI& ui) const {
  ui.Enable(m_context.settings->dataLoaded != 0);
}

void CMonitorPointTools::AddMonitorPointAt(double x, double y) {
  CNodeList* list = List(kMonitorList);
  int i = 0, j = 0, g = 0;
  if (!list || !NodeAt(x, y, i, j, g)) return;
  list->AddNode(i, j, 1, g);
  // AddNode gets indices only, so the new point needs its coordinates from the mesh before the
  // redraw.
  PlacePoints();
  SaveFile();
  Redraw();
}

void CMonitorPointTools::DeleteMonitorPointAt(double x, double y) {
  CNodeList* list = List(kMonitorList);
  int i = 0, j = 0, g = 0;
  if (!list || !NodeAt(x, y, i, j, g)) return;
  // The tool does not read the file when it is chosen: points never shown are read first, so
  // that a delete never writes an empty list over them.
  if (list->GetCount() == 0) LoadFile();
  list->RemoveNode(i, j, 1, g);
  // Removing the last point also leaves the delete tool. The save still follows, so that the file
  // loses that point too.
  if (list->GetCount() == 0) m_toolState.m_nToolMode = kToolNone;
  SaveFile();
  Redraw();
}

void CMonitorPointTools::ReindexMonitorPoints(int kind, int line) {
  m_indexing.ReindexMonitorPoints(kind, line);
}
