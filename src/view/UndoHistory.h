#pragma once
// The linear history of the edits made to the loaded case: Undo reverses the edit with the
// current edit number, Restore Previous Undo re-applies the one with the restore number (the
// history keeps the counters: m_nEditCount, m_nCurrentEdit, m_nRedoEdit). Every
// recording tool opens its edit through OpenEdit, after it has made sure the edit will happen:
// a refused edit records nothing.
//
// Records keep what their edit changed by index (the line, the node, the removed line's nodes
// and values, the whole mesh and data set of an extension), so both commands put back exactly
// that; a record remembers whether it is applied, so neither command reverses or repeats an edit
// twice in a row, and an edit undone before a newer edit was made is not re-applied over it. Node
// strings come back whole from the numbered snapshots (NodeStringSnapshots).

#include "view/CaseSaveHost.h"
#include "view/EditCounters.h"

class CBoundaryReload;
class CCmdUI;
class CCommandRouter;
class CMonitorPointIndexing;
class CUndoRecord;
class CVariableDisplay;
class IPlaneRebuildHost;
struct CEditedCase;
struct CToolState;
struct CViewContext;
struct CViewState;

class CUndoHistory : public ICaseSaveHost {
 public:
  CUndoHistory(CViewContext& context, CViewState& state, CToolState& toolState,
               CMonitorPointIndexing& monitors, CBoundaryReload& boundaries,
               CVariableDisplay& display, IPlaneRebuildHost& planes)
      : m_context(context),
        m_state(state),
        m_toolState(toolState),
        m_monitors(monitors),
        m_boundaries(boundaries),
        m_display(display),
        m_planes(planes) {}

  void Register(CCommandRouter& router);

  // The counters of the edits since the mesh was activated or saved, which the save, the
  // activation and the project's commands read and reset.
  CEditCounters& Counters() { return m_counters; }
  const CEditCounters& Counters() const { return m_counters; }

  // The opening steps of an edit: the edit count rises and becomes the current edit number,
  // the node strings are snapshot, and the record "Edit_<n>" of that kind is added; null
  // without loaded case data (nothing changes then).
  CUndoRecord* OpenEdit(int kind);
  // The closing steps: the boundary markers rebuilt from the groups, the mesh-size flag set
  // when the size changed, the after-snapshot and the display bound again.
  void CloseEdit(bool sizeChanged);

  void SaveNodeStringsBeforeEdit();
  void SaveNodeStringsAfterEdit();
  // The same after an edit of values in place: the mesh and what the layer is bound to are as
  // they were, so only the picture is refreshed.
  void SaveNodeStringsAfterValueEdit();

  void OnUndo() override;
  void OnUpdateUndo(CCmdUI& ui) const;
  void OnRestorePreviousUndo();
  void OnUpdateRestorePreviousUndo(CCmdUI& ui) const;

  // Every record and snapshot goes and the counters start again (a new mesh replaced the one
  // they were of).
  void Forget();

  // The current layer bound to the main mesh and the data set's depth, surface and velocity.
  void RebindDisplay();

 private:
  bool DataLoaded() const;
  bool ThreeD() const;
  CUndoRecord* Record(int number) const;
  // Each true when it changed the case.
  bool Revert(CUndoRecord& record, const CEditedCase& edited);
  bool Reapply(CUndoRecord& record, const CEditedCase& edited);
  bool Revert3D(const CUndoRecord& record);
  bool Reapply3D(const CUndoRecord& record);
  // After a command acted: node strings from snapshot n, markers, display, tool mode 0.
  void Finish(const CEditedCase& edited, int snapshot);

  CViewContext& m_context;
  CViewState& m_state;
  CToolState& m_toolState;
  CMonitorPointIndexing& m_monitors;
  CBoundaryReload& m_boundaries;
  CVariableDisplay& m_display;
  IPlaneRebuildHost& m_planes;
  CEditCounters m_counters;
};
