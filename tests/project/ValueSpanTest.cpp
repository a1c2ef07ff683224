/*
 * Checks two helpers for a variable's numbers: a span that collects the least and greatest value
 * with their nodes, and a scoped holder that lends out a variable's own value array as a raw
 * pointer. The tests share one 3 x 2 x 1 variable recipe. The holder sits in an inner block,
 * because the variable is inspected only after the hold has ended.
 */
#include "project/ValueSpan.h"

#include <gtest/gtest.h>

#include "model/Variable.h"

namespace {

CVariable MadeVariable() {
  CVariable variable;
  variable.SetUp("Ammonia", 7, 3, 2, 1);
  variable.SetValue(4, 2.5);
  variable.SetTime(600.0);
  variable.SetSourceName("river");
  return variable;
}

TEST(ValueSpan, TakesTheLeastAndGreatestWithTheirNodesAndWidensAVariableByThem) {
  ValueSpan span;
  EXPECT_TRUE(span.Empty());
  EXPECT_EQ(span.Low(), 0.0);
  // The order 1.5, -2.0, 4.0 makes both ends move: lowest goes from node 3 to node 1, highest from
  // node 3 to node 5.
  span.Take(3, 1.5);
  span.Take(1, -2.0);
  span.Take(5, 4.0);
  EXPECT_EQ(span.lowest, 1u);
  EXPECT_EQ(span.highest, 5u);
  CVariable variable = MadeVariable();
  span.WidenRangesOf(variable);
  EXPECT_EQ(variable.GetValueMin(), -2.0);
  EXPECT_EQ(variable.GetValueMax(), 4.0);
}

TEST(HeldValues, WritesStraightIntoAVariablesValuesAndGivesThemBackWithNameIdTimeAndRanges) {
  CVariable variable = MadeVariable();
  const double min = variable.GetValueMin(), max = variable.GetValueMax();
  // Taken before the hold, so an equal pointer inside it shows that the array was not copied.
  const double* memory = variable.GetValues().data();
  {
    CHeldValues held(&variable, 6);
    ASSERT_NE(held.Data(), nullptr);
    EXPECT_EQ(held.Data(), memory);
    held.Data()[0] = 9.0;
  }
  EXPECT_EQ(variable.GetName(), "Ammonia");
  EXPECT_EQ(variable.GetId(), 7);
  EXPECT_EQ(variable.GetNI(), 3);
  EXPECT_EQ(variable.GetNJ(), 2);
  EXPECT_EQ(variable.GetNK(), 1);
  EXPECT_EQ(variable.GetTime(), 600.0);
  EXPECT_EQ(variable.GetSourceName(), "river");
  ASSERT_EQ(variable.GetValues().size(), 6u);
  EXPECT_EQ(variable.GetValue(0), 9.0);
  EXPECT_EQ(variable.GetValue(4), 2.5);
  // The range is expected as it was before the hold, although 9.0 was written through the pointer
  // in between.
  EXPECT_EQ(variable.GetValueMin(), min);
  EXPECT_EQ(variable.GetValueMax(), max);
}

TEST(HeldValues, HoldsNothingOfANullVariableOrOneWithFewerValues) {
  CHeldValues none(nullptr, 1);
  EXPECT_EQ(none.Data(), nullptr);
  CVariable variable = MadeVariable();
  {
    // One more than the 3 x 2 x 1 = 6 values the variable has.
    CHeldValues shortOne(&variable, 7);
    EXPECT_EQ(shortOne.Data(), nullptr);
  }
  EXPECT_EQ(variable.GetValues().size(), 6u);
  EXPECT_EQ(variable.GetValue(4), 2.5);
}

}  // namespace
