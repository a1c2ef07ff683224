/*
 * Turns a bitmap held wholly in memory into a TIFF, written row by row with the top row first.
 * Convert drives it: the headers are parsed, and the pixel data is measured against the file or
 * expanded from its runs, before any output is opened. The rows then go through CTiffRows into a
 * file under a reserved name, which replaces the target only after the rows and the directory are
 * written and the TIFF is closed. The row writers and libtiff's error handler report into the same
 * CBmpToTiff, so its messages stand in the order things happened.
 */
#include "export/BmpToTiff.h"

#include <tiffio.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

#include "export/BmpLayout.h"
#include "io/BinaryReader.h"
#include "io/ReplacementFile.h"

namespace {

// libtiff's errors on this file go to the conversion's messages; its warnings are dropped. Either
// way nothing reaches the process's error output.
int KeepTiffError(TIFF*, void* conversion, const char* module, const char* format, va_list args) {
  // A longer message is cut to 511 characters; vsnprintf still ends it with a zero.
  char text[512];
  std::vsnprintf(text, sizeof text, format, args);
  static_cast<CBmpToTiff*>(conversion)->Report(std::string(module ? module : "") + ": " + text);
  // A non-zero return tells libtiff the message is dealt with, so its global handler is not called
  // as well.
  return 1;
}

int DropTiffWarning(TIFF*, void*, const char*, const char*, va_list) { return 1; }

std::string RowMessage(std::uint64_t row, const char* what) {
  return "scanline " + std::to_string(row) + ": " + what;
}

// The TIFF's fields for the picture's depth.
void SetFields(TIFF* tiff, const BmpLayout& layout) {
  const bool palette = layout.HasPalette();
  // Bits per sample, not per pixel: a palette picture keeps its own depth, 16-bit pixels give 5,
  // and 24- and 32-bit pixels give 8.
  const int bits = palette ? layout.bitCount : layout.bitCount == 16 ? 5 : 8;
  TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, static_cast<std::uint32_t>(layout.width));
  TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, static_cast<std::uint32_t>(layout.Rows()));
  TIFFSetField(tiff, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
  TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, palette ? 1 : 3);
  TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, bits);
  TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
  TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, palette ? PHOTOMETRIC_PALETTE : PHOTOMETRIC_RGB);
  // libtiff works out the default strip from the scanline size, so width, samples and bits must be
  // set before this.
  TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP,
               TIFFDefaultStripSize(tiff, static_cast<std::uint32_t>(-1)));
  // libtiff reads 2^bits entries from each of the three arrays, so the bit depth has to be set
  // first and the tables must be that long.
  if (palette)
    TIFFSetField(tiff, TIFFTAG_COLORMAP, layout.red.data(), layout.green.data(),
                 layout.blue.data());
  TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_PACKBITS);
}

// A 16-bit row (x R5 G5 B5, little-endian) as three 5-bit samples a pixel, high bit first.
void PackRgb555(const std::uint8_t* row, std::int64_t width, std::vector<std::uint8_t>& out) {
  // Rounded up to whole bytes: 3 pixels take 45 bits, so 6 bytes. The zero fill matters because
  // the loop only ever sets bits.
  out.assign(static_cast<std::size_t>((width * 15 + 7) / 8), 0);
  std::size_t bit = 0;
  for (std::int64_t x = 0; x < width; ++x) {
    const unsigned word = row[2 * x] | row[2 * x + 1] << 8;
    // The unused top bit is dropped; red lands in bits 14 to 10, green in 9 to 5, blue in 4 to 0.
    const unsigned samples = ((word >> 10) & 31) << 10 | ((word >> 5) & 31) << 5 | (word & 31);
    // Pixels are not aligned to bytes: the second one starts at bit 15, the last bit of the second
    // byte.
    for (int k = 14; k >= 0; --k, ++bit)
      if (samples >> k & 1) out[bit / 8] |= static_cast<std::uint8_t>(0x80 >> (bit % 8));
  }
}

// One byte a pixel into two 4-bit pixels a byte, high nibble first.
void PackNibbles(const std::uint8_t* pixels, std::int64_t width, std::vector<std::uint8_t>& out) {
  // An odd width leaves the last low nibble 0: 5 pixels take 3 bytes. Pixels 3 and 10 become 0x3A.
  out.assign(static_cast<std::size_t>((width + 1) / 2), 0);
  for (std::int64_t x = 0; x < width; ++x)
    out[x / 2] |= static_cast<std::uint8_t>((pixels[x] & 0x0F) << (x % 2 == 0 ? 4 : 0));
}

// Borrows the conversion and the open TIFF and owns neither; Convert closes the TIFF after the
// last row.
class CTiffRows {
 public:
  CTiffRows(CBmpToTiff& conversion, TIFF* tiff) : m_conversion(conversion), m_tiff(tiff) {}

  bool Write(std::uint8_t* row, std::uint64_t number) {
    if (TIFFWriteScanline(m_tiff, row, static_cast<std::uint32_t>(number), 0) == 1) return true;
    m_conversion.Report(RowMessage(number, "Write error"));
    return false;
  }

 private:
  CBmpToTiff& m_conversion;
  TIFF* m_tiff;
};

// Relies on MissingRow having found nothing missing, since the rows are read straight from the
// file's bytes without a further check.
bool WriteUncompressed(CTiffRows& rows, const BmpLayout& layout,
                       std::span<const std::uint8_t> file) {
  std::vector<std::uint8_t> row(static_cast<std::size_t>(layout.rowSize));
  std::vector<std::uint8_t> packed;
  for (std::uint64_t r = 0; r < layout.Rows(); ++r) {
    const std::uint8_t* from = file.data() + BmpRowOffset(layout, r);
    if (layout.bitCount == 16) {
      PackRgb555(from, layout.width, packed);
      if (!rows.Write(packed.data(), r)) return false;
      continue;
    }
    // The swap works in place and the file's bytes are const, so each row is copied first. The
    // padding comes along but is not written: libtiff takes just the scanline size its fields
    // imply.
    std::copy_n(from, row.size(), row.data());
    CBmpToTiff::SwapBgrToRgb(row.data(), static_cast<int>(layout.width), layout.bitCount);
    if (!rows.Write(row.data(), r)) return false;
  }
  return true;
}

bool WriteRunLength(CTiffRows& rows, const BmpLayout& layout,
                    const std::vector<std::uint8_t>& pixels) {
  const std::uint64_t width = static_cast<std::uint64_t>(layout.width);
  std::vector<std::uint8_t> row(static_cast<std::size_t>(width));
  for (std::uint64_t r = 0; r < layout.Rows(); ++r) {
    // The expanded rows are in file order, bottom row first: of 3 rows, picture row 0 is the one
    // at index 2.
    const std::uint8_t* from = pixels.data() + (layout.Rows() - 1 - r) * width;
    if (layout.bitCount == 4) {
      // This also shrinks the buffer from a byte a pixel to half of that, rounded up, which is the
      // 4-bit scanline.
      PackNibbles(from, layout.width, row);
    } else {
      std::copy_n(from, width, row.data());
    }
    if (!rows.Write(row.data(), r)) return false;
  }
  return true;
}

// The row that cannot be had when uncompressed rows reach past the file; none when all fit.
std::optional<std::string> MissingRow(const BmpLayout& layout, std::uint64_t fileSize) {
  const std::uint64_t rows = layout.Rows();
  // The offset is compared first so that the unsigned subtraction cannot wrap.
  if (layout.pixelOffset <= fileSize && layout.rowSize * rows <= fileSize - layout.pixelOffset)
    return std::nullopt;
  // Bottom-up files keep picture row 0 last, so it is the first to go missing.
  std::uint64_t row = 0;
  // A top-down file first loses the row after the last whole one: with offset 54, rows of 12 bytes
  // and a file of 100, 46 / 12 gives row 3.
  if (layout.height < 0 && layout.pixelOffset <= fileSize)
    row = (fileSize - layout.pixelOffset) / layout.rowSize;
  // A row starting past the end is a seek error; one that starts inside the file, or right at its
  // end, is a read error. Row 3 above starts at 90 of 100, so it is a read error.
  const bool beyond = BmpRowOffset(layout, row) > fileSize;
  return RowMessage(row, beyond ? "Seek error" : "Read error");
}

// Returns null on failure; otherwise the caller must close the TIFF. The handlers keep a pointer
// to the conversion, so it has to outlive the TIFF, while the options can be freed at once because
// libtiff copies what it needs.
TIFF* OpenTiff(const std::string& path, CBmpToTiff& conversion) {
  TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
  TIFFOpenOptionsSetErrorHandlerExtR(options, KeepTiffError, &conversion);
  TIFFOpenOptionsSetWarningHandlerExtR(options, DropTiffWarning, &conversion);
  TIFF* tiff = TIFFOpenExt(path.c_str(), "w", options);
  TIFFOpenOptionsFree(options);
  return tiff;
}

std::vector<std::uint8_t> ReadWholeFile(const std::string& path, bool& opened) {
  CBinaryReader reader(path);
  opened = reader.IsOpen();
  std::vector<std::uint8_t> bytes;
  if (!opened) return bytes;
  bytes.resize(static_cast<std::size_t>(reader.Size()));
  // A short read counts as not opened, so Convert reports both cases alike and returns -1.
  if (!reader.ReadBytes(bytes.data(), bytes.size())) opened = false;
  return bytes;
}

}  // namespace

void CBmpToTiff::SwapBgrToRgb(unsigned char* row, int width, int bitsPerPixel) {
  if (bitsPerPixel == 24) {
    for (int x = 0; x < width; ++x) std::swap(row[3 * x], row[3 * x + 2]);
  } else if (bitsPerPixel == 32) {
    for (int x = 0; x < width; ++x) {
      // Source and target overlap, so all three bytes are read before any is written. Pixel x is
      // written up to byte 3x + 2, below the next source pixel at 4x + 4, so going left to right
      // destroys nothing unread.
      const unsigned char blue = row[4 * x], green = row[4 * x + 1], red = row[4 * x + 2];
      row[3 * x] = red;
      row[3 * x + 1] = green;
      row[3 * x + 2] = blue;
    }
  }
}

int CBmpToTiff::Convert(const std::string& bmpPath, const std::string& tifPath) {
  // Reset on each call, whereas the messages of earlier calls stay.
  m_written = false;
  bool opened = false;
  const std::vector<std::uint8_t> file = ReadWholeFile(bmpPath, opened);
  if (!opened) {
    Report("Cannot open input file");
    return -1;
  }
  const BmpParse parse = ParseBmpLayout(file);
  if (!parse.layout) {
    Report(parse.refusal);
    return 0;
  }
  const BmpLayout& layout = *parse.layout;
  RunLengthPixels expanded;
  if (layout.compression == 0) {
    if (const std::optional<std::string> missing = MissingRow(layout, file.size())) {
      Report(*missing);
      return 0;
    }
  } else {
    // subspan must not start past the end, so an offset at or beyond it gives the expansion empty
    // data instead.
    const std::span<const std::uint8_t> data = layout.pixelOffset < file.size()
                                                   ? std::span(file).subspan(layout.pixelOffset)
                                                   : std::span<const std::uint8_t>();
    expanded = ExpandRunLength(layout, data);
    if (!expanded.refusal.empty()) {
      Report(expanded.refusal);
      return 0;
    }
  }

  // An empty name means none could be reserved; that and a failed open end in the same report,
  // made with the target's name rather than the reserved one.
  const std::string partial = ReserveReplacementName(tifPath);
  TIFF* tiff = partial.empty() ? nullptr : OpenTiff(partial, *this);
  if (!tiff) {
    Report("Cannot open file " + tifPath + " for output");
    std::error_code ignored;
    if (!partial.empty()) std::filesystem::remove(partial, ignored);
    return 0;
  }
  // The fields have to be set before the first scanline, because libtiff lays out its strips from
  // them.
  SetFields(tiff, layout);
  CTiffRows rows(*this, tiff);
  bool written = layout.compression == 0 ? WriteUncompressed(rows, layout, file)
                                         : WriteRunLength(rows, layout, expanded.pixels);
  // After a failed row the directory is not written, but the TIFF is closed either way, before its
  // file is moved or removed.
  written = written && TIFFWriteDirectory(tiff) == 1;
  TIFFClose(tiff);
  if (written) {
    m_written = MoveOverTarget(partial, tifPath);
  } else {
    std::error_code ignored;
    std::filesystem::remove(partial, ignored);
  }
  return 0;
}
