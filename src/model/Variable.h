#pragma once
// One value per node of a mesh (I fastest, then J, then the layer) or one value per time
// ordinate of a series. Variables are the items of a data set's variable list and the
// components of a field.

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/LargeArrays.h"
#include "model/NamedList.h"
#include "model/Revision.h"

class CVariable : public CNamedItem {
 public:
  using Values = LargeVector<double>;

  static constexpr double kEmptyMin = 1e20;
  static constexpr double kEmptyMax = -1e20;

  CVariable() : CNamedItem(std::string(), -1) {}
  CVariable(const std::string& name, int id) : CNamedItem(name, id) {}

  // Node values: NI x NJ x NK zeros. The ranges are left as they are. Values that need new
  // memory are written only when they are first used, so a variable nobody reads (the default
  // bed of a large mesh) costs none; values that fit the memory held are zeroed in place.
  void SetUp(const std::string& name, int id, int ni, int nj, int nk);
  // The same with node values filled elsewhere, taken whole when there are NI x NJ x NK of
  // them (else zeros): a loader that fills its arrays first gives them over without a copy.
  void SetUp(const std::string& name, int id, int ni, int nj, int nk, Values values);
  // Both ranges become the least and greatest of the values, as storing each value with
  // SetValue would have made them.
  void RecomputeRanges();
  // Gives the node values away and keeps none, so that a loader replacing this variable may
  // fill their memory anew instead of asking the system for more.
  Values TakeValues();
  // A series of n zeros; both ranges start empty.
  void SetUpSeries(const std::string& name, int id, int n);

  // Stores one value and widens both ranges by it; an index outside the values is ignored.
  void SetValue(int index, double value) {
    if (index < 0 || static_cast<std::size_t>(index) >= Written().size()) return;
    m_values[static_cast<std::size_t>(index)] = value;
    WidenRanges(value, value);
    m_revision.Raise();
  }
  // Stores one value without widening the ranges, for the plot layer's block operations (they
  // widen only the layer's display range); an index outside the values is ignored.
  void WriteValueInPlace(int index, double value) {
    if (index < 0 || static_cast<std::size_t>(index) >= Written().size()) return;
    m_values[static_cast<std::size_t>(index)] = value;
    m_revision.Raise();
  }
  // The node values for a loader that stores whole arrays in place (from threads of its own,
  // each over other nodes) and then widens the ranges once with WidenRangesBy: what it stores
  // counts as changed, since the revision is raised here, before the stores.
  std::span<double> ValuesInPlace() {
    m_revision.Raise();
    Values& values = Written();
    return {values.data(), values.size()};
  }
  // Both ranges widened as storing the values from min to max with SetValue would widen them.
  void WidenRangesBy(double min, double max) {
    WidenRanges(min, max);
    m_revision.Raise();
  }
  // Stores value at every index whose flag is set (an index past the values is ignored) and
  // widens both ranges by it when it was stored anywhere.
  void SetValueWhere(std::span<const std::uint8_t> where, double value);
  // The same, kept with values not yet written until they are (the flags are shared, not
  // copied); a variable whose values are written stores it at once.
  void SetValueWhere(std::shared_ptr<const std::vector<std::uint8_t>> where, double value);
  // A copy of the n values with both ranges recomputed over them; nothing for null or n < 1.
  void SetValues(const double* values, int n);
  // The second range.
  void SetRange(double min, double max);
  // The value range, as the results readers set it to the range over a whole file or history.
  void SetXYPair(double min, double max);
  void SetRangeMax(double max) {
    m_rangeMax = max;
    m_revision.Raise();
  }
  void ResetRanges();
  void SetTime(double time) { m_time = time; }
  void SetSourceName(const std::string& sourceName) { m_sourceName = sourceName; }
  // The loaders keep the range as loaded once a variable is filled.
  void KeepInitialRange();
  // The range kept from loading, set anew when a history is to be shown on one fixed range.
  void SetInitialRange(double min, double max);

  // Dimensions and values of the other variable, ranges recomputed; name, id, source name
  // and time stay.
  void CopyFrom(const CVariable& other);

  // Grid-line operations on node values; each keeps the values before it in previousValues.
  // An index without the neighbours the operation needs changes nothing.
  void InsertILine(int i, double fraction);
  void DeleteILine(int i);
  void InsertJLine(int j, double fraction);
  void DeleteJLine(int j);
  void PrependRows(int n);
  void AppendRows(int n);

  int GetNI() const { return m_ni; }
  int GetNJ() const { return m_nj; }
  int GetNK() const { return m_nk; }
  int GetCount() const { return m_count; }
  double GetValue(int index) const { return Written()[index]; }
  const Values& GetValues() const { return Written(); }
  const Values& GetPreviousValues() const { return m_previousValues; }
  double GetValueMin() const { return m_valueMin; }
  double GetValueMax() const { return m_valueMax; }
  double GetRangeMin() const { return m_rangeMin; }
  double GetRangeMax() const { return m_rangeMax; }
  double GetInitialMin() const { return m_initialMin; }
  double GetInitialMax() const { return m_initialMax; }
  double GetTime() const { return m_time; }
  const std::string& GetSourceName() const { return m_sourceName; }
  // Raised by every change of the dimensions, values or ranges: what a drawing cache compares.
  std::uint64_t Revision() const { return m_revision.Value(); }
  // Which variable this is, for as long as the process runs: no other variable, earlier or
  // later, copy or assigned-to, ever has the same one. What a binding compares, since a freed
  // variable's address is soon reused.
  std::uint64_t Serial() const { return m_serial.Value(); }

 private:
  // Values set up but not yet written: their count and the flagged values stored since, in
  // order, over zeros.
  struct PendingFill {
    std::shared_ptr<const std::vector<std::uint8_t>> where;
    double value = 0.0;
  };
  struct PendingValues {
    std::size_t count = 0;
    std::vector<PendingFill> fills;
  };

  // The values, written first when they are still pending. A read writes them, so a variable
  // is read from one thread at a time (as every variable is).
  const Values& Written() const {
    if (m_pending) [[unlikely]]
      WritePending();
    return m_values;
  }
  Values& Written() {
    if (m_pending) [[unlikely]]
      WritePending();
    return m_values;
  }
  void WritePending() const;
  // Rebuilds the values on new dimensions; `value(column, row, layer)` gives each new value.
  template <typename NewValue>
  void Regrid(int ni, int nj, NewValue value);
  double Old(int column, int row, int layer) const;
  void WidenRanges(double min, double max) {
    if (max > m_valueMax) m_valueMax = max;
    if (min < m_valueMin) m_valueMin = min;
    if (max > m_rangeMax) m_rangeMax = max;
    if (min < m_rangeMin) m_rangeMin = min;
  }

  double m_valueMin = kEmptyMin, m_valueMax = kEmptyMax;
  double m_rangeMin = kEmptyMin, m_rangeMax = kEmptyMax;
  int m_ni = 0, m_nj = 0, m_nk = 0;
  int m_count = 0;
  std::string m_sourceName;
  double m_time = 0.0;
  mutable Values m_values;
  mutable std::optional<PendingValues> m_pending;
  Values m_previousValues;
  double m_initialMin = kEmptyMin, m_initialMax = kEmptyMax;
  CRevision m_revision;

  class CSerial {
   public:
    CSerial() : m_value(s_next.fetch_add(1, std::memory_order_relaxed)) {}
    CSerial(const CSerial&) : CSerial() {}
    CSerial& operator=(const CSerial&) {
      m_value = s_next.fetch_add(1, std::memory_order_relaxed);
      return *this;
    }
    std::uint64_t Value() const { return m_value; }

   private:
    static inline std::atomic<std::uint64_t> s_next{1};
    std::uint64_t m_value;
  };
  CSerial m_serial;
};

// The number of values of a series, 0 for none.
inline int SeriesLength(const CVariable* series) {
  return series ? static_cast<int>(series->GetValues().size()) : 0;
}
// Value k of a series, 0 when the series is missing or shorter.
inline double SeriesValue(const CVariable* series, int k) {
  return k >= 0 && k < SeriesLength(series) ? series->GetValue(k) : 0.0;
}
