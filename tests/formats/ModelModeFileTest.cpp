/*
 * Checks the one-integer file that keeps a case's model mode: where it lies, that a first read
 * creates it, and which contents replace the caller's mode. The mode goes in and out by reference,
 * so a test sets it first and then looks whether the call left it alone.
 */
#include "formats/ModelModeFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TempFolder.h"

namespace {

TEST(ModelModeFile, LiesInTheCaseFolderUnderTheProjectName) {
  EXPECT_EQ(ModelModeFilePath("/data/rivers/reach", "Case-2"),
            "/data/rivers/reach_Case-2/reach.model");
  EXPECT_EQ(ModelModeFilePath("D:\\rivers\\reach", "Case-1"), "D:/rivers/reach_Case-1/reach.model");
}

// The second call starts from 0 and gets 6 back, so an existing file wins over the caller's value.
TEST(ModelModeFile, MissingFileIsCreatedWithTheCurrentMode) {
  CTempFolder folder;
  const std::string path = folder.File("reach.model");
  int mode = 6;
  EXPECT_EQ(ReadOrCreateModelModeFile(path, mode), ModelModeFileResult::Created);
  EXPECT_EQ(mode, 6);
  EXPECT_EQ(CTempFolder::Read(path), "6\n");
  mode = 0;
  EXPECT_EQ(ReadOrCreateModelModeFile(path, mode), ModelModeFileResult::Read);
  EXPECT_EQ(mode, 6);
}

// Text without a leading integer still counts as Read: the mode stays 2 and the file is not
// rewritten.
TEST(ModelModeFile, ReadTakesTheIntegerOrKeepsTheMode) {
  struct Case {
    std::string bytes;
    int mode;
  } cases[] = {{"4\n", 4}, {"  -1\r\n", -1}, {"6 trailing", 6}, {"", 2}, {"three\n", 2}};
  for (const Case& c : cases) {
    CTempFolder folder;
    const std::string path = folder.Write("reach.model", c.bytes);
    int mode = 2;
    EXPECT_EQ(ReadOrCreateModelModeFile(path, mode), ModelModeFileResult::Read) << c.bytes;
    EXPECT_EQ(mode, c.mode) << c.bytes;
    EXPECT_EQ(CTempFolder::Read(path), c.bytes);
  }
}

TEST(ModelModeFile, FileThatCannotBeCreatedChangesNothing) {
  CTempFolder folder;
  int mode = 4;
  EXPECT_EQ(ReadOrCreateModelModeFile(folder.File("no-case/reach.model"), mode),
            ModelModeFileResult::Neither);
  EXPECT_EQ(mode, 4);
  // On Linux this device opens normally but refuses the data, so the writer must check the write
  // as well as the opening.
  EXPECT_EQ(WriteModelModeFile("/dev/full", 4), 0);
  EXPECT_EQ(ReadModelModeFile(folder.File("absent.model"), mode), 0);
  EXPECT_EQ(mode, 4);
}

}  // namespace
