#pragma once
// The Simulation menu's node-string tools (modes 7 to 10): Add Node String picks the two end
// nodes of an inlet or outlet, asks which it is and opens its sheet; Select Node String opens
// the sheet of the string clicked; Delete Node String removes the string clicked after a
// question; Modify Node String moves the end of a string nearer the first click to the node of
// its grid line nearest the second. Add and Modify count their clicks on the shared tool click
// counter.

#include <functional>
#include <memory>

#include "view/BoundaryPicks.h"

class CBoundaryCommands;
class CBoundaryReload;
class CCmdUI;
class CCommandRouter;
class CCrossSectionCommands;
class CNodeStringSegment;
class CReleaseTool;
class CRunCommands;
class CToolTable;
class CVariableDisplay;
struct CToolEvent;
struct CToolState;
struct CViewContext;
struct CViewState;

class CNodeStringTools {
 public:
  CNodeStringTools(CViewContext& context, CViewState& state, CToolState& toolState,
                   CBoundaryCommands& boundary, CBoundaryReload& reload, CVariableDisplay& display,
                   CRunCommands& run, CCrossSectionCommands& sections);
  ~CNodeStringTools();

  // 32904, 32905, 32907 and 32908, and the rule of "Set Chemical Parameters" (33025), which
  // follows Select Node String's: register after the parameter commands.
  void Register(CCommandRouter& router);
  void RegisterTools(CToolTable& table);

  void OnAddNodeString();
  void OnSelectNodeString();
  void OnDeleteNodeString();
  void OnModifyNodeString();
  // Enabled with a mesh loaded, checked while its tool is the one.
  void OnUpdateAddNodeString(CCmdUI& ui) const;
  void OnUpdateSelectNodeString(CCmdUI& ui) const;
  void OnUpdateDeleteNodeString(CCmdUI& ui) const;
  void OnUpdateModifyNodeString(CCmdUI& ui) const;

  // The releases of the four tools.
  void AddNodeStringAt(const CToolEvent& event);
  void SelectNodeStringAt(const CToolEvent& event);
  void DeleteNodeStringAt(const CToolEvent& event);
  void ModifyNodeStringAt(const CToolEvent& event);

 private:
  void ChooseTool(int mode);
  void UpdateTool(CCmdUI& ui, int mode) const;
  void Refresh();
  void ResetXYPlotDataTypes();
  // The first click of Add and Modify: the node under it highlighted.
  void KeepFirstPoint(const CToolEvent& event);
  // The ends of a string just drawn: the nodes nearest the two points, highlighted.
  bool PickedBlock(CNodeBlock& block);
  // Add's string, once its range passed: asked for, added and opened; false when the question
  // was cancelled.
  bool AddAndOpen();
  // The sheet of a string of kind 1 or 2; after OK the case's files of that kind are written.
  bool OpenSheetAndSave(CNodeStringSegment& segment, int kind);
  void SaveBoundaryFiles(int kind);
  std::string NodeStringFile() const;

  CViewContext& m_context;
  CViewState& m_state;
  CToolState& m_toolState;
  CBoundaryCommands& m_boundary;
  CBoundaryReload& m_reload;
  CVariableDisplay& m_display;
  CRunCommands& m_run;
  CCrossSectionCommands& m_sections;
  CBoundaryPicks m_picks;
  std::unique_ptr<CReleaseTool> m_tools[4];
};
