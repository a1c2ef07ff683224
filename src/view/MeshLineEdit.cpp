/*
 * Applies one grid-line or node edit at a time to the loaded case. An edit first locates its
 * point, which leaves the cell, the fractions and the nearest indices in the mesh block, and
 * copies what the mesh change would destroy. Only after the mesh has changed is an undo record
 * opened. Adding or deleting a line then brings the data set, node-string groups and monitor
 * points to the new numbering before the edit is closed. Line and cell numbers count from 0 here.
 */
#include "view/MeshLineEdit.h"

#include <algorithm>

#include "model/CaseData.h"
#include "model/GlobalSettings.h"
#include "model/ModelMode.h"
#include "project/Project.h"
#include "view/EditedCase.h"
#include "view/GridLineChange.h"
#include "view/MonitorPointIndexing.h"
#include "view/PlaneRebuildHost.h"
#include "view/UndoHistory.h"
#include "view/ViewContext.h"
#include "view/ViewProject.h"

namespace {

constexpr int kPointDischargeGroup = 5;

bool IsI(MeshDirection line) { return line == MeshDirection::I; }

void HoldOnFirstLine(CNodeStringSegment& segment) {
  segment.I1 = std::max(segment.I1, 0);
  segment.I2 = std::max(segment.I2, 0);
  segment.J1 = std::max(segment.J1, 0);
  segment.J2 = std::max(segment.J2, 0);
}

}  // namespace

bool CMeshLineEdit::ThreeD() const { return IsThreeD(ModelModeOf(m_context.settings->modelMode)); }

bool CMeshLineEdit::AddLine(MeshDirection line, const CPoint3& at) {
  if (ThreeD()) {
    const int fromTool = 0;
    if (IsI(line))
      m_planes.Rebuild3DPlanesAfterAddILine(&at.x, &at.y, &at.z, &fromTool);
    else
      m_planes.Rebuild3DPlanesAfterAddJLine(&at.x, &at.y, &at.z, &fromTool);
    // False means only that nothing was recorded here, not that the plane code did nothing.
    return false;
  }
  const CEditedCase edited = CEditedCase::Of(m_context);
  CMeshBlock* mesh = edited.mesh;
  if (!mesh || !mesh->LocatePoint(at.x, at.y)) return false;
  const int cell = IsI(line) ? mesh->cellI : mesh->cellJ;
  const double t = IsI(line) ? mesh->xi : mesh->eta;
  if (!GridLineChange::InsertMeshLine(*mesh, line, cell, t)) return false;

  CUndoRecord* record =
      m_history.OpenEdit(IsI(line) ? CUndoRecord::kInsertILine : CUndoRecord::kInsertJLine);
  // The history may give no record. The mesh has already changed by now, so the steps below must
  // run either way.
  if (record) {
    (IsI(line) ? record->lineI : record->lineJ) = cell;
    record->fraction = t;
    record->pointAfter = at;
  }
  if (edited.dataSet) {
    if (IsI(line))
      edited.dataSet->InsertILine(cell, t);
    else
      edited.dataSet->InsertJLine(cell, t);
  }
  ShiftGroupsForInsertion(edited, line, cell);
  m_monitors.ReindexMonitorPoints(
      IsI(line) ? CMonitorPointIndexing::kILineInserted : CMonitorPointIndexing::kJLineInserted,
      cell);
  m_history.CloseEdit(true);
  return true;
}

bool CMeshLineEdit::DeleteLine(MeshDirection line, const CPoint3& at) {
  if (ThreeD()) {
    const int fromTool = 0;
    if (IsI(line))
      m_planes.Rebuild3DPlanesAfterDeleteILine(&at.x, &at.y, &at.z, &fromTool);
    else
      m_planes.Rebuild3DPlanesAfterDeleteJLine(&at.x, &at.y, &at.z, &fromTool);
    return false;
  }
  const CEditedCase edited = CEditedCase::Of(m_context);
  CMeshBlock* mesh = edited.mesh;
  if (!mesh || !mesh->LocatePoint(at.x, at.y)) return false;
  // A deletion takes the line nearest to the point, whereas an insertion uses the cell around it.
  const int removed = IsI(line) ? mesh->nearestI : mesh->nearestJ;
  const double t = IsI(line) ? mesh->xi : mesh->eta;
  // The counts before the deletion: the data set still has its old size when LineValues reads it,
  // while the mesh is already one line smaller.
  const int ni = mesh->ni, nj = mesh->nj;
  // Copied now because the line's nodes are gone once the mesh has accepted the deletion.
  std::vector<CMeshNode> nodes = GridLineChange::LineNodes(*mesh, line, removed);
  if (!GridLineChange::DeleteMeshLine(*mesh, line, removed)) return false;

  CUndoRecord* record =
      m_history.OpenEdit(IsI(line) ? CUndoRecord::kDeleteILine : CUndoRecord::kDeleteJLine);
  if (record) {
    (IsI(line) ? record->lineI : record->lineJ) = removed;
    record->fraction = t;
    record->pointAfter = at;
    record->nodesBefore = std::move(nodes);
    // Counted from the record, since nodes has been moved from.
    record->countNodesBefore = static_cast<int>(record->nodesBefore.size());
    // Has to come before the data set drops the line below, or the removed values could not be
    // saved for undo.
    if (edited.dataSet)
      record->removedValues = GridLineChange::LineValues(*edited.dataSet, line, removed, ni, nj);
    // Taken before the re-indexing below, which moves points off the deleted line; afterwards
    // their old places could not be told from the new ones.
    record->monitorsBefore = m_monitors.Points();
  }
  if (edited.dataSet) {
    if (IsI(line))
      edited.dataSet->DeleteILine(removed);
    else
      edited.dataSet->DeleteJLine(removed);
  }
  ShiftGroupsForDeletion(edited, line, removed);
  m_monitors.ReindexMonitorPoints(
      IsI(line) ? CMonitorPointIndexing::kILineDeleted : CMonitorPointIndexing::kJLineDeleted,
      removed);
  m_history.CloseEdit(true);
  return true;
}

// Has no 3D branch: a move changes the mesh directly in every model mode. It renumbers no line, so
// the data set, groups and monitor points are left alone.
bool CMeshLineEdit::MoveLine(MeshDirection line, const CPoint3& from, const CPoint3& to) {
  CMeshBlock* mesh = CEditedCase::Of(m_context).mesh;
  if (!mesh || !mesh->LocatePoint(from.x, from.y)) return false;
  const int removed = IsI(line) ? mesh->nearestI : mesh->nearestJ;
  std::vector<CMeshNode> nodes = GridLineChange::LineNodes(*mesh, line, removed);
  const int moved = IsI(line) ? mesh->MoveILineToPoint(from.x, from.y, to.x, to.y)
                              : mesh->MoveJLineToPoint(from.x, from.y, to.x, to.y);
  // The mesh reports a completed move with 1; with any other result no record is opened.
  if (moved != 1) return false;

  if (CUndoRecord* record =
          m_history.OpenEdit(IsI(line) ? CUndoRecord::kMoveILine : CUndoRecord::kMoveJLine)) {
    (IsI(line) ? record->lineI : record->lineJ) = removed;
    record->pointBefore = from;
    record->pointAfter = to;
    record->nodesBefore = std::move(nodes);
    record->countNodesBefore = static_cast<int>(record->nodesBefore.size());
    // Read after the move, unlike the line number and nodes above, which had to be taken before
    // it.
    record->targetCell = IsI(line) ? mesh->cellI : mesh->cellJ;
    record->targetFraction = IsI(line) ? mesh->xi : mesh->eta;
  }
  m_history.SaveNodeStringsAfterEdit();
  return true;
}

bool CMeshLineEdit::MoveNode(const CPoint3& from, const CPoint3& to) {
  CMeshBlock* mesh = CEditedCase::Of(m_context).mesh;
  // An empty layer has no node to index below.
  if (!mesh || mesh->LayerNodeCount() == 0) return false;
  mesh->LocatePoint(from.x, from.y);
  const int index = mesh->nearestIndex;
  // A copy, because the move changes the node in place; the index is kept as well, so that the
  // same node is read again afterwards.
  const CMeshNode before = mesh->Nodes()[static_cast<std::size_t>(index)];
  mesh->MoveNodeNearPoint(from.x, from.y, to.x, to.y);
  const CMeshNode& after = mesh->Nodes()[static_cast<std::size_t>(index)];
  if (CUndoRecord* record = m_history.OpenEdit(CUndoRecord::kMoveNode)) {
    record->nodeIndex = index;
    record->pointBefore = {before.x, before.y, before.z};
    // The node's own position after the move is recorded, not the requested point.
    record->pointAfter = {after.x, after.y, after.z};
  }
  m_history.SaveNodeStringsAfterEdit();
  return true;
}

void CMeshLineEdit::ShiftGroupsForInsertion(const CEditedCase& edited, MeshDirection line,
                                            int cell) {
  for (CNodeStringGroup* group : edited.groups) {
    if (!group) continue;
    if (IsI(line))
      group->ShiftForInsertedILine(cell);
    else
      group->ShiftForInsertedJLine(cell);
  }
}

void CMeshLineEdit::ShiftGroupsForDeletion(const CEditedCase& edited, MeshDirection line,
                                           int removed) {
  CProject* project = LoadedProject(m_context);
  // Handed to the groups so that the project can drop its reference to a segment they remove.
  // Without a loaded project it does nothing.
  const CNodeStringGroup::RemovalObserver forget = [project](const CNodeStringSegment* segment) {
    if (project) project->ForgetSegment(segment);
  };
  // Walks by index because the group at kPointDischargeGroup is shifted segment by segment, with
  // no removal.
  for (int g = 0; g < kEditedGroupCount; ++g) {
    CNodeStringGroup* group = edited.groups[g];
    if (!group) continue;
    if (g == kPointDischargeGroup) {
      // A discharge is one node (or a small block): it follows its nodes and is never removed.
      for (auto& segment : *group) {
        if (IsI(line))
          segment->ShiftIForDeletedLine(removed);
        else
          segment->ShiftJForDeletedLine(removed);
      }
    } else if (IsI(line)) {
      group->ShiftForDeletedILine(removed, forget);
    } else {
      group->ShiftForDeletedJLine(removed, forget);
    }
    // Applies to the discharge group too, and runs after the shift, which may have left ends below
    // 0.
    if (removed == 0)
      for (auto& segment : *group) HoldOnFirstLine(*segment);
  }
}
