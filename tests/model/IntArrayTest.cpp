#include "model/IntArray.h"

#include <gtest/gtest.h>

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

}  // namespace
