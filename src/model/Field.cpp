/*
 * Keeps a field's component variables in step: setup, copying and grid edits are passed on to each
 * component in turn. The grid edits go through ForEachComponent, which afterwards takes the
 * field's NI and NJ from the first component.
 */
#include "model/Field.h"

#include <algorithm>

void CField::SetUp(const std::string& name, int id, int componentCount, int ni, int nj, int nk) {
  m_ni = ni;
  m_nj = nj;
  m_nk = nk;
  SetName(name);
  // A negative count is treated as 0. Earlier components are replaced, so none of their values
  // survive a new setup.
  m_components.assign(static_cast<std::size_t>(std::max(componentCount, 0)), CVariable());
  for (int c = 0; c < GetComponentCount(); ++c) m_components[c].SetUp(name, c, ni, nj, nk);
  SetId(id);
}

void CField::SetUpSeries(const std::string& name, int id, int componentCount, int n) {
  SetName(name);
  m_components.assign(static_cast<std::size_t>(std::max(componentCount, 0)), CVariable());
  for (int c = 0; c < GetComponentCount(); ++c) m_components[c].SetUpSeries(name, c, n);
  m_count = n;
  SetId(id);
}

void CField::CopyFrom(const CField& other) {
  // Copying onto itself would blank the components before they are read.
  if (&other == this) return;
  m_ni = other.m_ni;
  m_nj = other.m_nj;
  m_nk = other.m_nk;
  m_components.assign(other.m_components.size(), CVariable());
  for (std::size_t c = 0; c < m_components.size(); ++c)
    m_components[c].CopyFrom(other.m_components[c]);
}

CVariable* CField::GetComponent(const std::string& name) {
  if (m_components.empty()) return nullptr;
  // The loop does not stop at a match, so the last one wins. SetUp gives all components the
  // field's name, so looking that name up in a field of three returns component 2.
  CVariable* found = &m_components.front();
  for (CVariable& component : m_components)
    if (component.GetName() == name) found = &component;
  return found;
}

CVariable* CField::GetComponent(int index) {
  if (index < 0 || index >= GetComponentCount()) return nullptr;
  return &m_components[index];
}

template <typename Operation>
void CField::ForEachComponent(Operation operation) {
  // Without components there is no size to read back, so the dimensions stay as they are.
  if (m_components.empty()) return;
  for (CVariable& component : m_components) operation(component);
  // The field's own dimensions follow its components, so a later copy of it stays in step.
  m_ni = m_components.front().GetNI();
  m_nj = m_components.front().GetNJ();
}

void CField::InsertILine(int i, double fraction) {
  ForEachComponent([&](CVariable& v) { v.InsertILine(i, fraction); });
}
void CField::DeleteILine(int i) {
  ForEachComponent([&](CVariable& v) { v.DeleteILine(i); });
}
void CField::InsertJLine(int j, double fraction) {
  ForEachComponent([&](CVariable& v) { v.InsertJLine(j, fraction); });
}
void CField::DeleteJLine(int j) {
  ForEachComponent([&](CVariable& v) { v.DeleteJLine(j); });
}
void CField::PrependRows(int n) {
  ForEachComponent([&](CVariable& v) { v.PrependRows(n); });
}
void CField::AppendRows(int n) {
  ForEachComponent([&](CVariable& v) { v.AppendRows(n); });
}
