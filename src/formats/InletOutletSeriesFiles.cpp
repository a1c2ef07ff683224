#include "formats/InletOutletSeriesFiles.h"

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <utility>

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
  // Rows whose columns cannot be told apart are not taken, but they must be there all the same,
  // of two numbers at the least, or the solver would be told of rows it never gets.
  const bool told = series.columns == 2 || series.columns == 3;
  const long long count = static_cast<long long>(series.rows) * (told ? series.columns : 2);
  std::vector<double> values;
  if (!FileCanHold(path, count) || !ReadValues(in, count, values)) {
    read.outcome = TooShort();
    return read;
  }
  if (told) series.values = std::move(values);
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

// --- The validating import and the displays --------------------------------------------------

namespace {

constexpr std::size_t kSeriesLineLimit = 500;  // .dhg, .sbc, .bbc
constexpr std::size_t kOutletLineLimit = 100;  // .rcv, .shg

const char* const kNotOpened = "File could not be opened.";
const char* const kCountMismatch =
    "The number of hydrograph entries must be equal to the number given in the first column.";
const char* const kNoOrdinates = "The number of ordinates must be greater than zero.";

// The lines of a picked file as the checks number them: at most `limit` characters each, the
// rest of a longer line read on as the following line. A line of exactly `limit` characters is
// still one line: the line end the reader leaves behind it is passed over without a number.
class CNumberedLines {
 public:
  CNumberedLines(const std::string& path, std::size_t limit)
      : m_in(ToNativePath(path)),
        m_limit(limit),
        m_open(CanReadSeriesFile(path) && m_in.IsOpen()) {}

  bool IsOpen() const { return m_open; }
  // The entries of the next line; false at the end of the file.
  bool Next(std::vector<std::string_view>& entries) {
    std::string_view line;
    if (!m_open || !m_in.ReadLine(line, m_limit, LongLine::NextLine)) return false;
    if (line.empty() && m_lastWasCut && !m_in.ReadLine(line, m_limit, LongLine::NextLine))
      return false;
    m_lastWasCut = line.size() == m_limit;
    ++m_number;
    SplitFields(line, entries);
    return true;
  }
  int Number() const { return m_number; }

 private:
  CLineReader m_in;
  std::size_t m_limit;
  bool m_open;
  bool m_lastWasCut = false;
  int m_number = 0;
};

BoundarySeriesCheck Refusal(std::string text, const std::string& caption) {
  BoundarySeriesCheck check;
  check.messages.push_back({std::move(text), caption});
  return check;
}

BoundarySeriesCheck Accepted(int columns) {
  BoundarySeriesCheck check;
  check.accepted = true;
  check.columns = columns;
  return check;
}

std::string LineMessage(int number, const std::string& contents) {
  return "Line No. " + std::to_string(number) + " should contain " + contents;
}

BoundarySeriesCheck CheckHydrograph(const std::string& path, const std::string& caption) {
  CNumberedLines lines(path, kSeriesLineLimit);
  if (!lines.IsOpen()) return Refusal(kNotOpened, caption);
  std::vector<std::string_view> entries;
  if (!lines.Next(entries) || entries.size() != 1)
    return Refusal("There should be only one entry in the first line.", caption);
  const int ordinates = ParseInt(entries[0]);
  if (ordinates == 0) return Refusal(kNoOrdinates, caption);
  // The lines after the announced ones are not read; a negative count reads none.
  int count = 0;
  int columns = 0;
  while (count < ordinates && lines.Next(entries)) {
    if (entries.empty()) continue;
    if (entries.size() != 2 && entries.size() != 3)
      return Refusal(LineMessage(lines.Number(), "two or three entries."), caption);
    columns = static_cast<int>(entries.size());
    ++count;
  }
  if (count != ordinates) return Refusal(kCountMismatch, caption);
  return Accepted(columns);
}

// A rating curve or stage hydrograph: every line to the end of the file is checked and counted.
BoundarySeriesCheck CheckTwoColumns(const std::string& path, const std::string& caption) {
  CNumberedLines lines(path, kOutletLineLimit);
  if (!lines.IsOpen()) return Refusal(kNotOpened, caption);
  std::vector<std::string_view> entries;
  if (!lines.Next(entries) || entries.size() != 1)
    return Refusal("There should be one entry in the first line.", caption);
  const int ordinates = ParseInt(entries[0]);
  if (ordinates == 0) return Refusal(kNoOrdinates, caption);
  long long count = 0;
  while (lines.Next(entries)) {
    if (entries.empty()) continue;
    if (entries.size() != 2) return Refusal(LineMessage(lines.Number(), "two entries."), caption);
    ++count;
  }
  if (count != ordinates) return Refusal(kCountMismatch, caption);
  return Accepted(0);
}

// The line checks of a sediment file: its first message, or nothing when they pass.
std::string SedimentLineProblem(CNumberedLines& lines) {
  std::vector<std::string_view> entries;
  if (!lines.Next(entries) || entries.size() != 2)
    return "There should be two entries in the first line.";
  const int classes = ParseInt(entries[0]);
  const int steps = ParseInt(entries[1]);
  if (classes == 0) return "The size groups should be greater than zero.";
  if (steps == 0) return "The time steps should be greater than zero.";
  const long long rowLength = 2LL + classes;
  int count = 0;
  while (count < steps && lines.Next(entries)) {
    if (entries.empty()) continue;
    if (static_cast<long long>(entries.size()) != rowLength)
      return LineMessage(lines.Number(), std::to_string(rowLength) + "  entries.");
    ++count;
  }
  if (count != steps)
    return "The number of sediment discharge and time entries must equal the number of ordinates "
           "specified.";
  return std::string();
}

// The file's first number as a stream extraction reads it; 0 when none can be read.
int FirstNumberOf(const std::string& path) {
  CLineReader in(ToNativePath(path));
  int value = 0;
  if (!in.ReadInt(value)) value = 0;
  return value;
}

BoundarySeriesCheck CheckSediment(BoundarySeriesKind kind, const std::string& path,
                                  const std::string& caption, int sizeClassCount) {
  CNumberedLines lines(path, kSeriesLineLimit);
  if (!lines.IsOpen()) return Refusal(kNotOpened, caption);
  BoundarySeriesCheck check;
  std::string problem = SedimentLineProblem(lines);
  if (!problem.empty()) check.messages.push_back({std::move(problem), caption});
  // Asked even after a line message: the user learns both what is wrong with the file and that
  // it does not suit the case.
  if (FirstNumberOf(path) != sizeClassCount) {
    const char* const name = kind == BoundarySeriesKind::kSuspendedLoad ? "sbc" : "bbc";
    check.messages.push_back({std::string("The size classes in ") + name +
                                  " file are incompatiable with the defined size classes!",
                              "QOVA_GUI-Error"});
  }
  check.accepted = check.messages.empty();
  return check;
}

std::string CaptionOf(BoundarySeriesKind kind) {
  switch (kind) {
    case BoundarySeriesKind::kHydrograph:
      return "QOVA_GUI-Discharge Hydrograph File Error";
    case BoundarySeriesKind::kRatingCurve:
      return "QOVA_GUI-Rating Curve File Error";
    case BoundarySeriesKind::kStageHydrograph:
      return "QOVA_GUI-Stage Hydrograph File Error";
    case BoundarySeriesKind::kSuspendedLoad:
      return "QOVA_GUI-Suspended Sediment BC File Error";
    case BoundarySeriesKind::kBedload:
      return "QOVA_GUI-Bedload Sediment BC File Error";
  }
  return std::string();
}

}  // namespace

BoundarySeriesCheck CheckBoundarySeriesFile(BoundarySeriesKind kind, const std::string& path,
                                            int sizeClassCount) {
  const std::string caption = CaptionOf(kind);
  switch (kind) {
    case BoundarySeriesKind::kHydrograph:
      return CheckHydrograph(path, caption);
    case BoundarySeriesKind::kRatingCurve:
    case BoundarySeriesKind::kStageHydrograph:
      return CheckTwoColumns(path, caption);
    case BoundarySeriesKind::kSuspendedLoad:
    case BoundarySeriesKind::kBedload:
      return CheckSediment(kind, path, caption, sizeClassCount);
  }
  return Refusal(kNotOpened, caption);
}

BoundaryDisplaySeries ReadBoundaryDisplaySeries(BoundarySeriesKind kind, const std::string& path,
                                                int columns) {
  BoundaryDisplaySeries series;
  if (kind == BoundarySeriesKind::kSuspendedLoad || kind == BoundarySeriesKind::kBedload)
    return series;
  if (!CanReadSeriesFile(path)) return series;
  CLineReader in(ToNativePath(path));
  int rows = 0;
  if (!in.IsOpen() || !in.ReadInt(rows) || rows <= 0) return series;
  const int perRow = kind == BoundarySeriesKind::kHydrograph && columns == 3 ? 3 : 2;
  if (!FileCanHold(path, static_cast<long long>(rows) * perRow)) return series;
  series.x.assign(static_cast<std::size_t>(rows), 0.0);
  series.y.assign(static_cast<std::size_t>(rows), 0.0);
  // A row the file ends before, or whose numbers stop, keeps its zeros, as a stream that fails
  // its extraction leaves them.
  double dropped = 0.0;
  for (std::size_t row = 0; row < series.x.size(); ++row)
    if (!in.ReadDouble(series.x[row]) || !in.ReadDouble(series.y[row]) ||
        (perRow == 3 && !in.ReadDouble(dropped)))
      break;
  return series;
}

int StoredHydrographColumns(const std::string& path) {
  CNumberedLines lines(path, kOutletLineLimit);
  std::vector<std::string_view> entries;
  if (!lines.Next(entries)) return 0;
  while (lines.Next(entries))
    if (!entries.empty()) return static_cast<int>(entries.size());
  return 0;
}
