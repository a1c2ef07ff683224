#pragma once
// Windows bitmap files (".bmp"): the bed texture and the background images are 24-bit
// uncompressed bitmaps, kept as the file stores them, bottom row first with blue, green, red
// per pixel and each row padded to four bytes: the layout OpenGL takes as it is.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct BitmapImage {
  int width = 0;
  int height = 0;
  std::size_t rowStride = 0;         // bytes a row: width * 3 rounded up to a multiple of 4
  std::vector<std::uint8_t> pixels;  // rowStride * height bytes, bottom row first, B G R

  // The blue, green, red bytes of the pixel in `column` of `row` (row 0 the bottom one).
  const std::uint8_t* Pixel(int column, int row) const {
    return pixels.data() + static_cast<std::size_t>(row) * rowStride +
           static_cast<std::size_t>(column) * 3;
  }
};

enum class BitmapStatus {
  Read,
  Unreadable,        // missing, not a bitmap, a damaged header, or fewer pixel bytes than it says
  NotTwentyFourBit,  // a sound bitmap of another depth
};

struct BitmapRead {
  BitmapStatus status = BitmapStatus::Unreadable;
  int bitsPerPixel = 0;  // as the header says, once the header has been read
  BitmapImage image;     // filled only when status is Read

  bool Ok() const { return status == BitmapStatus::Read; }
};

// The header's sizes are checked against the bytes there are before any pixel memory is taken.
// A top-down file (negative height) comes back bottom row first like any other.
BitmapRead ReadBitmapFile(const std::string& path);
BitmapRead DecodeBitmap(std::span<const std::uint8_t> bytes);

// What the information header says beyond the picture's size: the bed texture gives the pixel
// bytes and 72 dots per inch; a saved view leaves both 0, as a picture of a screen has no print
// size.
enum class BitmapHeader { Sized, Bare };

// The file bytes of a 24-bit bitmap (a 40-byte information header, bottom-up rows).
std::vector<std::uint8_t> EncodeBitmap(const BitmapImage& image,
                                       BitmapHeader header = BitmapHeader::Sized);
// The 54 bytes of its two headers alone, for a writer that sends the rows from the image.
std::vector<std::uint8_t> EncodeBitmapHeaders(const BitmapImage& image, BitmapHeader header);
// 1 when the whole file was written.
int WriteBitmapFile(const std::string& path, const BitmapImage& image);

// Row stride of a 24-bit image `width` pixels wide.
std::size_t BitmapRowStride(int width);
