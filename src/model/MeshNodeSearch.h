#pragma once
// A bucket grid over the nodes of a mesh layer that finds the nearest node with exactly the
// result of a scan in index order: the smallest squared distance below 1e20, the lowest index
// among equally near nodes. Nodes moved after the grid was built are kept aside and checked
// one by one until there are too many of them.

#include <span>
#include <vector>

#include "model/MeshNode.h"

class CMeshNodeSearch {
 public:
  explicit CMeshNodeSearch(std::span<const CMeshNode> nodes);

  // -1 when no node is nearer than the scan's start distance.
  int FindNearest(std::span<const CMeshNode> nodes, double x, double y) const;
  // The scan itself, for points the grid cannot place.
  static int ScanNearest(std::span<const CMeshNode> nodes, double x, double y);
  // False once so many nodes have moved that the grid should be rebuilt.
  bool NodeMoved(int index);

 private:
  struct CBest {
    double distance = 1e20;
    int index = -1;
    void Offer(const CMeshNode& node, int nodeIndex, double x, double y);
  };
  int BucketColumn(double x) const;
  int BucketRow(double y) const;
  void SearchBucket(std::span<const CMeshNode> nodes, int column, int row, double x, double y,
                    CBest& best) const;
  // The nearest any bucket outside the square of rings 0..ring around (column, row) can be;
  // negative when no bucket lies outside.
  double GapOutsideRing(int column, int row, int ring, double x, double y) const;

  double m_minX = 0.0;
  double m_minY = 0.0;
  double m_bucketWidth = 1.0;
  double m_bucketHeight = 1.0;
  double m_margin = 0.0;  // covers rounding in the bucket of a node near a bucket border
  int m_columns = 0;
  int m_rows = 0;
  std::vector<int> m_bucketStart;  // nodes of bucket b: m_bucketNodes[start[b] .. start[b + 1])
  std::vector<int> m_bucketNodes;
  std::vector<char> m_moved;
  std::vector<int> m_movedNodes;
};
