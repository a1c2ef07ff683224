/*
 * Reads and writes 3D flow results for a mesh whose active columns are known beforehand, and takes
 * the elevation range from the vertical-layer file. Reading first weighs the file size against the
 * mesh, then makes the arrays on one thread while CNumberPieces goes through the file. Its two
 * callbacks share the Placement and the results: `limit` sets both up from the header, and `place`
 * relies on them to turn a running number index into an array slot. Writing checks its sources
 * first, then walks the mesh in the same column order into a replacement file.
 */
#include "formats/Flow3DResultsFile.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <thread>
#include <vector>

#include "formats/NumberPieces.h"
#include "io/LineReader.h"
#include "io/ReplacementFile.h"

namespace {

const char* const kLoadFailure = "Fail to load 3D flow results file !";
const char* const kFileErrorCaption = "QOVA_GUI-File Error";

// Every number takes at least one character and a separator.
constexpr std::uintmax_t kShortestValue = 2;
constexpr std::size_t kHeaderValues = 5;
constexpr std::size_t kIndexValues = 3;
constexpr int kLayerIntegers = 5;

// A size that cannot be read becomes 0, below the 9 bytes the reader asks for even without active
// columns, so such a file is refused.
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

// Where the numbers after the header go: the active columns (j NI + i) in file order, each
// with its index values, `levelValues` per level and the column values.
struct Placement {
  // The position here is a column's rank in the file, the value its index in the mesh: flags 0 1 1
  // give 1 and 2.
  std::vector<std::size_t> columns;
  std::size_t levels = 0;
  std::size_t levelValues = 0;
  // Stays 0 until the header has been read; PlaceNumbers divides by it.
  std::size_t perColumn = 0;
};

// The numbers from `index` on (counted after the header) into the arrays.
template <std::size_t kLevelValues>
void PlaceNumbers(std::span<const double> numbers, std::size_t index, const Placement& at,
                  Flow3DResultsContent& flow) {
  const std::size_t levelSlots = at.levels * kLevelValues;
  std::array<double*, kFlow3DLevelValues> level;
  // Taken anew for each piece, so the arrays must have their final size by now.
  for (int q = 0; q < kFlow3DLevelValues; ++q) level[q] = flow.levels[q].data();
  std::array<double*, kFlow3DColumnValues> column;
  for (int c = 0; c < kFlow3DColumnValues; ++c) column[c] = flow.columns[c].data();
  // With 10 levels of 4 values perColumn is 48. Index 60 gives a = 1 and r = 12, slot 9 of the
  // second active column: 9 % 4 = 1 is V, 9 / 4 = 2 the third level.
  std::size_t a = index / at.perColumn, r = index % at.perColumn;
  for (const double value : numbers) {
    if (r >= kIndexValues) {
      const std::size_t n = at.columns[a];
      const std::size_t slot = r - kIndexValues;
      if (slot < levelSlots)
        level[slot % kLevelValues][n * at.levels + slot / kLevelValues] = value;
      else
        column[slot - levelSlots][n] = value;
    }
    // `a` is not checked against the columns, so no number past the last column's may be passed
    // in.
    if (++r == at.perColumn) r = 0, ++a;
  }
}

bool CanOpen(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file) std::fclose(file);
  return file != nullptr;
}

}  // namespace

bool Flow3DLayout::Fits() const {
  // The product is formed in long long because 50000 x 50000 overflows an int. An empty mesh fits,
  // but there must be a level: ReadLevelExtent takes the front and back of a column.
  return ni >= 0 && nj >= 0 && levels >= 1 &&
         static_cast<long long>(ni) * nj == static_cast<long long>(active.size());
}

FileOutcome Flow3DResultsNotLoaded() {
  return FileOutcome::Refused(kLoadFailure, kFileErrorCaption);
}

FileRead<Flow3DResultsContent> ReadFlow3DResultsFile(const std::string& path,
                                                     const Flow3DLayout& layout) {
  FileRead<Flow3DResultsContent> result;
  // Tested apart from the size: a missing file also has size 0 and would be refused with a message
  // instead of reported as missing.
  if (!CanOpen(path)) {
    result.outcome = FileOutcome::Missing();
    return result;
  }
  // The size bounds the file before any array is made for it: four values per level at least.
  const std::uintmax_t active = ActiveCount(layout.active);
  // Worked out before Fits is asked, so a negative level count is raised to 0 rather than wrapping
  // to a huge unsigned number.
  const std::uintmax_t perColumn = kIndexValues +
                                   4 * static_cast<std::uintmax_t>(std::max(layout.levels, 0)) +
                                   kFlow3DColumnValues;
  // The last number needs no separator: 100 active columns of 10 levels take at least (100 x 48 +
  // 5) x 2 - 1 = 9609 bytes. The pressure flag is still unknown, so the exact count is left to
  // `limit`.
  if (!layout.Fits() ||
      (active * perColumn + kHeaderValues) * kShortestValue - 1 > FileSize(path)) {
    result.outcome = Flow3DResultsNotLoaded();
    return result;
  }
  Flow3DResultsContent& flow = result.record;
  const std::size_t count = layout.active.size();
  const std::size_t levelCount = count * static_cast<std::size_t>(layout.levels);
  Placement at;
  at.levels = static_cast<std::size_t>(layout.levels);
  at.columns.reserve(static_cast<std::size_t>(active));
  for (std::size_t n = 0; n < count; ++n)
    if (layout.active[n]) at.columns.push_back(n);
  // The arrays are made on a thread of its own while the file is parsed, zeros where the dead
  // columns (and the pressure without the flag) are.
  std::thread arrays([&flow, count, levelCount] {
    for (LargeVector<double>& values : flow.levels) values.assign(levelCount, 0.0);
    for (LargeVector<double>& values : flow.columns) values.assign(count, 0.0);
  });
  // The header tells the layout, and so how many numbers the columns need; then the arrays
  // must be there.
  std::size_t needed = 0;
  const auto limit = [&](const CNumberPieces& numbers) noexcept -> std::size_t {
    // The arrays must be complete before `place` takes their data pointers, and `flow` is shared
    // with that thread.
    arrays.join();
    if (numbers.Count() < kHeaderValues) return 0;
    flow.time = numbers.At(0);
    // The fraction is cut off, so 0.5 counts as no flag.
    flow.pressureFlag = static_cast<int>(numbers.At(kHeaderValues - 1));
    at.levelValues = flow.pressureFlag != 0 ? kFlow3DLevelValues : kFlow3DLevelValues - 1;
    at.perColumn = kIndexValues + at.levels * at.levelValues + kFlow3DColumnValues;
    // With the flag, 100 columns of 10 levels need 5 + 100 x 58 = 5805 numbers, more than the size
    // check allowed for.
    needed = kHeaderValues + at.columns.size() * at.perColumn;
    return numbers.Count() < needed ? 0 : needed;
  };
  const auto place = [&at, &flow](std::size_t first, std::span<const double> values) {
    // A piece may begin inside the header: first = 3 drops two numbers and starts at index 0,
    // while first = 100 drops none and starts at 95.
    const std::size_t header = first < kHeaderValues ? kHeaderValues - first : 0;
    if (header >= values.size()) return;
    values = values.subspan(header);
    const std::size_t index = first + header - kHeaderValues;
    if (at.levelValues == kFlow3DLevelValues)
      PlaceNumbers<kFlow3DLevelValues>(values, index, at, flow);
    else
      PlaceNumbers<kFlow3DLevelValues - 1>(values, index, at, flow);
  };
  const CNumberPieces numbers(path, 0, limit, place);
  // Covers the case that `limit` was not called: destroying a thread that is still joinable ends
  // the program.
  if (arrays.joinable()) arrays.join();
  if (!numbers.IsOpen())
    result.outcome = FileOutcome::Missing();
  else if (needed == 0 || numbers.Count() < needed)
    result.outcome = Flow3DResultsNotLoaded();
  return result;
}

FileOutcome WriteFlow3DResultsFile(const std::string& path, const Flow3DResultsSource& source,
                                   const Flow3DLayout& layout) {
  if (!layout.Fits()) return FileOutcome::Refused();
  const std::size_t count = layout.active.size();
  const bool pressure = source.pressureFlag != 0;
  const int levelValues = pressure ? kFlow3DLevelValues : kFlow3DLevelValues - 1;
  // The sources are checked before the replacement file is made. A plane is a bare pointer without
  // a length, so the caller must see that it holds a value for each column.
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
    // n moves on over dead columns too and so stays j x ni + i.
    for (int i = 0; i < layout.ni; ++i, ++n) {
      if (!layout.active[n]) continue;
      out.Int(static_cast<long long>(n)).Tab().Int(i + 1).Tab().Int(j + 1).EndLine();
      for (int k = 0; k < layout.levels; ++k) {
        for (int q = 0; q < levelValues; ++q) {
          if (q > 0) out.Tab();
          // The planes run level by level, whereas the reader's arrays keep the levels of a column
          // together.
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
    // Dead columns have no entry, so nothing is skipped for them. An entry cut short discards the
    // extent gathered so far.
    if (!SkipNumbers(in, kLayerIntegers)) return std::nullopt;
    for (double& level : column)
      if (!in.ReadDouble(level)) return std::nullopt;
    // Written as a negation so that a NaN at either end also leaves the column out.
    if (!(column.back() > column.front())) continue;
    // Inner levels count as well: a column 1, 5, 4 contributes 1 and 5.
    const auto [low, high] = std::minmax_element(column.begin(), column.end());
    if (!extent) extent = LevelExtent{*low, *high};
    extent->min = std::min(extent->min, *low);
    extent->max = std::max(extent->max, *high);
  }
  return extent;
}
