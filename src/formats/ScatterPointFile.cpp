/*
 * Loads the points in one pass straight into the result, whose outcome starts as a refusal and
 * turns to Done only after the last point, so that every early return refuses the file.
 */
#include "formats/ScatterPointFile.h"

#include <cstdint>

#include "formats/ReadProgress.h"
#include "formats/TerrainFileSupport.h"
#include "io/LineReader.h"
#include "io/Paths.h"

namespace {

// A point takes three numbers and their separators.
constexpr std::uintmax_t kShortestPoint = 6;

}  // namespace

FileRead<ScatterPointFileContent> ReadScatterPointFile(const std::string& path,
                                                       IReadProgress* progress) {
  FileRead<ScatterPointFileContent> read;
  read.outcome = TerrainFileRefusal();
  CLineReader in(path);
  int count = 0;
  // The count is held against the file size before memory is reserved for it: 600 bytes allow at
  // most 100 points.
  if (!in.IsOpen() || !ReadTerrainCount(in, FileSize(path) / kShortestPoint, count)) return read;
  LargeVector<CMeshNode>& points = read.record.points;
  points.reserve(static_cast<std::size_t>(count));
  if (progress) progress->Begin(count);
  double x = 0.0, y = 0.0, z = 0.0;
  for (int i = 0; i < count; ++i) {
    if (!in.ReadDouble(x) || !in.ReadDouble(y) || !in.ReadDouble(z)) return read;
    points.emplace_back().Set(x, y, z, i);
    if (progress) progress->Step();
  }
  read.outcome = FileOutcome::Done();
  return read;
}
