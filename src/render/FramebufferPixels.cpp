#include "render/FramebufferPixels.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstring>

void ReadFramebufferPixels(int width, int height, BitmapImage& image) {
  image = BitmapImage();
  if (width < 1 || height < 1) return;
  const std::size_t tight = static_cast<std::size_t>(width) * 3;
  const std::size_t stride = BitmapRowStride(width);
  std::vector<std::uint8_t> pixels(stride * static_cast<std::size_t>(height));

  GLint alignment = 4;
  glGetIntegerv(GL_PACK_ALIGNMENT, &alignment);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
  glPixelStorei(GL_PACK_ALIGNMENT, alignment);

  // The rows came tight, red first; each moves to its padded place (the last one first, so
  // none is overwritten before it has moved) and turns blue first.
  for (std::size_t row = static_cast<std::size_t>(height); row-- > 0;) {
    std::uint8_t* to = pixels.data() + row * stride;
    std::memmove(to, pixels.data() + row * tight, tight);
    std::fill(to + tight, to + stride, std::uint8_t{0});
    for (std::size_t x = 0; x < tight; x += 3) std::swap(to[x], to[x + 2]);
  }
  image.width = width;
  image.height = height;
  image.rowStride = stride;
  image.pixels = std::move(pixels);
}
