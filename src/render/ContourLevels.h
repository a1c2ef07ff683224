#pragma once
// The contour levels of a plot layer: equally spaced from the display minimum, set either by
// their number (range mode 0, the interval follows) or by their interval (range mode 1, the
// number follows). The contour bands and lines, the legend and the contour labels share them.

struct ContourLevels {
  double minimum = 0.0;
  double interval = 0.0;
  int count = 0;

  double Level(int n) const { return minimum + n * interval; }
  // Without a level or with an interval that is not a number, nothing can be drawn or labelled.
  bool HasLevels() const;
};

// The most levels a layer draws. The band colour table holds one colour per band, and the ramp
// has about a thousand colours a screen can tell apart, so more bands would only look alike
// while the table and the legend grew with the number.
constexpr int kMostContourLevels = 1000;

// Derives the interval (mode 0) or the number of levels (any other mode) from the display range
// and writes it back, as the layer stores it. Where the other value cannot be derived (fewer than
// two levels, an interval that is not positive and finite, or a number of levels that is not
// finite) the stored value is kept. Never more than kMostContourLevels levels: a stored number
// beyond it becomes it, and an interval too fine for it widens to spread that many over the
// range.
ContourLevels ComputeContourLevels(double displayMin, double displayMax, int rangeMode,
                                   double& interval, int& levelCount);
