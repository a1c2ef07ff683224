/*
 * Holds the indexed nearest-node search to a plain scan over the nodes: both must name the same
 * index, ties included. The search is built from a node array, yet each query is handed the array
 * again, so a node may move in between as long as NodeMoved is told of it.
 */
#include "model/MeshNodeSearch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace {

// Builds the search once and compares it with the scan at 2000 random points of a square from low
// to high. The generator is the caller's, so successive clouds get different points. A mismatch
// ends this call only; the caller goes on with its next cloud.
void ExpectSameAsScan(const std::vector<CMeshNode>& nodes, std::mt19937& random, double low,
                      double high) {
  const CMeshNodeSearch search(nodes);
  std::uniform_real_distribution<double> u(low, high);
  for (int k = 0; k < 2000; ++k) {
    const double x = u(random);
    const double y = u(random);
    ASSERT_EQ(search.FindNearest(nodes, x, y), CMeshNodeSearch::ScanNearest(nodes, x, y))
        << x << ", " << y;
  }
}

// Clouds that stress the grid: lattice ties, duplicates, one tight cluster with far outliers,
// all nodes on one line, and nodes without a position.
TEST(MeshNodeSearch, SameResultAsTheScan) {
  std::mt19937 random(3);
  std::vector<CMeshNode> lattice;
  for (int j = 0; j < 20; ++j)
    for (int i = 0; i < 30; ++i) lattice.push_back({double(i), double(j), 0.0, 0});
  ExpectSameAsScan(lattice, random, -5.0, 35.0);
  for (int k = 0; k < 200; ++k) {  // lattice points and half-way points: many ties
    // x runs from -0.5 to 29.5 and y from 0 to 1.5, in half steps.
    const double x = (k % 61) * 0.5 - 0.5;
    const double y = (k / 61) * 0.5;
    ASSERT_EQ(CMeshNodeSearch(lattice).FindNearest(lattice, x, y),
              CMeshNodeSearch::ScanNearest(lattice, x, y));
  }

  std::vector<CMeshNode> clustered;
  std::normal_distribution<double> cluster(0.0, 0.01);
  for (int k = 0; k < 500; ++k) clustered.push_back({cluster(random), cluster(random), 0.0, 0});
  clustered.push_back({1000.0, -1000.0, 0.0, 0});
  clustered.push_back(clustered[7]);  // a duplicate: the first of the two wins
  ExpectSameAsScan(clustered, random, -2.0, 2.0);
  ExpectSameAsScan(clustered, random, -2000.0, 2000.0);

  std::vector<CMeshNode> line;
  for (int k = 0; k < 300; ++k) line.push_back({k * 0.1, 5.0, 0.0, 0});
  ExpectSameAsScan(line, random, -10.0, 40.0);

  std::vector<CMeshNode> holes = lattice;
  holes[5].x = std::numeric_limits<double>::quiet_NaN();
  holes[9].y = std::numeric_limits<double>::infinity();
  ExpectSameAsScan(holes, random, -5.0, 35.0);
}

TEST(MeshNodeSearch, FarPointsAndEmptyClouds) {
  const std::vector<CMeshNode> one = {{2.0, 3.0, 0.0, 0}};
  const CMeshNodeSearch search(one);
  EXPECT_EQ(search.FindNearest(one, 1e9, 0.0), 0);
  // The squared distance is about 1e22 here against 1e18 for the point above.
  EXPECT_EQ(search.FindNearest(one, 1e11, 0.0), -1) << "beyond the scan's start distance";
  EXPECT_EQ(search.FindNearest(one, std::nan(""), 0.0), -1);
  const std::vector<CMeshNode> none;
  EXPECT_EQ(CMeshNodeSearch(none).FindNearest(none, 0.0, 0.0), -1);
}

TEST(MeshNodeSearch, MovedNodesAreCheckedAside) {
  std::vector<CMeshNode> nodes;
  for (int k = 0; k < 100; ++k) nodes.push_back({double(k % 10), double(k / 10), 0.0, 0});
  CMeshNodeSearch search(nodes);
  nodes[55].x = -50.0;
  EXPECT_TRUE(search.NodeMoved(55));
  EXPECT_EQ(search.FindNearest(nodes, -49.0, 5.0), 55);
  // Nodes 45, 54, 56 and 65 all lie 1 away from (5, 5); the lowest index wins.
  EXPECT_EQ(search.FindNearest(nodes, 5.0, 5.0), 45) << "not where it was";
  EXPECT_FALSE(search.NodeMoved(100)) << "an index outside the nodes asks for a rebuild";
}

}  // namespace
