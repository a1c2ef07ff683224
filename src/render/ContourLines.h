#pragma once
// The contour lines of a plot layer, one GL_LINES segment per level that crosses a triangle.
// A level crosses only where one corner lies strictly on one side of it and the other two
// strictly on the other, so a level through a node leaves a gap there.

#include "render/ContourCorner.h"
#include "render/ContourLevels.h"
#include "render/GeometryBatch.h"
#include "render/RampColours.h"

class CContourLines {
 public:
  // Colour mode 0 draws every line in the packed line colour, any other mode each line in the
  // ramp's colour of its level.
  CContourLines(const ContourLevels& levels, int colourMode, int lineColour,
                const CRampColours& ramp);

  void AddTriangle(const ContourCorner& a, const ContourCorner& b, const ContourCorner& c,
                   CGeometryBatch& lines) const;

 private:
  bool InsideLevelRange(int n, double low, double high) const;

  ContourLevels m_levels;
  bool m_byLevel;
  Rgba m_lineColour;
  CRampColours m_ramp;
};
