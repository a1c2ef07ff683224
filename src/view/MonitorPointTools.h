#pragma once
// The Simulation menu's monitor points: the mesh nodes at which the solver writes time series.
// Add Monitor Point (tool 31) and Delete Monitor Point (tool 32) change the current plot
// layer's "Monitor" list at each click and write it at once to the case's monitor-point file;
// Save Monitor Points shows the file's points or hides them. The clicked node is the mesh node
// nearest the click, inside the mesh or not.
//
// A failed write says so ("<path> could not be written.") and leaves the old file whole.

#include <memory>

class CCmdUI;
class CCommandRouter;
class CMeshBlock;
class CMonitorPointIndexing;
class CNodeList;
class CPlotLayer;
class CPressTool;
class CToolTable;
struct CToolEvent;
struct CToolState;
struct CViewContext;
struct CViewState;

class CMonitorPointTools {
 public:
  CMonitorPointTools(CViewContext& context, CViewState& state, CToolState& toolState,
                     CMonitorPointIndexing& indexing);
  ~CMonitorPointTools();

  // 32913, 32963 and 32964.
  void Register(CCommandRouter& router);
  // The presses of modes 31 and 32.
  void RegisterTools(CToolTable& table);

  void OnAddMonitorPoint();
  void OnDeleteMonitorPoint();
  void OnSaveMonitorPoints();
  // Enabled while data is loaded; Add and Delete checked while their tool is the one.
  void OnUpdateAddMonitorPoint(CCmdUI& ui) const;
  void OnUpdateDeleteMonitorPoint(CCmdUI& ui) const;
  void OnUpdateSaveMonitorPoints(CCmdUI& ui) const;

  // The two tools' presses at a model point.
  void AddMonitorPointAt(double x, double y);
  void DeleteMonitorPointAt(double x, double y);

  // The grid-line edits keep the points on their nodes (kind and line as the re-indexing
  // takes them).
  void ReindexMonitorPoints(int kind, int line);

 private:
  CPlotLayer* Layer() const;
  CMeshBlock* Mesh() const;
  CNodeList* List(const char* name) const;
  void Empty(const char* name);
  // The file's points added to "Monitor", all of its points placed on their nodes.
  void LoadFile();
  void PlacePoints();
  // The list written to the file; a failure is told.
  void SaveFile();
  // The nearest node's 1-based indices and grid index; false without a mesh or node.
  bool NodeAt(double x, double y, int& i, int& j, int& g) const;
  void ShowLists(int shown);
  void Redraw();

  CViewContext& m_context;
  CViewState& m_state;
  CToolState& m_toolState;
  CMonitorPointIndexing& m_indexing;
  std::unique_ptr<CPressTool> m_addTool;
  std::unique_ptr<CPressTool> m_deleteTool;
};
