#pragma once
// Node ranges as GoogleTest prints them when an expectation fails.

#include <ostream>

#include "formats/NodeRangeFields.h"

inline void PrintTo(const NodeRange& range, std::ostream* out) {
  *out << "I " << range.I1 << ".." << range.I2 << ", J " << range.J1 << ".." << range.J2;
}
