#include "io/TextFields.h"

#include <charconv>
#include <climits>
#include <cstdlib>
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

}  // namespace

std::size_t ParseDoublePrefix(std::string_view text, double& value) {
  std::size_t skipped = 0;
  const std::string_view body = AfterPlusSign(text, skipped);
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
