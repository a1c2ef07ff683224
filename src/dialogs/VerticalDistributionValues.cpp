/*
 * Turns the level table into pixel lines, lets one click add or delete a line, and works out the
 * table that OK leaves. Choosing an action arms the pick; Pick then changes only m_lines and
 * records picked and fraction. LevelsAfterOk repeats the change on a copy of m_levels from those
 * two numbers, so picked must count the lines as they were before the pick.
 */
#include "dialogs/VerticalDistributionValues.h"

#include <cmath>
#include <cstdlib>

#include "project/VerticalStretching.h"

void CVerticalDistributionValues::LayOut(int dialogLeft, int dialogTop, int placeLeft, int placeTop,
                                         int placeWidth, int placeHeight) {
  m_gw = placeWidth;
  m_gh = static_cast<int>(0.95 * placeHeight);
  m_gx = placeLeft - dialogLeft - 5;
  m_gy = static_cast<int>((placeTop - dialogTop) * 0.5) - 10;
  LinesFromLevels();
}

// Client y grows downwards, so the bed (f = 0) gets the largest y. With m_gy 10 and m_gh 190 the
// bed is drawn at 190 and the surface (f = 1) at 19.
void CVerticalDistributionValues::LinesFromLevels() {
  const int n = static_cast<int>(m_levels.size());
  m_lines.assign(static_cast<std::size_t>(n), 0.0);
  const double span = n > 0 ? m_levels.back() - m_levels.front() : 0.0;
  for (int i = 0; i < n; ++i) {
    const double f = span != 0.0 ? (m_levels[i] - m_levels.front()) / span
                                 : (n > 1 ? static_cast<double>(i) / (n - 1) : 0.0);
    m_lines[i] = m_gy - std::trunc(m_gh * (0.9 * f - 0.95));
  }
}

void CVerticalDistributionValues::ChooseAdjust() {
  mode = kNoPick;
  action = kAdjust;
  armed = false;
  edsEnabled = true;
  checked = kAdjust;
}

void CVerticalDistributionValues::ChooseAddSurface() {
  // Drops an earlier pick or preview from the lines, so that the index picked next also fits
  // m_levels.
  LinesFromLevels();
  picked = -1;
  mode = kAddPick;
  action = kAddSurface;
  armed = true;
  edsEnabled = false;
  checked = kAddSurface;
}

void CVerticalDistributionValues::ChooseDeleteSurface() {
  LinesFromLevels();
  picked = -1;
  mode = kDeletePick;
  action = kDeleteSurface;
  armed = true;
  edsEnabled = false;
  checked = kDeleteSurface;
}

void CVerticalDistributionValues::ChooseDistribution(int entry) {
  static const double kExponents[3] = {0.0, -1.0, 1.0};
  // An entry outside the table, such as -1 for no selection, keeps the exponent.
  if (entry >= 0 && entry < 3) exponent = kExponents[entry];
}

std::optional<ExchangeFailure> CVerticalDistributionValues::Exchange(
    const std::string& deviationText, const std::string& scaleText) {
  double value = deviation;
  if (auto failure = ReadNumber(deviationText, value)) return failure;
  deviation = value;
  if (auto failure = CheckNumberRange(deviation, 0.0, 1.0)) return failure;
  value = scale;
  if (auto failure = ReadNumber(scaleText, value)) return failure;
  scale = value;
  return CheckNumberRange(scale, 0.0, 100.0);
}

void CVerticalDistributionValues::Preview() {
  const int n = LineCount();
  if (n <= 0) return;
  const std::vector<double> c = StretchedHeights(n, static_cast<int>(exponent), deviation, scale);
  const double bed = m_lines.front(), surface = m_lines.back();
  // The end lines stay. With the bed at 190, the surface at 20 and c[i] = 0.5 the line moves to
  // 105.
  for (int i = 1; i < n - 1; ++i) m_lines[i] = bed + (surface - bed) * c[i];
}

bool CVerticalDistributionValues::Pick(double y) {
  if (!armed) return false;
  const bool done = mode == kAddPick ? PickAdd(y) : mode == kDeletePick && PickDelete(y);
  // A click that misses leaves the pick armed, so the user can try again.
  if (!done) picked = -1;
  return done;
}

bool CVerticalDistributionValues::PickAdd(double y) {
  int layer = -1;
  // The lower line has the larger y. On a line shared by two layers the later match wins, which is
  // the upper layer with fraction 0.
  for (int i = 0; i + 1 < LineCount(); ++i)
    if (m_lines[i + 1] <= y && y <= m_lines[i]) layer = i;
  if (layer < 0) return false;
  const double height = m_lines[layer] - m_lines[layer + 1];
  fraction = height != 0.0 ? (m_lines[layer] - y) / height : 0.5;
  m_lines.insert(m_lines.begin() + layer + 1, y);
  addEnabled = false;
  Picked(layer);
  return true;
}

bool CVerticalDistributionValues::PickDelete(double y) {
  int nearest = -1;
  for (int i = 0; i < LineCount(); ++i)
    if (nearest < 0 || std::abs(y - m_lines[i]) < std::abs(y - m_lines[nearest])) nearest = i;
  // Bed and surface cannot be deleted, so both neighbours used below exist.
  if (nearest <= 0 || nearest >= LineCount() - 1) return false;
  const double span = m_lines[nearest + 1] - m_lines[nearest - 1];
  fraction = span != 0.0 ? (m_lines[nearest] - m_lines[nearest - 1]) / span : 0.5;
  m_lines.erase(m_lines.begin() + nearest);
  deleteEnabled = false;
  Picked(nearest);
  return true;
}

void CVerticalDistributionValues::Picked(int index) {
  picked = index;
  armed = false;
  // Only the radio mark goes; action stays, since OK still needs it.
  checked = kNoAction;
}

void CVerticalDistributionValues::Reset() {
  addEnabled = deleteEnabled = true;
  LinesFromLevels();
  // The action is kept, but without a pick Applies refuses to add or delete.
  picked = -1;
  armed = false;
}

bool CVerticalDistributionValues::Applies() const {
  const int n = static_cast<int>(m_levels.size());
  switch (action) {
    case kAdjust:
      return true;
    case kAddSurface:
      return picked >= 0 && picked <= n - 2;
    case kDeleteSurface:
      return picked >= 1 && picked <= n - 2;
    default:
      return false;
  }
}

// Levels 0, 2, 6 with picked 1 and fraction 0.25 become 0, 2, 3, 6 when adding. For kAdjust the
// table comes back unchanged although Applies is true.
std::vector<double> CVerticalDistributionValues::LevelsAfterOk() const {
  std::vector<double> levels = m_levels;
  if (!Applies()) return levels;
  const std::size_t p = static_cast<std::size_t>(picked);
  if (action == kAddSurface)
    levels.insert(levels.begin() + static_cast<long>(p) + 1,
                  levels[p] + (levels[p + 1] - levels[p]) * fraction);
  else if (action == kDeleteSurface)
    levels.erase(levels.begin() + static_cast<long>(p));
  return levels;
}

// m_lines already holds the change: an added line sits at picked + 1, and a deleted one leaves its
// former neighbours at picked - 1 and picked.
std::vector<int> CVerticalDistributionValues::PickedLines() const {
  if (picked < 0) return {};
  if (mode == kAddPick && action == kAddSurface) return {picked + 1};
  if (mode == kDeletePick && action == kDeleteSurface) return {picked, picked - 1};
  return {};
}

int CVerticalDistributionValues::Cursor() const {
  if (mode == kAddPick) return kAddCursor;
  if (mode == kDeletePick) return kDeleteCursor;
  return kArrowCursor;
}
