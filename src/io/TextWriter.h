#pragma once
// Buffered writing of a model text file: values, TABs and line ends exactly as asked.
// The file is created or emptied on construction; Close reports whether everything reached
// the disk.

#include <cstdio>
#include <string>
#include <string_view>

enum class LineEnd { Lf, CrLf };

class CTextWriter {
 public:
  explicit CTextWriter(const std::string& path, LineEnd lineEnd = LineEnd::Lf);
  ~CTextWriter();
  CTextWriter(const CTextWriter&) = delete;
  CTextWriter& operator=(const CTextWriter&) = delete;

  bool IsOpen() const { return m_file != nullptr; }

  CTextWriter& Fixed8(double value);
  CTextWriter& General(double value);
  CTextWriter& Scientific8(double value);
  CTextWriter& Int(long long value);
  CTextWriter& Text(std::string_view text);
  CTextWriter& Tab();
  CTextWriter& EndLine();

  // Flushes and closes; false when the file could not be opened or a write failed.
  bool Close();

 private:
  void FlushIfFull();
  bool Flush();

  std::FILE* m_file = nullptr;
  std::string m_buffer;
  LineEnd m_lineEnd;
  bool m_failed = false;
};
