/*
 * Thins a long point series to at most four points per plot column. ThinToColumns groups
 * neighbouring points by ColumnOf and passes each group to KeepColumn. It does not check the x
 * order itself, so callers need IsInXOrder first.
 */
#include "dialogs/GraphDecimation.h"

#include <algorithm>
#include <cmath>

bool IsInXOrder(const std::vector<SGraphPoint>& points) {
  for (std::size_t k = 1; k < points.size(); ++k)
    if (points[k].x < points[k - 1].x) return false;
  return true;
}

namespace {

int ColumnOf(double x, double xMin, double width, int columns) {
  // With 10 columns over 0 to 100, x = 25 gives column 2, while x = 100 gives 10 and is clamped to
  // 9.
  const double at = std::floor((x - xMin) / width * columns);
  return static_cast<int>(std::clamp(at, 0.0, static_cast<double>(columns - 1)));
}

// Appends the column's first, lowest, highest and last points (indices first to last), in their
// order and each once.
void KeepColumn(const std::vector<SGraphPoint>& points, std::size_t first, std::size_t last,
                std::vector<SGraphPoint>& kept) {
  std::size_t low = first, high = first;
  for (std::size_t k = first + 1; k <= last; ++k) {
    if (points[k].y < points[low].y) low = k;
    if (points[k].y > points[high].y) high = k;
  }
  std::size_t chosen[] = {first, std::min(low, high), std::max(low, high), last};
  // Starts at an index no point has; repeated indices are always neighbours in chosen, so
  // comparing with the previous one suffices.
  std::size_t previous = points.size();
  for (std::size_t k : chosen) {
    if (k == previous) continue;
    kept.push_back(points[k]);
    previous = k;
  }
}

}  // namespace

std::vector<SGraphPoint> ThinToColumns(const std::vector<SGraphPoint>& points, double xMin,
                                       double xMax, int columns) {
  const double width = xMax - xMin;
  if (columns < 1 || !(width > 0.0) || points.size() <= 4 * static_cast<std::size_t>(columns))
    return points;
  std::vector<SGraphPoint> kept;
  kept.reserve(4 * static_cast<std::size_t>(columns));
  std::size_t first = 0;
  int column = ColumnOf(points.front().x, xMin, width, columns);
  for (std::size_t k = 1; k <= points.size(); ++k) {
    // Past the last point, -1 matches no column and so flushes the final group.
    const int next = k < points.size() ? ColumnOf(points[k].x, xMin, width, columns) : -1;
    if (next == column) continue;
    KeepColumn(points, first, k - 1, kept);
    first = k;
    column = next;
  }
  return kept;
}
