#pragma once
// The hydraulic structures and point discharges drawn on the mesh (modes 35, 36, 41 to 43):
// Add Hydraulic Structure picks the two end nodes of a one-line dike or brink line and asks its
// kind; Delete Hydraulic Structure removes the structure at the node clicked; Add Point
// Discharge picks the corner nodes of its block and opens its series; Delete and Select Point
// Discharge remove or open the one at the node clicked. Each write goes to the shown case's
// files. Select Hydraulic Structure (33119, mode 55) is known but nothing offers it and its
// mode has no tool.

#include <memory>

#include "view/BoundaryPicks.h"

class CBoundaryCommands;
class CBoundaryReload;
class CCmdUI;
class CCommandRouter;
class CReleaseTool;
class CToolTable;
class CVariableDisplay;
class IStructureDialogsHost;
struct CToolEvent;
struct CToolState;
struct CViewContext;
struct CViewState;

class CStructureTools {
 public:
  CStructureTools(CViewContext& context, CViewState& state, CToolState& toolState,
                  CBoundaryCommands& boundary, CBoundaryReload& reload, CVariableDisplay& display,
                  IStructureDialogsHost& host);
  ~CStructureTools();

  void Register(CCommandRouter& router);
  void RegisterTools(CToolTable& table);

  void OnAddHydraulicStructure();
  void OnDeleteHydraulicStructure();
  void OnSelectHydraulicStructure();
  // Also starts the pick anew at its first click.
  void OnAddPointDischarge();
  void OnDeletePointDischarge();
  void OnSelectPointDischarge();
  // Enabled with a mesh loaded, checked while its tool is the one.
  void OnUpdateAddHydraulicStructure(CCmdUI& ui) const;
  void OnUpdateDeleteHydraulicStructure(CCmdUI& ui) const;
  void OnUpdateSelectHydraulicStructure(CCmdUI& ui) const;
  void OnUpdateAddPointDischarge(CCmdUI& ui) const;
  void OnUpdateDeletePointDischarge(CCmdUI& ui) const;
  void OnUpdateSelectPointDischarge(CCmdUI& ui) const;

  // The releases of the five tools.
  void AddHydraulicStructureAt(const CToolEvent& event);
  void DeleteHydraulicStructureAt(const CToolEvent& event);
  void AddPointDischargeAt(const CToolEvent& event);
  void DeletePointDischargeAt(const CToolEvent& event);
  void SelectPointDischargeAt(const CToolEvent& event);

 private:
  void ChooseTool(int mode, bool showRecords);
  void UpdateTool(CCmdUI& ui, int mode) const;
  void Refresh();
  void RebuildRecords();
  // The nearest node of a click, as the strings keep their ends; false off the mesh.
  bool NodePickPoint(const CToolEvent& event, double& x, double& y) const;
  // The block of the two nodes kept, highlighted; false when one is off the mesh.
  bool KeptBlock(CNodeBlock& block, CNodePick& first, CNodePick& second);
  void AddStructure();
  void AddPointDischarge();

  CViewContext& m_context;
  CViewState& m_state;
  CToolState& m_toolState;
  CBoundaryCommands& m_boundary;
  CBoundaryReload& m_reload;
  CVariableDisplay& m_display;
  IStructureDialogsHost& m_host;
  CBoundaryPicks m_picks;
  std::unique_ptr<CReleaseTool> m_tools[5];
};
