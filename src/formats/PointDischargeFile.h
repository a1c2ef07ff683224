#pragma once
// The point discharge file (.pdis) of a case: three header lines (the nodes covered by all
// discharges, the longest series, the number of discharges), then per discharge a line holding
// its type, a line holding its node block (I1 J1 I2 J2, 1-based) and its number of time
// ordinates M, and M rows in the layout of its type.

#include <array>
#include <string>
#include <vector>

#include "formats/FileOutcome.h"
#include "formats/NodeRangeFields.h"

// The series of a discharge, in the order of their ids.
enum PointDischargeSeries { kDischargeTime, kDischargeFlow, kDischargeLoad };

struct PointDischargeRecord {
  // 0 no discharge, 1 water intake only, 2 water with chemical injection, 3 chemical spill
  // only; other types have no rows. Kept in memory as minus the kind of its segment, and as
  // wide as a long long because an int kind of INT_MIN has no int type.
  long long type = 0;
  NodeRange block;
  int ordinates = 0;  // M: every series of the discharge has this length
  // Time, flow and load, as many values as the rows of the type hold (none for a series the
  // type has no column for); an entry beyond a series' end is 0.
  std::array<std::vector<double>, 3> series;
};

struct PointDischargeFileContent {
  std::vector<PointDischargeRecord> discharges;
  // A case without a group of point discharges has an empty file, one whose group is empty
  // the single line "0". Set by reading a file that holds nothing; a writer given it writes
  // nothing (the list is then empty).
  bool empty = false;
};

// The series a row of the type holds, in file order; none for a type without rows.
std::vector<PointDischargeSeries> PointDischargeColumns(long long type);

// Missing without a message when the file cannot be opened; refused, with the message to show,
// when a number cannot be read, a block names a node outside the mesh, a discharge is longer
// than the header's longest series, or the discharges together claim more ordinates than the
// file has bytes (a type without rows keeps its M ordinates as zeros that the file never
// holds). The two first header values are not used.
FileRead<PointDischargeFileContent> ReadPointDischargeFile(const std::string& path,
                                                           MeshNodeLimits limits);
// Replaces the file; the header's first two values are worked out from the records. Missing
// when it cannot be created, refused when a write fails, neither with a message.
FileOutcome WritePointDischargeFile(const std::string& path,
                                    const PointDischargeFileContent& content);
