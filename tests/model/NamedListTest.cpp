/*
 * Pins down a list that owns its items, looks them up by name or id, and keeps the latest added or
 * found item at its head. Since Find and Get reorder the list, most checks compare the whole order
 * from the head, and the outcome of one lookup sets the stage for the next. Peek is the way to
 * look without reordering. The batch calls AddAll and MoveEachToFront are held to the results of
 * the single calls, and then to a limit on how many keys they read.
 */
#include "model/NamedList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "KeyReadCounting.h"

namespace {

// Counts its living instances, so that a test can tell whether the list deleted an item. The count
// is shared by the tests, so each has to end with its items gone for the next one to start from
// zero.
struct CItem : CNamedItem {
  CItem(const std::string& name, int id, int payload = 0) : CNamedItem(name, id), payload(payload) {
    ++alive;
  }
  ~CItem() override { --alive; }
  int payload;
  static int alive;
};
int CItem::alive = 0;

// Iterates instead of looking items up, so reading the order doesn't change it.
std::vector<std::string> Names(const CNamedList<CItem>& list) {
  std::vector<std::string> names;
  for (const auto& item : list) names.push_back(item->GetName());
  return names;
}

// a (1), b (2), c (3) added in that order: the head is c.
CNamedList<CItem> ThreeItems() {
  CNamedList<CItem> list;
  list.Emplace("a", 1);
  list.Emplace("b", 2);
  list.Emplace("c", 3);
  return list;
}

using Names_t = std::vector<std::string>;

TEST(NamedList, AddsComeOutInReverseOrder) {
  const CNamedList<CItem> list = ThreeItems();
  EXPECT_EQ(list.GetCount(), 3);
  EXPECT_EQ(Names(list), (Names_t{"c", "b", "a"}));
}

TEST(NamedList, AddIsRefusedOnlyWhenNameAndIdAreBothTaken) {
  struct Case {
    std::string name;
    int id;
    bool added;
  };
  // ThreeItems holds a (1), b (2) and c (3). In the last case the name belongs to one item and the
  // id to another, and the add is still refused: the two keys are tested separately, not as a
  // pair.
  const Case cases[] = {
      {"a", 1, false},  // both taken
      {"a", 9, true},   // name taken, id new
      {"z", 1, true},   // name new, id taken
      {"z", 9, true},   // both new
      {"a", 2, false},  // both taken, by different items
  };
  for (const Case& c : cases) {
    CNamedList<CItem> list = ThreeItems();
    CItem* added = list.Emplace(c.name, c.id, 7);
    EXPECT_EQ(added != nullptr, c.added) << c.name << " " << c.id;
    EXPECT_EQ(list.GetCount(), c.added ? 4 : 3);
    if (c.added) {
      EXPECT_EQ(list.GetHead(), added);
      EXPECT_EQ(added->payload, 7);
    } else {
      EXPECT_EQ(list.GetHead()->GetName(), "c");
    }
  }
  // Each list went out of scope with its pass of the loop, so an item still alive here would be
  // one that a refused Emplace left behind.
  EXPECT_EQ(CItem::alive, 0) << "a refused item must be deleted";
}

TEST(NamedList, AddToEmptyListTakesAnyKeys) {
  CNamedList<CItem> list;
  // The empty name and id 0 are ordinary keys: unused at first, taken once an item has them.
  EXPECT_EQ(list.IsNameUnused(""), 1);
  EXPECT_EQ(list.IsIdUnused(0), 1);
  ASSERT_NE(list.Emplace("", 0), nullptr);
  EXPECT_EQ(list.IsNameUnused(""), 0);
  EXPECT_EQ(list.IsIdUnused(0), 0);
}

TEST(NamedList, FindMovesTheMatchToTheFront) {
  CNamedList<CItem> list = ThreeItems();
  EXPECT_EQ(list.FindByName("c"), 1);
  EXPECT_EQ(Names(list), (Names_t{"c", "b", "a"})) << "finding the head keeps the order";
  EXPECT_EQ(list.FindByName("a"), 1);
  // Only the match moves; the others keep their relative order, so c, b, a becomes a, c, b.
  EXPECT_EQ(Names(list), (Names_t{"a", "c", "b"}));
  EXPECT_EQ(list.FindById(2), 1);
  EXPECT_EQ(Names(list), (Names_t{"b", "a", "c"}));
  // A failed lookup leaves the order alone, as the check after the next one shows.
  EXPECT_EQ(list.FindById(42), 0);
  EXPECT_EQ(list.FindByName("B"), 0) << "names match case-sensitively";
  EXPECT_EQ(Names(list), (Names_t{"b", "a", "c"}));
}

TEST(NamedList, FindTakesTheFirstMatchFromTheHead) {
  CNamedList<CItem> list;
  list.Emplace("x", 1, 10);
  list.Emplace("x", 2, 20);  // same name, new id: added in front
  EXPECT_EQ(list.GetByName("x")->payload, 20);
  // This lookup by id also brings item 1 to the front, which is why the same name gives another
  // payload on the next line.
  EXPECT_EQ(list.GetById(1)->payload, 10);
  EXPECT_EQ(list.GetByName("x")->payload, 10) << "the item found last is now the head";
}

TEST(NamedList, GetReturnsTheHeadOrNull) {
  CNamedList<CItem> list = ThreeItems();
  CItem* b = list.GetByName("b");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b, list.GetHead());
  EXPECT_EQ(list.GetById(1)->GetName(), "a");
  EXPECT_EQ(list.GetByName("nothing"), nullptr);
  EXPECT_EQ(list.GetById(-1), nullptr);
}

TEST(NamedList, RemoveDeletesTheMatchOnly) {
  CNamedList<CItem> list = ThreeItems();
  EXPECT_EQ(list.RemoveByName("missing"), 0);
  EXPECT_EQ(list.RemoveById(99), 0);
  EXPECT_EQ(Names(list), (Names_t{"c", "b", "a"}));
  EXPECT_EQ(CItem::alive, 3);

  EXPECT_EQ(list.RemoveByName("b"), 1);
  EXPECT_EQ(Names(list), (Names_t{"c", "a"}));
  EXPECT_EQ(list.RemoveById(1), 1);
  EXPECT_EQ(Names(list), (Names_t{"c"}));
  EXPECT_EQ(list.GetCount(), 1);
  // The count of living items falls with the list's own count, so a removed item is deleted and
  // not just unlinked.
  EXPECT_EQ(CItem::alive, 1);

  CItem* c = list.GetHead();
  EXPECT_EQ(list.Remove(c), 1);
  EXPECT_TRUE(list.IsEmpty());
  EXPECT_EQ(CItem::alive, 0);
}

TEST(NamedList, OwnerDeletesItsItems) {
  { CNamedList<CItem> list = ThreeItems(); }
  EXPECT_EQ(CItem::alive, 0);
}

TEST(NamedList, PeekFindsWithoutReorderingWhileFindAndGetStillReorder) {
  CNamedList<CItem> list = ThreeItems();
  // Accepted although the name is taken, because id 4 is new.
  list.Emplace("b", 4, 40);  // a second "b", now the head
  ASSERT_EQ(Names(list), (Names_t{"b", "c", "b", "a"}));

  EXPECT_EQ(list.PeekByName("a")->GetId(), 1);
  EXPECT_EQ(list.PeekById(3)->GetName(), "c");
  EXPECT_EQ(list.PeekByName("b")->payload, 40) << "the first match from the head";
  EXPECT_EQ(list.PeekByName("B"), nullptr);
  EXPECT_EQ(list.PeekById(99), nullptr);
  const CNamedList<CItem>& constList = list;
  EXPECT_EQ(constList.PeekById(2)->GetName(), "b");
  EXPECT_EQ(constList.PeekByName("a")->GetId(), 1);
  EXPECT_EQ(Names(list), (Names_t{"b", "c", "b", "a"})) << "peeking leaves the order alone";

  EXPECT_EQ(list.GetByName("a")->GetId(), 1);
  // The a that was last is now first. Finding id 2 next picks the older b from the end, not the
  // one with id 4 that stands nearer the head.
  EXPECT_EQ(Names(list), (Names_t{"a", "b", "c", "b"}));
  EXPECT_EQ(list.FindById(2), 1);
  EXPECT_EQ(Names(list), (Names_t{"b", "a", "b", "c"}));
  EXPECT_EQ(list.GetHead()->GetId(), 2);
}

using Keys_t = std::vector<std::pair<std::string, int>>;

Keys_t Keys(const CNamedList<CItem>& list) {
  Keys_t keys;
  for (const auto& item : list) keys.emplace_back(item->GetName(), item->GetId());
  return keys;
}

TEST(NamedList, AddAllKeepsTheRuleOfAddsOneByOne) {
  struct Case {
    const char* what;
    bool startEmpty;
    Keys_t adds;
  };
  // In the third case z (8) and y (9) go in, and then z (9) is refused: its name was taken by the
  // first and its id by the second, both from the same batch. So AddAll has to count its own
  // additions as taken keys.
  const Case cases[] = {
      {"both keys taken by the list", false, {{"a", 1}, {"b", 3}}},
      {"one key taken", false, {{"a", 9}, {"z", 1}}},
      {"both taken by items added before", false, {{"z", 8}, {"y", 9}, {"z", 9}}},
      {"an empty list takes its first item unchecked", true, {{"x", 1}, {"x", 1}, {"x", 2}}},
      {"new keys", true, {{"p", 5}, {"q", 6}, {"r", 7}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CNamedList<CItem> oneByOne = c.startEmpty ? CNamedList<CItem>() : ThreeItems();
    CNamedList<CItem> all = c.startEmpty ? CNamedList<CItem>() : ThreeItems();
    int expectedAdded = 0;
    std::vector<std::unique_ptr<CItem>> items;
    for (const auto& [name, id] : c.adds) {
      if (oneByOne.Emplace(name, id)) ++expectedAdded;
      // A second item with the same keys, since the one made by Emplace belongs to the other list.
      items.push_back(std::make_unique<CItem>(name, id));
    }
    EXPECT_EQ(all.AddAll(std::move(items)), expectedAdded);
    EXPECT_EQ(Keys(all), Keys(oneByOne));
    EXPECT_EQ(all.GetCount(), oneByOne.GetCount());
  }
  EXPECT_EQ(CItem::alive, 0) << "the refused items must be deleted";
}

TEST(NamedList, MoveEachToFrontEndsAsFindingEachInTurn) {
  // The item named last ends at the head. For b, d, b the list e, d, c, b, a becomes b, e, d, c,
  // a, then d, b, e, c, a, then b, d, e, c, a: a repeated item counts at its last mention.
  const std::vector<std::vector<std::string>> orders = {
      {"a"}, {"c", "a"}, {"b", "d", "b"}, {"e", "d", "c", "b", "a"}, {}};
  for (const auto& order : orders) {
    SCOPED_TRACE(::testing::PrintToString(order));
    CNamedList<CItem> moved, found;
    for (CNamedList<CItem>* list : {&moved, &found})
      for (const char* name : {"a", "b", "c", "d", "e"}) list->Emplace(name, name[0]);
    std::vector<const CItem*> items;
    for (const std::string& name : order) {
      items.push_back(moved.PeekByName(name));
      found.FindByName(name);
    }
    // Items are matched by identity here. If keys decided, the empty order would bring a to the
    // front and differ from the untouched list.
    CItem stranger("a", 'a');  // same keys, not in the list: passed over
    items.push_back(&stranger);
    moved.MoveEachToFront(items);
    EXPECT_EQ(Names(moved), Names(found));
  }
}

// A case of 20,000 runs is read with AddAll and written after MoveEachToFront; each once looked
// every run up by a walk of the list, which took seconds. Both read a few keys per item however
// long the list is, where a walk per item reads half the list's keys for each.
TEST(NamedList, AddAllAndMoveEachToFrontReadAFewKeysPerItemHoweverLongTheList) {
  constexpr int kItems = 20000;
  constexpr double kFewReads = 8.0;
  // Declared before the list, so that it outlives the items that are given its address.
  long reads = 0;
  CNamedList<CKeyCountedItem> list;
  for (int n = 0; n < kItems; n += 2)  // no adds: they walk the list for their keys
    list.PushFront(std::make_unique<CKeyCountedItem>("Run-" + std::to_string(n), n, &reads));
  std::vector<std::unique_ptr<CKeyCountedItem>> items;
  for (int n = 0; n < kItems; ++n)  // every other one is in the list already
    items.push_back(std::make_unique<CKeyCountedItem>("Run-" + std::to_string(n), n, &reads));
  int added = 0;
  // One call handles the whole batch, so its reads are divided by the number of items.
  EXPECT_LE(KeyReadsPerItem(reads, 1, [&](int) { added = list.AddAll(std::move(items)); }) / kItems,
            kFewReads);
  // The even numbers are refused, as both their name and id are in the list; the 10,000 odd ones
  // go in.
  EXPECT_EQ(added, kItems / 2);

  // Takes the first 6,666 items from the head. Moved in turn, the last of them must end as the
  // head.
  std::vector<const CKeyCountedItem*> aThird;
  for (const auto& item : list)
    if (aThird.size() < kItems / 3) aThird.push_back(item.get());
  EXPECT_LE(KeyReadsPerItem(reads, 1, [&](int) { list.MoveEachToFront(aThird); }) / kItems,
            kFewReads);
  EXPECT_EQ(list.GetHead(), aThird.back());
  EXPECT_EQ(list.GetCount(), kItems);
}

}  // namespace
