#include "formats/CrossSectionFile.h"

#include <climits>
#include <cstdint>
#include <string_view>

#include "formats/TerrainFileSupport.h"
#include "io/LineReader.h"
#include "io/Paths.h"
#include "io/TextFields.h"

namespace {

constexpr int kLargestSectionValue = 1000000;
// Line 2 is read into a buffer of 251 characters only to count its fields.
constexpr std::size_t kSectionLineLimit = 250;
// A section header takes two numbers and their separators, a point three.
constexpr std::uintmax_t kShortestHeader = 4;
constexpr std::uintmax_t kShortestPoint = 6;

// The fields of line 2, the first section header; 0 when the file has no such line.
std::size_t FirstHeaderFields(const std::string& path) {
  CLineReader in(path);
  int ignored;
  std::string_view line;
  if (!in.ReadInt(ignored) || !in.ReadLine(line, kSectionLineLimit) ||
      !in.ReadLine(line, kSectionLineLimit))
    return 0;
  return CountFields(line);
}

bool ReadSectionValue(CLineReader& in, int& value) {
  return in.ReadInt(value) && value >= 0 && value <= kLargestSectionValue;
}

}  // namespace

long long CrossSectionFileContent::PointCount() const {
  long long total = 0;
  for (const MeasuredSection& section : sections)
    total += static_cast<long long>(section.points.size());
  return total;
}

FileRead<CrossSectionFileContent> ReadCrossSectionFile(const std::string& path) {
  FileRead<CrossSectionFileContent> read;
  read.outcome = TerrainFileRefusal();
  const std::size_t fields = FirstHeaderFields(path);
  if (fields != 2 && fields != 3) return read;
  CrossSectionFileContent& content = read.record;
  content.headerFields = static_cast<int>(fields);

  const std::uintmax_t size = FileSize(path);
  CLineReader in(path);
  int count = 0;
  if (!ReadTerrainCount(in, size / kShortestHeader, count)) return read;
  std::uintmax_t pointsSoFar = 0;
  for (int s = 0; s < count; ++s) {
    MeasuredSection& section = content.sections.emplace_back();
    int m = 0;
    if (!ReadSectionValue(in, section.id) || !ReadSectionValue(in, m) ||
        (fields == 3 && !in.ReadInt(section.direction)))
      return read;
    // Checked as a running sum so that no section is sized beyond what the file holds.
    pointsSoFar += static_cast<std::uintmax_t>(m);
    if (pointsSoFar > size / kShortestPoint || pointsSoFar > INT_MAX) return read;
    section.points.resize(static_cast<std::size_t>(m));
    for (SectionPoint& point : section.points)
      if (!in.ReadDouble(point.x) || !in.ReadDouble(point.y) || !in.ReadDouble(point.z))
        return read;
  }
  read.outcome = FileOutcome::Done();
  return read;
}
