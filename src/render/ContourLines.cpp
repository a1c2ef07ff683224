#include "render/ContourLines.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

Vertex3 OnEdge(const ContourCorner& x, const ContourCorner& y, double level) {
  const double t = (x.value - level) / (x.value - y.value);
  return {x.x + (y.x - x.x) * t, x.y + (y.y - x.y) * t, x.z + (y.z - x.z) * t};
}

}  // namespace

CContourLines::CContourLines(const ContourLevels& levels, int colourMode, int lineColour,
                             const CRampColours& ramp)
    : m_levels(levels),
      m_byLevel(colourMode != 0),
      m_lineColour(PackedToRgba(lineColour)),
      m_ramp(ramp) {}

bool CContourLines::InsideLevelRange(int n, double low, double high) const {
  const double level = m_levels.Level(n);
  return low < level && level < high;
}

void CContourLines::AddTriangle(const ContourCorner& a, const ContourCorner& b,
                                const ContourCorner& c, CGeometryBatch& lines) const {
  if (!m_levels.HasLevels() || !std::isfinite(m_levels.minimum)) return;
  if (!std::isfinite(a.value) || !std::isfinite(b.value) || !std::isfinite(c.value)) return;
  const double low = std::min({a.value, b.value, c.value});
  const double high = std::max({a.value, b.value, c.value});
  if (!(low < high)) return;

  // Only levels strictly between the lowest and the highest value can cross. The levels as
  // computed rise (or fall) monotonically with their index, so those levels are one run of
  // indices: estimate its ends from the values, widen them while the next level still lies
  // inside, then narrow them to levels that do.
  const int last = m_levels.count - 1;
  int firstLevel = 0, lastLevel = last;
  const double interval = m_levels.interval;
  if (interval != 0.0) {
    double from = (low - m_levels.minimum) / interval;
    double to = (high - m_levels.minimum) / interval;
    if (from > to) std::swap(from, to);
    firstLevel = static_cast<int>(std::clamp(std::floor(from), 0.0, double(last)));
    lastLevel = static_cast<int>(std::clamp(std::ceil(to), 0.0, double(last)));
    while (firstLevel > 0 && InsideLevelRange(firstLevel - 1, low, high)) --firstLevel;
    while (lastLevel < last && InsideLevelRange(lastLevel + 1, low, high)) ++lastLevel;
    while (firstLevel <= lastLevel && !InsideLevelRange(firstLevel, low, high)) ++firstLevel;
    while (lastLevel >= firstLevel && !InsideLevelRange(lastLevel, low, high)) --lastLevel;
  }

  for (int n = firstLevel; n <= lastLevel; ++n) {
    const double level = m_levels.Level(n);
    const int above = (a.value > level) + (b.value > level) + (c.value > level);
    const int below = (a.value < level) + (b.value < level) + (c.value < level);
    if (above + below != 3 || above == 0 || below == 0) continue;
    // The lone corner is the one alone on its side; the segment runs to the other two in the
    // order in which they were passed.
    const bool aAbove = a.value > level, bAbove = b.value > level, cAbove = c.value > level;
    const ContourCorner* lone = &c;
    const ContourCorner* toFirst = &a;
    const ContourCorner* toSecond = &b;
    if (aAbove != bAbove && aAbove != cAbove) {
      lone = &a, toFirst = &b, toSecond = &c;
    } else if (bAbove != aAbove) {
      lone = &b, toFirst = &a, toSecond = &c;
    }
    const Rgba colour = m_byLevel ? m_ramp(level) : m_lineColour;
    lines.AddLine(OnEdge(*lone, *toFirst, level), OnEdge(*lone, *toSecond, level), colour);
  }
}
