/*
 * Moves monitor points between a node list and its file. Loading checks the whole file against the
 * mesh before the list is touched, then adds the nodes in one call; saving copies the list's
 * indices and replaces the file by a rename. The list functions reduce the outcome to 1 or 0, and
 * only loading shows a message.
 */
#include "formats/MonitorPointFile.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "io/LineReader.h"
#include "io/Paths.h"
#include "io/TextWriter.h"
#include "model/NodeList.h"
#include "platform/Platform.h"

namespace {

// A point takes two numbers and their separators.
constexpr std::uintmax_t kShortestPoint = 4;

FileOutcome Refusal() {
  return FileOutcome::Refused("Fail to load .mon file !", "QOVA_GUI-File Error");
}

}  // namespace

FileRead<MonitorPointFileContent> ReadMonitorPointFile(const std::string& path,
                                                       MonitorPointFileLimits limits) {
  FileRead<MonitorPointFileContent> read;
  CLineReader in(path);
  if (!in.IsOpen()) {
    read.outcome = FileOutcome::Missing();
    return read;
  }
  // Set in advance so that each early return below is a refusal; only reaching the end replaces it
  // with Done. A refused read may leave some points in the record, so callers must test the
  // outcome first.
  read.outcome = Refusal();
  int count = 0;
  if (!in.ReadInt(count) || count < 0) return read;
  // Every point is a distinct node of the mesh, so a longer list cannot come from this mesh.
  if (static_cast<long long>(count) > static_cast<long long>(limits.ni) * limits.nj) return read;
  // Bounds the count before memory is reserved for it: a 40-byte file can claim at most 10 points.
  if (static_cast<std::uintmax_t>(count) > FileSize(path) / kShortestPoint) return read;
  std::vector<MonitorPoint>& points = read.record.points;
  points.reserve(static_cast<std::size_t>(count));
  for (int n = 0; n < count; ++n) {
    MonitorPoint& point = points.emplace_back();
    if (!in.ReadInt(point.i) || !in.ReadInt(point.j)) return read;
    if (point.i < 1 || point.i > limits.ni || point.j < 1 || point.j > limits.nj) return read;
  }
  read.outcome = FileOutcome::Done();
  return read;
}

FileOutcome WriteMonitorPointFile(const std::string& path, const MonitorPointFileContent& content) {
  // Written beside and moved over, so that a failed write leaves the old points whole.
  const std::string fresh = path + ".new";
  {
    // The inner block ends the writer's life before the file is renamed or removed.
    CTextWriter out(fresh);
    if (!out.IsOpen()) return FileOutcome::Missing();
    out.Int(static_cast<long long>(content.points.size())).EndLine();
    for (const MonitorPoint& point : content.points) out.Int(point.i).Tab().Int(point.j).EndLine();
    if (!out.Close()) {
      std::error_code ignored;
      // This overload reports through the error code instead of throwing, and the write has failed
      // either way.
      std::filesystem::remove(fresh, ignored);
      return FileOutcome::Refused();
    }
  }
  std::error_code error;
  std::filesystem::rename(fresh, path, error);
  if (!error) return FileOutcome::Done();
  std::filesystem::remove(fresh, error);
  return FileOutcome::Refused();
}

MonitorPointFileContent MonitorPointFileContentOf(const CNodeList& list) {
  MonitorPointFileContent content;
  content.points.reserve(static_cast<std::size_t>(list.GetCount()));
  for (const CNodePoint& point : list) content.points.push_back({point.GetI(), point.GetJ()});
  return content;
}

int SaveToFile(const CNodeList& list, const std::string& path) {
  return WriteMonitorPointFile(path, MonitorPointFileContentOf(list)).Ok() ? 1 : 0;
}

int LoadFromFile(CNodeList& list, const std::string& path, int ni, int nj) {
  const FileRead<MonitorPointFileContent> read = ReadMonitorPointFile(path, {ni, nj});
  if (!read.Ok()) {
    if (read.outcome.HasMessage()) ShowError(read.outcome.message, read.outcome.caption);
    return 0;
  }
  std::vector<NodeIndices> nodes;
  nodes.reserve(read.record.points.size());
  for (const MonitorPoint& point : read.record.points) {
    // Within the mesh, whose node count an int holds.
    const int gridIndex = static_cast<int>((point.j - 1LL) * ni + point.i);
    nodes.push_back({point.i, point.j, 1, gridIndex});
  }
  list.AddNodes(nodes);
  return 1;
}
