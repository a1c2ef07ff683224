#pragma once
// The "File View" of a project, built from the disk: the project, its cases with their files
// and runs, and the auxiliary map layers; and beside it the tree model that records the file
// behind every item, where the tree's click handlers look the clicked file up.
//
//   "Project:: " + name
//     "Simulation"
//       "Case-" + n, for each case folder holding a model file of the project
//         "Flow Final Results"      one "Run-" + k per flow run, in label order
//         "Sediment Final Results"  one "Run-" + k per sediment run, in label order
//         the case's files: "Mesh", "Boundary Conditions", "Flow Parameters", ...
//     "Auxiliary Layers"
//       "Bitmap Image", "Scatter Points", "Shape Files" with one item per shapefile
//
// Made for one call over the project's parts.

#include <string>

#include "project/CaseFileSearch.h"
#include "project/CaseFolders.h"

class CCaseList;
class CGlobalSettings;
class CModelParameterSet;
class CProjectTreeNode;
class CProjectTrees;
class ITreeControl;

class CProjectTreeBuilder {
 public:
  CProjectTreeBuilder(CProjectTrees& trees, CCaseList& cases, CModelParameterSet& parameters,
                      CGlobalSettings& settings);

  // Clears the tree; with a project base path in the settings, builds it again from the disk.
  void RebuildProjectTree();
  // The project, "Simulation" with a node per case and its two run folders, "Auxiliary Layers"
  // with its layers, after a scan of the case folders (which may migrate the project).
  void BuildProjectTree(const std::string& basePath);
  // The case files from "Mesh" to "Chemical Parameters" and the flow runs, of each case.
  void AddCaseFlowItems();
  // "Sediment Parameters", the sediment runs and the sediment and bank-erosion histories.
  void AddCaseSedimentItems();

 private:
  enum class Row { CaseFile, ProjectFile, FlowRuns, SedimentRuns };
  struct FileRow {
    const char* label;
    Row kind;
    const char* extension;
  };

  ITreeControl& Tree();
  bool IsThreeD() const;
  void AddAuxiliaryLayers();
  void AddCaseNode(int number);
  void AddRowItems(int number, const FileRow& row);
  void AddCaseFile(int number, const std::string& label, const std::string& path);
  // The "Flow Final Results" or "Sediment Final Results" node of the case in the tree model.
  CProjectTreeNode* RunFolder(int number, const char* folder);
  void AddRun(CProjectTreeNode& runs, int number, const std::string& fileName,
              const std::string& path);

  CProjectTrees& m_trees;
  CCaseList& m_cases;
  CModelParameterSet& m_parameters;
  CGlobalSettings& m_settings;
  CCaseFolders m_folders;
  CCaseFileSearch m_search;
};
