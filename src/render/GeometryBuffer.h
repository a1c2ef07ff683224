#pragma once
// A batch held by GL in a buffer object: uploaded once per change and drawn by every frame that
// needs it, whole or by the groups it was built in (the tiles a frame sees). The upload takes
// the batch's vertices and frees its memory, so that the geometry is held once, by GL.
// Needs a current context; Release (or the destructor) frees it with that context current.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "render/GeometryBatch.h"
#include "render/GlBufferObject.h"

class CGeometryBuffer {
 public:
  // Replaces what the buffer held by the batch's vertices; the batch is left empty.
  void Upload(CGeometryBatch& batch);
  // With the caller's state (width, texture, lighting).
  void Draw() const;
  // The groups whose flag is set, one flag per group marked in the batch; a batch built without
  // groups is drawn whole.
  void DrawGroups(const std::vector<std::uint8_t>& shown) const;
  void Release();

  bool IsEmpty() const { return m_count == 0; }
  std::size_t VertexCount() const { return m_count; }

 private:
  void DrawRuns(const std::vector<int>& firsts, const std::vector<int>& counts) const;

  CGlBufferObject m_buffer{CGlBufferObject::kVertices};
  CGeometryBatch m_layout;  // the primitive and attributes, no vertices
  std::size_t m_count = 0;
  std::vector<std::size_t> m_groupEnds;
};
