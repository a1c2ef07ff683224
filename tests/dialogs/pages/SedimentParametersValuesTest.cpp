/*
 * Checks the values behind a page of sediment parameters without opening the page. A record goes
 * in through Load, the edits' texts come out of EditTexts and go back through ReadEdits, and Store
 * writes the values to a record. Two option flags decide whether the width and the rock erosion
 * edits are enabled, and ReadEdits passes over a disabled edit. A fresh object has both flags off,
 * so a test that wants all five edits read must set them first.
 */
#include "dialogs/pages/SedimentParametersValues.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/ModelParameterSet.h"

TEST(SedimentParametersValuesTest, StoresWhatItOpenedWithTheTimeStepFactorPassingThrough) {
  CModelParameterSet record;
  record.curvatureOption = 1;
  // No edit shows this factor, so it can reach the stored record only if Load keeps it and Store
  // writes it back.
  record.timeStepFactor = 0.25;
  record.timeAdjust = 40;
  record.bedChangeLimit = 0.03;
  record.specificGravity = 2.6;
  record.averageWidth = 250.0;
  record.bedRockOption = 1;
  record.rockErosionCoefficient = 5e5;
  CSedimentParametersValues values;
  values.Load(record);
  // The texts follow the order of the edits: width, bed change limit, specific gravity, time
  // adjust, rock erosion coefficient. The fields above are in another order.
  EXPECT_EQ(values.EditTexts(),
            (std::array<std::string, kSedimentEditCount>{"250", "0.03", "2.6", "40", "500000"}));
  EXPECT_TRUE(values.WidthEditEnabled());
  EXPECT_TRUE(values.RockErosionEditEnabled());

  CModelParameterSet stored;
  values.Store(stored);
  EXPECT_EQ(stored.curvatureOption, 1);
  EXPECT_EQ(stored.timeStepFactor, 0.25);
  EXPECT_EQ(stored.timeAdjust, 40);
  EXPECT_EQ(stored.bedChangeLimit, 0.03);
  EXPECT_EQ(stored.specificGravity, 2.6);
  EXPECT_EQ(stored.averageWidth, 250.0);
  EXPECT_EQ(stored.bedRockOption, 1);
  EXPECT_EQ(stored.rockErosionCoefficient, 5e5);
}

TEST(SedimentParametersValuesTest, EditsAreTakenAllOrNoneWithTheRockErosionInItsRange) {
  struct Case {
    std::array<std::string, kSedimentEditCount> texts;
    bool taken;
    // Compared only when taken is false; the rows that are taken carry kAverageWidthEdit as a
    // filler.
    SedimentEdit refused;
    const char* message;
  };
  const char* range = "Please enter a number between 0 and 1e+15.";
  // Both ends of the range belong to it: 0 and 1e15 are taken, -1 and 1.1e15 are not. In the fifth
  // row 5.5 and -1 are both wrong, and the earlier edit is the one reported.
  const std::vector<Case> cases = {
      {{"300", "0.02", "2.7", "50", "1e15"}, true, kAverageWidthEdit, ""},
      {{"300", "0.02", "2.7", "50", "0"}, true, kAverageWidthEdit, ""},
      {{"300", "0.02", "2.7", "50", "1.1e15"}, false, kRockErosionEdit, range},
      {{"300", "0.02", "2.7", "50", "-1"}, false, kRockErosionEdit, range},
      {{"300", "0.02", "2.7", "5.5", "-1"}, false, kTimeAdjustEdit, "Please enter an integer."},
      {{"300", "0.02", "", "50", "1"}, false, kSpecificGravityEdit, "Please enter a number."},
      {{"wide", "0.02", "2.7", "50", "1"}, false, kAverageWidthEdit, "Please enter a number."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.texts[0] + " " + c.texts[2] + " " + c.texts[3] + " " + c.texts[4]);
    CSedimentParametersValues values;
    // With either flag at 0 its edit would be skipped, and the rows with "wide" or a coefficient
    // out of range would be taken.
    values.curvatureOption = 1;
    values.bedRockOption = 1;
    const auto refusal = values.ReadEdits(c.texts);
    // An empty refusal means that the texts were taken.
    ASSERT_EQ(!refusal, c.taken);
    if (refusal) {
      EXPECT_EQ(refusal->edit, c.refused);
      EXPECT_EQ(refusal->failure.message, c.message);
      // These are the defaults. The 300 and 0.02 of a refused row were readable, yet neither is
      // kept, so values change only once every enabled edit has passed.
      EXPECT_EQ(values.EditTexts(), (std::array<std::string, kSedimentEditCount>{
                                        "1000", "0.01", "2.65", "100", "1000000"}));
    } else {
      EXPECT_EQ(values.averageWidth, 300.0);
      EXPECT_EQ(values.timeAdjust, 50);
      EXPECT_EQ(values.specificGravity, 2.7);
      EXPECT_EQ(values.bedChangeLimit, 0.02);
    }
  }
}

// With curvature and bed rock off their edits are disabled: neither is read nor checked, so a
// coefficient from the file beyond its range cannot stop the page from being stored.
TEST(SedimentParametersValuesTest, DisabledEditsKeepTheirValuesAndAreNotChecked) {
  CSedimentParametersValues values;
  values.averageWidth = 250.0;
  values.rockErosionCoefficient = 2e15;
  EXPECT_FALSE(values.EditEnabled(kAverageWidthEdit));
  EXPECT_FALSE(values.EditEnabled(kRockErosionEdit));
  // "wide" is no number and 3e15 is above the limit, but both stand in disabled edits. The three
  // texts between them are still read, as the last two checks show.
  EXPECT_FALSE(values.ReadEdits({"wide", "0.02", "2.7", "50", "3e15"}));
  EXPECT_EQ(values.averageWidth, 250.0);
  EXPECT_EQ(values.rockErosionCoefficient, 2e15);
  EXPECT_EQ(values.bedChangeLimit, 0.02);
  EXPECT_EQ(values.timeAdjust, 50);
}

TEST(SedimentParametersValuesTest, ClearingCurvatureShowsAWidthOutOfRangeAsZero) {
  struct Case {
    int curvature;
    const char* width;
    const char* shown;
    int curvatureAfter;
    double kept;  // the width from then on; 1000 is the width the values held before
  };
  // Going from 1 to 0 reads the text: -5 and 2e15 are out of range, so 0 is shown and kept, while
  // 500 is kept as it is. "abc" cannot be read, so it stays in the edit and the width stays 1000.
  // Going from 0 to 1 hands the text back unread, even -5.
  const std::vector<Case> cases = {
      {1, "-5", "0", 0, 0.0},       {1, "2e15", "0", 0, 0.0},   {1, "500", "500", 0, 500.0},
      {1, "abc", "abc", 0, 1000.0}, {0, "-5", "-5", 1, 1000.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.curvature) + " with " + c.width);
    CSedimentParametersValues values;
    values.curvatureOption = c.curvature;
    // The toggle takes the edit's current text and returns the text the edit is to show next.
    EXPECT_EQ(values.ToggleCurvature(c.width), c.shown);
    EXPECT_EQ(values.curvatureOption, c.curvatureAfter);
    EXPECT_EQ(values.WidthEditEnabled(), c.curvatureAfter == 1);
    EXPECT_EQ(values.averageWidth, c.kept);
  }
}

TEST(SedimentParametersValuesTest, BedRockFlagEnablesTheRockErosionEdit) {
  CSedimentParametersValues values;
  EXPECT_FALSE(values.RockErosionEditEnabled());
  // Each call flips bedRockOption between 0 and 1, and the enabled state follows it at once, with
  // no Load or ReadEdits in between.
  values.ToggleBedRock();
  EXPECT_TRUE(values.BedRockChecked());
  EXPECT_TRUE(values.RockErosionEditEnabled());
  values.ToggleBedRock();
  EXPECT_FALSE(values.BedRockChecked());
  EXPECT_EQ(values.bedRockOption, 0);
}
