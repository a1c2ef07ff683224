// Elevations from a raster-like block (rows of nearly constant y, columns of nearly constant x)
// onto another block.
//
// The value of a target node comes from the last source cell, in row then column order, whose
// row spans the node's y (judged on the first column) and whose low side spans its x; failing
// that, from the cell of the row with the nearest middle y whose low side has the nearest
// middle x (the first of equally near ones). Where the rows or a row's nodes run strictly one
// way, binary searches find the same cells as a scan over the whole source.

#include <cmath>
#include <vector>

#include "model/MeshBlock.h"
#include "platform/ProgressBar.h"

namespace {

// value(t) for t = 0..count - 1 is increasing; the first t with !before(value(t)).
template <typename Value, typename Before>
int PartitionPoint(int count, Value value, Before before) {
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
    const int firstEqual =
        PartitionPoint(notAbove, value, [&](double w) { return v - w > lastBelow; });
    if (std::fabs(lastBelow) < bestDistance) {
      best = firstEqual;
      bestDistance = std::fabs(lastBelow);
    }
  }
  if (notAbove < count && std::fabs(v - value(notAbove)) < bestDistance) best = notAbove;
  return best;
}

enum class CRun { Mixed, Up, Down };

// How a sequence runs: strictly (or, with strict false, weakly) one way and finite, or mixed.
template <typename Value>
CRun RunOf(int count, Value value, bool strict) {
  bool up = true;
  bool down = true;
  for (int t = 0; t < count; ++t) {
    if (!std::isfinite(value(t))) return CRun::Mixed;
    if (t == 0) continue;
    const double step = value(t) - value(t - 1);
    up = up && (strict ? step > 0.0 : step >= 0.0);
    down = down && (strict ? step < 0.0 : step <= 0.0);
  }
  if (up) return CRun::Up;
  return down ? CRun::Down : CRun::Mixed;
}

class CRasterSource {
 public:
  explicit CRasterSource(const CMeshBlock& source) : m_source(source) {
    const int ni = source.ni;
    const int nj = source.nj;
    // The first column is read for every target node: keep it together.
    for (int j = 0; j < nj; ++j) m_firstColumnY.push_back(source.Node(0, j).y);
    m_rowRun = RunOf(nj, [&](int j) { return FirstColumnY(j); }, true);
    m_rowMiddleRun = RunOf(nj - 1, [&](int j) { return RowMiddle(j); }, false);
    for (int j = 0; j < nj; ++j) {
      m_columnRun.push_back(RunOf(ni, [&](int i) { return X(i, j); }, true));
      m_columnMiddleRun.push_back(RunOf(ni - 1, [&](int i) { return CellMiddle(i, j); }, false));
    }
  }

  double ValueAt(const CMeshNode& p) const {
    int cellI = -1;
    int cellJ = -1;
    FindLastSpanningCell(p, cellI, cellJ);
    if (cellI < 0) {
      cellJ = NearestRow(p.y);
      cellI = NearestCell(cellJ, p.x);
    }
    return Weighted(p, cellI, cellJ);
  }

 private:
  double X(int i, int j) const { return m_source.Node(i, j).x; }
  double FirstColumnY(int j) const { return m_firstColumnY[static_cast<std::size_t>(j)]; }
  double RowMiddle(int j) const { return (FirstColumnY(j) + FirstColumnY(j + 1)) / 2; }
  double CellMiddle(int i, int j) const { return (X(i, j) + X(i + 1, j)) / 2; }
  int Rows() const { return m_source.nj - 1; }
  int CellsInRow() const { return m_source.ni - 1; }

  bool RowSpans(int j, double y) const {
    const double a = FirstColumnY(j);
    const double b = FirstColumnY(j + 1);
    return (a < b ? a : b) <= y && y <= (a < b ? b : a);
  }
  bool CellSpans(int i, int j, double x) const {
    const double a = X(i, j);
    const double b = X(i + 1, j);
    return (a < b ? a : b) <= x && x <= (a < b ? b : a);
  }

  // The last cell of row j whose low side spans x, or -1.
  int LastSpanningCell(int j, double x) const {
    const CRun run = m_columnRun[static_cast<std::size_t>(j)];
    int first = 0;
    int last = CellsInRow() - 1;
    if (run != CRun::Mixed && std::isfinite(x)) {
      const double sign = run == CRun::Up ? 1.0 : -1.0;
      SegmentsContaining(CellsInRow() + 1, [&](int i) { return sign * X(i, j); }, sign * x, first,
                         last);
    }
    for (int i = last; i >= first; --i)
      if (CellSpans(i, j, x)) return i;
    return -1;
  }

  void FindLastSpanningCell(const CMeshNode& p, int& cellI, int& cellJ) const {
    int first = 0;
    int last = Rows() - 1;
    if (m_rowRun != CRun::Mixed && std::isfinite(p.y)) {
      const double sign = m_rowRun == CRun::Up ? 1.0 : -1.0;
      SegmentsContaining(Rows() + 1, [&](int j) { return sign * FirstColumnY(j); }, sign * p.y,
                         first, last);
    }
    for (int j = last; j >= first; --j) {
      if (!RowSpans(j, p.y)) continue;
      const int i = LastSpanningCell(j, p.x);
      if (i < 0) continue;
      cellI = i;
      cellJ = j;
      return;
    }
  }

  template <typename Middle>
  static int NearestOf(int count, CRun run, Middle middle, double v) {
    if (run != CRun::Mixed && std::isfinite(v)) {
      // Negating both sides keeps every distance to the bit.
      const double sign = run == CRun::Up ? 1.0 : -1.0;
      return FirstNearest(count, [&](int t) { return sign * middle(t); }, sign * v);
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

  int NearestRow(double y) const {
    return NearestOf(Rows(), m_rowMiddleRun, [&](int j) { return RowMiddle(j); }, y);
  }
  int NearestCell(int j, double x) const {
    return NearestOf(CellsInRow(), m_columnMiddleRun[static_cast<std::size_t>(j)],
                     [&](int i) { return CellMiddle(i, j); }, x);
  }

  // Inverse-distance weighting (power 1) of the four corners; a corner that P sits on gives
  // its own value.
  double Weighted(const CMeshNode& p, int i, int j) const {
    const CMeshNode* corners[4] = {&m_source.Node(i, j), &m_source.Node(i + 1, j),
                                   &m_source.Node(i + 1, j + 1), &m_source.Node(i, j + 1)};
    double distance[4];
    for (int c = 0; c < 4; ++c) {
      const double dx = p.x - corners[c]->x;
      const double dy = p.y - corners[c]->y;
      distance[c] = std::sqrt(dx * dx + dy * dy);
    }
    for (int c = 0; c < 4; ++c)
      if (distance[c] < 1e-8) return corners[c]->z;
    double weighted = 0.0;
    double weights = 0.0;
    for (int c = 0; c < 4; ++c) {
      weighted += corners[c]->z / distance[c];
      weights += 1.0 / distance[c];
    }
    return weighted / weights;
  }

  const CMeshBlock& m_source;
  std::vector<double> m_firstColumnY;
  CRun m_rowRun = CRun::Mixed;
  CRun m_rowMiddleRun = CRun::Mixed;
  std::vector<CRun> m_columnRun;
  std::vector<CRun> m_columnMiddleRun;
};

}  // namespace

int CMeshBlock::InterpolateElevationsTo(CMeshBlock* target) const {
  if (!target || ni < 2 || nj < 2 || LayerNodeCount() == 0) return 0;
  const int targetNodes = target->LayerNodeCount();
  if (targetNodes == 0) return 0;
  const CRasterSource source(*this);
  CProgressBar progress("Interpolating...", 95, target->nj, false, 0);
  for (int n = 0; n < targetNodes; ++n) {
    CMeshNode& node = target->nodes[static_cast<std::size_t>(n)];
    node.z = source.ValueAt(node);
    if (n % target->ni == 0) progress.StepIt();
  }
  return 1;
}
