/*
 * Keeps a framebuffer between paints, remaking it in Begin only when the size or sample count
 * changes, and copies its colours out in CopyInto.
 */
#include "view/ui/PictureBuffer.h"

#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <algorithm>

CPictureBuffer::CPictureBuffer() = default;

CPictureBuffer::~CPictureBuffer() = default;

bool CPictureBuffer::Begin(const QSize& size, int samples, unsigned int window) {
  samples = std::max(0, samples);  // a format's -1 asks for none
  if (!m_buffer || m_buffer->size() != size || m_samples != samples) {
    // Depth and stencil as the window's own buffer has them.
    QOpenGLFramebufferObjectFormat format;
    format.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
    format.setSamples(samples);
    // The old buffer goes first, so two are not held at once and a failed attempt leaves none.
    m_buffer.reset();
    auto buffer = std::make_unique<QOpenGLFramebufferObject>(size, format);
    if (buffer->isValid()) m_buffer = std::move(buffer);
    // The count asked for is kept, since comparing with a count the driver raised would remake the
    // buffer at every paint.
    m_samples = samples;
  }
  if (m_buffer && m_buffer->bind()) return true;
  m_buffer.reset();
  QOpenGLContext::currentContext()->functions()->glBindFramebuffer(GL_FRAMEBUFFER, window);
  return false;
}

bool CPictureBuffer::CopyInto(unsigned int target) const {
  QOpenGLContext* context = QOpenGLContext::currentContext();
  if (!context || !m_buffer) return false;
  QOpenGLExtraFunctions* gl = context->extraFunctions();
  const int width = m_buffer->width(), height = m_buffer->height();
  gl->glBindFramebuffer(GL_READ_FRAMEBUFFER, m_buffer->handle());
  gl->glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
  // Both rectangles have the same size, as OpenGL demands when the source is multisampled.
  gl->glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  gl->glBindFramebuffer(GL_FRAMEBUFFER, target);
  return true;
}

void CPictureBuffer::Release() { m_buffer.reset(); }
