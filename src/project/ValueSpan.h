#pragma once
// The least and greatest values one pass stored into a variable, and where they went. Storing
// those two again with SetValue widens the variable's ranges as storing every value with it
// would have, so that a pass can write its values in place and widen once.

#include <cstdint>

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
