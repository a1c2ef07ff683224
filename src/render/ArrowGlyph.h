#pragma once
// An arrow style for single arrows drawn now (the boundary arrows): sizing, head, colour and
// line width, with the arrow geometry the velocity field uses.

#include "render/GeometryBatch.h"

class CArrowGlyph {
 public:
  void SetHeadStyle(const int& style) { m_headStyle = style; }
  void SetColourMode(const int& mode) { m_colourMode = mode; }
  void SetFixedColour(const int& colour) { m_fixedColour = colour; }
  void SetLineWidth(const float& width) { m_lineWidth = width; }
  void SetHeadLengthFraction(const double& fraction) { m_headLength = fraction; }
  void SetLengthFactor(const double& factor) { m_lengthFactor = factor; }

  int GetColorMapType() const { return m_colorMapType; }
  int GetReverse() const { return m_reverse; }
  int GetSizingType() const { return m_sizingType; }
  double GetLengthFactor() const { return m_lengthFactor; }
  double GetHeadAngle() const { return m_headAngle; }
  double GetHeadLengthFraction() const { return m_headLength; }
  int GetColourMode() const { return m_colourMode; }
  int GetFixedColour() const { return m_fixedColour; }
  float GetLineWidth() const { return m_lineWidth; }
  int GetHeadStyle() const { return m_headStyle; }

  // The arrow from base along direction: scale x length factor long (sizing 0), or that long at
  // the given magnitude and in proportion otherwise. Coloured by |direction| over the ramp range
  // in colour mode 1.
  void AddGeometry(const double& baseX, const double& baseY, const double& baseZ,
                   const double& directionX, const double& directionY, const double& directionZ,
                   const double& rampMin, const double& rampMax, const double& zScale,
                   const double& scale, const double& magnitude, CGeometryBatch& lines,
                   CGeometryBatch& triangles) const;
  // Draws the arrow now, with the line width, smooth lines and blending (left on).
  void Draw(const double& baseX, const double& baseY, const double& baseZ, const double& directionX,
            const double& directionY, const double& directionZ, const double& rampMin,
            const double& rampMax, const double& zScale, const double& scale,
            const double& magnitude) const;

 private:
  int m_colorMapType = 1;
  int m_reverse = 0;
  int m_sizingType = 1;  // 0 fixed length, 1 the length follows the magnitude
  double m_lengthFactor = 0.5;
  double m_headAngle = 20.0;  // degrees
  double m_headLength = 0.2;  // fraction of the arrow
  int m_colourMode = 0;       // 0 the fixed colour, 1 by value through the ramp
  int m_fixedColour = 0;      // red in the lowest byte
  float m_lineWidth = 3.0f;   // steps of the driver's granularity above its smallest width
  int m_headStyle = 2;        // 0 "Plain", 1 "Filled", 2 "Line"
};
