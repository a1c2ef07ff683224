#include "formats/FlowResultsFile.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "io/LineReader.h"
#include "io/ReplacementFile.h"
#include "io/TextFields.h"

namespace {

const char* const kLoadFailure = "Fail to load flow results file !";
const char* const kLoadFailureCaption = "QOVA_GUI-File Error";

// Every number takes at least one character and a separator; a node's shortest lines are an
// empty index line and its eight values, the header's its three values without the last
// separator.
constexpr std::uintmax_t kShortestValue = 2;
constexpr std::uintmax_t kShortestNode = 1 + 8 * kShortestValue;
constexpr std::uintmax_t kShortestHeader = 3 * kShortestValue - 1;

// The solver's header: T and T2 right-padded to 26 characters each, the padding included.
constexpr std::size_t kSolverField = 26;
constexpr std::size_t kSolverTimes = 2 * kSolverField;
constexpr std::string_view kSolverZero = "0.000000000000000E+000    ";
static_assert(kSolverZero.size() == kSolverField);

std::uintmax_t FileSize(const std::string& path) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  return error ? 0 : size;
}

std::uintmax_t WetCount(std::span<const std::uint8_t> wet) {
  std::uintmax_t count = 0;
  for (std::uint8_t flag : wet) count += flag != 0;
  return count;
}

bool MeshFits(const FlowResultsMesh& mesh) {
  return mesh.ni >= 0 && mesh.nj >= 0 &&
         static_cast<long long>(mesh.ni) * mesh.nj == static_cast<long long>(mesh.wet.size());
}

// Skipped lines are dropped whole, whatever their length.
bool SkipLine(CLineReader& in) {
  std::string_view ignored;
  return in.ReadLine(ignored, 0, LongLine::Discard);
}

// An empty array with room for the nodes. The reader appends every node's value: new memory
// is then written once, never zeroed first.
LargeVector<double> NodeArray(std::size_t count) {
  LargeVector<double> values;
  values.reserve(count);
  return values;
}

bool ReadNodes(CLineReader& in, const FlowResultsMesh& mesh, FlowResultsContent& flow) {
  std::array<LargeVector<double>*, 7> columns = {
      &flow.u,      &flow.v,     &flow.eddyViscosity, &flow.waterSurface, &flow.bedElevation,
      &flow.shearX, &flow.shearY};
  std::size_t n = 0;
  for (int j = 0; j < mesh.nj; ++j) {
    for (int i = 0; i < mesh.ni; ++i, ++n) {
      std::array<double, 8> values{};  // the fifth value of line C last, unused
      if (mesh.wet[n]) {
        // The rest of the line before (the header's or line C's), then the index line.
        if (!SkipLine(in) || !SkipLine(in)) return false;
        for (double& value : values)
          if (!in.ReadDouble(value)) return false;
      }
      for (std::size_t c = 0; c < columns.size(); ++c) columns[c]->push_back(values[c]);
    }
    if (mesh.rowDone) mesh.rowDone();
  }
  return true;
}

// Whether the field is one number padded with blanks, the last character a blank.
bool IsSolverField(std::string_view field) {
  if (field.back() != ' ') return false;
  const std::size_t first = field.find_first_not_of(' ');
  if (first == std::string_view::npos) return false;
  const std::size_t last = field.find(' ', first);
  if (field.find_first_not_of(' ', last) != std::string_view::npos) return false;
  double value;
  return TryParseDouble(field.substr(first, last - first), value);
}

bool WriteInPlace(const std::string& path, std::string_view bytes) {
  std::FILE* file = std::fopen(path.c_str(), "r+b");
  if (!file) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return std::fclose(file) == 0 && written;
}

}  // namespace

FileOutcome FlowResultsNotLoaded() {
  return FileOutcome::Refused(kLoadFailure, kLoadFailureCaption);
}

FileRead<FlowResultsContent> ReadFlowResultsFile(const std::string& path,
                                                 const FlowResultsMesh& mesh) {
  FileRead<FlowResultsContent> result;
  CLineReader in(path);
  if (!in.IsOpen()) {
    result.outcome = FileOutcome::Missing(kLoadFailure, kLoadFailureCaption);
    return result;
  }
  // The size bounds the file before any array is made for it.
  if (!MeshFits(mesh) || WetCount(mesh.wet) * kShortestNode + kShortestHeader > FileSize(path)) {
    result.outcome = FlowResultsNotLoaded();
    return result;
  }
  FlowResultsContent& flow = result.record;
  if (!in.ReadDouble(flow.header.time) || !in.ReadDouble(flow.header.secondTime) ||
      !in.ReadInt(flow.header.headerInteger)) {
    result.outcome = FlowResultsNotLoaded();
    return result;
  }
  const std::size_t count = mesh.wet.size();
  flow.u = NodeArray(count);
  flow.v = NodeArray(count);
  flow.eddyViscosity = NodeArray(count);
  flow.waterSurface = NodeArray(count);
  flow.bedElevation = NodeArray(count);
  flow.shearX = NodeArray(count);
  flow.shearY = NodeArray(count);
  // The system maps the columns' memory on a thread of its own while they are parsed into.
  std::array<std::pair<double*, std::size_t>, 7> blocks;
  std::size_t c = 0;
  for (LargeVector<double>* column : {&flow.u, &flow.v, &flow.eddyViscosity, &flow.waterSurface,
                                      &flow.bedElevation, &flow.shearX, &flow.shearY})
    blocks[c++] = {column->data(), column->capacity() * sizeof(double)};
  std::thread prefault([blocks] {
    for (const auto& [block, bytes] : blocks) PrefaultMemory(block, bytes);
  });
  const bool read = ReadNodes(in, mesh, flow);
  prefault.join();
  if (!read) result.outcome = FlowResultsNotLoaded();
  return result;
}

FileOutcome WriteFlowResultsFile(const std::string& path, const FlowResultsHeader& header,
                                 const FlowResultsColumns& columns, const FlowResultsMesh& mesh) {
  if (!MeshFits(mesh)) return FileOutcome::Refused();
  const std::size_t count = mesh.wet.size();
  for (std::span<const double> values :
       {columns.u, columns.v, columns.eddyViscosity, columns.waterSurface, columns.bedElevation,
        columns.shearX, columns.shearY})
    if (values.size() < count) return FileOutcome::Refused();
  CReplacementFile file(path, LineEnd::CrLf);
  if (!file.IsOpen()) return FileOutcome::Missing();
  CTextWriter& out = file.Writer();
  out.Fixed8(header.time).Tab().Fixed8(header.secondTime).Tab().Int(header.headerInteger);
  out.EndLine();
  std::size_t n = 0;
  for (int j = 0; j < mesh.nj; ++j) {
    for (int i = 0; i < mesh.ni; ++i, ++n) {
      if (!mesh.wet[n]) continue;
      const auto index = static_cast<long long>(n + 1);
      out.Int(index).Tab().Int(index).Tab().Int(j + 1).Tab().Int(i + 1).EndLine();
      out.Fixed8(columns.u[n]).Tab().Fixed8(columns.v[n]).Tab();
      out.Fixed8(columns.eddyViscosity[n]).EndLine();
      out.Fixed8(columns.waterSurface[n]).Tab().Fixed8(columns.bedElevation[n]).Tab();
      out.Fixed8(columns.shearX[n]).Tab().Fixed8(columns.shearY[n]).Tab().Fixed8(0.0).EndLine();
    }
    if (mesh.rowDone) mesh.rowDone();
  }
  return file.Commit() ? FileOutcome::Done() : FileOutcome::Refused();
}

FileOutcome ResetFlowResultsTimes(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return FileOutcome::Missing();
  // The solver's two fields are known from their 52 bytes; only another header needs the rest.
  std::string bytes(kSolverTimes, '\0');
  bytes.resize(std::fread(bytes.data(), 1, kSolverTimes, file));
  const std::string_view head = bytes;
  if (head.size() == kSolverTimes && head.find_first_of("\r\n") == std::string_view::npos &&
      IsSolverField(head.substr(0, kSolverField)) &&
      IsSolverField(head.substr(kSolverField, kSolverField))) {
    std::fclose(file);
    const std::string zeros = std::string(kSolverZero) + std::string(kSolverZero);
    return WriteInPlace(path, zeros) ? FileOutcome::Done() : FileOutcome::Refused();
  }
  std::vector<char> block(1 << 16);
  for (std::size_t got; (got = std::fread(block.data(), 1, block.size(), file)) > 0;)
    bytes.append(block.data(), got);
  const bool readWhole = !std::ferror(file);
  std::fclose(file);
  if (!readWhole) return FileOutcome::Refused();

  const std::size_t lineEnd = std::min(bytes.find_first_of("\r\n"), bytes.size());
  const std::vector<std::string_view> fields =
      SplitFields(std::string_view(bytes).substr(0, lineEnd));
  if (fields.size() < 3) return FileOutcome::Refused();
  CReplacementFile replacement(path, LineEnd::CrLf);
  if (!replacement.IsOpen()) return FileOutcome::Missing();
  CTextWriter& out = replacement.Writer();
  out.Fixed8(0.0).Tab().Fixed8(0.0).Tab().Text(fields[2]);
  out.Text(std::string_view(bytes).substr(lineEnd));
  return replacement.Commit() ? FileOutcome::Done() : FileOutcome::Refused();
}
