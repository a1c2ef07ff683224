#pragma once
// The table of the sediment boundary-condition file page as a .sbc or .bbc file: read by
// formatted extraction whatever the line structure, written from the cell texts as the grid
// shows them.

#include <string>
#include <vector>

#include "formats/FileOutcome.h"

// NS and NT by formatted extraction, then NT rows of NS + 2 numbers, row after row. Missing when
// the file cannot be opened; refused (nothing read) when NS or NT is negative or the file cannot
// hold NT rows of NS + 2 numbers. A count that is not there is 0, and so is every value past the
// last number the file holds (or past a text that is no number).
struct SedimentTable {
  int classes = 0;
  int rows = 0;
  std::vector<double> values;  // rows x (classes + 2)
};
FileRead<SedimentTable> ReadSedimentTable(const std::string& path);

// Line 1 NS TAB NT, then one line per row of its cell texts exactly as given, each followed by a
// TAB; CR LF line ends. Missing when the file cannot be created.
FileOutcome WriteSedimentTable(const std::string& path, int classes,
                               const std::vector<std::vector<std::string>>& rows);
