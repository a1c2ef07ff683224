/*
 * Checks that parsing a number file in pieces gives the same numbers, in the same order, as one
 * reader going through it from the start. ReadOneByOne supplies the expected values, and
 * Reassembled rebuilds the sequence by storing each piece's values at the index the piece reports.
 * The last test hands its callbacks to the constructor instead, so the limit is asked for and the
 * numbers are visited while the object is being built.
 */
#include "formats/NumberPieces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "io/LineReader.h"

namespace {

// What one reader reads from the start: every number up to the end or the first text that is
// no number.
std::vector<double> ReadOneByOne(const std::string& path) {
  CLineReader in(path);
  std::vector<double> numbers;
  for (double value; in.ReadDouble(value);) numbers.push_back(value);
  return numbers;
}

// The filler -999.0 is no number of the texts below, so an element that no piece writes shows up
// in the comparison. The size is the smaller of limit and count: a limit of 5000 on 1000 numbers
// gives 1000 elements.
std::vector<double> Reassembled(const CNumberPieces& pieces, std::size_t limit) {
  std::vector<double> numbers(std::min(limit, pieces.Count()), -999.0);
  // Each piece writes numbers of its own: the threads share no element.
  pieces.ForEachPiece(limit, [&](std::size_t first, std::span<const double> values) {
    // at() throws on an index past the end, so a piece that went beyond the limit would fail the
    // test instead of writing outside the vector.
    for (std::size_t v = 0; v < values.size(); ++v) numbers.at(first + v) = values[v];
  });
  return numbers;
}

// Texts whose numbers run into each other, span many pieces, or end in what is no number.
const char* const kTexts[] = {
    "60.0\t0.0\t0\t0\t1\n0\t1\t1\n0.50000000\t-0.10000000\t0.00100000\t0.02000000\t1.5\n",
    "  1.5-2 +3\t\r\n4e2  -0.5\v7\f8 .25 -.5 1e-320 1e400 nan inf 3.",
    "123456789012345678901234567890.123456789 1 22 333 4444 55555 666666 7777777 88888888",
    "1 2 3 x 4 5 6",
    "1 2 3 4 5 6 7 8 9 10 11 12-13-14-15 abc",
    "++1 2",
    "1 2 +",
    "",
    " \r\n\t ",
};

TEST(NumberPieces, PiecesHoldTheNumbersOneReaderReadsInOrderWhereverTheFileIsCut) {
  CTempFolder folder;
  int t = 0;
  for (const char* text : kTexts) {
    const std::string path = folder.Write("numbers" + std::to_string(t++) + ".txt", text);
    const std::vector<double> expected = ReadOneByOne(path);
    // The larger counts exceed what there is to share out: 40 pieces of the five bytes "1 2 +", or
    // of an empty text, must still give what one reader finds.
    for (std::size_t count : {1u, 2u, 3u, 5u, 8u, 13u, 40u}) {
      SCOPED_TRACE(std::string(text) + " in " + std::to_string(count));
      const CNumberPieces pieces(path, count);
      ASSERT_TRUE(pieces.IsOpen());
      ASSERT_EQ(pieces.Count(), expected.size());
      const std::vector<double> numbers = Reassembled(pieces, expected.size());
      for (std::size_t n = 0; n < expected.size(); ++n) {
        // Bit for bit, so that NaN compares too.
        const double at = pieces.At(n);
        EXPECT_EQ(std::memcmp(&numbers[n], &expected[n], sizeof(double)), 0) << n;
        EXPECT_EQ(std::memcmp(&at, &expected[n], sizeof(double)), 0) << n;
      }
    }
  }
}

TEST(NumberPieces, VisitsStopAtTheLimitAndAMissingFileIsNotOpen) {
  CTempFolder folder;
  std::string text;
  for (int n = 0; n < 1000; ++n) text += std::to_string(n) + (n % 7 == 0 ? "\r\n" : "\t");
  const CNumberPieces pieces(folder.Write("count.txt", text), 6);
  ASSERT_EQ(pieces.Count(), 1000u);
  EXPECT_EQ(pieces.At(999), 999.0);
  for (std::size_t limit : {0u, 1u, 170u, 999u, 1000u, 5000u}) {
    const std::vector<double> numbers = Reassembled(pieces, limit);
    ASSERT_EQ(numbers.size(), std::min<std::size_t>(limit, 1000u));
    for (std::size_t n = 0; n < numbers.size(); ++n) EXPECT_EQ(numbers[n], double(n)) << limit;
  }
  const CNumberPieces missing(folder.File("nothing.txt"));
  EXPECT_FALSE(missing.IsOpen());
  EXPECT_EQ(missing.Count(), 0u);
}

TEST(NumberPieces, ALimitToldOnceEveryPieceIsParsedHasItsNumbersVisitedOnTheWay) {
  CTempFolder folder;
  std::string text = "3 x";  // the first number tells how many follow; text that is no number ends
  // Inserting before the closing x gives "3 0\n1\n2\n" and so on up to "499\nx", which makes 1 +
  // 500 = 501 numbers.
  for (int n = 0; n < 500; ++n) text.insert(text.size() - 1, std::to_string(n) + "\n");
  const std::string path = folder.Write("told.txt", text);
  for (std::size_t count : {1u, 4u, 9u}) {
    std::size_t asked = 0, seen = 0;
    std::vector<double> numbers(501, -1.0);
    const CNumberPieces pieces(
        path, count,
        [&](const CNumberPieces& all) noexcept {
          ++asked;
          seen = all.Count();
          // The first number is 3, so the limit is 4: the 3 itself and the three numbers after it.
          return static_cast<std::size_t>(all.At(0)) + 1;
        },
        [&](std::size_t first, std::span<const double> values) {
          for (std::size_t v = 0; v < values.size(); ++v) numbers.at(first + v) = values[v];
        });
    EXPECT_EQ(asked, 1u) << count;
    EXPECT_EQ(seen, 501u) << count;
    EXPECT_EQ(pieces.Count(), 501u) << count;
    EXPECT_EQ(numbers[0], 3.0) << count;
    // Elements 1 to 3 hold 0, 1 and 2; from element 4 on the filler -1.0 must be untouched.
    for (std::size_t n = 1; n < numbers.size(); ++n)
      EXPECT_EQ(numbers[n], n <= 3 ? double(n - 1) : -1.0) << count << " " << n;
  }
}

}  // namespace
