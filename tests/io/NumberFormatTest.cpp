/*
 * Formats doubles in fixed, general and scientific form and compares the text with written-out
 * strings and with what printf gives for %.8f, %g and %.8e. The literals show the intended output,
 * and the printf comparison guards against a mistake in the table itself.
 */
#include "io/NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "TempFolder.h"
#include "io/TextWriter.h"

namespace {

struct FormatCase {
  double value;
  const char* fixed8;
  const char* general;
  const char* scientific8;
};

const FormatCase kCases[] = {
    {0.0, "0.00000000", "0", "0.00000000e+00"},
    {100.0, "100.00000000", "100", "1.00000000e+02"},
    {9.81672, "9.81672000", "9.81672", "9.81672000e+00"},
    {0.41, "0.41000000", "0.41", "4.10000000e-01"},
    {1e-06, "0.00000100", "1e-06", "1.00000000e-06"},
    {32.207, "32.20700000", "32.207", "3.22070000e+01"},
    {1.07645e-05, "0.00001076", "1.07645e-05", "1.07645000e-05"},
    {-0.5, "-0.50000000", "-0.5", "-5.00000000e-01"},
    {123456789.0, "123456789.00000000", "1.23457e+08", "1.23456789e+08"},
    {0.123456789, "0.12345679", "0.123457", "1.23456789e-01"},
    {1e20, "100000000000000000000.00000000", "1e+20", "1.00000000e+20"},
};

TEST(NumberFormat, EachFormMatchesItsPrintfForm) {
  for (const FormatCase& c : kCases) {
    EXPECT_EQ(FormatFixed8(c.value), c.fixed8);
    EXPECT_EQ(FormatGeneral(c.value), c.general);
    EXPECT_EQ(FormatScientific8(c.value), c.scientific8);

    char printed[512];
    std::snprintf(printed, sizeof printed, "%.8f", c.value);
    EXPECT_EQ(FormatFixed8(c.value), printed);
    std::snprintf(printed, sizeof printed, "%g", c.value);
    EXPECT_EQ(FormatGeneral(c.value), printed);
    std::snprintf(printed, sizeof printed, "%.8e", c.value);
    EXPECT_EQ(FormatScientific8(c.value), printed);
  }
}

TEST(NumberFormat, HugeFixedValuesAreWrittenWhole) {
  char printed[512];
  // 1.7e308 has 309 digits before the point, so with the point and eight decimals the text takes
  // 318 characters. A formatter with a smaller fixed buffer would fail here.
  std::snprintf(printed, sizeof printed, "%.8f", 1.7e308);
  EXPECT_EQ(FormatFixed8(1.7e308), printed);
}

}  // namespace
