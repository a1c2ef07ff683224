#include "io/Paths.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

void SplitPath(const std::string& path, std::string& output, int mode) {
  if (mode != 0 && mode != 1) return;
  const std::size_t cut = path.find_last_of("/\\");
  if (cut == std::string::npos) {
    output = path;
    return;
  }
  output = mode == 0 ? path.substr(0, cut) : path.substr(cut + 1);
}

int FileExists(const std::string& path) {
  if (path.empty()) return 0;
  std::error_code error;
  return std::filesystem::exists(std::filesystem::path(path), error) ? 1 : 0;
}

std::string ToNativePath(std::string path) {
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

std::uintmax_t FileSize(const std::string& path) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(std::filesystem::path(path), error);
  return error ? 0 : size;
}
