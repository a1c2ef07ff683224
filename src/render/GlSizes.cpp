/*
 * Turns steps into a GL size, asking the driver for its limits at each call.
 */
#include "render/GlSizes.h"

#include <GL/gl.h>

namespace {

float SizeOfSteps(GLenum granularityName, GLenum rangeName, float steps) {
  GLfloat granularity = 0.0f;
  GLfloat range[2] = {1.0f, 1.0f};
  glGetFloatv(granularityName, &granularity);
  glGetFloatv(rangeName, range);
  // With granularity 0.125 and smallest size 1, 8 steps give 2.
  return granularity * steps + range[0];
}

}  // namespace

float LineWidthOfSteps(float steps) {
  return SizeOfSteps(GL_LINE_WIDTH_GRANULARITY, GL_LINE_WIDTH_RANGE, steps);
}

float PointSizeOfSteps(float steps) {
  return SizeOfSteps(GL_POINT_SIZE_GRANULARITY, GL_POINT_SIZE_RANGE, steps);
}
