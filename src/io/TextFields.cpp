#include "io/TextFields.h"

#include <bit>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

void SplitFields(std::string_view line, std::vector<std::string_view>& fields) {
  fields.clear();
  std::size_t i = 0;
  const std::size_t n = line.size();
  while (i < n) {
    while (i < n && IsFieldSeparator(line[i])) ++i;
    const std::size_t start = i;
    while (i < n && !IsFieldSeparator(line[i])) ++i;
    if (i > start) fields.push_back(line.substr(start, i - start));
  }
}

std::vector<std::string_view> SplitFields(std::string_view line) {
  std::vector<std::string_view> fields;
  SplitFields(line, fields);
  return fields;
}

std::size_t CountFields(std::string_view line) {
  std::size_t count = 0;
  bool inField = false;
  for (char c : line) {
    const bool separator = IsFieldSeparator(c);
    if (!separator && !inField) ++count;
    inField = !separator;
  }
  return count;
}

namespace {

// from_chars takes no leading '+': step over it, but only when a number follows.
std::string_view AfterPlusSign(std::string_view text, std::size_t& skipped) {
  skipped = 0;
  if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+') {
    skipped = 1;
    return text.substr(1);
  }
  return text;
}

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Eight characters as one little-endian word, and the digit tests and value of such a word:
// the fraction of a fixed-point number goes eight digits at a time instead of one.
std::uint64_t LoadEight(const char* p) {
  std::uint64_t word;
  std::memcpy(&word, p, sizeof word);
  if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
  return word;
}

constexpr bool AreEightDigits(std::uint64_t word) {
  constexpr std::uint64_t kHighNibbles = 0xF0F0F0F0F0F0F0F0;
  return ((word & kHighNibbles) | (((word + 0x0606060606060606) & kHighNibbles) >> 4)) ==
         0x3333333333333333;
}

// Pairs, then fours, then the eight digits, each step one multiply.
constexpr std::uint32_t EightDigitsValue(std::uint64_t word) {
  word -= 0x3030303030303030;
  word = word * 10 + (word >> 8);
  constexpr std::uint64_t kPairs = 0x000000FF000000FF;
  constexpr std::uint64_t kHighFactors = 100 + (std::uint64_t{1000000} << 32);
  constexpr std::uint64_t kLowFactors = 1 + (std::uint64_t{10000} << 32);
  return static_cast<std::uint32_t>(
      ((word & kPairs) * kHighFactors + ((word >> 16) & kPairs) * kLowFactors) >> 32);
}

// Adds the digits at p to the mantissa; returns how many there were.
[[gnu::always_inline]] inline int ReadDigits(const char*& p, const char* end,
                                             std::uint64_t& mantissa) {
  // A mantissa of more than 19 digits wraps round; the caller then leaves it to from_chars.
  int digits = 0;
  while (end - p >= 8 && AreEightDigits(LoadEight(p))) {
    mantissa = mantissa * 100000000 + EightDigitsValue(LoadEight(p));
    p += 8, digits += 8;
  }
  for (; p < end && IsDigit(*p); ++p, ++digits) mantissa = mantissa * 10 + (*p - '0');
  return digits;
}

// The model files are mostly short fixed-point numbers ("1234.56789012"). One with at most 19
// digits and a mantissa of at most 2^53 is that mantissa divided by a power of ten of at most
// 10^19: both are exact doubles, so the one rounded division gives the correctly
// rounded value, the same as from_chars. Anything else (exponents, long mantissas, "inf",
// "nan", no digit at all) is left to from_chars: 0 is returned.
std::size_t ParseShortDecimal(std::string_view text, double& value) {
  constexpr int kMostDigits = 19;
  static constexpr double kPowersOfTen[kMostDigits + 1] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,
                                                           1e7,  1e8,  1e9,  1e10, 1e11, 1e12, 1e13,
                                                           1e14, 1e15, 1e16, 1e17, 1e18, 1e19};
  constexpr std::uint64_t kExactMantissa = std::uint64_t{1} << 53;
  const char* p = text.data();
  const char* const end = p + text.size();
  const bool negative = p < end && *p == '-';
  if (negative) ++p;
  std::uint64_t mantissa = 0;
  int digits = ReadDigits(p, end, mantissa);
  int decimals = 0;
  if (p < end && *p == '.') {
    ++p;
    decimals = ReadDigits(p, end, mantissa);
  }
  digits += decimals;
  if (digits == 0 || digits > kMostDigits || mantissa > kExactMantissa) return 0;
  if (p < end && (*p == 'e' || *p == 'E' || *p == '.')) return 0;
  const double magnitude = static_cast<double>(mantissa) / kPowersOfTen[decimals];
  value = negative ? -magnitude : magnitude;
  return static_cast<std::size_t>(p - text.data());
}

}  // namespace

std::size_t ParseDoublePrefix(std::string_view text, double& value) {
  std::size_t skipped = 0;
  const std::string_view body = AfterPlusSign(text, skipped);
  if (const std::size_t used = ParseShortDecimal(body, value)) return skipped + used;
  double parsed = 0.0;
  const auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), parsed);
  if (error == std::errc::invalid_argument) return 0;
  if (error == std::errc::result_out_of_range) {
    // Overflow and underflow take strtod's values (infinity or the nearest tiny value).
    parsed = std::strtod(std::string(body.data(), end).c_str(), nullptr);
  }
  value = parsed;
  return skipped + static_cast<std::size_t>(end - body.data());
}

std::size_t ParseIntPrefix(std::string_view text, int& value) {
  std::size_t skipped = 0;
  const std::string_view body = AfterPlusSign(text, skipped);
  int parsed = 0;
  const auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), parsed);
  if (error == std::errc::invalid_argument) return 0;
  if (error == std::errc::result_out_of_range) parsed = body[0] == '-' ? INT_MIN : INT_MAX;
  value = parsed;
  return skipped + static_cast<std::size_t>(end - body.data());
}

namespace {

std::string_view SkipLeadingSpace(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsFieldSeparator(text[i])) ++i;
  return text.substr(i);
}

}  // namespace

double ParseDouble(std::string_view text) {
  double value = 0.0;
  ParseDoublePrefix(SkipLeadingSpace(text), value);
  return value;
}

int ParseInt(std::string_view text) {
  int value = 0;
  ParseIntPrefix(SkipLeadingSpace(text), value);
  return value;
}

bool TryParseDouble(std::string_view text, double& value) {
  double parsed = 0.0;
  if (text.empty() || ParseDoublePrefix(text, parsed) != text.size()) return false;
  value = parsed;
  return true;
}

bool TryParseInt(std::string_view text, int& value) {
  int parsed = 0;
  if (text.empty() || ParseIntPrefix(text, parsed) != text.size()) return false;
  value = parsed;
  return true;
}

void ReplaceBlanksWithUnderscores(const std::string& input, std::string& output) {
  if (input.find(' ') == std::string::npos) return;
  std::string joined;
  std::size_t i = 0;
  while (i < input.size()) {
    while (i < input.size() && input[i] == ' ') ++i;
    const std::size_t start = i;
    while (i < input.size() && input[i] != ' ') ++i;
    if (i == start) break;
    if (!joined.empty()) joined.push_back('_');
    joined.append(input, start, i - start);
  }
  output = std::move(joined);
}
