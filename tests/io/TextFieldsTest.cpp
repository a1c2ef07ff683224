/*
 * Checks the parsing of text fields: splitting a line, reading numbers from the start of a text or
 * from the whole of it, and joining words with underscores. The lenient parsers take the longest
 * number at the start and give 0 where there is none, the prefix forms also report how many
 * characters they used, and the strict forms reject anything left over. Values from the prefix
 * parser are held against std::from_chars as the reference, first on chosen texts and then on
 * random ones.
 */
#include "io/TextFields.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using Fields = std::vector<std::string>;

Fields Split(const std::string& line) {
  Fields out;
  // The fields are views, so they are copied into strings that stay valid after the line is gone.
  for (std::string_view field : SplitFields(line)) out.emplace_back(field);
  return out;
}

TEST(TextFields, SplitFieldsSplitsAtBlanksAndTabs) {
  struct Case {
    std::string line;
    Fields fields;
  } cases[] = {
      {"", {}},
      {" \t ", {}},
      {"12", {"12"}},
      {"1 2\t3", {"1", "2", "3"}},
      {"  1\t\t 2  ", {"1", "2"}},
      {"10\t5\r", {"10", "5"}},  // a CR left by a CR LF file is no part of the last field
      {"a b\r\n", {"a", "b"}},
  };
  // Splitting and counting must agree on every row, so that a count can be relied on before the
  // fields are taken.
  for (const Case& c : cases) {
    EXPECT_EQ(Split(c.line), c.fields) << '"' << c.line << '"';
    EXPECT_EQ(CountFields(c.line), c.fields.size()) << '"' << c.line << '"';
  }
}

// An incomplete part is left out and does not spoil the number: "2.5e" gives 2.5 because no
// exponent digits follow, and "1,5" stops at the comma. One sign is allowed, so "+-1" is no number
// and gives 0.
TEST(TextFields, ParseDoubleFollowsTheAtofPrefixRule) {
  struct Case {
    const char* text;
    double value;
  } cases[] = {
      {"12", 12.0},
      {"12x", 12.0},
      {"  -3.5", -3.5},
      {"+4", 4.0},
      {".5", 0.5},
      {"1.", 1.0},
      {"1e3", 1000.0},
      {"1E-2", 0.01},
      {"2.5e", 2.5},
      {"9.81672", 9.81672},
      {"x", 0.0},
      {"", 0.0},
      {"-", 0.0},
      {"+-1", 0.0},
      {"1,5", 1.0},
      {"\t7\r", 7.0},
      {"1.07645e-05", 1.07645e-05},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(ParseDouble(c.text), c.value) << '"' << c.text << '"';
}

TEST(TextFields, ParseDoubleOutOfRangeGivesInfinityOrTiny) {
  EXPECT_EQ(ParseDouble("1e999"), std::numeric_limits<double>::infinity());
  EXPECT_EQ(ParseDouble("-1e999"), -std::numeric_limits<double>::infinity());
  // Either zero or a tiny positive value is accepted for a number too small for a double.
  EXPECT_GE(ParseDouble("1e-999"), 0.0);
  EXPECT_LT(ParseDouble("1e-999"), 1e-300);
}

// Reading stops at the first character that is no digit, so "1e3" is 1 and "12.7" is 12. Values
// beyond the range of int are held at its ends and do not wrap around.
TEST(TextFields, ParseIntFollowsTheAtoiPrefixRule) {
  struct Case {
    const char* text;
    int value;
  } cases[] = {
      {"10", 10},
      {"-10000", -10000},
      {"12.7", 12},
      {"  5 6", 5},
      {"+3", 3},
      {"x1", 0},
      {"", 0},
      {"1e3", 1},
      {"99999999999", 2147483647},
      {"-99999999999", -2147483647 - 1},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseInt(c.text), c.value) << '"' << c.text << '"';
}

TEST(TextFields, ParsePrefixReportsHowMuchWasUsed) {
  double d = -1;
  EXPECT_EQ(ParseDoublePrefix("3.25abc", d), 4u);
  EXPECT_EQ(d, 3.25);
  // Set back to -1, since the earlier 3.25 would not show whether the failed call had left the
  // value alone.
  d = -1;
  EXPECT_EQ(ParseDoublePrefix("abc", d), 0u);
  EXPECT_EQ(d, -1) << "no number leaves the value alone";
  int i = -1;
  // The count includes the plus sign: '+', '1' and '2' make 3, and the ';' stays unread.
  EXPECT_EQ(ParseIntPrefix("+12;", i), 3u);
  EXPECT_EQ(i, 12);
}

// What the prefix parser must give: std::from_chars's value and length, bit for bit.
void ExpectSameAsFromChars(const std::string& text) {
  double expected = 0.0, got = 0.0;
  const auto reference = std::from_chars(text.data(), text.data() + text.size(), expected);
  const std::size_t used = ParseDoublePrefix(text, got);
  // The text must be one that from_chars accepts without a range error, or there is no reference
  // value. A failed ASSERT leaves just this helper, not the test that called it.
  ASSERT_EQ(reference.ec, std::errc()) << text;
  EXPECT_EQ(used, static_cast<std::size_t>(reference.ptr - text.data())) << '"' << text << '"';
  // Compared as bits because == takes 0.0 and -0.0 as equal, so a lost sign in "-0" would go
  // unnoticed.
  std::uint64_t expectedBits, gotBits;
  std::memcpy(&expectedBits, &expected, sizeof expected);
  std::memcpy(&gotBits, &got, sizeof got);
  EXPECT_EQ(gotBits, expectedBits) << '"' << text << "\" gives " << got << ", not " << expected;
}

TEST(TextFields, ParsePrefixGivesFromCharsValuesBitForBit) {
  // Many of these sit where rounding is delicate. A double cannot hold 9007199254740993, which is
  // 2^53 + 1, so it has to round to 9007199254740992 just as from_chars does.
  const char* const cases[] = {
      "0",
      "-0",
      "0.0",
      "-0.00000000",
      ".5",
      "-.5",
      "5.",
      "-5.",
      "007.25",
      "1234.56789012",
      "-20000",
      "0.1",
      "0.3",
      "2.675",
      "1.005",
      "9007199254740992",
      "9007199254740993",
      "9007199254740992.5",
      "1234567890123456789",
      "12345678901234567890",
      "0.1234567890123456789",
      "0.00000000000000000001",
      "1.5e3",
      "2E-2",
      "1.2.3",
      "3.25abc",
      "12,5",
      "1.7976931348623157",
      "4.9406564584124654",
      "99999999999999999.9",
      "0.000000000000000001",
      "1x",
      "-7-",
      "8\t9",
  };
  for (const char* text : cases) ExpectSameAsFromChars(text);
}

// Twenty decimals are more digits than the short form takes, and no integer digit leaves
// nothing before the point: the value is still from_chars's, the length the number's own.
TEST(TextFields, ParsePrefixReadsTwentyDecimalsWithoutAnIntegerDigit) {
  struct Case {
    const char* text;
    std::size_t used;
  };
  // The length counts sign and point: ".12345678901234567890" is 1 + 20 = 21 characters and a sign
  // makes it 22. A second point or an 'e' without digits is not counted.
  const Case cases[] = {
      {".12345678901234567890", 21},
      {"-.12345678901234567890", 22},
      {".12345678901234567890x", 21},
      {"+.12345678901234567890\t1", 22},
      {"-.5", 3},
      {"-.5.5", 3},
      {".00000000000000000001", 21},
      {"-.00000000000000000009e", 22},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string text = c.text;
    const std::size_t sign = text[0] == '+' ? 1 : 0;  // from_chars takes no '+'
    // Starts at -1.0, so a parser that reports a length but writes no value is caught.
    double expected = 0.0, got = -1.0;
    std::from_chars(text.data() + sign, text.data() + text.size(), expected);
    EXPECT_EQ(ParseDoublePrefix(text, got), c.used);
    EXPECT_EQ(got, expected);
    EXPECT_EQ(ParseDouble(text), expected);
  }
  EXPECT_EQ(ParseDouble("-.5"), -0.5);
  EXPECT_EQ(ParseDouble(".12345678901234567890"), 0.12345678901234568);
}

TEST(TextFields, ParsePrefixGivesFromCharsValuesForRandomFixedPointNumbers) {
  // The fixed seed gives the same numbers on each run, so a failure can be repeated.
  std::mt19937_64 random(3);
  char buffer[64];
  for (int n = 0; n < 200000; ++n) {
    const int decimals = static_cast<int>(random() % 13);
    // The exponent runs from -3 to 8. The draw below is brought to between -0.5 and 0.5 before
    // scaling, so values stay within 50,000,000 either way, and with up to 12 decimals the text
    // takes at most 22 of the buffer's 64 characters.
    const double scale = std::pow(10.0, static_cast<int>(random() % 12) - 3);
    const double value = (static_cast<double>(random()) / 1.8446744073709552e19 - 0.5) * scale;
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals)
            .ptr;
    ExpectSameAsFromChars(std::string(buffer, end));
    // The helper's fatal failure does not stop this loop, so it is ended here; one wrong digit
    // could otherwise fill the log with thousands of messages.
    if (HasFailure()) return;
  }
}

TEST(TextFields, TryParseAcceptsOnlyAWholeNumber) {
  double d = 0;
  int i = 0;
  EXPECT_TRUE(TryParseDouble("-2.5e1", d));
  EXPECT_EQ(d, -25.0);
  EXPECT_FALSE(TryParseDouble("2.5m", d));
  EXPECT_FALSE(TryParseDouble("", d));
  EXPECT_TRUE(TryParseInt("42", i));
  EXPECT_FALSE(TryParseInt("4.2", i));
  // Still 42 from the call before: the rejected "4.2" did not leave a 4 behind.
  EXPECT_EQ(i, 42);
}

TEST(TextFields, ReplaceBlanksWithUnderscoresJoinsThePiecesBetweenBlanks) {
  struct Case {
    std::string input;
    std::string output;  // what an output that held "old" holds afterwards
  } cases[] = {
      {"Case 1", "Case_1"},
      {"Main  channel   bend", "Main_channel_bend"},  // a run of blanks is one separator
      {"  Inlet ", "Inlet"},                          // blanks at either end vanish
      {"   ", ""},                                    // blanks only: empty
      {" ", ""},
      {"a b\tc", "a_b\tc"},  // a tab is no blank
      {"Inlet", "old"},      // no blank: the output is left alone
      {"Inlet\t2", "old"},
      {"", "old"},
  };
  for (const Case& c : cases) {
    // Starts as "old" for each case, because an input without a blank must leave the output as it
    // is. A caller therefore has to set the output beforehand if it wants the unchanged name.
    std::string output = "old";
    ReplaceBlanksWithUnderscores(c.input, output);
    EXPECT_EQ(output, c.output) << '"' << c.input << '"';
  }
}

// Input and output are the same string here, so clearing the output before the input has been read
// would lose the name.
TEST(TextFields, ReplaceBlanksWithUnderscoresMayWriteOverItsInput) {
  std::string name = " Upper  reach ";
  ReplaceBlanksWithUnderscores(name, name);
  EXPECT_EQ(name, "Upper_reach");
}

}  // namespace
