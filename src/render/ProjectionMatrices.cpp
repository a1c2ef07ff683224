#include "render/ProjectionMatrices.h"

#include <GL/gl.h>

CProjectionMatrices ReadCurrentProjection() {
  CProjectionMatrices matrices;
  glGetDoublev(GL_MODELVIEW_MATRIX, matrices.modelView);
  glGetDoublev(GL_PROJECTION_MATRIX, matrices.projection);
  glGetIntegerv(GL_VIEWPORT, matrices.viewport);
  return matrices;
}
