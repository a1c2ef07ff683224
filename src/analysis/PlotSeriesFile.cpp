/*
 * Reads a counted table of number pairs into two parallel arrays, passing over lines without
 * fields before the count and between the rows. It is all or nothing: a row that fails discards
 * the points already read.
 */
#include "analysis/PlotSeriesFile.h"

#include <string_view>
#include <vector>

#include "io/LineReader.h"
#include "io/Paths.h"
#include "io/TextFields.h"

namespace {

constexpr std::size_t kLineLimit = 4096;

// The next line that holds anything.
bool NextFilledLine(CLineReader& in, std::vector<std::string_view>& fields) {
  std::string_view line;
  while (in.ReadLine(line, kLineLimit)) {
    SplitFields(line, fields);
    if (!fields.empty()) return true;
  }
  return false;
}

}  // namespace

SectionPoints ReadPlotSeriesFile(const std::string& path) {
  SectionPoints points;
  if (path.empty()) return points;
  CLineReader in(ToNativePath(path));
  std::vector<std::string_view> fields;
  int count = 0;
  // The tests run left to right, so fields[0] is touched only after a line with at least one field
  // was found.
  if (!in.IsOpen() || !NextFilledLine(in, fields) || !TryParseInt(fields[0], count) || count <= 0)
    return points;
  for (int row = 0; row < count; ++row) {
    double x = 0.0, y = 0.0;
    if (!NextFilledLine(in, fields) || fields.size() < 2 || !TryParseDouble(fields[0], x) ||
        !TryParseDouble(fields[1], y))
      return {};
    points.x.push_back(x);
    points.y.push_back(y);
  }
  return points;
}
