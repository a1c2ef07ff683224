/*
 * Turns the texts of a clicked item, its parent and its grandparent into a record in the settings.
 * TreeLabelClick starts from a plain selection and lets each more specific rule below overwrite
 * it, while TreeStateIconClick and TreeRightClick record check box and menu actions. Runs and case
 * files pass through TreeModelPath, and an empty path turns the recorded type into
 * TreeItemUnknown. The settings are the only state shared between clicks, so former values are
 * saved before new ones replace them.
 */
#include "project/TreeClickRules.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>

#include "io/Paths.h"
#include "io/TextFields.h"
#include "model/GlobalSettings.h"
#include "model/ProjectTreeModel.h"
#include "model/TreeControl.h"

namespace {

// These texts are compared exactly, letter case included, and the simulation and results names are
// also lookup keys in TreeModelPath, so they must stay equal to the tree's node texts.
constexpr const char* kSimulation = "Simulation";
constexpr const char* kAuxiliaryLayers = "Auxiliary Layers";
constexpr const char* kShapeFiles = "Shape Files";
constexpr const char* kFlowFinalResults = "Flow Final Results";
constexpr const char* kSedimentFinalResults = "Sediment Final Results";

// The extension is kept with its dot and in lower case, since TreeItemTypeOfFile compares it with
// lowered text.
struct ExtensionType {
  const char* extension;
  TreeItemType type;
};

// Entries are matched whole, so ".geo" does not catch ".geo_his" and the order of the rows does
// not matter.
constexpr ExtensionType kFileTypes[] = {
    {".geo", TreeItemMesh},
    {".nsg", TreeItemNodeStrings},
    {".flw_pmt", TreeItemFlowParameters},
    {".mdw", TreeItemFlowIntermediate},
    {".his", TreeItemFlowHistory},
    {".sed_pmt", TreeItemSedimentParameters},
    {".mds", TreeItemSedimentIntermediate},
    {".sed", TreeItemSedimentHistory},
    {".geo_his", TreeItemBankErosionHistory},
    {".wq_opt", TreeItemWaterQualityOptions},
    {".wq_mdw", TreeItemWaterQualityIntermediate},
    {".wq_his1", TreeItemWaterQualityHistory},
    {".ch_opt", TreeItemChemicalOptions},
    {".ch_mdw", TreeItemChemicalIntermediate},
    {".ch_his", TreeItemChemicalHistory},
    {".cs_sgp", TreeItemCohesiveSizeClasses},
    {".cs_mdw", TreeItemCohesiveIntermediate},
    {".cs_con", TreeItemCohesiveConcentration},
};

std::string LowerCase(std::string_view text) {
  std::string lower(text);
  // Going through unsigned char keeps bytes from 0x80 up from reaching tolower as negative values,
  // for which its behaviour is undefined.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

// n when text is "Case-" + n written as the case nodes are (no sign, no leading zero) and
// first <= n <= last.
std::optional<int> CaseNumberOfName(std::string_view text, int first, int last) {
  constexpr std::string_view prefix = "Case-";
  if (!text.starts_with(prefix)) return std::nullopt;
  int number = 0;
  if (!TryParseInt(text.substr(prefix.size()), number)) return std::nullopt;
  if (number < first || number > last) return std::nullopt;
  // Writing the number back rejects other spellings of it: if "Case-07" parses as 7, it is
  // compared with "Case-7" and refused.
  if (text != "Case-" + std::to_string(number)) return std::nullopt;
  return number;
}

// The index of the last loaded shapefile whose file name is the item's text, or -1.
int ShapeFileIndex(const std::string& text, const CGlobalSettings& settings) {
  // The count is held within the list's size, so a negative or too large count cannot index
  // outside the names.
  const int count =
      std::clamp(settings.shapeFileCount, 0, static_cast<int>(settings.shapeFileNames.size()));
  int found = -1;
  for (int i = 0; i < count; ++i) {
    std::string name;
    SplitPath(settings.shapeFileNames[i], name, 1);
    // The search goes on after a match, so of two layers with the same file name the later index
    // wins.
    if (name == text) found = i;
  }
  return found;
}

void ChooseShapeFile(const std::string& text, CGlobalSettings& settings) {
  // The index is -1 when no loaded name matches; the menu is armed in either case.
  settings.selectedShapeFile = ShapeFileIndex(text, settings);
  settings.contextMenuPending = 1;
  settings.treeAction = TreeMenuShapeFile;
}

// A run under the folder of its case: what opening it needs.
void ChooseRun(const std::string& caseName, int caseNumber, const std::string& folder,
               const std::string& run, TreeItemType type, CProjectTreeModel* model,
               CGlobalSettings& settings) {
  settings.treeAction = TreeActionOpen;
  settings.caseNumber = caseNumber;
  settings.treeItemPath = TreeModelPath(model, caseName, folder, run);
  if (type == TreeItemFlowRun)
    settings.flowRunName = run;
  else
    settings.sedimentRunName = run;
  // A run whose file the model does not know opens nothing.
  settings.treeItemType = settings.treeItemPath.empty() ? TreeItemUnknown : type;
}

// A file of the case itself (its mesh, boundary conditions, parameters, histories).
void ChooseCaseFile(const std::string& caseName, int caseNumber, const std::string& file,
                    CProjectTreeModel* model, CGlobalSettings& settings) {
  settings.treeAction = TreeActionOpen;
  settings.caseNumber = caseNumber;
  settings.treeItemPath = TreeModelPath(model, caseName, std::string(), file);
  settings.treeItemType =
      settings.treeItemPath.empty() ? TreeItemUnknown : TreeItemTypeOfFile(settings.treeItemPath);
  // Only opening a mesh changes the mesh run name; TreeLabelClick has already saved the former
  // one.
  if (settings.treeItemType == TreeItemMesh) settings.meshRunName = caseName;
}

}  // namespace

TreeItemType TreeItemTypeOfFile(const std::string& path) {
  std::string name;
  SplitPath(path, name, 1);
  // The last dot of the file name counts: "reach.2.GEO" gives ".geo" and so a mesh, while a name
  // without a dot is unknown.
  const std::size_t dot = name.rfind('.');
  if (dot == std::string::npos) return TreeItemUnknown;
  const std::string extension = LowerCase(std::string_view(name).substr(dot));
  for (const ExtensionType& entry : kFileTypes)
    if (extension == entry.extension) return entry.type;
  return TreeItemUnknown;
}

std::string TreeModelPath(CProjectTreeModel* model, const std::string& caseName,
                          const std::string& folder, const std::string& item) {
  if (!model) return std::string();
  // Each step runs only if the one before found its node, so a missing case, folder or item ends
  // in an empty path. A given folder that is missing does not fall back to the case's own items.
  CProjectTreeNode* simulation = model->GetNode(kSimulation);
  CProjectTreeNode* node = simulation ? simulation->GetChild(caseName) : nullptr;
  if (node && !folder.empty()) node = node->GetChild(folder);
  CProjectTreeItem* file = node ? node->GetItem(item) : nullptr;
  return file ? file->GetPath() : std::string();
}

void TreeLabelClick(const TreeItemTexts& texts, CProjectTreeModel* model, int caseCount,
                    CGlobalSettings& settings) {
  // A click that stays a selection leaves treeItemType and treeItemPath as an earlier click set
  // them, so they describe this click only when the action is TreeActionOpen.
  settings.treeAction = TreeActionSelect;
  settings.previousVariableName = settings.variableName;
  settings.previousVariableParent = settings.variableParent;
  settings.previousMeshRunName = settings.meshRunName;
  const std::string& item = texts.item;
  const std::string& parent = texts.parent;

  // A root item has no parent, so none of the rules below apply to it and the rebuild action
  // stands.
  if (parent.empty()) settings.treeAction = TreeActionRebuildTree;
  const bool auxiliaryLayer =
      parent == kAuxiliaryLayers && (item == "Bitmap Image" || item == "Scatter Points");
  if (auxiliaryLayer) {
    settings.treeAction = TreeActionOpen;
    settings.treeItemType = item == "Bitmap Image" ? TreeItemBitmapImage : TreeItemScatterPoints;
  } else if (parent == kShapeFiles) {
    ChooseShapeFile(item, settings);
  }

  // Here the item lies in a folder of a case, so the case is two levels up. With a caseCount of 0
  // the range 1 to 0 is empty and no case is recognised.
  if (const std::optional<int> n = CaseNumberOfName(texts.grandparent, 1, caseCount)) {
    if (parent == kFlowFinalResults)
      ChooseRun(texts.grandparent, *n, kFlowFinalResults, item, TreeItemFlowRun, model, settings);
    else if (parent == kSedimentFinalResults)
      ChooseRun(texts.grandparent, *n, kSedimentFinalResults, item, TreeItemSedimentRun, model,
                settings);
  }
  if (const std::optional<int> n = CaseNumberOfName(parent, 1, caseCount)) {
    // The two results folders are children of the case too, but they are no files; clicking one
    // remains a selection.
    if (item != kFlowFinalResults && item != kSedimentFinalResults)
      ChooseCaseFile(parent, *n, item, model, settings);
  }

  // Stored last and for every item, files included, so the next click finds this one as the
  // previous variable.
  settings.variableName = item;
  settings.variableParent = parent;
}

int TreeStateIconClick(const TreeItemTexts& texts, int stateImage, CGlobalSettings& settings) {
  settings.contextMenuPending = 0;
  // Any state other than shown turns into shown.
  const int newState = stateImage == TreeStateShown ? TreeStateHidden : TreeStateShown;
  // Shapefile layers are known by their parent, since their own text is a file name. Testing this
  // first keeps a layer that happens to be called "Bitmap Image" out of the bands below.
  if (texts.parent == kShapeFiles) {
    settings.selectedShapeFile = ShapeFileIndex(texts.item, settings);
    settings.contextMenuPending = 1;
    // An unknown layer keeps its box and the earlier treeAction.
    if (settings.selectedShapeFile < 0) return TreeStateNone;
    settings.treeAction = 100 + newState;
    return newState;
  }
  // The action is the base plus the new state, which must be 1 for shown and 2 for hidden to land
  // on the TreeActionCode values: showing the scatter points gives 120 + 1 = 121,
  // TreeActionShowScatterPoints.
  struct Band {
    const char* item;
    int base;
  };
  constexpr Band kBands[] = {{"Bitmap Image", 110},
                             {"Scatter Points", 120},
                             {"Measured Cross Sections", 130},
                             {"Digital Elevation Model", 140}};
  for (const Band& band : kBands) {
    if (texts.item != band.item) continue;
    settings.treeAction = band.base + newState;
    return newState;
  }
  return TreeStateNone;
}

void TreeRightClick(const TreeItemTexts& texts, CProjectTreeModel* model,
                    CGlobalSettings& settings) {
  // Without data the whole record stays untouched, including a menu armed earlier.
  if (settings.dataLoaded == 0) return;
  settings.contextMenuPending = 0;
  settings.previousMeshRunName = settings.meshRunName;
  const std::string& item = texts.item;
  const std::string& parent = texts.parent;

  if (parent == kSimulation) {
    // The number of cases is not passed in here, so a fixed range is used; unlike a left click, it
    // admits "Case-0".
    if (const std::optional<int> n = CaseNumberOfName(item, 0, 999)) {
      settings.treeCaseNumber = *n;
      settings.treeCaseName = item;
      settings.contextMenuPending = 1;
      settings.treeAction = TreeMenuCase;
    }
  }
  if (parent == kShapeFiles) ChooseShapeFile(item, settings);

  const bool flowRun = parent == kFlowFinalResults;
  if (flowRun || parent == kSedimentFinalResults) {
    // Set before the run test below, so an item that is not a run still changes the case number
    // but arms no menu.
    settings.treeCaseNumber = CaseNumberOfName(texts.grandparent, 0, 999).value_or(-1);
    if (item.find("Run-") == std::string::npos) return;
    settings.treeCaseName = texts.grandparent;
    settings.contextMenuPending = 1;
    const std::string path = TreeModelPath(model, texts.grandparent, parent, item);
    // The path lookup above needs the item's exact text, whereas the recorded name is rebuilt from
    // the number alone.
    const std::string run = "Run-" + std::to_string(ParseInt(item.substr(item.find('-') + 1)));
    if (flowRun) {
      // Flow and sediment runs have separate fields, and the other pair keeps its earlier values;
      // treeAction tells which pair belongs to this click.
      settings.treeFlowRunPath = path;
      settings.treeFlowRunName = run;
      settings.treeAction = TreeMenuFlowRun;
    } else {
      settings.treeSedimentRunPath = path;
      settings.treeSedimentRunName = run;
      settings.treeAction = TreeMenuSedimentRun;
    }
  }
}
