/*
 * Shows the loaded case in a modal table and marks the node of a clicked row on the picture. The
 * host calls back on each click; the callback reads the row from the settings, turns it into grid
 * indices, selects that one node and redraws with markers on. Closing the dialog switches the
 * markers off.
 */
#include "view/TableCommands.h"

#include "model/CaseData.h"
#include "model/GlobalSettings.h"
#include "model/MeshBlock.h"
#include "model/ModelMode.h"
#include "render/PlotLayer.h"
#include "render/Scene.h"
#include "view/CommandIds.h"
#include "view/CommandRouter.h"
#include "view/VariableDisplay.h"
#include "view/ViewContext.h"
#include "view/ViewState.h"

namespace {

// The grid's two header rows come before the first node's.
constexpr int kHeaderRows = 2;

}  // namespace

void CTableCommands::Register(CCommandRouter& router) {
  router.Register(
      kDataTable, [this] { OnDataTable(); }, [this](CCmdUI& ui) { OnUpdateDataTable(ui); });
}

void CTableCommands::OnDataTable() {
  CCaseData* caseData = m_context.dataStore ? m_context.dataStore->GetCaseData(0) : nullptr;
  m_host.RunTabularDataDialog(caseData, [this] { OnTableRowSelected(); });
  CPlotLayer* layer = m_context.scene ? m_context.scene->GetCurrentPlotLayer() : nullptr;
  if (layer) layer->Style().markers = 0;
}

void CTableCommands::OnUpdateDataTable(CCmdUI& ui) const {
  const CGlobalSettings* settings = m_context.settings;
  ui.Enable(settings && settings->dataLoaded != 0 &&
            ModelModeOf(settings->modelMode) == ModelMode::TwoD && m_state.m_pMeshBlock);
}

int CTableCommands::OnTableRowSelected() {
  const CGlobalSettings* settings = m_context.settings;
  const CMeshBlock* mesh = m_state.m_pMeshBlock;
  CPlotLayer* layer = m_context.scene ? m_context.scene->GetCurrentPlotLayer() : nullptr;
  // An ni of 0 would make the modulo and the division below divide by zero.
  if (!settings || !mesh || !layer || mesh->ni < 1) return 0;
  const int node = settings->tableRow - kHeaderRows;
  if (node < 0 || node >= mesh->ni * mesh->nj) return 0;
  // Rows run along i first, and i and j count from 1. With ni 10, table row 25 is node 23, which
  // gives i 4 and j 3.
  const int i = node % mesh->ni + 1;
  const int j = node / mesh->ni + 1;
  layer->SetSelectedBlock(i, i, j, j);
  layer->Style().markers = 1;
  m_display.RefreshVariableDisplay();
  return 0;
}
