#include "render/GlyphLists.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(GlyphLists, TextsBecomeCodesThatAllHaveAList) {
  struct Case {
    const char* name;
    std::string utf8;
    std::string codes;
  } cases[] = {
      {"ASCII", "12.500", "12.500"},
      {"Latin-1",
       "\xC2\xB0"
       "C",
       "\xB0"
       "C"},
      // y with diaeresis is code 255: base + 255 is the first list of the next block
      {"the code without a list", "\xC3\xBF", "?"},
      {"beyond Latin-1", "m\xC2\xB3/s \xE2\x86\x92", "m\xB3/s ?"},
      {"broken UTF-8", "\xFF\xFE", "??"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ToGlyphCodes(c.utf8), c.codes);
  }
}

}  // namespace
