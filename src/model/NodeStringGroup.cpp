/*
 * Keeps a group's node strings in step with the mesh and finds the one at a given range or picked
 * point. A successful find leaves the match at the head, and the Get and Remove methods then work
 * on the head, so nothing may reorder the list between those two steps. When grid lines or rows
 * change, each segment shifts its own indices first, and only after a deletion are strings that
 * have become too short dropped.
 */
#include "model/NodeStringGroup.h"

#include <cmath>

namespace {

constexpr double kSamePoint = 1e-10;

// Half the absolute cross product of the vectors from p to a and b; the absolute value makes the
// corner order irrelevant.
double TriangleArea(double ax, double ay, double bx, double by, double px, double py) {
  return 0.5 * std::fabs((ax - px) * (by - py) - (bx - px) * (ay - py));
}

}  // namespace

bool IsPointOnSegment(const CNodeStringSegment& segment, double x, double y) {
  double xs = segment.startX, ys = segment.startY;
  double xe = segment.endX, ye = segment.endY;
  const double dX = std::fabs(xs - xe);
  const double dY = std::fabs(ys - ye);
  // A string along one axis is pickable within half its length on either side of it.
  if (0.01 * dY > dX) {
    // A string from (0, 0) to (0, 10) becomes the box x -5 to 5, y 0 to 10; unwidened, its box
    // would have no area.
    xs += 0.5 * dY;
    xe -= 0.5 * dY;
  }
  const double widenedDX = std::fabs(xs - xe);
  if (0.01 * widenedDX > dY) {
    ys += 0.5 * widenedDX;
    ye -= 0.5 * widenedDX;
  }
  if (widenedDX < kSamePoint && std::fabs(ys - ye) < kSamePoint)
    return std::fabs(xs - x) < kSamePoint && std::fabs(ys - y) < kSamePoint;

  const double area = std::fabs((ys - ye) * (xs - xe));
  // Written as a negation so that a NaN area returns false too; the division below needs a
  // positive area.
  if (!(area > 0.0)) return false;
  const double sum = TriangleArea(xs, ys, xe, ys, x, y) + TriangleArea(xe, ys, xe, ye, x, y) +
                     TriangleArea(xe, ye, xs, ye, x, y) + TriangleArea(xs, ye, xs, ys, x, y);
  // Inside the box the four triangles add up to its area, outside they exceed it. For the box
  // above, (2, 3) gives 100 against 100, while (7, 5) gives 120 and is refused.
  return std::fabs(sum - area) / area < 0.001;
}

void CNodeStringGroup::SetNameAndId(const std::string& name, const int& id) {
  SetName(name);
  SetId(id);
}

CNodeStringSegment* CNodeStringGroup::AddSegment() {
  return m_segments.PushFront(std::make_unique<CNodeStringSegment>());
}

int CNodeStringGroup::FindSegment(const int& i1, const int& j1, const int& i2, const int& j2) {
  return m_segments.FindFirst([&](const CNodeStringSegment& s) {
    return s.I1 == i1 && s.J1 == j1 && s.I2 == i2 && s.J2 == j2;
  });
}

CNodeStringSegment* CNodeStringGroup::GetSegment(const int& i1, const int& j1, const int& i2,
                                                 const int& j2) {
  return FindSegment(i1, j1, i2, j2) ? GetHead() : nullptr;
}

int CNodeStringGroup::FindSegmentAtPoint(const double& x, const double& y) {
  return m_segments.FindFirst(
      [&](const CNodeStringSegment& s) { return IsPointOnSegment(s, x, y); });
}

CNodeStringSegment* CNodeStringGroup::GetSegmentAtPoint(const double& x, const double& y) {
  return FindSegmentAtPoint(x, y) ? GetHead() : nullptr;
}

// A result of 0 covers both no match and the removal of the last segment.
int CNodeStringGroup::RemoveSegment(const int& i1, const int& j1, const int& i2, const int& j2) {
  if (!FindSegment(i1, j1, i2, j2)) return 0;
  m_segments.ReleaseHead();
  return GetSegmentCount();
}

int CNodeStringGroup::RemoveSegment(const CNodeStringSegment* segment) {
  return m_segments.Remove(segment) ? GetSegmentCount() : 0;
}

int CNodeStringGroup::RemoveSegmentAtPoint(const double& x, const double& y) {
  if (!FindSegmentAtPoint(x, y)) return 0;
  m_segments.ReleaseHead();
  return GetSegmentCount();
}

// Recounts from zero. Adding, removing or copying segments leaves inletCount alone, so call this
// again afterwards.
int CNodeStringGroup::CountKind1Segments() {
  inletCount = 0;
  for (const auto& segment : m_segments)
    if (segment->kind == 1) ++inletCount;
  return inletCount;
}

CNodeStringGroup& CNodeStringGroup::CopyFrom(const CNodeStringGroup& source) {
  // Without the self test, the Clear below would empty the source as well.
  if (&source == this || source.GetSegmentCount() == 0) return *this;
  m_segments.Clear();
  for (const auto& from : source) {
    // Pushing at the front turns A, B, C into C, B, A. What is not assigned below, such as bcValue
    // and the series files, keeps the defaults of a new segment.
    CNodeStringSegment* copy = AddSegment();
    copy->SetIndexRange(from->I1, from->J1, from->I2, from->J2);
    copy->kind = from->kind;
    copy->flowBCType = from->flowBCType;
    copy->sedimentBCType = from->sedimentBCType;
    copy->SetStartPoint(from->startX, from->startY);
    copy->SetEndPoint(from->endX, from->endY);
  }
  return *this;
}

void CNodeStringGroup::ShiftForInsertedILine(const int& i) {
  ShiftEach([&](CNodeStringSegment& s) { s.ShiftIForInsertedLine(i); });
}

void CNodeStringGroup::ShiftForDeletedILine(const int& i, const RemovalObserver& removed) {
  ShiftEach([&](CNodeStringSegment& s) { s.ShiftIForDeletedLine(i); });
  // A string along constant J left with fewer than three nodes goes.
  m_segments.RemoveAll([&](const CNodeStringSegment& s) {
    const bool collapsed = s.J1 == s.J2 && s.I2 - s.I1 < 2;
    // The one-argument overload passes an empty std::function, which would throw if called.
    if (collapsed && removed) removed(&s);
    return collapsed;
  });
}

void CNodeStringGroup::ShiftForInsertedJLine(const int& j) {
  ShiftEach([&](CNodeStringSegment& s) { s.ShiftJForInsertedLine(j); });
}

void CNodeStringGroup::ShiftForDeletedJLine(const int& j, const RemovalObserver& removed) {
  ShiftEach([&](CNodeStringSegment& s) { s.ShiftJForDeletedLine(j); });
  m_segments.RemoveAll([&](const CNodeStringSegment& s) {
    const bool collapsed = s.I1 == s.I2 && s.J2 - s.J1 < 2;
    if (collapsed && removed) removed(&s);
    return collapsed;
  });
}

void CNodeStringGroup::ShiftForPrependedRows(const int& d) {
  ShiftEach([&](CNodeStringSegment& s) { s.ShiftJUnlessUnset(d); });
}

void CNodeStringGroup::ShiftForAppendedRows(const int& d) {
  ShiftEach([&](CNodeStringSegment& s) { s.ShiftJIfAcrossJLine(d); });
}

// Compares addresses without reading through the argument, so it can be asked about a segment that
// has already gone.
bool CNodeStringGroup::Contains(const CNodeStringSegment* segment) const {
  for (const auto& s : m_segments)
    if (s.get() == segment) return true;
  return false;
}
