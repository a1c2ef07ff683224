#pragma once
// What the project keeps of its two tree panels: the File View's model and item handles and
// the Variable View's item handles. The controls belong to the window; the handles are valid
// until their tree is cleared, and every builder stores them afresh.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "model/ProjectTreeModel.h"

class ITreeControl;

// The headers and groups of the Variable View that the builders keep.
enum DataTreeHeader : int {
  DataTreeInitialConditions = 0,
  DataTreeFlowResults,
  DataTreeSedimentResults,
  DataTreeLayerThickness,
  DataTreeLayerSample,
  DataTreeSuspendedLoadGroup,
  DataTreeBedLoadGroup,
  DataTreeInitialBedComposition,
  DataTreeFinalBedComposition,
  DataTreeWaterQualityResults,
  DataTreeChemicalResults,
  DataTreeHeaderCount
};

class CProjectTrees {
 public:
  std::string m_strProjectDir;  // with a trailing separator
  std::string m_strProjectName;
  std::unique_ptr<CProjectTreeModel> m_pTreeModel;
  // The selectable items of each part of the Variable View, in the order they are built.
  // Initial conditions: "Initial Bed Elevation", "Initial Water Surface", "Bed Roughness",
  // "Bed Erodibility", "Maximum Deposition Thickness", "Maximum Erosion Thickness".
  std::vector<TreeItemHandle> m_pDataTreeItems;
  std::vector<TreeItemHandle> m_pFlowResultItems;
  std::vector<TreeItemHandle> m_pSedimentResultItems;
  std::vector<TreeItemHandle> m_pWaterQualityResultItems;
  std::vector<TreeItemHandle> m_pChemicalResultItems;
  std::vector<TreeItemHandle> m_pCaseItems;  // by case number, index 0 unused
  // The root of the tree built last, of either panel.
  TreeItemHandle m_hRootItem = kNoTreeItem;
  TreeItemHandle m_hSimulationItem = kNoTreeItem;
  TreeItemHandle m_hAuxiliaryItem = kNoTreeItem;
  std::array<TreeItemHandle, DataTreeHeaderCount> m_hDataHeaderItems{};

  // The tree controls of the window, not owned; null while no panel is attached.
  ITreeControl* m_pDataTreeCtrl = nullptr;
  ITreeControl* m_pProjectTreeCtrl = nullptr;
};
