/*
 * Reads one binary record of a 3D flow history in three ways: into caller-supplied arrays, as
 * minima and maxima, or as a text results file. All three walk the record alike, skipping the
 * time, then stepping from column to column by ColumnBytes and through the level groups inside
 * each column. The layout alone determines those steps, so it must match the one the record was
 * written with. No function receives a buffer length; the record must hold the bytes that
 * Flow3DHistoryRecordBytes gives for the layout.
 */
#include "formats/Flow3DHistoryRecord.h"

#include <algorithm>
#include <cmath>

#include "formats/LittleEndianBytes.h"
#include "io/ReplacementFile.h"

namespace {

constexpr std::uint64_t kTimeBytes = 8;
constexpr std::uint64_t kIndexBytes = 16;
constexpr std::uint64_t kColumnValueBytes = 20;
constexpr int kColumnValues = 5;

// Five floats per level, or six with the pressure, the level elevation included.
std::uint64_t LevelBytes(bool pressure) { return pressure ? 24 : 20; }

// Ten levels without pressure give 16 + 10 * 20 + 20 = 236 bytes, with pressure 276. A negative
// level count is taken as 0 before the cast, which would otherwise make it enormous.
std::uint64_t ColumnBytes(const Flow3DRecordLayout& layout) {
  return kIndexBytes +
         static_cast<std::uint64_t>(std::max(layout.levels, 0)) * LevelBytes(layout.pressure) +
         kColumnValueBytes;
}

// Here k counts floats, not bytes.
float Load(const std::uint8_t* bytes, int k) { return LoadLittleEndianFloat(bytes + 4 * k); }

// The order of the arguments matters: with the running bound first, std::min and std::max return
// that bound when value is NaN, so a NaN does not spread into the span.
void Widen(double value, double& min, double& max) {
  min = std::min(min, value);
  max = std::max(max, value);
}

}  // namespace

std::uint64_t Flow3DHistoryRecordBytes(const Flow3DRecordLayout& layout) {
  return kTimeBytes + static_cast<std::uint64_t>(layout.activeColumns) * ColumnBytes(layout);
}

double DecodeFlow3DHistoryTime(const std::uint8_t* record) {
  return LoadLittleEndianDouble(record);
}

void DecodeFlow3DHistoryRecord(const std::uint8_t* record, const Flow3DRecordLayout& layout,
                               std::span<const std::uint32_t> active,
                               const Flow3DRecordTargets& targets) {
  const std::size_t levels = static_cast<std::size_t>(std::max(layout.levels, 0));
  const std::uint64_t levelBytes = LevelBytes(layout.pressure);
  const int levelValues = layout.pressure ? 5 : 4;
  const std::uint8_t* column = record + kTimeBytes;
  // The shorter of the two counts rules, so neither the list nor the record is read past its end.
  const std::size_t count = std::min(active.size(), layout.activeColumns);
  for (std::size_t m = 0; m < count; ++m, column += ColumnBytes(layout)) {
    const std::size_t n = active[m];
    const std::uint8_t* level = column + kIndexBytes;
    for (std::size_t k = 0; k < levels; ++k, level += levelBytes)
      for (int v = 0; v < levelValues; ++v)
        targets.levels[v][n * levels + k] = Load(level, v + 1);  // past the level elevation
    // After the level loop the pointer stands just past the last group, which is where the column
    // values begin; with no levels it is already there.
    for (int c = 0; c < kColumnValues; ++c) targets.columns[c][n] = Load(level, c);
  }
}

Flow3DRecordSpans ScanFlow3DHistoryRecord(const std::uint8_t* record,
                                          const Flow3DRecordLayout& layout) {
  // The record's floats compared as floats; the magnitude's span is found on its square,
  // which orders the same, and rooted once, in double as the frame readers compute it.
  constexpr float kHuge = 3.4e38f;
  // Slot 3 is the magnitude's place in the quantity order. It collects zeros here and is
  // overwritten from the squares at the end.
  std::array<float, 6> low, high;  // U, V, W, (unused), eddy viscosity, pressure
  low.fill(kHuge);
  high.fill(-kHuge);
  double squareLow = 1e40, squareHigh = -1.0;
  std::array<double, 7> columnLow, columnHigh;
  columnLow.fill(1e20);
  columnHigh.fill(-1e20);
  const std::uint64_t levelBytes = LevelBytes(layout.pressure);
  const int levelValues = layout.pressure ? 5 : 4;
  const std::uint8_t* column = record + kTimeBytes;
  for (std::size_t m = 0; m < layout.activeColumns; ++m, column += ColumnBytes(layout)) {
    const std::uint8_t* level = column + kIndexBytes;
    for (int k = 0; k < layout.levels; ++k, level += levelBytes) {
      float values[6] = {Load(level, 1), Load(level, 2), Load(level, 3),
                         0.0f,           Load(level, 4), levelValues == 5 ? Load(level, 5) : 0.0f};
      const double u = values[0], v = values[1], w = values[2];
      const double square = u * u + v * v + w * w;
      squareLow = square < squareLow ? square : squareLow;
      squareHigh = square > squareHigh ? square : squareHigh;
      for (int q = 0; q < 6; ++q) {
        // A comparison with NaN is false, so such a value leaves both bounds as they were.
        low[q] = values[q] < low[q] ? values[q] : low[q];
        high[q] = values[q] > high[q] ? values[q] : high[q];
      }
    }
    const double surface = Load(level, 0), bed = Load(level, 1);
    const double x = Load(level, 2), y = Load(level, 3), z = Load(level, 4);
    // Depth and total shear are derived, not stored: surface 12.5 over bed 10 gives 2.5, and
    // shears 3, 4 and 0 give 5.
    const double values[7] = {
        surface, surface - bed, bed, x, y, z, std::sqrt(x * x + y * y + z * z)};
    for (int c = 0; c < 7; ++c) Widen(values[c], columnLow[c], columnHigh[c]);
  }
  Flow3DRecordSpans spans;
  spans.columnMin = columnLow;
  spans.columnMax = columnHigh;
  spans.quantityMin.fill(1e20);
  spans.quantityMax.fill(-1e20);
  // With nothing scanned the quantity spans stay inverted, 1e20 to -1e20, and the square root of
  // the initial -1 is not taken. Columns without levels still report their column spans.
  if (layout.activeColumns == 0 || layout.levels < 1) return spans;
  for (int q = 0; q < 6; ++q) {
    spans.quantityMin[q] = low[q];
    spans.quantityMax[q] = high[q];
  }
  spans.quantityMin[3] = std::sqrt(squareLow);
  spans.quantityMax[3] = std::sqrt(squareHigh);
  spans.quantityMin[6] = spans.quantityMax[6] = 0.0;
  return spans;
}

FileOutcome WriteFlow3DHistoryFrameFile(const std::string& path, const std::uint8_t* record,
                                        const Flow3DRecordLayout& layout,
                                        std::span<const std::uint32_t> active, int ni) {
  // The column numbers below come from dividing by ni, so zero has to be turned away before any
  // file is made.
  if (ni < 1) return FileOutcome::Refused();
  CReplacementFile file(path, LineEnd::Lf);
  if (!file.IsOpen()) return FileOutcome::Missing();
  CTextWriter& out = file.Writer();
  const double time = DecodeFlow3DHistoryTime(record);
  out.Scientific8(time).Tab().Scientific8(time).Tab().Int(0).Tab().Int(0).Tab();
  out.Int(layout.pressure ? 1 : 0).EndLine();
  const std::uint64_t levelBytes = LevelBytes(layout.pressure);
  const int levelValues = layout.pressure ? 5 : 4;
  const std::uint8_t* column = record + kTimeBytes;
  const std::size_t count = std::min(active.size(), layout.activeColumns);
  for (std::size_t m = 0; m < count; ++m, column += ColumnBytes(layout)) {
    const long long n = active[m];
    // The linear index is written from 0, the two grid numbers from 1: with ni = 10, index 23
    // gives 23, 4, 3.
    out.Int(n).Tab().Int(n % ni + 1).Tab().Int(n / ni + 1).EndLine();
    const std::uint8_t* level = column + kIndexBytes;
    for (int k = 0; k < layout.levels; ++k, level += levelBytes) {
      for (int v = 0; v < levelValues; ++v) {
        if (v > 0) out.Tab();
        out.Scientific8(Load(level, v + 1));
      }
      out.EndLine();
    }
    for (int c = 0; c < kColumnValues; ++c) {
      if (c > 0) out.Tab();
      out.Scientific8(Load(level, c));
    }
    out.EndLine();
  }
  // The text has gone to the replacement file up to here; Commit decides whether it takes the
  // place of the old one.
  return file.Commit() ? FileOutcome::Done() : FileOutcome::Refused();
}
