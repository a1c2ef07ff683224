#include "formats/Flow3DResultsFile.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "io/LineReader.h"
#include "io/ReplacementFile.h"

namespace {

const char* const kLoadFailure = "Fail to load 3D flow results file !";
const char* const kFileErrorCaption = "QOVA_GUI-File Error";

// Every number takes at least one character and a separator.
constexpr std::uintmax_t kShortestValue = 2;
constexpr int kHeaderValues = 5;
constexpr int kIndexValues = 3;
constexpr int kLayerIntegers = 5;

std::uintmax_t FileSize(const std::string& path) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  return error ? 0 : size;
}

std::uintmax_t ActiveCount(std::span<const std::uint8_t> active) {
  return static_cast<std::uintmax_t>(
      std::count_if(active.begin(), active.end(), [](std::uint8_t flag) { return flag != 0; }));
}

bool SkipNumbers(CLineReader& in, int count) {
  double ignored;
  for (int c = 0; c < count; ++c)
    if (!in.ReadDouble(ignored)) return false;
  return true;
}

bool ReadColumns(CLineReader& in, const Flow3DLayout& layout, Flow3DResultsContent& flow) {
  const int levels = layout.levels;
  const int levelValues = flow.pressureFlag != 0 ? kFlow3DLevelValues : kFlow3DLevelValues - 1;
  std::array<double*, kFlow3DLevelValues> level;
  for (int q = 0; q < kFlow3DLevelValues; ++q) level[q] = flow.levels[q].data();
  const std::size_t count = layout.active.size();
  for (std::size_t n = 0; n < count; ++n) {
    if (!layout.active[n]) continue;
    if (!SkipNumbers(in, kIndexValues)) return false;
    const std::size_t first = n * static_cast<std::size_t>(levels);
    for (int k = 0; k < levels; ++k)
      for (int q = 0; q < levelValues; ++q)
        if (!in.ReadDouble(level[q][first + static_cast<std::size_t>(k)])) return false;
    for (int c = 0; c < kFlow3DColumnValues; ++c)
      if (!in.ReadDouble(flow.columns[c][n])) return false;
  }
  return true;
}

}  // namespace

bool Flow3DLayout::Fits() const {
  return ni >= 0 && nj >= 0 && levels >= 1 &&
         static_cast<long long>(ni) * nj == static_cast<long long>(active.size());
}

FileOutcome Flow3DResultsNotLoaded() {
  return FileOutcome::Refused(kLoadFailure, kFileErrorCaption);
}

FileRead<Flow3DResultsContent> ReadFlow3DResultsFile(const std::string& path,
                                                     const Flow3DLayout& layout) {
  FileRead<Flow3DResultsContent> result;
  CLineReader in(path);
  if (!in.IsOpen()) {
    result.outcome = FileOutcome::Missing();
    return result;
  }
  // The size bounds the file before any array is made for it: four values per level at least.
  const std::uintmax_t perColumn = kIndexValues +
                                   4 * static_cast<std::uintmax_t>(std::max(layout.levels, 0)) +
                                   kFlow3DColumnValues;
  if (!layout.Fits() ||
      (ActiveCount(layout.active) * perColumn + kHeaderValues) * kShortestValue - 1 >
          FileSize(path)) {
    result.outcome = Flow3DResultsNotLoaded();
    return result;
  }
  Flow3DResultsContent& flow = result.record;
  double ignored, flag;
  if (!in.ReadDouble(flow.time) || !in.ReadDouble(ignored) || !in.ReadDouble(ignored) ||
      !in.ReadDouble(ignored) || !in.ReadDouble(flag)) {
    result.outcome = Flow3DResultsNotLoaded();
    return result;
  }
  flow.pressureFlag = static_cast<int>(flag);
  const std::size_t count = layout.active.size();
  for (LargeVector<double>& values : flow.levels)
    values.assign(count * static_cast<std::size_t>(layout.levels), 0.0);
  for (LargeVector<double>& values : flow.columns) values.assign(count, 0.0);
  if (!ReadColumns(in, layout, flow)) result.outcome = Flow3DResultsNotLoaded();
  return result;
}

FileOutcome WriteFlow3DResultsFile(const std::string& path, const Flow3DResultsSource& source,
                                   const Flow3DLayout& layout) {
  if (!layout.Fits()) return FileOutcome::Refused();
  const std::size_t count = layout.active.size();
  const bool pressure = source.pressureFlag != 0;
  const int levelValues = pressure ? kFlow3DLevelValues : kFlow3DLevelValues - 1;
  for (int q = 0; q < levelValues; ++q) {
    if (source.planes[q].size() < static_cast<std::size_t>(layout.levels))
      return FileOutcome::Refused();
    for (int k = 0; k < layout.levels; ++k)
      if (!source.planes[q][static_cast<std::size_t>(k)]) return FileOutcome::Refused();
  }
  for (std::span<const double> values : source.columns)
    if (values.size() < count) return FileOutcome::Refused();
  CReplacementFile file(path, LineEnd::Lf);
  if (!file.IsOpen()) return FileOutcome::Missing();
  CTextWriter& out = file.Writer();
  out.Fixed8(source.time).Tab().Fixed8(0.0).Tab().Int(0).Tab().Int(0).Tab();
  out.Int(source.pressureFlag).EndLine();
  std::size_t n = 0;
  for (int j = 0; j < layout.nj; ++j) {
    for (int i = 0; i < layout.ni; ++i, ++n) {
      if (!layout.active[n]) continue;
      out.Int(static_cast<long long>(n)).Tab().Int(i + 1).Tab().Int(j + 1).EndLine();
      for (int k = 0; k < layout.levels; ++k) {
        for (int q = 0; q < levelValues; ++q) {
          if (q > 0) out.Tab();
          out.Fixed8(source.planes[q][static_cast<std::size_t>(k)][n]);
        }
        out.EndLine();
      }
      for (int c = 0; c < kFlow3DColumnValues; ++c) {
        if (c > 0) out.Tab();
        out.Fixed8(source.columns[c][n]);
      }
      out.EndLine();
    }
  }
  return file.Commit() ? FileOutcome::Done() : FileOutcome::Refused();
}

std::optional<LevelExtent> ReadLevelExtent(const std::string& path, const Flow3DLayout& layout) {
  CLineReader in(path);
  if (!in.IsOpen() || !layout.Fits()) return std::nullopt;
  std::optional<LevelExtent> extent;
  std::vector<double> column(static_cast<std::size_t>(layout.levels));
  for (std::size_t n = 0; n < layout.active.size(); ++n) {
    if (!layout.active[n]) continue;
    if (!SkipNumbers(in, kLayerIntegers)) return std::nullopt;
    for (double& level : column)
      if (!in.ReadDouble(level)) return std::nullopt;
    if (!(column.back() > column.front())) continue;
    const auto [low, high] = std::minmax_element(column.begin(), column.end());
    if (!extent) extent = LevelExtent{*low, *high};
    extent->min = std::min(extent->min, *low);
    extent->max = std::max(extent->max, *high);
  }
  return extent;
}
