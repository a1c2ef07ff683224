#pragma once
// The view's last picture, drawn into a framebuffer of the view's own that lives from one paint
// to the next: a paint with nothing changed copies it into the window instead of drawing the
// scene again, and what is drawn over the picture (a mouse tool's rubber band) can be drawn
// over a fresh copy at every mouse move. Made, used and deleted with the view's context
// current.

#include <QOpenGLFramebufferObject>
#include <QSize>
#include <memory>

class CPictureBuffer {
 public:
  CPictureBuffer();
  ~CPictureBuffer();
  CPictureBuffer(const CPictureBuffer&) = delete;
  CPictureBuffer& operator=(const CPictureBuffer&) = delete;

  // Binds the buffer, made again at another size (device pixels) or sample count, as what is
  // drawn into next. False when no buffer can be made, with the framebuffer `window` bound for
  // the caller to draw straight into.
  bool Begin(const QSize& size, int samples, unsigned int window);
  // Copies the picture into the framebuffer `target` (the window's) at its bottom left and
  // leaves `target` bound. False, with nothing copied or bound, without a buffer.
  bool CopyInto(unsigned int target) const;
  // Deletes the buffer.
  void Release();

 private:
  std::unique_ptr<QOpenGLFramebufferObject> m_buffer;
  int m_samples = 0;  // as asked for; the buffer may have more
};
