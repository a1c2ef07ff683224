/*
 * Decides whether a stored database value equals the one looked up. Nulls are ruled out first;
 * then, if either side has a numeric type, both are turned into doubles and compared, and
 * otherwise the two texts are compared with their letters folded.
 */
#include "formats/ChemicalDatabase.h"

#include <charconv>
#include <optional>
#include <string_view>

namespace {

// Only A to Z are folded, whatever the locale; any other byte, such as part of an accented letter,
// has to match exactly.
char FoldCase(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameTextIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (FoldCase(a[i]) != FoldCase(b[i])) return false;
  return true;
}

// The number a value stands for: its own, or that of a text which is a number and nothing else
// (blanks around it aside).
std::optional<double> NumberOf(const DatabaseValue& value) {
  switch (value.type) {
    case DatabaseValueType::Float:
    case DatabaseValueType::Double:
      return value.number;
    case DatabaseValueType::LongInteger:
      return static_cast<double>(value.integer);
    case DatabaseValueType::Text:
    case DatabaseValueType::Other: {
      std::string_view text = value.text;
      const std::size_t first = text.find_first_not_of(' ');
      if (first == std::string_view::npos) return std::nullopt;
      text = text.substr(first, text.find_last_not_of(' ') - first + 1);
      double number = 0.0;
      // The parse must end at the end of the trimmed text: " 12.5 " gives 12.5, but "12.5 mg"
      // gives nothing.
      const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
      if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
      return number;
    }
    case DatabaseValueType::Null:
      break;
  }
  return std::nullopt;
}

}  // namespace

bool MatchesLookupValue(const DatabaseValue& stored, const DatabaseValue& wanted) {
  if (stored.type == DatabaseValueType::Null || wanted.type == DatabaseValueType::Null)
    return false;
  if (stored.IsNumber() || wanted.IsNumber()) {
    const std::optional<double> a = NumberOf(stored);
    const std::optional<double> b = NumberOf(wanted);
    // A side without a number makes the match fail. The comparison is exact, with no tolerance:
    // LongInteger 5 matches Text "5.0", while a Float 0.1 widened to double differs from a Double
    // 0.1.
    return a && b && *a == *b;
  }
  return SameTextIgnoringCase(stored.text, wanted.text);
}
