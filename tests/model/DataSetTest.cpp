#include "model/DataSet.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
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

  EXPECT_EQ(set.AddVariable("Bed", 3, 5, 5, 1), 0);
  CVariable* bed = set.GetVariable("Bed");
  EXPECT_EQ(set.GetVariableCount(), 1);
  EXPECT_EQ(bed->GetValues(), (Values{7.0, 9.0}));
  EXPECT_EQ(bed->GetValueMin(), 1e20);
  EXPECT_EQ(bed->GetValueMax(), -1e20);
  EXPECT_EQ(bed->GetRangeMin(), 1e20);
  EXPECT_EQ(bed->GetRangeMax(), -1e20);
  // The dimensions of the refused add are stored all the same.
  EXPECT_EQ(set.GetValueCount(), 25);

  bed->SetValue(0, 4.0);
  EXPECT_EQ(bed->GetValueMin(), 4.0);
  EXPECT_EQ(bed->GetRangeMax(), 4.0);
}

TEST(DataSet, VariableWithOnlyOneKeyTakenIsAdded) {
  CDataSet set;
  set.AddVariable("A", 1, 1, 1, 1);
  EXPECT_EQ(set.AddVariable("A", 2, 1, 1, 1), 1);
  EXPECT_EQ(set.AddVariable("B", 1, 1, 1, 1), 1);
  EXPECT_EQ(set.GetVariableCount(), 3);
  EXPECT_EQ(set.GetVariableHead()->GetName(), "B");
}

TEST(DataSet, IndexFollowsAddsAndRemovesButNotFinds) {
  CDataSet set;
  for (const char* name : {"A", "B", "C"}) set.AddSeriesVariable(name, set.GetVariableCount(), 2);
  using Names_t = std::vector<std::string>;
  EXPECT_EQ(Names(set.VariableIndex()), (Names_t{"C", "B", "A"}));

  ASSERT_NE(set.GetVariable("A"), nullptr);
  EXPECT_EQ(WalkNames(set), (Names_t{"A", "C", "B"}));
  EXPECT_EQ(Names(set.VariableIndex()), (Names_t{"C", "B", "A"}));

  EXPECT_EQ(set.RemoveVariableByName("C"), 1);
  EXPECT_EQ(Names(set.VariableIndex()), (Names_t{"A", "B"}));
  EXPECT_EQ(set.RemoveVariableById(42), 0);
  EXPECT_EQ(set.GetVariableCount(), 2);
}

TEST(DataSet, FieldAddRules) {
  CDataSet set("s", 0, 4, 4, 1);
  EXPECT_EQ(set.AddField("Layer Thickness", 0, 0, 9, 9, 9), 0);
  EXPECT_EQ(set.GetFieldCount(), 0);
  EXPECT_EQ(set.GetNI(), 4);  // not even the dimensions change

  ASSERT_EQ(set.AddField("Layer Thickness", 0, 3, 2, 2, 1), 1);
  CField* field = set.GetField("Layer Thickness");
  ASSERT_EQ(field->GetComponentCount(), 3);
  EXPECT_EQ(field->GetComponent(2)->GetId(), 2);
  EXPECT_EQ(field->GetComponent(2)->GetCount(), 4);

  EXPECT_EQ(set.AddField("Layer Thickness", 0, 5, 2, 2, 1), 0);
  EXPECT_EQ(set.GetFieldCount(), 1);
  EXPECT_EQ(set.GetField("Layer Thickness")->GetComponentCount(), 3);
  EXPECT_EQ(set.FieldIndex().size(), 1u);
}

TEST(DataSet, GetComponentByName) {
  CField field;
  EXPECT_EQ(field.GetName(), "Field");
  EXPECT_EQ(field.GetComponent("x"), nullptr);
  field.SetUp("Bed", 1, 3, 1, 1, 1);
  field.GetComponent(1)->SetName("Layer 2");
  field.GetComponent(2)->SetName("Layer 2");
  EXPECT_EQ(field.GetComponent("Layer 2"), field.GetComponent(2));
  EXPECT_EQ(field.GetComponent("Layer 9"), field.GetComponent(0));
}

TEST(DataSet, SetValueAndSetValues) {
  CVariable variable;
  variable.SetUpSeries("WQTEMP", 0, 3);
  variable.SetValue(1, 5.0);
  EXPECT_EQ(variable.GetValueMin(), 5.0);
  EXPECT_EQ(variable.GetValueMax(), 5.0);
  EXPECT_EQ(variable.GetRangeMin(), 5.0);
  EXPECT_EQ(variable.GetRangeMax(), 5.0);

  variable.SetValue(3, 99.0);  // past the end: ignored
  variable.SetValue(-1, 99.0);
  EXPECT_EQ(variable.GetValues(), (Values{0.0, 5.0, 0.0}));

  const double values[] = {2.0, -1.0, 4.0, 3.0};
  variable.SetValues(nullptr, 4);
  variable.SetValues(values, 0);
  EXPECT_EQ(variable.GetCount(), 3);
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
  source.GetVariable("A")->SetValue(1, 3.5);
  source.AddField("F", 0, 2, 2, 1, 1);
  source.GetField("F")->GetComponent(1)->SetValue(0, 8.0);

  CDataSet copy("copy", 2);
  copy.AddVariable("Old", 0, 1, 1, 1);
  copy.CopyFrom(source);
  EXPECT_EQ(copy.GetName(), "copy");
  EXPECT_EQ(copy.GetId(), 2);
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

struct GridCase {
  const char* what;
  int ni, nj;
  Values before;
  void (*edit)(CVariable&);
  int niAfter, njAfter;
  Values after;
};

TEST(DataSet, GridLineOperations) {
  const std::vector<GridCase> cases = {
      {"insert I at 0", 3, 1, {0, 4, 8}, [](CVariable& v) { v.InsertILine(0, 0.25); }, 4, 1,
       {0, 1, 4, 8}},
      {"insert I at 1 over two rows", 3, 2, {0, 4, 8, 1, 5, 9},
       [](CVariable& v) { v.InsertILine(1, 0.5); }, 4, 2, {0, 4, 6, 8, 1, 5, 7, 9}},
      {"delete I", 3, 2, {0, 4, 8, 1, 5, 9}, [](CVariable& v) { v.DeleteILine(1); }, 2, 2,
       {0, 8, 1, 9}},
      {"insert J", 2, 2, {1, 2, 3, 4}, [](CVariable& v) { v.InsertJLine(0, 0.5); }, 2, 3,
       {1, 2, 2, 3, 3, 4}},
      {"delete J", 2, 3, {1, 2, 3, 4, 5, 6}, [](CVariable& v) { v.DeleteJLine(0); }, 2, 2,
       {3, 4, 5, 6}},
      {"prepend rows", 2, 2, {1, 2, 3, 4}, [](CVariable& v) { v.PrependRows(2); }, 2, 4,
       {1, 2, 1, 2, 1, 2, 3, 4}},
      {"append rows", 2, 2, {1, 2, 3, 4}, [](CVariable& v) { v.AppendRows(1); }, 2, 3,
       {1, 2, 3, 4, 3, 4}},
      {"insert I at the last column: no neighbour", 3, 1, {0, 4, 8},
       [](CVariable& v) { v.InsertILine(2, 0.5); }, 3, 1, {0, 4, 8}},
      {"delete J out of range", 2, 1, {1, 2}, [](CVariable& v) { v.DeleteJLine(5); }, 2, 1,
       {1, 2}},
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
  variable.InsertILine(0, 0.5);
  EXPECT_EQ(variable.GetValues(), (Values{0, 1, 2, 10, 15, 20}));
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
  set.GetField("Layers")->GetComponent(1)->SetValue(5, 6.0);

  set.InsertJLine(0, 0.5);
  set.DeleteILine(0);
  EXPECT_EQ(set.GetVariable("WINDTIME")->GetValues(), (Values{0, 0, 7200.0}));
  EXPECT_EQ(set.GetVariable("Bed")->GetCount(), 6);
  CField* layers = set.GetField("Layers");
  EXPECT_EQ(layers->GetNI(), 2);
  EXPECT_EQ(layers->GetNJ(), 3);
  EXPECT_EQ(layers->GetComponent(1)->GetValues(), (Values{0, 0, 0, 3, 0, 6}));
}

}  // namespace
