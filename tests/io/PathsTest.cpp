/*
 * Checks the path helpers, partly on plain strings and partly on real files in a temporary folder.
 * Slash and backslash both count as separators, so paths written on Windows work too.
 */
#include "io/Paths.h"

#include <gtest/gtest.h>

#include <string>

#include "TempFolder.h"

namespace {

// Mode 0 gives what stands before the last separator and mode 1 what follows it. Without a
// separator both give the whole path, and other modes leave the output alone.
TEST(Paths, SplitPathSplitsAtTheLastSeparator) {
  struct Case {
    std::string path;
    int mode;
    std::string output;
  } cases[] = {
      {"/data/reach/reach", 0, "/data/reach"},
      {"/data/reach/reach", 1, "reach"},
      {"C:\\data\\reach", 0, "C:\\data"},
      {"C:\\data\\reach", 1, "reach"},
      {"/data\\mixed/name.geo", 1, "name.geo"},
      {"reach", 0, "reach"},
      {"reach", 1, "reach"},
      {"/data/", 1, ""},
      {"/data/x", 2, "unchanged"},
      {"/data/x", -1, "unchanged"},
  };
  for (const Case& c : cases) {
    // Filled anew for each case, so that an output left untouched can be told from an empty one.
    std::string output = "unchanged";
    SplitPath(c.path, output, c.mode);
    EXPECT_EQ(output, c.output) << c.path << " mode " << c.mode;
  }
}

TEST(Paths, FileExistsTakesTheNameLiterally) {
  CTempFolder folder;
  folder.Write("reach[1].geo", "x");
  EXPECT_EQ(FileExists(folder.File("reach[1].geo")), 1);
  // As a pattern, '?' would match the '[' of the existing file; the result 0 shows that no
  // wildcard is applied.
  EXPECT_EQ(FileExists(folder.File("reach?1].geo")), 0);
  EXPECT_EQ(FileExists(folder.File("*.geo")), 0);
  EXPECT_EQ(FileExists(folder.Path().string()), 1);
  EXPECT_EQ(FileExists(""), 0);
}

TEST(Paths, ToNativePathTurnsBackslashesIntoSlashes) {
  EXPECT_EQ(ToNativePath("reach_Case-1\\reach.geo"), "reach_Case-1/reach.geo");
  EXPECT_EQ(ToNativePath("/a/b"), "/a/b");
}

// Size 0 stands for an empty file, a missing one and a folder alike, so a caller who must tell
// them apart needs another check.
TEST(Paths, FileSizeCountsTheBytesOfAFileAndNothingElse) {
  CTempFolder folder;
  EXPECT_EQ(FileSize(folder.Write("reach.geo", "2\t2\n")), 4u);
  EXPECT_EQ(FileSize(folder.Write("empty.geo", "")), 0u);
  EXPECT_EQ(FileSize(folder.File("missing.geo")), 0u);
  EXPECT_EQ(FileSize(folder.Path().string()), 0u);
}

}  // namespace
