#include "model/PointInPolygon.h"

int IsPointInPolygon(int count, double x, double y, const double* xs, const double* ys) {
  if (count < 1 || !xs || !ys) return 0;
  bool inside = false;
  for (int k = 0, previous = count - 1; k < count; previous = k++) {
    // An edge counts when it straddles the horizontal through y (half-open in y, so a corner
    // on that line is counted once) and crosses it to the right of x.
    if ((ys[k] > y) == (ys[previous] > y)) continue;
    const double crossX = xs[k] + (y - ys[k]) * (xs[previous] - xs[k]) / (ys[previous] - ys[k]);
    if (x < crossX) inside = !inside;
  }
  return inside ? 1 : 0;
}
