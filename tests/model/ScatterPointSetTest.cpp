#include "model/ScatterPointSet.h"

#include <gtest/gtest.h>

#include "model/NamedList.h"

namespace {

TEST(ScatterPointSet, SetUpGivesZeroPoints) {
  CScatterPointSet set;
  EXPECT_EQ(set.GetName(), "");
  EXPECT_EQ(set.GetId(), 0);
  ASSERT_EQ(set.SetUp("Scatter Points", 0, 3), 1);
  EXPECT_EQ(set.GetName(), "Scatter Points");
  EXPECT_EQ(set.pointCount, 3);
  ASSERT_EQ(set.points.size(), 3u);
  for (const CMeshNode& point : set.points) {
    EXPECT_EQ(point.x, 0.0);
    EXPECT_EQ(point.y, 0.0);
    EXPECT_EQ(point.z, 0.0);
    EXPECT_EQ(point.code, 0);
  }
  set.points[1].z = 4.0;
  set.SetUp("Scatter Points", 0, 2);
  EXPECT_EQ(set.points[1].z, 0.0) << "earlier points are discarded";
  EXPECT_EQ(set.SetUp("x", 1, -1), 0);
  EXPECT_EQ(set.pointCount, 2);
  EXPECT_EQ(set.GetName(), "Scatter Points");
}

TEST(ScatterPointSet, AllocateLinesGivesEmptySections) {
  CScatterPointSet set;
  ASSERT_EQ(set.AllocateLines(2), 1);
  set.lines[0].AddPoint(1, 1, 1, 0);
  ASSERT_EQ(set.AllocateLines(3), 1);
  EXPECT_EQ(set.lineCount, 3);
  EXPECT_EQ(set.lines[0].pointCount, 0);
  EXPECT_EQ(set.lines[0].xMin, 1e20);
  EXPECT_EQ(set.AllocateLines(-4), 0);
  EXPECT_EQ(set.lineCount, 3);
}

TEST(ScatterPointSet, ChangeLocalFrameKeepsGlobalPositions) {
  CScatterPointSet set;
  set.SetUp("Scatter Points", 0, 1);
  set.points[0].Set(1.0, 0.0, 7.0, 3);
  ASSERT_EQ(set.ChangeLocalFrame(0.0, 0.0, 0.0, 1.0), 1);  // a quarter turn
  EXPECT_NEAR(set.points[0].x, 0.0, 1e-15);
  EXPECT_NEAR(set.points[0].y, -1.0, 1e-15);
  EXPECT_EQ(set.points[0].z, 7.0);
  EXPECT_EQ(set.points[0].code, 3);
  EXPECT_NEAR(set.LocalToGlobalX(set.points[0].x, set.points[0].y), 1.0, 1e-15);

  set.points[0].Set(2.5, -3.0, 0.0, 0);
  set.lines.resize(1);
  set.lines[0].AddPoint(5.0, 5.0, 0.0, 0);
  const double x = set.points[0].x, y = set.points[0].y;
  ASSERT_EQ(set.ChangeLocalFrame(0.0, 0.0, 0.0, 1.0), 1);  // the frame it has
  EXPECT_NEAR(set.points[0].x, x, 1e-12);
  EXPECT_NEAR(set.points[0].y, y, 1e-12);
  EXPECT_EQ(set.lines[0].points[0].x, 5.0) << "sections are not re-expressed";

  ASSERT_EQ(set.ChangeLocalFrame(100.0, -50.0, 1.2, 0.5), 1);  // scaled and shifted
  EXPECT_NEAR(set.LocalToGlobalX(set.points[0].x, set.points[0].y), 3.0, 1e-12);
  EXPECT_NEAR(set.LocalToGlobalY(set.points[0].x, set.points[0].y), 2.5, 1e-12);
  EXPECT_EQ(set.ChangeLocalFrame(0.0, 0.0, 0.0, 0.0), 0);
  EXPECT_EQ(set.x0, 100.0);
}

TEST(ScatterPointSet, LivesInANamedList) {
  CNamedList<CScatterPointSet> sets;
  CScatterPointSet* set = sets.Emplace("Scatter Points", 0);
  ASSERT_NE(set, nullptr);
  set->SetUp("Scatter Points", 0, 5);
  EXPECT_EQ(sets.GetById(0)->pointCount, 5);
}

}  // namespace
