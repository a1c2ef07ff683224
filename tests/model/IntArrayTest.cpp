#include "model/IntArray.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

namespace {

TEST(IntArray, ResizeZeroesAndSetAtStaysInside) {
  CIntArray array;
  array.Resize(3);
  array.SetAt(1, 7);
  array.SetAt(3, 9);  // past the end: ignored
  array.SetAt(-1, 9);
  EXPECT_EQ(array.count, 3);
  EXPECT_EQ(array.ToVector(), (std::vector<int>{0, 7, 0}));
  array.Resize(2);
  EXPECT_EQ(array.ToVector(), (std::vector<int>{0, 0}));
}

// More than four values live apart from the object; moves hand them over whole, a resize to four
// or fewer brings them back inside, and the moved-from array is empty.
TEST(IntArray, LongArraysMoveWholeAndShortOnesStayInside) {
  CIntArray array;
  array.Resize(6);
  for (int i = 0; i < 6; ++i) array.SetAt(i, 10 + i);
  std::vector<CIntArray> arrays;
  arrays.push_back(std::move(array));
  EXPECT_EQ(array.count, 0);
  for (int k = 0; k < 8; ++k) arrays.emplace_back(std::array<int, 4>{k, k + 1, k + 2, k + 3});
  EXPECT_EQ(arrays[0].ToVector(), (std::vector<int>{10, 11, 12, 13, 14, 15}));
  EXPECT_EQ(arrays[8].ToVector(), (std::vector<int>{7, 8, 9, 10}));
  CIntArray assigned;
  assigned = std::move(arrays[0]);
  EXPECT_EQ(assigned.GetAt(5), 15);
  assigned.Resize(4);
  assigned.SetAt(3, 2);
  EXPECT_EQ(assigned.ToVector(), (std::vector<int>{0, 0, 0, 2}));
  assigned = std::move(arrays[8]);
  EXPECT_EQ(assigned.ToVector(), (std::vector<int>{7, 8, 9, 10}));
}

}  // namespace
