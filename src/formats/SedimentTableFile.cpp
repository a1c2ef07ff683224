#include "formats/SedimentTableFile.h"

#include <cstdint>
#include <filesystem>
#include <system_error>

#include "formats/NodeStringFile.h"
#include "io/LineReader.h"
#include "io/Paths.h"
#include "io/ReplacementFile.h"

namespace {

// n numbers take at least 2n - 1 characters (a number and whatever parts it from the next):
// what the file can hold bounds what its head may announce.
bool FileCanHold(const std::string& path, long long values) {
  std::error_code error;
  const std::uintmax_t bytes = std::filesystem::file_size(ToNativePath(path), error);
  return !error && static_cast<std::uintmax_t>(values) <= (bytes + 1) / 2;
}

}  // namespace

FileRead<SedimentTable> ReadSedimentTable(const std::string& path) {
  FileRead<SedimentTable> read;
  SedimentTable& table = read.record;
  CLineReader in(ToNativePath(path));
  if (!CanReadSeriesFile(path) || !in.IsOpen()) {
    read.outcome = FileOutcome::Missing();
    return read;
  }
  // A count that is not there reads as 0, as formatted extraction leaves it.
  if (!in.ReadInt(table.classes)) table.classes = 0;
  if (!in.ReadInt(table.rows)) table.rows = 0;
  const long long count = static_cast<long long>(table.rows) * (2LL + table.classes);
  if (table.classes < 0 || table.rows < 0 || !FileCanHold(path, count)) {
    table = SedimentTable{};
    read.outcome = FileOutcome::Refused();
    return read;
  }
  // Past the last number the file holds (or a text that is no number) every value is 0.
  table.values.assign(static_cast<std::size_t>(count), 0.0);
  for (double& value : table.values)
    if (!in.ReadDouble(value)) break;
  return read;
}

FileOutcome WriteSedimentTable(const std::string& path, int classes,
                               const std::vector<std::vector<std::string>>& rows) {
  CReplacementFile file(path, LineEnd::CrLf);
  if (!file.IsOpen()) return FileOutcome::Missing();
  CTextWriter& out = file.Writer();
  out.Int(classes).Tab().Int(static_cast<long long>(rows.size())).EndLine();
  for (const std::vector<std::string>& cells : rows) {
    for (const std::string& cell : cells) out.Text(cell).Tab();
    out.EndLine();
  }
  return file.Commit() ? FileOutcome::Done() : FileOutcome::Refused();
}
