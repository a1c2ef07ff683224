#pragma once
// The refresh of one case's branch of the "File View" after a command created, deleted or
// changed files of that case: one change to the tree and its model (a new case node, a deleted
// one, one run item fewer, or none), a rescan of the case folders, then an item for each file
// of the case that is new on disk. It knows the files of the 2D model only; the rest appear at
// the next full rebuild. Made for one call over the project's parts.

#include "project/CaseFileSearch.h"

class CCaseList;
class CGlobalSettings;
class CModelParameterSet;
class CProjectTreeNode;
class CProjectTrees;
class ITreeControl;

class CCaseTreeUpdate {
 public:
  enum Action : int {
    RescanOnly = 0,
    CaseAdded = 1,
    CaseDeleted = 2,
    FlowRunDeleted = 3,
    SedimentRunDeleted = 4,
  };

  CCaseTreeUpdate(CProjectTrees& trees, CCaseList& cases, CModelParameterSet& parameters,
                  CGlobalSettings& settings);

  // Nothing for a number outside the cases' 1 to 999. Any other action than those above
  // behaves like RescanOnly without the scan.
  void UpdateCaseTree(const int& caseNumber, const int& action);

 private:
  ITreeControl& Tree();
  void Scan();
  void AddCaseNode(int caseNumber);
  void RemoveRun(const std::string& caseName, const char* folder, const std::string& run);
  void AddNewFiles(int caseNumber, int action);
  void AddFile(int caseNumber, int action, const char* folder, const std::string& label,
               const std::string& path);

  CProjectTrees& m_trees;
  CCaseList& m_cases;
  CModelParameterSet& m_parameters;
  CGlobalSettings& m_settings;
};
