/*
 * Keeps the graph's series, axes, switches and time in memory and works out what the window should
 * draw from them. Operations that alter this state end in Changed, which notifies the window,
 * while RefreshGraph calls a separate handler. Filling or resizing a series also raises its
 * pointsRevision, on which the cached result of Extent depends. DisplayedRange combines those
 * extents with the ranges callers set, and ShowsTimeLine builds on it in turn.
 */
#include "dialogs/GraphModel.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Marks points that have room but no values yet; IsSet rejects them, so they never stretch an
// axis.
constexpr double kUnset = std::numeric_limits<double>::quiet_NaN();

// The graph's own colours for series nobody colours (rating curves, for one), by number.
constexpr std::array<std::uint32_t, 8> kDefaultColours = {
    0xFF0000,  // blue
    0x0000FF,  // red
    0x008000,  // green
    0x0080FF,  // orange
    0x800080,  // purple
    0x808000,  // teal
    0x000080,  // maroon
    0x404040,  // dark grey
};

// One NaN or infinite coordinate is enough to leave the whole point out.
bool IsSet(const SGraphPoint& point) { return std::isfinite(point.x) && std::isfinite(point.y); }

// A span of one value cannot be drawn; it becomes one unit either side.
SGraphRange Widened(double min, double max) {
  // A span from 5 to 5 becomes 4 to 6.
  if (min < max) return {min, max};
  return {min - 1.0, max + 1.0};
}

}  // namespace

void CGraphModel::InvokeMethod2(double xMin, double xMax, double yMin, double yMax) {
  SetRange(m_xAxis, xMin, xMax);
  SetRange(m_leftAxis, yMin, yMax);
}

void CGraphModel::InvokeMethod3(double xMin, double xMax) { SetRange(m_xAxis, xMin, xMax); }

void CGraphModel::InvokeMethod4(double yMin, double yMax) { SetRange(m_leftAxis, yMin, yMax); }

void CGraphModel::SetXAxisTitle(const std::string& title) {
  m_xAxis.title = title;
  Changed();
}

void CGraphModel::SetYAxisTitle(const std::string& title) {
  m_leftAxis.title = title;
  Changed();
}

void CGraphModel::SetGraphTitle(const std::string& title) {
  m_graphTitle = title;
  Changed();
}

void CGraphModel::AddSeries(const std::string& name, int series, int count, const double* x,
                            const double* y) {
  // Replacing the series also resets its colours, marker style and axis, so callers must set those
  // after this call, not before.
  SGraphSeries& added = MakeSeries(series, name, 0);
  if (count > 0 && x && y) {
    added.points.resize(static_cast<std::size_t>(count));
    for (std::size_t k = 0; k < added.points.size(); ++k) added.points[k] = {x[k], y[k]};
  }
  added.pointsRevision.Raise();
  Changed();
}

void CGraphModel::InvokeMethod14(double min, double max) { SetRange(m_rightAxis, min, max); }

void CGraphModel::InvokeMethod15(const std::string& title) {
  m_rightAxis.title = title;
  Changed();
}

void CGraphModel::InvokeMethod16(int series, std::uint32_t colour) {
  // An unknown number changes no series, yet the change handler is still told.
  if (SGraphSeries* found = Find(series)) found->markerColour = colour;
  Changed();
}

void CGraphModel::SetSeriesColor(int series, std::uint32_t colour) {
  if (SGraphSeries* found = Find(series)) found->lineColour = colour;
  Changed();
}

void CGraphModel::InvokeMethod22(int series, int style) {
  if (SGraphSeries* found = Find(series)) found->markerStyle = style;
  Changed();
}

void CGraphModel::InvokeMethod24(const std::string& name, int series, int count) {
  SGraphSeries* defined = Find(series);
  // Only a missing series goes through MakeSeries, which would otherwise reset the colours and
  // axis of an existing one.
  if (!defined) defined = &MakeSeries(series, name, 1);
  defined->name = name;
  // Every former point is dropped, and a negative count gives an empty series.
  defined->points.assign(static_cast<std::size_t>(std::max(count, 0)), {kUnset, kUnset});
  defined->pointsRevision.Raise();
  Changed();
}

void CGraphModel::InvokeMethod26(int plotKind) {
  m_plotKind = plotKind;
  Changed();
}

void CGraphModel::InvokeMethod30(double time) {
  m_time = time;
  Changed();
}

void CGraphModel::InvokeMethod38(int series, int point, double x, double y) {
  SGraphSeries* found = Find(series);
  if (!found || point < 0) return;
  const auto index = static_cast<std::size_t>(point);
  // Setting point 5 of a series with 3 points grows it to 6; points 3 and 4 stay unset and are
  // skipped in the extent.
  if (index >= found->points.size()) found->points.resize(index + 1, {kUnset, kUnset});
  found->points[index] = {x, y};
  found->pointsRevision.Raise();
  Changed();
}

void CGraphModel::ClearGraph() {
  m_series.clear();
  // Only the flags are cleared: the old limits remain in the axes, but DisplayedRange ignores them
  // until a range is set again.
  m_xAxis.rangeSet = m_leftAxis.rangeSet = m_rightAxis.rangeSet = false;
  Changed();
}

void CGraphModel::RefreshGraph() {
  if (m_onRefresh) m_onRefresh();
}

void CGraphModel::InvokeMethod41(const std::string& name, int series) {
  if (!Find(series)) MakeSeries(series, name, 1);
  Changed();
}

void CGraphModel::InvokeMethod42(int series, int count) {
  // The count is kept as given even when the series is missing; only the resize below treats a
  // negative count as 0.
  m_sectionPointCount = count;
  if (SGraphSeries* found = Find(series)) {
    // Unlike the assign in InvokeMethod24, resize keeps the values of the points that remain.
    found->points.resize(static_cast<std::size_t>(std::max(count, 0)), {kUnset, kUnset});
    found->pointsRevision.Raise();
  }
  Changed();
}

void CGraphModel::InvokeMethod43(int series, const std::string& name) {
  if (SGraphSeries* found = Find(series)) found->name = name;
  Changed();
}

int CGraphModel::InvokeMethod45() const { return static_cast<int>(m_series.size()); }

void CGraphModel::InvokeMethod46(const std::string& name, int series) {
  MakeSeries(series, name, 1);
  Changed();
}

void CGraphModel::InvokeMethod47(const std::string& name) {
  std::erase_if(m_series,
                [&](const auto& entry) { return entry.first != 0 && entry.second.name == name; });
  Changed();
}

void CGraphModel::InvokeMethod49() {
  ++m_resetCount;
  Changed();
}

short CGraphModel::InvokeMethod50(const std::string& name) const {
  for (const auto& [number, series] : m_series)
    if (series.name == name) return 0;
  return -1;
}

void CGraphModel::InvokeMethod54(const std::string& name, int series) {
  const auto found = m_series.find(series);
  if (found != m_series.end() && found->second.name == name) m_series.erase(found);
  Changed();
}

void CGraphModel::InvokeMethod64(int series, int right) {
  if (SGraphSeries* found = Find(series)) found->rightAxis = right != 0;
  Changed();
}

void CGraphModel::InvokeMethod69(const std::string& name, int right) {
  for (auto& [number, series] : m_series)
    if (series.name == name) series.rightAxis = right != 0;
  Changed();
}

double CGraphModel::InvokeMethod65(int series) const {
  const SGraphSeries* found = FindSeries(series);
  return found ? Extent(*found)[0] : kEmptyMin;
}

double CGraphModel::InvokeMethod66(int series) const {
  const SGraphSeries* found = FindSeries(series);
  return found ? Extent(*found)[1] : kEmptyMax;
}

double CGraphModel::InvokeMethod67(int series) const {
  const SGraphSeries* found = FindSeries(series);
  return found ? Extent(*found)[2] : kEmptyMin;
}

double CGraphModel::InvokeMethod68(int series) const {
  const SGraphSeries* found = FindSeries(series);
  return found ? Extent(*found)[3] : kEmptyMax;
}

const SGraphAxis& CGraphModel::Axis(EAxis axis) const {
  switch (axis) {
    case EAxis::X:
      return m_xAxis;
    case EAxis::Left:
      return m_leftAxis;
    case EAxis::Right:
      break;
  }
  return m_rightAxis;
}

const SGraphSeries* CGraphModel::FindSeries(int series) const {
  const auto found = m_series.find(series);
  return found == m_series.end() ? nullptr : &found->second;
}

int CGraphModel::DisplaySwitch(int id) const {
  // Switches 55 to 61 sit at places 0 to 6 of the array; any other id reads as 0.
  if (id < 55 || id > 61) return 0;
  return m_displaySwitches[static_cast<std::size_t>(id - 55)];
}

SGraphRange CGraphModel::DisplayedRange(EAxis axis) const {
  const SGraphAxis& set = Axis(axis);
  // A set range that is NaN, infinite or reversed is passed over and the data decide instead; one
  // with equal limits is accepted and widened.
  if (set.rangeSet && std::isfinite(set.min) && std::isfinite(set.max) && set.min <= set.max)
    return Widened(set.min, set.max);

  double min = kEmptyMin;
  double max = kEmptyMax;
  bool any = false;
  for (const auto& [number, series] : m_series) {
    // The x axis spans the series of both sides, a y axis just those assigned to it.
    if (axis != EAxis::X && series.rightAxis != (axis == EAxis::Right)) continue;
    const auto extent = Extent(series);
    // Extent holds the x limits at places 0 and 1 and the y limits at 2 and 3.
    const std::size_t first = axis == EAxis::X ? 0 : 2;
    // A series without set points reports 1e20 as minimum and -1e20 as maximum; skipping it keeps
    // `any` false when there is nothing to span.
    if (extent[first] > extent[first + 1]) continue;
    any = true;
    min = std::min(min, extent[first]);
    max = std::max(max, extent[first + 1]);
  }
  if (any) return Widened(min, max);
  // This recurses once at most, since the call for the left axis cannot reach this branch.
  if (axis == EAxis::Right) return DisplayedRange(EAxis::Left);
  return {0.0, 1.0};
}

bool CGraphModel::ShowsRightAxis() const {
  if (!m_rightAxis.title.empty()) return true;
  return std::any_of(m_series.begin(), m_series.end(),
                     [](const auto& entry) { return entry.second.rightAxis; });
}

bool CGraphModel::ShowsTimeLine() const {
  // A hydrograph plot is kind 1; in any other kind the time is kept but not shown.
  if (m_plotKind != 1 || !std::isfinite(m_time)) return false;
  const SGraphRange x = DisplayedRange(EAxis::X);
  return m_time >= x.min && m_time <= x.max;
}

SGraphSeries& CGraphModel::MakeSeries(int series, const std::string& name, int markerStyle) {
  // Creates the entry if the number is new, then overwrites it whole so that nothing of an earlier
  // series survives. The returned reference stays valid while other series are added to the map.
  SGraphSeries& made = m_series[series];
  made = SGraphSeries();
  made.name = name;
  // Series 10 takes colour 2, green, and series -3 takes colour 3. The remainder is taken before
  // abs because the lowest int has no positive counterpart.
  const std::uint32_t colour = kDefaultColours[static_cast<std::size_t>(
      std::abs(series % static_cast<int>(kDefaultColours.size())))];
  made.lineColour = made.markerColour = colour;
  made.markerStyle = markerStyle;
  return made;
}

SGraphSeries* CGraphModel::Find(int series) {
  const auto found = m_series.find(series);
  return found == m_series.end() ? nullptr : &found->second;
}

void CGraphModel::SetDisplaySwitch(int id, int value) {
  // The index is not checked here; the header's InvokeMethod55 to InvokeMethod61 are the callers
  // and pass matching ids.
  m_displaySwitches[static_cast<std::size_t>(id - 55)] = value;
  Changed();
}

void CGraphModel::SetRange(SGraphAxis& axis, double min, double max) {
  // Limits are stored unchecked, even reversed ones; DisplayedRange judges whether they can be
  // used.
  axis.min = min;
  axis.max = max;
  axis.rangeSet = true;
  Changed();
}

std::array<double, 4> CGraphModel::Extent(const SGraphSeries& series) {
  // Every drawing asks for the axes' ranges several times; a long series is gone through once.
  const std::uint64_t revision = series.pointsRevision.Value();
  // Code that edits points without raising pointsRevision would get the old extent back from here.
  if (series.extentRevision == revision) return series.extent;
  std::array<double, 4> extent = {kEmptyMin, kEmptyMax, kEmptyMin, kEmptyMax};
  for (const SGraphPoint& point : series.points) {
    if (!IsSet(point)) continue;
    extent[0] = std::min(extent[0], point.x);
    extent[1] = std::max(extent[1], point.x);
    extent[2] = std::min(extent[2], point.y);
    extent[3] = std::max(extent[3], point.y);
  }
  // The extent and its revision are mutable so that they can be stored through a const series, and
  // they must be updated together.
  series.extent = extent;
  series.extentRevision = revision;
  return extent;
}

void CGraphModel::Changed() {
  // The handler is optional, and calling an empty std::function would throw.
  if (m_onChange) m_onChange();
}
