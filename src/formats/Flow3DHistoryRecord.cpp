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

std::uint64_t LevelBytes(bool pressure) { return pressure ? 24 : 20; }

std::uint64_t ColumnBytes(const Flow3DRecordLayout& layout) {
  return kIndexBytes +
         static_cast<std::uint64_t>(std::max(layout.levels, 0)) * LevelBytes(layout.pressure) +
         kColumnValueBytes;
}

float Load(const std::uint8_t* bytes, int k) { return LoadLittleEndianFloat(bytes + 4 * k); }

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
  const std::size_t count = std::min(active.size(), layout.activeColumns);
  for (std::size_t m = 0; m < count; ++m, column += ColumnBytes(layout)) {
    const std::size_t n = active[m];
    const std::uint8_t* level = column + kIndexBytes;
    for (std::size_t k = 0; k < levels; ++k, level += levelBytes)
      for (int v = 0; v < levelValues; ++v)
        targets.levels[v][n * levels + k] = Load(level, v + 1);  // past the level elevation
    for (int c = 0; c < kColumnValues; ++c) targets.columns[c][n] = Load(level, c);
  }
}

Flow3DRecordSpans ScanFlow3DHistoryRecord(const std::uint8_t* record,
                                          const Flow3DRecordLayout& layout) {
  Flow3DRecordSpans spans;
  spans.quantityMin.fill(1e20);
  spans.columnMin.fill(1e20);
  spans.quantityMax.fill(-1e20);
  spans.columnMax.fill(-1e20);
  const std::uint64_t levelBytes = LevelBytes(layout.pressure);
  const std::uint8_t* column = record + kTimeBytes;
  for (std::size_t m = 0; m < layout.activeColumns; ++m, column += ColumnBytes(layout)) {
    const std::uint8_t* level = column + kIndexBytes;
    for (int k = 0; k < layout.levels; ++k, level += levelBytes) {
      const double u = Load(level, 1), v = Load(level, 2), w = Load(level, 3);
      const double values[7] = {u,
                                v,
                                w,
                                std::sqrt(u * u + v * v + w * w),
                                Load(level, 4),
                                layout.pressure ? Load(level, 5) : 0.0,
                                0.0};
      for (int q = 0; q < 7; ++q) Widen(values[q], spans.quantityMin[q], spans.quantityMax[q]);
    }
    const double surface = Load(level, 0), bed = Load(level, 1);
    const double x = Load(level, 2), y = Load(level, 3), z = Load(level, 4);
    const double values[7] = {
        surface, surface - bed, bed, x, y, z, std::sqrt(x * x + y * y + z * z)};
    for (int c = 0; c < 7; ++c) Widen(values[c], spans.columnMin[c], spans.columnMax[c]);
  }
  return spans;
}

FileOutcome WriteFlow3DHistoryFrameFile(const std::string& path, const std::uint8_t* record,
                                        const Flow3DRecordLayout& layout,
                                        std::span<const std::uint32_t> active, int ni) {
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
  return file.Commit() ? FileOutcome::Done() : FileOutcome::Refused();
}
