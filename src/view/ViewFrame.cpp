#include "view/ViewFrame.h"

#include <algorithm>

#include "model/GlobalSettings.h"

FrameSettings MakeFrameSettings(const CGlobalSettings& s, double xMin, double xMax, double yMin,
                                double yMax) {
  FrameSettings frame;
  frame.window = {s.clientWidth, s.clientHeight, s.margin3, s.margin4, s.margin2, s.margin1};
  frame.xMin = xMin, frame.xMax = xMax, frame.yMin = yMin, frame.yMax = yMax;
  frame.originX = s.originX, frame.originY = s.originY, frame.originZ = s.originZ;
  frame.modelXMin = s.modelXMin, frame.modelXMax = s.modelXMax;
  frame.modelYMin = s.modelYMin, frame.modelYMax = s.modelYMax;
  frame.modelZMin = s.modelZMin, frame.modelZMax = s.modelZMax;
  frame.geoCos = s.geoCos, frame.geoSin = s.geoSin, frame.geoX0 = s.geoX0, frame.geoY0 = s.geoY0;
  frame.modelMode = s.modelMode;
  frame.dryDepth = s.criticalDepth;
  frame.showAxes = s.showAxes;
  frame.imageAngle = s.imageAngle;
  frame.fontName = s.fontName;
  frame.fontSize = s.titleFontSize;
  frame.displayListBase = s.displayListBase;
  std::copy(std::begin(s.textureNames), std::end(s.textureNames), frame.textureNames.begin());
  return frame;
}
