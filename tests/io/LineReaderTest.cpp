/*
 * Writes small files and reads them back through one reader, whose line, number and token calls
 * all move the same position forward. A number read stops right behind the number, so a line read
 * after it gets the rest of that line. Failure and the end of the file are reported by a false
 * result, which is what ends the loops here. The later tests use inputs larger than a block, and
 * one hands the reader a digest that follows the bytes as they are read.
 */
#include "io/LineReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TempFolder.h"
#include "TestPlatform.h"
#include "io/ContentDigest.h"

namespace {

// Reads until the first false result and copies each line, so the result no longer depends on the
// reader.
std::vector<std::string> ReadAllLines(const std::string& path, std::size_t limit,
                                      LongLine longLine = LongLine::Discard) {
  CLineReader reader(path);
  std::vector<std::string> lines;
  std::string line;
  while (reader.ReadLine(line, limit, longLine)) lines.push_back(line);
  return lines;
}

using Lines = std::vector<std::string>;

// A reader without a file reports its end at once, so loops that wait for AtEnd or for a false
// read stop without a separate check of IsOpen.
TEST(LineReader, MissingFileIsNotOpenAndReadsNothing) {
  CTempFolder folder;
  CLineReader reader(folder.File("absent.geo"));
  EXPECT_FALSE(reader.IsOpen());
  std::string line;
  EXPECT_FALSE(reader.ReadLine(line, 100));
  double d;
  EXPECT_FALSE(reader.ReadDouble(d));
  EXPECT_TRUE(reader.AtEnd());
}

// A line end closes a line and does not start another: "a\nb\n" is two lines, "\n\n" is two empty
// ones and an empty file has none.
TEST(LineReader, ReadsLfAndCrLfLinesAlike) {
  struct Case {
    std::string bytes;
    Lines lines;
  } cases[] = {
      {"", {}},
      {"a\nb\n", {"a", "b"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\r\nb", {"a", "b"}},  // last line without a line end
      {"\n\n", {"", ""}},
      {"\r\n", {""}},
      {"x y\t z\r\n", {"x y\t z"}},
  };
  CTempFolder folder;
  for (const Case& c : cases) {
    const std::string path = folder.Write("f.txt", c.bytes);
    EXPECT_EQ(ReadAllLines(path, 150), c.lines) << '"' << c.bytes << '"';
  }
}

// With a limit of 3, "abcdefgh" gives "abc" and the reader skips to the next line. The line "abc"
// fits exactly and its line end goes with it, so no empty line follows, unlike with
// LongLine::NextLine.
TEST(LineReader, LongLinesAreCutAndTheRestDropped) {
  CTempFolder folder;
  const std::string path = folder.Write("f.txt", "abcdefgh\r\nxy\nabc\nabcd\r\n");
  EXPECT_EQ(ReadAllLines(path, 3), (Lines{"abc", "xy", "abc", "abc"}));
}

TEST(LineReader, LongLinesCanReadOnAsTheNextLine) {
  CTempFolder folder;
  // A line of exactly the limit leaves its line end behind, which reads as an empty line.
  const std::string path = folder.Write("f.txt", "abcdefgh\nxy\nabc\r\nab\n");
  // "gh" and "xy" stay below the limit and take their line end along, so no empty entry follows
  // them. "abc" reaches the limit first, hence the "" before "ab".
  EXPECT_EQ(ReadAllLines(path, 3, LongLine::NextLine),
            (Lines{"abc", "def", "gh", "xy", "abc", "", "ab"}));
}

TEST(LineReader, LinesLongerThanTheBlockAreSkippedWhole) {
  CTempFolder folder;
  // 3 MiB in one line: ten characters are kept and the other 3,145,718 have to be skipped across
  // several reads before "next" is found.
  const std::string huge(3 << 20, 'q');
  const std::string path = folder.Write("f.txt", huge + "\nnext\n");
  const Lines lines = ReadAllLines(path, 10);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], std::string(10, 'q'));
  EXPECT_EQ(lines[1], "next");
}

TEST(LineReader, ExtractsNumbersLikeAStream) {
  CTempFolder folder;
  const std::string path = folder.Write("f.txt", "3 2\r\n 1.5\t-2e1\n7 12x 9\n");
  CLineReader reader(path);
  int ni = 0, nj = 0;
  double a = 0, b = 0;
  ASSERT_TRUE(reader.ReadInt(ni));
  ASSERT_TRUE(reader.ReadInt(nj));
  ASSERT_TRUE(reader.ReadDouble(a));
  ASSERT_TRUE(reader.ReadDouble(b));
  EXPECT_EQ(ni, 3);
  EXPECT_EQ(nj, 2);
  EXPECT_EQ(a, 1.5);
  EXPECT_EQ(b, -20.0);
  int seven = 0, twelve = 0, next = 0;
  ASSERT_TRUE(reader.ReadInt(seven));
  // "12x" yields 12 and leaves the 'x' as the next thing to read, which is why the following
  // ReadInt fails.
  ASSERT_TRUE(reader.ReadInt(twelve));
  EXPECT_EQ(twelve, 12);
  EXPECT_FALSE(reader.ReadInt(next)) << "'x' is no number: the stream fails";
  EXPECT_TRUE(reader.Failed());
  // The 9 further on is not reached, since a failed read does not step over the text that stopped
  // it.
  EXPECT_FALSE(reader.ReadInt(next)) << "and stays failed";
}

// A number of twenty decimals without an integer digit is taken whole, and the next read
// starts right after it, in the same line or the next.
TEST(LineReader, ReadsTwentyDecimalsWithoutAnIntegerDigit) {
  CTempFolder folder;
  const std::string path =
      folder.Write("f.txt", ".12345678901234567890 -.5\r\n-.12345678901234567890x\n");
  CLineReader reader(path);
  double a = 0, b = 0, c = 0;
  ASSERT_TRUE(reader.ReadDouble(a));
  ASSERT_TRUE(reader.ReadDouble(b));
  ASSERT_TRUE(reader.ReadDouble(c));
  // Seventeen significant digits are enough to identify a double, so an exact comparison with the
  // shorter literal is right here.
  EXPECT_EQ(a, 0.12345678901234568);
  EXPECT_EQ(b, -0.5);
  EXPECT_EQ(c, -0.12345678901234568);
  std::string rest;
  ASSERT_TRUE(reader.ReadLine(rest, 100));
  EXPECT_EQ(rest, "x");
}

TEST(LineReader, RestOfLineAfterANumber) {
  CTempFolder folder;
  const std::string path = folder.Write("f.txt", "3 45.0 C:\\data\\inlet.dhg\r\nnext\n");
  CLineReader reader(path);
  int kind = 0;
  double angle = 0;
  ASSERT_TRUE(reader.ReadInt(kind));
  ASSERT_TRUE(reader.ReadDouble(angle));
  std::string rest;
  ASSERT_TRUE(reader.ReadLine(rest, 200));
  // The blank behind 45.0 is still there, because the number read stops directly after the last
  // digit. The CR LF is gone, and the next ReadLine starts on the new line.
  EXPECT_EQ(rest, " C:\\data\\inlet.dhg");
  ASSERT_TRUE(reader.ReadLine(rest, 200));
  EXPECT_EQ(rest, "next");
}

TEST(LineReader, NumbersAcrossBlockBoundaries) {
  CTempFolder folder;
  std::string bytes;
  double expected = 0;
  // A number split at a block boundary would raise the count, and a lost or changed digit would
  // alter the sum. The values are multiples of 0.25 and the total is 19,999,950,000, so the
  // additions are exact and rounding cannot hide an error.
  for (int i = 0; i < 200000; ++i) {
    bytes += std::to_string(i) + ".25\t";
    expected += i + 0.25;
    if (i % 7 == 0) bytes += "\r\n";
  }
  const std::string path = folder.Write("f.txt", bytes);
  CLineReader reader(path);
  double sum = 0, value = 0;
  int count = 0;
  while (reader.ReadDouble(value)) {
    sum += value;
    ++count;
  }
  EXPECT_EQ(count, 200000);
  EXPECT_DOUBLE_EQ(sum, expected);
  EXPECT_TRUE(reader.AtEnd());
}

TEST(LineReader, TokensSkipLineEnds) {
  CTempFolder folder;
  const std::string path = folder.Write("f.txt", "  alpha\r\n\r\nbeta\tgamma");
  CLineReader reader(path);
  std::string_view token;
  // Holds strings and not views, because a view does not own its characters and a later read may
  // replace them.
  std::vector<std::string> tokens;
  while (reader.ReadToken(token)) tokens.emplace_back(token);
  EXPECT_EQ(tokens, (std::vector<std::string>{"alpha", "beta", "gamma"}));
}

// What a reading leaves unread still reaches the digest once the rest is read, and the open is
// told to the platform, where the tests count it.
TEST(LineReader, DigestsEveryByteReadAndTheRestOnRequest) {
  CTempFolder folder;
  CTestPlatform platform;
  std::string bytes = "3 2\n" + std::string(300, 'z') + "\nafter the long line\n";
  for (int i = 0; i < 100000; ++i) bytes += "1 2 3 4 5 6\n";  // past the first block
  const std::string path = folder.Write("river.geo", bytes);
  // Declared before the reader, which gets its address, so that it is destroyed after the reader.
  CContentDigest digest;
  CLineReader reader(path, &digest);
  std::string_view line;
  ASSERT_TRUE(reader.ReadLine(line, 150));
  EXPECT_EQ(line, "3 2");
  // Only "3 2" has been asked for so far. This call takes the long line and the 1,200,000 bytes
  // behind it through the digest, and without it the comparison with the whole text below would
  // not hold.
  EXPECT_TRUE(reader.ReadRest());
  EXPECT_FALSE(reader.ReadLine(line, 150)) << "nothing is left";
  CContentDigest whole;
  whole.Add(bytes.data(), bytes.size());
  EXPECT_EQ(digest.Value(), whole.Value());
  EXPECT_EQ(reader.OpenedIdentity(), FileIdentityOf(path));
  EXPECT_EQ(platform.OpenCount(path), 1);

  CLineReader absent(folder.File("absent.geo"));
  EXPECT_FALSE(absent.OpenedIdentity());
  EXPECT_EQ(platform.Opens().size(), 1u) << "a file that does not open is not counted";
}

}  // namespace
