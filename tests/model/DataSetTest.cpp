/*
 * Exercises data sets, which hold variables and fields, the latter made of numbered components. A
 * set keeps two orders: the walking list, where a get or find moves its hit to the front, and the
 * index, which takes over the list's order when a variable is added or removed. The order of calls
 * therefore decides what the order checks expect. Grid edits reshape variables and components
 * alike but leave series alone. A random run compares the set with a simple vector model, and the
 * last tests repeat the operations on 20000 entries.
 */
#include "model/DataSet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using Values = CVariable::Values;

std::vector<std::string> Names(const std::vector<CVariable*>& index) {
  std::vector<std::string> names;
  for (const CVariable* variable : index) names.push_back(variable->GetName());
  return names;
}

std::vector<std::string> WalkNames(const CDataSet& set) {
  std::vector<std::string> names;
  for (const auto& variable : set.Variables()) names.push_back(variable->GetName());
  return names;
}

// A node variable of ni x nj x nk holding the given values.
CVariable Filled(int ni, int nj, int nk, const Values& values) {
  // Values are given in storage order, with i running fastest, then j, then k: {0, 4, 8, 1, 5, 9}
  // on 3 x 2 is the row 0 4 8 followed by the row 1 5 9.
  CVariable variable;
  variable.SetUp("v", 0, ni, nj, nk);
  for (int n = 0; n < static_cast<int>(values.size()); ++n) variable.SetValue(n, values[n]);
  return variable;
}

TEST(DataSet, RefusedVariableKeepsValuesAndEmptiesItsRanges) {
  CDataSet set("main", 0);
  ASSERT_EQ(set.AddVariable("Bed", 3, 2, 1, 1), 1);
  set.GetVariable("Bed")->SetValue(0, 7.0);
  set.GetVariable("Bed")->SetValue(1, 9.0);

  // Name and id are both taken, so the add is refused, yet the variable already there has its
  // ranges reset while its two values stay.
  EXPECT_EQ(set.AddVariable("Bed", 3, 5, 5, 1), 0);
  CVariable* bed = set.GetVariable("Bed");
  EXPECT_EQ(set.GetVariableCount(), 1);
  EXPECT_EQ(bed->GetValues(), (Values{7.0, 9.0}));
  // An empty range is stored inverted, with the minimum far above the maximum, so that the next
  // value set becomes both.
  EXPECT_EQ(bed->GetValueMin(), 1e20);
  EXPECT_EQ(bed->GetValueMax(), -1e20);
  EXPECT_EQ(bed->GetRangeMin(), 1e20);
  EXPECT_EQ(bed->GetRangeMax(), -1e20);
  // The dimensions of the refused add are stored all the same.
  EXPECT_EQ(set.GetValueCount(), 25);

  // Only values stored after the reset count for the ranges: the 9.0 still held at index 1 does
  // not raise the maximum above 4.0.
  bed->SetValue(0, 4.0);
  EXPECT_EQ(bed->GetValueMin(), 4.0);
  EXPECT_EQ(bed->GetRangeMax(), 4.0);
}

// A loader's filled arrays become the variable's values without a copy; a wrong count gives the
// zeros of an ordinary add, and a variable's values can be handed on again.
TEST(DataSet, VariableTakesValuesFilledElsewhere) {
  CDataSet data("set", 0);
  Values filled = {1.0, 2.0, 3.0, 4.0, 5.0, 6.0};
  // The address is noted before the move. Finding it again in the variable proves that the buffer
  // changed owner and was not copied.
  const double* block = filled.data();
  ASSERT_EQ(data.AddVariable("depth", 7, 3, 2, 1, std::move(filled)), 1);
  CVariable* depth = data.PeekVariable("depth");
  EXPECT_EQ(depth->GetValues().data(), block);
  EXPECT_EQ(depth->GetCount(), 6);
  EXPECT_EQ(depth->GetNJ(), 2);
  EXPECT_DOUBLE_EQ(depth->GetValue(5), 6.0);

  // One value is given where 3 x 2 x 1 needs six, so it is discarded and the variable starts with
  // six zeros.
  ASSERT_EQ(data.AddVariable("short", 8, 3, 2, 1, Values{1.0}), 1);
  EXPECT_EQ(data.PeekVariable("short")->GetValues(), Values(6, 0.0));

  // Taking the values hands the same buffer out again and leaves the variable with a count of
  // zero, not with zeros.
  const Values taken = depth->TakeValues();
  EXPECT_EQ(taken.data(), block);
  EXPECT_EQ(depth->GetCount(), 0);
  EXPECT_TRUE(depth->GetValues().empty());
}

TEST(DataSet, VariableWithOnlyOneKeyTakenIsAdded) {
  CDataSet set;
  set.AddVariable("A", 1, 1, 1, 1);
  // Here the name is taken and the id is free; the next add has a free name and a taken id.
  // Neither is refused, so a name or an id alone need not identify a variable.
  EXPECT_EQ(set.AddVariable("A", 2, 1, 1, 1), 1);
  EXPECT_EQ(set.AddVariable("B", 1, 1, 1, 1), 1);
  EXPECT_EQ(set.GetVariableCount(), 3);
  EXPECT_EQ(set.GetVariableHead()->GetName(), "B");
}

TEST(DataSet, IndexFollowsAddsAndRemovesButNotFinds) {
  CDataSet set;
  for (const char* name : {"A", "B", "C"}) set.AddSeriesVariable(name, set.GetVariableCount(), 2);
  using Names_t = std::vector<std::string>;
  // New variables go to the front, so the index starts with the last one added.
  EXPECT_EQ(Names(set.VariableIndex()), (Names_t{"C", "B", "A"}));

  // The lookup moves A to the front of the walking list only. Code that relies on positions in the
  // index can look variables up without disturbing them.
  ASSERT_NE(set.GetVariable("A"), nullptr);
  EXPECT_EQ(WalkNames(set), (Names_t{"A", "C", "B"}));
  EXPECT_EQ(Names(set.VariableIndex()), (Names_t{"C", "B", "A"}));

  // The removal rebuilds the index from the walking list, which was A, C, B. That is why A now
  // stands before B, although the index had them the other way round until here.
  EXPECT_EQ(set.RemoveVariableByName("C"), 1);
  EXPECT_EQ(Names(set.VariableIndex()), (Names_t{"A", "B"}));
  EXPECT_EQ(set.RemoveVariableById(42), 0);
  EXPECT_EQ(set.GetVariableCount(), 2);
}

TEST(DataSet, AFieldWithoutComponentsChangesNothing) {
  CDataSet set("s", 0, 4, 4, 1);
  // Zero components are refused before the 9 x 9 x 9 is stored, unlike the refused variable above,
  // whose dimensions reach the set.
  EXPECT_EQ(set.AddField("Layer Thickness", 0, 0, 9, 9, 9), 0);
  EXPECT_EQ(set.GetFieldCount(), 0);
  EXPECT_EQ(set.GetNI(), 4);  // not even the dimensions change
}

TEST(DataSet, AnAddedFieldNumbersItsComponents) {
  CDataSet set("s", 0, 4, 4, 1);
  ASSERT_EQ(set.AddField("Layer Thickness", 0, 3, 2, 2, 1), 1);
  CField* field = set.GetField("Layer Thickness");
  ASSERT_EQ(field->GetComponentCount(), 3);
  // Component ids count from 0 and equal their positions, and a component holds 2 x 2 x 1 = 4
  // values.
  EXPECT_EQ(field->GetComponent(2)->GetId(), 2);
  EXPECT_EQ(field->GetComponent(2)->GetCount(), 4);
}

TEST(DataSet, ARefusedFieldLeavesTheFieldThere) {
  CDataSet set("s", 0, 4, 4, 1);
  ASSERT_EQ(set.AddField("Layer Thickness", 0, 3, 2, 2, 1), 1);
  // The refused add asks for five components; the existing field keeps its three and the index
  // gains no second entry.
  EXPECT_EQ(set.AddField("Layer Thickness", 0, 5, 2, 2, 1), 0);
  EXPECT_EQ(set.GetFieldCount(), 1);
  EXPECT_EQ(set.GetField("Layer Thickness")->GetComponentCount(), 3);
  EXPECT_EQ(set.FieldIndex().size(), 1u);
}

TEST(DataSet, GetComponentByNameTakesTheLastMatchOrTheFirstComponent) {
  CField field;
  EXPECT_EQ(field.GetName(), "Field");
  EXPECT_EQ(field.GetComponent("x"), nullptr);
  field.SetUp("Bed", 1, 3, 1, 1, 1);
  // Two components share a name on purpose, to show that the later one wins.
  field.GetComponent(1)->SetName("Layer 2");
  field.GetComponent(2)->SetName("Layer 2");
  EXPECT_EQ(field.GetComponent("Layer 2"), field.GetComponent(2));
  // An unknown name gives the first component, and null comes back only from a field without
  // components. A non-null result is therefore no proof that the name exists.
  EXPECT_EQ(field.GetComponent("Layer 9"), field.GetComponent(0));
}

TEST(DataSet, SetValueWidensBothRangesAndIgnoresIndicesOutside) {
  CVariable variable;
  variable.SetUpSeries("WQTEMP", 0, 3);
  // The zeros the series starts with do not count for the ranges: after this call the minimum is
  // 5, not 0.
  variable.SetValue(1, 5.0);
  EXPECT_EQ(variable.GetValueMin(), 5.0);
  EXPECT_EQ(variable.GetValueMax(), 5.0);
  EXPECT_EQ(variable.GetRangeMin(), 5.0);
  EXPECT_EQ(variable.GetRangeMax(), 5.0);

  variable.SetValue(3, 99.0);  // past the end: ignored
  variable.SetValue(-1, 99.0);
  EXPECT_EQ(variable.GetValues(), (Values{0.0, 5.0, 0.0}));
}

TEST(DataSet, SetValuesCopiesAndRecomputesTheRangesOrChangesNothing) {
  CVariable variable;
  variable.SetUpSeries("WQTEMP", 0, 3);
  const double values[] = {2.0, -1.0, 4.0, 3.0};
  // A null source and a count of zero are both ignored, so the series keeps its three values.
  variable.SetValues(nullptr, 4);
  variable.SetValues(values, 0);
  EXPECT_EQ(variable.GetCount(), 3);
  // The count follows the source, from three to four, and the ranges are taken from the new values
  // alone: -1 to 4.
  variable.SetValues(values, 4);
  EXPECT_EQ(variable.GetCount(), 4);
  EXPECT_EQ(variable.GetValueMin(), -1.0);
  EXPECT_EQ(variable.GetRangeMax(), 4.0);
}

TEST(DataSet, SetValueWhereStoresAtFlaggedNodesAndWidensTheRanges) {
  struct Case {
    std::vector<std::uint8_t> where;
    Values values;
    double max;  // of both ranges after storing 7; the minimum stays the -1 stored before
  } cases[] = {
      {{1, 0, 1, 0}, {7, 0, 7, -1}, 7},
      {{0, 0, 0, 0}, {0, 0, 0, -1}, -1},        // stored nowhere: the ranges stay
      {{0, 1}, {0, 7, 0, -1}, 7},               // a short mask leaves the rest
      {{0, 0, 0, 0, 1, 1}, {0, 0, 0, -1}, -1},  // flags past the values are ignored
      {{0, 0, 0, 1}, {0, 0, 0, 7}, 7},          // ranges only widen
  };
  for (const Case& c : cases) {
    CVariable variable;
    variable.SetUp("Bed Erodibility", 3, 2, 2, 1);
    // This makes both ranges run from -1 to -1 before the masked store. In the last case the 7
    // overwrites this very value, and the minimum still stays.
    variable.SetValue(3, -1.0);
    variable.SetValueWhere(c.where, 7.0);
    EXPECT_EQ(variable.GetValues(), c.values);
    EXPECT_EQ(variable.GetValueMin(), -1.0);
    EXPECT_EQ(variable.GetRangeMin(), -1.0);
    EXPECT_EQ(variable.GetValueMax(), c.max);
    EXPECT_EQ(variable.GetRangeMax(), c.max);
  }
}

TEST(DataSet, CopyReversesTheListsAndKeepsItsOwnName) {
  CDataSet source("source", 1);
  source.AddVariable("A", 1, 2, 1, 1);
  source.AddVariable("B", 2, 2, 1, 1);
  // The lookup also moves A to the front of the source, whose walking order becomes A, B.
  source.GetVariable("A")->SetValue(1, 3.5);
  source.AddField("F", 0, 2, 2, 1, 1);
  source.GetField("F")->GetComponent(1)->SetValue(0, 8.0);

  CDataSet copy("copy", 2);
  // A source that has variables replaces what the copy held, so this one is gone afterwards.
  copy.AddVariable("Old", 0, 1, 1, 1);
  copy.CopyFrom(source);
  EXPECT_EQ(copy.GetName(), "copy");
  EXPECT_EQ(copy.GetId(), 2);
  // The copy walks the source from its head and puts each variable in front of the one before: A,
  // B turns into B, A.
  EXPECT_EQ(WalkNames(copy), (std::vector<std::string>{"B", "A"}));
  EXPECT_EQ(copy.GetVariable("A")->GetValues(), (Values{0.0, 3.5}));
  EXPECT_EQ(copy.GetVariable("A")->GetRangeMax(), 3.5);
  EXPECT_EQ(copy.GetField("F")->GetComponent(1)->GetValue(0), 8.0);

  copy.CopyFrom(copy);  // onto itself: nothing lost
  EXPECT_EQ(copy.GetVariableCount(), 2);
  CDataSet empty;
  copy.CopyFrom(empty);  // an empty source does not clear
  EXPECT_EQ(copy.GetVariableCount(), 2);
}

// The edit is a plain function pointer, so the lambdas in the table must not capture anything.
struct GridCase {
  const char* what;
  int ni, nj;
  Values before;
  void (*edit)(CVariable&);
  int niAfter, njAfter;
  Values after;
};

// An inserted line is interpolated between the given line and the next, the second argument being
// the fraction of the way: 0.25 between 0 and 4 gives 1. Prepended and appended rows repeat the
// first or last row. An edit without a valid line or neighbour changes neither values nor
// dimensions.
TEST(DataSet, GridLineOperationsRegridTheValues) {
  const std::vector<GridCase> cases = {
      {"insert I at 0",
       3,
       1,
       {0, 4, 8},
       [](CVariable& v) { v.InsertILine(0, 0.25); },
       4,
       1,
       {0, 1, 4, 8}},
      {"insert I at 1 over two rows",
       3,
       2,
       {0, 4, 8, 1, 5, 9},
       [](CVariable& v) { v.InsertILine(1, 0.5); },
       4,
       2,
       {0, 4, 6, 8, 1, 5, 7, 9}},
      {"delete I",
       3,
       2,
       {0, 4, 8, 1, 5, 9},
       [](CVariable& v) { v.DeleteILine(1); },
       2,
       2,
       {0, 8, 1, 9}},
      {"insert J",
       2,
       2,
       {1, 2, 3, 4},
       [](CVariable& v) { v.InsertJLine(0, 0.5); },
       2,
       3,
       {1, 2, 2, 3, 3, 4}},
      {"delete J",
       2,
       3,
       {1, 2, 3, 4, 5, 6},
       [](CVariable& v) { v.DeleteJLine(0); },
       2,
       2,
       {3, 4, 5, 6}},
      {"prepend rows",
       2,
       2,
       {1, 2, 3, 4},
       [](CVariable& v) { v.PrependRows(2); },
       2,
       4,
       {1, 2, 1, 2, 1, 2, 3, 4}},
      {"append rows",
       2,
       2,
       {1, 2, 3, 4},
       [](CVariable& v) { v.AppendRows(1); },
       2,
       3,
       {1, 2, 3, 4, 3, 4}},
      {"insert I at the last column: no neighbour",
       3,
       1,
       {0, 4, 8},
       [](CVariable& v) { v.InsertILine(2, 0.5); },
       3,
       1,
       {0, 4, 8}},
      {"delete J out of range", 2, 1, {1, 2}, [](CVariable& v) { v.DeleteJLine(5); }, 2, 1, {1, 2}},
  };
  for (const GridCase& c : cases) {
    SCOPED_TRACE(c.what);
    CVariable variable = Filled(c.ni, c.nj, 1, c.before);
    c.edit(variable);
    EXPECT_EQ(variable.GetNI(), c.niAfter);
    EXPECT_EQ(variable.GetNJ(), c.njAfter);
    EXPECT_EQ(variable.GetCount(), c.niAfter * c.njAfter);
    EXPECT_EQ(variable.GetValues(), c.after);
  }
}

TEST(DataSet, GridLineKeepsPreviousValuesAndLayers) {
  // Two layers of 2 x 1: each layer is edited on its own.
  CVariable variable = Filled(2, 1, 2, {0, 2, 10, 20});
  // The new column gets 1 between 0 and 2, and 15 between 10 and 20. Treating the layers as one
  // row would mix the 2 with the 10.
  variable.InsertILine(0, 0.5);
  EXPECT_EQ(variable.GetValues(), (Values{0, 1, 2, 10, 15, 20}));
  // The values from before the edit stay available, still in the old 2 x 1 x 2 shape.
  EXPECT_EQ(variable.GetPreviousValues(), (Values{0, 2, 10, 20}));
  // The ranges are not recomputed.
  EXPECT_EQ(variable.GetValueMax(), 20.0);
}

TEST(DataSet, SeriesKeepItsValuesThroughGridEdits) {
  CDataSet set;
  set.AddSeriesVariable("WINDTIME", 0, 3);
  set.GetVariable("WINDTIME")->SetValue(2, 7200.0);
  set.AddVariable("Bed", 1, 3, 2, 1);
  set.AddField("Layers", 0, 2, 3, 2, 1);
  // Index 5 of a 3 x 2 component is the last column of the second row, a place where both edits
  // below leave a trace.
  set.GetField("Layers")->GetComponent(1)->SetValue(5, 6.0);

  set.InsertJLine(0, 0.5);
  set.DeleteILine(0);
  // A series is not laid out on the grid, so the row and column edits must pass it by.
  EXPECT_EQ(set.GetVariable("WINDTIME")->GetValues(), (Values{0, 0, 7200.0}));
  EXPECT_EQ(set.GetVariable("Bed")->GetCount(), 6);
  CField* layers = set.GetField("Layers");
  EXPECT_EQ(layers->GetNI(), 2);
  EXPECT_EQ(layers->GetNJ(), 3);
  // The inserted row gives 0 0 0, 0 0 3, 0 0 6, with 3 halfway between 0 and 6; deleting the first
  // column leaves 0 0, 0 3, 0 6.
  EXPECT_EQ(layers->GetComponent(1)->GetValues(), (Values{0, 0, 0, 3, 0, 6}));
}

// A finds-reorder-the-list case the index must not follow, then an add after it: the index
// takes the list's order at the add, reordered as it was by the find.
TEST(DataSet, AnAddAfterAFindIndexesTheReorderedList) {
  CDataSet set;
  for (const char* name : {"A", "B", "C"}) set.AddSeriesVariable(name, set.GetVariableCount(), 1);
  ASSERT_NE(set.GetVariable("A"), nullptr);  // the list: A, C, B; the index: C, B, A
  set.AddSeriesVariable("D", 3, 1);
  using Names_t = std::vector<std::string>;
  // The earlier lookup becomes visible only now: A stands right behind the new D, ahead of C and
  // B.
  EXPECT_EQ(Names(set.VariableIndex()), (Names_t{"D", "A", "C", "B"}));
  ASSERT_NE(set.GetVariableById(1), nullptr);  // B to the front
  EXPECT_EQ(set.RemoveVariableByName("C"), 1);
  EXPECT_EQ(Names(set.VariableIndex()), (Names_t{"B", "D", "A"}));
  EXPECT_EQ(WalkNames(set), (Names_t{"B", "D", "A"}));
}

// The list as its rules say, walked in full at every step: the reference for the data set.
class CPlainList {
 public:
  using Key = std::pair<std::string, int>;  // no two items share both

  int Add(const std::string& name, int id) {
    // The keys are tested one at a time, with -1 and the empty name as values that no item of the
    // test has. Two different items may hold the two keys, and the add is refused all the same.
    if (!m_items.empty() && Taken(name, -1) && Taken("", id)) return 0;
    m_items.insert(m_items.begin(), {name, id});
    m_index = m_items;
    return 1;
  }
  template <typename Match>
  int Find(Match match) {
    for (auto it = m_items.begin(); it != m_items.end(); ++it) {
      if (!match(*it)) continue;
      // Rotating this range brings the match to the front and shifts the items before it back by
      // one, so their order among themselves is kept.
      std::rotate(m_items.begin(), it, it + 1);
      return 1;
    }
    return 0;
  }
  template <typename Match>
  int Remove(Match match) {
    // The find leaves the match at the front, which is where the next line erases it. Without a
    // match neither the list nor the index changes.
    if (!Find(match)) return 0;
    m_items.erase(m_items.begin());
    m_index = m_items;
    return 1;
  }
  bool Taken(const std::string& name, int id) const {
    for (const Key& item : m_items)
      if (item.first == name || item.second == id) return true;
    return false;
  }
  const std::vector<Key>& Items() const { return m_items; }
  const std::vector<Key>& Index() const { return m_index; }

 private:
  std::vector<Key> m_items;  // head first
  // Refreshed by a successful add or remove but not by a find, so it may lag behind the order of
  // the items.
  std::vector<Key> m_index;
};

std::vector<CPlainList::Key> Keys(const std::vector<CVariable*>& variables) {
  std::vector<CPlainList::Key> keys;
  for (const CVariable* v : variables) keys.emplace_back(v->GetName(), v->GetId());
  return keys;
}

std::vector<CPlainList::Key> WalkKeys(const CDataSet& set) {
  std::vector<CPlainList::Key> keys;
  for (const auto& v : set.Variables()) keys.emplace_back(v->GetName(), v->GetId());
  return keys;
}

// Random adds, finds, peeks and removes over few names and ids, so that names and ids are
// shared, refused and freed again: every answer, the walking order and the index stay those
// of the plain list.
TEST(DataSet, MixedAddsFindsAndRemovesAnswerAsThePlainList) {
  // With a fixed seed and a plain remainder instead of a library distribution, the steps are the
  // same on every platform, and a failing step number can be reproduced.
  std::mt19937 random(7);
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  CDataSet set;
  CPlainList plain;
  for (int step = 0; step < 20000; ++step) {
    const std::string name = "V" + std::to_string(pick(8));
    const int id = pick(8);
    auto byName = [&](const CPlainList::Key& k) { return k.first == name; };
    auto byId = [&](const CPlainList::Key& k) { return k.second == id; };
    const int operation = pick(8);
    SCOPED_TRACE("step " + std::to_string(step) + ", operation " + std::to_string(operation));
    switch (operation) {
      case 0:
      case 1:
        ASSERT_EQ(set.AddSeriesVariable(name, id, 1), plain.Add(name, id));
        break;
      case 2:
        ASSERT_EQ(set.FindVariableByName(name), plain.Find(byName));
        break;
      case 3: {
        CVariable* found = set.GetVariableById(id);
        // Several items may share the id, so the name is compared as well: both sides must have
        // picked the first match in walking order. The plain list has just moved its own to the
        // front.
        ASSERT_EQ(found != nullptr, plain.Find(byId) == 1);
        if (found) {
          ASSERT_EQ(found->GetName(), plain.Items().front().first);
        }
        break;
      }
      case 4: {
        const CVariable* peeked = set.PeekVariable(name);
        // The plain list is searched without its own find, since a peek must not reorder anything.
        // If the set moved the item, the order check after the switch would fail.
        auto it = std::find_if(plain.Items().begin(), plain.Items().end(), byName);
        ASSERT_EQ(peeked != nullptr, it != plain.Items().end());
        if (peeked) {
          ASSERT_EQ(peeked->GetId(), it->second);
        }
        break;
      }
      case 5:
        ASSERT_EQ(set.RemoveVariableByName(name), plain.Remove(byName));
        break;
      case 6:
        ASSERT_EQ(set.RemoveVariableById(id), plain.Remove(byId));
        break;
      default:
        // The set answers 1 for a free key, the plain list true for a taken one, hence the swapped
        // values.
        ASSERT_EQ(set.IsVariableNameUnused(name), plain.Taken(name, -1) ? 0 : 1);
        ASSERT_EQ(set.IsVariableIdUnused(id), plain.Taken("", id) ? 0 : 1);
        if (const CVariable* peeked = set.PeekVariableById(id)) {
          auto it = std::find_if(plain.Items().begin(), plain.Items().end(), byId);
          ASSERT_TRUE(it != plain.Items().end());
          ASSERT_EQ(peeked->GetName(), it->first);
        }
        break;
    }
    // Compared after each operation, refused and failed ones included, so a wrong order is caught
    // at the step that caused it.
    ASSERT_EQ(WalkKeys(set), plain.Items());
    ASSERT_EQ(Keys(set.VariableIndex()), plain.Index());
    ASSERT_EQ(set.GetVariableCount(), static_cast<int>(plain.Items().size()));
  }
}

// Loaders add tens of thousands of series to one set and look each up once; reading the file
// again removes and adds them one by one. (What each operation of the set's lists costs is
// counted in IndexedNamedListTest; the time is in bench/model/DataSetBench.)
TEST(DataSet, TwentyThousandSeriesAreAddedLookedUpAndReplacedOneByOne) {
  constexpr int kSeries = 20000;
  auto name = [](int j) { return "WQPROFILE" + std::to_string(j); };
  CDataSet set;
  for (int j = 0; j < kSeries; ++j) ASSERT_EQ(set.AddSeriesVariable(name(j), j, 2), 1);
  // The lookups run from the oldest series, at the far end of the list, to the newest. Each moves
  // its hit to the front, and in the end the order is the one it started with.
  for (int j = 0; j < kSeries; ++j) {
    const CVariable* found = set.GetVariable(name(j));
    ASSERT_NE(found, nullptr);
    ASSERT_EQ(found->GetId(), j);
  }
  for (int j = 0; j < kSeries; ++j) {
    ASSERT_EQ(set.RemoveVariableByName(name(j)), 1);
    // After the removal the count is 19999 each time, so the new ids repeat. The name has just
    // become free, and that is enough for the add to be accepted.
    ASSERT_EQ(set.AddSeriesVariable(name(j), set.GetVariableCount(), 2), 1);
  }
  EXPECT_EQ(set.GetVariableCount(), kSeries);
  EXPECT_EQ(set.GetVariableHead()->GetName(), name(kSeries - 1));
  // The series replaced first has been pushed back by all later ones.
  EXPECT_EQ(set.VariableIndex().back()->GetName(), name(0));
}

// The same for fields, and a copy of a long set takes every series.
TEST(DataSet, TwentyThousandFieldsComeAndGoAndALongSetIsCopiedWhole) {
  constexpr int kSeries = 20000;
  auto name = [](int j) { return "CURVE" + std::to_string(j); };
  CDataSet set;
  for (int j = 0; j < kSeries; ++j) ASSERT_EQ(set.AddSeriesField(name(j), j, 1, 2), 1);
  // Removing by ascending id takes the oldest field first, the one farthest from the head of the
  // list.
  for (int j = 0; j < kSeries; ++j) ASSERT_EQ(set.RemoveFieldById(j), 1);
  EXPECT_EQ(set.GetFieldCount(), 0);

  for (int j = 0; j < kSeries; ++j) ASSERT_EQ(set.AddSeriesVariable(name(j), j, 2), 1);
  CDataSet copy;
  copy.CopyFrom(set);
  EXPECT_EQ(copy.GetVariableCount(), kSeries);
  EXPECT_EQ(copy.VariableIndex().front()->GetName(), name(0)) << "the copy runs the other way";
  EXPECT_EQ(copy.VariableIndex().back()->GetName(), name(kSeries - 1));
}

}  // namespace
