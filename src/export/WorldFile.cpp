/*
 * Derives pixel steps and the first pixel's centre from two map corners, then writes them as six
 * lines through a replacement file.
 */
#include "export/WorldFile.h"

#include <cmath>

#include "io/ReplacementFile.h"

WorldFileLines WorldFileOf(const WorldFileCorners& corners) {
  WorldFileLines lines;
  if (corners.width > 0)
    lines.pixelWidth = (corners.lowerRightX - corners.upperLeftX) / corners.width;
  // The absolute value keeps the step from turning positive whichever corner has the larger Y: 500
  // and 400 over 50 rows give -2.
  if (corners.height > 0)
    lines.pixelHeight = -std::abs(corners.lowerRightY - corners.upperLeftY) / corners.height;
  // Half a step inwards: left edge 1000 with step 2 gives 1001.
  lines.centreX = corners.upperLeftX + lines.pixelWidth / 2.0;
  lines.centreY = corners.upperLeftY + lines.pixelHeight / 2.0;
  return lines;
}

bool WriteWorldFile(const std::string& path, const WorldFileCorners& corners) {
  const WorldFileLines lines = WorldFileOf(corners);
  CReplacementFile file(path, LineEnd::CrLf);
  if (!file.IsOpen()) return false;
  CTextWriter& out = file.Writer();
  for (const double value :
       {lines.pixelWidth, 0.0, 0.0, lines.pixelHeight, lines.centreX, lines.centreY})
    out.Tab().Fixed8(value).EndLine();
  return file.Commit();
}
