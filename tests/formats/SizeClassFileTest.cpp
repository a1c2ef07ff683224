/*
 * Checks how a size-class file is read and written through real files in a temporary folder. The
 * bytes hold a class count, one diameter per line, then a line with the bed-layer count and the
 * minimum thickness. Reading hands back a record together with an outcome, and the tests separate
 * a file that is refused from one that merely ends early, whose values so far are kept. Writing is
 * checked by comparing exact bytes, by reading the result back, and by making sure content that
 * does not fit leaves an existing file alone.
 */
#include "formats/SizeClassFile.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "TempFolder.h"

namespace {

using Diameters = std::vector<double>;

// Default limits, passed as {} below, stop at 20 classes. With the largest int as the limit no
// declared count can exceed it, so these reads get past the count check.
constexpr SizeClassFileLimits kNoClassLimit = {std::numeric_limits<int>::max()};

TEST(SizeClassFile, ReadsTheClassesThenTheBedLayers) {
  CTempFolder folder;
  const std::string path = folder.Write("run.sgp", "2\r\n0.001\r\n0.004\r\n4\t0.1\r\n");
  const FileRead<SizeClassFileContent> read = ReadSizeClassFile(path, {});
  ASSERT_TRUE(read.Ok());
  EXPECT_EQ(read.record.classCount, 2);
  EXPECT_EQ(read.record.diameters, (Diameters{0.001, 0.004}));
  EXPECT_TRUE(read.record.HasEveryDiameter());
  EXPECT_EQ(read.record.bedLayerCount, 4);
  EXPECT_EQ(read.record.minThickness, 0.1);
}

TEST(SizeClassFile, MissingFileIsMissingWithoutAMessage) {
  CTempFolder folder;
  // File() only names a path here and nothing is written to it, so the read meets a file that does
  // not exist. That gives the status Missing and no message, unlike a refusal for too many
  // classes.
  const FileRead<SizeClassFileContent> read = ReadSizeClassFile(folder.File("run.sgp"), {});
  EXPECT_EQ(read.outcome.status, FileStatus::Missing);
  EXPECT_FALSE(read.outcome.HasMessage());
}

TEST(SizeClassFile, ClassCountDecidesWhetherTheFileIsTaken) {
  // Holds the count and 20 diameters but no bed-layer line, so the row that uses it also shows
  // that a missing last line does not turn the read into a refusal.
  std::string twentyClasses = "20\n";
  for (int c = 0; c < 20; ++c) twentyClasses += "0.001\n";
  struct Case {
    const char* what;
    std::string bytes;
    SizeClassFileLimits limits;
    FileStatus status;
    bool message;
    std::size_t diameters;
  };
  // A refusal carries a message only when a readable count is above the limit; empty, non-numeric
  // and negative counts are refused silently. With the limit lifted, "21\n0.001\n" is Done with
  // the single diameter that the file holds.
  const Case cases[] = {
      {"empty", "", {}, FileStatus::Refused, false, 0},
      {"letters for the count", "two\n0.001\n", {}, FileStatus::Refused, false, 0},
      {"a negative count", "-1\n0.001\n", {}, FileStatus::Refused, false, 0},
      {"no classes: nothing more is read", "0\n9\t0.5\n", {}, FileStatus::Done, false, 0},
      {"exactly at the limit", twentyClasses, {}, FileStatus::Done, false, 20},
      {"one above the limit", "21\n0.001\n", {}, FileStatus::Refused, true, 0},
      {"above the limit, none asked", "21\n0.001\n", kNoClassLimit, FileStatus::Done, false, 1},
  };
  CTempFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = folder.Write("run.sgp", c.bytes);
    const FileRead<SizeClassFileContent> read = ReadSizeClassFile(path, c.limits);
    EXPECT_EQ(read.outcome.status, c.status);
    EXPECT_EQ(read.outcome.HasMessage(), c.message);
    EXPECT_EQ(read.record.diameters.size(), c.diameters);
    // The bed-layer line after a count of 0 is not read.
    if (c.status == FileStatus::Done && c.diameters == 0) {
      EXPECT_FALSE(read.record.bedLayerCount);
    }
  }
}

// The message names the full path, the declared count and the limit, so 21 against the default 20
// must appear with both numbers. The text is compared whole, blank line included.
TEST(SizeClassFile, RefusalForTooManyClassesNamesTheFileAndTheLimit) {
  CTempFolder folder;
  const std::string path = folder.Write("run.sgp", "21\n0.001\n");
  const FileRead<SizeClassFileContent> read = ReadSizeClassFile(path, {});
  EXPECT_EQ(read.outcome.message,
            "The parameter file " + path +
                " cannot be read:\nIt declares 21 size classes; the file holds at most 20.\n\n"
                "The parameters in this file won't be loaded!");
  EXPECT_EQ(read.outcome.caption, "QOVA_GUI-File Error");
}

// A file that ends early is still Done. The record holds the values met before the end, and the
// ones after it stay unset rather than becoming zero.
TEST(SizeClassFile, FileCutShortKeepsWhatCameBefore) {
  struct Case {
    const char* bytes;
    Diameters diameters;
    std::optional<int> bedLayers;
    std::optional<double> thickness;
  };
  const Case cases[] = {
      {"3\n0.001\n", {0.001}, {}, {}},
      {"1\n0.001\n4", {0.001}, 4, {}},
      // A count far beyond the file allocates only what the file holds.
      {"2000000000\n0.001\n0.002", {0.001, 0.002}, {}, {}},
  };
  CTempFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    const FileRead<SizeClassFileContent> read =
        ReadSizeClassFile(folder.Write("run.sgp", c.bytes), kNoClassLimit);
    ASSERT_TRUE(read.Ok());
    EXPECT_EQ(read.record.diameters, c.diameters);
    // Bed layers follow the last diameter, so in these rows they are present exactly when the
    // diameters are complete. With 3 declared and 1 held both sides are false; with 1 declared and
    // 1 held both are true.
    EXPECT_EQ(read.record.HasEveryDiameter(), read.record.bedLayerCount.has_value());
    EXPECT_EQ(read.record.bedLayerCount, c.bedLayers);
    EXPECT_EQ(read.record.minThickness, c.thickness);
  }
}

TEST(SizeClassFile, WritesWhatItReads) {
  CTempFolder folder;
  SizeClassFileContent content;
  content.classCount = 2;
  content.diameters = {0.001, 0.0000625};
  content.bedLayerCount = 4;
  content.minThickness = 0.125;
  const std::string path = folder.File("run.sgp");
  ASSERT_TRUE(WriteSizeClassFile(path, content).Ok());
  // Lines end in CR LF whatever the platform, and a small diameter may come out in exponent form:
  // 0.0000625 becomes 6.25e-05. The exact comparison after reading back needs text that yields the
  // same double again.
  EXPECT_EQ(CTempFolder::Read(path), "2\r\n0.001\r\n6.25e-05\r\n4\t0.125\r\n");
  const FileRead<SizeClassFileContent> read = ReadSizeClassFile(path, {});
  ASSERT_TRUE(read.Ok());
  EXPECT_EQ(read.record.diameters, content.diameters);
  EXPECT_EQ(read.record.bedLayerCount, 4);
  EXPECT_EQ(read.record.minThickness, 0.125);
}

// Two kinds of content are skipped: 21 classes, one more than the file may hold, and a count of 2
// with only one diameter. The check has to come before the file is opened for writing, since
// opening would already have emptied the old one.
TEST(SizeClassFile, WriterLeavesTheOldFileForContentItCannotHold) {
  SizeClassFileContent tooMany;
  tooMany.classCount = 21;
  tooMany.diameters.assign(21, 0.001);
  SizeClassFileContent fewer;
  fewer.classCount = 2;
  fewer.diameters = {0.001};
  CTempFolder folder;
  for (const SizeClassFileContent* content : {&tooMany, &fewer}) {
    SCOPED_TRACE(content->classCount);
    const std::string path = folder.Write("run.sgp", "old");
    EXPECT_EQ(WriteSizeClassFile(path, *content).status, FileStatus::Skipped);
    EXPECT_EQ(CTempFolder::Read(path), "old");
  }
  // Default content is not skipped like the two above: the write gets as far as the path and
  // reports Missing, because the folder in it does not exist.
  SizeClassFileContent none;
  EXPECT_EQ(WriteSizeClassFile(folder.File("no-folder/run.sgp"), none).status, FileStatus::Missing);
}

}  // namespace
