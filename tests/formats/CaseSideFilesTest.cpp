/*
 * Checks the small text files kept in a case folder: resetting them to a resting line, reading or
 * creating the file of left sand bags, and passing a report and its acknowledgement through one
 * sand bag file. The solver writes the report, and the acknowledgement overwrites it with a line
 * of the same form. The resets replace whatever they find, while a file of left bags keeps its
 * bytes even when it cannot be read.
 */
#include "formats/CaseSideFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TempFolder.h"
#include "TestPlatform.h"
#include "formats/SandBagFiles.h"
#include "model/GlobalSettings.h"
#include "model/SandBagList.h"

namespace {

TEST(CaseSideFiles, LieInTheCaseFolderUnderTheProjectName) {
  // The folder comes without a slash at its end; the function puts one in.
  EXPECT_EQ(CaseSideFilePath("/data/reach_Case-1", "reach", ".leveebed"),
            "/data/reach_Case-1/reach.leveebed");
}

// Whatever was there before (a placement in progress, a breach, CR LF line ends), the reset
// leaves exactly the resting line; a missing file is created with it.
TEST(CaseSideFiles, ResetsReplaceOrCreateTheRestingLineByteForByte) {
  struct Case {
    const char* name;
    int (*reset)(const std::string&);
    const char* bytes;
  } cases[] = {{"reach.sandbg10", ResetSandBagStateFile, "0\t0\t0\n"},
               {"reach.leveebed", ResetLeveeBedFile, "0\n"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh folder for each case means that the first reset has to create the file. The second
    // meets a longer file and must cut it off, or old lines would remain behind the short new one.
    CTempFolder folder;
    const std::string path = folder.File(c.name);
    EXPECT_EQ(c.reset(path), 1);
    EXPECT_EQ(CTempFolder::Read(path), c.bytes);
    folder.Write(c.name, "3\t17\t2.5\r\n4\t4\t4\r\nmore lines\r\n");
    EXPECT_EQ(c.reset(path), 1);
    EXPECT_EQ(CTempFolder::Read(path), c.bytes);
  }
}

TEST(CaseSideFiles, FileThatCannotBeOpenedIsSkipped) {
  CTempFolder folder;
  const std::string path = folder.File("no-such-folder/reach.leveebed");
  EXPECT_EQ(ResetSandBagStateFile(path), 0);
  EXPECT_EQ(ResetLeveeBedFile(path), 0);
  CSandBagList list;
  // Neither means that the file could be neither read nor created. The list is of no use then, and
  // the absent parent folder is not made.
  EXPECT_EQ(ReadOrCreateLeftSandBagFile(path, list), LeftSandBagFileResult::Neither);
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(CaseSideFiles, MissingLeftSandBagFileIsCreatedEmpty) {
  CTempFolder folder;
  const std::string path = folder.File("reach.un_sdg");
  CSandBagList list;
  EXPECT_EQ(ReadOrCreateLeftSandBagFile(path, list), LeftSandBagFileResult::Created);
  EXPECT_EQ(CTempFolder::Read(path), "0\n");
  EXPECT_EQ(list.GetCount(), 0);
}

// The bags a run left behind are the run's: they are read into the list and the file keeps
// every byte it had.
TEST(CaseSideFiles, ExistingLeftSandBagFileIsReadNotRewritten) {
  CGlobalSettings settings;  // identity map transform
  CGlobalSettings* previous = g_pGlobalSettings;
  g_pGlobalSettings = &settings;
  CTempFolder folder;
  const std::string path = folder.File("reach.un_sdg");
  CSandBagList left;
  left.AddEmptyRecords(2);
  left.GetAt(1)->elevation = 12.25;
  ASSERT_EQ(SaveToFile(left, path), 1);
  const std::string before = CTempFolder::Read(path);
  // Equal bytes alone would not reveal a rewrite with the same content, so the time of the last
  // write is compared too.
  const auto stamp = std::filesystem::last_write_time(path);

  CSandBagList list;
  EXPECT_EQ(ReadOrCreateLeftSandBagFile(path, list), LeftSandBagFileResult::Read);
  EXPECT_EQ(list.GetCount(), 2);
  EXPECT_DOUBLE_EQ(list.GetAt(1)->elevation, 12.25);
  EXPECT_EQ(CTempFolder::Read(path), before);
  EXPECT_EQ(std::filesystem::last_write_time(path), stamp);
  g_pGlobalSettings = previous;
}

// A file the reader refuses is still the run's file: its message is shown, the list stays,
// and nothing replaces it with an empty one.
TEST(CaseSideFiles, RefusedLeftSandBagFileStaysAsItWas) {
  CTestPlatform platform;
  CTempFolder folder;
  const std::string path = folder.Write("reach.un_sdg", "2\nnot a bag\n");
  CSandBagList list;
  // The notice has to be announced before the read that raises it.
  platform.ExpectNotice();
  // Read tells only that the file was there and was left alone. A caller cannot conclude from it
  // that the list was filled.
  EXPECT_EQ(ReadOrCreateLeftSandBagFile(path, list), LeftSandBagFileResult::Read);
  EXPECT_EQ(list.GetCount(), 0);
  EXPECT_EQ(CTempFolder::Read(path), "2\nnot a bag\n");
  ASSERT_EQ(platform.Messages().size(), 1u);
}

TEST(CaseSideFiles, AReportIsAFirstLineOfTwoWholeNumbersAndATime) {
  CTempFolder folder;
  EXPECT_FALSE(ReadSandBagReport(folder.File("missing.sandbg10")).has_value());
  struct Case {
    const char* bytes;
    bool report;
    int count;
    double time;
  } cases[] = {
      {"0\t0\t0\n", true, 0, 0.0},
      {"-3\t2\t125.5\n", true, -3, 125.5},
      {"-1 0 7.25\r\nrest\n", true, -1, 7.25},
      {"-3\t2", false, 0, 0.0},  // the solver is still writing the line
      {"-3\t2\t\n", false, 0, 0.0},
      {"", false, 0, 0.0},
      {"x\t2\t1\n", false, 0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    const auto read = ReadSandBagReport(folder.Write("reach.sandbg10", c.bytes));
    ASSERT_EQ(read.has_value(), c.report);
    if (!read) continue;
    EXPECT_EQ(read->count, c.count);
    EXPECT_EQ(read->time, c.time);
  }
}

TEST(CaseSideFiles, TheLeveeBedFileListsItsRecordsWithEightDecimals) {
  CTempFolder folder;
  const std::string path = folder.Write("reach.leveebed", "0\n");
  ASSERT_TRUE(WriteLeveeBedFile(path, {{4, 2, 101.5}, {1, 3, -0.125}}));
  EXPECT_EQ(CTempFolder::Read(path), "2\n4\t2\t101.50000000\n1\t3\t-0.12500000\n");
  // The file has to go first to free its name for a folder, which then makes opening it for
  // writing fail.
  std::filesystem::remove(path);
  std::filesystem::create_directory(path);
  EXPECT_FALSE(WriteLeveeBedFile(path, {{1, 1, 1.0}}));
}

TEST(CaseSideFiles, TheAcknowledgementReplacesAReportStillThereInSixDigits) {
  CTempFolder folder;
  const std::string path = folder.Write("reach.sandbg10", "-3\t2\t125.5\n");
  ASSERT_TRUE(AcknowledgeSandBagReport(path, 125.5));
  EXPECT_EQ(CTempFolder::Read(path), "0\t1\t125.5\n");
  // These are six significant digits, not six decimals: 3600.123456 becomes 3600.12, so the time
  // written can differ from the time passed in. This call also shows that an earlier
  // acknowledgement is replaced just like a report.
  ASSERT_TRUE(AcknowledgeSandBagReport(path, 3600.123456));
  EXPECT_EQ(CTempFolder::Read(path), "0\t1\t3600.12\n");
  std::filesystem::remove(path);
  EXPECT_FALSE(AcknowledgeSandBagReport(path, 1.0));
  EXPECT_FALSE(std::filesystem::exists(path)) << "a file taken away is not made again";
}

}  // namespace
