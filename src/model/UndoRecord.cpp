/*
 * Stores separate copies of the values, mesh nodes and data sets on either side of an edit, so the
 * record no longer needs the caller's arrays. The setters are independent: one side may stay
 * empty, and a repeated call replaces what the earlier one stored.
 */
#include "model/UndoRecord.h"

#include "model/DataSet.h"

namespace {

std::vector<CMeshNode> CopyNodes(const CMeshNode* nodes, int count) {
  std::vector<CMeshNode> copy(static_cast<std::size_t>(count));
  // Callers have already turned away counts below 1; a negative one would become a huge size in
  // the cast above.
  for (int n = 0; n < count; ++n) copy[n].CopyFrom(nodes[n]);
  return copy;
}

std::unique_ptr<CDataSet> CopyDataSet(const CDataSet& source) {
  auto copy = std::make_unique<CDataSet>();
  copy->CopyFrom(source);
  return copy;
}

}  // namespace

CUndoRecord::CUndoRecord() : CNamedItem(std::string(), -1) {}

CUndoRecord::CUndoRecord(const std::string& name, int id, int kind)
    : CNamedItem(name, id), kind(kind) {}

// Defined here because deleting the data set pointers needs the complete CDataSet, which the
// header only declares.
CUndoRecord::~CUndoRecord() = default;

void CUndoRecord::SetValuesBefore(const double* values, const int& count) {
  if (values == nullptr || count < 1) return;
  valuesBefore.assign(values, values + count);
}

void CUndoRecord::SetValuesAfter(const double* values, const int& count,
                                 const std::string& variable, const std::string& field) {
  if (values == nullptr || count < 1) return;
  countAfter = count;
  variableName = variable;
  fieldName = field;
  valuesAfter.assign(values, values + count);
}

void CUndoRecord::SetNodesBefore(const CMeshNode* nodes, const int& count) {
  if (nodes == nullptr || count < 1) return;
  countNodesBefore = count;
  nodesBefore = CopyNodes(nodes, count);
}

void CUndoRecord::SetNodesAfter(const CMeshNode* nodes, const int& count) {
  if (nodes == nullptr || count < 1) return;
  // SetValuesAfter writes this count too, so the later call decides it.
  countAfter = count;
  nodesAfter = CopyNodes(nodes, count);
}

void CUndoRecord::SetDataSetBefore(const CDataSet& dataSet) {
  dataSetBefore = CopyDataSet(dataSet);
}

void CUndoRecord::SetDataSetAfter(const CDataSet& dataSet) { dataSetAfter = CopyDataSet(dataSet); }
