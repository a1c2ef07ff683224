// The read-out's nearest live node through the bucket index, held against a scan of every node
// in index order (the first of equal distances wins) on grids that show each way it can go
// wrong: jittered and turned nodes with dead ones, exact ties on a regular grid, points far
// outside, a grid of one line, and a grid changed under the index.

#include "render/NearestNodeIndex.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace {

constexpr int kDead = -10000;

int ScanNearest(const LayerGrid& grid, double x, double y) {
  int best = -1;
  double bestDistance = 0.0;
  for (int n = 0; n < grid.ni * grid.nj; ++n) {
    if (grid.nodes[n].code == kDead) continue;
    const double dx = grid.nodes[n].x - x, dy = grid.nodes[n].y - y;
    const double distance = dx * dx + dy * dy;
    if (best < 0 || distance < bestDistance) best = n, bestDistance = distance;
  }
  return best;
}

struct Grid {
  std::vector<CMeshNode> nodes;
  LayerGrid layer;
  Grid(int ni, int nj) : nodes(static_cast<std::size_t>(ni) * nj) {
    layer.nodes = nodes.data(), layer.ni = ni, layer.nj = nj, layer.deadCode = kDead;
  }
  CMeshNode& At(int i, int j) { return nodes[static_cast<std::size_t>(j) * layer.ni + i]; }
};

TEST(NearestNodeIndex, FindsTheScansNodeOnAJitteredTurnedGridWithDeadNodes) {
  Grid grid(37, 23);
  std::mt19937 random(5);
  std::uniform_real_distribution<double> jitter(-0.4, 0.4), unit(0.0, 1.0);
  for (int j = 0; j < 23; ++j)
    for (int i = 0; i < 37; ++i) {
      CMeshNode& node = grid.At(i, j);
      node.x = 5000.0 + 3.0 * i * 0.8 - 1.5 * j * 0.6 + jitter(random);
      node.y = -200.0 + 3.0 * i * 0.6 + 1.5 * j * 0.8 + jitter(random);
      // A dead bank along one side and scattered dead nodes.
      node.code = (j < 3 || unit(random) < 0.1) ? kDead : 0;
    }
  CNearestNodeIndex index;
  std::uniform_real_distribution<double> x(4950.0, 5150.0), y(-250.0, -50.0);
  for (int k = 0; k < 3000; ++k) {
    const double px = x(random), py = y(random);
    ASSERT_EQ(index.Nearest(grid.layer, 1, px, py), ScanNearest(grid.layer, px, py))
        << px << ", " << py;
  }
  // Far outside on every side.
  for (const auto& [px, py] : {std::pair{-1e6, -1e6}, std::pair{1e7, 0.0}, std::pair{5050.0, 1e5},
                               std::pair{5050.0, -1e5}})
    EXPECT_EQ(index.Nearest(grid.layer, 1, px, py), ScanNearest(grid.layer, px, py));
}

TEST(NearestNodeIndex, TiesGoToTheLowestNodeIndexAsInTheScan) {
  Grid grid(20, 20);
  for (int j = 0; j < 20; ++j)
    for (int i = 0; i < 20; ++i) grid.At(i, j) = CMeshNode{1.0 * i, 1.0 * j, 0.0, 0};
  CNearestNodeIndex index;
  // Mid-way between two, four and (at the corner) more nodes, also exactly on a node.
  for (const auto& [px, py] : {std::pair{3.5, 7.0}, std::pair{3.5, 7.5}, std::pair{12.0, 4.5},
                               std::pair{19.5, 19.5}, std::pair{6.0, 6.0}, std::pair{-0.5, 9.5}}) {
    SCOPED_TRACE(testing::Message() << px << ", " << py);
    EXPECT_EQ(index.Nearest(grid.layer, 1, px, py), ScanNearest(grid.layer, px, py));
  }
  EXPECT_EQ(index.Nearest(grid.layer, 1, 3.5, 7.5), 7 * 20 + 3);
}

TEST(NearestNodeIndex, AGridOfOneLineAndAGridWithoutLiveNodes) {
  Grid line(50, 1);
  for (int i = 0; i < 50; ++i) line.At(i, 0) = CMeshNode{10.0, 2.0 * i, 0.0, 0};
  CNearestNodeIndex index;
  for (double y : {-5.0, 0.9, 1.0, 33.3, 97.0, 400.0})
    EXPECT_EQ(index.Nearest(line.layer, 1, 11.0, y), ScanNearest(line.layer, 11.0, y)) << y;

  Grid dead(3, 3);
  for (CMeshNode& node : dead.nodes) node.code = kDead;
  EXPECT_EQ(CNearestNodeIndex().Nearest(dead.layer, 1, 0.0, 0.0), -1);
  // A point that cannot be measured gets the first live node, as the scan leaves it.
  EXPECT_EQ(index.Nearest(line.layer, 1, std::numeric_limits<double>::quiet_NaN(), 1.0), 0);
}

TEST(NearestNodeIndex, IsBuiltAgainForAnotherRevisionOfTheGrid) {
  Grid grid(10, 10);
  for (int j = 0; j < 10; ++j)
    for (int i = 0; i < 10; ++i) grid.At(i, j) = CMeshNode{1.0 * i, 1.0 * j, 0.0, 0};
  CNearestNodeIndex index;
  EXPECT_EQ(index.Nearest(grid.layer, 4, 2.1, 3.1), 3 * 10 + 2);
  // The node moves far away and the binding's revision rises: the index follows.
  grid.At(2, 3).x = 500.0;
  grid.At(5, 5).code = kDead;
  EXPECT_EQ(index.Nearest(grid.layer, 5, 2.1, 3.1), ScanNearest(grid.layer, 2.1, 3.1));
  EXPECT_EQ(index.Nearest(grid.layer, 5, 5.0, 5.0), ScanNearest(grid.layer, 5.0, 5.0));
  EXPECT_EQ(index.Nearest(grid.layer, 5, 499.0, 3.0), 3 * 10 + 2);
}

}  // namespace
