#pragma once
// The yardsticks' own reader: every number of a text file in turn, read in blocks of a megabyte
// and parsed with bare std::from_chars, as a reader that did nothing else would.

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <fstream>
#include <string>
#include <system_error>

class CBlockNumbers {
 public:
  explicit CBlockNumbers(const std::string& path) : m_in(path, std::ios::binary) {}

  bool IsOpen() const { return m_in.is_open(); }

  // The next number; false at the end of the file or at text that is no number.
  bool Next(double& value) {
    for (;;) {
      while (m_at < m_end && IsSeparator(m_buffer[m_at])) ++m_at;
      if (m_at < m_end) {
        const char* begin = m_buffer.data() + m_at;
        const auto [stop, error] = std::from_chars(begin, m_buffer.data() + m_end, value);
        if (error != std::errc()) return false;
        m_at += static_cast<std::size_t>(stop - begin);
        return true;
      }
      if (!Fill()) return false;
    }
  }

 private:
  static constexpr std::size_t kBlock = std::size_t{1} << 20;
  static bool IsSeparator(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
  }

  // The unread bytes move to the front and the next block follows them; the numbers offered are
  // those before the block's last separator, since the last one may go on in the next block.
  bool Fill() {
    std::copy(m_buffer.begin() + static_cast<std::ptrdiff_t>(m_at),
              m_buffer.begin() + static_cast<std::ptrdiff_t>(m_size), m_buffer.begin());
    m_size -= m_at;
    m_at = 0;
    if (m_buffer.size() < m_size + kBlock) m_buffer.resize(m_size + kBlock);
    if (m_atEof) return false;
    m_in.read(m_buffer.data() + m_size, static_cast<std::streamsize>(kBlock));
    const auto got = static_cast<std::size_t>(m_in.gcount());
    m_size += got;
    m_atEof = got < kBlock;
    m_end = m_size;
    if (!m_atEof)
      while (m_end > 0 && !IsSeparator(m_buffer[m_end - 1])) --m_end;
    return m_end > 0;
  }

  std::ifstream m_in;
  std::string m_buffer;
  std::size_t m_at = 0, m_end = 0, m_size = 0;
  bool m_atEof = false;
};
