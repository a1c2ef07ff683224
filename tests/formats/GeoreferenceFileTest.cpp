#include "formats/GeoreferenceFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TempFolder.h"

namespace {

// Every value distinct and off the axes, so that a swapped or dropped field shows.
CGeoreference RotatedImage() {
  CGeoreference g;
  g.right = 612345.125;
  g.left = 600000.5;
  g.top = 4501234.75;
  g.bottom = 4499000.25;
  g.imageAngle = -12.3456789;
  g.geoX0 = 600000.12345678;
  g.geoY0 = 4499999.875;
  g.geoCos = 0.96592583;
  g.geoSin = 0.25881905;
  g.mappingType = 2;
  return g;
}

const char* const kRotatedImageBytes =
    "612345.12500000\t600000.50000000\t4501234.75000000\t4499000.25000000\t-12.34567890\n"
    "600000.12345678\t4499999.87500000\t0.96592583\t0.25881905\n"
    "2\n";

TEST(GeoreferenceFile, IsNamedAfterTheImageLessItsExtension) {
  EXPECT_EQ(GeoreferenceFilePath("/maps/my map.jpg"), "/maps/my map.grm");
  EXPECT_EQ(GeoreferenceFilePath("/maps/reach.tiff"), "/maps/reach..grm")
      << "the last four characters go, whatever they are";
}

TEST(GeoreferenceFile, WritesThreeLinesOfFixedNumbersSeparatedByOneTab) {
  CTempFolder folder;
  const std::string path = folder.File("reach.grm");
  ASSERT_TRUE(WriteGeoreferenceFile(path, RotatedImage()));
  EXPECT_EQ(CTempFolder::Read(path), kRotatedImageBytes);
}

TEST(GeoreferenceFile, ReplacesAnOlderFileAndReadsBackWhatItWrote) {
  CTempFolder folder;
  const std::string path = folder.Write("reach.grm", "old contents that are longer than the new\n");
  ASSERT_TRUE(WriteGeoreferenceFile(path, RotatedImage()));
  const std::optional<CGeoreference> read = ReadGeoreferenceFile(path);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(*read, RotatedImage());
}

TEST(GeoreferenceFile, AFileThatCannotBeWrittenGivesFalseAndTheTargetStays) {
  CTempFolder folder;
  // A folder under the target's name: the new file can be written but never take that name.
  const std::string path = folder.File("reach.grm");
  std::filesystem::create_directory(path);
  EXPECT_FALSE(WriteGeoreferenceFile(path, RotatedImage()));
  EXPECT_TRUE(std::filesystem::is_directory(path));
  EXPECT_FALSE(WriteGeoreferenceFile(folder.File("no such folder/reach.grm"), RotatedImage()));
}

TEST(GeoreferenceFile, AMissingOrBrokenFileReadsAsNothing) {
  CTempFolder folder;
  EXPECT_FALSE(ReadGeoreferenceFile(folder.File("missing.grm")).has_value());
  const char* const broken[] = {
      "",
      "1\t2\t3\t4\t5\n6\t7\t8\t9\n",         // no mapping line
      "1\t2\t3\t4\n6\t7\t8\t9\n0\n",         // a value short on line 1
      "1\t2\t3\t4\t5\n6\t7\t8\n0\n",         // a value short on line 2
      "1\t2\t3\t4\t5\n6\t7\t8\t9\t10\n0\n",  // a value too many
      "1\t2\t3\t4\tx\n6\t7\t8\t9\n0\n",      // no number
      "1\t2\t3\t4\t5\n6\t7\t8\t9\n0.5\n",    // mapping type is a whole number
      "1\t2\t3\t4\t5\n6\t7\t0\t0\n1\n",      // a transform without inverse
      "1\t2\t3\t4\t5\n6\t7\tnan\t0\n1\n",    // a transform that is no number
      "inf\t2\t3\t4\t5\n6\t7\t1\t0\n1\n",    // a window without end
  };
  for (const char* bytes : broken) {
    SCOPED_TRACE(bytes);
    EXPECT_FALSE(ReadGeoreferenceFile(folder.Write("broken.grm", bytes)).has_value());
  }
}

TEST(GeoreferenceFile, ReadsBlankSeparatedAndCrLfLines) {
  CTempFolder folder;
  const std::string path = folder.Write("reach.grm", "10 0  20 5 1.5\r\n100 200 1 0\r\n3\r\n");
  const std::optional<CGeoreference> read = ReadGeoreferenceFile(path);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->right, 10.0);
  EXPECT_EQ(read->left, 0.0);
  EXPECT_EQ(read->top, 20.0);
  EXPECT_EQ(read->bottom, 5.0);
  EXPECT_EQ(read->imageAngle, 1.5);
  EXPECT_EQ(read->geoX0, 100.0);
  EXPECT_EQ(read->geoY0, 200.0);
  EXPECT_EQ(read->mappingType, 3);
}

}  // namespace
