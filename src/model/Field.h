#pragma once
// Several values per node (or per time ordinate): one component variable each, for example
// one per bed layer.

#include <string>
#include <vector>

#include "model/NamedList.h"
#include "model/Variable.h"

class CField : public CNamedItem {
 public:
  CField() : CNamedItem("Field", -1) {}
  CField(const std::string& name, int id) : CNamedItem(name, id) {}

  // componentCount components, each named after the field, numbered 0, 1, ... and holding
  // NI x NJ x NK zeros.
  void SetUp(const std::string& name, int id, int componentCount, int ni, int nj, int nk);
  void SetUpSeries(const std::string& name, int id, int componentCount, int n);
  void SetIdNumber(int id) { SetId(id); }
  void SetDescription(const std::string& description) { m_description = description; }

  // Dimensions and components of the other field; name and id stay.
  void CopyFrom(const CField& other);

  // The last component of that name; the first component when none has it; null when the
  // field has no components.
  CVariable* GetComponent(const std::string& name);
  CVariable* GetComponent(int index);
  int GetComponentCount() const { return static_cast<int>(m_components.size()); }

  void InsertILine(int i, double fraction);
  void DeleteILine(int i);
  void InsertJLine(int j, double fraction);
  void DeleteJLine(int j);
  void PrependRows(int n);
  void AppendRows(int n);

  const std::string& GetDescription() const { return m_description; }
  int GetNI() const { return m_ni; }
  int GetNJ() const { return m_nj; }
  int GetNK() const { return m_nk; }
  int GetCount() const { return m_count; }

 private:
  template <typename Operation>
  void ForEachComponent(Operation operation);

  std::string m_description;
  int m_ni = 0, m_nj = 0, m_nk = 0;
  int m_count = 0;
  std::vector<CVariable> m_components;
};
