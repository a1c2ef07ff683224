#pragma once
// The georeference file of a background image: "<image path less its extension>.grm", three
// lines of numbers in fixed notation with 8 decimals, one TAB between them.
//   line 1: the image extent (right x, left x, top y, bottom y) and the image angle in degrees
//   line 2: the map transform x0, y0, cos, sin
//   line 3: the mapping type (how the image axes lie on the mesh axes; 0 for none)
// The image georeferencing tool and the project save write it; loading the image reads it.

#include <optional>
#include <string>

struct CGeoreference {
  double right = 0.0, left = 0.0, top = 0.0, bottom = 0.0;
  double imageAngle = 0.0;
  double geoX0 = 0.0, geoY0 = 0.0, geoCos = 1.0, geoSin = 0.0;
  int mappingType = 0;

  bool operator==(const CGeoreference&) const = default;
};

// The image path without its last four characters (".jpg", ".bmp") followed by ".grm".
std::string GeoreferenceFilePath(const std::string& imagePath);

// Replaces the file whole; false (and an old file untouched) when it cannot be written.
bool WriteGeoreferenceFile(const std::string& path, const CGeoreference& georeference);

// Nothing when the file is missing, does not hold the three lines in full, holds a value that is
// no finite number, or a transform whose cosine and sine are both 0.
std::optional<CGeoreference> ReadGeoreferenceFile(const std::string& path);
