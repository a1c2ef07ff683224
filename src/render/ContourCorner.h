#pragma once
// A triangle corner as the contour bands and lines take it: its position (already reduced by the
// coordinate origin), its value and the value's fixed-point form from CContourBands::K, which
// the layer computes once per node rather than once per triangle corner.

#include <cstdint>

struct ContourCorner {
  double x = 0.0, y = 0.0, z = 0.0;
  double value = 0.0;
  std::int64_t k = 0;
};
