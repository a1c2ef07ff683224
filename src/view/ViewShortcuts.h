#pragma once
// Small commands of the view that belong to the editing tools: Set Flow I.C. and Set Sediment
// I.C. show an initial condition ready for editing (its Variable View item made current, the
// variable displayed, the pan tool), and Show/Hide Bank Erosion History switches the scene's
// bank-erosion layers. The wizard's steps call the two shortcuts as the menu does.

class CCmdUI;
class CCommandRouter;
class CVariableDisplay;
struct CToolState;
struct CViewContext;

class CViewShortcuts {
 public:
  CViewShortcuts(CViewContext& context, CToolState& tools, CVariableDisplay& display)
      : m_context(context), m_tools(tools), m_display(display) {}

  void Register(CCommandRouter& router);

  void OnSetFlowIC();
  void OnSetSedimentIC();
  void OnShowHideBankErosionHistory();
  // The three are enabled while data is loaded; the switch is checked while it is on.
  void OnUpdateNeedsData(CCmdUI& ui) const;
  void OnUpdateShowHideBankErosionHistory(CCmdUI& ui) const;

 private:
  // The initial condition `label` of the Variable View current and displayed, with pan.
  void ShowInitialCondition(const char* label);

  CViewContext& m_context;
  CToolState& m_tools;
  CVariableDisplay& m_display;
};
