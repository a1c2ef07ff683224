/*
 * Turns 24-bit uncompressed Windows bitmaps into BitmapImage and back. Both readers hand the first
 * bytes and the full size to ParseHeaders, which checks the sizes and yields a PixelLayout; they
 * then take the pixel rows from there, flip a top-down picture and set the status to Read last.
 * For writing, EncodeBitmapHeaders makes the 54 header bytes, EncodeBitmap adds the padded rows
 * and WriteBitmapFile sends the result to disk. Numbers are put together byte by byte, low byte
 * first, so the machine's byte order plays no part.
 */
#include "formats/BitmapFile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>

#include "io/BinaryReader.h"

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::size_t kCoreHeaderSize = 12;
// The largest information header (version 5) ends here; nothing further is read.
constexpr std::size_t kLongestHeaders = kFileHeaderSize + 124;

// Each byte is widened before its shift, as a byte of 128 or more shifted by 24 would not fit a
// signed int. The bytes 36 01 00 00 (hexadecimal) give 0x136, which is 310. The caller makes sure
// that four bytes are there.
std::uint32_t Word32(const std::uint8_t* at) {
  return static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8 |
         static_cast<std::uint32_t>(at[2]) << 16 | static_cast<std::uint32_t>(at[3]) << 24;
}

std::uint16_t Word16(const std::uint8_t* at) {
  return static_cast<std::uint16_t>(at[0] | at[1] << 8);
}

void PutWord32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int k = 0; k < 4; ++k) out.push_back(static_cast<std::uint8_t>(value >> (8 * k)));
}

void PutWord16(std::vector<std::uint8_t>& out, std::uint16_t value) {
  out.push_back(static_cast<std::uint8_t>(value));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

// Where the pixels of a 24-bit bitmap lie in its file.
struct PixelLayout {
  int width = 0;
  int height = 0;
  bool topDown = false;
  std::uint64_t offset = 0;
  std::size_t rowStride = 0;
};

bool IsKnownDepth(int bits) {
  return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

// Reads the headers in `header` (the first bytes of a file of `fileSize` bytes). Gives the pixel
// layout of a readable 24-bit bitmap; otherwise sets the status of the refusal.
std::optional<PixelLayout> ParseHeaders(std::span<const std::uint8_t> header,
                                        std::uint64_t fileSize, BitmapRead& result) {
  // Set first, so that a plain return below means Unreadable. A returned layout leaves this status
  // too, and the caller changes it to Read once the pixels are in.
  result.status = BitmapStatus::Unreadable;
  if (header.size() < kFileHeaderSize + 4 || header[0] != 'B' || header[1] != 'M') return {};
  const std::uint64_t offset = Word32(&header[10]);
  const std::size_t infoSize = Word32(&header[14]);

  std::int64_t width = 0, height = 0;
  int planes = 0, bits = 0;
  std::uint32_t compression = 0;
  if (infoSize == kCoreHeaderSize && header.size() >= kFileHeaderSize + kCoreHeaderSize) {
    // The 12-byte header keeps width and height as unsigned 16-bit numbers, so such a file cannot
    // be top-down. It has no compression field, and compression stays 0.
    width = Word16(&header[18]);
    height = Word16(&header[20]);
    planes = Word16(&header[22]);
    bits = Word16(&header[24]);
  } else if (infoSize >= kInfoHeaderSize && header.size() >= kFileHeaderSize + kInfoHeaderSize) {
    // The sign matters here: a negative width is refused below, a negative height means top row
    // first. In 64 bits even the lowest 32-bit height can be negated.
    width = static_cast<std::int32_t>(Word32(&header[18]));
    height = static_cast<std::int32_t>(Word32(&header[22]));
    planes = Word16(&header[26]);
    bits = Word16(&header[28]);
    compression = Word32(&header[30]);
  } else {
    return {};
  }
  if (planes != 1 || width <= 0 || height == 0 || !IsKnownDepth(bits)) return {};
  result.bitsPerPixel = bits;
  // Comes before the compression check, so a compressed 8-bit bitmap is reported by its depth and
  // not as unreadable.
  if (bits != 24) {
    result.status = BitmapStatus::NotTwentyFourBit;
    return {};
  }
  // Pixels may not start inside the headers: with a 40-byte information header the offset is at
  // least 54.
  if (compression != 0 || offset < kFileHeaderSize + infoSize) return {};

  PixelLayout layout;
  layout.topDown = height < 0;
  const std::uint64_t rows = static_cast<std::uint64_t>(height < 0 ? -height : height);
  // A width of 5 takes 15 bytes, rounded up to 16. Even with the largest width and height, stride
  // * rows stays near 1.4e19, below the 64-bit limit of about 1.8e19, so the product in the size
  // check cannot wrap.
  const std::uint64_t stride = (static_cast<std::uint64_t>(width) * 3 + 3) / 4 * 4;
  // Every size is in 64 bits and bounded by the file before anything is allocated.
  if (offset > fileSize || stride * rows > fileSize - offset) return {};
  layout.width = static_cast<int>(width);
  layout.height = static_cast<int>(rows);
  layout.offset = offset;
  layout.rowStride = static_cast<std::size_t>(stride);
  return layout;
}

// The pixel rows as given, turned bottom row first.
void FlipRowsIfTopDown(const PixelLayout& layout, BitmapImage& image) {
  if (!layout.topDown) return;
  for (int top = 0, bottom = layout.height - 1; top < bottom; ++top, --bottom) {
    std::uint8_t* a = image.pixels.data() + static_cast<std::size_t>(top) * layout.rowStride;
    std::uint8_t* b = image.pixels.data() + static_cast<std::size_t>(bottom) * layout.rowStride;
    std::swap_ranges(a, a + layout.rowStride, b);
  }
}

void SetSize(const PixelLayout& layout, BitmapImage& image) {
  image.width = layout.width;
  image.height = layout.height;
  image.rowStride = layout.rowStride;
}

}  // namespace

std::size_t BitmapRowStride(int width) {
  return width <= 0 ? 0 : (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
}

BitmapRead DecodeBitmap(std::span<const std::uint8_t> bytes) {
  BitmapRead result;
  const std::optional<PixelLayout> layout =
      ParseHeaders(bytes.first(std::min(bytes.size(), kLongestHeaders)), bytes.size(), result);
  if (!layout) return result;
  SetSize(*layout, result.image);
  // ParseHeaders has compared the offset and the rows with bytes.size(), so this range lies inside
  // `bytes`.
  const auto* first = bytes.data() + layout->offset;
  result.image.pixels.assign(first, first + layout->rowStride * layout->height);
  FlipRowsIfTopDown(*layout, result.image);
  result.status = BitmapStatus::Read;
  return result;
}

BitmapRead ReadBitmapFile(const std::string& path) {
  BitmapRead result;
  CBinaryReader reader(path);
  if (!reader.IsOpen()) return result;
  std::uint8_t header[kLongestHeaders] = {};
  const std::size_t headerSize =
      static_cast<std::size_t>(std::min<std::uint64_t>(reader.Size(), kLongestHeaders));
  if (!reader.ReadBytes(header, headerSize)) return result;
  const std::optional<PixelLayout> layout =
      ParseHeaders(std::span(header, headerSize), reader.Size(), result);
  if (!layout) return result;

  SetSize(*layout, result.image);
  result.image.pixels.resize(layout->rowStride * layout->height);
  if (!reader.Seek(layout->offset) ||
      !reader.ReadBytes(result.image.pixels.data(), result.image.pixels.size())) {
    // The size is already set and the pixels may be partly filled; the image is emptied so that a
    // failed read leaves none of it. bitsPerPixel stays 24.
    result.image = {};
    result.status = BitmapStatus::Unreadable;
    return result;
  }
  FlipRowsIfTopDown(*layout, result.image);
  result.status = BitmapStatus::Read;
  return result;
}

std::vector<std::uint8_t> EncodeBitmapHeaders(const BitmapImage& image, BitmapHeader header) {
  const std::size_t stride = BitmapRowStride(image.width);
  const std::size_t rows = image.height > 0 ? static_cast<std::size_t>(image.height) : 0;
  const std::size_t pixelBytes = stride * rows;
  const std::size_t offset = kFileHeaderSize + kInfoHeaderSize;
  std::vector<std::uint8_t> out;
  out.reserve(offset);
  out.push_back('B');
  out.push_back('M');
  // Two by two pixels have a stride of 8, so 16 pixel bytes and a file size of 70.
  PutWord32(out, static_cast<std::uint32_t>(offset + pixelBytes));
  PutWord32(out, 0);  // reserved
  PutWord32(out, static_cast<std::uint32_t>(offset));
  PutWord32(out, kInfoHeaderSize);
  PutWord32(out, static_cast<std::uint32_t>(image.width));
  PutWord32(out, static_cast<std::uint32_t>(rows));
  PutWord16(out, 1);   // planes
  PutWord16(out, 24);  // bits per pixel
  PutWord32(out, 0);   // no compression
  const bool sized = header == BitmapHeader::Sized;
  PutWord32(out, sized ? static_cast<std::uint32_t>(pixelBytes) : 0);
  const std::uint32_t dotsPerMetre = sized ? 2835 : 0;  // 72 dots per inch
  PutWord32(out, dotsPerMetre);
  PutWord32(out, dotsPerMetre);
  PutWord32(out, 0);  // no palette
  PutWord32(out, 0);
  return out;
}

std::vector<std::uint8_t> EncodeBitmap(const BitmapImage& image, BitmapHeader header) {
  const std::size_t stride = BitmapRowStride(image.width);
  const std::size_t rows = image.height > 0 ? static_cast<std::size_t>(image.height) : 0;
  const std::size_t pixelBytes = stride * rows;
  const std::size_t offset = kFileHeaderSize + kInfoHeaderSize;
  std::vector<std::uint8_t> out = EncodeBitmapHeaders(image, header);
  // Row by row, so an image kept with a wider stride (or missing its last bytes) still makes a
  // well-formed file; what is missing is black.
  out.resize(offset + pixelBytes, 0);
  for (std::size_t row = 0; row < rows; ++row) {
    // Source rows are image.rowStride apart, target rows `stride` apart. With 12 and 8 bytes, row
    // 1 is taken from byte 12 and put 8 bytes past the headers, and the last 4 bytes of each
    // source row are left out.
    const std::size_t from = row * image.rowStride;
    if (from >= image.pixels.size()) break;
    const std::size_t count = std::min({stride, image.rowStride, image.pixels.size() - from});
    std::copy_n(image.pixels.begin() + static_cast<std::ptrdiff_t>(from), count,
                out.begin() + static_cast<std::ptrdiff_t>(offset + row * stride));
  }
  return out;
}

int WriteBitmapFile(const std::string& path, const BitmapImage& image) {
  const std::vector<std::uint8_t> bytes = EncodeBitmap(image);
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return 0;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // fclose comes first in the condition, so the file is closed after a short write too, and a
  // failure to flush the last bytes also gives 0.
  return std::fclose(file) == 0 && written ? 1 : 0;
}
