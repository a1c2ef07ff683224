/*
 * Writes the meander sample into a temporary folder and reads its photo, survey, cross sections
 * and elevation grid back with the program's readers. The fixture writes the files first and then
 * reads the mesh from them, and both tests compare the layers with that mesh. The ground marks
 * computed from the mesh tie pixels and grid corners to map coordinates.
 */
#include "project/SampleTerrainLayers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "TempFolder.h"
#include "TestPlatform.h"
#include "formats/AsciiGridFile.h"
#include "formats/BitmapFile.h"
#include "formats/CrossSectionFile.h"
#include "formats/ScatterPointFile.h"
#include "project/SampleReach.h"

namespace {

// The sample's layers as a user meets them: each file reads with the program's own readers and
// lies over the reach.
class SampleTerrainLayersTest : public ::testing::Test {
 protected:
  SampleTerrainLayersTest() {
    written = WriteMeanderSample(folder.Path().string());
    mesh = ReadGeometryFile(folder.File("meander.geo"), {}).record;
  }
  std::string Layer(const char* name) const { return folder.File(std::string("layers/") + name); }

  CTempFolder folder;
  CTestPlatform platform;
  // Kept for the tests to assert first, since a fatal assertion cannot be used in a fixture's
  // constructor.
  bool written = false;
  GeometryFileContent mesh;
};

TEST_F(SampleTerrainLayersTest, ThePhotoIsATwentyFourBitBitmapWithItsGroundMarksInRed) {
  ASSERT_TRUE(written);
  const BitmapRead photo = ReadBitmapFile(Layer("reach.bmp"));
  ASSERT_TRUE(photo.Ok());
  EXPECT_EQ(photo.bitsPerPixel, 24);
  const SamplePhotoMarks marks = SamplePhotoMarksOf(mesh);
  for (const SampleGroundMark& mark : {marks.lowerLeft, marks.upperRight}) {
    // Pixels are stored blue, green, red, so index 2 is red and index 0 is blue.
    const std::uint8_t* bgr = photo.image.Pixel(mark.column, mark.row);
    EXPECT_EQ(bgr[2], 255);
    EXPECT_EQ(bgr[0], 0);
  }
  // Two metres a pixel from the lower-left mark's map point.
  EXPECT_DOUBLE_EQ(marks.upperRight.mapX - marks.lowerLeft.mapX,
                   2.0 * (marks.upperRight.column - marks.lowerLeft.column));
  // The channel's middle node is under water in the photo: blue above red.
  const GeometryNode& middle = mesh.nodes[7 * 80 + 20];
  // The lower-left mark lies 32 m inside the photo's edge, so subtracting 32 gives the edge
  // itself. At 2 m a pixel, a node 100 m from the edge falls in column 50. Rows count up from the
  // lower edge in the same way.
  const int column = static_cast<int>((middle.x - (marks.lowerLeft.mapX - 32.0)) / 2.0);
  const int row = static_cast<int>((middle.y - (marks.lowerLeft.mapY - 32.0)) / 2.0);
  const std::uint8_t* water = photo.image.Pixel(column, row);
  EXPECT_GT(water[0], water[2]);
}

TEST_F(SampleTerrainLayersTest, TheSurveyTheSectionsAndTheGridReadAndLieOverTheReach) {
  ASSERT_TRUE(written);
  const auto survey = ReadScatterPointFile(Layer("survey.mesh_xyz"));
  ASSERT_TRUE(survey.Ok());
  EXPECT_GT(survey.record.points.size(), 50u);
  const auto sections = ReadCrossSectionFile(Layer("sections.mesh_mcs"));
  ASSERT_TRUE(sections.Ok());
  ASSERT_EQ(sections.record.sections.size(), 3u);
  EXPECT_EQ(sections.record.sections[0].points.size(), 17u);
  const auto grid = ReadAsciiGridFile(Layer("valley.asc"));
  ASSERT_TRUE(grid.Ok());
  // Equals -32768.
  const double shortGrid = -(1 << 15);  // the converter's NODATA_value
  EXPECT_EQ(grid.record.noData, shortGrid);
  EXPECT_EQ(grid.record.values.front(), shortGrid);
  const SamplePhotoMarks marks = SamplePhotoMarksOf(mesh);
  // The grid starts at the photo's left edge, 32 m outside the mark, so the two layers line up.
  EXPECT_EQ(grid.record.xLowerLeft, marks.lowerLeft.mapX - 32.0);
  const std::string text = CTempFolder::Read(Layer("valley.asc"));
  EXPECT_EQ(text.substr(0, 13), "ncols        ");
  const std::string noData = std::to_string(-(1 << 15));
  // The first data row must follow the NODATA_value line directly and begin with a space and a
  // no-data cell.
  EXPECT_NE(text.find("\nNODATA_value " + noData + "\n " + noData + " "), std::string::npos);
}

}  // namespace
