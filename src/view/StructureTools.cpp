/*
 * Adds, deletes and selects dikes, brink lines and point discharges by clicks on mesh nodes. A
 * menu command only sets the tool mode, and the tool table maps that mode to the release handler
 * registered for it. The two add tools need two clicks and keep the stage and both points in the
 * shared CToolState between them; delete and select finish in one. The add and delete handlers
 * change the project, then rebuild the boundary records and save the shown case's files.
 */
#include "view/StructureTools.h"

#include <optional>

#include "dialogs/StructureDialogsHost.h"
#include "model/GlobalSettings.h"
#include "model/NodeStringGroup.h"
#include "model/NodeStringSegment.h"
#include "project/Project.h"
#include "view/BoundaryCommands.h"
#include "view/BoundaryReload.h"
#include "view/CommandIds.h"
#include "view/CommandRouter.h"
#include "view/CommandUpdates.h"
#include "view/ToolMode.h"
#include "view/VariableDisplay.h"
#include "view/ViewContext.h"
#include "view/ViewState.h"
#include "view/tools/ReleaseTool.h"
#include "view/tools/ToolTable.h"

namespace {

constexpr const char* kPointDischargeGroup = "POINTDISCHARGE";
// The two answers of the structure option dialog that AddStructure accepts. The segment stores
// them negated, so a brink line is kept as -2.
constexpr int kOneLineDike = 1;
constexpr int kBrinkLine = 2;
// The result of EditPointDischarge on which AddPointDischarge takes the new discharge out again.
constexpr int kNoDischarge = 0;

}  // namespace

CStructureTools::CStructureTools(CViewContext& context, CViewState& state, CToolState& toolState,
                                 CBoundaryCommands& boundary, CBoundaryReload& reload,
                                 CVariableDisplay& display, IStructureDialogsHost& host)
    : m_context(context),
      m_state(state),
      m_toolState(toolState),
      m_boundary(boundary),
      m_reload(reload),
      m_display(display),
      m_host(host),
      m_picks(context, state) {
  using Release = void (CStructureTools::*)(const CToolEvent&);
  // RegisterTools binds m_tools by index, so this order must match the modes there: entry 2 has to
  // stay the handler for adding a point discharge.
  const Release releases[] = {
      &CStructureTools::AddHydraulicStructureAt, &CStructureTools::DeleteHydraulicStructureAt,
      &CStructureTools::AddPointDischargeAt, &CStructureTools::DeletePointDischargeAt,
      &CStructureTools::SelectPointDischargeAt};
  // The count must equal both the length of releases and the size of m_tools. Each lambda copies
  // its member pointer, because releases is gone once the constructor returns.
  for (int k = 0; k < 5; ++k)
    m_tools[k] = std::make_unique<CReleaseTool>(
        [this, release = releases[k]](const CToolEvent& e) { (this->*release)(e); });
}

CStructureTools::~CStructureTools() = default;

void CStructureTools::Register(CCommandRouter& router) {
  router.Register(
      kAddHydraulicStructure, [this] { OnAddHydraulicStructure(); },
      [this](CCmdUI& ui) { OnUpdateAddHydraulicStructure(ui); });
  router.Register(
      kDeleteHydraulicStructure, [this] { OnDeleteHydraulicStructure(); },
      [this](CCmdUI& ui) { OnUpdateDeleteHydraulicStructure(ui); });
  router.Register(
      kSelectHydraulicStructure, [this] { OnSelectHydraulicStructure(); },
      [this](CCmdUI& ui) { OnUpdateSelectHydraulicStructure(ui); });
  router.Register(
      kAddPointDischarge, [this] { OnAddPointDischarge(); },
      [this](CCmdUI& ui) { OnUpdateAddPointDischarge(ui); });
  router.Register(
      kDeletePointDischarge, [this] { OnDeletePointDischarge(); },
      [this](CCmdUI& ui) { OnUpdateDeletePointDischarge(ui); });
  router.Register(
      kSelectPointDischarge, [this] { OnSelectPointDischarge(); },
      [this](CCmdUI& ui) { OnUpdateSelectPointDischarge(ui); });
}

void CStructureTools::RegisterTools(CToolTable& table) {
  table.Register(kToolAddHydraulicStructure, *m_tools[0]);
  table.Register(kToolDeleteHydraulicStructure, *m_tools[1]);
  table.Register(kToolAddPointDischarge, *m_tools[2]);
  table.Register(kToolDeletePointDischarge, *m_tools[3]);
  table.Register(kToolSelectPointDischarge, *m_tools[4]);
}

// Setting the mode is all it takes to switch tools. The records are shown only for adding and
// deleting hydraulic structures.
void CStructureTools::ChooseTool(int mode, bool showRecords) {
  m_toolState.m_nToolMode = mode;
  if (showRecords) m_picks.ShowRecords();
}

void CStructureTools::OnAddHydraulicStructure() { ChooseTool(kToolAddHydraulicStructure, true); }
void CStructureTools::OnDeleteHydraulicStructure() {
  ChooseTool(kToolDeleteHydraulicStructure, true);
}
void CStructureTools::OnSelectHydraulicStructure() {
  ChooseTool(kToolSelectHydraulicStructure, false);
}
void CStructureTools::OnAddPointDischarge() {
  ChooseTool(kToolAddPointDischarge, false);
  // At stage 0 the next release counts as the first corner. Without this, a pick left after one
  // click would take the next click as its second corner.
  m_toolState.m_nToolStage = 0;
}
void CStructureTools::OnDeletePointDischarge() { ChooseTool(kToolDeletePointDischarge, false); }
void CStructureTools::OnSelectPointDischarge() { ChooseTool(kToolSelectPointDischarge, false); }

// All six update handlers come through here, so they share one rule for enabling and checking and
// differ only in the mode.
void CStructureTools::UpdateTool(CCmdUI& ui, int mode) const {
  OnUpdateToolCommand(m_context.settings, m_toolState, mode, ui);
}

void CStructureTools::OnUpdateAddHydraulicStructure(CCmdUI& ui) const {
  UpdateTool(ui, kToolAddHydraulicStructure);
}
void CStructureTools::OnUpdateDeleteHydraulicStructure(CCmdUI& ui) const {
  UpdateTool(ui, kToolDeleteHydraulicStructure);
}
void CStructureTools::OnUpdateSelectHydraulicStructure(CCmdUI& ui) const {
  UpdateTool(ui, kToolSelectHydraulicStructure);
}
void CStructureTools::OnUpdateAddPointDischarge(CCmdUI& ui) const {
  UpdateTool(ui, kToolAddPointDischarge);
}
void CStructureTools::OnUpdateDeletePointDischarge(CCmdUI& ui) const {
  UpdateTool(ui, kToolDeletePointDischarge);
}
void CStructureTools::OnUpdateSelectPointDischarge(CCmdUI& ui) const {
  UpdateTool(ui, kToolSelectPointDischarge);
}

void CStructureTools::Refresh() { m_display.RefreshVariableDisplay(); }

void CStructureTools::RebuildRecords() { m_reload.ReloadBoundaryData(std::string(), 0); }

// x and y are written only when a node is found, so callers must test the result before using
// them.
bool CStructureTools::NodePickPoint(const CToolEvent& event, double& x, double& y) const {
  CNodePick node;
  if (!m_picks.Locate(event.modelX, event.modelY, node)) return false;
  m_picks.PickPointOf(node.x, node.y, x, y);
  return true;
}

// --- hydraulic structures --------------------------------------------------------------------

void CStructureTools::AddHydraulicStructureAt(const CToolEvent& event) {
  if (!m_picks.Project() || !m_picks.MainMesh()) return;
  int& stage = m_toolState.m_nToolStage;
  // stage refers to the shared tool state, so the count lasts between releases: the first click
  // makes it 1 and returns, the second makes it 2 and goes on to AddStructure.
  ++stage;
  if (stage == 1) {
    // World coordinates are kept here and AddStructure converts them. The point discharge tool
    // keeps model coordinates in the same two fields, so their meaning depends on the tool in use.
    m_toolState.m_dFirstPoint = {event.worldX, event.worldY};
    CNodePick node;
    // A first click off the mesh still counts as stage 1. It gets no highlight, and AddStructure
    // looks the point up again after the second click.
    if (m_picks.Locate(event.modelX, event.modelY, node))
      m_picks.Highlight(CNodeBlock::Spanning(node, node));
    Refresh();
    return;
  }
  if (stage != 2) return;
  m_toolState.m_dSecondPoint = {event.worldX, event.worldY};
  AddStructure();
  // Reset whether or not a structure was added, so the next click starts a new pair.
  stage = 0;
  m_picks.HighlightOff();
  Refresh();
}

void CStructureTools::AddStructure() {
  double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
  m_picks.ModelOf(m_toolState.m_dFirstPoint[0], m_toolState.m_dFirstPoint[1], x1, y1);
  m_picks.ModelOf(m_toolState.m_dSecondPoint[0], m_toolState.m_dSecondPoint[1], x2, y2);
  CNodePick first, second;
  // Both ends must lie on a node; otherwise nothing is asked and nothing is added.
  if (!m_picks.Locate(x1, y1, first) || !m_picks.Locate(x2, y2, second)) return;
  const CNodeBlock block = CNodeBlock::Spanning(first, second);
  m_picks.Highlight(block);
  Refresh();
  // 1 only when the block spans both directions: i 3 to 6 with j 2 to 5 gives 1, while i 3 to 6
  // along j 2 alone gives 0.
  const int twoDimensional = block.i1 != block.i2 && block.j1 != block.j2 ? 1 : 0;
  const std::optional<int> kind = m_host.RunStructureOption(twoDimensional);
  // No answer, or a kind other than 1 and 2, ends here before the project is touched.
  if (!kind || (*kind != kOneLineDike && *kind != kBrinkLine)) return;
  CProject& project = *m_picks.Project();
  if (!project.AddOneLineDike(x1, y1, x2, y2, 0)) return;
  // The new segment is reached through the project's picking state. Its kind is set before the
  // records are rebuilt and the file is saved, so both see it.
  if (CNodeStringSegment* added = project.Picking().m_pCurrentStructure) added->SetKind(-*kind);
  RebuildRecords();
  project.SaveOneLineDikes(m_picks.CaseStem() + ".ldk");
}

void CStructureTools::DeleteHydraulicStructureAt(const CToolEvent& event) {
  CProject* project = m_picks.Project();
  if (!project) return;
  double x = 0.0, y = 0.0;
  if (NodePickPoint(event, x, y)) project->DeleteOneLineDikeAt(x, y, 1);
  const std::string stem = m_picks.CaseStem();
  // Both files are written and the records rebuilt even when the click met no node.
  project->SaveOneLineDikes(stem + ".ldk");
  project->SaveLeveeBreaching(stem + ".levee");
  RebuildRecords();
  Refresh();
}

// --- point discharges ------------------------------------------------------------------------

bool CStructureTools::KeptBlock(CNodeBlock& block, CNodePick& first, CNodePick& second) {
  // AddPointDischargeAt stores model coordinates, so the points go to Locate without conversion.
  // On failure block is left as it was.
  if (!m_picks.Locate(m_toolState.m_dFirstPoint[0], m_toolState.m_dFirstPoint[1], first) ||
      !m_picks.Locate(m_toolState.m_dSecondPoint[0], m_toolState.m_dSecondPoint[1], second))
    return false;
  block = CNodeBlock::Spanning(first, second);
  m_picks.Highlight(block);
  Refresh();
  return true;
}

void CStructureTools::AddPointDischargeAt(const CToolEvent& event) {
  if (!m_picks.Project() || !m_picks.MainMesh()) return;
  int& stage = m_toolState.m_nToolStage;
  ++stage;
  // The points kept are the model coordinates of the nodes picked.
  CNodePick node;
  if (stage == 1) {
    if (m_picks.Locate(event.modelX, event.modelY, node)) {
      m_toolState.m_dFirstPoint = {node.x, node.y};
      m_picks.Highlight(CNodeBlock::Spanning(node, node));
    } else {
      // Off the mesh the raw click is kept instead. KeptBlock looks it up again after the second
      // click and drops the pair if there is still no node.
      m_toolState.m_dFirstPoint = {event.modelX, event.modelY};
    }
    Refresh();
    return;
  }
  if (stage != 2) return;
  // The raw click is stored first and replaced by the node's own coordinates when one is found.
  m_toolState.m_dSecondPoint = {event.modelX, event.modelY};
  if (m_picks.Locate(event.modelX, event.modelY, node))
    m_toolState.m_dSecondPoint = {node.x, node.y};
  AddPointDischarge();
  stage = 0;
}

void CStructureTools::AddPointDischarge() {
  CProject& project = *m_picks.Project();
  CNodeBlock block;
  CNodePick first, second;
  CNodeStringGroup* group = m_picks.Group(kPointDischargeGroup);
  // Taken before the new discharge joins the group, so the count comes from what was there
  // already; without a group OrdinatesOf is given null.
  const int ordinates = CBoundaryCommands::OrdinatesOf(group ? group->GetHead() : nullptr);
  // KeptBlock must run first, since it fills first and second for AddPointDischarge. If either
  // fails, the highlight goes and nothing is rebuilt or saved.
  if (!KeptBlock(block, first, second) ||
      !project.AddPointDischarge(first.x, first.y, second.x, second.y)) {
    m_picks.HighlightOff();
    Refresh();
    return;
  }
  CNodeStringSegment* added = project.Picking().m_pCurrentPointDischarge;
  // Looked up again, because the pointer fetched above may be null if the group did not exist
  // before this discharge was added.
  group = m_picks.Group(kPointDischargeGroup);
  if (added && group && m_boundary.EditPointDischarge(*added, ordinates) == kNoDischarge) {
    // The one just added goes, not another that shares its block.
    project.RemoveSegmentFromGroup(*group, added);
    m_picks.HighlightOff();
    Refresh();
  }
  // Also reached after a removal, so the records and the file follow the group as it now stands.
  RebuildRecords();
  project.SavePointDischarges(m_picks.CaseStem() + ".pdis");
}

void CStructureTools::DeletePointDischargeAt(const CToolEvent& event) {
  CProject* project = m_picks.Project();
  if (!project) return;
  double x = 0.0, y = 0.0;
  if (NodePickPoint(event, x, y)) project->DeletePointDischargeAt(x, y, 1);
  project->SavePointDischarges(m_picks.CaseStem() + ".pdis");
  RebuildRecords();
  m_picks.HighlightOff();
  Refresh();
}

void CStructureTools::SelectPointDischargeAt(const CToolEvent& event) {
  CProject* project = m_picks.Project();
  if (!project) return;
  // Cleared before the node is looked up, so a click that finds nothing leaves no old highlight
  // behind.
  m_picks.HighlightOff();
  Refresh();
  double x = 0.0, y = 0.0;
  if (!NodePickPoint(event, x, y) || !project->SelectPointDischargeAt(x, y)) return;
  CNodeStringGroup* group = m_picks.Group(kPointDischargeGroup);
  CNodeStringSegment* picked = group ? group->GetSegmentAtPoint(x, y) : nullptr;
  // The discharge's own ordinate count is passed here, where adding uses the group head's. The
  // result is not looked at, so no answer removes the discharge from here.
  if (picked) m_boundary.EditPointDischarge(*picked, CBoundaryCommands::OrdinatesOf(picked));
}
