/*
 * Completes the pair of level count and interval from whichever one the range mode takes as given,
 * and caps the count.
 */
#include "render/ContourLevels.h"

#include <algorithm>
#include <cmath>
#include <limits>

bool ContourLevels::HasLevels() const { return count >= 1 && std::isfinite(interval); }

ContourLevels ComputeContourLevels(double displayMin, double displayMax, int rangeMode,
                                   double& interval, int& levelCount) {
  const double range = displayMax - displayMin;
  if (rangeMode != 0 && interval > 0.0 && std::isfinite(interval)) {
    // A range of 10 at interval 3 gives 3 + 1 = 4 levels, the last at 9 above the minimum.
    const double count = std::trunc(range / interval) + 1.0;
    // A count that is not a number fails every test and the stored one stays.
    if (std::isfinite(count) && count > kMostContourLevels) {
      levelCount = kMostContourLevels;
      interval = range / (kMostContourLevels - 1);
    } else if (count >= double(std::numeric_limits<int>::min()) && count <= kMostContourLevels) {
      levelCount = static_cast<int>(count);
    }
  }
  // Capped before the interval is derived, so that the interval matches the reduced count.
  levelCount = std::min(levelCount, kMostContourLevels);
  if (rangeMode == 0 && levelCount >= 2) interval = range / (levelCount - 1);
  return {displayMin, interval, levelCount};
}
