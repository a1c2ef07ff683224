#include "render/GeometrySubmit.h"

#include <GL/gl.h>

#include "render/GeometryBatch.h"

namespace {

GLenum ModeOf(CGeometryBatch::Primitive primitive) {
  switch (primitive) {
    case CGeometryBatch::kPoints:
      return GL_POINTS;
    case CGeometryBatch::kLines:
      return GL_LINES;
    case CGeometryBatch::kTriangles:
      return GL_TRIANGLES;
  }
  return GL_TRIANGLES;
}

}  // namespace

void DrawBatch(const CGeometryBatch& batch) {
  if (batch.IsEmpty()) return;
  glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
  glEnableClientState(GL_VERTEX_ARRAY);
  glVertexPointer(3, GL_FLOAT, 0, batch.Positions().data());
  glEnableClientState(GL_COLOR_ARRAY);
  glColorPointer(4, GL_UNSIGNED_BYTE, 0, batch.Colours().data());
  if (batch.HasNormals()) {
    glEnableClientState(GL_NORMAL_ARRAY);
    glNormalPointer(GL_FLOAT, 0, batch.Normals().data());
  }
  if (batch.HasTexCoords()) {
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glTexCoordPointer(2, GL_FLOAT, 0, batch.TexCoords().data());
  }
  glDrawArrays(ModeOf(batch.GetPrimitive()), 0, static_cast<GLsizei>(batch.VertexCount()));
  glPopClientAttrib();
  // The colour array leaves the current colour undefined; later immediate-mode drawing sets
  // its own.
}

CCompiledGeometry::~CCompiledGeometry() { Release(); }

void CCompiledGeometry::Compile(const CGeometryBatch& batch) {
  if (m_list == 0) m_list = glGenLists(1);
  if (m_list == 0) return;
  glNewList(m_list, GL_COMPILE);
  DrawBatch(batch);
  glEndList();
}

void CCompiledGeometry::Call() const {
  if (m_list != 0) glCallList(m_list);
}

void CCompiledGeometry::Release() {
  if (m_list != 0) glDeleteLists(m_list, 1);
  m_list = 0;
}
