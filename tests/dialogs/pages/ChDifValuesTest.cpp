/*
 * Checks the values behind a dispersion page. Load copies a method code and three coefficients
 * from a record, EditTexts and ReadEdits turn the coefficients into text and back, and Store
 * writes the result out. The list index and the enabling of the ratio both follow from the method
 * code.
 */
#include "dialogs/pages/ChDifValues.h"

#include <gtest/gtest.h>

#include <vector>

#include "formats/ModelParameterSet.h"

TEST(ChDifValuesTest, MethodAndCoefficientsGoBackToTheirOwnFields) {
  CModelParameterSet record;
  record.chemDispersionMethod = 0;
  record.chemDispersionRatio = 2.5;
  record.chemSchmidtNumber = 0.7;
  record.chemMinDispersion = 0.003;
  CChDifValues values;
  values.Load(record);
  EXPECT_EQ(values.EditTexts(), (std::array<std::string, kChDifEditCount>{"2.5", "0.7", "0.003"}));
  EXPECT_EQ(values.ReadEdits({"4", "0.2", "1e-06"}), std::nullopt);

  CModelParameterSet stored;
  values.Store(stored);
  EXPECT_EQ(stored.chemDispersionMethod, 0);
  EXPECT_EQ(stored.chemDispersionRatio, 4.0);
  EXPECT_EQ(stored.chemSchmidtNumber, 0.2);
  EXPECT_EQ(stored.chemMinDispersion, 1e-06);
}

TEST(ChDifValuesTest, ARefusedEditIsNamedAndNothingIsTaken) {
  CChDifValues values;
  values.dispersionRatio = 1.0;
  // Only the third text is bad, yet the good "3" must not reach the ratio: a refusal leaves the
  // earlier values alone.
  const auto refusal = values.ReadEdits({"3", "0.1", "x"});
  ASSERT_TRUE(refusal);
  EXPECT_EQ(refusal->edit, kChDifMinimumEdit);
  EXPECT_EQ(refusal->failure.message, "Please enter a number.");
  EXPECT_EQ(values.dispersionRatio, 1.0);
}

TEST(ChDifValuesTest, OnlyNoTransformationLeavesTheRatioUnused) {
  struct Case {
    int method, index;
    bool ratio;
  };
  // Method 2 has no list entry and gives -1, but of these three codes only 0 turns the ratio off.
  for (const Case& c : std::vector<Case>{{0, 0, false}, {1, 1, true}, {2, -1, true}}) {
    SCOPED_TRACE(c.method);
    CChDifValues values;
    values.method = c.method;
    EXPECT_EQ(values.MethodIndex(), c.index);
    EXPECT_EQ(values.RatioEnabled(), c.ratio);
  }
  CModelParameterSet fresh;
  CChDifValues values;
  values.Load(fresh);
  EXPECT_EQ(values.MethodIndex(), 1);
  // Index 2 is past the two entries and leaves method 1 in place.
  values.SelectMethod(2);
  EXPECT_EQ(values.method, 1);
  values.SelectMethod(0);
  EXPECT_EQ(values.method, 0);
}
