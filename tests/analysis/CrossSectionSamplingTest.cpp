#include "analysis/CrossSectionSampling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/CrossSectionLine.h"
#include "model/MeshBlock.h"

namespace {

// NI x NJ nodes 10 m apart, turned by `degrees` about the origin; bed = 100 + node index.
struct TurnedMesh {
  TurnedMesh(int ni, int nj, double degrees) {
    const double a = degrees * std::acos(-1.0) / 180.0;
    mesh.SetUp("reach", 0, ni, nj, 1);
    {
      auto nodes = mesh.EditNodes();
      for (int j = 0, n = 0; j < nj; ++j)
        for (int i = 0; i < ni; ++i, ++n) {
          const double x = 10.0 * i, y = 10.0 * j;
          nodes[n].Set(x * std::cos(a) - y * std::sin(a), x * std::sin(a) + y * std::cos(a), 0.0,
                       0);
          bed.push_back(100.0 + n);
        }
    }
    mesh.BuildCellList();
    turn = a;
  }
  // The model point of local (x, y).
  void At(double x, double y, double& mx, double& my) const {
    mx = x * std::cos(turn) - y * std::sin(turn);
    my = x * std::sin(turn) + y * std::cos(turn);
  }
  CCrossSectionLine Section(std::vector<std::pair<double, double>> local) const {
    CCrossSectionLine line;
    int code = 0;
    for (const auto& [x, y] : local) {
      double mx = 0.0, my = 0.0;
      At(x, y, mx, my);
      line.AddPoint(mx, my, -1.0, code++);
    }
    return line;
  }

  CMeshBlock mesh;
  std::vector<double> bed;
  double turn = 0.0;
};

TEST(CrossSectionSampling, TakesTwiceNIPointsFromTheFirstSurveyPointToTheLast) {
  for (const double degrees : {0.0, 30.0, -115.0}) {
    SCOPED_TRACE(degrees);
    TurnedMesh m(5, 4, degrees);
    // Across the mesh along J through the cells of I = 2 (local x 25), from y 1 to y 29,
    // with a survey point far off the line.
    const std::vector<CCrossSectionLine> sections = {m.Section({{25, 1}, {35, 12}, {25, 29}})};
    std::vector<CCrossSectionLine> profiles;
    int steps = 0;
    SampleBedAlongSections(m.mesh, m.bed, sections, profiles, [&] { ++steps; });
    EXPECT_EQ(steps, 1);
    ASSERT_EQ(profiles.size(), 1u);
    const std::vector<CCrossSectionPoint>& points = profiles[0].points;
    ASSERT_EQ(points.size(), 10u);
    double x = 0.0, y = 0.0;
    m.At(25, 1, x, y);
    EXPECT_NEAR(points.front().x, x, 1e-9);
    EXPECT_NEAR(points.front().y, y, 1e-9);
    m.At(25, 29, x, y);
    EXPECT_NEAR(points.back().x, x, 1e-9);
    EXPECT_NEAR(points.back().y, y, 1e-9);
    // Each end is 1 from the near edge and midway between its cell's sides: the two near
    // corners weigh 1 / sqrt(26) each, the two far ones 1 / sqrt(106).
    const double nearWeight = 1.0 / std::sqrt(26.0), farWeight = 1.0 / std::sqrt(106.0);
    const double total = 2.0 * (nearWeight + farWeight);
    EXPECT_NEAR(points.front().z,
                (nearWeight * (102.0 + 103.0) + farWeight * (107.0 + 108.0)) / total, 1e-9);
    EXPECT_NEAR(points.back().z,
                (nearWeight * (117.0 + 118.0) + farWeight * (112.0 + 113.0)) / total, 1e-9);
    for (int k = 0; k < 10; ++k) EXPECT_EQ(points[k].code, k);
  }
}

TEST(CrossSectionSampling, AverageWeighsTheFourCornersByInverseDistance) {
  TurnedMesh m(3, 3, 20.0);
  // Two points only (NI = 3 gives 6 samples); the sample at the cell centre is the plain mean.
  const std::vector<CCrossSectionLine> sections = {m.Section({{5, 5}, {5, 15}})};
  std::vector<CCrossSectionLine> profiles;
  SampleBedAlongSections(m.mesh, m.bed, sections, profiles);
  ASSERT_EQ(profiles[0].points.size(), 6u);
  EXPECT_NEAR(profiles[0].points.front().z, (100.0 + 101.0 + 103.0 + 104.0) / 4.0, 1e-9);
}

TEST(CrossSectionSampling, SamplesOutsideTheMeshAreLeftOutAndCountedOnlyWhenKept) {
  TurnedMesh m(4, 4, 45.0);
  const std::vector<CCrossSectionLine> sections = {
      m.Section({{-30, 15}, {60, 15}}),    // in and out of the mesh
      m.Section({{100, 100}, {140, 90}}),  // wholly outside
  };
  std::vector<CCrossSectionLine> profiles(5);
  SampleBedAlongSections(m.mesh, m.bed, sections, profiles);
  ASSERT_EQ(profiles.size(), 2u);
  const std::vector<CCrossSectionPoint>& inside = profiles[0].points;
  ASSERT_FALSE(inside.empty());
  EXPECT_LT(inside.size(), 8u);
  for (std::size_t k = 0; k < inside.size(); ++k) EXPECT_EQ(inside[k].code, static_cast<int>(k));
  EXPECT_TRUE(profiles[1].points.empty());
}

TEST(CrossSectionSampling, ABedThatDoesNotCoverTheMeshSamplesNothing) {
  TurnedMesh m(3, 3, 0.0);
  m.bed.resize(4);
  std::vector<CCrossSectionLine> profiles;
  SampleBedAlongSections(m.mesh, m.bed, {m.Section({{5, 5}, {15, 15}})}, profiles);
  ASSERT_EQ(profiles.size(), 1u);
  EXPECT_TRUE(profiles[0].points.empty());
}

}  // namespace
