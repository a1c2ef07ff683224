// The Diffusivity page's values: each dispersion field to its own place, the method as the
// list's index, and the ratio usable only with Holly's transformation but stored with either.

#include "dialogs/pages/WqDifValues.h"

#include <gtest/gtest.h>

#include "formats/ModelParameterSet.h"

namespace {

TEST(WqDifValues, EachFieldGoesToItsOwnPlaceWhateverTheMethod) {
  CModelParameterSet record;
  record.wqDispersionMethod = 1;
  record.wqDispersionRatio = 2.5;
  record.wqSchmidtNumber = 0.7;
  record.wqMinDispersion = 0.01;
  CWqDifValues values;
  values.Load(record);
  EXPECT_EQ(values.EditTexts(), (std::array<std::string, kWqDifEditCount>{"2.5", "0.7", "0.01"}));
  EXPECT_EQ(values.MethodIndex(), 1);
  EXPECT_TRUE(values.RatioEnabled());

  values.SelectMethod(0);
  EXPECT_FALSE(values.RatioEnabled());
  CModelParameterSet stored;
  values.Store(stored);
  EXPECT_EQ(stored.wqDispersionMethod, 0);
  EXPECT_EQ(stored.wqDispersionRatio, 2.5);
  EXPECT_EQ(stored.wqSchmidtNumber, 0.7);
  EXPECT_EQ(stored.wqMinDispersion, 0.01);
}

TEST(WqDifValues, AMethodTheListLacksShowsNoEntryAndGoesBackUnchanged) {
  CWqDifValues values;
  values.method = 4;
  EXPECT_EQ(values.MethodIndex(), -1);
  EXPECT_TRUE(values.RatioEnabled());
  values.SelectMethod(2);
  values.SelectMethod(-1);
  EXPECT_EQ(values.method, 4);
}

TEST(WqDifValues, ReadingTheEditsTakesAllOrNothing) {
  CWqDifValues values;
  const auto refusal = values.ReadEdits({"3", "0.5", "x"});
  ASSERT_TRUE(refusal.has_value());
  EXPECT_EQ(refusal->edit, kWqDifMinimumEdit);
  EXPECT_EQ(refusal->failure.message, "Please enter a number.");
  EXPECT_EQ(values.dispersionRatio, 0.0);
  EXPECT_FALSE(values.ReadEdits({"3", "0.5", "1e-3"}).has_value());
  EXPECT_EQ(values.dispersionRatio, 3.0);
  EXPECT_EQ(values.schmidtNumber, 0.5);
  EXPECT_EQ(values.minDispersion, 0.001);
}

}  // namespace
