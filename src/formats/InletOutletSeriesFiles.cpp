#include "formats/InletOutletSeriesFiles.h"

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "formats/NodeStringFile.h"
#include "io/LineReader.h"
#include "io/Paths.h"
#include "io/ReplacementFile.h"
#include "io/TextFields.h"

namespace {

constexpr std::size_t kColumnLineLimit = 100;
const char* const kCaption = "QOVA_GUI-Boundary Condition Error";

FileOutcome NotFound() { return FileOutcome::Missing(", which could not be found.", kCaption); }
FileOutcome TooShort() {
  return FileOutcome::Refused(", which holds fewer values than its head announces.", kCaption);
}

// n numbers take at least 2n - 1 characters (a number and whatever parts it from the next):
// what the file can hold bounds what its head may announce.
bool FileCanHold(const std::string& path, long long values) {
  std::error_code error;
  const std::uintmax_t bytes = std::filesystem::file_size(ToNativePath(path), error);
  return !error && values <= static_cast<long long>((bytes + 1) / 2);
}

// Reads count numbers; the vector grows only with numbers really present.
bool ReadValues(CLineReader& in, long long count, std::vector<double>& values) {
  values.clear();
  for (long long n = 0; n < count; ++n) {
    double value = 0.0;
    if (!in.ReadDouble(value)) return false;
    values.push_back(value);
  }
  return true;
}

FileRead<FlowSeries> ReadRows(const std::string& path, int columns) {
  FileRead<FlowSeries> read;
  FlowSeries& series = read.record;
  series.columns = columns;
  CLineReader in(ToNativePath(path));
  if (!CanReadSeriesFile(path) || !in.IsOpen()) {
    read.outcome = NotFound();
    return read;
  }
  if (!in.ReadInt(series.rows) || series.rows < 0) {
    read.outcome = TooShort();
    return read;
  }
  if (series.columns != 2 && series.columns != 3) return read;
  const long long count = static_cast<long long>(series.rows) * series.columns;
  if (!FileCanHold(path, count) || !ReadValues(in, count, series.values)) read.outcome = TooShort();
  return read;
}

int CountColumnsOfSecondLine(const std::string& path) {
  CLineReader in(ToNativePath(path));
  std::string_view line;
  if (!in.ReadLine(line, kColumnLineLimit) || !in.ReadLine(line, kColumnLineLimit)) return 0;
  return static_cast<int>(CountFields(line));
}

FileOutcome Committed(CReplacementFile& file) {
  return file.Commit() ? FileOutcome::Done() : FileOutcome::Refused();
}

}  // namespace

FileRead<FlowSeries> ReadHydrographSeries(const std::string& path) {
  return ReadRows(path, CountColumnsOfSecondLine(path));
}

FileRead<FlowSeries> ReadTwoColumnSeries(const std::string& path) { return ReadRows(path, 2); }

FileRead<SedimentSeries> ReadSedimentSeries(const std::string& path) {
  FileRead<SedimentSeries> read;
  SedimentSeries& series = read.record;
  CLineReader in(ToNativePath(path));
  if (!CanReadSeriesFile(path) || !in.IsOpen()) {
    read.outcome = NotFound();
    return read;
  }
  if (!in.ReadInt(series.classes) || !in.ReadInt(series.rows) || series.classes < 0 ||
      series.rows < 0) {
    read.outcome = TooShort();
    return read;
  }
  // Both counts may be near the largest int: their product is checked against the file before
  // any value is read.
  const long long count = static_cast<long long>(series.rows) * series.RowLength();
  if (!FileCanHold(path, count) || !ReadValues(in, count, series.values)) {
    series.values.clear();
    read.outcome = TooShort();
  }
  return read;
}

FileOutcome WriteFlowSeries(const std::string& path, const FlowSeries& series) {
  CReplacementFile file(path);
  if (!file.IsOpen()) return FileOutcome::Missing();
  CTextWriter& out = file.Writer();
  out.Int(series.rows).EndLine();
  for (int row = 0; row < series.rows; ++row) {
    for (int column = 0; column < series.columns; ++column) {
      if (column > 0) out.Tab();
      out.General(series.At(row, column));
    }
    out.EndLine();
  }
  return Committed(file);
}

FileOutcome WriteSedimentSeries(const std::string& path, const SedimentSeries& series) {
  CReplacementFile file(path, LineEnd::CrLf);
  if (!file.IsOpen()) return FileOutcome::Missing();
  CTextWriter& out = file.Writer();
  out.Int(series.classes).Tab().Int(series.rows).EndLine();
  for (int row = 0; row < series.rows; ++row) {
    for (long long column = 0; column < series.RowLength(); ++column)
      out.General(series.At(row, static_cast<int>(column))).Tab();
    out.EndLine();
  }
  return Committed(file);
}
