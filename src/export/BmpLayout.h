#pragma once
// What a bitmap file's headers say, read for its conversion: the picture's size and depth, the
// row layout of uncompressed pixels, the colour table as 16-bit tables, and the run-length
// expansion of RLE8 and RLE4 pixels. Every offset and size is checked against the file's bytes
// before it is used; a refusal names what is wrong in the words the conversion reports.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct BmpLayout {
  std::int64_t width = 0;
  std::int64_t height = 0;  // as stored: negative for a top-down file
  int bitCount = 0;
  std::uint32_t compression = 0;  // 0 none, 1 RLE8, 2 RLE4
  std::uint64_t pixelOffset = 0;
  std::uint64_t rowSize = 0;  // bytes of an uncompressed row, padded to four
  // Palette pictures: 2^bitCount entries each, the file's colours times 257, 0 past its count.
  std::vector<std::uint16_t> red, green, blue;

  std::uint64_t Rows() const { return static_cast<std::uint64_t>(height < 0 ? -height : height); }
  bool HasPalette() const { return bitCount <= 8; }
};

struct BmpParse {
  std::optional<BmpLayout> layout;
  std::string refusal;  // set when there is no layout
};

BmpParse ParseBmpLayout(std::span<const std::uint8_t> file);

// The file offset of the uncompressed bitmap row that is picture row `row` (0 the top row).
std::uint64_t BmpRowOffset(const BmpLayout& layout, std::uint64_t row);

// The pixels of a run-length picture, one byte each, the first row of the file first; empty
// with the refusal when the runs go past the picture or the picture is larger than such data
// could hold.
struct RunLengthPixels {
  std::vector<std::uint8_t> pixels;
  std::string refusal;
};
RunLengthPixels ExpandRunLength(const BmpLayout& layout, std::span<const std::uint8_t> data);
