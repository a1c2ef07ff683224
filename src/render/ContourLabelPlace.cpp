#include "render/ContourLabelPlace.h"

#include <algorithm>
#include <cmath>

#include "render/ContourLevels.h"

namespace {

constexpr double kAtCorner = 1e-10;
constexpr double kNoLevel = 1e20;
// 180 / 3.14, not 180 / pi: labels are turned as they always have been, about 0.05 % more than
// the line.
constexpr double kDegreesPerRadian = 57.324840764331206;

double ValueAt(const Vertex3 corners[4], const double values[4], double x, double y) {
  double weighted = 0.0, weights = 0.0;
  for (int m = 0; m < 4; ++m) {
    const double distance = std::hypot(x - corners[m].x, y - corners[m].y);
    if (distance < kAtCorner) return values[m];
    weighted += values[m] / distance;
    weights += 1.0 / distance;
  }
  return weighted / weights;
}

// The level nearest to the value, the lower one of two equally near. The levels rise (or fall)
// with their index, so the nearest is beside the value's own index; only those few are compared,
// in rising index order as a scan of every level would.
bool NearestLevel(const ContourLevels& levels, double value, double& nearest) {
  const int last = levels.count - 1;
  int from = 0, to = last;
  if (levels.interval != 0.0) {
    const double index = (value - levels.minimum) / levels.interval;
    if (std::isnan(index)) return false;
    from = static_cast<int>(std::clamp(std::floor(index) - 1.0, 0.0, double(last)));
    to = static_cast<int>(std::clamp(std::ceil(index) + 1.0, 0.0, double(last)));
  } else {
    to = 0;  // every level is the minimum
  }
  double best = kNoLevel;
  bool found = false;
  for (int n = from; n <= to; ++n) {
    const double distance = std::fabs(levels.Level(n) - value);
    if (distance < best) {
      best = distance;
      nearest = levels.Level(n);
      found = true;
    }
  }
  return found;
}

Vertex3 OnEdge(const Vertex3& a, const Vertex3& b, double fa, double fb, double level) {
  const double t = (fa - level) / (fa - fb);
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

}  // namespace

int PlaceContourLabel(const Vertex3 corners[4], const double values[4], double x, double y,
                      double displayMin, double displayMax, int rangeMode, double& interval,
                      int& levelCount, double& level, double& angle, double& labelX, double& labelY,
                      double& labelZ) {
  const double value = ValueAt(corners, values, x, y);
  const ContourLevels levels =
      ComputeContourLevels(displayMin, displayMax, rangeMode, interval, levelCount);
  if (!levels.HasLevels()) return 0;
  double nearest = 0.0;
  if (!NearestLevel(levels, value, nearest)) return 0;
  level = nearest;

  bool above[4];
  for (int m = 0; m < 4; ++m) {
    // A corner on the level (or one without a value) is on neither side: no label.
    if (!(values[m] > nearest) && !(values[m] < nearest)) return 0;
    above[m] = values[m] > nearest;
  }
  // Edges e01, e12, e23, e30: edge m runs from corner m to corner m + 1.
  int crossed[4], crossings = 0;
  for (int m = 0; m < 4; ++m)
    if (above[m] != above[(m + 1) % 4]) crossed[crossings++] = m;
  if (crossings == 0) return 0;
  int edgeP = crossed[0], edgeQ = crossed[1];
  if (crossings == 4) {
    edgeP = 0;
    edgeQ = above[0] ? 3 : 1;
  }
  const auto crossing = [&](int edge) {
    const int from = edge, to = (edge + 1) % 4;
    return OnEdge(corners[from], corners[to], values[from], values[to], nearest);
  };
  const Vertex3 p = crossing(edgeP);
  const Vertex3 q = crossing(edgeQ);
  labelX = p.x;
  labelY = p.y;
  labelZ = p.z;
  angle = std::atan2(p.y - q.y, p.x - q.x) * kDegreesPerRadian + 180.0;
  return 1;
}
