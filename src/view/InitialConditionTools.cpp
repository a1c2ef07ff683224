/*
 * Turns menu commands and mouse releases into edits of the displayed variable. A command mostly
 * just sets the tool mode; the tool registered for that mode then passes its clicks here, where
 * they become a block of nodes or a polygon, the host asks for a value, and m_edit makes the
 * change. The click stages, the first point and the polygon-started flag live in the shared tool
 * state, so a half-finished pick lasts between events. The update handlers enable the commands by
 * the name and parent of the displayed variable, whereas the click handlers mainly check that a
 * mesh, layer or polygon is there.
 */
#include "view/InitialConditionTools.h"

#include <algorithm>
#include <optional>
#include <string>

#include "dialogs/InitialConditionDialogsHost.h"
#include "model/GlobalSettings.h"
#include "model/MeshBlock.h"
#include "platform/Platform.h"
#include "render/PlotLayer.h"
#include "view/BoundaryPicks.h"
#include "view/CommandIds.h"
#include "view/CommandRouter.h"
#include "view/ToolMode.h"
#include "view/VariableDisplay.h"
#include "view/ViewContext.h"
#include "view/ViewState.h"
#include "view/tools/IMouseTool.h"
#include "view/tools/ReleaseTool.h"
#include "view/tools/ToolTable.h"

namespace {

// Variables that can be set over a block. The list for interpolation below leaves out the node
// types and the erodibility.
constexpr const char* kBlockVariables[] = {
    "Initial Water Surface",    "Bed Roughness",   "Initial Bed Elevation",
    "Nodal Boundary ID",        "Bed Erodibility", "Maximum Deposition Thickness",
    "Maximum Erosion Thickness"};
constexpr const char* kInterpolatedVariables[] = {
    "Initial Water Surface", "Bed Roughness", "Initial Bed Elevation",
    "Maximum Deposition Thickness", "Maximum Erosion Thickness"};

template <std::size_t N>
bool Listed(const char* const (&names)[N], const std::string& name) {
  // The elements are C strings but the name is a std::string, so find compares the text and not
  // the pointers.
  return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

// Vertices are added while the button comes up; a double click closes the polygon once its
// first click has added its vertex.
class CPolygonTool : public IMouseTool {
 public:
  // Keeps a reference to the object that owns it, so it must not outlive that object.
  explicit CPolygonTool(CInitialConditionTools& tools) : m_tools(tools) {}
  bool OnRelease(const CToolEvent& event) override {
    m_tools.DefinePolygonAt(event);
    return true;
  }
  void OnDoubleClick(const CToolEvent& event) override { m_tools.ClosePolygonAt(event); }

 private:
  CInitialConditionTools& m_tools;
};

}  // namespace

// m_close takes a reference to m_edit, which is why m_edit has to stay declared before it in the
// class: members are built in declaration order.
CInitialConditionTools::CInitialConditionTools(CViewContext& context, CViewState& state,
                                               CToolState& toolState, CUndoHistory& history,
                                               CVariableDisplay& display,
                                               IInitialConditionDialogsHost& host)
    : m_context(context),
      m_state(state),
      m_toolState(toolState),
      m_display(display),
      m_host(host),
      m_edit(context, history),
      m_close(toolState, m_edit, display, host),
      m_polygonTool(std::make_unique<CPolygonTool>(*this)) {
  // The index in m_tools ties a tool to its mode in RegisterTools(), so the two lists must change
  // together. The lambdas capture this, so the object must stay at its address while the tools are
  // in use.
  m_tools[0] = std::make_unique<CReleaseTool>([this](const CToolEvent& e) { RectangleAt(e); });
  m_tools[1] = std::make_unique<CReleaseTool>([this](const CToolEvent& e) { DeletePolygonAt(e); });
  m_tools[2] = std::make_unique<CReleaseTool>([this](const CToolEvent& e) { SelectPolygonAt(e); });
  m_tools[3] = std::make_unique<CReleaseTool>([this](const CToolEvent& e) { InterpolateAt(e, 0); });
  m_tools[4] = std::make_unique<CReleaseTool>([this](const CToolEvent& e) { InterpolateAt(e, 1); });
}

// Defined here and not in the header, where CReleaseTool is only declared and unique_ptr could not
// delete it.
CInitialConditionTools::~CInitialConditionTools() = default;

void CInitialConditionTools::Register(CCommandRouter& router) {
  using Command = void (CInitialConditionTools::*)();
  using Update = void (CInitialConditionTools::*)(CCmdUI&) const;
  // One row joins a command id to its handler and its update handler; a new command needs a row
  // here to be reachable through the router.
  const struct {
    int id;
    Command command;
    Update update;
  } commands[] = {
      {kDefineRectangularRegion, &CInitialConditionTools::OnDefineRectangularRegion,
       &CInitialConditionTools::OnUpdateDefineRectangularRegion},
      {kSetValuesForWholeDomain, &CInitialConditionTools::OnSetValuesForWholeDomain,
       &CInitialConditionTools::OnUpdateSetValuesForWholeDomain},
      {kDefinePolygon, &CInitialConditionTools::OnDefinePolygon,
       &CInitialConditionTools::OnUpdateDefinePolygon},
      {kDeletePolygon, &CInitialConditionTools::OnDeletePolygon,
       &CInitialConditionTools::OnUpdateDeletePolygon},
      {kSelectPolygon, &CInitialConditionTools::OnSelectPolygon,
       &CInitialConditionTools::OnUpdateSelectPolygon},
      {kUndoPolygonPoint, &CInitialConditionTools::OnUndoPolygonPoint,
       &CInitialConditionTools::OnUpdateUndoPolygonPoint},
      {kShowHidePolygon, &CInitialConditionTools::OnShowHidePolygon,
       &CInitialConditionTools::OnUpdateShowHidePolygon},
      {kSavePolygon, &CInitialConditionTools::OnSavePolygon,
       &CInitialConditionTools::OnUpdateSavePolygon},
      {kInterpolateInI, &CInitialConditionTools::OnInterpolateInI,
       &CInitialConditionTools::OnUpdateInterpolateInI},
      {kInterpolateInJ, &CInitialConditionTools::OnInterpolateInJ,
       &CInitialConditionTools::OnUpdateInterpolateInJ},
  };
  // The member pointers are copied into the lambdas because the table is local and gone after this
  // call; only this has to live on.
  for (const auto& c : commands)
    router.Register(
        c.id, [this, command = c.command] { (this->*command)(); },
        [this, update = c.update](CCmdUI& ui) { (this->*update)(ui); });
}

// The table is given references while ownership stays here. The polygon tool is a class of its own
// because it also answers the double click.
void CInitialConditionTools::RegisterTools(CToolTable& table) {
  table.Register(kToolRectangularRegion, *m_tools[0]);
  table.Register(kToolDefinePolygon, *m_polygonTool);
  table.Register(kToolDeletePolygon, *m_tools[1]);
  table.Register(kToolSelectPolygon, *m_tools[2]);
  table.Register(kToolInterpolateInI, *m_tools[3]);
  table.Register(kToolInterpolateInJ, *m_tools[4]);
}

// --- what is shown ---------------------------------------------------------------------------

bool CInitialConditionTools::MeshShown() const { return m_edit.Mesh() != nullptr; }

// Layer thicknesses and samples are recognised by their parent, since their own names are not in
// the list.
bool CInitialConditionTools::RegionVariable() const {
  return Listed(kBlockVariables, m_edit.Name()) || m_edit.Parent() == "Layer Thickness" ||
         m_edit.Parent() == "Layer Sample";
}

// Bed Change is let in for its volumes, which SelectPolygonAt() reports instead of editing. Node
// types are left out because the polygon edit writes variable values.
bool CInitialConditionTools::PolygonVariable() const {
  if (m_edit.Name() == "Bed Change") return true;
  return RegionVariable() && !m_edit.NodeTypesShown();
}

bool CInitialConditionTools::InterpolationVariable() const {
  return Listed(kInterpolatedVariables, m_edit.Name()) || m_edit.Parent() == "Layer Thickness";
}

int CInitialConditionTools::PolygonCount() const {
  const CPlotLayer* layer = m_edit.Layer();
  return layer ? layer->GetPolygons().GetCount() : 0;
}

CPolygon* CInitialConditionTools::CurrentPolygon() const {
  const CPlotLayer* layer = m_edit.Layer();
  return layer ? layer->GetPolygons().GetCurrent() : nullptr;
}

void CInitialConditionTools::Refresh() { m_display.RefreshVariableDisplay(); }

void CInitialConditionTools::Redraw() {
  if (m_context.surface) m_context.surface->Redraw();
}

// --- the block tools ---------------------------------------------------------------------------

bool CInitialConditionTools::BlockBetween(const double* first, const double* second,
                                          CNodeBlock& block) const {
  // LocatePoint() leaves its answer in the mesh's nearestI and nearestJ, so both are copied into
  // picks before the second point overwrites them.
  CMeshBlock* mesh = m_edit.Mesh();
  if (!mesh) return false;
  const CGlobalSettings& settings = *m_context.settings;
  CNodePick picks[2];
  const double* points[2] = {first, second};
  for (int k = 0; k < 2; ++k) {
    // The points come relative to the origin and the mesh is searched in full coordinates: with
    // originX = 1000, a click at 25 is looked up at 1025.
    mesh->LocatePoint(points[k][0] + settings.originX, points[k][1] + settings.originY);
    if (mesh->nearestI < 0 || mesh->nearestJ < 0 || mesh->nearestI >= mesh->ni ||
        mesh->nearestJ >= mesh->nj)
      return false;
    picks[k].i = mesh->nearestI;
    picks[k].j = mesh->nearestJ;
  }
  block = CNodeBlock::Spanning(picks[0], picks[1]);
  return true;
}

void CInitialConditionTools::Highlight(const CNodeBlock& block) {
  if (CPlotLayer* layer = m_edit.Layer()) {
    // The block is 0-based and the layer 1-based: the single node i = 0, j = 2 is highlighted as
    // 1..1, 3..3.
    layer->SetSelectedBlock(block.i1 + 1, block.i2 + 1, block.j1 + 1, block.j2 + 1);
    layer->Style().markers = 1;
  }
  Refresh();
}

void CInitialConditionTools::HighlightOff() {
  if (CPlotLayer* layer = m_edit.Layer()) layer->Style().markers = 0;
}

// The caller has already highlighted the block, so the user sees it while the dialog is open. A
// cancelled dialog leaves the values alone.
void CInitialConditionTools::AskAndSetBlock(const CNodeBlock& block) {
  const std::optional<InputValueChoice> choice =
      m_host.RunInputValue(m_edit.Caption(), m_edit.InputMode(true));
  if (choice) {
    const bool edited = m_edit.SetBlock(block, choice->op, choice->value);
    HighlightOff();
    // A refresh is asked for here only when the edit was refused; a recorded edit has already gone
    // through the undo history.
    if (!edited) Refresh();
    return;
  }
  HighlightOff();
  Refresh();
}

void CInitialConditionTools::OnDefineRectangularRegion() {
  m_toolState.m_nToolMode = kToolRectangularRegion;
}

// The stage is the caller's counter, 0 before the first click. It goes to 1 on the first click,
// which returns false, and through 2 back to 0 on the second. The raw points are kept rather than
// the nodes, so the second click looks both up again.
bool CInitialConditionTools::PickBlock(const CToolEvent& event, int& stage, CNodeBlock& block) {
  ++stage;
  if (stage == 1) {
    m_toolState.m_dFirstPoint = {event.worldX, event.worldY};
    // Passing the same point twice gives a block of one node. A first click off the mesh shows
    // nothing but still counts, and the second click then fails on it.
    if (BlockBetween(m_toolState.m_dFirstPoint.data(), m_toolState.m_dFirstPoint.data(), block))
      Highlight(block);
    return false;
  }
  if (stage != 2) return false;
  m_toolState.m_dSecondPoint = {event.worldX, event.worldY};
  // Reset before the lookup, so that a second click off the mesh ends the pick and the next click
  // starts a new one.
  stage = 0;
  if (!BlockBetween(m_toolState.m_dFirstPoint.data(), m_toolState.m_dSecondPoint.data(), block))
    return false;
  Highlight(block);
  return true;
}

void CInitialConditionTools::RectangleAt(const CToolEvent& event) {
  if (!MeshShown()) return;
  CNodeBlock block;
  // The rectangle has its own stage counter; the interpolations share m_nToolStage with the
  // polygon.
  if (!PickBlock(event, m_toolState.m_nRectangleStage, block)) return;
  AskAndSetBlock(block);
}

void CInitialConditionTools::OnSetValuesForWholeDomain() {
  CMeshBlock* mesh = m_edit.Mesh();
  if (!mesh || mesh->ni < 1 || mesh->nj < 1) return;
  // With ni = 5 and nj = 3 this is i 0..4 and j 0..2. The check above keeps an empty mesh from
  // giving an end of -1.
  const CNodeBlock block{0, mesh->ni - 1, 0, mesh->nj - 1};
  Highlight(block);
  AskAndSetBlock(block);
}

void CInitialConditionTools::OnInterpolateInI() { m_toolState.m_nToolMode = kToolInterpolateInI; }
void CInitialConditionTools::OnInterpolateInJ() { m_toolState.m_nToolMode = kToolInterpolateInJ; }

void CInitialConditionTools::InterpolateAt(const CToolEvent& event, int direction) {
  if (!MeshShown()) return;
  CNodeBlock block;
  if (!PickBlock(event, m_toolState.m_nToolStage, block)) return;
  // Along I the highlight goes before the picture is drawn again; along J it stays in it.
  if (direction == 0) HighlightOff();
  if (!m_edit.Interpolate(block, direction)) Refresh();
  HighlightOff();
}

// --- polygons ------------------------------------------------------------------------------------

void CInitialConditionTools::OnDefinePolygon() {
  m_toolState.m_nToolMode = kToolDefinePolygon;
  CPlotLayer* layer = m_edit.Layer();
  // Choosing the command again while a polygon is being drawn returns to the tool and goes on with
  // that polygon, instead of adding another.
  if (m_toolState.m_bPolygonStarted || !layer) return;
  layer->AddPolygon();
  m_toolState.m_bPolygonStarted = 1;
  m_toolState.m_nToolStage = 0;
}

// Clicks are ignored until OnDefinePolygon() has added a polygon and set the flag.
void CInitialConditionTools::DefinePolygonAt(const CToolEvent& event) {
  CPolygon* polygon = CurrentPolygon();
  if (!m_toolState.m_bPolygonStarted || !polygon) return;
  const CGlobalSettings& settings = *m_context.settings;
  polygon->SetOffset(settings.originX, settings.originY);
  // The index equals the current count, so the vertex is appended: the fourth click goes in at
  // index 3. The offset is set again on each click, so it follows the present origin.
  polygon->AddVertex(polygon->GetVertexCount(), event.modelX, event.modelY);
  ++m_toolState.m_nToolStage;
  m_edit.Layer()->Polygons().SetVisible(1);
  Redraw();
}

void CInitialConditionTools::ClosePolygonAt(const CToolEvent& event) {
  if (m_toolState.m_bPolygonStarted == 1) m_close.Close(event);
}

void CInitialConditionTools::OnDeletePolygon() { m_toolState.m_nToolMode = kToolDeletePolygon; }

void CInitialConditionTools::DeletePolygonAt(const CToolEvent& event) {
  CPlotLayer* layer = m_edit.Layer();
  if (!layer) return;
  // Remembered before the deletion, because afterwards the current polygon may be another one. The
  // pointer may then dangle, so it is only compared below and not dereferenced.
  const CPolygon* defined = m_toolState.m_bPolygonStarted ? CurrentPolygon() : nullptr;
  layer->DeletePolygonAt(event.modelX, event.modelY);
  if (!defined) return;
  const auto& polygons = layer->GetPolygons().Polygons();
  const bool kept = std::any_of(polygons.begin(), polygons.end(),
                                [defined](const auto& p) { return p.get() == defined; });
  // The polygon being defined went: the next Define a Polygon starts a new one.
  if (!kept) {
    m_toolState.m_bPolygonStarted = 0;
    m_toolState.m_nToolStage = 0;
  }
}

void CInitialConditionTools::OnSelectPolygon() { m_toolState.m_nToolMode = kToolSelectPolygon; }

// Bed Change takes a path of its own that reads deposition, erosion and area under the click and
// makes no edit. Other variables get a new value for the polygon found.
void CInitialConditionTools::SelectPolygonAt(const CToolEvent& event) {
  CPlotLayer* layer = m_edit.Layer();
  if (!layer || !MeshShown()) return;
  if (m_edit.Name() == "Bed Change") {
    double deposition = 0.0, erosion = 0.0, area = 0.0;
    if (layer->GetPolygonResultsAt(event.modelX, event.modelY, deposition, erosion, area))
      m_host.RunBedChangeVolume(deposition, erosion, area);
    return;
  }
  layer->FindPolygonAt(event.modelX, event.modelY);
  // The search result is read back through the layer's current polygon; without one there is
  // nothing to set.
  if (!CurrentPolygon()) return;
  const std::optional<InputValueChoice> choice =
      m_host.RunInputValue(m_edit.Caption(), m_edit.InputMode(false));
  if (choice && m_edit.SetInPolygon(choice->op, choice->value, false)) return;
  // Reached when the dialog was cancelled or the edit refused. A successful SetInPolygon() has
  // already hidden the marked nodes, since it is called with closing false.
  layer->Style().markedNodes = 0;
  Refresh();
}

void CInitialConditionTools::OnUndoPolygonPoint() {
  CPolygon* polygon = CurrentPolygon();
  if (!polygon || polygon->GetVertexCount() < 1) return;
  // Takes off the last vertex: a polygon of three keeps two. The polygon itself stays, even with
  // no vertices left.
  polygon->TruncateVertices(polygon->GetVertexCount() - 1);
  // Held at 0 because the current polygon may have more vertices than the stage counted, for
  // instance one that was selected rather than just drawn.
  m_toolState.m_nToolStage = std::max(m_toolState.m_nToolStage - 1, 0);
  Redraw();
}

void CInitialConditionTools::OnShowHidePolygon() {
  CPlotLayer* layer = m_edit.Layer();
  if (!layer || !CurrentPolygon()) return;
  CLayerPolygons& polygons = layer->Polygons();
  polygons.SetVisible(polygons.GetVisible() ? 0 : 1);
  Redraw();
}

void CInitialConditionTools::OnSavePolygon() {
  CPlotLayer* layer = m_edit.Layer();
  if (!layer || PolygonCount() < 1) return;
  FileDialogRequest request;
  request.title = "Save Polygon Information";
  request.filter = "Text Files (*.txt)|*.txt||";
  request.defaultExtension = "TXT";
  request.defaultName = "*.txt";
  const std::optional<std::string> chosen = AskSaveFileName(request);
  // An empty optional means no file name was chosen, and nothing is written.
  if (chosen) layer->WritePolygonReport(*chosen);
}

// --- update handlers -------------------------------------------------------------------------

void CInitialConditionTools::OnUpdateDefineRectangularRegion(CCmdUI& ui) const {
  ui.Enable(MeshShown() && RegionVariable());
  ui.SetCheck(m_toolState.m_nToolMode == kToolRectangularRegion);
}

void CInitialConditionTools::OnUpdateSetValuesForWholeDomain(CCmdUI& ui) const {
  ui.Enable(MeshShown() && RegionVariable());
}

void CInitialConditionTools::OnUpdateDefinePolygon(CCmdUI& ui) const {
  ui.Enable(MeshShown() && PolygonVariable());
  // The mode alone is not enough: the check mark also needs a polygon under way, so it goes once
  // the started flag is cleared.
  ui.SetCheck(m_toolState.m_nToolMode == kToolDefinePolygon && m_toolState.m_bPolygonStarted);
}

void CInitialConditionTools::OnUpdateDeletePolygon(CCmdUI& ui) const {
  ui.Enable(MeshShown() && PolygonCount() > 0);
  ui.SetCheck(m_toolState.m_nToolMode == kToolDeletePolygon);
}

void CInitialConditionTools::OnUpdateSelectPolygon(CCmdUI& ui) const {
  ui.Enable(MeshShown() && PolygonCount() > 0);
  ui.SetCheck(m_toolState.m_nToolMode == kToolSelectPolygon);
}

void CInitialConditionTools::OnUpdateUndoPolygonPoint(CCmdUI& ui) const {
  const CPolygon* polygon = CurrentPolygon();
  ui.Enable(MeshShown() && polygon && polygon->GetVertexCount() > 0);
}

void CInitialConditionTools::OnUpdateShowHidePolygon(CCmdUI& ui) const {
  const CPlotLayer* layer = m_edit.Layer();
  ui.Enable(MeshShown() && PolygonCount() > 0);
  // Shows the visibility of the polygons and not a tool mode, since this command is a toggle.
  ui.SetCheck(layer && layer->GetPolygons().GetVisible());
}

void CInitialConditionTools::OnUpdateSavePolygon(CCmdUI& ui) const {
  ui.Enable(MeshShown() && PolygonCount() > 0);
}

void CInitialConditionTools::OnUpdateInterpolateInI(CCmdUI& ui) const {
  ui.Enable(MeshShown() && InterpolationVariable());
  ui.SetCheck(m_toolState.m_nToolMode == kToolInterpolateInI);
}

void CInitialConditionTools::OnUpdateInterpolateInJ(CCmdUI& ui) const {
  ui.Enable(MeshShown() && InterpolationVariable());
  ui.SetCheck(m_toolState.m_nToolMode == kToolInterpolateInJ);
}
