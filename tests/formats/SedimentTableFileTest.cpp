/*
 * Covers a text table whose first two numbers are the class count and the row count, followed by
 * rows of classes + 2 numbers. ReadSedimentTable takes the values as one run regardless of line
 * ends, sizes the result from the counts and refuses counts that the file's size cannot hold.
 * WriteSedimentTable puts out the same layout from cell texts, without checking that they are
 * numbers.
 */
#include "formats/SedimentTableFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TempFolder.h"

namespace {

TEST(SedimentTableFile, NumbersAreReadInOrderWhateverTheLines) {
  struct Case {
    const char* what;
    const char* bytes;
    int classes, rows;
    std::vector<double> values;
  } cases[] = {
      {"as the page writes it",
       "2\t2\r\n0\t1\t0.5\t0.5\t\r\n10\t2.5\t0.25\t0.75\t\r\n",
       2,
       2,
       {0, 1, 0.5, 0.5, 10, 2.5, 0.25, 0.75}},
      {"rows broken and joined anywhere", "1 2 0\n1 1 60\n\n 2\t1", 1, 2, {0, 1, 1, 60, 2, 1}},
      {"lines past the rows are not read", "1\n1\n0 3 1\n99 99 99\n", 1, 1, {0, 3, 1}},
      {"no rows", "3 0\n", 3, 0, {}},
  };
  CTempFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const FileRead<SedimentTable> read = ReadSedimentTable(folder.Write("in.sbc", c.bytes));
    ASSERT_TRUE(read.Ok());
    EXPECT_EQ(read.record.classes, c.classes);
    EXPECT_EQ(read.record.rows, c.rows);
    EXPECT_EQ(read.record.values, c.values);
  }
}

// The runs of 20 and 10 blanks make the files large enough for six values, so the size check
// passes and the values not found stay 0. The word "six" ends the reading for good: the 8 and 1
// after it are not taken.
TEST(SedimentTableFile, ValuesTheFileDoesNotHoldAreZero) {
  CTempFolder folder;
  // The counts fit the file's size, but the numbers end (or a word stops the reading) early.
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<double> values;
  } cases[] = {
      {"the file ends", "1 2" + std::string(20, ' ') + "5 7 1 9", {5, 7, 1, 9, 0, 0}},
      {"a word", "1 2\n5 7 1\nsix 8 1\n" + std::string(10, ' '), {5, 7, 1, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const FileRead<SedimentTable> read = ReadSedimentTable(folder.Write("short.bbc", c.bytes));
    ASSERT_TRUE(read.Ok());
    EXPECT_EQ(read.record.values, c.values);
  }
}

TEST(SedimentTableFile, CountsTheFileCannotHoldAreRefusedWithNothingRead) {
  CTempFolder folder;
  // A class count of -1 would give rows of -1 + 2 = 1 value and a positive total, so the sign
  // needs a check of its own.
  struct Case {
    const char* what;
    const char* bytes;
  } cases[] = {
      {"a negative class count", "-1 2\n0 1\n0 1\n"},
      {"a negative row count", "2 -3\n0 1 0.5 0.5\n"},
      {"more rows than the file's size allows", "2 1000\n0 1 0.5 0.5\n"},
      // Their product overflows an int.
      {"the largest counts", "2147483647 2147483647\n0 1 1\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const FileRead<SedimentTable> read = ReadSedimentTable(folder.Write("bad.sbc", c.bytes));
    EXPECT_EQ(read.outcome.status, FileStatus::Refused);
    EXPECT_FALSE(read.outcome.HasMessage());
    EXPECT_EQ(read.record.classes, 0);
    EXPECT_EQ(read.record.rows, 0);
    EXPECT_TRUE(read.record.values.empty());
  }
  EXPECT_EQ(ReadSedimentTable(folder.File("gone.sbc")).outcome.status, FileStatus::Missing);
  // A folder in place of the file counts as missing, both here and for the writer below.
  EXPECT_EQ(ReadSedimentTable(folder.Path().string()).outcome.status, FileStatus::Missing);
}

TEST(SedimentTableFile, CellTextsAreWrittenAsGivenEachFollowedByATab) {
  CTempFolder folder;
  const std::string path = folder.File("out.sbc");
  const std::vector<std::vector<std::string>> rows = {
      {"0", "1", "0.5", "0.5"},
      {"10", "1e-3", "0.25", "0.75abc"},
      {"", " 20", "1", "0"},
  };
  // An empty cell leaves just its tab, so the cells after it stay in their columns.
  ASSERT_TRUE(WriteSedimentTable(path, 2, rows).Ok());
  EXPECT_EQ(CTempFolder::Read(path),
            "2\t3\r\n0\t1\t0.5\t0.5\t\r\n10\t1e-3\t0.25\t0.75abc\t\r\n\t 20\t1\t0\t\r\n");

  ASSERT_TRUE(WriteSedimentTable(path, 4, {}).Ok()) << "a file is replaced whole";
  EXPECT_EQ(CTempFolder::Read(path), "4\t0\r\n");

  std::filesystem::create_directory(folder.File("taken.sbc"));
  EXPECT_EQ(WriteSedimentTable(folder.File("taken.sbc"), 2, rows).status, FileStatus::Missing);
}

}  // namespace
