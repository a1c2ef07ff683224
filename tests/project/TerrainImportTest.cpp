/*
 * Checks the readers that bring scatter points, measured cross sections and elevation grids into a
 * case, and the writer that turns a grid into a small bounding mesh. A test writes a text file
 * into the temporary folder, loads it through the project and looks at the point set or the
 * elevation block it left. Positions in the files are map coordinates and are turned into model
 * coordinates with the global settings on the way in. A refused file returns 0, shows a notice and
 * must leave earlier data untouched, so many tests load a good file first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "MeshFileFixture.h"

namespace {

// Shared by the refusals of a bad file; a transform without an inverse has a text of its own.
const char* const kRefusal = "File cannot be loaded!";
const char* const kRefusalCaption = "QOVA_MESH-Error";

class TerrainImport : public MeshFileTest {
 protected:
  // Looked up again on each call, so a test sees the set that is in place after the latest load
  // and holds no pointer from before it.
  CScatterPointSet* Points() { return Case().GetScatterPointSetById(0); }
  // Looks at the latest message only, so it can be used repeatedly on one platform, unlike a check
  // that counts messages. The text in what names the failing case.
  void ExpectRefusal(const std::string& what) {
    ASSERT_FALSE(platform.Messages().empty()) << what;
    EXPECT_EQ(platform.Messages().back().text, kRefusal) << what;
    EXPECT_EQ(platform.Messages().back().caption, kRefusalCaption) << what;
    EXPECT_EQ(platform.Messages().back().icon, MessageIcon::Exclamation) << what;
  }
};

// The file is a count followed by x, y and z for each point. Spaces, tabs and line breaks separate
// values alike, so the third point may be split over two lines. A code is the zero-based place in
// the file: the third point has code 2.
TEST_F(TerrainImport, ScatterPointsKeepTheirOrderAsCodes) {
  folder.Write("a.mesh_xyz", "3\n10 20 1.5\n11\t21\t2.5\n12 22\n3.5\n");
  ASSERT_EQ(project.LoadScatterPoints(folder.File("a.mesh_xyz")), 1);
  CScatterPointSet* set = Points();
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->GetName(), "Scatter Points");
  ASSERT_EQ(set->pointCount, 3);
  EXPECT_DOUBLE_EQ(set->points[1].x, 11.0);
  EXPECT_DOUBLE_EQ(set->points[2].y, 22.0);
  EXPECT_DOUBLE_EQ(set->points[2].z, 3.5);
  EXPECT_EQ(set->points[2].code, 2);
  EXPECT_EQ(platform.ProgressBars().back().caption, "Loading Database...");
  EXPECT_EQ(platform.ProgressBars().back().steps, 3);
}

// The offset from the origin is (0, 1). With cosine 0 and sine 1 the inverse gives x = 0 * 0 + 1 *
// 1 = 1 and y = 1 * 0 - 0 * 1 = 0; z is not turned.
TEST_F(TerrainImport, MapCoordinatesAreTurnedIntoTheModel) {
  settings.geoCos = 0.0;  // a quarter turn about (10, 20)
  settings.geoSin = 1.0;
  settings.geoX0 = 10.0;
  settings.geoY0 = 20.0;
  folder.Write("a.mesh_xyz", "1\n10 21 4\n");
  ASSERT_EQ(project.LoadScatterPoints(folder.File("a.mesh_xyz")), 1);
  EXPECT_NEAR(Points()->points[0].x, 1.0, 1e-12);
  EXPECT_NEAR(Points()->points[0].y, 0.0, 1e-12);
  EXPECT_DOUBLE_EQ(Points()->points[0].z, 4.0);
}

// The inverse divides by the sum of the squares of cosine and sine, which is 0 here. The first
// load runs before the settings are spoiled, so there is an earlier set that must survive.
TEST_F(TerrainImport, TransformWithoutInverseIsRefused) {
  folder.Write("a.mesh_xyz", "1\n10 21 4\n");
  ASSERT_EQ(project.LoadScatterPoints(folder.File("a.mesh_xyz")), 1);
  settings.geoCos = 0.0;
  settings.geoSin = 0.0;
  folder.Write("b.mesh_xyz", "2\n1 1 1\n2 2 2\n");
  folder.Write("b.asc", "ncols 1\nnrows 1\nx 0\ny 0\nc 1\nn -9999\n5\n");
  // Both readers must refuse with the same text, the points first and the grid second.
  for (int reader = 0; reader < 2; ++reader) {
    platform.ExpectNotice();
    const int result = reader == 0 ? project.LoadScatterPoints(folder.File("b.mesh_xyz"))
                                   : project.LoadDemAsciiGrid(folder.File("b.asc"));
    EXPECT_EQ(result, 0);
    EXPECT_EQ(platform.Messages().back().text,
              "The map transform cannot be inverted: its cosine and sine are both 0.");
  }
  EXPECT_EQ(Points()->pointCount, 1);
  // Elevation grids are kept as the mesh block with id 1000, and none may appear here.
  EXPECT_EQ(Case().GetMeshBlockById(1000), nullptr);
}

TEST_F(TerrainImport, BadScatterFilesLeaveTheEarlierPoints) {
  folder.Write("a.mesh_xyz", "1\n10 21 4\n");
  ASSERT_EQ(project.LoadScatterPoints(folder.File("a.mesh_xyz")), 1);
  // These are a negative count, a count above the points present, a huge count with one point, an
  // empty file and a value that is no number. The count of 2000000000 still fits a 32-bit int, so
  // it has to be refused on other grounds than overflow.
  const char* const bad[] = {"-1\n", "5\n1 1 1\n2 2 2\n3 3 3\n", "2000000000\n1 1 1\n", "",
                             "2\n1 1 1\n2 x 2\n"};
  for (const char* text : bad) {
    folder.Write("bad.mesh_xyz", text);
    platform.ExpectNotice();
    EXPECT_EQ(project.LoadScatterPoints(folder.File("bad.mesh_xyz")), 0) << text;
    ExpectRefusal(text);
    EXPECT_EQ(Points()->pointCount, 1) << text;
  }
  platform.ExpectNotice();
  // A file that does not exist is refused with the same notice as an unreadable one.
  EXPECT_EQ(project.LoadScatterPoints(folder.File("missing.mesh_xyz")), 0);
  ExpectRefusal("missing");
}

// Section 1 with three points, section 2 with four; the dir field only in the three-field form.
std::string TwoSections(bool withDirection, const std::string& firstId = "1",
                        const std::string& firstCount = "3") {
  // The direction is appended to the section header as a third field, with 0 for the first section
  // and 1 for the second, so the two run in opposite senses. The parameters let a test spoil the
  // first header alone.
  const std::string dir0 = withDirection ? " 0" : "", dir1 = withDirection ? " 1" : "";
  return "2\n" + firstId + " " + firstCount + dir0 +
         "\n0 0 1\n1 0 2\n2 0 3\n"
         "2 4" +
         dir1 + "\n0 5 4\n1 5 5\n2 5 6\n3 5 7\n";
}

// The set holds the points of both sections in one run, 3 + 4 = 7 with codes 0..6, and each line
// holds its own copy with codes starting again at 0. Point 3 of the set is therefore point 0 of
// the second line.
TEST_F(TerrainImport, MeasuredSectionsFillTheSetAndTheirLines) {
  folder.Write("a.mesh_mcs", TwoSections(false));
  ASSERT_EQ(project.LoadMeasuredCrossSections(folder.File("a.mesh_mcs")), 1);
  CScatterPointSet* set = Points();
  ASSERT_EQ(set->pointCount, 7);
  ASSERT_EQ(set->lineCount, 2);
  ASSERT_EQ(set->lines[0].pointCount, 3);
  ASSERT_EQ(set->lines[1].pointCount, 4);
  EXPECT_EQ(set->points[6].code, 6);
  EXPECT_DOUBLE_EQ(set->points[3].z, 4.0);
  EXPECT_EQ(set->lines[1].points[3].code, 3);
  EXPECT_DOUBLE_EQ(set->lines[1].points[0].x, 0.0);
  EXPECT_EQ(platform.ProgressBars().back().caption, "Loading...");
  // One step per section, not per point.
  EXPECT_EQ(platform.ProgressBars().back().steps, 2);
}

// The second section has another direction than the first, so its x values 0, 1, 2, 3 are stored
// as 3, 2, 1, 0, in the line and in the set alike. Codes follow the stored order, so they still
// rise from 0 after the reversal.
TEST_F(TerrainImport, SectionAgainstTheFirstDirectionIsStoredReversed) {
  folder.Write("a.mesh_mcs", TwoSections(true));
  ASSERT_EQ(project.LoadMeasuredCrossSections(folder.File("a.mesh_mcs")), 1);
  CScatterPointSet* set = Points();
  const CCrossSectionLine& second = set->lines[1];
  ASSERT_EQ(second.pointCount, 4);
  EXPECT_DOUBLE_EQ(second.points[0].x, 3.0);
  EXPECT_EQ(second.points[0].code, 0);
  EXPECT_DOUBLE_EQ(set->points[3].x, 3.0);
  EXPECT_DOUBLE_EQ(set->points[6].x, 0.0);
  EXPECT_EQ(set->points[6].code, 6);
  EXPECT_DOUBLE_EQ(set->lines[0].points[2].x, 2.0);  // the first keeps its order
}

// The line drops a point that repeats the one before it, while the set keeps all three. The code
// in the line is the place in the section as read, so the line's second point has code 2, not 1.
TEST_F(TerrainImport, RepeatedPointIsOnceInItsLineAndTwiceInTheSet) {
  folder.Write("a.mesh_mcs", "1\n1 3\n0 0 1\n0 0 1\n2 0 3\n");
  ASSERT_EQ(project.LoadMeasuredCrossSections(folder.File("a.mesh_mcs")), 1);
  EXPECT_EQ(Points()->pointCount, 3);
  ASSERT_EQ(Points()->lines[0].pointCount, 2);
  EXPECT_EQ(Points()->lines[0].points[1].code, 2);
}

// A count of 0 is a valid file and replaces the earlier points with nothing. The header after it
// announces three points that do not follow, and the load still succeeds.
TEST_F(TerrainImport, NoSectionsLeaveAnEmptySet) {
  folder.Write("a.mesh_xyz", "1\n10 21 4\n");
  ASSERT_EQ(project.LoadScatterPoints(folder.File("a.mesh_xyz")), 1);
  folder.Write("a.mesh_mcs", "0\n1 3\n");
  ASSERT_EQ(project.LoadMeasuredCrossSections(folder.File("a.mesh_mcs")), 1);
  EXPECT_EQ(Points()->pointCount, 0);
  EXPECT_EQ(Points()->lineCount, 0);
}

TEST_F(TerrainImport, BadSectionFilesAreRefusedAndLeaveTheEarlierSet) {
  folder.Write("a.mesh_xyz", "1\n10 21 4\n");
  ASSERT_EQ(project.LoadScatterPoints(folder.File("a.mesh_xyz")), 1);
  // The cases include a negative point count and the section id 1000001, which is refused although
  // the same text with id 1 loads.
  const std::string bad[] = {
      TwoSections(false, "1", "-1"),
      TwoSections(false, "1000001"),
      TwoSections(true, "1", "5"),  // more points than the file holds
      "2\n1 3 0 7\n0 0 1\n",        // a first header of four fields
      "-3\n1 3\n",
      "",
  };
  for (const std::string& text : bad) {
    folder.Write("bad.mesh_mcs", text);
    platform.ExpectNotice();
    EXPECT_EQ(project.LoadMeasuredCrossSections(folder.File("bad.mesh_mcs")), 0) << text;
    ExpectRefusal(text);
    EXPECT_EQ(Points()->pointCount, 1) << text;
    // The earlier set came from scatter points and so has no lines; a count above 0 would mean
    // that part of a refused file got in.
    EXPECT_EQ(Points()->lineCount, 0) << text;
  }
}

// Six header values, then one text line per grid row from north to south. The corner is the lower
// left one, so the last row lies at y 200 and the first at 200 + 2 * 10 = 220.
const char* const kFourByThree =
    "ncols         4\n"
    "nrows 3\n"
    "xllcorner     100\n"
    "yllcorner     200\n"
    "cellsize      10\n"
    "NODATA_value  -9999\n"
    "5 6 7 8\n"
    "6 -9999 8 9\n"
    "7 8 9 6\n";

TEST_F(TerrainImport, ElevationGridBecomesTheDemBlock) {
  folder.Write("dem.asc", kFourByThree);
  ASSERT_EQ(project.LoadDemAsciiGrid(folder.File("dem.asc")), 1);
  CMeshBlock* dem = Case().GetMeshBlockById(1000);
  ASSERT_NE(dem, nullptr);
  EXPECT_EQ(dem->GetName(), "DEM");
  EXPECT_EQ(dem->ni, 4);
  EXPECT_EQ(dem->nj, 3);
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 4; ++i) {
      // Border nodes carry the code -20000 and inner ones 0. In a grid of 4 by 3 that leaves just
      // nodes 1 and 2 of the middle row as inner nodes.
      const bool inside = (j == 1 && (i == 1 || i == 2));
      EXPECT_EQ(dem->Node(i, j).code, inside ? 0 : -20000) << i << "," << j;
    }
  EXPECT_DOUBLE_EQ(dem->Node(0, 0).x, 100.0);
  // Row 0 of the block is the first text line, so y falls as j rises: 220 at j 0 and 200 at j 2.
  EXPECT_DOUBLE_EQ(dem->Node(0, 0).y, 220.0);
  EXPECT_DOUBLE_EQ(dem->Node(0, 0).z, 5.0);
  EXPECT_DOUBLE_EQ(dem->Node(3, 2).y, 200.0);
  EXPECT_DOUBLE_EQ(dem->Node(1, 1).z, -9999.0);  // stored like any value
  EXPECT_GT(dem->cellCount, 0);
  EXPECT_EQ(platform.ProgressBars().back().caption, "Loading DEM...");
  EXPECT_EQ(platform.ProgressBars().back().steps, 3);

  // A header of bare numbers reads the same; a second grid replaces the first.
  std::string bare = kFourByThree;
  // The text up to the first line break becomes a plain 4; the other header lines keep their
  // names.
  bare.replace(0, bare.find('\n'), "4");
  folder.Write("bare.asc", bare);
  ASSERT_EQ(project.LoadDemAsciiGrid(folder.File("bare.asc")), 1);
  EXPECT_EQ(Case().GetMeshBlockById(1000)->ni, 4);
  // The block count stays at 1 because the new grid takes the place of the old one under the same
  // id.
  EXPECT_EQ(Case().GetMeshBlockCount(), 1);
}

TEST_F(TerrainImport, BadGridsLeaveTheEarlierDem) {
  folder.Write("dem.asc", kFourByThree);
  ASSERT_EQ(project.LoadDemAsciiGrid(folder.File("dem.asc")), 1);
  std::string shortGrid = kFourByThree;
  // Cutting four characters removes the last two values and the line break, which leaves ten of
  // the twelve values the header promises.
  shortGrid.resize(shortGrid.size() - 4);
  // The last grid announces 100000 * 100000 values, which is 10^10 and beyond a 32-bit int, but
  // holds three. The size has to be checked without overflowing.
  const std::string bad[] = {shortGrid, "ncols -4\nnrows 3\na 0\nb 0\nc 1\nd 0\n",
                             "ncols 100000\nnrows 100000\na 0\nb 0\nc 1\nd 0\n1 2 3\n"};
  for (const std::string& text : bad) {
    folder.Write("bad.asc", text);
    platform.ExpectNotice();
    EXPECT_EQ(project.LoadDemAsciiGrid(folder.File("bad.asc")), 0) << text;
    ExpectRefusal(text);
    EXPECT_EQ(Case().GetMeshBlockById(1000)->nj, 3);
  }
}

// The result is a mesh of 2 by 2 nodes on the grid's extents: x from 100 to 100 + 3 * 10 = 130,
// and y from 220 down to 200. The smallest value, 5, goes to the nodes at y 220 and the largest,
// 9, to those at y 200. The no-data value -9999 must be skipped, or it would become the minimum.
TEST_F(TerrainImport, BoundingMeshSpansTheGridValues) {
  folder.Write("dem.asc", kFourByThree);
  ASSERT_EQ(CProject::WriteDemBoundingMesh(folder.File("dem.geo"), folder.File("dem.asc")), 1);
  EXPECT_EQ(CTempFolder::Read(folder.File("dem.geo")),
            "2\t2\n"
            "100.00000000\t220.00000000\t1.00000000\t5.00000000\t-20000\t0.02500000\n"
            "100.00000000\t200.00000000\t1.00000000\t9.00000000\t-20000\t0.02500000\n"
            "130.00000000\t220.00000000\t1.00000000\t5.00000000\t-20000\t0.02500000\n"
            "130.00000000\t200.00000000\t1.00000000\t9.00000000\t-20000\t0.02500000\n");
  EXPECT_EQ(platform.ProgressBars().back().caption, "Initializing...");
}

// All four values equal the no-data value -1, so nothing narrows the extents. They keep the start
// values of the search, 1e20 for the least x and -1e20 for the greatest y, and the file is still
// written.
TEST_F(TerrainImport, BoundingMeshOfAnEmptyGridKeepsTheStartExtents) {
  folder.Write("dem.asc", "4\n1\n0\n0\n1\n-1\n-1 -1 -1 -1\n");
  ASSERT_EQ(CProject::WriteDemBoundingMesh(folder.File("dem.geo"), folder.File("dem.asc")), 1);
  const std::string text = CTempFolder::Read(folder.File("dem.geo"));
  const std::string start =
      "2\t2\n100000000000000000000.00000000\t-100000000000000000000.00000000\t";
  // Only the beginning is compared: the size line and the first node's x and y.
  EXPECT_EQ(text.substr(0, start.size()), start);
}

// The question comes up because the target file exists. No returns 0 and keeps the old content,
// Yes overwrites it. The answer has to be queued before the call, which asks while it runs.
TEST_F(TerrainImport, BoundingMeshAsksBeforeReplacingAGeometryFile) {
  folder.Write("dem.asc", kFourByThree);
  folder.Write("dem.geo", "old");
  platform.QueueAnswer(MessageAnswer::No);
  EXPECT_EQ(CProject::WriteDemBoundingMesh(folder.File("dem.geo"), folder.File("dem.asc")), 0);
  EXPECT_EQ(CTempFolder::Read(folder.File("dem.geo")), "old");
  EXPECT_EQ(platform.Messages().back().caption, "QOVA_GUI-Question");
  EXPECT_EQ(platform.Messages().back().buttons, MessageButtons::YesNo);
  platform.QueueAnswer(MessageAnswer::Yes);
  EXPECT_EQ(CProject::WriteDemBoundingMesh(folder.File("dem.geo"), folder.File("dem.asc")), 1);
  EXPECT_EQ(CTempFolder::Read(folder.File("dem.geo")).substr(0, 4), "2\t2\n");
}

// Cosine and sine both non-zero and a scale of 2 (D = 4), the origin off the axes: every term
// of the inverse shows. The map point (16.8, -17.6) is the model point (3, -2).
TEST_F(TerrainImport, EveryReaderTurnsMapPointsWithTheInverseTransform) {
  // The offset of the map point from the origin is (6.8, 2.4). The inverse gives x = (6.8 * 1.2 +
  // 2.4 * 1.6) / 4 = 3 and y = (2.4 * 1.2 - 6.8 * 1.6) / 4 = -2. A missing division or a swapped
  // sign would change one of them.
  settings.geoCos = 1.2;
  settings.geoSin = 1.6;
  settings.geoX0 = 10.0;
  settings.geoY0 = -20.0;
  const auto expectNear = [](double x, double y, double modelX, double modelY) {
    EXPECT_NEAR(x, modelX, 1e-12);
    EXPECT_NEAR(y, modelY, 1e-12);
  };

  folder.Write("a.mesh_xyz", "1\n16.8 -17.6 4\n");
  ASSERT_EQ(project.LoadScatterPoints(folder.File("a.mesh_xyz")), 1);
  expectNear(Points()->points[0].x, Points()->points[0].y, 3.0, -2.0);
  EXPECT_DOUBLE_EQ(Points()->points[0].z, 4.0);

  // The second map point used here, (17.8, -18.6), has the offset (7.8, 1.4) and comes out as
  // (2.9, -2.7).
  folder.Write("a.mesh_mcs", "1\n1 2\n17.8 -18.6 1\n16.8 -17.6 2\n");
  ASSERT_EQ(project.LoadMeasuredCrossSections(folder.File("a.mesh_mcs")), 1);
  expectNear(Points()->points[0].x, Points()->points[0].y, 2.9, -2.7);
  expectNear(Points()->lines[0].points[1].x, Points()->lines[0].points[1].y, 3.0, -2.0);

  // With the corner at y -18.6 and a cell size of 1, the first of the two rows lies at y -17.6.
  // The nodes get their map position first and are turned afterwards, so node (0, 0) lands on the
  // same model point as in the other readers.
  folder.Write("dem.asc", "ncols 2\nnrows 2\nx 16.8\ny -18.6\nc 1\nn -9999\n1 2\n3 4\n");
  ASSERT_EQ(project.LoadDemAsciiGrid(folder.File("dem.asc")), 1);
  const CMeshBlock* dem = Case().GetMeshBlockById(1000);
  expectNear(dem->Node(0, 0).x, dem->Node(0, 0).y, 3.0, -2.0);  // (16.8, -17.6)
  expectNear(dem->Node(1, 1).x, dem->Node(1, 1).y, 2.9, -2.7);  // (17.8, -18.6)
  EXPECT_DOUBLE_EQ(dem->Node(1, 1).z, 4.0);
}

// A 10-byte grid of 0 columns and 718 million rows: refused at once, with no progress bar
// stepped row by row and no block made.
TEST_F(TerrainImport, GridWithoutValuesIsRefusedAndLeavesTheEarlierDem) {
  folder.Write("dem.asc", kFourByThree);
  ASSERT_EQ(project.LoadDemAsciiGrid(folder.File("dem.asc")), 1);
  // Counted after the good load, so the comparison at the end covers the reader and the bounding
  // mesh writer together.
  const std::size_t bars = platform.ProgressBars().size();
  folder.Write("river.asc", "\n718214748");
  platform.ExpectNotice();
  EXPECT_EQ(project.LoadDemAsciiGrid(folder.File("river.asc")), 0);
  ExpectRefusal("load");
  EXPECT_EQ(Case().GetMeshBlockById(1000)->ni, 4);
  platform.ExpectNotice();
  EXPECT_EQ(CProject::WriteDemBoundingMesh(folder.File("river.geo"), folder.File("river.asc")), 0);
  ExpectRefusal("bounding mesh");
  // The writer has to refuse before it creates its output file.
  EXPECT_FALSE(std::filesystem::exists(folder.File("river.geo")));
  EXPECT_EQ(platform.ProgressBars().size(), bars);
}

// With one row, each node lies on the border, so each has the block's special code. A cell needs
// two rows of nodes, so there are none. The last x is 0 + 2 * 2 = 4.
TEST_F(TerrainImport, SingleRowGridIsABlockOfBorderNodes) {
  folder.Write("row.asc", "ncols 3\nnrows 1\nx 0\ny 0\nc 2\nn -1\n1 2 3\n");
  ASSERT_EQ(project.LoadDemAsciiGrid(folder.File("row.asc")), 1);
  const CMeshBlock* dem = Case().GetMeshBlockById(1000);
  ASSERT_EQ(dem->ni, 3);
  ASSERT_EQ(dem->nj, 1);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(dem->Node(i, 0).code, dem->specialCode) << i;
  EXPECT_DOUBLE_EQ(dem->Node(2, 0).x, 4.0);
  EXPECT_EQ(dem->cellCount, 0);
}

}  // namespace
