#include "render/BackgroundImage.h"

void CBackgroundImage::SetControlPoint(const int& index, const double& x, const double& y) {
  const int point = index > 0 ? 1 : 0;
  m_controlX[point] = x;
  m_controlY[point] = y;
  m_controlPointCount = point + 1;
}
