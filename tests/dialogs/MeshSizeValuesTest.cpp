// "Mesh Size", "Extend Mesh" and "Number of Points" as plain values: presets, which edits each
// mode opens, and the texts the data exchange takes or refuses with its own messages.

#include "dialogs/MeshSizeValues.h"

#include <gtest/gtest.h>

#include <string>

#include "dialogs/ExtendMeshValues.h"
#include "dialogs/NumberOfPointsValues.h"

namespace {

using E = CMeshSizeValues;

// The presets are the lowest values the reading accepts, 0 for a length and 3 for a number of
// lines. Changing the mode swaps which pair of edits is open.
TEST(MeshSizeValues, PresetsAndTheModeOpensOnlyItsOwnEdits) {
  E values;
  EXPECT_EQ(values.Text(E::kLengthI), "0");
  EXPECT_EQ(values.Text(E::kImax), "3");
  EXPECT_EQ(values.Mode(), E::kBasedOnElementSize);
  EXPECT_TRUE(values.IsEnabled(E::kLengthI) && values.IsEnabled(E::kLengthJ));
  EXPECT_FALSE(values.IsEnabled(E::kImax) || values.IsEnabled(E::kJmax));
  values.SetMode(E::kBasedOnNumberOfLines);
  EXPECT_FALSE(values.IsEnabled(E::kLengthI) || values.IsEnabled(E::kLengthJ));
  EXPECT_TRUE(values.IsEnabled(E::kImax) && values.IsEnabled(E::kJmax));
}

TEST(MeshSizeValues, AllFourTextsAreCheckedWhateverTheMode) {
  struct Case {
    const char *li, *lj, *imax, *jmax;
    bool taken;
    E::Edit refused;
    const char* message;
  };
  // The second row sits on the limits that are still accepted, while -1, 2 and 1000001 lie just
  // outside them. In a row that is taken, the refused edit is only a filler and is not compared.
  const Case cases[] = {
      {"5", "10", "11", "51", true, E::kLengthI, ""},
      {"0", "0", "3", "1000000", true, E::kLengthI, ""},
      {"-1", "10", "3", "3", false, E::kLengthI, "Please enter a number between 0 and 1e+20."},
      {"5", "x", "3", "3", false, E::kLengthJ, "Please enter a number."},
      {"5", "10", "2", "3", false, E::kImax, "Please enter an integer between 3 and 1000000."},
      {"5", "10", "3", "1000001", false, E::kJmax,
       "Please enter an integer between 3 and 1000000."},
  };
  for (const Case& test : cases) {
    E values;
    // This mode disables the two length edits, yet a bad length is still refused below, so being
    // disabled does not exempt an edit from the check.
    values.SetMode(E::kBasedOnNumberOfLines);
    const auto refusal = values.Read(test.li, test.lj, test.imax, test.jmax);
    ASSERT_EQ(!refusal, test.taken) << test.li << " " << test.imax;
    if (refusal) {
      EXPECT_EQ(refusal->edit, test.refused);
      EXPECT_EQ(refusal->failure.message, test.message);
      EXPECT_EQ(values.Imax(), 3);  // nothing taken
    } else {
      EXPECT_EQ(values.Jmax(), std::stoi(test.jmax));
    }
  }
}

TEST(ExtendMeshValues, AnyNumbersAreTakenAndOnlyNonNumbersRefused) {
  CExtendMeshValues values;
  EXPECT_EQ(values.BedSlopeText(), "0");
  EXPECT_EQ(values.NumberOfLinesText(), "0");
  // Read returns a refusal or nothing, so false means that both texts were taken. Negative values
  // pass because neither number has a range here.
  EXPECT_FALSE(values.Read("-0.002", "-3"));
  EXPECT_EQ(values.BedSlope(), -0.002);
  EXPECT_EQ(values.NumberOfLines(), -3);
  const auto refusal = values.Read("0.001", "2.5");
  ASSERT_TRUE(refusal);
  EXPECT_EQ(refusal->edit, CExtendMeshValues::kNumberOfLines);
  EXPECT_EQ(refusal->failure.message, "Please enter an integer.");
  // The slope 0.001 was a valid text, but the refused line count kept it out: both texts must be
  // accepted before either value changes.
  EXPECT_EQ(values.BedSlope(), -0.002);
}

TEST(NumberOfPointsValues, ZeroToAThousandAndBackToZeroOnEachOpening) {
  CNumberOfPointsValues values;
  EXPECT_FALSE(values.Read("1000"));
  EXPECT_EQ(values.Number(), 1000);
  const auto refusal = values.Read("1001");
  ASSERT_TRUE(refusal);
  EXPECT_EQ(refusal->message, "Please enter an integer between 0 and 1000.");
  // A refused number leaves the last accepted one in place; only Reset brings back 0.
  EXPECT_EQ(values.Number(), 1000);
  values.Reset();
  EXPECT_EQ(values.Text(), "0");
}

}  // namespace
