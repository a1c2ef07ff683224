// The Initial Concentration page's values: the constituents in the run read their packed
// values from "WQINICON" and write them back to the same places, also when the options stored
// new roles after the page read them; the distribution option passes through.

#include "dialogs/pages/WqICValues.h"

#include <gtest/gtest.h>

#include <vector>

#include "formats/ModelParameterSet.h"
#include "model/DataSet.h"
#include "model/Variable.h"

namespace {

using Values = std::vector<double>;
using Roles = std::array<int, kWqConstituentCount>;

constexpr int kNH3 = 0, kNO3 = 1, kCBOD = 4, kDO = 5, kOP = 7;

class WqICValuesTest : public ::testing::Test {
 protected:
  CVariable* Packed() { return record.wqCurves->PeekVariable(kWqInitialConcentrationSeries); }
  void Pack(const Values& values) {
    for (std::size_t k = 0; k < values.size(); ++k)
      Packed()->SetValue(static_cast<int>(k), values[k]);
  }
  Values PackedValues() { return {Packed()->GetValues().begin(), Packed()->GetValues().end()}; }

  CModelParameterSet record;
  CWqICValues values;
};

TEST_F(WqICValuesTest, TheConstituentsInTheRunTakeThePackedValuesInOrder) {
  // Simulated and given constituents both take part, wherever they stand in the order.
  record.wqConstituentRole = Roles{0, 2, 0, 0, 1, 0, 0, 1};
  Pack({1.5, 2.5, 3.5, 9, 9, 9, 9, 9});
  values.concentrations[kNH3] = 6.0;
  values.Load(record);
  EXPECT_EQ(values.concentrations[kNO3], 1.5);
  EXPECT_EQ(values.concentrations[kCBOD], 2.5);
  EXPECT_EQ(values.concentrations[kOP], 3.5);
  // Out of the run: what the page held.
  EXPECT_EQ(values.concentrations[kNH3], 6.0);
  EXPECT_EQ(values.concentrations[kDO], 0.0);
  const std::vector<bool> enabled = {true, false, true, false, false, true, false, false, true};
  for (int edit = 0; edit < kWqICEditCount; ++edit)
    EXPECT_EQ(values.EditEnabled(edit), enabled[static_cast<std::size_t>(edit)])
        << WqICEdits()[static_cast<std::size_t>(edit)].label;

  values.concentrations[kNO3] = 4.0;
  values.concentrations[kOP] = 7.0;
  values.Store(record);
  EXPECT_EQ(PackedValues(), (Values{4, 2.5, 7, 9, 9, 9, 9, 9}));
}

TEST_F(WqICValuesTest, TheDayAndTheDistributionOptionGoBackAsTheyCame) {
  record.wqStartDay = 12.5;
  record.wqInitialDistribution = 3;
  values.Load(record);
  EXPECT_EQ(values.EditTexts()[kWqBeginningDayEdit], "12.5");
  values.beginningDay = 40.0;
  CModelParameterSet stored;
  values.Store(stored);
  EXPECT_EQ(stored.wqStartDay, 40.0);
  EXPECT_EQ(stored.wqInitialDistribution, 3);
}

TEST_F(WqICValuesTest, WithoutThePackedSeriesTheValuesAreZeroAndNoneIsMade) {
  record.wqConstituentRole = Roles{1, 1, 0, 0, 0, 0, 0, 0};
  record.wqCurves->RemoveVariableByName(kWqInitialConcentrationSeries);
  values.concentrations = {5, 5, 5, 5, 5, 5, 5, 5};
  values.Load(record);
  EXPECT_EQ(values.concentrations[kNH3], 0.0);
  EXPECT_EQ(values.concentrations[kNO3], 0.0);
  EXPECT_EQ(values.concentrations[kCBOD], 5.0);
  values.beginningDay = 2.0;
  values.Store(record);
  EXPECT_EQ(Packed(), nullptr);
  EXPECT_EQ(record.wqStartDay, 2.0);
}

TEST_F(WqICValuesTest, RolesStoredAfterThePageReadThemKeepTheirPacking) {
  // The page offers CBOD and DO; the options then bring NH3 in and re-pack.
  record.wqConstituentRole = Roles{0, 0, 0, 0, 1, 1, 0, 0};
  Pack({1, 2, 0, 0, 0, 0, 0, 0});
  values.Load(record);
  values.concentrations[kCBOD] = 5.0;
  values.concentrations[kDO] = 8.0;
  record.wqConstituentRole = Roles{1, 0, 0, 0, 1, 1, 0, 0};
  Pack({7, 1, 2});
  values.Store(record);
  // CBOD and DO go to their new places; NH3, which the page never offered, keeps its value.
  EXPECT_EQ(PackedValues(), (Values{7, 5, 8, 0, 0, 0, 0, 0}));
}

TEST_F(WqICValuesTest, ReadingTheEditsTakesAllOrNothing) {
  std::array<std::string, kWqICEditCount> texts;
  for (int edit = 0; edit < kWqICEditCount; ++edit)
    texts[static_cast<std::size_t>(edit)] = std::to_string(edit + 1);
  texts[WqConcentrationEditOf(kDO)] = "8x";
  const auto refusal = values.ReadEdits(texts);
  ASSERT_TRUE(refusal.has_value());
  EXPECT_EQ(refusal->edit, WqConcentrationEditOf(kDO));
  EXPECT_EQ(refusal->failure.message, "Please enter a number.");
  EXPECT_EQ(values.beginningDay, 0.0);
  EXPECT_EQ(values.concentrations[kNH3], 0.0);

  texts[WqConcentrationEditOf(kDO)] = " 8 ";
  EXPECT_FALSE(values.ReadEdits(texts).has_value());
  EXPECT_EQ(values.beginningDay, 1.0);
  EXPECT_EQ(values.concentrations[kNH3], 2.0);
  EXPECT_EQ(values.concentrations[kDO], 8.0);
  EXPECT_EQ(values.concentrations[kOP], 9.0);
}

}  // namespace
