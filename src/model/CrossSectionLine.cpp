/*
 * Builds a section point by point, skipping repeats, and keeps its extents and the index slots of
 * its points.
 */
#include "model/CrossSectionLine.h"

#include <cmath>

void CCrossSectionPoint::AllocateSlots(int n) {
  slotCount = n > 0 ? n : 0;
  slots.assign(static_cast<std::size_t>(slotCount), -1);
}

void CCrossSectionPoint::SetSlot(int i, int value) {
  if (i >= 0 && i < slotCount) slots[static_cast<std::size_t>(i)] = value;
}

void CCrossSectionLine::AddPoint(double x, double y, double z, int code) {
  if (!points.empty()) {
    const CCrossSectionPoint& last = points.back();
    // Only x and y count: a point straight above the last one is dropped, whatever its z and code.
    if (std::sqrt((x - last.x) * (x - last.x) + (y - last.y) * (y - last.y)) < 1e-10) return;
  }
  CCrossSectionPoint& point = points.emplace_back();
  point.Set(x, y, z, code);
  point.AllocateSlots(slotsPerPoint);
  if (x < xMin) xMin = x;
  if (x > xMax) xMax = x;
  if (y < yMin) yMin = y;
  if (y > yMax) yMax = y;
  pointCount = static_cast<int>(points.size());
}

void CCrossSectionLine::Clear() {
  points.clear();
  // pointCount mirrors points.size() and has to change with it.
  pointCount = 0;
}
