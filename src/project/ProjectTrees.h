#pragma once
// What the project keeps of its two tree panels: the File View's model and item handles and
// the Variable View's item handles. The controls belong to the window; the handles are valid
// until their tree is cleared, and every builder stores them afresh.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "model/ProjectTreeModel.h"

class CProjectTrees {
 public:
  std::string m_strProjectDir;  // with a trailing separator
  std::string m_strProjectName;
  std::unique_ptr<CProjectTreeModel> m_pTreeModel;
  std::vector<TreeItemHandle> m_pDataTreeItems;
  std::vector<TreeItemHandle> m_pFlowResultItems;
  std::vector<TreeItemHandle> m_pSedimentResultItems;
  std::vector<TreeItemHandle> m_pWaterQualityResultItems;
  std::vector<TreeItemHandle> m_pChemicalResultItems;
  std::vector<TreeItemHandle> m_pCaseItems;  // by case number, index 0 unused
  TreeItemHandle m_hRootItem = nullptr;
  TreeItemHandle m_hSimulationItem = nullptr;
  TreeItemHandle m_hAuxiliaryItem = nullptr;
  std::array<TreeItemHandle, 11> m_hDataHeaderItems{};

  // The tree controls of the window, not owned.
  void* m_pDataTreeCtrl = nullptr;
  void* m_pProjectTreeCtrl = nullptr;
};
