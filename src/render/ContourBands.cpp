#include "render/ContourBands.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "render/RampColours.h"

namespace {

constexpr std::int64_t kStep = CContourBands::kLevelStep;
constexpr double kBeyondRange = 1e-9;

Vertex3 At(const ContourCorner& corner) { return {corner.x, corner.y, corner.z}; }

// The point at level multiple m on the edge from x to y, where x.k < m <= y.k.
Vertex3 OnEdge(const ContourCorner& x, const ContourCorner& y, std::int64_t m) {
  const double t = double(m - x.k) / double(y.k - x.k);
  return {x.x + (y.x - x.x) * t, x.y + (y.y - x.y) * t, x.z + (y.z - x.z) * t};
}

}  // namespace

CContourBands::CContourBands(double displayMin, double displayMax, double dataMin, double dataMax,
                             const ContourLevels& levels, int mapType, int reverse,
                             double greyFloor)
    : m_min(displayMin),
      m_width(displayMax - displayMin),
      m_n(levels.count - 1),
      m_t(levels.count >= 1 ? std::int64_t(levels.count - 1) * kStep : 0),
      m_zeroWidth(displayMax - displayMin == 0.0),
      m_ascending(!(displayMax > displayMin)) {
  // Without a level there is no band to colour: the table stays empty and nothing is drawn.
  if (levels.count < 1) return;
  const CRampColours ramp(displayMin, displayMax, mapType, reverse, greyFloor);
  const int n = m_n;
  m_colours.resize(std::size_t(n) + 2);
  const double step = m_width / n;
  m_colours[0] = ramp(displayMin);
  m_colours[n + 1] = ramp(displayMax);
  for (int k = 2; k <= n - 1; ++k) m_colours[k] = ramp(displayMin + k * step - step / 2);
  // The outermost bands keep the end colours unless values lie beyond the display range on
  // their side: then those values have the end colours and the band shows its middle.
  if (n >= 1)
    m_colours[1] = displayMin - dataMin > kBeyondRange ? ramp(displayMin + step / 2) : m_colours[0];
  if (n > 1)
    m_colours[n] =
        dataMax - displayMax > kBeyondRange ? ramp(displayMax - step / 2) : m_colours[n + 1];
}

std::int64_t CContourBands::K(double value) const {
  if (m_zeroWidth) return 0;
  const double scaled = (value - m_min) * double(m_t) / m_width;
  if (std::isnan(scaled)) return 0;
  if (scaled >= double(kSaturation)) return kSaturation;
  if (scaled <= -double(kSaturation)) return -kSaturation;
  return std::llround(scaled);
}

Rgba CContourBands::GetColour(int band) const {
  if (m_colours.empty() || band < 0 || band > m_n + 1) return {0, 0, 0, 0};
  return m_colours[band];
}

int CContourBands::BandOfLevelMultiple(std::int64_t multiple) const {
  if (multiple <= 0) return 0;
  if (multiple > m_t) return m_n + 1;
  return static_cast<int>(multiple / kStep);
}

void CContourBands::AddPiece(const Vertex3* corners, int n, bool reverse, int band,
                             CGeometryBatch& triangles) const {
  if (!reverse) {
    triangles.AddPolygon(corners, n, m_colours[band]);
    return;
  }
  Vertex3 reversed[5];
  reversed[0] = corners[0];
  for (int i = 1; i < n; ++i) reversed[i] = corners[n - i];
  triangles.AddPolygon(reversed, n, m_colours[band]);
}

void CContourBands::AddTriangle(const ContourCorner& a, const ContourCorner& b,
                                const ContourCorner& c, CGeometryBatch& triangles) const {
  if (m_colours.empty()) return;
  if (!std::isfinite(a.value) || !std::isfinite(b.value) || !std::isfinite(c.value)) return;
  if (m_zeroWidth) {
    const Vertex3 whole[3] = {At(a), At(b), At(c)};
    triangles.AddPolygon(whole, 3, m_colours[0]);
    return;
  }

  // Highest first, swapping only on strictly lower values. Over an inverted display range the
  // fixed point falls as the value rises, so the order follows the fixed point instead and the
  // sweep below still climbs from the lowest fixed point.
  const ContourCorner* top = &a;
  const ContourCorner* middle = &b;
  const ContourCorner* bottom = &c;
  bool sortedReversed = false;
  const auto lower = [this](const ContourCorner* p, const ContourCorner* q) {
    return m_ascending ? p->value > q->value : p->value < q->value;
  };
  if (lower(top, middle)) std::swap(top, middle), sortedReversed = !sortedReversed;
  if (lower(middle, bottom)) std::swap(middle, bottom), sortedReversed = !sortedReversed;
  if (lower(top, middle)) std::swap(top, middle), sortedReversed = !sortedReversed;

  const std::int64_t kA = top->k, kC = bottom->k;
  int wholeBand = -1;
  if (kA <= 0) {
    wholeBand = 0;
  } else if (kC > m_t) {
    wholeBand = m_n + 1;
  } else if (kC >= 0 && kA / kStep == kC / kStep) {
    wholeBand = static_cast<int>(kA / kStep) + ((kA == kC && kA % kStep == 0) ? 0 : 1);
  } else if (kC >= 0 && (kC / kStep + 1) * kStep == kA) {
    wholeBand = static_cast<int>(kA / kStep);
  }
  if (wholeBand >= 0) {
    const Vertex3 whole[3] = {At(a), At(b), At(c)};
    triangles.AddPolygon(whole, 3, m_colours[wholeBand]);
    return;
  }
  AddSweep(*top, *middle, *bottom, sortedReversed, triangles);
}

void CContourBands::AddSweep(const ContourCorner& A, const ContourCorner& B, const ContourCorner& C,
                             bool sortedReversed, CGeometryBatch& triangles) const {
  const std::int64_t kA = A.k, kB = B.k, kC = C.k;
  // Levels below the display minimum or above the maximum only split band 0 or band n + 1 into
  // pieces of the same colour, so the sweep starts at level 0 at the lowest and stops at T.
  std::int64_t m = kC < 0 ? 0 : (kC / kStep + 1) * kStep;
  const std::int64_t lastBelowTop = (kA - 1) / kStep * kStep;
  const std::int64_t end = std::min(lastBelowTop, std::max(m, m_t));

  // The first triangle piece turns like (A, B, C); every other piece, as listed, the other way.
  const bool reverseFirst = sortedReversed;
  const bool reverseOthers = !sortedReversed;

  Vertex3 p = OnEdge(C, A, m);
  Vertex3 q = m <= kB ? OnEdge(C, B, m) : OnEdge(B, A, m);
  if (m <= kB) {
    const Vertex3 piece[3] = {At(C), p, q};
    AddPiece(piece, 3, reverseFirst, BandOfLevelMultiple(m), triangles);
  } else {
    const Vertex3 piece[4] = {At(C), At(B), q, p};
    AddPiece(piece, 4, reverseOthers, BandOfLevelMultiple(m), triangles);
  }
  while (m < end) {
    const std::int64_t next = m + kStep;
    const Vertex3 pNext = OnEdge(C, A, next);
    const Vertex3 qNext = next <= kB ? OnEdge(C, B, next) : OnEdge(B, A, next);
    if (next <= kB || m >= kB) {
      const Vertex3 piece[4] = {p, q, qNext, pNext};
      AddPiece(piece, 4, reverseOthers, BandOfLevelMultiple(next), triangles);
    } else {
      const Vertex3 piece[5] = {p, q, At(B), qNext, pNext};
      AddPiece(piece, 5, reverseOthers, BandOfLevelMultiple(next), triangles);
    }
    m = next;
    p = pNext;
    q = qNext;
  }
  // The band of the first level multiple at or above the top corner.
  const int topBand = kA > m_t ? m_n + 1 : static_cast<int>((kA + kStep - 1) / kStep);
  if (m >= kB) {
    const Vertex3 piece[3] = {p, q, At(A)};
    AddPiece(piece, 3, reverseOthers, topBand, triangles);
  } else {
    const Vertex3 piece[4] = {p, q, At(B), At(A)};
    AddPiece(piece, 4, reverseOthers, topBand, triangles);
  }
}
