/*
 * Writes new content for a target file through a replacement object and looks at the folder before
 * and after. The old content stays readable until Commit, which puts the new file in its place; an
 * object destroyed without a commit leaves the target as it was. The folder listing is compared as
 * well as the content, so a leftover partial file makes a test fail.
 */
#include "io/ReplacementFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "TempFolder.h"

namespace {

std::vector<std::string> Contents(const CTempFolder& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
    names.push_back(entry.path().filename().string());
  // A directory is listed in no fixed order, so the names are sorted to make the comparison
  // stable.
  std::sort(names.begin(), names.end());
  return names;
}

TEST(ReplacementFile, TakesTheTargetsPlaceOnlyOnCommit) {
  CTempFolder folder;
  const std::string target = folder.Write("river.geo", "old\n");
  {
    CReplacementFile file(target);
    ASSERT_TRUE(file.IsOpen());
    file.Writer().Int(3).Tab().Fixed8(0.5).EndLine();
    EXPECT_EQ(CTempFolder::Read(target), "old\n") << "the target stays until the commit";
    EXPECT_TRUE(file.Commit());
  }
  EXPECT_EQ(CTempFolder::Read(target), "3\t0.50000000\n");
  EXPECT_EQ(Contents(folder), std::vector<std::string>{"river.geo"});
}

TEST(ReplacementFile, WithoutCommitLeavesTheTargetAndNoPartialFile) {
  CTempFolder folder;
  const std::string target = folder.Write("river.geo", "old\n");
  {
    CReplacementFile file(target);
    ASSERT_TRUE(file.IsOpen());
    // The block ends without a commit, so the destructor has to remove the partial file before the
    // folder is listed.
    file.Writer().Text("half");
  }
  EXPECT_EQ(CTempFolder::Read(target), "old\n");
  EXPECT_EQ(Contents(folder), std::vector<std::string>{"river.geo"});
}

TEST(ReplacementFile, CreatesAMissingTargetAndSparesFilesOfOtherNames) {
  CTempFolder folder;
  const std::string target = folder.File("river.geo");
  // A file that happens to be called like the target plus ".part" belongs to someone else, so the
  // partial file must not overwrite it or take it away.
  folder.Write("river.geo.part", "someone's file\n");
  CReplacementFile file(target, LineEnd::CrLf);
  ASSERT_TRUE(file.IsOpen());
  file.Writer().Text("new").EndLine();
  EXPECT_TRUE(file.Commit());
  EXPECT_EQ(CTempFolder::Read(target), "new\r\n");
  EXPECT_EQ(CTempFolder::Read(folder.File("river.geo.part")), "someone's file\n");
  EXPECT_EQ(Contents(folder), (std::vector<std::string>{"river.geo", "river.geo.part"}));
}

TEST(ReplacementFile, AFailedCommitLeavesNothingBehind) {
  CTempFolder folder;
  // A folder under the target's name makes the commit fail, since a file cannot replace a
  // directory.
  std::filesystem::create_directory(folder.File("river.geo"));
  CReplacementFile file(folder.File("river.geo"));
  // Opening may be refused already or succeed and fail later at the commit; the test accepts both
  // and asks for the same folder afterwards.
  if (file.IsOpen()) {
    file.Writer().Text("new");
    EXPECT_FALSE(file.Commit());
  }
  EXPECT_TRUE(std::filesystem::is_directory(folder.File("river.geo")));
  // The object is still alive here, so after a failed commit the partial file has to be gone
  // already and not just once the destructor runs.
  EXPECT_EQ(Contents(folder), std::vector<std::string>{"river.geo"});

  CReplacementFile nowhere(folder.File("absent/river.geo"));
  EXPECT_FALSE(nowhere.IsOpen());
  EXPECT_FALSE(nowhere.Commit());
}

}  // namespace
