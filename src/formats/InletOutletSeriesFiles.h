#pragma once
// The time-series files that the inlet and outlet strings name, read whole and checked before
// anything is written from them: discharge hydrograph (.dhg), rating curve (.rcv), stage
// hydrograph (.shg), bedload (.bbc) and suspended load (.sbc), and the size-class file (.sgp)
// whose diameters head the sediment boundary files.

#include <string>
#include <vector>

enum class SeriesFileResult {
  Read,
  Missing,  // cannot be opened
  Short,    // fewer values than the counts at its head announce, or a negative count
};

// A row count, then rows of `columns` numbers.
struct FlowSeries {
  int rows = 0;
  int columns = 2;
  std::vector<double> values;  // row after row

  double At(int row, int column) const {
    return values[static_cast<std::size_t>(row) * columns + column];
  }
};

// The class count and the row count, then rows of time, load and one fraction per class.
struct SedimentSeries {
  int classes = 0;
  int rows = 0;
  std::vector<double> values;

  int RowLength() const { return 2 + classes; }
  double At(int row, int column) const {
    return values[static_cast<std::size_t>(row) * RowLength() + column];
  }
};

// .dhg: two or three columns, told by the number of fields on the second line; any other
// number leaves `values` empty (the rows cannot be told apart) with the count still read.
SeriesFileResult ReadHydrographSeries(const std::string& path, FlowSeries& series);
// .rcv and .shg: two columns.
SeriesFileResult ReadTwoColumnSeries(const std::string& path, FlowSeries& series);
SeriesFileResult ReadSedimentSeries(const std::string& path, SedimentSeries& series);

// .sgp: the class count and one diameter per class. Missing when the count cannot be read or
// is negative.
SeriesFileResult ReadSizeClassDiameters(const std::string& path, int& classes,
                                        std::vector<double>& diameters);
