/*
 * Turns a series count into a palette index: 14 gives 14, 15 gives 1, 28 gives 0.
 */
#include "view/SeriesPalette.h"

int SeriesColorIndex(int seriesCount) {
  constexpr int kLast = kSeriesColorCount - 1;
  if (seriesCount < 0) return 0;
  return seriesCount <= kLast ? seriesCount : seriesCount % kLast;
}
