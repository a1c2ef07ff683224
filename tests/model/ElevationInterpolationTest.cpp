#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "MeshFixtures.h"
#include "TestPlatform.h"
#include "model/MeshBlock.h"

namespace {

// The interpolation as a scan over every source row and cell, to hold the indexed search to.
double ScanValue(const CMeshBlock& source, const CMeshNode& p) {
  auto weighted = [&](int i, int j) {
    const CMeshNode* c[4] = {&source.Node(i, j), &source.Node(i + 1, j), &source.Node(i + 1, j + 1),
                             &source.Node(i, j + 1)};
    double d[4];
    for (int k = 0; k < 4; ++k) {
      const double dx = p.x - c[k]->x, dy = p.y - c[k]->y;
      d[k] = std::sqrt(dx * dx + dy * dy);
    }
    for (int k = 0; k < 4; ++k)
      if (d[k] < 1e-8) return c[k]->z;
    return (c[0]->z / d[0] + c[1]->z / d[1] + c[2]->z / d[2] + c[3]->z / d[3]) /
           (1 / d[0] + 1 / d[1] + 1 / d[2] + 1 / d[3]);
  };
  double value = 0.0;
  bool found = false;
  int nearestRow = 0;
  double rowDistance = 1e20;
  for (int j = 0; j + 1 < source.nj; ++j) {
    const double ya = source.Node(0, j).y, yb = source.Node(0, j + 1).y;
    if (std::fabs(p.y - (ya + yb) / 2) < rowDistance) {
      rowDistance = std::fabs(p.y - (ya + yb) / 2);
      nearestRow = j;
    }
    if (!(std::min(ya, yb) <= p.y && p.y <= std::max(ya, yb))) continue;
    for (int i = 0; i + 1 < source.ni; ++i) {
      const double xa = source.Node(i, j).x, xb = source.Node(i + 1, j).x;
      if (std::min(xa, xb) <= p.x && p.x <= std::max(xa, xb)) {
        value = weighted(i, j);
        found = true;
      }
    }
  }
  if (found) return value;
  int nearestCell = 0;
  double cellDistance = 1e20;
  for (int i = 0; i + 1 < source.ni; ++i) {
    const double xa = source.Node(i, nearestRow).x, xb = source.Node(i + 1, nearestRow).x;
    if (std::fabs(p.x - (xa + xb) / 2) < cellDistance) {
      cellDistance = std::fabs(p.x - (xa + xb) / 2);
      nearestCell = i;
    }
  }
  return weighted(nearestCell, nearestRow);
}

// A DEM-like source: a regular grid of spacing 2 whose elevations vary from node to node.
void MakeRaster(CMeshBlock& source, int ni, int nj, bool rowsDown) {
  source.SetUp("DEM", 1000, ni, nj, 1);
  auto nodes = source.EditNodes();
  for (int j = 0; j < nj; ++j)
    for (int i = 0; i < ni; ++i)
      nodes.Node(i, j).Set(10.0 + 2.0 * i, rowsDown ? 40.0 - 2.0 * j : 2.0 * j,
                           std::sin(i * 0.9) + std::cos(j * 1.3) + 0.1 * i * j, 0);
}

void ExpectSameAsScan(const CMeshBlock& source, CMeshBlock& target) {
  CTestPlatform platform;
  ASSERT_EQ(source.InterpolateElevationsTo(&target), 1);
  for (const CMeshNode& node : target.Nodes())
    ASSERT_EQ(node.z, ScanValue(source, node)) << node.x << ", " << node.y;
}

// A target over the source and beyond it, on a lattice of half spacings: nodes sit on source
// nodes, on source sides and outside in every direction.
void MakeTarget(CMeshBlock& target) {
  MakeRectangle(target, 41, 31, 1.0, 1.0);
  for (CMeshNode& node : target.EditNodes()) {
    node.x += 5.0;
    node.y -= 3.0;
  }
}

TEST(ElevationInterpolation, SameResultAsAFullScan) {
  for (bool rowsDown : {false, true}) {
    CMeshBlock source;
    MakeRaster(source, 12, 9, rowsDown);
    CMeshBlock target;
    MakeTarget(target);
    ExpectSameAsScan(source, target);
  }
}

TEST(ElevationInterpolation, SameResultOnASourceThatIsNoRaster) {
  CMeshBlock source;
  MakeRaster(source, 12, 9, false);
  std::mt19937 random(5);
  std::uniform_real_distribution<double> shake(-1.5, 1.5);
  {
    auto nodes = source.EditNodes();
    for (CMeshNode& node : nodes) {
      node.x += shake(random);
      node.y += shake(random);
    }
    // Rows of equal y in the first column, a row running backwards.
    nodes.Node(0, 4).y = nodes.Node(0, 3).y;
    for (int i = 0; i < 12; ++i) nodes.Node(i, 6).x = 40.0 - 2.0 * i;
  }
  CMeshBlock target;
  MakeTarget(target);
  ExpectSameAsScan(source, target);
}

TEST(ElevationInterpolation, CoincidentNodesCopyTheElevation) {
  CMeshBlock source;
  MakeRaster(source, 4, 4, false);
  CMeshBlock target;
  MakeRectangle(target, 2, 2);
  {
    auto nodes = target.EditNodes();
    nodes.Node(0, 0).Set(12.0, 2.0, 0.0, 0);
    nodes.Node(1, 0).Set(12.0 + 5e-9, 4.0, 0.0, 0);
    nodes.Node(0, 1).Set(11.0, 3.0, 0.0, 0);   // the centre of cell (0, 1)
    nodes.Node(1, 1).Set(100.0, 2.0, 0.0, 0);  // far outside
  }
  CTestPlatform platform;
  ASSERT_EQ(source.InterpolateElevationsTo(&target), 1);
  EXPECT_EQ(target.Node(0, 0).z, source.Node(1, 1).z);
  EXPECT_EQ(target.Node(1, 0).z, source.Node(1, 2).z);
  const double centre =
      (source.Node(0, 1).z + source.Node(1, 1).z + source.Node(1, 2).z + source.Node(0, 2).z) / 4;
  EXPECT_NEAR(target.Node(0, 1).z, centre, 1e-12);
  // Outside: the last cell of the row with the nearest middle, weighted by large distances.
  const CMeshNode* c[4] = {&source.Node(2, 0), &source.Node(3, 0), &source.Node(3, 1),
                           &source.Node(2, 1)};
  double sum = 0, weights = 0;
  for (const CMeshNode* corner : c) {
    const double d = std::hypot(100.0 - corner->x, 2.0 - corner->y);
    sum += corner->z / d;
    weights += 1 / d;
  }
  EXPECT_NEAR(target.Node(1, 1).z, sum / weights, 1e-12);
  EXPECT_EQ(target.Node(1, 1).x, 100.0) << "only z changes";
}

// Target nodes at and beyond the last source row and column take their value from the last
// cell, whose corners are all inside the source: never from a node of the next row (index
// i + 1 past the row's end) or past the node array. A 3 x 3 source whose elevations all differ.
TEST(ElevationInterpolation, TheLastRowAndColumnUseTheLastCell) {
  CMeshBlock source;
  MakeRaster(source, 3, 3, false);  // x = 10, 12, 14; y = 0, 2, 4
  auto lastCellValue = [&](double x, double y) {
    const CMeshNode* corners[4] = {&source.Node(1, 1), &source.Node(2, 1), &source.Node(2, 2),
                                   &source.Node(1, 2)};
    double sum = 0, weights = 0;
    for (const CMeshNode* corner : corners) {
      const double d = std::hypot(x - corner->x, y - corner->y);
      sum += corner->z / d;
      weights += 1 / d;
    }
    return sum / weights;
  };
  struct Case {
    const char* what;
    double x, y;
    double z;
  };
  const Case cases[] = {
      {"on the last node", 14.0, 4.0, source.Node(2, 2).z},
      {"on the last column, inside the last row", 14.0, 3.0, lastCellValue(14.0, 3.0)},
      {"on the last row, inside the last column", 13.0, 4.0, lastCellValue(13.0, 4.0)},
      {"beyond both", 20.0, 9.0, lastCellValue(20.0, 9.0)},
  };
  CTestPlatform platform;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CMeshBlock target;
    MakeRectangle(target, 2, 2);
    target.EditNodes()[0].Set(c.x, c.y, 0.0, 0);
    ASSERT_EQ(source.InterpolateElevationsTo(&target), 1);
    EXPECT_NEAR(target.Nodes()[0].z, c.z, 1e-12);
  }
}

TEST(ElevationInterpolation, StepsTheProgressBarOncePerTargetRow) {
  CMeshBlock source;
  MakeRaster(source, 4, 4, false);
  CMeshBlock target;
  MakeRectangle(target, 3, 5);
  CTestPlatform platform;
  ASSERT_EQ(source.InterpolateElevationsTo(&target), 1);
  ASSERT_EQ(platform.ProgressBars().size(), 1u);
  const ProgressRecord& bar = platform.ProgressBars()[0];
  EXPECT_EQ(bar.caption, "Interpolating...");
  EXPECT_EQ(bar.widthPercent, 95);
  EXPECT_EQ(bar.rangeMax, 5);
  EXPECT_EQ(bar.steps, 5);
  EXPECT_TRUE(bar.ended);
}

TEST(ElevationInterpolation, NothingWithoutATargetOrASource) {
  CTestPlatform platform;
  CMeshBlock source;
  MakeRaster(source, 4, 4, false);
  EXPECT_EQ(source.InterpolateElevationsTo(nullptr), 0);
  CMeshBlock line;
  MakeRectangle(line, 1, 4);
  CMeshBlock target;
  MakeRectangle(target, 2, 2, 1.0, 1.0, 7.0);
  EXPECT_EQ(line.InterpolateElevationsTo(&target), 0);
  EXPECT_EQ(target.Nodes()[0].z, 7.0);
  EXPECT_TRUE(platform.ProgressBars().empty());
}

}  // namespace
