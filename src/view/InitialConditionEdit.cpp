/*
 * Changes the values or node types of the shown case as undoable edits. An edit first checks its
 * target, then opens a record in the undo history, copies the arrays into it, lets the plot layer
 * or the mesh make the change, copies the arrays again and has the history save the node strings.
 * Because the checks come before the record, a refused edit leaves no step behind. The name and
 * parent in the settings pick the array, and value edits also need the layer to be bound to that
 * same array.
 */
#include "view/InitialConditionEdit.h"

#include "dialogs/InputValueValues.h"
#include "model/CaseData.h"
#include "model/DataSet.h"
#include "model/Field.h"
#include "model/GlobalSettings.h"
#include "model/MeshBlock.h"
#include "model/UndoRecord.h"
#include "model/Variable.h"
#include "render/PlotLayer.h"
#include "render/Scene.h"
#include "view/BoundaryPicks.h"
#include "view/EditedCase.h"
#include "view/UndoHistory.h"
#include "view/ViewContext.h"

namespace {

using Kind = CUndoRecord::Kind;

// Both ends are inclusive: with ni = 5 and nj = 3 the block i 0..4, j 0..2 passes, while i2 = 5
// fails. Reversed ends are refused as well.
bool InMesh(const CMeshBlock& mesh, const CNodeBlock& block) {
  return block.i1 >= 0 && block.j1 >= 0 && block.i1 <= block.i2 && block.j1 <= block.j2 &&
         block.i2 < mesh.ni && block.j2 < mesh.nj;
}

void RecordBefore(CUndoRecord& record, const CVariable& values) {
  record.SetValuesBefore(values.GetValues().data(), static_cast<int>(values.GetValues().size()));
}

}  // namespace

const std::string& CInitialConditionEdit::Name() const { return m_context.settings->variableName; }

const std::string& CInitialConditionEdit::Parent() const {
  return m_context.settings->variableParent;
}

// A caller that passes false gets number mode for node types, as the polygon selection does:
// SetInPolygon() writes values, not node codes.
int CInitialConditionEdit::InputMode(bool nodeTypesAllowed) const {
  if (Name() == "Bed Erodibility") return CInputValueValues::kErodibilityMode;
  if (Parent() == "Layer Sample") return CInputValueValues::kBedSampleMode;
  if (nodeTypesAllowed && NodeTypesShown()) return CInputValueValues::kNodeTypeMode;
  return CInputValueValues::kNumberMode;
}

CVariable* CInitialConditionEdit::DisplayedValues() const {
  CDataSet* data = CEditedCase::Of(m_context).dataSet;
  if (!data) return nullptr;
  if (CVariable* variable = data->PeekVariable(Name())) return variable;
  // Only a component of that very name: the field's lookup by name falls back to its first.
  CField* field = data->PeekField(Parent());
  for (int c = 0; field && c < field->GetComponentCount(); ++c)
    if (field->GetComponent(c)->GetName() == Name()) return field->GetComponent(c);
  return nullptr;
}

CPlotLayer* CInitialConditionEdit::Layer() const {
  return m_context.scene ? m_context.scene->GetCurrentPlotLayer() : nullptr;
}

CMeshBlock* CInitialConditionEdit::Mesh() const {
  if (!m_context.settings || !m_context.settings->dataLoaded) return nullptr;
  return CEditedCase::Of(m_context).mesh;
}

// Compares pointers, not names: the layer writes into the variable it is bound to, so if another
// array were displayed the snapshots would be taken from an array the edit does not touch.
CVariable* CInitialConditionEdit::EditedValues() const {
  CPlotLayer* layer = Layer();
  CVariable* values = DisplayedValues();
  if (!layer || !values || layer->GetVariable() != values) return nullptr;
  return values;
}

void CInitialConditionEdit::CopyRangeToVariable() const {
  // A value found as a field component takes the range as well: the legend reads it there.
  if (CVariable* values = DisplayedValues())
    values->SetRange(Layer()->GetDisplayMin(), Layer()->GetDisplayMax());
}

bool CInitialConditionEdit::SetBlock(const CNodeBlock& block, int op, double value) {
  CMeshBlock* mesh = Mesh();
  if (!mesh || !Layer() || !InMesh(*mesh, block)) return false;
  // Node types live in the mesh's nodes, so they branch off before a variable array is required.
  if (NodeTypesShown()) return SetNodeTypes(block, value);
  CVariable* values = EditedValues();
  if (!values) return false;
  CUndoRecord* record = m_history.OpenEdit(Kind::kValuesInBlock);
  if (!record) return false;
  RecordBefore(*record, *values);
  CPlotLayer& layer = *Layer();
  // The layer counts grid lines from 1, the block from 0: i 0..4 is passed as 1..5.
  layer.SetSelectedBlock(block.i1 + 1, block.i2 + 1, block.j1 + 1, block.j2 + 1);
  layer.ModifyBlockValues(op, value);
  record->SetValuesAfter(values->GetValues().data(), static_cast<int>(values->GetValues().size()),
                         Name(), Parent());
  CopyRangeToVariable();
  m_history.SaveNodeStringsAfterValueEdit();
  return true;
}

// Relies on SetBlock() having checked the mesh, the layer and the block; it dereferences the first
// two without a test of its own.
bool CInitialConditionEdit::SetNodeTypes(const CNodeBlock& block, double value) {
  CMeshBlock& mesh = *Mesh();
  CUndoRecord* record = m_history.OpenEdit(Kind::kNodeTypes);
  if (!record) return false;
  record->SetNodesBefore(mesh.Nodes().data(), mesh.LayerNodeCount());
  // The cast drops the fraction, so an entered 2.9 sets code 2.
  mesh.SetNodeCodeInRange(block.i1, block.j1, block.i2, block.j2, static_cast<int>(value));
  record->SetNodesAfter(mesh.Nodes().data(), mesh.LayerNodeCount());
  Layer()->SetCells(&mesh.cells, mesh.cellCount);
  m_history.SaveNodeStringsAfterEdit();
  return true;
}

bool CInitialConditionEdit::SetInPolygon(int op, double value, bool closing) {
  CPlotLayer* layer = Layer();
  CVariable* values = EditedValues();
  if (!Mesh() || !layer || !values || !layer->GetPolygons().GetCurrent()) return false;
  CUndoRecord* record = m_history.OpenEdit(Kind::kValuesInPolygon);
  if (!record) return false;
  RecordBefore(*record, *values);
  layer->MarkNodesInPolygon(op, value);
  if (!closing) layer->Style().markedNodes = 0;
  record->SetValuesAfter(values->GetValues().data(), static_cast<int>(values->GetValues().size()),
                         Name(), Parent());
  if (closing) CopyRangeToVariable();
  m_history.SaveNodeStringsAfterValueEdit();
  return true;
}

bool CInitialConditionEdit::Interpolate(const CNodeBlock& block, int direction) {
  CMeshBlock* mesh = Mesh();
  CVariable* values = EditedValues();
  if (!mesh || !values || !InMesh(*mesh, block)) return false;
  CUndoRecord* record = m_history.OpenEdit(Kind::kValuesInBlock);
  if (!record) return false;
  RecordBefore(*record, *values);
  // EditedValues() is null without a layer, so the layer is known to exist here.
  CPlotLayer& layer = *Layer();
  layer.SetSelectedBlock(block.i1 + 1, block.i2 + 1, block.j1 + 1, block.j2 + 1);
  layer.InterpolateBlockValues(direction);
  record->SetValuesAfter(values->GetValues().data(), static_cast<int>(values->GetValues().size()),
                         Name(), Parent());
  m_history.SaveNodeStringsAfterValueEdit();
  return true;
}
