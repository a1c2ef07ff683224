#include "model/IndexedNamedList.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "KeyReadCounting.h"

namespace {

// The loaders put tens of thousands of series into one data set's list and look each up; each
// lookup once walked the list, which took seconds for 20,000. Through the hashes of the keys an
// operation reads a few keys of the item it adds or removes, however long the list is; a walk
// reads half the list's keys for each.
constexpr int kItems = 20000;
constexpr double kFewReads = 8.0;

using List = CIndexedNamedList<CKeyCountedItem>;

std::string Name(int n) { return "WQPROFILE" + std::to_string(n); }

std::unique_ptr<CKeyCountedItem> Item(int n, int id, long& reads) {
  return std::make_unique<CKeyCountedItem>(Name(n), id, &reads);
}

TEST(IndexedNamedList, EachOperationReadsAFewKeysHoweverLongTheList) {
  struct Case {
    const char* what;
    std::function<void(List&, int, long&)> operation;
    int countAfter;
  };
  const Case cases[] = {
      {"finding each by name",
       [](List& list, int n, long&) { ASSERT_NE(list.GetByName(Name(n)), nullptr); }, kItems},
      {"finding each by id", [](List& list, int n, long&) { ASSERT_NE(list.GetById(n), nullptr); },
       kItems},
      {"peeking at each by name",
       [](List& list, int n, long&) { ASSERT_NE(list.PeekByName(Name(n)), nullptr); }, kItems},
      // As a file read again replaces its series: the new one takes the count as its id, an id
      // that others come to share.
      {"removing each by name and adding it again",
       [](List& list, int n, long& reads) {
         ASSERT_EQ(list.RemoveByName(Name(n)), 1);
         ASSERT_NE(list.Add(Item(n, list.GetCount(), reads)), nullptr);
       },
       kItems},
      {"adding each again under its own name and id, which is refused",
       [](List& list, int n, long& reads) { ASSERT_EQ(list.Add(Item(n, n, reads)), nullptr); },
       kItems},
      {"removing each by id", [](List& list, int n, long&) { ASSERT_EQ(list.RemoveById(n), 1); },
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    long reads = 0;
    List list;
    EXPECT_LE(KeyReadsPerItem(reads, kItems,
                              [&](int n) { ASSERT_NE(list.Add(Item(n, n, reads)), nullptr); }),
              kFewReads)
        << "adding";
    EXPECT_LE(KeyReadsPerItem(reads, kItems, [&](int n) { c.operation(list, n, reads); }),
              kFewReads);
    EXPECT_EQ(list.GetCount(), c.countAfter);
  }
}

// Rekey renames the very item it is given: another item of the same name, nearer the head,
// keeps its keys, and an item of no list is refused.
TEST(IndexedNamedList, RekeyRenamesTheGivenItemEvenWhenAnotherSharesItsName) {
  long reads = 0;
  List list;
  CKeyCountedItem* far = list.Add(Item(1, 1, reads));
  CKeyCountedItem* near = list.Add(Item(1, 2, reads));
  ASSERT_NE(far, nullptr);
  ASSERT_NE(near, nullptr);
  ASSERT_EQ(list.PeekByName(Name(1)), near);

  EXPECT_EQ(list.Rekey(far, Name(7), 7), 1);
  EXPECT_EQ(list.PeekByName(Name(1)), near);
  EXPECT_EQ(list.PeekByName(Name(7)), far);
  EXPECT_EQ(list.PeekById(7), far);
  EXPECT_EQ(list.PeekById(1), nullptr);
  EXPECT_EQ(list.Index(), (std::vector<CKeyCountedItem*>{near, far}));

  CKeyCountedItem stranger(Name(1), 2, &reads);
  EXPECT_EQ(list.Rekey(&stranger, Name(9), 9), 0);
  EXPECT_EQ(list.Rekey(nullptr, Name(9), 9), 0);
  EXPECT_EQ(list.PeekByName(Name(9)), nullptr);
  EXPECT_EQ(list.GetCount(), 2);
}

}  // namespace
