/*
 * Builds groups of node strings and checks picking by point, lookup by index range, removal, the
 * shifting of ranges when grid lines come or go, and copying. New strings enter at the head and a
 * successful lookup by range moves its match there, so the order of calls is part of what each
 * test expects. Index ranges and end point coordinates are set separately: lookups and shifts are
 * tested on the ranges, picking on the coordinates. After a removal the tests compare the old
 * pointer by address and do not read through it.
 */
#include "model/NodeStringGroup.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "model/DataSet.h"

namespace {

using Range = std::array<int, 4>;  // I1, J1, I2, J2

// Leaves the end points unset, so a test that picks by coordinates has to set them itself. The
// returned pointer identifies the string even when another has the same range.
CNodeStringSegment* AddString(CNodeStringGroup& group, Range r, int kind = 0) {
  CNodeStringSegment* s = group.AddSegment();
  s->SetIndexRange(r[0], r[1], r[2], r[3]);
  s->SetKind(kind);
  return s;
}

// Copies the ranges from the head on, so the string added last comes first. It makes no lookup and
// leaves the order as it is.
std::vector<Range> Ranges(const CNodeStringGroup& group) {
  std::vector<Range> out;
  for (const auto& s : group) out.push_back({s->I1, s->J1, s->I2, s->J2});
  return out;
}

TEST(NodeStringGroup, PicksAStringWithinHalfItsLength) {
  CNodeStringGroup group("reach", 0);
  CNodeStringSegment* s = AddString(group, {5, 0, 5, 10});
  s->SetStartPoint(10.0, 0.0);
  s->SetEndPoint(10.0, 100.0);
  EXPECT_EQ(group.GetSegmentAtPoint(12.0, 50.0), s);
  // The string is 100 long, so it is picked less than 50 to the side: x = 59 is 49 away and hits,
  // x = 70 is 60 away and misses.
  EXPECT_EQ(group.GetSegmentAtPoint(59.0, 50.0), s);
  EXPECT_EQ(group.GetSegmentAtPoint(70.0, 50.0), nullptr);
  // The allowance holds only across the string: one unit past its end at y = 100 is a miss, though
  // x is just 2 away.
  EXPECT_EQ(group.GetSegmentAtPoint(12.0, 101.0), nullptr);

  CNodeStringSegment* along = AddString(group, {0, 3, 10, 3});
  along->SetStartPoint(0.0, 300.0);
  along->SetEndPoint(100.0, 300.0);
  // The same rule for a string along x: 300 - 260 = 40 is within half of 100, while 300 - 240 = 60
  // is not.
  EXPECT_EQ(group.GetSegmentAtPoint(50.0, 260.0), along);
  EXPECT_EQ(group.GetSegmentAtPoint(50.0, 240.0), nullptr);
}

TEST(NodeStringGroup, AStringOfNoExtentIsPickedOnlyAtItsPoint) {
  CNodeStringGroup group("reach", 0);
  CNodeStringSegment* s = AddString(group, {2, 2, 2, 2});
  s->SetStartPoint(5.0, 5.0);
  s->SetEndPoint(5.0, 5.0);
  EXPECT_EQ(group.GetSegmentAtPoint(5.0, 5.0), s);
  // With length 0 the half length is 0 too, which leaves no allowance even for 1e-9.
  EXPECT_EQ(group.GetSegmentAtPoint(5.0 + 1e-9, 5.0), nullptr);
  EXPECT_EQ(group.GetSegmentAtPoint(5.0, 5.0 - 1e-9), nullptr);
}

TEST(NodeStringGroup, OfTwoStringsUnderThePointTheOneNearerTheHeadWins) {
  CNodeStringGroup group("reach", 0);
  CNodeStringSegment* older = AddString(group, {0, 0, 0, 10});
  older->SetStartPoint(0, 0);
  older->SetEndPoint(0, 100);
  // Lies far from the picked point and keeps the two candidates from being neighbours in the list,
  // so the search has to pass over a string that does not match.
  CNodeStringSegment* between = AddString(group, {0, 20, 5, 20});
  between->SetStartPoint(500, 500);
  between->SetEndPoint(600, 500);
  CNodeStringSegment* newer = AddString(group, {1, 0, 1, 10});
  newer->SetStartPoint(1, 0);
  newer->SetEndPoint(1, 100);
  EXPECT_EQ(group.GetSegmentAtPoint(0.5, 50), newer);
  // Called for its side effect, the move to the front. Both candidates are 0.5 from the point, so
  // only their order decides between them.
  group.FindSegment(0, 0, 0, 10);  // the older one is now the head
  EXPECT_EQ(group.GetSegmentAtPoint(0.5, 50), older);
  EXPECT_EQ(group.GetHead(), older);
}

// Of two strings of one range, removing by address takes that one and keeps the order of the
// rest; removing one not in the group changes nothing.
TEST(NodeStringGroup, RemovingASegmentByAddressTakesThatOneOnly) {
  CNodeStringGroup group;
  AddString(group, {1, 1, 4, 1}, 1);
  CNodeStringSegment* older = AddString(group, {2, 2, 3, 2}, -3);
  AddString(group, {5, 0, 5, 3}, 2);
  // Same range and kind as the older one, so nothing but the address tells them apart.
  CNodeStringSegment* newer = AddString(group, {2, 2, 3, 2}, -3);
  EXPECT_EQ(group.RemoveSegment(older), 3);
  EXPECT_TRUE(group.Contains(newer));
  EXPECT_FALSE(group.Contains(older));
  // Taking the newer one instead would leave {5, 0, 5, 3} at the head, so the order proves which
  // twin went.
  EXPECT_EQ(Ranges(group), (std::vector<Range>{{2, 2, 3, 2}, {5, 0, 5, 3}, {1, 1, 4, 1}}));
  CNodeStringGroup other;
  CNodeStringSegment* stranger = AddString(other, {2, 2, 3, 2});
  // Here 0 means that nothing was removed, although three strings remain and one of them has the
  // stranger's range. Removing the last string gives 0 as well, so a caller needs the segment
  // count to tell the two apart.
  EXPECT_EQ(group.RemoveSegment(stranger), 0);
  EXPECT_EQ(group.GetSegmentCount(), 3);
}

TEST(NodeStringGroup, FindByRangeMovesToTheFront) {
  CNodeStringGroup group("reach", 0);
  AddString(group, {0, 0, 0, 4});
  AddString(group, {1, 0, 1, 4});
  AddString(group, {2, 0, 2, 4});
  EXPECT_EQ(group.FindSegment(9, 9, 9, 9), 0);
  ASSERT_NE(group.GetSegment(0, 0, 0, 4), nullptr);
  // The match was at the tail; the other two keep their order behind it. The failed search before
  // it moved nothing.
  EXPECT_EQ(Ranges(group), (std::vector<Range>{{0, 0, 0, 4}, {2, 0, 2, 4}, {1, 0, 1, 4}}));
}

TEST(NodeStringGroup, FindByRangeComparesAllFourIndices) {
  CNodeStringGroup group("reach", 0);
  CNodeStringSegment* longer = AddString(group, {0, 0, 0, 6});
  AddString(group, {0, 0, 0, 4});  // the head: differs from the longer one in J2 only
  EXPECT_EQ(group.GetSegment(0, 0, 0, 6), longer);
  EXPECT_EQ(group.GetHead(), longer);
  // J2 = 5 lies between the two strings present; a range has to be equal, not merely contained in
  // a longer one.
  EXPECT_EQ(group.FindSegment(0, 0, 0, 5), 0);
}

TEST(NodeStringGroup, GetOfAMissingRangeGivesNullAndKeepsTheOrder) {
  CNodeStringGroup group("reach", 0);
  AddString(group, {0, 0, 0, 4});
  AddString(group, {1, 0, 1, 4});
  EXPECT_EQ(group.GetSegment(1, 0, 1, 5), nullptr);
  EXPECT_EQ(Ranges(group), (std::vector<Range>{{1, 0, 1, 4}, {0, 0, 0, 4}}));
}

// A diagonal string is picked inside its bounding rectangle and by a relative area error
// below 0.001 beyond it. Over the rectangle (0, 0)-(1000, 500), a point (x, 250) with x beyond
// 1000 gives the error (x - 1000) / 1000.
TEST(NodeStringGroup, PicksBeyondADiagonalStringOnlyBelowTheTolerance) {
  CNodeStringGroup group("reach", 0);
  CNodeStringSegment* s = AddString(group, {0, 0, 10, 5});
  s->SetStartPoint(0.0, 0.0);
  s->SetEndPoint(1000.0, 500.0);
  // With the error (x - 1000) / 1000, x = 1000.5 gives 0.0005 and is picked, while 1001 gives
  // 0.001, the limit itself, and is not.
  struct Pick {
    double x;
    bool picked;
  } picks[] = {{999.0, true}, {1000.5, true}, {1001.0, false}, {1001.5, false}};
  for (const Pick& p : picks) {
    SCOPED_TRACE(p.x);
    EXPECT_EQ(IsPointOnSegment(*s, p.x, 250.0), p.picked);
  }
}

TEST(NodeStringGroup, RemoveGivesTheCountLeft) {
  CNodeStringGroup group("reach", 0);
  CNodeStringSegment* a = AddString(group, {0, 0, 0, 4});
  a->SetStartPoint(0, 0);
  a->SetEndPoint(0, 40);
  AddString(group, {3, 0, 3, 4});
  EXPECT_EQ(group.RemoveSegment(7, 7, 7, 7), 0);
  EXPECT_EQ(group.GetSegmentCount(), 2);
  EXPECT_EQ(group.RemoveSegment(3, 0, 3, 4), 1);
  EXPECT_FALSE(group.Contains(nullptr));
  EXPECT_TRUE(group.Contains(a));
  // The point is the middle of the string from (0, 0) to (0, 40), the only one left after the
  // removal by range.
  EXPECT_EQ(group.RemoveSegmentAtPoint(0.0, 20.0), 0) << "the last one went: nothing is left";
  EXPECT_EQ(group.GetSegmentCount(), 0);
  EXPECT_EQ(group.GetHead(), nullptr);
}

TEST(NodeStringGroup, CountsInlets) {
  CNodeStringGroup group("reach", 0);
  AddString(group, {0, 0, 0, 4}, 1);
  AddString(group, {5, 0, 5, 4}, 2);
  AddString(group, {2, 0, 2, 4}, 0);
  EXPECT_EQ(group.CountKind1Segments(), 1);
  // Read after the count call, so this shows the field agreeing with the result just returned, not
  // that it is current before such a call.
  EXPECT_EQ(group.inletCount, 1);
}

// The line field is a grid line for the insert and delete shifts but a number of rows for the
// prepend and append ones. The pointer type selects the overload with one argument; a default
// argument on the callback version would not match it. The after range is ignored when the string
// is not kept.
struct ShiftCase {
  const char* what;
  void (CNodeStringGroup::*shift)(const int&);
  int line;
  Range before;
  bool kept;
  Range after;
};

// Listed by what it does, not by its bytes.
void PrintTo(const ShiftCase& c, std::ostream* out) { *out << c.what; }

class NodeStringShift : public ::testing::TestWithParam<ShiftCase> {};

// "delete I 5 on 3..6" prints as DeleteI5On3To6.
std::string ShiftName(const ::testing::TestParamInfo<ShiftCase>& info) {
  // GoogleTest accepts only letters, digits and underscores in these names and requires them to be
  // unique, so two descriptions must differ in more than punctuation. "prepend 2 rows: J 0..5"
  // becomes Prepend2RowsJ0To5.
  std::string name;
  bool capital = true;
  for (const char* c = info.param.what; *c; ++c) {
    if (*c == '.' && c[1] == '.') {
      name += "To";
      ++c;
      capital = false;
    } else if (std::isalnum(static_cast<unsigned char>(*c))) {
      // The casts are needed because the character functions are undefined for negative values,
      // which a plain char may hold.
      name += capital ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
      capital = false;
    } else {
      capital = true;
    }
  }
  return name;
}

TEST_P(NodeStringShift, MovesOrRemovesTheString) {
  const ShiftCase& c = GetParam();
  CNodeStringGroup group("reach", 0);
  AddString(group, {0, 8, 0, 12});  // a neighbour that must survive every case
  AddString(group, c.before);
  // Added last, so the string under test sits at index 1, between the two neighbours. Both are
  // long enough to outlive one deleted line: even 8..12 keeps four nodes.
  AddString(group, {9, 0, 9, 30});
  const int neighbours = 2;
  (group.*c.shift)(c.line);
  // Stops the test on a wrong count, since index 1 below would then be a neighbour's range.
  ASSERT_EQ(group.GetSegmentCount(), c.kept ? neighbours + 1 : neighbours) << c.what;
  if (c.kept) {
    EXPECT_EQ(Ranges(group)[1], c.after) << c.what;
  }
}

using G = CNodeStringGroup;
INSTANTIATE_TEST_SUITE_P(
    NodeStringGroup, NodeStringShift,
    ::testing::Values(
        ShiftCase{
            "delete I 5 leaves two nodes", &G::ShiftForDeletedILine, 5, {3, 0, 5, 0}, false, {}},
        ShiftCase{
            "delete I 5 on 3..6", &G::ShiftForDeletedILine, 5, {3, 0, 6, 0}, true, {3, 0, 5, 0}},
        ShiftCase{
            "delete I 3 on 3..6", &G::ShiftForDeletedILine, 3, {3, 0, 6, 0}, true, {2, 0, 5, 0}},
        ShiftCase{"insert after I 4 on 3..6",
                  &G::ShiftForInsertedILine,
                  4,
                  {3, 0, 6, 0},
                  true,
                  {3, 0, 7, 0}},
        ShiftCase{"insert after I 4 on 1..4",
                  &G::ShiftForInsertedILine,
                  4,
                  {1, 0, 4, 0},
                  true,
                  {1, 0, 4, 0}},
        ShiftCase{
            "delete J 2 leaves two nodes", &G::ShiftForDeletedJLine, 2, {4, 1, 4, 3}, false, {}},
        ShiftCase{
            "delete J 1 on 1..5", &G::ShiftForDeletedJLine, 1, {4, 1, 4, 5}, true, {4, 0, 4, 4}},
        ShiftCase{
            "insert after J 2", &G::ShiftForInsertedJLine, 2, {4, 1, 4, 5}, true, {4, 1, 4, 6}},
        ShiftCase{"prepend 2 rows: row 0 stays",
                  &G::ShiftForPrependedRows,
                  2,
                  {1, 0, 6, 0},
                  true,
                  {1, 0, 6, 0}},
        ShiftCase{"prepend 2 rows: J 0..5",
                  &G::ShiftForPrependedRows,
                  2,
                  {1, 0, 1, 5},
                  true,
                  {1, 2, 1, 7}},
        ShiftCase{"append 2 rows: row 9",
                  &G::ShiftForAppendedRows,
                  2,
                  {1, 9, 6, 9},
                  true,
                  {1, 11, 6, 11}},
        ShiftCase{
            "append 2 rows: J 0..5", &G::ShiftForAppendedRows, 2, {1, 0, 1, 5}, true, {1, 0, 1, 5}},
        ShiftCase{
            "append 2 rows: row 0", &G::ShiftForAppendedRows, 2, {1, 0, 6, 0}, true, {1, 0, 6, 0}}),
    ShiftName);

TEST(NodeStringGroup, CollapsedStringsAreReportedBeforeTheyGo) {
  CNodeStringGroup group("reach", 0);
  CNodeStringSegment* doomed = AddString(group, {3, 0, 5, 0});
  AddString(group, {3, 0, 6, 0});
  std::vector<const CNodeStringSegment*> removed;
  // The callback receives the string while it still exists. The stored pointer serves only for
  // comparison afterwards, because the string is gone once the call returns.
  group.ShiftForDeletedILine(5, [&](const CNodeStringSegment* s) { removed.push_back(s); });
  EXPECT_EQ(removed, (std::vector<const CNodeStringSegment*>{doomed}));
  EXPECT_FALSE(group.Contains(doomed));
  removed.clear();
  group.ShiftForDeletedJLine(0, [&](const CNodeStringSegment* s) { removed.push_back(s); });
  EXPECT_TRUE(removed.empty()) << "a string along constant J does not collapse by a J deletion";
}

TEST(NodeStringGroup, CopyKeepsGeometryAndTypesInReverseOrder) {
  CNodeStringGroup source("reach", 0);
  CNodeStringSegment* c = AddString(source, {0, 0, 0, 4}, 2);
  CNodeStringSegment* b = AddString(source, {1, 0, 1, 4}, 1);
  CNodeStringSegment* a = AddString(source, {2, 0, 2, 4}, 1);
  a->SetFlowBCType(3);
  a->SetSedimentBCType(1);
  a->SetStartPoint(1, 2);
  a->SetEndPoint(3, 4);
  a->SetBCValue(12.5);
  a->SetFlowAngle(30);
  a->SetTidalFlag(1);
  a->SetHydrographFile("inlet.dhg");
  (void)b;
  (void)c;

  CNodeStringGroup copy("Edit_1", 1);
  // Must vanish in the copy: a source with strings replaces the contents rather than adding to
  // them.
  AddString(copy, {7, 7, 7, 9});
  copy.CopyFrom(source);
  EXPECT_EQ(Ranges(copy), (std::vector<Range>{{0, 0, 0, 4}, {1, 0, 1, 4}, {2, 0, 2, 4}}));
  const CNodeStringSegment* copiedA = copy.GetSegment(2, 0, 2, 4);
  ASSERT_NE(copiedA, nullptr);
  EXPECT_EQ(copiedA->kind, 1);
  EXPECT_EQ(copiedA->flowBCType, 3);
  EXPECT_EQ(copiedA->sedimentBCType, 1);
  EXPECT_EQ(copiedA->startX, 1);
  EXPECT_EQ(copiedA->endY, 4);
  // Boundary values are not carried over: 12.5, the angle 30, the tidal flag and the hydrograph
  // file set on the source are back at their defaults in the copy.
  EXPECT_EQ(copiedA->bcValue, 0.0);
  EXPECT_EQ(copiedA->flowAngle, 0.0);
  EXPECT_EQ(copiedA->tidalFlag, 0);
  EXPECT_TRUE(copiedA->GetHydrographFile().empty());

  const CNodeStringGroup empty("nothing", 2);
  // Copying from an empty group therefore cannot be used to clear one.
  copy.CopyFrom(empty);
  EXPECT_EQ(copy.GetSegmentCount(), 3) << "an empty source leaves the target alone";
}

}  // namespace
