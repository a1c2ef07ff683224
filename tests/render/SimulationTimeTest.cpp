/*
 * Pins the text that both forms of FormatSimulationTime, returned and written into a string, give
 * for a time in seconds, at the carry limits and for non-finite input.
 */
#include "render/SimulationTime.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

// A unit carries only when strictly exceeded: 3600 s stays 60 minutes, while 90000 s is 25 hours
// and so becomes 1 day 1 hour.
TEST(SimulationTime, MinutesCarryIntoHoursOnlyPastSixtyAndHoursIntoDaysOnlyPastTwentyFour) {
  struct Case {
    double seconds;
    const char* text;
  } cases[] = {
      {0, "Time = 0(d): 0(h): 0(m): 0(s)"},         {59.5, "Time = 0(d): 0(h): 0(m): 59.5(s)"},
      {60, "Time = 0(d): 0(h): 0(m): 60(s)"},       {61, "Time = 0(d): 0(h): 1(m): 1(s)"},
      {90.25, "Time = 0(d): 0(h): 1(m): 30.25(s)"}, {3600, "Time = 0(d): 0(h): 60(m): 0(s)"},
      {3661, "Time = 0(d): 1(h): 1(m): 1(s)"},      {86400, "Time = 0(d): 24(h): 0(m): 0(s)"},
      {90000, "Time = 1(d): 1(h): 0(m): 0(s)"},     {-5, "Time = 0(d): 0(h): 0(m): -5(s)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(FormatSimulationTime(c.seconds), c.text);
    // Starts non-empty so that appending instead of replacing would fail.
    std::string text = "old";
    FormatSimulationTime(c.seconds, text);
    EXPECT_EQ(text, c.text);
  }
}

TEST(SimulationTime, CountsBeyondThirtyTwoBitsAndTimesThatAreNoNumbers) {
  // 3e9 days: the day count does not fit 32 bits.
  EXPECT_EQ(FormatSimulationTime(86400.0 * 3e9), "Time = 3000000000(d): 0(h): 0(m): 0(s)");
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  for (double t : {nan, inf, -inf}) {
    SCOPED_TRACE(t);
    const std::string text = FormatSimulationTime(t);
    // rfind from position 0 tests the prefix only; the seconds' spelling is left open.
    EXPECT_EQ(text.rfind("Time = 0(d): 0(h): 0(m): ", 0), 0u) << text;
  }
}

}  // namespace
