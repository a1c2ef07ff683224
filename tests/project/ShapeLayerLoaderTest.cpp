/*
 * Loads small shapefiles, written by the test itself, through the project and checks the shape
 * list that results. A second argument of 0 replaces the loaded layers, while a nonzero one
 * appends a layer and restyles the earlier ones. Shapes are held in local coordinates together
 * with the transform that made them, so a later change of the settings can convert them again. A
 * refused file must leave the list as it was and report one message.
 */
#include "project/ShapeLayerLoader.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>

#include "SettingsScope.h"
#include "ShapeFixtures.h"
#include "TempFolder.h"
#include "TestPlatform.h"
#include "project/Project.h"

namespace {

// Colours hold red in the lowest byte and blue in the highest, so 0xff0000 is blue.
constexpr int kBlue = 0xff0000, kGreen = 0x00ff00, kRed = 0x0000ff;

class ShapeLayerLoaderTest : public ::testing::Test {
 protected:
  std::string Shp(const std::string& name) const { return folder.File(name) + ".shp"; }
  // Writes the same 10 by 10 square twice, so each polygon layer adds two shapes. x0 shifts the
  // squares to give layers different bounds.
  std::string PolygonLayer(const std::string& name, double x0 = 0.0) {
    ShapeRecordFixture ring;
    AddRing(ring, x0, 0, x0 + 10, 10, true);
    EXPECT_TRUE(WriteSimpleLayer(folder.File(name), SHPT_POLYGON, {ring, ring}));
    return Shp(name);
  }
  // Writes a single point at map (10, 4), the position that the transform test traces.
  std::string PointLayer(const std::string& name) {
    EXPECT_TRUE(WriteSimpleLayer(folder.File(name), SHPT_POINT, {{{}, {10}, {4}, {0}, {0}}}));
    return Shp(name);
  }
  CShapeLayers& Layers() { return project.Shapes(); }
  const CShapeObject& Shape(int i) { return Layers().m_pShapes.at(i); }
  void ExpectRefusal(const std::string& text) {
    // Guards the back() calls below, which are undefined on an empty list.
    ASSERT_FALSE(platform.Messages().empty());
    EXPECT_EQ(platform.Messages().back().text, text);
    EXPECT_EQ(platform.Messages().back().caption, "QOVA_GUI-Error");
    EXPECT_EQ(platform.Messages().back().icon, MessageIcon::Exclamation);
  }

  CTempFolder folder;
  CSettingsScope settings;
  CTestPlatform platform;
  CProject project;
};

TEST_F(ShapeLayerLoaderTest, LayersAreColouredAlongTheRampByTheirNumber) {
  ASSERT_EQ(project.LoadShapeFileLayer(PolygonLayer("a"), 0), 1);
  EXPECT_EQ(Layers().m_nShapeCount, 2);
  EXPECT_EQ(Layers().m_nShapeLayers, 1);
  EXPECT_EQ(Shape(0).layerNumber, 0);
  EXPECT_EQ(Shape(0).fillColour, kBlue);
  EXPECT_EQ(Shape(0).size, 5);

  ASSERT_EQ(project.LoadShapeFileLayer(PolygonLayer("b", 20), 1), 1);
  EXPECT_EQ(Shape(1).fillColour, kBlue);
  EXPECT_EQ(Shape(2).layerNumber, 1);
  // With two layers the second one takes the far end of the ramp.
  EXPECT_EQ(Shape(2).fillColour, kRed);

  ASSERT_TRUE(WriteSimpleLayer(folder.File("c"), SHPT_ARC, {{{0}, {0, 1}, {0, 1}, {}, {}}}));
  ASSERT_EQ(project.LoadShapeFileLayer(Shp("c"), 1), 1);
  EXPECT_EQ(Shape(0).fillColour, kBlue);
  // Shapes 0 and 1 belong to layer 0, 2 and 3 to layer 1, and 4 to the arc. The third layer takes
  // over the red end, so layer 1 is recoloured from red to green.
  EXPECT_EQ(Shape(2).fillColour, kGreen);  // the ramp's middle
  EXPECT_EQ(Shape(4).lineColour, kRed);
  EXPECT_EQ(Shape(4).size, 10);
  EXPECT_EQ(Layers().m_nShapeCount, 5);

  // A replacing load starts the numbering again.
  ASSERT_EQ(project.LoadShapeFileLayer(PointLayer("p"), 0), 1);
  EXPECT_EQ(Layers().m_nShapeCount, 1);
  EXPECT_EQ(Layers().m_nShapeLayers, 1);
  EXPECT_EQ(Shape(0).pointColour, kBlue);
  EXPECT_EQ(Shape(0).size, 30);
  EXPECT_EQ(Shape(0).markerIndex, 0);
}

TEST_F(ShapeLayerLoaderTest, PointLayersTakeTheMarkerOfTheirNumber) {
  // Past layer 12 the marker is the remainder by 12: 13 gives 1 and 24 gives 0. Layer 12 itself
  // keeps marker 12 instead of wrapping to 0.
  const std::pair<int, int> markers[] = {{0, 0}, {5, 5}, {12, 12}, {13, 1}, {24, 0}, {25, 1}};
  for (const auto& [layer, marker] : markers)
    EXPECT_EQ(CShapeLayerLoader::LayerMarker(layer), marker) << layer;
  const std::string points = PointLayer("p");
  // The first pass replaces and the other thirteen append. Each layer has one point, so the shape
  // index equals the layer number.
  for (int i = 0; i < 14; ++i) ASSERT_EQ(project.LoadShapeFileLayer(points, i > 0), 1);
  EXPECT_EQ(Shape(12).markerIndex, 12);
  EXPECT_EQ(Shape(13).markerIndex, 1);
}

TEST_F(ShapeLayerLoaderTest, EarlierLayersAreMovedAndLoseTheirFillAndPointScale) {
  ASSERT_EQ(project.LoadShapeFileLayer(PolygonLayer("a"), 0), 1);
  // Fill and point scale are set away from the values expected after the next load, so that their
  // reset shows; the highlight must survive it.
  Layers().m_pShapes[0].filled = 0;
  Layers().m_pShapes[0].pointSizeScale = 3.0;
  Layers().m_pShapes[0].highlighted = 1;
  // Moving a vector keeps its buffer, so an unchanged address shows that the vertices were not
  // copied.
  const double* vertices = Shape(0).x.data();
  ASSERT_EQ(project.LoadShapeFileLayer(PolygonLayer("b"), 1), 1);
  EXPECT_EQ(Shape(0).x.data(), vertices);  // moved, not copied
  EXPECT_EQ(Shape(0).filled, 1);
  EXPECT_EQ(Shape(0).pointSizeScale, 1.0);
  EXPECT_EQ(Shape(0).highlighted, 1);
}

TEST_F(ShapeLayerLoaderTest, AFileThatCannotBeLoadedIsReportedAndChangesNothing) {
  ASSERT_EQ(project.LoadShapeFileLayer(PolygonLayer("good"), 0), 1);
  PolygonLayer("noshx");
  PolygonLayer("nodbf");
  std::filesystem::remove(folder.File("noshx.shx"));
  std::filesystem::remove(folder.File("nodbf.dbf"));
  PolygonLayer("bad");
  // Overwrites only the .shp and leaves its .shx and .dbf in place, so the load gets past the
  // missing-file messages and fails on the content.
  folder.Write("bad.shp", std::string(120, '\x7f'));
  // Compared again after the three refusals, so that a failed load which leaves a file open is
  // noticed.
  const int files = OpenFileCount();
  const std::pair<std::string, std::string> cases[] = {
      {"noshx", "ERROR: The file noshx.shx cannot be found!"},
      {"nodbf", "ERROR: The file nodbf.dbf cannot be found!"},
      {"bad", "ERROR: Failed to load Shape File!"}};
  for (const auto& [name, message] : cases) {
    platform.ExpectNotice();
    EXPECT_EQ(project.LoadShapeFileLayer(Shp(name), 1), 0) << name;
    ExpectRefusal(message);
    EXPECT_EQ(Layers().m_nShapeCount, 2) << name;
    EXPECT_EQ(Layers().m_nShapeLayers, 1) << name;
  }
  EXPECT_EQ(OpenFileCount(), files);
}

TEST_F(ShapeLayerLoaderTest, TheCapitalsOfOldToolsAreFound) {
  ASSERT_TRUE(WriteSimpleLayer(folder.File("old"), SHPT_POINT, {{{}, {1}, {2}, {0}, {0}}}));
  for (const char* part : {"shp", "shx", "dbf"}) {
    std::string upper = part;
    for (char& c : upper) c = static_cast<char>(std::toupper(c));
    std::filesystem::rename(folder.File("old.") + part, folder.File("OLD.") + upper);
  }
  ASSERT_EQ(project.LoadShapeFileLayer(folder.File("OLD.SHP"), 0), 1);
  EXPECT_EQ(Layers().m_nShapeCount, 1);
}

TEST_F(ShapeLayerLoaderTest, ALoadRecordsTheTransformItsShapesWereConvertedWith) {
  // With a scale of 2 and no turn, map (10, 4) becomes local (5, 2).
  settings->geoCos = 2.0;
  ASSERT_EQ(project.LoadShapeFileLayer(PointLayer("p"), 0), 1);
  EXPECT_DOUBLE_EQ(Shape(0).x[0], 5.0);
  EXPECT_EQ(Layers().m_dShapeCos, 2.0);
  // The image loader applying the same stored fit moves nothing a second time.
  project.ReTransformShapes();
  EXPECT_DOUBLE_EQ(Shape(0).x[0], 5.0);
  EXPECT_DOUBLE_EQ(Shape(0).y[0], 2.0);

  // A quarter turn about (10, 0): map (10, 4) is local (4, 0).
  settings->geoCos = 0.0;
  settings->geoSin = 1.0;
  settings->geoX0 = 10.0;
  // The stored (5, 2) has to go back to map (10, 4) under the recorded transform before the new
  // one applies. Turning (5, 2) directly would give (2, 5) instead of (4, 0).
  project.ReTransformShapes();
  EXPECT_NEAR(Shape(0).x[0], 4.0, 1e-12);
  EXPECT_NEAR(Shape(0).y[0], 0.0, 1e-12);
  EXPECT_NEAR(Shape(0).bounds[0], 4.0, 1e-12);
  EXPECT_EQ(Layers().m_dShapeSin, 1.0);

  // A layer appended under yet another transform brings the earlier ones into its frame.
  settings->geoCos = 1.0;
  settings->geoSin = 0.0;
  settings->geoX0 = 0.0;
  // Both points come from map (10, 4), and the transform is now the identity. The earlier one must
  // go from (4, 0) back to (10, 4), or the two layers would lie in different frames.
  ASSERT_EQ(project.LoadShapeFileLayer(PointLayer("q"), 1), 1);
  EXPECT_NEAR(Shape(0).x[0], 10.0, 1e-12);
  EXPECT_NEAR(Shape(0).y[0], 4.0, 1e-12);
  EXPECT_DOUBLE_EQ(Shape(1).x[0], 10.0);
  EXPECT_EQ(Layers().m_dShapeCos, 1.0);
}

TEST_F(ShapeLayerLoaderTest, LayerBoundsAreThoseOfTheFileLoadedLast) {
  ASSERT_EQ(project.LoadShapeFileLayer(PolygonLayer("a"), 0), 1);
  ASSERT_EQ(project.LoadShapeFileLayer(PolygonLayer("b", 20), 1), 1);
  // Layer a spans x from 0 to 10 and layer b from 20 to 30. Bounds over both layers would start at
  // 0, so 20 shows that only the last file counts.
  EXPECT_DOUBLE_EQ(Layers().m_dShapeXMin, 20.0);
  EXPECT_DOUBLE_EQ(Layers().m_dShapeXMax, 30.0);
  EXPECT_DOUBLE_EQ(Layers().m_dShapeYMax, 10.0);
}

}  // namespace
