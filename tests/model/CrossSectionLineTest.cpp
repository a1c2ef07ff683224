/*
 * Checks how a cross-section line collects points: a point at the place of the last one is
 * dropped, and an accepted one gets four empty slots and widens the extents. Clearing the line
 * removes the points but not the extents, so these go on covering earlier points.
 */
#include "model/CrossSectionLine.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(CrossSectionLine, RepeatedPointsAreDropped) {
  struct Case {
    std::vector<std::vector<double>> points;  // x, y, z
    int count;
  };
  const Case cases[] = {
      {{{1, 2, 3}, {1, 2, 9}}, 1},          // same place, other elevation
      {{{1, 2, 3}, {1 + 5e-11, 2, 3}}, 1},  // within 1e-10
      {{{1, 2, 3}, {1 + 2e-10, 2, 3}}, 2},
      {{{1, 2, 3}, {4, 5, 6}, {1, 2, 3}}, 3},  // only the last point counts
  };
  // The code advances for dropped points too, so it is no index into the stored points.
  for (const Case& c : cases) {
    CCrossSectionLine line;
    int code = 0;
    for (const auto& p : c.points) line.AddPoint(p[0], p[1], p[2], code++);
    EXPECT_EQ(line.pointCount, c.count);
    EXPECT_EQ(static_cast<int>(line.points.size()), c.count);
  }
  CCrossSectionLine line;
  line.AddPoint(1, 2, 3, 0);
  line.AddPoint(1, 2, 8, 5);
  EXPECT_EQ(line.points[0].z, 3.0) << "the first of the two stays";
  EXPECT_EQ(line.points[0].code, 0);
}

TEST(CrossSectionLine, PointsGetEmptySlotsAndWidenTheExtents) {
  CCrossSectionLine line;
  line.AddPoint(3.0, -1.0, 0.5, 0);
  EXPECT_EQ(line.xMin, 3.0);
  EXPECT_EQ(line.xMax, 3.0);
  EXPECT_EQ(line.yMin, -1.0);
  EXPECT_EQ(line.yMax, -1.0);
  line.AddPoint(-2.0, 4.0, 9.0, 1);
  EXPECT_EQ(line.xMin, -2.0);
  EXPECT_EQ(line.yMax, 4.0);
  for (const CCrossSectionPoint& point : line.points) {
    EXPECT_EQ(point.slotCount, 4);
    EXPECT_EQ(point.slots, (std::vector<int>{-1, -1, -1, -1}));
  }
  EXPECT_EQ(line.points[1].x, -2.0);
  EXPECT_EQ(line.points[1].z, 9.0);
  EXPECT_EQ(line.points[1].code, 1);
}

TEST(CrossSectionLine, ClearKeepsTheExtents) {
  CCrossSectionLine line;
  line.AddPoint(0.0, 0.0, 0.0, 0);
  line.AddPoint(10.0, 5.0, 0.0, 1);
  line.Clear();
  EXPECT_EQ(line.pointCount, 0);
  // This point lies inside the old extents. Had clearing reset them, minimum and maximum would now
  // both be 2.
  line.AddPoint(2.0, 2.0, 1.0, 0);
  EXPECT_EQ(line.pointCount, 1);
  EXPECT_EQ(line.xMin, 0.0);
  EXPECT_EQ(line.xMax, 10.0);
  EXPECT_EQ(line.yMax, 5.0);
}

TEST(CrossSectionLine, CrossSectionPointSlotsAndCopy) {
  CCrossSectionPoint point;
  point.AllocateSlots(3);
  point.SetSlot(2, 17);
  point.SetSlot(3, 99);  // outside: ignored
  point.SetSlot(-1, 99);
  EXPECT_EQ(point.slots, (std::vector<int>{-1, -1, 17}));
  // Allocating again discards what was set: the 17 is gone and the new slots hold the empty mark
  // -1.
  point.AllocateSlots(2);
  EXPECT_EQ(point.slots, (std::vector<int>{-1, -1}));
  point.Set(1.0, 2.0, 3.0, 4);
  CMeshNode node;
  // A mesh node can take over the place and code of a cross-section point.
  node.CopyFrom(point);
  EXPECT_EQ(node.x, 1.0);
  EXPECT_EQ(node.code, 4);
}

}  // namespace
