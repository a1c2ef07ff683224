/*
 * Carries out the initial-condition shortcuts and the bank-erosion switch, and registers them with
 * the command router. Both shortcuts pass a label to ShowInitialCondition, which selects the tree
 * item, names the variable in the settings, refreshes the display and sets the pan tool. The
 * switch works on the scene alone and redraws through the surface.
 */
#include "view/ViewShortcuts.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "model/GlobalSettings.h"
#include "model/TreeControl.h"
#include "project/Project.h"
#include "project/ProjectList.h"
#include "render/Scene.h"
#include "view/CommandIds.h"
#include "view/CommandRouter.h"
#include "view/ToolState.h"
#include "view/VariableDisplay.h"
#include "view/ViewContext.h"

namespace {

// The initial conditions of the Variable View, in the order the project keeps their items.
constexpr std::string_view kInitialConditions[] = {
    "Initial Bed Elevation", "Initial Water Surface",        "Bed Roughness",
    "Bed Erodibility",       "Maximum Deposition Thickness", "Maximum Erosion Thickness"};

}  // namespace

void CViewShortcuts::Register(CCommandRouter& router) {
  // The handlers capture this object by pointer, so it must still exist whenever the router calls
  // them.
  auto needsData = [this](CCmdUI& ui) { OnUpdateNeedsData(ui); };
  router.Register(
      kSetFlowIC, [this] { OnSetFlowIC(); }, needsData);
  router.Register(
      kSetSedimentIC, [this] { OnSetSedimentIC(); }, needsData);
  router.Register(
      kShowHideBankErosionHistory, [this] { OnShowHideBankErosionHistory(); },
      [this](CCmdUI& ui) { OnUpdateShowHideBankErosionHistory(ui); });
}

void CViewShortcuts::OnSetFlowIC() { ShowInitialCondition("Initial Water Surface"); }

void CViewShortcuts::OnSetSedimentIC() { ShowInitialCondition("Bed Erodibility"); }

void CViewShortcuts::ShowInitialCondition(const char* label) {
  CGlobalSettings& settings = *m_context.settings;
  // With no project list or no matching project only the tree selection is skipped; the variable
  // is still named and displayed, and the tool still changes.
  CProject* project =
      m_context.projects ? m_context.projects->GetProject(settings.projectBasePath) : nullptr;
  if (project) {
    const CProjectTrees& trees = project->Trees();
    const auto found = std::find(std::begin(kInitialConditions), std::end(kInitialConditions),
                                 std::string_view(label));
    // The position in kInitialConditions doubles as the index into the project's tree items:
    // "Initial Water Surface" gives 1 and "Bed Erodibility" gives 3. Reordering the table alone
    // would select the wrong item.
    const auto index = static_cast<std::size_t>(found - std::begin(kInitialConditions));
    // The items may be fewer than the labels, for instance while the tree is empty, so the index
    // is checked before use.
    if (trees.m_pDataTreeCtrl && index < trees.m_pDataTreeItems.size())
      trees.m_pDataTreeCtrl->Select(trees.m_pDataTreeItems[index]);
  }
  // Must come before the refresh, which shows the variable the settings name.
  settings.variableName = label;
  m_display.RefreshVariableDisplay();
  m_tools.m_nToolMode = kToolPan;
}

void CViewShortcuts::OnShowHideBankErosionHistory() {
  CScene* scene = m_context.scene;
  if (!scene) return;
  // Any value other than 0 counts as on and goes to 0; 0 goes to 1.
  scene->SetBankErosionLayers(scene->GetBankErosionLayers() == 0 ? 1 : 0);
  m_context.surface->Redraw();
}

void CViewShortcuts::OnUpdateNeedsData(CCmdUI& ui) const {
  ui.Enable(m_context.settings->dataLoaded != 0);
}

void CViewShortcuts::OnUpdateShowHideBankErosionHistory(CCmdUI& ui) const {
  // Enabling follows the loaded data while the check mark follows the scene, so the item can be
  // checked and disabled at once.
  OnUpdateNeedsData(ui);
  ui.SetCheck(m_context.scene && m_context.scene->GetBankErosionLayers() != 0);
}
