#pragma once
// What a click in the "File View" or the "Variable View" tells the main view. The tree panel
// never calls the view: it records what was clicked in the settings (the item's text, its
// parent's text, for a file of the project its path and kind, and what the view is to do), and
// the view then reads the record. The rules are decided from the texts of the item, its parent
// and its grandparent, the tree's model (the files behind the items) and the settings.

#include <string>

class CGlobalSettings;
class CProjectTreeModel;

// What the view is to do (settings.treeAction).
enum TreeActionCode : int {
  TreeActionSelect = 0,
  TreeActionOpen = 1,
  TreeActionRebuildTree = 2,
  // Which pop-up menu a right click armed.
  TreeMenuCase = 8,
  TreeMenuFlowRun = 9,
  TreeMenuSedimentRun = 10,
  TreeMenuShapeFile = 11,
  // Check boxes: the band (tens) names what is shown (last digit 1) or hidden (2).
  TreeActionShowShapeFile = 101,
  TreeActionHideShapeFile = 102,
  TreeActionShowImage = 111,
  TreeActionHideImage = 112,
  TreeActionShowScatterPoints = 121,
  TreeActionHideScatterPoints = 122,
  TreeActionShowCrossSections = 131,
  TreeActionHideCrossSections = 132,
  TreeActionShowDem = 141,
  TreeActionHideDem = 142,
};

// The kind of the File View item opened (settings.treeItemType).
enum TreeItemType : int {
  // A file whose kind the view does not open: clicking it only refreshes the display.
  TreeItemUnknown = -1,
  TreeItemMesh = 0,
  TreeItemNodeStrings = 1,
  TreeItemFlowParameters = 2,
  TreeItemFlowIntermediate = 3,
  TreeItemFlowRun = 4,
  TreeItemFlowHistory = 5,
  TreeItemSedimentParameters = 6,
  TreeItemSedimentIntermediate = 7,
  TreeItemSedimentRun = 8,
  TreeItemSedimentHistory = 9,
  TreeItemBitmapImage = 10,
  TreeItemScatterPoints = 11,
  TreeItemBankErosionHistory = 12,
  TreeItemWaterQualityOptions = 13,
  TreeItemWaterQualityIntermediate = 14,
  TreeItemWaterQualityHistory = 15,
  TreeItemChemicalOptions = 16,
  TreeItemChemicalIntermediate = 17,
  TreeItemChemicalHistory = 18,
  TreeItemCohesiveSizeClasses = 19,
  TreeItemCohesiveIntermediate = 20,
  TreeItemCohesiveConcentration = 21,
};

// The update hint with which a tree click asks the views to act on it.
inline constexpr int kTreeClickHint = 90;

// The texts of the clicked item and of the two items above it; a root item has an empty parent
// text, a top-level child an empty grandparent text.
struct TreeItemTexts {
  std::string item;
  std::string parent;
  std::string grandparent;
};

// The kind of a case's file, from the extension of its file name (compared without regard to
// letter case); TreeItemUnknown for any other file. Folder names play no part.
TreeItemType TreeItemTypeOfFile(const std::string& path);

// The path of the file behind an item of a case ("" when the model has none): the file items
// of the case node, or of its folder node "Flow Final Results" or "Sediment Final Results"
// when folder is given. Every lookup moves what it finds to the front of its list.
std::string TreeModelPath(CProjectTreeModel* model, const std::string& caseName,
                          const std::string& folder, const std::string& item);

// A left click on an item's label. caseCount bounds the case nodes recognised ("Case-1" to
// "Case-" + caseCount); the Variable View has no model and no cases.
void TreeLabelClick(const TreeItemTexts& texts, CProjectTreeModel* model, int caseCount,
                    CGlobalSettings& settings);

// A click on an item's check box showing stateImage. Returns the state image the box is to
// show from now on, or TreeStateNone when it stays as it is (nothing is then recorded for the
// view, which still refreshes).
int TreeStateIconClick(const TreeItemTexts& texts, int stateImage, CGlobalSettings& settings);

// A right click on an item's label: with data loaded, records which pop-up menu the frame is
// to show (a case, a run, a shapefile layer) and arms it.
void TreeRightClick(const TreeItemTexts& texts, CProjectTreeModel* model,
                    CGlobalSettings& settings);
