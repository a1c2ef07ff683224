/*
 * Reads and writes the node-string file: a count, then one block per string whose length depends
 * on the codes in its header. The reader and WriteBlock ask the same Has... questions of a record,
 * in the same order, so a change to a block's layout has to be made in both. Indices pass through
 * as the file holds them, 0-based, and only the messages add 1. Reading is all or nothing: a short
 * file or a string outside a known mesh leaves no records, only a refusal with its text.
 */
#include "formats/NodeStringFile.h"

#include <cstdio>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "io/LineReader.h"
#include "io/Paths.h"
#include "io/ReplacementFile.h"
#include "io/TextFields.h"
#include "io/TextWriter.h"

namespace {

constexpr std::size_t kPathLimit = 200;
const char* const kFileErrorCaption = "QOVA_GUI-File Error";
const char* const kSaveErrorCaption = "QOVA_GUI-File Save Error";
const char* const kSaveMessage =
    "The \".nsg\" file may be write protected or used by other application.";

FileOutcome Refusal(const std::string& why) {
  return FileOutcome::Refused(why + "\nThe boundary conditions won't be loaded!",
                              kFileErrorCaption);
}

bool LiesInMesh(const NodeStringRecord& r, NodeStringFileLimits limits) {
  const auto inside = [](int index, int count) { return index >= 0 && index < count; };
  return inside(r.I1, limits.ni) && inside(r.I2, limits.ni) && inside(r.J1, limits.nj) &&
         inside(r.J2, limits.nj);
}

bool IsOneOf(int value, std::initializer_list<int> values) {
  for (int v : values)
    if (v == value) return true;
  return false;
}

// A path as the file holds it: the pieces between blanks and tabs joined by single spaces.
std::string JoinedPath(std::string_view line) {
  // Stays empty for a line of nothing but blanks, which still counts as a path that was read.
  std::string path;
  for (std::string_view piece : SplitFields(line)) {
    if (!path.empty()) path += ' ';
    path += piece;
  }
  return path;
}

// Numbers by stream extraction, paths by lines: a whole-line path after numbers starts on the
// line after them.
class CBlockReader {
 public:
  explicit CBlockReader(const std::string& path) : m_in(path) {}
  bool IsOpen() const { return m_in.IsOpen(); }

  bool Int(int& value) {
    // A number leaves the reader just behind its last digit, still on its line. WholeLine needs to
    // know this to find where the next line starts.
    m_midLine = true;
    return m_in.ReadInt(value);
  }
  bool Double(double& value) {
    m_midLine = true;
    return m_in.ReadDouble(value);
  }
  bool RestOfLine(std::string& path) {
    // Reading a line leaves the reader at the start of the next one, so a WholeLine that follows
    // must not pass over anything first.
    m_midLine = false;
    std::string_view line;
    if (!m_in.ReadLine(line, kPathLimit)) return false;
    path = JoinedPath(line);
    return true;
  }
  bool WholeLine(std::string& path) {
    // Finishes the line of the last number. After a path there is nothing to finish, and a further
    // read would swallow the very path wanted: with sediment type 3 the suspended-load path
    // follows directly on the bedload path.
    if (m_midLine) {
      std::string_view rest;
      if (!m_in.ReadLine(rest, kPathLimit)) return false;
    }
    return RestOfLine(path);
  }

 private:
  CLineReader m_in;
  bool m_midLine = false;
};

bool ReadHeader(CBlockReader& in, NodeStringRecord& r) {
  // The order of this list is the order in the file, and WriteBlock repeats it.
  for (int* value : {&r.I1, &r.J1, &r.I2, &r.J2, &r.kind, &r.flowBCType, &r.sedimentBCType})
    if (!in.Int(*value)) return false;
  for (double& value : r.headerReals)
    if (!in.Double(value)) return false;
  return true;
}

// The angle opens the value line, and a constant or a series path follows it on the same line,
// never both. An outlet of type 2 has the angle alone. The tidal flag comes after the path, and
// leaving early without a series cannot miss it, since type 4, the one type with the flag, has a
// series.
bool ReadFlowLines(CBlockReader& in, NodeStringRecord& r) {
  if (!r.HasValueLine()) return true;
  if (!in.Double(r.flowAngle)) return false;
  if (r.HasBcValue()) return in.Double(r.bcValue);
  if (!r.HasFlowSeries()) return true;
  if (!in.RestOfLine(r.flowSeriesFile)) return false;
  return !r.HasTidalLine() || in.Int(r.tidalFlag);
}

bool ReadSedimentLines(CBlockReader& in, NodeStringRecord& r) {
  if (r.HasBedloadFile() && !in.WholeLine(r.bedloadFile)) return false;
  return !r.HasSuspendedLoadFile() || in.WholeLine(r.suspendedLoadFile);
}

bool ReadBlock(CBlockReader& in, NodeStringRecord& r) {
  if (!ReadHeader(in, r)) return false;
  // A string of another kind ends with its header, whatever its flow and sediment types say.
  if (!r.IsInletOrOutlet()) return true;
  return ReadFlowLines(in, r) && ReadSedimentLines(in, r);
}

// Writes only the lines the record's codes call for, so a path or value left in a field they do
// not use is dropped. An outlet with flow type 4 and sediment type 3 gives five lines: header,
// angle with series path, tidal flag, bedload path, suspended-load path.
void WriteBlock(CTextWriter& out, const NodeStringRecord& r) {
  out.Int(r.I1).Tab().Int(r.J1).Tab().Int(r.I2).Tab().Int(r.J2).Tab();
  out.Int(r.kind).Tab().Int(r.flowBCType).Tab().Int(r.sedimentBCType);
  for (double value : r.headerReals) out.Tab().Fixed8(value);
  out.EndLine();
  if (!r.IsInletOrOutlet()) return;
  if (r.HasValueLine()) {
    out.Fixed8(r.flowAngle);
    if (r.HasBcValue()) out.Tab().Fixed8(r.bcValue);
    if (r.HasFlowSeries()) out.Tab().Text(r.flowSeriesFile);
    out.EndLine();
  }
  if (r.HasTidalLine()) out.Int(r.tidalFlag).EndLine();
  if (r.HasBedloadFile()) out.Text(r.bedloadFile).EndLine();
  if (r.HasSuspendedLoadFile()) out.Text(r.suspendedLoadFile).EndLine();
}

}  // namespace

bool NodeStringRecord::HasValueLine() const {
  if (kind == 1) return IsOneOf(flowBCType, {1, 2, 3});
  if (kind == 2) return IsOneOf(flowBCType, {1, 2, 3, 4});
  return false;
}

// Excludes HasFlowSeries for each kind and type, and either of them being true implies
// HasValueLine. ReadFlowLines relies on both.
bool NodeStringRecord::HasBcValue() const {
  if (kind == 1) return flowBCType == 1 || flowBCType == 2;
  return kind == 2 && flowBCType == 1;
}

bool NodeStringRecord::HasFlowSeries() const {
  if (kind == 1) return flowBCType == 3;
  return kind == 2 && (flowBCType == 3 || flowBCType == 4);
}

bool NodeStringRecord::HasBedloadFile() const {
  return IsInletOrOutlet() && IsOneOf(sedimentBCType, {1, 3, 4});
}

// Type 3 is in this list and in the bedload one: such a string names two files.
bool NodeStringRecord::HasSuspendedLoadFile() const {
  return IsInletOrOutlet() && IsOneOf(sedimentBCType, {2, 3, 5, 6});
}

FileRead<NodeStringFileContent> ReadNodeStringFile(const std::string& path,
                                                   NodeStringFileLimits limits) {
  FileRead<NodeStringFileContent> read;
  std::vector<NodeStringRecord>& records = read.record.strings;
  CBlockReader in(path);
  if (!in.IsOpen()) {
    read.outcome = FileOutcome::Missing();
    return read;
  }
  int announced = 0;
  // An empty file, or one that does not start with a number, counts as one of no strings and ends
  // in the "No boundary condition" message, not in a refusal.
  if (!in.Int(announced)) announced = 0;
  // Memory grows with the blocks really present, whatever the count says.
  for (int n = 0; n < announced; ++n) {
    NodeStringRecord record;
    // A block cut short is not kept, so the size of the list is the number of complete blocks.
    // With 3 announced and the third broken off, the refusal below says 3 and 2.
    if (!ReadBlock(in, record)) break;
    records.push_back(std::move(record));
  }
  if (announced < 0 || records.size() < static_cast<std::size_t>(announced)) {
    read.outcome = Refusal("The node-string file\n" + path + "\nannounces " +
                           std::to_string(announced) + " node strings but holds only " +
                           std::to_string(records.size()) + " complete ones.");
    records.clear();
    return read;
  }
  for (const NodeStringRecord& r : records) {
    if (!limits.meshKnown || LiesInMesh(r, limits)) continue;
    read.outcome = Refusal("The node string " + NodeRangeText(r.I1, r.J1, r.I2, r.J2) +
                           " of the file\n" + path + "\nlies outside the mesh.");
    // The message has to be built before this, as r refers into the list being cleared. One string
    // outside the mesh discards them all.
    records.clear();
    return read;
  }
  if (records.empty())
    read.outcome = {FileStatus::Done, "No boundary condition is found!", kFileErrorCaption};
  return read;
}

FileOutcome WriteNodeStringFile(const std::string& path, const NodeStringFileContent& content) {
  CReplacementFile file(path);
  if (!file.IsOpen()) return FileOutcome::Missing(kSaveMessage, kSaveErrorCaption);
  CTextWriter& out = file.Writer();
  out.Int(static_cast<long long>(content.strings.size())).EndLine();
  for (const NodeStringRecord& record : content.strings) WriteBlock(out, record);
  // The results of the single writes are not looked at, so this is the one place where a failed
  // save is noticed.
  if (!file.Commit()) return FileOutcome::Refused(kSaveMessage, kSaveErrorCaption);
  return FileOutcome::Done();
}

bool CanReadSeriesFile(const std::string& path) {
  const std::string native = ToNativePath(path);
  std::error_code error;
  // The folder test cannot be left to fopen, which on Linux opens a folder for reading without
  // complaint. The error argument keeps a missing path from throwing.
  if (native.empty() || !std::filesystem::is_regular_file(native, error)) return false;
  std::FILE* file = std::fopen(native.c_str(), "rb");
  if (!file) return false;
  std::fclose(file);
  return true;
}

// Takes 0-based indices: 0, 0, 0, 10 reads as from 1, 1 to 1, 11.
std::string NodeRangeText(int i1, int j1, int i2, int j2) {
  // An index read from a file may be the largest int: its 1-based form needs the wider type.
  const auto oneBased = [](int index) { return std::to_string(static_cast<long long>(index) + 1); };
  return "From (I,J) = " + oneBased(i1) + ", " + oneBased(j1) + ";  To (I,J) = " + oneBased(i2) +
         ", " + oneBased(j2);
}

std::string DescribeBoundaryConditionFile(int i1, int j1, int i2, int j2) {
  return "The boundary condition defined at\n" + NodeRangeText(i1, j1, i2, j2) +
         "\n requires the file\n";
}
