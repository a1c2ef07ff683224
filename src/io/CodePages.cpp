/*
 * Turns single-byte text into UTF-8 by mapping each byte to a character code and encoding that
 * code. ToUtf8 picks the conversion by code page; the Windows-1252 and Latin-1 conversions share
 * Convert and differ only in the map they hand it.
 */
#include "io/CodePages.h"

#include <algorithm>
#include <array>

namespace {

// Windows-1252's characters at 0x80 to 0x9F; 0 where the code page assigns none.
constexpr std::array<char16_t, 32> kWindows1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Encodes codes up to 0xFFFF in one to three bytes, which is enough for both maps: the largest
// code in the table is 0x2122. 0xE9 becomes C3 A9 and 0x20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

template <typename Map>
std::string Convert(std::string_view text, Map map) {
  if (IsAscii(text)) return std::string(text);
  std::string out;
  // Enough for Latin-1, where a byte grows to at most two; some Windows-1252 characters take
  // three, and the string then grows by itself.
  out.reserve(text.size() * 2);
  for (char c : text) AppendUtf8(out, map(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

std::string Windows1252ToUtf8(std::string_view text) {
  return Convert(text, [](unsigned char byte) -> char32_t {
    // 0x81 has 0 in the table and falls through to its own value, as do bytes below 0x80 and from
    // 0xA0 up.
    if (byte >= 0x80 && byte < 0xA0 && kWindows1252High[byte - 0x80] != 0)
      return kWindows1252High[byte - 0x80];
    return byte;
  });
}

std::string Latin1ToUtf8(std::string_view text) {
  return Convert(text, [](unsigned char byte) -> char32_t { return byte; });
}

std::string ToUtf8(std::string_view text, SingleByteCodePage codePage) {
  switch (codePage) {
    case SingleByteCodePage::Windows1252:
      return Windows1252ToUtf8(text);
    case SingleByteCodePage::Latin1:
      return Latin1ToUtf8(text);
    case SingleByteCodePage::Utf8:
      break;
  }
  return std::string(text);
}
