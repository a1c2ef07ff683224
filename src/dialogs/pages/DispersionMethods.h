#pragma once
// The two ways of computing dispersion that the water-quality and chemical sheets offer; a
// method is its entry's index.

#include <array>

inline const std::array<const char*, 2>& DispersionMethodEntries() {
  static const std::array<const char*, 2> entries = {"No Transformation", "Holly's Transformation"};
  return entries;
}
