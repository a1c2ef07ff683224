/*
 * Converts between the text of an edit and its value. The two readers share one path: skip leading
 * blanks, refuse an empty rest, let the C library convert, and accept the result only when nothing
 * but blanks follows it. The output is written on success alone, so a refused text leaves the
 * caller's value as it was. The range checks work on values already read and hand back the
 * complete message.
 */
#include "dialogs/DataExchange.h"

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Only blanks may follow what the conversion read.
bool OnlyBlanksFrom(const char* end) {
  while (*end && IsBlank(*end)) ++end;
  return *end == '\0';
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Skips the digits at `at`; true when there was at least one.
bool SkipDigits(const std::string& text, std::size_t& at) {
  const std::size_t start = at;
  while (at < text.size() && IsDigit(text[at])) ++at;
  return at > start;
}

}  // namespace

std::string EditText(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.15g", value);
  return text;
}

std::string EditText(float value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.6g", static_cast<double>(value));
  return text;
}

std::string EditText(int value) { return std::to_string(value); }

std::optional<ExchangeFailure> ReadInteger(const std::string& text, int& value) {
  const ExchangeFailure failure{"Please enter an integer."};
  const char* start = text.c_str();
  while (*start && IsBlank(*start)) ++start;
  if (!*start) return failure;
  char* end = nullptr;
  // The conversion sets errno on overflow but does not clear it on success, so an ERANGE left by
  // an earlier call would refuse a good number.
  errno = 0;
  const long long read = std::strtoll(start, &end, 10);
  if (end == start || errno == ERANGE || !OnlyBlanksFrom(end)) return failure;
  // 3000000000 fits a long long and raises no ERANGE; it has to be turned down here, before the
  // cast to int.
  if (read < std::numeric_limits<int>::min() || read > std::numeric_limits<int>::max())
    return failure;
  value = static_cast<int>(read);
  return std::nullopt;
}

std::optional<ExchangeFailure> ReadNumber(const std::string& text, double& value) {
  const ExchangeFailure failure{"Please enter a number."};
  const char* start = text.c_str();
  while (*start && IsBlank(*start)) ++start;
  if (!*start) return failure;
  char* end = nullptr;
  errno = 0;
  const double read = std::strtod(start, &end);
  if (end == start || errno == ERANGE || !OnlyBlanksFrom(end)) return failure;
  value = read;
  return std::nullopt;
}

bool IsNumberBeingTyped(const std::string& text) {
  std::size_t at = 0;
  while (at < text.size() && IsBlank(text[at])) ++at;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
  bool mantissa = SkipDigits(text, at);
  if (at < text.size() && text[at] == '.') {
    ++at;
    // SkipDigits stands first so that it runs even when digits came before the point. Swapped,
    // "2.5e" would leave `at` on the 5 and the exponent would go unseen.
    mantissa = SkipDigits(text, at) || mantissa;
  }
  if (at == text.size()) return !mantissa;
  // Only a number already begun can take an exponent.
  if (!mantissa || (text[at] != 'e' && text[at] != 'E')) return false;
  ++at;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
  return at == text.size();
}

std::optional<ExchangeFailure> CheckIntegerRange(int value, int minimum, int maximum) {
  if (value >= minimum && value <= maximum) return std::nullopt;
  return ExchangeFailure{"Please enter an integer between " + std::to_string(minimum) + " and " +
                         std::to_string(maximum) + "."};
}

std::optional<ExchangeFailure> CheckNumberRange(double value, double minimum, double maximum) {
  // A NaN fails both comparisons and is therefore refused.
  if (value >= minimum && value <= maximum) return std::nullopt;
  return ExchangeFailure{"Please enter a number between " + EditText(minimum) + " and " +
                         EditText(maximum) + "."};
}
