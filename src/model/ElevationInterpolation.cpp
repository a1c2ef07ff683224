/*
 * Gives each target node an elevation by picking one source cell and blending its four corner
 * elevations. InterpolateTo runs SurveySource first, which caches the first-column y values and
 * records which coordinate sequences run one way; the searches behind ValueAt read those records,
 * so the survey has to come before them. ValueAt looks for a cell that spans the node and
 * otherwise falls back to the nearest row and then the nearest cell in it. Each search halves its
 * range where the order allows and scans where it does not.
 */
#include "model/ElevationInterpolation.h"

#include <cmath>
#include <vector>

#include "model/MeshBlock.h"
#include "platform/ProgressBar.h"

namespace {

using SequenceRun = CElevationInterpolation::SequenceRun;

// value(t) for t = 0..count - 1 is increasing; the first t with !before(value(t)).
template <typename Value, typename Before>
int PartitionPoint(int count, Value value, Before before) {
  // Everything before low passes the test and everything from high on fails it, so the two meet at
  // the boundary. The result is count when all values pass and 0 for an empty sequence.
  int low = 0;
  int high = count;
  while (low < high) {
    const int middle = low + (high - low) / 2;
    if (before(value(middle)))
      low = middle + 1;
    else
      high = middle;
  }
  return low;
}

// The segments t..t + 1 of a strictly increasing sequence that contain v (ends included):
// first..last, empty when first > last.
template <typename Value>
void SegmentsContaining(int count, Value value, double v, int& first, int& last) {
  // With values 0, 10, 20, 30 and v = 10, below is 1 and notAbove is 2, giving segments 0..1, the
  // two that share the value 10. For v = 35 both are 4, giving 3..2, which is empty.
  const int below = PartitionPoint(count, value, [v](double w) { return w < v; });
  const int notAbove = PartitionPoint(count, value, [v](double w) { return w <= v; });
  first = below - 1 > 0 ? below - 1 : 0;
  last = notAbove - 1 < count - 2 ? notAbove - 1 : count - 2;
}

// The first t of the smallest |v - value(t)| over a non-decreasing sequence, as a scan from
// t = 0 with a start distance of 1e20 finds it; 0 when nothing is nearer than that.
template <typename Value>
int FirstNearest(int count, Value value, double v) {
  const int notAbove = PartitionPoint(count, value, [v](double w) { return w <= v; });
  int best = 0;
  double bestDistance = 1e20;
  if (notAbove > 0) {
    const double lastBelow = v - value(notAbove - 1);
    // Repeated values tie for the smallest distance, so step back to the first of them: for 1, 3,
    // 3, 7 and v = 4, notAbove is 3, lastBelow is 1 and firstEqual is 1.
    const int firstEqual =
        PartitionPoint(notAbove, value, [&](double w) { return v - w > lastBelow; });
    if (std::fabs(lastBelow) < bestDistance) {
      best = firstEqual;
      bestDistance = std::fabs(lastBelow);
    }
  }
  // Only the first value above v can compete from that side. The strict comparison leaves a tie
  // with the lower index, as the scan would.
  if (notAbove < count && std::fabs(v - value(notAbove)) < bestDistance) best = notAbove;
  return best;
}

// A non-finite value makes the run Mixed, since comparisons with NaN would mislead a binary
// search. Sequences without a step, and constant ones when strict is false, count as Up.
template <typename Value>
SequenceRun RunOf(int count, Value value, bool strict) {
  bool up = true;
  bool down = true;
  for (int t = 0; t < count; ++t) {
    if (!std::isfinite(value(t))) return SequenceRun::Mixed;
    if (t == 0) continue;
    const double step = value(t) - value(t - 1);
    up = up && (strict ? step > 0.0 : step >= 0.0);
    down = down && (strict ? step < 0.0 : step <= 0.0);
  }
  if (up) return SequenceRun::Up;
  return down ? SequenceRun::Down : SequenceRun::Mixed;
}

// The first of the smallest |v - middle(t)|, t = 0..count - 1: by binary search where the
// middles run one way (given by run), else by a scan from t = 0 with a start distance of 1e20.
template <typename Middle>
int NearestOf(int count, SequenceRun run, Middle middle, double v) {
  if (run != SequenceRun::Mixed && std::isfinite(v)) {
    // Negating both sides keeps every distance to the bit.
    const double sign = run == SequenceRun::Up ? 1.0 : -1.0;
    // Falling middles 9, 5, 1 with v = 4 are searched as -9, -5, -1 with -4, which rises and gives
    // index 1.
    return FirstNearest(
        count, [&](int t) { return sign * middle(t); }, sign * v);
  }
  int best = 0;
  double bestDistance = 1e20;
  for (int t = 0; t < count; ++t) {
    const double distance = std::fabs(v - middle(t));
    if (distance < bestDistance) {
      bestDistance = distance;
      best = t;
    }
  }
  return best;
}

}  // namespace

void CElevationInterpolation::SurveySource() {
  const int ni = m_source.ni;
  const int nj = m_source.nj;
  // The first column is read for every target node: keep it together.
  m_firstColumnY.clear();
  for (int j = 0; j < nj; ++j) m_firstColumnY.push_back(m_source.Node(0, j).y);
  // The spanning searches expect strictly ordered coordinates. Middles may repeat, because
  // FirstNearest resolves ties, so their runs are tested weakly.
  m_rowRun = RunOf(
      nj, [&](int j) { return FirstColumnY(j); }, true);
  m_rowMiddleRun = RunOf(
      nj - 1, [&](int j) { return RowMiddle(j); }, false);
  m_columnRun.clear();
  m_columnMiddleRun.clear();
  for (int j = 0; j < nj; ++j) {
    m_columnRun.push_back(RunOf(
        ni, [&](int i) { return X(i, j); }, true));
    m_columnMiddleRun.push_back(RunOf(
        ni - 1, [&](int i) { return CellMiddle(i, j); }, false));
  }
}

double CElevationInterpolation::ValueAt(const CMeshNode& p) const {
  int cellI = -1;
  int cellJ = -1;
  FindLastSpanningCell(p, cellI, cellJ);
  // A negative cellI means that no cell spans the node. The row is then chosen by y alone and the
  // cell within that row by x, so this need not be the closest cell of the whole source.
  if (cellI < 0) {
    cellJ = NearestRow(p.y);
    cellI = NearestCell(cellJ, p.x);
  }
  return Weighted(p, cellI, cellJ);
}

double CElevationInterpolation::X(int i, int j) const { return m_source.Node(i, j).x; }
int CElevationInterpolation::Rows() const { return m_source.nj - 1; }
int CElevationInterpolation::CellsInRow() const { return m_source.ni - 1; }

// The ends are included and may come in either order, so a y on the line between two rows is
// spanned by both.
bool CElevationInterpolation::RowSpans(int j, double y) const {
  const double a = FirstColumnY(j);
  const double b = FirstColumnY(j + 1);
  return (a < b ? a : b) <= y && y <= (a < b ? b : a);
}

bool CElevationInterpolation::CellSpans(int i, int j, double x) const {
  const double a = X(i, j);
  const double b = X(i + 1, j);
  return (a < b ? a : b) <= x && x <= (a < b ? b : a);
}

int CElevationInterpolation::LastSpanningCell(int j, double x) const {
  const SequenceRun run = m_columnRun[static_cast<std::size_t>(j)];
  int first = 0;
  int last = CellsInRow() - 1;
  if (run != SequenceRun::Mixed && std::isfinite(x)) {
    const double sign = run == SequenceRun::Up ? 1.0 : -1.0;
    SegmentsContaining(
        CellsInRow() + 1, [&](int i) { return sign * X(i, j); }, sign * x, first, last);
  }
  // The range from the binary search only narrows the candidates; CellSpans still decides. Going
  // downwards returns the higher cell on a shared side: for x values 0, 10, 20 and x = 10, that is
  // cell 1.
  for (int i = last; i >= first; --i)
    if (CellSpans(i, j, x)) return i;
  return -1;
}

void CElevationInterpolation::FindLastSpanningCell(const CMeshNode& p, int& cellI,
                                                   int& cellJ) const {
  int first = 0;
  int last = Rows() - 1;
  if (m_rowRun != SequenceRun::Mixed && std::isfinite(p.y)) {
    const double sign = m_rowRun == SequenceRun::Up ? 1.0 : -1.0;
    SegmentsContaining(
        Rows() + 1, [&](int j) { return sign * FirstColumnY(j); }, sign * p.y, first, last);
  }
  for (int j = last; j >= first; --j) {
    if (!RowSpans(j, p.y)) continue;
    const int i = LastSpanningCell(j, p.x);
    // A row that spans y but has no cell spanning x does not end the search; an earlier row may
    // still have one. When none does, cellI and cellJ keep the caller's values.
    if (i < 0) continue;
    cellI = i;
    cellJ = j;
    return;
  }
}

int CElevationInterpolation::NearestRow(double y) const {
  return NearestOf(
      Rows(), m_rowMiddleRun, [&](int j) { return RowMiddle(j); }, y);
}

int CElevationInterpolation::NearestCell(int j, double x) const {
  return NearestOf(
      CellsInRow(), m_columnMiddleRun[static_cast<std::size_t>(j)],
      [&](int i) { return CellMiddle(i, j); }, x);
}

double CElevationInterpolation::Weighted(const CMeshNode& p, int i, int j) const {
  const CMeshNode* corners[4] = {&m_source.Node(i, j), &m_source.Node(i + 1, j),
                                 &m_source.Node(i + 1, j + 1), &m_source.Node(i, j + 1)};
  double distance[4];
  for (int c = 0; c < 4; ++c) {
    const double dx = p.x - corners[c]->x;
    const double dy = p.y - corners[c]->y;
    distance[c] = std::sqrt(dx * dx + dy * dy);
  }
  // This also keeps the divisions below away from a zero distance.
  for (int c = 0; c < 4; ++c)
    if (distance[c] < 1e-8) return corners[c]->z;
  // Corner elevations 10, 20, 30, 40 at distances 1, 1, 2, 2 give 65 / 3, about 21.67.
  double weighted = 0.0;
  double weights = 0.0;
  for (int c = 0; c < 4; ++c) {
    weighted += corners[c]->z / distance[c];
    weights += 1.0 / distance[c];
  }
  return weighted / weights;
}

int CElevationInterpolation::InterpolateTo(CMeshBlock* target) {
  // A source below 2 x 2 has no complete cell, and the fallback in ValueAt relies on there being
  // at least one.
  if (!target || m_source.ni < 2 || m_source.nj < 2 || m_source.LayerNodeCount() == 0) return 0;
  const int targetNodes = target->LayerNodeCount();
  if (targetNodes == 0) return 0;
  SurveySource();
  CProgressBar progress("Interpolating...", 95, target->nj, false, 0);
  auto nodes = target->EditNodes();
  for (int n = 0; n < targetNodes; ++n) {
    CMeshNode& node = nodes[static_cast<std::size_t>(n)];
    node.z = ValueAt(node);
    if (n % target->ni == 0) progress.StepIt();
  }
  return 1;
}
