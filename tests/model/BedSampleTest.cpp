/*
 * Checks that a bed sample holds one value per size class plus a last entry for the porosity, and
 * that its fractions count as complete only when they exist and sum to one within a small
 * tolerance.
 */
#include "model/BedSample.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(BedSample, SizeClassesAndValidity) {
  CBedSample sample;
  EXPECT_FALSE(sample.HasValues());
  EXPECT_FALSE(sample.IsFractionSumOne());
  sample.SetSizeClassCount(3);
  EXPECT_EQ(sample.GetValues(), (std::vector<double>{0, 0, 0, 0.4}));
  sample.SetValue(3, 0.35);
  EXPECT_EQ(sample.GetPorosity(), 0.35);
  sample.SetValue(4, 9.0);  // past the porosity: ignored
  EXPECT_EQ(sample.GetValues().size(), 4u);

  struct Case {
    double first, second;
    bool valid;
  };
  // The sums are 0.999995 and 1.00002, so the accepted deviation lies between 5e-6 and 2e-5.
  for (const Case c : {Case{0.3, 0.699995, true}, Case{0.3, 0.70002, false}}) {
    CBedSample two;
    two.SetSizeClassCount(2);
    two.SetValue(0, c.first);
    two.SetValue(1, c.second);
    EXPECT_EQ(two.IsFractionSumOne(), c.valid) << c.second;
  }
  CBedSample none;
  none.SetSizeClassCount(0);
  EXPECT_FALSE(none.IsFractionSumOne());
}

}  // namespace
