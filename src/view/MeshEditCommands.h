#pragma once
// The "Mesh Editing" bar: Add I Line, Delete I Line, Add J Line, Delete J Line, Move Node, Move
// I Line and Move J Line set their tool modes (11, 14, 12, 15, 20, 17, 18), which stay on after
// each edit; Move K Line (mode 19) is never offered and always disabled. Undo and Restore
// Previous Undo walk the edit history. The family owns the history, the line edits, the monitor
// points' re-indexing, the tools of its modes, the extension commands and the rectangular mesh.
// Enabled while data is loaded and the model is not on a digital elevation model; each tool command
// is checked while its mode is on.

#include <array>
#include <memory>

#include "view/ExtendMeshCommands.h"
#include "view/MeshLineEdit.h"
#include "view/MonitorPointIndexing.h"
#include "view/RectangularMesh.h"
#include "view/UndoHistory.h"
#include "view/tools/MeshEditTool.h"

class CBoundaryReload;
class CCmdUI;
class CCommandRouter;
class CToolTable;
class CVariableDisplay;
class IMeshEditHost;
class IPlaneRebuildHost;
struct CToolState;
struct CViewContext;
struct CViewState;

class CMeshEditCommands {
 public:
  CMeshEditCommands(CViewContext& context, CViewState& state, CToolState& toolState,
                    CBoundaryReload& boundaries, CVariableDisplay& display,
                    IPlaneRebuildHost& planes, IMeshEditHost& host);

  void Register(CCommandRouter& router);
  void RegisterTools(CToolTable& table);
  // What the save-changes commands and the 3D plane code record and undo through.
  CUndoHistory& History() { return m_history; }
  CMeshLineEdit& LineEdit() { return m_lineEdit; }
  CMonitorPointIndexing& Monitors() { return m_monitors; }
  CExtendMeshCommands& Extension() { return m_extend; }
  CRectangularMesh& RectangularMesh() { return m_rectangle; }

  void OnAddILine() { SetMode(kToolAddILine); }
  void OnAddJLine() { SetMode(kToolAddJLine); }
  void OnDeleteILine() { SetMode(kToolDeleteILine); }
  void OnDeleteJLine() { SetMode(kToolDeleteJLine); }
  void OnMoveILine() { SetMode(kToolMoveILine); }
  void OnMoveJLine() { SetMode(kToolMoveJLine); }
  void OnMoveNode() { SetMode(kToolMoveNode); }
  void OnMoveKLine() { SetMode(kToolMoveKLine); }
  // The update rule of every tool command of the bar: its mode's check mark.
  void OnUpdateMeshTool(CCmdUI& ui, int mode) const;
  void OnUpdateMoveKLine(CCmdUI& ui) const;
  // Data is loaded and the model is not on a digital elevation model.
  bool CanEditMesh() const;

 private:
  void SetMode(int mode);

  CViewContext& m_context;
  CViewState& m_state;
  CToolState& m_toolState;
  CMonitorPointIndexing m_monitors;
  CUndoHistory m_history;
  CMeshLineEdit m_lineEdit;
  CExtendMeshCommands m_extend;
  CRectangularMesh m_rectangle;
  std::array<std::unique_ptr<CMeshEditTool>, 7> m_tools;
};
