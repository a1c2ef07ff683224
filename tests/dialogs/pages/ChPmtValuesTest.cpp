/*
 * Checks the values behind a page of ten constants, held in one array indexed by edit. Load and
 * Store tie each index to a record field, and EditTexts and ReadEdits use the same order, so one
 * wrong pairing would send a number to another constant. A table of the controls also tells which
 * edits mark the page as modified.
 */
#include "dialogs/pages/ChPmtValues.h"

#include <gtest/gtest.h>

#include <set>

#include "formats/ModelParameterSet.h"

TEST(ChPmtValuesTest, EachEditTopToBottomIsItsOwnConstant) {
  CModelParameterSet record;
  // Ten different numbers, so a swapped pair of fields shows up.
  record.chemDecayRateWater = 1;
  record.chemDecayRateSediment = 2;
  record.chemSedimentationRate = 3;
  record.chemPartitionCoefficient = 4;
  record.chemBedPorosity = 5;
  record.chemVerticalDispersion = 6;
  record.chemGasTransferRate = 7;
  record.chemMolecularWeight = 8;
  record.chemHenryConstant = 9;
  record.chemSuspendedSediment = 10;
  CChPmtValues values;
  values.Load(record);
  EXPECT_EQ(values.EditTexts(), (std::array<std::string, kChPmtEditCount>{
                                    "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));

  EXPECT_EQ(values.ReadEdits({"10", "20", "30", "40", "50", "60", "70", "80", "90", "100"}),
            std::nullopt);
  CModelParameterSet stored;
  values.Store(stored);
  EXPECT_EQ(stored.chemDecayRateWater, 10);
  EXPECT_EQ(stored.chemDecayRateSediment, 20);
  EXPECT_EQ(stored.chemSedimentationRate, 30);
  EXPECT_EQ(stored.chemPartitionCoefficient, 40);
  EXPECT_EQ(stored.chemBedPorosity, 50);
  EXPECT_EQ(stored.chemVerticalDispersion, 60);
  EXPECT_EQ(stored.chemGasTransferRate, 70);
  EXPECT_EQ(stored.chemMolecularWeight, 80);
  EXPECT_EQ(stored.chemHenryConstant, 90);
  EXPECT_EQ(stored.chemSuspendedSediment, 100);
}

TEST(ChPmtValuesTest, ARefusedEditIsNamedAndNothingIsTaken) {
  CChPmtValues values;
  // The eighth text has an exponent without digits; it is refused whole instead of being read as
  // 1.
  const auto refusal = values.ReadEdits({"1", "1", "1", "1", "1", "1", "1", "1e", "1", "1"});
  ASSERT_TRUE(refusal);
  EXPECT_EQ(refusal->edit, kChPmtMolecularWeightEdit);
  EXPECT_EQ(refusal->failure.message, "Please enter a number.");
  // The first text was good, but the constant keeps its initial 0.
  EXPECT_EQ(values.constants[kChPmtDecayWaterEdit], 0.0);
}

TEST(ChPmtValuesTest, OnlyTheRateAndBedEditsMakeApplyAvailable) {
  // A set compares the ids without regard to the table's order.
  std::set<int> marking;
  for (const ChPmtControl& control : ChPmtEdits())
    if (control.marksModified) marking.insert(control.id);
  EXPECT_EQ(marking, (std::set<int>{1324, 1325, 1326, 1327, 1329, 1330}));
}
