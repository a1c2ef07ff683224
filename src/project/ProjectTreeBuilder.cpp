/*
 * Builds the project's file tree twice over, once as items in the tree control and once as nodes
 * in the tree model that remember each file's path. RebuildProjectTree clears the control, then
 * BuildProjectTree scans the disk and creates the case nodes, and the flow and sediment passes
 * hang files and runs beneath them. That order matters, because the later passes look their case
 * up in the model and add nothing when it is not there. The passes share m_search, which
 * BuildProjectTree fills with the scan's folder listings.
 */
#include "project/ProjectTreeBuilder.h"

#include <algorithm>
#include <vector>

#include "io/Paths.h"
#include "model/GlobalSettings.h"
#include "model/ModelMode.h"
#include "model/TreeControl.h"
#include "project/CaseList.h"
#include "project/ProjectTrees.h"

namespace {

constexpr const char* kSimulation = "Simulation";
constexpr const char* kAuxiliaryLayers = "Auxiliary Layers";
constexpr const char* kFlowFinalResults = "Flow Final Results";
constexpr const char* kSedimentFinalResults = "Sediment Final Results";

// File View images.
constexpr int kOpenFolder = 1;
constexpr int kDocument = 2;
constexpr int kClosedFolder = 3;
constexpr int kSheets = 4;
constexpr int kLayer = 5;

// The base path up to and including its last separator; empty for a bare name, so that the
// folder and the name together always give the base path back.
std::string FolderWithSeparator(const std::string& basePath) {
  // Only '/' counts as a separator: "work/lake/river" gives "work/lake/", and "river" gives an
  // empty string.
  const std::size_t separator = basePath.rfind('/');
  return separator == std::string::npos ? std::string() : basePath.substr(0, separator + 1);
}

}  // namespace

// m_search takes its project name from m_folders, so m_folders must stay declared before m_search
// in the class; members are initialised in declaration order.
CProjectTreeBuilder::CProjectTreeBuilder(CProjectTrees& trees, CCaseList& cases,
                                         CModelParameterSet& parameters, CGlobalSettings& settings)
    : m_trees(trees),
      m_cases(cases),
      m_parameters(parameters),
      m_settings(settings),
      m_folders(settings.projectBasePath),
      m_search(m_folders.GetProjectName()) {}

ITreeControl& CProjectTreeBuilder::Tree() {
  static CDetachedTreeControl detached;
  return m_trees.m_pProjectTreeCtrl ? *m_trees.m_pProjectTreeCtrl : detached;
}

// The leading :: selects the free function. Without it the name would find this member, which
// takes no argument.
bool CProjectTreeBuilder::IsThreeD() const { return ::IsThreeD(ModelModeOf(m_settings.modelMode)); }

void CProjectTreeBuilder::RebuildProjectTree() {
  // Lives until the function returns, so it spans the clearing and all three passes, and the early
  // return as well.
  const CTreeControlUpdate update(Tree());
  Tree().DeleteAllItems();
  if (m_settings.projectBasePath.empty()) return;
  BuildProjectTree(m_settings.projectBasePath);
  AddCaseFlowItems();
  AddCaseSedimentItems();
}

// Inserts a new root without clearing the control, so the caller has to clear it first, as
// RebuildProjectTree does.
void CProjectTreeBuilder::BuildProjectTree(const std::string& basePath) {
  const CCaseFolders folders(basePath);
  m_trees.m_strProjectDir = FolderWithSeparator(folders.GetBasePath());
  // Assigning the new model destroys the previous one, so no node or item pointer taken from the
  // old model may be used after this.
  m_trees.m_pTreeModel = std::make_unique<CProjectTreeModel>();
  ITreeControl& tree = Tree();
  tree.SetImages(TreeImages::FileView);

  m_trees.m_strProjectName = folders.GetProjectName();
  m_trees.m_hRootItem = tree.InsertTopLevelItem("Project:: " + m_trees.m_strProjectName, 0, 0);
  CaseFolderListings listings;
  // The case count is read only after this call, so that it is the scan's result and not one left
  // from before.
  m_cases.ScanCases(basePath, m_parameters, listings);
  const int caseCount = m_cases.m_nCaseCount;

  m_trees.m_hSimulationItem =
      tree.InsertItem(m_trees.m_hRootItem, kSimulation, kClosedFolder, kOpenFolder);
  m_trees.m_hAuxiliaryItem =
      tree.InsertItem(m_trees.m_hRootItem, kAuxiliaryLayers, kSheets, kSheets);
  AddAuxiliaryLayers();

  CProjectTreeModel& model = *m_trees.m_pTreeModel;
  // These nodes must exist before the case loop below, since AddCaseNode uses the "Simulation"
  // node without a null check. "History Results" is added to the model alone; no item is inserted
  // for it.
  model.AddNode(kSimulation);
  model.AddNode(kAuxiliaryLayers);
  model.GetNode(kSimulation)->AddChild("History Results");

  // Slots are indexed by case number. A count of 3 gives 13 slots, 0 to 12, and a negative count
  // still gives 10. Cases that get no node keep kNoTreeItem.
  m_trees.m_pCaseItems.assign(static_cast<std::size_t>(std::max(caseCount, 0) + 10), kNoTreeItem);
  // The scan's own listings serve the tree, the project folder's too (the 3D model's parameters
  // lie there): it took them after any migration, which may have made the first case folder.
  CCaseFileSearch otherSearch(folders.GetProjectName());
  // For the settings' own project the listings go into m_search, where the flow and sediment
  // passes find them later. For another base path they go into a local search that ends with this
  // call, so m_search never mixes two projects.
  CCaseFileSearch& search = basePath == m_settings.projectBasePath ? m_search : otherSearch;
  for (auto& [number, names] : listings)
    search.KeepListing(
        number == kProjectFolderListing ? folders.GetProjectFolder() : folders.CaseFolder(number),
        std::move(names));
  // The count is the highest case number, not the number of usable folders. With a count of 5 and
  // model files only in cases 2 and 5, just those two get a node.
  for (int n = 1; n <= caseCount; ++n)
    if (search.HasModelFile(folders.CaseFolder(n))) AddCaseNode(n);

  tree.Expand(m_trees.m_hRootItem);
  tree.Expand(m_trees.m_hSimulationItem);
  tree.Expand(m_trees.m_hAuxiliaryItem);
  tree.SetCaseCount(caseCount);
  // The control gets a plain pointer; m_trees keeps the ownership.
  tree.SetTreeModel(m_trees.m_pTreeModel.get());
}

void CProjectTreeBuilder::AddAuxiliaryLayers() {
  ITreeControl& tree = Tree();
  const TreeItemHandle auxiliary = m_trees.m_hAuxiliaryItem;
  if (m_settings.hasImage) {
    const TreeItemHandle image = tree.InsertItem(auxiliary, "Bitmap Image", kLayer, kLayer);
    tree.SetStateImage(image, TreeStateShown);
  }
  if (m_settings.hasScatterPoints) {
    const TreeItemHandle points = tree.InsertItem(auxiliary, "Scatter Points", kLayer, kLayer);
    tree.SetStateImage(points, TreeStateShown);
  }
  if (m_settings.hasShapeFiles) {
    const TreeItemHandle shapes = tree.InsertItem(auxiliary, "Shape Files", kLayer, kLayer);
    // The stored count is held within the names that exist: a count of 5 with 3 names lists 3, and
    // a negative count lists none.
    const int count = std::clamp(m_settings.shapeFileCount, 0,
                                 static_cast<int>(m_settings.shapeFileNames.size()));
    for (int i = 0; i < count; ++i) {
      std::string name;
      SplitPath(m_settings.shapeFileNames[i], name, 1);
      tree.SetStateImage(tree.InsertItem(shapes, name, kDocument, kDocument), TreeStateShown);
    }
    tree.Expand(shapes);
  }
}

// Adds the case to the control and to the model together. The number must lie within m_pCaseItems,
// which BuildProjectTree has sized beyond the highest case.
void CProjectTreeBuilder::AddCaseNode(int number) {
  ITreeControl& tree = Tree();
  const std::string caseName = CCaseFolders::CaseName(number);
  const TreeItemHandle caseItem =
      tree.InsertItem(m_trees.m_hSimulationItem, caseName, kClosedFolder, kOpenFolder);
  m_trees.m_pCaseItems[number] = caseItem;
  CProjectTreeNode* simulation = m_trees.m_pTreeModel->GetNode(kSimulation);
  simulation->AddChild(caseName);
  CProjectTreeNode* caseNode = simulation->GetChild(caseName);
  // Both run folders are created even when the case has no runs. Each model node keeps its control
  // handle, which AddRun uses as the parent and AddRowItems for sorting.
  for (const char* folder : {kFlowFinalResults, kSedimentFinalResults}) {
    caseNode->AddChild(folder);
    caseNode->GetChild(folder)->treeItem =
        tree.InsertItem(caseItem, folder, kClosedFolder, kOpenFolder);
  }
}

// The tables fix the order of the items under a case. The run row has no label because each run is
// named from its file. In three-dimensional mode the flow parameters come from the project folder,
// so the same file appears under each case.
void CProjectTreeBuilder::AddCaseFlowItems() {
  const bool threeD = IsThreeD();
  const FileRow rows[] = {
      {"Mesh", Row::CaseFile, ".geo"},
      {"Boundary Conditions", Row::CaseFile, ".nsg"},
      threeD ? FileRow{"Flow Parameters", Row::ProjectFile, ".pmt3d"}
             : FileRow{"Flow Parameters", Row::CaseFile, ".flw_pmt"},
      {"", Row::FlowRuns, threeD ? ".flw3d" : ".flw"},
      {"Flow History Results", Row::CaseFile, threeD ? ".flw3d_his" : ".his"},
  };
  const FileRow twoDRows[] = {
      {"Water Quality History Results", Row::CaseFile, ".wq_his1"},
      {"Water Quality Results", Row::CaseFile, ".wq_mdw"},
      {"Water Quality Parameters", Row::CaseFile, ".wq_opt"},
      {"Chemical History Results", Row::CaseFile, ".ch_his"},
      {"Chemical Results", Row::CaseFile, ".ch_mdw"},
      {"Chemical Parameters", Row::CaseFile, ".ch_opt"},
  };
  for (int n = CCaseFolders::kFirstCaseNumber; n <= CCaseFolders::kLastCaseNumber; ++n) {
    if (n > m_cases.m_nCaseCount) break;  // no folder above the highest case holds a model file
    // The same test as in BuildProjectTree, so the cases visited are those that were given a node.
    if (!m_search.HasModelFile(m_folders.CaseFolder(n))) continue;
    for (const FileRow& row : rows) AddRowItems(n, row);
    if (!threeD)
      for (const FileRow& row : twoDRows) AddRowItems(n, row);
  }
}

// Runs after the flow pass, which puts the sediment files below the flow files in each case.
void CProjectTreeBuilder::AddCaseSedimentItems() {
  const FileRow rows[] = {
      {"Sediment Parameters", Row::CaseFile, ".Sed_pmt"},
      {"", Row::SedimentRuns, IsThreeD() ? ".sdm3d" : ".sdm"},
      {"Sediment History Results", Row::CaseFile, ".sed"},
      {"Bank Erosion History Results", Row::CaseFile, ".geo_his"},
  };
  for (int n = CCaseFolders::kFirstCaseNumber; n <= CCaseFolders::kLastCaseNumber; ++n) {
    if (n > m_cases.m_nCaseCount) break;
    if (!m_search.HasModelFile(m_folders.CaseFolder(n))) continue;
    for (const FileRow& row : rows) AddRowItems(n, row);
  }
}

// Turns one table row into items for one case. A file row adds an item per matching file and
// nothing when none matches; a run row fills the case's run folder.
void CProjectTreeBuilder::AddRowItems(int number, const FileRow& row) {
  const std::string caseFolder = m_folders.CaseFolder(number);
  switch (row.kind) {
    case Row::CaseFile:
      for (const std::string& name : m_search.Files(caseFolder, row.extension))
        AddCaseFile(number, row.label, caseFolder + "/" + name);
      break;
    case Row::ProjectFile: {
      // Found beside the project file, and recorded where it was found.
      const std::string& projectFolder = m_folders.GetProjectFolder();
      for (const std::string& name : m_search.Files(projectFolder, row.extension))
        AddCaseFile(number, row.label, projectFolder + "/" + name);
      break;
    }
    case Row::FlowRuns:
    case Row::SedimentRuns: {
      const bool flow = row.kind == Row::FlowRuns;
      std::vector<std::string> names = m_search.RunFiles(caseFolder, row.extension);
      // A name such as "river.flw_pmt" also contains ".flw", but it holds parameters and has its
      // own row, so it must not appear as a run.
      if (flow)
        std::erase_if(names, [](const std::string& name) {
          return name.find(".flw_pmt") != std::string::npos;
        });
      CProjectTreeNode* runs =
          names.empty() ? nullptr
                        : RunFolder(number, flow ? kFlowFinalResults : kSedimentFinalResults);
      // Null when there are no runs or the model lacks the case; there is then nothing to add or
      // sort.
      if (!runs) break;
      for (const std::string& name : names) AddRun(*runs, number, name, caseFolder + "/" + name);
      // One sort once the runs are in orders them as a sort after each would: the sort keeps
      // equal labels in the order they came.
      Tree().SortChildren(runs->treeItem);
      break;
    }
  }
}

// Returns before touching either tree when the model or the case node is missing, so the control
// gets no item that the model does not know.
void CProjectTreeBuilder::AddCaseFile(int number, const std::string& label,
                                      const std::string& path) {
  if (!m_trees.m_pTreeModel) return;
  CProjectTreeNode* simulation = m_trees.m_pTreeModel->GetNode(kSimulation);
  CProjectTreeNode* caseNode =
      simulation ? simulation->GetChild(CCaseFolders::CaseName(number)) : nullptr;
  if (!caseNode) return;
  caseNode->AddItem(label, number);
  CProjectTreeItem* item = caseNode->GetItem(label);
  item->SetFolderOrListName(m_trees.m_strProjectDir);
  item->SetPath(path);
  // A number beyond the slots falls back to kNoTreeItem instead of reading outside the vector.
  const TreeItemHandle caseItem = static_cast<std::size_t>(number) < m_trees.m_pCaseItems.size()
                                      ? m_trees.m_pCaseItems[number]
                                      : kNoTreeItem;
  Tree().InsertItem(caseItem, label, kDocument, kDocument);
}

CProjectTreeNode* CProjectTreeBuilder::RunFolder(int number, const char* folder) {
  if (!m_trees.m_pTreeModel) return nullptr;
  CProjectTreeNode* simulation = m_trees.m_pTreeModel->GetNode(kSimulation);
  CProjectTreeNode* caseNode =
      simulation ? simulation->GetChild(CCaseFolders::CaseName(number)) : nullptr;
  return caseNode ? caseNode->GetChild(folder) : nullptr;
}

void CProjectTreeBuilder::AddRun(CProjectTreeNode& runs, int number, const std::string& fileName,
                                 const std::string& path) {
  // The project name may itself hold "Run-": the run is recognised after it.
  int run = 0;
  // The file name must be at least as long as the project name, or substr throws. For project
  // "Run-9lake" and file "Run-9lakeRun-3.flw" the text examined is "Run-3.flw", so the 9 is not
  // taken for the run. When no number is recognised the run is added with an empty label.
  const std::string label =
      RunNumberFromFileName(std::string_view(fileName).substr(m_folders.GetProjectName().size()),
                            run)
          ? CCaseFolders::RunName(run)
          : std::string();
  runs.AddItem(label, number);
  CProjectTreeItem* item = runs.GetItem(label);
  item->SetFolderOrListName(m_trees.m_strProjectDir);
  item->SetPath(path);
  item->treeItem = Tree().InsertItem(runs.treeItem, label, kDocument, kDocument);
}
