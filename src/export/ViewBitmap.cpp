/*
 * Saves a view image as a bare-header bitmap under a reserved name, then moves it over the target
 * once writing and closing have both succeeded.
 */
#include "export/ViewBitmap.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "io/ReplacementFile.h"

namespace {

bool Put(std::FILE* file, const std::uint8_t* bytes, std::size_t count) {
  return std::fwrite(bytes, 1, count, file) == count;
}

// A picture kept with the file's own row layout goes out as it is, after the headers; any other
// goes through the encoder, which pads its rows.
bool PutPicture(std::FILE* file, const BitmapImage& image) {
  const std::size_t stride = BitmapRowStride(image.width);
  // A negative height counts as no rows; cast directly it would become a huge size.
  const std::size_t bytes = stride * static_cast<std::size_t>(image.height > 0 ? image.height : 0);
  // The pixels are written directly only if their stride matches the file's and they hold every
  // row, so the write never reads past the buffer.
  if (image.rowStride != stride || image.pixels.size() < bytes) {
    const std::vector<std::uint8_t> encoded = EncodeViewBitmap(image);
    return Put(file, encoded.data(), encoded.size());
  }
  const std::vector<std::uint8_t> headers = EncodeBitmapHeaders(image, BitmapHeader::Bare);
  return Put(file, headers.data(), headers.size()) && Put(file, image.pixels.data(), bytes);
}

}  // namespace

std::vector<std::uint8_t> EncodeViewBitmap(const BitmapImage& image) {
  return EncodeBitmap(image, BitmapHeader::Bare);
}

bool WriteViewBitmap(const std::string& path, const BitmapImage& image) {
  const std::string partial = ReserveReplacementName(path);
  if (partial.empty()) return false;
  std::FILE* file = std::fopen(partial.c_str(), "wb");
  bool written = file != nullptr;
  if (file) {
    written = PutPicture(file, image);
    // fclose stands first so that it runs even after a failed write; it also flushes, so a full
    // disk may show up only here.
    written = std::fclose(file) == 0 && written;
  }
  if (written) return MoveOverTarget(partial, path);
  std::error_code ignored;
  std::filesystem::remove(partial, ignored);
  return false;
}
