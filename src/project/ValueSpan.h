#pragma once
// The least and greatest values one pass stored into a variable, and where they went. Storing
// those two again with SetValue widens the variable's ranges as storing every value with it
// would have, so that a pass can write its values in place and widen once.

#include <cstddef>
#include <cstdint>
#include <utility>

#include "model/Variable.h"

struct ValueSpan {
  double min = CVariable::kEmptyMin;
  double max = CVariable::kEmptyMax;
  std::uint32_t lowest = 0, highest = 0;

  bool Empty() const { return min > max; }
  void Take(std::uint32_t n, double value) {
    if (value < min) {
      min = value;
      lowest = n;
    }
    if (value > max) {
      max = value;
      highest = n;
    }
  }
  // Widens by a value of no node.
  void Widen(double value) {
    if (value < min) min = value;
    if (value > max) max = value;
  }
  void Widen(const ValueSpan& other) {
    if (other.Empty()) return;
    Widen(other.min);
    Widen(other.max);
  }
  // The pass's widening of the variable's value and second ranges.
  void WidenRangesOf(CVariable& variable) const {
    if (Empty()) return;
    variable.SetValue(static_cast<int>(lowest), min);
    variable.SetValue(static_cast<int>(highest), max);
  }
  // (min, max), or (0, 0) for a pass that stored nothing.
  double Low() const { return Empty() ? 0.0 : min; }
  double High() const { return Empty() ? 0.0 : max; }
};

// A variable's node values held out of it while a pass writes them straight into their memory,
// given back whole, without a copy, when the pass ends; name, id, time and ranges stay. Nothing
// is held for a null variable or one with fewer than nodes values (Data() is then null).
class CHeldValues {
 public:
  CHeldValues(CVariable* variable, std::size_t nodes) : m_variable(variable) {
    if (!variable || variable->GetValues().size() < nodes) {
      m_variable = nullptr;
      return;
    }
    m_ni = variable->GetNI();
    m_nj = variable->GetNJ();
    m_nk = variable->GetNK();
    m_values = variable->TakeValues();
  }
  ~CHeldValues() {
    if (m_variable)
      m_variable->SetUp(m_variable->GetName(), m_variable->GetId(), m_ni, m_nj, m_nk,
                        std::move(m_values));
  }
  CHeldValues(const CHeldValues&) = delete;
  CHeldValues& operator=(const CHeldValues&) = delete;

  double* Data() { return m_variable ? m_values.data() : nullptr; }

 private:
  CVariable* m_variable;
  CVariable::Values m_values;
  int m_ni = 0, m_nj = 0, m_nk = 0;
};
