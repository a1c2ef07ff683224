#pragma once
// One record of the solver's 3D flow history (.flw3d_his), little-endian: the time (double),
// then per active column in mesh order (j outer, i inner) four integers (unused), L level
// groups of the level elevation (unused), U, V, W and eddy viscosity (and the pressure with
// the pressure flag), then the column values water surface, bed, X, Y and Z shear stress; all
// floats. The file carries no flag of its own: the history is read with the layout it was
// opened with.
//
// A record can be written as a 3D flow results file (.flw3d layout): a header line T, T, 0, 0,
// flag, then per active column its index line, level lines and column line, TAB separated,
// scientific with eight decimals, LF.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "formats/FileOutcome.h"

struct Flow3DRecordLayout {
  std::size_t activeColumns = 0;
  int levels = 0;
  bool pressure = false;
};

// 8 + A (16 + L 20 + 20), or with 24 per level with the pressure.
std::uint64_t Flow3DHistoryRecordBytes(const Flow3DRecordLayout& layout);

double DecodeFlow3DHistoryTime(const std::uint8_t* record);

// Where a record's values go, column by column as the 3D readers stage them: level value v
// (U, V, W, eddy viscosity, pressure) of column n at level k into levels[v][n L + k], column
// value c (surface, bed, X, Y, Z shear) into columns[c][n]. `active` lists the columns the
// record holds, as linear indices; the others are not touched. The pressure stays untouched
// without the flag.
struct Flow3DRecordTargets {
  std::array<double*, 5> levels{};
  std::array<double*, 5> columns{};
};
void DecodeFlow3DHistoryRecord(const std::uint8_t* record, const Flow3DRecordLayout& layout,
                               std::span<const std::uint32_t> active,
                               const Flow3DRecordTargets& targets);

// What one record spans over its active columns, without storing it: the seven 3D quantities
// (U, V, W, velocity magnitude, eddy viscosity, pressure (0 without the flag), concentration
// (0)) and the seven column values (surface, depth, bed, X, Y, Z and total shear).
struct Flow3DRecordSpans {
  std::array<double, 7> quantityMin, quantityMax, columnMin, columnMax;
};
Flow3DRecordSpans ScanFlow3DHistoryRecord(const std::uint8_t* record,
                                          const Flow3DRecordLayout& layout);

// The record as a .flw3d file of its own, written beside path and renamed over it. Missing
// when it cannot be made, refused when a write fails; the old file stays either way.
FileOutcome WriteFlow3DHistoryFrameFile(const std::string& path, const std::uint8_t* record,
                                        const Flow3DRecordLayout& layout,
                                        std::span<const std::uint32_t> active, int ni);
