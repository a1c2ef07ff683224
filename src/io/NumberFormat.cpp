/*
 * Turns numbers into text with std::to_chars, which writes '.' as the decimal point whatever the
 * locale. The Append functions add to the end of a caller's string, so a line can grow in one
 * buffer. The Format functions return a new string holding one number.
 */
#include "io/NumberFormat.h"

#include <charconv>

namespace {

template <typename... Format>
void AppendChars(std::string& out, Format... format) {
  char buffer[400];  // a fixed double can have over 300 digits before the point
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, format...);
  out.append(buffer, result.ptr);
}

}  // namespace

void AppendFixed8(std::string& out, double value) {
  AppendChars(out, value, std::chars_format::fixed, 8);
}

void AppendGeneral(std::string& out, double value) {
  AppendChars(out, value, std::chars_format::general, 6);
}

void AppendScientific8(std::string& out, double value) {
  AppendChars(out, value, std::chars_format::scientific, 8);
}

void AppendInt(std::string& out, long long value) { AppendChars(out, value); }

std::string FormatFixed8(double value) {
  std::string out;
  AppendFixed8(out, value);
  return out;
}

std::string FormatFixed(double value, int decimals) {
  std::string out;
  // The clamp keeps the text inside AppendChars' buffer: sign, 309 digits, point and 30 decimals
  // make 341 of its 400 characters.
  AppendChars(out, value, std::chars_format::fixed,
              decimals < 0    ? 0
              : decimals > 30 ? 30
                              : decimals);
  return out;
}

std::string FormatGeneral(double value) {
  std::string out;
  AppendGeneral(out, value);
  return out;
}

std::string FormatScientific8(double value) {
  std::string out;
  AppendScientific8(out, value);
  return out;
}
