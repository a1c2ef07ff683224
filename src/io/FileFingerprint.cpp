/*
 * Digests a file through one open handle and accepts the result only if the file's identity was
 * the same before and after the reading.
 */
#include "io/FileFingerprint.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "platform/Platform.h"

namespace {

constexpr std::size_t kBlockSize = std::size_t{1} << 20;

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

std::optional<FileFingerprint> FingerprintOfFile(const std::string& path) {
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) return std::nullopt;
  NoteFileOpened(path);
  const std::optional<FileIdentity> before = FileIdentityOfDescriptor(fileno(file.get()));
  if (!before) return std::nullopt;
  // One byte more than the size lets a small file end in a single short read: 100 bytes ask for
  // 101. A file of 1 MiB or more is read block by block.
  std::vector<char> block(
      static_cast<std::size_t>(std::min<std::uint64_t>(before->size + 1, kBlockSize)));
  CContentDigest digest;
  for (;;) {
    const std::size_t got = std::fread(block.data(), 1, block.size(), file.get());
    digest.Add(block.data(), got);
    if (got < block.size()) break;
  }
  if (std::ferror(file.get())) return std::nullopt;
  const std::optional<FileIdentity> after = FileIdentityOfDescriptor(fileno(file.get()));
  // The length check also refuses a reading that got more or fewer bytes than the identity states.
  if (!after || *after != *before || digest.Value().length != before->size) return std::nullopt;
  return FileFingerprint{*before, digest.Value(), IsSettled(*after)};
}
