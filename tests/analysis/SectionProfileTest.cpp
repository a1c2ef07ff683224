// The points of the XY plot's sections and series files, over a 3 x 2 mesh whose J steps are
// slanted (3-4-5) and whose I steps differ, so that node numbers and distances part.

#include "analysis/SectionProfile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "TempFolder.h"
#include "analysis/PlotSeriesFile.h"
#include "model/CrossSectionLine.h"
#include "model/MeshBlock.h"

namespace {

class SectionProfileTest : public testing::Test {
 protected:
  SectionProfileTest() {
    mesh.SetUp("Mesh", 0, 3, 2, 1);
    CMeshNodeEdit nodes = mesh.EditNodes();
    const double xs[3] = {0.0, 6.0, 14.0};
    for (int j = 0; j < 2; ++j)
      for (int i = 0; i < 3; ++i) nodes[j * 3 + i].Set(xs[i] + 3.0 * j, 4.0 * j, 0.0, 0);
  }

  CMeshBlock mesh;
  // 10 j + i
  std::vector<double> values{0, 1, 2, 10, 11, 12};
};

TEST_F(SectionProfileTest, LinesGiveTheirValuesAgainstNodeNumbersOrRunningDistances) {
  SectionPoints points;
  ASSERT_TRUE(MeshSectionPoints(mesh, values.data(), values.size(), 0, 3, false, points));
  EXPECT_EQ(points.x, (std::vector<double>{0, 1}));
  EXPECT_EQ(points.y, (std::vector<double>{2, 12}));
  ASSERT_TRUE(MeshSectionPoints(mesh, values.data(), values.size(), 0, 3, true, points));
  EXPECT_EQ(points.x, (std::vector<double>{0, 5}));
  ASSERT_TRUE(MeshSectionPoints(mesh, values.data(), values.size(), 1, 2, true, points));
  EXPECT_EQ(points.x, (std::vector<double>{0, 6, 14}));
  EXPECT_EQ(points.y, (std::vector<double>{10, 11, 12}));
}

TEST_F(SectionProfileTest, LinesOutsideTheMeshOrValuesOfAnotherSizeGiveNothing) {
  SectionPoints points;
  EXPECT_FALSE(MeshSectionPoints(mesh, values.data(), values.size(), 0, 4, false, points));
  EXPECT_FALSE(MeshSectionPoints(mesh, values.data(), values.size(), 1, 0, false, points));
  EXPECT_FALSE(MeshSectionPoints(mesh, values.data(), 5, 0, 1, false, points));
  EXPECT_FALSE(MeshSectionPoints(mesh, nullptr, 6, 0, 1, false, points));
  EXPECT_FALSE(MeshSectionPoints(mesh, values.data(), values.size(), 2, 1, false, points));
  EXPECT_EQ(points.Count(), 0);
  // HoldToLines brings a line number into 1 to the count. With a count of 0 it still gives 1, so
  // its result alone does not prove that such a line exists.
  EXPECT_EQ(HoldToLines(9, 3), 3);
  EXPECT_EQ(HoldToLines(0, 3), 1);
  EXPECT_EQ(HoldToLines(2, 0), 1);
}

TEST_F(SectionProfileTest, PointsHandedOneByOneComeInOrderAndNotAtAllOffTheMesh) {
  std::vector<int> numbers;
  std::vector<double> xs, ys;
  const auto keep = [&](int p, double x, double y) {
    numbers.push_back(p);
    xs.push_back(x);
    ys.push_back(y);
  };
  ASSERT_TRUE(ForEachMeshSectionPoint(mesh, values.data(), values.size(), 0, 2, true, keep));
  EXPECT_EQ(numbers, (std::vector<int>{0, 1}));
  EXPECT_EQ(xs, (std::vector<double>{0, 5}));
  EXPECT_EQ(ys, (std::vector<double>{1, 11}));
  numbers.clear();
  // Refused calls must not reach the callback even once. Seven values for six nodes are refused as
  // well: the size has to match, not merely suffice.
  EXPECT_FALSE(ForEachMeshSectionPoint(mesh, values.data(), values.size(), 1, 3, false, keep));
  EXPECT_FALSE(ForEachMeshSectionPoint(mesh, values.data(), 7, 0, 1, false, keep));
  EXPECT_TRUE(numbers.empty());
}

TEST(SectionRange, TheComparisonRangeIsRoundedOutwardToWholeNumbers) {
  struct Case {
    double min, max, low, high;
  };
  const Case cases[] = {
      {96.2, 101.815, 95.0, 103.0},  // truncation would cut the top bank point off at 102
      {-3.5, -1.25, -4.0, -1.0},     // below zero down is away from zero
      {10.0, 10.0, 10.0, 10.0},
  };
  for (const Case& c : cases) {
    double low = 0.0, high = 0.0;
    OutwardWholeRange(c.min, c.max, low, high);
    EXPECT_EQ(low, c.low) << c.min;
    EXPECT_EQ(high, c.high) << c.max;
  }
}

TEST(MeasuredSection, PointsStandAtTheirNumberOrTheirDistanceFromTheFirstPoint) {
  CCrossSectionLine measured, sampled;
  measured.AddPoint(1.0, 1.0, 5.0, 0);
  measured.AddPoint(4.0, 5.0, 3.0, 1);
  sampled.AddPoint(7.0, 9.0, 4.5, 0);
  EXPECT_EQ(MeasuredSectionPoints(measured, false).x, (std::vector<double>{0, 1}));
  EXPECT_EQ(MeasuredSectionPoints(measured, true).x, (std::vector<double>{0, 5}));
  EXPECT_EQ(MeasuredSectionPoints(measured, true).y, (std::vector<double>{5, 3}));
  // Distances start at the measured line's first point, not the sampled line's own: from (1, 1) to
  // (7, 9) is 6 and 8, which gives 10. Its own first point would give 0.
  EXPECT_EQ(DistancesFromFirstPoint(measured, sampled).x, (std::vector<double>{10}));
  EXPECT_EQ(DistancesFromFirstPoint(measured, sampled).y, (std::vector<double>{4.5}));
}

// The first line tells how many points follow, and further columns are ignored, so "900 120 1"
// gives (900, 120). If one counted line is missing or unreadable, the good lines before it are
// dropped too.
TEST(PlotSeriesFile, TakesTheFirstTwoNumbersOfEachCountedLineAndRefusesShortFiles) {
  CTempFolder folder;
  struct Case {
    const char* text;
    std::vector<double> x, y;
  };
  const Case cases[] = {
      {"3\n0 50 1\n900 120 1\n1800 60 1\n", {0, 900, 1800}, {50, 120, 60}},
      {"2\r\n0\t11.5\r\n\r\n1800\t12.25\r\n", {0, 1800}, {11.5, 12.25}},
      {"3\n0 50\n900 120\n", {}, {}},
      {"2\n0 50\n900 x\n", {}, {}},
      {"0\n", {}, {}},
      {"", {}, {}},
  };
  int n = 0;
  for (const Case& c : cases) {
    const std::string path = folder.File("series" + std::to_string(n++) + ".dhg");
    // The temporary stream closes at the end of this statement, so the text is on disk before it
    // is read. Binary mode keeps the \r\n pairs exactly as the case spells them.
    std::ofstream(path, std::ios::binary) << c.text;
    const SectionPoints points = ReadPlotSeriesFile(path);
    EXPECT_EQ(points.x, c.x) << c.text;
    EXPECT_EQ(points.y, c.y) << c.text;
  }
  EXPECT_EQ(ReadPlotSeriesFile(folder.File("missing.dhg")).Count(), 0);
}

}  // namespace
