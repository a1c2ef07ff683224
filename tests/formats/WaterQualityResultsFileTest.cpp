/*
 * Checks the water quality results reader and writer on small files in a temporary folder. One
 * test reads a hand-built file and compares the exact bytes of a written one; the other feeds
 * damaged files and looks at the outcome alone.
 */
#include "formats/WaterQualityResultsFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "TempFolder.h"

namespace {

// Two entries, so a complete file holds 2 x 8 = 16 numbers after the time.
const std::vector<std::uint32_t> kTwoActive = {0, 2};

// Consecutive numbers show where each value lands: Line(11) ends in 18, which the first test
// expects in values[15].
std::string Line(int first) {
  std::string line;
  for (int c = 0; c < kWaterQualityConstituents; ++c) line += std::to_string(first + c) + "\t";
  return line + "\r\n";
}

void ExpectNotLoaded(const FileOutcome& outcome) {
  EXPECT_EQ(outcome.status, FileStatus::Refused);
  EXPECT_EQ(outcome.message, "Fail to load water quality results file !");
  EXPECT_EQ(outcome.caption, "QOVA_GUI-File Error");
}

TEST(WaterQualityResultsFile, ReadsTheTimeAndEightNumbersANodeAndWritesThemBackAtSixDigits) {
  CTempFolder folder;
  const auto read = ReadWaterQualityResultsFile(
      folder.Write("river.wq_mdw", "3600\r\n" + Line(1) + Line(11)), kTwoActive, 3);
  ASSERT_TRUE(read.Ok()) << read.outcome.message;
  EXPECT_EQ(read.record.time, 3600.0);
  ASSERT_EQ(read.record.values.size(), 16u);
  EXPECT_EQ(read.record.values[0], 1.0);
  EXPECT_EQ(read.record.values[15], 18.0);

  // Thirds have no finite decimal form, so the rounding shows: 1/3 becomes 0.333333 and 2/3
  // becomes 0.666667.
  WaterQualityResultsContent content;
  content.time = 1.0 / 3.0;
  content.values.assign(8, 2.0 / 3.0);
  const std::string path = folder.File("out.wq_mdw");
  ASSERT_TRUE(WriteWaterQualityResultsFile(path, content).Ok());
  std::string expected = "0.333333\r\n";
  for (int c = 0; c < 8; ++c) expected += "0.666667\t";
  EXPECT_EQ(CTempFolder::Read(path), expected + "\r\n");
}

TEST(WaterQualityResultsFile, AShortMalformedOrMissingFileIsRefusedAsItShouldBe) {
  CTempFolder folder;
  // Eight of the sixteen numbers are there.
  ExpectNotLoaded(
      ReadWaterQualityResultsFile(folder.Write("short", "3600\r\n" + Line(1)), kTwoActive, 3)
          .outcome);
  // The count is right here, but the third number of the second row is no number.
  ExpectNotLoaded(
      ReadWaterQualityResultsFile(folder.Write("bad", "3600\r\n" + Line(1) + "1 2 x 4 5 6 7 8\r\n"),
                                  kTwoActive, 3)
          .outcome);
  ExpectNotLoaded(ReadWaterQualityResultsFile(folder.Write("empty", ""), kTwoActive, 3).outcome);
  EXPECT_EQ(ReadWaterQualityResultsFile(folder.File("absent"), kTwoActive, 3).outcome.status,
            FileStatus::Missing);
}

}  // namespace
