/*
 * Manages the variables and fields of a data set as two named lists, along with the set's own
 * dimensions. The add methods take over the given size, offer a new item to its list and give it
 * its storage only after it is accepted, returning 1, or 0 on refusal. Grid line and row edits go
 * through ForEachItem, so that variables and fields change shape together.
 */
#include "model/DataSet.h"

#include <memory>
#include <utility>

void CDataSet::SetUp(const std::string& name, int id, int ni, int nj, int nk) {
  SetName(name);
  SetId(id);
  SetDimensions(ni, nj, nk);
}

void CDataSet::SetDimensions(int ni, int nj, int nk) {
  m_ni = ni;
  m_nj = nj;
  m_nk = nk;
  // A plain int product, 150 for 10 x 5 x 3; the dimensions must be small enough for it to fit.
  m_valueCount = ni * nj * nk;
}

int CDataSet::AddVariable(const std::string& name, int id, int ni, int nj, int nk) {
  // This comes before the add, so the set takes on the new dimensions even when the variable is
  // then refused.
  SetDimensions(ni, nj, nk);
  auto variable = std::make_unique<CVariable>(name, id);
  CVariable* added = m_variables.Add(std::move(variable));
  if (!added) {
    // A refusal means that name and id are both taken, so the lookup by name does find a variable.
    // Its id may differ from the one given, as another variable can hold that id.
    m_variables.PeekByName(name)->ResetRanges();
    return 0;
  }
  added->SetUp(name, id, ni, nj, nk);
  return 1;
}

int CDataSet::AddVariable(const std::string& name, int id, int ni, int nj, int nk,
                          CVariable::Values values) {
  SetDimensions(ni, nj, nk);
  CVariable* added = m_variables.Add(std::make_unique<CVariable>(name, id));
  // On refusal the values passed in are not used; the variable already there only has its ranges
  // reset.
  if (!added) {
    m_variables.PeekByName(name)->ResetRanges();
    return 0;
  }
  added->SetUp(name, id, ni, nj, nk, std::move(values));
  return 1;
}

int CDataSet::AddSeriesVariable(const std::string& name, int id, int n) {
  // A series has just a length, so the set's NI, NJ and NK keep their earlier values.
  m_valueCount = n;
  CVariable* added = m_variables.Add(std::make_unique<CVariable>(name, id));
  if (!added) {
    m_variables.PeekByName(name)->ResetRanges();
    return 0;
  }
  added->SetUpSeries(name, id, n);
  return 1;
}

int CDataSet::AddField(const std::string& name, int id, int componentCount, int ni, int nj,
                       int nk) {
  // Checked first, so that a field without components leaves the dimensions untouched as well.
  if (componentCount == 0) return 0;
  SetDimensions(ni, nj, nk);
  CField* added = m_fields.Add(std::make_unique<CField>(name, id));
  if (!added) return 0;
  added->SetUp(name, id, componentCount, ni, nj, nk);
  return 1;
}

int CDataSet::AddSeriesField(const std::string& name, int id, int componentCount, int n) {
  if (componentCount == 0) return 0;
  m_valueCount = n;
  CField* added = m_fields.Add(std::make_unique<CField>(name, id));
  if (!added) return 0;
  added->SetUpSeries(name, id, componentCount, n);
  return 1;
}

int CDataSet::RemoveVariableByName(const std::string& name) {
  return m_variables.RemoveByName(name);
}

int CDataSet::RemoveVariableById(int id) { return m_variables.RemoveById(id); }

int CDataSet::RemoveFieldByName(const std::string& name) { return m_fields.RemoveByName(name); }

int CDataSet::RemoveFieldById(int id) { return m_fields.RemoveById(id); }

void CDataSet::Clear() {
  m_variables.Clear();
  m_fields.Clear();
}

CDataSet& CDataSet::CopyFrom(const CDataSet& other) {
  // Copying a set onto itself would clear what it is about to copy.
  if (&other == this) return *this;
  // Clears only when there is something to copy: an empty source leaves the items of this set in
  // place.
  if (!other.m_variables.IsEmpty() || !other.m_fields.IsEmpty()) Clear();
  for (const auto& source : other.m_variables) {
    // The copy goes to the list head, which is the new variable only if the add succeeded; after a
    // refusal the head would be some other variable.
    if (AddVariable(source->GetName(), source->GetId(), source->GetNI(), source->GetNJ(),
                    source->GetNK()))
      GetVariableHead()->CopyFrom(*source);
  }
  for (const auto& source : other.m_fields) {
    if (AddField(source->GetName(), source->GetId(), source->GetComponentCount(), source->GetNI(),
                 source->GetNJ(), source->GetNK()))
      GetFieldHead()->CopyFrom(*source);
  }
  return *this;
}

// The operation is called with CVariable and CField objects alike, so callers pass a lambda taking
// auto&, and both classes must offer the method it calls.
template <typename Operation>
void CDataSet::ForEachItem(Operation operation) {
  for (const auto& variable : m_variables) operation(*variable);
  for (const auto& field : m_fields) operation(*field);
}

void CDataSet::InsertILine(int i, double fraction) {
  ForEachItem([&](auto& item) { item.InsertILine(i, fraction); });
}
void CDataSet::DeleteILine(int i) {
  ForEachItem([&](auto& item) { item.DeleteILine(i); });
}
void CDataSet::InsertJLine(int j, double fraction) {
  ForEachItem([&](auto& item) { item.InsertJLine(j, fraction); });
}
void CDataSet::DeleteJLine(int j) {
  ForEachItem([&](auto& item) { item.DeleteJLine(j); });
}
void CDataSet::PrependRows(int n) {
  ForEachItem([&](auto& item) { item.PrependRows(n); });
}
void CDataSet::AppendRows(int n) {
  ForEachItem([&](auto& item) { item.AppendRows(n); });
}
