#pragma once
// The "Variable View": the variables that can be shown for the data now loaded. The initial
// conditions of the current case, then a results part for each family of results that is
// loaded (2D or 3D flow, sediment, 3D suspended load, water quality, chemicals), each under a
// header that names the stage of the results. After a rebuild the displayed variable is
// selected again (or, where it is not listed, the first variable of the part built last).
// Made for one call over the project's parts.

#include <string>
#include <vector>

#include "model/ProjectTreeModel.h"

class CGlobalSettings;
class CProjectTrees;
class ITreeControl;

class CDataTreeBuilder {
 public:
  // sizeClasses: the number of size classes read with the sediment results.
  CDataTreeBuilder(CProjectTrees& trees, int sizeClasses, CGlobalSettings& settings);

  void RebuildDataTree();
  // The root "Project:: " + name and the initial conditions, with bedLayers bed layers.
  void BuildDataTree(const std::string& basePath, const int& bedLayers);
  void BuildFlowResultsTree();
  void BuildSedimentResultsTree(const int& sizeClasses);
  void BuildWaterQualityResultsTree();
  void BuildChemicalResultsTree();

 private:
  // One selectable item: its label and where its handle is kept.
  struct Choice {
    std::string label;
    TreeItemHandle item = kNoTreeItem;
  };

  ITreeControl& Tree();
  bool IsThreeD() const;
  TreeItemHandle Add(TreeItemHandle parent, const std::string& label, int image);
  // Items "Layer 1" ... or "Class 1" ... under parent.
  void AddNumbered(TreeItemHandle parent, const std::string& prefix, int count, int image);
  // Selects the choice labelled with the displayed variable, else the first one built of
  // fallback; keeps the handles of the choices in table.
  void SelectDisplayed(const std::vector<Choice>& choices, TreeItemHandle fallback,
                       std::vector<TreeItemHandle>& table);
  void BuildTwoDFlowItems(TreeItemHandle header);
  void BuildThreeDFlowItems(TreeItemHandle header);
  void BuildTwoDSedimentItems(TreeItemHandle header, int sizeClasses);

  CProjectTrees& m_trees;
  int m_sizeClasses;
  CGlobalSettings& m_settings;
};
