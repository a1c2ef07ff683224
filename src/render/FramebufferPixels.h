#pragma once
// The picture of the framebuffer bound for reading, read back once: the rectangle (0, 0, width,
// height) as a 24-bit bitmap picture, rows bottom first, blue, green, red, each row padded to
// four bytes. The pack alignment is 1 for the read and as it was afterwards.

#include "formats/BitmapFile.h"

// std::bad_alloc when the picture's memory cannot be had; a size below 1 gives an empty picture.
void ReadFramebufferPixels(int width, int height, BitmapImage& image);
