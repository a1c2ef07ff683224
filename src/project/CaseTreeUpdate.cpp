/*
 * Brings one case's branch of the project tree up to date after a command, in the tree control and
 * in the model behind it. UpdateCaseTree makes the change its action names, rescans the cases
 * where that is needed, and then has AddNewFiles search the case folder by extension. AddFile
 * enters each file found in the model and gives it a tree item if it is new. Control and model are
 * tied by stored handles: m_pCaseItems for cases, by case number, and treeItem for run folders and
 * runs. A handle must therefore be stored when its item is inserted, or later inserts and
 * deletions cannot find it.
 */
#include "project/CaseTreeUpdate.h"

#include <algorithm>

#include "model/GlobalSettings.h"
#include "model/TreeControl.h"
#include "project/CaseFolders.h"
#include "project/CaseList.h"
#include "project/ProjectTrees.h"

namespace {

// These serve both as captions in the control and as the names by which the model's nodes are
// looked up, so they must match the model's.
constexpr const char* kSimulation = "Simulation";
constexpr const char* kFlowFinalResults = "Flow Final Results";
constexpr const char* kSedimentFinalResults = "Sediment Final Results";
constexpr int kOpenFolder = 1;
constexpr int kDocument = 2;
constexpr int kClosedFolder = 3;

// Exactly one of label and folder is set in a row. A label row puts its files under the case with
// that fixed label; a folder row labels each file by the run number in its name.
struct RefreshRow {
  const char* label;  // null for the runs of folder
  const char* folder;
  const char* extension;
  const char* skipped;  // run files whose names hold this are no runs
};

// The files of a case that the refresh knows, in the order it adds them.
constexpr RefreshRow kRows[] = {
    {"Mesh", nullptr, ".geo", nullptr},
    {"Boundary Conditions", nullptr, ".nsg", nullptr},
    {"Flow Parameters", nullptr, ".flw_pmt", nullptr},
    {nullptr, kFlowFinalResults, ".flw", ".flw_pmt"},
    {"Flow History Results", nullptr, ".his", nullptr},
    {"Sediment Parameters", nullptr, ".Sed_pmt", nullptr},
    {nullptr, kSedimentFinalResults, ".sdm", ".sdm_pmt"},
    {"Sediment History Results", nullptr, ".sed", nullptr},
    {"Bank Erosion History Results", nullptr, ".geo_his", nullptr},
};

}  // namespace

CCaseTreeUpdate::CCaseTreeUpdate(CProjectTrees& trees, CCaseList& cases,
                                 CModelParameterSet& parameters, CGlobalSettings& settings)
    : m_trees(trees), m_cases(cases), m_parameters(parameters), m_settings(settings) {}

ITreeControl& CCaseTreeUpdate::Tree() {
  // Stands in when there is no tree control, so callers need no null test and the model is still
  // kept up to date.
  static CDetachedTreeControl detached;
  return m_trees.m_pProjectTreeCtrl ? *m_trees.m_pProjectTreeCtrl : detached;
}

void CCaseTreeUpdate::Scan() { m_cases.ScanCases(m_settings.projectBasePath, m_parameters); }

void CCaseTreeUpdate::UpdateCaseTree(const int& caseNumber, const int& action) {
  if (!CCaseFolders::IsCaseNumber(caseNumber)) return;
  const std::string caseName = CCaseFolders::CaseName(caseNumber);
  switch (action) {
    case RescanOnly:
      Scan();
      break;
    case CaseAdded:
      // Done before the scan, so the item table is sized by the case count from before it.
      AddCaseNode(caseNumber);
      Scan();
      break;
    case CaseDeleted:
      // The handle is needed to delete the branch, and a number past the table has none.
      if (static_cast<std::size_t>(caseNumber) < m_trees.m_pCaseItems.size())
        Tree().DeleteItem(m_trees.m_pCaseItems[caseNumber]);
      m_cases.DeleteCase(caseNumber);
      Scan();
      // Keeps the current case within those left: with case 5 current and 4 remaining, it becomes
      // 4. The early return follows because a deleted case has no files to add.
      m_settings.caseNumber = std::min(m_settings.caseNumber, m_cases.m_nCaseCount);
      Tree().SetCaseCount(m_cases.m_nCaseCount);
      return;
    case FlowRunDeleted:
      // The run is found by the names kept in the settings, not by caseNumber, which serves the
      // file search afterwards.
      RemoveRun(m_settings.treeCaseName, kFlowFinalResults, m_settings.treeFlowRunName);
      break;
    case SedimentRunDeleted:
      RemoveRun(m_settings.treeCaseName, kSedimentFinalResults, m_settings.treeSedimentRunName);
      break;
    default:
      break;
  }
  Tree().SetCaseCount(m_cases.m_nCaseCount);
  AddNewFiles(caseNumber, action);
}

void CCaseTreeUpdate::AddCaseNode(int caseNumber) {
  ITreeControl& tree = Tree();
  std::vector<TreeItemHandle>& caseItems = m_trees.m_pCaseItems;
  // Case numbers index the table directly, so 4 cases need entries 0 to 4. Cutting to that length
  // first drops stale handles; growing again fills with kNoTreeItem. Here kept is 5 and the new
  // size 14, or 21 when the case number is 20.
  const std::size_t kept = static_cast<std::size_t>(std::max(m_cases.m_nCaseCount, 0)) + 1;
  if (caseItems.size() > kept) caseItems.resize(kept);
  caseItems.resize(std::max<std::size_t>(kept + 9, static_cast<std::size_t>(caseNumber) + 1),
                   kNoTreeItem);

  const std::string caseName = CCaseFolders::CaseName(caseNumber);
  const TreeItemHandle caseItem =
      tree.InsertItem(m_trees.m_hSimulationItem, caseName, kClosedFolder, kOpenFolder);
  caseItems[caseNumber] = caseItem;
  const TreeItemHandle flowItem =
      tree.InsertItem(caseItem, kFlowFinalResults, kClosedFolder, kOpenFolder);
  const TreeItemHandle sedimentItem =
      tree.InsertItem(caseItem, kSedimentFinalResults, kClosedFolder, kOpenFolder);

  CProjectTreeNode* simulation =
      m_trees.m_pTreeModel ? m_trees.m_pTreeModel->GetNode(kSimulation) : nullptr;
  // Without a model the control still has its three new items, but AddFile will find no node to
  // add files to.
  if (!simulation) return;
  simulation->AddChild(caseName);
  CProjectTreeNode* caseNode = simulation->GetChild(caseName);
  caseNode->AddChild(kFlowFinalResults);
  // AddFile inserts new runs under this handle and expands it.
  caseNode->GetChild(kFlowFinalResults)->treeItem = flowItem;
  caseNode->AddChild(kSedimentFinalResults);
  caseNode->GetChild(kSedimentFinalResults)->treeItem = sedimentItem;
}

void CCaseTreeUpdate::RemoveRun(const std::string& caseName, const char* folder,
                                const std::string& run) {
  CProjectTreeNode* simulation =
      m_trees.m_pTreeModel ? m_trees.m_pTreeModel->GetNode(kSimulation) : nullptr;
  CProjectTreeNode* caseNode = simulation ? simulation->GetChild(caseName) : nullptr;
  CProjectTreeNode* runs = caseNode ? caseNode->GetChild(folder) : nullptr;
  CProjectTreeItem* item = runs ? runs->GetItem(run) : nullptr;
  // The walk stops at the first name not found, and then neither control nor model changes.
  if (!item) return;
  // The control's item goes first, since its handle is held by the model item that the next call
  // removes.
  Tree().DeleteItem(item->treeItem);
  runs->RemoveItem(run);
}

void CCaseTreeUpdate::AddNewFiles(int caseNumber, int action) {
  const std::string& name = m_trees.m_strProjectName;
  // The project name follows the directory directly, so m_strProjectDir has to end in its
  // separator.
  const std::string caseFolder =
      m_trees.m_strProjectDir + name + "_" + CCaseFolders::CaseName(caseNumber);
  CCaseFileSearch search(name);
  for (const RefreshRow& row : kRows) {
    if (row.label) {
      for (const std::string& file : search.Files(caseFolder, row.extension))
        AddFile(caseNumber, action, nullptr, row.label, caseFolder + "/" + file);
      continue;
    }
    for (const std::string& file : search.RunFiles(caseFolder, row.extension)) {
      if (file.find(row.skipped) != std::string::npos) continue;
      int run = 0;
      // The part after the project name is searched for the run number; without one the label is
      // empty. substr throws on a name shorter than the project's, so RunFiles must return names
      // at least that long.
      const std::string label =
          RunNumberFromFileName(std::string_view(file).substr(name.size()), run)
              ? CCaseFolders::RunName(run)
              : std::string();
      AddFile(caseNumber, action, row.folder, label, caseFolder + "/" + file);
    }
  }
}

void CCaseTreeUpdate::AddFile(int caseNumber, int action, const char* folder,
                              const std::string& label, const std::string& path) {
  CProjectTreeNode* simulation =
      m_trees.m_pTreeModel ? m_trees.m_pTreeModel->GetNode(kSimulation) : nullptr;
  CProjectTreeNode* node =
      simulation ? simulation->GetChild(CCaseFolders::CaseName(caseNumber)) : nullptr;
  if (node && folder) node = node->GetChild(folder);
  if (!node) return;
  // Asked before AddItem, after which the answer would no longer tell old from new.
  const bool existed = node->HasItem(label);
  node->AddItem(label, caseNumber);
  CProjectTreeItem* item = node->GetItem(label);
  item->SetFolderOrListName(m_trees.m_strProjectDir);
  item->SetPath(path);
  // A known file has its path renewed and needs no second tree item. For an added case the item is
  // inserted even so, because the case's branch in the control was made just before and is empty.
  if (existed && action != CaseAdded) return;

  ITreeControl& tree = Tree();
  // Files outside the run folders hang directly under the case, whose handle comes from the table;
  // the model item does not keep theirs.
  if (!folder) {
    const TreeItemHandle caseItem =
        static_cast<std::size_t>(caseNumber) < m_trees.m_pCaseItems.size()
            ? m_trees.m_pCaseItems[caseNumber]
            : kNoTreeItem;
    tree.InsertItem(caseItem, label, kDocument, kDocument);
    return;
  }
  // A new run goes at the end of its folder, as it came; only the full rebuild sorts the runs.
  item->treeItem = tree.InsertItem(node->treeItem, label, kDocument, kDocument);
  tree.Expand(node->treeItem);
}
