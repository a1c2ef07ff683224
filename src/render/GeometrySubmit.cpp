/*
 * Points GL's fixed-pipeline arrays at interleaved vertex records and draws them, straight from
 * the batch's memory or through a display list. SetBatchArrays serves client memory and buffer
 * objects alike. DrawBatch wraps it in a push and pop of the client state, and Compile runs
 * DrawBatch while a list is being recorded.
 */
#include "render/GeometrySubmit.h"

#include <GL/gl.h>

#include <cstdint>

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

unsigned int PrimitiveMode(CGeometryBatch::Primitive primitive) { return ModeOf(primitive); }

void SetBatchArrays(const CGeometryBatch& layout, const void* records) {
  // With a buffer object bound the pointers are offsets into it, from 0.
  const auto start = reinterpret_cast<std::uintptr_t>(records);
  // Offsets count floats, GL wants bytes: the normal, at 4 floats, lies 16 bytes into its record.
  const auto at = [start](std::size_t floats) {
    return reinterpret_cast<const void*>(start + floats * sizeof(float));
  };
  const auto stride = static_cast<GLsizei>(layout.Stride() * sizeof(float));
  glEnableClientState(GL_VERTEX_ARRAY);
  glVertexPointer(3, GL_FLOAT, stride, at(CGeometryBatch::kPositionOffset));
  glEnableClientState(GL_COLOR_ARRAY);
  glColorPointer(4, GL_UNSIGNED_BYTE, stride, at(CGeometryBatch::kColourOffset));
  if (layout.HasNormals()) {
    glEnableClientState(GL_NORMAL_ARRAY);
    glNormalPointer(GL_FLOAT, stride, at(CGeometryBatch::kNormalOffset));
  }
  if (layout.HasTexCoords()) {
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glTexCoordPointer(2, GL_FLOAT, stride, at(layout.TexCoordOffset()));
  }
}

void DrawBatch(const CGeometryBatch& batch) {
  if (batch.IsEmpty()) return;
  glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
  SetBatchArrays(batch, batch.Data());
  glDrawArrays(ModeOf(batch.GetPrimitive()), 0, static_cast<GLsizei>(batch.VertexCount()));
  glPopClientAttrib();
  // The colour array leaves the current colour undefined; later immediate-mode drawing sets
  // its own.
}

CCompiledGeometry::~CCompiledGeometry() { Release(); }

void CCompiledGeometry::Compile(const CGeometryBatch& batch) {
  if (m_list == 0) m_list = glGenLists(1);
  // Without a list name nothing is recorded, and Call does nothing.
  if (m_list == 0) return;
  glNewList(m_list, GL_COMPILE);
  // Client-state calls take effect at once and are not recorded; glDrawArrays copies the vertices
  // into the list, so the batch may change or go afterwards.
  DrawBatch(batch);
  glEndList();
}

void CCompiledGeometry::Call() const {
  if (m_list != 0) glCallList(m_list);
}

void CCompiledGeometry::Release() {
  if (m_list != 0) glDeleteLists(m_list, 1);
  // Zero lets the destructor follow an explicit Release without deleting twice.
  m_list = 0;
}
