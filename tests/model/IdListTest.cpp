/*
 * Checks that the id list keeps insertion order, ignores a repeated or unknown value, and keeps
 * count equal to the number of stored values.
 */
#include "model/IdList.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(IdList, KeepsDistinctValuesInOrder) {
  CIdList list;
  list.AddIfAbsent(3);
  list.AddIfAbsent(1);
  list.AddIfAbsent(2);
  list.AddIfAbsent(1);
  EXPECT_EQ(list.values, (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(list.count, 3);
  list.RemoveValue(1);
  EXPECT_EQ(list.values, (std::vector<int>{3, 2}));
  list.RemoveValue(7);
  EXPECT_EQ(list.values, (std::vector<int>{3, 2}));
  EXPECT_EQ(list.count, 2);
}

TEST(IdList, RemovesTheLastOccurrence) {
  CIdList list;
  list.values = {4, 5, 4, 6};  // only possible when filled directly
  list.count = 4;
  // Taking out index 2 leaves {4, 5, 6}; removing the first 4 would leave {5, 4, 6}.
  list.RemoveValue(4);
  EXPECT_EQ(list.values, (std::vector<int>{4, 5, 6}));
  EXPECT_EQ(list.count, 3);
}

}  // namespace
