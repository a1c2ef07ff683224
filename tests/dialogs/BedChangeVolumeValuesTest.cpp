// The polygon's sediment budget as the Bed Change in Volume dialog shows it.

#include "dialogs/BedChangeVolumeValues.h"

#include <gtest/gtest.h>

namespace {

// Deposition and erosion arrive as signed volumes, so the total is their plain sum: 12500 and
// -2500 give 10000, shown as "10". The mean is that sum over the area, 10000 / 40000 = 0.25, and
// isn't divided by a thousand. The third case has an area of zero, where the mean shows as "0"
// instead of the result of a division.
TEST(BedChangeVolumeValues, VolumesAndAreaShowInThousandsAndTheMeanInMetres) {
  struct Case {
    double deposition, erosion, area;
    std::vector<std::string> texts;  // area, deposition, mean, erosion, total
  };
  const Case cases[] = {
      {12500.0, -2500.0, 40000.0, {"40", "12.5", "0.25", "-2.5", "10"}},
      {0.0, -600.0, 2000.0, {"2", "0", "-0.3", "-0.6", "-0.6"}},
      {100.0, 0.0, 0.0, {"0", "0.1", "0", "0", "0.1"}},
  };
  for (const Case& c : cases) {
    const CBedChangeVolumeValues values(c.deposition, c.erosion, c.area);
    std::vector<std::string> texts;
    for (int f = 0; f < CBedChangeVolumeValues::kFieldCount; ++f)
      texts.push_back(values.FieldText(f));
    EXPECT_EQ(texts, c.texts) << c.deposition << " " << c.erosion << " " << c.area;
  }
  EXPECT_STREQ(CBedChangeVolumeValues::FieldCaption(2), "Mean Bed Change (m)");
  EXPECT_TRUE(CBedChangeVolumeValues::CheckField("x").has_value());
  EXPECT_FALSE(CBedChangeVolumeValues::CheckField("-2.5").has_value());
}

}  // namespace
