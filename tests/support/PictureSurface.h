#pragma once
// A fake view surface that holds a picture: what the picture exports read from the window. It
// can also run out of memory for the picture, as a read of a huge window would.

#include <cstdint>
#include <functional>
#include <new>

#include "FakeViewSurface.h"
#include "formats/BitmapFile.h"

class CPictureSurface : public CFakeViewSurface {
 public:
  bool outOfMemory = false;
  int pictureReads = 0;
  std::function<void()> onRedraw;  // what a test looks at as each picture is drawn

  void Redraw() override {
    CFakeViewSurface::Redraw();
    if (onRedraw) onRedraw();
  }

  // Blue the column, green the row from the bottom, red the number of redraws so far: each
  // redraw gives another picture.
  bool ReadPicture(BitmapImage& picture) override {
    ++pictureReads;
    if (outOfMemory) throw std::bad_alloc();
    picture = BitmapImage();
    picture.width = width;
    picture.height = height;
    picture.rowStride = BitmapRowStride(width);
    picture.pixels.assign(picture.rowStride * static_cast<std::size_t>(height), 0);
    for (int row = 0; row < height; ++row)
      for (int column = 0; column < width; ++column) {
        std::uint8_t* pixel = picture.pixels.data() + row * picture.rowStride + column * 3;
        pixel[0] = static_cast<std::uint8_t>(column);
        pixel[1] = static_cast<std::uint8_t>(row);
        pixel[2] = static_cast<std::uint8_t>(redraws);
      }
    return true;
  }
};
