#pragma once
// A Windows bitmap file converted into a PackBits TIFF through libtiff: 1-, 4- and 8-bit palette
// pictures (run-length coded ones too), 16-bit pictures as three 5-bit samples, 24- and 32-bit
// pictures as 8-bit RGB, row 0 the top row. What goes wrong is kept as messages (the caller
// shows none); a refused or failed conversion leaves no TIFF behind and an older file of that
// name as it was. What is taken for the picture is bounded by the file's own size.

#include <string>
#include <vector>

class CBmpToTiff {
 public:
  virtual ~CBmpToTiff() = default;

  // -1 when the bitmap cannot be opened, 0 in every other case; Written() tells which.
  int Convert(const std::string& bmpPath, const std::string& tifPath);
  // 24 bits: B G R to R G B in place; 32 bits: B G R X packed into R G B at the start of the
  // row; any other depth is left as it is.
  static void SwapBgrToRgb(unsigned char* row, int width, int bitsPerPixel);

  bool Written() const { return m_written; }
  // This conversion's reports, and libtiff's own errors, in order.
  const std::vector<std::string>& Messages() const { return m_messages; }
  void Report(std::string message) { m_messages.push_back(std::move(message)); }

 private:
  std::vector<std::string> m_messages;
  bool m_written = false;
};
