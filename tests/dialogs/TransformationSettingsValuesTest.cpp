/*
 * Checks the value classes behind three small dialogs. Each starts from given values, and for two
 * of them OnOK reads the texts of the edits and returns either nothing or a refusal with a message
 * and the zero-based index of the edit at fault.
 */
#include "dialogs/TransformationSettingsValues.h"

#include <gtest/gtest.h>

#include "dialogs/MapBackgroundImageValues.h"
#include "dialogs/TransformImageCoordinatesValues.h"

namespace {

TEST(TransformationSettingsValues, TheScalingStepTakesZeroToFortyNineOnly) {
  struct Case {
    const char* scaling;
    bool taken;
  };
  // Both limits are accepted, and fractions between them too.
  for (const Case& c : {Case{"0", true}, Case{"49", true}, Case{"12.5", true}, Case{"50", false},
                        Case{"-0.1", false}, Case{"ten", false}}) {
    SCOPED_TRACE(c.scaling);
    CTransformationSettingsValues values(0.1, 1.0, 10.0);
    const auto refused = values.OnOK(c.scaling, "2", "20");
    EXPECT_EQ(!refused, c.taken);
    if (refused) {
      EXPECT_EQ(refused->edit, 0);
      EXPECT_EQ(values.ScalingStep(), 0.1) << "a refusal keeps the old steps";
      EXPECT_EQ(values.RotateStep(), 1.0);
    }
  }
  CTransformationSettingsValues values(0.1, 1.0, 10.0);
  EXPECT_EQ(values.OnOK("50", "1", "10")->message, "Please enter a number between 0 and 49.");
  // The scaling text "1" is fine, but the second edit fails. The scaling step is still 0.1
  // afterwards, so nothing is kept unless the edits pass together.
  EXPECT_EQ(values.OnOK("1", "x", "10")->edit, 1);
  EXPECT_EQ(values.ScalingText(), "0.1");
}

TEST(TransformImageCoordinatesValues, NamesThePointOfThePairAndReadsBothCoordinates) {
  EXPECT_EQ(CTransformImageCoordinatesValues(0).GroupCaption(), "First Reference Point");
  CTransformImageCoordinatesValues second(1);
  EXPECT_EQ(second.GroupCaption(), "Second Reference Point");
  EXPECT_EQ(second.WorldXText(), "0");
  // The first text is a number, so the refusal points to the second edit.
  EXPECT_EQ(second.OnOK("12", "y")->edit, 1);
  EXPECT_FALSE(second.OnOK("600200.25", "4100300.5"));
  EXPECT_EQ(second.WorldX(), 600200.25);
  EXPECT_EQ(second.WorldY(), 4100300.5);
}

TEST(MapBackgroundImageValues, OffersFiveMappingsAndTogglesTheGeographicInfo) {
  const auto& entries = CMapBackgroundImageValues::Entries();
  ASSERT_EQ(entries.size(), 5u);
  EXPECT_STREQ(entries[0], "No Mapping");
  EXPECT_STREQ(entries[4], "X0--->IMax and Y0--->JMax");
  // The number given is the index of the chosen entry, 0 to 4. The geographic switch starts off
  // and flips on each call.
  CMapBackgroundImageValues values(2);
  EXPECT_EQ(values.Mapping(), 2);
  values.OnSelchangeMapping(4);
  EXPECT_EQ(values.Mapping(), 4);
  EXPECT_FALSE(values.UseGeographicInfo());
  values.OnUseGeographicInfo();
  EXPECT_TRUE(values.UseGeographicInfo());
  values.OnUseGeographicInfo();
  EXPECT_FALSE(values.UseGeographicInfo());
}

}  // namespace
