/*
 * Moves 3D concentration and suspended load values between text files, binary records and staged
 * arrays. A staged array has a place for every grid column, with the levels of a column side by
 * side, while files and records hold active columns only. The text readers check the grid and the
 * file size, then fill the arrays through ReadStaged. Decoding, scanning and writing a record all
 * go through WalkRecord, which hands each value to a callback and gathers the smallest and largest
 * value.
 */
#include "formats/Concentration3DFiles.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "formats/LittleEndianBytes.h"
#include "io/LineReader.h"
#include "io/ReplacementFile.h"

namespace {

const char* const kFileErrorCaption = "QOVA_GUI-File Error";
constexpr std::uintmax_t kShortestValue = 2;  // a digit and a separator
constexpr std::uint64_t kTimeBytes = 8;

// Zero on any error, which makes CanHold refuse the file rather than throw.
std::uintmax_t FileSize(const std::string& path) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  return error ? 0 : size;
}

std::uintmax_t ActiveCount(std::span<const std::uint8_t> active) {
  return static_cast<std::uintmax_t>(
      std::count_if(active.begin(), active.end(), [](std::uint8_t flag) { return flag != 0; }));
}

// The flags must cover the grid exactly. The product is taken in 64 bits because two int sizes can
// overflow an int.
bool Fits(const Columns3D& columns) {
  return columns.ni >= 0 && columns.nj >= 0 &&
         static_cast<long long>(columns.ni) * columns.nj ==
             static_cast<long long>(columns.active.size());
}

// Whether a file of `numbers` numbers at least can be this large.
bool CanHold(const std::string& path, std::uintmax_t numbers) {
  // The last number needs no separator, hence the one: the 3 bytes "7 8" hold 2 numbers, as 4 <=
  // 4.
  return numbers * kShortestValue <= FileSize(path) + 1;
}

bool SkipNumbers(CLineReader& in, int count) {
  double ignored;
  for (int c = 0; c < count; ++c)
    if (!in.ReadDouble(ignored)) return false;
  return true;
}

// One class's values of the active columns, each widening the span.
bool ReadStaged(CLineReader& in, const Columns3D& columns, int levels, int skipped, double* staged,
                double& min, double& max) {
  const std::size_t count = static_cast<std::size_t>(levels);
  for (std::size_t n = 0; n < columns.active.size(); ++n) {
    // An inactive column has no numbers in the file, so nothing is read for it and its staged
    // values stay as they were.
    if (!columns.active[n]) continue;
    if (!SkipNumbers(in, skipped)) return false;
    for (std::size_t k = 0; k < count; ++k) {
      // With 10 levels, level 3 of column 5 is entry 53.
      double& value = staged[n * count + k];
      if (!in.ReadDouble(value)) return false;
      min = std::min(min, value);
      max = std::max(max, value);
    }
  }
  return true;
}

float Float(const std::uint8_t* bytes) { return LoadLittleEndianFloat(bytes); }

// Walks class by class, then active column by column, then level by level. The callback gets the
// column's position among the active ones, not its grid index. Nothing here checks the record's
// length, so it must match the counts passed in.
template <typename Store>
RecordSpan WalkRecord(const std::uint8_t* record, int levels, std::size_t activeColumns,
                      int classes, std::uint64_t integerBytes, Store store) {
  RecordSpan span;
  const std::uint8_t* at = record + kTimeBytes;
  for (int c = 0; c < classes; ++c) {
    for (std::size_t m = 0; m < activeColumns; ++m) {
      // Passes over the integers in front of each column's levels: 4 bytes in a concentration
      // record, 12 in a suspended load record.
      at += integerBytes;
      for (int k = 0; k < levels; ++k, at += 4) {
        const double value = Float(at);
        // NaN compares false, so it leaves the span as it was, yet it is still handed to the
        // callback.
        span.min = std::min(span.min, value);
        span.max = std::max(span.max, value);
        store(c, m, k, value);
      }
    }
  }
  return span;
}

}  // namespace

FileOutcome Concentration3DNotLoaded() {
  return FileOutcome::Refused("Fail to load 3D concentration results file !", kFileErrorCaption);
}

FileOutcome SuspendedLoad3DNotLoaded() {
  return FileOutcome::Refused("Fail to load 3D suspended load results file !", kFileErrorCaption);
}

FileRead<Concentration3DContent> ReadConcentration3DFile(const std::string& path,
                                                         const Columns3D& columns) {
  FileRead<Concentration3DContent> result;
  CLineReader in(path);
  if (!in.IsOpen()) {
    result.outcome = FileOutcome::Missing();
    return result;
  }
  Concentration3DContent& content = result.record;
  // The counts are read as doubles, so a value such as 5.0 is accepted. The total and the last
  // number are read to get past them and are not used.
  double total, levels, one;
  // Writing the level test as a negation also refuses NaN. The size test counts the 4 leading
  // numbers: 100 active columns of 5 levels need 504, at least 1007 bytes.
  if (!Fits(columns) || !in.ReadDouble(content.time) || !in.ReadDouble(total) ||
      !in.ReadDouble(levels) || !in.ReadDouble(one) || !(levels >= 1.0) ||
      !CanHold(path, 4 + ActiveCount(columns.active) * static_cast<std::uintmax_t>(levels))) {
    result.outcome = Concentration3DNotLoaded();
    return result;
  }
  content.levels = static_cast<int>(levels);
  // Inactive columns keep these zeros, and they do not widen the span.
  content.staged.assign(columns.active.size() * static_cast<std::size_t>(content.levels), 0.0);
  if (!ReadStaged(in, columns, content.levels, 0, content.staged.data(), content.min, content.max))
    result.outcome = Concentration3DNotLoaded();
  return result;
}

FileRead<SuspendedLoad3DContent> ReadSuspendedLoad3DFile(const std::string& path,
                                                         const Columns3D& columns, int levels,
                                                         int classes) {
  FileRead<SuspendedLoad3DContent> result;
  CLineReader in(path);
  if (!in.IsOpen()) {
    result.outcome = FileOutcome::Missing();
    return result;
  }
  SuspendedLoad3DContent& content = result.record;
  // The time, then 3 passed-over numbers and the levels for each class and active column: 2
  // classes, 100 columns and 5 levels make 1 + 2 * 100 * 8 = 1601. Negative counts are raised to 0
  // because this is computed before they are refused, and a cast would make them huge.
  const std::uintmax_t numbers = 1 + static_cast<std::uintmax_t>(std::max(classes, 0)) *
                                         ActiveCount(columns.active) *
                                         (3 + static_cast<std::uintmax_t>(std::max(levels, 0)));
  if (!Fits(columns) || levels < 1 || classes < 1 || !CanHold(path, numbers) ||
      !in.ReadDouble(content.time)) {
    result.outcome = SuspendedLoad3DNotLoaded();
    return result;
  }
  content.classes.resize(static_cast<std::size_t>(classes));
  // The classes follow one another in the file and share one span. A failure leaves the earlier
  // classes filled, so the outcome has to be checked first.
  for (LargeVector<double>& staged : content.classes) {
    staged.assign(columns.active.size() * static_cast<std::size_t>(levels), 0.0);
    if (!ReadStaged(in, columns, levels, 3, staged.data(), content.min, content.max)) {
      result.outcome = SuspendedLoad3DNotLoaded();
      return result;
    }
  }
  return result;
}

std::uint64_t Concentration3DRecordBytes(std::size_t activeColumns, int levels) {
  // An integer and the levels for each active column: 100 columns of 5 levels take 8 + 100 * 24 =
  // 2408 bytes.
  return kTimeBytes + activeColumns * (4 + 4 * static_cast<std::uint64_t>(std::max(levels, 0)));
}

std::uint64_t SuspendedLoad3DRecordBytes(std::size_t activeColumns, int levels, int classes) {
  // Three integers stand before each column's levels here, so 2 classes of 100 columns and 5
  // levels take 8 + 2 * 100 * 32 = 6408 bytes.
  return kTimeBytes + static_cast<std::uint64_t>(std::max(classes, 0)) * activeColumns *
                          (12 + 4 * static_cast<std::uint64_t>(std::max(levels, 0)));
}

double Decode3DRecordTime(const std::uint8_t* record) { return LoadLittleEndianDouble(record); }

RecordSpan DecodeConcentration3DRecord(const std::uint8_t* record, int levels,
                                       std::span<const std::uint32_t> active, double* staged) {
  const std::size_t count = static_cast<std::size_t>(levels);
  return WalkRecord(record, levels, active.size(), 1, 4,
                    [&](int, std::size_t m, int k, double value) {
                      // active maps the position in the record to the grid column. If active[2] is
                      // 7, the third column read goes to column 7; columns not listed are not
                      // touched.
                      staged[active[m] * count + static_cast<std::size_t>(k)] = value;
                    });
}

RecordSpan DecodeSuspendedLoad3DRecord(const std::uint8_t* record, int levels,
                                       std::span<const std::uint32_t> active,
                                       std::span<double* const> classes) {
  const std::size_t count = static_cast<std::size_t>(levels);
  // The number of arrays sets how many classes are read, so the record must hold at least that
  // many.
  return WalkRecord(
      record, levels, active.size(), static_cast<int>(classes.size()), 12,
      [&](int c, std::size_t m, int k, double value) {
        classes[static_cast<std::size_t>(c)][active[m] * count + static_cast<std::size_t>(k)] =
            value;
      });
}

RecordSpan ScanConcentration3DRecord(const std::uint8_t* record, int levels,
                                     std::size_t activeColumns) {
  // The empty callback stores nothing; the walk is made for its span alone.
  return WalkRecord(record, levels, activeColumns, 1, 4, [](int, std::size_t, int, double) {});
}

RecordSpan ScanSuspendedLoad3DRecord(const std::uint8_t* record, int levels,
                                     std::size_t activeColumns, int classes) {
  return WalkRecord(record, levels, activeColumns, classes, 12,
                    [](int, std::size_t, int, double) {});
}

FileOutcome WriteConcentration3DFrameFile(const std::string& path, const std::uint8_t* record,
                                          int levels, std::size_t activeColumns, int ni, int nj) {
  CReplacementFile file(path, LineEnd::Lf);
  if (!file.IsOpen()) return FileOutcome::Missing();
  CTextWriter& out = file.Writer();
  out.Scientific8(Decode3DRecordTime(record)).Tab();
  // The first count covers the whole grid, though values follow for the active columns only. The
  // cast comes first so that the whole product is formed in 64 bits.
  out.Int(static_cast<long long>(ni) * nj * levels).Tab().Int(levels).Tab().Int(1).EndLine();
  // One value a line in record order, which is the order ReadConcentration3DFile expects when it
  // is given the same active columns.
  WalkRecord(record, levels, activeColumns, 1, 4,
             [&out](int, std::size_t, int, double value) { out.Scientific8(value).EndLine(); });
  return file.Commit() ? FileOutcome::Done() : FileOutcome::Refused();
}
