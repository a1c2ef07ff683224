#pragma once
// Buffered reading of a model text file: bounded lines (LF or CR LF, the CR dropped) and
// stream-style number extraction, both over one block buffer. Opens only existing files.

#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "io/FileIdentity.h"

class CContentDigest;

// What happens to the part of a line beyond the limit.
enum class LongLine {
  Discard,   // dropped, with the line end: the next read starts on the next line
  NextLine,  // read as the next line
};

class CLineReader {
 public:
  explicit CLineReader(const std::string& path);
  // The same, every byte read from the file also going to `digest` in file order.
  CLineReader(const std::string& path, CContentDigest* digest);
  ~CLineReader();
  CLineReader(const CLineReader&) = delete;
  CLineReader& operator=(const CLineReader&) = delete;

  bool IsOpen() const { return m_file != nullptr; }

  // The next line without its line end, at most `limit` characters; the view stays valid until
  // the next read. False at the end of the file or after a failed extraction.
  bool ReadLine(std::string_view& line, std::size_t limit, LongLine longLine = LongLine::Discard);
  bool ReadLine(std::string& line, std::size_t limit, LongLine longLine = LongLine::Discard);

  // Stream extraction: white space (line ends included) is passed over, then the number at
  // that place is taken and only its characters are consumed. When no number starts there the
  // reader fails, and every later read fails too (as an input stream's fail state would).
  bool ReadDouble(double& value);
  bool ReadInt(int& value);
  // The next run of characters between white space.
  bool ReadToken(std::string_view& token);

  bool Failed() const { return m_failed; }
  // True when only white space (or nothing) is left.
  bool AtEnd();

  // Reads what is left of the file, so that the digest has every byte; true when the file was
  // read to its end without an error. Nothing is left to read afterwards.
  bool ReadRest();
  // The file opened, as it is now; nothing when none is open.
  std::optional<FileIdentity> OpenedIdentity() const;

 private:
  // Makes at least `wanted` bytes available from m_pos unless the file ends first.
  std::size_t Available(std::size_t wanted) {
    return m_end - m_pos >= wanted ? m_end - m_pos : Refill(wanted);
  }
  std::size_t Refill(std::size_t wanted);
  bool SkipSpace();
  template <typename Number>
  bool ReadNumber(Number& value);
  void SkipRestOfLine();

  std::FILE* m_file = nullptr;
  CContentDigest* m_digest = nullptr;
  std::vector<char> m_buffer;
  std::size_t m_pos = 0;
  std::size_t m_end = 0;
  bool m_fileDone = false;
  bool m_failed = false;
  bool m_skipPending = false;  // the tail of an over-long line still waits to be dropped
};
