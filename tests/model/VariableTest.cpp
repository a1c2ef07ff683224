#include "model/Variable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/Field.h"

namespace {

// A 3 x 2 node variable with values that differ.
CVariable MakeVariable() {
  CVariable variable("Bed Elevation", 1);
  variable.SetUp("Bed Elevation", 1, 3, 2, 1);
  for (int n = 0; n < 6; ++n) variable.SetValue(n, n * 1.5);
  return variable;
}

// Every change of the dimensions, the values or the ranges gives a new revision.
TEST(Variable, EveryChangeRaisesTheRevision) {
  const double values[] = {1.0, 2.0};
  const std::uint8_t where[] = {0, 1};
  struct Case {
    const char* what;
    std::function<void(CVariable&)> change;
  };
  const Case cases[] = {
      {"SetUp", [](CVariable& v) { v.SetUp("Bed Elevation", 1, 3, 2, 1); }},
      {"SetUpSeries", [](CVariable& v) { v.SetUpSeries("WQTEMP", 1, 4); }},
      {"SetValue", [](CVariable& v) { v.SetValue(2, 9.0); }},
      {"SetValueWhere", [&](CVariable& v) { v.SetValueWhere(where, 9.0); }},
      {"SetValueWhere, kept",
       [](CVariable& v) {
         v.SetValueWhere(std::make_shared<const std::vector<std::uint8_t>>(2, 1), 9.0);
       }},
      {"SetValues", [&](CVariable& v) { v.SetValues(values, 2); }},
      {"WriteValueInPlace", [](CVariable& v) { v.WriteValueInPlace(2, 9.0); }},
      {"SetRange", [](CVariable& v) { v.SetRange(-1.0, 1.0); }},
      {"SetRangeMax", [](CVariable& v) { v.SetRangeMax(100.0); }},
      {"ResetRanges", [](CVariable& v) { v.ResetRanges(); }},
      {"KeepInitialRange", [](CVariable& v) { v.KeepInitialRange(); }},
      {"CopyFrom", [](CVariable& v) { v.CopyFrom(MakeVariable()); }},
      {"InsertILine", [](CVariable& v) { v.InsertILine(0, 0.5); }},
      {"DeleteILine", [](CVariable& v) { v.DeleteILine(1); }},
      {"InsertJLine", [](CVariable& v) { v.InsertJLine(0, 0.5); }},
      {"DeleteJLine", [](CVariable& v) { v.DeleteJLine(0); }},
      {"PrependRows", [](CVariable& v) { v.PrependRows(2); }},
      {"AppendRows", [](CVariable& v) { v.AppendRows(1); }},
      {"an assignment", [](CVariable& v) { v = MakeVariable(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CVariable variable = MakeVariable();
    const std::uint64_t before = variable.Revision();
    c.change(variable);
    EXPECT_NE(variable.Revision(), before);
  }
}

// Reading, and calls that change nothing, keep the revision.
TEST(Variable, ReadingAndEmptyChangesKeepTheRevision) {
  const std::uint8_t nowhere[] = {0, 0, 0};
  struct Case {
    const char* what;
    std::function<void(CVariable&)> call;
  };
  const Case cases[] = {
      {"reading", [](CVariable& v) { EXPECT_EQ(v.GetValue(1), 1.5); }},
      {"SetValue past the end", [](CVariable& v) { v.SetValue(6, 9.0); }},
      {"WriteValueInPlace past the end", [](CVariable& v) { v.WriteValueInPlace(6, 9.0); }},
      {"WriteValueInPlace before the start", [](CVariable& v) { v.WriteValueInPlace(-1, 9.0); }},
      {"SetValueWhere nowhere", [&](CVariable& v) { v.SetValueWhere(nowhere, 9.0); }},
      {"SetValueWhere, kept, nowhere",
       [](CVariable& v) {
         v.SetValueWhere(std::make_shared<const std::vector<std::uint8_t>>(3, 0), 9.0);
       }},
      {"SetValues of nothing", [](CVariable& v) { v.SetValues(nullptr, 3); }},
      {"CopyFrom itself", [](CVariable& v) { v.CopyFrom(v); }},
      {"InsertILine at the last column", [](CVariable& v) { v.InsertILine(2, 0.5); }},
      {"DeleteJLine beyond the rows", [](CVariable& v) { v.DeleteJLine(2); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CVariable variable = MakeVariable();
    const std::uint64_t before = variable.Revision();
    c.call(variable);
    EXPECT_EQ(variable.Revision(), before);
  }
}

// A variable set up anew is written when it is first used: whatever reads it first, it reads
// what writing the zeros and the flagged values at once gives, with the same ranges, and the
// reading changes no revision.
TEST(Variable, ValuesWrittenOnFirstUseAreThoseWrittenAtOnce) {
  // 3 x 2 nodes; the second fill is shorter than the values and writes over the first.
  const std::vector<std::uint8_t> wet = {1, 1, 0, 1, 0, 1}, front = {0, 1, 1};
  const auto setUp = [&](CVariable& variable, bool kept) {
    variable.SetUp("Layer 1", 0, 3, 2, 1);
    if (kept) {
      variable.SetValueWhere(std::make_shared<const std::vector<std::uint8_t>>(wet), 0.05);
      variable.SetValueWhere(std::make_shared<const std::vector<std::uint8_t>>(front), -2.0);
    } else {
      variable.SetValueWhere(wet, 0.05);
      variable.SetValueWhere(front, -2.0);
    }
  };
  struct Case {
    const char* what;
    std::function<std::vector<double>(CVariable&)> read;
  };
  const auto all = [](const CVariable& v) {
    return std::vector<double>(v.GetValues().begin(), v.GetValues().end());
  };
  const Case cases[] = {
      {"GetValues", all},
      {"GetValue",
       [](CVariable& v) {
         std::vector<double> values;
         for (int n = 0; n < 6; ++n) values.push_back(v.GetValue(n));
         return values;
       }},
      {"a copy", [&](CVariable& v) { return all(CVariable(v)); }},
      {"CopyFrom",
       [&](CVariable& v) {
         CVariable copy;
         copy.CopyFrom(v);
         return all(copy);
       }},
      {"TakeValues",
       [](CVariable& v) {
         const CVariable::Values taken = v.TakeValues();
         return std::vector<double>(taken.begin(), taken.end());
       }},
      {"SetValue first",
       [&](CVariable& v) {
         v.SetValue(4, 7.0);
         return all(v);
       }},
      {"InsertILine first",
       [&](CVariable& v) {
         v.InsertILine(0, 0.5);
         return all(v);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CVariable lazy, eager;
    setUp(lazy, true);
    setUp(eager, false);
    EXPECT_EQ(lazy.GetValueMin(), eager.GetValueMin());
    EXPECT_EQ(lazy.GetValueMax(), eager.GetValueMax());
    EXPECT_EQ(lazy.GetRangeMin(), eager.GetRangeMin());
    EXPECT_EQ(lazy.GetRangeMax(), eager.GetRangeMax());
    const std::uint64_t revision = lazy.Revision();
    const std::vector<double> expected = c.read(eager);
    EXPECT_EQ(c.read(lazy), expected);
    EXPECT_EQ(lazy.GetValueMin(), eager.GetValueMin());
    EXPECT_EQ(lazy.GetValueMax(), eager.GetValueMax());
    if (std::string(c.what) == "GetValues" || std::string(c.what) == "GetValue") {
      EXPECT_EQ(lazy.Revision(), revision);
    }
  }
  CVariable eager;
  setUp(eager, false);
  EXPECT_EQ(std::vector<double>(eager.GetValues().begin(), eager.GetValues().end()),
            (std::vector<double>{0.05, -2.0, -2.0, 0.05, 0.0, 0.05}));
}

// Values set up again on the memory they hold stay where they are: a pointer the view keeps to
// the shown values still points at them.
TEST(Variable, SettingUpAgainOnTheMemoryHeldKeepsTheValuesInPlace) {
  CVariable variable = MakeVariable();
  const double* held = variable.GetValues().data();
  variable.SetUp("Bed Elevation", 1, 2, 3, 1);
  EXPECT_EQ(variable.GetValues().data(), held);
  EXPECT_EQ(variable.GetValue(5), 0.0);
  variable.SetUp("Bed Elevation", 1, 3, 3, 1);
  EXPECT_EQ(variable.GetValues().size(), 9u);
  EXPECT_EQ(variable.GetValue(8), 0.0);
}

// A copy is other data: it never carries the revision of the variable it came from, so a
// field copied over its components gives each of them a new revision.
TEST(Variable, CopiesAndReplacedComponentsGetRevisionsOfTheirOwn) {
  const CVariable original = MakeVariable();
  const CVariable copy = original;
  EXPECT_NE(copy.Revision(), original.Revision());

  CField field;
  field.SetUp("Layer Thickness", 0, 2, 2, 1, 1);
  std::vector<std::uint64_t> before;
  for (int c = 0; c < 2; ++c) before.push_back(field.GetComponent(c)->Revision());
  CField other;
  other.SetUp("Layer Thickness", 0, 2, 2, 1, 1);
  field.CopyFrom(other);
  for (int c = 0; c < 2; ++c) {
    EXPECT_NE(field.GetComponent(c)->Revision(), before[c]) << c;
    EXPECT_NE(field.GetComponent(c)->Revision(), other.GetComponent(c)->Revision()) << c;
  }
}

// The block operations of a plot layer change values without widening the variable's ranges:
// only the layer's display range follows them.
TEST(Variable, AWriteInPlaceKeepsTheRanges) {
  CVariable variable = MakeVariable();
  variable.WriteValueInPlace(1, 100.0);
  variable.WriteValueInPlace(2, -100.0);
  EXPECT_EQ(variable.GetValue(1), 100.0);
  EXPECT_EQ(variable.GetValue(2), -100.0);
  EXPECT_EQ(variable.GetValueMin(), 0.0);
  EXPECT_EQ(variable.GetValueMax(), 7.5);
  EXPECT_EQ(variable.GetRangeMin(), 0.0);
  EXPECT_EQ(variable.GetRangeMax(), 7.5);
}

// The serial tells variables apart where an address cannot: every variable made, copied, moved
// or assigned to has one that no other variable had before.
TEST(Variable, EveryVariableHasASerialOfItsOwn) {
  CVariable first = MakeVariable();
  const std::uint64_t serial = first.Serial();
  first.SetValue(0, 3.0);
  first.SetUp("Bed Elevation", 1, 2, 2, 1);
  EXPECT_EQ(first.Serial(), serial) << "a change of values is the same variable";

  const CVariable copy = first;
  CVariable moved = std::move(first);
  CVariable assigned;
  const std::uint64_t assignedBefore = assigned.Serial();
  assigned = copy;
  EXPECT_NE(copy.Serial(), serial);
  EXPECT_NE(moved.Serial(), serial);
  EXPECT_NE(moved.Serial(), copy.Serial());
  EXPECT_NE(assigned.Serial(), assignedBefore);
  EXPECT_NE(assigned.Serial(), copy.Serial());
}

}  // namespace
