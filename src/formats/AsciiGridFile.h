#pragma once
// The elevation grid in the ESRI ASCII form (.asc), as the terrain import reads it: six header
// lines of which only the last field counts (ncols, nrows, xllcorner, yllcorner, cellsize,
// NODATA_value, in this order and with the keywords not checked), then nrows x ncols values
// row by row, the northernmost row first. NODATA_value may be left out (a grid without gaps):
// a sixth line holding exactly ncols numbers is then the first row, and noData is NaN, which no
// value equals.

#include <string>
#include <vector>

#include "formats/FileOutcome.h"

class IReadProgress;

struct AsciiGridFileContent {
  int columns = 0;  // ncols
  int rows = 0;     // nrows
  double xLowerLeft = 0.0, yLowerLeft = 0.0, cellSize = 0.0, noData = 0.0;
  std::vector<double> values;  // row by row, the northernmost first

  // Map position of a value: columns grow eastwards from xllcorner, rows southwards down to
  // yllcorner.
  double X(int column) const { return xLowerLeft + column * cellSize; }
  double Y(int row) const { return yLowerLeft + (rows - 1 - row) * cellSize; }
};

// Refused ("File cannot be loaded!", "QOVA_MESH-Error") when the file cannot be opened, when
// the grid holds no value (ncols or nrows below 1), when it claims more values than the file
// can hold (or an int can count), or when it ends before the last value. The progress begins with
// the row count and steps once per row.
FileRead<AsciiGridFileContent> ReadAsciiGridFile(const std::string& path,
                                                 IReadProgress* progress = nullptr);
