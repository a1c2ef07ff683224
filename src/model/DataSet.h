#pragma once
// A named container of values over one mesh or in time: a list of variables and a list of
// fields. A time series is a pair of variables in one data set, the values and their times
// ("WQTEMP" and "WQTEMPTIME", "WINDTIME" and "WIND_U").
//
// Adding costs constant time however long the lists are (loaders add tens of thousands of
// series), and so do the key tests and the Peek lookups of a name or id that one item holds.

#include <string>
#include <vector>

#include "model/Field.h"
#include "model/IndexedNamedList.h"
#include "model/NamedList.h"
#include "model/Variable.h"

class CDataSet : public CNamedItem {
 public:
  CDataSet() : CNamedItem(std::string(), -1) {}
  CDataSet(const std::string& name, int id) : CNamedItem(name, id) {}
  CDataSet(const std::string& name, int id, int ni, int nj, int nk) { SetUp(name, id, ni, nj, nk); }
  CDataSet(const CDataSet&) = delete;
  CDataSet& operator=(const CDataSet&) = delete;

  void SetUp(const std::string& name, int id, int ni, int nj, int nk);

  // Refused (0) when the list is not empty and both the name and the id are taken: the
  // variable of that name then keeps its values but both its ranges start empty again.
  int AddVariable(const std::string& name, int id, int ni, int nj, int nk);
  // The same with the node values filled elsewhere (CVariable::SetUp); refused, they are
  // dropped.
  int AddVariable(const std::string& name, int id, int ni, int nj, int nk,
                  CVariable::Values values);
  int AddSeriesVariable(const std::string& name, int id, int n);
  // Nothing (0) for no components; refused (0, the field there unchanged) when both keys
  // are taken.
  int AddField(const std::string& name, int id, int componentCount, int ni, int nj, int nk);
  int AddSeriesField(const std::string& name, int id, int componentCount, int n);

  int IsVariableNameUnused(const std::string& name) const { return m_variables.IsNameUnused(name); }
  int IsVariableIdUnused(int id) const { return m_variables.IsIdUnused(id); }
  int FindVariableByName(const std::string& name) { return m_variables.FindByName(name); }
  int FindVariableById(int id) { return m_variables.FindById(id); }
  CVariable* GetVariable(const std::string& name) { return m_variables.GetByName(name); }
  CVariable* GetVariableById(int id) { return m_variables.GetById(id); }
  // The first variable from the head with that name or id, the order left alone.
  CVariable* PeekVariable(const std::string& name) const { return m_variables.PeekByName(name); }
  CVariable* PeekVariableById(int id) const { return m_variables.PeekById(id); }
  int RemoveVariableByName(const std::string& name);
  int RemoveVariableById(int id);
  // This very variable (or field) takes a new name and id; 0 when the set does not hold it.
  int RekeyVariable(const CVariable* variable, const std::string& name, int id) {
    return m_variables.Rekey(variable, name, id);
  }
  int RekeyField(const CField* field, const std::string& name, int id) {
    return m_fields.Rekey(field, name, id);
  }

  int IsFieldNameUnused(const std::string& name) const { return m_fields.IsNameUnused(name); }
  int IsFieldIdUnused(int id) const { return m_fields.IsIdUnused(id); }
  int FindFieldByName(const std::string& name) { return m_fields.FindByName(name); }
  int FindFieldById(int id) { return m_fields.FindById(id); }
  CField* GetField(const std::string& name) { return m_fields.GetByName(name); }
  CField* GetFieldById(int id) { return m_fields.GetById(id); }
  CField* PeekField(const std::string& name) const { return m_fields.PeekByName(name); }
  CField* PeekFieldById(int id) const { return m_fields.PeekById(id); }
  int RemoveFieldByName(const std::string& name);
  int RemoveFieldById(int id);

  void Clear();
  // Every variable and field of the other set, added in its walking order (so the copy's
  // lists run the other way round). The set's own name, id and dimensions stay.
  CDataSet& CopyFrom(const CDataSet& other);

  // Applied to every variable, then to every field.
  void InsertILine(int i, double fraction);
  void DeleteILine(int i);
  void InsertJLine(int j, double fraction);
  void DeleteJLine(int j);
  void PrependRows(int n);
  void AppendRows(int n);

  int GetNI() const { return m_ni; }
  int GetNJ() const { return m_nj; }
  int GetNK() const { return m_nk; }
  int GetValueCount() const { return m_valueCount; }
  int GetVariableCount() const { return m_variables.GetCount(); }
  int GetFieldCount() const { return m_fields.GetCount(); }
  CVariable* GetVariableHead() const { return m_variables.GetHead(); }
  CField* GetFieldHead() const { return m_fields.GetHead(); }
  // Walked from the head.
  const CIndexedNamedList<CVariable>& Variables() const { return m_variables; }
  const CIndexedNamedList<CField>& Fields() const { return m_fields; }
  // The lists in their order after the last add or remove (finds do not reorder these), head
  // first; made when asked for.
  std::vector<CVariable*> VariableIndex() const { return m_variables.Index(); }
  std::vector<CField*> FieldIndex() const { return m_fields.Index(); }

 private:
  void SetDimensions(int ni, int nj, int nk);
  template <typename Operation>
  void ForEachItem(Operation operation);

  int m_ni = 0, m_nj = 0, m_nk = 0;
  int m_valueCount = 0;
  CIndexedNamedList<CVariable> m_variables;
  CIndexedNamedList<CField> m_fields;
};
