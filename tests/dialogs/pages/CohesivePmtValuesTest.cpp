/*
 * Checks the values behind a page of six floc parameters and a bed strength method. The parameters
 * pass between record and edits as text, while the method is a code from 1 to 3 shown as a list
 * index from 0. The path from one record to another is Load, then ReadEdits or SelectMethod, then
 * Store.
 */
#include "dialogs/pages/CohesivePmtValues.h"

#include <gtest/gtest.h>

#include <vector>

#include "formats/ModelParameterSet.h"

TEST(CohesivePmtValuesTest, FlocParametersAndMethodGoBackToTheirOwnFields) {
  CModelParameterSet record;
  record.flocSizeParameter = 2.5e-4;
  record.flocSettlingB1 = 9.6e-4;
  record.flocSettlingB2 = 7.5e-6;
  record.flocErosionA0 = 0.1;
  record.flocErosionM = 2.0;
  record.flocErosionN = 3.0;
  record.bedStrengthMethod = 2;
  CCohesivePmtValues values;
  values.Load(record);
  // The smallest number shows in exponent form, and ReadEdits below has to accept that form and
  // return exactly the same value.
  EXPECT_EQ(values.EditTexts(), (std::array<std::string, kCohesivePmtEditCount>{
                                    "0.00025", "0.00096", "7.5e-06", "0.1", "2", "3"}));

  CModelParameterSet stored;
  EXPECT_EQ(values.ReadEdits(values.EditTexts()), std::nullopt);
  values.Store(stored);
  EXPECT_EQ(stored.flocSizeParameter, 2.5e-4);
  EXPECT_EQ(stored.flocSettlingB1, 9.6e-4);
  EXPECT_EQ(stored.flocSettlingB2, 7.5e-6);
  EXPECT_EQ(stored.flocErosionA0, 0.1);
  EXPECT_EQ(stored.flocErosionM, 2.0);
  EXPECT_EQ(stored.flocErosionN, 3.0);
  EXPECT_EQ(stored.bedStrengthMethod, 2);
}

TEST(CohesivePmtValuesTest, EditsReadTopToBottomIntoTheirOwnParameters) {
  CCohesivePmtValues values;
  EXPECT_EQ(values.ReadEdits({"1", "2", "3", "4", "5", "6"}), std::nullopt);
  EXPECT_EQ(values.flocSizeParameter, 1.0);
  EXPECT_EQ(values.flocSettlingB1, 2.0);
  EXPECT_EQ(values.flocSettlingB2, 3.0);
  EXPECT_EQ(values.flocErosionA0, 4.0);
  EXPECT_EQ(values.flocErosionM, 5.0);
  EXPECT_EQ(values.flocErosionN, 6.0);

  // The fifth text is bad and comes after four good ones, none of which may be kept.
  const auto refusal = values.ReadEdits({"9", "9", "9", "9", "x", "9"});
  ASSERT_TRUE(refusal);
  EXPECT_EQ(refusal->edit, kFlocErosionMEdit);
  EXPECT_EQ(refusal->failure.message, "Please enter a number.");
  EXPECT_EQ(values.flocSizeParameter, 1.0);
}

TEST(CohesivePmtValuesTest, MethodListShowsTheStoredMethodAndStoresThePick) {
  struct Case {
    int method;
    int index;
  };
  for (const Case& c : std::vector<Case>{{1, 0}, {2, 1}, {3, 2}, {0, -1}, {4, -1}}) {
    SCOPED_TRACE(c.method);
    CCohesivePmtValues values;
    values.bedStrengthMethod = c.method;
    EXPECT_EQ(values.MethodIndex(), c.index);
    // A method the list has no entry for goes back as it came while nothing is picked.
    CModelParameterSet record;
    values.Store(record);
    EXPECT_EQ(record.bedStrengthMethod, c.method);
  }
  CCohesivePmtValues values;
  values.bedStrengthMethod = 3;
  values.SelectMethod(0);
  EXPECT_EQ(values.bedStrengthMethod, 1);
  // Index 3 is past the three entries, so the pick just made stays.
  values.SelectMethod(3);
  EXPECT_EQ(values.bedStrengthMethod, 1);
  // A new object starts with method 1, the first entry.
  EXPECT_EQ(CCohesivePmtValues().MethodIndex(), 0);
}
