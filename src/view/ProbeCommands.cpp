/*
 * Keeps three things in step: the tool state, the named node lists of the current plot layer, and
 * the one probe window behind the host. The menu commands pick a tool and open or focus the
 * window. After that the node travels both ways: a press in the view sends it to the probe, and a
 * change in the probe is read back, both through MoveMarker. Scene, data store and surface may
 * each be missing, so they are looked up afresh on each call and their absence skips the step.
 */
#include "view/ProbeCommands.h"

#include "analysis/NearestNode.h"
#include "model/CaseData.h"
#include "model/GlobalSettings.h"
#include "model/NodeList.h"
#include "render/PlotLayer.h"
#include "render/Scene.h"
#include "view/CommandIds.h"
#include "view/CommandRouter.h"
#include "view/CommandUpdates.h"
#include "view/ProbeHost.h"
#include "view/ViewContext.h"
#include "view/ViewState.h"

namespace {

// These names are the keys by which the lists are found in a plot layer; a list the layer lacks is
// skipped.
constexpr const char* kMonitorList = "Monitor";
constexpr const char* kProbeList = "Probe";
constexpr const char* kPolylineList = "ExtractData";
// The case the view shows.
constexpr int kLoadedCase = 0;
// The marker's layer index after a press, and after the probe's own change of node.
constexpr int kPressedLayer = 1;
constexpr int kProbedLayer = 0;

}  // namespace

CProbeCommands::CProbeCommands(CViewContext& context, CViewState& state, CToolState& toolState,
                               IProbeHost& host)
    : m_context(context), m_state(state), m_toolState(toolState), m_host(host) {}

void CProbeCommands::Register(CCommandRouter& router) {
  router.Register(
      kDataProbe, [this] { OnDataProbe(); }, [this](CCmdUI& ui) { OnUpdateDataProbe(ui); });
  router.Register(
      kDataExtractFromPolyline, [this] { OnDataExtractFromPolyline(); },
      [this](CCmdUI& ui) { OnUpdateDataExtractFromPolyline(ui); });
}

CPlotLayer* CProbeCommands::CurrentLayer() const {
  return m_context.scene ? m_context.scene->GetCurrentPlotLayer() : nullptr;
}

CMeshBlock* CProbeCommands::MainMesh() const {
  CCaseData* caseData =
      m_context.dataStore ? m_context.dataStore->GetCaseData(kLoadedCase) : nullptr;
  return caseData ? caseData->PeekMeshBlock(m_context.settings->projectBasePath) : nullptr;
}

void CProbeCommands::EmptyList(const char* name) {
  CPlotLayer* layer = CurrentLayer();
  if (CNodeList* list = layer ? layer->GetNodeList(name) : nullptr) list->RemoveAll();
}

void CProbeCommands::ShowNodeLists(int shown) {
  if (CPlotLayer* layer = CurrentLayer()) layer->Style().nodeLists = shown;
}

// Each command empties the other tool's list and keeps its own, so picked polyline points survive
// reopening with the polyline tool.
void CProbeCommands::OnDataProbe() { OpenWithTool(kToolProbe, kPolylineList); }

void CProbeCommands::OnDataExtractFromPolyline() { OpenWithTool(kToolPolyline, kProbeList); }

void CProbeCommands::OpenWithTool(int toolMode, const char* emptiedList) {
  m_toolState.m_nToolMode = toolMode;
  EmptyList(kMonitorList);
  EmptyList(emptiedList);
  ShowNodeLists(1);
  m_host.CloseWizard();
  m_host.CloseHistoryPlayer();
  // An open probe is only focused and keeps its node; a new one starts at node 1, 1, 1 with the
  // layer's polyline list, or null without a layer.
  if (m_host.HasProbe()) {
    m_host.FocusProbe();
  } else {
    CCaseData* caseData =
        m_context.dataStore ? m_context.dataStore->GetCaseData(kLoadedCase) : nullptr;
    CPlotLayer* layer = CurrentLayer();
    m_host.OpenProbe(caseData, layer ? layer->GetNodeList(kPolylineList) : nullptr, 1, 1, 1);
  }
  if (m_context.surface) m_context.surface->Redraw();
}

void CProbeCommands::OnUpdateDataProbe(CCmdUI& ui) const {
  OnUpdateToolCommand(m_context.settings, m_toolState, kToolProbe, ui);
}

void CProbeCommands::OnUpdateDataExtractFromPolyline(CCmdUI& ui) const {
  OnUpdateToolCommand(m_context.settings, m_toolState, kToolPolyline, ui);
}

void CProbeCommands::MoveMarker(const ProbeNode& indices, int k, int node) {
  const CMeshBlock* mesh = MainMesh();
  CPlotLayer* layer = CurrentLayer();
  CNodeList* marker = layer ? layer->GetNodeList(kProbeList) : nullptr;
  // `node` counts from 0 while the indices count from 1. The range test must come before the array
  // access below, as the probe's fields may hold a node outside the mesh.
  if (!mesh || !marker || node < 0 || node >= mesh->LayerNodeCount()) return;
  // The head point is reused once it exists, so repeated moves shift one marker instead of adding
  // points.
  if (!marker->GetHead()) marker->AddNode(indices.i, indices.j, k, indices.g);
  CNodePoint& point = *marker->GetHead();
  point.SetIJK(indices.i, indices.j, k);
  point.SetGridIndex(indices.g);
  // The position comes from `node` alone; `k` is only stored in the marker's indices.
  const CMeshNode& at = mesh->Nodes()[static_cast<std::size_t>(node)];
  const CGlobalSettings& settings = *m_context.settings;
  point.SetXYZ(at.x - settings.originX, at.y - settings.originY, at.z - settings.originZ);
}

int CProbeCommands::OnProbeNodeChanged() {
  // The probe's G counts from 1, so G 24 is array node 23. Without a node to read, the marker
  // stays where it is, but the lists are still shown and redrawn.
  if (const std::optional<ProbeNode> node = m_host.ReadProbeNode())
    MoveMarker(*node, kProbedLayer, node->g - 1);
  ShowNodeLists(1);
  if (m_context.surface) m_context.surface->Redraw();
  return 0;
}

int CProbeCommands::OnProbeDialogClosed() {
  m_host.DestroyProbe();
  ShowNodeLists(0);
  m_toolState.m_nToolMode = kToolPan;
  m_toolState.m_nToolStage = 0;
  if (m_context.surface) m_context.surface->Redraw();
  return 0;
}

int CProbeCommands::OnProbePolylineTool() {
  EmptyList(kProbeList);
  m_toolState.m_nToolMode = kToolPolyline;
  return 0;
}

void CProbeCommands::ProbeNodeAt(double x, double y) {
  CMeshBlock* mesh = MainMesh();
  const int nearest = mesh ? NearestNodeOf(*mesh, x, y) : -1;
  if (nearest >= 0) {
    const ProbeNode node{nearest + 1, nearest % mesh->ni + 1, nearest / mesh->ni + 1};
    MoveMarker(node, kPressedLayer, nearest);
    if (m_host.HasProbe()) m_host.ShowProbeNode(node);
  }
  if (m_context.surface) m_context.surface->Redraw();
}

bool CProbeCommands::AddClickedPolylinePoint(const std::string& name, int number, int id, double x,
                                             double y, double z) {
  if (!m_host.HasProbe()) return false;
  m_host.AddProbePolylinePoint(name, number, id, x, y, z);
  // `number` counts from 0, so the first point leaves the stage at 1.
  m_toolState.m_nToolStage = number + 1;
  if (m_context.surface) m_context.surface->Redraw();
  return true;
}

bool CProbeCommands::HasProbe() const { return m_host.HasProbe(); }

void CProbeCommands::CloseDataProbe() { m_host.DestroyProbe(); }
