/*
 * Carries out the two history commands on the loaded case and does the bookkeeping that every
 * recorded edit needs. OpenEdit numbers an edit and hands out its record, the tool fills that
 * record and changes the mesh, and CloseEdit completes it. OnUndo and OnRestorePreviousUndo look
 * the record up by number, pass it to Revert or Reapply, and call Finish only when the case really
 * changed. The shared counters choose the record, while the record's applied and superseded flags
 * decide whether it may act. Line edits take separate 2D and 3D paths, and level edits exist only
 * in 3D.
 */
#include "view/UndoHistory.h"

#include <algorithm>
#include <string>

#include "model/CaseData.h"
#include "model/GlobalSettings.h"
#include "model/ModelMode.h"
#include "project/Project.h"
#include "render/Scene.h"
#include "view/BoundaryReload.h"
#include "view/CommandIds.h"
#include "view/CommandRouter.h"
#include "view/EditedCase.h"
#include "view/GridLineChange.h"
#include "view/MonitorPointIndexing.h"
#include "view/NodeStringSnapshots.h"
#include "view/PlaneRebuildHost.h"
#include "view/VariableDisplay.h"
#include "view/ViewContext.h"
#include "view/ViewProject.h"
#include "view/ViewState.h"

namespace {

using Kind = CUndoRecord::Kind;

// Every kind outside the three I-line kinds yields J, including node, value and level edits, so
// the result means something only for line edits.
MeshDirection LineOf(int kind) {
  return (kind == Kind::kMoveILine || kind == Kind::kInsertILine || kind == Kind::kDeleteILine)
             ? MeshDirection::I
             : MeshDirection::J;
}

int LineIndex(const CUndoRecord& record) {
  return LineOf(record.kind) == MeshDirection::I ? record.lineI : record.lineJ;
}

// The index must lie within a single layer's nodes. Only the coordinates are written.
bool SetNode(CMeshBlock& mesh, int index, const CPoint3& point) {
  if (index < 0 || index >= mesh.LayerNodeCount()) return false;
  CMeshNodeEdit edit = mesh.EditNodes();
  CMeshNode& node = edit[static_cast<std::size_t>(index)];
  node.x = point.x;
  node.y = point.y;
  node.z = point.z;
  return true;
}

// The name is tried first as a variable of the data set itself, then as a component of the field
// the record names. False tells the caller nothing was written, so the record's applied flag stays
// as it was.
bool SetValues(CDataSet* dataSet, const CUndoRecord& record, const std::vector<double>& values) {
  if (!dataSet || values.empty()) return false;
  CVariable* variable = dataSet->PeekVariable(record.variableName);
  if (!variable)
    if (CField* field = dataSet->PeekField(record.fieldName))
      variable = field->GetComponent(record.variableName);
  if (!variable) return false;
  variable->SetValues(values.data(), static_cast<int>(values.size()));
  return true;
}

// The variables keep their objects (the layers point at them): their values are copied in.
void CopyValuesInPlace(const CDataSet& from, CDataSet& to) {
  // Matching is by name: a variable missing from the target is skipped, not created.
  for (const auto& source : from.Variables())
    if (CVariable* target = to.PeekVariable(source->GetName())) target->CopyFrom(*source);
  for (const auto& source : from.Fields()) {
    CField* target = to.PeekField(source->GetName());
    // Components are paired by position, so a field whose component count differs is left
    // untouched as a whole.
    if (!target || target->GetComponentCount() != source->GetComponentCount()) continue;
    for (int c = 0; c < source->GetComponentCount(); ++c)
      target->GetComponent(c)->CopyFrom(*source->GetComponent(c));
  }
}

bool SetMesh(CMeshBlock& mesh, const std::vector<CMeshNode>& nodes, int ni, int nj) {
  // The stored nodes must fill the grid exactly: 60 by 40 needs 2400 of them. The product is
  // formed in long long so that large dimensions cannot overflow int before the comparison.
  if (nodes.empty() || static_cast<long long>(ni) * nj != static_cast<long long>(nodes.size()))
    return false;
  mesh.ReplaceNodes(LargeVector<CMeshNode>(nodes.begin(), nodes.end()), ni, nj);
  mesh.ShowWholeMesh();
  return true;
}

}  // namespace

void CUndoHistory::Register(CCommandRouter& router) {
  router.Register(
      kUndo, [this] { OnUndo(); }, [this](CCmdUI& ui) { OnUpdateUndo(ui); });
  router.Register(
      kRestorePreviousUndo, [this] { OnRestorePreviousUndo(); },
      [this](CCmdUI& ui) { OnUpdateRestorePreviousUndo(ui); });
}

bool CUndoHistory::DataLoaded() const {
  return m_context.settings && m_context.settings->dataLoaded != 0;
}

// Dereferences the settings without a test, so callers need a context that has them.
bool CUndoHistory::ThreeD() const { return IsThreeD(ModelModeOf(m_context.settings->modelMode)); }

// The name built here must match the one OpenEdit gives the record, otherwise the lookup finds
// nothing.
CUndoRecord* CUndoHistory::Record(int number) const {
  CCaseData* caseData = CEditedCase::Of(m_context).caseData;
  return caseData ? caseData->GetUndoRecord("Edit_" + std::to_string(number)) : nullptr;
}

CUndoRecord* CUndoHistory::OpenEdit(int kind) {
  CCaseData* caseData = CEditedCase::Of(m_context).caseData;
  if (!caseData) return nullptr;
  m_counters.m_nCurrentEdit = ++m_counters.m_nEditCount;
  // Must follow the increment, because the snapshot is numbered by the new edit count.
  SaveNodeStringsBeforeEdit();
  const int n = m_counters.m_nEditCount;
  const std::string name = "Edit_" + std::to_string(n);
  // With edits 1 to 3 made and 3 and 2 undone, opening edit 4 marks records 2 and 3 as superseded.
  // Restore then refuses them, since their indices describe a mesh that the new edit has changed.
  for (const auto& record : caseData->UndoRecords())
    if (!record->applied) record->superseded = true;
  // A record of that number left from an earlier history is replaced.
  while (caseData->RemoveUndoRecordById(n)) {
  }
  caseData->AddUndoRecord(name, n, kind);
  return caseData->GetUndoRecord(name);
}

void CUndoHistory::CloseEdit(bool sizeChanged) {
  // The layer still points at the nodes the edit replaced: it is bound again first.
  if (!ThreeD()) RebindDisplay();
  m_boundaries.ReloadBoundaryData("", 0);
  if (sizeChanged) m_counters.m_bMeshSizeChanged = 1;
  SaveNodeStringsAfterEdit();
}

void CUndoHistory::SaveNodeStringsBeforeEdit() {
  NodeStringSnapshots::Save(CEditedCase::Of(m_context), m_counters.m_nEditCount);
}

// The state before edit n is snapshot n and the state after it is n + 1. Edit 3 thus leaves
// snapshots 3 and 4, and the opening of edit 4 saves number 4 again. Finish relies on this
// numbering.
void CUndoHistory::SaveNodeStringsAfterEdit() {
  NodeStringSnapshots::Save(CEditedCase::Of(m_context), m_counters.m_nEditCount + 1);
  if (ThreeD()) return;
  RebindDisplay();
  m_display.RefreshVariableDisplay();
}

void CUndoHistory::SaveNodeStringsAfterValueEdit() {
  NodeStringSnapshots::Save(CEditedCase::Of(m_context), m_counters.m_nEditCount + 1);
  if (!ThreeD()) m_display.RefreshVariableDisplay();
}

void CUndoHistory::Forget() {
  if (CCaseData* caseData = CEditedCase::Of(m_context).caseData) {
    for (int n = 1; n <= m_counters.m_nEditCount; ++n) caseData->RemoveUndoRecordById(n);
    // One more than the edit count, because the last edit's after-snapshot carries that number.
    NodeStringSnapshots::DropAll(*caseData, m_counters.m_nEditCount + 1);
  }
  // Reset last, since the loop and DropAll above still need the edit count. The counters restart
  // even without case data; the mesh-size flag is left as it is.
  m_counters.m_nEditCount = m_counters.m_nCurrentEdit = m_counters.m_nRedoEdit = 0;
}

// The layer is given pointers to the mesh's cells and the data set's variables, so this has to run
// again after an edit replaces those arrays. It stops quietly at the first piece that is absent,
// keeping whatever was bound up to then.
void CUndoHistory::RebindDisplay() {
  CScene* scene = m_context.scene;
  const CEditedCase edited = CEditedCase::Of(m_context);
  if (!scene || !edited.mesh) return;
  const CMeshBlock& mesh = *edited.mesh;
  scene->GetLayerGroupByNumber(0);
  // A mesh with nk of 0 is measured as one layer.
  scene->ComputeDataExtent(mesh.Nodes().data(), mesh.ni, mesh.nj, std::max(mesh.nk, 1),
                           m_context.settings->originZ);
  CPlotLayer* layer = scene->GetCurrentPlotLayer();
  if (!layer) return;
  layer->SetCells(&mesh.cells, mesh.cellCount);
  CDataSet* data = edited.dataSet;
  if (!data) return;
  if (const CVariable* depth = data->PeekVariable("Water Depth")) layer->SetWaterDepthValues(depth);
  // The computed surface takes precedence; the initial one stands in when there is none.
  const CVariable* surface = data->PeekVariable("Water Surface");
  if (!surface) surface = data->PeekVariable("Initial Water Surface");
  if (surface) layer->SetElevationValues(surface);
  if (const CVariable* u = data->PeekVariable("U Velocity (x)"))
    layer->SetVectorField(u, data->PeekVariable("V Velocity (y)"), nullptr);
  // The block tools write the displayed values in place: they follow the regridded array.
  if (CVariable* shown = data->PeekVariable(m_context.settings->variableName)) {
    m_state.m_pVariable = shown;
    m_state.m_pValues = const_cast<double*>(shown->GetValues().data());
  }
}

// Runs after the mesh has been changed, as the display and plane counts are taken from its new
// state. The node strings are put back first, and the project is told of each segment passed to
// the callback so that it can drop its reference.
void CUndoHistory::Finish(const CEditedCase& edited, int snapshot) {
  CProject* project = LoadedProject(m_context);
  NodeStringSnapshots::PutBack(edited, snapshot, [project](const CNodeStringSegment* segment) {
    if (project) project->ForgetSegment(segment);
  });
  if (!ThreeD()) RebindDisplay();
  m_boundaries.ReloadBoundaryData("", 0);
  if (!ThreeD()) {
    if (edited.mesh) {
      m_context.settings->planeCountJK = edited.mesh->ni;
      m_context.settings->planeCountKI = edited.mesh->nj;
    }
    m_display.RefreshVariableDisplay();
  }
  m_toolState.m_nToolMode = kToolNone;
}

// With three edits made, the first undo reverses edit 3 and leaves restore number 3 and current
// number 2; the second reverses edit 2 and leaves 2 and 1. The numbers step even when no record
// was reversed, so edits that are already undone are passed over one call at a time.
void CUndoHistory::OnUndo() {
  const int current = m_counters.m_nCurrentEdit;
  if (current > 0 && DataLoaded()) {
    CUndoRecord* record = Record(current);
    const CEditedCase edited = CEditedCase::Of(m_context);
    if (record && record->applied && Revert(*record, edited)) {
      record->applied = false;
      Finish(edited, current);
    }
  }
  m_counters.m_nRedoEdit = current;
  m_counters.m_nCurrentEdit = std::max(current - 1, 0);
}

void CUndoHistory::OnRestorePreviousUndo() {
  const int restore = m_counters.m_nRedoEdit;
  if (restore > 0 && restore <= m_counters.m_nEditCount && DataLoaded()) {
    CUndoRecord* record = Record(restore);
    const CEditedCase edited = CEditedCase::Of(m_context);
    if (record && !record->applied && !record->superseded && Reapply(*record, edited)) {
      record->applied = true;
      // The state after the edit is the snapshot numbered one above it.
      Finish(edited, restore + 1);
    }
  }
  // The restored edit becomes the next one to undo, and the restore number moves on to its
  // successor.
  m_counters.m_nCurrentEdit = restore;
  m_counters.m_nRedoEdit = restore + 1;
}

void CUndoHistory::OnUpdateUndo(CCmdUI& ui) const {
  ui.Enable(DataLoaded() && m_counters.m_nCurrentEdit > 0);
}

void CUndoHistory::OnUpdateRestorePreviousUndo(CCmdUI& ui) const {
  // After the last edit is restored the restore number is one past the edit count, for example 4
  // with 3 edits, and the command is greyed.
  ui.Enable(DataLoaded() && m_counters.m_nEditCount > 0 &&
            m_counters.m_nRedoEdit <= m_counters.m_nEditCount);
}

// The result drives OnUndo: on false the record stays applied and Finish does not run. The 2D
// insertions and deletions break out of the switch to the code below it; the other kinds return
// from inside.
bool CUndoHistory::Revert(CUndoRecord& r, const CEditedCase& edited) {
  if (!edited.mesh) return false;
  CMeshBlock& mesh = *edited.mesh;
  const MeshDirection line = LineOf(r.kind);
  const int index = LineIndex(r);
  switch (r.kind) {
    case Kind::kMoveNode:
      return SetNode(mesh, r.nodeIndex, r.pointBefore);
    case Kind::kMoveILine:
    case Kind::kMoveJLine:
      if (!GridLineChange::DeleteMeshLine(mesh, line, r.targetCell + 1)) return false;
      return GridLineChange::ReinsertMeshLine(mesh, line, index, r.nodesBefore);
    case Kind::kInsertILine:
    case Kind::kInsertJLine:
    case Kind::kDeleteILine:
    case Kind::kDeleteJLine:
      if (ThreeD()) return Revert3D(r);
      break;
    case Kind::kValuesInBlock:
    case Kind::kValuesInPolygon:
      return SetValues(edited.dataSet, r, r.valuesBefore);
    case Kind::kNodeTypes:
      if (r.nodesBefore.empty()) return false;
      mesh.SetNodes(r.nodesBefore);
      return true;
    case Kind::kExtendMesh:
      if (!SetMesh(mesh, r.nodesBefore, r.niBefore, r.njBefore)) return false;
      if (edited.dataSet && r.dataSetBefore) CopyValuesInPlace(*r.dataSetBefore, *edited.dataSet);
      return true;
    default:
      return ThreeD() && Revert3D(r);
  }
  // Taken before the line returns to the mesh, because ReinsertValues below is given the size
  // without that line.
  const int ni = mesh.ni, nj = mesh.nj;
  if (r.kind == Kind::kInsertILine || r.kind == Kind::kInsertJLine) {
    // An insertion at index 4 put the new line at 5, so 5 is what goes. The mesh is changed first:
    // if it refuses, the data set and monitor points have not been touched and still agree with
    // it.
    if (!GridLineChange::DeleteMeshLine(mesh, line, index + 1)) return false;
    if (edited.dataSet) {
      if (line == MeshDirection::I)
        edited.dataSet->DeleteILine(index + 1);
      else
        edited.dataSet->DeleteJLine(index + 1);
    }
    m_monitors.ReindexMonitorPoints(line == MeshDirection::I ? CMonitorPointIndexing::kILineDeleted
                                                             : CMonitorPointIndexing::kJLineDeleted,
                                    index + 1);
    return true;
  }
  if (!GridLineChange::ReinsertMeshLine(mesh, line, index, r.nodesBefore)) return false;
  if (edited.dataSet)
    GridLineChange::ReinsertValues(*edited.dataSet, line, index, ni, nj, r.removedValues);
  // The points are restored from the list kept in the record instead of being shifted by index.
  m_monitors.PutBack(r.monitorsBefore);
  return true;
}

// The mirror of Revert, with the record's after-values and the edit's original indices.
// OnRestorePreviousUndo marks the record applied only when this returns true.
bool CUndoHistory::Reapply(CUndoRecord& r, const CEditedCase& edited) {
  if (!edited.mesh) return false;
  CMeshBlock& mesh = *edited.mesh;
  const MeshDirection line = LineOf(r.kind);
  const int index = LineIndex(r);
  switch (r.kind) {
    case Kind::kMoveNode:
      return SetNode(mesh, r.nodeIndex, r.pointAfter);
    case Kind::kMoveILine:
    case Kind::kMoveJLine:
      // The deletion has to come first, since the target cell is numbered without the moved line.
      if (!GridLineChange::DeleteMeshLine(mesh, line, index)) return false;
      return GridLineChange::InsertMeshLine(mesh, line, r.targetCell, r.targetFraction);
    case Kind::kInsertILine:
    case Kind::kInsertJLine:
    case Kind::kDeleteILine:
    case Kind::kDeleteJLine:
      if (ThreeD()) return Reapply3D(r);
      break;
    case Kind::kValuesInBlock:
    case Kind::kValuesInPolygon:
      return SetValues(edited.dataSet, r, r.valuesAfter);
    case Kind::kNodeTypes:
      if (r.nodesAfter.empty()) return false;
      mesh.SetNodes(r.nodesAfter);
      return true;
    case Kind::kExtendMesh:
      if (!SetMesh(mesh, r.nodesAfter, r.niAfter, r.njAfter)) return false;
      if (edited.dataSet && r.dataSetAfter) CopyValuesInPlace(*r.dataSetAfter, *edited.dataSet);
      return true;
    default:
      return ThreeD() && Reapply3D(r);
  }
  const bool iLine = line == MeshDirection::I;
  if (r.kind == Kind::kInsertILine || r.kind == Kind::kInsertJLine) {
    // The fraction kept in the record puts the line at the same place within the cell, and the
    // data set is given the same pair so its values stay in step with the nodes.
    if (!GridLineChange::InsertMeshLine(mesh, line, index, r.fraction)) return false;
    if (edited.dataSet) {
      if (iLine)
        edited.dataSet->InsertILine(index, r.fraction);
      else
        edited.dataSet->InsertJLine(index, r.fraction);
    }
    m_monitors.ReindexMonitorPoints(
        iLine ? CMonitorPointIndexing::kILineInserted : CMonitorPointIndexing::kJLineInserted,
        index);
    return true;
  }
  if (!GridLineChange::DeleteMeshLine(mesh, line, index)) return false;
  if (edited.dataSet) {
    if (iLine)
      edited.dataSet->DeleteILine(index);
    else
      edited.dataSet->DeleteJLine(index);
  }
  m_monitors.ReindexMonitorPoints(
      iLine ? CMonitorPointIndexing::kILineDeleted : CMonitorPointIndexing::kJLineDeleted, index);
  return true;
}

// The 3D plane code does the 3D edits, replaying them by the indices the record keeps (1).
// A level edit's undo and restore set the level table first; undoing an added level takes
// away the one it inserted, behind the record's index.
bool CUndoHistory::Revert3D(const CUndoRecord& r) {
  CGlobalSettings& settings = *m_context.settings;
  switch (r.kind) {
    case Kind::kInsertILine:
    case Kind::kDeleteILine:
    case Kind::kInsertJLine:
    case Kind::kDeleteJLine:
      m_planes.Replay3DEdit(r, true);
      return true;
    case Kind::kAddLevel: {
      // For level edits lineI holds a level index. A level added behind 2 became level 3, so 3 is
      // removed.
      const int level = r.lineI + 1;
      // The first and last levels bound the table and are never removed: with 6 levels, only 1 to
      // 4 pass.
      if (level <= 0 || level >= settings.levelCount - 1) return false;
      settings.RemoveVerticalLevel(level);
      m_planes.Replay3DEdit(r, true);
      return true;
    }
    case Kind::kRemoveLevel: {
      // Removed level 3 is inserted behind level 2, which makes it level 3 again.
      const int level = r.lineI - 1;
      // An insertion needs a level on each side, so the last level cannot be its lower neighbour:
      // with 5 levels, 0 to 3 pass.
      if (level < 0 || level > settings.levelCount - 2) return false;
      settings.InsertVerticalLevel(level, r.fraction);
      m_planes.Replay3DEdit(r, true);
      return true;
    }
    default:
      return false;
  }
}

bool CUndoHistory::Reapply3D(const CUndoRecord& r) {
  CGlobalSettings& settings = *m_context.settings;
  switch (r.kind) {
    case Kind::kInsertILine:
    case Kind::kDeleteILine:
    case Kind::kInsertJLine:
    case Kind::kDeleteJLine:
      m_planes.Replay3DEdit(r, false);
      return true;
    case Kind::kAddLevel:
      // Here the index is used as recorded, being the level behind which the new one goes, so the
      // insertion bounds apply without an offset.
      if (r.lineI < 0 || r.lineI > settings.levelCount - 2) return false;
      settings.InsertVerticalLevel(r.lineI, r.fraction);
      m_planes.Replay3DEdit(r, false);
      return true;
    case Kind::kRemoveLevel:
      // The record's index is the removed level itself, and both end levels are refused as in
      // Revert3D.
      if (r.lineI <= 0 || r.lineI >= settings.levelCount - 1) return false;
      settings.RemoveVerticalLevel(r.lineI);
      m_planes.Replay3DEdit(r, false);
      return true;
    default:
      return false;
  }
}
