#pragma once
// The measured cross-section file (.mesh_mcs): the section count N alone on line 1, then per
// section a header (id and point count m, or id, m and a direction flag) and m times map x,
// map y and elevation, in order across the section. The number of fields of the first header
// (line 2) fixes the header form of the whole file.

#include <string>
#include <vector>

#include "formats/FileOutcome.h"

struct SectionPoint {
  double x = 0.0, y = 0.0, z = 0.0;  // map coordinates and elevation
};

struct MeasuredSection {
  int id = 0;                        // 0 to 1000000; not used further
  int direction = 0;                 // 0 in the two-field form
  std::vector<SectionPoint> points;  // in file order
};

struct CrossSectionFileContent {
  int headerFields = 2;  // 2 or 3
  std::vector<MeasuredSection> sections;

  // A section whose direction differs from the first section's is stored reversed.
  bool IsReversed(std::size_t section) const {
    return sections[section].direction != sections.front().direction;
  }
  // Points of all sections together.
  long long PointCount() const;
};

// Refused ("File cannot be loaded!", "QOVA_MESH-Error") when the file cannot be opened, when
// its first header has neither two nor three fields, when a section's id or point count lies
// outside 0 to 1000000, when the counts add up to more than the file can hold, or when it ends
// before the last point.
FileRead<CrossSectionFileContent> ReadCrossSectionFile(const std::string& path);
