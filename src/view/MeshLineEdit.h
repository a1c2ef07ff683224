#pragma once
// The mouse tools' edits of the loaded case's mesh, one grid line or one node at a time, at
// model points: a line added or deleted keeps the data set, the six node-string groups and the
// monitor points in step and rebuilds the boundary markers; a line or node moved touches only
// the mesh. Each edit is recorded in the undo history once the mesh has accepted it; a point in
// no cell, a two-line mesh asked to lose a line or a move to no cell records and changes nothing.
//
// Strings and monitor points on a deleted first line stay on the new first line. Point
// discharges only follow their nodes: a deletion never removes one, however short.
// In the 3D model the add and delete edits go to the 3D plane code, which records them itself.

#include "model/UndoRecord.h"
#include "view/GridLineChange.h"

class CMonitorPointIndexing;
class CUndoHistory;
class IPlaneRebuildHost;
struct CEditedCase;
struct CViewContext;
struct CViewState;

class CMeshLineEdit {
 public:
  CMeshLineEdit(CViewContext& context, CUndoHistory& history, CMonitorPointIndexing& monitors,
                IPlaneRebuildHost& planes)
      : m_context(context), m_history(history), m_monitors(monitors), m_planes(planes) {}

  // Each true when an edit was recorded.
  bool AddLine(MeshDirection line, const CPoint3& at);
  bool DeleteLine(MeshDirection line, const CPoint3& at);
  bool MoveLine(MeshDirection line, const CPoint3& from, const CPoint3& to);
  bool MoveNode(const CPoint3& from, const CPoint3& to);

 private:
  bool ThreeD() const;
  void ShiftGroupsForInsertion(const CEditedCase& edited, MeshDirection line, int cell);
  void ShiftGroupsForDeletion(const CEditedCase& edited, MeshDirection line, int removed);

  CViewContext& m_context;
  CUndoHistory& m_history;
  CMonitorPointIndexing& m_monitors;
  IPlaneRebuildHost& m_planes;
};
