#include "formats/AsciiGridFile.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <limits>
#include <string_view>

#include "formats/ReadProgress.h"
#include "formats/TerrainFileSupport.h"
#include "io/LineReader.h"
#include "io/Paths.h"
#include "io/TextFields.h"

namespace {

// Each header line is read into a buffer of 150 characters.
constexpr std::size_t kHeaderLineLimit = 149;
constexpr int kHeaderLines = 6;
// A value takes one number and its separator.
constexpr std::uintmax_t kShortestValue = 2;
// The sixth line may be the first row (a header without NODATA_value): read whole, allowing
// each value far more characters than a number in any notation takes.
constexpr std::size_t kLongestValue = 64;
constexpr int kKeywordLines = 5;

// The values of `line` when it holds exactly `count` numbers and nothing else.
bool IsRowOf(const std::vector<std::string_view>& fields, int count, std::vector<double>& row) {
  if (static_cast<int>(fields.size()) != count) return false;
  row.resize(fields.size());
  for (std::size_t k = 0; k < fields.size(); ++k)
    if (!TryParseDouble(fields[k], row[k])) return false;
  return true;
}

}  // namespace

FileRead<AsciiGridFileContent> ReadAsciiGridFile(const std::string& path, IReadProgress* progress) {
  FileRead<AsciiGridFileContent> read;
  read.outcome = TerrainFileRefusal();
  AsciiGridFileContent& grid = read.record;
  CLineReader in(path);
  if (!in.IsOpen()) return read;
  std::string last[kHeaderLines];  // a line's view dies with the next read
  std::vector<std::string_view> fields;
  for (int k = 0; k < kKeywordLines; ++k) {
    std::string_view line;
    if (!in.ReadLine(line, kHeaderLineLimit)) break;
    SplitFields(line, fields);
    if (!fields.empty()) last[k] = std::string(fields.back());
  }
  grid.columns = ParseInt(last[0]);
  grid.rows = ParseInt(last[1]);
  grid.xLowerLeft = ParseDouble(last[2]), grid.yLowerLeft = ParseDouble(last[3]);
  grid.cellSize = ParseDouble(last[4]);

  // A grid without values would still step the progress and size the mesh per row, for as
  // many rows as the header claims.
  if (grid.columns < 1 || grid.rows < 1) return read;
  const std::uintmax_t fileSize = FileSize(path);
  const std::uintmax_t count = static_cast<std::uintmax_t>(grid.columns) * grid.rows;
  if (count > fileSize / kShortestValue || count > INT_MAX) return read;

  std::vector<double> firstRow;
  {
    const std::size_t limit = static_cast<std::size_t>(std::clamp<std::uintmax_t>(
        static_cast<std::uintmax_t>(grid.columns) * kLongestValue, kHeaderLineLimit, fileSize + 1));
    std::string_view line;
    if (!in.ReadLine(line, limit)) return read;
    SplitFields(line, fields);
    if (!IsRowOf(fields, grid.columns, firstRow)) {
      firstRow.clear();
      grid.noData = fields.empty() ? 0.0 : ParseDouble(fields.back());
    } else {
      // Without NODATA_value every value of the grid counts.
      grid.noData = std::numeric_limits<double>::quiet_NaN();
    }
  }
  grid.values.resize(static_cast<std::size_t>(count));
  if (progress) progress->Begin(grid.rows);
  std::size_t n = 0;
  if (!firstRow.empty()) {
    std::copy(firstRow.begin(), firstRow.end(), grid.values.begin());
    n = firstRow.size();
    if (progress) progress->Step();
  }
  while (n < grid.values.size()) {
    for (int c = 0; c < grid.columns; ++c, ++n)
      if (!in.ReadDouble(grid.values[n])) return read;
    if (progress) progress->Step();
  }
  read.outcome = FileOutcome::Done();
  return read;
}
