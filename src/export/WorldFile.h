#pragma once
// The world file (".tfw") that places a picture in map coordinates: six lines, each a TAB and a
// number with 8 decimals, CR LF. Lines 5 and 6 hold the centre of the top-left pixel, where GIS
// programs read the picture's place, not its outer corner.

#include <string>

// The map points under the picture's upper-left corner (window point 0, 0) and lower-right
// corner (width, height), and the picture's size in pixels.
struct WorldFileCorners {
  double upperLeftX = 0.0, upperLeftY = 0.0;
  double lowerRightX = 0.0, lowerRightY = 0.0;
  int width = 0, height = 0;
};

struct WorldFileLines {
  double pixelWidth = 0.0;   // line 1
  double pixelHeight = 0.0;  // line 4, negative: rows go south
  double centreX = 0.0;      // line 5
  double centreY = 0.0;      // line 6
};

// A size of 0 gives zero steps rather than a division by it.
WorldFileLines WorldFileOf(const WorldFileCorners& corners);
// False when the file could not be written; an older file of that name is then kept.
bool WriteWorldFile(const std::string& path, const WorldFileCorners& corners);
