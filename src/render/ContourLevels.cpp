#include "render/ContourLevels.h"

#include <cmath>
#include <limits>

bool ContourLevels::HasLevels() const { return count >= 1 && std::isfinite(interval); }

ContourLevels ComputeContourLevels(double displayMin, double displayMax, int rangeMode,
                                   double& interval, int& levelCount) {
  const double range = displayMax - displayMin;
  if (rangeMode == 0) {
    if (levelCount >= 2) interval = range / (levelCount - 1);
  } else if (interval > 0.0 && std::isfinite(interval)) {
    const double count = std::trunc(range / interval) + 1.0;
    // A count that is not a number fails both tests and the stored one stays.
    if (count >= double(std::numeric_limits<int>::min()) &&
        count <= double(std::numeric_limits<int>::max()))
      levelCount = static_cast<int>(count);
  }
  return {displayMin, interval, levelCount};
}
