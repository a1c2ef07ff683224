/*
 * Turns a BmpFileParts into the bytes of a bitmap file, and such bytes into a string. BuildBmp
 * sizes headers and colour table first, fills them in place through the two little-endian writers,
 * then appends the pixels. Fields are not checked against one another, so row order and padding
 * are up to the caller.
 */
#pragma once
// Bitmap files of any header, depth and compression built byte by byte, for the conversion's
// tests: the file header, an information header of the given size (12: 16-bit sizes), the
// colour table and the pixel bytes as given.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct BmpFileParts {
  int headerSize = 40;
  int width = 0;
  int height = 0;
  int bitCount = 24;
  std::uint32_t compression = 0;
  std::uint32_t colorsUsed = 0;
  std::vector<std::array<std::uint8_t, 3>> palette;  // blue, green, red
  int paletteEntrySize = 4;
  std::vector<std::uint8_t> pixels;
};

inline void PutBmp16(std::vector<std::uint8_t>& bytes, std::size_t at, int value) {
  bytes[at] = static_cast<std::uint8_t>(value);
  bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

// The 64-bit parameter takes unsigned fields and negative heights alike: -2 is stored as FE FF FF
// FF.
inline void PutBmp32(std::vector<std::uint8_t>& bytes, std::size_t at, std::int64_t value) {
  for (int k = 0; k < 4; ++k) bytes[at + k] = static_cast<std::uint8_t>(value >> (8 * k));
}

inline std::vector<std::uint8_t> BuildBmp(const BmpFileParts& parts) {
  const std::size_t paletteBytes = parts.palette.size() * parts.paletteEntrySize;
  // A 40-byte header and two 4-byte palette entries put the pixels at 14 + 40 + 8 = 62.
  const std::size_t offset = 14 + parts.headerSize + paletteBytes;
  std::vector<std::uint8_t> bytes(offset, 0);
  bytes[0] = 'B';
  bytes[1] = 'M';
  PutBmp32(bytes, 2, static_cast<std::int64_t>(offset + parts.pixels.size()));
  PutBmp32(bytes, 10, static_cast<std::int64_t>(offset));
  PutBmp32(bytes, 14, parts.headerSize);
  if (parts.headerSize == 12) {
    PutBmp16(bytes, 18, parts.width);
    PutBmp16(bytes, 20, parts.height);
    PutBmp16(bytes, 22, 1);
    PutBmp16(bytes, 24, parts.bitCount);
  } else {
    // The last field here ends at byte 49, so headerSize must be at least 36.
    PutBmp32(bytes, 18, parts.width);
    PutBmp32(bytes, 22, parts.height);
    PutBmp16(bytes, 26, 1);
    PutBmp16(bytes, 28, parts.bitCount);
    PutBmp32(bytes, 30, parts.compression);
    PutBmp32(bytes, 46, parts.colorsUsed);
  }
  std::size_t at = 14 + parts.headerSize;
  for (const auto& entry : parts.palette) {
    // In a 4-byte entry the last byte keeps its zero fill.
    for (int k = 0; k < 3; ++k) bytes[at + k] = entry[k];
    at += parts.paletteEntrySize;
  }
  bytes.insert(bytes.end(), parts.pixels.begin(), parts.pixels.end());
  return bytes;
}

inline std::string BmpText(const std::vector<std::uint8_t>& bytes) {
  return std::string(bytes.begin(), bytes.end());
}
