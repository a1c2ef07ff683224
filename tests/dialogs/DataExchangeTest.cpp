#include "dialogs/DataExchange.h"

#include <gtest/gtest.h>

#include <string>

#include "dialogs/DisplayChoices.h"

namespace {

TEST(DataExchange, IntegersAndNumbersAreReadOrRefusedWithTheFrameworksTexts) {
  const struct {
    const char* text;
    bool integer, number;
    double value;
  } cases[] = {
      {"42", true, true, 42},    {" -7 ", true, true, -7},
      {"3.5", false, true, 3.5}, {"1e3", false, true, 1000},
      {"", false, false, 0},     {"12abc", false, false, 0},
      {"abc", false, false, 0},  {"99999999999", false, true, 99999999999.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    int i = -1;
    const auto integer = ReadInteger(c.text, i);
    EXPECT_EQ(!integer, c.integer);
    if (integer) {
      EXPECT_EQ(integer->message, "Please enter an integer.");
    } else {
      EXPECT_EQ(i, c.value);
    }
    double d = -1.0;
    const auto number = ReadNumber(c.text, d);
    EXPECT_EQ(!number, c.number);
    if (number) {
      EXPECT_EQ(number->message, "Please enter a number.");
    } else {
      EXPECT_DOUBLE_EQ(d, c.value);
    }
  }
}

TEST(DataExchange, RangesIncludeTheirBoundsAndNameThemWhenRefused) {
  EXPECT_FALSE(CheckIntegerRange(2, 2, 100));
  EXPECT_FALSE(CheckIntegerRange(100, 2, 100));
  EXPECT_EQ(CheckIntegerRange(1, 2, 100)->message, "Please enter an integer between 2 and 100.");
  EXPECT_EQ(CheckIntegerRange(101, 2, 100)->message, "Please enter an integer between 2 and 100.");
  EXPECT_FALSE(CheckNumberRange(1.0, 0.0, 1.0));
  EXPECT_EQ(CheckNumberRange(1.5, 0.0, 1.0)->message, "Please enter a number between 0 and 1.");
  EXPECT_EQ(CheckNumberRange(-1.0, 0.5, 90.0)->message,
            "Please enter a number between 0.5 and 90.");
}

// What the user may still be typing is told apart from a number and from text that no further
// key makes one; every text here is refused by ReadNumber or taken by it, never both.
TEST(DataExchange, ANumberHalfTypedIsToldApartFromNumbersAndFromText) {
  const struct {
    const char* text;
    bool beingTyped;
  } cases[] = {
      {"", true},    {"  ", true},    {"-", true},      {"+", true},      {".", true},
      {"-.", true},  {"2e", true},    {"2e-", true},    {" 1.5E+", true}, {".5e", true},
      {"2", false},  {"2.", false},   {"2e-15", false}, {"2 ", false},    {"abc", false},
      {"e", false},  {".e", false},   {"-e5", false},   {"2e-1x", false}, {"2 e", false},
      {"--", false}, {"1.2.", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\"");
    EXPECT_EQ(IsNumberBeingTyped(c.text), c.beingTyped);
    double value = 0.0;
    if (c.beingTyped) {
      EXPECT_TRUE(ReadNumber(c.text, value));
    }
  }
}

TEST(DisplayChoices, ColourCombosOpenOnTheNamedColourOrCustomAndKeepCustomColours) {
  EXPECT_EQ(ColourChoiceIndex(0x000000), 0);
  EXPECT_EQ(ColourChoiceIndex(0xff00ff), 13);  // "Bright Magenta"
  EXPECT_EQ(ColourChoiceIndex(0x123456), kCustomColourIndex);
  EXPECT_EQ(ColourOfChoice(4, 0x123456), 0x0000c0);  // "Red"
  EXPECT_EQ(ColourOfChoice(kCustomColourIndex, 0x123456), 0x123456);
  EXPECT_STREQ(ColourChoices()[16].name, "Custom");
}

TEST(DisplayChoices, WidthAndFontCombosMapEntriesToValues) {
  EXPECT_EQ(LineWidthOfChoice(0), 1.0f);
  EXPECT_EQ(LineWidthOfChoice(9), 10.0f);
  EXPECT_EQ(LineWidthChoiceIndex(2.5f), 1);
  EXPECT_EQ(LineWidthChoiceIndex(0.5f), -1);
  EXPECT_EQ(FontSizeOfChoice(3), 14);
  EXPECT_EQ(FontSizeChoiceIndex(14, 11), 3);
  EXPECT_EQ(FontSizeChoiceIndex(26, 9), -1);  // the Legend combo ends at 24
  EXPECT_EQ(FontSizeChoiceIndex(26, 11), 9);
  EXPECT_EQ(FontSizeChoiceIndex(13, 11), 2);  // toward zero: the entry of 12
  EXPECT_EQ(FontSizeChoiceIndex(6, 11), -1);
}

}  // namespace
