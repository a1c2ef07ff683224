/*
 * Checks the reader for cross-section files, in which a section count is followed by sections made
 * of a header and their points. Headers have two fields, id and point count, or three, with a
 * direction added; the form is settled once for the whole file. Each test writes a small file,
 * reads it and compares the sections, or the one error shared by the bad files. Points are kept in
 * file order even for a reversed section, which is only reported as such.
 */
#include "formats/CrossSectionFile.h"

#include <gtest/gtest.h>

#include <string>

#include "TempFolder.h"

namespace {

TEST(CrossSectionFile, TwoFieldHeadersGiveSectionsInFileOrder) {
  CTempFolder folder;
  const FileRead<CrossSectionFileContent> read = ReadCrossSectionFile(folder.Write(
      "a.mesh_mcs", "2\n1 3\n0 0 1\n1 0 2\n2 0 3\n1000000\t4\n0 5 4\n1 5 5\n2 5 6\n3 5 7\n"));
  ASSERT_TRUE(read.Ok());
  const CrossSectionFileContent& file = read.record;
  EXPECT_EQ(file.headerFields, 2);
  ASSERT_EQ(file.sections.size(), 2u);
  // 1000000 is the largest id taken; the bad files below include one with 1000001.
  EXPECT_EQ(file.sections[1].id, 1000000);
  ASSERT_EQ(file.sections[1].points.size(), 4u);
  EXPECT_DOUBLE_EQ(file.sections[1].points[3].x, 3.0);
  EXPECT_DOUBLE_EQ(file.sections[1].points[3].z, 7.0);
  EXPECT_FALSE(file.IsReversed(1));
  EXPECT_EQ(file.PointCount(), 7);
}

TEST(CrossSectionFile, ThreeFieldHeadersCarryTheDirectionOfEachSection) {
  CTempFolder folder;
  const FileRead<CrossSectionFileContent> read = ReadCrossSectionFile(
      folder.Write("a.mesh_mcs", "3\n1 1 5\n0 0 1\n2 2 5\n0 1 1\n1 1 1\n3 1 -5\n7 7 7\n"));
  ASSERT_TRUE(read.Ok());
  const CrossSectionFileContent& file = read.record;
  EXPECT_EQ(file.headerFields, 3);
  ASSERT_EQ(file.sections.size(), 3u);
  EXPECT_FALSE(file.IsReversed(0));
  EXPECT_FALSE(file.IsReversed(1));
  EXPECT_TRUE(file.IsReversed(2)) << "a direction other than the first section's";
  EXPECT_DOUBLE_EQ(file.sections[1].points[0].y, 1.0) << "the points stay in file order";
}

// Line 1 is read for N alone only to reach line 2, whose fields fix the form; the values are
// then read from the start, so numbers after N on line 1 are the first header.
TEST(CrossSectionFile, NumbersAfterTheCountOnLineOneAreTheFirstHeader) {
  CTempFolder folder;
  const FileRead<CrossSectionFileContent> read =
      ReadCrossSectionFile(folder.Write("a.mesh_mcs", "1 7 1\n5 6\n9\n"));
  ASSERT_TRUE(read.Ok());
  ASSERT_EQ(read.record.sections.size(), 1u);
  EXPECT_EQ(read.record.headerFields, 2);
  EXPECT_EQ(read.record.sections[0].id, 7);
  ASSERT_EQ(read.record.sections[0].points.size(), 1u);
  EXPECT_DOUBLE_EQ(read.record.sections[0].points[0].z, 9.0);
}

TEST(CrossSectionFile, BadFilesAreRefusedWithTheTerrainMessage) {
  CTempFolder folder;
  // A point count of 1000000 is within the limit, so that case fails for want of data, whereas
  // 1000001 is over the limit itself.
  const struct {
    const char* what;
    const char* bytes;  // null: no file
  } cases[] = {
      {"missing", nullptr},
      {"empty", ""},
      {"a first header of one field", "1\n3\n0 0 1\n"},
      {"a first header of four fields", "2\n1 3 0 7\n0 0 1\n"},
      {"a negative point count", "1\n1 -1\n"},
      {"an id above 1000000", "1\n1000001 1\n0 0 1\n"},
      {"a negative id", "1\n-1 1\n0 0 1\n"},
      {"a point count above 1000000", "1\n1 1000001\n0 0 1\n"},
      {"more points than the file holds", "1\n1 1000000\n0 0 1\n"},
      {"a negative section count", "-3\n1 3\n"},
      {"a section cut short", "2\n1 1\n0 0 1\n2 2\n0 0 1\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path =
        c.bytes ? folder.Write("bad.mesh_mcs", c.bytes) : folder.File("missing.mesh_mcs");
    const FileRead<CrossSectionFileContent> read = ReadCrossSectionFile(path);
    // A missing file gets the same status, message and caption as a damaged one, so a caller
    // cannot tell them apart from the outcome.
    EXPECT_EQ(read.outcome.status, FileStatus::Refused);
    EXPECT_EQ(read.outcome.message, "File cannot be loaded!");
    EXPECT_EQ(read.outcome.caption, "QOVA_MESH-Error");
  }
}

}  // namespace
