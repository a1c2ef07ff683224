// The polyline extraction over a small turned mesh of rectangles with one dead node: where the
// samples lie, which are dropped, how the four corners weigh, the three columns that differ
// from the line extraction, the file's lines and its progress bar.

#include "analysis/PolylineExtraction.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "ProbeCase.h"
#include "TempFolder.h"
#include "TestPlatform.h"
#include "model/NodeList.h"

namespace {

using Table = std::vector<std::vector<double>>;

// A point of the mesh's index space: u along I, v along J (node (i, j) at u = i, v = j).
struct Place {
  double u;
  double v;
};

double X(Place p) { return 100.0 + 2.4 * p.u - 1.2 * p.v; }
double Y(Place p) { return 200.0 + 1.8 * p.u + 1.6 * p.v; }

// The data lines as numbers; the header line is checked apart.
Table ReadData(const std::string& path, std::string* header = nullptr) {
  Table table;
  std::istringstream lines(CTempFolder::Read(path));
  std::string line;
  std::getline(lines, line);
  if (header) *header = line;
  while (std::getline(lines, line)) {
    std::vector<double> values;
    std::istringstream fields(line);
    for (std::string field; std::getline(fields, field, '\t');)
      values.push_back(std::strtod(field.c_str(), nullptr));
    table.push_back(values);
  }
  return table;
}

class PolylineExtractionTest : public testing::Test {
 protected:
  PolylineExtractionTest() : probeCase("river") {}

  // Poly_0, Poly_1, ... added as the probe adds them, each with its points before it.
  void AddPoint(Place p, int pointsBetween) {
    const int number = list.GetCount();
    const std::string name = "Poly_" + std::to_string(number);
    list.AddNamedNode(name, number);
    list.GetNamedNode(name, number)->SetXYZ(X(p), Y(p), 0.0);
    list.GetNamedNode(name, number)->SetId(pointsBetween);
  }

  PolylineExtraction Request(int source) const {
    PolylineExtraction request;
    request.mesh = probeCase.mesh;
    request.dataSet = probeCase.data;
    request.transform = {0.6, 0.8, 1000.0, -500.0};
    request.source = source;
    request.sizeClassCount = 2;
    request.vertices = PolylineVertices(list);
    return request;
  }

  Table Write(int source, std::string* header = nullptr) {
    const std::string path = folder.File("polyline.txt");
    EXPECT_TRUE(WritePolylineExtraction(path, Request(source)));
    return ReadData(path, header);
  }

  CTestPlatform platform;
  CTempFolder folder;
  CProbeCase probeCase;
  CNodeList list;
};

TEST(PolylineWeights, TheCornersWeighByTheInverseOfTheirDistancesAndSumToOne) {
  const std::vector<std::pair<std::array<double, 4>, std::array<double, 4>>> cases = {
      {{1.0, 1.0, 1.0, 1.0}, {0.25, 0.25, 0.25, 0.25}},
      // w_i = (1 / d_i) / (1 + 1/2 + 1/3 + 1/4)
      {{1.0, 2.0, 3.0, 4.0}, {0.48, 0.24, 0.16, 0.12}},
      {{0.5, 4.0, 4.0, 0.5}, {4.0 / 9, 0.5 / 9, 0.5 / 9, 4.0 / 9}},
  };
  for (const auto& [distances, expected] : cases) {
    const std::array<double, 4> weights = InverseDistanceWeights(distances);
    for (std::size_t c = 0; c < 4; ++c) EXPECT_NEAR(weights[c], expected[c], 1e-12);
  }
}

TEST_F(PolylineExtractionTest, TheVerticesAreThePolyPointsInNumberOrderUpToTheFirstMissing) {
  AddPoint({0.5, 0.5}, 0);
  AddPoint({1.5, 0.5}, 3);
  AddPoint({2.5, 0.5}, -2);
  list.AddNamedNode("Poly_4", 4);  // Poly_3 is missing: the polyline ends before it
  const CNodePoint* head = list.GetHead();
  const std::vector<PolylineVertex> vertices = PolylineVertices(list);
  ASSERT_EQ(vertices.size(), 3u);
  EXPECT_DOUBLE_EQ(vertices[1].x, X({1.5, 0.5}));
  EXPECT_DOUBLE_EQ(vertices[1].y, Y({1.5, 0.5}));
  EXPECT_EQ(vertices[1].pointsBetween, 3);
  EXPECT_EQ(vertices[2].pointsBetween, 0) << "no fewer than none";
  EXPECT_EQ(list.GetHead(), head) << "reading the points leaves the drawn order alone";
}

TEST_F(PolylineExtractionTest, TwoPointsWithNothingBetweenGiveOneLineEach) {
  AddPoint({0.5, 0.5}, 0);
  AddPoint({2.25, 0.75}, 0);
  std::string header;
  const Table table = Write(kInitialConditionsSource, &header);
  EXPECT_EQ(header,
            "X_Coordinate_(m)\tY_Coordinate_(m)\tIni_Bed_Elevation_(m)\tIni_Water_Surface_(m)\t"
            "Bed_Roughness");
  ASSERT_EQ(table.size(), 2u);
  const double x = X({2.25, 0.75}), y = Y({2.25, 0.75});
  EXPECT_NEAR(table[1][0], 0.6 * x - 0.8 * y + 1000.0, 1e-6);
  EXPECT_NEAR(table[1][1], 0.8 * x + 0.6 * y - 500.0, 1e-6);
}

TEST_F(PolylineExtractionTest, CountsThreeAndOneGiveEightLinesWithTheMiddleVertexTwice) {
  AddPoint({0.25, 0.3}, 0);
  AddPoint({2.5, 0.4}, 3);
  AddPoint({2.6, 1.7}, 1);
  const Table table = Write(kInitialConditionsSource);
  ASSERT_EQ(table.size(), 8u);
  EXPECT_EQ(table[4], table[5]) << "lines 6 and 7 of the file";
  EXPECT_NE(table[3], table[4]);
  EXPECT_EQ(platform.ProgressBars().size(), 1u);
  const ProgressRecord& progress = platform.ProgressBars()[0];
  EXPECT_EQ(progress.caption, "Saving polyline data...");
  EXPECT_EQ(progress.widthPercent, 95);
  EXPECT_EQ(progress.rangeMax, 2);
  EXPECT_EQ(progress.steps, 2);
  EXPECT_TRUE(progress.ended);
}

// From node (0, 0) to node (2, 1) with three points between: the ends are nodes and the middle
// sample lies on the side between two cells; the other two lie inside cells.
TEST_F(PolylineExtractionTest, SamplesOnNodesAndCellSidesAreDropped) {
  AddPoint({0.0, 0.0}, 0);
  AddPoint({2.0, 1.0}, 3);
  const Table table = Write(kInitialConditionsSource);
  ASSERT_EQ(table.size(), 2u);
  const double x = X({0.5, 0.25}), y = Y({0.5, 0.25});
  EXPECT_NEAR(table[0][0], 0.6 * x - 0.8 * y + 1000.0, 1e-6);
}

// The line leaves the mesh at I = 4 and crosses the cells the dead node takes away.
TEST_F(PolylineExtractionTest, APolylineThatLeavesTheMeshWritesTheSamplesInsideOnly) {
  AddPoint({0.5, 0.5}, 0);
  AddPoint({5.5, 0.5}, 4);
  AddPoint({0.5, 1.5}, 0);
  const Table table = Write(kInitialConditionsSource);
  ASSERT_EQ(table.size(), 3u);  // u = 0.5, 1.5, 2.5
  const double x = X({2.5, 0.5}), y = Y({2.5, 0.5});
  EXPECT_NEAR(table[2][0], 0.6 * x - 0.8 * y + 1000.0, 1e-6);
}

// The middles of cells (0, 0) and (2, 1): all four distances equal.
TEST_F(PolylineExtractionTest, ACellMiddleGetsThePlainMeanOfItsFourCorners) {
  probeCase.AddVariable("Initial Water Surface", 20.0);
  probeCase.AddVariable("Bed Roughness", 30.0);
  AddPoint({0.5, 0.5}, 0);
  AddPoint({2.5, 1.5}, 0);
  const Table table = Write(kInitialConditionsSource);
  ASSERT_EQ(table.size(), 2u);
  // Corners 0, 1, 5, 4 and 6, 7, 11, 10.
  EXPECT_NEAR(table[0][2], (10.0 + 10.5 + 10.25 + 9.75) / 4, 1e-7) << "the nodes' beds";
  EXPECT_NEAR(table[0][3], 20.0 + (0 + 1 + 5 + 4) / 400.0, 1e-7);
  EXPECT_NEAR(table[1][3], 20.0 + (6 + 7 + 11 + 10) / 400.0, 1e-7);
  EXPECT_NEAR(table[1][4], 30.0 + (6 + 7 + 11 + 10) / 400.0, 1e-7);
}

// Cell (2, 0), corners 2, 3, 7, 6: the water stands 0.4, 0.8 and 1.2 m above the initial bed at
// three of them and 2 m below it at node 7.
TEST_F(PolylineExtractionTest, ADryCornerAddsNoDepthRatherThanANegativeOne) {
  CVariable& bed = probeCase.AddVariable("Initial Bed Elevation", 5.0);
  CVariable& surface = probeCase.AddVariable("Water Surface", 0.0);
  const std::pair<int, double> depths[] = {{2, 0.4}, {3, 0.8}, {7, -2.0}, {6, 1.2}};
  for (const auto& [node, depth] : depths) surface.SetValue(node, bed.GetValue(node) + depth);
  AddPoint({2.5, 0.5}, 0);
  AddPoint({2.5, 0.5}, 0);
  const Table table = Write(kFlowResultsSource);
  ASSERT_EQ(table.size(), 2u);
  ASSERT_EQ(table[0].size(), 16u);
  EXPECT_NEAR(table[0][4], (0.4 + 0.8 + 1.2) / 4, 1e-7);
  EXPECT_NEAR(table[0][2], 5.0 + (2 + 3 + 7 + 6) / 400.0, 1e-7)
      << "the bed of a results source is the initial bed variable, not the nodes' z";
}

TEST_F(PolylineExtractionTest, WithoutInitialBedCompositionItsColumnsHoldZeros) {
  probeCase.AddField("Suspended Load Fractional Concentration", 40.0, 2);
  probeCase.AddField("Bed Load Fractional Transport Rate", 60.0, 2);
  probeCase.AddField("Final Bed Composition", 80.0, 2);
  AddPoint({0.5, 0.5}, 0);
  AddPoint({1.5, 0.5}, 0);
  std::string header;
  const Table table = Write(kSedimentResultsSource, &header);
  ASSERT_EQ(table.size(), 2u);
  // 8 fixed columns and 4 groups of 2 classes; the line's trailing TAB is checked on the header.
  ASSERT_EQ(table[0].size(), 8u + 8u);
  const double corners = (0 + 1 + 5 + 4) / 400.0;
  const double expected[] = {
      40.0 + corners, 50.0 + corners, 60.0 + corners, 70.0 + corners, 0.0, 0.0,
      80.0 + corners, 90.0 + corners};
  for (std::size_t c = 0; c < 8; ++c) EXPECT_NEAR(table[0][8 + c], expected[c], 1e-7) << c;
  EXPECT_EQ(header.back(), '\t');
}

TEST_F(PolylineExtractionTest, FewerThanTwoPointsWriteTheHeaderAlone) {
  EXPECT_TRUE(Write(kInitialConditionsSource).empty());
  AddPoint({0.5, 0.5}, 0);
  EXPECT_TRUE(Write(kInitialConditionsSource).empty());
  EXPECT_EQ(CTempFolder::Read(folder.File("polyline.txt")).back(), '\n');
}

TEST_F(PolylineExtractionTest, AFileThatCannotBeWrittenIsReportedAndTheOldOneKept) {
  AddPoint({0.5, 0.5}, 0);
  AddPoint({1.5, 0.5}, 0);
  std::filesystem::create_directory(folder.File("taken.txt"));
  EXPECT_FALSE(WritePolylineExtraction(folder.File("taken.txt"), Request(kFlowResultsSource)));
  EXPECT_TRUE(std::filesystem::is_directory(folder.File("taken.txt")));
  EXPECT_FALSE(
      WritePolylineExtraction(folder.File("absent/polyline.txt"), Request(kFlowResultsSource)));
}

}  // namespace
