/*
 * Reads and writes point discharges as text, with PointDischargeColumns deciding in both
 * directions which series a row holds, so that reader and writer agree on the layout. Reading
 * takes head, then rows, and appends a record only when both succeed. The first failure ends the
 * loop and turns the outcome into a refusal, while the records before it stay in the result.
 * Writing goes over the records twice, first for the header's totals and then to put them out.
 */
#include "formats/PointDischargeFile.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "io/LineReader.h"
#include "io/TextWriter.h"

namespace {

const char kRefusal[] = "Invalid point discharge file (.pdis) !";
const char kCaption[] = "QOVA_GUI-File Error";

// The type line, the block and M. The header's longest series bounds every discharge.
bool ReadDischargeHead(CLineReader& reader, MeshNodeLimits limits, int longestSeries,
                       PointDischargeRecord& discharge) {
  int type = 0;
  if (!reader.ReadInt(type) || !ReadNodeRange(reader, limits, IndexOrder::IJIJ, discharge.block) ||
      !reader.ReadInt(discharge.ordinates))
    return false;
  // The segment's kind is minus the type, and INT_MIN (what any larger negative number reads
  // as) has no negation.
  if (type == INT_MIN) return false;
  discharge.type = type;
  // M = 0 passes and gives a discharge without rows; M equal to the longest series passes too.
  return discharge.ordinates >= 0 && discharge.ordinates <= longestSeries;
}

// Reads row by row and gives each column's value to its own series, so after a full read the
// listed series hold M entries and the others none. Type 2 with M = 3 takes nine numbers: time,
// flow and load, three times over.
bool ReadRows(CLineReader& reader, PointDischargeRecord& discharge) {
  const std::vector<PointDischargeSeries> columns = PointDischargeColumns(discharge.type);
  for (const PointDischargeSeries column : columns)
    discharge.series[column].reserve(static_cast<std::size_t>(discharge.ordinates));
  for (int k = 0; k < discharge.ordinates && !columns.empty(); ++k) {
    for (const PointDischargeSeries column : columns) {
      double value = 0.0;
      if (!reader.ReadDouble(value)) return false;
      discharge.series[column].push_back(value);
    }
  }
  return true;
}

// Nodes of the block, in unsigned arithmetic: no range kept in memory can overflow it.
unsigned long long NodesIn(const NodeRange& block) {
  // Both ends count and may come in either order: from 5 to 3 gives 2 + 1 = 3. Widening before the
  // subtraction keeps the difference of two ints from overflowing.
  const auto extent = [](int from, int to) {
    return static_cast<unsigned long long>(std::llabs(static_cast<long long>(to) - from)) + 1;
  };
  return extent(block.J1, block.J2) * extent(block.I1, block.I2);
}

// Lets the writer put out M full rows where a series is shorter, since readers find values by
// their position.
double EntryOrZero(const std::vector<double>& series, int k) {
  const std::size_t at = static_cast<std::size_t>(k);
  return at < series.size() ? series[at] : 0.0;
}

}  // namespace

// Types other than 1 to 3, negative ones included, get an empty list, on which the row loops of
// reader and writer do nothing.
std::vector<PointDischargeSeries> PointDischargeColumns(long long type) {
  switch (type) {
    case 1:
      return {kDischargeTime, kDischargeFlow};
    case 2:
      return {kDischargeTime, kDischargeFlow, kDischargeLoad};
    case 3:
      return {kDischargeTime, kDischargeLoad};
    default:
      return {};
  }
}

FileRead<PointDischargeFileContent> ReadPointDischargeFile(const std::string& path,
                                                           MeshNodeLimits limits) {
  FileRead<PointDischargeFileContent> read;
  CLineReader reader(path);
  if (!reader.IsOpen()) {
    read.outcome = FileOutcome::Missing();
    return read;
  }
  // Asked before the first read, because afterwards a file read through to its last number would
  // be at its end too.
  read.record.empty = reader.AtEnd();
  int nodesCovered = 0, longestSeries = 0, count = 0;
  bool complete = ReadRecordCount(reader, nodesCovered) && ReadRecordCount(reader, longestSeries) &&
                  ReadRecordCount(reader, count);
  // Every ordinate becomes three values in memory, also those of a type without rows, which
  // the file never holds; together they may not outnumber the bytes of the file.
  const std::uintmax_t fileBytes = StructureFileSize(path);
  // A running sum, since many discharges can each stay within the longest series. In a file of 100
  // bytes, two of type 0 with M = 60 pass singly, but the second brings the sum to 120 and is
  // refused.
  std::uintmax_t ordinatesClaimed = 0;
  for (int n = 0; n < count && complete; ++n) {
    PointDischargeRecord discharge;
    complete = ReadDischargeHead(reader, limits, longestSeries, discharge);
    if (complete) {
      ordinatesClaimed += static_cast<std::uintmax_t>(discharge.ordinates);
      // The size test has to come first: ReadRows reserves M values per column before it reads
      // one.
      complete = ordinatesClaimed <= fileBytes && ReadRows(reader, discharge);
    }
    if (complete) read.record.discharges.push_back(std::move(discharge));
  }
  if (!complete) read.outcome = FileOutcome::Refused(kRefusal, kCaption);
  return read;
}

FileOutcome WritePointDischargeFile(const std::string& path,
                                    const PointDischargeFileContent& content) {
  CTextWriter out(path);
  if (!out.IsOpen()) return FileOutcome::Missing();
  if (content.empty) return out.Close() ? FileOutcome::Done() : FileOutcome::Refused();
  if (content.discharges.empty()) {
    out.Int(0).EndLine();
    return out.Close() ? FileOutcome::Done() : FileOutcome::Refused();
  }
  unsigned long long nodesCovered = 0;
  int longestSeries = 0;
  for (const PointDischargeRecord& discharge : content.discharges) {
    // Nodes shared by overlapping blocks count once for each discharge.
    nodesCovered += NodesIn(discharge.block);
    longestSeries = std::max(longestSeries, discharge.ordinates);
  }
  out.Text(std::to_string(nodesCovered)).EndLine().Int(longestSeries).EndLine();
  out.Int(static_cast<long long>(content.discharges.size())).EndLine();
  for (const PointDischargeRecord& discharge : content.discharges) {
    out.Int(discharge.type).EndLine();
    WriteNodeRange(out, discharge.block, IndexOrder::IJIJ);
    out.Tab().Int(discharge.ordinates).EndLine();
    const std::vector<PointDischargeSeries> columns = PointDischargeColumns(discharge.type);
    // A type without columns has its M on the block line but no rows, not even blank ones.
    for (int k = 0; k < discharge.ordinates && !columns.empty(); ++k) {
      for (std::size_t c = 0; c < columns.size(); ++c) {
        if (c > 0) out.Tab();
        out.General(EntryOrZero(discharge.series[columns[c]], k));
      }
      out.EndLine();
    }
  }
  return out.Close() ? FileOutcome::Done() : FileOutcome::Refused();
}
