/*
 * Turns one record of the undo history into the matching add or delete call for a 3D line or
 * level, reversing the operation when it is undone.
 */
#include "view/PlaneRebuildHost.h"

#include "model/UndoRecord.h"

void IPlaneRebuildHost::Replay3DEdit(const CUndoRecord& r, bool undo) {
  const int fromUndo = 1;
  const CPoint3& p = r.pointAfter;
  if (r.kind == CUndoRecord::kAddLevel || r.kind == CUndoRecord::kRemoveLevel) {
    const bool added = r.kind == CUndoRecord::kAddLevel;
    // Undoing an addition recorded at 3 deletes level 4; undoing a deletion recorded at 3 adds at
    // level 2. A restore uses 3 as it stands.
    const int level = undo ? (added ? r.lineI + 1 : r.lineI - 1) : r.lineI;
    if (added != undo)
      Rebuild3DPlanesAfterAddSurface(&level, &r.fraction, &fromUndo);
    else
      Rebuild3DPlanesAfterDeleteSurface(&level, &r.fraction, &fromUndo);
    return;
  }
  const bool insertion = r.kind == CUndoRecord::kInsertILine || r.kind == CUndoRecord::kInsertJLine;
  const bool iLine = r.kind == CUndoRecord::kInsertILine || r.kind == CUndoRecord::kDeleteILine;
  // Undo swaps the two operations: an undone insertion deletes, an undone deletion adds.
  const bool add = insertion != undo;
  if (iLine && add) Rebuild3DPlanesAfterAddILine(&p.x, &p.y, &p.z, &fromUndo);
  if (iLine && !add) Rebuild3DPlanesAfterDeleteILine(&p.x, &p.y, &p.z, &fromUndo);
  if (!iLine && add) Rebuild3DPlanesAfterAddJLine(&p.x, &p.y, &p.z, &fromUndo);
  if (!iLine && !add) Rebuild3DPlanesAfterDeleteJLine(&p.x, &p.y, &p.z, &fromUndo);
}
