#include "analysis/PolylineFile.h"

#include "io/LineReader.h"

PolylineFileContent ReadPolylineFile(const std::string& path) {
  PolylineFileContent content;
  CLineReader reader(path);
  if (!reader.IsOpen()) return content;
  content.status = PolylineFileStatus::Short;
  int count = 0;
  if (!reader.ReadInt(count) || count < 0) return content;
  // The count is not trusted with memory: the points grow as they are read.
  std::vector<PolylinePoint> points;
  for (int k = 0; k < count; ++k) {
    PolylinePoint point;
    if (!reader.ReadDouble(point.x) || !reader.ReadDouble(point.y)) return content;
    points.push_back(point);
  }
  content.status = PolylineFileStatus::Read;
  content.points = std::move(points);
  return content;
}
