/*
 * Serves lines, numbers and tokens from one block buffer over a file. The unread bytes lie between
 * m_pos and m_end; each read asks Available for as many as it needs, and Refill fetches more only
 * when they run short. Bytes go to the digest as they enter the buffer, not as they are consumed.
 * Line reads and extractions share the position, so they can be mixed, and both first drop the
 * waiting tail of an over-long line.
 */
#include "io/LineReader.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <type_traits>

#include "io/ContentDigest.h"
#include "io/TextFields.h"
#include "platform/Platform.h"

namespace {
constexpr std::size_t kBlockSize = 1 << 20;
constexpr std::size_t kSmallestBlock = 1 << 12;
constexpr std::size_t kNumberWindow = 512;  // longest number text looked at in one go
}  // namespace

CLineReader::CLineReader(const std::string& path) : CLineReader(path, nullptr) {}

CLineReader::CLineReader(const std::string& path, CContentDigest* digest)
    : m_file(std::fopen(path.c_str(), "rb")), m_digest(digest) {
  if (!m_file) return;
  NoteFileOpened(path);
  // Most model files are small: a block of the full size would cost more to clear than the
  // file costs to read.
  std::error_code error;
  // If the size cannot be had, the full block is used. Otherwise a file of 100 bytes gets a buffer
  // of 4096, one of 10000 bytes gets 10001, and 1 MiB is the most to start with.
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  m_buffer.resize(error ? kBlockSize
                        : static_cast<std::size_t>(
                              std::clamp<std::uintmax_t>(size + 1, kSmallestBlock, kBlockSize)));
}

CLineReader::~CLineReader() {
  if (m_file) std::fclose(m_file);
}

// Moves the unread bytes to the front, which makes earlier views invalid, and reads until `wanted`
// bytes are there or the file ends. A result below `wanted` therefore means that the file has no
// more, and callers rely on this.
std::size_t CLineReader::Refill(std::size_t wanted) {
  if (m_fileDone || !m_file) return m_end - m_pos;
  if (m_pos > 0) {
    std::memmove(m_buffer.data(), m_buffer.data() + m_pos, m_end - m_pos);
    m_end -= m_pos;
    m_pos = 0;
  }
  if (m_buffer.size() < wanted) m_buffer.resize(wanted);
  while (m_end < wanted && !m_fileDone) {
    const std::size_t got = std::fread(m_buffer.data() + m_end, 1, m_buffer.size() - m_end, m_file);
    if (m_digest) m_digest->Add(m_buffer.data() + m_end, got);
    // Only a read of nothing marks the end; a short read is followed by another if bytes are still
    // wanted.
    if (got == 0) m_fileDone = true;
    m_end += got;
  }
  return m_end - m_pos;
}

void CLineReader::SkipRestOfLine() {
  m_skipPending = false;
  for (;;) {
    const std::size_t have = Available(1);
    if (have == 0) return;
    const char* start = m_buffer.data() + m_pos;
    const void* lf = std::memchr(start, '\n', have);
    if (lf) {
      m_pos += static_cast<const char*>(lf) - start + 1;
      return;
    }
    m_pos = m_end;
  }
}

bool CLineReader::ReadLine(std::string_view& line, std::size_t limit, LongLine longLine) {
  if (!m_file || m_failed) return false;
  if (m_skipPending) SkipRestOfLine();
  // A line of `limit` characters may still be followed by CR LF.
  const std::size_t have = Available(limit + 2);
  if (have == 0) return false;
  const char* start = m_buffer.data() + m_pos;
  const char* lf = static_cast<const char*>(std::memchr(start, '\n', std::min(have, limit + 2)));
  // Without a line feed in reach, one character beyond the limit is still looked at, since it may
  // be the CR that ends the file's last line.
  const std::size_t raw = lf ? static_cast<std::size_t>(lf - start) : std::min(have, limit + 1);
  std::size_t content = raw;
  if (content > 0 && start[content - 1] == '\r') --content;
  const bool ended = lf != nullptr || (m_fileDone && raw == have);
  // Reading on from the limit, a line of exactly `limit` characters leaves its line end behind,
  // which then reads as an empty line.
  const bool fits = longLine == LongLine::NextLine ? content < limit : content <= limit;
  if (ended && fits) {
    m_pos += lf ? raw + 1 : raw;
    line = std::string_view(start, content);
    return true;
  }
  m_pos += limit;
  // The tail is dropped at the next read, not here: dropping it may refill the buffer and move the
  // bytes under the view being returned.
  if (longLine == LongLine::Discard) m_skipPending = true;
  line = std::string_view(start, limit);
  return true;
}

bool CLineReader::ReadLine(std::string& line, std::size_t limit, LongLine longLine) {
  std::string_view view;
  if (!ReadLine(view, limit, longLine)) return false;
  line.assign(view);
  return true;
}

bool CLineReader::SkipSpace() {
  if (m_skipPending) SkipRestOfLine();
  for (;;) {
    const std::size_t have = Available(1);
    if (have == 0) return false;
    const char* p = m_buffer.data() + m_pos;
    std::size_t i = 0;
    while (i < have && IsFieldSeparator(p[i])) ++i;
    m_pos += i;
    if (i < have) return true;
  }
}

// Consumes the white space it passes, so a ReadLine after it no longer sees the blanks or empty
// lines that stood there.
bool CLineReader::AtEnd() {
  if (!m_file) return true;
  return !SkipSpace();
}

template <typename Number>
bool CLineReader::ReadNumber(Number& value) {
  if (!m_file || m_failed) return false;
  if (!SkipSpace()) {
    m_failed = true;
    return false;
  }
  const std::size_t have = Available(kNumberWindow);
  const std::string_view text(m_buffer.data() + m_pos, have);
  std::size_t used;
  if constexpr (std::is_same_v<Number, double>)
    used = ParseDoublePrefix(text, value);
  else
    used = ParseIntPrefix(text, value);
  if (used == 0) {
    m_failed = true;
    return false;
  }
  m_pos += used;
  return true;
}

bool CLineReader::ReadDouble(double& value) { return ReadNumber(value); }

bool CLineReader::ReadInt(int& value) { return ReadNumber(value); }

bool CLineReader::ReadToken(std::string_view& token) {
  if (!m_file || m_failed) return false;
  if (!SkipSpace()) return false;
  std::size_t want = kNumberWindow;
  for (;;) {
    const std::size_t have = Available(want);
    // Taken anew after each Available, which may have moved the bytes or grown the buffer.
    const char* p = m_buffer.data() + m_pos;
    std::size_t i = 0;
    while (i < have && !IsFieldSeparator(p[i])) ++i;
    // The token is whole when a separator follows it or the file has ended. Otherwise the window
    // doubles, from 512 to 1024 and so on, and the scan starts again from the token's first
    // character.
    if (i < have || have < want) {
      token = std::string_view(p, i);
      m_pos += i;
      return true;
    }
    want *= 2;
  }
}

bool CLineReader::ReadRest() {
  if (!m_file) return false;
  // The buffered bytes can be let go, because they went to the digest when they were read from the
  // file. A failed extraction does not stop this, as m_failed is not looked at.
  m_pos = m_end = 0;
  m_skipPending = false;
  while (!m_fileDone) {
    const std::size_t got = std::fread(m_buffer.data(), 1, m_buffer.size(), m_file);
    if (m_digest) m_digest->Add(m_buffer.data(), got);
    if (got == 0) m_fileDone = true;
  }
  return std::ferror(m_file) == 0;
}

std::optional<FileIdentity> CLineReader::OpenedIdentity() const {
  if (!m_file) return std::nullopt;
  return FileIdentityOfDescriptor(fileno(m_file));
}
