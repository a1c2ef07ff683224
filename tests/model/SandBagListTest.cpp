#include "model/SandBagList.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

// A unit-square footprint with its lower left corner at (x, y).
void PlaceFootprint(SandBagRecord& r, double x, double y) {
  const double xs[] = {x, x + 1, x + 1, x};
  const double ys[] = {y, y, y + 1, y + 1};
  for (int c = 0; c < 4; ++c) {
    r.outlineX[c] = xs[c];
    r.outlineY[c] = ys[c];
  }
}

// Appends a block the way the placing tool does: consecutive records with the same counts and
// blockStart = the former count; bag n of the block lies at (x0 + 2n, y).
void AppendBlock(CSandBagList& list, int countI, int countJ, int layers, double x0, double y) {
  const int start = list.GetCount();
  const int size = countI * countJ * layers;
  list.AddEmptyRecords(size);
  for (int n = 0; n < size; ++n) {
    SandBagRecord& r = *list.GetAt(start + n);
    r.countI = countI;
    r.countJ = countJ;
    r.layers = layers;
    r.blockStart = start;
    r.id = start + n;
    PlaceFootprint(r, x0 + 2 * n, y);
  }
}

TEST(SandBagList, EmptyRecordsCarryThePresets) {
  CSandBagList list;
  list.AddEmpty();
  list.AddEmptyRecords(2);
  list.AddEmptyRecords(0);
  list.AddEmptyRecords(-3);
  ASSERT_EQ(list.GetCount(), 3);
  for (const SandBagRecord& r : list.GetRecords()) {
    EXPECT_EQ(r.blockStart, 1);
    EXPECT_EQ(r.countI * r.countJ * r.layers, 1);
    EXPECT_EQ(r.id, -1);
    EXPECT_EQ(r.inventoryIndex, 0);
    EXPECT_EQ(r.width, 0.0);
  }
  EXPECT_EQ(list.GetAt(1)->active, 1);
  EXPECT_EQ(list.GetAt(3), nullptr);
  EXPECT_EQ(list.GetAt(-1), nullptr);
}

TEST(SandBagList, RemoveAtShiftsTheLaterBlockStarts) {
  CSandBagList list;
  AppendBlock(list, 1, 1, 1, 0.0, 0.0);
  AppendBlock(list, 2, 1, 1, 10.0, 0.0);
  list.RemoveAt(0);
  ASSERT_EQ(list.GetCount(), 2);
  EXPECT_EQ(list.GetAt(0)->blockStart, 0);
  EXPECT_EQ(list.GetAt(0)->id, 1);
  list.RemoveAt(2);
  list.RemoveAt(-1);
  EXPECT_EQ(list.GetCount(), 2);
  CSandBagList empty;
  empty.RemoveAt(0);
  EXPECT_EQ(empty.GetCount(), 0);
}

TEST(SandBagList, HitTestPicksTheLowestIndexAndEitherOutline) {
  CSandBagList list;
  EXPECT_EQ(list.HitTest(0.5, 0.5, 0), -1);
  list.AddEmptyRecords(3);
  PlaceFootprint(*list.GetAt(0), 10.0, 10.0);
  PlaceFootprint(*list.GetAt(1), 0.0, 0.0);
  PlaceFootprint(*list.GetAt(2), 0.5, 0.5);  // overlaps record 1
  SandBagRecord& top = *list.GetAt(0);
  const double xs[] = {20, 21, 21, 20}, ys[] = {0, 0, 1, 1};
  for (int c = 0; c < 4; ++c) top.topX[c] = xs[c], top.topY[c] = ys[c];

  EXPECT_EQ(list.HitTest(0.75, 0.75, 0), 1);
  EXPECT_EQ(list.HitTest(1.25, 1.25, 0), 2);
  EXPECT_EQ(list.HitTest(5.0, 5.0, 0), -1);
  EXPECT_EQ(list.HitTest(20.5, 0.5, 1), 0);
  EXPECT_EQ(list.HitTest(20.5, 0.5, 0), -1);
}

TEST(SandBagList, DeletingABlockClosesTheGap) {
  CSandBagList list;
  AppendBlock(list, 2, 2, 1, 0.0, 0.0);   // records 0 to 3
  AppendBlock(list, 2, 3, 1, 0.0, 10.0);  // records 4 to 9
  AppendBlock(list, 2, 5, 1, 0.0, 20.0);  // records 10 to 19
  ASSERT_EQ(list.GetCount(), 20);

  EXPECT_EQ(list.DeleteBlockAt(100.0, 100.0), 0);
  EXPECT_EQ(list.GetCount(), 20);

  EXPECT_EQ(list.DeleteBlockAt(4.5, 10.5), 1);  // bag 2 of the middle block
  ASSERT_EQ(list.GetCount(), 14);
  for (int n = 4; n < 14; ++n) {
    EXPECT_EQ(list.GetAt(n)->id, n + 6);
    EXPECT_EQ(list.GetAt(n)->blockStart, 4);
  }
  for (int n = 0; n < 4; ++n) EXPECT_EQ(list.GetAt(n)->blockStart, 0);
}

TEST(SandBagList, BlocksThatDoNotFitTheListStayInsideIt) {
  CSandBagList list;
  AppendBlock(list, 1, 1, 1, 0.0, 0.0);
  AppendBlock(list, 2, 2, 1, 0.0, 10.0);  // records 1 to 4
  list.GetAt(3)->layers = 50;             // says the block runs far past the end
  EXPECT_EQ(list.DeleteBlockAt(4.5, 10.5), 1);
  EXPECT_EQ(list.GetCount(), 1);

  // A bag whose recorded block does not hold it (as AddEmpty leaves blockStart 1 at index 0)
  // goes alone; the bag at index 1 is not touched.
  CSandBagList loose;
  loose.AddEmpty();
  loose.AddEmpty();
  PlaceFootprint(*loose.GetAt(0), 0.0, 0.0);
  PlaceFootprint(*loose.GetAt(1), 5.0, 0.0);
  loose.GetAt(1)->id = 7;
  EXPECT_EQ(loose.DeleteBlockAt(0.5, 0.5), 1);
  ASSERT_EQ(loose.GetCount(), 1);
  EXPECT_EQ(loose.GetAt(0)->id, 7);

  // Counts and starts from a file can be any int.
  CSandBagList extreme;
  AppendBlock(extreme, 1, 1, 1, 0.0, 0.0);
  AppendBlock(extreme, 1, 1, 1, 5.0, 0.0);
  extreme.GetAt(1)->blockStart = INT_MIN;
  EXPECT_EQ(extreme.DeleteBlockAt(0.5, 0.5), 1);
  ASSERT_EQ(extreme.GetCount(), 1);
  EXPECT_EQ(extreme.GetAt(0)->blockStart, INT_MIN);
  AppendBlock(extreme, 1, 1, 1, 0.0, 0.0);
  SandBagRecord& huge = *extreme.GetAt(1);
  huge.blockStart = 1;
  huge.countI = huge.countJ = huge.layers = INT_MAX;
  EXPECT_EQ(extreme.DeleteBlockAt(0.5, 0.5), 1);
  EXPECT_EQ(extreme.GetCount(), 1);

  CSandBagList negative;
  AppendBlock(negative, 1, 1, 1, 0.0, 0.0);
  negative.GetAt(0)->countI = -4;
  EXPECT_EQ(negative.DeleteBlockAt(0.5, 0.5), 1);
  EXPECT_EQ(negative.GetCount(), 0);
}

// A block recorded as starting before the list (-1, or -5 with 10 layers) or running past
// its end is cut to the list: nothing before the array or after it is touched.
TEST(SandBagList, BlocksStartingOutsideTheListAreCutToIt) {
  struct Case {
    const char* what;
    int blockStart, countI, countJ, layers;
    std::vector<int> idsLeft;
    std::vector<int> blockStartsLeft;
  };
  const Case cases[] = {
      {"start -1, three bags: the two in the list", -1, 1, 3, 1, {2, 3}, {0, 1}},
      {"start -5, ten layers", -5, 1, 1, 10, {}, {}},
      {"start INT_MIN, huge counts", INT_MIN, INT_MAX, INT_MAX, INT_MAX, {}, {}},
      {"start 1, huge layers: to the end", 1, 1, 1, INT_MAX, {0}, {0}},
      {"start past the bag: the bag alone", 3, 1, 1, 5, {0, 2, 3}, {0, 1, 2}},
      {"start at the end: the bag alone", 4, 1, 1, 1, {0, 2, 3}, {0, 1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CSandBagList list;
    for (int n = 0; n < 4; ++n) AppendBlock(list, 1, 1, 1, 2.0 * n, 0.0);
    SandBagRecord& hit = *list.GetAt(1);
    hit.blockStart = c.blockStart;
    hit.countI = c.countI;
    hit.countJ = c.countJ;
    hit.layers = c.layers;
    EXPECT_EQ(list.DeleteBlockAt(2.5, 0.5), 1);
    std::vector<int> ids, starts;
    for (const SandBagRecord& r : list.GetRecords()) {
      ids.push_back(r.id);
      starts.push_back(r.blockStart);
    }
    EXPECT_EQ(ids, c.idsLeft);
    EXPECT_EQ(starts, c.blockStartsLeft);
    EXPECT_EQ(list.GetCount(), static_cast<int>(c.idsLeft.size()));
  }
}

}  // namespace
