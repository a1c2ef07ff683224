/*
 * Cuts paths apart as plain text and asks the file system about the files they name. The queries
 * pass an error_code, so a failing file system call shows up as false or 0, not as an exception.
 */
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
  // With "a/b.geo" the cut is 1: mode 0 gives "a", mode 1 gives "b.geo".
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

std::string FileNameOf(const std::string& path) {
  std::string name;
  SplitPath(path, name, 1);
  return name;
}

std::string FolderOf(const std::string& path) {
  std::string folder;
  SplitPath(path, folder, 0);
  return folder;
}

bool IsSameFile(const std::string& a, const std::string& b) {
  std::error_code error;
  return std::filesystem::equivalent(a, b, error);
}

bool CopyFileSafely(const std::string& source, const std::string& target) {
  namespace fs = std::filesystem;
  std::error_code error;
  // A target that does not exist yet makes IsSameFile false, so a first copy goes ahead.
  if (!fs::is_regular_file(source, error) || IsSameFile(source, target)) return false;
  return fs::copy_file(source, target, fs::copy_options::overwrite_existing, error) && !error;
}

std::uintmax_t FileSize(const std::string& path) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(std::filesystem::path(path), error);
  // On failure file_size returns the largest uintmax_t, which would be useless as a bound.
  return error ? 0 : size;
}
