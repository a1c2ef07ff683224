#pragma once
// Hands built geometry to GL (fixed pipeline, client-side arrays): once per frame for small
// batches, or once into a display list that the frames then call (the buffer objects of
// GeometryBuffer.h hold large ones). Needs a current context.

#include "render/GeometryBatch.h"

// Draws the batch now with the current state (width, texture, lighting are the caller's).
void DrawBatch(const CGeometryBatch& batch);

// The GL primitive of a batch's kind.
unsigned int PrimitiveMode(CGeometryBatch::Primitive primitive);
// Enables and points the vertex arrays at interleaved records laid out as `layout`'s, starting at
// `records` (with a buffer object bound: an offset into it). Saving and restoring the client
// state is the caller's.
void SetBatchArrays(const CGeometryBatch& layout, const void* records);

// A display list holding batches drawn in order; the caller sets the state around Call.
class CCompiledGeometry {
 public:
  CCompiledGeometry() = default;
  ~CCompiledGeometry();
  CCompiledGeometry(const CCompiledGeometry&) = delete;
  CCompiledGeometry& operator=(const CCompiledGeometry&) = delete;

  // Replaces what the list held by the batch (an empty batch leaves an empty list).
  void Compile(const CGeometryBatch& batch);
  void Call() const;
  // Frees the list; with the context that compiled it current.
  void Release();
  bool IsCompiled() const { return m_list != 0; }

 private:
  unsigned int m_list = 0;
};
