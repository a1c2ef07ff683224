#pragma once
// One GL buffer object (GL 1.5, drawn from through the fixed pipeline's client arrays): vertex
// records or indices that GL keeps, so that frames draw them without sending them again. Needs
// a current context; Release (or the destructor) frees it with the context that made it
// current.

#include <cstddef>

class CGlBufferObject {
 public:
  enum Target { kVertices, kIndices };

  explicit CGlBufferObject(Target target = kVertices) : m_target(target) {}
  ~CGlBufferObject() { Release(); }
  CGlBufferObject(const CGlBufferObject&) = delete;
  CGlBufferObject& operator=(const CGlBufferObject&) = delete;
  CGlBufferObject(CGlBufferObject&& other) noexcept;
  CGlBufferObject& operator=(CGlBufferObject&& other) noexcept;

  // Replaces the contents by `bytes` bytes from `data`; a buffer of the same size is written
  // over in place. No bytes leave the buffer empty. Leaves the buffer bound.
  void Upload(const void* data, std::size_t bytes);
  // Binds the buffer to its target; pointers given to GL are then offsets into it.
  void Bind() const;
  static void Unbind(Target target);
  void Release();

  std::size_t Size() const { return m_size; }
  bool IsEmpty() const { return m_size == 0; }

 private:
  Target m_target;
  unsigned int m_name = 0;
  std::size_t m_size = 0;
};
