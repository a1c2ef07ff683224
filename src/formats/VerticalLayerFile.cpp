/*
 * Reads and writes the per-node level entries of a 3D case, with the elevations of all entries in
 * one flat array. Reading first weighs the caller's limits against the file size, so a short file
 * is refused before the arrays are sized, and then takes one entry per wet node. Writing goes
 * through a replacement file that is committed at the end.
 */
#include "formats/VerticalLayerFile.h"

#include <cstdint>
#include <filesystem>
#include <system_error>

#include "io/LineReader.h"
#include "io/ReplacementFile.h"

namespace {

constexpr int kEntryIntegers = 5;
// Every number of the file takes at least one character and a separator.
constexpr std::uintmax_t kShortestValue = 2;

const char* const kNotEveryNode =
    "The vertical layer file does not hold an entry for every wet node of the mesh.";
const char* const kCaption = "QOVA_GUI-Geometry File Reading Error";

FileOutcome Refusal() { return FileOutcome::Refused(kNotEveryNode, kCaption); }

std::uintmax_t FileSize(const std::string& path) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  // A size that cannot be read counts as 0, so FileCanHold then refuses any mesh with at least one
  // node.
  return error ? 0 : size;
}

// Checked as products before anything is allocated: the numbers of the entries, and the level
// values of the whole mesh, each of which must be backed by at least one byte of the file.
bool FileCanHold(const VerticalLayerLimits& limits, std::uintmax_t fileSize) {
  if (limits.levelCount < 1 || limits.wetNodes < 0 || limits.meshNodes < limits.wetNodes)
    return false;
  const auto levels = static_cast<std::uintmax_t>(limits.levelCount);
  // With 10 levels, 100 wet nodes and 400 mesh nodes the entries hold 100 x 15 = 1500 numbers and
  // need 3000 bytes, while the mesh holds 4000 values and so raises the least size to 4000 bytes.
  const auto numbers = static_cast<std::uintmax_t>(limits.wetNodes) * (kEntryIntegers + levels);
  const auto meshValues = static_cast<std::uintmax_t>(limits.meshNodes) * levels;
  return numbers <= fileSize / kShortestValue && meshValues <= fileSize;
}

bool ReadEntry(CLineReader& in, int levelCount, VerticalLayerEntry& entry,
               LargeVector<double>& elevations) {
  // All five integers are read to move past them, though only the first two are kept.
  int integers[kEntryIntegers];
  for (int& value : integers)
    if (!in.ReadInt(value)) return false;
  entry.nodeNumber = integers[0];
  entry.bedLevel = integers[1];
  // The loader keeps the level less one, the writers add it back: both must stay ints.
  if (entry.bedLevel < 0 || entry.bedLevel > levelCount) return false;
  // Appending exactly levelCount values per entry is what lets Column find entry e at e x
  // levelCount.
  for (int k = 0; k < levelCount; ++k) {
    double elevation;
    if (!in.ReadDouble(elevation)) return false;
    elevations.push_back(elevation);
  }
  return true;
}

}  // namespace

FileRead<VerticalLayerFileContent> ReadVerticalLayerFile(const std::string& path,
                                                         VerticalLayerLimits limits) {
  FileRead<VerticalLayerFileContent> result;
  CLineReader in(path);
  if (!in.IsOpen()) {
    result.outcome = FileOutcome::Missing();
    return result;
  }
  if (!FileCanHold(limits, FileSize(path))) {
    result.outcome = Refusal();
    return result;
  }
  VerticalLayerFileContent& content = result.record;
  content.levelCount = limits.levelCount;
  content.entries.resize(static_cast<std::size_t>(limits.wetNodes));
  content.elevations.reserve(static_cast<std::size_t>(limits.wetNodes) *
                             static_cast<std::size_t>(limits.levelCount));
  for (VerticalLayerEntry& entry : content.entries) {
    if (!ReadEntry(in, limits.levelCount, entry, content.elevations)) {
      result.outcome = Refusal();
      return result;
    }
  }
  return result;
}

FileOutcome WriteVerticalLayerFile(const std::string& path,
                                   const VerticalLayerFileContent& content) {
  CReplacementFile file(path);
  if (!file.IsOpen()) return FileOutcome::Missing();
  CTextWriter& out = file.Writer();
  // The elevations must hold levelCount values for every entry, since Column does not check their
  // length.
  for (std::size_t e = 0; e < content.entries.size(); ++e) {
    const VerticalLayerEntry& entry = content.entries[e];
    out.Int(entry.nodeNumber).Tab().Int(entry.bedLevel).Tab().Int(0).Tab().Int(1).Tab().Int(0);
    out.EndLine();
    for (double elevation : content.Column(e)) out.Fixed8(elevation).EndLine();
  }
  // Single writes are not tested above; the result of Commit alone decides between Done and
  // Refused.
  return file.Commit() ? FileOutcome::Done() : FileOutcome::Refused();
}
