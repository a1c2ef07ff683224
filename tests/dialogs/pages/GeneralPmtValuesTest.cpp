/*
 * Takes the four constants both ways: a record is loaded and shown as edit texts, then typed texts
 * are read and stored into another record. ReadEdits hands back the first refusal, or nothing when
 * the four texts were taken, so Store belongs after a call that returned nothing.
 */
#include "dialogs/pages/GeneralPmtValues.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/ModelParameterSet.h"

TEST(GeneralPmtValuesTest, StoresTheFourConstantsAsTypedWithoutChecks) {
  CModelParameterSet record;
  record.coriolis = 0.0001;
  record.gravity = 9.8;
  record.vonKarman = 0.4;
  record.viscosity = 0.0000013;
  CGeneralPmtValues values;
  values.Load(record);
  // The texts are the short form of each number, not a fixed number of decimals: 0.0000013 becomes
  // "1.3e-06".
  EXPECT_EQ(values.EditTexts(), (std::array<std::string, 4>{"0.0001", "9.8", "0.4", "1.3e-06"}));

  // Each edit reaches its own field: every value differs from the others and the defaults.
  ASSERT_FALSE(values.ReadEdits({"-0.5", " 0 ", "0.39", "-1e-06"}));
  CModelParameterSet stored;
  // A value away from its default, so that a Store replacing the whole record would show.
  stored.timeStep = 2.0;
  values.Store(stored);
  EXPECT_EQ(stored.coriolis, -0.5);
  EXPECT_EQ(stored.gravity, 0.0);
  EXPECT_EQ(stored.vonKarman, 0.39);
  EXPECT_EQ(stored.viscosity, -0.000001);
  EXPECT_EQ(stored.timeStep, 2.0);
  EXPECT_EQ(stored.roughnessOption, CModelParameterSet().roughnessOption);
}

TEST(GeneralPmtValuesTest, FirstRefusalInExchangeOrderAndNothingTaken) {
  struct Case {
    const char* name;
    std::array<std::string, 4> texts;  // Coriolis, gravity, von Karman, viscosity
    GeneralPmtEdit refused;
  };
  // The viscosity edit is exchanged before the von Karman one.
  const std::vector<Case> cases = {
      {"Coriolis", {"x", "y", "z", "w"}, kCoriolisEdit},
      {"gravity", {"1", "", "0.4", "1e-6"}, kGravityEdit},
      {"viscosity before von Karman", {"1", "9", "0.4x", "1e-6x"}, kViscosityEdit},
      {"von Karman", {"1", "9", "0.4x", "1e-6"}, kVonKarmanEdit},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CGeneralPmtValues values;
    const auto refusal = values.ReadEdits(c.texts);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->edit, c.refused);
    EXPECT_EQ(refusal->failure.message, "Please enter a number.");
    // These are the starting values. In the last two cases gravity "9" is a good number, yet it
    // must not appear because a later edit was refused.
    EXPECT_EQ(values.coriolis, 0.0);
    EXPECT_EQ(values.gravity, 9.81672);
    EXPECT_EQ(values.vonKarman, 0.41);
    EXPECT_EQ(values.viscosity, 0.000001);
  }
}
