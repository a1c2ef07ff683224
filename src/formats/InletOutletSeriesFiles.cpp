#include "formats/InletOutletSeriesFiles.h"

#include <limits>
#include <string_view>

#include "io/LineReader.h"
#include "formats/NodeStringFile.h"
#include "formats/SizeClassFile.h"
#include "io/Paths.h"
#include "io/TextFields.h"

namespace {

constexpr std::size_t kColumnLineLimit = 100;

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

SeriesFileResult ReadRows(const std::string& path, FlowSeries& series) {
  CLineReader in(ToNativePath(path));
  if (!CanReadSeriesFile(path) || !in.IsOpen()) return SeriesFileResult::Missing;
  if (!in.ReadInt(series.rows) || series.rows < 0) return SeriesFileResult::Short;
  if (series.columns != 2 && series.columns != 3) return SeriesFileResult::Read;
  if (!ReadValues(in, static_cast<long long>(series.rows) * series.columns, series.values))
    return SeriesFileResult::Short;
  return SeriesFileResult::Read;
}

int CountColumnsOfSecondLine(const std::string& path) {
  CLineReader in(ToNativePath(path));
  std::string_view line;
  if (!in.ReadLine(line, kColumnLineLimit) || !in.ReadLine(line, kColumnLineLimit)) return 0;
  return static_cast<int>(CountFields(line));
}

}  // namespace

SeriesFileResult ReadHydrographSeries(const std::string& path, FlowSeries& series) {
  series = FlowSeries();
  series.columns = CountColumnsOfSecondLine(path);
  return ReadRows(path, series);
}

SeriesFileResult ReadTwoColumnSeries(const std::string& path, FlowSeries& series) {
  series = FlowSeries();
  return ReadRows(path, series);
}

SeriesFileResult ReadSedimentSeries(const std::string& path, SedimentSeries& series) {
  series = SedimentSeries();
  CLineReader in(ToNativePath(path));
  if (!CanReadSeriesFile(path) || !in.IsOpen()) return SeriesFileResult::Missing;
  if (!in.ReadInt(series.classes) || !in.ReadInt(series.rows)) return SeriesFileResult::Short;
  if (series.classes < 0 || series.rows < 0) return SeriesFileResult::Short;
  const long long count = static_cast<long long>(series.rows) * series.RowLength();
  return ReadValues(in, count, series.values) ? SeriesFileResult::Read : SeriesFileResult::Short;
}

SeriesFileResult ReadSizeClassDiameters(const std::string& path, int& classes,
                                        std::vector<double>& diameters) {
  // The boundary files take as many classes as the file gives.
  FileRead<SizeClassFileContent> read =
      ReadSizeClassFile(ToNativePath(path), {std::numeric_limits<int>::max()});
  if (!read.Ok()) return SeriesFileResult::Missing;
  if (!read.record.HasEveryDiameter()) return SeriesFileResult::Short;
  classes = read.record.classCount;
  diameters = std::move(read.record.diameters);
  return SeriesFileResult::Read;
}
