/*
 * Opens the result file behind a clicked tree item: a flow run, a sediment run or one of five
 * kinds of history. Each path checks the file, asks whether to go to the item's case, activates
 * the data and, when the case changes, opens that case's mesh. The order of activation and mesh
 * opening differs between the item types. Runs also bring in the matching file of the other kind,
 * and histories end with the player. The settings' result stages record which results are shown.
 */
#include "view/ResultsItemOpening.h"

#include "io/Paths.h"
#include "model/GlobalSettings.h"
#include "model/ModelMode.h"
#include "platform/Platform.h"
#include "project/TreeClickRules.h"
#include "view/DataActivation.h"
#include "view/EditCounters.h"
#include "view/HistoryCommands.h"
#include "view/TreeActionTarget.h"
#include "view/TreeClick.h"
#include "view/TreeOpeningSteps.h"
#include "view/ViewState.h"

namespace {

using CaseChoice = ITreeOpeningSteps::CaseChoice;

// What a history item opens: its history type, the activation's kind and stage, and the
// refusal a history that does not fit the mesh (or meets pending edits) gets.
struct HistoryItem {
  int itemType;
  int historyType;
  int kind;
  int stage;
  const char* refusal;  // null: no mesh check
};

// The sediment and bank-erosion histories share kind 3 and differ by stage, 3 against 4. The last
// two rows have no refusal text, which skips both the mesh check and the pending-edits check.
constexpr HistoryItem kHistoryItems[] = {
    {TreeItemFlowHistory, 0, 2, 4, "Failed to load flow history file !"},
    {TreeItemSedimentHistory, 1, 3, 3, "Failed to the sediment history file !"},
    {TreeItemBankErosionHistory, 2, 3, 4, "Failed to load the Bank Erosion history file !"},
    {TreeItemWaterQualityHistory, 3, 4, 3, nullptr},
    {TreeItemChemicalHistory, 4, 5, 3, nullptr},
};

const HistoryItem* FindHistoryItem(int itemType) {
  for (const HistoryItem& item : kHistoryItems)
    if (item.itemType == itemType) return &item;
  return nullptr;
}

}  // namespace

// False comes back only when the mesh of the item's case could not be opened. Refused files,
// staying in the present case and unknown item types all give true.
bool CResultsItemOpening::Open(int itemType) {
  if (itemType == TreeItemFlowRun) return OpenFlowRun();
  if (itemType == TreeItemSedimentRun) return OpenSedimentRun();
  return OpenHistory(itemType);
}

const std::string& CResultsItemOpening::ItemPath() const { return m_actions.Click().itemPath; }

std::string CResultsItemOpening::Companion(const char* extension) const {
  const std::string& path = ItemPath();
  std::string folder, name;
  SplitPath(path, folder, 0);
  SplitPath(path, name, 1);
  // Drops the last four characters as the extension: "run1.flw" with ".sdm" gives "run1.sdm" in
  // the same folder. A name shorter than four is kept whole, as the subtraction would otherwise
  // wrap around.
  const std::string stem = name.size() >= 4 ? name.substr(0, name.size() - 4) : name;
  return folder + "/" + stem + extension;
}

bool CResultsItemOpening::OpenFlowRun() {
  // A copy, so the path stays the one clicked even if a later step changes the click.
  const std::string path = ItemPath();
  const bool threeD = IsThreeD(ModelModeOf(m_settings.modelMode));
  // A three-dimensional model skips this check; otherwise the file must be reported as stage 3
  // before the user is asked anything.
  if (!threeD && m_target.CheckFlowResultsFile(3, path) != 3) return true;
  const CaseChoice choice = m_actions.AskToGoToItemCase();
  if (choice == CaseChoice::StayInCase) {
    m_target.RebuildDataTree();
    return true;
  }
  if (threeD) {
    m_families.activation.ActivateDataSet(7, path, 2);
  } else {
    m_families.activation.ActivateDataSet(2, path, 3);
    // The sediment results of the same run are shown with the flow and take over its run name.
    // Without that file the sediment stage goes to 0, so no earlier run's sediment counts as shown
    // beside this flow.
    const std::string companion = Companion(".sdm");
    if (FileExists(companion)) {
      m_families.activation.ActivateDataSet(3, companion, 2);
      m_settings.sedimentRunName = m_settings.flowRunName;
    } else {
      m_settings.sedimentResultStage = 0;
    }
  }
  m_target.Redraw();
  // Needed only when the case changes. A failure returns before the data tree is rebuilt.
  if (choice == CaseChoice::SwitchCase && !m_actions.OpenItemCaseMesh(true)) return false;
  m_target.RebuildDataTree();
  return true;
}

// The mirror of OpenFlowRun: the sediment file leads, and the flow file of the same stem follows
// with the run name copied the other way. Here just a check result of 0 refuses the file.
bool CResultsItemOpening::OpenSedimentRun() {
  const std::string path = ItemPath();
  if (m_target.CheckSedimentResultsFile(2, path) == 0) return true;
  const CaseChoice choice = m_actions.AskToGoToItemCase();
  if (choice == CaseChoice::StayInCase) {
    m_target.RebuildDataTree();
    m_target.Redraw();
    return true;
  }
  m_settings.sedimentResultStage = 2;
  m_families.activation.ActivateDataSet(3, path, 2);
  const std::string companion = Companion(".flw");
  if (FileExists(companion)) {
    m_families.activation.ActivateDataSet(2, companion, 3);
    m_settings.flowRunName = m_settings.sedimentRunName;
  } else {
    m_settings.flowResultStage = 0;
  }
  if (choice == CaseChoice::SwitchCase && !m_actions.OpenItemCaseMesh(true)) return false;
  m_target.RebuildDataTree();
  m_target.Redraw();
  return true;
}

bool CResultsItemOpening::OpenHistory(int itemType) {
  const HistoryItem* item = FindHistoryItem(itemType);
  if (!item) return true;
  const std::string path = ItemPath();
  m_state.m_nHistoryType = item->historyType;
  if (itemType == TreeItemFlowHistory) {
    if (m_target.CheckFlowResultsFile(4, path) != 4) return true;
    m_settings.sedimentResultOption = 0;
    m_settings.sedimentResultStage = 0;
  } else if (itemType == TreeItemSedimentHistory) {
    // The check's result is kept as the sediment option, and 0 means the file is refused.
    m_settings.sedimentResultOption = m_target.CheckSedimentResultsFile(3, path);
    if (m_settings.sedimentResultOption == 0) return true;
  }
  if (item->refusal &&
      (m_target.CheckHistoryMesh(itemType, path) != 1 || m_families.edits.m_nEditCount > 0)) {
    m_settings.meshRunName = m_settings.previousMeshRunName;
    ShowError(item->refusal, kFileErrorCaption);
    return true;
  }
  m_state.m_strCaseFolder = m_actions.CaseFolder();
  const CaseChoice choice = m_actions.AskToGoToItemCase();
  if (choice == CaseChoice::StayInCase) return true;

  // Sets the stage of the item's results, then activates the file, and returns whether it opened.
  // It is a lambda because the branches below need it at different points relative to opening the
  // mesh.
  const auto activate = [&] {
    const int qualityStage = m_settings.wqResultStage;
    const int chemicalStage = m_settings.chemResultStage;
    switch (itemType) {
      case TreeItemSedimentHistory:
        m_settings.sedimentResultStage = 3;
        break;
      case TreeItemBankErosionHistory:
        m_settings.sedimentResultStage = 4;
        break;
      case TreeItemWaterQualityHistory:
        m_settings.wqResultStage = 3;
        break;
      case TreeItemChemicalHistory:
        m_settings.chemResultStage = 3;
        break;
      default:
        break;
    }
    // A history its opener refused opens no player; a water-quality or chemical one leaves its
    // results state as it was, so that a save does not take a history as shown.
    if (m_families.activation.ActivateDataSet(item->kind, path, item->stage) != 0) return true;
    m_settings.wqResultStage = qualityStage;
    m_settings.chemResultStage = chemicalStage;
    return false;
  };
  const auto pointDataAndImage = [&] {
    m_actions.ReloadPointData();
    m_actions.RestoreImageExtent();
  };
  // Within the same case the mesh, point data and image stay, so only the history and its player
  // are needed.
  if (choice == CaseChoice::SameCase) {
    if (activate()) m_families.history.ShowPlayerFor(m_state.m_nHistoryType);
    return true;
  }
  if (itemType == TreeItemFlowHistory) {
    // For a flow history the mesh comes first; if it fails, nothing is activated and no player
    // appears.
    if (!m_actions.OpenItemCaseMesh(true)) return false;
    const bool opened = activate();
    pointDataAndImage();
    if (opened) m_families.history.ShowPlayerFor(m_state.m_nHistoryType);
    return true;
  }
  // A sediment history is the exception: it is activated and its player shown before the mesh is
  // opened, and the mesh's result is what the caller gets.
  if (itemType == TreeItemSedimentHistory) {
    const bool opened = activate();
    pointDataAndImage();
    if (opened) m_families.history.ShowPlayerFor(m_state.m_nHistoryType);
    return m_actions.OpenItemCaseMesh(false);
  }
  // Bank-erosion, water-quality and chemical histories open the mesh first, as flow does, but pass
  // false to the mesh opening.
  if (!m_actions.OpenItemCaseMesh(false)) return false;
  const bool opened = activate();
  pointDataAndImage();
  if (opened) m_families.history.ShowPlayerFor(m_state.m_nHistoryType);
  return true;
}
