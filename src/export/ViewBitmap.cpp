#include "export/ViewBitmap.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "io/ReplacementFile.h"

std::vector<std::uint8_t> EncodeViewBitmap(const BitmapImage& image) {
  return EncodeBitmap(image, BitmapHeader::Bare);
}

bool WriteViewBitmap(const std::string& path, const BitmapImage& image) {
  const std::string partial = ReserveReplacementName(path);
  if (partial.empty()) return false;
  const std::vector<std::uint8_t> bytes = EncodeViewBitmap(image);
  std::FILE* file = std::fopen(partial.c_str(), "wb");
  bool written = file != nullptr;
  if (file) {
    written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    written = std::fclose(file) == 0 && written;
  }
  if (written) return MoveOverTarget(partial, path);
  std::error_code ignored;
  std::filesystem::remove(partial, ignored);
  return false;
}
