/*
 * Connects the mesh-editing bar to its tools. Choosing a command only stores a tool mode in the
 * shared tool state; the tool registered in the tool table under that mode then works through the
 * line-edit object. One table ties command id, mode and edit together, and both registrations walk
 * it. The handlers hold this object's address and the tool table is given its tools, so it must
 * live as long as either can be used.
 */
#include "view/MeshEditCommands.h"

#include "model/GlobalSettings.h"
#include "model/ModelMode.h"
#include "view/CommandIds.h"
#include "view/CommandRouter.h"
#include "view/ViewContext.h"
#include "view/ViewState.h"
#include "view/tools/ToolTable.h"

namespace {

struct ToolCommand {
  int id;
  int mode;
  CMeshEditTool::Edit edit;
};

// Row t belongs to m_tools[t], whose size of 7 is fixed in the header. An eighth row would
// register a command but get no tool; a missing row would make the loops over m_tools read past
// the table's end.
constexpr ToolCommand kToolCommands[] = {
    {kAddILine, kToolAddILine, CMeshEditTool::kAddILine},
    {kAddJLine, kToolAddJLine, CMeshEditTool::kAddJLine},
    {kDeleteILine, kToolDeleteILine, CMeshEditTool::kDeleteILine},
    {kDeleteJLine, kToolDeleteJLine, CMeshEditTool::kDeleteJLine},
    {kMoveILine, kToolMoveILine, CMeshEditTool::kMoveILine},
    {kMoveJLine, kToolMoveJLine, CMeshEditTool::kMoveJLine},
    {kMoveNode, kToolMoveNode, CMeshEditTool::kMoveNode},
};

}  // namespace

// Members are built in the header's declaration order, which must keep m_monitors before m_history
// and both before m_lineEdit, since each is handed on to the next.
CMeshEditCommands::CMeshEditCommands(CViewContext& context, CViewState& state,
                                     CToolState& toolState, CBoundaryReload& boundaries,
                                     CVariableDisplay& display, IPlaneRebuildHost& planes,
                                     IMeshEditHost& host)
    : m_context(context),
      m_state(state),
      m_toolState(toolState),
      m_monitors(context, state),
      m_history(context, state, toolState, m_monitors, boundaries, display, planes),
      m_lineEdit(context, m_history, m_monitors, planes),
      m_extend(context, m_history, host),
      m_rectangle(context, state, toolState, m_history, display, host) {
  for (std::size_t t = 0; t < m_tools.size(); ++t)
    m_tools[t] =
        std::make_unique<CMeshEditTool>(context, toolState, m_lineEdit, kToolCommands[t].edit);
}

void CMeshEditCommands::Register(CCommandRouter& router) {
  for (const ToolCommand& command : kToolCommands) {
    // The handlers run after this loop has ended, so they capture the value.
    const int mode = command.mode;
    router.Register(
        command.id, [this, mode] { SetMode(mode); },
        [this, mode](CCmdUI& ui) { OnUpdateMeshTool(ui, mode); });
  }
  // Registered apart because Move K Line has no row in the table and so no tool.
  router.Register(
      kMoveKLine, [this] { OnMoveKLine(); }, [this](CCmdUI& ui) { OnUpdateMoveKLine(ui); });
  m_history.Register(router);
  m_extend.Register(router);
  m_rectangle.Register(router);
}

void CMeshEditCommands::RegisterTools(CToolTable& table) {
  for (std::size_t t = 0; t < m_tools.size(); ++t)
    table.Register(kToolCommands[t].mode, *m_tools[t]);
  m_rectangle.RegisterTools(table);
}

bool CMeshEditCommands::CanEditMesh() const {
  const CGlobalSettings& settings = *m_context.settings;
  return settings.dataLoaded != 0 &&
         ModelModeOf(settings.modelMode) != ModelMode::DigitalElevationModel;
}

void CMeshEditCommands::OnUpdateMeshTool(CCmdUI& ui, int mode) const {
  const bool enabled = CanEditMesh();
  ui.Enable(enabled);
  // A mode still set while editing is disabled shows no check mark.
  ui.SetCheck(enabled && m_toolState.m_nToolMode == mode);
}

void CMeshEditCommands::OnUpdateMoveKLine(CCmdUI& ui) const { ui.Enable(false); }

void CMeshEditCommands::SetMode(int mode) { m_toolState.m_nToolMode = mode; }
