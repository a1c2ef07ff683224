/*
 * Reads numbers through a cursor laid over a line reader, and checks that line ends, blank lines
 * and the cutting of long lines do not show in the values. The cursor works on the reader it is
 * given, so that reader has to outlive it. Text that is no number ends the reading for good.
 */
#include "io/NumberCursor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TempFolder.h"

namespace {

std::vector<double> ReadAll(const std::string& path, bool& failedAtEnd) {
  CLineReader reader(path);
  CNumberCursor numbers(reader);
  std::vector<double> values;
  double value;
  while (numbers.ReadDouble(value)) values.push_back(value);
  // Asks once more after the loop has ended, so true means that the failure lasts.
  failedAtEnd = !numbers.ReadDouble(value);
  return values;
}

TEST(NumberCursor, NumbersRunAcrossLineEnds) {
  CTempFolder folder;
  bool failed = false;
  const std::vector<double> values =
      ReadAll(folder.Write("a.txt", "1 2\r\n\t3.5\n\n  -4e1\n+5"), failed);
  EXPECT_EQ(values, (std::vector<double>{1, 2, 3.5, -40, 5}));
  EXPECT_TRUE(failed);
}

TEST(NumberCursor, TextAfterANumberStopsTheReading) {
  CTempFolder folder;
  CLineReader reader(folder.Write("a.txt", "12x 5\n"));
  CNumberCursor numbers(reader);
  int first = 0, second = 0;
  EXPECT_TRUE(numbers.ReadInt(first));
  EXPECT_EQ(first, 12);
  EXPECT_FALSE(numbers.ReadInt(second));
  double value = 0;
  EXPECT_FALSE(numbers.ReadDouble(value));  // the failure stays
}

TEST(NumberCursor, NumberAcrossTheCutOfALongLineStaysWhole) {
  CTempFolder folder;
  // A line whose third number runs over its 4096th character.
  std::string line(4094, ' ');
  line[0] = '7';
  // The number starts at the 4095th character. If a cut after 4096 characters ended it, the result
  // would be 12 and 3456.25 in place of 123456.25.
  line += "123456.25 8\n9\n";
  bool failed = false;
  const std::vector<double> values = ReadAll(folder.Write("a.txt", line), failed);
  EXPECT_EQ(values, (std::vector<double>{7, 123456.25, 8, 9}));
}

}  // namespace
