#pragma once
// The colour ramp over one range with one object's map type and reverse flag, as the layer
// drawing asks it for vertex after vertex.

#include "model/ColorRamp.h"
#include "render/GeometryBatch.h"

class CRampColours {
 public:
  CRampColours(double minimum, double maximum, int mapType, int reverse,
               double greyFloor = kLayerGreyFloor)
      : m_min(minimum),
        m_max(maximum),
        m_mapType(mapType),
        m_reverse(reverse),
        m_greyFloor(greyFloor) {}

  Rgba operator()(double value, float alpha = 1.0f) const {
    float r, g, b;
    ValueToRampColor(value, m_min, m_max, m_mapType, m_reverse, r, g, b, m_greyFloor);
    return ToRgba(r, g, b, alpha);
  }
  double GetMin() const { return m_min; }
  double GetMax() const { return m_max; }

 private:
  double m_min, m_max;
  int m_mapType, m_reverse;
  double m_greyFloor;
};
