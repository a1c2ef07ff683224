#pragma once
// What the main view does after a click in the "File View" or the "Variable View". The tree
// records the click in the settings and sends the views the update hint 90; the view's
// OnUpdate hands the hint here. A plain selection removes the current layer's text labels, a
// click on a root rebuilds the File View, a check box shows or hides a map layer, and a file of
// a case opens: its mesh, its boundary conditions, a parameter sheet, intermediate results, or
// (CResultsItemOpening) a run or a history. An item of another case first asks whether
// to go to that case. Every path ends with the variable display, unless a geometry check
// failed on the way.
//
// The actions open files through the command families that own them (CTreeActionFamilies) and
// keep the view's file strings in its CViewState; what the window and the current project do
// for them goes through ITreeActionTarget.

#include <string>

#include "view/TreeActionFamilies.h"
#include "view/TreeActionTarget.h"
#include "view/TreeClick.h"
#include "view/TreeOpeningSteps.h"

class CGlobalSettings;
struct CViewState;

class CTreeActions : public ITreeOpeningSteps {
 public:
  CTreeActions(CGlobalSettings* settings, CViewState& state, const CTreeActionFamilies& families,
               ITreeActionTarget& target)
      : m_settings(settings), m_state(state), m_families(families), m_target(target) {}

  // Only the tree-click hint does anything: the click is read from the settings then.
  void OnUpdate(int hint);
  // Carries out the click.
  void OnUpdate(const TreeClick& click);

  // The steps the openings share (ITreeOpeningSteps), for the results too.
  CaseChoice AskToGoToItemCase() override;
  bool OpenItemCaseMesh(bool withPointDataAndImage) override;
  void ReloadPointData() override;
  void RestoreImageExtent() override;
  // E: the case pane, and the parameter sheets follow the view to its case.
  void ShowCurrentCase();

  const TreeClick& Click() const override { return m_click; }

  // "Case-" + the item's case number.
  std::string ItemCaseName() const;
  std::string CaseFolder() const override;
  // The folder of the clicked file with the project name.
  std::string CaseBase() const;
  std::string ProjectName() const;

 private:
  void DeleteLabels();
  void ShowOrHide(int action);
  // False when a geometry check failed.
  bool OpenItem(int itemType);
  bool OpenMesh();
  bool OpenBoundaryConditions();
  bool OpenParameterSheet(int itemType);
  bool OpenResultsItem(int itemType);
  // The view forgets the flow and sediment results it loaded.
  void ClearLoadedResultsFiles();

  CGlobalSettings* m_settings;
  CViewState& m_state;
  CTreeActionFamilies m_families;
  ITreeActionTarget& m_target;
  TreeClick m_click;  // the click being carried out
};
