/*
 * Converts a table of UTF-8 strings and compares the bytes: a character up to code 255 becomes one
 * byte, a valid one beyond that a single '?', and malformed input gives '?' while the text around
 * it survives.
 */
#include "io/Latin1.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A valid three-byte character gives one '?', but the overlong pair C0 AF gives two, one for each
// byte. Some literals are split before a letter such as C, because a hex escape would take it as a
// further digit.
TEST(Latin1, Utf8BecomesOneBytePerCharacter) {
  struct Case {
    const char* name;
    std::string utf8;
    std::string latin1;
  } cases[] = {
      {"ASCII", "Time = 0(d)", "Time = 0(d)"},
      {"empty", "", ""},
      {"Latin-1 letters",
       "Z\xC3\xBCrich \xC2\xB0"
       "C",
       "Z\xFCrich \xB0"
       "C"},
      {"y with diaeresis is code 255", "\xC3\xBF", "\xFF"},
      {"beyond Latin-1", "m\xC2\xB3/s \xE2\x82\xAC", "m\xB3/s ?"},
      {"four-byte character",
       "a\xF0\x9F\x8C\x8A"
       "b",
       "a?b"},
      {"stray continuation byte",
       "a\x80"
       "b",
       "a?b"},
      {"cut-off sequence at the end", "a\xC3", "a?"},
      {"overlong form", "\xC0\xAF", "??"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Utf8ToLatin1(c.utf8), c.latin1);
  }
}

}  // namespace
