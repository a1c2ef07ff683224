#pragma once
// The 3D flow results file (.flw3d final, .mdw3d intermediate): numbers between white space,
// line breaks meaning nothing to the reader.
//   T  T2  I3  I4  P                  time, a second time and two integers (all unused), the
//                                     pressure flag (nonzero: every level carries a pressure)
//   per active column, j outer:       the index line (three integers, unused); L level lines
//                                     U V W E [pressure]; the column line WS ZB TX TY TZ
// The writer puts T, 0.0, 0, 0, P on the first line, the index line as j NI + i, i + 1, j + 1,
// every real fixed with 8 decimals, fields TAB separated, LF line ends.
//
// The case's vertical-layer file (.fuz) is read beside it for the z extent: per active column
// five integers and the L level elevations.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "formats/FileOutcome.h"
#include "model/LargeArrays.h"

// The values a level line carries, in file order.
enum Flow3DLevelValue : int { kLevelU, kLevelV, kLevelW, kLevelEddy, kLevelPressure };
inline constexpr int kFlow3DLevelValues = 5;
// The values of a column line, in file order.
enum Flow3DColumnValue : int {
  kColumnSurface,
  kColumnBed,
  kColumnShearX,
  kColumnShearY,
  kColumnShearZ
};
inline constexpr int kFlow3DColumnValues = 5;

// The mesh a 3D results file is read for: NI x NJ columns of `levels` levels, the columns the
// file holds flagged (j NI + i).
struct Flow3DLayout {
  int ni = 0, nj = 0, levels = 0;
  std::span<const std::uint8_t> active;
  bool Fits() const;
};

struct Flow3DResultsContent {
  double time = 0.0;
  int pressureFlag = 0;
  // Column by column: the value of column n at level k is at n x levels + k; dead columns 0.
  // Pressure is 0 without the flag.
  std::array<LargeVector<double>, kFlow3DLevelValues> levels;
  // One value per column, dead columns 0.
  std::array<LargeVector<double>, kFlow3DColumnValues> columns;
};

// "Fail to load 3D flow results file !" under "QOVA_GUI-File Error".
FileOutcome Flow3DResultsNotLoaded();

// Whole, before anything changes. Missing (no message) when the file cannot be opened; refused
// with the message when it holds fewer numbers than the active columns and levels need.
FileRead<Flow3DResultsContent> ReadFlow3DResultsFile(const std::string& path,
                                                     const Flow3DLayout& layout);

// What the writer takes: per level value its planes (levels of them, each with a value per
// column, j NI + i), and the five column values per column. The pressure planes are read only
// with the flag.
struct Flow3DResultsSource {
  double time = 0.0;
  int pressureFlag = 0;
  std::array<std::span<const double* const>, kFlow3DLevelValues> planes;
  std::array<std::span<const double>, kFlow3DColumnValues> columns;
};

// Written beside path and renamed over it: a failed write leaves the old file. Missing when it
// cannot be made, refused when a source is short.
FileOutcome WriteFlow3DResultsFile(const std::string& path, const Flow3DResultsSource& source,
                                   const Flow3DLayout& layout);

struct LevelExtent {
  double min = 0.0, max = 0.0;
};

// The elevations of the columns of the vertical-layer file whose last level lies above their
// first; nothing when the file is missing, does not hold every active column's entry, or no
// column counts.
std::optional<LevelExtent> ReadLevelExtent(const std::string& path, const Flow3DLayout& layout);
