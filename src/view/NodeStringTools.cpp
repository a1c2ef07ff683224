/*
 * Four release tools add, select, delete and modify node strings (inlets and outlets among them)
 * in the current project. Add and modify take two clicks, counted in the shared tool stage, with
 * the clicked points kept in world coordinates between them; select and delete act on one. Each
 * handler turns its points into model or pick coordinates, lets the project change the string, and
 * then brings the files and the display up to date. Boundary sheets are opened through one helper,
 * which sets the node-string file path and writes the files only once the sheet is accepted.
 */
#include "view/NodeStringTools.h"

#include <optional>

#include "model/GlobalSettings.h"
#include "model/NodeStringGroup.h"
#include "model/NodeStringSegment.h"
#include "project/Project.h"
#include "view/BoundaryCommands.h"
#include "view/BoundaryReload.h"
#include "view/CommandIds.h"
#include "view/CommandRouter.h"
#include "view/CommandUpdates.h"
#include "view/CrossSectionCommands.h"
#include "view/RunCommands.h"
#include "view/ToolMode.h"
#include "view/VariableDisplay.h"
#include "view/ViewContext.h"
#include "view/ViewState.h"
#include "view/tools/ReleaseTool.h"
#include "view/tools/ToolTable.h"

namespace {

// The two kinds that have a boundary sheet. A string of another kind has none yet, and the user is
// asked to choose.
constexpr int kInlet = 1;
constexpr int kOutlet = 2;
// UpdateCaseTree's action that refreshes the case's items.
constexpr int kRefreshCase = 0;

bool IsBoundaryKind(int kind) { return kind == kInlet || kind == kOutlet; }

}  // namespace

CNodeStringTools::CNodeStringTools(CViewContext& context, CViewState& state, CToolState& toolState,
                                   CBoundaryCommands& boundary, CBoundaryReload& reload,
                                   CVariableDisplay& display, CRunCommands& run,
                                   CCrossSectionCommands& sections)
    : m_context(context),
      m_state(state),
      m_toolState(toolState),
      m_boundary(boundary),
      m_reload(reload),
      m_display(display),
      m_run(run),
      m_sections(sections),
      m_picks(context, state) {
  // The slots are add, select, delete and modify in this order, and RegisterTools relies on the
  // same order.
  m_tools[0] = std::make_unique<CReleaseTool>([this](const CToolEvent& e) { AddNodeStringAt(e); });
  m_tools[1] =
      std::make_unique<CReleaseTool>([this](const CToolEvent& e) { SelectNodeStringAt(e); });
  m_tools[2] =
      std::make_unique<CReleaseTool>([this](const CToolEvent& e) { DeleteNodeStringAt(e); });
  m_tools[3] =
      std::make_unique<CReleaseTool>([this](const CToolEvent& e) { ModifyNodeStringAt(e); });
}

// Defined here because the unique_ptr members need the complete tool type to delete it.
CNodeStringTools::~CNodeStringTools() = default;

void CNodeStringTools::Register(CCommandRouter& router) {
  router.Register(
      kAddNodeString, [this] { OnAddNodeString(); },
      [this](CCmdUI& ui) { OnUpdateAddNodeString(ui); });
  router.Register(
      kSelectNodeString, [this] { OnSelectNodeString(); },
      [this](CCmdUI& ui) { OnUpdateSelectNodeString(ui); });
  router.Register(
      kDeleteNodeString, [this] { OnDeleteNodeString(); },
      [this](CCmdUI& ui) { OnUpdateDeleteNodeString(ui); });
  router.Register(
      kModifyNodeString, [this] { OnModifyNodeString(); },
      [this](CCmdUI& ui) { OnUpdateModifyNodeString(ui); });
  // Only the update handler is registered here: this command is enabled and checked by the same
  // rule as the select tool.
  router.RegisterUpdate(kSetChemicalParameters,
                        [this](CCmdUI& ui) { OnUpdateSelectNodeString(ui); });
}

void CNodeStringTools::RegisterTools(CToolTable& table) {
  table.Register(kToolAddNodeString, *m_tools[0]);
  table.Register(kToolSelectNodeString, *m_tools[1]);
  table.Register(kToolDeleteNodeString, *m_tools[2]);
  table.Register(kToolModifyNodeString, *m_tools[3]);
}

// Shared by all four commands: the mode goes into the tool state, where the mouse dispatch and the
// update handlers read it.
void CNodeStringTools::ChooseTool(int mode) {
  m_toolState.m_nToolMode = mode;
  m_picks.ShowRecords();
}

void CNodeStringTools::OnAddNodeString() { ChooseTool(kToolAddNodeString); }

void CNodeStringTools::OnSelectNodeString() {
  ChooseTool(kToolSelectNodeString);
  if (m_context.surface) m_context.surface->Redraw();
}

void CNodeStringTools::OnDeleteNodeString() { ChooseTool(kToolDeleteNodeString); }

void CNodeStringTools::OnModifyNodeString() { ChooseTool(kToolModifyNodeString); }

void CNodeStringTools::UpdateTool(CCmdUI& ui, int mode) const {
  OnUpdateToolCommand(m_context.settings, m_toolState, mode, ui);
}

void CNodeStringTools::OnUpdateAddNodeString(CCmdUI& ui) const {
  UpdateTool(ui, kToolAddNodeString);
}
void CNodeStringTools::OnUpdateSelectNodeString(CCmdUI& ui) const {
  UpdateTool(ui, kToolSelectNodeString);
}
void CNodeStringTools::OnUpdateDeleteNodeString(CCmdUI& ui) const {
  UpdateTool(ui, kToolDeleteNodeString);
}
void CNodeStringTools::OnUpdateModifyNodeString(CCmdUI& ui) const {
  UpdateTool(ui, kToolModifyNodeString);
}

void CNodeStringTools::Refresh() { m_display.RefreshVariableDisplay(); }

void CNodeStringTools::ResetXYPlotDataTypes() {
  // The XY plot's data types follow the strings after each edit.
  m_sections.ResetXYPlotDataTypes();
}

std::string CNodeStringTools::NodeStringFile() const { return m_picks.CaseStem() + ".nsg"; }

// First click of a two-click edit. The point is kept even when no node is found there; the
// highlight is then left as it was, and for a found node it is a block of that single node.
void CNodeStringTools::KeepFirstPoint(const CToolEvent& event) {
  m_toolState.m_dFirstPoint = {event.worldX, event.worldY};
  CNodePick node;
  if (m_picks.Locate(event.modelX, event.modelY, node))
    m_picks.Highlight(CNodeBlock::Spanning(node, node));
  Refresh();
}

// Builds the block between the two kept clicks. Both must hit a node; otherwise it returns false
// with block and highlight unchanged.
bool CNodeStringTools::PickedBlock(CNodeBlock& block) {
  double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
  m_picks.ModelOf(m_toolState.m_dFirstPoint[0], m_toolState.m_dFirstPoint[1], x1, y1);
  m_picks.ModelOf(m_toolState.m_dSecondPoint[0], m_toolState.m_dSecondPoint[1], x2, y2);
  CNodePick first, second;
  if (!m_picks.Locate(x1, y1, first) || !m_picks.Locate(x2, y2, second)) return false;
  block = CNodeBlock::Spanning(first, second);
  m_picks.Highlight(block);
  Refresh();
  return true;
}

void CNodeStringTools::AddNodeStringAt(const CToolEvent& event) {
  CProject* project = m_picks.Project();
  if (!project || !m_picks.MainMesh()) return;
  // A reference into the shared state, so the count survives between clicks: the first release
  // makes it 1 and the second 2.
  int& stage = m_toolState.m_nToolStage;
  ++stage;
  if (stage == 1) return KeepFirstPoint(event);
  if (stage != 2) return;
  m_toolState.m_dSecondPoint = {event.worldX, event.worldY};
  CNodeBlock block;
  // The order matters: block is only filled when PickedBlock succeeds, so the range check must
  // come second. A refused range starts over at the first click with the tool still chosen.
  if (!PickedBlock(block) ||
      !project->CheckNodeStringRange(block.i1, block.i2, block.j1, block.j2)) {
    m_picks.HighlightOff();
    Refresh();
    stage = 0;
    return;
  }
  // False means that no kind was chosen, and the highlight is then already off. The case tree
  // update and the stage reset below run either way.
  if (AddAndOpen()) {
    m_reload.ReloadBoundaryData(std::string(), 0);
    m_picks.HighlightOff();
    ResetXYPlotDataTypes();
  }
  project->UpdateCaseTree(m_context.settings->caseNumber, kRefreshCase);
  // Back to 0 so that the next click is a first point again; left at 2, further clicks would only
  // count upwards and do nothing.
  stage = 0;
}

bool CNodeStringTools::AddAndOpen() {
  CProject& project = *m_picks.Project();
  // The kind is asked for before the string is created, so a cancelled choice leaves nothing to
  // take out again.
  const std::optional<int> kind = m_boundary.ChooseBoundaryKind();
  if (!kind || !IsBoundaryKind(*kind)) {
    // A dialog closed with OK but no kind adds nothing either; only Cancel leaves the tool.
    if (!kind) m_toolState.m_nToolMode = kToolPan;
    m_picks.HighlightOff();
    Refresh();
    return false;
  }
  double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
  m_picks.ModelOf(m_toolState.m_dFirstPoint[0], m_toolState.m_dFirstPoint[1], x1, y1);
  m_picks.ModelOf(m_toolState.m_dSecondPoint[0], m_toolState.m_dSecondPoint[1], x2, y2);
  // Returns true even though nothing was added, so the caller still reloads the boundary data and
  // clears the highlight.
  if (!project.AddNodeString(x1, y1, x2, y2)) return true;
  // The project's current node string is taken as the one just added; it is the one the sheet
  // edits, and the one removed if the sheet is cancelled.
  CNodeStringSegment* added = project.Picking().m_pCurrentNodeString;
  if (!added) return true;
  if (OpenSheetAndSave(*added, *kind)) {
    m_run.RefreshWizard();
  } else if (CNodeStringGroup* group = project.GetMainBoundaryGroup()) {
    // The string just added goes, and no other that shares its corner node.
    project.RemoveSegmentFromGroup(*group, added);
  }
  return true;
}

// Returns false when the sheet is not accepted, and then no path is set and no file written.
// Adding uses this to drop the new string, while selecting leaves the existing one in place.
bool CNodeStringTools::OpenSheetAndSave(CNodeStringSegment& segment, int kind) {
  if (!m_boundary.OpenBoundarySheet(segment, kind)) return false;
  // Set before the save, which takes its path from this state.
  m_state.m_strNodeStringFile = NodeStringFile();
  SaveBoundaryFiles(kind);
  return true;
}

void CNodeStringTools::SaveBoundaryFiles(int kind) {
  CProject* project = m_picks.Project();
  if (!project) return;
  const std::string path = m_state.m_strNodeStringFile;
  project->SaveNodeStringFile(path);
  // An outlet writes the node-string file alone. An inlet goes on to the water-quality, chemical
  // and cohesive files; the first two get the node-string path, the last is named from the case
  // stem.
  if (kind != kInlet) return;
  project->SaveWaterQualityBoundaryFiles(path);
  project->SaveChemicalBoundaryFile(path);
  project->SaveCohesiveBoundaryFile(m_picks.CaseStem() + ".cs_hyd");
}

void CNodeStringTools::SelectNodeStringAt(const CToolEvent& event) {
  CProject* project = m_picks.Project();
  if (!project) return;
  double x = 0.0, y = 0.0;
  // The search uses pick coordinates, not the event's model point, because strings are looked up
  // where their ends are kept.
  m_picks.PickPointOf(event.modelX, event.modelY, x, y);
  if (!project->SelectNodeStringAt(x, y)) return;
  CNodeStringSegment* segment = project->Picking().m_pCurrentNodeString;
  if (!segment) return;
  // A string that already is an inlet or outlet opens its sheet at once. For another kind the user
  // chooses first, and a cancel there ends the handler with nothing changed or reloaded.
  if (IsBoundaryKind(segment->kind)) {
    OpenSheetAndSave(*segment, segment->kind);
  } else {
    const std::optional<int> kind = m_boundary.ChooseBoundaryKind();
    if (!kind) return;
    if (IsBoundaryKind(*kind)) OpenSheetAndSave(*segment, *kind);
    // Runs after the choice whether or not the sheet was accepted.
    m_reload.ReloadBoundaryData(std::string(), 0);
  }
  ResetXYPlotDataTypes();
}

void CNodeStringTools::DeleteNodeStringAt(const CToolEvent& event) {
  CProject* project = m_picks.Project();
  if (!project) return;
  double x = 0.0, y = 0.0;
  m_picks.PickPointOf(event.modelX, event.modelY, x, y);
  project->DeleteNodeStringAt(x, y, 1);
  // Reload, save and refresh follow every click with this tool, without asking whether a string
  // was found there.
  m_reload.ReloadBoundaryData(std::string(), 0);
  // The shown case's file, whatever case the path was last read from.
  project->SaveNodeStringFile(NodeStringFile());
  m_picks.HighlightOff();
  Refresh();
  ResetXYPlotDataTypes();
}

// Moves a string's end in two clicks: the first picks the string, the second gives the place to
// drop it. The stage counts them as it does when adding.
void CNodeStringTools::ModifyNodeStringAt(const CToolEvent& event) {
  CProject* project = m_picks.Project();
  if (!project || !m_picks.MainMesh()) return;
  int& stage = m_toolState.m_nToolStage;
  ++stage;
  if (stage == 1) return KeepFirstPoint(event);
  if (stage != 2) return;
  m_toolState.m_dSecondPoint = {event.worldX, event.worldY};
  double modelX = 0.0, modelY = 0.0, pickX = 0.0, pickY = 0.0, dropX = 0.0, dropY = 0.0;
  // The first point goes from world to model to pick coordinates, since it has to find the string.
  // The drop point stops at model coordinates, as it has to find a mesh node.
  m_picks.ModelOf(m_toolState.m_dFirstPoint[0], m_toolState.m_dFirstPoint[1], modelX, modelY);
  m_picks.PickPointOf(modelX, modelY, pickX, pickY);
  m_picks.ModelOf(event.worldX, event.worldY, dropX, dropY);
  // The string is found where its ends are kept; its new end node nearest the drop point.
  project->ModifyNodeString(pickX, pickY, dropX, dropY);
  // The boundary data is reloaded before the file is written, in the same order as after a delete.
  m_reload.ReloadBoundaryData(std::string(), 0);
  project->SaveNodeStringFile(NodeStringFile());
  Refresh();
  // The edit is complete, so the next click picks a string again.
  stage = 0;
}
