#include "export/WorldFile.h"

#include <gtest/gtest.h>

#include <string>

#include "TempFolder.h"

namespace {

TEST(WorldFile, ANorthUpViewPlacesTheCentreOfItsTopLeftPixel) {
  CTempFolder folder;
  const std::string path = folder.File("frame.tfw");
  // 800 x 600 pixels over map x 1000 .. 1800 and y 5000 .. 5600.
  ASSERT_TRUE(WriteWorldFile(path, {1000.0, 5600.0, 1800.0, 5000.0, 800, 600}));
  EXPECT_EQ(CTempFolder::Read(path),
            "\t1.00000000\r\n\t0.00000000\r\n\t0.00000000\r\n\t-1.00000000\r\n"
            "\t1000.50000000\r\n\t5599.50000000\r\n");
}

TEST(WorldFile, StepsFollowTheCornersWhicheverWayTheyAreGiven) {
  // Pixels 2.5 wide and 0.5 high; the y corners the wrong way round still give rows going south.
  const WorldFileLines lines = WorldFileOf({-200.0, 10.0, 50.0, 60.0, 100, 100});
  EXPECT_DOUBLE_EQ(lines.pixelWidth, 2.5);
  EXPECT_DOUBLE_EQ(lines.pixelHeight, -0.5);
  EXPECT_DOUBLE_EQ(lines.centreX, -198.75);
  EXPECT_DOUBLE_EQ(lines.centreY, 9.75);
  const WorldFileLines empty = WorldFileOf({1.0, 2.0, 3.0, 4.0, 0, 0});
  EXPECT_EQ(empty.pixelWidth, 0.0);
  EXPECT_EQ(empty.centreY, 2.0);
}

TEST(WorldFile, AFileInAMissingFolderIsRefused) {
  CTempFolder folder;
  EXPECT_FALSE(WriteWorldFile(folder.File("missing/frame.tfw"), {0, 0, 1, 1, 1, 1}));
}

}  // namespace
