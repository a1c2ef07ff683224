#pragma once
// Stream-style number extraction over the lines of a CLineReader, for the long runs of numbers
// of mesh and point files: the reader is asked for a line at a time and the numbers are taken
// from it, so the per-number work is the parse itself. White space, line ends included,
// separates numbers; the prefix rule and the fail state are those of CLineReader::ReadDouble.

#include <cstddef>
#include <string>
#include <string_view>

#include "io/LineReader.h"

class CNumberCursor {
 public:
  explicit CNumberCursor(CLineReader& in) : m_in(in) {}

  bool ReadDouble(double& value);
  bool ReadInt(int& value);

 private:
  // Moves to the start of the next number; false when the file ends first.
  bool SkipSpace();
  // The next line to take numbers from.
  bool NextPiece();
  template <typename Parse>
  bool Read(Parse parse);

  static constexpr std::size_t kPieceLimit = 4096;

  CLineReader& m_in;
  std::string_view m_rest;
  std::string m_joined;  // a line longer than one piece
  bool m_failed = false;
};
