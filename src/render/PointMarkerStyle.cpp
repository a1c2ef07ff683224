/*
 * Draws a node marker as one GL point per call, taking its colour from the ramp or from the fixed
 * packed colour, so drawing needs a current context.
 */
#include "render/PointMarkerStyle.h"

#include <GL/gl.h>

#include "model/ColorRamp.h"
#include "render/GlColour.h"
#include "render/GlSizes.h"

void CPointMarkerStyle::ValueToColor(const double& value, const double& min, const double& max,
                                     float& red, float& green, float& blue) const {
  ValueToRampColor(value, min, max, m_mapType, m_reverse, red, green, blue);
}

void CPointMarkerStyle::Draw(const double& x, const double& y, const double& z, const double& value,
                             const double& min, const double& max) const {
  // GL rejects glPointSize between glBegin and glEnd, so the size is set first.
  glPointSize(PointSizeOfSteps(m_size));
  glBegin(GL_POINTS);
  if (m_colourByValue) {
    float red, green, blue;
    ValueToColor(value, min, max, red, green, blue);
    glColor3f(red, green, blue);
  } else {
    SetGlColour(m_colour);
  }
  glVertex3d(x, y, z);
  glEnd();
}
