/*
 * Turns the bytes of a BMP file into a BmpLayout, finds the file offset of a row, and expands
 * run-length coded pixels to one byte each. ParseBmpLayout checks the length before each group of
 * reads, because Word16 and Word32 index the span unchecked. BmpRowOffset and ExpandRunLength
 * expect a layout that it has accepted, with a positive width and at least one row. Faults in the
 * file come back as refusal texts, and the result then holds no usable picture.
 */
#include "export/BmpLayout.h"

#include <algorithm>
#include <limits>

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kCoreHeaderSize = 12;  // OS/2 version 1: 16-bit sizes, 3-byte colours
constexpr std::size_t kInfoFields = 40;        // what is read of any longer header
// The most pixels one run-length code of two bytes yields.
constexpr std::uint64_t kLongestRun = 255;

std::uint32_t Word32(std::span<const std::uint8_t> at, std::size_t offset) {
  return static_cast<std::uint32_t>(at[offset]) | static_cast<std::uint32_t>(at[offset + 1]) << 8 |
         static_cast<std::uint32_t>(at[offset + 2]) << 16 |
         static_cast<std::uint32_t>(at[offset + 3]) << 24;
}

std::uint16_t Word16(std::span<const std::uint8_t> at, std::size_t offset) {
  return static_cast<std::uint16_t>(at[offset] | at[offset + 1] << 8);
}

bool IsKnownDepth(int bits) {
  return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

// The colour table at 14 + header size: its count, else the depth's whole table, with entries
// of `entrySize` bytes stored blue, green, red.
bool ReadPalette(std::span<const std::uint8_t> file, std::uint32_t headerSize,
                 std::uint32_t colorsUsed, std::size_t entrySize, BmpLayout& layout) {
  // The shift is valid because ParseBmpLayout has already limited the depth to known values. Depth
  // 8 gives 256 entries, and a stated count of 0 or 300 also means 256.
  const std::size_t entries = std::size_t{1} << layout.bitCount;
  const std::size_t count = colorsUsed == 0 || colorsUsed > entries ? entries : colorsUsed;
  const std::uint64_t first = kFileHeaderSize + std::uint64_t{headerSize};
  // The first test protects the subtraction in the second, which would wrap if the table began
  // beyond the end of the file.
  if (first > file.size() || count * entrySize > file.size() - first) return false;
  // The tables get their full length even when the file stores fewer entries, so every pixel value
  // of this depth has a colour; the missing ones are black.
  layout.red.assign(entries, 0);
  layout.green.assign(entries, 0);
  layout.blue.assign(entries, 0);
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t at = static_cast<std::size_t>(first) + i * entrySize;
    // Multiplying by 257 spreads 8 bits over the full 16-bit range: 0 stays 0, 128 becomes 32896
    // and 255 becomes 65535.
    layout.blue[i] = static_cast<std::uint16_t>(file[at] * 257);
    layout.green[i] = static_cast<std::uint16_t>(file[at + 1] * 257);
    layout.red[i] = static_cast<std::uint16_t>(file[at + 2] * 257);
  }
  return true;
}

BmpParse Refuse(std::string text) {
  BmpParse parse;
  parse.refusal = std::move(text);
  return parse;
}

// Run-length coding is tied to its depth: type 1 needs 8 bits and type 2 needs 4, which lets the
// expansion tell the two apart by type alone.
bool IsSupportedCompression(const BmpLayout& layout) {
  return layout.compression == 0 || (layout.compression == 1 && layout.bitCount == 8) ||
         (layout.compression == 2 && layout.bitCount == 4);
}

}  // namespace

BmpParse ParseBmpLayout(std::span<const std::uint8_t> file) {
  if (file.size() < 2 || file[0] != 'B' || file[1] != 'M') return Refuse("File is not BMP");
  // The 4 extra bytes are the info header's size field, which decides how the rest is read.
  if (file.size() < kFileHeaderSize + 4) return Refuse("Cannot read BMP file header");
  BmpLayout layout;
  layout.pixelOffset = Word32(file, 10);
  const std::uint32_t headerSize = Word32(file, 14);
  std::uint32_t colorsUsed = 0;
  std::size_t entrySize = 4;
  if (headerSize == kCoreHeaderSize) {
    if (file.size() < kFileHeaderSize + kCoreHeaderSize)
      return Refuse("Cannot read BMP file header");
    // The cast through a signed type keeps the sign: a stored 0xFFFF is read as -1, so a negative
    // width is caught below.
    layout.width = static_cast<std::int16_t>(Word16(file, 18));
    layout.height = static_cast<std::int16_t>(Word16(file, 20));
    layout.bitCount = Word16(file, 24);
    entrySize = 3;
  } else {
    if (file.size() < kFileHeaderSize + kInfoFields) return Refuse("Cannot read BMP file header");
    layout.width = static_cast<std::int32_t>(Word32(file, 18));
    layout.height = static_cast<std::int32_t>(Word32(file, 22));
    layout.bitCount = Word16(file, 28);
    layout.compression = Word32(file, 30);
    colorsUsed = Word32(file, 46);
    if (headerSize == 64 || headerSize == 16) entrySize = 3;  // OS/2 version 2
  }
  if (!IsKnownDepth(layout.bitCount))
    return Refuse("Cannot process BMP file with bit count " + std::to_string(layout.bitCount));
  // A negative width counts as 0 here, as its cast to unsigned would give a huge number.
  const std::uint64_t bits = static_cast<std::uint64_t>(std::max<std::int64_t>(layout.width, 0)) *
                             static_cast<std::uint64_t>(layout.bitCount);
  if (layout.width <= 0 || layout.Rows() == 0 ||
      bits + 31 > std::numeric_limits<std::uint32_t>::max())
    return Refuse("Wrong image parameters; can't allocate space for scanline buffer");
  // Rows are padded to whole 32-bit words: 10 pixels of 24 bits are 240 bits, 271 / 32 = 8 words,
  // so 32 bytes.
  layout.rowSize = (bits + 31) / 32 * 4;
  if (!IsSupportedCompression(layout))
    return Refuse("Cannot process BMP file with compression " + std::to_string(layout.compression));
  if (layout.HasPalette() && !ReadPalette(file, headerSize, colorsUsed, entrySize, layout))
    return Refuse("Cannot read BMP color table");
  BmpParse parse;
  parse.layout = std::move(layout);
  return parse;
}

std::uint64_t BmpRowOffset(const BmpLayout& layout, std::uint64_t row) {
  // With a positive height the bottom row is stored first: of 5 rows, row 0 is the one stored at
  // position 4. `row` must be below Rows(), or the subtraction wraps. The result holds for
  // uncompressed rows only, since coded rows vary in length.
  const std::uint64_t stored = layout.height > 0 ? layout.Rows() - 1 - row : row;
  return layout.pixelOffset + stored * layout.rowSize;
}

namespace {

// Walks the run-length codes into a picture of one byte per pixel.
class CRunLengthExpansion {
 public:
  CRunLengthExpansion(const BmpLayout& layout, std::span<const std::uint8_t> data)
      : m_width(static_cast<std::uint64_t>(layout.width)),
        m_size(m_width * layout.Rows()),
        m_fourBit(layout.compression == 2),
        m_data(data) {}

  bool Run(std::vector<std::uint8_t>& pixels, std::string& refusal) {
    pixels.assign(static_cast<std::size_t>(m_size), 0);
    m_pixels = pixels.data();
    // Codes come in pairs of bytes, so a single byte left at the end is ignored.
    while (m_at + 2 <= m_data.size()) {
      const std::uint8_t count = m_data[m_at], value = m_data[m_at + 1];
      m_at += 2;
      // A first byte of 0 marks an escape, and the second byte then says which one.
      const Step step = count != 0 ? Repeat(count, value) : Escape(value);
      if (step == Step::End) return true;
      if (step == Step::Fault) {
        refusal = m_fault;
        // After a fault the caller gets no half-filled picture.
        pixels.clear();
        return false;
      }
    }
    return true;  // data ending without its end mark leaves the rest of the picture 0
  }

 private:
  enum class Step { Next, End, Fault };

  Step Fail(const char* text) {
    m_fault = text;
    return Step::Fault;
  }

  // m_position never exceeds m_size, so the subtraction cannot wrap. Move and the end-of-line case
  // must keep it that way.
  bool Fits(std::uint64_t count) const { return count <= m_size - m_position; }

  Step Repeat(std::uint8_t count, std::uint8_t value) {
    if (!Fits(count)) return Fail("Run-length data goes past the end of the image");
    for (std::uint8_t k = 0; k < count; ++k)
      m_pixels[m_position++] = m_fourBit ? (k % 2 == 0 ? value >> 4 : value & 0x0F) : value;
    m_rowFilled = m_position % m_width == 0;
    return Step::Next;
  }

  Step Escape(std::uint8_t code) {
    switch (code) {
      case 0:  // end of a line: the next line begins, unless a run has just filled this one
        // At width 10, position 4 goes to 10. A run that ended exactly at 10 stays there, while a
        // second end mark moves on to 20 and leaves a blank line.
        if (!m_rowFilled || m_position == 0) m_position = (m_position / m_width + 1) * m_width;
        m_rowFilled = false;
        // An end mark after the last line would land beyond the picture, which Fits does not allow
        // for.
        m_position = std::min(m_position, m_size);
        return Step::Next;
      case 1:
        return Step::End;
      case 2:
        return Move();
      default:
        return Literal(code);
    }
  }

  Step Move() {
    if (m_at + 2 > m_data.size()) return Fail("Run-length data is cut short");
    // The two bytes are a step right and a number of rows: at width 10, bytes 3 and 2 move on by
    // 23 pixels. The pixels passed over keep the 0 from Run.
    const std::uint64_t shift = m_data[m_at] + std::uint64_t{m_data[m_at + 1]} * m_width;
    m_at += 2;
    if (!Fits(shift)) return Fail("Run-length data goes past the end of the image");
    m_position += shift;
    m_rowFilled = false;
    return Step::Next;
  }

  Step Literal(std::uint8_t count) {
    // Two 4-bit pixels share a byte, and the data is padded to an even length: 5 pixels take 3
    // bytes and are followed by 1 of padding.
    const std::size_t bytes = m_fourBit ? (count + 1u) / 2 : count;
    const std::size_t padded = bytes + bytes % 2;
    if (bytes > m_data.size() - m_at) return Fail("Run-length data is cut short");
    if (!Fits(count)) return Fail("Run-length data goes past the end of the image");
    for (std::uint8_t k = 0; k < count; ++k) {
      const std::uint8_t byte = m_data[m_at + (m_fourBit ? k / 2u : k)];
      m_pixels[m_position++] = m_fourBit ? (k % 2 == 0 ? byte >> 4 : byte & 0x0F) : byte;
    }
    // The pixel bytes had to be present, but the padding byte may be missing at the end of the
    // data, so the step is limited to what is left.
    m_at += std::min(padded, m_data.size() - m_at);
    m_rowFilled = m_position % m_width == 0;
    return Step::Next;
  }

  std::uint64_t m_width;
  std::uint64_t m_size;
  bool m_fourBit;
  std::span<const std::uint8_t> m_data;
  std::uint8_t* m_pixels = nullptr;
  std::size_t m_at = 0;
  std::uint64_t m_position = 0;
  bool m_rowFilled = false;
  const char* m_fault = "";
};

}  // namespace

RunLengthPixels ExpandRunLength(const BmpLayout& layout, std::span<const std::uint8_t> data) {
  RunLengthPixels result;
  // 100 bytes of data set the limit at 51, so a picture of 52 x 255 = 13260 pixels or more is
  // refused before memory is taken for it.
  const std::uint64_t pixels = static_cast<std::uint64_t>(layout.width) * layout.Rows();
  // A picture larger than its codes could fill even as the longest runs is no picture of this
  // file: nothing is taken for it.
  if (pixels / kLongestRun > data.size() / 2 + 1) {
    result.refusal = "Can't allocate space for uncompressed scanline buffer";
    return result;
  }
  // Run's return value is not needed, because a fault leaves its text in result.refusal and the
  // pixels empty.
  CRunLengthExpansion(layout, data).Run(result.pixels, result.refusal);
  return result;
}
