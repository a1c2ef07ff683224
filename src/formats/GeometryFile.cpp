#include "formats/GeometryFile.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

#include "io/ContentDigest.h"
#include "io/FileIdentity.h"
#include "io/LineReader.h"
#include "io/ReplacementFile.h"
#include "io/TextFields.h"

const char* const kGeometryOpenErrorCaption = "QOVA_GUI-Geometry File Open Error";
const char* const kGeometryReadingErrorCaption = "QOVA_GUI-Geometry File Reading Error";

namespace {

constexpr std::size_t kLineLimit = 150;
constexpr std::size_t kNodeEntries = 6;
// Six numbers of at least one character, each followed by a separator.
constexpr std::uintmax_t kShortestNodeLine = 12;

const char* const kNotPresent = "Geometry file is not present.";
const char* const kUnstructured = "This is an unstructured mesh which cannot be read! ";
const char* const kLineCount = "The number of lines in file do not match the Imax and Jmax given.";
const char* const kSaveError =
    "The \".geo\" file may be write protected or used by other application.";
const char* const kSaveErrorCaption = "QOVA_GUI-File Save Error";

std::string LineMessage(long long lineNumber, const char* rest) {
  return "Line No. " + std::to_string(lineNumber) + rest;
}

FileOutcome Refusal(const std::string& message) {
  return FileOutcome::Refused(message, kGeometryReadingErrorCaption);
}

FileOutcome HeaderRefusal() {
  return Refusal(LineMessage(1, " should contain two or three entries."));
}

// An error gives 0, which makes JudgeNumbersHeader refuse any node count and makes the collector
// reserve nothing.
std::uintmax_t FileSize(const std::string& path) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  return error ? 0 : size;
}

// A line longer than the limit cannot be read whole: the file counts as ending before it.
bool ReadBoundedLine(CLineReader& in, std::string_view& line) {
  // The reader gets a limit of 151, one above the longest line accepted, so the size test decides:
  // a line of 151 characters gives false, just as the end of the file does.
  return in.ReadLine(line, kLineLimit + 1) && line.size() <= kLineLimit;
}

// The entry count covers all the fields, even those past the third that are not parsed, so the
// judges can tell a line of four from one of three. A missing or overlong line leaves the header
// at its zeros.
GeometryHeader ReadHeaderLine(CLineReader& in) {
  GeometryHeader header;
  std::string_view line;
  if (!ReadBoundedLine(in, line)) return header;
  const std::vector<std::string_view> fields = SplitFields(line);
  header.entries = static_cast<int>(std::min<std::size_t>(fields.size(), INT_MAX));
  if (fields.size() > 0) header.ni = ParseInt(fields[0]);
  if (fields.size() > 1) header.nj = ParseInt(fields[1]);
  if (fields.size() > 2) header.layers = ParseInt(fields[2]);
  return header;
}

// NI and NJ are not judged here; ReadCheckedLines refuses bad ones at the end, after any faulty
// line has been named. The layer test applies to three entries alone: "10 20" passes, "10 20 0" is
// refused as unstructured.
FileOutcome JudgeCheckedHeader(const GeometryHeader& header, bool levelsExpected = false) {
  if (header.entries != 2 && header.entries != 3) return HeaderRefusal();
  if (levelsExpected && !header.HasLevels()) return HeaderRefusal();
  if (header.HasLevels() && header.layers < 1) return Refusal(kUnstructured);
  return FileOutcome::Done();
}

// Unlike the checked judge, this one needs usable dimensions at once, because ReadNumbers loops on
// them without testing them again. Entries past the third are tolerated.
FileOutcome JudgeNumbersHeader(const GeometryHeader& header, bool levelsExpected,
                               std::uintmax_t fileSize) {
  if (header.entries < 2 || header.NodeCount() == 0) return HeaderRefusal();
  // The loader counts levels as layers + 1, which must stay an int.
  if (levelsExpected && (header.entries < 3 || header.layers < 1 || header.layers == INT_MAX))
    return HeaderRefusal();
  // Node indices are ints, whatever the file could hold.
  const auto nodes = static_cast<std::uintmax_t>(header.NodeCount());
  const bool fits = nodes <= fileSize / kShortestNodeLine && nodes <= INT_MAX;
  return fits ? FileOutcome::Done() : Refusal(kLineCount);
}

// Needs six fields; the caller has counted them. The order is that of the file and must agree with
// ReadNumbersNode and the writer.
GeometryNode NodeOfFields(const std::vector<std::string_view>& fields) {
  GeometryNode node;
  node.x = ParseDouble(fields[0]);
  node.y = ParseDouble(fields[1]);
  node.waterSurface = ParseDouble(fields[2]);
  node.bedElevation = ParseDouble(fields[3]);
  node.code = ParseInt(fields[4]);
  node.roughness = ParseDouble(fields[5]);
  return node;
}

// Every line after line 1, numbered from 2. Nodes beyond NI x NJ are counted, not given.
FileOutcome ReadCheckedLines(CLineReader& in, const GeometryHeader& header,
                             IGeometryNodeSink& sink) {
  const long long wanted = header.NodeCount();
  // Node indices go to the sink as int, so no more than INT_MAX nodes are handed over, while the
  // count itself runs on in 64 bits.
  const long long given = std::min<long long>(wanted, INT_MAX);
  std::vector<std::string_view> fields;
  std::string_view line;
  long long lineNumber = 1;
  long long nodeLines = 0;
  while (ReadBoundedLine(in, line)) {
    ++lineNumber;
    SplitFields(line, fields);
    if (fields.empty()) continue;
    if (fields.size() != kNodeEntries)
      return Refusal(LineMessage(lineNumber, " should contain six entries."));
    // With NI or NJ below 1 nothing is to be given, which also keeps the modulo below from
    // dividing by zero. With NI = 3, the line counted as 2 completes row 0 and the one counted as
    // 5 completes row 1.
    if (nodeLines < given) {
      sink.TakeNode(static_cast<int>(nodeLines), NodeOfFields(fields));
      if ((nodeLines + 1) % header.ni == 0) sink.EndRow(static_cast<int>(nodeLines / header.ni));
    }
    // Counting goes on past the last node given, so surplus lines make the final comparison fail.
    ++nodeLines;
  }
  // Dimensions below 1 describe no mesh, whatever number of lines follows them.
  if (header.ni < 1 || header.nj < 1 || nodeLines != wanted) return Refusal(kLineCount);
  return FileOutcome::Done();
}

// Stops at the first number that cannot be read, leaving the node half filled; ReadNumbers then
// refuses without handing it over.
bool ReadNumbersNode(CLineReader& in, GeometryNode& node) {
  return in.ReadDouble(node.x) && in.ReadDouble(node.y) && in.ReadDouble(node.waterSurface) &&
         in.ReadDouble(node.bedElevation) && in.ReadInt(node.code) && in.ReadDouble(node.roughness);
}

FileOutcome ReadNumbers(CLineReader& in, const GeometryHeader& header, IGeometryNodeSink& sink) {
  GeometryNode node;
  for (int j = 0, n = 0; j < header.nj; ++j) {
    for (int i = 0; i < header.ni; ++i, ++n) {
      if (!ReadNumbersNode(in, node)) return Refusal(kLineCount);
      sink.TakeNode(n, node);
    }
    sink.EndRow(j);
  }
  return FileOutcome::Done();
}

// Keeps every node, growing only with the nodes the file really holds.
class CNodeCollector : public IGeometryNodeSink {
 public:
  CNodeCollector(LargeVector<GeometryNode>& nodes, std::uintmax_t fileSize)
      : m_nodes(nodes), m_fileSize(fileSize) {}
  // The checked judge does not weigh the header against the file size, so the reservation is
  // capped here: a 1200-byte file claiming a billion nodes reserves room for 100.
  bool Begin(const GeometryHeader& header) override {
    const auto claimed = static_cast<std::uintmax_t>(header.NodeCount());
    m_nodes.reserve(static_cast<std::size_t>(std::min(claimed, m_fileSize / kShortestNodeLine)));
    return true;
  }
  // The index can be ignored because nodes arrive in file order from 0, so each one's position in
  // the vector equals it.
  void TakeNode(int /*n*/, const GeometryNode& node) override { m_nodes.push_back(node); }

 private:
  LargeVector<GeometryNode>& m_nodes;
  std::uintmax_t m_fileSize;
};

// Borrows the vector, which must outlive it. An index past the end gives a default node, so
// content shorter than its header's NI x NJ is written out with zeros.
class CContentSource : public IGeometryNodeSource {
 public:
  explicit CContentSource(const LargeVector<GeometryNode>& nodes) : m_nodes(nodes) {}
  GeometryNode NodeAt(int n) override {
    return static_cast<std::size_t>(n) < m_nodes.size() ? m_nodes[static_cast<std::size_t>(n)]
                                                        : GeometryNode{};
  }

 private:
  const LargeVector<GeometryNode>& m_nodes;
};

FileOutcome SaveError(FileStatus status) { return {status, kSaveError, kSaveErrorCaption}; }

// The fingerprint of a reading that passed, once the rest of the file has been digested; none
// when the file changed while it was read.
std::optional<FileFingerprint> FingerprintOfReading(CLineReader& in, const FileIdentity& opened,
                                                    const CContentDigest& digest) {
  // The digest covers the whole file only after this, so it must come before the value is taken.
  if (!in.ReadRest()) return std::nullopt;
  const std::optional<FileIdentity> now = in.OpenedIdentity();
  const ContentDigestValue value = digest.Value();
  // The identity taken after the last byte must equal the one from the opening, and the digested
  // length must equal the size at opening; a file that grew or shrank meanwhile gets no
  // fingerprint.
  if (!now || *now != opened || value.length != opened.size) return std::nullopt;
  return FileFingerprint{opened, value, IsSettled(*now)};
}

FileRead<GeometryHeader> ReadGeometryFrom(const std::string& path, GeometryFileLimits limits,
                                          IGeometryNodeSink& sink,
                                          std::optional<FileFingerprint>* fingerprint) {
  FileRead<GeometryHeader> result;
  // Declared before the reader, which holds a pointer to it, so that it is destroyed after it.
  // Without a fingerprint to fill, the reader gets no digest.
  CContentDigest digest;
  CLineReader in(path, fingerprint ? &digest : nullptr);
  // Taken before the first read, so that a change during the reading shows up in the later
  // comparison.
  const std::optional<FileIdentity> opened = in.OpenedIdentity();
  if (!in.IsOpen()) {
    result.outcome = GeometryFileNotPresent();
    return result;
  }
  // Stored before it is judged, so a refused header still reaches the caller.
  result.record = ReadHeaderLine(in);
  const bool checked = limits.lines == GeometryLines::Checked;
  result.outcome = checked
                       ? JudgeCheckedHeader(result.record, limits.levelsExpected)
                       : JudgeNumbersHeader(result.record, limits.levelsExpected, FileSize(path));
  if (!result.Ok()) return result;
  if (!sink.Begin(result.record)) {
    result.outcome = FileOutcome::Cancelled();
    return result;
  }
  result.outcome =
      checked ? ReadCheckedLines(in, result.record, sink) : ReadNumbers(in, result.record, sink);
  if (fingerprint && result.Ok() && opened)
    *fingerprint = FingerprintOfReading(in, *opened, digest);
  return result;
}

}  // namespace

FileOutcome GeometryFileNotPresent() {
  return FileOutcome::Missing(kNotPresent, kGeometryOpenErrorCaption);
}

FileRead<GeometryHeader> ReadGeometryHeader(const std::string& path) {
  FileRead<GeometryHeader> result;
  CLineReader in(path);
  if (!in.IsOpen()) {
    result.outcome = GeometryFileNotPresent();
    return result;
  }
  result.record = ReadHeaderLine(in);
  result.outcome = JudgeCheckedHeader(result.record);
  return result;
}

FileRead<GeometryHeader> ReadGeometryFile(const std::string& path, GeometryFileLimits limits,
                                          IGeometryNodeSink& sink) {
  return ReadGeometryFrom(path, limits, sink, nullptr);
}

FileRead<GeometryHeader> ReadGeometryFile(const std::string& path, GeometryFileLimits limits,
                                          IGeometryNodeSink& sink,
                                          std::optional<FileFingerprint>& fingerprint) {
  // Cleared first, so that a value from an earlier reading does not survive a refusal.
  fingerprint.reset();
  return ReadGeometryFrom(path, limits, sink, &fingerprint);
}

FileRead<GeometryFileContent> ReadGeometryFile(const std::string& path, GeometryFileLimits limits) {
  FileRead<GeometryFileContent> result;
  // The collector fills the result's own vector through a reference. After a refusal the nodes
  // taken so far remain there, beside the header.
  CNodeCollector collector(result.record.nodes, FileSize(path));
  FileRead<GeometryHeader> read = ReadGeometryFile(path, limits, collector);
  result.outcome = std::move(read.outcome);
  result.record.header = read.record;
  return result;
}

FileOutcome WriteGeometryFile(const std::string& path, const GeometryHeader& header,
                              IGeometryNodeSource& nodes) {
  // Returning before Commit leaves the replacement unfinished; Commit also reports whether the
  // writing succeeded.
  CReplacementFile file(path);
  if (!file.IsOpen()) return SaveError(FileStatus::Missing);
  CTextWriter& out = file.Writer();
  out.Int(header.ni).Tab().Int(header.nj);
  if (header.HasLevels()) out.Tab().Int(header.layers);
  out.EndLine();
  for (int j = 0, n = 0; j < header.nj; ++j) {
    for (int i = 0; i < header.ni; ++i, ++n) {
      const GeometryNode node = nodes.NodeAt(n);
      // Same field order as NodeOfFields and ReadNumbersNode; the three must change together.
      out.Fixed8(node.x).Tab().Fixed8(node.y).Tab().Fixed8(node.waterSurface).Tab();
      out.Fixed8(node.bedElevation).Tab().Int(node.code).Tab().Fixed8(node.roughness).EndLine();
    }
    nodes.EndRow(j);
  }
  return file.Commit() ? FileOutcome::Done() : SaveError(FileStatus::Refused);
}

FileOutcome WriteGeometryFile(const std::string& path, const GeometryFileContent& content) {
  CContentSource source(content.nodes);
  return WriteGeometryFile(path, content.header, source);
}
