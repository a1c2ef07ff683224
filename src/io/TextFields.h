#pragma once
// Splitting a text line into fields and reading numbers the way the model files expect:
// C locale, and the prefix rule of atof/atoi ("12x" is 12, "x" is 0).

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Blank, tab, CR or LF.
constexpr bool IsFieldSeparator(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// Replaces `fields` with the pieces of `line` between blanks and tabs; an empty line has none.
void SplitFields(std::string_view line, std::vector<std::string_view>& fields);
std::vector<std::string_view> SplitFields(std::string_view line);
std::size_t CountFields(std::string_view line);

// Reads the number at the very start of `text` (an optional sign, then digits). Returns the
// number of characters it used, 0 when no number starts there (value is then left alone).
std::size_t ParseDoublePrefix(std::string_view text, double& value);
std::size_t ParseIntPrefix(std::string_view text, int& value);

// atof / atoi: leading white space is passed over; no number gives 0.
double ParseDouble(std::string_view text);
int ParseInt(std::string_view text);

// Strict forms: true only when the whole text (no white space) is one number.
bool TryParseDouble(std::string_view text, double& value);
bool TryParseInt(std::string_view text, int& value);

// A name with blanks becomes one without: the pieces between blanks (runs of blanks count as
// one, blanks at either end vanish) joined with '_' go into `output`. An input without a blank
// leaves `output` as it was. Tabs are no blanks.
void ReplaceBlanksWithUnderscores(const std::string& input, std::string& output);
