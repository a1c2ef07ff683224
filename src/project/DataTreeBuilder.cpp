/*
 * Fills the Variable View tree with what the current settings call for and records item handles in
 * the shared CProjectTrees. A rebuild empties the tree, makes the project root and initial
 * conditions, then hangs the results parts under that root, so the root must exist before a
 * results method runs. A results method picks its header text from the stage numbers, stops when
 * none fits, and otherwise adds its items and ends in SelectDisplayed. Labels are compared there
 * with the displayed variable's name, so they serve as keys as well as captions.
 */
#include "project/DataTreeBuilder.h"

#include "io/Paths.h"
#include "model/GlobalSettings.h"
#include "model/ModelMode.h"
#include "model/TreeControl.h"
#include "project/ProjectTrees.h"

namespace {

// Variable View images.
constexpr int kProject = 0;
// Image numbers index the list that BuildDataTree sets on the tree. BuildThreeDFlowItems writes
// its numbers straight into its own rows.
constexpr int kFlowTile = 2;
constexpr int kSedimentTile = 3;
constexpr int kGroup = 4;
constexpr int kGridTile = 6;
constexpr int kGreenDiamond = 7;
constexpr int kBlueDiamond = 8;
constexpr int kYellowDiamond = 9;
constexpr int kWaterQualityTile = 12;
constexpr int kMagentaDiamond = 13;
constexpr int kChemicalTile = 14;

constexpr const char* kInitialBedElevation = "Initial Bed Elevation";
// Must be spelled as in the 3D flow rows: a match on this text finds the fallback item there.
constexpr const char* kWaterSurface = "Water Surface";

struct Labelled {
  const char* label;
  int image;
};

// Mode 3 passes both this test and the next, so it yields suspended and bed load items together.
// Modes 2 and 5 are suspended load only, 1 and 4 bed load only, and other modes give neither.
bool IsSuspendedLoad(int mode) { return mode == 2 || mode == 3 || mode == 5; }
bool IsBedLoad(int mode) { return mode == 1 || mode == 3 || mode == 4; }

}  // namespace

// Trees and settings are held by reference and must outlive the builder. The class count is a copy
// that only RebuildDataTree reads.
CDataTreeBuilder::CDataTreeBuilder(CProjectTrees& trees, int sizeClasses, CGlobalSettings& settings)
    : m_trees(trees), m_sizeClasses(sizeClasses), m_settings(settings) {}

ITreeControl& CDataTreeBuilder::Tree() {
  // Stands in when the project has no tree control, so callers need no null check. Being static,
  // it is one object shared by all builders and keeps its state between calls.
  static CDetachedTreeControl detached;
  return m_trees.m_pDataTreeCtrl ? *m_trees.m_pDataTreeCtrl : detached;
}

// The leading :: is needed: inside the class the plain name finds this member, which takes no
// argument.
bool CDataTreeBuilder::IsThreeD() const { return ::IsThreeD(ModelModeOf(m_settings.modelMode)); }

TreeItemHandle CDataTreeBuilder::Add(TreeItemHandle parent, const std::string& label, int image) {
  return Tree().InsertItem(parent, label, image, image);
}

void CDataTreeBuilder::AddNumbered(TreeItemHandle parent, const std::string& prefix, int count,
                                   int image) {
  // Numbering starts at 1, and a count of 0 or less adds nothing.
  for (int i = 1; i <= count; ++i) Add(parent, prefix + std::to_string(i), image);
}

// The table gets one handle per choice in the order given, kNoTreeItem included, so the order of a
// caller's list fixes which position belongs to which variable.
void CDataTreeBuilder::SelectDisplayed(const std::vector<Choice>& choices, TreeItemHandle fallback,
                                       std::vector<TreeItemHandle>& table) {
  table.clear();
  TreeItemHandle chosen = fallback;
  for (const Choice& choice : choices) {
    table.push_back(choice.item);
    // The loop runs on after a match because it also fills the table. The kNoTreeItem test matters
    // in 3D: with "Bed Roughness" displayed, the label matches a place without an item, and the
    // fallback "Initial Bed Elevation" stays chosen.
    if (choice.item != kNoTreeItem && choice.label == m_settings.variableName) chosen = choice.item;
  }
  Tree().Select(chosen);
}

void CDataTreeBuilder::RebuildDataTree() {
  const CGlobalSettings& s = m_settings;
  Tree().DeleteAllItems();
  BuildDataTree(s.projectBasePath, s.bedLayerCount);
  // Sediment stage 4 counts as flow history: it opens the flow part here and is kept out of the
  // sediment part below.
  if (s.flowResultStage != 0 || s.sedimentResultStage == 4 || s.flow3DResultStage != 0 ||
      s.sediment3DResultStage != 0) {
    BuildFlowResultsTree();
    // The class count comes from the settings here, but from the constructor's argument in the
    // call below.
    if (s.sediment3DResultStage != 0) BuildSedimentResultsTree(s.sizeClassCount);
  }
  if (s.sedimentResultStage != 0 && s.sedimentResultStage != 4)
    BuildSedimentResultsTree(m_sizeClasses);
  // Any non-zero stage leads to the call, and the method narrows it further: stage 2 has no label
  // there and adds no header.
  if (s.wqResultStage != 0) BuildWaterQualityResultsTree();
  if (s.chemResultStage != 0) BuildChemicalResultsTree();
}

void CDataTreeBuilder::BuildDataTree(const std::string& basePath, const int& bedLayers) {
  ITreeControl& tree = Tree();
  tree.SetImages(TreeImages::VariableView);
  std::string name;
  SplitPath(basePath, name, 1);
  const TreeItemHandle root = tree.InsertTopLevelItem("Project:: " + name, kProject, kProject);
  m_trees.m_hRootItem = root;
  const TreeItemHandle initial =
      Add(root, "Initial Conditions (" + m_settings.meshRunName + ")", kGridTile);
  m_trees.m_hDataHeaderItems[DataTreeInitialConditions] = initial;

  // Position 0 is the one initial condition with an item in both 2D and 3D, which makes
  // choices.front() a usable fallback below.
  std::vector<Choice> choices = {
      {kInitialBedElevation, Add(initial, kInitialBedElevation, kGreenDiamond)}};
  if (!IsThreeD()) {
    for (const char* label : {"Initial Water Surface", "Bed Roughness", "Bed Erodibility",
                              "Maximum Deposition Thickness", "Maximum Erosion Thickness"})
      choices.push_back({label, Add(initial, label, kGreenDiamond)});
    // The layer and boundary items stay out of choices, so they take no table position and are not
    // matched by name. With bedLayers 3 each group holds "Layer 1" to "Layer 3".
    const TreeItemHandle thickness = Add(initial, "Layer Thickness", kGroup);
    AddNumbered(thickness, "Layer ", bedLayers, kGreenDiamond);
    const TreeItemHandle sample = Add(initial, "Layer Sample", kGroup);
    AddNumbered(sample, "Layer ", bedLayers, kGreenDiamond);
    Add(initial, "Nodal Boundary ID", kGreenDiamond);
    m_trees.m_hDataHeaderItems[DataTreeLayerThickness] = thickness;
    m_trees.m_hDataHeaderItems[DataTreeLayerSample] = sample;
  } else {
    // The table keeps its places: entry 1 is always "Initial Water Surface".
    for (const char* label : {"Initial Water Surface", "Bed Roughness", "Bed Erodibility",
                              "Maximum Deposition Thickness", "Maximum Erosion Thickness"})
      choices.push_back({label, kNoTreeItem});
  }

  tree.Expand(root);
  tree.Expand(initial);
  SelectDisplayed(choices, choices.front().item, m_trees.m_pDataTreeItems);
}

void CDataTreeBuilder::BuildFlowResultsTree() {
  const CGlobalSettings& s = m_settings;
  std::string label;
  // The first test that holds wins: flowResultStage 3 together with flow3DResultStage 1 gives
  // "Flow Intermediate Results".
  if (s.flowResultStage == 2 || s.flow3DResultStage == 1)
    label = "Flow Intermediate Results";
  else if (s.flowResultStage == 3)
    label = "Flow Final Results (" + s.flowRunName + ")";
  else if (s.flowResultStage == 4 || s.sedimentResultStage == 4)
    label = "Flow History Results (" + s.meshRunName + ")";
  else if (s.flow3DResultStage == 2)
    label = "Flow Final Results";
  else if (s.flow3DResultStage == 3)
    label = "Flow History Results";
  else if (s.flow3DResultStage == 4)
    label = "Concentration History Results";
  // Emptied before the early return, so a stage without a label, such as flowResultStage 1 alone,
  // leaves no handles from an earlier tree.
  m_trees.m_pFlowResultItems.clear();
  if (label.empty()) return;

  const TreeItemHandle header = Add(m_trees.m_hRootItem, label, kFlowTile);
  m_trees.m_hDataHeaderItems[DataTreeFlowResults] = header;
  if (IsThreeD())
    BuildThreeDFlowItems(header);
  else
    BuildTwoDFlowItems(header);
  Tree().Expand(header);
}

void CDataTreeBuilder::BuildTwoDFlowItems(TreeItemHandle header) {
  std::vector<Choice> choices;
  for (const char* label : {"Water Surface", "Water Depth", "U Velocity (x)", "V Velocity (y)",
                            "Velocity Magnitude", "U Specific Discharge", "V Specific Discharge",
                            "Total Specific Discharge", "X Shear Stress", "Y Shear Stress",
                            "Total Shear Stress", "Eddy Viscosity", "Froude Number"})
    choices.push_back({label, Add(header, label, kBlueDiamond)});
  // Kept out of choices, so the table has the same thirteen positions with or without it, from 0
  // for "Water Surface" to 12 for "Froude Number".
  if (m_settings.sedimentResultStage == 4) Add(header, "Flw Bed Elevation", kBlueDiamond);
  SelectDisplayed(choices, choices.front().item, m_trees.m_pFlowResultItems);
}

void CDataTreeBuilder::BuildThreeDFlowItems(TreeItemHandle header) {
  const TreeItemHandle twoD = Add(header, "2D", kGroup);
  const TreeItemHandle threeD = Add(header, "3D", kGroup);
  struct GroupItem {
    bool inTwoD;
    Labelled item;
  };
  // Row order fixes the table position, whichever group the item goes to: "U Velocity (x)" is at
  // position 3 although it is the first item under "3D".
  constexpr GroupItem kItems[] = {
      {true, {"Flw Bed Elevation", 8}},    {true, {"Water Surface", 16}},
      {true, {"Water Depth", 17}},         {false, {"U Velocity (x)", 18}},
      {false, {"V Velocity (y)", 19}},     {false, {"W Velocity (z)", 20}},
      {false, {"Velocity Magnitude", 21}}, {true, {"X Shear Stress", 22}},
      {true, {"Y Shear Stress", 23}},      {true, {"Z Shear Stress", 24}},
      {true, {"Total Shear Stress", 25}},  {false, {"Eddy Viscosity", 26}},
      {false, {"Pressure", 27}},           {false, {"Concentration", 28}},
  };
  std::vector<Choice> choices;
  TreeItemHandle waterSurface = kNoTreeItem;
  for (const GroupItem& entry : kItems) {
    const TreeItemHandle item =
        Add(entry.inTwoD ? twoD : threeD, entry.item.label, entry.item.image);
    choices.push_back({entry.item.label, item});
    // The std::string makes this compare characters; two plain char pointers would be compared by
    // address.
    if (std::string(entry.item.label) == kWaterSurface) waterSurface = item;
  }
  // The fallback is "Water Surface" at position 1, not the first row.
  SelectDisplayed(choices, waterSurface, m_trees.m_pFlowResultItems);
}

void CDataTreeBuilder::BuildSedimentResultsTree(const int& sizeClasses) {
  const CGlobalSettings& s = m_settings;
  std::string label;
  // 3D stages are tested before 2D ones, so sediment3DResultStage 2 with sedimentResultStage 1
  // gives "Suspended Final Results".
  if (s.sediment3DResultStage == 1)
    label = "Suspended Intermediate Results";
  else if (s.sediment3DResultStage == 2)
    label = "Suspended Final Results";
  else if (s.sediment3DResultStage == 3)
    label = "Suspended History Results";
  else if (s.sedimentResultStage == 1)
    label = "Sediment Intermediate Results";
  else if (s.sedimentResultStage == 2)
    label = "Sediment Final Results (" + s.sedimentRunName + ")";
  else if (s.sedimentResultStage == 3)
    label = "Sediment History Results (" + s.meshRunName + ")";
  m_trees.m_pSedimentResultItems.clear();
  if (label.empty()) return;

  const TreeItemHandle header = Add(m_trees.m_hRootItem, label, kSedimentTile);
  m_trees.m_hDataHeaderItems[DataTreeSedimentResults] = header;
  if (!IsThreeD()) {
    BuildTwoDSedimentItems(header, sizeClasses);
    Tree().Expand(header);
    return;
  }
  if (s.sediment3DResultStage == 0) return;
  const TreeItemHandle group = Add(header, "Suspended Load Concentration", kGroup);
  m_trees.m_hDataHeaderItems[DataTreeSuspendedLoadGroup] = group;
  TreeItemHandle firstClass = kNoTreeItem;
  for (int i = 1; i <= sizeClasses; ++i) {
    const TreeItemHandle item = Add(group, "Class " + std::to_string(i), kYellowDiamond);
    if (i == 1) firstClass = item;
  }
  // With no choices passed, the table ends empty and "Class 1" is selected whatever variable is
  // displayed. Without classes the handle passed is kNoTreeItem.
  SelectDisplayed({}, firstClass, m_trees.m_pSedimentResultItems);
}

void CDataTreeBuilder::BuildTwoDSedimentItems(TreeItemHandle header, int sizeClasses) {
  const int mode = m_settings.sedimentResultOption;
  std::vector<Choice> choices;
  for (const char* label : {"Bed Elevation", "Bed Change", "D50 Distribution"})
    choices.push_back({label, Add(header, label, kYellowDiamond)});
  // Positions from 3 on depend on the mode: bed load is at 3 in modes 1 and 4, but at 4 in mode 3,
  // where suspended load comes before it.
  if (IsSuspendedLoad(mode))
    choices.push_back({"Suspended Load Concentration",
                       Add(header, "Suspended Load Concentration", kYellowDiamond)});
  if (IsBedLoad(mode))
    choices.push_back(
        {"Bed Load Transport Rate", Add(header, "Bed Load Transport Rate", kYellowDiamond)});

  std::vector<TreeItemHandle> classGroups;
  auto& headers = m_trees.m_hDataHeaderItems;
  if (IsSuspendedLoad(mode)) {
    headers[DataTreeSuspendedLoadGroup] =
        Add(header, "Suspended Load Fractional Concentration", kGroup);
    classGroups.push_back(headers[DataTreeSuspendedLoadGroup]);
  }
  if (IsBedLoad(mode)) {
    headers[DataTreeBedLoadGroup] = Add(header, "Bed Load Fractional Transport Rate", kGroup);
    classGroups.push_back(headers[DataTreeBedLoadGroup]);
  }
  headers[DataTreeInitialBedComposition] = Add(header, "Initial Bed Composition", kGroup);
  headers[DataTreeFinalBedComposition] = Add(header, "Final Bed Composition", kGroup);
  classGroups.push_back(headers[DataTreeInitialBedComposition]);
  classGroups.push_back(headers[DataTreeFinalBedComposition]);
  // Each group gets the full set of classes: mode 3 with 4 classes makes four groups and 16 items.
  // The two bed composition groups are there in every mode.
  for (TreeItemHandle group : classGroups)
    AddNumbered(group, "Class ", sizeClasses, kYellowDiamond);

  SelectDisplayed(choices, choices.front().item, m_trees.m_pSedimentResultItems);
}

void CDataTreeBuilder::BuildWaterQualityResultsTree() {
  const CGlobalSettings& s = m_settings;
  std::string label;
  if (s.wqResultStage == 1)
    label = "Water Quality Intermediate Results";
  else if (s.wqResultStage == 3)
    label = "Water Quality History Results (" + s.meshRunName + ")";
  m_trees.m_pWaterQualityResultItems.clear();
  if (label.empty()) return;

  const TreeItemHandle header = Add(m_trees.m_hRootItem, label, kWaterQualityTile);
  m_trees.m_hDataHeaderItems[DataTreeWaterQualityResults] = header;
  std::vector<Choice> choices;
  // Same names and order as kWaterQualityVariables, so table position 5, "Dissolved Oxygen (DO)",
  // belongs to variable 35. A change to one list has to be made in the other.
  for (const char* constituent :
       {"Ammonia Nitrogen (NH3)", "Nitrate Nitrogen (NO3)", "Inorganic Phosphorus (PO4)",
        "Phytoplankton (PHYTO)", "Carbonaceous BOD (CBOD)", "Dissolved Oxygen (DO)",
        "Organic Nitrogen (ON)", "Organic Phosphorus (OP)"})
    choices.push_back({constituent, Add(header, constituent, kMagentaDiamond)});
  Tree().Expand(header);
  SelectDisplayed(choices, choices.front().item, m_trees.m_pWaterQualityResultItems);
}

void CDataTreeBuilder::BuildChemicalResultsTree() {
  const CGlobalSettings& s = m_settings;
  std::string label;
  if (s.chemResultStage == 1)
    label = "Chemical Intermediate Results";
  else if (s.chemResultStage == 3)
    label = "Chemical History Results (" + s.meshRunName + ")";
  m_trees.m_pChemicalResultItems.clear();
  if (label.empty()) return;

  ITreeControl& tree = Tree();
  const TreeItemHandle header = Add(m_trees.m_hRootItem, label, kChemicalTile);
  m_trees.m_hDataHeaderItems[DataTreeChemicalResults] = header;
  std::vector<Choice> choices;
  // Table positions run on across the groups: 0 to 3 are the water items, 4 and 5 the two bed
  // fractions.
  const TreeItemHandle water = Add(header, "In Water", kGroup);
  for (const char* item : {"Concentration in mg/l (water)", "Dissolved Fraction (water)",
                           "Particulate Fraction (water)", "Concentration in mg/l/s (water)"})
    choices.push_back({item, Add(water, item, kMagentaDiamond)});
  const TreeItemHandle bed = Add(header, "In Bed", kGroup);
  for (const char* item : {"Dissolved Fraction (bed)", "Particulate Fraction (bed)"})
    choices.push_back({item, Add(bed, item, kMagentaDiamond)});
  // These three are groups with an item per bed layer and stay out of choices. A chemBedLayerCount
  // of 3 gives 9 items, and 0 leaves the groups empty.
  for (const char* group : {"Concentration in mg/l (bed)", "Concentration in mg/kg (bed)",
                            "Concentration in mg/l/s (bed)"})
    AddNumbered(Add(bed, group, kGroup), "Layer ", s.chemBedLayerCount, kGreenDiamond);

  tree.Expand(header);
  tree.Expand(water);
  tree.Expand(bed);
  SelectDisplayed(choices, choices.front().item, m_trees.m_pChemicalResultItems);
}
