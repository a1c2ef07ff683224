#include "formats/AsciiGridFile.h"

#include <climits>
#include <cstdint>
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

}  // namespace

FileRead<AsciiGridFileContent> ReadAsciiGridFile(const std::string& path, IReadProgress* progress) {
  FileRead<AsciiGridFileContent> read;
  read.outcome = TerrainFileRefusal();
  AsciiGridFileContent& grid = read.record;
  CLineReader in(path);
  if (!in.IsOpen()) return read;
  std::string last[kHeaderLines];  // a line's view dies with the next read
  std::vector<std::string_view> fields;
  for (std::string& value : last) {
    std::string_view line;
    if (!in.ReadLine(line, kHeaderLineLimit)) break;
    SplitFields(line, fields);
    if (!fields.empty()) value = std::string(fields.back());
  }
  grid.columns = ParseInt(last[0]);
  grid.rows = ParseInt(last[1]);
  grid.xLowerLeft = ParseDouble(last[2]), grid.yLowerLeft = ParseDouble(last[3]);
  grid.cellSize = ParseDouble(last[4]), grid.noData = ParseDouble(last[5]);

  // A grid without values would still step the progress and size the mesh per row, for as
  // many rows as the header claims.
  if (grid.columns < 1 || grid.rows < 1) return read;
  const std::uintmax_t count = static_cast<std::uintmax_t>(grid.columns) * grid.rows;
  if (count > FileSize(path) / kShortestValue || count > INT_MAX) return read;
  grid.values.resize(static_cast<std::size_t>(count));
  if (progress) progress->Begin(grid.rows);
  for (std::size_t n = 0; n < grid.values.size();) {
    for (int c = 0; c < grid.columns; ++c, ++n)
      if (!in.ReadDouble(grid.values[n])) return read;
    if (progress) progress->Step();
  }
  read.outcome = FileOutcome::Done();
  return read;
}
