/*
 * Checks how picked map positions become dikes, levee bands and point discharges on the fixture's
 * mesh, and which picks are refused. A pick goes in as coordinates, is matched to mesh nodes, is
 * checked against the segments already in the group and ends as a new segment that is also the
 * current one. A scripted platform stands between the project and the user, so expected notices
 * and answers to questions are set up before the call that raises them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StructureFixture.h"
#include "model/NodeStringGroup.h"

namespace {

using StructurePicker = StructureTest;

// Indices are given as i1, i2, j1, j2. A dike needs one constant index and three nodes along the
// other: 2..4 on J 3 has three and passes, 2..3 has two and fails. A single node, 2..2 by 3..3,
// gets the message about direction rather than the one about length.
TEST_F(StructurePicker, OneLineDikeChecksRefuseWithTheirMessages) {
  struct Case {
    int i1, i2, j1, j2;
    const char* refusal;  // null: accepted
  } cases[] = {
      {2, 4, 3, 3, nullptr},
      {2, 2, 3, 5, nullptr},
      {2, 3, 3, 3, "One Line Dike must contain at least three nodes."},
      {4, 4, 1, 2, "One Line Dike must contain at least three nodes."},
      {2, 2, 3, 3, "One Line Dike must be along constant I or J line."},
      {2, 6, 3, 5, "One Line Dike must be along constant I or J line."},
  };
  for (const Case& c : cases) {
    // A fresh platform for each case starts with no messages, as ExpectFileError needs exactly
    // one.
    CTestPlatform platform;
    if (c.refusal) platform.ExpectNotice();
    EXPECT_EQ(project.CheckOneLineDike(c.i1, c.i2, c.j1, c.j2), c.refusal ? 0 : 1)
        << c.i1 << ".." << c.i2 << " x " << c.j1 << ".." << c.j2;
    if (c.refusal) ExpectFileError(platform, c.refusal);
  }
}

// The candidate runs over I 3..7 on J 5. An existing 1..3 shares node 3 with it and is refused,
// while 1..2 stops one node short and is accepted; 4..5 lies wholly inside.
TEST_F(StructurePicker, DikesThatTouchAtTheirEndsOverlap) {
  // Ends that merely touch count; one node apart does not.
  struct Case {
    int existingFrom, existingTo;
    bool refused;
  } cases[] = {{1, 3, true}, {1, 2, false}, {7, 9, true}, {8, 9, false}, {4, 5, true}};
  for (const Case& c : cases) {
    // Added straight to the group, so the existing dike may be as short as two nodes, which the
    // project's own check would refuse.
    Group("OneLineDike")->AddSegment()->SetIndexRange(c.existingFrom, 5, c.existingTo, 5);
    CTestPlatform platform;
    if (c.refused) platform.ExpectNotice();
    EXPECT_EQ(project.CheckOneLineDike(3, 7, 5, 5), c.refused ? 0 : 1) << c.existingFrom;
    if (c.refused) ExpectFileError(platform, "One Line Dike must not be overlapping.");
    // Taken out again by the same range, so the next case meets a single existing dike.
    Group("OneLineDike")->RemoveSegment(c.existingFrom, 5, c.existingTo, 5);
  }
  // Along constant I the same with the indices exchanged; a dike on another line never meets.
  AddSegment("OneLineDike", -2, 4, 0, 4, 2);
  // This one covers J 0..6 and would overlap both candidates below if the check ignored the
  // constant index I 5.
  AddSegment("OneLineDike", -3, 5, 0, 5, 6);
  CTestPlatform platform;
  // J 3..6 starts one node after the dike on I 4 ends at J 2. The next check starts at J 2, shares
  // node (4, 2) and is refused.
  EXPECT_EQ(project.CheckOneLineDike(4, 4, 3, 6), 1);
  platform.ExpectNotice();
  EXPECT_EQ(project.CheckOneLineDike(4, 4, 2, 6), 0);
  ExpectFileError(platform, "One Line Dike must not be overlapping.");
}

// The pick (61, 14) is nearest to node (6, 3) at (60, 15), and (19, 16) to node (2, 3) at (20,
// 15). The stored range runs from the lower index although the far end was picked first, and the
// start coordinates belong to that lower end.
TEST_F(StructurePicker, AddedDikeRunsBetweenTheNearestNodesInMapCoordinates) {
  settings.geoX0 = 1000.0;
  settings.geoY0 = 2000.0;
  settings.geoCos = 0.0;
  settings.geoSin = 1.0;
  CTestPlatform platform;
  // Picked from the far end first, each a little off its node.
  ASSERT_EQ(project.AddOneLineDike(61.0, 14.0, 19.0, 16.0, 0), 1);
  CNodeStringSegment* dike = Group("OneLineDike")->GetHead();
  ASSERT_NE(dike, nullptr);
  EXPECT_EQ(project.Picking().m_pCurrentStructure, dike);
  EXPECT_EQ(Ranges("OneLineDike"), (std::vector<std::string>{"2 3 6 3 -1"}));
  // x' = x cos - y sin + x0, y' = y cos + x sin + y0
  EXPECT_DOUBLE_EQ(dike->startX, 1000.0 - 15.0);
  // The start node (20, 15) turns by a quarter: x' = 1000 - 15 and y' = 2000 + 20. The end node at
  // x 60 differs only in y'.
  EXPECT_DOUBLE_EQ(dike->startY, 2000.0 + 20.0);
  EXPECT_DOUBLE_EQ(dike->endX, 1000.0 - 15.0);
  EXPECT_DOUBLE_EQ(dike->endY, 2000.0 + 60.0);
}

// The second dike would run over I 6..8 on J 3 and touch the first, 2..6, at node 6. A refusal
// must leave both the group and the current structure as they were.
TEST_F(StructurePicker, RefusedDikeChangesNothing) {
  CTestPlatform platform;
  ASSERT_EQ(project.AddOneLineDike(20.0, 15.0, 60.0, 15.0, 0), 1);
  CNodeStringSegment* first = project.Picking().m_pCurrentStructure;
  platform.ExpectNotice();
  EXPECT_EQ(project.AddOneLineDike(60.0, 15.0, 80.0, 15.0, 0), 0);
  ExpectFileError(platform, "One Line Dike must not be overlapping.");
  EXPECT_EQ(Group("OneLineDike")->GetSegmentCount(), 1);
  EXPECT_EQ(project.Picking().m_pCurrentStructure, first);
}

// The last argument 1 asks for a levee band instead of a one-line dike. The accepted corners (30,
// 20) and (20, 15) are nodes (3, 4) and (2, 3), stored with the lower indices first as 2 3 3 4.
TEST_F(StructurePicker, LeveeBandMustBeTwoLinesWideWhicheverCornerComesFirst) {
  struct Case {
    double x1, y1, x2, y2;
    bool accepted;
  } cases[] = {
      {20.0, 15.0, 50.0, 15.0, false},                                  // one line along I
      {50.0, 15.0, 20.0, 15.0, false}, {30.0, 5.0, 30.0, 30.0, false},  // one line along J
      {30.0, 30.0, 30.0, 5.0, false},  {30.0, 20.0, 20.0, 15.0, true},  // two by two nodes
  };
  for (const Case& c : cases) {
    CTestPlatform platform;
    if (!c.accepted) platform.ExpectNotice();
    EXPECT_EQ(project.AddOneLineDike(c.x1, c.y1, c.x2, c.y2, 1), c.accepted ? 1 : 0);
    if (!c.accepted)
      ExpectFileError(platform,
                      "For breaching simulation, levees must be at least two-lined wide.");
  }
  // A band needs no one-line check: a 2 x 2 band is no line of three nodes.
  EXPECT_EQ(Ranges("OneLineDike"), (std::vector<std::string>{"2 3 3 4 -1"}));
}

// The picks snap to nodes (4, 4) and (2, 2), so the block is 2..4 by 2..4. Its corners lie at (20,
// 10) and (40, 20) in the model, and the origin shift of 5 makes the map x values 25 and 45.
TEST_F(StructurePicker, PointDischargeCoversTheBlockAndIsPickedInsideIt) {
  settings.geoX0 = 5.0;
  CTestPlatform platform;
  ASSERT_EQ(project.AddPointDischarge(42.0, 21.0, 19.0, 9.0), 1);
  CNodeStringSegment* discharge = project.Picking().m_pCurrentPointDischarge;
  ASSERT_NE(discharge, nullptr);
  EXPECT_EQ(Ranges("POINTDISCHARGE"), (std::vector<std::string>{"2 2 4 4 0"}));
  EXPECT_DOUBLE_EQ(discharge->startX, 25.0);
  EXPECT_DOUBLE_EQ(discharge->startY, 10.0);
  EXPECT_DOUBLE_EQ(discharge->endX, 45.0);
  EXPECT_DOUBLE_EQ(discharge->endY, 20.0);

  // Both corners may be the same node: this is a block of the single node (8, 6).
  ASSERT_EQ(project.AddPointDischarge(80.0, 30.0, 80.0, 30.0), 1);
  EXPECT_NE(project.Picking().m_pCurrentPointDischarge, discharge);
  EXPECT_EQ(project.SelectPointDischargeAt(70.0, 25.0), 0) << "outside every block";
  EXPECT_NE(project.Picking().m_pCurrentPointDischarge, discharge)
      << "a failed pick keeps the current one";
  EXPECT_EQ(project.SelectPointDischargeAt(35.0, 15.0), 1);
  EXPECT_EQ(project.Picking().m_pCurrentPointDischarge, discharge);
  // New segments go to the head of a group, so the later block stood first until the pick moved
  // this one there.
  EXPECT_EQ(Group("POINTDISCHARGE")->GetHead(), discharge);
}

// Blocks may not share nodes, with one exception for identical ranges. The block 5..6 by 2..4 is
// accepted because the nearest existing one ends at I 4.
TEST_F(StructurePicker, PointDischargesShareNoNodeUnlessTheyCoverTheVerySameBlock) {
  CTestPlatform platform;
  ASSERT_EQ(project.AddPointDischarge(20.0, 10.0, 40.0, 20.0), 1);  // 2..4 x 2..4
  struct Case {
    double x1, y1, x2, y2;
    bool accepted;
  } cases[] = {
      {40.0, 20.0, 60.0, 30.0, false},  // shares the corner node (4, 4)
      {20.0, 10.0, 40.0, 20.0, true},   // the very same block: an intake beside a spill
      {30.0, 15.0, 30.0, 15.0, false},  // inside
      {50.0, 10.0, 60.0, 20.0, true},   // next to it
  };
  for (const Case& c : cases) {
    if (!c.accepted) platform.ExpectNotice();
    // One platform serves the whole loop and its messages add up, so a refusal is seen as a growth
    // by one.
    const std::size_t before = platform.Messages().size();
    EXPECT_EQ(project.AddPointDischarge(c.x1, c.y1, c.x2, c.y2), c.accepted ? 1 : 0);
    if (!c.accepted) {
      ASSERT_EQ(platform.Messages().size(), before + 1);
      EXPECT_EQ(platform.Messages().back().text, "Point discharge must not be overlapped!");
      EXPECT_EQ(platform.Messages().back().caption, "QOVA_GUI-File Error");
    }
  }
  // Head first means newest first: the neighbour, then the two identical blocks. The refused ones
  // left nothing behind.
  EXPECT_EQ(Ranges("POINTDISCHARGE"),
            (std::vector<std::string>{"5 2 6 4 0", "2 2 4 4 0", "2 2 4 4 0"}));
}

// The last argument 1 makes the deletion ask. A pick that finds no dike must return before the
// question, since no answer is queued for it. After No, both the segment and the current pointer
// stay; after Yes, the pointer must be cleared because its segment is gone.
TEST_F(StructurePicker, DeletingAsksAndForgetsTheCurrentStructure) {
  CTestPlatform platform;
  ASSERT_EQ(project.AddOneLineDike(20.0, 15.0, 60.0, 15.0, 0), 1);
  project.DeleteOneLineDikeAt(40.0, 50.0, 1);  // nothing there: no question
  EXPECT_TRUE(platform.Messages().empty());

  platform.QueueAnswer(MessageAnswer::No);
  // The pick is one unit off the dike's line at y 15 and still finds it.
  project.DeleteOneLineDikeAt(40.0, 16.0, 1);
  ASSERT_EQ(platform.Messages().size(), 1u);
  EXPECT_EQ(platform.Messages()[0].text,
            "Are you sure you want to delete the selected hydraulic structure?");
  EXPECT_EQ(platform.Messages()[0].caption, "QOVA-GUI-Question");
  EXPECT_EQ(platform.Messages()[0].buttons, MessageButtons::YesNo);
  EXPECT_EQ(platform.Messages()[0].icon, MessageIcon::Question);
  EXPECT_EQ(Group("OneLineDike")->GetSegmentCount(), 1);
  EXPECT_NE(project.Picking().m_pCurrentStructure, nullptr);

  platform.QueueAnswer(MessageAnswer::Yes);
  project.DeleteOneLineDikeAt(40.0, 16.0, 1);
  EXPECT_EQ(Group("OneLineDike")->GetSegmentCount(), 0);
  EXPECT_EQ(project.Picking().m_pCurrentStructure, nullptr);
}

// The second discharge covers x 70..80 and y 10..20, so the pick (75, 15) hits it and misses the
// first. It was also the current one, which is why the current pointer becomes null while the
// first block stays in the group.
TEST_F(StructurePicker, DeletingAPointDischargeRemovesOnlyThePickedOne) {
  CTestPlatform platform;
  ASSERT_EQ(project.AddPointDischarge(20.0, 10.0, 40.0, 20.0), 1);
  CNodeStringSegment* kept = project.Picking().m_pCurrentPointDischarge;
  ASSERT_EQ(project.AddPointDischarge(70.0, 10.0, 80.0, 20.0), 1);
  platform.QueueAnswer(MessageAnswer::Yes);
  project.DeletePointDischargeAt(75.0, 15.0, 1);
  ASSERT_EQ(platform.Messages().size(), 1u);
  EXPECT_EQ(platform.Messages()[0].text,
            "Are you sure you want to delete the selected point discharge?");
  EXPECT_EQ(project.Picking().m_pCurrentPointDischarge, nullptr);
  EXPECT_EQ(Group("POINTDISCHARGE")->GetHead(), kept);
  project.DeletePointDischargeAt(30.0, 15.0, 0);  // without asking
  EXPECT_EQ(Group("POINTDISCHARGE")->GetSegmentCount(), 0);
}

}  // namespace
