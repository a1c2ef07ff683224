/*
 * Takes numbers one by one from the lines of a shared reader. Each read skips separators, pulling
 * in further lines as needed, then cuts the parsed prefix off the remaining text. The first
 * failure, be it the end of the file or text that is no number, sticks: later reads return false
 * without parsing.
 */
#include "io/NumberCursor.h"

#include "io/TextFields.h"

bool CNumberCursor::NextPiece() {
  std::string_view piece;
  if (!m_in.ReadLine(piece, kPieceLimit, LongLine::NextLine)) return false;
  if (piece.size() < kPieceLimit) {
    m_rest = piece;
    return true;
  }
  // A full piece is part of a longer line, which may hold a number across the cut: the line
  // is put together whole.
  m_joined.assign(piece);
  while (m_in.ReadLine(piece, kPieceLimit, LongLine::NextLine)) {
    m_joined.append(piece);
    if (piece.size() < kPieceLimit) break;
  }
  // The view stays good because m_joined is refilled only when SkipSpace has used m_rest up.
  m_rest = m_joined;
  return true;
}

bool CNumberCursor::SkipSpace() {
  for (;;) {
    std::size_t i = 0;
    while (i < m_rest.size() && IsFieldSeparator(m_rest[i])) ++i;
    m_rest.remove_prefix(i);
    if (!m_rest.empty()) return true;
    if (!NextPiece()) return false;
  }
}

template <typename Parse>
bool CNumberCursor::Read(Parse parse) {
  if (m_failed || !SkipSpace()) {
    m_failed = true;
    return false;
  }
  const std::size_t used = parse(m_rest);
  if (used == 0) {
    m_failed = true;
    return false;
  }
  m_rest.remove_prefix(used);
  return true;
}

bool CNumberCursor::ReadDouble(double& value) {
  return Read([&value](std::string_view text) { return ParseDoublePrefix(text, value); });
}

bool CNumberCursor::ReadInt(int& value) {
  return Read([&value](std::string_view text) { return ParseIntPrefix(text, value); });
}
