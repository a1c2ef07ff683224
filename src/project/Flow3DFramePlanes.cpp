#include "project/Flow3DFramePlanes.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "formats/LittleEndianBytes.h"
#include "model/DataSet.h"
#include "project/NodeChunks.h"

namespace {

constexpr std::size_t kTimeBytes = 8;
constexpr std::size_t kIndexBytes = 16;
constexpr std::size_t kColumnValueBytes = 20;
constexpr std::size_t kQuantities = kFlow3DQuantities;

// A plane entry being filled: its values taken from it, written once in place, its own range
// found on the way.
struct Plane {
  CVariable* entry = nullptr;
  CVariable::Values values;
  PlaneRange range;
};

// The planes of one family, quantity by quantity: plane p of quantity q at q x count + p.
struct Family {
  std::vector<Plane> planes;
  int count = 0;
  Plane& At(std::size_t q, std::size_t p) {
    return planes[q * static_cast<std::size_t>(count) + p];
  }
};

std::string PlaneName(std::size_t q, const char* infix, int index) {
  return std::string(kFlow3DQuantityNames[q]) + infix + std::to_string(index);
}

// The entries in the order the staged build looks them up (which is the order a new data set
// lists them in): the I-J planes quantity by quantity, the K-I ones plane by plane, the J-K
// ones quantity by quantity.
void LookUp(CDataSet& data, const PlaneGrid& grid, Family& ij, Family& ki, Family& jk) {
  ij.count = grid.levels;
  ki.count = grid.nj;
  jk.count = grid.ni;
  for (Family* family : {&ij, &ki, &jk})
    family->planes.resize(kQuantities * static_cast<std::size_t>(family->count));
  for (std::size_t q = 0; q < kQuantities; ++q)
    for (int k = 0; k < grid.levels; ++k)
      ij.At(q, k).entry = PlaneEntry(data, PlaneName(q, "_IJ_", k), k, grid.ni, grid.nj);
  for (int j = 0; j < grid.nj; ++j)
    for (std::size_t q = 0; q < kQuantities; ++q)
      ki.At(q, j).entry = PlaneEntry(data, PlaneName(q, "_KI_", j), j, grid.levels, grid.ni);
  for (std::size_t q = 0; q < kQuantities; ++q)
    for (int i = 0; i < grid.ni; ++i)
      jk.At(q, i).entry = PlaneEntry(data, PlaneName(q, "_JK_", i), i, grid.levels, grid.nj);
}

void Take(Family& family, std::size_t count) {
  for (Plane& plane : family.planes) {
    plane.values = plane.entry->TakeValues();
    plane.values.resize(count);
  }
}

// The values given back with the grid, the time and the ranges: the value range is the
// plane's own, the display and third ranges the quantity's.
void GiveBack(Family& family, std::pair<int, int> size,
              const std::array<PlaneRange, kFlow3DQuantities>& ranges, double time) {
  for (std::size_t q = 0; q < kQuantities; ++q) {
    for (int p = 0; p < family.count; ++p) {
      Plane& plane = family.At(q, static_cast<std::size_t>(p));
      CVariable& entry = *plane.entry;
      entry.SetUp(entry.GetName(), p, size.first, size.second, 1, std::move(plane.values));
      entry.SetXYPair(plane.range.min, plane.range.max);
      entry.SetRange(ranges[q].min, ranges[q].max);
      entry.SetInitialRange(ranges[q].min, ranges[q].max);
      entry.SetTime(time);
    }
  }
}

float Load(const std::uint8_t* bytes, int k) { return LoadLittleEndianFloat(bytes + 4 * k); }

// One column's values and ranges as the decoding goes through the record row by row.
class CColumnCutter {
 public:
  CColumnCutter(const PlaneGrid& grid, Family& ij, Family& ki, Flow3DStaged& staged)
      : m_levels(static_cast<std::size_t>(grid.levels)),
        m_ij(kQuantities * m_levels),
        m_ijLow(kQuantities * m_levels, 1e20),
        m_ijHigh(kQuantities * m_levels, -1e20),
        m_decoded(kQuantities * m_levels, 0.0),
        m_jkRanges(kQuantities * static_cast<std::size_t>(grid.ni)),
        m_ni(static_cast<std::size_t>(grid.ni)),
        m_ki(ki) {
    for (std::size_t q = 0; q < kQuantities; ++q)
      for (std::size_t k = 0; k < m_levels; ++k) m_ij[q * m_levels + k] = ij.At(q, k).values.data();
    m_low.fill(1e20);
    m_high.fill(-1e20);
    for (std::size_t c = 0; c < kFlow3DColumnVariables; ++c)
      m_columns[c] = staged.columns[c].data();
  }

  // What this cutter's rows span, widening what the earlier rows' cutters gave: the level
  // planes', the column planes', the quantities' and the column values' ranges.
  void MergeInto(Family& ij, Family& jk, Flow3DStaged& staged) const {
    for (std::size_t q = 0; q < kQuantities; ++q) {
      for (std::size_t k = 0; k < m_levels; ++k) {
        PlaneRange& range = ij.At(q, k).range;
        const std::size_t at = q * m_levels + k;
        range.min = m_ijLow[at] < range.min ? m_ijLow[at] : range.min;
        range.max = m_ijHigh[at] > range.max ? m_ijHigh[at] : range.max;
      }
      for (std::size_t i = 0; i < m_ni; ++i) {
        const PlaneRange& rows = m_jkRanges[q * m_ni + i];
        if (rows.min <= rows.max) jk.At(q, i).range.Widen(rows);
      }
      PlaneRange& quantity = staged.quantityRanges[q];
      quantity.min = m_low[q] < quantity.min ? m_low[q] : quantity.min;
      quantity.max = m_high[q] > quantity.max ? m_high[q] : quantity.max;
    }
    for (std::size_t v = 0; v < kFlow3DColumnVariables; ++v)
      if (m_columnRanges[v].min <= m_columnRanges[v].max)
        staged.columnRanges[v].Widen(m_columnRanges[v]);
    if (m_beds.min <= m_beds.max) staged.beds.Widen(m_beds);
  }

  void BeginRow(std::size_t j) {
    m_j = j;
    for (std::size_t q = 0; q < kQuantities; ++q) m_row[q] = m_ki.At(q, j).values.data();
  }

  // Column (i, j) = n from the record's bytes of its levels, or zeros for a dead one.
  void Cut(std::size_t i, std::size_t n, const std::uint8_t* level, std::size_t levelBytes,
           bool pressure) {
    const std::size_t levels = m_levels;
    double* decoded = m_decoded.data();  // quantity q of level k at q x levels + k
    if (level) {
      for (std::size_t k = 0; k < levels; ++k, level += levelBytes) {
        const double u = Load(level, 1), v = Load(level, 2), w = Load(level, 3);
        decoded[k] = u;
        decoded[levels + k] = v;
        decoded[2 * levels + k] = w;
        decoded[3 * levels + k] = std::sqrt(u * u + v * v + w * w);
        decoded[4 * levels + k] = Load(level, 4);
        decoded[5 * levels + k] = pressure ? Load(level, 5) : 0.0;
      }
    } else {
      std::fill(decoded, decoded + 6 * levels, 0.0);
    }
    for (std::size_t q = 0; q < kQuantities; ++q) {
      const double* values = decoded + q * levels;
      double* row = m_row[q] + i * levels;
      double columnLow = values[0], columnHigh = values[0];
      for (std::size_t k = 0; k < levels; ++k) {
        const double value = values[k];
        row[k] = value;
        columnLow = value < columnLow ? value : columnLow;
        columnHigh = value > columnHigh ? value : columnHigh;
      }
      if (level) {
        // The quantity's own range counts the active columns only.
        m_low[q] = columnLow < m_low[q] ? columnLow : m_low[q];
        m_high[q] = columnHigh > m_high[q] ? columnHigh : m_high[q];
      }
      const PlaneRange column{columnLow, columnHigh};
      m_ki.At(q, m_j).range.Widen(column);
      m_jkRanges[q * m_ni + i].Widen(column);
    }
    CutColumnValues(n, level);
  }

  // The row's columns, now in the K-I planes, into the I-J planes of their levels: the row's
  // values of one level are written side by side, and each level's range follows the columns
  // in their order.
  void EndRow(std::size_t ni) {
    const std::size_t levels = m_levels;
    for (std::size_t q = 0; q < kQuantities; ++q) {
      const double* row = m_row[q];
      for (std::size_t k = 0; k < levels; ++k) {
        const std::size_t at = q * levels + k;
        double* to = m_ij[at] + m_j * ni;
        // Two columns a step, each with its own bounds, which are joined at the end.
        double low[2] = {m_ijLow[at], 1e20}, high[2] = {m_ijHigh[at], -1e20};
        std::size_t i = 0;
        for (; i + 1 < ni; i += 2) {
          for (std::size_t s = 0; s < 2; ++s) {
            const double value = row[(i + s) * levels + k];
            to[i + s] = value;
            low[s] = value < low[s] ? value : low[s];
            high[s] = value > high[s] ? value : high[s];
          }
        }
        for (; i < ni; ++i) {
          const double value = row[i * levels + k];
          to[i] = value;
          low[0] = value < low[0] ? value : low[0];
          high[0] = value > high[0] ? value : high[0];
        }
        m_ijLow[at] = low[1] < low[0] ? low[1] : low[0];
        m_ijHigh[at] = high[1] > high[0] ? high[1] : high[0];
      }
    }
  }

 private:
  // The surface, bed and shears after the levels (none for a dead column), the depth and the
  // total shear from them.
  void CutColumnValues(std::size_t n, const std::uint8_t* values) {
    std::array<double, kFlow3DColumnVariables> c{};
    if (values) {
      c[kColumnWaterSurface] = Load(values, 0);
      c[kColumnFlowBed] = Load(values, 1);
      c[kColumnXShear] = Load(values, 2);
      c[kColumnYShear] = Load(values, 3);
      c[kColumnZShear] = Load(values, 4);
      c[kColumnWaterDepth] = c[kColumnWaterSurface] - c[kColumnFlowBed];
      const double x = c[kColumnXShear], y = c[kColumnYShear], z = c[kColumnZShear];
      c[kColumnTotalShear] = std::sqrt(x * x + y * y + z * z);
    }
    for (std::size_t v = 0; v < kFlow3DColumnVariables; ++v) m_columns[v][n] = c[v];
    if (!values) return;
    for (std::size_t v = 0; v < kFlow3DColumnVariables; ++v) m_columnRanges[v].Widen(c[v]);
    m_beds.Widen(c[kColumnFlowBed]);
  }

  std::size_t m_levels;
  std::vector<double*> m_ij;
  std::vector<double> m_ijLow, m_ijHigh;
  std::vector<double> m_decoded;       // the concentration's share stays 0
  std::vector<PlaneRange> m_jkRanges;  // of column plane i's part in these rows, q x NI + i
  std::size_t m_ni;
  Family& m_ki;
  std::array<PlaneRange, kFlow3DColumnVariables> m_columnRanges;
  PlaneRange m_beds;
  std::size_t m_j = 0;
  std::array<double*, kQuantities> m_row{};
  std::array<double*, kFlow3DColumnVariables> m_columns{};
  std::array<double, kQuantities> m_low, m_high;
};

// The J-K planes cut from the K-I ones: column (i, j)'s levels lie at i x levels in K-I plane
// j and go to j x levels in J-K plane i. A few planes at a time, so that the writes go to no
// more places at once than the caches follow.
void CutColumnPlanes(const PlaneGrid& grid, Family& ki, Family& jk, std::size_t firstPlane,
                     std::size_t lastPlane) {
  const std::size_t levels = static_cast<std::size_t>(grid.levels);
  const std::size_t nj = static_cast<std::size_t>(grid.nj);
  constexpr std::size_t kBlock = 16;
  for (std::size_t q = 0; q < kQuantities; ++q) {
    for (std::size_t first = firstPlane; first < lastPlane; first += kBlock) {
      const std::size_t last = std::min(lastPlane, first + kBlock);
      for (std::size_t j = 0; j < nj; ++j) {
        const double* row = ki.At(q, j).values.data();
        for (std::size_t i = first; i < last; ++i) {
          const double* column = row + i * levels;
          std::copy_n(column, levels, jk.At(q, i).values.data() + j * levels);
        }
      }
    }
  }
}

}  // namespace

bool DecodeFlow3DFrameIntoPlanes(CDataSet& data, const PlaneGrid& grid, const std::uint8_t* record,
                                 const Flow3DRecordLayout& layout,
                                 std::span<const std::uint32_t> active, Flow3DStaged& staged,
                                 const std::array<PlaneRange, kFlow3DQuantities>* overall,
                                 double time) {
  if (grid.levels < 1 || grid.ni < 1 || grid.nj < 1) return false;
  const std::size_t levels = static_cast<std::size_t>(grid.levels);
  const std::size_t ni = static_cast<std::size_t>(grid.ni);
  const std::size_t columns = grid.Columns();
  Family ij, ki, jk;
  LookUp(data, grid, ij, ki, jk);
  for (const Family* family : {&ij, &ki, &jk})
    for (const Plane& plane : family->planes)
      if (!plane.entry) return false;
  Take(ij, columns);
  Take(ki, levels * ni);
  Take(jk, levels * static_cast<std::size_t>(grid.nj));
  for (std::size_t c = 0; c < kFlow3DColumnVariables; ++c) ZeroedToSize(staged.columns[c], columns);

  const bool pressure = layout.pressure;
  const std::size_t levelBytes = pressure ? 24 : 20;
  const std::size_t columnBytes = kIndexBytes + levels * levelBytes + kColumnValueBytes;
  const std::size_t held = std::min(active.size(), layout.activeColumns);
  staged.columnRanges.fill(PlaneRange{});
  staged.beds = PlaneRange{};
  staged.quantityRanges.fill(PlaneRange{});
  // Rows in chunks side by side, each with its own tallies, merged in row order after.
  const std::size_t rows = static_cast<std::size_t>(grid.nj);
  const std::size_t chunks = std::min(rows, NodeChunkCount(columns * levels * kQuantities));
  std::vector<std::unique_ptr<CColumnCutter>> cutters;
  for (std::size_t c = 0; c < chunks; ++c)
    cutters.push_back(std::make_unique<CColumnCutter>(grid, ij, ki, staged));
  ForEachNodeChunk(rows, chunks, [&](std::size_t c, std::size_t firstRow, std::size_t lastRow) {
    CColumnCutter& cutter = *cutters[c];
    std::size_t n = firstRow * ni;
    std::size_t m = static_cast<std::size_t>(
        std::lower_bound(active.begin(), active.begin() + static_cast<std::ptrdiff_t>(held), n) -
        active.begin());
    const std::uint8_t* column = record + kTimeBytes + m * columnBytes;
    for (std::size_t j = firstRow; j < lastRow; ++j) {
      cutter.BeginRow(j);
      for (std::size_t i = 0; i < ni; ++i, ++n) {
        const bool live = m < held && active[m] == n;
        cutter.Cut(i, n, live ? column + kIndexBytes : nullptr, levelBytes, pressure);
        if (live) {
          column += columnBytes;
          ++m;
        }
      }
      cutter.EndRow(ni);
    }
  });
  for (const auto& cutter : cutters) cutter->MergeInto(ij, jk, staged);
  // The column planes in chunks of planes side by side.
  ForEachNodeChunk(ni, std::min(ni, chunks), [&](std::size_t, std::size_t first, std::size_t last) {
    CutColumnPlanes(grid, ki, jk, first, last);
  });

  const std::array<PlaneRange, kFlow3DQuantities>& shown =
      overall ? *overall : staged.quantityRanges;
  GiveBack(ij, {grid.ni, grid.nj}, shown, time);
  GiveBack(ki, {grid.levels, grid.ni}, shown, time);
  GiveBack(jk, {grid.levels, grid.nj}, shown, time);
  return true;
}
