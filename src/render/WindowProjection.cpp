/*
 * Both entry points end in the same GL calls: the window version only picks a matrix and hands it
 * with the full client rectangle to the general loader.
 */
#include "render/WindowProjection.h"

#include <GL/gl.h>

void LoadProjection(const Viewport& viewport, const Matrix4& projection, const Matrix4& modelView) {
  glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
  glMatrixMode(GL_PROJECTION);
  // glLoadMatrixd reads sixteen doubles column by column, so m must be stored in that order.
  glLoadMatrixd(projection.m.data());
  glMatrixMode(GL_MODELVIEW);
  glLoadMatrixd(modelView.m.data());
}

void LoadWindowProjection(int clientWidth, int clientHeight) {
  const Matrix4 projection = clientWidth > 0 && clientHeight > 0
                                 ? Matrix4::Ortho(0, clientWidth, 0, clientHeight, -1, 1)
                                 : Matrix4::Identity();
  LoadProjection({0, 0, clientWidth, clientHeight}, projection, Matrix4::Identity());
}
