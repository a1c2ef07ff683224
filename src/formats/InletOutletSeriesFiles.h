#pragma once
// The time-series files that the inlet and outlet strings name, read whole and checked before
// anything is written from them: discharge hydrograph (.dhg), rating curve (.rcv), stage
// hydrograph (.shg), bedload (.bbc) and suspended load (.sbc), and the size-class file (.sgp)
// whose diameters head the sediment boundary files.
//
// A reader's message completes the sentence "... requires the file <path>" of the string that
// names the file: the caller knows the string, the reader only the file.

#include <cstddef>
#include <string>
#include <vector>

#include "formats/FileOutcome.h"

// A row count, then rows of `columns` numbers.
struct FlowSeries {
  int rows = 0;
  int columns = 2;
  std::vector<double> values;  // row after row

  // 0 past the values read.
  double At(int row, int column) const {
    const long long index = static_cast<long long>(row) * columns + column;
    return index >= 0 && index < static_cast<long long>(values.size())
               ? values[static_cast<std::size_t>(index)]
               : 0.0;
  }
};

// The class count and the row count, then rows of time, load and one fraction per class.
struct SedimentSeries {
  int classes = 0;
  int rows = 0;
  std::vector<double> values;

  long long RowLength() const { return 2LL + classes; }
  // 0 past the values read.
  double At(int row, int column) const {
    const long long index = row * RowLength() + column;
    return index >= 0 && index < static_cast<long long>(values.size())
               ? values[static_cast<std::size_t>(index)]
               : 0.0;
  }
};

// Missing, with ", which could not be found.", when the file cannot be opened; refused, with
// ", which holds fewer values than its head announces.", when a count is negative or the file
// ends (or is too small) before the values its head announces. Caption of both:
// "QOVA_GUI-Boundary Condition Error".
//
// .dhg: two or three columns, told by the number of fields on the second line; any other
// number leaves `values` empty (the rows cannot be told apart) with the count still read, and
// the file is still refused when it holds fewer than two numbers per row.
FileRead<FlowSeries> ReadHydrographSeries(const std::string& path);
// .rcv and .shg: two columns.
FileRead<FlowSeries> ReadTwoColumnSeries(const std::string& path);
FileRead<SedimentSeries> ReadSedimentSeries(const std::string& path);

// The count line, then one line per row, the numbers in the general form and separated by
// TABs; LF line ends. Missing when the file cannot be created, refused when a write fails.
FileOutcome WriteFlowSeries(const std::string& path, const FlowSeries& series);
// As the sediment boundary page writes them: the class count TAB the row count, then one line
// per row with every value followed by a TAB; CR LF line ends.
FileOutcome WriteSedimentSeries(const std::string& path, const SedimentSeries& series);

// --- The validating import and the displays of the inlet and outlet pages ----------------------

enum class BoundarySeriesKind {
  kHydrograph,       // .dhg, inlet
  kRatingCurve,      // .rcv, outlet
  kStageHydrograph,  // .shg, outlet
  kSuspendedLoad,    // .sbc
  kBedload,          // .bbc
};

struct BoundarySeriesMessage {
  std::string text;
  std::string caption;  // shown with the exclamation icon
  bool operator==(const BoundarySeriesMessage&) const = default;
};

// What the check of a chosen file found: accepted, or refused after its messages (one for every
// refusal, but a sediment file's size-class message may follow a message of its line checks).
struct BoundarySeriesCheck {
  bool accepted = false;
  std::vector<BoundarySeriesMessage> messages;
  // .dhg: the number of entries of the last data line read (2 or 3); 0 for the other kinds.
  int columns = 0;
};

// The line checks of a file the user picked for the kind; a sediment file's first number is
// compared with `sizeClassCount` (the case's number of size classes). The file is only read.
BoundarySeriesCheck CheckBoundarySeriesFile(BoundarySeriesKind kind, const std::string& path,
                                            int sizeClassCount);

// The series a display shows of an imported .dhg, .rcv or .shg: its count, then per row the
// time (or discharge) and the value, a .dhg of 3 columns dropping its third number. Empty when
// the file cannot be opened, its count is not above 0 or the file cannot hold that many rows.
struct BoundaryDisplaySeries {
  std::vector<double> x, y;
  int Rows() const { return static_cast<int>(x.size()); }
};
BoundaryDisplaySeries ReadBoundaryDisplaySeries(BoundarySeriesKind kind, const std::string& path,
                                                int columns);

// The column count of a stored .dhg as the inlet page opening takes it: the entries of its
// second line (at most 100 characters), or of its first non-blank data line when the second
// line is blank; 0 when the file cannot be read.
int StoredHydrographColumns(const std::string& path);
