#pragma once
// Setting the initial conditions of the case on the mesh (modes 23 to 28): the displayed
// variable set over a rectangle of grid lines picked with two clicks, over the whole domain or
// inside a polygon drawn vertex by vertex and closed with a double click; polygons deleted,
// picked again, shown or hidden and saved as text; the interior of a block filled by
// interpolation along I or J between its edges. Every value edit is one step of Undo.

#include <memory>

#include "view/InitialConditionEdit.h"
#include "view/PolygonClose.h"

class CCmdUI;
class CCommandRouter;
class CPolygon;
class CReleaseTool;
class CToolTable;
class CUndoHistory;
class CVariableDisplay;
class IInitialConditionDialogsHost;
class IMouseTool;
struct CNodeBlock;
struct CToolEvent;
struct CToolState;
struct CViewContext;
struct CViewState;

class CInitialConditionTools {
 public:
  CInitialConditionTools(CViewContext& context, CViewState& state, CToolState& toolState,
                         CUndoHistory& history, CVariableDisplay& display,
                         IInitialConditionDialogsHost& host);
  ~CInitialConditionTools();

  void Register(CCommandRouter& router);
  void RegisterTools(CToolTable& table);

  void OnDefineRectangularRegion();
  void OnSetValuesForWholeDomain();
  void OnDefinePolygon();
  void OnDeletePolygon();
  void OnSelectPolygon();
  void OnUndoPolygonPoint();
  void OnShowHidePolygon();
  void OnSavePolygon();
  void OnInterpolateInI();
  void OnInterpolateInJ();

  void OnUpdateDefineRectangularRegion(CCmdUI& ui) const;
  void OnUpdateSetValuesForWholeDomain(CCmdUI& ui) const;
  void OnUpdateDefinePolygon(CCmdUI& ui) const;
  void OnUpdateDeletePolygon(CCmdUI& ui) const;
  void OnUpdateSelectPolygon(CCmdUI& ui) const;
  void OnUpdateUndoPolygonPoint(CCmdUI& ui) const;
  void OnUpdateShowHidePolygon(CCmdUI& ui) const;
  void OnUpdateSavePolygon(CCmdUI& ui) const;
  void OnUpdateInterpolateInI(CCmdUI& ui) const;
  void OnUpdateInterpolateInJ(CCmdUI& ui) const;

  // The two-click block pick shared by the rectangle and the interpolations: the first click
  // highlights its node, the second (stage back to 0) gives the block between them, highlighted;
  // true then.
  bool PickBlock(const CToolEvent& event, int& stage, CNodeBlock& block);
  // The releases of the tools, and the double click that closes the polygon being defined.
  void RectangleAt(const CToolEvent& event);
  void DefinePolygonAt(const CToolEvent& event);
  void DeletePolygonAt(const CToolEvent& event);
  void SelectPolygonAt(const CToolEvent& event);
  void InterpolateAt(const CToolEvent& event, int direction);
  void ClosePolygonAt(const CToolEvent& event);

 private:
  bool MeshShown() const;
  bool RegionVariable() const;
  bool PolygonVariable() const;
  bool InterpolationVariable() const;
  int PolygonCount() const;
  CPolygon* CurrentPolygon() const;
  // The block between the nodes nearest two world points; false off the mesh.
  bool BlockBetween(const double* first, const double* second, CNodeBlock& block) const;
  void Highlight(const CNodeBlock& block);
  void HighlightOff();
  // Asks the value and sets it over the block highlighted; the highlight goes after either.
  void AskAndSetBlock(const CNodeBlock& block);
  void Refresh();
  void Redraw();

  CViewContext& m_context;
  CViewState& m_state;
  CToolState& m_toolState;
  CVariableDisplay& m_display;
  IInitialConditionDialogsHost& m_host;
  CInitialConditionEdit m_edit;
  CPolygonClose m_close;
  std::unique_ptr<IMouseTool> m_polygonTool;
  std::unique_ptr<CReleaseTool> m_tools[5];
};
