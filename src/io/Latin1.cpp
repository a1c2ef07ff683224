#include "io/Latin1.h"

namespace {

// The length of the sequence a lead byte opens, 0 for a byte that cannot open one.
int SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::string Utf8ToLatin1(std::string_view utf8) {
  std::string latin1;
  latin1.reserve(utf8.size());
  std::size_t k = 0;
  while (k < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[k]);
    const int length = SequenceLength(lead);
    bool whole = length > 0 && k + length <= utf8.size();
    for (int n = 1; whole && n < length; ++n)
      whole = IsContinuation(static_cast<unsigned char>(utf8[k + n]));
    if (!whole) {
      latin1 += '?';
      ++k;
      continue;
    }
    if (length == 1) {
      latin1 += static_cast<char>(lead);
    } else if (length == 2) {
      // Two bytes cover U+0080 to U+07FF; only the leads C2 and C3 stay within Latin-1.
      const unsigned code =
          ((lead & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[k + 1]) & 0x3Fu);
      latin1 += code <= 0xFF ? static_cast<char>(code) : '?';
    } else {
      latin1 += '?';
    }
    k += static_cast<std::size_t>(length);
  }
  return latin1;
}
