/*
 * Gathers formatted text in m_buffer and writes it out once it reaches 65536 bytes, or on Close.
 * The append methods return the writer for chaining and report nothing. A failed open or write
 * sets m_failed for good, and Close returns the outcome.
 */
#include "io/TextWriter.h"

#include "io/NumberFormat.h"

namespace {
constexpr std::size_t kFlushSize = 1 << 16;
}

// Binary mode keeps the C library from translating line ends, so Lf stays a single byte on Windows
// too.
CTextWriter::CTextWriter(const std::string& path, LineEnd lineEnd)
    : m_file(std::fopen(path.c_str(), "wb")), m_lineEnd(lineEnd) {
  m_failed = m_file == nullptr;
}

CTextWriter::~CTextWriter() { Close(); }

CTextWriter& CTextWriter::Fixed8(double value) {
  AppendFixed8(m_buffer, value);
  FlushIfFull();
  return *this;
}

CTextWriter& CTextWriter::General(double value) {
  AppendGeneral(m_buffer, value);
  FlushIfFull();
  return *this;
}

CTextWriter& CTextWriter::Scientific8(double value) {
  AppendScientific8(m_buffer, value);
  FlushIfFull();
  return *this;
}

CTextWriter& CTextWriter::Int(long long value) {
  AppendInt(m_buffer, value);
  FlushIfFull();
  return *this;
}

CTextWriter& CTextWriter::Text(std::string_view text) {
  m_buffer.append(text);
  FlushIfFull();
  return *this;
}

CTextWriter& CTextWriter::Tab() {
  m_buffer.push_back('\t');
  return *this;
}

CTextWriter& CTextWriter::EndLine() {
  m_buffer.append(m_lineEnd == LineEnd::CrLf ? "\r\n" : "\n");
  FlushIfFull();
  return *this;
}

void CTextWriter::FlushIfFull() {
  if (m_buffer.size() >= kFlushSize) Flush();
}

bool CTextWriter::Flush() {
  if (m_file == nullptr) {
    // Without a file the text is dropped, which keeps the buffer from growing without end.
    m_buffer.clear();
    return false;
  }
  if (!m_buffer.empty() &&
      std::fwrite(m_buffer.data(), 1, m_buffer.size(), m_file) != m_buffer.size())
    m_failed = true;
  m_buffer.clear();
  return !m_failed;
}

bool CTextWriter::Close() {
  // A repeated call, such as the destructor's after an explicit Close, returns the stored result.
  if (m_file == nullptr) return !m_failed;
  Flush();
  if (std::fclose(m_file) != 0) m_failed = true;
  m_file = nullptr;
  return !m_failed;
}
