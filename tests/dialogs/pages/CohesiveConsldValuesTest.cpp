/*
 * Checks the values behind a page of four consolidation coefficients: Load takes them from a
 * record, EditTexts and ReadEdits convert them to and from text, and Store writes them out.
 * ReadEdits changes the values only when all four texts are numbers.
 */
#include "dialogs/pages/CohesiveConsldValues.h"

#include <gtest/gtest.h>

#include "formats/ModelParameterSet.h"

TEST(CohesiveConsldValuesTest, CoefficientsShowInTheirEditsAndStoreToTheirFields) {
  CModelParameterSet record;
  record.consolidatedDryDensity = 1600.0;
  record.consolidationTime = 24.0;
  record.bedStrengthCoefficient = 1.2;
  record.dryDensityCoefficient = 0.3;
  CCohesiveConsldValues values;
  values.Load(record);
  EXPECT_EQ(values.EditTexts(),
            (std::array<std::string, kCohesiveConsldEditCount>{"1600", "24", "1.2", "0.3"}));

  CModelParameterSet stored;
  // Reading the page's own texts must give the same numbers, so confirming an untouched page
  // changes nothing.
  EXPECT_EQ(values.ReadEdits(values.EditTexts()), std::nullopt);
  values.Store(stored);
  EXPECT_EQ(stored.consolidatedDryDensity, 1600.0);
  EXPECT_EQ(stored.consolidationTime, 24.0);
  EXPECT_EQ(stored.bedStrengthCoefficient, 1.2);
  EXPECT_EQ(stored.dryDensityCoefficient, 0.3);
}

TEST(CohesiveConsldValuesTest, EditsAreTakenAllOrNone) {
  CCohesiveConsldValues values;
  EXPECT_EQ(values.EditTexts(),
            (std::array<std::string, kCohesiveConsldEditCount>{"0", "0", "0", "0"}));
  EXPECT_EQ(values.ReadEdits({"1500", "12", "0.8", "0.2"}), std::nullopt);
  EXPECT_EQ(values.consolidatedDryDensity, 1500.0);
  EXPECT_EQ(values.consolidationTime, 12.0);
  EXPECT_EQ(values.bedStrengthCoefficient, 0.8);
  EXPECT_EQ(values.dryDensityCoefficient, 0.2);

  // The first three texts are good and differ from the values held, so a partial read would show
  // up as 2000 or 1.0.
  const auto refusal = values.ReadEdits({"2000", "48", "1.0", "b"});
  ASSERT_TRUE(refusal);
  EXPECT_EQ(refusal->edit, kCoefficientBEdit);
  EXPECT_EQ(refusal->failure.message, "Please enter a number.");
  EXPECT_EQ(values.consolidatedDryDensity, 1500.0);
  EXPECT_EQ(values.bedStrengthCoefficient, 0.8);
}
