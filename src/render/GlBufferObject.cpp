/*
 * Owns one GL buffer name and remembers the size of its storage. The name is made by the first
 * Upload, passes between objects only by a move, and goes back to GL through Release, which the
 * destructor and move assignment both use.
 */
#include "render/GlBufferObject.h"

// Mesa's libGL exports the buffer-object entry points of GL 1.5 itself.
#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

#include <utility>

namespace {

GLenum TargetOf(CGlBufferObject::Target target) {
  return target == CGlBufferObject::kIndices ? GL_ELEMENT_ARRAY_BUFFER : GL_ARRAY_BUFFER;
}

}  // namespace

CGlBufferObject::CGlBufferObject(CGlBufferObject&& other) noexcept
    : m_target(other.m_target),
      m_name(std::exchange(other.m_name, 0u)),
      m_size(std::exchange(other.m_size, std::size_t{0})) {}

CGlBufferObject& CGlBufferObject::operator=(CGlBufferObject&& other) noexcept {
  if (this != &other) {
    // The buffer held so far is freed first, as its name is about to be overwritten.
    Release();
    m_target = other.m_target;
    m_name = std::exchange(other.m_name, 0u);
    m_size = std::exchange(other.m_size, std::size_t{0});
  }
  return *this;
}

void CGlBufferObject::Upload(const void* data, std::size_t bytes) {
  if (m_name == 0) glGenBuffers(1, &m_name);
  if (m_name == 0) return;
  const GLenum target = TargetOf(m_target);
  glBindBuffer(target, m_name);
  // An equal size keeps the storage and rewrites it. Zero bytes take the other branch, which
  // replaces the storage by an empty one.
  if (bytes == m_size && bytes > 0) {
    glBufferSubData(target, 0, GLsizeiptr(bytes), data);
  } else {
    glBufferData(target, GLsizeiptr(bytes), bytes > 0 ? data : nullptr, GL_STATIC_DRAW);
    m_size = bytes;
  }
}

void CGlBufferObject::Bind() const { glBindBuffer(TargetOf(m_target), m_name); }

void CGlBufferObject::Unbind(Target target) { glBindBuffer(TargetOf(target), 0); }

void CGlBufferObject::Release() {
  if (m_name != 0) glDeleteBuffers(1, &m_name);
  m_name = 0;
  m_size = 0;
}
