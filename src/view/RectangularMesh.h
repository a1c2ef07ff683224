#pragma once
// Generate Rectangular Mesh (mode 50, on an elevation model): four clicks place the corners of
// a polygon of the current plot layer, which the fourth squares into a rectangle; "Mesh Size"
// then gives the numbers of lines, from the element lengths (I across the shorter side, J along
// the longer, each the whole number of elements that fit) or as typed. The main mesh block is
// rebuilt inside the rectangle, its bed taken from the elevation grid (block 1000) when there is
// one, the case's initial-condition variables set to their defaults, the mesh file written and
// the new mesh shown with its bed. The edit history goes: its records are of the old mesh.
//
// A refused size (fewer than 3 lines, a length of 0, more lines than an int counts) changes
// nothing; a mesh that cannot be allocated keeps the old one, with a message. Every run ends in
// pan mode with nothing in progress.

#include <memory>

class CCmdUI;
class CCommandRouter;
class CPlotLayer;
class CPolygon;
class CToolTable;
class CUndoHistory;
class CVariableDisplay;
class IMeshEditHost;
class IMouseTool;
struct CToolState;
struct CViewContext;
struct CViewState;
struct MeshSizeChoice;

class CRectangularMesh {
 public:
  CRectangularMesh(CViewContext& context, CViewState& state, CToolState& toolState,
                   CUndoHistory& history, CVariableDisplay& display, IMeshEditHost& host);
  ~CRectangularMesh();

  void Register(CCommandRouter& router);
  void RegisterTools(CToolTable& table);

  void OnGenerateRectangularMesh();
  void OnUpdateGenerateRectangularMesh(CCmdUI& ui) const;
  // A click of the mode-50 tool at a model point, while a rectangle is being placed.
  void AddCorner(double x, double y);

  // The numbers of lines for the squared corners (click order); false when they give no mesh.
  static bool LinesFor(const MeshSizeChoice& choice, const CPolygon& rectangle, int& ni, int& nj);

 private:
  CPlotLayer* Layer() const;
  void StartPolygon();
  void SizeAndGenerate(CPolygon& rectangle);
  // Steps after the block accepted the new size; false (nothing changed) when it refused.
  bool Generate(const CPolygon& rectangle, int ni, int nj);
  void SetDefaultValues();
  void ShowNewMesh();
  void ForgetEditHistory();
  void EndRun();

  CViewContext& m_context;
  CViewState& m_state;
  CToolState& m_toolState;
  CUndoHistory& m_history;
  CVariableDisplay& m_display;
  IMeshEditHost& m_host;
  std::unique_ptr<IMouseTool> m_tool;
};
