/*
 * Drives the node string tools of the project with points in mesh metres, as a user's clicks
 * would. A table of picks runs through both the range check and the add, so the two can be
 * compared rule by rule; further tests select, delete and reshape strings. The tools share the
 * main group and the current string held by the project's picking state, and the tests read both
 * back after a call. A refusal shows one message and leaves the strings unchanged.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NodeStringFixture.h"

namespace {

// The two captions differ in one character and are compared exactly. In check and add, the length
// and straightness rules use the hyphen, the boundary and overlap rules the underscore. Reshaping
// uses the hyphen for its refusals.
const char* const kHyphen = "QOVA-GUI-Node String Error";
const char* const kUnderscore = "QOVA_GUI-Node String Error";
const char* const kTooShort = "Node string must contain at least three nodes.";
const char* const kNotStraight = "Node string must be along constant I or J line.";
const char* const kNotOnBoundary = "Node string must contain boundary nodes only.";
const char* const kOverlapping = "Node string must not be overlapping.";
const char* const kShared = "Some of the nodes in the string belong to other strings.";

struct Click {
  int i, j;
  double X() const { return i * NodeStringFixture::kSpacing; }
  double Y() const { return j * NodeStringFixture::kSpacing; }
};

// Two clicks on the mesh and what the tools must answer: the range check (after the tool has
// located and sorted the clicks) and the add, which has no overlap rule.
struct Pick {
  const char* what;
  Click from, to;
  const char* checkMessage;  // null: accepted
  const char* checkCaption;
  const char* addMessage;
  const char* addCaption;
};

// Judged against strings (0,4)-(0,8) and (0,10)-(4,10) and the dead node (4,5). Three picks pass
// the check and six pass the add. The order of the rules shows too: (0,5)-(4,5) starts on a
// string, yet is refused for its nodes. The last pick shares node (4,10) with the row string but
// runs at a right angle to it, so the check does not call it an overlap.
const Pick kPicks[] = {
    {"same node twice", {0, 0}, {0, 0}, kTooShort, kHyphen, kTooShort, kHyphen},
    {"diagonal", {0, 0}, {4, 10}, kNotStraight, kHyphen, kNotStraight, kHyphen},
    {"two nodes of row 0", {4, 0}, {3, 0}, kTooShort, kHyphen, kTooShort, kHyphen},
    {"three nodes of row 0", {2, 0}, {4, 0}, nullptr, nullptr, nullptr, nullptr},
    {"across the interior",
     {0, 5},
     {4, 5},
     kNotOnBoundary,
     kUnderscore,
     kNotOnBoundary,
     kUnderscore},
    {"over a dead node", {4, 3}, {4, 7}, kNotOnBoundary, kUnderscore, kNotOnBoundary, kUnderscore},
    {"sharing the end node of a string",
     {0, 0},
     {0, 4},
     kOverlapping,
     kUnderscore,
     nullptr,
     nullptr},
    {"sharing the other end node", {0, 10}, {0, 8}, kOverlapping, kUnderscore, nullptr, nullptr},
    {"next to a string", {0, 0}, {0, 3}, nullptr, nullptr, nullptr, nullptr},
    {"inside a row string", {2, 10}, {4, 10}, kOverlapping, kUnderscore, nullptr, nullptr},
    {"crossing the end of a row string", {4, 10}, {4, 8}, nullptr, nullptr, nullptr, nullptr},
};

class NodeStringPicker : public NodeStringFixture {
 protected:
  // The base constructor has already built the mesh. This turns one node of the outer ring, in the
  // middle of column 4, into a gap in the boundary.
  NodeStringPicker() { mesh->EditNodes().Node(4, 5).code = mesh->deadCode; }

  // An inlet on column 0 and an outlet along the last row.
  void AddInletAndOutlet() {
    AddString(0, 4, 0, 8, 1);
    AddString(0, 10, 4, 10, 2);
  }
  // The inlet and outlet, each with its water-quality, chemical and cohesive companion; the
  // inlet is current.
  void AddInletAndOutletWithCompanions() {
    AddInletAndOutlet();
    for (const char* name : {"WQBNDSTRING", "CHBNDSTRING", "CSBNDSTRING"}) {
      // The companions match the main strings by index range; no end points or kind are set on
      // them.
      Group(name).AddSegment()->SetIndexRange(0, 4, 0, 8);
      Group(name).AddSegment()->SetIndexRange(0, 10, 4, 10);
    }
    // Set so that a delete can be seen to clear it, or to leave it alone.
    project.Picking().m_pCurrentNodeString = Main().GetSegment(0, 4, 0, 8);
  }
  // Three strings of no kind; the one on column 0 from row 0 is returned.
  CNodeStringSegment* AddStringsToReshape() {
    // The other two are obstacles: (0,5)-(0,8) begins one node past the returned string, and
    // (4,0)-(4,3) ends two nodes before the dead node.
    AddString(4, 0, 4, 3);
    AddString(0, 5, 0, 8);
    return &AddString(0, 0, 0, 4);
  }

  // The Add Node String tool up to the range check.
  int CheckPick(const Pick& pick) {
    mesh->LocatePoint(pick.from.X(), pick.from.Y());
    // LocatePoint leaves its result in the mesh, so the first node must be copied before the
    // second call overwrites it.
    const int ia = mesh->nearestI, ja = mesh->nearestJ;
    mesh->LocatePoint(pick.to.X(), pick.to.Y());
    const int ib = mesh->nearestI, jb = mesh->nearestJ;
    // The arguments go as lowest i, highest i, lowest j, highest j, not as two points. The pick
    // from (4,0) to (3,0) becomes 3, 4, 0, 0.
    return project.CheckNodeStringRange(std::min(ia, ib), std::max(ia, ib), std::min(ja, jb),
                                        std::max(ja, jb));
  }

  // Runs the tool on each pick and checks its answer; returns how many picks were accepted.
  template <typename Tool>
  int ExpectAnswers(Tool tool, const char* Pick::*message, const char* Pick::*caption) {
    std::size_t shown = 0;
    int accepted = 0;
    for (const Pick& pick : kPicks) {
      SCOPED_TRACE(pick.what);
      // The notice has to be announced before the tool runs.
      if (pick.*message) platform.ExpectNotice();
      const int result = tool(pick);
      EXPECT_EQ(result, pick.*message ? 0 : 1);
      if (pick.*message) {
        // Messages pile up over the whole loop, so the index is the number of refusals so far.
        ExpectMessage(shown++, pick.*message, pick.*caption);
      } else {
        ++accepted;
      }
      // Catches a second message for one refusal, and any message for an accepted pick.
      EXPECT_EQ(platform.Messages().size(), shown);
    }
    return accepted;
  }
};

TEST_F(NodeStringPicker, RangeCheckRefusesEachBrokenRuleWithItsCaption) {
  AddInletAndOutlet();
  ExpectAnswers([this](const Pick& pick) { return CheckPick(pick); }, &Pick::checkMessage,
                &Pick::checkCaption);
  EXPECT_EQ(Main().GetSegmentCount(), 2) << "a check adds nothing";
}

// Added strings stay in the group for later picks. That does not change the answers, because the
// add has no overlap rule.
TEST_F(NodeStringPicker, AddRefusesTheShapeRulesButNotAnOverlap) {
  AddInletAndOutlet();
  const int added = ExpectAnswers(
      [this](const Pick& pick) {
        const int result =
            project.AddNodeString(pick.from.X(), pick.from.Y(), pick.to.X(), pick.to.Y());
        if (result == 1) {
          EXPECT_EQ(project.Picking().m_pCurrentNodeString, Main().GetHead());
        }
        return result;
      },
      &Pick::addMessage, &Pick::addCaption);
  EXPECT_EQ(added, 6);
  EXPECT_EQ(Main().GetSegmentCount(), 2 + added);
}

TEST_F(NodeStringPicker, AddedStringIsSortedAndDrawnInMapCoordinates) {
  AddInletAndOutlet();
  settings.geoX0 = 1000.0;
  settings.geoY0 = 2000.0;
  settings.geoCos = 0.0;
  settings.geoSin = 1.0;  // a quarter turn
  // The clicks are in mesh metres even though the settings move the map, and they come in reverse
  // order. Node (0,3) at (0,30) becomes the end, and the quarter turn takes it to x = 1000 - 30, y
  // = 2000.
  ASSERT_EQ(project.AddNodeString(0.0, 30.0, 0.0, 0.0), 1);
  const CNodeStringSegment& s = *Main().GetHead();
  EXPECT_EQ(RangeOf(s), (Range{0, 0, 0, 3}));
  EXPECT_EQ(s.kind, 0);
  EXPECT_DOUBLE_EQ(s.startX, 1000.0);
  EXPECT_DOUBLE_EQ(s.startY, 2000.0);
  EXPECT_DOUBLE_EQ(s.endX, 1000.0 - 30.0);
  EXPECT_DOUBLE_EQ(s.endY, 2000.0);
}

// With both the cosine and the sine at work and nodes off both axes, every term of the
// transform moves the points.
TEST_F(NodeStringPicker, AddedStringEndsGoThroughARotatedTransform) {
  settings.geoX0 = 100.0;
  settings.geoY0 = 200.0;
  settings.geoCos = 0.6;
  settings.geoSin = 0.8;
  ASSERT_EQ(project.AddNodeString(40.0, 30.0, 40.0, 10.0), 1);
  const CNodeStringSegment& s = *Main().GetHead();
  EXPECT_EQ(RangeOf(s), (Range{4, 1, 4, 3}));
  // Node (4, 1) at (40, 10) and node (4, 3) at (40, 30), turned and moved.
  EXPECT_NEAR(s.startX, 116.0, 1e-9);
  EXPECT_NEAR(s.startY, 238.0, 1e-9);
  EXPECT_NEAR(s.endX, 100.0, 1e-9);
  EXPECT_NEAR(s.endY, 250.0, 1e-9);
}

TEST_F(NodeStringPicker, SelectMakesTheStringUnderThePointCurrent) {
  AddInletAndOutlet();
  CNodeStringSegment* column = &*Main().GetSegment(0, 4, 0, 8);
  project.Picking().m_pCurrentNodeString = nullptr;
  // The point (25, 50) lies inside the mesh, away from both strings; (0, 60) is node (0,6), within
  // the inlet.
  EXPECT_EQ(project.SelectNodeStringAt(25.0, 50.0), 0);
  EXPECT_EQ(project.Picking().m_pCurrentNodeString, nullptr);
  EXPECT_EQ(project.SelectNodeStringAt(0.0, 60.0), 1);
  EXPECT_EQ(project.Picking().m_pCurrentNodeString, column);
  EXPECT_EQ(Main().GetHead(), column);
}

TEST_F(NodeStringPicker, DeleteOnNoDeletesNothing) {
  AddInletAndOutletWithCompanions();
  platform.QueueAnswer(MessageAnswer::No);
  // The last argument, 1, asks for confirmation first; 0 deletes at once.
  project.DeleteNodeStringAt(0.0, 60.0, 1);
  ExpectMessage(0, "Are you sure you want to delete the selected node string?", "QOVA-GUI-Question",
                MessageButtons::YesNo, MessageIcon::Question);
  EXPECT_EQ(Main().GetSegmentCount(), 2);
  for (const char* name : {"WQBNDSTRING", "CHBNDSTRING", "CSBNDSTRING"})
    EXPECT_EQ(Group(name).GetSegmentCount(), 2) << name;
  EXPECT_NE(project.Picking().m_pCurrentNodeString, nullptr);
}

TEST_F(NodeStringPicker, DeleteOnYesTakesTheWaterQualityAndChemicalStringsAlong) {
  AddInletAndOutletWithCompanions();
  platform.QueueAnswer(MessageAnswer::Yes);
  EXPECT_EQ(project.DeleteNodeStringAt(0.0, 60.0, 1), 1);
  // The inlet goes from three groups by its range, while the outlet stays in each. The cohesive
  // group keeps both of its strings.
  EXPECT_EQ(Ranges(Main()), (std::vector<Range>{{0, 10, 4, 10}}));
  EXPECT_EQ(Ranges(Group("WQBNDSTRING")), (std::vector<Range>{{0, 10, 4, 10}}));
  EXPECT_EQ(Ranges(Group("CHBNDSTRING")), (std::vector<Range>{{0, 10, 4, 10}}));
  EXPECT_EQ(Group("CSBNDSTRING").GetSegmentCount(), 2);
  EXPECT_EQ(project.Picking().m_pCurrentNodeString, nullptr)
      << "the deleted string is current no more";
}

TEST_F(NodeStringPicker, DeleteWithoutConfirmationTakesOnlyTheMainString) {
  AddInletAndOutletWithCompanions();
  // Without the question the companions stay, so the water-quality group still has two strings.
  EXPECT_EQ(project.DeleteNodeStringAt(0.0, 60.0, 0), 1);
  EXPECT_EQ(Main().GetSegmentCount(), 1);
  EXPECT_EQ(Group("WQBNDSTRING").GetSegmentCount(), 2);
  EXPECT_EQ(project.Picking().m_pCurrentNodeString, nullptr);
}

TEST_F(NodeStringPicker, DeleteAtAPointUnderNoStringAsksNothing) {
  AddInletAndOutletWithCompanions();
  // No answer is queued: the search for a string has to come before the question.
  EXPECT_EQ(project.DeleteNodeStringAt(25.0, 50.0, 1), 0);
  EXPECT_EQ(Main().GetSegmentCount(), 2);
}

TEST_F(NodeStringPicker, ReshapeMovesTheNearerEndToTheNodeNearestTheDrop) {
  CNodeStringSegment* reshaped = AddStringsToReshape();
  // The start of the drag picks the string and its end: y = 38 is nearer to 40 than to 0. The drop
  // at (3, 31) snaps to node (0,3), so the end lands at 30, not 31.
  project.ModifyNodeString(0.0, 38.0, 3.0, 31.0);
  EXPECT_EQ(RangeOf(*reshaped), (Range{0, 0, 0, 3}));
  EXPECT_DOUBLE_EQ(reshaped->endY, 30.0);
  EXPECT_DOUBLE_EQ(reshaped->startY, 0.0);
  EXPECT_EQ(project.Picking().m_pCurrentNodeString, reshaped);
}

TEST_F(NodeStringPicker, ReshapeByADragFromHalfwayMovesTheStart) {
  CNodeStringSegment* reshaped = AddStringsToReshape();
  // y = 20 is equally far from both ends, at 0 and 40, and the tie goes to the start. The drop at
  // 12 snaps to row 1.
  project.ModifyNodeString(0.0, 20.0, 0.0, 12.0);
  EXPECT_EQ(RangeOf(*reshaped), (Range{0, 1, 0, 4}));
  EXPECT_DOUBLE_EQ(reshaped->startY, 10.0);
  EXPECT_DOUBLE_EQ(reshaped->endY, 40.0);
}

TEST_F(NodeStringPicker, ReshapeRefusalsLeaveTheStringAsItWas) {
  CNodeStringSegment* reshaped = AddStringsToReshape();
  struct Drag {
    const char* what;
    double x1, y1, x2, y2;
    const char* message;
    CNodeStringSegment* string;
  } drags[] = {
      {"onto another string", 0.0, 40.0, 0.0, 60.0, kShared, reshaped},
      {"down to two nodes", 0.0, 40.0, 0.0, 10.0, kTooShort, reshaped},
      {"over a dead node", 40.0, 30.0, 40.0, 60.0, kNotOnBoundary, Main().GetSegment(4, 0, 4, 3)},
  };
  std::size_t shown = 0;
  for (const Drag& d : drags) {
    SCOPED_TRACE(d.what);
    const Range before = RangeOf(*d.string);
    const double startY = d.string->startY, endY = d.string->endY;
    platform.ExpectNotice();
    project.ModifyNodeString(d.x1, d.y1, d.x2, d.y2);
    ExpectMessage(shown++, d.message, kHyphen);
    EXPECT_EQ(RangeOf(*d.string), before);
    // Compared exactly, since a refused drag must not recompute the end points.
    EXPECT_EQ(d.string->startY, startY);
    EXPECT_EQ(d.string->endY, endY);
  }
}

TEST_F(NodeStringPicker, ReshapeWithoutACurrentStringDoesNothing) {
  CNodeStringSegment* reshaped = AddStringsToReshape();
  project.Picking().m_pCurrentNodeString = nullptr;
  // The drag starts at node (2,5), where no string lies, so none becomes current and the tool has
  // to cope with the null pointer.
  project.ModifyNodeString(20.0, 50.0, 0.0, 90.0);
  EXPECT_EQ(RangeOf(*reshaped), (Range{0, 0, 0, 4}));
}

}  // namespace
