/*
 * Checks the values behind a page of starting conditions for water and bed. Load fills them from a
 * record, ReadEdits replaces the four numbers when all texts are accepted, and Store writes to a
 * record and, when given, to the global settings too. The two types are kept as record codes, and
 * the list indexes are derived from them.
 */
#include "dialogs/pages/ChIniValues.h"

#include <gtest/gtest.h>

#include <vector>

#include "formats/ModelParameterSet.h"
#include "model/GlobalSettings.h"

TEST(ChIniValuesTest, WaterAndBedValuesGoBackToTheirOwnFieldsAndTheLayersToTheSettings) {
  CModelParameterSet record;
  record.chemWaterInitialType = 2;
  record.chemBedInitialType = 1;
  record.chemWaterConcentration = 0.5;
  record.chemBedConcentration = 1.5;
  record.chemBedLayerCount = 2;
  record.chemBedLayerThickness = 0.05;
  CChIniValues values;
  values.Load(record);
  EXPECT_EQ(values.EditTexts(),
            (std::array<std::string, kChIniEditCount>{"0.5", "1.5", "2", "0.05"}));
  EXPECT_EQ(values.ReadEdits({"0.25", "4", "3", "0.2"}), std::nullopt);

  CModelParameterSet stored;
  CGlobalSettings settings;
  // The settings start with another layer count, so the 3 found there later must come from Store.
  settings.chemBedLayerCount = 1;
  values.Store(stored, &settings);
  EXPECT_EQ(stored.chemWaterInitialType, 2);
  EXPECT_EQ(stored.chemBedInitialType, 1);
  EXPECT_EQ(stored.chemWaterConcentration, 0.25);
  EXPECT_EQ(stored.chemBedConcentration, 4.0);
  EXPECT_EQ(stored.chemBedLayerCount, 3);
  EXPECT_EQ(stored.chemBedLayerThickness, 0.2);
  EXPECT_EQ(settings.chemBedLayerCount, 3);

  // Without settings the record is stored all the same.
  CModelParameterSet alone;
  values.Store(alone, nullptr);
  EXPECT_EQ(alone.chemBedLayerCount, 3);
}

TEST(ChIniValuesTest, TheLayerCountMustBeAWholeNumber) {
  CChIniValues values;
  values.layerCount = 2;
  // The third text fails because of its fraction, although such a number is fine for a
  // concentration.
  const auto refusal = values.ReadEdits({"0", "0", "2.5", "0.01"});
  ASSERT_TRUE(refusal);
  EXPECT_EQ(refusal->edit, kChIniLayerCountEdit);
  EXPECT_EQ(refusal->failure.message, "Please enter an integer.");
  EXPECT_EQ(values.layerCount, 2);

  // Here the count is a whole number, so the refusal moves on to the fourth text.
  const auto thickness = values.ReadEdits({"0", "0", "2", "thin"});
  ASSERT_TRUE(thickness);
  EXPECT_EQ(thickness->edit, kChIniLayerThicknessEdit);
  EXPECT_EQ(thickness->failure.message, "Please enter a number.");
}

TEST(ChIniValuesTest, BothListsShowTheTypeLessOneAndKeepOthers) {
  struct Case {
    int type, index;
  };
  // Types 0 and 3 lie outside the two entries: the index is -1, and Store writes the code back
  // unchanged.
  for (const Case& c : std::vector<Case>{{1, 0}, {2, 1}, {0, -1}, {3, -1}}) {
    SCOPED_TRACE(c.type);
    EXPECT_EQ(CChIniValues::TypeIndex(c.type), c.index);
    CChIniValues values;
    values.waterType = c.type;
    values.bedType = c.type;
    CModelParameterSet record;
    values.Store(record, nullptr);
    EXPECT_EQ(record.chemWaterInitialType, c.type);
    EXPECT_EQ(record.chemBedInitialType, c.type);
  }
  CChIniValues values;
  values.SelectWaterType(1);
  // Index 2 has no entry and leaves the bed type at its starting 1.
  values.SelectBedType(2);
  EXPECT_EQ(values.waterType, 2);
  EXPECT_EQ(values.bedType, 1);
  values.SelectBedType(1);
  values.SelectWaterType(0);
  EXPECT_EQ(values.waterType, 1);
  EXPECT_EQ(values.bedType, 2);
}
