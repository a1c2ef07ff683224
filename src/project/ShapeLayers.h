#pragma once
// The shapefile layers loaded into a project: their shapes, how many, the bounds of the last one
// and the map transform applied to their points (x' = x cos - y sin + x0, y' = x sin + y cos +
// y0).

#include <vector>

#include "model/ShapeObject.h"

class CShapeLayers {
 public:
  // The shapes of every layer, in load order; the first m_nShapeCount are the loaded ones. The
  // scene draws from them, so they move only when it is given them again.
  std::vector<CShapeObject> m_pShapes;
  int m_nShapeCount = 0;
  int m_nShapeLayers = 0;
  double m_dShapeXMin = 0.0, m_dShapeXMax = 0.0, m_dShapeYMin = 0.0, m_dShapeYMax = 0.0;
  double m_dShapeX0 = 0.0, m_dShapeY0 = 0.0, m_dShapeCos = 1.0, m_dShapeSin = 0.0;
};
